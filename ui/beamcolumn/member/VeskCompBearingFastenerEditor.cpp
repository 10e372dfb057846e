/*
 * Edits one fastener in place: each control writes its value to the fastener as soon as an entry
 * is finished, and OK only checks the result. The whole-number fields come from the kFastenerSpins
 * table, whose order p_Spins copies, so one index finds both a spin box and its getter and setter.
 * The fastener type governs the rest, since it decides the diameters on offer, whether the pitch
 * can be chosen and whether the washer fields are visible. The fastener has to be set before
 * InitialiseControls; without one the panel and OK stay disabled.
 */
#include "VeskCompBearingFastenerEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

#include "VeskSystemData.h"
#include "VeskCompFastener.h"
#include "VeskCompListItems.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskNumberEntry.h"

namespace {
// One row describes one spin box together with the way to read and write its value, so the
// constructor, FillSpins and ActionOKExecute can treat the boxes alike in a loop.
struct FastenerSpinField {
  const char* name;
  const char* caption;
  int low, high, step;
  std::function<std::int32_t(const VeskCompFastenerClass&)> get;
  std::function<void(VeskCompFastenerClass&, std::int32_t)> set;
};

// The order is fixed: the constructor assigns p_Spins[0] to p_Spins[7] to the named members, so a
// row put in the middle would shift the ones after it. The arrows count from the current value, so
// Edge offset, with low 3 and step 5, goes 3, 8, 13; other whole numbers in the range can be
// typed.
const FastenerSpinField kFastenerSpins[] = {
    {"seNumberOfRow", "Number of row", 1, 50, 1, [](const VeskCompFastenerClass& f) { return f.numberOfRow(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setNumberOfRow(v); }},
    {"seNumberOfColumn", "Number of col", 1, 50, 1, [](const VeskCompFastenerClass& f) { return f.numberOfColumn(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setNumberOfColumn(v); }},
    {"seRowSpacing", "Row spacing", 5, 150, 5, [](const VeskCompFastenerClass& f) { return f.rowSpacing(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setRowSpacing(v); }},
    {"seColumnSpacing", "Col spacing", 5, 150, 5, [](const VeskCompFastenerClass& f) { return f.columnSpacing(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setColumnSpacing(v); }},
    {"seEndOffset", "End Offset", 0, 200, 5, [](const VeskCompFastenerClass& f) { return f.endOffset(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setEndOffset(v); }},
    {"seEdgeOffset", "Edge offset", 3, 200, 5, [](const VeskCompFastenerClass& f) { return f.edgeOffset(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setEdgeOffset(v); }},
    {"seWasherDiameter", "Washer diameter", 10, 150, 5,
     [](const VeskCompFastenerClass& f) { return f.washerDiameter(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setWasherDiameter(v); }},
    {"seWasherThickness", "Washer thickness", 1, 10, 1,
     [](const VeskCompFastenerClass& f) { return f.washerThickness(); },
     [](VeskCompFastenerClass& f, std::int32_t v) { f.setWasherThickness(v); }},
};

// Selects without emitting signals. An index of -1, which findData returns for an unknown code,
// leaves the box with no selection.
void SelectFastenerItem(QComboBox* box, int index) {
  const bool blocked = box->blockSignals(true);
  box->setCurrentIndex(index);
  box->blockSignals(blocked);
}
}  // namespace

// The position in these lists matters, not just the values: the combo box stores position + 1 and
// cbDiameterChange looks the number up here again. For cft_NailPlate the numbers are plate
// thicknesses and go to the plate gauge. A type without a case gives an empty list.
QList<double> TFormVeskCompBearingFastenerEditor::DiameterItems(CompFastenerTypeSet type) {
  switch (type) {
    case cft_Bolt:
    case cft_CoachScrew: return {6, 8, 10, 12, 16, 20};
    case cft_Nail: return {2.5, 2.8, 3.15, 3.75, 4.5, 5, 5.6};
    case cft_Screw: return {2.74, 3.45, 4.17, 4.88, 5.59, 6.3, 7.27};
    case cft_ScrewG: return {4, 6, 8, 10, 12, 14, 18};
    case cft_NailPlate: return {1, 1.2, 1.6};
    default: return {};
  }
}

QList<double> TFormVeskCompBearingFastenerEditor::ScrewPitchItems() { return {10, 14, 16, 20, 24}; }

// Used both to label the items and to find the current value among them. Formatting the two
// differently would make the search by text fail.
QString TFormVeskCompBearingFastenerEditor::ItemText(double value) { return VeskLimitText(value); }

TFormVeskCompBearingFastenerEditor::TFormVeskCompBearingFastenerEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("VeskCompBearingFastenerEditor"));
  setWindowTitle(QStringLiteral("Bearing fastener editor"));
  helpKeyword = QStringLiteral("CC_Fastener-Details");
  // The bearing dialog's snapshot of the mark covers these edits.
  recordOnModuleStack = false;
  auto* layout = new QVBoxLayout(PanelMain);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // Makes a new label at each call, because a widget can stand in only one grid cell.
  auto mm = [this] { return new QLabel(QStringLiteral("mm"), PanelMain); };
  int row = 0;
  cbFastenerType = comp_list_items::MakeList(PanelMain, "cbFastenerType", QStringLiteral("Select the fastener type "), 120);
  grid->addWidget(new QLabel(QStringLiteral("Fastener type"), PanelMain), row, 0);
  grid->addWidget(cbFastenerType, row++, 1);
  cbDiameter = comp_list_items::MakeList(PanelMain, "cbDiameter", QString(), 120);
  lbDiameter = new QLabel(QStringLiteral("Diameter"), PanelMain);
  grid->addWidget(lbDiameter, row, 0);
  grid->addWidget(cbDiameter, row, 1);
  grid->addWidget(mm(), row++, 2);
  cbScrewPitch = comp_list_items::MakeList(PanelMain, "cbScrewPitch", QString(), 120);
  lbScrewPitchUnit = mm();
  grid->addWidget(new QLabel(QStringLiteral("Screw pitch"), PanelMain), row, 0);
  grid->addWidget(cbScrewPitch, row, 1);
  grid->addWidget(lbScrewPitchUnit, row++, 2);
  ebLength = MakeUnitBox(PanelMain, grid, row++, 0, QStringLiteral("ebLength"), QStringLiteral("Length"),
                         QStringLiteral("mm"));
  // The spin boxes' units follow their focus as the number boxes' do.
  auto* spinFocus = new TVeskFocusLabels(this, [this] {
    // The setting is looked up each time it is needed, so the dialog can be built before its
    // settings are known; without them no focus colour is shown.
    const VeskSystemDataClass* settings = veskSystemData();
    return settings && settings->systemData.ShowFocusColor;
  });
  for (const FastenerSpinField& s : kFastenerSpins) {
    auto* spin = new QSpinBox(PanelMain);
    spin->setObjectName(QLatin1String(s.name));
    spin->setRange(s.low, s.high);
    spin->setSingleStep(s.step);
    auto* caption = new QLabel(QLatin1String(s.caption), PanelMain);
    // The two counts have no unit. Their null pointer keeps them out of the third column and out
    // of the focus labels.
    QLabel* unit = QLatin1String(s.name) == QLatin1String("seNumberOfRow") ||
                           QLatin1String(s.name) == QLatin1String("seNumberOfColumn")
                       ? nullptr
                       : mm();
    grid->addWidget(caption, row, 0);
    grid->addWidget(spin, row, 1);
    if (unit) grid->addWidget(unit, row, 2);
    if (unit) spinFocus->Add(spin, unit);
    ++row;
    p_Spins << spin;
    // These captions and units are kept because ShowWasher hides them together with their spin
    // boxes.
    if (QLatin1String(s.name) == QLatin1String("seWasherDiameter")) {
      lbWasherDiameter = caption;
      lbWasherDiameterUnit = unit;
    } else if (QLatin1String(s.name) == QLatin1String("seWasherThickness")) {
      lbWasherThickness = caption;
      lbWasherThicknessUnit = unit;
    }
    if (QLatin1String(s.name) == QLatin1String("seEndOffset"))
      spin->setToolTip(QStringLiteral("Distance from reaction location to edge of loadgroup"));
    // Position of the box just appended, equal to its row in kFastenerSpins. The lambda copies
    // this number because it runs long after the loop variable s is gone.
    const int index = p_Spins.size() - 1;
    // The signal editingFinished comes on Enter or when the box loses focus, so half-typed numbers
    // do not reach the fastener.
    connect(spin, &QSpinBox::editingFinished, this, [this, index] {
      if (fastener) kFastenerSpins[index].set(*fastener, p_Spins[index]->value());
    });
  }
  // Gives names to the boxes in table order; these indexes must change along with the rows of
  // kFastenerSpins.
  seNumberOfRow = p_Spins[0];
  seNumberOfColumn = p_Spins[1];
  seRowSpacing = p_Spins[2];
  seColumnSpacing = p_Spins[3];
  seEndOffset = p_Spins[4];
  seEdgeOffset = p_Spins[5];
  seWasherDiameter = p_Spins[6];
  seWasherThickness = p_Spins[7];

  auto check = [this](const char* name, const QString& caption, const QString& hint) {
    auto* c = new QCheckBox(caption, PanelMain);
    c->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) c->setToolTip(hint);
    return c;
  };
  chbEndGrain = check("chbEndGrain", QStringLiteral("Fastener into End grain"), QStringLiteral("Grain loading direction"));
  chbPlatesBothSides = check("chbPlatesBothSides", QStringLiteral("Plates both sides"), QString());
  chbLoadInTension = check("chbLoadInTension", QStringLiteral("Permanent Load in tension"),
                           QStringLiteral("Fastener in tension (withdrawal)"));
  chbApplyWasher = check("chbApplyWasher", QStringLiteral("Apply washer"), QString());
  chbCheckWithdrawal = check("chbCheckWithdrawal", QStringLiteral("Check withdrawal"), QString());
  for (QCheckBox* c : {chbEndGrain, chbPlatesBothSides, chbLoadInTension, chbApplyWasher, chbCheckWithdrawal})
    grid->addWidget(c, row++, 0, 1, 3);

  cbSupportType = comp_list_items::MakeList(PanelMain, "cbSupportType", QStringLiteral("Select the sideplate material. (Same = beam material)"), 120);
  grid->addWidget(new QLabel(QStringLiteral("Support type"), PanelMain), row, 0);
  grid->addWidget(cbSupportType, row++, 1);
  ebSupportThickness = MakeUnitBox(PanelMain, grid, row++, 0, QStringLiteral("ebSupportThickness"),
                                   QStringLiteral("Support thickness"), QStringLiteral("mm"));
  ebSupportThickness->setToolTip(QStringLiteral("Nominate the support thickness"));
  ebSupportTensileStrength = MakeUnitBox(PanelMain, grid, row++, 0, QStringLiteral("ebSupportTensileStrength"),
                                         QStringLiteral("Support tensile strength"), QStringLiteral("Mpa"));
  ebSupportTensileStrength->setToolTip(
      QStringLiteral("Used is support material is defing as Metal Side Plate to check bearing capacity for fasteners"));
  layout->addStretch();

  // Ties a number box to a getter and setter given as member pointers. The fastener is looked up
  // at each call, so it may be assigned after construction. The quantity passed to the rule
  // follows the fastener's terms, not the box's label: the box labelled Support thickness is
  // checked as Plate thickness.
  auto number = [this](QLineEdit* edit, const QString& quantity, double low, double high,
                       double (VeskCompFastenerClass::*get)() const, void (VeskCompFastenerClass::*set)(double),
                       int decimals) {
    AddDataNumber(
        edit, [quantity, low, high] { return TVeskNumberRule::Between(quantity, low, high); },
        [this, get] { return fastener ? (fastener->*get)() : 0.0; },
        [this, set](double v) {
          if (fastener) (fastener->*set)(v);
        },
        decimals, nullptr);
  };
  number(ebLength, QStringLiteral("Shank length"), 5, 200, &VeskCompFastenerClass::shankLength,
         &VeskCompFastenerClass::setShankLength, 0);
  number(ebSupportThickness, QStringLiteral("Plate thickness"), 0.4, 100, &VeskCompFastenerClass::plateThickness,
         &VeskCompFastenerClass::setPlateThickness, 1);
  number(ebSupportTensileStrength, QStringLiteral("Plate grade"), 1, 1000, &VeskCompFastenerClass::plateGrade,
         &VeskCompFastenerClass::setPlateGrade, 0);

  connect(cbFastenerType, &QComboBox::activated, this, [this] { cbFastenerTypeChange(); });
  connect(cbDiameter, &QComboBox::activated, this, [this] { cbDiameterChange(); });
  connect(cbScrewPitch, &QComboBox::activated, this, [this] { cbScrewPitchChange(); });
  connect(cbSupportType, &QComboBox::activated, this, [this] { cbSupportTypeChange(); });
  connect(chbEndGrain, &QCheckBox::clicked, this, [this](bool on) { if (fastener) fastener->setEndGrain(on); });
  connect(chbPlatesBothSides, &QCheckBox::clicked, this,
          [this](bool on) { if (fastener) fastener->setPlatesBothSides(on); });
  connect(chbLoadInTension, &QCheckBox::clicked, this,
          [this](bool on) { if (fastener) fastener->setLoadInTension(on); });
  connect(chbCheckWithdrawal, &QCheckBox::clicked, this,
          [this](bool on) { if (fastener) fastener->setCheckWithdrawal(on); });
  // Unlike the other check boxes, this one also changes the form, because the washer's size can be
  // edited only while the box is ticked.
  connect(chbApplyWasher, &QCheckBox::clicked, this, [this](bool on) {
    if (fastener) fastener->setToApplyWasher(on);
    ShowWasher();
  });
}

void TFormVeskCompBearingFastenerEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // Taken before the controls are filled and before the user can change the fastener.
  TakeSnapshot(urest_BearingFastener);
  cbFastenerType->clear();
  // The index of a name is stored as its code and later cast to the enum, so the names must stand
  // in the order of the enum values. The support types below work the same way.
  const auto names = VeskCompFastenerTypeNames();
  for (int code = 0; code < int(names.size()); ++code) cbFastenerType->addItem(QLatin1String(names[code]), code);
  cbSupportType->clear();
  const auto plates = VeskCompFastenerPlateTypeNames();
  for (int code = 0; code < int(plates.size()); ++code) cbSupportType->addItem(QLatin1String(plates[code]), code);
  btnOK->setEnabled(fastener != nullptr);
  PanelMain->setEnabled(fastener != nullptr);
  // The calls after this use the fastener without a check, FillSpins among them. The two lists are
  // already filled by now, but the panel is disabled.
  if (!fastener) return;
  SelectFastenerItem(cbFastenerType, cbFastenerType->findData(int(fastener->fastenerType())));
  SelectFastenerItem(cbSupportType, cbSupportType->findData(int(fastener->plateType())));
  FillSpins();
  // Set silently, so that showing the stored state is not taken for a click that changes it.
  SetCheckBoxSilently(chbEndGrain, fastener->endGrain() ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbPlatesBothSides, fastener->platesBothSides() ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbLoadInTension, fastener->loadInTension() ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbApplyWasher, fastener->toApplyWasher() ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbCheckWithdrawal, fastener->checkWithdrawal() ? Qt::Checked : Qt::Unchecked);
  ShowNumbers();
  FillDiameters();
  FillScrewPitches();
  ShowWasher();
}

// Needs a fastener. A spin box clamps what it is given: an edge offset of 2 would show as 3, while
// the fastener keeps 2 until the box is left.
void TFormVeskCompBearingFastenerEditor::FillSpins() {
  for (int i = 0; i < p_Spins.size(); ++i) {
    const QSignalBlocker block(p_Spins[i]);
    p_Spins[i]->setValue(kFastenerSpins[i].get(*fastener));
  }
}

// Rebuilds the choices for the current type, so it must run after a type change has been stored.
// For nail plates both the label and the value read switch from shank diameter to plate gauge.
void TFormVeskCompBearingFastenerEditor::FillDiameters() {
  const bool blocked = cbDiameter->blockSignals(true);
  cbDiameter->clear();
  const CompFastenerTypeSet type = fastener ? fastener->fastenerType() : cft_None;
  const QList<double> items = DiameterItems(type);
  for (int i = 0; i < items.size(); ++i) cbDiameter->addItem(ItemText(items[i]), i + 1);
  const double current = !fastener ? 0 : type == cft_NailPlate ? fastener->plateGauge() : fastener->shankDiameter();
  // A value that is not among the items gives -1 and an empty selection. A nail with a diameter of
  // 12 matches nothing from 2.5 to 5.6, so the box stays blank, and the fastener is left as it is
  // until an item is chosen.
  cbDiameter->setCurrentIndex(cbDiameter->findText(ItemText(current)));
  cbDiameter->blockSignals(blocked);
  lbDiameter->setText(type == cft_NailPlate ? QStringLiteral("Plate thickness") : QStringLiteral("Diameter"));
}

void TFormVeskCompBearingFastenerEditor::FillScrewPitches() {
  const bool blocked = cbScrewPitch->blockSignals(true);
  cbScrewPitch->clear();
  const QList<double> items = ScrewPitchItems();
  for (int i = 0; i < items.size(); ++i) cbScrewPitch->addItem(ItemText(items[i]), i + 1);
  cbScrewPitch->setCurrentIndex(fastener ? cbScrewPitch->findText(ItemText(fastener->screwPitch())) : -1);
  cbScrewPitch->blockSignals(blocked);
  // Only cft_ScrewG uses the pitch. For other types the box and its unit are greyed but still show
  // the stored value, if it is one of the items.
  const bool gauge = fastener && fastener->fastenerType() == cft_ScrewG;
  cbScrewPitch->setEnabled(gauge);
  lbScrewPitchUnit->setEnabled(gauge);
}

// Visibility follows the type, being on for bolts only, and enabling follows the tick. The two are
// independent, so a bolt without a washer shows the size fields greyed.
void TFormVeskCompBearingFastenerEditor::ShowWasher() {
  const bool bolt = fastener && fastener->fastenerType() == cft_Bolt;
  for (QWidget* w : std::initializer_list<QWidget*>{seWasherDiameter, seWasherThickness, lbWasherDiameter,
                                                    lbWasherThickness, lbWasherDiameterUnit, lbWasherThicknessUnit,
                                                    chbApplyWasher})
    if (w) w->setVisible(bolt);
  const bool on = fastener && fastener->toApplyWasher();
  seWasherDiameter->setEnabled(on);
  seWasherThickness->setEnabled(on);
}

void TFormVeskCompBearingFastenerEditor::cbFastenerTypeChange() {
  if (!fastener || cbFastenerType->currentIndex() < 0) return;
  // The type is stored first because the steps below read it from the fastener. The support type
  // is read back as well, so its list shows what the fastener holds after the change.
  fastener->setFastenerType(CompFastenerTypeSet(cbFastenerType->currentData().toInt()));
  SelectFastenerItem(cbSupportType, cbSupportType->findData(int(fastener->plateType())));
  ShowWasher();
  FillDiameters();
  FillScrewPitches();
}

void TFormVeskCompBearingFastenerEditor::cbDiameterChange() {
  if (!fastener || cbDiameter->currentIndex() < 0) return;
  const QList<double> items = DiameterItems(fastener->fastenerType());
  // Turns the stored position + 1 back into an index. The third bolt item carries 3, which gives
  // index 2 and a diameter of 10. Missing data reads as 0 and becomes -1, which the next test
  // rejects.
  const int i = cbDiameter->currentData().toInt() - 1;
  if (i < 0 || i >= items.size()) return;
  // Keeps the two meanings of this list apart, as FillDiameters does when it reads. For cft_None
  // nothing is written.
  if (fastener->fastenerType() == cft_NailPlate)
    fastener->setPlateGauge(items[i]);
  else if (fastener->fastenerType() != cft_None)
    fastener->setShankDiameter(items[i]);
}

// Needs no test for an empty selection: its data converts to 0, the index becomes -1 and the range
// check stops it.
void TFormVeskCompBearingFastenerEditor::cbScrewPitchChange() {
  const QList<double> items = ScrewPitchItems();
  const int i = cbScrewPitch->currentData().toInt() - 1;
  if (fastener && i >= 0 && i < items.size()) fastener->setScrewPitch(items[i]);
}

void TFormVeskCompBearingFastenerEditor::cbSupportTypeChange() {
  if (fastener && cbSupportType->currentIndex() >= 0)
    fastener->setPlateType(CompFastenerPlateTypeSet(cbSupportType->currentData().toInt()));
}

// OK can be triggered from the keyboard without the focus leaving a spin box, and then
// editingFinished has not come. Writing the focused box here keeps its last value from being lost.
void TFormVeskCompBearingFastenerEditor::ActionOKExecute() {
  // A spin being left is taken first.
  for (int i = 0; i < p_Spins.size(); ++i)
    if (p_Spins[i]->hasFocus() && fastener) kFastenerSpins[i].set(*fastener, p_Spins[i]->value());
  // The check runs on the fastener itself, so it has to come after the spin value above is stored.
  // With no fastener there is nothing to check and the test passes.
  AcceptAfterCheck([this] { return !fastener || fastener->ValidateAllData(nullptr, veskSystemData(), true, QString()); });
}
