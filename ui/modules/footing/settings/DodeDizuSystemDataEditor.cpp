/*
 * Extends the program options window with the footing settings: a design page, mark orders,
 * derivation switches and schedule columns. The constructor builds the controls and records each
 * number entry and step with its field in p_Reals and p_Steps, which the handlers later search by
 * control. setVeskSystemData has to come before InitialiseControls, which snapshots the footing
 * record and fills the controls. Numbers and steps go into the live record when they are left,
 * whereas the check boxes and orders wait for StoreControls. The snapshot serves both to detect
 * changes and to restore the record on Cancel.
 */
#include "DodeDizuSystemDataEditor.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

#include "VeskEditControls.h"
#include "VeskLabel.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

using FootData = DodeDizuSystemDataSaveDataType;

namespace {
const QString kFootOptionsTopic = QStringLiteral("Set_Footing_Default_Options");

// The save record is packed: its fields are read and written bytewise.
template <class T>
T ReadField(const FootData& d, T FootData::*field) {
  T value;
  std::memcpy(&value, &(d.*field), sizeof value);
  return value;
}
// T is deduced from both the field and the value, so the value must have exactly the field's type:
// an int passed for a double field does not compile.
template <class T>
void WriteField(FootData& d, T FootData::*field, T value) {
  std::memcpy(&(d.*field), &value, sizeof value);
}

// Only the display is rounded: a stored 1.256 shows as 1.26 while the record keeps 1.256.
QString RealText(double value) { return QString::number(value, 'f', 2); }

// The orders each group offers: the three plain orders, then the three by
// schedule index, in the order the buttons stand.
}  // namespace

TFormDodeDizuSystemDataEditor::TFormDodeDizuSystemDataEditor(QWidget* parent) : TFormVeskSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuSystemDataEditor"));
  setWindowTitle(QStringLiteral("DODEDizu system data editor"));
  helpKeyword = kFootOptionsTopic;
  // Must run before the loops below, because it fills p_Reals and p_Steps.
  BuildDesignPage();
  BuildSetOrder();
  BuildViewOptions();
  BuildScheduleDefault();
  for (RealEdit& r : p_Reals) {
    // The lambdas capture the edit itself and look its entry up on each call, so they hold no
    // reference into the vector.
    QLineEdit* edit = r.edit;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ebExit(edit); });
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (const TVeskNumberRule* rule = RuleOf(edit)) ColourNumberEntry(edit, *rule, veskSystemData());
    });
  }
  // This class has no event filter of its own; the spin boxes' events go to the inherited one.
  for (const StepSpin& s : p_Steps) s.spin->installEventFilter(this);
  for (QTabWidget* tabs : {pcMain, pcPreferences, pcSchedule})
    connect(tabs, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
  resize(680, 540);
}

TFormDodeDizuSystemDataEditor::~TFormDodeDizuSystemDataEditor() = default;

void TFormDodeDizuSystemDataEditor::BuildDesignPage() {
  tsFootDesign = new QWidget(pcMain);
  tsFootDesign->setObjectName(QStringLiteral("tsFootDesign"));
  pcMain->insertTab(0, tsFootDesign, QStringLiteral("Design"));
  auto* page = new QVBoxLayout(tsFootDesign);

  auto* round = new QGroupBox(QStringLiteral(" Round to the nearest "), tsFootDesign);
  round->setAlignment(Qt::AlignHCenter);
  auto* steps = new QGridLayout(round);
  // Each row gives the member that receives the new spin box and the field it edits, so a further
  // step needs one more row here and its member.
  const struct {
    QSpinBox** spin;
    const char* caption;
    const char* name;
    std::int32_t FootData::*field;
  } spins[] = {
      {&sebCircle, "Circle", "sebCircle", &FootData::DiameterIncrement},
      {&sebSquare, "Square", "sebSquare", &FootData::SquareIncrement},
      {&sebRectangle, "Rectangle", "sebRectangle", &FootData::RectangleIncrement},
  };
  for (int row = 0; const auto& s : spins) {
    *s.spin = new QSpinBox(round);
    (*s.spin)->setObjectName(QLatin1String(s.name));
    (*s.spin)->setRange(1, 10000);
    auto* unit = new QLabel(QStringLiteral("(mm)"), round);
    steps->addWidget(new QLabel(QLatin1String(s.caption), round), row, 0);
    steps->addWidget(*s.spin, row, 1);
    steps->addWidget(unit, row, 2);
    // The unit label is kept with the spin box because SetUnitLabelFocus switches its bold type.
    p_Steps.push_back({*s.spin, s.field, unit});
    ++row;
  }
  steps->setColumnStretch(3, 1);
  page->addWidget(round);

  auto* reals = new QGridLayout;
  const struct {
    QLineEdit** edit;
    const char* caption;
    const char* name;
    double FootData::*field;
    // The limits given to the entry's rule, for example 10 and 30 for the concrete mass.
    double low, high;
  } edits[] = {
      {&ebDefaultConcreteMass, "Default concrete mass", "ebDefaultConcreteMass", &FootData::DefaultConcreteMass, 10,
       30},
      {&ebSafetyFactorGravity, "Default factor of safety for gravity", "ebSafetyFactorGravity",
       &FootData::SafetyFactorGravity, 0.5, 5},
      {&ebSafetyFactorUpLift, "Default factor of safety for uplift", "ebSafetyFactorUpLift",
       &FootData::SafetyFactorUpLift, 0.5, 5},
  };
  int row = 0;
  for (const auto& e : edits) {
    *e.edit = new QLineEdit(tsFootDesign);
    (*e.edit)->setObjectName(QLatin1String(e.name));
    (*e.edit)->setMaximumWidth(90);
    reals->addWidget(new QLabel(QLatin1String(e.caption), tsFootDesign), row, 0);
    reals->addWidget(*e.edit, row, 1);
    // The same rule serves the colouring while typing, ebValueValidate and the check on leaving in
    // ebExit, so the three agree on the limits.
    p_Reals.push_back({*e.edit, e.field, TVeskNumberRule::Between(QLatin1String(e.caption), e.low, e.high)});
    ++row;
  }
  lbConcreteMassUnit = new TVeskLabel(tsFootDesign);
  lbConcreteMassUnit->setMixedSymbols(true);
  lbConcreteMassUnit->setText(QStringLiteral("(kN//m/p3/n)"));
  // Row 0 is the concrete mass, the first of the edits above; reordering them means moving this
  // label too.
  reals->addWidget(lbConcreteMassUnit, 0, 2);
  reals->setColumnStretch(3, 1);
  page->addLayout(reals);
  page->addStretch(1);
}

void TFormDodeDizuSystemDataEditor::BuildSetOrder() {
  // In the arrays of the result, index 0 belongs to the display order, 1 to the schedule order and
  // 2 to the print order.
  p_Orders = TVeskMarkOrderTabs::Build(tsGeneral);
  pcSetOrder = p_Orders.tabs;
  bgDisplayOrder = p_Orders.display;
  bgScheduleOrder = p_Orders.schedule;
  bgPrintOrder = p_Orders.print;
  rbDOScheduleAlphabetically = p_Orders.alphabetically[0];
  rbSOScheduleAlphabetically = p_Orders.alphabetically[1];
  rbPOScheduleAlphabetically = p_Orders.alphabetically[2];
  rbDOScheduleAsEntered = p_Orders.asEntered[0];
  rbSOScheduleAsEntered = p_Orders.asEntered[1];
  rbPOScheduleAsEntered = p_Orders.asEntered[2];
  rbDOScheduleDataTimeOrder = p_Orders.dataTime[0];
  rbSOScheduleDataTimeOrder = p_Orders.dataTime[1];
  rbPOScheduleDataTimeOrder = p_Orders.dataTime[2];
  // Below the database path, above the page's closing stretch.
  auto* general = static_cast<QVBoxLayout*>(tsGeneral->layout());
  general->insertWidget(general->count() - 1, pcSetOrder);
}

void TFormDodeDizuSystemDataEditor::BuildViewOptions() {
  // This check box comes from the base class; it is made visible here and gets the row above the
  // two derivations.
  chbShowMarksInTreeView->show();
  auto* view = static_cast<QFormLayout*>(tsViewOptions->layout());
  chbShowLateralDerivation = new QCheckBox(QStringLiteral("Show Lateral Derivation"), tsViewOptions);
  chbShowSlidingDerivation = new QCheckBox(QStringLiteral("Show Sliding Derivation"), tsViewOptions);
  view->addRow(chbShowMarksInTreeView);
  view->addRow(chbShowLateralDerivation);
  view->addRow(chbShowSlidingDerivation);
}

void TFormDodeDizuSystemDataEditor::BuildScheduleDefault() {
  auto* defaults = static_cast<QVBoxLayout*>(tsScheduleDefault->layout());
  const std::pair<QCheckBox**, const char*> boxes[] = {
      {&chbShowVolumeOfConcrete, "Show volume of concrete"}, {&chbShowFootingDepth, "Show footing depth"},
      {&chbShowFoundingDepth, "Show founding depth"},       {&chbShowFootingSoilType, "Show footing soil type"},
      {&chbShowBearingCapacity, "Show bearing capacity"},
  };
  for (const auto& [box, caption] : boxes) {
    *box = new QCheckBox(QLatin1String(caption), tsScheduleDefault);
    // Inserting before the last item keeps that item last and the boxes in table order: in a
    // layout of 3 items the first box goes to index 2, the next to index 3.
    defaults->insertWidget(defaults->count() - 1, *box);
  }
}

void TFormDodeDizuSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  // Null settings clear both pointers, after which InitialiseControls returns early and the exit
  // handlers ignore the footing entries.
  p_DodeDizuSystemData = settings ? settings->footSystemData() : nullptr;
  moduleSystemData = p_DodeDizuSystemData;
}

// The pointer stays valid because p_Reals does not grow after the constructor.
TFormDodeDizuSystemDataEditor::RealEdit* TFormDodeDizuSystemDataEditor::RealEditOf(const QObject* edit) {
  for (RealEdit& r : p_Reals)
    if (r.edit == edit) return &r;
  return nullptr;
}

// A null result tells the callers that the edit belongs to the base class.
const TVeskNumberRule* TFormDodeDizuSystemDataEditor::RuleOf(const QObject* edit) const {
  for (const RealEdit& r : p_Reals)
    if (r.edit == edit) return &r.rule;
  return nullptr;
}

const TFormDodeDizuSystemDataEditor::StepSpin* TFormDodeDizuSystemDataEditor::StepSpinOf(const QObject* spin) const {
  for (const StepSpin& s : p_Steps)
    if (s.spin == spin) return &s;
  return nullptr;
}

void TFormDodeDizuSystemDataEditor::InitialiseControls() {
  // While this is false ebExit and sebExit write nothing for the footing entries, so filling the
  // controls cannot change the record. It stays false when there are no settings, and Cancel then
  // restores nothing.
  p_Opened = false;
  // Controls left disabled by an earlier use come back; the base then sets
  // the states that hang on other options (the focus boxes, the border
  // buttons of the print page).
  EnableContainerControls(PanelMain, true);
  TFormVeskSystemDataEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  DodeDizuSystemDataClass* foot = p_DodeDizuSystemData;
  if (!s || !foot) return;
  const FootData& d = foot->footData;
  // Taken before any footing entry can be edited; StoreControls compares with it and
  // UndoUnconfirmedChanges copies it back.
  p_OpeningData = d;
  pcMain->setCurrentWidget(tsFootDesign);
  pcSchedule->setCurrentWidget(tsScheduleDefault);
  // isHidden tells whether the tabs themselves were hidden. isVisible would also be false merely
  // because the window or its page is not on screen yet.
  if (!pcSetOrder->isHidden())
    if (const VeskApplicationSettingsClass* app = foot->applicationSettings()) p_Orders.Show(*app);
  for (const StepSpin& st : p_Steps) {
    // Keeps setValue from signalling a change that the user did not make.
    const QSignalBlocker block(st.spin);
    st.spin->setValue(ReadField(d, st.field));
  }
  for (const RealEdit& r : p_Reals) {
    r.edit->setText(RealText(ReadField(d, r.field)));
    // Clears an error mark left on the entry by an earlier use of the window.
    ShowEditErrorState(r.edit, false, s);
  }
  SetCheckBoxSilently(chbShowLateralDerivation, d.ShowLateralDerivation ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbShowSlidingDerivation, d.ShowSlidingDerivation ? Qt::Checked : Qt::Unchecked);
  if (const DodeDizuScheduleViewDataClass* view = foot->footScheduleViewData()) {
    const std::pair<QCheckBox*, bool> columns[] = {
        {chbShowVolumeOfConcrete, view->showVolumeOfConcrete()}, {chbShowFootingDepth, view->showFootingDepth()},
        {chbShowFoundingDepth, view->showFoundingDepth()},       {chbShowFootingSoilType, view->showFootingSoilType()},
        {chbShowBearingCapacity, view->showBearingCapacity()},
    };
    for (const auto& [box, on] : columns) SetCheckBoxSilently(box, on ? Qt::Checked : Qt::Unchecked);
  }
  helpKeyword = kFootOptionsTopic;
  p_Opened = true;
}

void TFormDodeDizuSystemDataEditor::PageChanged() {
  // No page of this window has a topic of its own; an empty one would leave
  // the Help button opening nothing, so the window's topic stays.
  helpKeyword = kFootOptionsTopic;
}

void TFormDodeDizuSystemDataEditor::ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) {
  TFormVeskSystemDataEditor::ebValueValidate(edit, text, valid);
  // For the three footing entries the rule's answer replaces the base class's; other edits keep
  // the latter.
  if (const TVeskNumberRule* rule = RuleOf(edit)) valid = rule->Accepts(text);
}

// Handles the three footing reals and passes every other sender to the base class.
// LeaveNumberEntry judges the text and delivers the new number in value; the record is written
// only when it was accepted.
void TFormDodeDizuSystemDataEditor::ebExit(QObject* sender) {
  RealEdit* r = RealEditOf(sender);
  if (!r) {
    TFormVeskSystemDataEditor::ebExit(sender);
    return;
  }
  if (!p_Opened || !p_DodeDizuSystemData) return;
  FootData& d = p_DodeDizuSystemData->footData;
  const double stored = ReadField(d, r->field);
  double value = stored;
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  switch (LeaveNumberEntry(r->edit, r->rule, stored, RealText(stored), teller, value)) {
    case TVeskNumberRule::Exit::Accepted:
      WriteField(d, r->field, value);
      // Stored results depend on this setting, so accepting a new value asks for a recalculation.
      veskSystemData()->systemData.RecalculateAll = true;
      r->edit->setText(RealText(value));
      break;
    case TVeskNumberRule::Exit::Unchanged:
      // The record is not written, so decimals beyond the two shown survive.
      r->edit->setText(RealText(stored));
      break;
    case TVeskNumberRule::Exit::Refused:
      // Neither the record nor the text is changed here.
      break;
  }
}

void TFormDodeDizuSystemDataEditor::sebExit(QObject* sender) {
  // The base class sees every spin box first; only the three footing steps go on from here.
  TFormVeskSystemDataEditor::sebExit(sender);
  const StepSpin* st = StepSpinOf(sender);
  if (!st || !p_Opened || !p_DodeDizuSystemData) return;
  FootData& d = p_DodeDizuSystemData->footData;
  // A step left as it was asks for nothing.
  const std::int32_t value = st->spin->value();
  if (ReadField(d, st->field) == value) return;
  WriteField(d, st->field, value);
  veskSystemData()->systemData.RecalculateAll = true;
}

void TFormDodeDizuSystemDataEditor::SetUnitLabelFocus(QSpinBox* edit, bool on) {
  const StepSpin* st = StepSpinOf(edit);
  if (!st) {
    TFormVeskSystemDataEditor::SetUnitLabelFocus(edit, on);
    return;
  }
  QFont font = st->unit->font();
  // The unit turns bold only while the focus is shown by colour in the options; any call with on
  // false makes it plain again.
  font.setBold(on && veskSystemData() && veskSystemData()->systemData.ShowFocusColor);
  st->unit->setFont(font);
}

void TFormDodeDizuSystemDataEditor::ActionOKExecute() {
  // The entry being left counts before the options are stored.
  if (QWidget* focus = focusWidget()) {
    if (RealEditOf(focus)) ebExit(focus);
    // The focus may lie in a child of the spin box, so the parents are searched up to the first
    // footing step.
    for (QWidget* w = focus; w; w = w->parentWidget())
      if (StepSpinOf(w)) {
        sebExit(w);
        break;
      }
  }
  TFormVeskSystemDataEditor::ActionOKExecute();
}

void TFormDodeDizuSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  DodeDizuSystemDataClass* foot = p_DodeDizuSystemData;
  if (!veskSystemData() || !foot) return;
  // The orders belong to the application settings and not to the footing record, so the comparison
  // below does not cover them.
  if (VeskApplicationSettingsClass* app = foot->applicationSettings()) p_Orders.Store(*app);
  FootData& d = foot->footData;
  d.ShowLateralDerivation = chbShowLateralDerivation->isChecked();
  d.ShowSlidingDerivation = chbShowSlidingDerivation->isChecked();
  // Compares with the state at opening, so steps and reals written earlier count as well. A step
  // changed from 50 to 100 and back to 50 leaves the record equal and unmodified. The two check
  // boxes must be written before this line to be included.
  if (std::memcmp(&p_OpeningData, &d, sizeof d) != 0) foot->SetModified();
  // The schedule columns live in an object of their own, outside the record compared above.
  if (DodeDizuScheduleViewDataClass* view = foot->footScheduleViewData()) {
    view->setShowVolumeOfConcrete(chbShowVolumeOfConcrete->isChecked());
    view->setShowFootingDepth(chbShowFootingDepth->isChecked());
    view->setShowFoundingDepth(chbShowFoundingDepth->isChecked());
    view->setShowFootingSoilType(chbShowFootingSoilType->isChecked());
    view->setShowBearingCapacity(chbShowBearingCapacity->isChecked());
  }
}

void TFormDodeDizuSystemDataEditor::UndoUnconfirmedChanges() {
  TFormVeskSystemDataEditor::UndoUnconfirmedChanges();
  // After OK the changes stay. Without a completed InitialiseControls p_OpeningData holds no
  // snapshot of this record, so copying it back would overwrite the settings.
  if (result() == QDialog::Accepted || !p_Opened || !p_DodeDizuSystemData) return;
  // The steps and reals were written as they were left; Cancel takes them back.
  p_DodeDizuSystemData->footData = p_OpeningData;
}
