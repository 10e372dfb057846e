/*
 * Builds the current load group's list of node loads from member reactions offered at nodes picked
 * in a frame model. Two grids mirror two lists of the group, row n showing entry n + 1: the
 * offers, which CreateMemberLoadsForNode refills as a whole, and the node loads, which Add, Copy,
 * Delete and a double click on an offer change row by row. Drawing and picking in the frame are
 * left to FramePicker, which calls back through functions set here. Edits go into the group at
 * once and no snapshot is taken, so Cancel does not restore the lists.
 */
#include "DodeDizuMemberLoadsFromFrameEditor.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "DodeDizuFootingSnapshot.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "VeskCellGrid.h"
#include "VeskMarkStateHint.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskFrameModelPicker.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskSystemData.h"

namespace {

// Offered grid and node-load grid columns.
enum { oc_Mark = 1, oc_Description = 2, oc_Reaction = 3, oc_Count = 4 };
// The tick column comes first here, so the shared data sits one column further right than in the
// offers: the mark is column 2 in this grid and column 1 in that one.
enum { nc_Apply = 1, nc_Mark = 2, nc_Description = 3, nc_Reaction = 4, nc_Count = 5 };

// A reaction number of 0 or less means there is none to show: 2 gives "2", 0 gives an empty cell.
QString ReactionText(int reaction) { return reaction > 0 ? QString::number(reaction) : QString(); }

// Headings and widths are both indexed by column, so the stretch column needs an entry although it
// is skipped: with {20, 100, 100, 50} and stretch column 2, the second 100 is just a place holder.
// Heading 0 is not set either.
void SetUpGrid(TVeskCellGrid* grid, const QStringList& headings, const QList<int>& widths, int stretch) {
  grid->SetColumns(int(headings.size()));
  for (int c = 1; c < headings.size(); ++c) grid->SetHeading(c, headings[c]);
  for (int c = 0; c < widths.size(); ++c)
    if (c != stretch) grid->SetColumnWidthPx(c, widths[c]);
  grid->SetStretchColumn(stretch);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

}  // namespace

// Hands the opener to the shared setter; ShowSpanProperties does nothing until one has been set.
void SetFootFrameMemberSpanViewerOpener(TFootFrameMemberSpanViewerOpener opener) {
  SetVeskFrameMemberSpanViewerOpener(std::move(opener));
}

TFormDodeDizuMemberLoadsFromFrameEditor::TFormDodeDizuMemberLoadsFromFrameEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuMemberLoadsFromFrameEditor"));
  setWindowTitle(QStringLiteral("Joint steel data from Frame editor"));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);
  setMinimumSize(1000, 618);
  SizeWithAspect = true;  // 1.62 : 1, as the least size
  helpKeyword = QString();
  btnHelp->setEnabled(false);

  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Frame model"), PanelMain));
  cbFrameModel = new QComboBox(PanelMain);
  cbFrameModel->setObjectName(QStringLiteral("cbFrameModel"));
  left->addWidget(cbFrameModel);
  sgOffered = new TVeskCellGrid(PanelMain);
  sgOffered->setObjectName(QStringLiteral("sgOffered"));
  SetUpGrid(sgOffered, {QString(), QStringLiteral("Reaction mark"), QStringLiteral("Mark description"),
                        QStringLiteral("Reaction")},
            {20, 100, 100, 50}, oc_Description);
  left->addWidget(sgOffered, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("Add"), PanelMain);
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnCopy = new QPushButton(QStringLiteral("Copy"), PanelMain);
  btnCopy->setObjectName(QStringLiteral("btnCopy"));
  btnDelete = new QPushButton(QStringLiteral("Delete"), PanelMain);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete}) {
    // Keeps Enter elsewhere in the dialog from pressing one of these and changing the list.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  left->addLayout(buttons);
  sgNodeLoads = new TVeskCellGrid(PanelMain);
  sgNodeLoads->setObjectName(QStringLiteral("sgNodeLoads"));
  SetUpGrid(sgNodeLoads, {QString(), QString(), QStringLiteral("Reaction mark"), QStringLiteral("Mark description"),
                          QStringLiteral("Reaction")},
            {20, 20, 100, 100, 50}, nc_Description);
  left->addWidget(sgNodeLoads, 1);
  auto* leftPanel = new QWidget(PanelMain);
  leftPanel->setObjectName(QStringLiteral("PanelLeft"));
  leftPanel->setLayout(left);
  leftPanel->setMinimumWidth(380);
  left->setContentsMargins(0, 0, 0, 0);

  FramePicker = new TFrameVeskFrameModelPicker(PanelMain);
  // The picker asks for the model whenever it needs it, so it follows the combo box without being
  // told of a change.
  FramePicker->frameModel = [this] { return frameModel(); };
  FramePicker->onSelectionChanged = [this] { UpdateActions(); };
  FramePicker->onSpanProperties = [this] { ShowSpanProperties(); };
  // From here to tmRedraw the members are shortcuts to controls that the picker created; none of
  // them is a second copy, and they are valid no longer than the picker is.
  FrameOpenGLViewer = FramePicker->FrameOpenGLViewer;
  FrameScaleSettings = FramePicker->FrameScaleSettings;
  pmView = FramePicker->pmView;
  ActionShowNodeNumbers = FramePicker->ActionShowNodeNumbers;
  ActionShowMemberNumbers = FramePicker->ActionShowMemberNumbers;
  ActionShowMemberMarks = FramePicker->ActionShowMemberMarks;
  ActionShowNodes = FramePicker->ActionShowNodes;
  ActionShowMemberSolid = FramePicker->ActionShowMemberSolid;
  ActionShowBackground = FramePicker->ActionShowBackground;
  ActionSpanProperties = FramePicker->ActionSpanProperties;
  ActionSelectNodesWithComp = FramePicker->ActionSelectNodesWithComp;
  tmRedraw = FramePicker->tmRedraw;
  auto* split = new QSplitter(Qt::Horizontal, PanelMain);
  split->addWidget(leftPanel);
  split->addWidget(FramePicker);
  split->setStretchFactor(1, 1);
  main->addWidget(split);
  // Added to the picker's own view menu, which is why UpdateActions here has to set its state
  // beside the picker's.
  ActionCreateMemberLoads = pmView->addAction(QStringLiteral("Create Member Loads For Node"), this,
                                              [this] { CreateMemberLoadsForNode(); });

  // activated is emitted for the user's choice and not for changes made in code, so
  // InitialiseControls calls ShowFrameModel itself.
  connect(cbFrameModel, &QComboBox::activated, this, [this] { ShowFrameModel(); });
  connect(sgOffered->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!p_Filling) OfferedRowSelected();
  });
  connect(sgOffered, &QTableWidget::cellDoubleClicked, this, [this] { TakeOfferIntoNodeLoad(); });
  connect(sgNodeLoads->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { UpdateActions(); });
  // The tick is the one cell the user can change. It is written to the load before the edit is
  // accepted, so grid and list agree; an edit in another column, or in a row without a load, is
  // refused.
  sgNodeLoads->SetCellCheck([this](const TVeskCellEdit& edit) {
    DodeDizuLoadCollectionClass* set = loadSet();
    DodeDizuMemberLoadForNodeClass* load =
        set && edit.Row < set->numberOfMemberLoadsForNode() ? set->GetMemberLoadForNode(edit.Row + 1) : nullptr;
    if (!load || edit.Column != nc_Apply) return TVeskCellVerdict::Refuse();
    load->setToApply(edit.Checked);
    return TVeskCellVerdict::Accept();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddNodeLoad(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyNodeLoad(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteNodeLoad(); });
}

// No signal of a child reaches this part of the dialog while the children go.
TFormDodeDizuMemberLoadsFromFrameEditor::~TFormDodeDizuMemberLoadsFromFrameEditor() {
  for (QObject* o : std::initializer_list<QObject*>{sgOffered->selectionModel(), sgNodeLoads->selectionModel(),
                                                    sgOffered, cbFrameModel})
    o->disconnect(this);
  // These functions hold a pointer to this dialog, and the picker is destroyed after this
  // destructor has run, so they are cleared before it could call them.
  FramePicker->frameModel = nullptr;
  FramePicker->onSelectionChanged = nullptr;
  FramePicker->onSpanProperties = nullptr;
}

// The picker keeps settings of its own, so a change has to be passed on or the two would differ.
void TFormDodeDizuMemberLoadsFromFrameEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEditor::setVeskSystemData(settings);
  FramePicker->setVeskSystemData(settings);
}

VeskCompModelClass* TFormDodeDizuMemberLoadsFromFrameEditor::compModel() const { return CompModelOf(veskModel()); }

// Null as soon as one link is missing: the footing model, a current footing or its current group.
// The button handlers check for it before they change a list.
DodeDizuLoadCollectionClass* TFormDodeDizuMemberLoadsFromFrameEditor::loadSet() const {
  DodeDizuModelClass* foot = FootModelOf(veskModel());
  auto* footing = foot ? dynamic_cast<DodeDizuMemberClass*>(foot->currentMember()) : nullptr;
  return footing ? footing->currentLoadCollection() : nullptr;
}

// The combo box counts from 0 and the models from 1: index 0 is frame model 1. An empty box has
// index -1, which gives null.
VeskCompFrameModelClass* TFormDodeDizuMemberLoadsFromFrameEditor::frameModel() const {
  VeskCompModelClass* comp = compModel();
  const int i = cbFrameModel->currentIndex();
  return comp && i >= 0 && i < comp->numberOfFrameModels() ? comp->GetFrameModel(i + 1) : nullptr;
}

// Null when no row is current or the row lies beyond the list, such as row 0 of an empty list.
DodeDizuMemberLoadFromCompClass* TFormDodeDizuMemberLoadsFromFrameEditor::selectedOffer() const {
  DodeDizuLoadCollectionClass* set = loadSet();
  const int row = sgOffered->currentRow();
  return set && row >= 0 && row < set->numberOfMemberLoadsFromComp() ? set->GetMemberLoadFromComp(row + 1) : nullptr;
}

DodeDizuMemberLoadForNodeClass* TFormDodeDizuMemberLoadsFromFrameEditor::selectedNodeLoad() const {
  DodeDizuLoadCollectionClass* set = loadSet();
  const int row = sgNodeLoads->currentRow();
  return set && row >= 0 && row < set->numberOfMemberLoadsForNode() ? set->GetMemberLoadForNode(row + 1) : nullptr;
}

// The order matters: frameModel() reads the combo box, so that is filled before the picker shows a
// model, and the node loads are cleared before their grid is filled, so it opens empty. The offers
// are not cleared here; those the group still holds are listed again.
void TFormDodeDizuMemberLoadsFromFrameEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();  // no snapshot: the caller reads the lists only after OK
  FillFrameModels();
  FramePicker->InitialiseControls(veskSystemData());
  ShowFrameModel();
  if (DodeDizuLoadCollectionClass* set = loadSet()) set->ClearMemberLoadsForNode();
  FillOfferedGrid();
  FillNodeLoadGrid();
  UpdateActions();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  sgOffered->SetStretchColumn(oc_Description);
  sgNodeLoads->SetStretchColumn(nc_Description);
  FramePicker->PlaceScaleSettings();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  FramePicker->PlaceScaleSettings();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::FillFrameModels() {
  // Clearing and refilling the box changes its index several times; listeners hear of none of it.
  const QSignalBlocker block(cbFrameModel);
  cbFrameModel->clear();
  if (VeskCompModelClass* comp = compModel())
    for (int i = 1; i <= comp->numberOfFrameModels(); ++i) cbFrameModel->addItem(comp->GetFrameModel(i)->name());
  // The first model is chosen if there is one; -1 makes frameModel() return null.
  cbFrameModel->setCurrentIndex(cbFrameModel->count() > 0 ? 0 : -1);
}

void TFormDodeDizuMemberLoadsFromFrameEditor::ShowFrameModel() { FramePicker->ShowFrameModel(); }

void TFormDodeDizuMemberLoadsFromFrameEditor::WriteMarkCell(TVeskCellGrid* grid, int row, int column,
                                                            const QString& mark, int stateIndex) {
  grid->SetReadOnlyCell(row, column, mark);
  QTableWidgetItem* item = grid->item(row, column);
  // Without an item there is nothing to carry the icon, and the hint is skipped too.
  if (!item) return;
  // The status as every mark list shows it: locked, held and not fully
  // checked members too.
  item->setIcon(MarkStateIcon(stateIndex));
  grid->SetCellHint(row, column, mark + MarkStateHintText(stateIndex));
}

void TFormDodeDizuMemberLoadsFromFrameEditor::FillOfferedGrid() {
  DodeDizuLoadCollectionClass* set = loadSet();
  const int n = set ? set->numberOfMemberLoadsFromComp() : 0;
  // Rebuilding the rows can move the current one, and OfferedRowSelected would then change the
  // spans selected in the frame without the user having picked an offer.
  p_Filling = true;
  sgOffered->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const DodeDizuMemberLoadFromCompClass* offer = set->GetMemberLoadFromComp(i);
    WriteMarkCell(sgOffered, i - 1, oc_Mark, offer->markName(), offer->stateIndex());
    sgOffered->SetReadOnlyCell(i - 1, oc_Description, offer->description());
    sgOffered->SetReadOnlyCell(i - 1, oc_Reaction, ReactionText(offer->reactionNumber()));
  }
  sgOffered->SetStretchColumn(oc_Description);
  p_Filling = false;
}

// Writes a whole row from its load; filling the grid, adding a load and taking over an offer all
// come through here, so they show a load alike.
void TFormDodeDizuMemberLoadsFromFrameEditor::WriteNodeLoadRow(int row, DodeDizuMemberLoadForNodeClass* load) {
  sgNodeLoads->SetCheckCell(row, nc_Apply, load->toApply());
  WriteMarkCell(sgNodeLoads, row, nc_Mark, load->markName(), load->stateIndex());
  sgNodeLoads->SetReadOnlyCell(row, nc_Description, load->description());
  sgNodeLoads->SetReadOnlyCell(row, nc_Reaction, ReactionText(load->reactionNumber()));
}

void TFormDodeDizuMemberLoadsFromFrameEditor::FillNodeLoadGrid() {
  DodeDizuLoadCollectionClass* set = loadSet();
  const int n = set ? set->numberOfMemberLoadsForNode() : 0;
  sgNodeLoads->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) WriteNodeLoadRow(i - 1, set->GetMemberLoadForNode(i));
  sgNodeLoads->SetStretchColumn(nc_Description);
}

// Has to run after a change of the node selection, the current node load or the lists, since the
// buttons and the menu action depend on all of these.
void TFormDodeDizuMemberLoadsFromFrameEditor::UpdateActions() {
  VeskCompFrameModelClass* fm = frameModel();
  const bool node = selectedNodeLoad() != nullptr;
  btnAdd->setEnabled(loadSet() != nullptr);
  btnCopy->setEnabled(node);
  btnDelete->setEnabled(node);
  // Needs a frame model, at least one selected node and a group to receive the offers;
  // CreateMemberLoadsForNode tests the same again.
  ActionCreateMemberLoads->setEnabled(fm && fm->numberOfSelectedNodes() > 0 && loadSet());
  FramePicker->UpdateActions();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::CreateMemberLoadsForNode() {
  VeskCompFrameModelClass* fm = frameModel();
  DodeDizuLoadCollectionClass* set = loadSet();
  if (!fm || !set || fm->numberOfSelectedNodes() == 0) return;
  // The group works out the offers from the selected nodes. Their number may change, so the grid
  // is rebuilt as a whole and not row by row.
  set->UpdateMemberLoadFromCompNode(compModel(), fm);
  FillOfferedGrid();
  UpdateActions();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::SelectNodesWithCompMembers() {
  FramePicker->SelectNodesWithCompMembers();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::PickObject(int selectionName) { FramePicker->PickObject(selectionName); }

// Shows where an offer comes from by selecting spans in the frame by the offer's mark name;
// without a current offer the selection there stays as it is.
void TFormDodeDizuMemberLoadsFromFrameEditor::OfferedRowSelected() {
  if (DodeDizuMemberLoadFromCompClass* offer = selectedOffer()) FramePicker->SelectMemberSpans(offer->markName());
}

// Overwrites the selected node load with the double-clicked offer. It adds no row, so a node load
// has to be added and selected first; without one the double click does nothing. The load keeps
// its place, so rewriting its one row is enough.
void TFormDodeDizuMemberLoadsFromFrameEditor::TakeOfferIntoNodeLoad() {
  DodeDizuMemberLoadFromCompClass* offer = selectedOffer();
  DodeDizuMemberLoadForNodeClass* load = selectedNodeLoad();
  if (!offer || !load) return;
  offer->PastePropertiesTo(load, true);
  WriteNodeLoadRow(sgNodeLoads->currentRow(), load);
}

// A load just added to the set: a row of its own, selected at its mark.
void TFormDodeDizuMemberLoadsFromFrameEditor::ShowNewNodeLoad(DodeDizuMemberLoadForNodeClass* load) {
  // The new row goes to the end of the grid, which matches the list as long as the group adds its
  // new load at the end too; selectedNodeLoad() depends on that match.
  const int row = sgNodeLoads->AppendDataRow();
  WriteNodeLoadRow(row, load);
  sgNodeLoads->SelectCell(row, nc_Mark);
  sgNodeLoads->SetStretchColumn(nc_Description);
  sgNodeLoads->setFocus();
  UpdateActions();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::AddNodeLoad() {
  DodeDizuLoadCollectionClass* set = loadSet();
  if (!set) return;
  DodeDizuMemberLoadForNodeClass* load = set->CreateAndAddMemberLoadForNode();
  ShowNewNodeLoad(load);
}

void TFormDodeDizuMemberLoadsFromFrameEditor::CopyNodeLoad() {
  DodeDizuLoadCollectionClass* set = loadSet();
  // The source is fetched first, because ShowNewNodeLoad moves the selection to the new row.
  DodeDizuMemberLoadForNodeClass* source = selectedNodeLoad();
  if (!set || !source) return;
  DodeDizuMemberLoadForNodeClass* load = set->CreateAndAddMemberLoadForNode();
  source->PastePropertiesTo(load, true);
  // Set after the paste, so that the copy starts ticked even when its source is not.
  load->setToApply(true);
  ShowNewNodeLoad(load);
}

void TFormDodeDizuMemberLoadsFromFrameEditor::DeleteNodeLoad() {
  DodeDizuLoadCollectionClass* set = loadSet();
  DodeDizuMemberLoadForNodeClass* load = selectedNodeLoad();
  if (!set || !load) return;
  VeskSystemDataClass* s = veskSystemData();
  if (s && s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    // Any answer but Yes, closing the prompt included, leaves the load in place. With
    // ConfirmToDelete off, or without settings, the load goes without a question.
    if (MessageDialogDimmed(this, &dimmer,
                            QStringLiteral("Are you sure you wish to delete the selected load data?\n\n"
                                           "(See Set>System>Preferences>General to remove this prompt)"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  // The row is read before anything is removed, as the current row can change with the removal.
  // List and grid then both lose the entry, so numbering stays in step: after row 1 of three goes,
  // the old entry 3 is entry 2 and shows in row 1.
  const int row = sgNodeLoads->currentRow();
  set->RemoveMemberLoadForNode(load);
  sgNodeLoads->RemoveDataRow(row);
  sgNodeLoads->SetStretchColumn(nc_Description);
  UpdateActions();
}

void TFormDodeDizuMemberLoadsFromFrameEditor::ShowSpanProperties() {
  VeskCompFrameModelClass* fm = frameModel();
  // The viewer shows one span, so none or several selected open nothing.
  if (!fm || fm->numberOfSelectedMemberSpans() != 1 || !HasVeskFrameMemberSpanViewerOpener()) return;
  // The dimmer is shown and released around the viewer; a return added between the two calls would
  // leave it on.
  ShowDimmer();
  FramePicker->OpenSpanViewer(this, veskJob(), veskModel());
  ReleaseDimmer();
}
