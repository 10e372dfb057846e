#pragma once
// What one bracing repair frame works on: walls or their bracing panels or
// openings, the library item they name (wall definition, wall bracing,
// wall opening) or their fastener group with its fastener, the texts of
// the frame and the calls of its Update. The six tabs share one presenter;
// whatever differs between them is data here.
#include <functional>
#include <vector>

#include <QString>

#include "VeskUpdateFrameState.h"

class VeskBracingCommonDataCollectionClass;
class VeskBracingModelClass;
class VeskBracingVoidClass;
class VeskBracingWallDataClass;
class VeskObjectClass;

// A wall (wall frames) or one of its bracing panels or openings (void frames).
struct VeskBracingUpdateItem {
  VeskBracingWallDataClass* wall = nullptr;
  VeskBracingVoidClass* wallVoid = nullptr;
  int position = 0;  // the void's place in its wall's list, from 1
  bool operator==(const VeskBracingUpdateItem& o) const { return wall == o.wall && wallVoid == o.wallVoid; }
};

// The names of one choice: the library item, or the group and its fastener.
struct VeskBracingNames {
  QString item, group, fastener;
};
// Which names a replacement changes.
struct VeskBracingReplaceFlags {
  bool item = false, group = false, fastener = false;
};

struct VeskBracingUpdateDescriptor {
  // The fastener kind: a group list, then the list of the group's fasteners.
  bool fasteners = false;
  bool voids = false;

  // ---- texts ----
  QString topCaption, currentHeading, availableHeading;
  // The library lists' labels, the item (or group) list first.
  QString listLabels[2];
  // The name boxes' captions, plain and missing, item (or group) first.
  QString editCaptions[2], missingCaptions[2];
  // Count label: count, then the infix of the mode, then one of these.
  QString countInfixUpdate, countInfixReplace, countSingular, countPlural;
  QString sameSingular, samePlural;
  QString applyToAllReplace, applyToAllUpdate;
  QString noItem;
  std::function<QString(const VeskBracingUpdateItem&)> listCaption, currentCaption;
  // The controls' names, as the frame's form names them.
  const char* availableList = "";
  const char* sameList = "";
  const char* edits[2] = {"", ""};
  const char* lists[2] = {"", ""};
  const char* ticks[2] = {"", ""};

  // ---- the data ----
  // Every item of the kind in model order, whatever its state.
  std::function<std::vector<VeskBracingUpdateItem>(const VeskBracingModelClass&)> items;
  // Listed in update mode (and left out in replace mode).
  std::function<bool(const VeskBracingUpdateItem&)> hasMissing;
  // The missing set holds names of the frame's kind.
  std::function<bool(const VeskBracingUpdateItem&)> missingHoldsKind;
  std::function<VeskBracingNames(const VeskBracingUpdateItem&)> current, missing;
  // The linked library object: level 0 the item (or group), 1 the fastener.
  std::function<VeskObjectClass*(const VeskBracingUpdateItem&, int level)> linked;
  // The library items of the first list (not for fasteners).
  std::function<void(const VeskBracingCommonDataCollectionClass&, update_frame::List&)> libraryItems;
  std::function<bool(const VeskBracingUpdateItem& other, const VeskBracingUpdateItem& current)> sameMissing;
  std::function<bool(const VeskBracingUpdateItem&, const VeskBracingNames&, const VeskBracingReplaceFlags&)>
      sameForReplacement;
  std::function<void(const VeskBracingUpdateItem&, const VeskBracingNames& current, const VeskBracingNames& missing,
                     const VeskBracingNames& newNames)>
      updateOne;
  std::function<void(VeskBracingModelClass&, const VeskBracingNames& current, const VeskBracingNames& missing,
                     const VeskBracingNames& newNames)>
      updateAll;
  std::function<void(const VeskBracingUpdateItem&, const VeskBracingNames& current, const VeskBracingNames& newNames,
                     const VeskBracingReplaceFlags&)>
      replaceOne;
  std::function<void(VeskBracingModelClass&, const VeskBracingNames& current, const VeskBracingNames& newNames,
                     const VeskBracingReplaceFlags&)>
      replaceAll;
};

// The wall definitions of the walls.
const VeskBracingUpdateDescriptor& WallDefinitionUpdateDescriptor();
// The library wall bracings of the walls' panels (bracings) or the library
// wall openings of their openings.
const VeskBracingUpdateDescriptor& VoidUpdateDescriptor(bool bracings);
// The fastener groups and fasteners of the panels or of the openings.
const VeskBracingUpdateDescriptor& VoidFastenerUpdateDescriptor(bool bracings);
// The walls' own fastener groups and fasteners.
const VeskBracingUpdateDescriptor& WallFastenerUpdateDescriptor();
