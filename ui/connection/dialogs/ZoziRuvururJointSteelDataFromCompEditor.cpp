/*
 * Shows a connection member's joint steel data as a grid with one row per entry and passes the
 * user's edits to p_Edits, which holds the rules. InitialiseControls opens p_Edits and notes the
 * frame selections before anything is edited. Cell edits arrive through CheckCell and button
 * clicks through their own methods; after a change the whole grid is refilled from p_Edits, so the
 * cells never hold data of their own. Grid rows count from 0 and entries from 1. OK leaves one
 * command on the window's undo controller, any other ending restores the list and the frame
 * selections.
 */
#include "ZoziRuvururJointSteelDataFromCompEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QVBoxLayout>

#include "ConnectFrameModelPicking.h"
#include "ColumnSteelData.h"
#include "ConnectCompMemberViewing.h"
#include "JointSteelDataFromComp.h"
#include "RafterSteelData.h"
#include "SteelDataFromComp.h"
#include "VeskCellGrid.h"
#include "VeskCommonDataModule.h"
#include "VeskInputEditorCore.h"
#include "VeskLibraryDialog.h"
#include "VeskModel.h"
#include "ZoziRuvururJointSteelDataFromFrameEditor.h"
#include "ZoziRuvururMember.h"

namespace {

using Side = TConnectDataFromCompEdits::Side;

QStringList Numbers(const QList<int>& values) {
  QStringList texts;
  for (int v : values) texts << QString::number(v);
  return texts;
}

}  // namespace

// Zero and negative numbers give an empty text, so an unset span or reaction shows as a blank
// cell.
QString ConnectBlank0(int value) { return value > 0 ? QString::number(value) : QString(); }

// The -1 that MarkStateIndex gives for an unknown mark ends in an empty icon, as does an index
// past the end of the image list.
QIcon ConnectMarkStatusIcon(int index) {
  TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
  if (!module || index < 0 || index >= module->ilMarkCalculationStatus.count()) return QIcon();
  return QIcon(QPixmap::fromImage(module->ilMarkCalculationStatus.image(index)));
}

TFormZoziRuvururJointSteelDataFromCompEditor::TFormZoziRuvururJointSteelDataFromCompEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Joint steel data from Comp editor"));
  auto* layout = new QVBoxLayout(PanelMain);
  auto* top = new QFormLayout;
  cbConnectJoint = new QComboBox(PanelMain);
  top->addRow(QStringLiteral("Connect joint"), cbConnectJoint);
  layout->addLayout(top);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->SetColumns(gc_Count);
  const int widths[gc_Count] = {20, 20, 35, 80, 50, 50, 80, 35, 80, 50, 50, 80};
  for (int c = 0; c < gc_Count; ++c) StringGrid->SetColumnWidthPx(c, widths[c]);
  const char* headings[] = {"Apply", "Mark", "Span", "Reaction", "Size"};
  // Both groups hold the same five fields in the same order, so offset 2 is the span in either
  // one. FillRow and CheckCell rely on these offsets, so a new or moved field has to be changed in
  // all three places.
  for (int i = 0; i < 5; ++i) {
    StringGrid->SetHeading(gc_ColumnApply + i, QLatin1String(headings[i]));
    StringGrid->SetHeading(gc_RafterApply + i, QLatin1String(headings[i]));
  }
  // No heading is cut.
  for (int c = 0; c < gc_Count; ++c) StringGrid->FitColumnWidthPx(c);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnAdd->setToolTip(QStringLiteral("Add new"));
  btnAddFromFrame = new QPushButton(QStringLiteral("Add MF"), PanelMain);
  btnAddFromFrame->setToolTip(QStringLiteral("Add from frame model"));
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnCopy->setToolTip(QStringLiteral("Copy current"));
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnDelete->setToolTip(QStringLiteral("Delete current"));
  btnMoveUp = new QPushButton(QStringLiteral("Up"), PanelMain);
  btnMoveDown = new QPushButton(QStringLiteral("Down"), PanelMain);
  // The beam/column member viewer opens from here once it takes a span and
  // a support back.
  btnViewColumn = new QPushButton(QStringLiteral("Column"), PanelMain);
  btnViewRafter = new QPushButton(QStringLiteral("Rafter"), PanelMain);
  for (QPushButton* b : {btnAdd, btnAddFromFrame, btnCopy, btnDelete, btnMoveUp, btnMoveDown, btnViewColumn,
                         btnViewRafter})
    buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  resize(760, 380);

  connect(btnAdd, &QPushButton::clicked, this, [this] { Add(); });
  connect(btnAddFromFrame, &QPushButton::clicked, this, [this] { AddFromFrame(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { Copy(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(btnMoveUp, &QPushButton::clicked, this, [this] { Move(true); });
  connect(btnMoveDown, &QPushButton::clicked, this, [this] { Move(false); });
  connect(btnViewColumn, &QPushButton::clicked, this, [this] { ViewMember(false); });
  connect(btnViewRafter, &QPushButton::clicked, this, [this] { ViewMember(true); });
  // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling the
  // box in InitialiseControls does not land here. The box counts from 0 and the joints from 1.
  connect(cbConnectJoint, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    p_Edits.setJointIndex(i + 1);
    RefreshGrid();
  });
  // What the buttons may do depends on the current row, so they are updated whenever the current
  // cell moves.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
}

void TFormZoziRuvururJointSteelDataFromCompEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Set before Open so that the rules have a window to tell their messages on from the first edit.
  p_Edits.teller = {this, veskSystemData(), helpKeyword, false};
  p_Edits.Open(dynamic_cast<VeskModelClass*>(veskModel()), veskSystemData(), undoController(), undoLimit());
  // Nodes picked in "Add MF" are the frame models' own selection.
  p_OpeningFrameSelections = TakeFrameSelections(dynamic_cast<VeskModelClass*>(veskModel()));
  cbConnectJoint->clear();
  if (ZoziRuvururMemberClass* m = p_Edits.member())
    for (int i = 1; i <= m->numberOfConnectJoints(); ++i) cbConnectJoint->addItem(m->GetConnectJoint(i)->name());
  // Without a member or joints the box is empty and gets no current item.
  cbConnectJoint->setCurrentIndex(cbConnectJoint->count() > 0 ? 0 : -1);
  RefreshGrid();
}

void TFormZoziRuvururJointSteelDataFromCompEditor::RefreshGrid() {
  // While this is set, CheckCell accepts without writing, so filling a cell can neither change an
  // entry nor start another refresh.
  p_Filling = true;
  ZoziRuvururMemberClass* m = p_Edits.member();
  ZoziRuvururJointClass* joint = p_Edits.joint();
  const QString column = m ? m->columnSteelData()->description() : QString();
  const QString rafter = joint ? joint->rafterSteelData()->description() : QString();
  StringGrid->SetHeadingGroups({{gc_ColumnApply, gc_ColumnSize, column + QStringLiteral(" data")},
                                {gc_RafterApply, gc_RafterSize, rafter + QStringLiteral(" data")}});
  btnViewColumn->setText(column);
  btnViewRafter->setText(rafter);
  StringGrid->SetDataRowCount(p_Edits.numberOfEntries());
  for (int i = 1; i <= p_Edits.numberOfEntries(); ++i) FillRow(i - 1, p_Edits.Entry(i));
  StringGrid->SetStretchColumn(gc_RafterSize);
  p_Filling = false;
  // Comes last because the buttons depend on the rows just filled.
  UpdateActions();
}

void TFormZoziRuvururJointSteelDataFromCompEditor::FillRow(int row, JointSteelDataFromCompClass* entry) {
  const QStringList marks = p_Edits.SteelMembers();
  // The design case flag is read from the rafter link, hence the cast to its own class; without
  // such a link the box is unticked.
  auto* rafter = dynamic_cast<RafterSteelDataFromCompClass*>(p_Edits.Link(entry, Side::Rafter));
  StringGrid->SetCheckCell(row, gc_ToApply, rafter && rafter->toApply());
  const bool rafterEditable = p_Edits.rafterEditable();
  for (Side side : {Side::Column, Side::Rafter}) {
    const int first = side == Side::Column ? gc_ColumnApply : gc_RafterApply;
    const SteelDataFromCompClass* link = p_Edits.Link(entry, side);
    if (side == Side::Rafter && (!rafterEditable || !link)) {
      // A simple joint takes no rafter from a beam/column member.
      StringGrid->SetReadOnlyCell(row, first, QString());
      StringGrid->SetReadOnlyCell(row, first + 1, link ? link->markName() : QString());
      StringGrid->SetReadOnlyCell(row, first + 2, link ? ConnectBlank0(link->spanNumber()) : QString());
      StringGrid->SetReadOnlyCell(row, first + 3, link ? ConnectBlank0(link->reactionNumber()) : QString());
      StringGrid->SetReadOnlyCell(row, first + 4, link ? link->steelSize() : QString());
      continue;
    }
    StringGrid->SetCheckCell(row, first, link->applyMaterial());
    // A mark that is not among the steel members gives index -1, so it matches no item of the
    // list.
    StringGrid->SetDropDownCell(row, first + 1, marks, int(marks.indexOf(link->markName())));
    StringGrid->SetCellHint(row, first + 1, link->markDescription());
    // The member's calculation state beside its mark, as the mark lists show it.
    if (QTableWidgetItem* cell = StringGrid->item(row, first + 1))
      cell->setIcon(ConnectMarkStatusIcon(p_Edits.MarkStateIndex(link->markName())));
    const QList<int> spans = p_Edits.Spans(entry, side), reactions = p_Edits.Reactions(entry, side);
    // The cell wants the position in the list, not the span number: with spans 1, 2 and 3, span 2
    // has index 1, and a cleared span 0 gives -1. CheckCell goes the other way and reads the
    // number from the cell's text.
    StringGrid->SetDropDownCell(row, first + 2, Numbers(spans), int(spans.indexOf(link->spanNumber())));
    StringGrid->SetDropDownCell(row, first + 3, Numbers(reactions), int(reactions.indexOf(link->reactionNumber())));
    StringGrid->SetReadOnlyCell(row, first + 4, link->steelSize());
  }
}

// Null on the placeholder row and when no cell is current, where currentRow is -1. The button
// handlers and UpdateActions use this as their test for an entry to work on.
JointSteelDataFromCompClass* TFormZoziRuvururJointSteelDataFromCompEditor::currentEntry() const {
  const int row = StringGrid->currentRow();
  return row >= 0 && !StringGrid->IsPlaceholderRow(row) ? p_Edits.Entry(row + 1) : nullptr;
}

// Works out entry, side and field from the cell's position and hands the new value to the matching
// rule. Only SetApplyMaterial and SetSpan can turn a value down here.
TVeskCellVerdict TFormZoziRuvururJointSteelDataFromCompEditor::CheckCell(const TVeskCellEdit& e) {
  if (p_Filling) return TVeskCellVerdict::Accept();
  JointSteelDataFromCompClass* entry = p_Edits.Entry(e.Row + 1);
  if (!entry) return TVeskCellVerdict::Refuse();
  // The rafter group lies to the right of the column group, so one comparison finds the side.
  // Column gc_RafterApply + 2, for instance, gives the rafter side and field 2, its span.
  const Side side = e.Column >= gc_RafterApply ? Side::Rafter : Side::Column;
  const int field = e.Column - (side == Side::Column ? gc_ColumnApply : gc_RafterApply);
  bool taken = true;
  // This column belongs to neither group, so it is tested before field, which has no meaning for
  // it.
  if (e.Column == gc_ToApply) {
    p_Edits.SetToApply(entry, e.Checked);
  } else if (field == 0) {
    taken = p_Edits.SetApplyMaterial(entry, side, e.Checked);
  } else if (field == 1) {
    p_Edits.SetMark(entry, side, e.Text);
  } else if (field == 2) {
    // Text that is not a number, an empty one included, becomes 0.
    taken = p_Edits.SetSpan(entry, side, e.Text.toInt());
  } else if (field == 3) {
    p_Edits.SetReaction(entry, side, e.Text.toInt());
  }
  // The messages were told by the rules; the refusal puts the cell back.
  if (!taken) return TVeskCellVerdict::Refuse();
  // One edit can change other cells: a new mark clears the span and reaction beside it, and a
  // section applied from this entry is no longer taken from another. Refilling only the edited
  // cell would leave those stale.
  RefreshGrid();
  SelectRow(e.Row);
  return TVeskCellVerdict::Accept();
}

// A row outside the grid, such as -1 for an empty list, selects nothing, but the buttons are still
// brought up to date.
void TFormZoziRuvururJointSteelDataFromCompEditor::SelectRow(int row) {
  if (row >= 0 && row < StringGrid->rowCount()) StringGrid->SelectCell(row, gc_ColumnMark);
  UpdateActions();
}

void TFormZoziRuvururJointSteelDataFromCompEditor::Add() {
  if (!p_Edits.Add()) return;
  RefreshGrid();
  // A new entry stands at the end of the list: with three entries it is row 2.
  SelectRow(p_Edits.numberOfEntries() - 1);
}

void TFormZoziRuvururJointSteelDataFromCompEditor::Copy() {
  if (!p_Edits.Copy(currentEntry())) return;
  RefreshGrid();
  SelectRow(p_Edits.numberOfEntries() - 1);
}

void TFormZoziRuvururJointSteelDataFromCompEditor::AddFromFrame() {
  if (!p_Edits.canAddFromFrame()) return;
  // The frame dialog always starts on an empty node list.
  p_Edits.ClearFromFrame();
  bool ok = false;
  {
    // The dialog is gone at the end of this block. The node data it collected live on the member,
    // so AddFromFrame can still read them afterwards.
    TFormZoziRuvururJointSteelDataFromFrameEditor dialog(this);
    dialog.setZoziRuvururJoint(p_Edits.joint());
    ShowDimmer();
    dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ok = dialog.exec() == QDialog::Accepted;
    ReleaseDimmer();
  }
  // Node data become entries only after OK; those of a cancelled dialog are dropped by
  // ClearFromFrame at the next start.
  if (ok) p_Edits.AddFromFrame();
  RefreshGrid();
  SelectRow(p_Edits.numberOfEntries() - 1);
}

void TFormZoziRuvururJointSteelDataFromCompEditor::Delete() {
  JointSteelDataFromCompClass* entry = currentEntry();
  if (!entry || !ConfirmLibraryDeletion(this, veskSystemData(), QStringLiteral("the selected joint data?"))) return;
  // Read before the deletion, because refilling the grid may move the current row.
  const int row = StringGrid->currentRow();
  p_Edits.Delete(entry);
  RefreshGrid();
  // The entry that takes the deleted one's place becomes current, or the new last one. With three
  // entries, deleting row 0 keeps row 0, and deleting row 2 gives min(2, 1) = 1; deleting the only
  // entry gives -1.
  SelectRow(std::min(row, p_Edits.numberOfEntries() - 1));
}

void TFormZoziRuvururJointSteelDataFromCompEditor::Move(bool up) {
  JointSteelDataFromCompClass* entry = currentEntry();
  if (!entry) return;
  const int row = StringGrid->currentRow();
  p_Edits.Move(entry, up);
  RefreshGrid();
  // The selection follows the moved entry, so repeated clicks carry the same one further.
  // UpdateActions disables Up on the first row and Down on the last, which keeps the new row
  // inside the list.
  SelectRow(up ? row - 1 : row + 1);
}

void TFormZoziRuvururJointSteelDataFromCompEditor::UpdateActions() {
  const int row = StringGrid->currentRow();
  const bool entry = currentEntry() != nullptr;
  btnAdd->setEnabled(p_Edits.canAdd());
  btnCopy->setEnabled(entry);
  btnDelete->setEnabled(entry);
  btnMoveUp->setEnabled(entry && row > 0);
  btnMoveDown->setEnabled(entry && row < p_Edits.numberOfEntries() - 1);
  btnAddFromFrame->setEnabled(p_Edits.canAddFromFrame());
  // A view needs the viewer and the member the link names.
  JointSteelDataFromCompClass* current = currentEntry();
  // The column and rafter buttons are judged separately, since one entry may name a known member
  // on one side and none on the other.
  auto viewable = [&](Side side) {
    const SteelDataFromCompClass* link = current ? p_Edits.Link(current, side) : nullptr;
    return HasConnectCompMemberViewer() && link && p_Edits.MarkStateIndex(link->markName()) >= 0;
  };
  btnViewColumn->setEnabled(viewable(Side::Column));
  btnViewRafter->setEnabled(viewable(Side::Rafter));
}

void TFormZoziRuvururJointSteelDataFromCompEditor::ViewMember(bool rafter) {
  JointSteelDataFromCompClass* entry = currentEntry();
  const Side side = rafter ? Side::Rafter : Side::Column;
  const SteelDataFromCompClass* link = entry ? p_Edits.Link(entry, side) : nullptr;
  if (!link) return;
  const int row = StringGrid->currentRow();
  // The viewer works on these local copies, so the link is unchanged until SelectSpanAndReaction
  // accepts them.
  int span = link->spanNumber(), reaction = link->reactionNumber();
  ShowDimmer();
  const bool chosen = ViewCompMemberSpanAndReaction(this, dynamic_cast<VeskModelClass*>(veskModel()), veskSystemData(),
                                                    link->markName(), span, reaction);
  ReleaseDimmer();
  // The rules tell their refusals; the row shows the link as it stands.
  if (chosen) p_Edits.SelectSpanAndReaction(entry, side, span, reaction);
  RefreshGrid();
  SelectRow(row);
}

// After OK the edits stay. In any other case the list and the frame selections go back separately,
// because the selected flags belong to the beam/column model and not to the connection member that
// Cancel restores.
void TFormZoziRuvururJointSteelDataFromCompEditor::UndoUnconfirmedChanges() {
  if (result() == QDialog::Accepted) return;
  p_Edits.Cancel();
  RestoreFrameSelections(dynamic_cast<VeskModelClass*>(veskModel()), p_OpeningFrameSelections);
}

void TFormZoziRuvururJointSteelDataFromCompEditor::ActionOKExecute() {
  // The base class settles whether the dialog is accepted, so result() is read only after this
  // call; an OK that does not go through leaves no command.
  TFormVeskBaseEditor::ActionOKExecute();
  // The command goes to the module's controller, not to the undoController() given to Open, which
  // serves the edits made inside the dialog.
  if (result() == QDialog::Accepted) p_Edits.Accept(VeskModuleUndoController(), undoLimit());
}
