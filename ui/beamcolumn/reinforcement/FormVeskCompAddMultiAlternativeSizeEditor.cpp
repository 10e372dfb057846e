/*
 * Lets the user tick several candidate sizes and makes one alternative mark for each on OK. The
 * ticks live only in the grid, where HasChosenCandidate and ActionOKExecute read them. Candidates
 * are numbered from 1 and grid rows from 0, so candidate n sits in row n - 1. All marks made in
 * one run form a single undo step.
 */
#include "FormVeskCompAddMultiAlternativeSizeEditor.h"

#include <QHBoxLayout>

#include "VeskCommonEditObjectCommand.h"
#include "VeskCompInputEditor.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskUndoRedo.h"

TFormVeskCompAddMultiAlternativeSizeEditor::TFormVeskCompAddMultiAlternativeSizeEditor(QWidget* parent)
    : TFormVeskCompCommonAutoMultiSelectEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompAddMultiAlternativeSizeEditor"));
  setWindowTitle(QStringLiteral("Add multi alternative size editor"));
  btnSelectAllCandidates = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnSelectAllCandidates->setObjectName(QStringLiteral("btnSelectAllCandidates"));
  btnUnselectAllCandidates = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnUnselectAllCandidates->setObjectName(QStringLiteral("btnUnselectAllCandidates"));
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(btnSelectAllCandidates);
  row->addWidget(btnUnselectAllCandidates);
  if (auto* grid = qobject_cast<QGridLayout*>(PanelMain->layout())) grid->addLayout(row, 6, 0, 1, 2);
  const auto all = [this](bool on) {
    for (int r = 0; r < numberOfCandidates(); ++r) CandidateGrid->SetCheckCell(r, gc_Select, on);
    UpdateOK();
  };
  connect(btnSelectAllCandidates, &QPushButton::clicked, this, [all] { all(true); });
  connect(btnUnselectAllCandidates, &QPushButton::clicked, this, [all] { all(false); });
  // Only the tick column of a real candidate row may be edited. The verdict is still to be
  // returned at this point, so UpdateOK is queued to run after the edit instead of reading the
  // grid in the middle of it.
  CandidateGrid->SetCellCheck([this](const TVeskCellEdit& e) {
    if (e.Column != gc_Select || e.Row >= numberOfCandidates()) return TVeskCellVerdict::Refuse();
    QMetaObject::invokeMethod(this, [this] { UpdateOK(); }, Qt::QueuedConnection);
    return TVeskCellVerdict::Accept();
  });
}

void TFormVeskCompAddMultiAlternativeSizeEditor::Tick(int row, bool on) {
  CandidateGrid->SetCheckCell(row, gc_Select, on);
  UpdateOK();
}

void TFormVeskCompAddMultiAlternativeSizeEditor::AddCandidateRow(int n) {
  // Appends only when the candidate has no row yet: candidate 3 needs three rows and is written to
  // row 2. RefreshCandidates sizes the grid beforehand, so nothing is appended from there.
  if (n > CandidateGrid->DataRowCount()) CandidateGrid->AppendDataRow();
  CandidateGrid->SetReadOnlyCell(n - 1, gc_Size, candidateText(n));
  // Each written row starts unticked, so a refresh drops earlier choices.
  CandidateGrid->SetCheckCell(n - 1, gc_Select, false);
}

void TFormVeskCompAddMultiAlternativeSizeEditor::RefreshCandidates() {
  CandidateGrid->SetDataRowCount(numberOfCandidates());
  for (int n = 1; n <= numberOfCandidates(); ++n) AddCandidateRow(n);
}

bool TFormVeskCompAddMultiAlternativeSizeEditor::HasChosenCandidate() const {
  for (int r = 0; r < numberOfCandidates(); ++r)
    if (CandidateGrid->CellChecked(r, gc_Select)) return true;
  return false;
}

void TFormVeskCompAddMultiAlternativeSizeEditor::ActionOKExecute() {
  // Without a model, a mark or a tick the dialog simply stays open.
  if (!p_CompModel || !p_Member || !HasChosenCandidate()) return;
  VeskCompModelClass* model = p_CompModel;
  VeskSystemDataClass* settings = veskSystemData();
  model->RenumberComponents();
  VeskCompMemberClass* base = p_Member;
  const MemberTypeSet type = p_Member->memberType();
  // When the current mark is itself an alternative, the new marks are attached to its source, so
  // alternatives stay siblings instead of forming chains. A source of another class casts to null
  // and ends the run below.
  if ((type == mt_CompAltSize || type == mt_CompAltGeo || type == mt_CompFrameAltGeo || type == mt_CompDraftAltSize) &&
      p_Member->sourceMember())
    base = dynamic_cast<VeskCompMemberClass*>(p_Member->sourceMember());
  if (!base) return;
  // One step for every mark made, on the window's stack only when one was
  // made: each add snapshots the member list, so commands of their own
  // would be dropped by an Undo and Redo of an earlier add.
  for (const auto& m : model->memberList()) m->setStatusType(mst_Normal);
  VeskPendingEditCommand command;
  // Begin has to come before the first mark is created, so that the step covers every change to
  // the list.
  command.Begin(veskModel(), uret_AddMembers);
  int created = 0;
  for (int r = 0; r < numberOfCandidates(); ++r) {
    if (!CandidateGrid->CellChecked(r, gc_Select)) continue;
    // Tested again for each ticked row because marks made earlier in the loop count too. At the
    // limit the loop stops with a message, and the marks already made are kept.
    if (model->NumberOfAlternativeMembers(base, false) >= MaxAlternativeMarks) {
      ShowMessageDialog(this, nullptr, TooManyAlternativesMessage(), helpKeyword);
      break;
    }
    VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
    base->PastePropertiesTo(m, true);
    // Name, source and type are set after the paste from the base mark, so they hold whatever the
    // paste copied.
    m->setMarkName(model->GetNextAlternativeMemberMarkName(base->markName(), mt_CompAltSize));
    m->setSourceMember(base);
    m->setMemberType(mt_CompAltSize);
    m->SetMemberScheduleIndex(base->memberScheduleIndex());
    if (settings) m->setUserNameCreated(settings->currentUserName());
    m->setStatusType(mst_Add);
    m->FixUp();
    model->UpdateAlternativeIndexes(base);
    model->setCurrentMember(m);
    // The candidate's size goes on after the base properties, since the paste would otherwise
    // overwrite it. Row 2 applies candidate 3.
    ApplyCandidate(r + 1, *m);
    p_LastCreated = m;
    ++created;
  }
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  // Sorting falls between Begin and Finish, so the reordering belongs to the same step. Without
  // settings the list keeps its order.
  if (comp && comp->applicationSettings()) model->SortMemberList(comp->applicationSettings()->displayInOrder());
  command.Finish(created > 0, UndoRedoCopiesOf(settings));
  SaveCompCommonLibrary(this, p_CompModel, settings);
  accept();
}

bool RunCompAddMultiAlternativeSizeEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
  TFormVeskCompAddMultiAlternativeSizeEditor dialog(&editor);
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted;
}
