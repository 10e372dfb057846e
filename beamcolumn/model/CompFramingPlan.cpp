/*
 * Connects members to a job's framing plan through an installable finder, so this code works
 * against the plan interface alone. The selection functions change flags on the draft spans and
 * then have the plan rebuild its lists, which its builders read. The mark functions give a new
 * member its material and rigid data, from the settings or from the model's last member, and start
 * alternative geometries of an existing one.
 */
#include "CompFramingPlan.h"

#include "VeskCompMember.h"
#include "VeskCompModel.h"

namespace {
// A static inside a function is built on first use, so a finder can be installed during static
// initialisation of another file without depending on the order.
std::function<IVeskCompFramingPlan*(IVeskJobModel*)>& PlanFinder() {
  static std::function<IVeskCompFramingPlan*(IVeskJobModel*)> finder;
  return finder;
}

void DeselectAll(IVeskCompFramingPlan& plan) {
  for (int i = 1; i <= plan.numberOfDraftSpans(); ++i) plan.SetDraftSpanSelected(i, false);
}
}  // namespace

IVeskCompFramingPlan* CompFramingPlanOf(IVeskJobModel* jobModel) {
  return PlanFinder() && jobModel ? PlanFinder()(jobModel) : nullptr;
}

void SetCompFramingPlanFinder(std::function<IVeskCompFramingPlan*(IVeskJobModel*)> finder) {
  PlanFinder() = std::move(finder);
}

void SelectCurrentMemberSpans(IVeskCompFramingPlan& plan, const QString& spanList) {
  DeselectAll(plan);
  // Names are split at blanks and compared whole and with case, so B1 does not select B10.
  const QStringList names = spanList.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int i = 1; i <= plan.numberOfDraftSpans(); ++i)
    if (names.contains(plan.DraftSpanName(i))) plan.SetDraftSpanSelected(i, true);
  plan.UpdateSelectedItems();
}

void SelectDraftSpansFromList(IVeskCompFramingPlan& plan, const QStringList& descriptions) {
  DeselectAll(plan);
  for (int i = 1; i <= plan.numberOfDraftSpans(); ++i) {
    if (plan.DraftSpanDesigned(i)) continue;
    const QString d = plan.DraftSpanDescription(i);
    if (descriptions.contains(d, Qt::CaseInsensitive)) plan.SetDraftSpanSelected(i, true);
  }
  plan.UpdateSelectedItems();
}

void SelectDraftSpansFromSelectedSpanGroup(IVeskCompFramingPlan& plan) {
  // Groups count from 1, so 0 can mean that none was found, and the loop stops at the first hit.
  int group = 0;
  for (int g = 1; g <= plan.numberOfSpanGroups() && !group; ++g)
    if (plan.SpanGroupSelected(g)) group = g;
  // Must come before the deselection, or a call without a selected group would wipe the user's
  // selection.
  if (!group) return;
  DeselectAll(plan);
  for (int i = 1; i <= plan.numberOfDraftSpans(); ++i)
    if (plan.SpanGroupHasDraftSpan(group, i)) plan.SetDraftSpanSelected(i, true);
  plan.UpdateSelectedItems();
}

QStringList UniqueDraftSpanDescriptions(const IVeskCompFramingPlan& plan) {
  QStringList list;
  for (int i = 1; i <= plan.numberOfDraftSpans(); ++i) {
    const QString d = plan.DraftSpanDescription(i);
    if (!list.contains(d, Qt::CaseInsensitive)) list << d;
  }
  return list;
}

int NumberOfSelectedDraftSpans(const IVeskCompFramingPlan& plan) {
  int n = 0;
  for (int i = 1; i <= plan.numberOfDraftSpans(); ++i) n += plan.DraftSpanSelected(i);
  return n;
}

void ApplyPlanMarkDefaults(VeskCompMemberClass& mark, const VeskSystemDataClass* settings) {
  if (settings) {
    mark.UpdateDefaultMaterialData(true, settings);
    mark.UpdateDefaultRigidData(true, settings);
  }
  mark.FixUpMaterialProperties();
}

void ApplyLastPlanMarkMaterial(VeskCompModelClass& model, VeskCompMemberClass& mark, const VeskSystemDataClass* settings) {
  auto* last = dynamic_cast<VeskCompMemberClass*>(model.lastMember());
  // Excluding the mark itself avoids pasting it onto itself when it is already the last member; it
  // then takes the defaults, if there are settings.
  if (mark.compData.CopyMaterial && last && last != &mark) {
    last->PasteMaterialPropertiesTo(&mark);
    mark.FixUpMaterialProperties();
  } else if (settings) {
    mark.UpdateDefaultMaterialData(true, settings);
    mark.UpdateDefaultSupportMaterialData(true, settings);
    mark.FixUpMaterialProperties();
  }
  // Set only after the copy above, which needs the previous last member.
  model.setLastMember(&mark);
  if (settings) {
    mark.UpdateDefaultRigidData(true, settings);
    mark.UpdateAlternativeDefaultRigidData(true, settings);
  }
  mark.compData.ValidateMaterials = true;
}

VeskCompMemberClass* AddPlanAlternativeGeometry(VeskCompModelClass& model, VeskCompMemberClass& primary) {
  VeskCompMemberClass* added = model.CreateAndAddCompMember(false);
  added->setApplyMaterialToAllSpans(true);
  added->setMarkName(model.GetNextAlternativeMemberMarkName(primary.markName(), mt_CompDraftAltGeo));
  added->setSourceMember(&primary);
  added->setMemberType(mt_CompDraftAltGeo);
  added->SetMemberScheduleIndex(primary.memberScheduleIndex());
  added->compData.ValidateMaterials = true;
  return added;
}
