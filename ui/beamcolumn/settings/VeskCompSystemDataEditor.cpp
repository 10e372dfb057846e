/*
 * Extends the general settings editor with beam/column pages and moves values between their
 * controls and the settings records. The Build methods create the widgets and enter many of them
 * in three tables, p_Checks, p_Spins and p_Numbers, which pair a control with a record field.
 * InitialiseControls walks the tables to load; StoreControls walks them again to compare, write
 * and decide whether the marks must be recalculated. Material lists depend on one another:
 * choosing a material refills its sizes or grades, and KeptNames settles whether a stored name is
 * kept. Typed numbers wait in held until OK.
 */
#include "VeskCompSystemDataEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "Dimension.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "SteelSupportGrade.h"
#include "TimberMaterial.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompMaterialLists.h"
#include "VeskCompSteelWebStiffnerDimensionsCollection.h"
#include "VeskCompSystemData.h"
#include "VeskCompTimberWebStiffnerDimensionsCollection.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskDefaultReinforceMaterialEditor.h"
#include "VeskDefaultTimberMaterialEditor.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialSystemData.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskWindowState.h"

using CompData = VeskCompSystemDataSaveDataType;

namespace {
// Save records are packed: their fields are read and written bytewise.
template <class T>
T ReadField(const CompData& d, T CompData::*field) {
  // A field of a packed record may lie at an address that does not suit its type, and reading a
  // double through such an address is undefined. Copying the bytes into an aligned local works at
  // any offset, and memcpy fills the whole of value, so it needs no initialiser.
  T value;
  std::memcpy(&value, &(d.*field), sizeof value);
  return value;
}
// T is deduced from the field and from the value, so the two types must agree exactly. That is why
// callers cast what they pass to std::int32_t for an integer field.
template <class T>
void WriteField(CompData& d, T CompData::*field, T value) {
  std::memcpy(&(d.*field), &value, sizeof value);
}
}  // namespace

// A numeric edit of a beam/column setting: its range, the prefix of its
// refusal and the value held until OK.
struct TFormVeskCompSystemDataEditor::NumberEdit {
  QLineEdit* edit;
  const char* prefix;
  double low, high;
  int decimals;  // 0: whole numbers
  // One of real and whole is set per entry. Stored and Store test real first, so an entry for an
  // integer field must leave real null, as the deflection limits do by passing nullptr before
  // their own field.
  double CompData::*real = nullptr;
  std::int32_t CompData::*whole = nullptr;
  bool recalculate = true;
  // The last accepted value, not the text on screen. It is loaded in InitialiseControls, replaced
  // in ebExit and written by Store, so a half-typed or refused entry does not reach the record.
  double held = 0;
  double Stored(const CompData& d) const { return real ? ReadField(d, real) : double(ReadField(d, whole)); }
  void Store(CompData& d) const {
    // Whole values are rounded and not cut off: a held 2999.9999 is stored as 3000, where a plain
    // cast would give 2999.
    if (real)
      WriteField(d, real, held);
    else
      WriteField(d, whole, std::int32_t(std::lround(held)));
  }
  // Whole-number entries differ once their rounded values do, so 4500 against 4500.3 counts as
  // unchanged. Others need a gap above 1e-6, far finer than the decimals shown, so a change of
  // 0.001 registers while floating-point noise does not ask for a recalculation.
  bool Differs(double a, double b) const { return decimals == 0 ? std::lround(a) != std::lround(b) : std::fabs(a - b) > 1e-6; }
  TVeskNumberRule Rule() const {
    return TVeskNumberRule{low, high, decimals == 0, CompRangeMessage(QString::fromLatin1(prefix), low, high)};
  }
  QString Text(double v) const { return decimals == 0 ? QString::number(std::lround(v)) : QString::number(v, 'f', decimals); }
};

// A tick box tied to a bool field. The field is used directly, without ReadField, since a bool
// takes one byte on the usual platforms and has no alignment to violate. recalculate says whether
// a change must have the marks worked out again.
struct TFormVeskCompSystemDataEditor::CheckSetting {
  QCheckBox* box;
  bool CompData::*field;
  bool recalculate;
};

// A spin box tied to an integer field of the packed record. It needs no held value, because
// QSpinBox keeps its own number within the range.
struct TFormVeskCompSystemDataEditor::SpinSetting {
  QSpinBox* spin;
  std::int32_t CompData::*field;
  bool recalculate;
};

namespace {
// Adds a tab at the end, or inserts it at the given position when that is zero or more. The page
// comes back empty, so the caller has to give it a layout.
QWidget* Page(QTabWidget* tabs, const QString& caption, int at = -1) {
  auto* page = new QWidget(tabs);
  if (at < 0)
    tabs->addTab(page, caption);
  else
    tabs->insertTab(at, page, caption);
  return page;
}

// The range also clamps values loaded later. A stored segment count of 2 in a box of 4 to 32 shows
// as 4, differs from the record on OK and is then written back as 4. The step moves only the
// arrows, so a typed 6 is accepted.
QSpinBox* Spin(QWidget* parent, int low, int high, int step = 1) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  return spin;
}

// QObject keeps its own copy of the object name, so name may point into a temporary, as it does
// for the stiffener lists.
QComboBox* Combo(QWidget* parent, const char* name, const char* hint = nullptr) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  if (hint) box->setToolTip(QString::fromLatin1(hint));
  return box;
}

QLineEdit* ReadOnlyEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setEnabled(false);
  return edit;
}

// Radio buttons with their codes in a group box.
QButtonGroup* RadioGroup(QWidget* parent, QBoxLayout* into, const QString& caption,
                         std::initializer_list<std::pair<const char*, int>> buttons) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  // The group is a child of the box and lives as long as its buttons. The codes become button ids:
  // CheckCode selects by them and checkedId() hands them back for storing, so they must equal the
  // numbers used in the settings.
  auto* group = new QButtonGroup(box);
  for (const auto& [text, code] : buttons) {
    auto* b = new QRadioButton(QString::fromLatin1(text), box);
    layout->addWidget(b);
    group->addButton(b, code);
  }
  into->addWidget(box);
  return group;
}

// Selects the button for a stored code without firing that button's signals. A code that no button
// carries, such as 52 in the list orders, changes nothing. In a group with no choice yet
// checkedId() then stays -1, and the storing code skips it, so the stored value survives.
void CheckCode(QButtonGroup* group, int code) {
  if (QAbstractButton* b = group->button(code)) {
    const QSignalBlocker block(b);
    b->setChecked(true);
  }
}

// The entries of a web-stiffener dimension list as plain numbers, the one
// reading as the stored value selected.
void FillStiffnerList(QComboBox* box, const VeskDimensionsCollectionClass* sizes, bool depths, double stored) {
  // Clearing comes before the null test, so a missing collection leaves an empty list and not the
  // entries of an earlier fill. An empty list has index -1, and StoreStiffner then keeps the
  // stored size.
  box->clear();
  if (!sizes) return;
  const int count = depths ? sizes->numberOfDepths() : sizes->numberOfWidths();
  for (int i = 1; i <= count; ++i) {
    const DimensionClass* d = depths ? static_cast<const DimensionClass*>(sizes->GetDepth(i))
                                     : static_cast<const DimensionClass*>(sizes->GetWidth(i));
    if (d) box->addItem(QString::number(d->size()));
  }
  // Both sides go through QString::number, so a stored 90.0 becomes 90 and matches a size of 90 by
  // its text. With no match findText gives -1 and nothing is selected.
  box->setCurrentIndex(box->findText(QString::number(stored)));
}

// Reads the chosen entry back as a number. Without a selection, or with text that does not read as
// a number, the field keeps its value, so a stored size that is absent from the list is not lost
// by pressing OK.
void StoreStiffner(const QComboBox* box, double& field) {
  double value = 0;
  if (box->currentIndex() >= 0 && ReadVeskNumber(box->currentText(), value)) field = value;
}

// The bearing edits have no entry in p_Numbers, so their text is tested here. An unreadable or
// negative entry such as -5 is dropped and the earlier length stays; zero is taken.
void StoreBearing(const QLineEdit* edit, double& field) {
  double value = 0;
  if (ReadVeskNumber(edit->text(), value) && value >= 0) field = value;
}
}  // namespace

// The prefix has to end in a space, because the lower limit follows it directly.
QString CompRangeMessage(const QString& prefix, double low, double high) {
  return prefix + VeskLimitText(low) + QStringLiteral(" and ") + VeskLimitText(high) + QStringLiteral(".");
}

// The base constructor has already made the tab widgets and pages that the Build methods extend.
// Those methods must run before the two loops below, which attach handlers only to entries already
// in p_Numbers and p_Spins. Design is built first because the Material tab is then inserted at a
// position that counts it.
TFormVeskCompSystemDataEditor::TFormVeskCompSystemDataEditor(QWidget* parent) : TFormVeskSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompSystemDataEditor"));
  setWindowTitle(QStringLiteral("VESKcomp system data editor"));
  helpKeyword = QStringLiteral("Systems_data");
  BuildDesignPage();
  BuildListOrder();
  BuildMaterialPages();
  BuildPreferenceAdditions();
  BuildScheduleAdditions();
  BuildSpecialPage();
  for (NumberEdit& n : p_Numbers) {
    n.edit->installEventFilter(this);
    // The handlers capture the widget and look its entry up again, so they hold no reference into
    // p_Numbers. editingFinished ends the entry and may change held. textEdited merely recolours,
    // and Qt does not send it for setText, so loading a value does not set off the colouring.
    QLineEdit* edit = n.edit;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ebExit(edit); });
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (const NumberEdit* typed = NumberEditOf(edit)) ColourNumberEntry(edit, typed->Rule(), veskSystemData());
    });
  }
  for (SpinSetting& s : p_Spins) s.spin->installEventFilter(this);
  resize(760, 560);
}

// Defined here because the table entry types are complete only in this source, and destroying the
// tables needs complete types.
TFormVeskCompSystemDataEditor::~TFormVeskCompSystemDataEditor() = default;

// Null for a control without a unit label, because value() returns a default pointer for a missing
// key. Callers then turn to the base class or leave the label step out.
QLabel* TFormVeskCompSystemDataEditor::UnitLabelOf(const QWidget* edit) const { return p_UnitLabels.value(edit); }

// Inserts the page ahead of the base's tabs and enters its controls in the three tables. The limit
// state pair is not entered: one bool stands for two buttons, so loading and storing handle it by
// hand.
void TFormVeskCompSystemDataEditor::BuildDesignPage() {
  tsCompDesign = Page(pcMain, QStringLiteral("Design "), 0);
  auto* layout = new QFormLayout(tsCompDesign);
  chbAxialReactsPosDown = new QCheckBox(QStringLiteral("Axial reactions down"), tsCompDesign);
  chbAxialReactsPosDown->setToolTip(QStringLiteral("Gravity reactions considered as +ve when applied)"));
  layout->addRow(chbAxialReactsPosDown);
  ebMinimumRestraintSpacing = new QLineEdit(tsCompDesign);
  ebMinimumRestraintSpacing->setObjectName(QStringLiteral("ebMinimumRestraintSpacing"));
  ebMinimumRestraintSpacing->setToolTip(QStringLiteral(
      "When specings below this value are applied, the member is considered continuously restrained"));
  // Puts a control and its unit on one row and records the label under the control. That record is
  // what lets focus turn the label bold, so a unit added without it would stay plain.
  auto withUnit = [this](QWidget* parent, QWidget* control, const char* unit) {
    auto* row = new QHBoxLayout;
    row->addWidget(control);
    auto* label = new QLabel(QString::fromLatin1(unit), parent);
    row->addWidget(label);
    row->addStretch(1);
    p_UnitLabels.insert(control, label);
    return row;
  };
  layout->addRow(QStringLiteral("Minimum restraint spacing"), withUnit(tsCompDesign, ebMinimumRestraintSpacing, "(mm)"));
  auto* method = new QGroupBox(QStringLiteral(" Default design method "), tsCompDesign);
  method->setToolTip(QStringLiteral("Select the method for the current job."));
  auto* methodRow = new QHBoxLayout(method);
  rbLimitState = new QRadioButton(QStringLiteral("Limit state"), method);
  rbWorkingStress = new QRadioButton(QStringLiteral("Working stress"), method);
  methodRow->addWidget(rbLimitState);
  methodRow->addWidget(rbWorkingStress);
  layout->addRow(method);
  sebNumberOfSegments = Spin(tsCompDesign, 4, 32, 4);
  sebNumberOfSegments->setToolTip(QStringLiteral("sets the minimum number of calculation point applied to a beam segment "));
  layout->addRow(QStringLiteral("Number of segments to calculate"), sebNumberOfSegments);
  sebNumberOfSegmentsDraw = Spin(tsCompDesign, 8, 64, 4);
  sebNumberOfSegmentsDraw->setToolTip(
      QStringLiteral("Sets the number os calculation points when drawing action diagrams"));
  layout->addRow(QStringLiteral("Number of segments to draw"), sebNumberOfSegmentsDraw);
  sebMinimumEdgeLength = Spin(tsCompDesign, 50, 300, 5);
  layout->addRow(QStringLiteral("Minimum outline edge length to delete"),
                 withUnit(tsCompDesign, sebMinimumEdgeLength, "(mm)"));

  p_Numbers.push_back({ebMinimumRestraintSpacing, "The value for Minimum restraint spacing must be between ", 0,
                       200000, 2, &CompData::MinimumRestraintSpacing});
  // The last value says whether a change asks for a recalculation. An entry in a table is enough
  // to have a control loaded, compared and stored; a control left out needs its own lines in
  // InitialiseControls and StoreControls.
  p_Checks.push_back({chbAxialReactsPosDown, &CompData::AxialReactsPosDown, true});
  p_Spins.push_back({sebNumberOfSegments, &CompData::NumberOfSegments, true});
  // The drawing check points are laid out by the calculation too.
  p_Spins.push_back({sebNumberOfSegmentsDraw, &CompData::NumberOfSegmentsDraw, true});
  p_Spins.push_back({sebMinimumEdgeLength, &CompData::MinimumEdgeLength, false});
}

// Makes three tabs with the same eight order choices through one lambda, each with its own button
// group, so that display, schedule and print can differ.
void TFormVeskCompSystemDataEditor::BuildListOrder() {
  auto* box = new QGroupBox(QStringLiteral(" Lists order "), tsGeneral);
  auto* layout = new QVBoxLayout(box);
  pcListOrder = new QTabWidget(box);
  layout->addWidget(pcListOrder);
  auto page = [this](const char* caption) {
    QWidget* p = Page(pcListOrder, QString::fromLatin1(caption));
    auto* column = new QVBoxLayout(p);
    auto* group = new QButtonGroup(p);
    // The codes are the stored values and not positions: the eighth choice has code 53. Rows may
    // be moved, but renumbering one would change what saved settings mean.
    const std::pair<const char*, int> choices[] = {{"As entered", 0},
                                                   {"Alphabetically", 1},
                                                   {"Data time order", 2},
                                                   {"Calculation order", 3},
                                                   {"As Critical stress and alphabetically", 4},
                                                   {"Schedule Index and As entered", 50},
                                                   {"Schedule Index and Alphabetically", 51},
                                                   {"Schedule Index and Data time order", 53}};
    for (const auto& [text, code] : choices) {
      auto* b = new QRadioButton(QString::fromLatin1(text), p);
      column->addWidget(b);
      group->addButton(b, code);
    }
    return group;
  };
  bgDisplayOrder = page("Display order ");
  bgScheduleOrder = page("Schedule order");
  bgPrintOrder = page("Print order ");
  // The cast is unchecked, so the base must keep a QVBoxLayout on this page. Inserting at count()
  // - 1 places the box ahead of the last item already there.
  auto* general = static_cast<QVBoxLayout*>(tsGeneral->layout());
  general->insertWidget(general->count() - 1, box);
}

// Lays out span, support and the member parts under nested tabs. Span and support controls are
// mostly filled and stored by this class itself, whereas the parts use frames that are loaded and
// saved through p_MaterialFrames. Signals are connected at the end, once the controls that the
// handlers touch exist.
void TFormVeskCompSystemDataEditor::BuildMaterialPages() {
  tsMaterial = Page(pcMain, QStringLiteral("Material "), 2);
  auto* outer = new QVBoxLayout(tsMaterial);
  pcMaterial = new QTabWidget(tsMaterial);
  pcMaterial->setObjectName(QStringLiteral("pcMaterial"));
  outer->addWidget(pcMaterial);

  // Span.
  QWidget* span = Page(pcMaterial, QStringLiteral("Span"));
  pcSpan = new QTabWidget(span);
  (new QVBoxLayout(span))->addWidget(pcSpan);
  tsSpanGeneral = Page(pcSpan, QStringLiteral("General"));
  auto* spanGeneral = new QVBoxLayout(tsSpanGeneral);
  bgSpanMaterialType = RadioGroup(tsSpanGeneral, spanGeneral, QStringLiteral(" Default span material type "),
                                  {{"Timber", smt_Timber}, {"Steel", smt_Steel}, {"Concrete", smt_Concrete}});
  spanGeneral->addStretch(1);

  auto grid = [](QWidget* page) {
    auto* g = new QGridLayout(page);
    g->setColumnStretch(1, 1);
    return g;
  };
  auto row = [](QGridLayout* g, QLabel* label, QWidget* control) {
    const int r = g->rowCount();
    g->addWidget(label, r, 0);
    g->addWidget(control, r, 1);
  };
  auto label = [](QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); };
  // The combo pointers come in by reference because the lambda creates the lists and sets the
  // members. Called with cbTimberStiffner it names them cbTimberStiffnerDepth and
  // cbTimberStiffnerThickness. The joined name is a temporary that lasts until Combo has returned,
  // which is long enough.
  auto stiffner = [&](QWidget* page, QGridLayout* g, QComboBox*& depth, QComboBox*& thickness, const char* name) {
    auto* box = new QGroupBox(QStringLiteral(" Web stiffener "), page);
    auto* inner = new QFormLayout(box);
    depth = Combo(box, (QByteArray(name) + "Depth").constData());
    thickness = Combo(box, (QByteArray(name) + "Thickness").constData());
    inner->addRow(QStringLiteral("Depth"), depth);
    inner->addRow(QStringLiteral("Thickness"), thickness);
    g->addWidget(box, g->rowCount(), 0, 1, 2);
  };
  auto bearing = [&](QWidget* page, QGridLayout* g, QLineEdit*& edit, const char* name) {
    edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    row(g, label(page, "Bearing length"), edit);
  };

  tsSpanTimber = Page(pcSpan, QStringLiteral("Timber "));
  QGridLayout* t = grid(tsSpanTimber);
  cbSpanTimberMaterial = Combo(tsSpanTimber, "cbSpanTimberMaterial");
  edSpanTimberType = ReadOnlyEdit(tsSpanTimber);
  cbSpanTimberCode = Combo(tsSpanTimber, "cbSpanTimberCode", "Select a manufactured code form the list");
  cbSpanTimberDepth = Combo(tsSpanTimber, "cbSpanTimberDepth");
  cbSpanTimberWidth = Combo(tsSpanTimber, "cbSpanTimberWidth");
  cbSpanTimberGrade = Combo(tsSpanTimber, "cbSpanTimberGrade");
  // These labels are kept as members because SpanTimberChanged hides them or changes their wording
  // to suit the material.
  lbSpanTimberCode = label(tsSpanTimber, "Manufactured code");
  lbSpanTimberDepth = label(tsSpanTimber, "Depth");
  lbSpanTimberWidth = label(tsSpanTimber, " Width");
  lbSpanTimberGrade = label(tsSpanTimber, "Grade");
  row(t, label(tsSpanTimber, "Material names"), cbSpanTimberMaterial);
  row(t, label(tsSpanTimber, "Type"), edSpanTimberType);
  row(t, lbSpanTimberCode, cbSpanTimberCode);
  row(t, lbSpanTimberDepth, cbSpanTimberDepth);
  row(t, lbSpanTimberWidth, cbSpanTimberWidth);
  row(t, lbSpanTimberGrade, cbSpanTimberGrade);
  stiffner(tsSpanTimber, t, cbTimberStiffnerDepth, cbTimberStiffnerThickness, "cbTimberStiffner");
  bearing(tsSpanTimber, t, ebTimberBearingLength, "ebTimberBearingLength");
  // The stretch goes on an unused row below the last, so spare height gathers there and the rows
  // stay together at the top.
  t->setRowStretch(t->rowCount(), 1);

  tsSpanSteel = Page(pcSpan, QStringLiteral("Steel   "));
  QGridLayout* st = grid(tsSpanSteel);
  cbSpanSteelMaterial = Combo(tsSpanSteel, "cbSpanSteelMaterial");
  edSpanSteelType = ReadOnlyEdit(tsSpanSteel);
  cbSpanSteelSize = Combo(tsSpanSteel, "cbSpanSteelSize", "Select steel size");
  cbSpanSteelGrade = Combo(tsSpanSteel, "cbSpanSteelGrade");
  row(st, label(tsSpanSteel, "Material names"), cbSpanSteelMaterial);
  row(st, label(tsSpanSteel, "Type"), edSpanSteelType);
  row(st, label(tsSpanSteel, "Size"), cbSpanSteelSize);
  row(st, label(tsSpanSteel, "Grade"), cbSpanSteelGrade);
  stiffner(tsSpanSteel, st, cbSteelStiffnerDepth, cbSteelStiffnerThickness, "cbSteelStiffner");
  bearing(tsSpanSteel, st, ebSteelBearingLength, "ebSteelBearingLength");
  st->setRowStretch(st->rowCount(), 1);

  tsSpanConcrete = Page(pcSpan, QStringLiteral("Concrete"));
  QGridLayout* c = grid(tsSpanConcrete);
  cbSpanConcreteMaterial = Combo(tsSpanConcrete, "cbSpanConcreteMaterial");
  edSpanConcreteType = ReadOnlyEdit(tsSpanConcrete);
  cbSpanConcreteSize = Combo(tsSpanConcrete, "cbSpanConcreteSize");
  cbSpanConcreteGrade = Combo(tsSpanConcrete, "cbSpanConcreteGrade");
  row(c, label(tsSpanConcrete, "Material names"), cbSpanConcreteMaterial);
  row(c, label(tsSpanConcrete, "Type"), edSpanConcreteType);
  row(c, label(tsSpanConcrete, "Size"), cbSpanConcreteSize);
  row(c, label(tsSpanConcrete, "Grade"), cbSpanConcreteGrade);
  bearing(tsSpanConcrete, c, ebConcreteBearingLength, "ebConcreteBearingLength");
  c->setRowStretch(c->rowCount(), 1);
  // The page is hidden, not left out: its controls are still filled, and StoreMaterials still
  // writes them back. Code may use them without testing for null.
  pcSpan->setTabVisible(pcSpan->indexOf(tsSpanConcrete), false);

  // Support.
  QWidget* support = Page(pcMaterial, QStringLiteral("Support "));
  pcSupport = new QTabWidget(support);
  (new QVBoxLayout(support))->addWidget(pcSupport);
  tsSuppGeneral = Page(pcSupport, QStringLiteral("General"));
  auto* suppGeneral = new QVBoxLayout(tsSuppGeneral);
  bgSupportMaterialType = RadioGroup(tsSuppGeneral, suppGeneral, QStringLiteral(" Default support material type "),
                                     {{"Timber", smt_Timber}, {"Steel", smt_Steel}, {"Concrete", smt_Concrete}});
  suppGeneral->addStretch(1);
  tsSuppTimber = Page(pcSupport, QStringLiteral("Timber "));
  QGridLayout* sg = grid(tsSuppTimber);
  cbSuppTimberMaterial = Combo(tsSuppTimber, "cbSuppTimberMaterial");
  edSuppTimberType = ReadOnlyEdit(tsSuppTimber);
  cbSuppTimberGrade = Combo(tsSuppTimber, "cbSuppTimberGrade");
  row(sg, label(tsSuppTimber, "Material names"), cbSuppTimberMaterial);
  row(sg, label(tsSuppTimber, "Type"), edSuppTimberType);
  row(sg, label(tsSuppTimber, "Grade"), cbSuppTimberGrade);
  sg->setRowStretch(sg->rowCount(), 1);
  tsSuppSteel = Page(pcSupport, QStringLiteral("Steel   "));
  QGridLayout* ss = grid(tsSuppSteel);
  cbSuppSteelGrade = Combo(tsSuppSteel, "cbSuppSteelGrade");
  row(ss, label(tsSuppSteel, "Grade"), cbSuppSteelGrade);
  ss->setRowStretch(ss->rowCount(), 1);
  tsSuppConcrete = Page(pcSupport, QStringLiteral("Concrete"));
  QGridLayout* sc = grid(tsSuppConcrete);
  cbSuppConcreteGrade = Combo(tsSuppConcrete, "cbSuppConcreteGrade");
  row(sc, label(tsSuppConcrete, "Grade"), cbSuppConcreteGrade);
  sc->setRowStretch(sc->rowCount(), 1);
  pcSupport->setTabVisible(pcSupport->indexOf(tsSuppConcrete), false);

  // Member parts: a timber and/or a steel frame each, under tabs.
  auto timberFrame = [](QWidget* parent, DefaultMaterialTypeSet kind) {
    auto* f = new TFrameVeskDefaultTimberMaterialEditor(parent);
    f->defaultType = kind;
    return f;
  };
  auto steelFrame = [](QWidget* parent, DefaultMaterialTypeSet kind) {
    auto* f = new TFrameVeskDefaultSteelMaterialEditor(parent);
    f->defaultType = kind;
    return f;
  };
  // A page with a tab of its own for each frame, after an optional type choice.
  auto partPage = [&](QTabWidget* tabs, const char* caption) {
    QWidget* page = Page(tabs, QString::fromLatin1(caption));
    // The page is the parent of the inner tabs, so parentWidget() on the returned widget leads
    // back to the page; tsBasePlate is found that way.
    auto* inner = new QTabWidget(page);
    (new QVBoxLayout(page))->addWidget(inner);
    return inner;
  };
  // Frames are first made as children of the tab widget and move here to the page that shows them.
  // The stretch below keeps them at the top.
  auto holdFrame = [](QTabWidget* tabs, const char* caption, QWidget* frame) {
    QWidget* page = Page(tabs, QString::fromLatin1(caption));
    frame->setParent(page);
    auto* l = new QVBoxLayout(page);
    l->addWidget(frame);
    l->addStretch(1);
  };
  auto typeChoice = [&](QTabWidget* tabs, const char* caption) {
    QWidget* page = Page(tabs, QStringLiteral("General"));
    auto* l = new QVBoxLayout(page);
    // Ids 0 and 1 are compared with materialType() on loading and cast to SpanMaterialTypeSet on
    // storing, so they have to stay in step with that enum.
    QButtonGroup* group = RadioGroup(page, l, QString::fromLatin1(caption), {{"Timber", 0}, {"Steel", 1}});
    l->addStretch(1);
    return group;
  };
  QTabWidget* basePlate = partPage(pcSupport, "Base plate");
  tsBasePlate = basePlate->parentWidget();
  bgBasePlateType = typeChoice(basePlate, " Default base plate material type ");
  FrameBasePlateTimber = timberFrame(basePlate, dmt_BasePlate);
  FrameBasePlateSteel = steelFrame(basePlate, dmt_BasePlate);
  holdFrame(basePlate, "Timber ", FrameBasePlateTimber);
  holdFrame(basePlate, "Steel ", FrameBasePlateSteel);

  QTabWidget* crossing = partPage(pcMaterial, "Crossing ");
  FrameCrossingTimber = timberFrame(crossing, dmt_Crossing);
  FrameCrossingSteel = steelFrame(crossing, dmt_Crossing);
  holdFrame(crossing, "Timber ", FrameCrossingTimber);
  holdFrame(crossing, "Steel ", FrameCrossingSteel);
  QTabWidget* cope = partPage(pcMaterial, "Cope ");
  FrameCopeTimber = timberFrame(cope, dmt_Cope);
  FrameCopeSteel = steelFrame(cope, dmt_Cope);
  holdFrame(cope, "Timber ", FrameCopeTimber);
  holdFrame(cope, "Steel ", FrameCopeSteel);
  QTabWidget* facia = partPage(pcMaterial, "Facia");
  FrameFaciaTimber = timberFrame(facia, dmt_Facia);
  FrameFaciaSteel = steelFrame(facia, dmt_Facia);
  const QString faciaHint = QStringLiteral(
      "The default material used to determine the facia stiffness when checking load distribution on rafter "
      "overhangs");
  FrameFaciaTimber->cbMaterial->setToolTip(faciaHint);
  FrameFaciaSteel->cbMaterial->setToolTip(faciaHint);
  holdFrame(facia, "Timber ", FrameFaciaTimber);
  holdFrame(facia, "Steel ", FrameFaciaSteel);
  QTabWidget* haunch = partPage(pcMaterial, "Haunch ");
  FrameHaunchSteel = steelFrame(haunch, dmt_Haunch);
  FrameHaunchSteel->cbMaterial->setToolTip(QStringLiteral("The default haunch material"));
  holdFrame(haunch, "Steel ", FrameHaunchSteel);
  QTabWidget* hole = partPage(pcMaterial, "Hole");
  bgHoleType = typeChoice(hole, " Default hole reinforce material type ");
  FrameHoleTimber = timberFrame(hole, dmt_HoleReinforce);
  FrameHoleSteel = steelFrame(hole, dmt_HoleReinforce);
  holdFrame(hole, "Timber ", FrameHoleTimber);
  holdFrame(hole, "Steel ", FrameHoleSteel);
  QTabWidget* reinforcement = partPage(pcMaterial, "Reinforcement ");
  FrameReinforce = new TFrameVeskDefaultReinforceMaterialEditor(reinforcement);
  FrameReinforce->defaultType = dmt_Reinforce;
  holdFrame(reinforcement, "Steel ", FrameReinforce);

  QWidget* crossLam = Page(pcMaterial, QStringLiteral("Cross lam "));
  auto* cl = new QVBoxLayout(crossLam);
  FrameCrossLamLayer = timberFrame(crossLam, dmt_CrossLamLayer);
  cl->addWidget(FrameCrossLamLayer);
  auto* methods = new QFormLayout;
  cbCrossLamPNMethod = Combo(crossLam, "cbCrossLamPNMethod");
  // The position of an item is its stored value: the index is cast to CrossLamPNMethodTypeSet on
  // OK and set from it on loading. A new method must go at the place its enum value gives it, and
  // the same holds for the parallel list.
  cbCrossLamPNMethod->addItems({QStringLiteral("Gamma method"), QStringLiteral("K method"),
                                QStringLiteral("Shear analogy method"), QStringLiteral("Timoshenko Method")});
  cbCrossLamPAMethod = Combo(crossLam, "cbCrossLamPAMethod");
  cbCrossLamPAMethod->addItems({QStringLiteral("Simple method"), QStringLiteral("K method")});
  methods->addRow(QStringLiteral("Calculation method (perpendicular)"), cbCrossLamPNMethod);
  methods->addRow(QStringLiteral("Calculation method (parallel)"), cbCrossLamPAMethod);
  cl->addLayout(methods);
  cl->addStretch(1);

  QTabWidget* webbed = partPage(pcMaterial, "Webbed beam");
  FrameWebbedFlange = timberFrame(webbed, dmt_WebbedFlange);
  FrameWebbedWeb = timberFrame(webbed, dmt_WebbedWeb);
  FrameWebbedBlocking = timberFrame(webbed, dmt_WebbedBlocking);
  holdFrame(webbed, "Flange", FrameWebbedFlange);
  holdFrame(webbed, "Web", FrameWebbedWeb);
  holdFrame(webbed, "Blocking", FrameWebbedBlocking);

  // Frames listed here are initialised in InitialiseControls and visited for saving in
  // StoreMaterials. A frame left out would appear on its page without taking part in either.
  p_MaterialFrames = {FrameCopeTimber,   FrameCopeSteel,     FrameHaunchSteel,    FrameCrossingTimber,
                      FrameCrossingSteel, FrameFaciaTimber,  FrameFaciaSteel,     FrameCrossLamLayer,
                      FrameWebbedFlange, FrameWebbedWeb,     FrameWebbedBlocking, FrameReinforce,
                      FrameHoleTimber,   FrameHoleSteel,     FrameBasePlateTimber, FrameBasePlateSteel};

  connect(cbSpanTimberMaterial, &QComboBox::currentIndexChanged, this, [this] { SpanTimberChanged(); });
  connect(cbSpanSteelMaterial, &QComboBox::currentIndexChanged, this, [this] { SpanSteelChanged(); });
  connect(cbSpanSteelSize, &QComboBox::currentIndexChanged, this, [this] { SpanSteelSizeChanged(); });
  connect(cbSpanConcreteMaterial, &QComboBox::currentIndexChanged, this, [this] { SpanConcreteChanged(); });
  connect(cbSpanConcreteSize, &QComboBox::currentIndexChanged, this, [this] { SpanConcreteSizeChanged(); });
  connect(cbSuppTimberMaterial, &QComboBox::currentIndexChanged, this, [this] { SuppTimberChanged(); });
}

// Adds to pages that the base built. The layout casts are unchecked, so the base must keep a
// QFormLayout on tsDesign and on tsViewOptions.
void TFormVeskCompSystemDataEditor::BuildPreferenceAdditions() {
  auto* design = static_cast<QFormLayout*>(tsDesign->layout());
  // Each row gives the addresses of the members to set, since the widgets do not exist yet when
  // the table is written; the loop below creates them.
  const struct {
    QCheckBox** box;
    QLineEdit** edit;
    const char* caption;
    const char* hint;
    const char* prefix;
    bool CompData::*flag;
    std::int32_t CompData::*limit;
  } rows[] = {
      {&chbLiveLoadDeflectionOnly, &ebDeflectionSpanLimit, "Live load deflection only (mixed)",
       "For all materials in a continuous member, this option will display the LL deflection independently of the DL",
       "The value for Live load deflection limit (mixed) must be between ", &CompData::LiveLoadDeflectionOnly,
       &CompData::DeflectionSpanLimit},
      {&chbLiveLoadDeflectionOnlyT, &ebDeflectionSpanLimitT, "Live load deflection only (timber)",
       "For timber only, this option will display the LL deflection independently of the DL",
       "The value for Live load deflection limit (timber) must be between ", &CompData::LiveLoadDeflectionOnlyT,
       &CompData::DeflectionSpanLimitT},
      {&chbLiveLoadDeflectionOnlyS, &ebDeflectionSpanLimitS, "Live load deflection only (steel)",
       "For steel only, this option will display the LL deflection independently of the DL",
       "The value for Live load deflection limit (steel) must be between ", &CompData::LiveLoadDeflectionOnlyS,
       &CompData::DeflectionSpanLimitS},
      {&chbLiveLoadDeflectionOnlyC, &ebDeflectionSpanLimitC, "Live load deflection only (concrete)",
       "For concrete only, this option will display the LL deflection independently of the DL",
       "The value for Live load deflection limit (concrete) must be between ", &CompData::LiveLoadDeflectionOnlyC,
       &CompData::DeflectionSpanLimitC},
  };
  for (const auto& r : rows) {
    *r.box = new QCheckBox(QString::fromLatin1(r.caption), tsDesign);
    (*r.box)->setToolTip(QString::fromLatin1(r.hint));
    // The concrete box is hidden; its limit stays in line with the others.
    QSizePolicy keep = (*r.box)->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    (*r.box)->setSizePolicy(keep);
    *r.edit = new QLineEdit(tsDesign);
    (*r.edit)->setToolTip(QStringLiteral("The span entered is the limit above which the allowable deflection is increased"));
    auto* line = new QHBoxLayout;
    line->addWidget(*r.box, 1);
    line->addWidget(*r.edit);
    auto* unit = new QLabel(QStringLiteral("(mm)"), tsDesign);
    line->addWidget(unit);
    p_UnitLabels.insert(*r.edit, unit);
    design->addRow(line);
    p_Checks.push_back({*r.box, r.flag, true});
    // Zero decimals go with an integer field: nullptr takes the place of real so that r.limit
    // lands in whole. Limits from 0 to 200000 are accepted.
    p_Numbers.push_back({*r.edit, r.prefix, 0, 200000, 0, nullptr, r.limit});
  }
  chbApplyLoadSharing = new QCheckBox(QStringLiteral("Apply load sharing"), tsDesign);
  design->addRow(chbApplyLoadSharing);
  p_Checks.push_back({chbApplyLoadSharing, &CompData::ApplyLoadSharing, true});
  chbConfirmToDelete->setText(QStringLiteral("Confirm to delete/continue"));

  tsDrawingOptions = Page(pcPreferences, QStringLiteral("Drawing options"));
  auto* drawing = new QFormLayout(tsDrawingOptions);
  auto check = [](QWidget* page, QFormLayout* into, const char* caption) {
    auto* b = new QCheckBox(QString::fromLatin1(caption), page);
    into->addRow(b);
    return b;
  };
  // The two envelope boxes and the 3D box are left out of p_Checks below. Envelopes ask for a
  // recalculation only when they go from both off to one on, and the 3D view is reached through
  // accessors and not through a field.
  chbShowResultsEnvelope = check(tsDrawingOptions, drawing, "Show results envelope");
  chbShowDetailedEnvelope = check(tsDrawingOptions, drawing, "Show results detailed envelope");
  chbShowIBShearDeflection = check(tsDrawingOptions, drawing, "Show I beam shear deflection");
  chbShowPercentageCapacity = check(tsDrawingOptions, drawing, "Show f/F as percentage capacity '%'");
  chbDrawSimpleLoadArrow = check(tsDrawingOptions, drawing, "Show simple load arrow");
  sebLoadArrowSpacing = Spin(tsDrawingOptions, 4, 20);
  auto* arrow = new QHBoxLayout;
  arrow->addWidget(sebLoadArrowSpacing);
  auto* widths = new QLabel(QStringLiteral("widths"), tsDrawingOptions);
  arrow->addWidget(widths);
  arrow->addStretch(1);
  p_UnitLabels.insert(sebLoadArrowSpacing, widths);
  drawing->addRow(QStringLiteral("Load arrow spacing"), arrow);
  sebDeflectionDiagramScale = Spin(tsDrawingOptions, 1, 500);
  drawing->addRow(QStringLiteral("Deflection diagram scale"), sebDeflectionDiagramScale);
  chbDeflectionDiagramToFit = check(tsDrawingOptions, drawing, "Draw deflection diagram to fit");
  chbShow3DView = check(tsDrawingOptions, drawing, "Show 3D view");
  chbShow3DLocationSettings = check(tsDrawingOptions, drawing, "Show 3D location settings");
  p_Checks.push_back({chbShowIBShearDeflection, &CompData::ShowIBShearDeflection, false});
  p_Checks.push_back({chbShowPercentageCapacity, &CompData::ShowPercentageCapacity, false});
  p_Checks.push_back({chbDrawSimpleLoadArrow, &CompData::DrawSimpleLoadArrow, false});
  p_Checks.push_back({chbDeflectionDiagramToFit, &CompData::DeflectionDiagramToFit, false});
  p_Checks.push_back({chbShow3DLocationSettings, &CompData::Show3DLocationSettings, false});
  p_Spins.push_back({sebLoadArrowSpacing, &CompData::LoadArrowSpacing, false});
  p_Spins.push_back({sebDeflectionDiagramScale, &CompData::DeflectionDiagramScale, false});

  auto* view = static_cast<QFormLayout*>(tsViewOptions->layout());
  chbShowUDLListAlphabetically = check(tsViewOptions, view, "Show load list alphabetically");
  chbUseLoadMagnitudeEditor = check(tsViewOptions, view, "Show load magnitude calculator");
  chbShowRestraintEditor = check(tsViewOptions, view, "Auto display restraints editor after span change");
  chbShowUDLListEditor = check(tsViewOptions, view, "Show load list editor");
  // This option is stored in the general settings record and not in the beam/column one, hence no
  // table entry; StoreControls compares and writes it itself.
  chbShowPreferredDimensions = check(tsViewOptions, view, "Show ONLY preferred timber material dimensions");
  p_Checks.push_back({chbShowUDLListAlphabetically, &CompData::ShowUDLListAlphabetically, false});
  p_Checks.push_back({chbUseLoadMagnitudeEditor, &CompData::UseLoadMagnitudeEditor, false});
  p_Checks.push_back({chbShowRestraintEditor, &CompData::ShowRestraintEditor, false});
  p_Checks.push_back({chbShowUDLListEditor, &CompData::ShowUDLListEditor, false});
}

// These controls are in none of the three tables. They go through the accessors of the schedule
// view data, which StoreControls writes without comparing first.
void TFormVeskCompSystemDataEditor::BuildScheduleAdditions() {
  pcSchedule->setToolTip(QStringLiteral("Default options for schual details - can be edited for individual marks"));
  auto* defaults = static_cast<QVBoxLayout*>(tsScheduleDefault->layout());
  auto add = [](QWidget* page, QVBoxLayout* into, const char* caption, const char* hint = nullptr) {
    auto* b = new QCheckBox(QString::fromLatin1(caption), page);
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    // Inserting ahead of the last item keeps whatever the base put at the end in its place.
    // Successive calls still come out in calling order, as each new box lands just before that
    // item.
    into->insertWidget(into->count() - 1, b);
    return b;
  };
  chbShowFFInSchedule = add(tsScheduleDefault, defaults, "Show f/F in schedule");
  chbShowBaseSpans = add(tsScheduleDefault, defaults, "Show base spans",
                         "Shows the input span (horizontal for beams, vertical for columns)");
  chbShowDesignSpans = add(tsScheduleDefault, defaults, "Show design spans",
                           "Includes the design span and spacing for estimation purposes");
  chbShowSpacing = add(tsScheduleDefault, defaults, "Show spacing");
  auto* view = static_cast<QVBoxLayout*>(tsScheduleView->layout());
  tsScheduleView->setToolTip(
      QStringLiteral("Default option for schule details - can be set individully for each mark if required"));
  chbShowCriticalOnly = add(tsScheduleView, view, "Show critical members only");
  sebMinimumWeightToShow = Spin(tsScheduleView, 0, 100000);
  sebMinimumWeightToShow->setToolTip(QStringLiteral("The member weight will be displayable if it exceeds this value"));
  auto* weight = new QHBoxLayout;
  weight->addWidget(new QLabel(QStringLiteral("Show weight if greater than"), tsScheduleView));
  weight->addWidget(sebMinimumWeightToShow);
  auto* kg = new QLabel(QStringLiteral("kg"), tsScheduleView);
  weight->addWidget(kg);
  weight->addStretch(1);
  p_UnitLabels.insert(sebMinimumWeightToShow, kg);
  view->insertLayout(view->count() - 1, weight);
}

// The minimum loads come from one table and share the range 0 to 1 with three decimals, whatever
// their unit. They are double fields, so they fill real and leave whole null.
void TFormVeskCompSystemDataEditor::BuildSpecialPage() {
  tsSpecial = Page(pcMain, QStringLiteral("Special "));
  auto* outer = new QVBoxLayout(tsSpecial);
  auto* tabs = new QTabWidget(tsSpecial);
  outer->addWidget(tabs);
  QWidget* frame = Page(tabs, QStringLiteral("Frame "));
  auto* layout = new QFormLayout(frame);
  const struct {
    QLineEdit** edit;
    const char* caption;
    const char* unit;
    const char* hint;
    const char* prefix;
    double CompData::*field;
  } rows[] = {
      {&ebMinimumAxialLoad, "Minimum axial load", "(kN)", "Minimum value, below which axial action values are ignored",
       "The value for Minimum axia load must be between ", &CompData::MinimumAxialLoad},
      {&ebMinimumAppliedMoment, "Minimum applied moment", "(kNm)",
       "Minimum value, below which moment action values are ignored",
       "The value for Minimum applied moment must be between ", &CompData::MinimumAppliedMoment},
      {&ebMinimumPointLoad, "Minimum point load", "(kN)",
       "Minimum value, below which point load action values are ignored",
       "The value for Minimum point load must be between ", &CompData::MinimumPointLoad},
      {&ebMinimumUDLLoad, "Minimum UDL load", "(kN/m)", "Minimum value, below which UDL action values are ignored ",
       "The value for Minimum UDL load must be between ", &CompData::MinimumUDLLoad},
  };
  // Object names come from the captions with spaces removed and case unchanged: Minimum axial load
  // gives ebMinimumaxialload. Changing a caption therefore changes the name by which a lookup
  // finds the edit.
  for (const auto& r : rows) {
    *r.edit = new QLineEdit(frame);
    (*r.edit)->setObjectName(QStringLiteral("eb") + QString::fromLatin1(r.caption).remove(u' '));
    (*r.edit)->setToolTip(QString::fromLatin1(r.hint));
    auto* line = new QHBoxLayout;
    line->addWidget(*r.edit);
    auto* unit = new QLabel(QString::fromLatin1(r.unit), frame);
    line->addWidget(unit);
    line->addStretch(1);
    p_UnitLabels.insert(*r.edit, unit);
    layout->addRow(QString::fromLatin1(r.caption), line);
    p_Numbers.push_back({*r.edit, r.prefix, 0, 1, 3, r.field});
  }
  sebNumberOfLoadDivisions = Spin(frame, 1, 8);
  sebNumberOfLoadDivisions->setToolTip(
      QStringLiteral("Sets the number of load divisions used when applying the materal self weight"));
  layout->addRow(QStringLiteral("Number of load divisions"), sebNumberOfLoadDivisions);
  chbCheckLocalDeflection = new QCheckBox(QStringLiteral("Check local deflection        "), frame);
  chbCheckLocalDeflection->setToolTip(
      QStringLiteral("When checked, the deflection checks are relative to the local member axis. "));
  layout->addRow(chbCheckLocalDeflection);
  p_Spins.push_back({sebNumberOfLoadDivisions, &CompData::NumberOfLoadDivisions, true});
  p_Checks.push_back({chbCheckLocalDeflection, &CompData::CheckLocalDeflection, true});
}

// Runs the base first, then looks up the common data again for the new model. The result is null
// for a null model, another kind of model or one without a beam/column part, and the stiffener
// lists then stay empty.
void TFormVeskCompSystemDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskSystemDataEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  VeskCommonBaseModelClass* comp = job ? job->compModel() : nullptr;
  p_CommonDataCollection = comp ? dynamic_cast<VeskCompCommonDataCollectionClass*>(comp->commonDataCollection()) : nullptr;
}

// Caches the beam/column part for loading and storing, and sets moduleSystemData to the same
// object. Null settings clear both, which makes InitialiseControls and StoreControls return early.
void TFormVeskCompSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  p_VeskCompSystemData = settings ? settings->compSystemData() : nullptr;
  moduleSystemData = p_VeskCompSystemData;
}

// Finds an entry by widget address. Null means that the object is not one of the number edits
// here, and callers use that to choose between their own handling and the base's. Taking a QObject
// lets eventFilter ask about a watched object of any kind without a cast.
TFormVeskCompSystemDataEditor::NumberEdit* TFormVeskCompSystemDataEditor::NumberEditOf(const QObject* edit) {
  for (NumberEdit& n : p_Numbers)
    if (n.edit == edit) return &n;
  return nullptr;
}

// Loads the frames, then the base, then this class's own controls. Without the system data or its
// beam/column part it stops after the base, and the controls here keep what they show.
void TFormVeskCompSystemDataEditor::InitialiseControls() {
  for (TFrameVeskBaseEmptyEditor* frame : p_MaterialFrames)
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
  TFormVeskSystemDataEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  VeskCompSystemDataClass* comp = p_VeskCompSystemData;
  if (!s || !comp) return;
  const CompData& d = comp->compData;
  // Hidden but still in p_Checks, so its flag is loaded and stored like the others.
  chbLiveLoadDeflectionOnlyC->hide();
  pcMain->setCurrentWidget(tsCompDesign);
  pcMaterial->setCurrentIndex(0);
  pcSpan->setCurrentWidget(tsSpanGeneral);
  pcSupport->setCurrentWidget(tsSuppTimber);
  for (const CheckSetting& c : p_Checks) {
    const QSignalBlocker block(c.box);
    c.box->setChecked(d.*c.field);
  }
  for (const SpinSetting& sp : p_Spins) sp.spin->setValue(ReadField(d, sp.field));
  for (NumberEdit& n : p_Numbers) {
    // held comes from the record and the text from held. StoreControls compares held with the
    // record, so an edit that is never entered counts as unchanged even when its text shows fewer
    // decimals, as with 0.0456 shown as 0.046.
    n.held = n.Stored(d);
    n.edit->setText(n.Text(n.held));
  }
  // Both buttons are set because setChecked(false) cannot clear the chosen one of an exclusive
  // pair. The call that passes true does the work, and the other button goes off by itself.
  rbLimitState->setChecked(d.DesignLimitState);
  rbWorkingStress->setChecked(!d.DesignLimitState);
  for (QCheckBox* b : {chbShowResultsEnvelope, chbShowDetailedEnvelope}) {
    const QSignalBlocker block(b);
    b->setChecked(b == chbShowResultsEnvelope ? d.ShowResultsEnvelope : d.ShowDetailedEnvelope);
  }
  chbShow3DView->setChecked(comp->show3DView());
  chbShowPreferredDimensions->setChecked(s->systemData.ShowPreferredDimensions);
  if (VeskApplicationSettingsClass* app = comp->applicationSettings()) {
    CheckCode(bgDisplayOrder, app->displayInOrder());
    CheckCode(bgScheduleOrder, app->scheduleInOrder());
    CheckCode(bgPrintOrder, app->printInOrder());
  }
  if (const VeskCompScheduleViewDataClass* view = comp->compScheduleViewData()) {
    chbShowFFInSchedule->setChecked(view->showFFInSchedule());
    chbShowBaseSpans->setChecked(view->showBaseSpans());
    chbShowDesignSpans->setChecked(view->showDesignSpans());
    chbShowSpacing->setChecked(view->showSpacing());
    chbShowCriticalOnly->setChecked(view->showCriticalOnly());
    sebMinimumWeightToShow->setValue(view->minimumWeightToShow());
  }
  FillMaterials();
}

// Selects the stored types and lengths, then fills the lists from the job's libraries. It relies
// on the caller having checked the system data. Each material list is followed by a direct call of
// its change handler, because currentIndexChanged is not sent when the index stays the same, for
// instance at -1 for an empty list.
void TFormVeskCompSystemDataEditor::FillMaterials() {
  const VeskMaterialSystemDataClass* m = veskSystemData()->materialSystemData();
  if (!m) return;
  CheckCode(bgSpanMaterialType, m->defaultSpanMaterialType());
  CheckCode(bgSupportMaterialType, m->defaultSupportMaterialType());
  if (m->basePlateMaterial()) CheckCode(bgBasePlateType, m->basePlateMaterial()->materialType());
  if (m->holeReinforceMaterial()) CheckCode(bgHoleType, m->holeReinforceMaterial()->materialType());
  cbCrossLamPNMethod->setCurrentIndex(int(m->crossLamPNMethodType()));
  cbCrossLamPAMethod->setCurrentIndex(int(m->crossLamPAMethodType()));
  const VeskMaterialSystemDataSaveDataType& md = m->materialData;
  ebTimberBearingLength->setText(QString::number(md.TimberBearingLength, 'f', 2));
  ebSteelBearingLength->setText(QString::number(md.SteelBearingLength, 'f', 2));
  ebConcreteBearingLength->setText(QString::number(md.ConcreteBearingLength, 'f', 2));
  FillWebStiffners();

  VeskMaterialCollectionClass* libraries = JobMaterialCollection(veskModel());
  const VeskTimberMaterialCollectionClass* timber = libraries ? libraries->timberCollection() : nullptr;
  const VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
  const VeskConcreteMaterialCollectionClass* concrete = libraries ? libraries->concreteCollection() : nullptr;
  auto all = [](const auto&) { return true; };
  FillMaterialList(cbSpanTimberMaterial, timber, m->timberMaterialName(), all);
  SpanTimberChanged();
  FillMaterialList(cbSpanSteelMaterial, steel, m->steelMaterialName(), all);
  SpanSteelChanged();
  FillMaterialList(cbSpanConcreteMaterial, concrete, m->concreteMaterialName(), all);
  SpanConcreteChanged();
  // The filter keeps manufactured timber out, in line with the page, which has a grade list but no
  // manufactured code list.
  FillMaterialList(cbSuppTimberMaterial, timber, m->suppTimberMaterialName(),
                   [](const TimberMaterialClass& t) { return !t.manufactured(); });
  SuppTimberChanged();
  cbSuppSteelGrade->clear();
  // The null test sits in the loop condition, so without a steel library the loop does not run and
  // the list stays empty. Grades count from 1.
  for (int i = 1; steel && i <= steel->numberOfSupportGrades(); ++i)
    if (const SteelSupportGradeClass* g = steel->GetSupportGrade(i)) cbSuppSteelGrade->addItem(g->name());
  // A stored grade that the library lacks gives -1 here. The selection must be made before
  // KeepsStoredName is asked, since that is given the list as it stands.
  cbSuppSteelGrade->setCurrentIndex(cbSuppSteelGrade->findText(m->suppSteelGradeName()));
  ShowKeptName(cbSuppSteelGrade, KeepsStoredName(cbSuppSteelGrade, true), m->suppSteelGradeName(),
               QStringLiteral("steel"));
  cbSuppConcreteGrade->clear();
  for (int i = 1; concrete && i <= concrete->numberOfSupportGrades(); ++i)
    if (const ConcreteMaterialGradeClass* g = concrete->GetSupportGrade(i)) cbSuppConcreteGrade->addItem(g->name());
  cbSuppConcreteGrade->setCurrentIndex(cbSuppConcreteGrade->findText(m->suppConcreteGradeName()));
  ShowKeptName(cbSuppConcreteGrade, KeepsStoredName(cbSuppConcreteGrade, true), m->suppConcreteGradeName(),
               QStringLiteral("concrete"));
}

// Assumes that the system data and its material part exist, as FillMaterials has checked. Without
// common data the collections are null and the four lists are left empty, which leaves the stored
// sizes untouched on OK. What the page calls thickness is the width in the record.
void TFormVeskCompSystemDataEditor::FillWebStiffners() {
  const VeskMaterialSystemDataSaveDataType& md = veskSystemData()->materialSystemData()->materialData;
  const VeskCompCommonDataCollectionClass* common = p_CommonDataCollection;
  const VeskDimensionsCollectionClass* timber = common ? common->timberWebStiffnerDimensionsCollection() : nullptr;
  const VeskDimensionsCollectionClass* steel = common ? common->steelWebStiffnerDimensionsCollection() : nullptr;
  FillStiffnerList(cbTimberStiffnerDepth, timber, true, md.TimberWebStiffnerDepth);
  FillStiffnerList(cbTimberStiffnerThickness, timber, false, md.TimberWebStiffnerWidth);
  FillStiffnerList(cbSteelStiffnerDepth, steel, true, md.SteelWebStiffnerDepth);
  FillStiffnerList(cbSteelStiffnerThickness, steel, false, md.SteelWebStiffnerWidth);
}

// Refills what depends on the chosen span timber; called from FillMaterials and by the combo's
// signal. With no material chosen the type line is blank, and the depth, width and grade controls
// are shown.
void TFormVeskCompSystemDataEditor::SpanTimberChanged() {
  const VeskMaterialSystemDataClass* m = veskSystemData() ? veskSystemData()->materialSystemData() : nullptr;
  if (!m) return;
  const TimberMaterialClass* material = SelectedItem<TimberMaterialClass>(cbSpanTimberMaterial);
  edSpanTimberType->setText(material ? TimberTypeLongName(material->typeOfTimber()) : QString());
  const bool manufactured = material && material->manufactured();
  // Manufactured timber is chosen by its code alone, other timber by depth, width and grade; one
  // set is shown and the other hidden. StoreMaterials makes the same split, so the two have to be
  // changed together.
  for (QWidget* w : std::initializer_list<QWidget*>{lbSpanTimberCode, cbSpanTimberCode}) w->setVisible(manufactured);
  for (QWidget* w : std::initializer_list<QWidget*>{lbSpanTimberDepth, cbSpanTimberDepth, lbSpanTimberWidth,
                                                    cbSpanTimberWidth, lbSpanTimberGrade, cbSpanTimberGrade})
    w->setVisible(!manufactured);
  const bool round = material && material->roundTimber();
  lbSpanTimberDepth->setText(round ? QStringLiteral("Minimum diameter") : QStringLiteral("Depth"));
  lbSpanTimberWidth->setText(round ? QStringLiteral("Maximum diameter") : QStringLiteral(" Width"));
  FillTimberCodeList(cbSpanTimberCode, manufactured ? material : nullptr, m->manufacturedCodeName());
  // Every dimension of the material, whatever the preferred-size option.
  FillTimberDepthList(cbSpanTimberDepth, material, m->depthDimensionName(), nullptr);
  FillTimberWidthList(cbSpanTimberWidth, material, nullptr, m->widthDimensionName(), nullptr);
  FillTimberGradeList(cbSpanTimberGrade, material, m->timberGradeName());
  // Asked after the lists are filled, because KeptNames looks at the combos as they stand; asked
  // earlier, it would judge the entries of the previous material.
  const KeptMaterialNames kept = KeptNames();
  ShowKeptName(cbSpanTimberCode, kept.timberCode, m->manufacturedCodeName(), QStringLiteral("timber"));
  ShowKeptName(cbSpanTimberGrade, kept.timberGrade, m->timberGradeName(), QStringLiteral("timber"));
}

// Starts a chain: the material fills the sizes, and SpanSteelSizeChanged then fills the grades for
// the size.
void TFormVeskCompSystemDataEditor::SpanSteelChanged() {
  const VeskMaterialSystemDataClass* m = veskSystemData() ? veskSystemData()->materialSystemData() : nullptr;
  if (!m) return;
  const SteelMaterialClass* material = SelectedItem<SteelMaterialClass>(cbSpanSteelMaterial);
  edSpanSteelType->setText(material ? SteelTypeLongName(material->typeOfSteel()) : QString());
  FillSizeList(cbSpanSteelSize, material, m->steelMaterialSizeName());
  ShowKeptName(cbSpanSteelSize, KeptNames().steelSize, m->steelMaterialSizeName(), QStringLiteral("steel"));
  // Called outright, since a refilled size list may end at the same index as before and then sends
  // no currentIndexChanged, which could leave the grades of the earlier material in place.
  SpanSteelSizeChanged();
}

void TFormVeskCompSystemDataEditor::SpanSteelSizeChanged() {
  const VeskMaterialSystemDataClass* m = veskSystemData() ? veskSystemData()->materialSystemData() : nullptr;
  if (!m) return;
  // The test for keeping is passed as a function and not as a value, so it can be evaluated after
  // the grade list has been refilled. A value worked out here would still describe the old list.
  FillKeptGradeList<SteelMaterialSizeClass>(cbSpanSteelGrade, cbSpanSteelSize, m->steelMaterialGradeName(),
                                            [this] { return KeptNames().steelGrade; }, QStringLiteral("steel"));
}

void TFormVeskCompSystemDataEditor::SpanConcreteChanged() {
  const VeskMaterialSystemDataClass* m = veskSystemData() ? veskSystemData()->materialSystemData() : nullptr;
  if (!m) return;
  const ConcreteMaterialClass* material = SelectedItem<ConcreteMaterialClass>(cbSpanConcreteMaterial);
  // The concrete type is read from the first size, as the size and not the material supplies it. A
  // material with no sizes gives null and a blank type line.
  const ConcreteMaterialSizeClass* first = material && material->numberOfSizes() > 0 ? material->GetSize(1) : nullptr;
  edSpanConcreteType->setText(first ? ConcreteTypeLongName(first->typeOfConcrete()) : QString());
  FillSizeList(cbSpanConcreteSize, material, m->concreteMaterialSizeName());
  ShowKeptName(cbSpanConcreteSize, KeptNames().concreteSize, m->concreteMaterialSizeName(),
               QStringLiteral("concrete"));
  SpanConcreteSizeChanged();
}

// Fills the grades for the chosen size in the same way as SpanSteelSizeChanged, with the test for
// keeping again passed as a function.
void TFormVeskCompSystemDataEditor::SpanConcreteSizeChanged() {
  const VeskMaterialSystemDataClass* m = veskSystemData() ? veskSystemData()->materialSystemData() : nullptr;
  if (!m) return;
  FillKeptGradeList<ConcreteMaterialSizeClass>(
      cbSpanConcreteGrade, cbSpanConcreteSize, m->concreteMaterialGradeName(),
      [this] { return KeptNames().concreteGrade; }, QStringLiteral("concrete"));
}

// Works without material settings as well: the type line and grades are still filled, with an
// empty stored grade name, and just the display of a kept name is skipped.
void TFormVeskCompSystemDataEditor::SuppTimberChanged() {
  const auto* material = SelectedItem<TimberMaterialClass>(cbSuppTimberMaterial);
  const VeskMaterialSystemDataClass* m = veskSystemData() ? veskSystemData()->materialSystemData() : nullptr;
  edSuppTimberType->setText(material ? TimberTypeLongName(material->typeOfTimber()) : QString());
  FillTimberGradeList(cbSuppTimberGrade, material, m ? m->suppTimberGradeName() : QString());
  if (m)
    ShowKeptName(cbSuppTimberGrade, KeptNames().suppTimberGrade, m->suppTimberGradeName(), QStringLiteral("timber"));
}

// Works out for the code, size and grade lists whether the stored name is to be kept, from the
// combos as they stand and without changing them. A stored code, size or grade goes with the
// stored material, so the first question is whether the list still shows that material. Without
// material settings the answers keep their defaults.
TFormVeskCompSystemDataEditor::KeptMaterialNames TFormVeskCompSystemDataEditor::KeptNames() const {
  KeptMaterialNames kept;
  const VeskMaterialSystemDataClass* m = veskSystemData() ? veskSystemData()->materialSystemData() : nullptr;
  if (!m) return kept;
  VeskMaterialCollectionClass* libraries = JobMaterialCollection(veskModel());
  const VeskTimberMaterialCollectionClass* timber = libraries ? libraries->timberCollection() : nullptr;
  const bool spanTimber =
      timber && ShowsStoredItem(cbSpanTimberMaterial, timber->GetMaterialByName(m->timberMaterialName()));
  kept.timberCode = KeepsStoredName(cbSpanTimberCode, spanTimber);
  kept.timberGrade = KeepsStoredName(cbSpanTimberGrade, spanTimber);
  std::tie(kept.steelSize, kept.steelGrade) =
      KeptSizeAndGrade(libraries ? libraries->steelCollection() : nullptr, cbSpanSteelMaterial, cbSpanSteelSize,
                       cbSpanSteelGrade, m->steelMaterialName(), m->steelMaterialSizeName());
  std::tie(kept.concreteSize, kept.concreteGrade) =
      KeptSizeAndGrade(libraries ? libraries->concreteCollection() : nullptr, cbSpanConcreteMaterial,
                       cbSpanConcreteSize, cbSpanConcreteGrade, m->concreteMaterialName(),
                       m->concreteMaterialSizeName());
  kept.suppTimberGrade = KeepsStoredName(
      cbSuppTimberGrade,
      timber && ShowsStoredItem(cbSuppTimberMaterial, timber->GetMaterialByName(m->suppTimberMaterialName())));
  // The support grades are the library's own list, below no material.
  kept.suppSteelGrade = KeepsStoredName(cbSuppSteelGrade, true);
  kept.suppConcreteGrade = KeepsStoredName(cbSuppConcreteGrade, true);
  return kept;
}

// The base judges first, and its verdict is then replaced for edits listed in p_Numbers. Swapping
// the two would let the base have the last word on limits that are set here.
void TFormVeskCompSystemDataEditor::ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) {
  TFormVeskSystemDataEditor::ebValueValidate(edit, text, valid);
  if (const NumberEdit* n = NumberEditOf(edit)) valid = n->Rule().Accepts(text);
}

// Ends the entry in a number edit. held changes only when the entry is accepted, so a refused one
// leaves the earlier value to be stored on OK. An edit without an entry in p_Numbers is left to
// the base. The unit label goes back to plain type whatever the outcome.
void TFormVeskCompSystemDataEditor::ebExit(QObject* sender) {
  NumberEdit* n = NumberEditOf(sender);
  if (!n) {
    TFormVeskSystemDataEditor::ebExit(sender);
    return;
  }
  double value = 0;
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  if (LeaveNumberEntry(n->edit, n->Rule(), n->held, n->Text(n->held), teller, value) ==
      TVeskNumberRule::Exit::Accepted)
    n->held = value;
  if (QLabel* unit = UnitLabelOf(n->edit)) HighlightUnitLabel(unit, false);
}

// The option counts only for switching on. With on false the whole expression is false at once, so
// bold can be cleared even when ShowFocusColor is off or there are no settings.
void TFormVeskCompSystemDataEditor::HighlightUnitLabel(QLabel* unit, bool on) {
  QFont font = unit->font();
  font.setBold(on && veskSystemData() && veskSystemData()->systemData.ShowFocusColor);
  unit->setFont(font);
}

void TFormVeskCompSystemDataEditor::ebEnter(QObject* sender) {
  if (auto* w = qobject_cast<QWidget*>(sender))
    if (QLabel* unit = UnitLabelOf(w)) HighlightUnitLabel(unit, true);
  TFormVeskSystemDataEditor::ebEnter(sender);
}

void TFormVeskCompSystemDataEditor::sebExit(QObject* sender) {
  if (auto* spin = qobject_cast<QSpinBox*>(sender)) SetUnitLabelFocus(spin, false);
  TFormVeskSystemDataEditor::sebExit(sender);
}

void TFormVeskCompSystemDataEditor::chbClick(QObject* sender) { TFormVeskSystemDataEditor::chbClick(sender); }

// Labels made here are found through p_UnitLabels and end the matter; the base sees only spin
// boxes for which this class has no label.
void TFormVeskCompSystemDataEditor::SetUnitLabelFocus(QSpinBox* edit, bool on) {
  if (QLabel* unit = UnitLabelOf(edit)) {
    HighlightUnitLabel(unit, on);
    return;
  }
  TFormVeskSystemDataEditor::SetUnitLabelFocus(edit, on);
}

// Watches focus for the unit labels and consumes no event itself: the base's answer is returned.
// For number edits only entering is handled, because leaving is left to editingFinished. Spin
// boxes with a unit label have both entering and leaving handled here.
bool TFormVeskCompSystemDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (NumberEditOf(watched)) {
    if (event->type() == QEvent::FocusIn) ebEnter(watched);
  } else if (auto* spin = qobject_cast<QSpinBox*>(watched); spin && UnitLabelOf(spin)) {
    if (event->type() == QEvent::FocusIn) SetUnitLabelFocus(spin, true);
    if (event->type() == QEvent::FocusOut) sebExit(spin);
  }
  return TFormVeskSystemDataEditor::eventFilter(watched, event);
}

void TFormVeskCompSystemDataEditor::ActionOKExecute() {
  // The edit being left is checked first, as the base does with its own.
  if (QWidget* focus = focusWidget(); focus && NumberEditOf(focus)) ebExit(focus);
  // Must follow the check above: StoreControls writes held and not the text, so a number still
  // being typed has to reach held first.
  TFormVeskSystemDataEditor::ActionOKExecute();
}

// Writes the controls to the records after the base has stored its own. Table values are compared
// before they are written, and the outcome is gathered in changed and recalculate, so controls
// that match the record neither mark the beam/column settings modified nor ask for a
// recalculation.
void TFormVeskCompSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  VeskSystemDataClass* s = veskSystemData();
  VeskCompSystemDataClass* comp = p_VeskCompSystemData;
  if (!s || !comp) return;
  CompData& d = comp->compData;
  bool changed = false, recalculate = false;
  for (const CheckSetting& c : p_Checks)
    if (d.*c.field != c.box->isChecked()) {
      d.*c.field = c.box->isChecked();
      changed = true;
      recalculate = recalculate || c.recalculate;
    }
  for (const SpinSetting& sp : p_Spins)
    if (ReadField(d, sp.field) != sp.spin->value()) {
      WriteField(d, sp.field, std::int32_t(sp.spin->value()));
      changed = true;
      recalculate = recalculate || sp.recalculate;
    }
  for (const NumberEdit& n : p_Numbers)
    if (n.Differs(n.Stored(d), n.held)) {
      n.Store(d);
      changed = true;
      recalculate = recalculate || n.recalculate;
    }
  // Envelopes are built by the calculation only while one of them is on.
  const bool envelopeBefore = comp->showEnvelope();
  if (d.ShowResultsEnvelope != chbShowResultsEnvelope->isChecked() ||
      d.ShowDetailedEnvelope != chbShowDetailedEnvelope->isChecked()) {
    d.ShowResultsEnvelope = chbShowResultsEnvelope->isChecked();
    d.ShowDetailedEnvelope = chbShowDetailedEnvelope->isChecked();
    changed = true;
    // showEnvelope() is asked again after both writes and compared with the answer from before
    // them. Going from neither envelope to one asks for a recalculation; going from one to both,
    // or switching off, does not.
    recalculate = recalculate || (!envelopeBefore && comp->showEnvelope());
  }
  if (d.DesignLimitState != rbLimitState->isChecked()) {
    d.DesignLimitState = rbLimitState->isChecked();
    changed = true;
  }
  if (comp->show3DView() != chbShow3DView->isChecked()) {
    comp->setShow3DView(chbShow3DView->isChecked());
    changed = true;
  }
  if (s->systemData.ShowPreferredDimensions != chbShowPreferredDimensions->isChecked()) {
    s->systemData.ShowPreferredDimensions = chbShowPreferredDimensions->isChecked();
    // This flag lies in the general settings, so those are marked modified, and changed, which
    // stands for the beam/column part, is left alone.
    s->SetModified();
  }
  if (VeskApplicationSettingsClass* app = comp->applicationSettings()) {
    // checkedId() is -1 while no button is chosen, which happens when the stored order has no
    // button; the stored order is then left as it is.
    if (bgDisplayOrder->checkedId() >= 0) app->setDisplayInOrder(bgDisplayOrder->checkedId());
    if (bgScheduleOrder->checkedId() >= 0) app->setScheduleInOrder(bgScheduleOrder->checkedId());
    if (bgPrintOrder->checkedId() >= 0) app->setPrintInOrder(bgPrintOrder->checkedId());
  }
  if (VeskCompScheduleViewDataClass* view = comp->compScheduleViewData()) {
    view->setShowFFInSchedule(chbShowFFInSchedule->isChecked());
    view->setShowBaseSpans(chbShowBaseSpans->isChecked());
    view->setShowDesignSpans(chbShowDesignSpans->isChecked());
    view->setShowSpacing(chbShowSpacing->isChecked());
    view->setShowCriticalOnly(chbShowCriticalOnly->isChecked());
    view->setMinimumWeightToShow(sebMinimumWeightToShow->value());
  }
  if (changed) comp->SetModified();
  // The flag is raised here but not lowered, so a request already pending survives. The
  // calculation itself waits until the dialog has closed, when EditCompSystemOptions calls
  // RecalculateMarksWhenAsked.
  if (recalculate) s->systemData.RecalculateAll = true;
  StoreMaterials();
}

// Writes the material defaults in an order that matters: a copy of the record is taken, types and
// methods are set, KeptNames is asked, and only then are names and sizes written. It relies on
// StoreControls having checked the system data.
void TFormVeskCompSystemDataEditor::StoreMaterials() {
  VeskSystemDataClass* s = veskSystemData();
  VeskMaterialSystemDataClass* m = s->materialSystemData();
  if (!m) return;
  const VeskMaterialSystemDataSaveDataType before = m->materialData;
  if (bgSpanMaterialType->checkedId() >= 0)
    m->setDefaultSpanMaterialType(SpanMaterialTypeSet(bgSpanMaterialType->checkedId()));
  if (bgSupportMaterialType->checkedId() >= 0)
    m->setDefaultSupportMaterialType(SpanMaterialTypeSet(bgSupportMaterialType->checkedId()));
  if (m->basePlateMaterial() && bgBasePlateType->checkedId() >= 0)
    m->basePlateMaterial()->setMaterialType(SpanMaterialTypeSet(bgBasePlateType->checkedId()));
  if (m->holeReinforceMaterial() && bgHoleType->checkedId() >= 0)
    m->holeReinforceMaterial()->setMaterialType(SpanMaterialTypeSet(bgHoleType->checkedId()));
  // With nothing selected the index is -1, and max turns it into 0, the first method, so the cast
  // gets an index from the list.
  const auto pn = CrossLamPNMethodTypeSet(std::max(0, cbCrossLamPNMethod->currentIndex()));
  const auto pa = CrossLamPAMethodTypeSet(std::max(0, cbCrossLamPAMethod->currentIndex()));
  // Compared before the setters run, since afterwards both sides would be equal.
  if (pn != m->crossLamPNMethodType() || pa != m->crossLamPAMethodType()) s->systemData.RecalculateAll = true;
  m->setCrossLamPNMethodType(pn);
  m->setCrossLamPAMethodType(pa);

  // Read before any name is written: the keeping compares with the stored ones.
  const KeptMaterialNames kept = KeptNames();
  // Names are written only while a library material is selected. With none, the stored material
  // and its details stay as they are, which protects the settings when a library is missing.
  if (const auto* timber = SelectedItem<TimberMaterialClass>(cbSpanTimberMaterial)) {
    m->setTimberMaterialName(cbSpanTimberMaterial->currentText());
    if (timber->manufactured()) {
      // For manufactured timber just the code is written, and the stored depth, width and grade
      // stay; the else branch leaves the stored code alone in the same way. NameToSave is given
      // the list, the stored name and the answer about keeping.
      m->setManufacturedCodeName(NameToSave(cbSpanTimberCode, m->manufacturedCodeName(), kept.timberCode));
    } else {
      m->setDepthDimensionName(cbSpanTimberDepth->currentText());
      m->setWidthDimensionName(cbSpanTimberWidth->currentText());
      m->setTimberGradeName(NameToSave(cbSpanTimberGrade, m->timberGradeName(), kept.timberGrade));
    }
  }
  if (SelectedItem<SteelMaterialClass>(cbSpanSteelMaterial)) {
    m->setSteelMaterialName(cbSpanSteelMaterial->currentText());
    // kept was worked out before the material name changed on the line above. Asking KeptNames now
    // would compare the list with the new name, and the chosen material would pass for the stored
    // one.
    m->setSteelMaterialSizeName(NameToSave(cbSpanSteelSize, m->steelMaterialSizeName(), kept.steelSize));
    m->setSteelMaterialGradeName(NameToSave(cbSpanSteelGrade, m->steelMaterialGradeName(), kept.steelGrade));
  }
  if (SelectedItem<ConcreteMaterialClass>(cbSpanConcreteMaterial)) {
    m->setConcreteMaterialName(cbSpanConcreteMaterial->currentText());
    m->setConcreteMaterialSizeName(NameToSave(cbSpanConcreteSize, m->concreteMaterialSizeName(), kept.concreteSize));
    m->setConcreteMaterialGradeName(
        NameToSave(cbSpanConcreteGrade, m->concreteMaterialGradeName(), kept.concreteGrade));
  }
  if (SelectedItem<TimberMaterialClass>(cbSuppTimberMaterial)) {
    m->setSuppTimberMaterialName(cbSuppTimberMaterial->currentText());
    m->setSuppTimberGradeName(NameToSave(cbSuppTimberGrade, m->suppTimberGradeName(), kept.suppTimberGrade));
  }
  m->setSuppSteelGradeName(NameToSave(cbSuppSteelGrade, m->suppSteelGradeName(), kept.suppSteelGrade));
  m->setSuppConcreteGradeName(NameToSave(cbSuppConcreteGrade, m->suppConcreteGradeName(), kept.suppConcreteGrade));
  VeskMaterialSystemDataSaveDataType& md = m->materialData;
  // A list without a selection, or a bearing length that does not read as zero or more, leaves its
  // field as it was.
  StoreStiffner(cbTimberStiffnerDepth, md.TimberWebStiffnerDepth);
  StoreStiffner(cbTimberStiffnerThickness, md.TimberWebStiffnerWidth);
  StoreStiffner(cbSteelStiffnerDepth, md.SteelWebStiffnerDepth);
  StoreStiffner(cbSteelStiffnerThickness, md.SteelWebStiffnerWidth);
  StoreBearing(ebTimberBearingLength, md.TimberBearingLength);
  StoreBearing(ebSteelBearingLength, md.SteelBearingLength);
  StoreBearing(ebConcreteBearingLength, md.ConcreteBearingLength);
  // md refers to the live record, so this compares its bytes with the copy from the start. Values
  // written back unchanged do not mark the settings modified.
  if (std::memcmp(&before, &md, sizeof md) != 0) m->SetModified();
  for (TFrameVeskBaseEmptyEditor* frame : p_MaterialFrames) {
    // The casts find out which editor a frame is, and with it which SaveData to call.
    if (auto* timber = dynamic_cast<TFrameVeskDefaultTimberMaterialEditor*>(frame))
      timber->SaveData();
    else if (auto* steel = dynamic_cast<TFrameVeskDefaultSteelMaterialEditor*>(frame))
      steel->SaveData();
  }
}
