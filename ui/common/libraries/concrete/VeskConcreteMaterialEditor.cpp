/*
 * Browses and edits the library of concrete materials, whose sizes in turn hold grades. Selection
 * runs downwards: SelectMaterial refills the names and arranges the fields for the concrete kind,
 * SelectSize refills the sizes, and ShowSizeProperties loads fields, grades and drawing and ends
 * in UpdateActions. Edits go straight into the library under the snapshot taken in
 * InitialiseControls. Before a child dialog that may change the library opens,
 * StoreCurrentSelection notes the names shown, and RetakeItems finds the objects again by them.
 * ReleasePreview belongs before any step that removes objects the drawing refers to.
 */
#include "VeskConcreteMaterialEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ConcreteData.h"
#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"
#include "SpanScheduleDataRecord.h"
#include "VeskColor.h"
#include "VeskConcreteGradeEditor.h"
#include "VeskConcreteMaterialExportEditor.h"
#include "VeskConcreteMaterialImportEditor.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskConcreteSizeEditing.h"
#include "VeskCreateNewConcreteMaterialSize.h"
#include "VeskCreateNewMaterial.h"
#include "VeskInputCheck.h"
#include "VeskLabel.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialKinds.h"
#include "VeskMaterialListOrderEditor.h"
#include "VeskMaterialOutlineEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskOpenGLViewer.h"
#include "VeskOutlineView.h"
#include "VeskRename.h"
#include "VeskSectionEditorParts.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberManufacturedCodeEditor.h"

namespace {

using CF = VeskConcreteField;


// Names of sizes count letter case: two sizes may differ only in it.
ConcreteMaterialSizeClass* SizeNamed(const ConcreteMaterialClass* m, const QString& name) {
  // Testing m in the loop condition lets callers pass a null material and get null back. Of two
  // sizes with the same name the first is returned.
  for (int i = 1; m && i <= m->numberOfSizes(); ++i)
    if (m->GetSize(i)->name() == name) return m->GetSize(i);
  return nullptr;
}

// Reads the object pointer kept in a row, null for index -1. The way back from a void pointer is
// unchecked, so T must be the very type the row was filled with; a derived size has to be stored
// as a ConcreteMaterialSizeClass pointer.
template <class T>
T* ItemOf(const QComboBox* list, int i) {
  return i >= 0 ? static_cast<T*>(list->itemData(i).value<void*>()) : nullptr;
}

}  // namespace

TFormVeskConcreteMaterialEditor::TFormVeskConcreteMaterialEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  spanMaterialType = smt_Concrete;
  setWindowTitle(QStringLiteral("Concrete material editor"));
  resize(854, 621);
  auto* main = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  auto* names = new QVBoxLayout;
  names->addWidget(new QLabel(QStringLiteral("Material name"), PanelMain));
  cbMaterialName = new QComboBox(PanelMain);
  cbMaterialName->setObjectName(QStringLiteral("cbMaterialName"));
  cbMaterialName->setToolTip(QStringLiteral("Select of the list of available section types to edit or revise."));
  names->addWidget(cbMaterialName);
  ebSectionType = new QLineEdit(PanelMain);
  ebSectionType->setObjectName(QStringLiteral("ebSectionType"));
  ebSectionType->setReadOnly(true);
  ebSectionType->setFocusPolicy(Qt::NoFocus);
  names->addWidget(ebSectionType);
  names->addStretch(1);
  top->addLayout(names, 1);

  const VeskSectionPreviewParts preview =
      BuildSectionPreview(this, PanelMain, [this] { PaintCrossSection(); }, [this] { ToggleDraw2D(); });
  Panel23DView = preview.panel;
  pbCrossSection = preview.surface;
  ppmDraw2D3D = preview.menu;
  MenuItemDraw2D3D = preview.item;
  top->addWidget(Panel23DView);

  auto* lists = new QVBoxLayout;
  // Builds one group box with its two lists and four buttons. The lists come in by reference and
  // the buttons by address, so the members of the editor are set in here; captions and buttons are
  // paired by position.
  auto makeGroup = [&](const QString& title, QComboBox*& available, QComboBox*& fallback, const char* availableName,
                       const char* fallbackName, std::array<QPushButton**, 4> buttons,
                       std::array<const char*, 4> captionsOf) {
    auto* group = new QGroupBox(title, PanelMain);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Available"), group), 0, 0);
    available = new QComboBox(group);
    available->setObjectName(QString::fromLatin1(availableName));
    grid->addWidget(available, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Default"), group), 1, 0);
    fallback = new QComboBox(group);
    fallback->setObjectName(QString::fromLatin1(fallbackName));
    grid->addWidget(fallback, 1, 1);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
      *buttons[i] = new QPushButton(QString::fromLatin1(captionsOf[i]), group);
      row->addWidget(*buttons[i]);
    }
    grid->addLayout(row, 2, 0, 1, 2);
    lists->addWidget(group);
  };
  makeGroup(QStringLiteral(" Material sizes "), cbMaterialSize, cbDefaultMaterialSize, "cbMaterialSize",
            "cbDefaultMaterialSize", {&btnAddSize, &btnCopySize, &btnDeleteSize, &btnSortSizes},
            {"Add", "Copy", "Delete", "Sort"});
  makeGroup(QStringLiteral(" Grades "), cbGrades, cbDefaultGrade, "cbGrades", "cbDefaultGrade",
            {&btnAddGrade, &btnCopyGrade, &btnDeleteGrade, &btnEditGrade}, {"Add", "Copy", "Delete", "Edit"});
  top->addLayout(lists, 1);
  main->addLayout(top);

  // The property fields: two columns of plain fields, then the axis grid.
  auto* body = new QGridLayout;
  // Filled while it still has no parent; main->addLayout further down takes ownership and places
  // it below the plain fields.
  auto* axisGrid = new QGridLayout;
  BuildSectionFields(PanelMain, body, axisGrid, fields, captions, units, [this](CF f) { LeaveField(f); });
  p_AxisGrid = axisGrid;
  BuildSectionAxisHeadings(PanelMain, axisGrid, axisHeadings, columnHeadings);
  // Entries of fields can be null, which is tested here and again where the decimals are set.
  for (QLineEdit* f : fields)
    if (f) f->installEventFilter(this);
  main->addLayout(body);
  main->addLayout(axisGrid);
  chbPreference = new QCheckBox(QStringLiteral("Preferred material size"), PanelMain);
  chbPreference->setObjectName(QStringLiteral("chbPreference"));
  chbPreference->setToolTip(QStringLiteral("Use this section as the preferred or Defalut size"));
  main->addWidget(chbPreference);
  auto* formatRow = new QHBoxLayout;
  formatRow->addWidget(new QLabel(QStringLiteral("Size format"), PanelMain));
  ebSizeFormat = new QLineEdit(PanelMain);
  ebSizeFormat->setObjectName(QStringLiteral("ebSizeFormat"));
  ebSizeFormat->setReadOnly(true);
  ebSizeFormat->setFocusPolicy(Qt::NoFocus);
  formatRow->addWidget(ebSizeFormat, 1);
  btnAddMaterial = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopyMaterial = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDeleteMaterial = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnEditMaterial = new QPushButton(QStringLiteral("&Edit"), PanelMain);
  btnOutline = new QPushButton(QStringLiteral("Outline"), PanelMain);
  for (QPushButton* b : {btnAddMaterial, btnCopyMaterial, btnDeleteMaterial, btnEditMaterial, btnOutline})
    formatRow->addWidget(b);
  main->addLayout(formatRow);
  auto* commands = new QHBoxLayout;
  btnSizeFormat = new QPushButton(QStringLiteral("Size &format"), PanelMain);
  btnSizeFormat->setToolTip(QStringLiteral("Change the display format of the current material"));
  btnImport = new QPushButton(QStringLiteral("&Import"), PanelMain);
  btnImport->setToolTip(QStringLiteral("Import Material data from a spreadsheet file (CSV format)"));
  btnExport = new QPushButton(QStringLiteral("E&xport"), PanelMain);
  btnExport->setToolTip(QStringLiteral("Export the current material to a spreadsheet file (CSV format)"));
  btnCalculate = new QPushButton(QStringLiteral("&Calculate"), PanelMain);
  btnCalculate->setToolTip(
      QStringLiteral("To calculate Section properties, Enter the highlighted values and click calculated"));
  btnTreatment = new QPushButton(QStringLiteral("&Treatment"), PanelMain);
  btnDynamics = new QPushButton(QStringLiteral("Dynamics"), PanelMain);
  for (QPushButton* b : {btnSizeFormat, btnImport, btnExport, btnCalculate, btnTreatment, btnDynamics})
    commands->addWidget(b);
  commands->addStretch(1);
  main->addLayout(commands);
  WatchButtonPresses();
  ppmMaterialList =
      BuildMaterialOrderMenu(cbMaterialName, MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser,
                             MenuItemEditListOrder, [this](int order) { SortMaterialList(order); },
                             [this] { EditMaterialListOrder(); });

  ppmSizes = BuildSectionSortMenu(this, sortItems, sortActions, [this](int order) { SortSizesBy(order); });
  // Both size lists share one menu, and the captured list tells where to open it. Whether the
  // signal comes at all depends on the policy that UpdateSizeSortMenu sets.
  for (QComboBox* list : {cbMaterialSize, cbDefaultMaterialSize})
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& p) { ppmSizes->popup(list->mapToGlobal(p)); });
  // InitialiseControls starts this single shot instead of opening the dynamics dialog itself, so
  // the child opens from the event loop once initialisation has returned.
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (InputValidationCodes.Contains(icc_ConcreteDynamicFactors)) EditDynamics();
  });

  // activated is emitted for a choice by the user only, so filling the lists from code does not
  // run these handlers.
  connect(cbMaterialName, &QComboBox::activated, this, [this](int i) { ChooseMaterial(i); });
  connect(cbMaterialSize, &QComboBox::activated, this, [this](int i) {
    auto* s = ItemOf<ConcreteMaterialSizeClass>(cbMaterialSize, i);
    if (!s || !material) return;
    materialSize = s;
    // Remembered in the material, so that ChooseMaterial comes back to this size later.
    material->setCurrentSize(s);
    ShowSizeProperties();
  });
  connect(cbDefaultMaterialSize, &QComboBox::activated, this, [this](int i) {
    if (material && !libraryReadOnly())
      material->setDefaultSize(ItemOf<ConcreteMaterialSizeClass>(cbDefaultMaterialSize, i));
  });
  connect(cbGrades, &QComboBox::activated, this, [this](int i) { ChooseGrade(i); });
  connect(cbDefaultGrade, &QComboBox::activated, this, [this](int i) {
    if (materialSize && !libraryReadOnly())
      materialSize->setDefaultGrade(ItemOf<ConcreteMaterialGradeClass>(cbDefaultGrade, i));
  });
  connect(chbPreference, &QCheckBox::clicked, this, [this](bool on) {
    if (!materialSize || libraryReadOnly()) return;
    materialSize->setPreference(on);
    // The rows are marked by preference, so both lists are filled again to show the change; the
    // same size stays selected.
    FillSizeLists(materialSize);
  });
  connect(btnAddMaterial, &QPushButton::clicked, this, [this] { AddMaterial(); });
  connect(btnEditMaterial, &QPushButton::clicked, this, [this] { EditMaterial(); });
  connect(btnCopyMaterial, &QPushButton::clicked, this, [this] { CopyMaterial(); });
  connect(btnDeleteMaterial, &QPushButton::clicked, this, [this] { DeleteMaterial(); });
  connect(btnOutline, &QPushButton::clicked, this, [this] { EditOutline(); });
  connect(btnAddSize, &QPushButton::clicked, this, [this] { OpenCreateSizeDialog(VeskNewSizeMode::fem_Create); });
  connect(btnCopySize, &QPushButton::clicked, this, [this] { OpenCreateSizeDialog(VeskNewSizeMode::fem_Copy); });
  connect(btnDeleteSize, &QPushButton::clicked, this, [this] { DeleteSize(); });
  connect(btnSortSizes, &QPushButton::clicked, this, [this] { ppmSizes->popup(QCursor::pos()); });
  connect(btnAddGrade, &QPushButton::clicked, this, [this] { CreateGrade(false); });
  connect(btnCopyGrade, &QPushButton::clicked, this, [this] { CreateGrade(true); });
  connect(btnDeleteGrade, &QPushButton::clicked, this, [this] { DeleteGrade(); });
  connect(btnEditGrade, &QPushButton::clicked, this, [this] { EditGrade(); });
  connect(btnCalculate, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(btnSizeFormat, &QPushButton::clicked, this, [this] { EditSizeFormat(); });
  connect(btnTreatment, &QPushButton::clicked, this, [this] { EditTreatments(); });
  connect(btnDynamics, &QPushButton::clicked, this, [this] { EditDynamics(); });
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportData(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { ExportData(); });
}

// Detaches the viewer while p_ConcreteData still exists; child widgets are deleted only later, in
// the QWidget destructor.
TFormVeskConcreteMaterialEditor::~TFormVeskConcreteMaterialEditor() { ReleasePreview(); }

VeskConcreteMaterialCollectionClass* TFormVeskConcreteMaterialEditor::concreteLibrary() const {
  return materialCollection ? materialCollection->concreteCollection() : nullptr;
}

// ct_NotDef stands for no material, which lets the field tables be asked for a kind without a null
// test at each caller.
ConcreteType TFormVeskConcreteMaterialEditor::currentConcreteType() const {
  return material ? material->typeOfConcrete() : ct_NotDef;
}

void TFormVeskConcreteMaterialEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  VeskConcreteMaterialCollectionClass* library = concreteLibrary();
  const VeskSystemDataClass* s = veskSystemData();
  const int order = s ? s->systemData.DisplayMaterialInOrder : 0;
  // Sorted before the snapshot is taken, so that the snapshot holds the order shown on opening.
  if (library) library->SortMaterials(order);
  MenuItemSortAscending->setChecked(order == 0);
  MenuItemSortDescending->setChecked(order == 1);
  MenuItemSortUser->setChecked(order == 2);
  TakeSnapshot(libraryOfFamily().materialsUndoKind());
  // Started afresh at each opening with the database folder as the path. ImportData takes the
  // record back from its dialog after OK, so a second import goes on from there.
  p_SaveInitialData = TSaveInitialData{};
  if (VeskSystemDataClass* settings = veskSystemData()) p_SaveInitialData.FilePath = settings->dataBaseSystemPath();
  for (int i = 0; i < kConcreteFieldCount; ++i)
    if (fields[i]) fields[i]->setProperty("decimals", SectionFieldDecimals(VeskConcreteSizeFields::DecimalsOf(static_cast<CF>(i)), s));
  if (s) pbCrossSection->box().setColor(s->systemData.BackgroundColour);
  UpdateDrawMode();
  // A material preset by the caller is shown; null or an unknown one gives way to the first.
  SelectMaterial(material);
  ShowLibraryState();
  UpdateActions();
  // Started after the selection, because EditDynamics returns at once without a material.
  if (InputValidationCodes.Contains(icc_ConcreteDynamicFactors)) Timer1->start();
}

// Rebuilds the names and selects the row of m, or the first row if m is null or not found; an
// empty library gives -1. The member material is left alone, so SelectMaterial reads the outcome
// back from the box.
void TFormVeskConcreteMaterialEditor::FillMaterialList(ConcreteMaterialClass* m) {
  // The earlier state is put back at the end rather than false, so a fill that runs inside another
  // one does not lift the guard too soon.
  const bool filling = p_Filling;
  p_Filling = true;
  cbMaterialName->clear();
  VeskConcreteMaterialCollectionClass* library = concreteLibrary();
  int chosen = -1;
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i) {
    ConcreteMaterialClass* each = library->GetMaterial(i);
    cbMaterialName->addItem(each->name(), QVariant::fromValue(static_cast<void*>(each)));
    // The library counts from 1 and the box from 0, so material 3 is row 2.
    if (m && each == m) chosen = i - 1;
  }
  if (chosen < 0 && cbMaterialName->count() > 0) chosen = 0;
  cbMaterialName->setCurrentIndex(chosen);
  p_Filling = filling;
}

// Makes m current, or the first material when m is null or no longer in the library. Everything
// below it is refreshed as well, so this is the call to end on after materials have been added,
// removed or replaced.
void TFormVeskConcreteMaterialEditor::SelectMaterial(ConcreteMaterialClass* m) {
  FillMaterialList(m);
  material = ItemOf<ConcreteMaterialClass>(cbMaterialName, cbMaterialName->currentIndex());
  // The box settled on another material than the one asked for, so the size held cannot belong to
  // it.
  if (material != m) materialSize = nullptr;
  ebSectionType->setText(material ? ConcreteKindDescription(material->typeOfConcrete()) : QString());
  if (concreteLibrary()) concreteLibrary()->setCurrentMaterial(material);
  ArrangeFieldsForSectionType();
  // The size is kept only if the material finds that very object under its name; a size of another
  // material, even one with the same name, gives null and SelectSize takes the first. The name is
  // read through materialSize, so callers must clear or retake that pointer after the size has
  // been removed.
  SelectSize(material && materialSize && SizeNamed(material, materialSize->name()) == materialSize ? materialSize
                                                                                                  : nullptr);
}

void TFormVeskConcreteMaterialEditor::ChooseMaterial(int index) {
  auto* m = ItemOf<ConcreteMaterialClass>(cbMaterialName, index);
  // Choosing the material already shown changes nothing and leaves the current size as it is.
  if (!m || m == material) return;
  material = m;
  concreteLibrary()->setCurrentMaterial(m);
  ebSectionType->setText(ConcreteKindDescription(m->typeOfConcrete()));
  ArrangeFieldsForSectionType();
  // The size order belongs to the material, so it is applied when the material comes up.
  material->SortSizes(material->displaySizeInOrder());
  // Each material remembers the size last shown.
  SelectSize(material->currentSize());
}

// Fills the available and the default list in step, so the same row means the same size in both.
// Neither material nor materialSize is changed; SelectSize reads the choice back from the box.
void TFormVeskConcreteMaterialEditor::FillSizeLists(ConcreteMaterialSizeClass* s) {
  const bool filling = p_Filling;
  p_Filling = true;
  cbMaterialSize->clear();
  cbDefaultMaterialSize->clear();
  int chosen = -1, fallback = -1;
  for (int i = 1; material && i <= material->numberOfSizes(); ++i) {
    ConcreteMaterialSizeClass* each = material->GetSize(i);
    const QVariant data = QVariant::fromValue(static_cast<void*>(each));
    for (QComboBox* list : {cbMaterialSize, cbDefaultMaterialSize}) {
      list->addItem(each->name(), data);
      MarkNonPreferredSize(list, list->count() - 1, each->preference(), veskSystemData());
    }
    if (each == s) chosen = i - 1;
    if (material->defaultSize() == each) fallback = i - 1;
  }
  if (chosen < 0 && cbMaterialSize->count() > 0) chosen = 0;
  cbMaterialSize->setCurrentIndex(chosen);
  // Without a default among the sizes the first row is shown as default. This is display only:
  // setDefaultSize is called when the user picks an entry.
  cbDefaultMaterialSize->setCurrentIndex(fallback >= 0 ? fallback : (cbMaterialSize->count() ? 0 : -1));
  p_Filling = filling;
}

// The refilled list settles the choice: s if it is there, otherwise the first size, or null for a
// material without sizes. The outcome is also noted in the material for the next visit.
void TFormVeskConcreteMaterialEditor::SelectSize(ConcreteMaterialSizeClass* s) {
  FillSizeLists(s);
  materialSize = ItemOf<ConcreteMaterialSizeClass>(cbMaterialSize, cbMaterialSize->currentIndex());
  if (material) material->setCurrentSize(materialSize);
  UpdateSizeSortMenu();
  ShowSizeProperties();
}

// The grade is carried from size to size by p_GradeName, not by pointer. With N40 chosen, a size
// that lacks N40 shows its first grade; the name is not changed by that fallback, so a later size
// that has N40 shows it again. Of equal names the first is taken.
void TFormVeskConcreteMaterialEditor::FillGradeLists() {
  const bool filling = p_Filling;
  p_Filling = true;
  cbGrades->clear();
  cbDefaultGrade->clear();
  int chosen = -1, fallback = -1;
  for (int i = 1; materialSize && i <= materialSize->numberOfGrades(); ++i) {
    ConcreteMaterialGradeClass* each = materialSize->GetGrade(i);
    const QVariant data = QVariant::fromValue(static_cast<void*>(each));
    cbGrades->addItem(each->name(), data);
    cbDefaultGrade->addItem(each->name(), data);
    if (chosen < 0 && each->name() == p_GradeName) chosen = i - 1;
    if (materialSize->defaultGrade() == each) fallback = i - 1;
  }
  if (chosen < 0 && cbGrades->count() > 0) chosen = 0;
  cbGrades->setCurrentIndex(chosen);
  cbDefaultGrade->setCurrentIndex(fallback >= 0 ? fallback : (cbGrades->count() ? 0 : -1));
  // Read from the new rows, so a grade of the size shown before does not stay current.
  p_MaterialGrade = ItemOf<ConcreteMaterialGradeClass>(cbGrades, chosen);
  p_Filling = filling;
}

void TFormVeskConcreteMaterialEditor::ChooseGrade(int index) {
  p_MaterialGrade = ItemOf<ConcreteMaterialGradeClass>(cbGrades, index);
  // The name is what FillGradeLists looks for when another size is shown.
  if (p_MaterialGrade) p_GradeName = p_MaterialGrade->name();
  UpdateSectionDrawing();
  UpdateActions();
}

// Visibility, captions, hints and units depend on the concrete kind alone, so this runs when the
// material changes and not for each size. The kind is captured by value in the callbacks.
void TFormVeskConcreteMaterialEditor::ArrangeFieldsForSectionType() {
  const ConcreteType k = currentConcreteType();
  ArrangeSectionFields(fields, captions, units,
                       {[k](CF f) { return VeskConcreteSizeFields::Visible(f, k); },
                        [k](CF f) { return VeskConcreteSizeFields::Caption(f, k); },
                        [k](CF f) { return VeskConcreteSizeFields::Hint(f, k); },
                        [k](CF f) { return VeskConcreteSizeFields::Unit(f, k); }});
  ArrangeSectionAxisHeadings(
      axisHeadings, columnHeadings, [k](int a) { return VeskConcreteSizeFields::AxisHeading(a, k); },
      [k](CF f) { return VeskConcreteSizeFields::Visible(f, k); }, true);
  btnCalculate->setVisible(VeskConcreteSizeFields::CalculateShown(k));
  // An outline keeps the picture the button has.
  if (const QIcon picture = CalculatePicture(k); !picture.isNull()) {
    btnCalculate->setIcon(picture);
    btnCalculate->setIconSize(QSize(24, 24));
  }
}

QIcon TFormVeskConcreteMaterialEditor::CalculatePicture(ConcreteType k) {
  return SectionShapePicture(VeskConcreteSizeFields::CalculatePicture(k));
}

// Judges the stored value, not the text in the box, so a value that came with the library, or one
// put out of range by a change elsewhere, is marked as well. Without a size nothing is marked
// wrong.
void TFormVeskConcreteMaterialEditor::MarkField(CF f) {
  const ConcreteType k = currentConcreteType();
  MarkSectionField(
      field(f),
      materialSize &&
          !VeskConcreteSizeFields::Refusal(f, k, VeskConcreteSizeFields::Value(f, *materialSize), materialSize).isEmpty(),
      VeskConcreteSizeFields::IsCalculateInput(f, k));
}

bool TFormVeskConcreteMaterialEditor::FieldMarkedWrong(CF f) const { return SectionFieldMarkedWrong(field(f)); }

void TFormVeskConcreteMaterialEditor::ShowSizeProperties() {
  const bool editable = materialSize && !libraryReadOnly();
  // The mass shown is the mass stored: costs, export and self weight use it.
  std::function<double(CF)> value;
  // Set only when there is a size, since the lambda reads through materialSize.
  if (materialSize) value = [this](CF f) { return VeskConcreteSizeFields::Value(f, *materialSize); };
  ShowSectionFieldValues(fields, value, editable, [this](CF f) { MarkField(f); });
  chbPreference->setEnabled(editable);
  chbPreference->setChecked(materialSize && materialSize->preference());
  // FillGradeLists settles p_MaterialGrade, which the drawing and the button states read, so it
  // has to come before both.
  FillGradeLists();
  UpdateSectionDrawing();
  UpdateActions();
}

// Takes the typed text of one field: RefusalOfText reads and checks it, Store writes it into the
// size, and a refusal is reported. Returns true only if a value was stored, and false at once when
// there is no box, no size or a read-only library.
bool TFormVeskConcreteMaterialEditor::LeaveField(CF f) {
  QLineEdit* edit = field(f);
  if (!edit || !materialSize || p_Leaving || libraryReadOnly()) return false;
  // The message box takes the focus, which can make the same field finish editing again; this flag
  // turns that second entry away, so one refusal is not reported twice.
  p_Leaving = true;
  const ConcreteType k = currentConcreteType();
  const bool stored = LeaveSectionField(
      edit, VeskConcreteSizeFields::Value(f, *materialSize),
      [&](const QString& text, double& value) {
        return VeskConcreteSizeFields::RefusalOfText(f, k, text, materialSize, value);
      },
      [&](double value) { VeskConcreteSizeFields::Store(f, *materialSize, value); },
      [this](const QString& refusal) {
        // While a button is being pressed the field goes back silently.
        if (ignoreValidate) return;
        const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
        ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
      });
  if (stored) {
    // Some dimensions set the limits for the radii. Changing one can make Ro, Rw or Width right or
    // wrong although nobody touched them, so they are judged again.
    if (VeskConcreteSizeFields::MovesRadiusLimits(f, k))
      for (CF r : {CF::Ro, CF::Rw, CF::Width}) MarkField(r);
    // The density leaves the drawing as it is.
    if (f != CF::Density) UpdateSectionDrawing();
  }
  MarkField(f);
  p_Leaving = false;
  return stored;
}

// Works directly on the current size. A text returned is the reason for refusing; it is shown and
// the fields are not loaded again.
void TFormVeskConcreteMaterialEditor::Calculate() {
  if (!materialSize || libraryReadOnly()) return;
  const QString refusal = VeskConcreteSizeEditing::Calculate(*materialSize);
  if (!refusal.isEmpty()) {
    ShowMessageNoDimmer(refusal, helpKeyword);
    return;
  }
  // The results are in the size, not in the boxes, so the boxes are loaded from it again.
  ShowSizeProperties();
}

// Matches the sort menu to the material: which keys the kind has, which is in force and whether
// sorting is possible. It runs after a change of size or order, since both the number of sizes and
// the order can differ.
void TFormVeskConcreteMaterialEditor::UpdateSizeSortMenu() {
  const ConcreteType k = currentConcreteType();
  const int order = material ? material->displaySizeInOrder() : -1;
  const bool enabled =
      material && VeskConcreteSizeSortMenu::Enabled(material->numberOfSizes()) && !libraryReadOnly();
  ArrangeSectionSortMenu(
      sortItems, sortActions, order, enabled, [k](int key) { return VeskConcreteSizeSortMenu::Visible(key, k); },
      [k](int key) { return VeskConcreteSizeSortMenu::Caption(key, k); });
  btnSortSizes->setEnabled(enabled);
  // The connection to the menu stays in place; with NoContextMenu the list passes the right click
  // on to its parent, so the menu does not open while sorting is off.
  for (QComboBox* list : {cbMaterialSize, cbDefaultMaterialSize})
    list->setContextMenuPolicy(enabled ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void TFormVeskConcreteMaterialEditor::SortSizesBy(int order) {
  if (!material || !VeskConcreteSizeSortMenu::Enabled(material->numberOfSizes()) || libraryReadOnly()) return;
  // Stored in the material, so each material keeps its own order and ChooseMaterial can apply it
  // again.
  material->setDisplaySizeInOrder(order);
  material->SortSizes(order);
  UpdateSizeSortMenu();
  // The selected size is the same object at another row, so the lists are refilled but the fields
  // need no reload.
  FillSizeLists(materialSize);
}

void TFormVeskConcreteMaterialEditor::SortMaterialList(int order) {
  // Only the order of the names changes; material stays the same object, so a refill is enough and
  // size, grade and drawing stand.
  if (ApplyMaterialOrder(order, MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser))
    FillMaterialList(material);
}

void TFormVeskConcreteMaterialEditor::EditMaterialListOrder() {
  if (!concreteLibrary() || concreteLibrary()->numberOfMaterials() < 2) return;
  // Needed before the child runs, as its Cancel can replace the library objects and RetakeItems
  // then works from the names noted here.
  StoreCurrentSelection();
  TFormVeskMaterialListOrderEditor dialog(this);
  dialog.spanMaterialType = smt_Concrete;
  if (RunChildDialog(dialog) == QDialog::Accepted) FillMaterialList(material);
}

// Sets the buttons from four facts: library editable, material, size and grade present. The
// commands test their own conditions again, so a disabled button is not the only guard.
void TFormVeskConcreteMaterialEditor::UpdateActions() {
  const bool editable = materialCollection && !libraryReadOnly();
  const bool hasMaterial = material != nullptr;
  const bool hasSize = materialSize != nullptr;
  const bool hasGrade = p_MaterialGrade != nullptr;
  VeskConcreteMaterialCollectionClass* library = concreteLibrary();
  // In a read-only library OK stays available even without a material.
  btnOK->setEnabled(hasMaterial || libraryReadOnly());
  btnAddMaterial->setEnabled(editable);
  for (QPushButton* b : {btnCopyMaterial, btnDeleteMaterial, btnEditMaterial, btnSizeFormat, btnDynamics})
    b->setEnabled(editable && hasMaterial);
  // Only a user defined outline has an outline to edit; EditOutline makes the same test.
  btnOutline->setEnabled(editable && hasSize && currentConcreteType() == ct_UDO);
  btnAddSize->setEnabled(editable && hasMaterial);
  btnCopySize->setEnabled(editable && hasSize);
  // One size has to remain, so deletion needs at least two; DeleteSize makes the same test.
  btnDeleteSize->setEnabled(editable && hasSize && material->numberOfSizes() > 1);
  btnAddGrade->setEnabled(editable && hasSize);
  for (QPushButton* b : {btnCopyGrade, btnDeleteGrade, btnEditGrade}) b->setEnabled(editable && hasGrade);
  btnCalculate->setEnabled(editable && hasSize);
  btnTreatment->setEnabled(editable && hasMaterial && material->numberOfTreatments() > 0);
  btnImport->setEnabled(editable && hasMaterial);
  // Export only reads, so it is offered in a read-only library too.
  btnExport->setEnabled(materialCollection && library && library->numberOfMaterials() > 0);
  const bool orders = library && library->numberOfMaterials() > 1;
  for (QAction* a : {MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser, MenuItemEditListOrder})
    a->setEnabled(orders);
}

void TFormVeskConcreteMaterialEditor::DisableEdits() {
  TFormVeskLibraryDialog::DisableEdits();
  // Browsing stays possible.
  for (QComboBox* list : {cbMaterialName, cbMaterialSize, cbGrades}) list->setEnabled(true);
}

void TFormVeskConcreteMaterialEditor::StoreCurrentSelection() {
  // The grade editor takes its snapshot of the library's current material, so that must be the
  // material shown here; otherwise its Cancel would put back a different one.
  if (concreteLibrary()) concreteLibrary()->setCurrentMaterial(material);
  if (material) material->setCurrentSize(materialSize);
  // A child's Cancel may free these objects: their names find them again.
  p_HeldMaterialName = material ? material->name() : QString();
  p_HeldSizeName = materialSize ? materialSize->name() : QString();
  // Without a current grade the name noted last is kept.
  if (p_MaterialGrade) p_GradeName = p_MaterialGrade->name();
}

// Called when the library objects may have been replaced: the material is found by its name, then
// the size by its name within that material. A name that is not found gives null, and
// SelectMaterial falls back to the first entry. The grade follows through p_GradeName when
// FillGradeLists runs.
void TFormVeskConcreteMaterialEditor::RetakeItems() {
  // The drawing may still refer to the objects that were replaced, so it is dropped before
  // anything is looked up.
  ReleasePreview();
  p_MaterialGrade = nullptr;
  VeskConcreteMaterialCollectionClass* library = concreteLibrary();
  material = library ? library->GetMaterialByName(p_HeldMaterialName) : nullptr;
  materialSize = SizeNamed(material, p_HeldSizeName);
  SelectMaterial(material);
}

// Runs two dialogs in a row, one for the material and one for its first size, and undoes the
// material if the second is cancelled.
void TFormVeskConcreteMaterialEditor::AddMaterial() {
  VeskConcreteMaterialCollectionClass* library = concreteLibrary();
  if (!library || libraryReadOnly()) return;
  // Local copies of the names, because OpenCreateSizeDialog stores the selection again and so
  // overwrites the held names with those of the new material.
  const QString beforeName = material ? material->name() : QString();
  const QString beforeSize = materialSize ? materialSize->name() : QString();
  StoreCurrentSelection();
  TFormVeskCreateNewMaterial dialog(this);
  dialog.spanMaterialType = smt_Concrete;
  dialog.editMode = false;
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  auto* created = dynamic_cast<ConcreteMaterialClass*>(dialog.veskMaterial);
  // The cast also gives null for a null pointer, so a dialog that brings no concrete material ends
  // the command here.
  if (!created) return;
  const QString createdName = created->name();
  material = created;
  // The size of the material shown before must not be taken along to the new one.
  materialSize = nullptr;
  SelectMaterial(created);
  if (!OpenCreateSizeDialog(VeskNewSizeMode::fem_CreateFirst)) {
    // A material never stands without a size: the new one goes again.
    ReleasePreview();
    // Looked up by name, as the cancelled size step may have replaced the object behind created;
    // if it is gone already there is nothing to remove.
    if (ConcreteMaterialClass* again = library->GetMaterialByName(createdName)) library->RemoveMaterial(again);
    material = library->GetMaterialByName(beforeName);
    materialSize = SizeNamed(material, beforeSize);
  }
  const VeskSystemDataClass* s = veskSystemData();
  // Reached on both paths: a new material is sorted into place, and after an undo the old
  // selection is found again by the call below.
  if (s) library->SortMaterials(s->systemData.DisplayMaterialInOrder);
  SelectMaterial(material);
}

void TFormVeskConcreteMaterialEditor::EditMaterial() {
  if (!material || libraryReadOnly()) return;
  const QString sizeName = materialSize ? materialSize->name() : QString();
  StoreCurrentSelection();
  TFormVeskCreateNewMaterial dialog(this);
  dialog.spanMaterialType = smt_Concrete;
  dialog.editMode = true;
  dialog.veskMaterial = material;
  // Dropped before the dialog runs, because a change of kind in it re-creates the sizes that the
  // drawing refers to.
  ReleasePreview();
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  material = dynamic_cast<ConcreteMaterialClass*>(dialog.veskMaterial);
  // A new kind re-created the sizes: the one shown is found by name.
  materialSize = SizeNamed(material, sizeName);
  const VeskSystemDataClass* s = veskSystemData();
  // The name may have changed, and with it the place in the list, so the library is sorted before
  // the selection is shown.
  if (s) concreteLibrary()->SortMaterials(s->systemData.DisplayMaterialInOrder);
  SelectMaterial(material);
}

void TFormVeskConcreteMaterialEditor::CopyMaterial() {
  if (!material || libraryReadOnly()) return;
  QString name;
  // Asks until the name is accepted or the prompt is cancelled. A refused name is put into the
  // next prompt to be corrected, and nothing is created before the loop ends.
  for (;;) {
    TFormVeskRename prompt(this);
    prompt.formCaption = QStringLiteral("Copy current concrete material");
    prompt.labelCaption = QStringLiteral("New material name");
    prompt.newName = name;
    prompt.upperCase = false;
    prompt.veskSystemData = veskSystemData();
    if (prompt.exec() != QDialog::Accepted) return;
    name = prompt.newName;
    const QString refusal = CopiedMaterialNameRefusal(*concreteLibrary(), name);
    if (refusal.isEmpty()) break;
    ShowMessageNoDimmer(refusal, helpKeyword);
  }
  ConcreteMaterialClass* copy = concreteLibrary()->CreateAndAddMaterial();
  material->PastePropertiesTo(copy, true);
  // Set after the paste, so that the new name stands whatever the paste copied.
  copy->setName(name);
  material = copy;
  materialSize = nullptr;
  // Appended at the end, whatever the order: not sorted again.
  SelectMaterial(copy);
}

void TFormVeskConcreteMaterialEditor::DeleteMaterial() {
  if (!material || libraryReadOnly()) return;
  if (!ConfirmDeletion(QStringLiteral("the selected material?"))) return;
  // The drawing refers to the material, its size and its grade, so it is dropped before they go.
  ReleasePreview();
  concreteLibrary()->RemoveMaterial(material);
  material = nullptr;
  materialSize = nullptr;
  // Null selects the first material left, and FillGradeLists replaces p_MaterialGrade on the way
  // down.
  SelectMaterial(nullptr);
}

// Makes a size and, except for a copy, its first grade. Returns true if a size was made or an
// import went through, and false after a Cancel, when a size made here has been taken out again.
// AddMaterial relies on that answer to decide whether its new material may stay.
bool TFormVeskConcreteMaterialEditor::OpenCreateSizeDialog(VeskNewSizeMode mode) {
  if (!material || libraryReadOnly()) return false;
  // Kept by name, since a cancelled grade step can replace the size objects.
  const QString previousName = materialSize ? materialSize->name() : QString();
  StoreCurrentSelection();
  TFormVeskCreateNewConcreteMaterialSize dialog(this);
  dialog.material = material;
  dialog.editModeType = mode;
  dialog.p_SaveInitialData = p_SaveInitialData;
  if (RunChildDialog(dialog) != QDialog::Accepted) return false;
  ConcreteMaterialSizeClass* created = dialog.materialSize();
  if (mode == VeskNewSizeMode::fem_Copy) {
    // A copy takes the grades of the size it copies and asks for none.
    ConcreteMaterialSizeClass* source = SizeNamed(material, previousName);
    if (created && source && source != created) source->PastePropertiesTo(created, false);
    SelectSize(created);
    return created != nullptr;
  }
  // After an import there is no single new size: its first size is asked
  // for its first grade as a new one is.
  const bool imported = created == nullptr;
  if (imported) created = material->GetSize(1);
  if (!created) return false;
  // Both names are read now, because after a Cancel in CreateGrade the pointers may no longer be
  // good.
  const QString createdName = created->name();
  const QString materialName = material->name();
  materialSize = created;
  // Cleared so that the grade chosen in the earlier size does not steer the choice in the new one.
  p_GradeName.clear();
  SelectSize(created);
  if (!CreateGrade(false)) {
    // Imported sizes stay even if no grade is added; only a size made singly is removed again.
    if (imported) return true;
    // The grade editor's Cancel rebuilt the sizes: the new one by its name.
    ReleasePreview();
    material = concreteLibrary()->GetMaterialByName(materialName);
    if (ConcreteMaterialSizeClass* again = SizeNamed(material, createdName)) material->RemoveSize(again);
    materialSize = SizeNamed(material, previousName);
    SelectSize(materialSize);
    return false;
  }
  SelectSize(SizeNamed(material, createdName));
  return true;
}

void TFormVeskConcreteMaterialEditor::DeleteSize() {
  // Done ahead of the tests and the question, so that field messages come back even when nothing
  // is deleted.
  ignoreValidate = false;
  if (!material || !materialSize || material->numberOfSizes() < 2 || libraryReadOnly()) return;
  if (!ConfirmDeletion(QStringLiteral("the selected material size?"))) return;
  ReleasePreview();
  // The grade belongs to the size about to be removed, so its pointer is dropped with it.
  p_MaterialGrade = nullptr;
  material->RemoveSize(materialSize);
  materialSize = nullptr;
  SelectSize(nullptr);
}

// Adds a grade and opens the grade editor on it to set the strength. The grade exists before that
// editor takes its snapshot, so Cancel there does not remove it and this method has to. Returns
// true only if the grade is kept.
bool TFormVeskConcreteMaterialEditor::CreateGrade(bool copy) {
  if (!materialSize || libraryReadOnly()) return false;
  QString name;
  // The name is trimmed before the test, and a refused one is offered again in the next prompt;
  // Cancel leaves the size untouched.
  for (;;) {
    TFormVeskRename prompt(this);
    prompt.formCaption = copy ? QStringLiteral("Copy current concrete grade") : QStringLiteral("Create new concrete grade");
    prompt.labelCaption = QStringLiteral("New grade name");
    prompt.newName = name;
    prompt.upperCase = false;
    prompt.veskSystemData = veskSystemData();
    if (prompt.exec() != QDialog::Accepted) return false;
    name = prompt.newName.trimmed();
    const QString refusal = VeskConcreteSizeEditing::NewGradeNameRefusal(*materialSize, name);
    if (refusal.isEmpty()) break;
    if (name.isEmpty()) {
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
    } else {
      ShowMessageNoDimmer(refusal, helpKeyword);
    }
  }
  // Read before p_MaterialGrade moves on to the new grade; after a Cancel the earlier grade is
  // selected again by this name.
  const QString previousGrade = p_MaterialGrade ? p_MaterialGrade->name() : QString();
  ConcreteMaterialGradeClass* grade = materialSize->CreateAndAddGrade();
  if (copy && p_MaterialGrade) p_MaterialGrade->PastePropertiesTo(grade, true);
  grade->setName(name);
  p_MaterialGrade = grade;
  StoreCurrentSelection();
  TFormVeskConcreteGradeEditor dialog(this);
  dialog.materialGrade = grade;
  if (RunChildDialog(dialog) == QDialog::Accepted) {
    p_GradeName = name;
    FillGradeLists();
    UpdateSectionDrawing();
    UpdateActions();
    return true;
  }
  // The restore rebuilt the size with the new grade in it: the one this
  // command made is the last of exactly that name (a grade differing only
  // in letter case stays).
  ReleasePreview();
  p_MaterialGrade = nullptr;
  // The size was looked up again after the Cancel and can be null, in which case there is no grade
  // to take out.
  if (materialSize)
    if (ConcreteMaterialGradeClass* made = VeskConcreteSizeEditing::CreatedGrade(*materialSize, name))
      materialSize->RemoveGrade(made);
  p_GradeName = previousGrade;
  FillGradeLists();
  UpdateSectionDrawing();
  UpdateActions();
  return false;
}

void TFormVeskConcreteMaterialEditor::EditGrade() {
  if (!p_MaterialGrade || libraryReadOnly()) return;
  StoreCurrentSelection();
  TFormVeskConcreteGradeEditor dialog(this);
  dialog.materialGrade = p_MaterialGrade;
  RunChildDialog(dialog);
  // The strength may have changed or the objects may have been replaced, so the drawing is made
  // again however the dialog was closed.
  UpdateSectionDrawing();
}

void TFormVeskConcreteMaterialEditor::DeleteGrade() {
  if (!materialSize || !p_MaterialGrade || libraryReadOnly()) return;
  if (!ConfirmDeletion(QStringLiteral("the selected grade?"))) return;
  ReleasePreview();
  materialSize->RemoveGrade(p_MaterialGrade);
  p_MaterialGrade = nullptr;
  // Cleared so that the deleted name no longer picks a grade; FillGradeLists then shows the first
  // one left.
  p_GradeName.clear();
  FillGradeLists();
  UpdateSectionDrawing();
  UpdateActions();
}

void TFormVeskConcreteMaterialEditor::EditSizeFormat() {
  if (!material) return;
  StoreCurrentSelection();
  // The text in ebSizeFormat is made together with the drawing, so redrawing is what brings the
  // new format into view.
  if (RunMaterialSizeFormat(*this, smt_Concrete, material) == QDialog::Accepted) UpdateSectionDrawing();
}

void TFormVeskConcreteMaterialEditor::EditTreatments() {
  if (!material || material->numberOfTreatments() == 0) return;
  StoreCurrentSelection();
  RunMaterialTreatments(*this, smt_Concrete, material);
}

void TFormVeskConcreteMaterialEditor::EditDynamics() {
  // The button leads here as well, so a pending timer is stopped to keep the dialog from opening a
  // second time.
  Timer1->stop();
  if (!material) return;
  StoreCurrentSelection();
  RunMaterialDynamics(*this, smt_Concrete, material);
}

void TFormVeskConcreteMaterialEditor::ImportData() {
  if (!material || libraryReadOnly()) return;
  StoreCurrentSelection();
  TFormVeskConcreteMaterialImportEditor dialog(this);
  dialog.concreteMaterial = material;
  dialog.p_SaveInitialData = p_SaveInitialData;
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  p_SaveInitialData = dialog.p_SaveInitialData;
  // The size held before the import is not relied on: the material's own current size is shown, or
  // its first if it has none.
  SelectSize(material->currentSize() ? material->currentSize() : material->GetSize(1));
}

void TFormVeskConcreteMaterialEditor::ExportData() {
  if (!concreteLibrary() || concreteLibrary()->numberOfMaterials() == 0) return;
  // The export changes nothing: the selection need not be stored.
  TFormVeskConcreteMaterialExportEditor dialog(this);
  dialog.p_Material = material;
  RunChildDialog(dialog);
}

void TFormVeskConcreteMaterialEditor::EditOutline() {
  // The cast gives null both without a size and for a size of another class, so one test below
  // covers the two.
  auto* size = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(materialSize);
  if (!size || currentConcreteType() != ct_UDO || libraryReadOnly()) return;
  StoreCurrentSelection();
  TFormVeskMaterialOutlineEditor dialog(this);
  dialog.materialData = size;
  dialog.SetOutline(size->outline());
  // The dialog works on the outline of the very size being drawn, so the drawing is dropped first
  // and built again after the dialog has closed.
  ReleasePreview();
  RunChildDialog(dialog);
  UpdateSectionDrawing();
}

void TFormVeskConcreteMaterialEditor::ActionOKExecute() {
  // Only the current material is checked.
  AcceptMaterialEdits(
      [this](const VeskDimmerSettings& dimmer) { return !material || material->ValidateAllData(this, &dimmer, true); });
}

// ---- the section picture ----

void TFormVeskConcreteMaterialEditor::ReleasePreview() {
  // The viewer lets go before the next line frees the data, so it is not left with a pointer to
  // it. Calling this again with nothing to release does no harm.
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
  p_ConcreteData.reset();
}

// Arranges the flat picture or the 3D viewer according to the settings. InitialiseControls can
// call this before the window is visible, so showEvent repeats it.
void TFormVeskConcreteMaterialEditor::UpdateDrawMode() {
  ArrangeSectionPreview(Panel23DView, pbCrossSection, OpenGL3DView, ppmDraw2D3D, MenuItemDraw2D3D, veskSystemData(),
                        isVisible());
}


// Highlights the labels that go with a field while it has the focus and turns them back when it
// leaves. The event is passed on, so the field still handles it.
bool TFormVeskConcreteMaterialEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  if (in || out)
    for (int i = 0; i < kConcreteFieldCount; ++i)
      if (fields[i] == watched)
        for (QLabel* label : FocusLabelsOf(i)) HighlightUnitLabel(veskSystemData(), fields[i], label, in);
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

QList<QLabel*> TFormVeskConcreteMaterialEditor::FocusLabelsOf(int i) const {
  return SectionFocusLabels(p_AxisGrid, fields, captions, units, axisHeadings, columnHeadings, i, true);
}

void TFormVeskConcreteMaterialEditor::showEvent(QShowEvent* event) {
  TFormVeskLibraryDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; the preview is already in place then.
  if (event->spontaneous()) return;
  UpdateDrawMode();
  UpdateSectionDrawing();
}

void TFormVeskConcreteMaterialEditor::ToggleDraw2D() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // A user setting, not library data.
  s->systemData.Draw2D = !s->systemData.Draw2D;
  // Both calls are needed: the first switches the view, the second builds fresh data and hands it
  // to the view now in use.
  UpdateDrawMode();
  UpdateSectionDrawing();
}

void TFormVeskConcreteMaterialEditor::UpdateSectionDrawing() {
  // While the lists are being filled the selection is only half changed, so nothing is drawn from
  // it.
  if (p_Filling) return;
  // A fresh preview each time: the objects of the last one may be gone
  // after a child dialog's Cancel.
  ReleasePreview();
  QString sizeText;
  if (material && materialSize) {
    p_ConcreteData = std::make_unique<ConcreteDataClass>(nullptr);
    p_ConcreteData->setMaterial(material);
    p_ConcreteData->setMaterialSize(materialSize);
    // The grade may be null, as a size can be shown before it has one.
    p_ConcreteData->setMaterialGrade(p_MaterialGrade);
    p_ConcreteData->setDrawSingle(true);
    p_ConcreteData->SetToRedraw();
    // The size text comes from the same object as the drawing, so it stays empty when no size is
    // selected.
    sizeText = p_ConcreteData->GetSizeString(SpanScheduleDataRecord{});
  }
  ebSizeFormat->setText(sizeText);
  // The preview is handed a bare pointer, null without a size. p_ConcreteData keeps ownership, and
  // the next ReleasePreview detaches the viewer before freeing it.
  ShowSectionPreview(p_ConcreteData.get(), pbCrossSection, OpenGL3DView, veskSystemData());
}

void TFormVeskConcreteMaterialEditor::PaintCrossSection() {
  // Painting uses the data built last and changes no selection; the pointer is null when no size
  // is chosen.
  PaintSectionPreview(pbCrossSection, p_ConcreteData.get(), veskSystemData());
}
