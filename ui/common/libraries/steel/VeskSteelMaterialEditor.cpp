/*
 * Edits the steel part of a material library: its materials, their sizes, and the properties and
 * three grade slots of the selected size. Selection flows downwards, from SelectMaterial through
 * SelectSize to ShowSizeProperties, which refills the fields and the grid and rebuilds the
 * preview. Edits go straight into the library objects, so material and materialSize must point at
 * live entries. StoreCurrentSelection notes both names before a child dialog runs, because its
 * Cancel may free those entries, and RetakeItems finds them again. The preview refers to library
 * objects too, so it is released before they are removed.
 */
#include "VeskSteelMaterialEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "SpanScheduleDataRecord.h"
#include "SteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskFace.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskCreateNewMaterial.h"
#include "VeskCreateNewSteelMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskLabel.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialKinds.h"
#include "VeskMaterialListOrderEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskOpenGLViewer.h"
#include "VeskOutlineView.h"
#include "VeskRename.h"
#include "VeskSectionEditorParts.h"
#include "VeskSteelMaterialCollection.h"
#include "SteelScheduleText.h"
#include "VeskSteelMaterialExportEditor.h"
#include "VeskSteelSizeEditing.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberManufacturedCodeEditor.h"

namespace {

using F = VeskSteelField;

// The position in this array is the grid row, and the cell check and FillGradeGrid address rows by
// number: row 3 is the form factor and goes to setKf, rows 4 and 6 are the compact texts. Moving a
// caption means changing both of them.
const char* const kGradeRowCaptions[] = {"Grade Labels",     "Yield Stress (MPa)", "Yield Stress Web (MPa)",
                                         "Form Factor",      "Compact X-X axis",   "Zex (10^3mm^3)",
                                         "Compact Y-Y axis", "Zey (10^3mm^3)"};
// Must equal the number of captions above, since FillGradeGrid indexes them up to this count.
constexpr int kGradeRows = 8;
// Grid columns: 0 the grid's own, 1 the row captions, 2..4 the grade slots.
constexpr int kFirstSlotColumn = 2;

int DecimalsOfField(F f, const VeskSystemDataClass* settings) {
  return SectionFieldDecimals(VeskSteelSizeFields::DecimalsOf(f), settings);
}

// Rows a kind shows in the grade grid.
int GradeRowsShown(SteelType k) {
  // The rows shown are a leading run of the captions: 2 leaves the labels and the yield stress, 3
  // adds the yield stress of the web. FillGradeGrid names the same kinds when it decides which
  // cells to fill, so a kind moved here has to move there too.
  if (SteelKindIn(k, {CHS, RB, MSF})) return 2;
  if (SteelKindIn(k, {ZPR, CPR, IT, TH})) return 3;
  return kGradeRows;
}

// The preview draws a size whose grades are still being entered: only the
// material and the size need to pass their checks.
class SteelPreviewData : public SteelDataClass {
 public:
  using SteelDataClass::SteelDataClass;
  // Calls the VeskMaterialDataClass step directly, passing over any version in SteelDataClass,
  // then adds the faces of the size itself. No grade is looked at, so a size with blank grades can
  // still be drawn.
  bool UpdateDrawingPoints() override {
    const bool result = VeskMaterialDataClass::UpdateDrawingPoints();
    // Tested after the base step, so a failed check adds no faces of the size and returns false
    // whatever the base reported.
    if (!material() || !materialSize() || !material()->Validate(false) || !materialSize()->Validate(false)) return false;
    VeskFaceListClass faces;
    materialSize()->UpdateFaceList(faces);
    // The properties are pasted into faces this object creates, as the local list ends with the
    // call.
    for (const auto& f : faces) f->PastePropertiesTo(CreateAndAddFace(), true);
    return result;
  }
};

}  // namespace

TFormVeskSteelMaterialEditor::TFormVeskSteelMaterialEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  spanMaterialType = smt_Steel;
  helpKeyword = QStringLiteral("SteelDesignSectionProperties");
  setWindowTitle(QStringLiteral("Steel material editor"));
  resize(854, 623);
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
      BuildSectionPreview(this, PanelMain, [this] { PaintSectionPreview(pbCrossSection, p_SteelData.get(), veskSystemData()); },
                          [this] { ToggleDraw2D(); });
  Panel23DView = preview.panel;
  pbCrossSection = preview.surface;
  ppmDraw2D3D = preview.menu;
  MenuItemDraw2D3D = preview.item;
  top->addWidget(Panel23DView);
  auto* sizes = new QGroupBox(QStringLiteral(" Material sizes "), PanelMain);
  auto* sizeGrid = new QGridLayout(sizes);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Available"), sizes), 0, 0);
  cbMaterialSize = new QComboBox(sizes);
  cbMaterialSize->setObjectName(QStringLiteral("cbMaterialSize"));
  sizeGrid->addWidget(cbMaterialSize, 0, 1);
  sizeGrid->addWidget(new QLabel(QStringLiteral("Default"), sizes), 1, 0);
  cbDefaultMaterialSize = new QComboBox(sizes);
  cbDefaultMaterialSize->setObjectName(QStringLiteral("cbDefaultMaterialSize"));
  sizeGrid->addWidget(cbDefaultMaterialSize, 1, 1);
  auto* sizeButtons = new QHBoxLayout;
  btnAddSize = new QPushButton(QStringLiteral("Add"), sizes);
  btnCopySize = new QPushButton(QStringLiteral("Copy"), sizes);
  btnDeleteSize = new QPushButton(QStringLiteral("Delete"), sizes);
  btnSortSizes = new QPushButton(QStringLiteral("Sort"), sizes);
  for (QPushButton* b : {btnAddSize, btnCopySize, btnDeleteSize, btnSortSizes}) sizeButtons->addWidget(b);
  sizeGrid->addLayout(sizeButtons, 2, 0, 1, 2);
  top->addWidget(sizes, 1);
  main->addLayout(top);

  // The property fields: two columns of plain fields, then the axis grid.
  auto* body = new QGridLayout;
  auto* axisGrid = new QGridLayout;
  BuildSectionFields(PanelMain, body, axisGrid, fields, captions, units, [this](F f) { LeaveField(f); });
  BuildSectionAxisHeadings(PanelMain, axisGrid, axisHeadings, columnHeadings);
  p_AxisGrid = axisGrid;
  for (int i = 0; i < kSteelFieldCount; ++i) {
    // A steel field without an edit box has a null entry, passed over here and in
    // InitialiseControls.
    if (!fields[i]) continue;
    fields[i]->installEventFilter(this);
    // textEdited is raised by typing and not by setText, so filling the fields from a size does
    // not run CheckTyping. The captured index doubles as the field's enum value.
    connect(fields[i], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { CheckTyping(static_cast<F>(i), text); });
  }
  auto* lower = new QHBoxLayout;
  lower->addLayout(body);
  main->addLayout(lower);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(axisGrid);
  StringGridGrade = new TVeskCellGrid(PanelMain);
  StringGridGrade->setObjectName(QStringLiteral("StringGridGrade"));
  StringGridGrade->SetColumns(5);
  StringGridGrade->SetNumbered(false);
  StringGridGrade->SetColumnWidthPx(0, 1);
  StringGridGrade->SetStretchColumn(1);
  for (int c = kFirstSlotColumn; c < 5; ++c) StringGridGrade->SetColumnWidthPx(c, 50);
  StringGridGrade->setMinimumWidth(300);
  bottom->addWidget(StringGridGrade);
  main->addLayout(bottom);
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
  for (QPushButton* b : {btnAddMaterial, btnCopyMaterial, btnDeleteMaterial, btnEditMaterial}) formatRow->addWidget(b);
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
  // Push buttons in a QDialog are auto-default, so Enter in a field could click one of them. This
  // has to come after the buttons are built, since findChildren sees just those that exist
  // already.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  ppmMaterialList =
      BuildMaterialOrderMenu(cbMaterialName, MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser,
                             MenuItemEditListOrder, [this](int order) { SortMaterialList(order); },
                             [this] { EditMaterialListOrder(); });
  ppmSizes = BuildSectionSortMenu(this, sortItems, sortActions, [this](int order) { SortSizesBy(order); });
  for (QComboBox* list : {cbMaterialSize, cbDefaultMaterialSize})
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& p) { ppmSizes->popup(list->mapToGlobal(p)); });
  Timer1 = new QTimer(this);
  // InitialiseControls starts this when dynamic factors are among the input validation codes; the
  // delay lets that call return before the dynamics dialog opens. The code is tested again on
  // expiry, as it may be gone by then.
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (InputValidationCodes.Contains(icc_SteelDynamicFactors)) EditDynamics();
  });

  // activated comes from the user's choice and not from setCurrentIndex, so refilling the list
  // does not lead back here. It also comes when the same entry is picked again, which the
  // comparison with material filters out.
  connect(cbMaterialName, &QComboBox::activated, this, [this](int i) {
    // The item data is the bare address of a library object, so the list has to be refilled
    // whenever those objects are replaced.
    auto* m = static_cast<SteelMaterialClass*>(cbMaterialName->itemData(i).value<void*>());
    if (!m || m == material) return;
    material = m;
    steelLibrary()->setCurrentMaterial(m);
    // Sorting comes first, because SelectSize fills the size boxes in the order the sizes have in
    // the material.
    material->SortSizes(material->displaySizeInOrder());
    ArrangeFieldsForSectionType();
    SelectSize(material->currentSize());
  });
  connect(cbMaterialSize, &QComboBox::activated, this, [this](int i) {
    auto* s = static_cast<SteelMaterialSizeClass*>(cbMaterialSize->itemData(i).value<void*>());
    if (!s || !material) return;
    materialSize = s;
    material->setCurrentSize(s);
    ShowSizeProperties();
  });
  connect(cbDefaultMaterialSize, &QComboBox::activated, this, [this](int i) {
    if (material) material->setDefaultSize(static_cast<SteelMaterialSizeClass*>(cbDefaultMaterialSize->itemData(i).value<void*>()));
  });
  // clicked is not raised by the setChecked in ShowSizeProperties, so showing a size does not
  // write its preference back.
  connect(chbPreference, &QCheckBox::clicked, this, [this](bool on) {
    if (!materialSize || libraryReadOnly()) return;
    materialSize->setPreference(on);
    // Entries are marked by their preference, so the lists are rebuilt with the same size chosen.
    FillSizeLists(materialSize);
  });
  connect(btnAddMaterial, &QPushButton::clicked, this, [this] { AddMaterial(); });
  connect(btnEditMaterial, &QPushButton::clicked, this, [this] { EditMaterial(); });
  connect(btnCopyMaterial, &QPushButton::clicked, this, [this] { CopyMaterial(); });
  connect(btnDeleteMaterial, &QPushButton::clicked, this, [this] { DeleteMaterial(); });
  connect(btnAddSize, &QPushButton::clicked, this, [this] { OpenCreateSizeDialog(VeskNewSizeMode::fem_Create); });
  connect(btnCopySize, &QPushButton::clicked, this, [this] { OpenCreateSizeDialog(VeskNewSizeMode::fem_Copy); });
  connect(btnDeleteSize, &QPushButton::clicked, this, [this] { DeleteSize(); });
  connect(btnSortSizes, &QPushButton::clicked, this, [this] { ppmSizes->popup(QCursor::pos()); });
  connect(btnCalculate, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(btnSizeFormat, &QPushButton::clicked, this, [this] { EditSizeFormat(); });
  connect(btnTreatment, &QPushButton::clicked, this, [this] { EditTreatments(); });
  connect(btnDynamics, &QPushButton::clicked, this, [this] { EditDynamics(); });
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportData(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { ExportData(); });

  // This check also stores: by the time a cell is accepted its value is already in the grade. A
  // number that is refused has not touched the grade.
  StringGridGrade->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    if (!materialSize) return TVeskCellVerdict::Refuse();
    // Column 2 gives slot 1 and column 4 gives slot 3, the numbers GetGrade takes.
    const int slot = e.Column - kFirstSlotColumn + 1;
    SteelMaterialGradeClass* grade = materialSize->GetGrade(slot);
    if (!grade) return TVeskCellVerdict::Refuse();
    QString refusal;
    if (e.Row == 0) {
      refusal = VeskSteelSizeEditing::RenameGrade(*materialSize, slot, e.Text);
    } else if (e.Row == 4 || e.Row == 6) {
      if (e.Row == 4)
        grade->setCompactX(e.Text);
      else
        grade->setCompactY(e.Text);
    } else if (e.Row == 1 || e.Row == 2) {
      // The two yield stresses are whole numbers above zero: 350 is taken, 0 and -5 are refused.
      // The other numeric rows are read as double and may have a fraction.
      std::int32_t v = 0;
      if (!ReadVeskWholeNumber(e.Text.trimmed(), v) || v <= 0)
        refusal = QStringLiteral("The value entered must be greater than 0.");
      else if (e.Row == 1)
        grade->setGradeValues(v);
      else
        grade->setGradeValuesWeb(v);
    } else {
      double v = 0;
      if (!ReadVeskNumber(e.Text.trimmed(), v) || v <= 0)
        refusal = QStringLiteral("The value entered must be greater than 0.");
      else if (e.Row == 3)
        grade->setKf(v);
      else if (e.Row == 5)
        grade->setZex(v);
      else
        grade->setZey(v);
    }
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    // Put off until control is back in the event loop: FillGradeGrid clears and rewrites the
    // cells, including the one whose edit is still being decided here. With this as context the
    // call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
      FillGradeGrid();
      UpdateSectionDrawing();
    });
    return TVeskCellVerdict::Accept();
  });
}

// Members are destroyed before QWidget deletes its children, so a child viewer would outlive the
// preview object it draws; it is detached here first.
TFormVeskSteelMaterialEditor::~TFormVeskSteelMaterialEditor() { ReleasePreview(); }

VeskSteelMaterialCollectionClass* TFormVeskSteelMaterialEditor::steelLibrary() const {
  return materialCollection ? materialCollection->steelCollection() : nullptr;
}

SteelType TFormVeskSteelMaterialEditor::currentSteelType() const { return material ? material->typeOfSteel() : NotDef; }

void TFormVeskSteelMaterialEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  VeskSteelMaterialCollectionClass* library = steelLibrary();
  const VeskSystemDataClass* s = veskSystemData();
  const int order = s ? s->systemData.DisplayMaterialInOrder : 0;
  // The library is put in display order before SelectMaterial below fills the list from it.
  // Without settings the order is 0, ascending.
  if (library) library->SortMaterials(order);
  MenuItemSortAscending->setChecked(order == 0);
  MenuItemSortDescending->setChecked(order == 1);
  MenuItemSortUser->setChecked(order == 2);
  TakeSnapshot(libraryOfFamily().materialsUndoKind());
  // The number of decimals depends on the settings, so it is set at each initialisation and not in
  // the constructor.
  for (int i = 0; i < kSteelFieldCount; ++i)
    if (fields[i]) fields[i]->setProperty("decimals", DecimalsOfField(static_cast<F>(i), s));
  if (s) pbCrossSection->box().setColor(s->systemData.BackgroundColour);
  UpdateDrawMode();
  SelectMaterial(material);
  ShowLibraryState();
  UpdateActions();
  if (InputValidationCodes.Contains(icc_SteelDynamicFactors)) Timer1->start();
}

// The match is by name and the first entry of that name wins. Since the name is read from m, m has
// to be live or null.
void TFormVeskSteelMaterialEditor::FillMaterialList(SteelMaterialClass* m) {
  // While this is set UpdateSectionDrawing returns at once, so nothing is drawn from a half-filled
  // list.
  p_Filling = true;
  cbMaterialName->clear();
  VeskSteelMaterialCollectionClass* library = steelLibrary();
  int chosen = -1;
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i) {
    SteelMaterialClass* each = library->GetMaterial(i);
    cbMaterialName->addItem(each->name(), QVariant::fromValue(static_cast<void*>(each)));
    if (m && each->name() == m->name() && chosen < 0) chosen = i - 1;
  }
  // Library numbers run from 1 and list rows from 0, so material 3 is row 2. Without a match the
  // first row is taken; an empty library leaves -1, no row.
  if (chosen < 0 && cbMaterialName->count() > 0) chosen = 0;
  cbMaterialName->setCurrentIndex(chosen);
  p_Filling = false;
}

// Reads the material back from the chosen row, so the result may differ from m: null ends on the
// first material when there is one. The size is then matched by name through materialSize, which
// must be live or null here; callers that remove or replace sizes clear it or look it up again
// first.
void TFormVeskSteelMaterialEditor::SelectMaterial(SteelMaterialClass* m) {
  FillMaterialList(m);
  const int i = cbMaterialName->currentIndex();
  material = i >= 0 ? static_cast<SteelMaterialClass*>(cbMaterialName->itemData(i).value<void*>()) : nullptr;
  ebSectionType->setText(material ? MaterialKindDescription(smt_Steel, material->typeOfSteel())
                                  : QStringLiteral("Not Defined"));
  if (steelLibrary()) steelLibrary()->setCurrentMaterial(material);
  ArrangeFieldsForSectionType();
  SelectSize(materialSize);
}

// Both boxes hold the same sizes in the same rows, so one index serves either. The current size is
// matched by name, the default size by address.
void TFormVeskSteelMaterialEditor::FillSizeLists(SteelMaterialSizeClass* s) {
  p_Filling = true;
  cbMaterialSize->clear();
  cbDefaultMaterialSize->clear();
  int chosen = -1, fallback = -1;
  for (int i = 1; material && i <= material->numberOfSizes(); ++i) {
    SteelMaterialSizeClass* each = material->GetSize(i);
    const QVariant data = QVariant::fromValue(static_cast<void*>(each));
    for (QComboBox* list : {cbMaterialSize, cbDefaultMaterialSize}) {
      list->addItem(each->name(), data);
      MarkNonPreferredSize(list, list->count() - 1, each->preference(), veskSystemData());
    }
    if (s && each->name() == s->name() && chosen < 0) chosen = i - 1;
    if (material->defaultSize() == each) fallback = i - 1;
  }
  if (chosen < 0 && cbMaterialSize->count() > 0) chosen = 0;
  cbMaterialSize->setCurrentIndex(chosen);
  // When the default is not found the box shows the first size. That is display alone:
  // setCurrentIndex does not raise activated, so the material's default stays as it was.
  cbDefaultMaterialSize->setCurrentIndex(fallback >= 0 ? fallback : (cbMaterialSize->count() ? 0 : -1));
  p_Filling = false;
}

// Takes the size from the chosen row, as SelectMaterial does, so null ends on the first size, or
// on none for a material without sizes. The material's current size is set before the properties
// are shown.
void TFormVeskSteelMaterialEditor::SelectSize(SteelMaterialSizeClass* s) {
  FillSizeLists(s);
  const int i = cbMaterialSize->currentIndex();
  materialSize = i >= 0 ? static_cast<SteelMaterialSizeClass*>(cbMaterialSize->itemData(i).value<void*>()) : nullptr;
  if (material) material->setCurrentSize(materialSize);
  UpdateSizeSortMenu();
  ShowSizeProperties();
}

// Depends on the kind of the current material alone, so it has to follow a change of material and
// come before the values are shown.
void TFormVeskSteelMaterialEditor::ArrangeFieldsForSectionType() {
  const SteelType k = currentSteelType();
  ArrangeSectionFields(fields, captions, units,
                       {[k](F f) { return VeskSteelSizeFields::Visible(f, k); },
                        [k](F f) { return VeskSteelSizeFields::Caption(f, k); },
                        [k](F f) { return VeskSteelSizeFields::Hint(f, k); },
                        [k](F f) { return VeskSteelSizeFields::Unit(f, k); }});
  ArrangeSectionAxisHeadings(
      axisHeadings, columnHeadings, [k](int a) { return VeskSteelSizeFields::AxisHeading(a, k); },
      [k](F f) { return VeskSteelSizeFields::Visible(f, k); }, VeskSteelSizeFields::SubHeadingsShown(k));
  btnCalculate->setVisible(VeskSteelSizeFields::CalculateShown(k));
  btnCalculate->setIcon(SectionShapePicture(VeskSteelSizeFields::CalculatePicture(k)));
  btnCalculate->setIconSize(QSize(24, 24));
}

// Judges the value stored in the size, whereas CheckTyping judges the text being typed. Without a
// size nothing is marked wrong. Whether the field is a Calculate input is passed separately from
// whether it is wrong.
void TFormVeskSteelMaterialEditor::MarkField(F f) {
  const SteelType k = currentSteelType();
  MarkSectionField(field(f),
                   materialSize && !VeskSteelSizeFields::Refusal(f, k, VeskSteelSizeFields::Value(f, *materialSize),
                                                                 materialSize)
                                        .isEmpty(),
                   VeskSteelSizeFields::IsCalculateInput(f, k));
}

void TFormVeskSteelMaterialEditor::CheckTyping(F f, const QString& text) {
  if (!materialSize || libraryReadOnly() || !field(f)) return;
  const SteelType k = currentSteelType();
  // The number read is dropped: typing changes the field's mark, and LeaveField does the storing.
  double value = 0;
  MarkSectionField(field(f), !VeskSteelSizeFields::RefusalOfText(f, k, text, materialSize, value).isEmpty(),
                   VeskSteelSizeFields::IsCalculateInput(f, k));
}

bool TFormVeskSteelMaterialEditor::FieldMarkedWrong(F f) const { return SectionFieldMarkedWrong(field(f)); }

void TFormVeskSteelMaterialEditor::ShowSizeProperties() {
  const bool editable = materialSize && !libraryReadOnly();
  // Stays an empty function without a size, so the lambda that dereferences materialSize is not
  // handed out then.
  std::function<double(F)> value;
  if (materialSize) value = [this](F f) { return VeskSteelSizeFields::Value(f, *materialSize); };
  ShowSectionFieldValues(fields, value, editable, [this](F f) { MarkField(f); });
  chbPreference->setEnabled(editable);
  chbPreference->setChecked(materialSize && materialSize->preference());
  FillGradeGrid();
  UpdateSectionDrawing();
  UpdateActions();
}

void TFormVeskSteelMaterialEditor::FillGradeGrid() {
  const SteelType k = currentSteelType();
  // The grid keeps its eight rows and hides those the kind does not use, so a row number means the
  // same property whichever kind is shown.
  StringGridGrade->SetDataRowCount(kGradeRows);
  for (int r = 0; r < kGradeRows; ++r) {
    StringGridGrade->SetReadOnlyCell(r, 1, QString::fromLatin1(kGradeRowCaptions[r]));
    StringGridGrade->setRowHidden(r, r >= GradeRowsShown(k));
  }
  for (int slot = 1; slot <= 3; ++slot) {
    const int c = kFirstSlotColumn + slot - 1;
    const SteelMaterialGradeClass* g = materialSize ? materialSize->GetGrade(slot) : nullptr;
    // The column is cleared first because the code below may stop early, which would leave values
    // of the previous size standing.
    for (int r = 0; r < kGradeRows; ++r) StringGridGrade->ClearCell(r, c);
    // In a read-only library a slot shows its label and none of its numbers.
    if (!g || libraryReadOnly()) {
      if (g) StringGridGrade->SetReadOnlyCell(0, c, g->name());
      continue;
    }
    StringGridGrade->SetTextCell(0, c, g->name());
    // A grade that is not set offers its label for editing and leaves the number cells blank.
    if (!g->isSet()) continue;
    const bool fewRows = SteelKindIn(k, {ZPR, CPR, IT, TH});
    StringGridGrade->SetTextCell(1, c, QString::number(g->gradeValues()));
    if (!SteelKindIn(k, {CHS, RB, MSF})) StringGridGrade->SetTextCell(2, c, QString::number(g->gradeValuesWeb()));
    // For CHS, RB and IT the yield stress of slot 1 is a Calculate input, so while it is 0 the
    // cell turns cyan instead of taking the error colour.
    MarkGradeCell(1, c, g->gradeValues() > 0, slot == 1 && SteelKindIn(k, {CHS, RB, IT}));
    if (!SteelKindIn(k, {CHS, RB, MSF})) MarkGradeCell(2, c, g->gradeValuesWeb() > 0, false);
    // Kinds with two or three rows are done here; the cells below would land in their hidden rows.
    if (fewRows || SteelKindIn(k, {CHS, RB, MSF})) continue;
    StringGridGrade->SetTextCell(3, c, FormatFloatDecimals(2, 2, g->Kf(), 0));
    StringGridGrade->SetTextCell(4, c, g->compactX());
    StringGridGrade->SetTextCell(5, c, FormatFloatDecimals(2, 2, g->Zex(), 0));
    StringGridGrade->SetTextCell(6, c, g->compactY());
    StringGridGrade->SetTextCell(7, c, FormatFloatDecimals(2, 2, g->Zey(), 0));
    // The compact rows 4 and 6 hold text, so they have no test for being above zero.
    MarkGradeCell(3, c, g->Kf() > 0, false);
    MarkGradeCell(5, c, g->Zex() > 0, false);
    MarkGradeCell(7, c, g->Zey() > 0, false);
  }
}

// A valid cell gets two unset colours in place of an earlier mark. Otherwise cyan for a Calculate
// input goes ahead of the error colour, and without settings the colours fall back to yellow with
// a red font.
void TFormVeskSteelMaterialEditor::MarkGradeCell(int row, int column, bool valid, bool calculateInput) {
  if (valid) {
    StringGridGrade->SetCellColors(row, column, QColor(), QColor());
    return;
  }
  const VeskSystemDataClass* s = veskSystemData();
  const QColor background =
      calculateInput ? QColor(Qt::cyan) : (s ? TColorToQColor(s->systemData.ErrorColor) : QColor(Qt::yellow));
  const QColor font = s ? TColorToQColor(s->systemData.ErrorFontColor) : QColor(Qt::red);
  StringGridGrade->SetCellColors(row, column, background, font);
}

bool TFormVeskSteelMaterialEditor::LeaveField(F f) {
  QLineEdit* edit = field(f);
  if (!edit || !materialSize || p_Leaving || libraryReadOnly()) return false;
  // A refusal opens a message box, which takes the focus and can bring this call round again; the
  // flag makes such an inner call return false at once.
  p_Leaving = true;
  const SteelType k = currentSteelType();
  const bool stored = LeaveSectionField(
      edit, VeskSteelSizeFields::Value(f, *materialSize),
      [&](const QString& text, double& value) {
        return VeskSteelSizeFields::RefusalOfText(f, k, text, materialSize, value);
      },
      [&](double value) { VeskSteelSizeFields::Store(f, *materialSize, value); },
      [this](const QString& refusal) {
        const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
        ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
      });
  if (stored) {
    // Storing one of these fields can turn an untouched radius or width right or wrong, so the
    // three are judged again although the user did not edit them.
    if (VeskSteelSizeFields::MovesRadiusLimits(f, k))
      for (F r : {F::Ro, F::Rw, F::Width}) MarkField(r);
    UpdateSectionDrawing();
  }
  // Runs after a refusal too, and the mark then follows the stored value, not the refused text.
  MarkField(f);
  p_Leaving = false;
  return stored;
}

void TFormVeskSteelMaterialEditor::Calculate() {
  if (!materialSize || libraryReadOnly()) return;
  // The calculation works on the size object itself, so its results reach the fields and the grid
  // when the size is shown again below; a refusal returns before that.
  const QString refusal = VeskSteelSizeEditing::Calculate(*materialSize);
  if (!refusal.isEmpty()) {
    ShowMessageNoDimmer(refusal, helpKeyword);
    return;
  }
  ShowSizeProperties();
}

void TFormVeskSteelMaterialEditor::UpdateSizeSortMenu() {
  const SteelType k = currentSteelType();
  // Without a material the order is -1 and the menu is disabled.
  const int order = material ? material->displaySizeInOrder() : -1;
  const bool enabled = material && VeskSteelSizeSortMenu::Enabled(material->numberOfSizes()) && !libraryReadOnly();
  ArrangeSectionSortMenu(
      sortItems, sortActions, order, enabled, [k](int key) { return VeskSteelSizeSortMenu::Visible(key, k); },
      [k](int key) { return VeskSteelSizeSortMenu::Caption(key, k); });
  btnSortSizes->setEnabled(enabled);
  // customContextMenuRequested is raised under the CustomContextMenu policy, so this switch turns
  // the right-click sort menu of the two boxes on or off.
  for (QComboBox* list : {cbMaterialSize, cbDefaultMaterialSize})
    list->setContextMenuPolicy(enabled ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void TFormVeskSteelMaterialEditor::SortSizesBy(int order) {
  if (!material || !VeskSteelSizeSortMenu::Enabled(material->numberOfSizes())) return;
  // The order is stored in the material as well, so picking that material again later sorts its
  // sizes the same way.
  material->setDisplaySizeInOrder(order);
  material->SortSizes(order);
  UpdateSizeSortMenu();
  // The sizes changed places but the selection did not, so refilling the boxes is enough and the
  // fields stay as they are.
  FillSizeLists(materialSize);
}

void TFormVeskSteelMaterialEditor::SortMaterialList(int order) {
  if (ApplyMaterialOrder(order, MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser))
    FillMaterialList(material);
}

void TFormVeskSteelMaterialEditor::EditMaterialListOrder() {
  if (!steelLibrary() || steelLibrary()->numberOfMaterials() < 2) return;
  StoreCurrentSelection();
  TFormVeskMaterialListOrderEditor dialog(this);
  dialog.spanMaterialType = smt_Steel;
  if (RunChildDialog(dialog) == QDialog::Accepted) FillMaterialList(material);
}

// Highlights the labels belonging to a field when it gains the focus and takes the highlight off
// when it loses it. It just watches: the event goes on to the base class, which decides the
// result.
bool TFormVeskSteelMaterialEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  if (in || out)
    for (int i = 0; i < kSteelFieldCount; ++i)
      if (fields[i] == watched)
        for (QLabel* label : SectionFocusLabels(p_AxisGrid, fields, captions, units, axisHeadings, columnHeadings, i,
                                                false))
          HighlightUnitLabel(veskSystemData(), fields[i], label, in);
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

void TFormVeskSteelMaterialEditor::UpdateSizeFormatText() {
  // The text is made from the preview object, so UpdateSectionDrawing has to rebuild p_SteelData
  // before calling this; without one the text is empty.
  ebSizeFormat->setText(p_SteelData ? SteelSizeString(*p_SteelData, SpanScheduleDataRecord{}) : QString());
}

void TFormVeskSteelMaterialEditor::ReleasePreview() {
  // The viewer lets go of the object before it is destroyed; the other order would leave it
  // holding a dangling pointer.
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
  p_SteelData.reset();
}

void TFormVeskSteelMaterialEditor::UpdateDrawMode() {
  ArrangeSectionPreview(Panel23DView, pbCrossSection, OpenGL3DView, ppmDraw2D3D, MenuItemDraw2D3D, veskSystemData(),
                        isVisible());
}

void TFormVeskSteelMaterialEditor::showEvent(QShowEvent* event) {
  TFormVeskLibraryDialog::showEvent(event);
  // A spontaneous show comes from the window system, for instance on restoring a minimised window,
  // and needs no rebuilding. On a real show UpdateDrawMode runs again because it passes isVisible,
  // which may still have been false during InitialiseControls.
  if (event->spontaneous()) return;
  UpdateDrawMode();
  UpdateSectionDrawing();
}

void TFormVeskSteelMaterialEditor::ToggleDraw2D() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // A user setting, not library data.
  s->systemData.Draw2D = !s->systemData.Draw2D;
  // The preview is arranged first, so that the drawing that follows meets the surface now in use.
  UpdateDrawMode();
  UpdateSectionDrawing();
}

void TFormVeskSteelMaterialEditor::UpdateSectionDrawing() {
  if (p_Filling) return;
  // A fresh preview each time: the objects of the last one may be gone
  // after a child dialog's Cancel.
  ReleasePreview();
  if (material && materialSize) {
    p_SteelData = std::make_unique<SteelPreviewData>(nullptr);
    p_SteelData->setMaterial(material);
    p_SteelData->setMaterialSize(materialSize);
    SteelMaterialGradeClass* grade = nullptr;
    // Takes the first slot with a non-blank label: with labels blank, 300 and 350 it is slot 2. If
    // the three are blank the grade stays null, which SteelPreviewData does not mind.
    for (int slot = 1; slot <= 3 && !grade; ++slot)
      if (SteelMaterialGradeClass* g = materialSize->GetGrade(slot); g && !g->name().trimmed().isEmpty()) grade = g;
    p_SteelData->setMaterialGrade(grade);
    p_SteelData->setDrawSingle(true);
    p_SteelData->SetToRedraw();
  }
  UpdateSizeFormatText();
  ShowSectionPreview(p_SteelData.get(), pbCrossSection, OpenGL3DView, veskSystemData());
}

void TFormVeskSteelMaterialEditor::UpdateActions() {
  const bool editable = materialCollection && !libraryReadOnly();
  const bool hasMaterial = material != nullptr;
  const bool hasSize = materialSize != nullptr;
  VeskSteelMaterialCollectionClass* library = steelLibrary();
  // OK needs a material while editing, but a read-only library can be closed with OK even when it
  // is empty.
  btnOK->setEnabled(hasMaterial || libraryReadOnly());
  btnAddMaterial->setEnabled(editable);
  for (QPushButton* b : {btnCopyMaterial, btnDeleteMaterial, btnEditMaterial, btnSizeFormat, btnDynamics})
    b->setEnabled(editable && hasMaterial);
  btnAddSize->setEnabled(editable && hasMaterial);
  btnCopySize->setEnabled(editable && hasSize);
  // The last size has to stay, the same rule DeleteSize keeps. A selected size comes from the
  // material's own list, so material is set whenever hasSize is true.
  btnDeleteSize->setEnabled(editable && hasSize && material->numberOfSizes() > 1);
  btnCalculate->setEnabled(editable && hasSize);
  btnTreatment->setEnabled(editable && hasMaterial && material->numberOfTreatments() > 0);
  btnImport->setEnabled(editable && hasMaterial);
  // Does not depend on editable, so a read-only library can still be exported.
  btnExport->setEnabled(library && library->numberOfMaterials() > 0);
  const bool orders = library && library->numberOfMaterials() > 1;
  for (QAction* a : {MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUser, MenuItemEditListOrder})
    a->setEnabled(orders);
}

void TFormVeskSteelMaterialEditor::DisableEdits() {
  TFormVeskLibraryDialog::DisableEdits();
  // Browsing stays possible.
  cbMaterialName->setEnabled(true);
  cbMaterialSize->setEnabled(true);
}

// Call this before running a child dialog: these names are what RetakeItems finds the selection
// by. A missing material or size is held as an empty name.
void TFormVeskSteelMaterialEditor::StoreCurrentSelection() {
  if (steelLibrary()) steelLibrary()->setCurrentMaterial(material);
  if (material) material->setCurrentSize(materialSize);
  // A child's Cancel may free these objects: their names find them again.
  p_HeldMaterialName = material ? material->name() : QString();
  p_HeldSizeName = materialSize ? materialSize->name() : QString();
}

// Restores the selection after the library objects may have been replaced. The old pointers are
// overwritten without being read, and a material name that is no longer found gives null, from
// which SelectMaterial moves on to the first entry.
void TFormVeskSteelMaterialEditor::RetakeItems() {
  ReleasePreview();
  // What we held may be freed: take the library's own entries, by name.
  VeskSteelMaterialCollectionClass* library = steelLibrary();
  material = library ? library->GetMaterialByName(p_HeldMaterialName) : nullptr;
  materialSize = material ? material->GetSizeByName(p_HeldSizeName) : nullptr;
  SelectMaterial(material);
}

void TFormVeskSteelMaterialEditor::AddMaterial() {
  if (libraryReadOnly()) return;
  SteelMaterialClass* before = material;
  // Held in locals because p_HeldMaterialName and p_HeldSizeName will not last: the
  // StoreCurrentSelection inside OpenCreateSizeDialog overwrites them with the new material's,
  // while the way back below needs the earlier ones.
  const QString beforeName = before ? before->name() : QString();
  const QString beforeSize = materialSize ? materialSize->name() : QString();
  StoreCurrentSelection();
  TFormVeskCreateNewMaterial dialog(this);
  dialog.spanMaterialType = smt_Steel;
  dialog.editMode = false;
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  // The dialog hands back a general material pointer; anything but a steel material ends the call
  // here.
  auto* created = dynamic_cast<SteelMaterialClass*>(dialog.veskMaterial);
  if (!created) return;
  material = created;
  // Cleared so that SelectSize does not search the new material for the previous one's size name.
  materialSize = nullptr;
  SelectMaterial(created);
  if (!OpenCreateSizeDialog(VeskNewSizeMode::fem_CreateFirst)) {
    // A material never stands without a size: the new one goes again.
    ReleasePreview();
    steelLibrary()->RemoveMaterial(created);
    material = steelLibrary()->GetMaterialByName(beforeName);
    materialSize = material ? material->GetSizeByName(beforeSize) : nullptr;
  }
  const VeskSystemDataClass* s = veskSystemData();
  // Sorted once it is settled whether the new material stays; SelectMaterial then refills the list
  // in that order.
  if (s) steelLibrary()->SortMaterials(s->systemData.DisplayMaterialInOrder);
  SelectMaterial(material);
}

void TFormVeskSteelMaterialEditor::EditMaterial() {
  if (!material || libraryReadOnly()) return;
  const QString sizeName = materialSize ? materialSize->name() : QString();
  StoreCurrentSelection();
  TFormVeskCreateNewMaterial dialog(this);
  dialog.spanMaterialType = smt_Steel;
  dialog.editMode = true;
  dialog.veskMaterial = material;
  // Released before the dialog runs, since a change of kind inside it replaces the sizes the
  // preview refers to.
  ReleasePreview();
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  material = dynamic_cast<SteelMaterialClass*>(dialog.veskMaterial);
  // A new kind re-created the sizes: the one shown is found by name.
  materialSize = material ? material->GetSizeByName(sizeName) : nullptr;
  const VeskSystemDataClass* s = veskSystemData();
  if (s) steelLibrary()->SortMaterials(s->systemData.DisplayMaterialInOrder);
  SelectMaterial(material);
}

void TFormVeskSteelMaterialEditor::CopyMaterial() {
  if (!material || libraryReadOnly()) return;
  QString name;
  for (;;) {
    TFormVeskRename prompt(this);
    prompt.formCaption = QStringLiteral("Copy current steel material");
    prompt.labelCaption = QStringLiteral("New material name");
    // A refused name is offered again for correction. The loop ends with an accepted name or with
    // Cancel, and Cancel leaves the library untouched because the copy is made after the loop.
    prompt.newName = name;
    prompt.upperCase = false;
    prompt.veskSystemData = veskSystemData();
    if (prompt.exec() != QDialog::Accepted) return;
    name = prompt.newName;
    const QString refusal = VeskSteelSizeEditing::CopiedMaterialNameRefusal(*steelLibrary(), name);
    if (refusal.isEmpty()) break;
    ShowMessageNoDimmer(refusal, helpKeyword);
  }
  SteelMaterialClass* copy = steelLibrary()->CreateAndAddMaterial();
  material->PastePropertiesTo(copy, true);
  // Named after the paste, so that nothing the paste copies can replace the new name.
  copy->setName(name);
  material = copy;
  // The size shown belongs to the original, so it is dropped and the copy starts on its first
  // size.
  materialSize = nullptr;
  SelectMaterial(copy);
}

void TFormVeskSteelMaterialEditor::DeleteMaterial() {
  if (!material || libraryReadOnly()) return;
  if (!ConfirmDeletion(QStringLiteral("the selected material?"))) return;
  // The order matters: the preview goes while the material still exists, then the material, then
  // both pointers are cleared, as SelectMaterial would otherwise read the name of a size that went
  // with it.
  ReleasePreview();
  steelLibrary()->RemoveMaterial(material);
  material = nullptr;
  materialSize = nullptr;
  SelectMaterial(nullptr);
}

// Returns true when the dialog was accepted, by which AddMaterial decides whether the new material
// may stay. In copy mode the new size is filled from the one that was shown before the dialog.
bool TFormVeskSteelMaterialEditor::OpenCreateSizeDialog(VeskNewSizeMode mode) {
  if (!material || libraryReadOnly()) return false;
  SteelMaterialSizeClass* source = materialSize;
  const QString sourceName = source ? source->name() : QString();
  StoreCurrentSelection();
  TFormVeskCreateNewSteelMaterialSize dialog(this);
  dialog.material = material;
  dialog.editModeType = mode;
  dialog.p_SaveInitialData = p_SaveInitialData;
  if (RunChildDialog(dialog) != QDialog::Accepted) return false;
  SteelMaterialSizeClass* created = dialog.materialSize();
  // Looked up again by name, as the pointer taken before the dialog may no longer be valid.
  source = material->GetSizeByName(sourceName);
  // Nothing is pasted when the source is gone or is the created size itself.
  if (mode == VeskNewSizeMode::fem_Copy && created && source && source != created) source->PastePropertiesTo(created, false);
  SelectSize(created);
  return true;
}

void TFormVeskSteelMaterialEditor::DeleteSize() {
  // With two sizes one may go; with a single one the call returns, so deleting here leaves the
  // material at least one size.
  if (!material || !materialSize || material->numberOfSizes() < 2 || libraryReadOnly()) return;
  if (!ConfirmDeletion(QStringLiteral("the selected material size?"))) return;
  ReleasePreview();
  material->RemoveSize(materialSize);
  // Cleared because the object is gone; the null passed below then picks the first remaining size.
  materialSize = nullptr;
  SelectSize(nullptr);
}

void TFormVeskSteelMaterialEditor::EditSizeFormat() {
  if (!material) return;
  StoreCurrentSelection();
  // UpdateSectionDrawing also rebuilds the size text, which is how an accepted format reaches the
  // format box.
  if (RunMaterialSizeFormat(*this, smt_Steel, material) == QDialog::Accepted) UpdateSectionDrawing();
}

void TFormVeskSteelMaterialEditor::ImportData() {
  if (!material || libraryReadOnly()) return;
  const QString sizeName = materialSize ? materialSize->name() : QString();
  StoreCurrentSelection();
  TFormVeskSteelMaterialImportEditor dialog(this);
  dialog.material = material;
  dialog.p_SaveInitialData = p_SaveInitialData;
  // With no path remembered from an earlier import, the system database path is suggested.
  if (p_SaveInitialData.FilePath.isEmpty() && veskSystemData())
    dialog.p_SaveInitialData.FilePath = veskSystemData()->dataBaseSystemPath();
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  // Remembered on OK, so that the next import, from here or from the new-size dialog, starts with
  // the same data.
  p_SaveInitialData = dialog.p_SaveInitialData;
  SteelMaterialSizeClass* size = material->GetSizeByName(sizeName);
  FillSizeLists(size ? size : material->defaultSize());
  ShowSizeProperties();
  UpdateActions();
}

void TFormVeskSteelMaterialEditor::ExportData() {
  if (!steelLibrary() || steelLibrary()->numberOfMaterials() == 0) return;
  StoreCurrentSelection();
  TFormVeskSteelMaterialExportEditor dialog(this);
  dialog.p_Material = material;
  RunChildDialog(dialog);
}

void TFormVeskSteelMaterialEditor::EditTreatments() {
  if (!material || material->numberOfTreatments() == 0) return;
  StoreCurrentSelection();
  RunMaterialTreatments(*this, smt_Steel, material);
}

void TFormVeskSteelMaterialEditor::EditDynamics() {
  // Without this, opening the dialog by its button before the timer expires would let the timer
  // open it a second time.
  Timer1->stop();
  if (!material) return;
  StoreCurrentSelection();
  RunMaterialDynamics(*this, smt_Steel, material);
}

void TFormVeskSteelMaterialEditor::ActionOKExecute() {
  // The check covers the selected material, and with none selected it counts as passed. It is
  // handed over as a function, so AcceptMaterialEdits decides when to run it.
  AcceptMaterialEdits(
      [this](const VeskDimmerSettings& dimmer) { return !material || material->ValidateAllData(this, &dimmer, true); });
}
