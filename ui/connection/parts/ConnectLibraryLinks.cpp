/*
 * Finds bolt and weld links that a library edit left pointing at freed items and has the data
 * holding them relink through FixUp. Each function first collects the addresses the library holds
 * now, then walks the model and tests each link against that set and against the watch. The walk
 * follows pointers held in the model but only compares the library links, so it can run while some
 * of them are stale.
 */
#include "ConnectLibraryLinks.h"

#include <QSet>

#include "BoltData.h"
#include "ColumnSteelData.h"
#include "ConnectWeldDataEdits.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGroup.h"
#include "VeskLibraryItemWatch.h"
#include "VeskWeldCollection.h"
#include "WeldData.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

// Members and joints count from 1. A missing member is skipped, but GetConnectJoint is
// dereferenced unchecked, so it must return a joint for each number up to the count.
template <class Visit>
void ForEachJoint(ZoziRuvururModelClass& model, Visit visit) {
  for (int m = 1; m <= model.numberOfConnectMembers(); ++m)
    if (ZoziRuvururMemberClass* member = model.GetMember(m))
      for (int j = 1; j <= member->numberOfConnectJoints(); ++j) visit(*member, *member->GetConnectJoint(j));
}

}  // namespace

void RelinkFreedBoltData(ZoziRuvururModelClass& model, const VeskBoltCollectionClass* library,
                         const VeskLibraryItemWatch* watch) {
  // Only addresses are compared: a freed item is never read.
  QSet<const void*> live;
  // Without a library the set stays empty, so any link that is not null counts as dead.
  for (int g = 1; library && g <= library->numberOfBoltGroups(); ++g) {
    const VeskBoltGroupClass* group = library->GetBoltGroup(g);
    live.insert(group);
    for (int b = 1; b <= group->numberOfBolts(); ++b) {
      const VeskBoltClass* bolt = group->GetBolt(b);
      live.insert(bolt);
      for (int l = 1; l <= bolt->numberOfBoltLengths(); ++l) live.insert(bolt->GetBoltLength(l));
    }
  }
  // A null link counts as alive, so data with nothing chosen is not fixed up on that account.
  const auto alive = [&](const void* item) { return !item || (live.contains(item) && !(watch && watch->freed(item))); };
  ForEachJoint(model, [&](ZoziRuvururMemberClass&, ZoziRuvururJointClass& joint) {
    for (JointElementTypeSet kind : {jet_JointTopBolt, jet_JointBottomBolt, jet_ColumnCapPlateBolt,
                                     jet_RafterCapPlateBolt}) {
      BoltDataClass* data = joint.BoltDataOf(kind);
      // One dead link of the three is enough: if only the length was deleted, FixUp still runs for
      // the whole bolt data.
      if (data && !(alive(data->boltGroup()) && alive(data->bolt()) && alive(data->boltLength()))) data->FixUp();
    }
  });
}

void RelinkFreedWeldData(ZoziRuvururModelClass& model, const VeskWeldCollectionClass* library,
                         const VeskLibraryItemWatch* watch) {
  QSet<const void*> live;
  for (int w = 1; library && w <= library->numberOfWelds(); ++w) live.insert(library->GetWeld(w));
  const auto relink = [&](WeldDataClass* data) {
    // Data without a weld is passed over; there is no link to find again.
    if (data && data->weld() && (!live.contains(data->weld()) || (watch && watch->freed(data->weld())))) data->FixUp();
  };
  for (int m = 1; m <= model.numberOfConnectMembers(); ++m)
    if (ZoziRuvururMemberClass* member = model.GetMember(m)) {
      // The column's welds are the member's, joints or none.
      relink(member->columnSteelData()->flangeWeldData());
      relink(member->columnSteelData()->webWeldData());
    }
  ForEachJoint(model, [&](ZoziRuvururMemberClass& member, ZoziRuvururJointClass& joint) {
    for (WeldDataClass* data : TConnectWeldDataEdits::AllWelds(member, joint)) relink(data);
  });
}
