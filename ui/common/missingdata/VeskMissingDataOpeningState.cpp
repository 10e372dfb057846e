#include "VeskMissingDataOpeningState.h"

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompMember.h"
#include "VeskInputEditorCore.h"
#include "VeskMember.h"
#include "VeskSystemData.h"

VeskMissingDataOpeningState::VeskMissingDataOpeningState() = default;
VeskMissingDataOpeningState::~VeskMissingDataOpeningState() = default;

void VeskMissingDataOpeningState::Take(VeskCommonBaseModelClass* opened, IVeskJobModel* jobModel,
                                       std::vector<Table> libraryTables) {
  p_Model = opened;
  p_Members.clear();
  p_Tables.clear();
  p_OkCommand.reset();
  p_Modified.clear();
  if (!p_Model) return;
  // Each Update marks its members, and so the model and the job, modified.
  for (VeskObjectClass* o = p_Model; o; o = o->parent()) p_Modified.push_back(o->modified());
  p_Model->DoBeforeUndoRedo();
  for (const auto& m : p_Model->memberList()) {
    VeskMemoryStream stream;
    m->SaveIt(stream);
    p_Members.push_back({m->markName(), stream.data()});
  }
  for (Table& t : libraryTables) {
    if (!t.save) continue;
    VeskMemoryStream stream;
    t.save(stream);
    t.bytes = stream.data();
    p_Tables.push_back(std::move(t));
  }
  // Kept only on OK, so that undoing an older command never brings a
  // missing name back.
  if (CurrentModuleModel(jobModel) == p_Model) {
    p_OkCommand = std::make_unique<VeskCommonEditObjectCommand>(jobModel, uret_VeskMembers);
    QList<VeskMemberClass*> members;
    for (const auto& m : p_Model->memberList()) members << m.get();
    p_OkCommand->TakeUndoValuesOf(members);
  }
}

void VeskMissingDataOpeningState::Restore() {
  p_OkCommand.reset();
  if (!p_Model) return;
  p_Model->DoBeforeUndoRedo();
  for (const auto& [mark, bytes] : p_Members)
    if (VeskMemberClass* member = p_Model->GetMemberByMarkName(mark)) {
      // A mark the form left as it was keeps its results: a snapshot does
      // not carry them, and a mark read back from one would read calculated
      // with none (its schedule line "not checked" for a check it made).
      VeskMemoryStream now;
      member->SaveIt(now);
      if (now.data() == bytes) continue;
      VeskMemoryStream stream(bytes);
      member->RestoreItAsTaken(stream);
      member->SetToRedraw();
      // A beam/column mark's snapshot holds no results: put back, it is
      // calculated again.
      if (dynamic_cast<VeskCompMemberClass*>(member)) member->SetToCalculate();
    }
  p_Model->DoAfterRestoreItUndoRedo();
  for (const Table& t : p_Tables) {
    VeskMemoryStream stream(t.bytes);
    t.restore(stream);
  }
  size_t i = 0;
  for (VeskObjectClass* o = p_Model; o && i < p_Modified.size(); o = o->parent())
    if (!p_Modified[i++]) o->ReSetModified();
}

void VeskMissingDataOpeningState::PushOkCommand(IVeskJobModel* jobModel, const VeskSystemDataClass* settings) {
  if (p_OkCommand && p_Model && CurrentModuleModel(jobModel) == p_Model) {
    p_OkCommand->SetRedoValue(jobModel);
    if (!p_OkCommand->changedMarks().isEmpty())
      VeskModuleUndoController().DoCommand(std::move(p_OkCommand), UndoRedoCopiesOf(settings));
  }
  p_OkCommand.reset();
}
