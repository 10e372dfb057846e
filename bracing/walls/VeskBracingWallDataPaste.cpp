// A wall's properties pasted onto another wall, and the plain setters the
// paste goes through.
#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"
#include "VeskDraftSpan.h"
#include "VeskBracingNode.h"
#include "VeskBracingWallData.h"
#include "VeskStoreValue.h"

namespace {

// Reals change only by more than 1e-6.
bool StoreReal(double& field, double value) {
  if (!std::isfinite(value) || std::fabs(field - value) <= 1e-6) return false;
  field = value;
  return true;
}

}  // namespace

void VeskBracingWallDataClass::setLoadBearing(bool value) {
  if (VeskStoreValue(wallData.LoadBearing, value)) SetModified();
}
void VeskBracingWallDataClass::setWallWeight(double value) {
  if (StoreReal(wallData.WallWeight, value)) SetModified();
}
void VeskBracingWallDataClass::setRoofAndFloorLoad(double value) {
  if (StoreReal(wallData.RoofAndFloorLoad, value)) SetModified();
}
void VeskBracingWallDataClass::setPlasterType(PlasterTypeSet value) {
  if (!VeskStoreValue(wallData.PlasterType, value)) return;
  SetModified();
  SetToCalculate();
}
void VeskBracingWallDataClass::setIsSupportWall(bool value) {
  if (VeskStoreValue(wallData.IsSupportWall, value)) SetModified();
}
void VeskBracingWallDataClass::setTransparent(bool value) {
  if (VeskStoreValue(wallData.Transparent, value)) SetModified();
}

void VeskBracingWallDataClass::PasteVoidsTo(VeskBracingWallDataClass* target, bool panels, bool openings) const {
  const double ratio = double(target->wallLength()) / double(wallLength());
  const auto copy = [&](VeskBracingVoidClass* from, VeskBracingVoidClass* to) {
    from->PastePropertiesTo(to, true);
    const double x = std::nearbyint(ratio * from->positionX());
    to->setPositionX(std::int32_t(std::fmin(x, double(INT32_MAX))));
  };
  if (panels)
    for (const auto& panel : p_Bracings)
      if (!target->FindVoidOnSamePosition(panel.get(), ratio)) copy(panel.get(), target->CreateAndAddWallBracing());
  if (openings)
    for (const auto& opening : p_Openings)
      if (!target->FindVoidOnSamePosition(opening.get(), ratio)) copy(opening.get(), target->CreateAndAddWallOpening());
}

void VeskBracingWallDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  auto* to = dynamic_cast<VeskBracingWallDataClass*>(target);
  if (to == this) return;
  // No length, no ratio to place the elements by: nothing is pasted.
  if (to && wallLength() <= 0) return;
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  if (!to) return;
  to->setDescription(description());
  to->setLoadBearing(loadBearing());
  to->setWallWeight(wallWeight());
  to->setRoofAndFloorLoad(roofAndFloorLoad());
  to->setPlasterType(plasterType());
  p_OutHeight->PastePropertiesTo(to->p_OutHeight.get(), true);
  p_InHeight->PastePropertiesTo(to->p_InHeight.get(), true);
  PasteVoidsTo(to, true, true);
  to->setApplyFastener(applyFastener());
  to->setFastenerGroup(fastenerGroup());
  to->setFastener(fastener());
  to->setFastenerSpacing(fastenerSpacing());
  to->setWallDefinition(wallDefinition());
  to->setIsSupportWall(isSupportWall());
  to->setTransparent(transparent());
  PasteUserStudsTo(to);
}

void VeskBracingWallDataClass::PasteUserStudsTo(VeskBracingWallDataClass* to) {
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model || !to || to == this) return;
  SaveDraftWallUserSpanLocations();
  std::vector<VeskDraftWallUserSpanClass*> studs;
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i)
    if (auto* stud = dynamic_cast<VeskDraftWallUserSpanClass*>(model->GetDraftSpan(i)))
      if (stud->HasAsReference(this)) studs.push_back(stud);
  for (int face = wpt_FrontOut; face <= wpt_BackOut; ++face) {
    to->UpdateDrawingPlane(WallPlaneTypeSet(face));
    for (VeskDraftWallUserSpanClass* stud : studs)
      if (stud->wallPlaneType() == face)
        if (VeskDraftWallSpanClass* placed =
                to->AddSpan(WallPlaneTypeSet(face), wst_User, nullptr, stud->IPoint(), stud->JPoint()))
          stud->PastePropertiesTo(placed, false);
  }
  to->UpdateDrawingPlane(to->wallData.WallPlaneType);
}

void VeskBracingWallDataClass::PasteGeometryPropertiesTo(VeskBracingWallDataClass* to) const {
  if (!to || to == this) return;
  to->setDescription(description());
  to->setLoadBearing(loadBearing());
  to->setWallWeight(wallWeight());
  to->setRoofAndFloorLoad(roofAndFloorLoad());
  to->setPlasterType(plasterType());
  to->setApplyFastener(applyFastener());
  to->setFastener(fastener());
  to->setFastenerSpacing(fastenerSpacing());
  to->setWallDefinition(wallDefinition());
  to->setIsSupportWall(isSupportWall());
  to->setTransparent(transparent());
  p_OutHeight->PastePropertiesTo(to->p_OutHeight.get(), true);
  p_InHeight->PastePropertiesTo(to->p_InHeight.get(), true);
}

void VeskBracingWallDataClass::PasteStudRulesPropertiesTo(VeskBracingWallDataClass* to) const {
  if (!to || to == this) return;
  for (const auto& rules : p_StudRules)
    if (VeskBracingWallStudRulesClass* other = to->FindStudRules(rules->wallPlaneType()))
      rules->PastePropertiesTo(other, true);
}

void VeskBracingWallDataClass::PasteWallPropertiesTo(VeskBracingWallDataClass* to, PasteWallDataSet kinds) const {
  if (!to || to == this || wallLength() <= 0) return;
  if (kinds.has(pwdt_Geometry)) PasteGeometryPropertiesTo(to);
  if (kinds.has(pwdt_Bracing) || kinds.has(pwdt_Opening))
    PasteVoidsTo(to, kinds.has(pwdt_Bracing), kinds.has(pwdt_Opening));
  if (kinds.has(pwdt_WallStudRules)) PasteStudRulesPropertiesTo(to);
  if (kinds.has(pwdt_OpeningStudRules) && !kinds.has(pwdt_Opening))
    if (const VeskBracingWallOpeningClass* from = copyWallOpening())
      for (int i = 1; i <= to->numberOfWallOpenings(); ++i) from->PasteStudRulesPropertiesTo(to->GetWallOpening(i));
  if (kinds.has(pwdt_Opening) || kinds.has(pwdt_WallStudRules) || kinds.has(pwdt_OpeningStudRules))
    to->RecalculateAllStuds();
  if (kinds.has(pwdt_StudProperties)) PasteStudPropertiesTo(to);
}

void VeskBracingWallDataClass::PasteStudPropertiesTo(VeskBracingWallDataClass* to) const {
  const VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return;
  std::vector<VeskDraftWallSpanClass*> source, target;
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i) {
    auto* span = dynamic_cast<VeskDraftWallSpanClass*>(model->GetDraftSpan(i));
    if (!span) continue;
    if (span->HasAsReference(this))
      source.push_back(span);
    else if (span->HasAsReference(to))
      target.push_back(span);
  }
  // Kind by kind, the source's first member of the kind gives its
  // properties to every target member of it.
  for (int kind = wst_User; kind <= wst_OpeningNogging; ++kind) {
    auto from = std::find_if(source.begin(), source.end(), [&](const auto* s) { return s->wallStudType() == kind; });
    if (from == source.end()) continue;
    for (VeskDraftWallSpanClass* span : target)
      if (span->wallStudType() == kind) {
        (*from)->PastePropertiesTo(span, false);
        span->FixUp();
      }
  }
}

void VeskBracingWallDataClass::PastePropertiesToUndoRedo(VeskBracingWallDataClass* to) {
  if (!to || to == this) return;
  to->wallData.INodeIndex = wallData.INodeIndex;
  to->wallData.JNodeIndex = wallData.JNodeIndex;
  // The target's nodes by their numbers in its model; a number that does
  // not resolve to a wall node leaves that end empty.
  if (const auto* model = dynamic_cast<const VeskBracingModelClass*>(to->parent()))
    for (int end = 1; end <= 2; ++end) {
      auto* node = dynamic_cast<VeskBracingNodeClass*>(
          model->GetNode(end == 1 ? to->wallData.INodeIndex : to->wallData.JNodeIndex));
      to->SetNode(end, node);
      if (node) node->AddReference(to);
    }
  PastePropertiesTo(to, true);
}

void VeskBracingWallDataClass::PasteSelectedWallPropertiesTo(VeskBracingWallDataClass* to) const {
  if (!to || to == this) return;
  if (GetDataChanged(1)) to->setPlasterType(plasterType());
  if (GetDataChanged(2)) to->setFastenerGroup(fastenerGroup());
  if (GetDataChanged(3)) to->setFastener(fastener());
  if (GetDataChanged(4)) to->setWallDefinition(wallDefinition());
  if (GetDataChanged(5)) to->wallData.FastenerType = wallData.FastenerType;
  if (GetDataChanged(6)) to->setFastenerSpacing(fastenerSpacing());
  if (GetDataChanged(9)) to->setWallWeight(wallWeight());
  if (GetDataChanged(10)) to->setRoofAndFloorLoad(roofAndFloorLoad());
  if (GetDataChanged(11)) to->setLoadBearing(loadBearing());
  if (GetDataChanged(12)) to->setApplyFastener(applyFastener());
}

void VeskBracingWallDataClass::ClearSelected() {
  VeskSelectableObjectClass::ClearSelected();
  for (const auto& p : p_Bracings) p->ClearSelected();
  for (const auto& p : p_Openings) p->ClearSelected();
}

void VeskBracingWallDataClass::SetSelectedState(bool state) {
  VeskSelectableObjectClass::SetSelectedState(state);
  for (const auto& p : p_Bracings) p->SetSelectedState(state);
  for (const auto& p : p_Openings) p->SetSelectedState(state);
  p_OutWall->SetSelectedState(state);
  p_InWall->SetSelectedState(state);
}

void VeskBracingWallDataClass::SetLabelSelectedState(bool state) {
  VeskSelectableObjectClass::SetLabelSelectedState(state);
  for (const auto& p : p_Bracings) p->SetLabelSelectedState(state);
  for (const auto& p : p_Openings) p->SetLabelSelectedState(state);
  for (const auto& f : p_Fasteners) f->SetLabelSelectedState(state);
}
