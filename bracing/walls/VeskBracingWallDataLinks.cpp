// A wall's links to the bracing library by name: made at fix-up, the names
// the library lacks recorded for the user to map, mapping and replacement,
// and the defaults a new wall takes.
#include "BracingLibraryLink.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelInterface.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskInterfaceCast.h"
#include "VeskMessageDialogs.h"
#include "VeskNode.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

namespace {

// Null means either no model above the item or a model without a library. Callers that treat these
// differently look for the model themselves first.
const VeskBracingCommonDataCollectionClass* LibraryOf(const VeskObjectClass* item) {
  const auto* model = VeskFindAncestorImplementing<IVeskBracingModel>(item);
  return model ? model->bracingLibrary() : nullptr;
}

// An empty entry in the missing data means that nothing is missing, so a link with a blank name
// needs some text to be recorded at all.
QString OrNotDefined(const QString& name) { return name.isEmpty() ? QStringLiteral("not defined") : name; }

}  // namespace

// A recorded name counts only while the wall uses fasteners; it stays recorded when ApplyFastener
// is off.
bool VeskBracingWallDataClass::hasMissingFastenerData() const {
  return wallData.ApplyFastener && p_MissingData->IsSetFor(wds_Fastener);
}

// One panel with a missing link is enough, and a wall without panels gives false. The three
// functions after it follow the same pattern.
bool VeskBracingWallDataClass::hasMissingBracingData() const {
  for (const auto& p : p_Bracings)
    if (p->hasMissingVoidData()) return true;
  return false;
}

bool VeskBracingWallDataClass::hasMissingOpeningData() const {
  for (const auto& p : p_Openings)
    if (p->hasMissingVoidData()) return true;
  return false;
}

// Concerns the panels' own tie-down fasteners; the wall's nominal one is covered by
// hasMissingFastenerData.
bool VeskBracingWallDataClass::hasMissingBracingFastenerData() const {
  for (const auto& p : p_Bracings)
    if (p->hasMissingFastenerData()) return true;
  return false;
}

bool VeskBracingWallDataClass::hasMissingOpeningFastenerData() const {
  for (const auto& p : p_Openings)
    if (p->hasMissingFastenerData()) return true;
  return false;
}

// Outside a model the definition link is left as it is. Inside one it is looked up afresh, and a
// model without a library clears it.
void VeskBracingWallDataClass::FixUpWallDefinition() {
  if (VeskFindAncestorImplementing<IVeskBracingModel>(this)) {
    const VeskBracingCommonDataCollectionClass* library = LibraryOf(this);
    p_WallDefinition = library ? library->GetWallDefinitionByName(wallData.WallDefinitionName.ToString()) : nullptr;
  }
  // A name recorded earlier is kept, so repeated fix-ups do not overwrite the first one found
  // missing.
  if (!p_WallDefinition && p_MissingData->wallDefinitionName().isEmpty())
    p_MissingData->setWallDefinitionName(wallData.WallDefinitionName.ToString());
  // Makes sure that each of the four faces has stud rules. Existing ones are kept, and new ones
  // are added before the loop below, so that they are fixed up with the rest.
  for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut}) {
    if (FindStudRules(face)) continue;
    auto* rules = p_StudRules.Add(std::make_unique<VeskBracingWallStudRulesClass>(this));
    rules->setWallPlaneType(face);
    rules->setNumber(p_StudRules.count());
  }
  for (const auto& rules : p_StudRules) rules->FixUp();
  SetBaseRectangle();
}

// Panels and openings are fixed up first, and also when the wall stands outside a model; only the
// wall's own links need one.
void VeskBracingWallDataClass::FixUpFastener() {
  for (const auto& p : p_Bracings) p->FixUpFastener();
  for (const auto& p : p_Openings) p->FixUpFastener();
  if (!VeskFindAncestorImplementing<IVeskBracingModel>(this)) return;
  const VeskBracingCommonDataCollectionClass* library = LibraryOf(this);
  p_FastenerGroup = library ? library->GetFastenerGroupByName(wallData.FastenerGroupName.ToString()) : nullptr;
  // A fastener is sought only within its group, so a group that is not found leaves both links
  // null and both names recorded.
  p_Fastener = p_FastenerGroup ? p_FastenerGroup->GetFastenerByName(wallData.FastenerName.ToString()) : nullptr;
  if (p_FastenerGroup)
    p_MissingData->setFastenerGroupName(QString());
  else if (p_MissingData->fastenerGroupName().isEmpty())
    p_MissingData->setFastenerGroupName(OrNotDefined(wallData.FastenerGroupName.ToString()));
  // A found link clears its entry. Otherwise the name is written only if none is recorded yet,
  // which keeps the first missing name through later fix-ups.
  if (p_FastenerGroup && p_Fastener)
    p_MissingData->setFastenerName(QString());
  else if (p_MissingData->fastenerName().isEmpty())
    p_MissingData->setFastenerName(OrNotDefined(wallData.FastenerName.ToString()));
}

// Writes only the names of links that resolved; for the others the set keeps whatever the caller
// put in it.
void VeskBracingWallDataClass::UpdateCurrentDataSet(WallDataSetClass& set) const {
  if (p_WallDefinition) set.setWallDefinitionName(p_WallDefinition->name());
  if (p_FastenerGroup) set.setFastenerGroupName(p_FastenerGroup->name());
  if (p_Fastener) set.setFastenerName(p_Fastener->name());
}

// Tells whether one mapping can serve both walls, so both have to lack something of this kind.
bool VeskBracingWallDataClass::HasSameMissingData(const VeskBracingWallDataClass& other, WDSTypeSet kind) const {
  const WallDataSetClass& mine = *p_MissingData;
  const WallDataSetClass& theirs = *other.p_MissingData;
  if (kind == wds_Definition)
    return mine.IsSetFor(kind) && theirs.IsSetFor(kind) && mine.IsSameAs(theirs, kind);
  // A part that this wall does not lack must be the same library object in both. Two walls lacking
  // the same fastener name, one in group G and the other in group H, are therefore not the same.
  return mine.IsSetFor(kind) && theirs.IsSetFor(kind) &&
         (!mine.fastenerGroupName().isEmpty() || p_FastenerGroup.get() == other.p_FastenerGroup.get()) &&
         (!mine.fastenerName().isEmpty() || p_Fastener.get() == other.p_Fastener.get()) && mine.IsSameAs(theirs, kind);
}

void VeskBracingWallDataClass::UpdateMissingWallData(const WallDataSetClass&, const WallDataSetClass& missingSet,
                                                     WDSTypeSet kind, const WallDataSetClass& newSet) {
  if (!VeskFindAncestorImplementing<IVeskBracingModel>(this)) return;
  const VeskBracingCommonDataCollectionClass* library = LibraryOf(this);
  // Only a wall whose missing names equal the set being mapped is changed, so this can be called
  // on every wall in turn.
  if (!library || !p_MissingData->IsSameAs(missingSet, kind)) return;
  if (kind == wds_Definition) {
    if (!p_MissingData->IsSetFor(kind) || newSet.wallDefinitionName().isEmpty()) return;
    setWallDefinition(library->GetWallDefinitionByName(newSet.wallDefinitionName()));
    // A new name that the library does not hold leaves the link null; the missing entry then
    // stays, and the name can be mapped again.
    if (p_WallDefinition) {
      p_MissingData->setWallDefinitionName(QString());
      SetModified();
    }
    return;
  }
  bracing_links::MapMissingFastener(*library, *p_MissingData, newSet, p_FastenerGroup, p_Fastener,
                                    [this] { SetModified(); });
}

// The flags decide how much has to match. Replacing the group asks only for the group's name,
// whatever the fastener. Replacing the fastener alone asks for group and fastener, and a wall with
// no fastener matches an empty name.
bool VeskBracingWallDataClass::HasSameDataForReplacement(const WallDataSetClass& set, WDSTypeSet kind,
                                                         const ReplaceWallDataRecord& flags) const {
  if (kind == wds_Definition)
    return flags.ReplaceDefinition && p_WallDefinition && p_WallDefinition->name() == set.wallDefinitionName();
  if (flags.ReplaceFastenerGroup) return p_FastenerGroup && p_FastenerGroup->name() == set.fastenerGroupName();
  if (!p_FastenerGroup || p_FastenerGroup->name() != set.fastenerGroupName()) return false;
  // With neither flag set, the group alone decides, and ReplaceWallData then finds nothing to
  // change.
  if (!flags.ReplaceFastener) return true;
  if (!p_Fastener) return set.fastenerName().isEmpty();
  return VeskSameText(p_Fastener->name(), set.fastenerName());
}

void VeskBracingWallDataClass::ReplaceWallData(const WallDataSetClass& set, const WallDataSetClass& newSet,
                                               WDSTypeSet kind, const ReplaceWallDataRecord& flags) {
  if (!HasSameDataForReplacement(set, kind, flags) || !VeskFindAncestorImplementing<IVeskBracingModel>(this)) return;
  const VeskBracingCommonDataCollectionClass* library = LibraryOf(this);
  if (!library) return;
  if (kind == wds_Definition) {
    if (flags.ReplaceDefinition) setWallDefinition(library->GetWallDefinitionByName(newSet.wallDefinitionName()));
    return;
  }
  // The group is replaced first because the fastener is looked up in the group the wall has by
  // then. With both flags set, the new fastener name is therefore sought in the new group.
  if (flags.ReplaceFastenerGroup) setFastenerGroup(library->GetFastenerGroupByName(newSet.fastenerGroupName()));
  if (flags.ReplaceFastener && p_FastenerGroup) setFastener(p_FastenerGroup->GetFastenerByName(newSet.fastenerName()));
}

void VeskBracingWallDataClass::UpdateDefaultData(const VeskSystemDataClass* systemData) {
  if (const auto* model = dynamic_cast<const VeskBracingModelClass*>(parent()); model && INode())
    if (const VeskBracingFloorDataClass* floor = model->FindFloorDataOnHeight(INode()->point().Y))
      for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(p_OutHeight.get()),
                                            static_cast<VeskBracingWallHeightClass*>(p_InHeight.get())}) {
        h->topEdge()->setStartHeight(floor->wallHeight());
        h->topEdge()->setEndHeight(floor->wallHeight());
      }
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  // Copies names and values, not library links; FixUpWallDefinition and FixUpFastener turn the
  // names into links later. Without a default definition none of these fields change.
  if (const VeskBracingWallDefinitionClass* d = bracing ? bracing->wallDefinition() : nullptr) {
    wallData.PlasterType = d->plasterType();
    wallData.FastenerGroupName.Assign(d->fastenerGroupName());
    wallData.FastenerName.Assign(d->fastenerName());
    wallData.FastenerType = d->fastenerType();
    wallData.FastenerSpacing = d->fastenerSpacing();
    wallData.WallDefinitionName.Assign(d->name());
  }
}

bool VeskBracingWallDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* systemData, bool showError) {
  const QString head = QStringLiteral("Wall number ") + QString::number(number()) + QStringLiteral(" - ");
  QString message;
  if (wallData.ApplyFastener && !p_FastenerGroup) {
    message = head + QStringLiteral("there is no Fastener group assigned ");
  } else if (wallData.ApplyFastener && !p_Fastener) {
    message = head + QStringLiteral("there is no Fastener assigned ");
  } else {
    for (const auto& p : p_Bracings)
      if (!p->fastener()) {
        message = head + QStringLiteral("Bracing number ") + QString::number(p->number()) +
                  QStringLiteral(" has no tiedown fastener assigned ");
        break;
      }
  }
  if (message.isEmpty()) return true;
  if (showError) {
    // Without system data the dialog gets default dimmer settings.
    VeskDimmerSettings dimmer;
    if (systemData)
      dimmer = VeskDimmerSettings{systemData->systemData.ShowDimmerForm, systemData->systemData.DimmerFormColor,
                                  systemData->systemData.DimmerAlphaBlendValue};
    ShowMessageDialog(owner, &dimmer, message);
  }
  return false;
}

// Takes the nodes from the caller and rebuilds what depends on them. Either may be null: the end
// is still set, but no reference is added.
void VeskBracingWallDataClass::FixUpOld(VeskNodeClass* iNode, VeskNodeClass* jNode) {
  for (const auto& panel : p_Bracings) panel->FixUp();
  for (const auto& opening : p_Openings) opening->FixUp();
  VeskNodeClass* ends[2] = {iNode, jNode};
  for (int end = 1; end <= 2; ++end) {
    SetNode(end, ends[end - 1]);
    if (ends[end - 1]) ends[end - 1]->AddReference(this);
  }
  // Has to follow the loop, since the outlines are worked out from the nodes set there.
  SetBaseRectangle();
  // Self-modification is switched off while the fastener links are made, and the earlier setting
  // is put back instead of a fixed true, so a caller that had it off keeps it off.
  const bool modifySelfWas = modifySelf();
  setModifySelf(false);
  FixUpFastener();
  setModifySelf(modifySelfWas);
}
