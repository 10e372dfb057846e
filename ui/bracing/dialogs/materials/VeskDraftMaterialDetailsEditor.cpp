/*
 * Edits one draft material in a dialog of type buttons, a material list, a page of size fields and
 * a 2D or 3D view. The base class works on the object EditedData returns; two subclasses supply a
 * span or a flooring material and their own fields. A user's choice is written to the data first,
 * then the lists that depend on it are refilled and the view is refreshed. p_Filling and signal
 * blockers keep the filling from being taken for input, and p_Chosen holds the listed material the
 * pages are enabled for. The registration at the end ties both dialogs to the list editor.
 */
#include "VeskDraftMaterialDetailsEditor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "Dimension.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "ManufacturedCode.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskCADFileSelector.h"
#include "VeskColor.h"
#include "BracingItemViews.h"
#include "VeskDimensionsCollection.h"
#include "VeskDraftListParts.h"
#include "VeskDraftMaterialListEditor.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialLibraries.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskSectionEditorParts.h"
#include "VeskSystemData.h"

namespace dmr = draft_material_rules;
namespace ble = bracing_library_editing;

namespace {

// A function-local static is built at first use, so an opener can be registered during start-up
// whatever the order in which static objects are initialised. It stays empty until one is
// registered.
DraftSectionBuildUpOpener& BuildUpOpener() {
  static DraftSectionBuildUpOpener opener;
  return opener;
}

// Reads back the pointer stored as void* in the item data. The cast is unchecked, so T must be the
// very type the pointer had when it was stored; no selection gives null.
template <class T>
T* ItemOf(const QComboBox* box) {
  return box->currentIndex() < 0 ? nullptr : static_cast<T*>(box->currentData().value<void*>());
}

// The items by their texts, the current one selected (none when absent);
// an item's own background where back gives a colour.
template <class T, class Text>
void FillList(QComboBox* box, const std::vector<T*>& items, const T* current, Text text,
              const std::function<QColor(const T&)>& back = {}) {
  // Clearing the box and adding to it change the current index, so it is kept silent while it is
  // rebuilt.
  const QSignalBlocker quiet(box);
  box->clear();
  for (T* item : items) {
    box->addItem(text(*item), QVariant::fromValue<void*>(item));
    // Without a back function, or with an invalid colour from it, no background is set and the
    // item keeps the look of the style.
    if (const QColor c = back ? back(*item) : QColor(); c.isValid())
      box->setItemData(box->count() - 1, c, Qt::BackgroundRole);
  }
  // Adding to an empty combo box selects the first item. Dropping that selection before the search
  // means a null or unlisted current item shows as no choice, not as the first entry.
  box->setCurrentIndex(-1);
  for (int i = 0; i < box->count(); ++i)
    if (box->itemData(i).value<void*>() == current) box->setCurrentIndex(i);
}

// Up to fifteen significant digits without trailing zeros: 90 reads "90" and 47.5 reads "47.5". A
// double carries that many decimal digits, so no binary rounding noise shows.
QString SizeText(double size) { return QString::number(size, 'g', 15); }

// Sizes are numbered from 1 in the material. A null material gives an empty vector, which lets
// callers pass an unset one straight through.
template <class Material, class Size>
std::vector<Size*> SizesOf(const Material* m) {
  std::vector<Size*> sizes;
  if (m)
    for (int i = 1; i <= m->numberOfSizes(); ++i) sizes.push_back(m->GetSize(i));
  return sizes;
}

QSpinBox* Spin(QWidget* parent, const char* name, int low, int high) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QLatin1String(name));
  s->setRange(low, high);
  // Arrows and a finished entry set the value; typing alone does not.
  s->setKeyboardTracking(false);
  return s;
}

QComboBox* List(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QLatin1String(name));
  return c;
}

}  // namespace

// Virtual calls made from here would not reach the subclass, so the layout depends on the
// floorings flag alone and the data is not read before InitialiseControls.
TFormVeskDraftMaterialDetailsEditor::TFormVeskDraftMaterialDetailsEditor(bool floorings, QWidget* parent)
    : TFormVeskBaseEditor(parent), p_Floorings(floorings) {
  BuildLayout();
}

TFormVeskDraftMaterialDetailsEditor::~TFormVeskDraftMaterialDetailsEditor() = default;

// A hook shared by the dialogs: when set, SelectCADFile calls it in place of the file selector. It
// receives the current file name, overwrites it with the choice and returns whether the choice was
// confirmed.
std::function<bool(QWidget*, QString&)>& TFormVeskDraftMaterialDetailsEditor::CADFileChooser() {
  static std::function<bool(QWidget*, QString&)> chooser;
  return chooser;
}

// Creates the widgets and connects them once. The handlers look p_Data up when they run and do not
// capture its value, so the connections stay right when InitialiseControls sets another object.
void TFormVeskDraftMaterialDetailsEditor::BuildLayout() {
  auto* outer = new QHBoxLayout(PanelMain);
  p_Outer = new QTabWidget(PanelMain);
  p_Outer->setObjectName(QStringLiteral("pcOuter"));
  p_MaterialTab = new QWidget(p_Outer);
  p_Outer->addTab(p_MaterialTab, QStringLiteral("Material"));
  // The flooring subclass adds a second tab, Texture. For a span material there is a single tab,
  // and the bar stays hidden.
  p_Outer->tabBar()->setVisible(p_Floorings);
  outer->addWidget(p_Outer);

  auto* v = new QVBoxLayout(p_MaterialTab);
  auto* types = new QHBoxLayout;
  rbTimber = new QRadioButton(QStringLiteral("Timber"), p_MaterialTab);
  rbSteel = new QRadioButton(QStringLiteral("Steel"), p_MaterialTab);
  rbConcrete = new QRadioButton(QStringLiteral("Concrete"), p_MaterialTab);
  rbTimber->setObjectName(QStringLiteral("rbTimber"));
  rbSteel->setObjectName(QStringLiteral("rbSteel"));
  rbConcrete->setObjectName(QStringLiteral("rbConcrete"));
  for (QRadioButton* rb : {rbTimber, rbSteel, rbConcrete}) {
    types->addWidget(rb);
    // clicked follows the user and not setChecked, so InitialiseControls can set the buttons
    // without starting a change of type.
    connect(rb, &QRadioButton::clicked, this, [this] { TypeClicked(); });
  }
  types->addStretch(1);
  v->addLayout(types);
  cbMaterialList = List(p_MaterialTab, "cbMaterialList");
  // activated is likewise emitted for a user's choice and not for setCurrentIndex, so refilling
  // the list does not write to the material.
  connect(cbMaterialList, &QComboBox::activated, this, [this] { MaterialChosen(); });
  v->addWidget(cbMaterialList);

  pcMain = new QStackedWidget(p_MaterialTab);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  // Adds a page to the stack and names it by its caption, which pageCaption later returns.
  // ChoosePage uses the value of PageOf as the index, so the pages must be added in the order of
  // those values.
  auto page = [this](const char* caption) {
    auto* w = new QWidget(pcMain);
    w->setObjectName(QLatin1String(caption));
    pcMain->addWidget(w);
    return new QFormLayout(w);
  };
  // In the order of the pages' captions: Tm, TI, TR, TC, St, Con.
  QFormLayout* f = page("Tm");
  QWidget* w = pcMain->widget(0);
  // The upper bounds given to the number boxes are starting values; FillSizeLists replaces them
  // with the limit for the material being edited.
  f->addRow(QStringLiteral("Number of"), sebTimberNumberOf = Spin(w, "sebTimberNumberOf", 1, 6));
  f->addRow(QStringLiteral("Depth"), cbTimberDepth = List(w, "cbTimberDepth"));
  f->addRow(QStringLiteral(" Width "), cbTimberWidth = List(w, "cbTimberWidth"));
  f->addRow(QStringLiteral("Grade"), cbTimberGrade = List(w, "cbTimberGrade"));
  f->addRow(QStringLiteral("Spacing"), sebTimberSpacing = Spin(w, "sebTimberSpacing", 0, 1000));
  f = page("TI");
  w = pcMain->widget(1);
  f->addRow(QStringLiteral("Number of"), sebITimberNumberOf = Spin(w, "sebITimberNumberOf", 1, 6));
  f->addRow(QStringLiteral("Manufactured code"), cbManufacturedCode = List(w, "cbManufacturedCode"));
  f->addRow(QStringLiteral("Spacing"), sebITimberSpacing = Spin(w, "sebITimberSpacing", 0, 1000));
  f = page("TR");
  w = pcMain->widget(2);
  // The end diameters have no values of their own: ListChosen stores the left one as the material
  // depth and the right one as the material width, and FillSizeLists fills both boxes from those
  // same lists.
  f->addRow(QStringLiteral("Left end diameter"), cbRoundLeft = List(w, "cbRoundLeft"));
  f->addRow(QStringLiteral("Right end diameter"), cbRoundRight = List(w, "cbRoundRight"));
  f->addRow(QStringLiteral("Grade"), cbRoundGrade = List(w, "cbRoundGrade"));
  f = page("TC");
  w = pcMain->widget(3);
  f->addRow(QStringLiteral("Manufactured code"), cbManufacturedCodeCLT = List(w, "cbManufacturedCodeCLT"));
  ebUserDepthCLT = new QLineEdit(w);
  ebUserDepthCLT->setObjectName(QStringLiteral("ebUserDepthCLT"));
  // This depth is shown and not entered; FillSizeLists writes it from the data's userDepth.
  ebUserDepthCLT->setReadOnly(true);
  f->addRow(QStringLiteral("Depth"), ebUserDepthCLT);
  ebUserWidthCLT = new QLineEdit(w);
  ebUserWidthCLT->setObjectName(QStringLiteral("ebUserWidthCLT"));
  f->addRow(QStringLiteral("Width"), ebUserWidthCLT);
  f = page("St");
  w = pcMain->widget(4);
  f->addRow(QStringLiteral("Number of"), sebSteelNumberOf = Spin(w, "sebSteelNumberOf", 1, 4));
  f->addRow(QStringLiteral("Size"), cbSteelSizes = List(w, "cbSteelSizes"));
  f->addRow(QStringLiteral("Grade"), cbSteelGrade = List(w, "cbSteelGrade"));
  f->addRow(QStringLiteral("Spacing"), sebSteelSpacing = Spin(w, "sebSteelSpacing", 0, 1000));
  f = page("Con");
  w = pcMain->widget(5);
  f->addRow(QStringLiteral("Size"), cbConcreteSizes = List(w, "cbConcreteSizes"));
  f->addRow(QStringLiteral("Grade"), cbConcreteGrade = List(w, "cbConcreteGrade"));
  f->addRow(QStringLiteral("Spacing"), sebConcreteSpacing = Spin(w, "sebConcreteSpacing", 0, 1000));
  f->addRow(QStringLiteral("Number of"), sebConcreteNumberOf = Spin(w, "sebConcreteNumberOf", 1, 4));
  v->addWidget(pcMain);

  // These lists share one handler, which tells them apart by the captured pointer.
  for (QComboBox* box : {cbTimberDepth, cbTimberWidth, cbTimberGrade, cbManufacturedCode, cbRoundLeft, cbRoundRight,
                         cbRoundGrade, cbManufacturedCodeCLT, cbSteelSizes, cbSteelGrade, cbConcreteSizes,
                         cbConcreteGrade})
    connect(box, &QComboBox::activated, this, [this, box] { ListChosen(box); });
  // valueChanged also follows setValue and a lowered maximum, unlike the signals of the lists.
  // Code that sets these boxes must therefore block their signals, as FillSizeLists does.
  for (QSpinBox* s : {sebTimberNumberOf, sebITimberNumberOf, sebSteelNumberOf, sebConcreteNumberOf})
    connect(s, &QSpinBox::valueChanged, this, [this, s] { NumberLeft(s); });
  for (QSpinBox* s : {sebTimberSpacing, sebITimberSpacing, sebSteelSpacing, sebConcreteSpacing})
    connect(s, &QSpinBox::valueChanged, this, [this, s] { SpacingLeft(s); });
  // The width reaches the data when the entry is finished, by Enter or by leaving the field; while
  // typing, the text is merely recoloured by the same rule.
  connect(ebUserWidthCLT, &QLineEdit::editingFinished, this, [this] { UserWidthLeft(); });
  connect(ebUserWidthCLT, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebUserWidthCLT, dmr::CrossLaminatedWidthRule(), veskSystemData()); });

  // An empty host for the fields of a subclass: the span editor lays its alignment and rotation
  // out in it, the flooring editor hides it.
  p_ExtraFields = new QWidget(p_MaterialTab);
  p_ExtraFields->setObjectName(QStringLiteral("PanelSpanFields"));
  v->addWidget(p_ExtraFields);
  auto* d = new QFormLayout;
  ebDescription = new QLineEdit(p_MaterialTab);
  ebDescription->setObjectName(QStringLiteral("ebDescriptio"));
  ebDescription->setMaxLength(80);
  d->addRow(QStringLiteral("Description"), ebDescription);
  // p_Data is held by its base type, so the kind is found by dynamic_cast; a cast that does not
  // fit gives null and is passed over.
  connect(ebDescription, &QLineEdit::editingFinished, this, [this] {
    if (p_Filling || !p_Data) return;
    if (auto* s = dynamic_cast<VeskDraftSpanMaterialDataClass*>(p_Data)) s->setDescription(ebDescription->text());
    if (auto* fl = dynamic_cast<VeskDraftFlooringMaterialDataClass*>(p_Data)) fl->setDescription(ebDescription->text());
  });
  v->addLayout(d);
  v->addStretch(1);

  // The view: 2D and 3D in one place, one shown.
  auto* views = new QWidget(PanelMain);
  views->setMinimumSize(320, 320);
  auto* vv = new QVBoxLayout(views);
  vv->setContentsMargins(0, 0, 0, 0);
  Panel2D = new QWidget(views);
  Panel2D->setObjectName(QStringLiteral("Panel2D"));
  Panel2D->setAutoFillBackground(true);
  auto* l2 = new QVBoxLayout(Panel2D);
  pbMain = new TVeskPaintBoxView(Panel2D);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { Paint2D(); };
  l2->addWidget(pbMain);
  Panel3D = new QWidget(views);
  Panel3D->setObjectName(QStringLiteral("Panel3D"));
  Panel3D->setAutoFillBackground(true);
  // The layout stays empty for now. Ensure3D adds the OpenGL view when the dialog is visible and
  // 3D is called for.
  Panel3D->setLayout(new QVBoxLayout);
  vv->addWidget(Panel2D);
  vv->addWidget(Panel3D);
  outer->addWidget(views, 1);

  // One menu serves both views: it pops up over pbMain here and is handed to the 3D view in
  // Ensure3D.
  ppmView = new QMenu(this);
  ActionDraw2D3D = ppmView->addAction(QStringLiteral("Draw 3D"));
  ActionDrawTransparent = ppmView->addAction(QStringLiteral("Draw crossection transparent"));
  ActionShowCoordinateSystem = ppmView->addAction(QStringLiteral("Show Coordinate System"));
  ActionBuildUpSection = ppmView->addAction(QStringLiteral("Build up section..."));
  ppmView->addSeparator();
  ActionSelectCADFile = ppmView->addAction(QStringLiteral("Select CAD file..."));
  ActionClearCADFile = ppmView->addAction(QStringLiteral("Clear CAD file"));
  ActionDraw2D3D->setObjectName(QStringLiteral("ActionDraw2D3D"));
  ActionDrawTransparent->setObjectName(QStringLiteral("ActionDrawTransparent"));
  ActionShowCoordinateSystem->setObjectName(QStringLiteral("ActionShowCoordinateSystem"));
  ActionBuildUpSection->setObjectName(QStringLiteral("ActionBuildUpSection"));
  ActionSelectCADFile->setObjectName(QStringLiteral("ActionSelectCADFile"));
  ActionClearCADFile->setObjectName(QStringLiteral("ActionClearCADFile"));
  // Captions and enabling depend on the settings and the data, which can change between two
  // openings of the menu, so they are worked out just before it shows.
  connect(ppmView, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
  connect(ActionDraw2D3D, &QAction::triggered, this, [this] {
    VeskSystemDataClass* s = veskSystemData();
    // A material with a cross section file is shown in 2D whatever the setting says, so switching
    // would have no visible effect.
    if (!s || !p_Data || p_Data->hasCrossSectionFile()) return;
    s->systemData.Draw2D = !s->systemData.Draw2D;
    p_Data->SetToRedraw();
    // The panels come before the refresh, because ShowPanels may create the 3D view that
    // RefreshView then works on.
    ShowPanels();
    RefreshView();
  });
  connect(ActionDrawTransparent, &QAction::triggered, this, [this] {
    VeskSystemDataClass* s = veskSystemData();
    if (!s || !p_Data) return;
    s->systemData.DrawTransparent = !s->systemData.DrawTransparent;
    p_Data->ResetOpenGL();
    UpdateActions();
    RefreshView();
  });
  connect(ActionShowCoordinateSystem, &QAction::triggered, this, [this] {
    VeskSystemDataClass* s = veskSystemData();
    if (!s) return;
    s->systemData.ShowCoordinateSystem = !s->systemData.ShowCoordinateSystem;
    UpdateActions();
    RefreshView();
  });
  connect(ActionBuildUpSection, &QAction::triggered, this, [this] { BuildUpSection(); });
  connect(ActionSelectCADFile, &QAction::triggered, this, [this] { SelectCADFile(); });
  connect(ActionClearCADFile, &QAction::triggered, this, [this] {
    if (!p_Data) return;
    p_Data->ClearCrossSection();
    // With the file gone the view follows the Draw2D setting again, so the 3D panel may have to
    // come back.
    ShowPanels();
    RefreshView();
  });
  pbMain->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pbMain, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ppmView->popup(pbMain->mapToGlobal(at)); });
  resize(760, 460);
}

// The condition is passed as a function, so the setting can be asked for after construction. The
// subclasses call this last in their constructors, when their own labels and fields exist as well.
void TFormVeskDraftMaterialDetailsEditor::BoldLabelsOnFocus() {
  draft_list_parts::BoldLabelsOnFocus(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
}

// Gives null when the model is of another class or its collection does not offer the interface;
// FillMaterialList then leaves the list empty.
IVeskMaterialLibraries* TFormVeskDraftMaterialDetailsEditor::libraries() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<IVeskMaterialLibraries*>(job->materialCollection()) : nullptr;
}

// Without settings the answer is false, and the lists are not cut down to preferred items.
bool TFormVeskDraftMaterialDetailsEditor::preferredOnly() const {
  const VeskSystemDataClass* s = veskSystemData();
  return s && s->systemData.ShowPreferredDimensions;
}

// Loads the dialog from the data. The plain fields are set while p_Filling is on; the material
// list follows, since it needs the material type, and the enabling comes after that, since it
// needs p_Chosen.
void TFormVeskDraftMaterialDetailsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Data = EditedData();
  const VeskBracingCommonDataCollectionClass* library = ble::LibraryOf(veskModel());
  // Read before the dialog changes anything, so that done can tell a mark that stood at opening
  // from one set while the dialog was open.
  p_LibraryWasModified = library && library->modified();
  // Taken before the filling, because FillMaterialList applies the number limit and may already
  // alter the data.
  if (p_Data) ble::RecordSnapshot(*this, SnapshotKind());
  p_Filling = true;
  if (p_Data) p_Data->ResetOpenGL();
  if (const VeskSystemDataClass* s = veskSystemData()) {
    QPalette pal = Panel2D->palette();
    pal.setColor(QPalette::Window, TColorToQColor(s->systemData.BackgroundColour));
    Panel2D->setPalette(pal);
    Panel3D->setPalette(pal);
    pbMain->box().setColor(s->systemData.BackgroundColour);
  }
  ShowOwnFields();
  if (auto* s = dynamic_cast<VeskDraftSpanMaterialDataClass*>(p_Data)) ebDescription->setText(s->description());
  if (auto* fl = dynamic_cast<VeskDraftFlooringMaterialDataClass*>(p_Data)) ebDescription->setText(fl->description());
  if (p_Data) {
    const SpanMaterialTypeSet type = p_Data->spanMaterialType();
    rbTimber->setChecked(type == smt_Timber);
    rbSteel->setChecked(type == smt_Steel);
    rbConcrete->setChecked(type == smt_Concrete);
  }
  p_Filling = false;
  // The material of the type in force. A missing data object or an unset material gives null, and
  // the list then opens without a selection.
  VeskObjectClass* current = nullptr;
  if (p_Data) switch (p_Data->spanMaterialType()) {
      case smt_Timber: current = p_Data->timberData() ? p_Data->timberData()->material() : nullptr; break;
      case smt_Steel: current = p_Data->steelData() ? p_Data->steelData()->material() : nullptr; break;
      case smt_Concrete: current = p_Data->concreteData() ? p_Data->concreteData()->material() : nullptr; break;
    }
  // This sets p_Chosen, on which the next two calls base what they enable.
  FillMaterialList(current);
  EnableControls();
  ChoosePage();
  ShowPanels();
  RefreshView();
}

// After a cancel the library's modified mark is cleared if it was not set at opening. A library
// that was already modified keeps its mark, since earlier changes still wait to be written, and so
// does one whose dialog was accepted.
void TFormVeskDraftMaterialDetailsEditor::done(int result) {
  // Set before the base class closes the dialog: closing can take the focus from the width field,
  // and UserWidthLeft hands this flag on with the entry.
  ignoreValidate = true;
  TFormVeskBaseEditor::done(result);
  // The material put back is the material as it was: the list's OK has
  // nothing new to write for it.
  if (VeskBracingCommonDataCollectionClass* library = ble::LibraryOf(veskModel());
      library && result != QDialog::Accepted && !p_LibraryWasModified)
    library->ReSetModified();
}

// Timber, steel and concrete have separate data objects, so the material to select is read after
// the switch from the object of the new type. Going from timber to steel thus selects the steel
// material already held there, or none.
void TFormVeskDraftMaterialDetailsEditor::TypeClicked() {
  if (p_Filling || !p_Data) return;
  // The buttons exclude one another, so neither timber nor steel being checked is taken as
  // concrete.
  const SpanMaterialTypeSet type = rbTimber->isChecked() ? smt_Timber : rbSteel->isChecked() ? smt_Steel : smt_Concrete;
  p_Data->setSpanMaterialType(type);
  VeskObjectClass* current = nullptr;
  switch (type) {
    case smt_Timber: current = p_Data->timberData() ? p_Data->timberData()->material() : nullptr; break;
    case smt_Steel: current = p_Data->steelData() ? p_Data->steelData()->material() : nullptr; break;
    case smt_Concrete: current = p_Data->concreteData() ? p_Data->concreteData()->material() : nullptr; break;
  }
  FillMaterialList(current);
  ChoosePage();
  RefreshView();
}

// Rebuilds the list for the current type and selects choice by pointer. If choice is null or not
// listed, for instance because it cannot be a flooring, p_Chosen stays null and ChoosePage
// disables the fields. The size lists are refilled at the end, so callers need not do it.
void TFormVeskDraftMaterialDetailsEditor::FillMaterialList(VeskObjectClass* choice) {
  const QSignalBlocker quiet(cbMaterialList);
  cbMaterialList->clear();
  // Dropped first, so that no material of the previous type remains chosen when the new list turns
  // out empty.
  p_Chosen = nullptr;
  IVeskMaterialLibraries* libs = libraries();
  if (p_Data && libs) {
    // The parameter turns the material into a VeskObjectClass pointer before it becomes void*,
    // which is the type ItemOf reads back for this list.
    auto add = [this](VeskObjectClass* m) { cbMaterialList->addItem(m->name(), QVariant::fromValue<void*>(m)); };
    switch (p_Data->spanMaterialType()) {
      case smt_Timber:
        // For floorings the list holds just the materials that pass CanBeFlooring; a span may take
        // whatever the library has of the type.
        if (IVeskTimberMaterialLibrary* lib = libs->GetTimberMaterialLibrary())
          for (int i = 1; i <= lib->numberOfMaterials(); ++i)
            if (TimberMaterialClass* m = lib->GetMaterial(i); m && (!p_Floorings || dmr::CanBeFlooring(*m))) add(m);
        break;
      case smt_Steel:
        if (IVeskSteelMaterialLibrary* lib = libs->GetSteelMaterialLibrary())
          for (int i = 1; i <= lib->numberOfMaterials(); ++i)
            if (SteelMaterialClass* m = lib->GetMaterial(i); m && (!p_Floorings || dmr::CanBeFlooring(*m))) add(m);
        break;
      case smt_Concrete:
        if (IVeskConcreteMaterialLibrary* lib = libs->GetConcreteMaterialLibrary())
          for (int i = 1; i <= lib->numberOfMaterials(); ++i)
            if (ConcreteMaterialClass* m = lib->GetMaterial(i); m && (!p_Floorings || dmr::CanBeFlooring(*m))) add(m);
        break;
    }
  }
  // The first item added has selected itself. Left so, the list would show a material the data
  // does not use.
  cbMaterialList->setCurrentIndex(-1);
  for (int i = 0; i < cbMaterialList->count(); ++i)
    if (choice && cbMaterialList->itemData(i).value<void*>() == choice) cbMaterialList->setCurrentIndex(i);
  if (cbMaterialList->count() > 0) {
    p_Chosen = ItemOf<VeskObjectClass>(cbMaterialList);
    // Done even when nothing is selected, and before FillSizeLists reads the number, so the boxes
    // show the value after limiting.
    if (p_Data) {
      // Override cursors form a stack, so this one must be matched by the restore call that
      // follows.
      QApplication::setOverrideCursor(Qt::WaitCursor);
      dmr::ApplyNumberOfLimit(*p_Data);
      QApplication::restoreOverrideCursor();
    }
    ChoosePage();
  }
  FillSizeLists();
}

// Stores the picked material in the data of the current type. The static casts hold because the
// list is refilled whenever the type changes, so its items are of that type.
void TFormVeskDraftMaterialDetailsEditor::MaterialChosen() {
  if (!p_Data) return;
  VeskObjectClass* m = ItemOf<VeskObjectClass>(cbMaterialList);
  if (!m) return;
  switch (p_Data->spanMaterialType()) {
    case smt_Timber: p_Data->timberData()->setMaterial(static_cast<TimberMaterialClass*>(m)); break;
    case smt_Steel: p_Data->steelData()->setMaterial(static_cast<SteelMaterialClass*>(m)); break;
    case smt_Concrete: p_Data->concreteData()->setMaterial(static_cast<ConcreteMaterialClass*>(m)); break;
  }
  p_Data->SetModified();
  // Must precede ChoosePage and FillSizeLists: both take a null p_Chosen to mean that there is
  // nothing to edit.
  p_Chosen = m;
  dmr::ApplyNumberOfLimit(*p_Data);
  ChoosePage();
  FillSizeLists();
  RefreshView();
}

// Brings up the page for the material and enables its fields if a material is chosen. Without one
// the fields are disabled and emptied, so no sizes of an earlier material remain in view.
void TFormVeskDraftMaterialDetailsEditor::ChoosePage() {
  if (!p_Data) {
    pcMain->setCurrentIndex(0);
    return;
  }
  pcMain->setCurrentIndex(int(dmr::PageOf(*p_Data)));
  const bool chosen = p_Chosen != nullptr;
  // The search goes down through children of children, so it also meets inner widgets such as the
  // line edit inside a spin box.
  for (QWidget* w : pcMain->currentWidget()->findChildren<QWidget*>()) {
    w->setEnabled(chosen);
    if (!chosen) {
      if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker quiet(c);
        c->clear();
      }
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    }
  }
  // The loop has just enabled the spacing field along with the rest; the rule closes it again
  // where the number is one.
  ApplySpacingRule();
}

// The caption is the object name given in BuildLayout, for example "St" when the steel page is
// shown.
QString TFormVeskDraftMaterialDetailsEditor::pageCaption() const { return pcMain->currentWidget()->objectName(); }

// Carries numbers, spacings and lists from the data to the widgets of the current type. Pages that
// show the same values are filled together, so cbTimberDepth and cbRoundLeft agree whichever page
// is up. p_Filling must be taken back on each way out, or the handlers would go on ignoring the
// user.
void TFormVeskDraftMaterialDetailsEditor::FillSizeLists() {
  const bool pref = preferredOnly();
  p_Filling = true;
  auto setSpin = [](QSpinBox* s, int value) {
    const QSignalBlocker quiet(s);
    s->setValue(value);
  };
  const int limit = p_Data ? dmr::NumberOfLimit(*p_Data) : 1;
  for (QSpinBox* s : {sebTimberNumberOf, sebITimberNumberOf, sebSteelNumberOf, sebConcreteNumberOf}) {
    // Lowering the maximum clamps the value and would signal a change: with 4 in the box and a
    // limit of 2 it drops to 2. The lower bound of 1 keeps the range valid should the limit be 0.
    const QSignalBlocker quiet(s);
    s->setMaximum(std::max(1, limit));
  }
  auto name = [](const auto& item) { return item.name(); };
  const VeskSystemDataClass* settings = veskSystemData();
  // Items not preferred on the settings' colour; widths preferred for the
  // chosen depth on theirs.
  const QColor notPreferred = settings ? TColorToQColor(settings->systemData.NonPreferredSizeColor) : QColor();
  const QColor preferredWidth = settings ? TColorToQColor(settings->systemData.PreferredWidthSizeColor) : QColor();
  // An invalid colour stands for no mark; FillList then leaves the background alone.
  auto marked = [notPreferred](bool preferred) { return preferred ? QColor() : notPreferred; };
  // The maximums above are set even when no material is chosen. The lists are left as they are
  // here, since emptying them is the work of ChoosePage.
  if (!p_Data || !p_Chosen) {
    p_Filling = false;
    return;
  }
  switch (p_Data->spanMaterialType()) {
    case smt_Timber: {
      MemberSpanTimberDataClass* t = p_Data->timberData();
      const TimberMaterialClass* m = t->material();
      // Leaves by break and not by return, so that p_Filling is still taken back below the switch.
      if (!m) break;
      setSpin(sebTimberNumberOf, t->numberOf());
      setSpin(sebITimberNumberOf, t->numberOf());
      setSpin(sebTimberSpacing, t->spacing());
      setSpin(sebITimberSpacing, t->spacing());
      std::vector<ManufacturedCodeClass*> codes;
      for (int i = 1; i <= m->numberOfCodes(); ++i) codes.push_back(m->GetCode(i));
      // The code in use goes in together with the list: FillList can select it only if the filter
      // leaves it there. The same holds for the grades, depths and sizes below.
      codes = dmr::PreferredOrCurrent(codes, t->materialCode(), pref,
                                      [](const ManufacturedCodeClass& c) { return c.preference(); });
      std::vector<TimberGradeClass*> grades;
      // A grade is listed when its useInGrade equals that of the material; null entries are
      // skipped.
      for (int i = 1; i <= m->numberOfGrades(); ++i)
        if (TimberGradeClass* g = m->GetGrade(i); g && g->useInGrade() == m->useInGrade()) grades.push_back(g);
      grades = dmr::PreferredOrCurrent(grades, t->materialGrade(), pref,
                                       [](const TimberGradeClass& g) { return g.preference(); });
      std::vector<DepthDimensionClass*> depths;
      std::vector<WidthDimensionClass*> widths;
      // A material without a dimensions collection leaves both lists empty, which FillList shows
      // as boxes without items.
      if (const VeskDimensionsCollectionClass* dims = m->dimensionsCollection()) {
        for (int i = 1; i <= dims->numberOfDepths(); ++i) depths.push_back(dims->GetDepth(i));
        for (int i = 1; i <= dims->numberOfWidths(); ++i) widths.push_back(dims->GetWidth(i));
      }
      depths = dmr::PreferredOrCurrent(depths, t->materialDepth(), pref,
                                       [](const DepthDimensionClass& d) { return d.preference(); });
      const DepthDimensionClass* depth = t->materialDepth();
      // Widths are filtered by the chosen depth and not by their own preference. If the depth
      // names no preferred widths, the complete list stays, since filtering by that depth would
      // find no preferred width.
      if (pref && depth && depth->numberOfPreferredWidths() > 0)
        widths = dmr::PreferredOrCurrent(widths, t->materialWidth(), true,
                                         [depth](const WidthDimensionClass& w) { return depth->IsPreferredWidth(&w); });
      auto size = [](const auto& d) { return SizeText(d.size()); };
      // Written out as std::function because FillList deduces T from this argument too, and a bare
      // lambda would not match the parameter type.
      const std::function<QColor(const ManufacturedCodeClass&)> codeBack = [&](const ManufacturedCodeClass& c) {
        return marked(c.preference());
      };
      const std::function<QColor(const DepthDimensionClass&)> depthBack = [&](const DepthDimensionClass& d) {
        return marked(d.preference());
      };
      const std::function<QColor(const WidthDimensionClass&)> widthBack = [&](const WidthDimensionClass& w) {
        // A width preferred for the chosen depth gets that colour even if it is not preferred in
        // itself. Without a depth, or for other widths, its own preference decides.
        return depth && depth->IsPreferredWidth(&w) ? preferredWidth : marked(w.preference());
      };
      const std::function<QColor(const TimberGradeClass&)> gradeBack = [&](const TimberGradeClass& g) {
        return marked(g.preference());
      };
      FillList(cbManufacturedCodeCLT, codes, t->materialCode(), name, codeBack);
      FillList(cbManufacturedCode, codes, t->materialCode(), name, codeBack);
      FillList(cbTimberDepth, depths, t->materialDepth(), size, depthBack);
      FillList(cbRoundLeft, depths, t->materialDepth(), size, depthBack);
      FillList(cbTimberWidth, widths, t->materialWidth(), size, widthBack);
      FillList(cbRoundRight, widths, t->materialWidth(), size, widthBack);
      FillList(cbTimberGrade, grades, t->materialGrade(), name, gradeBack);
      FillList(cbRoundGrade, grades, t->materialGrade(), name, gradeBack);
      ebUserDepthCLT->setText(VeskLimitText(t->userDepth()));
      // Two fixed decimals, so 1200 reads "1200.00". UserWidthLeft uses the same form for the
      // stored width, and the two must stay alike.
      ebUserWidthCLT->setText(QString::number(t->userWidth(), 'f', 2));
      break;
    }
    case smt_Steel: {
      MemberSpanSteelDataClass* st = p_Data->steelData();
      const SteelMaterialClass* m = st->material();
      setSpin(sebSteelNumberOf, st->numberOf());
      setSpin(sebSteelSpacing, st->spacing());
      // The material needs no null test here, since SizesOf turns a null one into an empty list.
      const auto sizes =
          dmr::PreferredOrCurrent(SizesOf<SteelMaterialClass, SteelMaterialSizeClass>(m), st->materialSize(), pref,
                                  [](const SteelMaterialSizeClass& s) { return s.preference(); });
      FillList(cbSteelSizes, sizes, st->materialSize(), name,
               std::function<QColor(const SteelMaterialSizeClass&)>(
                   [&](const SteelMaterialSizeClass& z) { return marked(z.preference()); }));
      std::vector<SteelMaterialGradeClass*> grades;
      // Grades belong to the size and not to the material, so without a size there are none.
      // Grades with a blank name are left out, as they would show as empty rows.
      if (const SteelMaterialSizeClass* s = st->materialSize())
        for (int i = 1; i <= s->numberOfGrades(); ++i)
          if (SteelMaterialGradeClass* g = s->GetGrade(i); g && !g->name().trimmed().isEmpty()) grades.push_back(g);
      // No colour function is passed: steel grades are listed without a preference mark, and so
      // are concrete grades.
      FillList(cbSteelGrade, grades, st->materialGrade(), name);
      break;
    }
    case smt_Concrete: {
      MemberSpanConcreteDataClass* c = p_Data->concreteData();
      const ConcreteMaterialClass* m = c->material();
      setSpin(sebConcreteNumberOf, c->numberOf());
      setSpin(sebConcreteSpacing, c->spacing());
      const auto sizes = dmr::PreferredOrCurrent(SizesOf<ConcreteMaterialClass, ConcreteMaterialSizeClass>(m),
                                                 c->materialSize(), pref,
                                                 [](const ConcreteMaterialSizeClass& s) { return s.preference(); });
      FillList(cbConcreteSizes, sizes, c->materialSize(), name,
               std::function<QColor(const ConcreteMaterialSizeClass&)>(
                   [&](const ConcreteMaterialSizeClass& z) { return marked(z.preference()); }));
      std::vector<ConcreteMaterialGradeClass*> grades;
      // As with steel, the grades come from the chosen size, and no size means an empty grade
      // list.
      if (const ConcreteMaterialSizeClass* s = c->materialSize())
        for (int i = 1; i <= s->numberOfGrades(); ++i) grades.push_back(s->GetGrade(i));
      FillList(cbConcreteGrade, grades, c->materialGrade(), name);
      break;
    }
  }
  p_Filling = false;
  ApplySpacingRule();
}

// Receives the choices of twelve lists and stores the picked item in the data of the current type.
// The type is tested as well as the box, so a list belonging to another type's page changes
// nothing in the data.
void TFormVeskDraftMaterialDetailsEditor::ListChosen(QComboBox* box) {
  if (p_Filling || !p_Data) return;
  bool refillAll = true;
  if (MemberSpanTimberDataClass* t = p_Data->timberData(); t && p_Data->spanMaterialType() == smt_Timber) {
    if (box == cbTimberDepth || box == cbRoundLeft) {
      auto* depth = ItemOf<DepthDimensionClass>(box);
      t->setMaterialDepth(depth);
      // The depths shown only for the old choice go when the new depth
      // brings its preferred widths.
      refillAll = depth && depth->numberOfPreferredWidths() > 0;
      if (!refillAll) {
        // Only the widths follow the new depth.
        FillSizeLists();
        RefreshView();
        return;
      }
    } else if (box == cbTimberWidth || box == cbRoundRight) {
      t->setMaterialWidth(ItemOf<WidthDimensionClass>(box));
    } else if (box == cbTimberGrade || box == cbRoundGrade) {
      t->setMaterialGrade(ItemOf<TimberGradeClass>(box));
    } else if (box == cbManufacturedCode || box == cbManufacturedCodeCLT) {
      t->setMaterialCode(ItemOf<ManufacturedCodeClass>(box));
    }
  }
  if (p_Data->spanMaterialType() == smt_Steel) {
    // The grades offered depend on this size, so the grade list has to be rebuilt after the size
    // is set; the refill below does that.
    if (box == cbSteelSizes) p_Data->steelData()->setMaterialSize(ItemOf<SteelMaterialSizeClass>(box));
    if (box == cbSteelGrade) p_Data->steelData()->setMaterialGrade(ItemOf<SteelMaterialGradeClass>(box));
  }
  if (p_Data->spanMaterialType() == smt_Concrete) {
    if (box == cbConcreteSizes) p_Data->concreteData()->setMaterialSize(ItemOf<ConcreteMaterialSizeClass>(box));
    if (box == cbConcreteGrade) p_Data->concreteData()->setMaterialGrade(ItemOf<ConcreteMaterialGradeClass>(box));
  }
  p_Data->SetModified();
  if (refillAll) FillSizeLists();
  RefreshView();
}

// currentData gives the data of the current type by its common base, so one handler serves the
// four number boxes.
void TFormVeskDraftMaterialDetailsEditor::NumberLeft(QSpinBox* spin) {
  if (p_Filling || !p_Data) return;
  VeskMaterialDataClass* d = p_Data->currentData();
  if (!d) return;
  // Limited once more on the way in, since the limit may have changed after the maximum of the box
  // was set: 4 in the box with a limit of 3 stores 3.
  d->setNumberOf(std::min(spin->value(), dmr::NumberOfLimit(*p_Data)));
  p_Data->SetModified();
  // Going from 1 to 2 opens the spacing field, and going back to 1 closes it.
  ApplySpacingRule();
  RefreshView();
}

// Serves the four spacing boxes in the same way. The box delivers a whole number within its range
// of 0 to 1000.
void TFormVeskDraftMaterialDetailsEditor::SpacingLeft(QSpinBox* spin) {
  if (p_Filling || !p_Data) return;
  if (VeskMaterialDataClass* d = p_Data->currentData()) {
    d->setSpacing(spin->value());
    p_Data->SetModified();
  }
  RefreshView();
}

// Checks the typed width against its rule and stores it when accepted. With another outcome the
// method returns before the data is touched, so the stored width and the modified mark stay as
// they were.
void TFormVeskDraftMaterialDetailsEditor::UserWidthLeft() {
  MemberSpanTimberDataClass* t = p_Data ? p_Data->timberData() : nullptr;
  if (p_Filling || !t) return;
  // The last value is true while the dialog is closing or not visible, so the check knows that the
  // user is not at the field.
  TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate || !isVisible()};
  double value = t->userWidth();
  if (LeaveNumberEntry(ebUserWidthCLT, dmr::CrossLaminatedWidthRule(), t->userWidth(),
                       QString::number(t->userWidth(), 'f', 2), teller,
                       value) != TVeskNumberRule::Exit::Accepted)
    return;
  t->setUserWidth(value);
  p_Data->SetModified();
  // Written back in the fixed form, so an entry of 1200 ends up as "1200.00".
  ebUserWidthCLT->setText(QString::number(value, 'f', 2));
  RefreshView();
}

// Looks at whether there is data, not at whether a material is chosen, which is left to
// ChoosePage. Without data the fields of every page are disabled, not just those of the page
// shown.
void TFormVeskDraftMaterialDetailsEditor::EnableControls() {
  const bool on = p_Data != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{rbTimber, rbSteel, rbConcrete, cbMaterialList, ebDescription,
                                                    p_ExtraFields})
    w->setEnabled(on);
  if (!on)
    for (QWidget* w : pcMain->findChildren<QWidget*>()) w->setEnabled(false);
  ApplySpacingRule();
}

// A spacing needs at least two pieces to lie between. This must run after code that enables a page
// as a whole, because that also enables the spacing field.
void TFormVeskDraftMaterialDetailsEditor::ApplySpacingRule() {
  const bool several = p_Data && p_Chosen && p_Data->numberOf() > 1;
  for (QSpinBox* s : {sebTimberSpacing, sebITimberSpacing, sebSteelSpacing, sebConcreteSpacing}) s->setEnabled(several);
}

// A cross section file forces 2D, and so do missing settings; otherwise Draw2D decides. Code that
// picks a panel must ask here and not read Draw2D alone, or a material with a file would get the
// 3D panel.
bool TFormVeskDraftMaterialDetailsEditor::showing2D() const {
  const VeskSystemDataClass* s = veskSystemData();
  return (p_Data && p_Data->hasCrossSectionFile()) || !s || s->systemData.Draw2D;
}

void TFormVeskDraftMaterialDetailsEditor::ShowPanels() {
  const bool twoD = showing2D();
  Panel2D->setVisible(twoD);
  Panel3D->setVisible(!twoD);
  // This does nothing while the dialog is hidden; showEvent asks again once it is on screen.
  if (!twoD) Ensure3D();
  UpdateActions();
}

void TFormVeskDraftMaterialDetailsEditor::UpdateActions() {
  const VeskSystemDataClass* s = veskSystemData();
  const bool cad = p_Data && p_Data->hasCrossSectionFile();
  // The captions name what a click will do and not the present state: while Draw2D is on, the item
  // reads "Draw 3D".
  ActionDraw2D3D->setText(s && s->systemData.Draw2D ? QStringLiteral("Draw 3D") : QStringLiteral("Draw 2D"));
  ActionDraw2D3D->setEnabled(p_Data && !cad);
  ActionDrawTransparent->setText(s && s->systemData.DrawTransparent ? QStringLiteral("Draw crossection solid")
                                                                    : QStringLiteral("Draw crossection transparent"));
  // The setting can be switched here for concrete sections only; for timber and steel the item is
  // greyed.
  ActionDrawTransparent->setEnabled(p_Data && p_Data->spanMaterialType() == smt_Concrete);
  ActionShowCoordinateSystem->setText(s && s->systemData.ShowCoordinateSystem ? QStringLiteral("Hide Coordinate System")
                                                                              : QStringLiteral("Show Coordinate System"));
  ActionShowCoordinateSystem->setEnabled(p_Data && s && !s->systemData.Draw2D);
  // Without data the type falls back to concrete, so neither test below goes on to dereference
  // p_Data.
  const SpanMaterialTypeSet type = p_Data ? p_Data->spanMaterialType() : smt_Concrete;
  ActionBuildUpSection->setEnabled(
      HasDraftSectionBuildUpEditor() &&
      ((type == smt_Steel && p_Data->steelData()) || (type == smt_Timber && p_Data->timberData())));
  ActionSelectCADFile->setEnabled(p_Data != nullptr);
  ActionClearCADFile->setEnabled(cad);
}

// Brings the shown view up to date after a change of data, type or settings. It must cope with a
// missing 3D view, because that is created late.
void TFormVeskDraftMaterialDetailsEditor::RefreshView() {
  VeskSystemDataClass* s = veskSystemData();
  const bool twoD = showing2D();
  // Validate stands last in the chain, so it runs only with both data and settings present. Data
  // that fails is neither measured for the 2D view nor sent to the 3D refresh.
  const bool valid = p_Data && s && p_Data->Validate(nullptr, s, QString(), false);
  if (valid && twoD) {
    const TVeskRectF r = p_Data->boundingRectR();
    // The rectangle is taken only if it has a width and a height, since a scale cannot be worked
    // out from zero. Bottom may be larger or smaller than Top, so the vertical test is for
    // inequality; if the rectangle is refused, the previous one stays.
    if (r.Right > r.Left && r.Bottom != r.Top) pbMain->box().setWorldRect(r);
  }
  if (OpenGL3DView && !twoD) {
    // Null is passed on when there is no data, so the view is not left with the previous object.
    OpenGL3DView->setDrawingObject(p_Data ? p_Data->currentData() : nullptr);
    if (valid) OpenGL3DView->Refresh3DView(true);
  }
  // The casts give both branches one type, as the conditional operator requires. In 3D the pointer
  // is still null until Ensure3D has run.
  QWidget* view = twoD ? static_cast<QWidget*>(pbMain) : static_cast<QWidget*>(OpenGL3DView);
  if (view) view->setVisible(p_Data != nullptr);
  if (twoD)
    pbMain->update();
  else if (OpenGL3DView)
    OpenGL3DView->update();
}

// Draws the file if the material has one, else the section itself. The box is cleared first even
// when nothing follows, so an earlier drawing does not stay behind.
void TFormVeskDraftMaterialDetailsEditor::Paint2D() {
  TVeskPaintBox& box = pbMain->box();
  box.Clear(true);
  VeskSystemDataClass* s = veskSystemData();
  if (p_Data && s) {
    if (p_Data->hasCrossSectionFile()) {
      // A library's file name is not trusted: a pipe, a folder or a huge
      // file draws nothing rather than hold the window.
      if (IsReadableLibraryFile(p_Data->crossSectionFile())) p_Data->DrawCrossSection(box, s);
    } else if (VeskMaterialDataClass* d = p_Data->currentData())
      d->DrawTo(box, VeskDrawSettingsFrom(s), nullptr, nullptr);
  }
  box.UpdateScreen();
}

// Creates the 3D view at most once, and not before the dialog is visible. The pointer is set
// before RefreshView, which uses the view but does not call back here, so the two cannot loop.
void TFormVeskDraftMaterialDetailsEditor::Ensure3D() {
  if (OpenGL3DView || !isVisible()) return;
  OpenGL3DView = AddSectionView3D(Panel3D, ppmView, veskSystemData());
  RefreshView();
}

void TFormVeskDraftMaterialDetailsEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // ShowPanels may have run while the dialog was hidden, when Ensure3D declines; the view is made
  // up for here.
  if (!showing2D()) Ensure3D();
}

// The name goes both ways: it starts as the present file, so the selector can open on it, and
// comes back as the choice. The material is changed only after confirmation and when the name
// leads to an existing file.
void TFormVeskDraftMaterialDetailsEditor::SelectCADFile() {
  if (!p_Data) return;
  QString file = p_Data->crossSectionFile();
  bool ok = false;
  if (CADFileChooser()) {
    ok = CADFileChooser()(this, file);
  } else {
    ShowDimmer();
    TFormVeskCADFileSelector selector(this);
    selector.CADFileName = file;
    selector.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ok = selector.exec() == QDialog::Accepted;
    file = selector.CADFileName;
    ReleaseDimmer();
  }
  // A name that is no file leaves the material as it was.
  const QFileInfo info(file);
  if (ok && info.isFile()) {
    // The folder is stored with its closing separator and apart from the name, so the two can be
    // joined as they are: "/cad/a.dxf" becomes "/cad/" and "a.dxf".
    p_Data->setCrossSectionPath(QDir::toNativeSeparators(info.absolutePath()) + QDir::separator());
    p_Data->setCrossSectionName(info.fileName());
  }
  // A newly set file turns the view to 2D, so the panels are chosen again before the refresh.
  ShowPanels();
  RefreshView();
}

void TFormVeskDraftMaterialDetailsEditor::BuildUpSection() {
  // An enabled action implies data: UpdateActions enables it for steel or timber with their data
  // object present, and the use of p_Data below relies on that.
  if (!ActionBuildUpSection->isEnabled() || !BuildUpOpener()) return;
  ShowDimmer();
  // Marked modified as well, so that the list's OK writes the built-up section.
  if (BuildUpOpener()(this, veskJob(), veskModel(), veskSystemData(), p_Data)) {
    p_Data->SetModified();
    p_Data->SetToRedraw();
  }
  // Released whether or not the section was confirmed, to match ShowDimmer above.
  ReleaseDimmer();
  // A built-up section may lower how many can lie side by side.
  dmr::ApplyNumberOfLimit(*p_Data);
  // The boxes are refilled after the limit has been applied, so they show the number that is now
  // stored.
  FillSizeLists();
  ShowPanels();
  RefreshView();
}

// Replaces an opener registered earlier. An empty one takes the feature away:
// HasDraftSectionBuildUpEditor turns false and UpdateActions greys the menu item.
void RegisterDraftSectionBuildUpEditor(DraftSectionBuildUpOpener opener) { BuildUpOpener() = std::move(opener); }

bool HasDraftSectionBuildUpEditor() { return bool(BuildUpOpener()); }

// ---- span materials ----

TFormVeskDraftSpanMaterialDataDetailsEditor::TFormVeskDraftSpanMaterialDataDetailsEditor(QWidget* parent)
    : TFormVeskDraftMaterialDetailsEditor(false, parent) {
  setObjectName(QStringLiteral("FormVeskDraftSpanMaterialDataDetailsEditor"));
  setWindowTitle(QStringLiteral("Draft span material data details editor"));
  helpKeyword = QStringLiteral("Span_Material_Details_Editor");
  auto* f = new QFormLayout(p_ExtraFields);
  f->setContentsMargins(0, 0, 0, 0);
  cbHorizontalAlignment = new QComboBox(p_ExtraFields);
  cbHorizontalAlignment->setObjectName(QStringLiteral("cbHorizontalAlignment"));
  // The position in the list is cast to the alignment type, and back in ShowOwnFields, so the
  // entries must stay in the order of the enumerators. The vertical list follows the same rule.
  cbHorizontalAlignment->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
  cbVerticalAlignment = new QComboBox(p_ExtraFields);
  cbVerticalAlignment->setObjectName(QStringLiteral("cbVerticalAlignment"));
  cbVerticalAlignment->addItems({QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom")});
  sebSpanRotation = new QDoubleSpinBox(p_ExtraFields);
  sebSpanRotation->setObjectName(QStringLiteral("sebSpanRotation"));
  sebSpanRotation->setDecimals(1);
  sebSpanRotation->setRange(-360, 360);
  // The arrows move by quarter turns, while a typed angle such as 12.5 is kept to one decimal; the
  // range allows one full turn either way.
  sebSpanRotation->setSingleStep(90);
  sebSpanRotation->setKeyboardTracking(false);
  f->addRow(QStringLiteral("Horizontal alignment"), cbHorizontalAlignment);
  f->addRow(QStringLiteral("Vertical alignment"), cbVerticalAlignment);
  f->addRow(QStringLiteral("Span rotation"), sebSpanRotation);
  connect(cbHorizontalAlignment, &QComboBox::activated, this, [this](int i) {
    if (p_Span) p_Span->setHAlignementType(HAlignementTypeSet(i));
  });
  connect(cbVerticalAlignment, &QComboBox::activated, this, [this](int i) {
    if (p_Span) p_Span->setVAlignementType(VAlignementTypeSet(i));
  });
  connect(sebSpanRotation, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    // Values that arrive while the dialog is initialising come from the data and are not written
    // back to it.
    if (!p_Span || Initialising) return;
    p_Span->setSpanRotation(value);
    pbMain->update();
  });
  BoldLabelsOnFocus();
}

// May be null when no span material was set; the base class then opens with its fields disabled.
VeskCompMaterialDataClass* TFormVeskDraftSpanMaterialDataDetailsEditor::EditedData() const { return p_Span; }
int TFormVeskDraftSpanMaterialDataDetailsEditor::SnapshotKind() const { return urest_DraftSpanMaterialData; }

// Called from InitialiseControls once the data pointer is set, to show alignment and rotation.
void TFormVeskDraftSpanMaterialDataDetailsEditor::ShowOwnFields() {
  if (!p_Span) return;
  // The handlers of these fields do not look at p_Filling, and the rotation box signals on
  // setValue, so the blockers are what keeps this filling from being written back.
  const QSignalBlocker a(cbHorizontalAlignment), b(cbVerticalAlignment), c(sebSpanRotation);
  cbHorizontalAlignment->setCurrentIndex(int(p_Span->HAlignementType()));
  cbVerticalAlignment->setCurrentIndex(int(p_Span->VAlignementType()));
  sebSpanRotation->setValue(p_Span->spanRotation());
}

// ---- flooring materials ----

TFormVeskDraftFlooringMaterialDataDetailsEditor::TFormVeskDraftFlooringMaterialDataDetailsEditor(QWidget* parent)
    : TFormVeskDraftMaterialDetailsEditor(true, parent) {
  setObjectName(QStringLiteral("FormVeskDraftFlooringMaterialDataDetailsEditor"));
  setWindowTitle(QStringLiteral("Flooring material data details editor"));
  helpKeyword = QStringLiteral("Flooring_Material_Details_Editor");
  // Alignment and rotation belong to spans, so the host left by the base stays out of sight here.
  p_ExtraFields->hide();
  auto* tab = new QWidget(OuterTabs());
  tab->setObjectName(QStringLiteral("tsTexture"));
  auto* v = new QVBoxLayout(tab);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Texture file name"), tab));
  ebTextureFileName = new QLineEdit(tab);
  ebTextureFileName->setObjectName(QStringLiteral("ebTextureFileName"));
  ebTextureFileName->setReadOnly(true);
  row->addWidget(ebTextureFileName, 1);
  btnBrowseTexture = new QPushButton(QStringLiteral("..."), tab);
  btnBrowseTexture->setObjectName(QStringLiteral("btnBrowseTexture"));
  connect(btnBrowseTexture, &QPushButton::clicked, this, [this] { BrowseTexture(); });
  row->addWidget(btnBrowseTexture);
  v->addLayout(row);
  imgTexture = new ble::TVeskPictureBox(tab);
  imgTexture->setObjectName(QStringLiteral("imgTexture"));
  imgTexture->setMinimumSize(200, 200);
  v->addWidget(imgTexture, 1);
  OuterTabs()->addTab(tab, QStringLiteral("Texture"));
  BoldLabelsOnFocus();
}

// A hook like CADFileChooser: when set, BrowseTexture calls it in place of the file dialog. An
// empty string returned from it means that nothing was chosen.
std::function<QString(QWidget*)>& TFormVeskDraftFlooringMaterialDataDetailsEditor::TextureChooser() {
  static std::function<QString(QWidget*)> chooser;
  return chooser;
}

VeskCompMaterialDataClass* TFormVeskDraftFlooringMaterialDataDetailsEditor::EditedData() const { return p_Flooring; }
int TFormVeskDraftFlooringMaterialDataDetailsEditor::SnapshotKind() const { return urest_DraftFlooringMaterialData; }

// Goes back to the Material tab whenever the dialog is initialised, then shows the texture of the
// new data.
void TFormVeskDraftFlooringMaterialDataDetailsEditor::ShowOwnFields() {
  OuterTabs()->setCurrentIndex(0);
  ShowTexture();
}

void TFormVeskDraftFlooringMaterialDataDetailsEditor::ShowTexture() {
  const QString path = p_Flooring ? p_Flooring->textureImage() : QString();
  // The field shows the bare file name and the tooltip the whole path. Without a flooring or a
  // texture the path is empty, and so are both texts.
  ebTextureFileName->setText(QFileInfo(path).fileName());
  ebTextureFileName->setToolTip(path);
  // A file that is gone, or is no plain picture of sensible size, shows none.
  imgTexture->setPicture(LoadTexturePicture(path));
}

void TFormVeskDraftFlooringMaterialDataDetailsEditor::BrowseTexture() {
  if (!p_Flooring) return;
  const QString chosen = TextureChooser() ? TextureChooser()(this)
                                          : ble::ChoosePictureFile(this, QStringLiteral("Texture file name"),
                                                                   QCoreApplication::applicationDirPath());
  // An empty name means the choice was cancelled; the texture already set is kept.
  if (chosen.isEmpty()) return;
  // Stored as an absolute path, so that finding the file again does not depend on the current
  // folder.
  p_Flooring->setTextureImage(QFileInfo(chosen).absoluteFilePath());
  p_Flooring->SetModified();
  ShowTexture();
}

// Gives the list editor a function for each of its two kinds of material. That function builds the
// dialog for one item, runs it and returns the dialog's result, by which the list learns whether
// the edit was accepted.
void RegisterVeskDraftMaterialDetailsEditors() {
  namespace dgr = draft_group_rules;
  // The steps shared by both dialogs, generic because their classes differ. The stored functions
  // capture it by copy, since this local is gone once the registration returns.
  auto run = [](TFormVeskDraftMaterialListEditor& list, auto& dialog) {
    dialog.InitialiseData(list.veskJob(), list.veskModel(), list.veskSystemData());
    list.ShowDimmer();
    const int result = dialog.exec();
    list.ReleaseDimmer();
    return result;
  };
  TFormVeskDraftMaterialListEditor::Details(dgr::DraftList::SpanMaterial) =
      [run](TFormVeskDraftMaterialListEditor& list, VeskCompMaterialDataClass* item) {
        TFormVeskDraftSpanMaterialDataDetailsEditor dialog(&list);
        // The item must be set before run initialises the dialog, because the base class takes its
        // data pointer from EditedData while filling the controls. An item of another kind becomes
        // null here, and the dialog opens disabled.
        dialog.setSpanMaterialData(dynamic_cast<VeskDraftSpanMaterialDataClass*>(item));
        return run(list, dialog);
      };
  TFormVeskDraftMaterialListEditor::Details(dgr::DraftList::FlooringMaterial) =
      [run](TFormVeskDraftMaterialListEditor& list, VeskCompMaterialDataClass* item) {
        TFormVeskDraftFlooringMaterialDataDetailsEditor dialog(&list);
        dialog.setFlooringMaterialData(dynamic_cast<VeskDraftFlooringMaterialDataClass*>(item));
        return run(list, dialog);
      };
}
