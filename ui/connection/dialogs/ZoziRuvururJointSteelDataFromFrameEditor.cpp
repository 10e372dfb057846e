/*
 * Lets the user pick nodes in a frame model's picture and turns the members found there into
 * column and rafter pairs. The picker's selection feeds CreateSteelDataForNode, the found items
 * fill the upper grid, and a double click there pastes the current item into the current row of
 * the lower grid. p_Edits holds both lists and counts from 1, while grid rows count from 0, so the
 * two are converted wherever they meet. p_Filling is up while code writes cells, which keeps the
 * grid handlers from taking those writes for the user's.
 */
#include "ZoziRuvururJointSteelDataFromFrameEditor.h"

#include <QFormLayout>
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "ConnectFrameModelPicking.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "VeskFrameModelPicker.h"
#include "VeskLibraryDialog.h"
#include "VeskModel.h"
#include "ZoziRuvururJointSteelDataFromCompEditor.h"

namespace {

// Column 0 is the numbering column, so sd_Count is 5 and the width table has five entries.
enum SDColumn { sd_Mark = 1, sd_Span, sd_Reaction, sd_Size, sd_Count };

// Six blanks leave the status icon room before the mark.
void MarkCell(TVeskCellGrid* grid, int row, int column, const SteelDataFromCompClass* link) {
  grid->SetReadOnlyCell(row, column, QStringLiteral("      ") + link->markName());
  // QTableWidget holds no item for a cell that was never filled, so the text is written first and
  // the icon is set only if an item is there.
  if (QTableWidgetItem* cell = grid->item(row, column)) cell->setIcon(ConnectMarkStatusIcon(link->stateIndex()));
}

}  // namespace

TFormZoziRuvururJointSteelDataFromFrameEditor::TFormZoziRuvururJointSteelDataFromFrameEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Joint steel data from Frame editor"));
  setMinimumSize(1077, 666);
  setSizeGripEnabled(true);
  auto* main = new QHBoxLayout(PanelMain);
  auto* leftPanel = new QWidget(PanelMain);
  leftPanel->setObjectName(QStringLiteral("PanelLeft"));
  leftPanel->setMinimumWidth(480);
  auto* layout = new QVBoxLayout(leftPanel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QFormLayout;
  cbFrameModel = new QComboBox(PanelMain);
  top->addRow(QStringLiteral("Frame model"), cbFrameModel);
  layout->addLayout(top);
  auto* frameActions = new QHBoxLayout;
  btnSelectNodes = new QPushButton(QStringLiteral("Select nodes with Comp members"), PanelMain);
  btnCreateSteelData = new QPushButton(QStringLiteral("Create Steel Data For Node"), PanelMain);
  frameActions->addWidget(btnSelectNodes);
  frameActions->addWidget(btnCreateSteelData);
  frameActions->addStretch();
  layout->addLayout(frameActions);

  StringGridSD = new TVeskCellGrid(PanelMain);
  StringGridSD->SetColumns(sd_Count);
  const int sdWidths[sd_Count] = {20, 100, 50, 50, 80};
  // Headings start at sd_Mark and skip the numbering column, hence the index c - sd_Mark: sd_Size
  // is column 4 and takes entry 3.
  const char* sdHeadings[] = {"Mark", "Span", "Reaction", "Size"};
  for (int c = 0; c < sd_Count; ++c) StringGridSD->SetColumnWidthPx(c, sdWidths[c]);
  for (int c = sd_Mark; c < sd_Count; ++c) StringGridSD->SetHeading(c, QLatin1String(sdHeadings[c - sd_Mark]));
  for (int c = 0; c < sd_Count; ++c) StringGridSD->FitColumnWidthPx(c);
  StringGridSD->SetStretchColumn(sd_Size);
  layout->addWidget(StringGridSD, 1);

  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->SetColumns(gc_Count);
  const int widths[gc_Count] = {20, 20, 80, 50, 50, 80, 50, 50};
  for (int c = 0; c < gc_Count; ++c) StringGrid->SetColumnWidthPx(c, widths[c]);
  const char* headings[] = {"Mark", "Span", "Reaction"};
  // Both groups must keep the order mark, span, reaction in the enum: i = 1 writes "Span" to
  // column 3 and to column 6.
  for (int i = 0; i < 3; ++i) {
    StringGrid->SetHeading(gc_ColumnMark + i, QLatin1String(headings[i]));
    StringGrid->SetHeading(gc_RafterMark + i, QLatin1String(headings[i]));
  }
  StringGrid->SetHeadingGroups({{gc_ColumnMark, gc_ColumnReaction, QStringLiteral("Column data")},
                                {gc_RafterMark, gc_RafterReaction, QStringLiteral("Rafter data")}});
  // No heading is cut.
  for (int c = 0; c < gc_Count; ++c) StringGrid->FitColumnWidthPx(c);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  layout->addWidget(StringGrid, 1);

  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);

  // The frame model's picture: nodes picked there, Ctrl adding to them.
  FramePicker = new TFrameVeskFrameModelPicker(PanelMain);
  FramePicker->setObjectName(QStringLiteral("Panel3DDraw"));
  FramePicker->ctrlTogglesNodes = true;
  // The model is looked up whenever the picker asks, so after a change of p_Edits.frameModel() the
  // picker needs no new pointer, only ShowFrameModel.
  FramePicker->frameModel = [this] {
    return ConnectFrameModelOf(dynamic_cast<VeskModelClass*>(veskModel()), p_Edits.frameModel());
  };
  FramePicker->onSelectionChanged = [this] { UpdateActions(); };
  FramePicker->onSpanProperties = [this] {
    ShowDimmer();
    FramePicker->OpenSpanViewer(this, veskJob(), veskModel());
    ReleaseDimmer();
  };
  // The menu entry does the same as btnCreateSteelData, and UpdateActions keeps the two enabled
  // together.
  ActionCreateSteelDataForNode = FramePicker->pmView->addAction(QStringLiteral("Create Steel Data For Node"), this,
                                                                [this] { CreateSteelDataForNode(); });
  auto* split = new QSplitter(Qt::Horizontal, PanelMain);
  split->addWidget(leftPanel);
  split->addWidget(FramePicker);
  split->setStretchFactor(1, 1);
  main->addWidget(split);

  // QComboBox emits activated only for a choice by the user, so setCurrentIndex in
  // InitialiseControls does not run this. Index 0 is frame model 1.
  connect(cbFrameModel, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    p_Edits.setFrameModel(i + 1);
    FramePicker->ShowFrameModel();
    UpdateActions();
  });
  connect(btnSelectNodes, &QPushButton::clicked, this, [this] { SelectNodesWithCompMembers(); });
  connect(btnCreateSteelData, &QPushButton::clicked, this, [this] { CreateSteelDataForNode(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] { Add(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { Add(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(StringGridSD, &QTableWidget::cellDoubleClicked, this, [this] { PasteCurrentSteelData(); });
  // The spans of the found member shown in the picture.
  connect(StringGridSD, &QTableWidget::currentCellChanged, this, [this] {
    // While the grid is being filled the current cell may move over half-written rows, so no item
    // is looked up then and the picture's selection stays as it is.
    if (const SteelDataFromCompClass* item = p_Filling ? nullptr : currentSteelData())
      FramePicker->SelectMemberSpans(item->markName());
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
}

// The child widgets are deleted by the QWidget base, after p_Edits and the other members here are
// gone. A signal or callback fired during that teardown would reach a lambda that reads dead
// members, so the links are cut while the members still exist.
TFormZoziRuvururJointSteelDataFromFrameEditor::~TFormZoziRuvururJointSteelDataFromFrameEditor() {
  for (QObject* o : std::initializer_list<QObject*>{StringGridSD, StringGrid, cbFrameModel}) o->disconnect(this);
  FramePicker->frameModel = nullptr;
  FramePicker->onSelectionChanged = nullptr;
  FramePicker->onSpanProperties = nullptr;
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEditor::setVeskSystemData(settings);
  FramePicker->setVeskSystemData(settings);
}

// p_Joint is handed to Open, so the caller sets the joint before this runs. Open comes first
// because the combo box, the picker and both grids all read p_Edits.
void TFormZoziRuvururJointSteelDataFromFrameEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Edits.Open(dynamic_cast<VeskModelClass*>(veskModel()), p_Joint);
  // The selections are kept before the picker is shown, so they hold what stood before the user
  // could pick anything; UndoUnconfirmedChanges puts them back.
  p_OpeningSelections = TakeFrameSelections(dynamic_cast<VeskModelClass*>(veskModel()));
  cbFrameModel->clear();
  cbFrameModel->addItems(p_Edits.FrameModels());
  cbFrameModel->setCurrentIndex(p_Edits.frameModel() - 1);
  FramePicker->InitialiseControls(veskSystemData());
  FramePicker->ShowFrameModel();
  FillSteelDataGrid();
  FillNodeGrid();
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  // After OK the nodes and spans picked here stay selected in the frame models; with any other
  // result the kept selections return.
  if (result() != QDialog::Accepted) RestoreFrameSelections(dynamic_cast<VeskModelClass*>(veskModel()), p_OpeningSelections);
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  UpdateColumnWidths();
}

// The widths depend on the viewport, whose size may not be settled before the dialog is shown, so
// they are worked out here as well as on each resize.
void TFormZoziRuvururJointSteelDataFromFrameEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  UpdateColumnWidths();
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::UpdateColumnWidths() {
  // The two marks share the width the other columns leave.
  int others = 0;
  for (int c = 0; c < gc_Count; ++c)
    if (c != gc_ColumnMark && c != gc_RafterMark) others += StringGrid->columnWidth(c);
  // Each mark gets at least 80 pixels. With a viewport of 501 and 240 taken by the others, 261 are
  // left: 130 for the column's mark and 131 for the rafter's, which takes the odd pixel. With a
  // viewport of 300 only 60 would be left, so 160 are shared and the columns run wider than the
  // view.
  const int left = std::max(2 * 80, StringGrid->viewport()->width() - others);
  StringGrid->SetColumnWidthPx(gc_ColumnMark, left / 2);
  StringGrid->SetColumnWidthPx(gc_RafterMark, left - left / 2);
}

// Null when no row is current (Qt gives -1) or when the row is only a placeholder, so callers must
// check. Grid row 0 is node datum 1.
JointSteelDataFromCompNodeClass* TFormZoziRuvururJointSteelDataFromFrameEditor::currentNodeData() const {
  const int row = StringGrid->currentRow();
  return row >= 0 && !StringGrid->IsPlaceholderRow(row) ? p_Edits.NodeData(row + 1) : nullptr;
}

SteelDataFromCompClass* TFormZoziRuvururJointSteelDataFromFrameEditor::currentSteelData() const {
  const int row = StringGridSD->currentRow();
  return row >= 0 && !StringGridSD->IsPlaceholderRow(row) ? p_Edits.SteelData(row + 1) : nullptr;
}

// Writes the whole upper grid again from p_Edits. The flag goes down before UpdateActions, once
// all rows match the list.
void TFormZoziRuvururJointSteelDataFromFrameEditor::FillSteelDataGrid() {
  p_Filling = true;
  StringGridSD->SetDataRowCount(p_Edits.numberOfSteelData());
  for (int i = 1; i <= p_Edits.numberOfSteelData(); ++i) {
    const SteelDataFromCompClass* item = p_Edits.SteelData(i);
    MarkCell(StringGridSD, i - 1, sd_Mark, item);
    StringGridSD->SetReadOnlyCell(i - 1, sd_Span, ConnectBlank0(item->spanNumber()));
    StringGridSD->SetReadOnlyCell(i - 1, sd_Reaction, ConnectBlank0(item->reactionNumber()));
    StringGridSD->SetReadOnlyCell(i - 1, sd_Size, item->steelSize());
  }
  p_Filling = false;
  UpdateActions();
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::FillNodeGrid() {
  p_Filling = true;
  StringGrid->SetDataRowCount(p_Edits.numberOfNodeData());
  for (int i = 1; i <= p_Edits.numberOfNodeData(); ++i) FillNodeRow(i - 1, p_Edits.NodeData(i));
  p_Filling = false;
  UpdateActions();
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::FillNodeRow(int row, JointSteelDataFromCompNodeClass* pair) {
  // FillNodeGrid calls this with the flag already up, PasteCurrentSteelData with it down. The old
  // value is put back instead of false, so a row does not end the filling of the whole grid.
  const bool filling = p_Filling;
  p_Filling = true;
  StringGrid->SetCheckCell(row, gc_ToApply, pair->toApply());
  // One loop serves both sides, as span and reaction follow their mark: from gc_RafterMark, 5,
  // they are columns 6 and 7.
  for (const auto& [first, link] : {std::pair<int, const SteelDataFromCompClass*>{gc_ColumnMark, pair->columnSteelData()},
                                    {gc_RafterMark, pair->rafterSteelData()}}) {
    MarkCell(StringGrid, row, first, link);
    StringGrid->SetReadOnlyCell(row, first + 1, ConnectBlank0(link->spanNumber()));
    StringGrid->SetReadOnlyCell(row, first + 2, ConnectBlank0(link->reactionNumber()));
  }
  p_Filling = filling;
}

// Cells written by the fill methods pass at once. Of the user's edits only the tick is taken, and
// it goes straight into the node datum; an edit in another column, or in a row without a datum, is
// refused.
TVeskCellVerdict TFormZoziRuvururJointSteelDataFromFrameEditor::CheckCell(const TVeskCellEdit& e) {
  if (p_Filling) return TVeskCellVerdict::Accept();
  JointSteelDataFromCompNodeClass* pair = p_Edits.NodeData(e.Row + 1);
  if (!pair || e.Column != gc_ToApply) return TVeskCellVerdict::Refuse();
  pair->setToApply(e.Checked);
  return TVeskCellVerdict::Accept();
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::SelectNodesWithCompMembers() {
  FramePicker->SelectNodesWithCompMembers();
  UpdateActions();
}

// Only the upper grid is filled again; a found item is put into a pair by PasteCurrentSteelData.
void TFormZoziRuvururJointSteelDataFromFrameEditor::CreateSteelDataForNode() {
  p_Edits.CreateSteelDataForNode();
  FillSteelDataGrid();
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::PasteCurrentSteelData() {
  JointSteelDataFromCompNodeClass* pair = currentNodeData();
  SteelDataFromCompClass* item = currentSteelData();
  if (!pair || !item) return;
  const int column = StringGrid->currentColumn();
  // The current column of the lower grid chooses the side: column 6 means the rafter, while column
  // 3, the tick column or no column at all means the column.
  const bool rafter = column >= gc_RafterMark && column <= gc_RafterReaction;
  // On a simple joint a rafter column takes nothing: the row is only shown again.
  p_Edits.Paste(item, pair, rafter);
  FillNodeRow(StringGrid->currentRow(), pair);
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::Add(bool copy) {
  JointSteelDataFromCompNodeClass* current = currentNodeData();
  if (copy && !current) return;
  // A refused copy or addition leaves the grid and its current row untouched.
  if (!(copy ? p_Edits.Copy(current) : p_Edits.Add())) return;
  FillNodeGrid();
  // The new datum is looked for at the end of the list: with four data the row selected is 3.
  StringGrid->SelectCell(p_Edits.numberOfNodeData() - 1, gc_ColumnMark);
  StringGrid->setFocus();
  UpdateActions();
}

void TFormZoziRuvururJointSteelDataFromFrameEditor::Delete() {
  JointSteelDataFromCompNodeClass* pair = currentNodeData();
  if (!pair || !ConfirmLibraryDeletion(this, veskSystemData(), QStringLiteral("the selected joint data?"))) return;
  // The row is read before the refill, which can move the current cell. After deleting the last of
  // three rows, row 2 becomes min(2, 1) = 1; after deleting row 0, row 0 is selected again and
  // shows the next pair. The pointer pair is not used after Delete.
  const int row = StringGrid->currentRow();
  p_Edits.Delete(pair);
  FillNodeGrid();
  if (p_Edits.numberOfNodeData() > 0)
    StringGrid->SelectCell(std::min(row, p_Edits.numberOfNodeData() - 1), gc_ColumnMark);
  UpdateActions();
}

// Sets every button from the present state, so it is called after each change of selection, frame
// model or list. Creating needs both a model that allows selecting and at least one selected node;
// copying and deleting need a real row.
void TFormZoziRuvururJointSteelDataFromFrameEditor::UpdateActions() {
  btnSelectNodes->setEnabled(p_Edits.canSelectNodes());
  btnCreateSteelData->setEnabled(p_Edits.canSelectNodes() && p_Edits.hasSelectedNode());
  ActionCreateSteelDataForNode->setEnabled(btnCreateSteelData->isEnabled());
  FramePicker->UpdateActions();
  btnAdd->setEnabled(p_Edits.member() != nullptr);
  const bool pair = currentNodeData() != nullptr;
  btnCopy->setEnabled(pair);
  btnDelete->setEnabled(pair);
}
