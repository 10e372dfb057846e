/*
 * Turns the spans selected on the plan into comp marks, calculates them and keeps each creation as
 * one undo command. A creation first checks the selection, then runs inside Recorded, which takes
 * a snapshot of the comp model before and after it and calculates in between. New marks are
 * collected in p_Made, which decides whether a full calculation follows. Finish sorts the list,
 * sets the current mark and clears the selection, so spans must be read before it. The plan's span
 * properties are derived again from the marks after each change.
 */
#include "VeskPlanCompMarks.h"

#include "CompFramingPlan.h"
#include "MemberRestraintData.h"
#include "VeskBracingModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskDraftSpan.h"
#include "VeskInputCheck.h"
#include "VeskMarkStateHint.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskProgressWindow.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

// The primary and its two kinds of alternative count as plan marks; null does not.
bool IsPlanCompMark(const VeskMemberClass* mark) {
  if (!mark) return false;
  const int t = mark->memberType();
  return t == mt_CompDraft || t == mt_CompDraftAltSize || t == mt_CompDraftAltGeo;
}

// The number counts base members, leaving alternatives out. A null model reads "0 Marks In Current
// Job".
QString PlanCompMarksHeading(const VeskCommonBaseModelClass* comp) {
  const int marks = comp ? comp->numberOfMembers() : 0;
  int primaries = 0;
  for (int i = 1; i <= marks; ++i) primaries += comp->GetMember(i)->isBaseMember();
  return QString::number(primaries) +
         (marks == 1 ? QStringLiteral(" Mark In Current Job") : QStringLiteral(" Marks In Current Job"));
}

// Keeps the order of the model's list. The pointers still belong to the model and must not outlive
// it.
QList<VeskCompMemberClass*> PlanCompMarks(const VeskCommonBaseModelClass* comp) {
  QList<VeskCompMemberClass*> out;
  if (!comp) return out;
  for (const auto& m : comp->memberList())
    if (auto* c = dynamic_cast<VeskCompMemberClass*>(m.get()); IsPlanCompMark(c)) out << c;
  return out;
}

QString PlanCompMarkHint(VeskCompMemberClass& mark, const VeskMemberClass* current) {
  QString hint = mark.markName() + QStringLiteral(", ") + mark.description() +
                 MarkStateHintText(mark, current, false);
  // The sizes are added just for a mark that has spans; the carriage return starts a new line in
  // the hint.
  if (mark.GetNumberOfMemberXYSpans(true) > 0) hint += QLatin1Char('\r') + mark.GetSizeString(QStringLiteral("\r"));
  return hint;
}

// An alternative leads to its source mark, while another mark, or null, comes back unchanged. The
// result is also null for an alternative whose source is missing or of another class, so callers
// must test it.
VeskCompMemberClass* PlanCompPrimaryOf(VeskCompMemberClass* mark) {
  if (mark && (mark->memberType() == mt_CompDraftAltSize || mark->memberType() == mt_CompDraftAltGeo))
    return dynamic_cast<VeskCompMemberClass*>(mark->sourceMember());
  return mark;
}

bool CanAddAlternativeGeometry(const VeskCompModelClass* comp, VeskCompMemberClass* current) {
  if (!comp || !current) return false;
  if (current->memberType() != mt_CompDraft && current->memberType() != mt_CompDraftAltGeo) return false;
  // Alternatives hang on the primary, so it is the primary that is asked, even when the current
  // mark is itself an alternative. One alternative size is enough to rule out alternative
  // geometries.
  return comp->NumberOfMembersByType(mt_CompDraftAltSize, PlanCompPrimaryOf(current)) == 0;
}

// Three actions add alternatives to the current mark and so also need canAddAlternative; the
// others need just a selected span.
bool PlanCompActionEnabled(PlanCompAction action, int selectedSpans, bool canAddAlternative) {
  const bool spans = selectedSpans > 0;
  switch (action) {
    case PlanCompAction::AlternativeGeometry:
    case PlanCompAction::MultipleCurrent:
    case PlanCompAction::ContinuousCurrent: return spans && canAddAlternative;
    default: return spans;
  }
}

// ---- the command ----

void VeskPlanCompMarksCommand::Take(VeskModelClass* job, VeskMemoryStream& stream) {
  VeskCommonBaseModelClass* comp = job ? job->compModel() : nullptr;
  // Without a comp model the stream stays empty, which PutBack takes as nothing to restore.
  if (!comp) return;
  // A snapshot read back links the marks' materials by name: the names of
  // what a form chose, not those the marks were read with.
  comp->StoreSaveMaterialData();
  comp->SaveIt(stream);
}

// Replaces the comp model's content with a snapshot and then chooses the current mark. The mark is
// kept by name, since a pointer from before the restore could not be relied on to find it in the
// restored list.
void VeskPlanCompMarksCommand::PutBack(IVeskJobModel* model, VeskMemoryStream& stream, const QString& current) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  VeskCommonBaseModelClass* comp = job ? job->compModel() : nullptr;
  if (!comp || stream.size() == 0) return;
  comp->RestoreItUndoRedo(stream);
  comp->setCurrentMember(comp->GetMemberByMarkName(current));
  // The plan's flags follow the marks, never a snapshot of their own.
  if (auto* plan = dynamic_cast<VeskBracingModelClass*>(job->bracingModel())) {
    plan->UpdateDraftSpansProperties();
    plan->SetToRedraw();
  }
}

// Redo and undo are the same restore, with the snapshot and the current name from after or before
// the creation.
void VeskPlanCompMarksCommand::Execute(IVeskJobModel* model) { PutBack(model, p_RedoStream, p_CurrentAfter); }

void VeskPlanCompMarksCommand::Reverse(IVeskJobModel* model) { PutBack(model, p_UndoStream, p_CurrentBefore); }

// ---- the creations ----

VeskCompModelClass* VeskPlanCompMarks::comp() const {
  // Null without a job, and also when the model is of another class.
  return p_Job ? dynamic_cast<VeskCompModelClass*>(p_Job->compModel()) : nullptr;
}

VeskBracingModelClass* VeskPlanCompMarks::plan() const {
  return p_Job ? dynamic_cast<VeskBracingModelClass*>(p_Job->bracingModel()) : nullptr;
}

VeskCompMemberClass* VeskPlanCompMarks::current() const {
  VeskCompModelClass* c = comp();
  return c ? dynamic_cast<VeskCompMemberClass*>(c->currentMember()) : nullptr;
}

int VeskPlanCompMarks::selectedSpans() const {
  VeskBracingModelClass* p = plan();
  int n = 0;
  // The null test sits in the loop condition, so a missing plan gives 0.
  for (int i = 1; p && i <= p->numberOfDraftSpans(); ++i) n += p->GetDraftSpan(i)->selected();
  return n;
}

// Adds the counts for both values of the flag, so the maximum applies to their sum. A null primary
// has none.
int VeskPlanCompMarks::AlternativesOf(const VeskCompMemberClass* primary) const {
  VeskCompModelClass* c = comp();
  return c && primary ? c->NumberOfAlternativeMembers(primary, false) + c->NumberOfAlternativeMembers(primary, true) : 0;
}

// Checks whether the selected spans can become a mark. An empty selection is refused silently, an
// overlap with a message. With validate false the last check is left out, as CreateMultiple does.
bool VeskPlanCompMarks::SelectionAccepted(bool validate) {
  VeskBracingModelClass* p = plan();
  if (!p || !comp() || selectedSpans() == 0) return false;
  // Brings the plan's list of selected items up to date before the two checks that follow.
  p->UpdateSelectedItems();
  QString overlap;
  if (p->SelectedDraftSpansOvelap(overlap)) {
    ShowMessageNoDimmer(overlap);
    return false;
  }
  return !validate || p->ValidateSelectonForComp(true);
}

// Runs a creation as one undo command and returns false, without a command, when create made
// nothing. With thenAll set, the whole job is calculated if the creation made an alternative
// geometry.
bool VeskPlanCompMarks::Recorded(const std::function<bool()>& create, bool thenAll) {
  p_Made.clear();
  auto command = std::make_unique<VeskPlanCompMarksCommand>();
  VeskPlanCompMarksCommand::Take(p_Job, command->p_UndoStream);
  VeskCompMemberClass* before = current();
  // Kept as a name, because the mark object may be gone by the time of an undo.
  command->p_CurrentBefore = before ? before->markName() : QString();
  // The form records its own addition; the creation keeps one command.
  p_Undo.SetMark();
  bool made = false;
  try {
    made = create();
    if (VeskCompModelClass* c = made ? comp() : nullptr) {
      // Linked to the libraries as a job read back holds them: a form's
      // Cancel on a mark re-links every mark, which must change nothing.
      c->LinkMarksToLibraries();
      CalculateCurrent();
      bool alternatives = false;
      // Decides between one mark and the whole job. A creation that made just a primary is covered
      // by CalculateCurrent; one alternative geometry among the new marks is enough for the full
      // run.
      for (const VeskCompMemberClass* m : p_Made) alternatives |= m->memberType() == mt_CompDraftAltGeo;
      // An installed hook takes over the full calculation; without one, a progress window is
      // opened here.
      if (thenAll && alternatives && p_Hooks.calculateAll) {
        p_Hooks.calculateAll();
      } else if (thenAll && alternatives) {
        VeskProgressWindow window;
        CalculateAll(window);
      }
    }
  } catch (...) {
    // On an exception the commands recorded since the mark are dropped first, then the comp model
    // is put back from the first snapshot. The exception goes on to the caller and no command is
    // kept.
    p_Undo.TruncateToMark();
    command->Reverse(p_Job);
    throw;
  }
  p_Undo.TruncateToMark();
  if (!made) return false;
  // Taken after calculating, so that redo restores the marks as the user last saw them.
  VeskPlanCompMarksCommand::Take(p_Job, command->p_RedoStream);
  VeskCompMemberClass* after = current();
  command->p_CurrentAfter = after ? after->markName() : QString();
  // From here on the undo list owns the command.
  p_Undo.DoCommand(std::move(command), p_Depth);
  return true;
}

// Lets the hook create a mark and notes it in p_Made. Returns null when there is no hook, when the
// hook made nothing or when it handed back the mark that was already current.
VeskCompMemberClass* VeskPlanCompMarks::NewMark() {
  VeskCompModelClass* c = comp();
  if (!c || !p_Hooks.newMark) return nullptr;
  VeskCompMemberClass* before = current();
  c->setLastMember(before);
  VeskCompMemberClass* added = p_Hooks.newMark(before);
  if (!added || added == before) return nullptr;
  // Set here whatever type the form gave it, since the primary tests above depend on it.
  added->setMemberType(mt_CompDraft);
  p_Made << added;
  return added;
}

void VeskPlanCompMarks::ApplyDefaults(VeskCompMemberClass& mark) { ApplyPlanMarkDefaults(mark, p_Settings); }

void VeskPlanCompMarks::ApplyLastMarkMaterial(VeskCompMemberClass& mark) {
  if (VeskCompModelClass* c = comp()) ApplyLastPlanMarkMaterial(*c, mark, p_Settings);
}

// Uses comp() without a test, relying on SelectionAccepted having refused a missing comp model
// before.
VeskCompMemberClass* VeskPlanCompMarks::AddAlternative(VeskCompMemberClass& primary) {
  VeskCompMemberClass* added = AddPlanAlternativeGeometry(*comp(), primary);
  p_Made << added;
  return added;
}

int VeskPlanCompMarks::displayInOrder() const {
  const VeskCompSystemDataClass* s = p_Settings ? p_Settings->compSystemData() : nullptr;
  // -1 stands for no known order, and the list is then left unsorted.
  return s && s->applicationSettings() ? s->applicationSettings()->displayInOrder() : -1;
}

// Ends a creation: the list is sorted, made becomes the last and current mark, and the plan is
// cleared and updated. With null the current mark stays.
void VeskPlanCompMarks::Finish(VeskCompMemberClass* made) {
  VeskCompModelClass* c = comp();
  VeskBracingModelClass* p = plan();
  if (c) {
    if (displayInOrder() >= 0) c->SortMemberList(displayInOrder());
    if (made) {
      c->setLastMember(made);
      c->setCurrentMember(made);
    }
  }
  if (p) {
    // The selection goes now, so builders that read the selected spans must have run before this.
    p->SetSelectedState(false);
    p->UpdateSelectedItems();
    p->UpdateDraftSpansProperties();
    p->SetToRedraw();
  }
}

// Makes one primary mark from the selected spans. Cancel in the form returns false, so no command
// is recorded.
bool VeskPlanCompMarks::CreatePrimary() {
  if (!SelectionAccepted(true)) return false;
  return Recorded([this] {
    VeskCompMemberClass* added = NewMark();
    if (!added) return false;
    // Reads the selected spans, hence before Finish.
    plan()->UpdateCompMember(*added, true);
    ApplyLastMarkMaterial(*added);
    Finish(added);
    return true;
  });
}

// Makes an alternative geometry of the current mark's primary from the selected spans. The checks
// run before Recorded, so a refusal leaves no trace in the undo list.
bool VeskPlanCompMarks::CreateAlternativeGeometry() {
  if (!SelectionAccepted(true)) return false;
  VeskCompMemberClass* primary = PlanCompPrimaryOf(current());
  if (!primary || !canAddAlternativeGeometry()) return false;
  // The test runs before the addition, so a primary that already has the maximum is refused and
  // one with a single place left is still accepted.
  if (AlternativesOf(primary) >= kPlanCompMaxAlternatives) {
    ShowMessageNoDimmer(QStringLiteral("Only %1 alternative marks can be created.").arg(kPlanCompMaxAlternatives));
    return false;
  }
  return Recorded([this, primary] {
    VeskCompModelClass* c = comp();
    c->RenumberComponents();
    VeskCompMemberClass* added = c->CreateAndAddCompMember(false);
    p_Made << added;
    added->setApplyMaterialToAllSpans(true);
    // The copy comes first; the lines after it then set what must differ from the primary: name,
    // source, type and geometry.
    primary->PastePropertiesTo(added, true);
    added->setMarkName(c->GetNextAlternativeMemberMarkName(primary->markName(), mt_CompDraftAltGeo));
    added->setSourceMember(primary);
    added->setMemberType(mt_CompDraftAltGeo);
    added->SetMemberScheduleIndex(primary->memberScheduleIndex());
    added->compData.ValidateMaterials = true;
    plan()->UpdateCompMember(*added, true);
    ApplyDefaults(*added);
    c->UpdateAlternativeIndexes(primary);
    Finish(added);
    return true;
  });
}

// Divides the selected spans among several marks, one build at a time. If three spans are
// selected, newMember is true and each build takes one, pass 0 makes the primary and the first
// alternative, and pass 1 makes the second alternative; progress reads 2 of 3, then 3 of 3.
bool VeskPlanCompMarks::CreateMultiple(bool newMember, bool continuous) {
  if (!SelectionAccepted(false)) return false;
  return Recorded([this, newMember, continuous] {
    VeskCompModelClass* c = comp();
    VeskBracingModelClass* p = plan();
    VeskCompMemberClass* primary = PlanCompPrimaryOf(current());
    c->RenumberComponents();
    // The starting count is the progress maximum, since the selection shrinks with the builds.
    const int atStart = selectedSpans();
    if (p_Hooks.progress) p_Hooks.progress(0, atStart);
    // One builder for the whole run: continuous or single span.
    auto build = [&](VeskCompMemberClass& m) {
      if (continuous)
        p->UpdateContinuousCompMember(m);
      else
        p->UpdateSingleSpanCompMember(m);
    };
    VeskCompMemberClass* last = nullptr;
    bool newPrimaryMade = false;
    // Each pass takes at least one span out of the selection; the bound
    // stops a builder that took none.
    for (int pass = 0; pass <= p->numberOfDraftSpans() && selectedSpans() > 0; ++pass) {
      // A new primary is asked for in the first pass alone. The pass then goes on to make an
      // alternative from the spans left.
      if (pass == 0 && newMember) {
        // Cancel keeps the current primary: its alternatives are still made.
        if (VeskCompMemberClass* added = NewMark()) {
          primary = added;
          build(*primary);
          ApplyLastMarkMaterial(*primary);
          newPrimaryMade = true;
        }
      }
      // No primary means that none was current and no new one was made, so there is nothing to
      // attach alternatives to.
      if (!primary) break;
      // The new primary may have used up the selection, and an alternative without spans must not
      // be made.
      if (selectedSpans() == 0) break;
      // Reaching the maximum ends the loop but keeps the marks made so far, which are still
      // recorded.
      if (AlternativesOf(primary) >= kPlanCompMaxAlternatives) {
        ShowMessageNoDimmer(QStringLiteral("Only %1 alternative marks can be combined.").arg(kPlanCompMaxAlternatives));
        break;
      }
      VeskCompMemberClass* added = AddAlternative(*primary);
      added->CreateDefaultLoad();
      added->UpdateDefaultData(p_Settings);
      added->restraintData()->setIsDefined(true);
      build(*added);
      ApplyDefaults(*added);
      c->UpdateAlternativeIndexes(primary);
      last = added;
      if (p_Hooks.progress) p_Hooks.progress(atStart - selectedSpans(), atStart);
    }
    // Nothing made means no command.
    if (p_Made.isEmpty()) return false;
    if (last) c->setLastMember(last);
    // A new primary becomes the current mark, otherwise the last alternative does.
    Finish(newPrimaryMade ? primary : last);
    // Finish has set the last mark to the one it was given; after a new primary this puts the last
    // alternative back.
    if (last) c->setLastMember(last);
    return true;
  }, true);
}

// ---- calculating ----

namespace {

// The installed engine for one mark's calculation, noting whether it
// raised: the mark then holds itself without a word, and the plan tells.
class RaiseWatch : public IVeskCompMemberEngine {
 public:
  // Installs itself as the engine for its own lifetime. The destructor puts the inner engine back,
  // also when the calculation throws.
  explicit RaiseWatch(IVeskCompMemberEngine& inner) : p_Inner(inner) { SetCompMemberEngine(this); }
  ~RaiseWatch() override { SetCompMemberEngine(&p_Inner); }
  // A copy would put the inner engine back when it is destroyed, while the first watch is still in
  // use.
  RaiseWatch(const RaiseWatch&) = delete;
  RaiseWatch& operator=(const RaiseWatch&) = delete;
  void CalculateCompMember(bool full, VeskCompMemberClass& member, VeskSystemDataClass* settings,
                           VeskProgressClass* progress) override {
    try {
      p_Inner.CalculateCompMember(full, member, settings, progress);
    } catch (...) {
      // Noted and then thrown on, so the mark still handles the failure in its own way.
      raised = true;
      throw;
    }
  }
  void CalculatePointLoadRigidData(VeskCompMemberClass& member, bool xAxis) override {
    p_Inner.CalculatePointLoadRigidData(member, xAxis);
  }
  void UpdateCompResultEnvelope(VeskCompMemberClass& member) override { p_Inner.UpdateCompResultEnvelope(member); }
  bool FindCriticalCheckPoint(VeskCompMemberClass& member, ActionTypeSet rt, int lComb, double& distance) override {
    return p_Inner.FindCriticalCheckPoint(member, rt, lComb, distance);
  }
  double GetCombinationReaction(VeskCompMemberClass& member, bool xAxis, int lComb, int reactionNumber) override {
    return p_Inner.GetCombinationReaction(member, xAxis, lComb, reactionNumber);
  }
  double GetCombinationDeflection(VeskCompMemberClass& member, bool xAxis, int lComb, double distance) override {
    return p_Inner.GetCombinationDeflection(member, xAxis, lComb, distance);
  }
  bool raised = false;

 private:
  IVeskCompMemberEngine& p_Inner;
};

// The list of pointers serves to compare the order before and after a sort.
QList<VeskMemberClass*> MemberOrder(const VeskCommonBaseModelClass& model) {
  QList<VeskMemberClass*> out;
  for (const auto& m : model.memberList()) out << m.get();
  return out;
}

}  // namespace

// Calculates one mark and reports a failure with a single message, without throwing a standard
// exception on. That lets a run over many marks continue after one has failed.
void VeskPlanCompMarks::CalculateOne(VeskCompMemberClass& mark, VeskProgressClass* progress) {
  bool failed = false;
  try {
    if (p_Settings && p_Settings->systemData.HoldCalculation) {
      // While calculation is held, old results are cleared so that they cannot be taken for
      // current ones.
      mark.ClearCalculationResults();
      mark.setCalculationStatus(cst_CalculationHeld);
    } else if (IVeskCompMemberEngine* engine = CompMemberEngine()) {
      RaiseWatch watch(*engine);
      mark.Calculate(true, true, false, p_Settings, progress);
      // The mark may have dealt with the exception itself and returned normally, so the watch is
      // asked as well.
      failed = watch.raised;
    } else {
      mark.Calculate(true, true, false, p_Settings, progress);
    }
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) ShowMessageNoDimmer(QStringLiteral("Failed to calculate member ") + mark.markName());
}

// Calculates the current mark and updates what depends on it. The return value does not report
// success: it is true when sorting afterwards changed the order of the list.
bool VeskPlanCompMarks::CalculateCurrent() {
  VeskCompMemberClass* c = current();
  if (!c || !IsPlanCompMark(c)) return false;
  // The plan gives the mark its supports; calculated on its own, its
  // restraints count as given.
  if (!(p_Settings && p_Settings->systemData.HoldCalculation) && c->restraintData() &&
      !c->restraintData()->isDefined())
    c->restraintData()->setIsDefined(true);
  // The restraints are set as defined before this call because the calculation works with them.
  CalculateOne(*c, nullptr);
  c->UpdateCriticalMember();
  // An alternative's new result can change which member is critical for its primary, so the
  // primary is updated after it.
  if (VeskCompMemberClass* primary = PlanCompPrimaryOf(c); primary && primary != c) primary->UpdateCriticalMember();
  if (VeskBracingModelClass* p = plan()) {
    p->UpdateDraftSpansProperties();
    p->SetToRedraw();
  }
  // By critical stress the new result may move the mark.
  VeskCompModelClass* model = comp();
  // No sorting in another display order, nor while input errors are present.
  if (!model || displayInOrder() != 4 || !InputErrorCodes.IsEmpty()) return false;
  const QList<VeskMemberClass*> before = MemberOrder(*model);
  model->SortMemberList(4);
  return MemberOrder(*model) != before;
}

// Calculates the marks of the job one after another with a progress window. Returns false without
// a comp model, when the first sort fails and when the user aborts.
bool VeskPlanCompMarks::CalculateAll(VeskProgressWindow& window) {
  VeskCompModelClass* c = comp();
  if (!c) return false;
  const bool sorted = c->SortMemberList(3);
  // The outcome is stored in the settings before the early return, so a failed sort stays visible
  // there.
  if (p_Settings) p_Settings->systemData.CalculateAllFailed = !sorted;
  if (!sorted) return false;
  // A list of its own, so the order of calculation is fixed before the loop starts. Types from
  // mt_Foot upwards are left out.
  QList<VeskCompMemberClass*> order;
  for (int i = 1; i <= c->numberOfMembers(); ++i)
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(c->GetMember(i)); m && m->memberType() < mt_Foot) order << m;
  window.setMaxValue(int(order.size()));
  window.Show();
  window.WriteStatusLabel(QStringLiteral("Calculating : "), 1);
  if (VeskProgressClass* progress = window.progress()) {
    progress->setCaption(QStringLiteral("Calculating"));
    progress->setMin(0);
    progress->setMax(100);
  }
  bool cancelled = false;
  for (VeskCompMemberClass* m : order) {
    window.WriteStatusLabel(m->markName(), 2);
    CalculateOne(*m, window.progress());
    window.IncreaseProgress();
    // Asked after a mark is finished, so an abort never leaves one half calculated and the earlier
    // results stay.
    if (window.userAbort()) {
      cancelled = true;
      break;
    }
  }
  window.Close();
  // Goes back to the display order. Nothing is done for -1, where no order is known, or for 3,
  // which the list already has.
  if (const int display = displayInOrder(); display >= 0 && display != 3) c->SortMemberList(display);
  // Runs after the loop, when the alternatives have their new results too, and also after an
  // abort.
  for (VeskCompMemberClass* m : order)
    if (m->memberType() == mt_Comp || m->memberType() == mt_CompFrame || m->memberType() == mt_CompDraft)
      m->UpdateCriticalMember();
  if (VeskBracingModelClass* p = plan()) {
    p->UpdateDraftSpansProperties();
    p->SetToRedraw();
  }
  return !cancelled;
}
