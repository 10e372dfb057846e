/*
 * Holds the bar groups of one concrete span and, beside them, a list of pointers to the bars those
 * groups own. Most calls fan out over the groups, which pass them on to their faces and bars. The
 * pointer list is filled only by UpdateBarList, which starts from nothing, so it has to run after
 * bars or groups are added or taken away. Loading appends groups through RestoreObject and leaves
 * the pointer list to FixUp.
 */
#include "VeskCompReinforcement.h"

#include <algorithm>

#include "VeskClassRegistry.h"
#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompReinforcementClass, VeskObjectClass)

VeskCompReinforcementClass::VeskCompReinforcementClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskCompReinforcementClass::~VeskCompReinforcementClass() {
  // The flat list goes first so that it never points at a freed bar.
  p_BarList.Clear();
  p_BarGroupList.Clear();
}

// ---- groups ----

LongitudinalBarGroupClass* VeskCompReinforcementClass::currentBarGroup() const {
  if (LongitudinalBarGroupClass* g = p_CurrentBarGroup.get()) return g;
  // List positions start at 1, so the first group is item 1. An empty list asks for item 0
  // instead, which gives null.
  return p_BarGroupList.GetItem(p_BarGroupList.isEmpty() ? 0 : 1);
}

LongitudinalBarGroupClass* VeskCompReinforcementClass::CreateAndAddBarGroup() {
  // The list takes ownership, so the returned pointer is borrowed and ends with the group. The
  // flat bar list is not refreshed here; whoever fills the group with bars does that afterwards,
  // as PastePropertiesTo does.
  LongitudinalBarGroupClass* group = p_BarGroupList.Add(std::make_unique<LongitudinalBarGroupClass>(this));
  // Counted after the add, so the third group gets number 3.
  group->setNumber(p_BarGroupList.count());
  SetModified();
  return group;
}

void VeskCompReinforcementClass::RemoveBarGroup(LongitudinalBarGroupClass* group) {
  const int index = p_BarGroupList.IndexOf(group);
  // Position 0 means the group is not in this list; nothing is freed and nothing is marked as
  // modified.
  if (index == 0) return;
  // Take the group out and drop its bars from the flat list before freeing it.
  std::unique_ptr<LongitudinalBarGroupClass> removed = p_BarGroupList.Extract(index);
  UpdateBarList();
  removed.reset();
  SetModified();
}

bool VeskCompReinforcementClass::BarGroupNameAlreadyExists(const QString& name,
                                                           const LongitudinalBarGroupClass* skip) const {
  // The skipped group lets a caller test a new name for a group without colliding with the name
  // that group already has. Null skips nothing.
  for (const auto& group : p_BarGroupList)
    if (group.get() != skip && VeskSameText(group->name(), name)) return true;
  return false;
}

QString VeskCompReinforcementClass::GetNextBarGroupName(const QString& base) const {
  // Takes the lowest free number, so gaps are filled again: with Group_1 and Group_3 present, the
  // base Group gives Group_2.
  for (int i = 1;; ++i) {
    const QString candidate = base + QLatin1Char('_') + QString::number(i);
    if (!BarGroupNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

// ---- the flat list of bars ----

void VeskCompReinforcementClass::UpdateBarList() {
  // The order built here is the order GetBar counts in. If group A has two bottom bars and one top
  // bar, and group B one left bar, the list reads A bottom, A bottom, A top, B left. Each group
  // has to supply a subgroup for all five faces, because the result is used without a null test.
  p_BarList.Clear();
  for (const auto& group : p_BarGroupList)
    for (BarSubgroupTypeSet face : {bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right, bsgt_User})
      for (const auto& bar : group->GetSubgroup(face)->barList()) p_BarList.Add(bar.get());
}

void VeskCompReinforcementClass::SetBarsSelected(bool state) {
  for (const auto& group : p_BarGroupList) group->SetBarsSelected(state);
}

void VeskCompReinforcementClass::SetBarsUnitLength(std::int32_t value) {
  // Kept here as well as handed to the groups, because DrawTo reads this copy to decide which
  // groups to show.
  reinforcementData.BarUnitLength = value;
  for (const auto& group : p_BarGroupList) group->SetBarsUnitLength(value);
}

void VeskCompReinforcementClass::RecalculateBars() {
  for (const auto& group : p_BarGroupList) group->RecalculateBars();
}

// ---- library data ----

bool VeskCompReinforcementClass::GetHasMissingBarData(BarSubgroupTypeSet face) const {
  // One hit settles the answer, so the scan stops there. Without groups the result is false.
  for (const auto& group : p_BarGroupList)
    if (group->GetHasMissingBarData(face)) return true;
  return false;
}

bool VeskCompReinforcementClass::GetHasMissingBarGroupData(BarSubgroupTypeSet face) const {
  for (const auto& group : p_BarGroupList)
    if (group->GetHasMissingBarGroupData(face)) return true;
  return false;
}

// Works bar by bar on one face of every group. Only a bar whose present data match the old set
// under the record takes the new set; other bars on the same face keep theirs.
void VeskCompReinforcementClass::ReplaceReinforcementBarData(const MaterialDataSetClass& set,
                                                             const MaterialDataSetClass& newSet,
                                                             BarSubgroupTypeSet face,
                                                             const ReplaceMaterialDataRecord& record) {
  for (const auto& group : p_BarGroupList)
    for (const auto& bar : group->GetSubgroup(face)->barList())
      if (bar->HasSameDataForReplacement(set, record)) bar->ReplaceMaterialData(newSet, record);
}

// Tests and changes the face object itself, where ReplaceReinforcementBarData goes through the
// bars inside it.
void VeskCompReinforcementClass::ReplaceReinforcementGroupData(const MaterialDataSetClass& set,
                                                               const MaterialDataSetClass& newSet,
                                                               BarSubgroupTypeSet face,
                                                               const ReplaceMaterialDataRecord& record) {
  for (const auto& group : p_BarGroupList) {
    VeskCompReinforcementDataClass* data = group->GetSubgroup(face);
    if (data->HasSameDataForReplacement(set, record)) data->ReplaceMaterialData(newSet, record);
  }
}

// No bar is filtered here: each bar on the face gets all three sets and decides for itself whether
// it is affected.
void VeskCompReinforcementClass::UpdateMissingReinforcementBarData(const MaterialDataSetClass& currentSet,
                                                                   const MaterialDataSetClass& missingSet,
                                                                   BarSubgroupTypeSet face,
                                                                   const MaterialDataSetClass& newSet) {
  for (const auto& group : p_BarGroupList)
    group->GetSubgroup(face)->UpdateMissingBarMaterialData(currentSet, missingSet, newSet);
}

void VeskCompReinforcementClass::UpdateMissingReinforcementGroupData(const MaterialDataSetClass& currentSet,
                                                                     const MaterialDataSetClass& missingSet,
                                                                     BarSubgroupTypeSet face,
                                                                     const MaterialDataSetClass& newSet) {
  for (const auto& group : p_BarGroupList)
    group->GetSubgroup(face)->UpdateMissingMaterialData(currentSet, missingSet, newSet);
}

// ---- drawing ----

void VeskCompReinforcementClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                        VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  LongitudinalBarGroupClass* current = p_CurrentBarGroup.get();
  // Filtering needs both a stored current group and no unit length. The link is read directly
  // instead of through currentBarGroup, so with nothing stored all groups are drawn rather than
  // the first being taken as current. Example: A is current and only B overlaps it along x; at
  // unit length 0 A and B are drawn but C is not, at 6000 all three are.
  const bool onlyOverlapping = current && reinforcementData.BarUnitLength <= 0;
  for (const auto& group : p_BarGroupList)
    if (!onlyOverlapping || group.get() == current || current->GroupOverlappingAlongX(group.get()))
      group->DrawTo(pb, settings, selectedObject, cadData);
}

void VeskCompReinforcementClass::DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect,
                                                  VeskCADDataClass* cadData, double rotation, double ratio,
                                                  const TVeskRectF& sectionRect) {
  for (const auto& group : p_BarGroupList)
    group->DrawCrossSection(canvas, rect, cadData, rotation, ratio, sectionRect);
}

void VeskCompReinforcementClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  for (const auto& group : p_BarGroupList) group->BuildOpenGL(gl, settings);
}

void VeskCompReinforcementClass::ResetOpenGL() {
  for (const auto& group : p_BarGroupList) group->ResetOpenGL();
}

TVeskRectF VeskCompReinforcementClass::boundingRect() const {
  // Top is the larger y here, hence max for Top and min for Bottom. Groups covering x 0 to 3000, y
  // 0 to 500 and x 2000 to 5000, y -50 to 400 join to x 0 to 5000, y -50 to 500. If no group has
  // an extent, the starting rectangle is returned unchanged.
  TVeskRectF rect = InitBoundingRect();
  for (const auto& group : p_BarGroupList) {
    const TVeskRectF r = group->boundingRect();
    // The coordinates of an empty rectangle mean nothing and would stretch the union towards them.
    if (r.IsEmpty()) continue;
    rect.Left = std::min(rect.Left, r.Left);
    rect.Top = std::max(rect.Top, r.Top);
    rect.Right = std::max(rect.Right, r.Right);
    rect.Bottom = std::min(rect.Bottom, r.Bottom);
  }
  return rect;
}

void VeskCompReinforcementClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskObjectClass::SetToRedraw();
  // While the flag is down, a call that comes back here from a group returns at the first test
  // instead of looping. The flag was up on entry, so raising it at the end restores it.
  setModifySelf(false);
  for (const auto& group : p_BarGroupList) group->SetToRedraw();
  setModifySelf(true);
}

// ---- persistence ----

void VeskCompReinforcementClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_BarList.Clear();
  p_BarGroupList.Clear();
}

void VeskCompReinforcementClass::ClearLists() {
  // References go before the bars they point at, as in the destructor.
  p_BarList.Clear();
  p_BarGroupList.Clear();
  VeskObjectClass::ClearLists();
}

void VeskCompReinforcementClass::SaveItObjects(VeskMemoryStream& stream) {
  // RestoreObject appends groups as they arrive, so the order written here decides their order
  // after loading.
  for (const auto& group : p_BarGroupList) group->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompReinforcementClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving longitudinal bar groups data"), 0, p_BarGroupList.count());
  for (const auto& group : p_BarGroupList) {
    group->SaveToXML(writer);
    StepProgress(progress);
  }
  // The base gets no progress object, so the count started above stays that of the groups.
  VeskObjectClass::SaveXMLObjects(writer, nullptr);
}

void VeskCompReinforcementClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The type is tested before ownership is taken; a null or any other child goes on to the base.
  // The new parent is what lets lookups from the group's bars reach this object.
  if (child && child->IsA(LongitudinalBarGroupClass::StaticClassInfo())) {
    child->setParent(this);
    p_BarGroupList.Add(TakeAs<LongitudinalBarGroupClass>(child));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void VeskCompReinforcementClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  // Numbers follow list position again: groups numbered 1, 3, 4 become 1, 2, 3.
  int i = 0;
  for (const auto& group : p_BarGroupList) {
    group->setNumber(++i);
    group->RenumberComponents();
  }
}

void VeskCompReinforcementClass::FixUp() {
  VeskObjectClass::FixUp();
  for (const auto& group : p_BarGroupList) group->FixUp();
  // RestoreObject left the flat list alone, so restored bars first appear in it here, once the
  // groups have finished their own fix-up.
  UpdateBarList();
}

void VeskCompReinforcementClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompReinforcementClass*>(target);
  // Pasting onto itself would append to the very list the loop is walking. For another target the
  // copies are added behind the groups it holds at this point.
  if (!to || to == this) return;
  for (const auto& group : p_BarGroupList) group->PastePropertiesTo(to->CreateAndAddBarGroup(), copyName);
  to->UpdateBarList();
}
