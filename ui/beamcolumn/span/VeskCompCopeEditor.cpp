/*
 * Shows and edits one cope, or a taper on a timber span, together with its web stiffener. The
 * constructor builds the controls once, and RefreshControls copies the state of veskCompCope into
 * them. Clicks go the other way: the handlers write to the cope at once, and the enabling and
 * error passes then read the cope back. The stiffener's material boxes are handed to lists, which
 * fills them and takes the user's choices. The owner has to set the model, veskCompCope and
 * materialType before calling RefreshControls; with no cope the controls are unticked and
 * disabled.
 */
#include "VeskCompCopeEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "VeskCompCope.h"
#include "VeskCompSectionDataEditor.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"

namespace {
// Both ends belong to the range: with 0 to 100, a value of 100 is inside and 100.5 is outside. The
// test negates "inside" so that a NaN, for which both comparisons are false, also counts as
// outside.
bool OutsideCopeRange(double value, double low, double high) { return !(value >= low && value <= high); }
}  // namespace

TFrameVeskCompCopeEditor::TFrameVeskCompCopeEditor(bool right, QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), rightCope(right) {
  setObjectName(QStringLiteral("FrameVeskCompCopeEditor"));
  auto* main = new QVBoxLayout(this);
  // box refers to the member pointer, so the new check box lands in the member, while the click
  // handler keeps its own copy of the pointer. The clicked signal comes from the user and not from
  // setChecked, so filling the frame is not taken for an edit.
  auto check = [this, main](QCheckBox*& box, const char* name, const char* caption) {
    box = new QCheckBox(QLatin1String(caption), this);
    box->setObjectName(QLatin1String(name));
    main->addWidget(box);
    connect(box, &QCheckBox::clicked, this, [this, box] { chbClick(box); });
  };
  check(chbApply, "chbApply", "Apply cope");
  check(chbApplyOnTop, "chbApplyOnTop", "Apply cope on top");
  check(chbApplyCropAngle, "chbApplyCropAngle", "Apply crop angle");
  auto* grid = new QGridLayout;
  ebLength = Box(QStringLiteral("ebLength"), QStringLiteral("Length"), QStringLiteral("mm"), this, grid, 0);
  // The inner-end depth box is always the lower one; the crop angle takes
  // its place.
  ebStartDepth = Box(QStringLiteral("ebStartDepth"), QStringLiteral("Start depth"), QStringLiteral("mm"), this, grid,
                     rightCope ? 2 : 1);
  // A left cope has the start depth in row 1 and the end depth in row 2; a right cope has them the
  // other way round. InnerDepthBox has to name the box in row 2, so the two must change together.
  ebEndDepth = Box(QStringLiteral("ebEndDepth"), QStringLiteral("End depth"), QStringLiteral("mm"), this, grid,
                   rightCope ? 1 : 2);
  ebCropAngle = Box(QStringLiteral("ebCropAngle"), QStringLiteral("Crop angle"), QStringLiteral("deg"), this, grid, 2, 3);
  // Tab order follows creation, which would visit the start depth first. On a right cope the end
  // depth stands above it, so the order is turned to keep tabbing downwards.
  if (rightCope) setTabOrder(ebEndDepth, ebStartDepth);
  grid->addWidget(new QLabel(QStringLiteral("Segments"), this), 3, 0);
  sebSegments = new QSpinBox(this);
  sebSegments->setObjectName(QStringLiteral("sebSegments"));
  sebSegments->setRange(1, 8);
  grid->addWidget(sebSegments, 3, 1);
  main->addLayout(grid);

  check(chbApplyWebStiffner, "chbApplyWebStiffner", "Apply web stiffener");
  auto* stiffeners = new QHBoxLayout;
  for (auto [box, name, caption] : {std::tuple{&chbStiffnerTop, "chbStiffnerTop", "Stiffener top"},
                                    std::tuple{&chbStiffnerLeft, "chbStiffnerLeft", "Stiffener left"},
                                    std::tuple{&chbStiffnerRight, "chbStiffnerRight", "Stiffener right"}}) {
    QCheckBox* b = *box = new QCheckBox(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    stiffeners->addWidget(b);
    connect(b, &QCheckBox::clicked, this, [this, b] { chbClick(b); });
  }
  main->addLayout(stiffeners);
  auto* kinds = new QHBoxLayout;
  rbTimber = new QRadioButton(QStringLiteral("Timber"), this);
  rbTimber->setObjectName(QStringLiteral("rbTimber"));
  rbSteel = new QRadioButton(QStringLiteral("Steel"), this);
  rbSteel->setObjectName(QStringLiteral("rbSteel"));
  kinds->addWidget(rbTimber);
  kinds->addWidget(rbSteel);
  kinds->addStretch(1);
  main->addLayout(kinds);
  connect(rbTimber, &QRadioButton::clicked, this, [this] { rbClick(); });
  connect(rbSteel, &QRadioButton::clicked, this, [this] { rbClick(); });

  TimberPanel = new QWidget(this);
  TimberPanel->setObjectName(QStringLiteral("TimberPanel"));
  auto* timber = new QGridLayout(TimberPanel);
  timber->setContentsMargins(0, 0, 0, 0);
  cbTimberMaterial = new QComboBox(TimberPanel);
  cbTimberMaterial->setObjectName(QStringLiteral("cbTimberMaterial"));
  cbTimberGrade = new QComboBox(TimberPanel);
  cbTimberGrade->setObjectName(QStringLiteral("cbTimberGrade"));
  lbTimberGrade = new QLabel(QStringLiteral("Grade"), TimberPanel);
  timber->addWidget(new QLabel(QStringLiteral("Material"), TimberPanel), 0, 0);
  timber->addWidget(cbTimberMaterial, 0, 1, 1, 2);
  timber->addWidget(lbTimberGrade, 1, 0);
  timber->addWidget(cbTimberGrade, 1, 1, 1, 2);
  ebD = Box(QStringLiteral("ebD"), QStringLiteral("D"), QStringLiteral("mm"), TimberPanel, timber, 2);
  ebD->setToolTip(QStringLiteral("Depth"));
  ebW = Box(QStringLiteral("ebW"), QStringLiteral(" W"), QStringLiteral("mm"), TimberPanel, timber, 3);
  ebW->setToolTip(QStringLiteral("Width (mm)"));
  main->addWidget(TimberPanel);
  SteelPanel = new QWidget(this);
  SteelPanel->setObjectName(QStringLiteral("SteelPanel"));
  auto* steel = new QGridLayout(SteelPanel);
  steel->setContentsMargins(0, 0, 0, 0);
  cbSteelMaterial = new QComboBox(SteelPanel);
  cbSteelMaterial->setObjectName(QStringLiteral("cbSteelMaterial"));
  cbSteelSize = new QComboBox(SteelPanel);
  cbSteelSize->setObjectName(QStringLiteral("cbSteelSize"));
  cbSteelSize->setToolTip(QStringLiteral("Select steel size"));
  cbSteelGrade = new QComboBox(SteelPanel);
  cbSteelGrade->setObjectName(QStringLiteral("cbSteelGrade"));
  cbSteelGrade->setToolTip(QStringLiteral("Select a grade"));
  int row = 0;
  for (auto [caption, box] :
       {std::pair{"Material", cbSteelMaterial}, std::pair{"Size", cbSteelSize}, std::pair{"Grade", cbSteelGrade}}) {
    steel->addWidget(new QLabel(QLatin1String(caption), SteelPanel), row, 0);
    steel->addWidget(box, row++, 1);
  }
  main->addWidget(SteelPanel);
  auto* extension = new QGridLayout;
  ebExtension = Box(QStringLiteral("ebExtension"), QStringLiteral("Extension"), QStringLiteral("mm"), this, extension, 0);
  main->addLayout(extension);
  main->addStretch(1);

  // lists borrows these widgets, which belong to the frame. RefreshControls fills them through
  // lists, so they have to be handed over before it first runs.
  lists.steelMaterials = cbSteelMaterial;
  lists.steelSizes = cbSteelSize;
  lists.steelGrades = cbSteelGrade;
  lists.timberMaterials = cbTimberMaterial;
  lists.timberGrades = cbTimberGrade;
  lists.timberGradeCaption = lbTimberGrade;
  lists.steelListed = [](SteelType t) { return t == EA || t == UA || t == MSF; };
  lists.timberListed = [](TimberType t) {
    return t == CST || t == GLB || t == LVL || t == MIB || t == MIBCST || t == SST;
  };
  // The new material may differ from the last one in being manufactured, which decides whether D
  // and W are visible, so the panels are updated after the choice has been passed on.
  connect(cbTimberMaterial, &QComboBox::activated, this, [this] {
    lists.TimberMaterialChosen();
    ShowStiffenerPanels();
  });
  connect(cbTimberGrade, &QComboBox::activated, this, [this] { lists.TimberGradeChosen(); });
  connect(cbSteelMaterial, &QComboBox::activated, this, [this] { lists.SteelMaterialChosen(); });
  connect(cbSteelSize, &QComboBox::activated, this, [this] { lists.SteelSizeChosen(); });
  connect(cbSteelGrade, &QComboBox::activated, this, [this] { lists.SteelGradeChosen(); });
  connect(sebSegments, &QSpinBox::editingFinished, this, [this] { sebSegmentsExit(); });
}

TFrameVeskCompCopeEditor::~TFrameVeskCompCopeEditor() = default;

QLineEdit* TFrameVeskCompCopeEditor::Box(const QString& name, const QString& caption, const QString& unit,
                                         QWidget* parent, QGridLayout* grid, int row, int column) {
  return MakeUnitBox(parent, grid, row, column, name, caption, unit);
}

QLineEdit* TFrameVeskCompCopeEditor::InnerDepthBox() const { return rightCope ? ebStartDepth : ebEndDepth; }

// RefreshControls gives lists its data and settings but not its libraries, which come from here. A
// null model, or one that is not a VeskModelClass, makes the cast yield null and clears them.
void TFrameVeskCompCopeEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  lists.libraries = job ? job->materialLibraries() : nullptr;
}

// The handlers stay muted while the controls are filled, so that no half-filled state is written
// back. The flag is cleared at the end rather than restored, so a mute set by a caller would end
// here too.
void TFrameVeskCompCopeEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  const VeskCompCopeClass* c = veskCompCope;
  const bool taper = materialType == 0;
  chbApply->setText(taper ? QStringLiteral("Apply taper") : QStringLiteral("Apply cope"));
  chbApplyOnTop->setText(taper ? QStringLiteral("Apply taper on top") : QStringLiteral("Apply cope on top"));
  // One check box serves both edges, so its caption follows the side the cope is on. chbClick has
  // to set the same text when that side changes.
  chbStiffnerTop->setText(c && !c->applyOnTop() ? QStringLiteral("Stiffener bottom") : QStringLiteral("Stiffener top"));
  SetCheckBoxSilently(chbApply, c && c->apply() ? Qt::Checked : Qt::Unchecked);
  const auto tick = [](QCheckBox* b, bool on) { SetCheckBoxSilently(b, on ? Qt::Checked : Qt::Unchecked); };
  tick(chbApplyOnTop, c && c->applyOnTop());
  tick(chbApplyWebStiffner, c && c->applyWebStiffner());
  tick(chbApplyCropAngle, c && c->applyCropAngle());
  tick(chbStiffnerTop, c && c->webStiffnerTop());
  tick(chbStiffnerLeft, c && c->webStiffnerLeft());
  tick(chbStiffnerRight, c && c->webStiffnerRight());
  const bool timber = c && c->spanMaterialType() == smt_Timber;
  SetRadioButtonSilently(rbTimber, timber);
  SetRadioButtonSilently(rbSteel, c && !timber);
  rbTimber->setVisible(taper);
  rbSteel->setVisible(taper);
  SetSpinEditSilently(sebSegments, c ? c->segments() : 4);
  // lists must point at the current cope before it is filled. ShowStiffenerPanels comes after the
  // filling because it looks at the selected timber material.
  lists.data = veskCompCope;
  lists.settings = veskSystemData();
  lists.Prepare();
  lists.FillMaterials();
  ShowStiffenerPanels();
  ShowEnabling();
  MarkErrors();
  MuteChangeEvents = false;
}

// The kind is read from the cope, so a caller stores a new kind first. With no cope, timber is
// false and the steel panel is the one shown.
void TFrameVeskCompCopeEditor::ShowStiffenerPanels() {
  const VeskCompCopeClass* c = veskCompCope;
  const bool timber = c && c->spanMaterialType() == smt_Timber;
  TimberPanel->setVisible(timber);
  SteelPanel->setVisible(!timber);
  // A manufactured stiffener has its own section.
  const bool sized = timber && cbTimberMaterial->currentIndex() >= 0 && !lists.chosenTimberManufactured();
  for (QLineEdit* e : {ebD, ebW})
    for (QWidget* w : {static_cast<QWidget*>(e), UnitLabelOf(e), CaptionLabelOf(e)}) w->setVisible(sized);
}

// The options nest: the crop angle and the stiffener count only while the cope itself is applied.
// Unticking Apply therefore disables their controls, though this method leaves the stored options
// alone.
void TFrameVeskCompCopeEditor::ShowEnabling() {
  const VeskCompCopeClass* c = veskCompCope;
  const bool on = c && c->apply();
  const bool crop = on && c->applyCropAngle();
  const bool stiffener = on && c->applyWebStiffner();
  chbApply->setEnabled(c != nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{chbApplyOnTop, chbApplyWebStiffner, chbApplyCropAngle, sebSegments})
    w->setEnabled(on);
  for (QLineEdit* e : {ebLength, ebStartDepth, ebEndDepth, ebCropAngle}) {
    e->setEnabled(on);
    UnitLabelOf(e)->setEnabled(on);
  }
  // The crop angle stands in the inner-end depth box's place.
  QLineEdit* inner = InnerDepthBox();
  // One of the two is visible at a time. On a left cope with the crop angle ticked, the end depth
  // gives way to the angle; if the cope is then no longer applied, crop is false and the end depth
  // returns, disabled.
  for (QWidget* w : {static_cast<QWidget*>(inner), UnitLabelOf(inner), CaptionLabelOf(inner)}) w->setVisible(!crop);
  for (QWidget* w : {static_cast<QWidget*>(ebCropAngle), UnitLabelOf(ebCropAngle), CaptionLabelOf(ebCropAngle)}) w->setVisible(crop);
  for (QWidget* w : std::initializer_list<QWidget*>{rbTimber, rbSteel, cbTimberMaterial, cbTimberGrade, cbSteelMaterial,
                                                    cbSteelSize, cbSteelGrade})
    w->setEnabled(stiffener);
  for (QLineEdit* e : {ebD, ebW, ebExtension}) {
    e->setEnabled(stiffener);
    UnitLabelOf(e)->setEnabled(stiffener);
  }
  // The top stiffener and the side ones exclude each other, while left and right may be combined.
  // With left ticked, side is true, so top is disabled and right stays open.
  const bool top = c && c->webStiffnerTop(), side = c && (c->webStiffnerLeft() || c->webStiffnerRight());
  chbStiffnerTop->setEnabled(stiffener && !side);
  chbStiffnerLeft->setEnabled(stiffener && !top);
  chbStiffnerRight->setEnabled(stiffener && !top);
}

void TFrameVeskCompCopeEditor::MarkErrors() {
  const VeskCompCopeClass* c = veskCompCope;
  if (!c) return;
  const VeskSystemDataClass* s = veskSystemData();
  // Only a value in force is in error: a cope not applied (or a stiffener
  // not fitted) leaves its disabled fields in their plain colours.
  const bool on = c->apply(), stiffener = on && c->applyWebStiffner();
  // With limits of 0 to 100, a start depth of 120 is an error on an applied cope and none on an
  // unapplied one. The call is made with false as well, so that an earlier error colour is taken
  // away.
  ShowEditErrorState(ebStartDepth, on && OutsideCopeRange(c->startDepth(), c->startDepthMin(), c->startDepthMax()), s);
  ShowEditErrorState(ebEndDepth, on && OutsideCopeRange(c->endDepth(), c->endDepthMin(), c->endDepthMax()), s);
  ShowEditErrorState(ebExtension,
                     stiffener && OutsideCopeRange(c->extension(), c->extensionMin(), c->extensionMax()), s);
}

// The check boxes share this handler, and the pointer tells which option to store. The enabling
// and error passes come last because they read the cope, not the boxes.
void TFrameVeskCompCopeEditor::chbClick(QCheckBox* box) {
  VeskCompCopeClass* c = veskCompCope;
  if (!c || MuteChangeEvents) return;
  const bool on = box->isChecked();
  if (box == chbApply) c->setApply(on);
  if (box == chbApplyOnTop) {
    c->setApplyOnTop(on);
    chbStiffnerTop->setText(on ? QStringLiteral("Stiffener top") : QStringLiteral("Stiffener bottom"));
  }
  if (box == chbApplyWebStiffner) {
    c->setApplyWebStiffner(on);
    // A stiffener switched on without a material gets the default, and the lists are filled again
    // to show it. A material that is already set is left as it is.
    if (on && !c->hasMaterialSet()) {
      lists.ApplyDefaultWhenMissing();
      lists.FillMaterials();
      ShowStiffenerPanels();
      // The defaults may alter values in the boxes that the owner fills, so it is told. The
      // callback is optional, and calling an empty std::function would throw.
      if (onValuesChanged) onValuesChanged();
    }
  }
  if (box == chbApplyCropAngle) c->setApplyCropAngle(on);
  if (box == chbStiffnerTop) c->setWebStiffnerTop(on);
  if (box == chbStiffnerLeft) c->setWebStiffnerLeft(on);
  if (box == chbStiffnerRight) c->setWebStiffnerRight(on);
  ShowEnabling();
  MarkErrors();
}

// The two buttons exclude each other, so rbTimber alone gives the new kind. It is stored before
// the default is applied and the lists filled, so that both steps find the cope with its new kind.
void TFrameVeskCompCopeEditor::rbClick() {
  VeskCompCopeClass* c = veskCompCope;
  if (!c || MuteChangeEvents) return;
  c->setSpanMaterialType(rbTimber->isChecked() ? smt_Timber : smt_Steel);
  lists.ApplyDefaultWhenMissing();
  lists.FillMaterials();
  ShowStiffenerPanels();
  if (onValuesChanged) onValuesChanged();
}

// The spin box itself keeps the number within 1 to 8, so no range test is made here.
void TFrameVeskCompCopeEditor::sebSegmentsExit() {
  if (veskCompCope && !MuteChangeEvents) veskCompCope->setSegments(sebSegments->value());
}
