/*
 * Shows one restraint list in a grid and turns cell edits and button clicks into calls on rules,
 * which holds the member, the list number and whether the entry is valid. Grid rows count from 0
 * and points from 1, so the two are converted at each crossing. Button changes refill the grid at
 * once, whereas a typed distance is refilled by a short timer. p_Filling is set while code moves
 * the selection, so that the move is not taken for the user's.
 */
#include "VeskCompMemberRestraintPointsEditor.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskCompMember.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFrameVeskCompMemberRestraintPointsEditor::TFrameVeskCompMemberRestraintPointsEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  helpKeyword = QStringLiteral("Restraints");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return CheckCell(edit); });
  l->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), this);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), this);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), this);
  btnInsert = new QPushButton(QStringLiteral("&Insert"), this);
  btnClear = new QPushButton(QStringLiteral("C&lear"), this);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnInsert, btnClear}) buttons->addWidget(b);
  l->addLayout(buttons);
  pmClear = new QMenu(this);
  // The code passed on tells what to clear. On list 1 the three entries give 1, 5 and 15, on list
  // 2 they give 2, 6 and 26.
  pmClear->addAction(QStringLiteral("Clear top "), this, [this] { ClearPoints(rules.listIndex); });
  pmClear->addAction(QStringLiteral("Clear bottom "), this, [this] { ClearPoints(rules.listIndex + 4); });
  pmClear->addAction(QStringLiteral("Clear all "), this, [this] { ClearPoints(rules.listIndex == 1 ? 15 : 26); });
  // Starting a running single-shot timer restarts it, so distances entered in quick succession end
  // in one refill.
  p_Refill.setSingleShot(true);
  p_Refill.setInterval(100);
  connect(&p_Refill, &QTimer::timeout, this, [this] { FillRows(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddPoint(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyPoint(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeletePoint(); });
  connect(btnInsert, &QPushButton::clicked, this, [this] { InsertPoint(); });
  connect(btnClear, &QPushButton::clicked, this, [this] {
    // Only lists with top and bottom types need the menu; a column list has one set of points and
    // is cleared directly.
    if (rules.hasTypes()) pmClear->popup(QCursor::pos());
    else ClearPoints(rules.listIndex);
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (p_Filling) return;
    if (VeskCompMemberRestraintClass* p = rules.point(row + 1)) {
      rules.SelectOnly(p);
      if (onRefreshDrawing) onRefreshDrawing();
    }
    UpdateButtons();
  });
}

// With no current row the grid reports -1 and point 0 is asked for, so callers have to allow for a
// null result.
VeskCompMemberRestraintClass* TFrameVeskCompMemberRestraintPointsEditor::currentPoint() const {
  return rules.point(StringGrid->currentRow() + 1);
}

void TFrameVeskCompMemberRestraintPointsEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // A refresh shows the stored values again, so an earlier invalid entry no longer counts.
  rules.validEntry = true;
  const bool types = rules.hasTypes();
  // The type columns come last in the Column enum, so a count of 3 leaves out just those two.
  StringGrid->SetColumns(types ? 5 : 3);
  StringGrid->SetHeading(pc_Distance, QStringLiteral("Distance (mm)"));
  StringGrid->SetHeading(pc_Source, QStringLiteral("Source"));
  StringGrid->SetColumnWidthPx(pc_Number, 20);
  StringGrid->SetColumnWidthPx(pc_Source, 75);
  StringGrid->FitColumnWidthPx(pc_Source, {QStringLiteral("User defined"), QStringLiteral("Point load")});
  if (types) {
    StringGrid->SetHeading(pc_TypeTop, QStringLiteral("Type top"));
    StringGrid->SetHeading(pc_TypeBottom, QStringLiteral("Type bottom"));
    StringGrid->SetColumnWidthPx(pc_TypeTop, 100);
    StringGrid->SetColumnWidthPx(pc_TypeBottom, 100);
  }
  StringGrid->SetStretchColumn(pc_Distance);
  FillRows();
  MuteChangeEvents = false;
}

void TFrameVeskCompMemberRestraintPointsEditor::FillRows() {
  p_Filling = true;
  const int n = rules.count();
  StringGrid->SetDataRowCount(n);
  int current = 0;
  for (int i = 1; i <= n; ++i) {
    WriteRow(i - 1, rules.point(i));
    // The point is matched by pointer, not by row, so the selection follows it if its new distance
    // moved it in the list. Without a match the first row is selected.
    if (rules.point(i) == p_LastEdited) current = i - 1;
  }
  StringGrid->SelectCell(current, pc_Distance);
  p_Filling = false;
  UpdateButtons();
}

void TFrameVeskCompMemberRestraintPointsEditor::WriteRow(int row, VeskCompMemberRestraintClass* point) {
  const QString distance = CompRestraintPointsRules::distanceText(*point);
  // Points of a point load move with their load only.
  if (point->atPointLoad()) StringGrid->SetReadOnlyCell(row, pc_Distance, distance);
  else StringGrid->SetTextCell(row, pc_Distance, distance);
  StringGrid->SetCellAlignment(row, pc_Distance, Qt::AlignRight | Qt::AlignVCenter);
  StringGrid->SetReadOnlyCell(row, pc_Source, CompRestraintPointsRules::sourceText(*point));
  if (!rules.hasTypes()) return;
  // The drop-down index is the enum value itself, and CheckCell casts it back, so typeNames must
  // stay in the order of the enum.
  StringGrid->SetDropDownCell(row, pc_TypeTop, CompRestraintPointsRules::typeNames(), int(point->topType()));
  StringGrid->SetDropDownCell(row, pc_TypeBottom, CompRestraintPointsRules::typeNames(), int(point->bottomType()));
}

TVeskCellVerdict TFrameVeskCompMemberRestraintPointsEditor::CheckCell(const TVeskCellEdit& edit) {
  VeskCompMemberRestraintClass* p = rules.point(edit.Row + 1);
  if (!p) return TVeskCellVerdict::Refuse();
  if (edit.Column == pc_Distance) {
    QString message;
    if (!rules.CommitDistance(p, edit.Text, message)) {
      // The member keeps its last valid distance; the grid shows it again.
      rules.validEntry = true;
      UpdateButtons();
      return TVeskCellVerdict::Refuse(ignoreValidate ? QString() : message);
    }
    p_LastEdited = p;
    if (onRefreshDrawing) onRefreshDrawing();
    // The grid is still committing this cell, so its rows are not rewritten here but 100 ms later,
    // when FillRows puts the point in its place and selects it through p_LastEdited.
    p_Refill.start();
    UpdateButtons();
    return TVeskCellVerdict::Accept();
  }
  if (edit.Column == pc_TypeTop || edit.Column == pc_TypeBottom) {
    rules.SetType(p, edit.Column == pc_TypeTop, MemberRestraintTypeSet(edit.Index));
    if (onRefreshDrawing) onRefreshDrawing();
    return TVeskCellVerdict::Accept();
  }
  return TVeskCellVerdict::Refuse();
}

void TFrameVeskCompMemberRestraintPointsEditor::UpdateButtons() {
  VeskCompMemberRestraintClass* p = currentPoint();
  btnAdd->setEnabled(rules.canAdd());
  btnCopy->setEnabled(rules.canCopy(p));
  btnInsert->setEnabled(rules.canInsert(p));
  btnDelete->setEnabled(rules.canDelete(p));
}

// Brings the grid to the first point marked as selected in the member. p_Filling keeps the
// cell-change handler from selecting and redrawing again; if no point is marked, the current row
// stays.
void TFrameVeskCompMemberRestraintPointsEditor::RefreshSelection() {
  for (int i = 1; i <= rules.count(); ++i)
    if (rules.point(i)->selected()) {
      p_Filling = true;
      StringGrid->SelectCell(i - 1, pc_Distance);
      p_Filling = false;
      break;
    }
  UpdateButtons();
}

void TFrameVeskCompMemberRestraintPointsEditor::Changed() {
  FillRows();
  if (onRefreshDrawing) onRefreshDrawing();
}

// p_LastEdited is set before Changed so that the refill lands on the new point. If rules still
// counts the entry as invalid, the distance cell opens for typing at once.
void TFrameVeskCompMemberRestraintPointsEditor::EditNewDistance(VeskCompMemberRestraintClass* point) {
  p_LastEdited = point;
  Changed();
  if (rules.validEntry) return;
  const int row = rules.rowOf(point) - 1;
  StringGrid->setFocus();
  StringGrid->SelectCell(row, pc_Distance);
  StringGrid->editItem(StringGrid->item(row, pc_Distance));
}

void TFrameVeskCompMemberRestraintPointsEditor::AddPoint() {
  if (VeskCompMemberRestraintClass* p = rules.Add()) EditNewDistance(p);
}

void TFrameVeskCompMemberRestraintPointsEditor::CopyPoint() {
  if (VeskCompMemberRestraintClass* p = rules.Copy(currentPoint())) EditNewDistance(p);
}

void TFrameVeskCompMemberRestraintPointsEditor::InsertPoint() {
  QString message;
  VeskCompMemberRestraintClass* p = rules.Insert(currentPoint(), message);
  if (!p) {
    // A null result with an empty message means nothing was inserted and there is nothing to tell
    // the user.
    if (!message.isEmpty()) ShowMessageNoDimmer(message, helpKeyword);
    return;
  }
  EditNewDistance(p);
}

void TFrameVeskCompMemberRestraintPointsEditor::DeletePoint() {
  VeskCompMemberRestraintClass* p = currentPoint();
  // Checked here as well as on the button, since this method is public and can be called without
  // it.
  if (!rules.canDelete(p)) return;
  // The question depends on the user's setting; with no settings object the point is deleted
  // without asking.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("the selected restraint?")), VeskMsgDlgType::mtConfirmation,
                    mbYes | mbNo) != mrYes)
    return;
  // FillRows compares this pointer with the points of the list, so it is dropped before its point
  // goes.
  if (p == p_LastEdited) p_LastEdited = nullptr;
  rules.Delete(p);
  Changed();
}

void TFrameVeskCompMemberRestraintPointsEditor::ClearPoints(int code) {
  p_LastEdited = nullptr;
  rules.Clear(code);
  Changed();
}
