/*
 * Lets the user browse and change the timber materials of a library, with their grades or
 * manufactured codes, sizes and a section preview. The three pointers material, materialGrade and
 * materialCode hold the selection, and the combo boxes carry the library objects as untyped
 * pointers. A change of material runs from SelectMaterial through UpdateMaterialControls and
 * FillGradeLists to UpdateSectionDrawing. Commands that open a child dialog call
 * StoreCurrentSelection first, because a cancelled child may replace the library objects, and
 * RestoreCurrentSelection then finds them again by name. The flag p_Filling holds back reactions
 * while lists are rebuilt.
 */
#include "VeskTimberMaterialEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "SpanScheduleDataRecord.h"
#include "TimberCrossLamCode.h"
#include "TimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskColor.h"
#include "VeskCreateNewMaterial.h"
#include "VeskDimensionsCollectionEditor.h"
#include "VeskDimensionsPreferencesEditor.h"
#include "VeskGradePreferencesEditor.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskLabel.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialDynamicFactorsEditor.h"
#include "VeskMaterialListOrderEditor.h"
#include "VeskMaterialSizeFormatEditor.h"
#include "VeskMaterialTreatmentEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOrientationOpenGL.h"
#include "VeskOutlineView.h"
#include "VeskRename.h"
#include "VeskSectionEditorParts.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberCrossLamCodeEditor.h"
#include "VeskTimberGradeEditor.h"
#include "VeskTimberGradeRules.h"
#include "VeskTimberManufacturedCodeEditor.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTimberWebbedBeamCodeEditor.h"
#include "VeskTimberZorIredCodeEditor.h"
#include "VeskEditorsCommand.h"

// ---- rules ----

namespace {

// The message is built from the same low and high that the rule tests, so text and check can't
// drift apart. With zero set, 0 is let in although it lies below low, as for ebJ2Width with its
// range of 10 to 1000.
TVeskNumberRule MaterialRule(const char* start, double low, double high, bool whole, bool zero = false) {
  TVeskNumberRule rule{low, high, whole, VeskBoundsMessage(QString::fromLatin1(start), low, high)};
  rule.zeroAllowed = zero;
  return rule;
}

// TimberKindText uses the numeric value of TimberType as the index, so the order here has to
// follow that enumeration.
const QString kTimberTypeDescriptions[] = {
    "Composite steel/timber",     "Glue laminated timber", "Solid LVL timber",
    "Manufactured I beams",       "Manuf. I beams - composite steel/timber",
    "Manufactured cross laminated timber", "Manufactured tecbeam timber", "Plywood Webbed Beam timber",
    "Round timber",               "Solid sawn timber",     "Not defined"};

QString TimberKindText(TimberType kind) {
  const int i = int(kind);
  // A value outside the table gives an empty text instead of reading past its end; with eleven
  // entries the indexes 0 to 10 are valid.
  return i >= 0 && i < int(std::size(kTimberTypeDescriptions)) ? kTimberTypeDescriptions[i] : QString();
}

void SetCheckSilently(QAbstractButton* b, bool on) {
  // The earlier blocking state is put back at the end, not simply switched off, so a caller that
  // had already blocked the button keeps it blocked.
  const bool blocked = b->blockSignals(true);
  b->setChecked(on);
  b->blockSignals(blocked);
}

}  // namespace

// One table drives the number edits: the constructor makes an edit for each entry,
// UpdateMaterialControls fills it through get, and ebExit checks it with rule and stores it
// through set. The name ties these together, so it must be unique and equal to the name given to
// valueRow.
const std::vector<VeskTimberMaterialBox>& VeskTimberMaterialRules::Boxes() {
  using M = TimberMaterialClass;
  // Built once at the first call and constant afterwards, so the pointers that Box hands out stay
  // valid for the life of the program. Two entries read and write the same lamination thickness,
  // one for each panel that shows it. The E steel entry casts to a whole number on storing, which
  // is why its rule asks for whole values.
  static const std::vector<VeskTimberMaterialBox> boxes = {
      {"ebPreCamberRadius", MaterialRule("The value for pre camber radius must be between ", 0, 5000, false), 2,
       [](const M& m) { return m.preCamberRadius(); }, [](M& m, double v) { m.setPreCamberRadius(v); }},
      {"ebLaminationThickness", MaterialRule("The value for lamination thickness must be between ", 1, 100, false), 2,
       [](const M& m) { return m.laminationThickness(); }, [](M& m, double v) { m.setLaminationThickness(v); }},
      {"ebLaminationThickness1", MaterialRule("The value for lamination thickness must be between ", 1, 100, false), 2,
       [](const M& m) { return m.laminationThickness(); }, [](M& m, double v) { m.setLaminationThickness(v); }},
      {"ebSteelBarDiameter", MaterialRule("The value for steel bars diameter must be between ", 5, 150, false), 2,
       [](const M& m) { return m.steelDiameter(); }, [](M& m, double v) { m.setSteelDiameter(v); }},
      {"ebSteelDensity", MaterialRule("The value for steel density must be between ", 2000, 10000, false), 2,
       [](const M& m) { return m.steelDensity(); }, [](M& m, double v) { m.setSteelDensity(v); }},
      {"ebESteel", MaterialRule("The value for E steel must be between ", 50000, 300000, true), 0,
       [](const M& m) { return double(m.eSteel()); }, [](M& m, double v) { m.setESteel(std::int32_t(v)); }},
      {"ebJ2", MaterialRule("The value for J2 must be between ", 0.5, 5, false), 2,
       [](const M& m) { return m.j21(); }, [](M& m, double v) { m.setJ21(v); }},
      {"ebJ22", MaterialRule("The value for J22 must be between ", 0.5, 5, false), 2,
       [](const M& m) { return m.j22(); }, [](M& m, double v) { m.setJ22(v); }},
      // 0 means "only the first J2": its hint says so, so 0 must be enterable.
      {"ebJ2Width", MaterialRule("The value for J22 width must be between ", 10, 1000, true, true), 0,
       [](const M& m) { return m.j2WidthCheck(); }, [](M& m, double v) { m.setJ2WidthCheck(v); }},
  };
  return boxes;
}

const VeskTimberMaterialBox* VeskTimberMaterialRules::Box(const QString& name) {
  for (const VeskTimberMaterialBox& b : Boxes())
    if (b.name == name) return &b;
  // Null tells the caller that the name belongs to no number edit; ebExit then leaves without
  // touching the material.
  return nullptr;
}

// ---- dialog ----

MaterialCodeTypeSet TFormVeskTimberMaterialEditor::JobMaterialCode() const {
  // A dynamic_cast of a null pointer gives null, so a dialog opened without a job model takes the
  // same default as one whose model lacks these services.
  const auto* services = dynamic_cast<const IVeskJobModelServices*>(veskModel());
  return services ? services->materialCodeType() : mct_Australia;
}

TFormVeskTimberMaterialEditor::TFormVeskTimberMaterialEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  spanMaterialType = smt_Timber;
  asksOnCancel = false;
  helpKeyword = QStringLiteral("TimberDesignSectionProperties");
  setWindowTitle(QStringLiteral("Timber material editor"));
  resize(860, 600);
  // The edits are made before the layouts, since valueRow looks each one up by name and moves it
  // to its panel. The names come from the rule table, so a new entry there also needs a valueRow
  // call to get a place on the form.
  for (const VeskTimberMaterialBox& b : VeskTimberMaterialRules::Boxes()) {
    auto* e = new QLineEdit(PanelMain);
    e->setObjectName(b.name);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(80);
    const TVeskNumberRule rule = b.rule;
    // The signal textEdited comes from typing and not from setText, so filling the form doesn't
    // run this colouring. The rule is captured by value and doesn't depend on the loop variable.
    connect(e, &QLineEdit::textEdited, this, [this, e, rule] { ColourNumberEntry(e, rule, veskSystemData()); });
    // Qt sends editingFinished on Enter and on loss of focus; ebExit tells typed text from
    // untouched text by the modified flag.
    connect(e, &QLineEdit::editingFinished, this, [this, e] { ebExit(e); });
    p_Edits.push_back(e);
  }
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  main->addLayout(left, 1);
  main->addLayout(right, 1);

  left->addWidget(new QLabel(QStringLiteral("Material name"), PanelMain));
  cbMaterialName = new QComboBox(PanelMain);
  cbMaterialName->setObjectName(QStringLiteral("cbMaterialName"));
  cbMaterialName->setToolTip(QStringLiteral("Selct the specie/type that you wish to edit"));
  cbMaterialName->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(cbMaterialName);
  ebTimberType = new QLineEdit(PanelMain);
  ebTimberType->setObjectName(QStringLiteral("ebTimberType"));
  ebTimberType->setReadOnly(true);
  ebTimberType->setFocusPolicy(Qt::NoFocus);
  left->addWidget(ebTimberType);
  auto* materialButtons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnEdit = new QPushButton(QStringLiteral("&Edit"), PanelMain);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnEdit}) materialButtons->addWidget(b);
  left->addLayout(materialButtons);
  chbCanBeTreated = new QCheckBox(QStringLiteral("Can be treated"), PanelMain);
  chbCanBeTreated->setObjectName(QStringLiteral("chbCanBeTreated"));
  chbCanBeTreated->setToolTip(QStringLiteral("Allows for the material to be treated"));
  chbApplyIngrade = new QCheckBox(QStringLiteral("Apply ingrade values"), PanelMain);
  chbApplyIngrade->setObjectName(QStringLiteral("chbApplyIngrade"));
  chbApplyIngrade->setToolTip(QStringLiteral("Allows for the set up of Ingrade timber properties"));
  chbSoftWood = new QCheckBox(QStringLiteral("Softwood Timber"), PanelMain);
  chbSoftWood->setObjectName(QStringLiteral("chbSoftWood"));
  chbSoftWood->setToolTip(QStringLiteral("Use the limit state softwood F Grade properties for the current timber"));
  for (QCheckBox* c : {chbCanBeTreated, chbApplyIngrade, chbSoftWood}) left->addWidget(c);

  // Places an edit that already exists in a row of caption, edit and unit. The name must be in the
  // rule table, because the result of edit() is used without a null test. The caption label is
  // returned so that rows shown for some timber types can be hidden as a whole.
  auto valueRow = [this](QGridLayout* grid, int row, const QString& caption, const char* name, const QString& unit) {
    auto* l = new TVeskLabel(caption, grid->parentWidget());
    l->setMixedSymbols(true);
    grid->addWidget(l, row, 0);
    QLineEdit* e = edit(QString::fromLatin1(name));
    e->setParent(grid->parentWidget());
    grid->addWidget(e, row, 1);
    auto* u = new TVeskLabel(unit, grid->parentWidget());
    u->setMixedSymbols(true);
    grid->addWidget(u, row, 2);
    // The J2 edits have no unit: their symbol shows the focus.
    p_FocusLabels[e] = unit.isEmpty() ? static_cast<QLabel*>(l) : static_cast<QLabel*>(u);
    // Sends the focus events of the edit to eventFilter, which finds the label to highlight in
    // p_FocusLabels.
    e->installEventFilter(this);
    return l;
  };
  CompositeTimberSteelPanel = new QWidget(PanelMain);
  CompositeTimberSteelPanel->setObjectName(QStringLiteral("CompositeTimberSteelPanel"));
  auto* composite = new QGridLayout(CompositeTimberSteelPanel);
  valueRow(composite, 0, QStringLiteral("Lamination thickness"), "ebLaminationThickness", QStringLiteral("mm"));
  valueRow(composite, 1, QStringLiteral("Steel bar diameter"), "ebSteelBarDiameter", QStringLiteral("mm"));
  valueRow(composite, 2, QStringLiteral("Density"), "ebSteelDensity", QStringLiteral("kg//m/p3/n/"));
  valueRow(composite, 3, QStringLiteral("E steel"), "ebESteel", QStringLiteral("MPa"));
  left->addWidget(CompositeTimberSteelPanel);

  GlueLamPanel = new QWidget(PanelMain);
  GlueLamPanel->setObjectName(QStringLiteral("GlueLamPanel"));
  auto* glueLam = new QGridLayout(GlueLamPanel);
  gbLamination = new QGroupBox(QStringLiteral(" Lamination "), GlueLamPanel);
  gbLamination->setObjectName(QStringLiteral("gbLamination"));
  auto* lamination = new QHBoxLayout(gbLamination);
  rbVertical = new QRadioButton(QStringLiteral("Vertical"), gbLamination);
  rbVertical->setObjectName(QStringLiteral("rbVertical"));
  rbHorizontal = new QRadioButton(QStringLiteral("Horizontal"), gbLamination);
  rbHorizontal->setObjectName(QStringLiteral("rbHorizontal"));
  lamination->addWidget(rbVertical);
  lamination->addWidget(rbHorizontal);
  glueLam->addWidget(gbLamination, 0, 0, 1, 3);
  // A widget can have just one parent, so the lamination thickness needs a second edit for this
  // panel. Both names lead to the same material property, and ebExit copies the text from one to
  // the other.
  valueRow(glueLam, 1, QStringLiteral("Lamination thickness"), "ebLaminationThickness1", QStringLiteral("mm"));
  lbPreCamberRadius = valueRow(glueLam, 2, QStringLiteral("Pre camber radius"), "ebPreCamberRadius", QStringLiteral("m"));
  edit(QStringLiteral("ebPreCamberRadius"))
      ->setToolTip(QStringLiteral(
          "The precamber is subtracted from the resulting long term deflection after DL's are applied"));
  left->addWidget(GlueLamPanel);

  gbRoundTimberSpecies = new QGroupBox(QStringLiteral(" Species "), PanelMain);
  gbRoundTimberSpecies->setObjectName(QStringLiteral("gbRoundTimberSpecies"));
  gbRoundTimberSpecies->setToolTip(
      QStringLiteral("Pine and Eucalypt species have different properties - select 1 for this current species"));
  auto* species = new QHBoxLayout(gbRoundTimberSpecies);
  rbRadiataPine = new QRadioButton(QStringLiteral("Radiata pine"), gbRoundTimberSpecies);
  rbRadiataPine->setObjectName(QStringLiteral("rbRadiataPine"));
  rbEucalyptus = new QRadioButton(QStringLiteral("Eucalyptus"), gbRoundTimberSpecies);
  rbEucalyptus->setObjectName(QStringLiteral("rbEucalyptus"));
  species->addWidget(rbRadiataPine);
  species->addWidget(rbEucalyptus);
  left->addWidget(gbRoundTimberSpecies);

  auto* j2Panel = new QWidget(PanelMain);
  auto* j2 = new QGridLayout(j2Panel);
  valueRow(j2, 0, QStringLiteral("J/b2/n/"), "ebJ2", QString());
  edit(QStringLiteral("ebJ2"))->setToolTip(QStringLiteral("Set the creep factor - usually based on the nominal moisture content"));
  lbJ2Width = valueRow(j2, 1, QStringLiteral("upto width"), "ebJ2Width", QStringLiteral("mm"));
  edit(QStringLiteral("ebJ2Width"))
      ->setToolTip(QStringLiteral("Specify a width to use the first J2 upto.  Usually applicable for Gluelams. Note if "
                                  "set to 0, program only uses first J2 value."));
  lbJ22 = valueRow(j2, 2, QStringLiteral("else use J/b2/n/"), "ebJ22", QString());
  edit(QStringLiteral("ebJ22"))->setToolTip(QStringLiteral("Alternative J2 value."));
  left->addWidget(j2Panel);
  auto* format = new QHBoxLayout;
  format->addWidget(new QLabel(QStringLiteral("Size format"), PanelMain));
  // A display field: UpdateSectionDrawing writes the size text of the current selection here.
  ebSizeFormat = new QLineEdit(PanelMain);
  ebSizeFormat->setObjectName(QStringLiteral("ebSizeFormat"));
  ebSizeFormat->setReadOnly(true);
  ebSizeFormat->setFocusPolicy(Qt::NoFocus);
  format->addWidget(ebSizeFormat, 1);
  left->addLayout(format);
  Panel23DView = new QWidget(PanelMain);
  Panel23DView->setObjectName(QStringLiteral("Panel23DView"));
  Panel23DView->setMinimumSize(260, 200);
  auto* preview = new QVBoxLayout(Panel23DView);
  preview->setContentsMargins(1, 1, 1, 1);
  pbCrossSection = new TVeskOutlineView(Panel23DView);
  pbCrossSection->setObjectName(QStringLiteral("pbCrossSection"));
  pbCrossSection->box().setApplyMargine(true);
  // Painting is pulled by the view: UpdateSectionDrawing prepares p_TimberData and asks for an
  // update, and this callback draws from it later. The object must therefore outlive the call that
  // made it.
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox*) { PaintCrossSection(); };
  pbCrossSection->setContextMenuPolicy(Qt::CustomContextMenu);
  preview->addWidget(pbCrossSection);
  left->addWidget(Panel23DView, 1);

  gbGrades = new QGroupBox(QStringLiteral(" Grades "), PanelMain);
  gbGrades->setObjectName(QStringLiteral("gbGrades"));
  auto* grades = new QGridLayout(gbGrades);
  grades->addWidget(new QLabel(QStringLiteral("Available"), gbGrades), 0, 0);
  cbGrades = new QComboBox(gbGrades);
  cbGrades->setObjectName(QStringLiteral("cbGrades"));
  grades->addWidget(cbGrades, 0, 1);
  grades->addWidget(new QLabel(QStringLiteral("Default"), gbGrades), 1, 0);
  cbDefaultGrade = new QComboBox(gbGrades);
  cbDefaultGrade->setObjectName(QStringLiteral("cbDefaultGrade"));
  grades->addWidget(cbDefaultGrade, 1, 1);
  auto* gradeButtons = new QHBoxLayout;
  btnAddGrade = new QPushButton(QStringLiteral("Add"), gbGrades);
  btnCopyGrade = new QPushButton(QStringLiteral("Copy"), gbGrades);
  btnDeleteGrade = new QPushButton(QStringLiteral("Delete"), gbGrades);
  btnEditGrade = new QPushButton(QStringLiteral("Edit"), gbGrades);
  for (QPushButton* b : {btnAddGrade, btnCopyGrade, btnDeleteGrade, btnEditGrade}) gradeButtons->addWidget(b);
  grades->addLayout(gradeButtons, 2, 0, 1, 2);
  right->addWidget(gbGrades);
  PanelSizes = new QWidget(PanelMain);
  PanelSizes->setObjectName(QStringLiteral("PanelSizes"));
  auto* sizes = new QVBoxLayout(PanelSizes);
  sizes->setContentsMargins(0, 0, 0, 0);
  // The frame gets its collection and data in InitialiseControls, and its material and grade in
  // RefreshDimensionsFrame.
  FrameDimensions = new TFrameVeskTimberMaterialDimensionsCollectionEditor(PanelSizes);
  sizes->addWidget(FrameDimensions);
  right->addWidget(PanelSizes, 1);
  auto* commands = new QHBoxLayout;
  btnEditSizeFormat = new QPushButton(QStringLiteral("Size format"), PanelMain);
  btnSizePreferences = new QPushButton(QStringLiteral("Preferr. size"), PanelMain);
  btnGradePreferences = new QPushButton(QStringLiteral("Preferr. grade"), PanelMain);
  btnMaterialTreatment = new QPushButton(QStringLiteral("Treatment"), PanelMain);
  btnMaterialDynamicFactors = new QPushButton(QStringLiteral("Dynamics"), PanelMain);
  for (QPushButton* b : {btnEditSizeFormat, btnSizePreferences, btnGradePreferences, btnMaterialTreatment,
                         btnMaterialDynamicFactors})
    commands->addWidget(b);
  right->addLayout(commands);
  WatchButtonPresses();
  ppmMaterialList =
      BuildMaterialOrderMenu(cbMaterialName, MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser,
                             MenuItemEditListOrder, [this](int order) { SortMaterialList(order); },
                             [this] { EditMaterialListOrder(); });
  ppmDraw2D3D = new QMenu(this);
  ppmDraw2D3D->setObjectName(QStringLiteral("ppmDraw2D3D"));
  MenuItemDraw2D3D = ppmDraw2D3D->addAction(QStringLiteral("Draw 3D"), this, [this] { ToggleDraw2D(); });
  connect(pbCrossSection, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmDraw2D3D->popup(pbCrossSection->mapToGlobal(p)); });

  // Opens a child editor shortly after the dialog has been set up, when the caller passed a
  // validation code that points to one. The 100 ms wait lets InitialiseControls return first, so
  // the child isn't run from inside it.
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] {
    Timer1->stop();
    // Dynamic factors come first when several codes are given. The other codes that start the
    // timer both lead to EditGrade, which itself chooses between a grade and a manufactured code.
    if (InputValidationCodes.Contains(icc_TimberDynamicFactors))
      EditDynamics();
    else
      EditGrade();
  });

  // The signal activated comes from a choice by the user and not from setCurrentIndex, so
  // refilling the list can't start this handler. Choosing the material already shown changes
  // nothing and keeps its grade selection.
  connect(cbMaterialName, &QComboBox::activated, this, [this](int i) {
    auto* m = static_cast<TimberMaterialClass*>(cbMaterialName->itemData(i).value<void*>());
    if (!m || m == material) return;
    material = m;
    if (timberLibrary()) timberLibrary()->currentMaterial = m;
    UpdateMaterialControls();
    UpdateSectionDrawing();
  });
  connect(cbGrades, &QComboBox::activated, this, [this](int i) {
    SetCurrentGradeOrCode(i);
    UpdateSectionDrawing();
  });
  // The list items are untyped pointers, and manufactured() decides which type they are cast back
  // to. That holds because FillGradeLists fills the list by the same test; changing the kind of
  // material without a refill would make the cast wrong.
  connect(cbDefaultGrade, &QComboBox::activated, this, [this](int i) {
    if (!material || libraryReadOnly()) return;
    void* item = cbDefaultGrade->itemData(i).value<void*>();
    if (material->manufactured())
      material->setDefaultCode(static_cast<ManufacturedCodeClass*>(item));
    else
      material->setDefaultGrade(static_cast<TimberGradeClass*>(item));
  });
  connect(chbCanBeTreated, &QCheckBox::clicked, this, [this](bool on) {
    if (material) material->setCanBeTreated(on);
  });
  connect(chbSoftWood, &QCheckBox::clicked, this, [this](bool on) {
    if (material) material->setSoftWood(on);
  });
  connect(chbApplyIngrade, &QCheckBox::clicked, this, [this](bool on) { ApplyIngradeClicked(on); });
  connect(rbVertical, &QRadioButton::clicked, this, [this] {
    if (material) material->setLamsVertical(true);
    UpdateSectionDrawing();
  });
  connect(rbHorizontal, &QRadioButton::clicked, this, [this] {
    if (material) material->setLamsVertical(false);
    UpdateSectionDrawing();
  });
  connect(rbRadiataPine, &QRadioButton::clicked, this, [this] {
    if (material) material->setRadiataPine(true);
    UpdateSectionDrawing();
  });
  connect(rbEucalyptus, &QRadioButton::clicked, this, [this] {
    if (material) material->setRadiataPine(false);
    UpdateSectionDrawing();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddMaterial(); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { EditMaterial(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyTimberMaterial(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteMaterial(); });
  // The grade buttons serve both kinds of material: manufactured ones have codes, the others have
  // grades. With no material the grade command is called, and it returns at once.
  connect(btnAddGrade, &QPushButton::clicked, this, [this] {
    if (material && material->manufactured())
      CreateManufacturedCode(false);
    else
      CreateTimberGrade(false);
  });
  connect(btnCopyGrade, &QPushButton::clicked, this, [this] {
    if (material && material->manufactured())
      CreateManufacturedCode(true);
    else
      CreateTimberGrade(true);
  });
  connect(btnDeleteGrade, &QPushButton::clicked, this, [this] { DeleteGrade(); });
  connect(btnEditGrade, &QPushButton::clicked, this, [this] { EditGrade(); });
  connect(btnEditSizeFormat, &QPushButton::clicked, this, [this] { EditSizeFormat(); });
  connect(btnSizePreferences, &QPushButton::clicked, this, [this] { EditSizePreferences(); });
  connect(btnGradePreferences, &QPushButton::clicked, this, [this] { EditGradePreferences(); });
  connect(btnMaterialTreatment, &QPushButton::clicked, this, [this] { EditTreatments(); });
  connect(btnMaterialDynamicFactors, &QPushButton::clicked, this, [this] { EditDynamics(); });
  // RefreshDimensionsFrame sets p_Filling while it loads the frame, so a selection made during
  // loading doesn't rebuild the preview. The buttons are still updated, as they depend on the
  // sizes present.
  connect(FrameDimensions, &TFrameVeskTimberMaterialDimensionsCollectionEditor::onDimensionSelect, this, [this] {
    if (!p_Filling) UpdateSectionDrawing();
    UpdateActions();
  });
  connect(FrameDimensions, &TFrameVeskTimberMaterialDimensionsCollectionEditor::onCancelEditor, this,
          [this] { RestoreCurrentSelection(); });
}

TFormVeskTimberMaterialEditor::~TFormVeskTimberMaterialEditor() {
  // The viewer points at p_TimberData, which goes with this dialog's members; it is detached
  // before they are destroyed.
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
}

QLineEdit* TFormVeskTimberMaterialEditor::edit(const QString& name) const {
  for (QLineEdit* e : p_Edits)
    if (e->objectName() == name) return e;
  // The name is compared exactly, case included. Callers use the result directly, so they pass
  // names from the rule table.
  return nullptr;
}

VeskTimberMaterialCollectionClass* TFormVeskTimberMaterialEditor::timberLibrary() const {
  // Null when the dialog was given no collection; code that can run in that state has to test for
  // it.
  return materialCollection ? materialCollection->timberCollection() : nullptr;
}

// Brings the dialog from the values set by its caller to a filled form. The library is sorted
// before the material list is built, since the list takes the library's order, and the given grade
// or code is matched before the grade lists are filled, since they keep the selection they find.
void TFormVeskTimberMaterialEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  VeskTimberMaterialCollectionClass* library = timberLibrary();
  const VeskSystemDataClass* s = veskSystemData();
  const int order = s ? s->systemData.DisplayMaterialInOrder : 0;
  if (library) library->SortMaterials(order);
  // The stored order is 0 for ascending, 1 for descending and 2 for the user's own order; the
  // three menu marks follow from it.
  MenuItemSortAscending->setChecked(order == 0);
  MenuItemSortDescending->setChecked(order == 1);
  MenuItemSortUser->setChecked(order == 2);
  ignoreValidate = false;
  TakeSnapshot(urest_MaterialCollectionTimberMaterials);
  FrameDimensions->materialCollection = materialCollection;
  FrameDimensions->InitialiseData(veskJob(), veskModel(), veskSystemData());
  UpdateDrawMode();
  p_Filling = true;
  // The given grade and code are remembered by name, so that the material's own object of that
  // name can be looked up below. A grade also needs the in-grade flag, because a standard and an
  // in-grade grade may share a name.
  const QString gradeName = materialGrade ? materialGrade->name() : QString();
  const bool inGrade = materialGrade && materialGrade->useInGrade();
  const QString codeName = materialCode ? materialCode->name() : QString();
  SelectMaterial(material);
  // The grade or code given stays selected when it belongs to the material.
  if (material && material->manufactured() && !codeName.isEmpty())
    material->currentCode = material->GetCodeByName(codeName);
  // Grades are counted from 1. The loop runs to the end, so of several matches the last one is
  // kept.
  if (material && !material->manufactured() && !gradeName.isEmpty())
    for (int i = 1; i <= material->numberOfGrades(); ++i)
      if (material->GetGrade(i)->name() == gradeName && material->GetGrade(i)->useInGrade() == inGrade)
        material->currentGrade = material->GetGrade(i);
  p_Filling = false;
  // Called after p_Filling is cleared, because UpdateSectionDrawing returns at once while it is
  // set.
  UpdateMaterialControls();
  UpdateSectionDrawing();
  ShowLibraryState();
  UpdateActions();
  if (InputValidationCodes.Contains(icc_TimberGrade) || InputValidationCodes.Contains(icc_ManufacturedCode) ||
      InputValidationCodes.Contains(icc_TimberDynamicFactors))
    Timer1->start();
}

// Rebuilds the list in library order and marks the entry for m without changing the material
// member. A null m marks the first entry, while an m whose name isn't in the library leaves
// nothing marked, so a lost material isn't silently replaced by another.
void TFormVeskTimberMaterialEditor::FillMaterialList(TimberMaterialClass* m) {
  // The earlier value is put back at the end, so a call from inside another filling step doesn't
  // end that step's protection.
  const bool filling = p_Filling;
  p_Filling = true;
  cbMaterialName->clear();
  VeskTimberMaterialCollectionClass* library = timberLibrary();
  int chosen = -1;
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i) {
    TimberMaterialClass* each = library->GetMaterial(i);
    // The item holds the address of the library object. The list has to be rebuilt whenever those
    // objects are replaced or removed, or a later choice would use an old address.
    cbMaterialName->addItem(each->name(), QVariant::fromValue<void*>(each));
    // The first name that matches without regard to case wins; the test on chosen keeps later ones
    // from taking over.
    if (m && each->name().compare(m->name(), Qt::CaseInsensitive) == 0 && chosen < 0) chosen = i - 1;
  }
  if (chosen < 0 && !m && cbMaterialName->count() > 0) chosen = 0;
  cbMaterialName->setCurrentIndex(chosen);
  p_Filling = filling;
}

// The material is taken back from the list and not from the parameter. With m null and three
// materials in the library, index 0 is marked and the first material becomes current; with an
// empty library the index is -1 and material becomes null.
void TFormVeskTimberMaterialEditor::SelectMaterial(TimberMaterialClass* m) {
  FillMaterialList(m);
  const int i = cbMaterialName->currentIndex();
  material = i >= 0 ? static_cast<TimberMaterialClass*>(cbMaterialName->itemData(i).value<void*>()) : nullptr;
  if (timberLibrary()) timberLibrary()->currentMaterial = material;
}

// Shows the panels that suit the timber type and loads the material's values into them. It ends in
// UpdateGradeControls, so a caller needs no separate refill of the grades, but it does have to
// redraw the section itself.
void TFormVeskTimberMaterialEditor::UpdateMaterialControls() {
  const bool has = material != nullptr;
  p_CurrTimberType = has ? material->typeOfTimber() : NotDefTim;
  const TimberType kind = p_CurrTimberType;
  ebTimberType->setText(has ? TimberKindText(kind) : QString());
  CompositeTimberSteelPanel->setVisible(has && VeskTimberMaterialRules::ShowsComposite(kind));
  GlueLamPanel->setVisible(has && VeskTimberMaterialRules::ShowsLamination(kind));
  lbPreCamberRadius->setVisible(VeskTimberMaterialRules::ShowsPreCamber(kind));
  edit(QStringLiteral("ebPreCamberRadius"))->setVisible(VeskTimberMaterialRules::ShowsPreCamber(kind));
  gbRoundTimberSpecies->setVisible(has && VeskTimberMaterialRules::ShowsSpecies(kind));
  const bool secondJ2 = VeskTimberMaterialRules::ShowsSecondJ2(kind);
  // The width limit and the alternative J2 make sense as a pair, so captions and edits are shown
  // or hidden together.
  for (QWidget* w : {static_cast<QWidget*>(lbJ22), static_cast<QWidget*>(lbJ2Width),
                     static_cast<QWidget*>(edit(QStringLiteral("ebJ22"))),
                     static_cast<QWidget*>(edit(QStringLiteral("ebJ2Width")))})
    w->setVisible(secondJ2);
  const bool editable = has && !libraryReadOnly();
  for (QWidget* w : {static_cast<QWidget*>(chbCanBeTreated), static_cast<QWidget*>(chbSoftWood),
                     static_cast<QWidget*>(gbLamination), static_cast<QWidget*>(gbRoundTimberSpecies)})
    w->setEnabled(editable);
  for (QLineEdit* e : p_Edits) e->setEnabled(has);
  chbApplyIngrade->setVisible(!has || !material->manufactured());
  if (has) {
    SetCheckSilently(chbCanBeTreated, material->canBeTreated());
    SetCheckSilently(chbApplyIngrade, material->useInGrade());
    SetCheckSilently(chbSoftWood, material->softWood());
    // The radio buttons of a group exclude each other, so checking the right one is enough to
    // clear its neighbour.
    SetCheckSilently(material->lamsVertical() ? rbVertical : rbHorizontal, true);
    SetCheckSilently(material->radiataPine() ? rbRadiataPine : rbEucalyptus, true);
    for (const VeskTimberMaterialBox& b : VeskTimberMaterialRules::Boxes()) {
      QLineEdit* e = edit(b.name);
      // The text is set with signals blocked and the modified flag cleared, so a later loss of
      // focus isn't taken for an entry by the user. The last call removes an error colour left
      // from the previous material.
      const bool blocked = e->blockSignals(true);
      e->setText(FormatFloatDecimals(b.decimals, b.decimals, b.get(*material), 0));
      e->setModified(false);
      e->blockSignals(blocked);
      ShowEditErrorState(e, false, veskSystemData());
    }
  } else {
    for (QLineEdit* e : p_Edits) e->clear();
  }
  chbSoftWood->setVisible(has && !material->manufactured() && !material->useInGrade());
  // Comes last because it may clear the in-grade flag and then builds the grade lists from the
  // final state.
  UpdateGradeControls();
}

// Switches the grade group between grades and manufactured codes. FillGradeLists has to run before
// RefreshDimensionsFrame, since it settles materialGrade, which the frame is then given.
void TFormVeskTimberMaterialEditor::UpdateGradeControls() {
  const bool manufactured = material && material->manufactured();
  if (manufactured) {
    SetCheckSilently(chbApplyIngrade, false);
    // In-grade values belong to grades, which a manufactured material doesn't use here. The test
    // avoids writing to the material when the flag is already off.
    if (material->useInGrade()) material->setUseInGrade(false);
  }
  gbGrades->setTitle(manufactured ? QStringLiteral(" Manufactured codes ") : QStringLiteral(" Grades "));
  chbApplyIngrade->setEnabled(material && !manufactured && !libraryReadOnly());
  PanelSizes->setVisible(material && !manufactured);
  FillGradeLists();
  RefreshDimensionsFrame();
  UpdateActions();
}

// Fills the current and the default list with the same items and settles the selection. It keeps
// the name shown before, or else takes the material's own current one, and falls back to the first
// entry. Callers that have removed an object must clear the pointers to it beforehand, since its
// name is read here.
void TFormVeskTimberMaterialEditor::FillGradeLists() {
  const bool filling = p_Filling;
  p_Filling = true;
  cbGrades->clear();
  cbDefaultGrade->clear();
  // The selection pointers are cleared along with the lists, so no grade or code of an earlier
  // material remains in use.
  if (!material) {
    materialGrade = nullptr;
    materialCode = nullptr;
    p_Filling = filling;
    return;
  }
  const VeskSystemDataClass* s = veskSystemData();
  const QColor nonPreferred = s ? TColorToQColor(s->systemData.NonPreferredSizeColor) : QColor();
  // An item that isn't preferred gets another background but can still be chosen. Without system
  // data the colour is invalid and no item is marked.
  auto add = [&](const QString& name, void* item, bool preferred) {
    for (QComboBox* list : {cbGrades, cbDefaultGrade}) {
      list->addItem(name, QVariant::fromValue(item));
      if (!preferred && nonPreferred.isValid()) list->setItemData(list->count() - 1, nonPreferred, Qt::BackgroundRole);
    }
  };
  QString current, fallback;
  if (material->manufactured()) {
    for (int i = 1; i <= material->numberOfCodes(); ++i) {
      ManufacturedCodeClass* c = material->GetCode(i);
      add(c->name(), c, c->preference());
    }
    // The code shown before stays when this material has one of its name.
    current = materialCode ? materialCode->name() : (material->currentCode ? material->currentCode->name() : QString());
    fallback = material->numberOfCodes() ? (material->defaultCode() ? material->defaultCode()->name() : QString()) : QString();
  } else {
    for (int i = 1; i <= material->numberOfGrades(); ++i) {
      TimberGradeClass* g = material->GetGrade(i);
      // Standard and in-grade grades are never mixed in the lists: the material's flag decides
      // which kind is shown.
      if (g->useInGrade() == material->useInGrade()) add(g->name(), g, g->preference());
    }
    TimberGradeClass* cg = material->currentGrade;
    // A current grade of the other kind isn't in the list just built, so its name must not be
    // searched for; it might hit a different grade of the same name.
    if (cg && cg->useInGrade() != material->useInGrade()) cg = nullptr;
    // The grade shown before stays when this material has one of its name.
    current = materialGrade ? materialGrade->name() : (cg ? cg->name() : QString());
    fallback = material->defaultGrade() ? material->defaultGrade()->name() : QString();
  }
  // The search is exact and respects case. If nothing is found in a list of four, index 0 is
  // taken; in an empty list the index stays -1 and the selection becomes null.
  int chosen = current.isEmpty() ? -1 : cbGrades->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (chosen < 0 && cbGrades->count() > 0) chosen = 0;
  cbGrades->setCurrentIndex(chosen);
  // A missing default stays blank. Falling back to the first entry, as above, would show a default
  // that the material doesn't have.
  cbDefaultGrade->setCurrentIndex(
      fallback.isEmpty() ? -1 : cbDefaultGrade->findText(fallback, Qt::MatchExactly | Qt::MatchCaseSensitive));
  // Setting the index from code doesn't send activated, so the selection has to be passed on by
  // hand.
  SetCurrentGradeOrCode(chosen);
  p_Filling = filling;
}

// Turns a list index into the selection and records it in the material. Of materialGrade and
// materialCode at most one is set afterwards, and the other is cleared, so later code can't use a
// leftover of the other kind. An index of -1 clears both.
void TFormVeskTimberMaterialEditor::SetCurrentGradeOrCode(int index) {
  void* item = index >= 0 ? cbGrades->itemData(index).value<void*>() : nullptr;
  if (!material) return;
  if (material->manufactured()) {
    materialCode = static_cast<ManufacturedCodeClass*>(item);
    materialGrade = nullptr;
    material->currentCode = materialCode;
  } else {
    materialGrade = static_cast<TimberGradeClass*>(item);
    materialCode = nullptr;
    material->currentGrade = materialGrade;
    // The frame may still hold the lists of before a restore: it takes the
    // grade when it is refreshed with the material's own lists.
    if (FrameDimensions->timberMaterial == material &&
        FrameDimensions->dimensionsCollection == material->dimensionsCollection()) {
      FrameDimensions->timberGrade = materialGrade;
      FrameDimensions->UpdateNormalisationActions();
    }
  }
  UpdateActions();
}

// Hands the whole selection to the sizes frame before DoOnShow makes it reload. p_Filling is set
// for that time, so selections made while loading don't redraw the section each time.
void TFormVeskTimberMaterialEditor::RefreshDimensionsFrame() {
  const bool filling = p_Filling;
  p_Filling = true;
  FrameDimensions->timberMaterial = material;
  FrameDimensions->timberGrade = materialGrade;
  FrameDimensions->dimensionsCollection = material ? material->dimensionsCollection() : nullptr;
  FrameDimensions->DoOnShow();
  p_Filling = filling;
}

void TFormVeskTimberMaterialEditor::UpdateDrawMode() {
  ArrangeSectionPreview(Panel23DView, pbCrossSection, OpenGL3DView, ppmDraw2D3D, MenuItemDraw2D3D, veskSystemData(),
                        isVisible());
}


bool TFormVeskTimberMaterialEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  if (in || out)
    if (auto it = p_FocusLabels.find(watched); it != p_FocusLabels.end())
      HighlightUnitLabel(veskSystemData(), static_cast<QWidget*>(watched), it->second, in);
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

void TFormVeskTimberMaterialEditor::showEvent(QShowEvent* event) {
  TFormVeskLibraryDialog::showEvent(event);
  FrameDimensions->SetStringGridsSizes();
  // A spontaneous event comes from the window system, for instance when the window is restored;
  // the preview is already arranged then, and only the grid sizes are renewed.
  if (event->spontaneous()) return;
  UpdateDrawMode();
  UpdateSectionDrawing();
}

void TFormVeskTimberMaterialEditor::ToggleDraw2D() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // The choice lives in the system data and not in this dialog, so it also holds for the next
  // dialog that reads it. The views are rearranged before drawing, because UpdateSectionDrawing
  // fills just the one that is in use.
  s->systemData.Draw2D = !s->systemData.Draw2D;
  UpdateDrawMode();
  UpdateSectionDrawing();
}

// Rebuilds the preview object from the current selection and sends it to the 2D or the 3D view. It
// does nothing while p_Filling is set, so code that fills the controls has to clear the flag and
// call this once at the end.
void TFormVeskTimberMaterialEditor::UpdateSectionDrawing() {
  if (p_Filling) return;
  // A fresh preview each time: the library objects of the last one may be
  // gone after a child dialog's Cancel.
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
  // The assignment destroys the previous preview object, which is why the viewer was detached just
  // before.
  p_TimberData = std::make_unique<TimberDataClass>(nullptr);
  VeskDimensionsCollectionClass* dims = material ? material->dimensionsCollection() : nullptr;
  const VeskSystemDataClass* s = veskSystemData();
  QString sizeText;
  if (material) {
    p_TimberData->setMaterial(material);
    if (material->manufactured())
      p_TimberData->setMaterialCode(materialCode);
    else {
      // A preview of a graded material needs grade, depth and width; the sizes are the ones
      // current in the material's collection, and null when there is no collection. A manufactured
      // material is given its code alone.
      p_TimberData->setMaterialGrade(materialGrade);
      p_TimberData->setMaterialDepth(dims ? dims->currentDepth : nullptr);
      p_TimberData->setMaterialWidth(dims ? dims->currentWidth : nullptr);
    }
    p_TimberData->setDrawSingle(true);
    p_TimberData->SetToRedraw();
    sizeText = p_TimberData->GetSizeString(SpanScheduleDataRecord{});
  }
  // The size text comes from the preview object, so it follows each change of size, code or format
  // in both drawing modes. It becomes empty without a material.
  ebSizeFormat->setText(sizeText);
  // Without system data the flat drawing is used, which needs no 3D viewer.
  const bool draw2D = !s || s->systemData.Draw2D;
  if (draw2D) {
    // The extent is set before the repaint is asked for. Qt's update() merely schedules the
    // painting, and PaintCrossSection then finds the new extent and the new object.
    if (material) pbCrossSection->box().setWorldRect(p_TimberData->boundingRectR());
    pbCrossSection->update();
  } else if (OpenGL3DView) {
    // Without a material the viewer is given null and refreshed, so the last section doesn't
    // remain on screen.
    OpenGL3DView->setDrawingObject(material ? p_TimberData.get() : nullptr);
    OpenGL3DView->Refresh3DView(true);
  }
}

void TFormVeskTimberMaterialEditor::PaintCrossSection() {
  TVeskPaintBox& box = pbCrossSection->box();
  // Cleared before the tests, so a view without a material ends up empty instead of keeping the
  // old section.
  box.Clear(true);
  if (material && p_TimberData && veskSystemData())
    p_TimberData->DrawTo(box, VeskDrawSettingsFrom(veskSystemData()), nullptr, nullptr);
  box.UpdateScreen();
}

// Takes an edit's text into the material, or puts the stored value back. Suppose the lamination
// thickness is 45 and 150 is typed: the range is 1 to 100, so once the entry isn't accepted set is
// skipped, and the text is written again from the material's 45.
void TFormVeskTimberMaterialEditor::ebExit(QLineEdit* e) {
  const VeskTimberMaterialBox* b = e ? VeskTimberMaterialRules::Box(e->objectName()) : nullptr;
  // With p_Filling set the text comes from the program, and in a read-only library nothing may be
  // written, so neither case goes further.
  if (!b || !material || p_Filling || libraryReadOnly()) return;
  const double stored = b->get(*material);
  const QString storedText = FormatFloatDecimals(b->decimals, b->decimals, stored, 0);
  double value = 0;
  // Only what the user typed is checked: a value an older library holds
  // outside today's range stays until it is typed over.
  if (e->isModified() &&
      LeaveNumberEntry(e, b->rule, stored, storedText, EntryTeller(), value) == TVeskNumberRule::Exit::Accepted)
    b->set(*material, value);
  ShowEditErrorState(e, false, veskSystemData());
  // Read from the material again and not from the typed text, so the edit shows what is stored, in
  // the fixed number of decimals.
  e->setText(FormatFloatDecimals(b->decimals, b->decimals, b->get(*material), 0));
  // Both lamination edits show the one thickness.
  for (const char* twin : {"ebLaminationThickness", "ebLaminationThickness1"})
    if (QLineEdit* t = edit(QString::fromLatin1(twin)); t != e && b->name.startsWith(QStringLiteral("ebLamination")))
      t->setText(e->text());
  e->setModified(false);
  ignoreValidate = false;
  UpdateSectionDrawing();
}

// Switches between standard and in-grade grades. Switching on needs at least one in-grade grade,
// so the first is created on the spot, and if the user gives that up the switch goes back.
void TFormVeskTimberMaterialEditor::ApplyIngradeClicked(bool on) {
  if (!material || libraryReadOnly()) return;
  // Set before the grade is created, because CreateTimberGrade refuses a material whose in-grade
  // flag is off.
  material->setUseInGrade(on);
  if (on && material->numberOfInGrades() == 0 && !CreateTimberGrade(false)) {
    // The child dialog may have replaced the library objects, and the material may not have been
    // found again, hence the null tests here and below.
    if (material) material->setUseInGrade(false);
    SetCheckSilently(chbApplyIngrade, false);
  }
  if (!material) return;
  chbSoftWood->setVisible(!material->useInGrade());
  // The old selection is of the other kind. With both pointers cleared, FillGradeLists starts at
  // the first grade of the kind now shown.
  materialGrade = nullptr;
  material->currentGrade = nullptr;
  FillGradeLists();
  RefreshDimensionsFrame();
  UpdateSectionDrawing();
}

// Asks until refusal returns an empty message or the user cancels. The refused name is offered
// again for correction. An empty result means cancelled to the callers, so a refusal function has
// to turn an empty name down itself.
QString TFormVeskTimberMaterialEditor::AskName(const QString& caption, const QString& label,
                                               const std::function<QString(const QString&)>& refusal) {
  QString name;
  for (;;) {
    TFormVeskRename prompt(this);
    prompt.formCaption = caption;
    prompt.labelCaption = label;
    prompt.newName = name;
    prompt.upperCase = false;
    prompt.veskSystemData = veskSystemData();
    if (prompt.exec() != QDialog::Accepted) return QString();
    name = prompt.newName;
    const QString message = refusal(name);
    if (message.isEmpty()) return name;
    ShowMessageNoDimmer(message, helpKeyword);
  }
}

// Records the selection in the library and, by name, in this dialog. It has to run right before a
// child dialog opens and after the selection is final; a grade just created must already be in
// materialGrade, or the wrong name would be searched for afterwards.
void TFormVeskTimberMaterialEditor::StoreCurrentSelection() {
  if (timberLibrary()) timberLibrary()->currentMaterial = material;
  if (material) {
    material->currentGrade = materialGrade;
    material->currentCode = materialCode;
  }
  // A child's Cancel may free these objects: their names find them again.
  p_HeldMaterialName = material ? material->name() : QString();
  p_HeldGradeName = materialGrade ? materialGrade->name() : QString();
  // The name alone doesn't identify a grade, so its kind is kept with it.
  p_HeldInGrade = materialGrade && materialGrade->useInGrade();
  p_HeldCodeName = materialCode ? materialCode->name() : QString();
}

void TFormVeskTimberMaterialEditor::RetakeItems() { RestoreCurrentSelection(); }

// Finds the selection again after the library objects may have been replaced. Everything that
// points at old objects is released first: the viewer, then the preview object, then the sizes
// frame. Only then are the new objects looked up by the held names.
void TFormVeskTimberMaterialEditor::RestoreCurrentSelection() {
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
  p_TimberData.reset();
  // What the frame held may be gone.
  FrameDimensions->timberMaterial = nullptr;
  FrameDimensions->timberGrade = nullptr;
  FrameDimensions->dimensionsCollection = nullptr;
  VeskTimberMaterialCollectionClass* library = timberLibrary();
  // If the name is gone, material becomes null, and SelectMaterial below then takes the first
  // material of the library, if there is one.
  material = library ? library->GetMaterialByName(p_HeldMaterialName) : nullptr;
  materialGrade = nullptr;
  materialCode = nullptr;
  if (material) {
    material->currentCode = material->GetCodeByName(p_HeldCodeName);
    material->currentGrade = nullptr;
    for (int i = 1; i <= material->numberOfGrades(); ++i)
      if (material->GetGrade(i)->name() == p_HeldGradeName && material->GetGrade(i)->useInGrade() == p_HeldInGrade)
        material->currentGrade = material->GetGrade(i);
    materialGrade = material->currentGrade;
    materialCode = material->currentCode;
  }
  p_Filling = true;
  SelectMaterial(material);
  p_Filling = false;
  // The lists are rebuilt here, and FillGradeLists keeps the grade or code just found because its
  // name is still the selected one.
  UpdateMaterialControls();
  UpdateSectionDrawing();
}

// Adds an in-grade grade and lets the user edit it in place. The grade is already in the material
// while the dialog runs, so a cancel has to take it out again. The result is true when the dialog
// was accepted, which ApplyIngradeClicked relies on.
bool TFormVeskTimberMaterialEditor::CreateTimberGrade(bool copy) {
  if (!material || material->manufactured() || !material->useInGrade() || libraryReadOnly()) return false;
  if (copy && !materialGrade) return false;
  TimberMaterialClass* m = material;
  const QString name = AskName(copy ? QStringLiteral("Copy current timber grade") : QStringLiteral("Create new timber grade"),
                               QStringLiteral("New grade name"),
                               [m](const QString& n) { return VeskTimberGradeRules::NewGradeNameRefusal(*m, n); });
  if (name.isEmpty()) return false;
  TimberGradeClass* grade = material->CreateAndAddGrade();
  // Pasted before the name and the in-grade flag are set, so the new name and flag have the last
  // word over anything copied.
  if (copy) materialGrade->PastePropertiesTo(grade, false);
  grade->setName(name);
  grade->setUseInGrade(true);
  materialGrade = grade;
  // Called after materialGrade has been changed, so the held name is that of the new grade.
  StoreCurrentSelection();
  TFormVeskTimberGradeEditor dialog(this);
  dialog.material = material;
  dialog.materialGrade = grade;
  dialog.markDesignMethod = markDesignMethod;
  dialog.materialCodeType = JobMaterialCode();
  const bool accepted = RunChildDialog(dialog) == QDialog::Accepted;
  // The pointer member may have been renewed while the dialog ran; the local m from above isn't
  // used any more after this point.
  if (!material) return false;
  // The grade this command made: in-grade, of exactly that name (a standard
  // grade may share it), found again after the dialog's restore.
  grade = nullptr;
  for (int i = 1; i <= material->numberOfGrades(); ++i)
    if (material->GetGrade(i)->useInGrade() && material->GetGrade(i)->name() == name) grade = material->GetGrade(i);
  // Without the null test a grade already gone after the restore would be removed a second time.
  // The cleared pointers make the list fall back to its first entry.
  if (!accepted) {
    if (grade) material->RemoveGrade(grade);
    materialGrade = nullptr;
    material->currentGrade = nullptr;
    FillGradeLists();
    RefreshDimensionsFrame();
    UpdateSectionDrawing();
    return false;
  }
  // A new grade is brought up to date with each depth and width of the material; the last argument
  // tells the two apart, true for a depth and false for a width. A copied grade skips this step.
  if (grade && !copy) {
    VeskDimensionsCollectionClass* dims = material->dimensionsCollection();
    for (int i = 1; i <= dims->numberOfDepths(); ++i) grade->UpdateNormalisationList(dims->GetDepth(i), true, true);
    for (int i = 1; i <= dims->numberOfWidths(); ++i) grade->UpdateNormalisationList(dims->GetWidth(i), true, false);
  }
  materialGrade = grade;
  material->currentGrade = grade;
  FillGradeLists();
  RefreshDimensionsFrame();
  UpdateSectionDrawing();
  return true;
}

// Opens the editor that suits the timber type. The special editors derive from the general one, so
// the three fields are set once through the base pointer. The cases have to match those in
// CreateManufacturedCode, so that each editor gets the kind of code it was made for.
int TFormVeskTimberMaterialEditor::RunCodeDialog() {
  std::unique_ptr<TFormVeskTimberManufacturedCodeEditor> dialog;
  switch (material->typeOfTimber()) {
    case MCL: dialog = std::make_unique<TFormVeskTimberCrossLamCodeEditor>(this); break;
    case MTB: dialog = std::make_unique<TFormVeskTimberZorIredCodeEditor>(this); break;
    case PWB: dialog = std::make_unique<TFormVeskTimberWebbedBeamCodeEditor>(this); break;
    default: dialog = std::make_unique<TFormVeskTimberManufacturedCodeEditor>(this); break;
  }
  dialog->material = material;
  dialog->materialCode = materialCode;
  dialog->markDesignMethod = markDesignMethod;
  return RunChildDialog(*dialog);
}

// Works like CreateTimberGrade, for codes: the code is added first, edited in place and removed
// again on cancel. AddMaterial uses the result to decide whether a new manufactured material may
// stay.
bool TFormVeskTimberMaterialEditor::CreateManufacturedCode(bool copy) {
  if (!material || !material->manufactured() || libraryReadOnly()) return false;
  if (copy && !materialCode) return false;
  TimberMaterialClass* m = material;
  const QString name = AskName(
      copy ? QStringLiteral("Copy current timber manufactured code") : QStringLiteral("Create new timber manufactured code"),
      QStringLiteral("New manufactured code name"), [m](const QString& n) {
        if (n.isEmpty()) return QStringLiteral("No manufactured code name has been entered");
        // Names must be unique within the material, because the new code is found again by its
        // name alone after the dialog.
        if (m->CodeNameAlreadyExists(n, nullptr))
          return QStringLiteral("The manufactured code name '%1' already exists.").arg(n);
        return QString();
      });
  if (name.isEmpty()) return false;
  ManufacturedCodeClass* code = nullptr;
  switch (material->typeOfTimber()) {
    case MCL: code = material->CreateAndAddCrossLamCode(); break;
    case MTB: code = material->CreateAndAddZorIredCode(); break;
    case PWB: code = material->CreateAndAddWebbedBeamCode(); break;
    default: code = material->CreateAndAddIBeamCode(); break;
  }
  // The name is set after the paste, so a copy doesn't end up under the name of its source.
  if (copy) materialCode->PastePropertiesTo(code, false);
  code->setName(name);
  materialCode = code;
  StoreCurrentSelection();
  const bool accepted = RunCodeDialog() == QDialog::Accepted;
  if (!material) return false;
  // The address from before the dialog may be out of date, so the code is looked up again before
  // it is removed or selected.
  code = material->GetCodeByName(name);
  if (!accepted && code) {
    material->RemoveCode(code);
    code = nullptr;
  }
  // After a cancel both pointers are null, and FillGradeLists then selects the first code left, if
  // the material has one.
  materialCode = code;
  material->currentCode = code;
  FillGradeLists();
  UpdateSectionDrawing();
  return accepted;
}

// Creates a material through a child dialog and selects it. A manufactured one must also get its
// first code in the same command; if that is given up, the new material is removed and the former
// one is selected again.
void TFormVeskTimberMaterialEditor::AddMaterial() {
  if (!materialCollection || libraryReadOnly()) return;
  StoreCurrentSelection();
  // A copy is needed: CreateManufacturedCode stores the selection again and overwrites the held
  // name with that of the new material.
  const QString beforeName = p_HeldMaterialName;
  TFormVeskCreateNewMaterial dialog(this);
  dialog.spanMaterialType = smt_Timber;
  dialog.editMode = false;
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  auto* created = dynamic_cast<TimberMaterialClass*>(dialog.veskMaterial);
  if (!created) return;
  created->UpdateTreatmentList();
  material = created;
  // Grade and code still belong to the former material. Left in place, their names would steer the
  // choice in the new material's lists.
  materialGrade = nullptr;
  materialCode = nullptr;
  SelectMaterial(created);
  UpdateMaterialControls();
  if (created->manufactured() && !CreateManufacturedCode(false)) {
    // A manufactured material never stands without a code.
    material = timberLibrary()->GetMaterialByName(created->name());
    if (material) timberLibrary()->RemoveMaterial(material);
    material = timberLibrary()->GetMaterialByName(beforeName);
  }
  const VeskSystemDataClass* s = veskSystemData();
  // Sorted once the material has its final place in or out of the library. SelectMaterial then
  // rebuilds the list, which follows the library's order.
  if (s) timberLibrary()->SortMaterials(s->systemData.DisplayMaterialInOrder);
  SelectMaterial(material);
  UpdateMaterialControls();
  UpdateSectionDrawing();
}

void TFormVeskTimberMaterialEditor::EditMaterial() {
  if (!material || libraryReadOnly()) return;
  StoreCurrentSelection();
  TFormVeskCreateNewMaterial dialog(this);
  dialog.spanMaterialType = smt_Timber;
  dialog.editMode = true;
  dialog.veskMaterial = material;
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  // The dialog's own field is read back instead of relying on the pointer given to it. If it holds
  // no timber material the result is null, and SelectMaterial takes the first one.
  material = dynamic_cast<TimberMaterialClass*>(dialog.veskMaterial);
  if (material) material->UpdateTreatmentList();
  const VeskSystemDataClass* s = veskSystemData();
  // A new name can change the position of the material, so the library is sorted before the list
  // is rebuilt.
  if (s) timberLibrary()->SortMaterials(s->systemData.DisplayMaterialInOrder);
  SelectMaterial(material);
  UpdateMaterialControls();
  UpdateSectionDrawing();
}

// Copies the material with no child editor, so no selection has to be stored for a restore. An
// empty name means the user cancelled, and nothing has been added up to then.
void TFormVeskTimberMaterialEditor::CopyTimberMaterial() {
  if (!material || libraryReadOnly()) return;
  VeskTimberMaterialCollectionClass* library = timberLibrary();
  const QString name = AskName(QStringLiteral("Copy current timber material"), QStringLiteral("New material name"),
                               [library](const QString& n) {
                                 return VeskTimberGradeRules::CopiedMaterialNameRefusal(*library, n);
                               });
  if (name.isEmpty()) return;
  TimberMaterialClass* copy = library->CreateAndAddMaterial();
  material->PastePropertiesTo(copy, true);
  // The new name is set after the paste, which could otherwise put the source's name back.
  copy->setName(name);
  material = copy;
  materialGrade = nullptr;
  materialCode = nullptr;
  SelectMaterial(copy);
  UpdateMaterialControls();
  UpdateSectionDrawing();
}

void TFormVeskTimberMaterialEditor::DeleteMaterial() {
  if (!material || libraryReadOnly()) return;
  if (!ConfirmDeletion(QStringLiteral("the selected material?"))) return;
  timberLibrary()->RemoveMaterial(material);
  // The pointers are cleared before anything is refreshed, since the refresh reads names through
  // them. SelectMaterial with null then moves to the first material left, or to none.
  material = nullptr;
  materialGrade = nullptr;
  materialCode = nullptr;
  SelectMaterial(nullptr);
  UpdateMaterialControls();
  UpdateSectionDrawing();
}

// Removes the selected code or in-grade grade after a question. The list is refilled afterwards
// and moves to its first entry.
void TFormVeskTimberMaterialEditor::DeleteGrade() {
  if (!material || libraryReadOnly()) return;
  if (material->manufactured()) {
    // The last code stays: with two codes one may go, with one the command returns.
    if (!materialCode || material->numberOfCodes() < 2) return;
    if (!ConfirmDeletion(QStringLiteral("the selected manufactured code?"))) return;
    material->RemoveCode(materialCode);
    materialCode = nullptr;
    material->currentCode = nullptr;
  } else {
    // Standard grades can't be deleted here, as the material has to be in in-grade mode, and the
    // last in-grade grade is kept in the same way as the last code.
    if (!materialGrade || !material->useInGrade() || material->numberOfInGrades() < 2) return;
    if (!ConfirmDeletion(QStringLiteral("the selected grade?"))) return;
    material->RemoveGrade(materialGrade);
    materialGrade = nullptr;
    material->currentGrade = nullptr;
  }
  FillGradeLists();
  RefreshDimensionsFrame();
  UpdateSectionDrawing();
}

// Edits the selected grade or code, from the button or from Timer1. The selection is stored before
// the editor opens, so that a cancelled child can be followed by a restore by name.
void TFormVeskTimberMaterialEditor::EditGrade() {
  if (!material) return;
  StoreCurrentSelection();
  if (material->manufactured()) {
    // The list is rebuilt after an accepted edit, so its texts and colours follow the code as it
    // is now.
    if (RunCodeDialog() == QDialog::Accepted) FillGradeLists();
  } else {
    if (!materialGrade) return;
    TFormVeskTimberGradeEditor dialog(this);
    dialog.material = material;
    dialog.materialGrade = materialGrade;
    dialog.markDesignMethod = markDesignMethod;
    dialog.materialCodeType = JobMaterialCode();
    RunChildDialog(dialog);
  }
  UpdateSectionDrawing();
}

void TFormVeskTimberMaterialEditor::EditSizeFormat() {
  if (!material) return;
  StoreCurrentSelection();
  TFormVeskMaterialSizeFormatEditor dialog(this);
  dialog.spanMaterialType = smt_Timber;
  dialog.veskMaterial = material;
  // The format affects just the size text and the drawing, and UpdateSectionDrawing renews both.
  if (RunChildDialog(dialog) == QDialog::Accepted) UpdateSectionDrawing();
}

void TFormVeskTimberMaterialEditor::EditSizePreferences() {
  // Manufactured materials have no size list in this dialog, so there are no preferences to set
  // for them.
  if (!material || material->manufactured()) return;
  StoreCurrentSelection();
  TFormVeskDimensionsPreferencesEditor dialog(this);
  dialog.dimensionsCollection = material->dimensionsCollection();
  dialog.timbeCollection = true;
  RunChildDialog(dialog);
}

void TFormVeskTimberMaterialEditor::EditGradePreferences() {
  if (!material || material->manufactured()) return;
  StoreCurrentSelection();
  TFormVeskGradePreferencesEditor dialog(this);
  dialog.timberMaterial = material;
  // The preference decides the background colour of the entries, so the lists have to be built
  // again.
  if (RunChildDialog(dialog) == QDialog::Accepted) FillGradeLists();
}

void TFormVeskTimberMaterialEditor::EditTreatments() {
  // With no treatments there would be nothing to edit; UpdateActions disables the button by the
  // same count.
  if (!material || material->numberOfTreatments() == 0) return;
  StoreCurrentSelection();
  TFormVeskMaterialTreatmentEditor dialog(this);
  dialog.spanMaterialType = smt_Timber;
  dialog.material = material;
  RunChildDialog(dialog);
}

void TFormVeskTimberMaterialEditor::EditDynamics() {
  // Drops a pending automatic opening, so a user who presses the button first doesn't get the same
  // editor a second time.
  Timer1->stop();
  if (!material) return;
  StoreCurrentSelection();
  TFormVeskMaterialDynamicFactorsEditor dialog(this);
  dialog.spanMaterialType = smt_Timber;
  dialog.material = material;
  RunChildDialog(dialog);
}

void TFormVeskTimberMaterialEditor::SortMaterialList(int order) {
  // The list is rebuilt only when the order was applied; the selected material is passed along and
  // stays marked at its new place.
  if (ApplyMaterialOrder(order, MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser))
    FillMaterialList(material);
}

void TFormVeskTimberMaterialEditor::EditMaterialListOrder() {
  StoreCurrentSelection();
  TFormVeskMaterialListOrderEditor dialog(this);
  dialog.spanMaterialType = smt_Timber;
  // Read after the dialog has closed, so material is the current pointer even if the child
  // replaced the objects.
  if (RunChildDialog(dialog) == QDialog::Accepted) FillMaterialList(material);
}

// Sets the buttons from the selection and the read-only state. It mirrors the tests inside the
// commands, so a condition changed in one place has to be changed in the other as well.
void TFormVeskTimberMaterialEditor::UpdateActions() {
  const bool editable = materialCollection && !libraryReadOnly();
  const bool has = material != nullptr;
  const bool manufactured = has && material->manufactured();
  // In a read-only library OK stays available without a material, so the dialog can still be left
  // by it.
  btnOK->setEnabled(has || libraryReadOnly());
  btnAdd->setEnabled(editable);
  for (QPushButton* b : {btnCopy, btnDelete, btnEdit, btnEditSizeFormat, btnMaterialDynamicFactors})
    b->setEnabled(editable && has);
  if (manufactured) {
    btnAddGrade->setEnabled(editable && materialCode);
    btnCopyGrade->setEnabled(editable && materialCode);
    // The same limit as in DeleteGrade: the button goes off when one code is left.
    btnDeleteGrade->setEnabled(editable && materialCode && material->numberOfCodes() > 1);
    btnEditGrade->setEnabled(editable);
  } else {
    const bool inGrade = has && material->useInGrade();
    btnAddGrade->setEnabled(editable && inGrade);
    btnCopyGrade->setEnabled(editable && inGrade && materialGrade);
    btnDeleteGrade->setEnabled(editable && inGrade && materialGrade && material->numberOfInGrades() > 1);
    // Unlike adding, copying and deleting, editing is open for standard grades too, so the
    // in-grade flag isn't asked for.
    btnEditGrade->setEnabled(editable && materialGrade);
  }
  VeskDimensionsCollectionClass* dims = has ? material->dimensionsCollection() : nullptr;
  // Preferences need both depths and widths; the test on dims comes first because there may be no
  // collection.
  btnSizePreferences->setEnabled(editable && !manufactured && dims && dims->numberOfDepths() > 0 &&
                                 dims->numberOfWidths() > 0);
  btnGradePreferences->setEnabled(editable && has && !manufactured);
  btnMaterialTreatment->setEnabled(editable && has && material->numberOfTreatments() > 0);
  cbGrades->setEnabled(has);
  cbDefaultGrade->setEnabled(has && editable);
}

void TFormVeskTimberMaterialEditor::DisableEdits() {
  TFormVeskLibraryDialog::DisableEdits();
  // Browsing stays possible.
  for (QWidget* w : {static_cast<QWidget*>(cbMaterialName), static_cast<QWidget*>(gbGrades),
                     static_cast<QWidget*>(cbGrades), static_cast<QWidget*>(Panel23DView)})
    w->setEnabled(true);
  // Enabling the group box brings its buttons back as well, so they are switched off after it and
  // not before.
  for (QPushButton* b : gbGrades->findChildren<QPushButton*>()) b->setEnabled(false);
  cbDefaultGrade->setEnabled(false);
  // Read-only rather than disabled, so the values can still be selected and copied.
  for (QLineEdit* e : p_Edits) e->setReadOnly(true);
}

// Closes the dialog through a series of checks, each of which can keep it open: an invalid entry,
// data that fails validation without the user agreeing to close, and a failed save.
void TFormVeskTimberMaterialEditor::ActionOKExecute() {
  // Pressing Enter can trigger OK while an edit still has the focus. Moving the focus makes that
  // edit finish, so ebExit stores its value before the material is validated.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!validEntry) return;
  VeskSystemDataClass* s = veskSystemData();
  // The conditions are evaluated from left to right: without a material or in a read-only library
  // nothing is validated, and the question is asked only after validation has failed.
  if (material && !libraryReadOnly() && !material->ValidateAllData(this, s, true) && !CloseAnyway()) return;
  VeskTimberMaterialCollectionClass* library = timberLibrary();
  // Only the outermost editor given a job model tells it and writes.
  if (savesAtOK() && library && library->modified()) {
    if (auto* model = dynamic_cast<VeskModelClass*>(veskModel())) model->UpdateOnMaterialDataChanged(nullptr);
    // The timber sizes are updated before saving, so the written library contains them.
    library->UpdateTimberSizes();
    // A failed save returns before accept, so the dialog stays open and the changes aren't lost.
    if (!SaveLibraryAtOK()) return;
  }
  accept();
}
