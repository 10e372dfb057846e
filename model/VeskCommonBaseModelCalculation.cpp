// Calculating every member of a module model, print selections of a print
// run and the schedule operations.
#include <utility>

#include "VeskCommonBaseModel.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskProgressWindow.h"
#include "VeskReportSelection.h"
#include "VeskRevision.h"
#include "VeskSystemData.h"

// Runs the calculation over the member list, sets the print flags for a print run and maintains
// the schedules that members point to. A full run reorders the list, calculates member by member,
// records on each failed one why it failed, and then refreshes frames and families. Reports of
// unset designs pass through counters that can drop or collect them while a hold object lives.
// Print selection works on current flags kept apart from each member's own print settings.
// Schedules are addressed by position from 1, and the searches for used schedules begin at
// position 2.
void VeskCommonBaseModelClass::CalculateMember(QObject*, VeskMemberClass* member, bool full, bool showErrors,
                                               VeskSystemDataClass* settings, VeskProgressClass* progress) {
  if (member) member->Calculate(full, true, showErrors, settings, progress);
}

// Returns true only if the initial sort succeeded, no member failed or threw, and the user did not
// abort. One failure does not end the loop; an abort does.
bool VeskCommonBaseModelClass::CalculateAllMembers(bool full, bool validate, bool showErrors,
                                                   VeskSystemDataClass* settings, VeskProgressWindow* form) {
  // Read before sorting, because the sort on the next line is what the guard below has to undo.
  const int keptSortingIndex = lastSortingIndex();
  bool result = SortMemberList(3);
  // The order the user chose comes back however the run ends.
  struct Restore {
    VeskCommonBaseModelClass* model;
    int index;
    VeskProgressWindow* form;
    ~Restore() {
      // Sorting 3 is the order of the run itself, so a list that was already in it needs no second
      // sort.
      if (index != 3) model->SortMemberList(index);
      if (form) form->Close();
    }
  } restore{this, keptSortingIndex, form};

  if (form) {
    form->setMaxValue(numberOfMembers());
    form->Show();
    form->WriteStatusLabel(QStringLiteral("Calculating : "), 1);
    StartProgress(form->progress(), QStringLiteral("Calculating"), 0, 100);
  }
  // A mark that cannot be designed keeps why on itself and the run goes on:
  // every other mark is designed, and the caller names those that are not.
  for (int i = 1; i <= numberOfMembers(); ++i) {
    VeskMemberClass* member = GetMember(i);
    const int kind = member->memberType();
    // Frames, anchors of this type, untyped members and kinds above 19 are not calculated here;
    // frames get their status after the loop.
    if (kind == mt_CompFrame || kind == mt_CompAnc || kind == mt_None || kind > 19) continue;
    bool stop = false;
    try {
      if (form) form->WriteStatusLabel(member->markName(), 2);
      bool failed = false;
      {
        // Lives only for this block, so the reason has to be taken from it before the block
        // closes.
        VeskKeptMessages kept;
        member->Calculate(full, validate, showErrors, settings, form ? form->progress() : nullptr);
        failed = !InputErrorCodes.IsEmpty();
        // The first reason found wins: one the member already holds, then the first kept message,
        // then the input error text, and last a fixed sentence. A failed member therefore never
        // ends up without a reason.
        if (failed && member->notDesignedReason().isEmpty())
          member->setNotDesignedReason(!kept.first().isEmpty()         ? kept.first()
                                       : !InputErrorMessage().isEmpty() ? InputErrorMessage()
                                                                        : QStringLiteral("It could not be designed."));
      }
      // Only the current member keeps its full results; the others drop what is unused as the run
      // moves on.
      if (member != p_CurrentMember) member->ClearUnusedResults();
      if (form) {
        form->setPosition(i);
        // The abort is looked at after the calculation, so the member in hand is finished and its
        // failure is still recorded below before the loop breaks.
        if (form->userAbort()) {
          form->Close();
          result = false;
          stop = true;
        }
      }
      if (failed) {
        // Made current (unless a hold keeps the current mark), it is to be
        // calculated again: it keeps why it was not.
        const QString why = member->notDesignedReason();
        // The reason is copied beforehand and put back afterwards because this call may set the
        // member to be calculated again.
        MakeFailedMemberCurrent(member, false);
        member->setNotDesignedReason(why);
        result = false;
      }
    } catch (...) {
      // A member whose calculation raised is not calculated: it stays held
      // and the run does not report success.
      member->SetToCalculate();
      member->setNotDesignedReason(QStringLiteral("Its calculation stopped on an error."));
      result = false;
      ShowMessageNoDimmer(QStringLiteral("Failed to calculate member ") + member->markName());
    }
    if (stop) break;
  }
  // Both passes come after the loop, also after an abort, since they sum up members that must have
  // had their turn first: frames take their status, then family primaries choose their critical
  // member.
  for (const auto& m : p_MemberList)
    if (m->memberType() == mt_CompFrame) m->UpdateCalculationStatus();
  for (const auto& m : p_MemberList)
    if (IsFamilyPrimaryKind(m->memberType())) m->UpdateCriticalMember();
  return result;
}

// Lists entries in the form "B1: reason". A member that is merely waiting to be calculated, with
// no reason on it, is left out.
QStringList VeskCommonBaseModelClass::NotDesignedMarks() const {
  QStringList marks;
  for (const auto& m : p_MemberList)
    if (!m->calculated() && !m->notDesignedReason().isEmpty())
      marks << m->markName() + QStringLiteral(": ") + m->notDesignedReason();
  return marks;
}

void VeskCommonBaseModelClass::SetToRecalculate() {
  // While this hold lives, unset reports are collected rather than acted on one by one; they are
  // handled together when it goes out of scope, after the whole list has been set.
  const DesignUnsetHold together(this, DesignUnsetHold::Defer);
  for (const auto& m : p_MemberList) m->SetToCalculate();
}

void VeskCommonBaseModelClass::MemberDesignUnset(const VeskMemberClass& member) {
  // Ignoring outranks deferring: with both kinds of hold open, the report is dropped and not
  // queued.
  if (p_UnsetIgnored > 0) return;
  if (p_UnsetDeferred > 0) {
    // Each mark waits once, whatever its letter case: B1 followed by b1 leaves one entry.
    if (!p_UnsetWaiting.contains(member.markName(), Qt::CaseInsensitive)) p_UnsetWaiting << member.markName();
    return;
  }
  UnsetDesignsTakenFrom({member.markName()});
}

// Counters instead of flags let holds nest. A null model makes the hold do nothing, here and on
// destruction.
VeskCommonBaseModelClass::DesignUnsetHold::DesignUnsetHold(VeskCommonBaseModelClass* model, Mode mode)
    : p_Model(model), p_Mode(mode) {
  if (!p_Model) return;
  ++(p_Mode == Defer ? p_Model->p_UnsetDeferred : p_Model->p_UnsetIgnored);
}

VeskCommonBaseModelClass::DesignUnsetHold::~DesignUnsetHold() {
  if (!p_Model) return;
  if (p_Mode == Ignore) {
    --p_Model->p_UnsetIgnored;
    return;
  }
  // Only the outermost deferring hold releases the queue. With two nested, the inner one takes the
  // counter from 2 to 1 and returns; the outer one reaches 0 and goes on.
  if (--p_Model->p_UnsetDeferred > 0) return;
  // The queue is emptied before the marks are processed, so nothing is handled twice. The counter
  // is 0 by now, so a report raised during that work is acted on at once unless an ignoring hold
  // is open.
  const QStringList marks = std::exchange(p_Model->p_UnsetWaiting, {});
  if (!marks.isEmpty()) p_Model->UnsetDesignsTakenFrom(marks);
}

// ---- print selection ----

void VeskCommonBaseModelClass::UpdateCurrentPrintingProperties() {
  for (const auto& m : p_MemberList) {
    // All three must hold: a schedule is assigned, that schedule prints, and the member itself
    // prints. A member without a schedule gets false.
    m->setCurrPrintToSched(m->memberSchedule() && m->memberSchedule()->printToReport() && m->printToSched());
    m->setCurrPrintToComps(m->printToComps());
  }
}

void VeskCommonBaseModelClass::SetMembersCurrentPrintToComps(ReportTypeSet reportType, bool state,
                                                             TDateTime checkDate, bool) {
  for (const auto& m : p_MemberList) {
    // Members edited before the date keep the flags they had; one edited exactly on it is
    // included.
    if (m->dateEdited() < checkDate) continue;
    // Switching on can only select members whose own setting allows printing; switching off clears
    // the flag either way. The report selection then follows this result, not the requested state.
    m->setCurrPrintToComps(m->printToComps() ? state : false);
    m->STDSelection()->SelectReportSTDSelections(reportType, m->currPrintToComps());
  }
}

void VeskCommonBaseModelClass::SetMembersCurrentPrintToCompsRev(ReportTypeSet reportType, bool state, bool) {
  for (const auto& m : p_MemberList) {
    // Picks members by a selected revision in place of the edit date; those without a revision
    // keep their flags.
    if (!m->revision() || !m->revision()->selected()) continue;
    m->setCurrPrintToComps(m->printToComps() ? state : false);
    m->STDSelection()->SelectReportSTDSelections(reportType, m->currPrintToComps());
  }
}

void VeskCommonBaseModelClass::SetMembersCurrentPrintToSched(ReportTypeSet, bool state, TDateTime checkDate) {
  for (const auto& m : p_MemberList)
    if (m->dateEdited() >= checkDate) m->setCurrPrintToSched(m->printToSched() ? state : false);
}

void VeskCommonBaseModelClass::SetMembersCurrentPrintToSchedRev(ReportTypeSet, bool state) {
  for (const auto& m : p_MemberList)
    if (m->revision() && m->revision()->selected()) m->setCurrPrintToSched(m->printToSched() ? state : false);
}

// Sets the flag directly, without asking the member's own print setting. A null revision addresses
// the members that have none.
void VeskCommonBaseModelClass::SetMembersForRevision(bool state, const VeskRevisionClass* revision) {
  for (const auto& m : p_MemberList)
    if (m->revision() == revision) m->setCurrPrintToComps(state);
}

void VeskCommonBaseModelClass::SetMembersForRevisions(bool state, bool, TDateTime checkDate) {
  for (const auto& m : p_MemberList)
    if (m->dateEdited() >= checkDate) m->setCurrPrintToComps(state);
}

int VeskCommonBaseModelClass::NumberOfMembersPrintToSched() const {
  int n = 0;
  for (const auto& m : p_MemberList) n += m->printToSched();
  return n;
}

int VeskCommonBaseModelClass::NumberOfMembersCurrentPrintToSched() const {
  int n = 0;
  for (const auto& m : p_MemberList) n += m->currPrintToSched();
  return n;
}

int VeskCommonBaseModelClass::NumberOfMembersCurrentPrintToComps() const {
  int n = 0;
  for (const auto& m : p_MemberList) n += m->currPrintToComps();
  return n;
}

// Counts by kind number, so alternatives of other kinds do not add to the total even when they
// print.
int VeskCommonBaseModelClass::NumberOfSourceMembersPrintToComps() const {
  int n = 0;
  for (const auto& m : p_MemberList) {
    const int k = m->memberType();
    n += (k == 0 || k == 3 || k == 5 || k == 9 || k == 11 || k == 13 || k == 14 || k == 15) && m->printToComps();
  }
  return n;
}

int VeskCommonBaseModelClass::NumberOfSourceMembersPrintToSched() const {
  int n = 0;
  for (const auto& m : p_MemberList) n += (IsBaseKind(m->memberType()) || m->memberType() == 18) && m->printToSched();
  return n;
}

bool VeskCommonBaseModelClass::hasMemberPrintToSched() const { return NumberOfMembersPrintToSched() > 0; }

// ---- schedules ----

VeskMemberScheduleClass* VeskCommonBaseModelClass::CreateAndAddMemberSchedule() {
  auto* s = p_ScheduleList.Add(std::make_unique<VeskMemberScheduleClass>(this));
  // The count is read after adding, so the new schedule gets its own last position: the third one
  // is numbered 3.
  s->setNumber(p_ScheduleList.count());
  SetModified();
  return s;
}

VeskMemberScheduleClass* VeskCommonBaseModelClass::memberAllSchedules() const {
  for (const auto& s : p_ScheduleList)
    if (VeskSameText(s->name(), u"ALL SCHEDULES")) return s.get();
  return nullptr;
}

// Does nothing for a schedule that is not in the list, for which the index is 0.
void VeskCommonBaseModelClass::RemoveMemberSchedule(VeskMemberScheduleClass* schedule) {
  if (!p_ScheduleList.IndexOf(schedule)) return;
  VeskMemberScheduleClass* first = nullptr;
  for (const auto& s : p_ScheduleList)
    if (s.get() != schedule) {
      first = s.get();
      break;
    }
  // Members are moved to the first remaining schedule before the removal so that none still points
  // at the removed one. Deleted members are included because they hold the same pointer. If it was
  // the only schedule, they get null.
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list)
      if (m->memberSchedule() == schedule) m->setMemberSchedule(first);
  p_ScheduleList.Remove(schedule);
  SetModified();
}

void VeskCommonBaseModelClass::MoveMemberSchedule(VeskMemberScheduleClass* schedule, bool up) {
  const int i = p_ScheduleList.IndexOf(schedule);
  if (i == 0) return;
  const int j = up ? i - 1 : i + 1;
  // A move past either end changes nothing: with three schedules, moving the third down would need
  // position 4.
  if (j < 1 || j > p_ScheduleList.count()) return;
  p_ScheduleList.Move(i, j);
  SetModified();
}

// Returns the lowest free number, so gaps are reused: if "Plan 1" and "Plan 3" exist, the result
// is "Plan 2".
QString VeskCommonBaseModelClass::GetNextMemberScheduleName(const QString& baseName) const {
  for (int n = 1;; ++n) {
    const QString name = baseName + u' ' + QString::number(n);
    if (!MemberScheduleNameAlreadyExists(name, nullptr)) return name;
  }
}

// Passing the schedule being edited as skip keeps it from clashing with its own name; null
// compares against the full list.
bool VeskCommonBaseModelClass::MemberScheduleNameAlreadyExists(const QString& name,
                                                               const VeskMemberScheduleClass* skip) const {
  for (const auto& s : p_ScheduleList)
    if (s.get() != skip && VeskSameText(s->name(), name)) return true;
  return false;
}

bool VeskCommonBaseModelClass::MemberScheduleFileNameAlreadyExists(const QString& fileName,
                                                                   const VeskMemberScheduleClass* skip) const {
  for (const auto& s : p_ScheduleList)
    if (s.get() != skip && VeskSameText(s->CADFileName(), fileName)) return true;
  return false;
}

// A printing member on schedule number 1 makes any schedule count as used, not just its own.
bool VeskCommonBaseModelClass::MemberScheduleIsUsed(const VeskMemberScheduleClass* schedule) const {
  for (const auto& m : p_MemberList)
    if (m->printToSched() && m->memberSchedule() &&
        (m->memberSchedule() == schedule || m->memberSchedule()->number() == 1))
      return true;
  return false;
}

int VeskCommonBaseModelClass::numberOfActiveMemberSchedules() const {
  int n = 0;
  for (const auto& s : p_ScheduleList)
    for (const auto& m : p_MemberList)
      if (m->memberSchedule() == s.get()) {
        ++n;
        // One member is enough, so a schedule with ten members still adds 1.
        break;
      }
  return n;
}

bool VeskCommonBaseModelClass::MemberBelongsToSchedule(const VeskMemberClass* member,
                                                       const VeskMemberScheduleClass* schedule,
                                                       VeskSystemDataClass* settings) const {
  if (!member) return false;
  // The job summary goes by the flags of the current print run; otherwise, or with null settings,
  // the member's own setting decides.
  const bool print = settings && settings->printingJobSummary() ? member->currPrintToSched() : member->printToSched();
  if (!print) return false;
  const VeskMemberScheduleClass* own = member->memberSchedule();
  // A member on the schedule named ALL SCHEDULES belongs to each schedule asked about. If no
  // schedule has that name, only a direct match passes.
  if (!own || (own != schedule && own != memberAllSchedules())) return false;
  const int k = member->memberType();
  return k == 0 || k == 3 || k == 5 || k == 8 || k == 9 || k == 18;
}

namespace {
template <class Model>
bool SomeMemberBelongs(const Model* model, const VeskMemberScheduleClass* schedule, VeskSystemDataClass* settings) {
  for (const auto& m : model->memberList())
    if (model->MemberBelongsToSchedule(m.get(), schedule, settings)) return true;
  return false;
}
}  // namespace

VeskMemberScheduleClass* VeskCommonBaseModelClass::GetFirstUsedSchedule(VeskSystemDataClass* settings) const {
  // Position 1 is never returned by this search or the two below.
  for (int i = 2; i <= numberOfMemberSchedules(); ++i)
    if (SomeMemberBelongs(this, GetMemberSchedule(i), settings)) return GetMemberSchedule(i);
  return nullptr;
}

VeskMemberScheduleClass* VeskCommonBaseModelClass::GetNextUsedSchedule(const VeskMemberScheduleClass* schedule,
                                                                       VeskSystemDataClass* settings) const {
  const int from = p_ScheduleList.IndexOf(schedule);
  if (from == 0) return nullptr;
  // From position 1 or 2 the search starts at 2 or 3, so the given schedule is not returned again.
  // One that is not in the list ends the search above.
  for (int i = std::max(2, from + 1); i <= numberOfMemberSchedules(); ++i)
    if (SomeMemberBelongs(this, GetMemberSchedule(i), settings)) return GetMemberSchedule(i);
  return nullptr;
}

VeskMemberScheduleClass* VeskCommonBaseModelClass::GetPreviousUsedSchedule(const VeskMemberScheduleClass* schedule,
                                                                           VeskSystemDataClass* settings) const {
  const int from = p_ScheduleList.IndexOf(schedule);
  if (from == 0) return nullptr;
  // Stops at position 2, so from 1 or 2 there is no previous schedule and the result is null.
  for (int i = from - 1; i >= 2; --i)
    if (SomeMemberBelongs(this, GetMemberSchedule(i), settings)) return GetMemberSchedule(i);
  return nullptr;
}

bool VeskCommonBaseModelClass::IsThereMemberInScheduleToPrint(const VeskMemberScheduleClass* schedule) const {
  const VeskMemberScheduleClass* all = memberAllSchedules();
  for (const auto& m : p_MemberList)
    if (m->currPrintToSched() && m->memberSchedule() && (m->memberSchedule() == schedule || m->memberSchedule() == all))
      return true;
  return false;
}

void VeskCommonBaseModelClass::SetMemberSchedulePrintToReport(ReportTypeSet reportType, bool state) {
  for (const auto& s : p_ScheduleList) {
    s->setPrintToReport(state);
    s->STDSelection()->SelectReportSTDSelections(reportType, state);
  }
}

void VeskCommonBaseModelClass::RenumberAndStoreScheduleSaveData() {
  int i = 0;
  // Numbers are rebuilt from list order before members store their schedule data, so what they
  // store can rely on the new numbers. Deleted members store theirs too.
  for (const auto& s : p_ScheduleList) s->setNumber(++i);
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->StoreScheduleSaveData();
}
