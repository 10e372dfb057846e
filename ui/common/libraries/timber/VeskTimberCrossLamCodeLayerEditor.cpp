/*
 * Edits the layers of one panel in a grid and writes each accepted change straight into the panel.
 * A cell edit goes through CheckCell, which checks it, updates the layer and redraws the row with
 * FillLayerRow; the buttons change the layer list and rebuild the grid with FillLayerGrid.
 * Drop-down choices travel as list positions, so filling and checking both build their lists from
 * LayerMaterials and LayerGrades. The panel and the material collection have to be set before
 * InitialiseControls, which takes the snapshot and fills the grid.
 */
#include "VeskTimberCrossLamCodeLayerEditor.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>

#include "Dimension.h"
#include "TimberCrossLamCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskDimensionsCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskTimberManufacturedCodeEditor.h"
#include "VeskTimberMaterialCollection.h"

namespace {

enum LayerColumn { lc_Name = 1, lc_Material, lc_Grade, lc_Depth, lc_Width, lc_Horizontal, lc_Longways, lc_Colour };

// Up to 12 significant digits without trailing zeros: 35.0 shows as 35, and 0.1 + 0.2 as 0.3.
QString LayerSizeText(double size) { return QString::number(size, 'g', 12); }

// The grades a layer may take: those of the material's in-use set.
QList<TimberGradeClass*> LayerGrades(const TimberMaterialClass* m) {
  QList<TimberGradeClass*> grades;
  if (!m) return grades;
  // GetGrade counts from 1 while the list counts from 0. The order is the material's own, so
  // position 0 is its first matching grade both when the drop-down is filled and when a choice is
  // read back.
  for (int i = 1; i <= m->numberOfGrades(); ++i)
    if (m->GetGrade(i)->useInGrade() == m->useInGrade()) grades << m->GetGrade(i);
  return grades;
}

}  // namespace

TFormVeskTimberCrossLamCodeLayerEditor::TFormVeskTimberCrossLamCodeLayerEditor(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  setObjectName(QStringLiteral("FormVeskTimberCrossLamCodeLayerEditor"));
  setWindowTitle(QStringLiteral("Timber cross lam code layer editor"));
  asksOnCancel = false;
  auto* g = new QGridLayout(PanelMain);
  cbCrossLamPNMethod = new QComboBox(PanelMain);
  cbCrossLamPNMethod->setObjectName(QStringLiteral("cbCrossLamPNMethod"));
  // Alphabetical, each item carrying its method.
  cbCrossLamPNMethod->addItem(QStringLiteral("Gamma method"), int(clpnmt_Gamma));
  cbCrossLamPNMethod->addItem(QStringLiteral("K method"), int(clpnmt_K));
  cbCrossLamPNMethod->addItem(QStringLiteral("Shear analogy method"), int(clpnmt_SAM));
  cbCrossLamPNMethod->addItem(QStringLiteral("Timoshenko Method"), int(clpnmt_Timoshenko));
  cbCrossLamPAMethod = new QComboBox(PanelMain);
  cbCrossLamPAMethod->setObjectName(QStringLiteral("cbCrossLamPAMethod"));
  cbCrossLamPAMethod->addItem(QStringLiteral("K method"), int(clpamt_K));
  cbCrossLamPAMethod->addItem(QStringLiteral("Simple method"), int(clpamt_Simple));
  g->addWidget(new QLabel(QStringLiteral("Calculation method (perpendicular)"), PanelMain), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Calculation method (parallel)"), PanelMain), 0, 1);
  g->addWidget(cbCrossLamPNMethod, 1, 0);
  g->addWidget(cbCrossLamPAMethod, 1, 1);

  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(9);
  const char* headings[9] = {"", "Name", "Material", "Grade", "Depth", "Width", "L-V", "L-L", "Color"};
  // Zero leaves a width unset; Name has it because that column stretches over the space left.
  const int widths[9] = {20, 0, 110, 70, 50, 50, 30, 30, 40};
  for (int c = 0; c < 9; ++c) {
    StringGrid->SetHeading(c, QString::fromLatin1(headings[c]));
    if (widths[c] > 0) StringGrid->SetColumnWidthPx(c, widths[c]);
  }
  StringGrid->SetStretchColumn(lc_Name);
  StringGrid->verticalHeader()->hide();
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  // The colour cell is read-only, so a double click is the way to change it. A cancelled colour
  // dialog returns an invalid colour, and the layer keeps its own.
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    TimberCrossLamCodeLayerClass* layer = LayerOfRow(row);
    if (!layer || column != lc_Colour) return;
    const QColor chosen = QColorDialog::getColor(TColorToQColor(layer->color()), this);
    if (!chosen.isValid()) return;
    layer->setColor(QColorToTColor(chosen));
    FillLayerRow(row, layer);
  });
  g->addWidget(StringGrid, 2, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, PanelMain);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
    return b;
  };
  btnAdd = button("btnAdd", QStringLiteral("&Add"));
  btnCopy = button("btnCopy", QStringLiteral("Co&py"));
  btnDelete = button("btnDelete", QStringLiteral("&Delete"));
  btnMoveUp = button("btnMoveUp", QStringLiteral("&Up"));
  btnMoveDown = button("btnMoveDown", QStringLiteral("Do&wn"));
  btnSpellCheck = button("btnSpellCheck", QStringLiteral("Spelling"));
  buttons->addStretch(1);
  g->addLayout(buttons, 3, 0, 1, 2);
  connect(btnAdd, &QPushButton::clicked, this, [this] { ActionAddExecute(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { ActionAddExecute(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { ActionDeleteExecute(); });
  connect(btnMoveUp, &QPushButton::clicked, this, [this] { ActionMoveExecute(true); });
  connect(btnMoveDown, &QPushButton::clicked, this, [this] { ActionMoveExecute(false); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { ActionSpellCheckExecute(); });
  // activated fires for a choice made by the user, not for setCurrentIndex, so showing the panel's
  // methods in InitialiseControls writes nothing back.
  connect(cbCrossLamPNMethod, &QComboBox::activated, this, [this] {
    if (crossLamCode) crossLamCode->setPNMethodType(CrossLamPNMethodTypeSet(cbCrossLamPNMethod->currentData().toInt()));
  });
  connect(cbCrossLamPAMethod, &QComboBox::activated, this, [this] {
    if (crossLamCode) crossLamCode->setPAMethodType(CrossLamPAMethodTypeSet(cbCrossLamPAMethod->currentData().toInt()));
  });
  resize(544, 311);
}

void TFormVeskTimberCrossLamCodeLayerEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // Taken before any edit can reach the panel, since this is the state a cancel returns to.
  TakeSnapshot(urest_TimberMaterial);
  if (crossLamCode) {
    cbCrossLamPNMethod->setCurrentIndex(cbCrossLamPNMethod->findData(int(crossLamCode->PNMethodType())));
    cbCrossLamPAMethod->setCurrentIndex(cbCrossLamPAMethod->findData(int(crossLamCode->PAMethodType())));
  }
  FillLayerGrid();
  ShowLibraryState();
}

// Grid rows count from 0 and layers from 1, so row 0 is layer 1. Null means there is no layer to
// work on: no panel, no current row (-1) or the placeholder row. The button handlers rely on this
// instead of checking the row themselves.
TimberCrossLamCodeLayerClass* TFormVeskTimberCrossLamCodeLayerEditor::LayerOfRow(int row) const {
  if (!crossLamCode || row < 0 || StringGrid->IsPlaceholderRow(row)) return nullptr;
  return crossLamCode->GetLayer(row + 1);
}

QList<TimberMaterialClass*> TFormVeskTimberCrossLamCodeLayerEditor::LayerMaterials() const {
  QList<TimberMaterialClass*> list;
  VeskTimberMaterialCollectionClass* library = materialCollection ? materialCollection->timberCollection() : nullptr;
  if (!library) return list;
  // A drop-down hands back a position in this list, which CheckCell looks up in a list built
  // afresh. The filter and the order therefore have to be the same on both occasions.
  for (int i = 1; i <= library->numberOfMaterials(); ++i)
    if (library->GetMaterial(i)->typeOfTimber() == SST) list << library->GetMaterial(i);
  return list;
}

void TFormVeskTimberCrossLamCodeLayerEditor::FillLayerGrid() {
  const int layers = crossLamCode ? crossLamCode->numberOfLayers() : 0;
  // Read before the row count changes, to keep the selection near its place. With five layers and
  // row 4 selected, a deletion leaves four and min(4, 3) selects row 3; with no layers the result
  // is row 0.
  const int row = std::max(StringGrid->currentRow(), 0);
  StringGrid->SetDataRowCount(layers);
  for (int r = 0; r < layers; ++r) FillLayerRow(r, crossLamCode->GetLayer(r + 1));
  SelectRow(std::min(row, std::max(layers - 1, 0)));
  MarkMisspeltCells(StringGrid, lc_Name);
}

void TFormVeskTimberCrossLamCodeLayerEditor::SelectRow(int row) {
  StringGrid->SelectCell(row, lc_Name);
  // Called directly because selecting the cell that is already current gives no currentChanged
  // signal, although the number of layers may have changed.
  UpdateActions();
}

// Shows the layer as it stands now. The material decides which grades and sizes are on offer, so
// with no material the other three lists are empty.
void TFormVeskTimberCrossLamCodeLayerEditor::FillLayerRow(int row, TimberCrossLamCodeLayerClass* layer) {
  const QString missing = QStringLiteral("missing");
  StringGrid->SetTextCell(row, lc_Name, layer->name());
  const QList<TimberMaterialClass*> materials = LayerMaterials();
  QStringList names;
  for (TimberMaterialClass* m : materials) names << m->name();
  TimberMaterialClass* m = layer->material();
  StringGrid->SetDropDownCell(row, lc_Material, names, int(materials.indexOf(m)));
  if (!m) StringGrid->SetCellText(row, lc_Material, missing);
  const QList<TimberGradeClass*> grades = LayerGrades(m);
  QStringList gradeNames;
  for (TimberGradeClass* gr : grades) gradeNames << gr->name();
  StringGrid->SetDropDownCell(row, lc_Grade, gradeNames, int(grades.indexOf(layer->materialGrade())));
  if (!layer->materialGrade()) StringGrid->SetCellText(row, lc_Grade, missing);
  QStringList depths, widths;
  int depthIndex = -1, widthIndex = -1;
  if (VeskDimensionsCollectionClass* dims = m ? m->dimensionsCollection() : nullptr) {
    for (int i = 1; i <= dims->numberOfDepths(); ++i) {
      depths << LayerSizeText(dims->GetDepth(i)->size());
      // Compared by object, not by size, so a depth from another material's collection counts as
      // missing even if the number is the same. Depth 1 gives position 0.
      if (dims->GetDepth(i) == layer->materialDepth()) depthIndex = i - 1;
    }
    for (int i = 1; i <= dims->numberOfWidths(); ++i) {
      widths << LayerSizeText(dims->GetWidth(i)->size());
      if (dims->GetWidth(i) == layer->materialWidth()) widthIndex = i - 1;
    }
  }
  StringGrid->SetDropDownCell(row, lc_Depth, depths, depthIndex);
  if (depthIndex < 0) StringGrid->SetCellText(row, lc_Depth, missing);
  StringGrid->SetDropDownCell(row, lc_Width, widths, widthIndex);
  if (widthIndex < 0) StringGrid->SetCellText(row, lc_Width, missing);
  StringGrid->SetCheckCell(row, lc_Horizontal, layer->laminateHorizontally());
  StringGrid->SetCheckCell(row, lc_Longways, layer->laminateLongways());
  StringGrid->SetReadOnlyCell(row, lc_Colour, QString());
  StringGrid->SetCellColors(row, lc_Colour, TColorToQColor(layer->color()));
}

// Returns the grid's verdict and, on acceptance, has already changed the layer. Refusals come
// before any setter, so a refused edit leaves the layer as it was. A bad name is refused with a
// message, the other cases without one.
TVeskCellVerdict TFormVeskTimberCrossLamCodeLayerEditor::CheckCell(const TVeskCellEdit& edit) {
  TimberCrossLamCodeLayerClass* layer = LayerOfRow(edit.Row);
  if (!layer) return TVeskCellVerdict::Refuse();
  switch (edit.Column) {
    case lc_Name: {
      const QString name = edit.Text.trimmed();
      if (name.isEmpty()) return TVeskCellVerdict::Refuse(QStringLiteral("No name has been entered"));
      if (crossLamCode->LayerNameAlreadyExists(name, layer))
        return TVeskCellVerdict::Refuse(QStringLiteral("The name '%1' already exists in the list.").arg(name));
      layer->setName(name);
      break;
    }
    case lc_Material: {
      const QList<TimberMaterialClass*> materials = LayerMaterials();
      if (edit.Index < 0 || edit.Index >= materials.size()) return TVeskCellVerdict::Refuse();
      TimberMaterialClass* m = materials[edit.Index];
      // Grade, depth and width belong to the old material and are all replaced with it. Otherwise
      // the layer would keep pointers to objects that its new drop-down lists do not contain.
      layer->setMaterial(m);
      // The default grade, else the first of the in-use set; the first
      // depth and width; none where the material has none.
      TimberGradeClass* grade = m->defaultGrade();
      // A default grade from the other set would not appear in LayerGrades, so it is passed over
      // for the first grade of the set in use.
      if (!grade || grade->useInGrade() != m->useInGrade()) grade = m->GetFirstGrade(m->useInGrade());
      layer->setMaterialGrade(grade);
      VeskDimensionsCollectionClass* dims = m->dimensionsCollection();
      layer->setMaterialDepth(dims && dims->numberOfDepths() > 0 ? dims->GetDepth(1) : nullptr);
      layer->setMaterialWidth(dims && dims->numberOfWidths() > 0 ? dims->GetWidth(1) : nullptr);
      break;
    }
    case lc_Grade: {
      const QList<TimberGradeClass*> grades = LayerGrades(layer->material());
      if (edit.Index < 0 || edit.Index >= grades.size()) return TVeskCellVerdict::Refuse();
      layer->setMaterialGrade(grades[edit.Index]);
      break;
    }
    case lc_Depth:
    case lc_Width: {
      VeskDimensionsCollectionClass* dims = layer->material() ? layer->material()->dimensionsCollection() : nullptr;
      if (!dims || edit.Index < 0) return TVeskCellVerdict::Refuse();
      // Positions count from 0 and sizes from 1: position 2 takes GetDepth(3).
      if (edit.Column == lc_Depth && edit.Index < dims->numberOfDepths())
        layer->setMaterialDepth(dims->GetDepth(edit.Index + 1));
      else if (edit.Column == lc_Width && edit.Index < dims->numberOfWidths())
        layer->setMaterialWidth(dims->GetWidth(edit.Index + 1));
      else
        return TVeskCellVerdict::Refuse();
      break;
    }
    case lc_Horizontal:
      layer->setLaminateHorizontally(edit.Checked);
      break;
    case lc_Longways:
      layer->setLaminateLongways(edit.Checked);
      break;
    default:
      return TVeskCellVerdict::Refuse();
  }
  // The whole row is drawn again because a new material changes the lists and choices of three
  // other cells.
  FillLayerRow(edit.Row, layer);
  return TVeskCellVerdict::Accept();
}

// Sets the buttons from the current row and the layer count. With three layers, row 0 has no Up
// and row 2 no Down, since 2 < 2 fails. On the placeholder row Copy, Delete and both moves are
// off.
void TFormVeskTimberCrossLamCodeLayerEditor::UpdateActions() {
  const int row = StringGrid->currentRow();
  const bool hasLayer = LayerOfRow(row) != nullptr;
  const int layers = crossLamCode ? crossLamCode->numberOfLayers() : 0;
  btnAdd->setEnabled(crossLamCode != nullptr);
  btnCopy->setEnabled(hasLayer);
  btnDelete->setEnabled(hasLayer);
  btnMoveUp->setEnabled(hasLayer && row > 0);
  btnMoveDown->setEnabled(hasLayer && row < layers - 1);
  btnSpellCheck->setEnabled(layers > 0);
  btnOK->setEnabled(crossLamCode != nullptr);
}

void TFormVeskTimberCrossLamCodeLayerEditor::ActionAddExecute(bool copy) {
  if (!crossLamCode) return;
  // Found before the new layer is made, so a copy without a selected layer returns without leaving
  // an empty layer behind.
  TimberCrossLamCodeLayerClass* source = copy ? LayerOfRow(StringGrid->currentRow()) : nullptr;
  if (copy && !source) return;
  TimberCrossLamCodeLayerClass* layer = crossLamCode->CreateAndAddLayer();
  if (source) {
    source->PastePropertiesTo(layer, false);
    // Named after the paste, so that the pasted properties cannot put the source's name back.
    layer->setName(crossLamCode->GetNextLayerName(source->name()));
  } else {
    layer->setName(crossLamCode->GetNextLayerName(QStringLiteral("Layer")));
    layer->UpdateDefaultMaterialData(veskSystemData());
  }
  layer->FixUp();
  FillLayerGrid();
  SelectRow(crossLamCode->numberOfLayers() - 1);
  if (StringGrid->isVisible()) StringGrid->setFocus();
}

void TFormVeskTimberCrossLamCodeLayerEditor::ActionDeleteExecute() {
  TimberCrossLamCodeLayerClass* layer = LayerOfRow(StringGrid->currentRow());
  if (!layer || !ConfirmDeletion(QStringLiteral("the selected layer?"))) return;
  crossLamCode->RemoveLayer(layer);
  FillLayerGrid();
}

void TFormVeskTimberCrossLamCodeLayerEditor::ActionMoveExecute(bool up) {
  const int row = StringGrid->currentRow();
  TimberCrossLamCodeLayerClass* layer = LayerOfRow(row);
  if (!layer) return;
  // Row 2 moved up gives target 1. FillLayerGrid would leave row 2 selected, so SelectRow then
  // follows the layer, and repeated clicks carry it further.
  const int target = up ? row - 1 : row + 1;
  if (target < 0 || target >= crossLamCode->numberOfLayers()) return;
  crossLamCode->MoveLayer(layer, up);
  FillLayerGrid();
  SelectRow(target);
}

void TFormVeskTimberCrossLamCodeLayerEditor::ActionSpellCheckExecute() {
  if (!crossLamCode || crossLamCode->numberOfLayers() == 0) return;
  QStringList names;
  for (int i = 1; i <= crossLamCode->numberOfLayers(); ++i) names << crossLamCode->GetLayer(i)->name();
  const QStringList checked = SpellCheckTexts(this, names, true);
  for (int i = 0; i < checked.size() && i < crossLamCode->numberOfLayers(); ++i)
    crossLamCode->GetLayer(i + 1)->setName(checked[i].trimmed());
  FillLayerGrid();
}

void TFormVeskTimberCrossLamCodeLayerEditor::ActionOKExecute() {
  if (!crossLamCode) return;
  // Focus leaves the grid first, so text still being typed in a cell is committed to the layer
  // before the check reads it.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  // A failed check is not final, as the user may choose to close anyway. The dialog stays open if
  // they decline or if the save reports failure.
  if (!crossLamCode->ValidateAllData1(this, veskSystemData(), true) && !CloseAnywayAfterFailedCheck(this)) return;
  if (SaveLibraryAtOK()) accept();
}
