// The copy slots across a snapshot: an undo or redo makes every item anew,
// so a slot keeps what it held by name and links the new item of that name.
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"

namespace {

VeskBracingModelClass::CopySlotKey KeyOf(const VeskObjectClass* item) {
  if (!item) return {};
  return {item->name(), int(item->number()), true};
}

// The item of the key's name, or of its number when it had no name; none
// when no such item is left.
template <class T, class Get>
T* Find(const VeskBracingModelClass::CopySlotKey& key, int count, Get get) {
  if (!key.held) return nullptr;
  for (int i = 1; i <= count; ++i) {
    T* item = get(i);
    if (!item) continue;
    if (key.name.isEmpty() ? (item->name().isEmpty() && item->number() == key.number) : item->name() == key.name)
      return item;
  }
  return nullptr;
}

}  // namespace

VeskBracingModelClass::CopySlotKeys VeskBracingModelClass::TakeCopySlotKeys() const {
  CopySlotKeys keys;
  keys.wall = KeyOf(copyWallData());
  keys.span = KeyOf(copyDraftSpan());
  keys.line = KeyOf(copyConstructionSpan());
  keys.node = KeyOf(copyDraftNode());
  keys.floor = KeyOf(copyFloorData());
  keys.itemFloor = KeyOf(copyItemFloorData());
  return keys;
}

void VeskBracingModelClass::RelinkCopySlots(const CopySlotKeys& keys) {
  setCopyWallData(Find<VeskBracingWallDataClass>(keys.wall, numberOfWallData(), [this](int i) { return GetWallData(i); }));
  setCopyDraftSpan(Find<VeskDraftSpanClass>(keys.span, numberOfDraftSpans(), [this](int i) { return GetDraftSpan(i); }));
  setCopyConstructionSpan(Find<VeskConstructionSpanClass>(keys.line, numberOfConstructionSpans(),
                                                          [this](int i) { return GetConstructionSpan(i); }));
  setCopyDraftNode(Find<VeskDraftNodeClass>(keys.node, numberOfNodes(), [this](int i) { return GetNode(i); }));
  auto floor = [this](int i) { return GetFloorData(i); };
  setCopyFloorData(Find<VeskBracingFloorDataClass>(keys.floor, numberOfFloorData(), floor));
  setCopyItemFloorData(Find<VeskBracingFloorDataClass>(keys.itemFloor, numberOfFloorData(), floor));
}
