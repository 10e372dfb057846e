/*
 * Shows a collection's depths and widths in two grids that can be edited, with a timber version
 * that also opens the grade factors. Most methods take a depth flag that picks the grid, the list
 * and the buttons, so both sides share one path. Cell edits reach CheckCell, which writes straight
 * into the dimension; a new size also sorts the list and starts a timer that refills the grid.
 * Selection signals are ignored while p_Filling is on, so adding, deleting and the timer call
 * DimensionSelected themselves after a fill. The timber frame overrides the two hooks to keep
 * current dimensions and grade factors in step.
 */
#include "VeskDimensionsCollectionEditor.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "Dimension.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTimberNormilastionEditor.h"

namespace {

constexpr double kSizeStep = 25.0;  // mm between a new dimension and the largest

// A missing collection counts as an empty list, so callers can size a grid or test a range without
// checking the pointer first.
int DimensionCountOf(const VeskDimensionsCollectionClass* c, bool depth) {
  return !c ? 0 : depth ? c->numberOfDepths() : c->numberOfWidths();
}

// The index counts from 1, like the collection's own lists: with three depths, 1 to 3 give a
// dimension while 0 and 4 give null. Grid rows count from 0, so callers pass row + 1.
DimensionClass* DimensionOfList(const VeskDimensionsCollectionClass* c, bool depth, int i) {
  if (!c || i < 1 || i > DimensionCountOf(c, depth)) return nullptr;
  return depth ? static_cast<DimensionClass*>(c->GetDepth(i)) : static_cast<DimensionClass*>(c->GetWidth(i));
}

}  // namespace

// Sets up the columns only. The cell check and the data rows are left to the caller, so each host
// decides whether its cells may be edited.
TVeskCellGrid* CreateDimensionGrid(QWidget* parent, const QString& name, int underSizeWidth, int preferenceWidth) {
  auto* g = new TVeskCellGrid(parent);
  g->setObjectName(name);
  g->SetColumns(4);
  g->SetHeading(1, QStringLiteral("Size (mm)"));
  g->SetHeading(2, QStringLiteral("Usize (mm)"));
  g->SetHeading(3, QStringLiteral("Pref"));
  g->SetColumnWidthPx(0, 20);
  g->SetColumnWidthPx(2, underSizeWidth);
  g->SetColumnWidthPx(3, preferenceWidth);
  g->SetStretchColumn(1);
  return g;
}

TFrameVeskDimensionsCollectionEditor::TFrameVeskDimensionsCollectionEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskDimensionsCollectionEditor"));
  auto* box = new QGridLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  lbDepths = new QLabel(QStringLiteral("Depth"), this);
  lbWidths = new QLabel(QStringLiteral(" Width"), this);
  StringGridDepth = CreateDimensionGrid(this, QStringLiteral("StringGridDepth"), 60, 30);
  StringGridWidth = CreateDimensionGrid(this, QStringLiteral("StringGridWidth"), 60, 30);
  btnAddDepth = new QPushButton(QStringLiteral("Add"), this);
  btnDeleteDepth = new QPushButton(QStringLiteral("Del"), this);
  btnAddWidth = new QPushButton(QStringLiteral("Add"), this);
  btnDeleteWidth = new QPushButton(QStringLiteral("Del"), this);
  btnAddDepth->setObjectName(QStringLiteral("btnAddDepth"));
  btnDeleteDepth->setObjectName(QStringLiteral("btnDeleteDepth"));
  btnAddWidth->setObjectName(QStringLiteral("btnAddWidth"));
  btnDeleteWidth->setObjectName(QStringLiteral("btnDeleteWidth"));
  box->addWidget(lbDepths, 0, 0);
  box->addWidget(lbWidths, 0, 1);
  box->addWidget(StringGridDepth, 1, 0);
  box->addWidget(StringGridWidth, 1, 1);
  for (int side = 0; side < 2; ++side) {
    auto* row = new QHBoxLayout;
    row->addWidget(side == 0 ? btnAddDepth : btnAddWidth);
    row->addWidget(side == 0 ? btnDeleteDepth : btnDeleteWidth);
    row->addStretch(1);
    box->addLayout(row, 2, side);
  }
  // Auto-default buttons in a dialog answer the Enter key, which could press Add or Del while a
  // size is being typed. Only buttons that exist by now are found, so those a derived constructor
  // creates later need the same call.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  for (const bool depth : {true, false}) {
    TVeskCellGrid* g = grid(depth);
    // The undersize column starts hidden and DoOnShow decides on it, because a derived constructor
    // sets p_UnderSize only after this one has run.
    g->setColumnHidden(2, true);
    g->SetCellCheck([this, depth](const TVeskCellEdit& e) { return CheckCell(depth, e); });
    // Moving between the cells of one row keeps the same dimension, so only a change of row is
    // reported. The p_Filling test drops the signals that FillGrid itself causes.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, depth](const QModelIndex& current, const QModelIndex& previous) {
              if (!p_Filling && current.row() != previous.row()) DimensionSelected(depth);
            });
  }
  connect(btnAddDepth, &QPushButton::clicked, this, [this] { AddDimension(true); });
  connect(btnAddWidth, &QPushButton::clicked, this, [this] { AddDimension(false); });
  connect(btnDeleteDepth, &QPushButton::clicked, this, [this] { DeleteDimension(true); });
  connect(btnDeleteWidth, &QPushButton::clicked, this, [this] { DeleteDimension(false); });
  TimerDimensions = new QTimer(this);
  TimerDimensions->setSingleShot(true);
  TimerDimensions->setInterval(100);
  // Refills the side noted in p_RefillDepth, then reports the selection by hand, because FillGrid
  // suppresses the signal that would have done it.
  connect(TimerDimensions, &QTimer::timeout, this, [this] {
    FillGrid(p_RefillDepth);
    DimensionSelected(p_RefillDepth);
  });
}

// The host sets the collection and captions before this call. It reads them afresh each time, so
// it can be called again after they change; an empty caption leaves the label's present text.
void TFrameVeskDimensionsCollectionEditor::DoOnShow() {
  if (!depthCaption.isEmpty()) lbDepths->setText(depthCaption);
  if (!widthCaption.isEmpty()) lbWidths->setText(widthCaption);
  p_Dimmer = DimmerSettingsOf(veskSystemData());
  for (const bool depth : {true, false}) {
    grid(depth)->SetMessageSettings(&p_Dimmer, QString());
    grid(depth)->setColumnHidden(2, !p_UnderSize);
    FillGrid(depth);
  }
  SetStringGridsSizes();
}

void TFrameVeskDimensionsCollectionEditor::SetStringGridsSizes() {
  for (const bool depth : {true, false}) grid(depth)->SetStretchColumn(1);
}

DimensionClass* TFrameVeskDimensionsCollectionEditor::selectedDimension(bool depth) const {
  TVeskCellGrid* g = grid(depth);
  const int row = g->currentRow();
  // The current row is negative when nothing is current, and the placeholder row stands for no
  // dimension. Neither may be turned into a list index.
  if (row < 0 || g->IsPlaceholderRow(row)) return nullptr;
  return DimensionOfList(dimensionsCollection, depth, row + 1);
}

// Rewrites one grid from its list and selects the row of p_LastEdited, or the first row if that
// dimension is not in this list. Matching by pointer lets the selection follow a dimension to
// wherever sorting has put it.
void TFrameVeskDimensionsCollectionEditor::FillGrid(bool depth) {
  p_Filling = true;
  TVeskCellGrid* g = grid(depth);
  const int n = DimensionCountOf(dimensionsCollection, depth);
  g->SetDataRowCount(n);
  const VeskSystemDataClass* s = veskSystemData();
  int selected = 0;
  for (int r = 0; r < n; ++r) {
    DimensionClass* d = DimensionOfList(dimensionsCollection, depth, r + 1);
    g->SetTextCell(r, 1, QString::asprintf("%.1f", d->size()));
    g->SetTextCell(r, 2, QString::asprintf("%.1f", d->underSize()));
    g->SetCheckCell(r, 3, d->preference());
    // A preferred row is given an empty QColor instead of being skipped, so the colour is written
    // for every row, whichever dimension that row showed before.
    const QColor colour = !d->preference() && s ? TColorToQColor(s->systemData.NonPreferredSizeColor) : QColor();
    for (int c = 1; c <= 3; ++c) g->SetCellColors(r, c, colour);
    if (d == p_LastEdited) selected = r;
  }
  g->SelectCell(selected, 1);
  // Cleared only after SelectCell, whose change of current row would otherwise reach
  // DimensionSelected in the middle of a fill. The buttons depend on the new selection, so
  // UpdateActions still follows.
  p_Filling = false;
  UpdateActions();
}

// Add needs just a collection and an enabled frame, so an empty list can get its first size.
// Delete needs a real selected row on its own side.
void TFrameVeskDimensionsCollectionEditor::UpdateActions() {
  btnAddDepth->setEnabled(dimensionsCollection != nullptr && isEnabled());
  btnAddWidth->setEnabled(dimensionsCollection != nullptr && isEnabled());
  btnDeleteDepth->setEnabled(selectedDimension(true) != nullptr);
  btnDeleteWidth->setEnabled(selectedDimension(false) != nullptr);
}

void TFrameVeskDimensionsCollectionEditor::AddDimension(bool depth) {
  if (!dimensionsCollection) return;
  const int n = DimensionCountOf(dimensionsCollection, depth);
  // The largest size is read before the new dimension joins the list, so it cannot count itself.
  // With depths of 100 and 200 the new one becomes 225, with an empty list 0 + 25 = 25, and being
  // above the largest it never repeats an existing size.
  const double largest = n ? (depth ? dimensionsCollection->maximumDepthSize() : dimensionsCollection->maximumWidthSize())
                           : 0.0;
  DimensionClass* d = depth ? static_cast<DimensionClass*>(dimensionsCollection->CreateAndAddDepth())
                            : static_cast<DimensionClass*>(dimensionsCollection->CreateAndAddWidth());
  d->setSize(largest + kSizeStep);
  // The hook runs once the size is set, so overrides see the dimension with its starting value.
  // Noting it in p_LastEdited afterwards makes FillGrid select the new row.
  DimensionListChanged(d, true, depth);
  p_LastEdited = d;
  FillGrid(depth);
  DimensionSelected(depth);
}

void TFrameVeskDimensionsCollectionEditor::DeleteDimension(bool depth) {
  DimensionClass* d = selectedDimension(depth);
  if (!d) return;
  const VeskSystemDataClass* s = veskSystemData();
  // With the setting off, or without system data, the deletion goes ahead unasked. Any answer but
  // Yes leaves the list untouched.
  if (s && s->systemData.ConfirmToDelete) {
    const QString question =
        QStringLiteral("Are you sure you wish to delete the selected %1?\n\n(See Set>System>Preferences>General to "
                       "remove this prompt)")
            .arg(depth ? QStringLiteral("depth") : QStringLiteral("width"));
    if (MessageDialogDimmed(this, &p_Dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  }
  DimensionListChanged(d, false, depth);
  // The pointer must not outlive the dimension, because FillGrid compares it with the dimensions
  // that are left.
  if (p_LastEdited == d) p_LastEdited = nullptr;
  if (depth)
    dimensionsCollection->RemoveDepth(static_cast<DepthDimensionClass*>(d));
  else
    dimensionsCollection->RemoveWidth(static_cast<WidthDimensionClass*>(d));
  FillGrid(depth);
  DimensionSelected(depth);
}

QString TFrameVeskDimensionsCollectionEditor::SizeRefusal(const VeskDimensionsCollectionClass& collection,
                                                          const DimensionClass* dimension, bool depth, double size) {
  const QString kind = depth ? QStringLiteral("depth") : QStringLiteral("width");
  // Written as a negated test so that NaN is refused together with zero and negative sizes.
  // CheckCell passes 0 for text it cannot read, which therefore gets this message too.
  if (!(size > 0)) return QStringLiteral("The value for %1 must be greater then 0.").arg(kind);
  const bool exists =
      depth ? collection.DepthSizeAlreadyExists(static_cast<const DepthDimensionClass*>(dimension), size)
            : collection.WidthSizeAlreadyExists(static_cast<const WidthDimensionClass*>(dimension), size);
  if (exists) return QStringLiteral("The %1 size '%2' already exists.").arg(kind, VeskLimitText(size));
  return {};
}

// Decides whether an edited cell may keep its new content. An accepted value is already in the
// dimension when the verdict is returned, so there is no separate saving step.
TVeskCellVerdict TFrameVeskDimensionsCollectionEditor::CheckCell(bool depth, const TVeskCellEdit& edit) {
  DimensionClass* d = DimensionOfList(dimensionsCollection, depth, edit.Row + 1);
  if (!d) return TVeskCellVerdict::Refuse();
  if (edit.Column == 3) {
    d->setPreference(edit.Checked);
    const VeskSystemDataClass* s = veskSystemData();
    const QColor colour = !d->preference() && s ? TColorToQColor(s->systemData.NonPreferredSizeColor) : QColor();
    // The flag changes neither the order nor the other texts, so recolouring the row in place is
    // enough and no refill is started.
    for (int c = 1; c <= 3; ++c) grid(depth)->SetCellColors(edit.Row, c, colour);
    return TVeskCellVerdict::Accept();
  }
  double value = 0;
  const bool number = ReadVeskNumber(edit.Text.trimmed(), value);
  if (edit.Column == 2) {
    // Unreadable text is refused without a message and the stored undersize stays as it was.
    if (!number) return TVeskCellVerdict::Refuse();
    d->setUnderSize(value);
    return TVeskCellVerdict::Accept();
  }
  if (edit.Column != 1) return TVeskCellVerdict::Refuse();
  // A dimension was found above, which implies a collection, so the pointer can be dereferenced
  // here.
  const QString refusal = SizeRefusal(*dimensionsCollection, d, depth, number ? value : 0.0);
  if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
  d->setSize(value);
  p_LastEdited = d;
  if (depth)
    dimensionsCollection->SortDepthsList();
  else
    dimensionsCollection->SortWidthsList();
  // Sorting may have moved the dimension to another row, so the grid has to be filled again, but
  // not from inside its own cell check. The timer does it 100 ms later, and a further start within
  // that time begins the wait anew.
  p_RefillDepth = depth;
  TimerDimensions->start();
  return TVeskCellVerdict::Accept();
}

// The plain frame keeps nothing per dimension, so the hook is empty here and exists for derived
// frames.
void TFrameVeskDimensionsCollectionEditor::DimensionListChanged(DimensionClass*, bool, bool) {}

void TFrameVeskDimensionsCollectionEditor::DimensionSelected(bool) { UpdateActions(); }

// ---- timber frame ----

TFrameVeskTimberMaterialDimensionsCollectionEditor::TFrameVeskTimberMaterialDimensionsCollectionEditor(QWidget* parent)
    : TFrameVeskDimensionsCollectionEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskTimberMaterialDimensionsCollectionEditor"));
  p_UnderSize = true;
  btnDepthNF = new QPushButton(QStringLiteral("NF"), this);
  btnDepthNF->setObjectName(QStringLiteral("btnDepthNF"));
  btnWidthNF = new QPushButton(QStringLiteral("NF"), this);
  btnWidthNF->setObjectName(QStringLiteral("btnWidthNF"));
  for (QPushButton* b : {btnDepthNF, btnWidthNF}) b->setAutoDefault(false);
  btnDepthNF->setToolTip(QStringLiteral("Edit the depth normalisation factors of the current grade"));
  btnWidthNF->setToolTip(QStringLiteral("Edit the width normalisation factors of the current grade"));
  // The base constructor put one button row per side in layout row 2, each holding Add, Del and a
  // stretch. Index 2 places NF after Del and before the stretch, so these positions must change
  // together with that layout.
  if (auto* box = qobject_cast<QGridLayout*>(layout())) {
    if (auto* row = qobject_cast<QHBoxLayout*>(box->itemAtPosition(2, 0)->layout())) row->insertWidget(2, btnDepthNF);
    if (auto* row = qobject_cast<QHBoxLayout*>(box->itemAtPosition(2, 1)->layout())) row->insertWidget(2, btnWidthNF);
  }
  connect(btnDepthNF, &QPushButton::clicked, this, [this] { EditNormalisation(true); });
  connect(btnWidthNF, &QPushButton::clicked, this, [this] { EditNormalisation(false); });
}

void TFrameVeskTimberMaterialDimensionsCollectionEditor::DoOnShow() {
  // Without a material, or with a manufactured one, the grids and their labels are disabled.
  const bool editable = timberMaterial && !timberMaterial->manufactured();
  for (QWidget* w : {static_cast<QWidget*>(StringGridDepth), static_cast<QWidget*>(StringGridWidth),
                     static_cast<QWidget*>(lbDepths), static_cast<QWidget*>(lbWidths)})
    w->setEnabled(editable);
  const bool round = timberMaterial && timberMaterial->roundTimber();
  // The captions must be set before the base DoOnShow, which copies them to the labels.
  depthCaption = round ? QStringLiteral("Minimum diameters ") : QStringLiteral("Depths ");
  widthCaption = round ? QStringLiteral("Maximum diameters ") : QStringLiteral("Widths ");
  TFrameVeskDimensionsCollectionEditor::DoOnShow();
  // FillGrid selects its row silently, so the collection's current depth and width are set here by
  // hand. An empty list gives null.
  if (dimensionsCollection) {
    dimensionsCollection->currentDepth = static_cast<DepthDimensionClass*>(selectedDimension(true));
    dimensionsCollection->currentWidth = static_cast<WidthDimensionClass*>(selectedDimension(false));
  }
  UpdateNormalisationActions();
  emit onDimensionSelect(this);
}

void TFrameVeskTimberMaterialDimensionsCollectionEditor::UpdateNormalisationActions() {
  // Both buttons share these conditions, then each needs a dimension selected on its own side:
  // with depths but no widths, only the depth button can be enabled.
  const bool can = timberMaterial && timberMaterial->useInGrade() && !timberMaterial->manufactured() && timberGrade;
  btnDepthNF->setEnabled(can && selectedDimension(true));
  btnWidthNF->setEnabled(can && selectedDimension(false));
}

void TFrameVeskTimberMaterialDimensionsCollectionEditor::DimensionSelected(bool depth) {
  TFrameVeskDimensionsCollectionEditor::DimensionSelected(depth);
  if (dimensionsCollection) {
    if (depth)
      dimensionsCollection->currentDepth = static_cast<DepthDimensionClass*>(selectedDimension(true));
    else
      dimensionsCollection->currentWidth = static_cast<WidthDimensionClass*>(selectedDimension(false));
  }
  UpdateNormalisationActions();
  // Emitted last, so that a listener already finds the new current dimension in the collection.
  emit onDimensionSelect(this);
}

void TFrameVeskTimberMaterialDimensionsCollectionEditor::DimensionListChanged(DimensionClass* dimension, bool added,
                                                                              bool depth) {
  if (!timberMaterial) return;
  // Standard grades ignore it; in-grade grades add or drop the dimension's factors.
  for (int i = 1; i <= timberMaterial->numberOfGrades(); ++i)
    timberMaterial->GetGrade(i)->UpdateNormalisationList(dimension, added, depth);
}

void TFrameVeskTimberMaterialDimensionsCollectionEditor::EditNormalisation(bool depth) {
  if (!timberMaterial || !timberGrade || !timberMaterial->useInGrade() || !selectedDimension(depth)) return;
  VeskTimberMaterialCollectionClass* library = materialCollection ? materialCollection->timberCollection() : nullptr;
  if (!library) return;
  library->currentMaterial = timberMaterial;
  timberMaterial->currentGrade = timberGrade;
  // Kept as values because a Cancel replaces the objects that the pointers lead to.
  const QString materialName = timberMaterial->name();
  const QString gradeName = timberGrade->name();
  const bool inGrade = timberGrade->useInGrade();
  ShowDimmer();
  TFormVeskTimberNormilastionEditor dialog(this);
  dialog.openedByLibraryEditor = true;
  dialog.materialCollection = materialCollection;
  dialog.timberMaterial = timberMaterial;
  dialog.timberGrade = timberGrade;
  dialog.setDepth = depth;
  dialog.InitialiseData(nullptr, nullptr, veskSystemData());
  // The library's modified mark from before the dialog runs. After OK it stays set if either the
  // old or the new mark was set; after any other result the old one returns, so false before and
  // true after a cancelled dialog ends as false.
  const bool remembered = library->justModified();
  const int result = dialog.exec();
  library->setJustModified(result == QDialog::Accepted ? remembered || library->justModified() : remembered);
  ReleaseDimmer();
  if (result == QDialog::Accepted) return;
  // The Cancel rebuilt the material's grades and dimensions: take them again.
  timberMaterial = library->GetMaterialByName(materialName);
  dimensionsCollection = timberMaterial ? timberMaterial->dimensionsCollection() : nullptr;
  timberGrade = nullptr;
  // The in-grade flag is compared as well as the name, so a grade of the same name but the other
  // kind is not taken. If none matches, timberGrade stays null and both NF buttons are disabled.
  for (int i = 1; timberMaterial && i <= timberMaterial->numberOfGrades(); ++i) {
    TimberGradeClass* g = timberMaterial->GetGrade(i);
    if (g->name() == gradeName && g->useInGrade() == inGrade) timberGrade = g;
  }
  // The frame shows the renewed objects first, then the signal lets the host renew its own
  // selection.
  DoOnShow();
  emit onCancelEditor(this);
}
