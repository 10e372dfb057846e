/*
 * Lets the user pick one of the candidates found by the base dialog's searches and pastes it onto
 * the current mark on OK. The choice is held solely in the ticks of CandidateGrid: Choose and the
 * cell check change them, and chosenRow reads them back for UpdateOK and for OK itself. The
 * pending edit of the mark is begun in InitialiseControls and finished in done, so the two must
 * stay paired.
 */
#include "FormVeskCompAutoMultiSelectEditor.h"

#include "VeskCompDialogLaunchers.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"

TFormVeskCompAutoMultiSelectEditor::TFormVeskCompAutoMultiSelectEditor(QWidget* parent)
    : TFormVeskCompCommonAutoMultiSelectEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompAutoMultiSelectEditor"));
  // One candidate at a time: ticking a row clears the others.
  CandidateGrid->SetCellCheck([this](const TVeskCellEdit& e) {
    if (e.Column != gc_Select || e.Row >= numberOfCandidates()) return TVeskCellVerdict::Refuse();
    for (int r = 0; r < numberOfCandidates(); ++r)
      if (r != e.Row) CandidateGrid->SetCheckCell(r, gc_Select, false);
    UpdateOK();
    return TVeskCellVerdict::Accept();
  });
}

void TFormVeskCompAutoMultiSelectEditor::InitialiseControls() {
  TFormVeskCompCommonAutoMultiSelectEditor::InitialiseControls();
  if (p_Member) p_MemberEdit.Begin(veskModel());
}

int TFormVeskCompAutoMultiSelectEditor::chosenRow() const {
  for (int r = 0; r < numberOfCandidates(); ++r)
    if (CandidateGrid->CellChecked(r, gc_Select)) return r;
  return -1;
}

void TFormVeskCompAutoMultiSelectEditor::Choose(int row) {
  for (int r = 0; r < numberOfCandidates(); ++r) CandidateGrid->SetCheckCell(r, gc_Select, r == row);
  UpdateOK();
}

// Candidates count from 1 and grid rows from 0. With two rows shown, n = 3 appends a row and fills
// row 2; when RefreshCandidates has already sized the grid, nothing is appended and the row is
// just rewritten, unticked.
void TFormVeskCompAutoMultiSelectEditor::AddCandidateRow(int n) {
  if (n > CandidateGrid->DataRowCount()) CandidateGrid->AppendDataRow();
  CandidateGrid->SetReadOnlyCell(n - 1, gc_Size, candidateText(n));
  CandidateGrid->SetCheckCell(n - 1, gc_Select, false);
}

void TFormVeskCompAutoMultiSelectEditor::RefreshCandidates() {
  CandidateGrid->SetDataRowCount(numberOfCandidates());
  for (int n = 1; n <= numberOfCandidates(); ++n) AddCandidateRow(n);
}

void TFormVeskCompAutoMultiSelectEditor::ActionOKExecute() {
  const int row = chosenRow();
  if (row < 0 || !p_Member) return;
  // The 0-based row becomes a 1-based candidate number: row 0 applies candidate 1.
  ApplyCandidate(row + 1, *p_Member);
  // A failed save is told; the settings stay in the library in memory.
  SaveCompCommonLibrary(this, p_CompModel, veskSystemData());
  accept();
}

void TFormVeskCompAutoMultiSelectEditor::done(int result) {
  TFormVeskCompCommonAutoMultiSelectEditor::done(result);
  p_MemberEdit.Finish(result == QDialog::Accepted, UndoRedoCopiesOf(veskSystemData()));
}

bool RunCompAutoMultiSelectEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompAutoMultiSelectEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
