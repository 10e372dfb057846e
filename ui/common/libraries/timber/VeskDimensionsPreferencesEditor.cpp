/*
 * Links widths to depths: the left grid picks a depth, the middle one lists the widths preferred
 * with it and the right one offers all widths. Adding or removing looks up the selected
 * dimensions, changes the depth's own list at once, marks the depth modified and refills the
 * middle grid. Picking another depth refills it too. A fill ends in UpdateActions, and p_Filling
 * keeps the selection signals it causes from starting more work.
 */
#include "VeskDimensionsPreferencesEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Dimension.h"
#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskDimensionsCollection.h"
#include "VeskDimensionsCollectionEditor.h"
#include "VeskMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskEditorsCommand.h"

namespace {

// The dialog's grids select whole rows and are not edited.
TVeskCellGrid* MakePreferenceGrid(QWidget* parent, const QString& name) {
  TVeskCellGrid* g = CreateDimensionGrid(parent, name, 65, 35);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->SetCellCheck([](const TVeskCellEdit&) { return TVeskCellVerdict::Refuse(); });
  return g;
}

// The tick and the colour follow the dimension's own preference flag, which is separate from its
// place in a depth's list. A width in the middle grid can therefore appear without a tick.
void FillPreferenceRow(TVeskCellGrid* g, int row, const DimensionClass& d, const VeskSystemDataClass* s) {
  g->SetReadOnlyCell(row, 1, QString::asprintf("%.1f", d.size()));
  g->SetReadOnlyCell(row, 2, QString::asprintf("%.1f", d.underSize()));
  g->SetReadOnlyCell(row, 3, d.preference() ? QStringLiteral("\u2713") : QString());
  g->SetCellAlignment(row, 3, Qt::AlignCenter);
  if (s && !d.preference())
    for (int c = 1; c <= 3; ++c) g->SetCellColors(row, c, TColorToQColor(s->systemData.NonPreferredSizeColor));
}

// Returns -1 both when no row is current and when the current one is the placeholder, so callers
// need a single test before they add 1 for the list index.
int SelectedPreferenceRow(const TVeskCellGrid* g) {
  const int row = g->currentRow();
  return row >= 0 && !g->IsPlaceholderRow(row) ? row : -1;
}

}  // namespace

TFormVeskDimensionsPreferencesEditor::TFormVeskDimensionsPreferencesEditor(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  helpKeyword = QStringLiteral("Preferred_Size_Editor");
  setWindowTitle(QStringLiteral("Dimensions preferences editor"));
  resize(640, 360);
  auto* box = new QGridLayout(PanelMain);
  lbDepth = new QLabel(QStringLiteral("Depth"), PanelMain);
  lbPreferred = new QLabel(QStringLiteral("Preferred width"), PanelMain);
  lbWidth = new QLabel(QStringLiteral("Width"), PanelMain);
  StringGridDepth = MakePreferenceGrid(PanelMain, QStringLiteral("StringGridDepth"));
  StringGridPreferred = MakePreferenceGrid(PanelMain, QStringLiteral("StringGridPreferred"));
  StringGridWidth = MakePreferenceGrid(PanelMain, QStringLiteral("StringGridWidth"));
  box->addWidget(lbDepth, 0, 0);
  box->addWidget(lbPreferred, 0, 1);
  box->addWidget(lbWidth, 0, 3);
  box->addWidget(StringGridDepth, 1, 0);
  box->addWidget(StringGridPreferred, 1, 1);
  box->addWidget(StringGridWidth, 1, 3);
  auto* buttons = new QVBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("< Add"), PanelMain);
  btnAddAll = new QPushButton(QStringLiteral("<< Add All"), PanelMain);
  btnRemove = new QPushButton(QStringLiteral("Remove >"), PanelMain);
  btnRemoveAll = new QPushButton(QStringLiteral("Remove All >>"), PanelMain);
  for (QPushButton* b : {btnAdd, btnAddAll, btnRemove, btnRemoveAll}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  // The buttons stand in column 2, between the preferred widths and all widths, so the arrows in
  // their captions point the way a width moves.
  box->addLayout(buttons, 1, 2);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddWidth(); });
  connect(btnAddAll, &QPushButton::clicked, this, [this] { AddAllWidths(); });
  connect(btnRemove, &QPushButton::clicked, this, [this] { RemoveWidth(); });
  connect(btnRemoveAll, &QPushButton::clicked, this, [this] { RemoveAllWidths(); });
  // A double click does the work of the button and arrives even while that button is disabled,
  // which is why AddWidth and RemoveWidth test their conditions again.
  connect(StringGridWidth, &QTableWidget::cellDoubleClicked, this, [this] { AddWidth(); });
  connect(StringGridPreferred, &QTableWidget::cellDoubleClicked, this, [this] { RemoveWidth(); });
  // The selected depth decides what the middle grid lists, so a new row here refills it. A new row
  // in the other two grids affects only the buttons.
  connect(StringGridDepth->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
            if (!p_Filling && current.row() != previous.row()) FillPreferredGrid();
          });
  for (TVeskCellGrid* g : {StringGridWidth, StringGridPreferred})
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
      if (!p_Filling) UpdateActions();
    });
}

void TFormVeskDimensionsPreferencesEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // Edits go straight into the collection, so the state to return to must be taken before the
  // grids are offered to the user.
  if (timbeCollection) {
    // The caller made the material of these lists the library's current one.
    TakeSnapshot(urest_TimberMaterial);
  }
  FillGrids();
  ShowLibraryState();
}

// The captions are read on showing, so a host may set them after construction. A width caption of
// "Widths" gives "Preferred widths", and an empty one gives "Preferred width".
void TFormVeskDimensionsPreferencesEditor::showEvent(QShowEvent* event) {
  TFormVeskLibraryDialog::showEvent(event);
  lbDepth->setText(depthCaption.isEmpty() ? QStringLiteral("Depth") : depthCaption);
  lbWidth->setText(widthCaption.isEmpty() ? QStringLiteral("Width") : widthCaption);
  lbPreferred->setText(QStringLiteral("Preferred ") +
                       (widthCaption.isEmpty() ? QStringLiteral("width") : widthCaption.toLower()));
}

DepthDimensionClass* TFormVeskDimensionsPreferencesEditor::selectedDepth() const {
  const int row = SelectedPreferenceRow(StringGridDepth);
  // The tests run from left to right, so the collection is dereferenced only when it is there.
  // Grid row 0 is depth 1, and a row beyond the list gives null.
  return row >= 0 && dimensionsCollection && row < dimensionsCollection->numberOfDepths()
             ? dimensionsCollection->GetDepth(row + 1)
             : nullptr;
}

WidthDimensionClass* TFormVeskDimensionsPreferencesEditor::selectedWidth() const {
  const int row = SelectedPreferenceRow(StringGridWidth);
  return row >= 0 && dimensionsCollection && row < dimensionsCollection->numberOfWidths()
             ? dimensionsCollection->GetWidth(row + 1)
             : nullptr;
}

// The row has a meaning only for the depth whose widths the middle grid shows, so that grid must
// be refilled whenever the depth or its list changes.
WidthDimensionClass* TFormVeskDimensionsPreferencesEditor::selectedPreferredWidth() const {
  const DepthDimensionClass* depth = selectedDepth();
  const int row = SelectedPreferenceRow(StringGridPreferred);
  return depth && row >= 0 && row < depth->numberOfPreferredWidths() ? depth->GetPreferredWidth(row + 1) : nullptr;
}

void TFormVeskDimensionsPreferencesEditor::FillGrids() {
  p_Filling = true;
  const VeskSystemDataClass* s = veskSystemData();
  const int depths = dimensionsCollection ? dimensionsCollection->numberOfDepths() : 0;
  const int widths = dimensionsCollection ? dimensionsCollection->numberOfWidths() : 0;
  StringGridDepth->SetDataRowCount(depths);
  for (int r = 0; r < depths; ++r) FillPreferenceRow(StringGridDepth, r, *dimensionsCollection->GetDepth(r + 1), s);
  StringGridWidth->SetDataRowCount(widths);
  for (int r = 0; r < widths; ++r) FillPreferenceRow(StringGridWidth, r, *dimensionsCollection->GetWidth(r + 1), s);
  StringGridDepth->SelectCell(0, 1);
  StringGridWidth->SelectCell(0, 1);
  p_Filling = false;
  // Called after the flag is cleared because it sets and clears p_Filling itself and would end an
  // outer fill too early. It is needed here since the signal from selecting the first depth was
  // ignored.
  FillPreferredGrid();
}

void TFormVeskDimensionsPreferencesEditor::FillPreferredGrid() {
  p_Filling = true;
  const DepthDimensionClass* depth = selectedDepth();
  const int n = depth ? depth->numberOfPreferredWidths() : 0;
  StringGridPreferred->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillPreferenceRow(StringGridPreferred, r, *depth->GetPreferredWidth(r + 1), veskSystemData());
  // Each refill goes back to the first row: after the third of four widths is removed, the first
  // is selected and the next Remove takes that one.
  StringGridPreferred->SelectCell(0, 1);
  p_Filling = false;
  UpdateActions();
}

void TFormVeskDimensionsPreferencesEditor::UpdateActions() {
  const bool editable = !libraryReadOnly();
  btnAdd->setEnabled(editable && selectedDepth() && selectedWidth());
  // One selected width is the sign that the width list is not empty. Remove All tests the
  // preferred list in the same way.
  btnAddAll->setEnabled(editable && selectedDepth() && selectedWidth());
  btnRemove->setEnabled(editable && selectedPreferredWidth());
  btnRemoveAll->setEnabled(editable && selectedPreferredWidth());
}

void TFormVeskDimensionsPreferencesEditor::AddWidth() {
  DepthDimensionClass* depth = selectedDepth();
  WidthDimensionClass* width = selectedWidth();
  if (!depth || !width || libraryReadOnly()) return;
  depth->AddPreferredWidth(width);  // a width already there is not added twice
  depth->SetModified();
  FillPreferredGrid();
}

void TFormVeskDimensionsPreferencesEditor::AddAllWidths() {
  DepthDimensionClass* depth = selectedDepth();
  if (!depth || !selectedWidth() || libraryReadOnly()) return;
  // A selected depth implies a collection, so the pointer needs no test of its own. With widths
  // 45, 70 and 90 and 70 already preferred, only 45 and 90 are added.
  for (int i = 1; i <= dimensionsCollection->numberOfWidths(); ++i) depth->AddPreferredWidth(dimensionsCollection->GetWidth(i));
  depth->SetModified();
  FillPreferredGrid();
}

void TFormVeskDimensionsPreferencesEditor::RemoveWidth() {
  DepthDimensionClass* depth = selectedDepth();
  WidthDimensionClass* width = selectedPreferredWidth();
  if (!depth || !width || libraryReadOnly()) return;
  // The width leaves this depth's list only; the right grid still offers it, so it can be added
  // again.
  depth->RemovePreferredWidth(width);
  depth->SetModified();
  FillPreferredGrid();
}

void TFormVeskDimensionsPreferencesEditor::RemoveAllWidths() {
  DepthDimensionClass* depth = selectedDepth();
  if (!depth || !selectedPreferredWidth() || libraryReadOnly()) return;
  // Other depths keep their lists. The refill then finds no preferred width to select, which
  // disables both remove buttons.
  depth->RemoveAllPreferredWidths();
  depth->SetModified();
  FillPreferredGrid();
}
