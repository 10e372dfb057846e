// The UD load lists taken from the load module, alternatives of a copied
// primary, and which members and frame models print.
#include <cmath>
#include <vector>

#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadModelInterface.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskProgress.h"
#include "VeskReportSelection.h"
#include "VeskRevision.h"
#include "VeskSystemData.h"

namespace {

// A member holds its loads per axis and either collection may be null; a missing one counts as
// needing nothing.
bool MemberNeedsLoadModule(const VeskCompMemberClass& m) {
  return (m.memberLoadsX() && m.memberLoadsX()->needVeskLoad()) ||
         (m.memberLoadsY() && m.memberLoadsY()->needVeskLoad());
}

// What a list gives the calculation: its type and every entry.
QString UDLoadContent(const VeskCompMemberUDLoadClass* u) {
  // A load without a list gives an empty text, so callers can ask without testing for null first.
  if (!u) return QString();
  QString text = u->loadType();
  // Read without making a list's default entries.
  for (int i = 1; i <= u->numberOfUDLoadCases(); ++i) {
    const UDLoadCaseClass* c = u->UDLoadCaseToRead(i);
    // An applied case of magnitude "2.5" at location "1.2" adds "|2.5|1.2|1", and the same case
    // not applied ends in "|0". Switching the flag alone therefore already counts as a change of
    // the list.
    text += QLatin1Char('|') + c->magnitude() + QLatin1Char('|') + c->location() +
            (c->applyLocation() ? QStringLiteral("|1") : QStringLiteral("|0"));
  }
  return text;
}

// The member's own three lists, every model list copied in by name, and the
// imported lists the model no longer has taken out. Every load links its
// list again by name. The member is calculated again only when a list one
// of its loads used has changed or gone: a load that had lost its list (a
// job just read, whose members' copies of the load module's lists are not
// saved) gets back what it was calculated with.
void FixUpMemberUDLoads(VeskCompMemberClass& m, const VeskOwningList<VeskCompMemberUDLoadClass>& modelLists) {
  // One snapshot for each load, taken before any list is touched. After the lists have been
  // removed or refilled, the list pointer may refer to something that no longer exists, so it is
  // compared by address and tested for null but never followed; whatever is needed from the old
  // list has to be stored in content.
  struct Use {
    VeskCompMemberLoadClass* load;
    QString name;
    const VeskCompMemberUDLoadClass* list;
    // Only a list copied from the model or named as one of its lists can
    // change below: the others' entries are not read.
    bool compared;
    QString content;
  };
  // True for a list that the update below can rewrite or remove: one marked as imported, or one
  // that shares its name with a model list and would be pasted over.
  const auto fromModel = [&modelLists](const VeskCompMemberUDLoadClass* u) {
    if (!u) return false;
    if (u->isImported()) return true;
    for (const auto& l : modelLists)
      if (VeskSameText(l->name(), u->name())) return true;
    return false;
  };
  // The names have to be collected now, because the relinking at the end finds each load's list by
  // the name it had before the update.
  std::vector<Use> uses;
  for (VeskCompMemberLoadCollectionClass* loads : {m.memberLoadsX(), m.memberLoadsY()})
    for (int i = 1; loads && i <= loads->numberOfMemberLoads(); ++i) {
      VeskCompMemberLoadClass* l = loads->GetMemberLoad(i);
      const VeskCompMemberUDLoadClass* u = l->UDLoad();
      const bool compared = fromModel(u);
      uses.push_back({l, l->UDLoadName(), u, compared, compared ? UDLoadContent(u) : QString()});
    }
  // Copying the lists in is no edit of the member: it keeps its edit stamp
  // and the status its file gave it, and is calculated again (below) only
  // when a list it used has changed.
  const bool modifies = m.modifySelf();
  m.setModifySelf(false);
  // The first text of each pair is the name looked up. A list is made only when the member has
  // none of that name, so running this again adds no duplicates and leaves the entries of an
  // existing list alone.
  static const char* const own[][2] = {{"NONE", "No UDL list"}, {"UDL1", "UDL list 1"}, {"UDL2", "UDL list 2"}};
  for (const auto& o : own)
    if (!m.GetMemberUDLoadByName(QString::fromLatin1(o[0])))
      m.CreateAndAddMemberUDLoad(QString::fromLatin1(o[0]), QString::fromLatin1(o[1]));
  for (const auto& u : modelLists) {
    // A list the member already has under this name is filled again in place, so the member does
    // not gain a second list of that name. A new one starts with empty texts and gets its values
    // from the paste.
    VeskCompMemberUDLoadClass* mine = m.GetMemberUDLoadByName(u->name());
    if (!mine) mine = m.CreateAndAddMemberUDLoad(QString(), QString());
    u->PastePropertiesTo(mine, true);
  }
  // Removing a list moves the next one into its place, so the index advances only when nothing was
  // removed: after list 4 of 5 goes, the former list 5 is looked at as number 4. The count is read
  // again on each pass for the same reason.
  for (int i = 1; i <= m.numberOfMemberUDLoads();) {
    VeskCompMemberUDLoadClass* mine = m.GetMemberUDLoad(i);
    bool inModel = false;
    for (const auto& u : modelLists) inModel = inModel || VeskSameText(u->name(), mine->name());
    // Both conditions are needed: a list that was not imported, such as the member's own three,
    // stays although the model does not know it.
    if (mine->isImported() && !inModel) m.RemoveMemberUDLoad(mine);
    else ++i;
  }
  bool changed = false;
  for (const Use& use : uses) {
    // Relinking comes after all additions and removals, since a link made earlier could point to a
    // list that is then taken out.
    use.load->RelinkUDLoad(use.name);
    if (!use.list) continue;
    const VeskCompMemberUDLoadClass* now = use.load->UDLoad();
    // A list the update could rewrite is judged by its text, so one replaced by an equal copy does
    // not force a calculation, while a magnitude going from "2.5" to "3.0" does. The other lists
    // are judged by identity, and a load that ends without its list always counts as changed.
    if (!now || (use.compared ? UDLoadContent(now) != use.content : now != use.list)) changed = true;
  }
  m.UpdateMultipleLoadData();
  // The value found on entry is put back, not simply true, so a caller that had switched it off
  // finds it off.
  m.setModifySelf(modifies);
  if (changed) m.SetToCalculate();
}

}  // namespace

void VeskCompModelClass::UpdateMemberUDLoads(VeskCommonBaseModelClass* loadModel, VeskSystemDataClass* settings) {
  // Without a load module answering, the lists the members hold stay.
  if (auto* loads = dynamic_cast<const IVeskLoadModel*>(loadModel)) UpdateMemberUDLoadsFrom(*loads, settings);
}

// Builds the model's lists anew from the load members, hands them to the members and sorts the
// members' lists if the settings ask for it. On return modifySelf is on, whatever it was before.
void VeskCompModelClass::UpdateMemberUDLoadsFrom(const IVeskLoadModel& loads, VeskSystemDataClass* settings) {
  setModifySelf(false);
  p_MemberUDLoadList.Clear();
  for (int i = 1; i <= loads.numberOfLoadMembers(); ++i) {
    const IVeskLoadMember* l = loads.GetLoadMember(i);
    // A load member that is not there is skipped, so the model can end with fewer lists than the
    // module counts.
    if (!l) continue;
    VeskCompMemberUDLoadClass* u = CreateAndAddMemberUDLoad(QString(), QString());
    u->setName(l->loadMemberMark());
    u->setDescription(l->loadMemberDescription());
    u->setLoadType(l->loadType());
    // This mark is what lets FixUpMemberUDLoads take the list out of a member again once the load
    // module no longer has it.
    u->setIsImported(true);
    // Entry 1 takes the dead load sum, entry 2 the added live load and the entries from 3 on the
    // single live loads. With 3 live loads, entries 3, 4 and 5 take loads 1, 2 and 3, and entry 6
    // keeps its default. Live loads beyond the number of entries a list has are not carried over.
    for (int j = 1; j <= u->numberOfUDLoadCases(); ++j) {
      UDLoadCaseClass* e = u->GetUDLoadCase(j);
      if (j == 1) {
        e->setMagnitude(FormatFloatDecimals(2, 2, l->deadLoadMagnitudeSum(), 1));
      } else if (j == 2) {
        e->setMagnitude(l->liveLoadAdd());
      } else if (j <= l->numberOfLiveLoads() + 2) {
        e->setMagnitude(l->liveLoadMagnitude(j - 2));
        e->setLocation(l->liveLoadLocation(j - 2));
        e->setApplyLocation(l->liveLoadApplyLocation(j - 2));
      }
    }
  }
  // The model's lists must be complete before this loop, because a member drops each imported list
  // it does not find among them.
  for (VeskCompMemberClass* cm : CompMembers(true)) FixUpMemberUDLoads(*cm, p_MemberUDLoadList);
  setModifySelf(true);
  if (settings && settings->compSystemData() && settings->compSystemData()->compData.ShowUDLListAlphabetically)
    SortMemberUDLoads(1);
}

// Sorts the lists held by the members; the model's own p_MemberUDLoadList keeps the order of the
// load module.
void VeskCompModelClass::SortMemberUDLoads(int index) {
  for (VeskCompMemberClass* m : CompMembers()) m->SortMemberUDLoads(index);
}

bool VeskCompModelClass::needVeskLoad() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (MemberNeedsLoadModule(*m)) return true;
  return false;
}

// ---- alternatives ----

void VeskCompModelClass::CreateAlternativeMembersFor(VeskCompMemberClass* source, VeskCompMemberClass* target,
                                                     MemberTypeSet mt, VeskProgressClass* progress) {
  if (!source || !target) return;
  if (progress)
    StartProgress(progress, QStringLiteral("Create alternative members"), 0,
                  source->GetNumberOfAllAlternativeByType(mt));
  // A copy of the member list, because the loop adds members to the model while it walks.
  const std::vector<VeskCompMemberClass*> before = CompMembers();
  int done = 0;
  for (VeskCompMemberClass* a : before) {
    if (a->memberType() != mt || a->sourceMember() != source) continue;
    SetProgressPosition(progress, ++done);
    VeskCompMemberClass* n = CreateAndAddCompMember(false);
    // The paste comes first, since it could overwrite the mark, type and source member set below.
    a->PastePropertiesTo(n, true);
    QString mark = a->markName();
    // With source "B1" and target "B5", an alternative marked "B1-A" is copied as "B5-A".
    ReplaceText(mark, source->markName(), target->markName());
    n->setMarkName(mark);
    n->setMemberType(mt);
    n->setSourceMember(target);
    n->FixUp();
  }
  // The indexes are updated once, when all copies exist and point to the target.
  UpdateAlternativeIndexes(target);
}

void VeskCompModelClass::RemoveAlternativeMembersFor(const VeskCompMemberClass* source, MemberTypeSet mt) {
  // The index stands still after a removal, because the next member has moved into the freed
  // place.
  for (int i = 1; i <= numberOfMembers();) {
    VeskMemberClass* m = GetMember(i);
    if (m->memberType() == mt && m->sourceMember() == source) RemoveMember(m, false);
    else ++i;
  }
}

void VeskCompModelClass::SetMemberStatusTypeForAlternativeMembers(const VeskCompMemberClass* source,
                                                                  MemberTypeSet mt, MemberStatusTypeSet mst) {
  // The source member itself keeps its status; only its alternatives of the given type get the new
  // one.
  for (VeskCompMemberClass* m : CompMembers())
    if (m->memberType() == mt && m->sourceMember() == source) m->setStatusType(mst);
}

int VeskCompModelClass::NumberOfMembersWithReactionsToApply(const VeskCompMemberClass* cm,
                                                           ReactionActionType rat) const {
  if (rat == rat_None) return 0;
  int n = 0;
  // Values of 1e-6 or less in size count as zero, and the sign does not matter: -5 is something to
  // apply, 0.0000005 is not.
  auto exceeds = [](double v) { return std::fabs(v) > 1e-6; };
  for (VeskCompMemberClass* m : CompMembers()) {
    const int k = m->memberType();
    // The asking member is left out, and so are alternative sizes, draft alternative sizes and
    // frames.
    if (m == cm || k == mt_CompAltSize || k == mt_CompFrame || k == mt_CompDraftAltSize) continue;
    bool found = false;
    if (rat == rat_Axial) {
      found = m->hasElasticAxialLoad();
    } else {
      // Either axis may have no data. The search ends at the first value found, through the test
      // of found in both inner loops.
      for (const VeskCompCalculationDataClass* data : {m->calculationDataX(), m->calculationDataY()}) {
        if (!data) continue;
        for (int c = 1; !found && c <= data->numberOfCombinationData(); ++c) {
          const CalculationCombinationDataClass* comb = data->GetCombinationData(c);
          // Reaction data without global data is passed over. Of the actions that reach this
          // point, rat_Reaction tests the reaction and the rest test the moment.
          for (int r = 1; !found && r <= comb->numberOfReactionData(); ++r)
            if (const auto* g = comb->GetReactionData(r)->globalData())
              found = exceeds(rat == rat_Reaction ? g->reactionData.ElasticReaction : g->reactionData.ElasticMoment);
        }
      }
    }
    // Adds one for each member, however many of its combinations hold a value.
    n += found;
  }
  return n;
}

void VeskCompModelClass::ClearUnusedResults() {
  // The current member keeps all its results.
  for (VeskCompMemberClass* m : CompMembers())
    if (m != currentMember()) m->ClearUnusedResults();
}

// ---- printing ----

bool VeskCompModelClass::hasMemberPrintToComps() const {
  for (const auto& m : memberList())
    if (m->printToComps()) return true;
  return false;
}

void VeskCompModelClass::SetMembersCurrentPrintToComps(ReportTypeSet rt, bool state, TDateTime checkDate,
                                                       bool criticalOnly) {
  if (!criticalOnly) {
    VeskCommonModelClass::SetMembersCurrentPrintToComps(rt, state, checkDate, criticalOnly);
    return;
  }
  for (const auto& m : memberList()) {
    // A member takes part when it is its own critical member and was edited on or after checkDate;
    // an edit at exactly that time counts.
    if (m->criticalMember() != m.get() || m->dateEdited() < checkDate) continue;
    // The state can switch off a member that is marked for printing, but it cannot switch on one
    // that is not.
    m->setCurrPrintToComps(m->printToComps() ? state : false);
    m->STDSelection()->SelectReportSTDSelections(rt, m->currPrintToComps());
  }
}

void VeskCompModelClass::SetMembersCurrentPrintToCompsRev(ReportTypeSet rt, bool state, bool criticalOnly) {
  if (!criticalOnly) {
    VeskCommonModelClass::SetMembersCurrentPrintToCompsRev(rt, state, criticalOnly);
    return;
  }
  for (const auto& m : memberList()) {
    // A member needs a revision, and that revision has to be selected; no edit date is tested
    // here.
    if (!m->revision() || !m->revision()->selected() || m->criticalMember() != m.get()) continue;
    m->setCurrPrintToComps(m->printToComps() ? state : false);
    m->STDSelection()->SelectReportSTDSelections(rt, m->currPrintToComps());
  }
}

void VeskCompModelClass::SetMembersForRevisions(bool state, bool criticalOnly, TDateTime checkDate) {
  if (!criticalOnly) {
    VeskCommonModelClass::SetMembersForRevisions(state, criticalOnly, checkDate);
    return;
  }
  // Here the state is set as given, without asking printToComps, unlike the two methods above.
  for (const auto& m : memberList())
    if (m->criticalMember() == m.get() && m->dateEdited() >= checkDate) m->setCurrPrintToComps(state);
}

void VeskCompModelClass::UpdateCurrentPrintingProperties() {
  VeskCommonModelClass::UpdateCurrentPrintingProperties();
  // Puts each frame model back to its stored print setting, undoing what
  // SetIFModelsCurrentPrintToComps chose.
  for (const auto& fm : p_FrameModelList) fm->setCurrPrintToComps(fm->printToComps());
}

void VeskCompModelClass::SetIFModelsCurrentPrintToComps(ReportTypeSet rt, bool state, TDateTime checkDate) {
  for (const auto& fm : p_FrameModelList) {
    if (fm->dateEdited() < checkDate) continue;
    // As with the members, a frame model not marked for printing stays off even when the state is
    // true.
    fm->setCurrPrintToComps(fm->printToComps() ? state : false);
    fm->STDSelection()->SelectReportSTDSelections(rt, fm->currPrintToComps());
  }
}

int VeskCompModelClass::NumberOfIFModelsCurrentPrintToComps() const {
  int n = 0;
  for (const auto& fm : p_FrameModelList) n += fm->currPrintToComps();
  return n;
}
