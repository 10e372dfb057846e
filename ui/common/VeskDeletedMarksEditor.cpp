/*
 * Ticks in the grid become selection flags on the marks, the action buttons turn those flags into
 * pending statuses, and OK carries the statuses out on the model. The grid lists marks of normal
 * status only, so a mark leaves it as soon as it gets a pending status. Selection and status live
 * in the members, not in the dialog, which is why they are reset both before the grid is first
 * filled and when the dialog closes. The model must be set before InitialiseControls, and
 * p_Filling makes the grid's change handler ignore ticks set by code.
 */
#include "VeskDeletedMarksEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskMarkCheckGrid.h"
#include "VeskMessageDialogs.h"

namespace {

// Primary kinds whose alternatives are asked about before they go.
bool AsksAboutAlternatives(const VeskMemberClass& m) {
  const MemberTypeSet kind = m.memberType();
  return kind == mt_Comp || kind == mt_CompFrame || kind == mt_CompDraft || kind == mt_Foot;
}

bool HasAlternativeIn(const VeskMemberListClass& list, const VeskMemberClass* source) {
  for (const auto& m : list)
    if (m->sourceMember() == source && m->isAlternative()) return true;
  return false;
}

}  // namespace

TFormVeskDeletedMarksEditor::TFormVeskDeletedMarksEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  helpKeyword = QStringLiteral("RemoveRecoverDeletedMarks");
  setSizeGripEnabled(true);
  setMinimumSize(570, 352);
  setMaximumSize(826, 510);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(0, 3, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Mark name"), QStringLiteral("Description")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setColumnWidth(0, 40);
  StringGrid->setColumnWidth(1, 100);
  StringGrid->horizontalHeader()->setStretchLastSection(true);
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setSelectionMode(QAbstractItemView::NoSelection);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  auto add = [this, buttons](const QString& caption, const QString& hint, std::function<void()> execute) {
    auto* b = new QPushButton(caption, PanelMain);
    b->setToolTip(hint);
    // A push button in a dialog is auto-default unless told otherwise, so without this the Return
    // key could run Delete or Erase unasked.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [execute = std::move(execute)] { execute(); });
    buttons->addWidget(b);
    return b;
  };
  btnDelete = add(QStringLiteral("&Delete"), QStringLiteral("Temporary delete mark"), [this] { ActionDeleteExecute(); });
  btnRecover = add(QStringLiteral("&Recover"), QStringLiteral("Recover temporary deleted marks"),
                   [this] { ActionRecoverExecute(); });
  btnErase = add(QStringLiteral("&Erase"), QStringLiteral("Permanently delete mark"), [this] { ActionEraseExecute(); });
  buttons->addStretch(1);
  btnSelectAll = add(QStringLiteral("Select all"), QString(), [this] { SelectAll(true); });
  btnDeselectAll = add(QStringLiteral("Deselect all"), QString(), [this] { SelectAll(false); });
  // itemChanged is also sent when code sets a check state. Without the p_Filling test the
  // setCheckState calls in SetRowChecked would enter this handler again, and filling the grid
  // would count as clicks.
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || item->column() != 0) return;
    SetRowChecked(item->row(), item->checkState() == Qt::Checked);
  });
  resize(640, 400);
}

void TFormVeskDeletedMarksEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  // Null both for no model and for a current model of another class; the methods below then list
  // nothing and change nothing.
  p_VeskCommonModel = model ? dynamic_cast<VeskCommonBaseModelClass*>(model->currentModel()) : nullptr;
}

void TFormVeskDeletedMarksEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  ResetPending();
  setWindowTitle(p_DeleteMode ? QStringLiteral("Delete/Erase marks")
                              : QStringLiteral("Recover/Erase temporary deleted marks"));
  btnDelete->setVisible(p_DeleteMode);
  btnRecover->setVisible(!p_DeleteMode);
  FillGrid();
}

void TFormVeskDeletedMarksEditor::ResetPending() {
  if (!p_VeskCommonModel) return;
  p_VeskCommonModel->ClearSelected();
  for (const auto* list : {&p_VeskCommonModel->memberList(), &p_VeskCommonModel->deletedMemberList()})
    for (const auto& m : *list) m->setStatusType(mst_Normal);
}

// Alternatives are left out in recover mode, where MarkSelected gives them an erase along with
// their source. With A normal and B pending delete, delete mode returns A alone. The pointers are
// borrowed from the model and go stale once it removes the marks.
QList<VeskMemberClass*> TFormVeskDeletedMarksEditor::ListedMembers() const {
  QList<VeskMemberClass*> marks;
  if (!p_VeskCommonModel) return marks;
  const VeskMemberListClass& list = p_DeleteMode ? p_VeskCommonModel->memberList() : p_VeskCommonModel->deletedMemberList();
  for (const auto& m : list)
    if (m->statusType() == mst_Normal && (p_DeleteMode || !m->isAlternative())) marks << m.get();
  return marks;
}

VeskMemberClass* TFormVeskDeletedMarksEditor::MarkOfRow(int row) const { return MarkOfCheckGridRow(StringGrid, row); }

void TFormVeskDeletedMarksEditor::FillGrid() {
  p_Filling = true;
  FillMarkCheckGrid(StringGrid, ListedMembers());
  p_Filling = false;
  UpdateButtons();
}

// Writes the tick to the mark, then walks the rows for those that must follow. With a source S and
// alternatives S1 and S2, ticking S ticks all three; unticking S1 then clears S but leaves S2
// ticked, while unticking S itself leaves S1 and S2 as they are. A row without a mark is ignored.
void TFormVeskDeletedMarksEditor::SetRowChecked(int row, bool checked) {
  VeskMemberClass* clicked = MarkOfRow(row);
  if (!clicked) return;
  clicked->setSelected(checked);
  p_Filling = true;
  for (int r = 0; r < StringGrid->rowCount(); ++r) {
    VeskMemberClass* m = MarkOfRow(r);
    if (!m) continue;
    const bool follows = checked ? m->sourceMember() == clicked && m->isAlternative()
                                 : clicked->isAlternative() && clicked->sourceMember() == m;
    if (m == clicked || follows) {
      if (follows) m->setSelected(checked);
      StringGrid->item(r, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
  }
  p_Filling = false;
  UpdateButtons();
}

void TFormVeskDeletedMarksEditor::SelectAll(bool checked) {
  p_Filling = true;
  for (int r = 0; r < StringGrid->rowCount(); ++r)
    if (VeskMemberClass* m = MarkOfRow(r)) {
      m->setSelected(checked);
      StringGrid->item(r, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
  p_Filling = false;
  UpdateButtons();
}

void TFormVeskDeletedMarksEditor::UpdateButtons() {
  bool any = false;
  for (int r = 0; r < StringGrid->rowCount() && !any; ++r)
    if (VeskMemberClass* m = MarkOfRow(r)) any = m->selected();
  const bool rows = MarkOfRow(0) != nullptr;
  btnDelete->setEnabled(p_DeleteMode && any);
  btnRecover->setEnabled(!p_DeleteMode && any);
  btnErase->setEnabled(any);
  btnSelectAll->setEnabled(rows);
  btnDeselectAll->setEnabled(rows);
}

void TFormVeskDeletedMarksEditor::MarkSelected(MemberStatusTypeSet status) {
  if (!p_VeskCommonModel) return;
  const VeskMemberListClass& marks = p_VeskCommonModel->memberList();
  const VeskMemberListClass& deleted = p_VeskCommonModel->deletedMemberList();
  const VeskMemberListClass& list = p_DeleteMode ? marks : deleted;
  for (const auto& owned : list) {
    VeskMemberClass* m = owned.get();
    // A mark that already has a pending status is passed over, so an alternative that got its
    // status from a source earlier in the list is neither asked about nor changed again.
    if (!m->selected() || m->statusType() != mst_Normal) continue;
    m->setStatusType(status);
    // An erase in recover mode takes the alternatives along without a question, since they are not
    // listed there. In delete mode family becomes true only by a Yes; for a kind that is not asked
    // about, alternatives change only if they are ticked themselves.
    bool family = !p_DeleteMode && status == mst_Erase;
    if (p_DeleteMode && AsksAboutAlternatives(*m) && HasAlternativeIn(marks, m)) {
      const QString verb = status == mst_Delete ? QStringLiteral("delete") : QStringLiteral("erase");
      const QString question = QStringLiteral("You have selected to ") + verb + QStringLiteral(" mark ") +
                               m->markName() +
                               QStringLiteral(". There are alternative sizes set for this mark. They must be ") +
                               (status == mst_Delete ? QStringLiteral("deleted") : QStringLiteral("erase")) +
                               QStringLiteral(" too.\nDo you wish to proceed with this operation?");
      family = MessageDialog(question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) == mrYes;
      if (!family) {
        // No keeps the mark and the alternatives its tick brought along.
        m->setStatusType(mst_Normal);
        for (const auto& a : list)
          if (a->isAlternative() && a->sourceMember() == m) a->setSelected(false);
      }
    }
    if (family)
      for (const auto& a : list)
        if (a->isAlternative() && a->sourceMember() == m) a->setStatusType(status);
  }
  p_VeskCommonModel->ClearSelected();
  FillGrid();
}

void TFormVeskDeletedMarksEditor::ActionDeleteExecute() {
  // The mode is tested here as well as in UpdateButtons because the method is public, and the
  // recover branch of OK has no step for a pending delete.
  if (p_DeleteMode) MarkSelected(mst_Delete);
}

void TFormVeskDeletedMarksEditor::ActionEraseExecute() { MarkSelected(mst_Erase); }

void TFormVeskDeletedMarksEditor::ActionRecoverExecute() {
  if (!p_DeleteMode) MarkSelected(mst_Recover);
}

void TFormVeskDeletedMarksEditor::ActionOKExecute() {
  if (p_VeskCommonModel) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VeskCommonBaseModelClass* model = p_VeskCommonModel;
    // Each pass looks the list up again: a mark that goes takes its
    // alternatives with it.
    auto firstWith = [](const VeskMemberListClass& list, MemberStatusTypeSet status,
                        bool primaryOnly = false) -> VeskMemberClass* {
      // Starting afresh each time avoids holding an iterator across calls that change the list.
      // The loops end only if each pass takes its mark off the searched list or resets its status.
      // With primaryOnly, a list holding alternative A1 before its source A, both pending, yields
      // A.
      for (const auto& m : list)
        if (m->statusType() == status && !(primaryOnly && m->isAlternative())) return m.get();
      return nullptr;
    };
    if (p_DeleteMode) {
      // Primary marks first, so that their alternatives go to the deleted
      // list with them wherever they stand in the list; an alternative
      // going alone never enters the deleted list.
      while (VeskMemberClass* m = firstWith(model->memberList(), mst_Delete, true)) {
        // Reset before the call, so that the mark reaches the deleted list without a pending
        // status and the next pass cannot find it again.
        m->setStatusType(mst_Normal);
        model->DeleteMember(m, true);
      }
      while (VeskMemberClass* m = firstWith(model->memberList(), mst_Delete)) model->RemoveMember(m, true);
      while (VeskMemberClass* m = firstWith(model->memberList(), mst_Erase)) model->RemoveMember(m, true);
    } else {
      while (VeskMemberClass* m = firstWith(model->deletedMemberList(), mst_Recover)) {
        m->setStatusType(mst_Normal);
        model->RecoverDeletedMember(m, true);
      }
      while (VeskMemberClass* m = firstWith(model->deletedMemberList(), mst_Erase)) model->RemoveMember(m, true);
    }
    model->SetModified();
    QApplication::restoreOverrideCursor();
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// QDialog sends accept and reject through done, and the Escape key and the window's close button
// arrive as a reject, so one reset here serves them all. After an OK the applied marks are already
// normal or gone.
void TFormVeskDeletedMarksEditor::done(int result) {
  // What OK did not apply is let go, so no later snapshot picks it up.
  ResetPending();
  TFormVeskBaseEditor::done(result);
}
