#pragma once
// The two ends of the plan items that run between nodes, whatever their
// kind, for the editing operations.
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"

// A wall's or span's node at end 1 (I) or 2 (J); none for other items.
inline VeskDraftNodeClass* ItemEndNode(const VeskObjectClass* item, int end) {
  if (const auto* wall = dynamic_cast<const VeskBracingWallDataClass*>(item))
    return dynamic_cast<VeskDraftNodeClass*>(wall->GetNode(end));
  if (const auto* span = dynamic_cast<const VeskCommonSpanClass*>(item))
    return dynamic_cast<VeskDraftNodeClass*>(end == 1 ? span->INode() : span->JNode());
  return nullptr;
}

// The end points of a wall, framing span or construction line, or (when
// withLines) of a draft line; false for other items or a missing node.
inline bool ItemEndPoints(const VeskObjectClass* item, bool withLines, TPoint3D& p1, TPoint3D& p2) {
  if (const auto* line = dynamic_cast<const VeskDraftLineClass*>(item)) {
    if (!withLines) return false;
    p1 = line->pc1;
    p2 = line->pc2;
    return true;
  }
  if (!dynamic_cast<const VeskBracingWallDataClass*>(item) && !dynamic_cast<const VeskDraftSpanClass*>(item) &&
      !dynamic_cast<const VeskConstructionSpanClass*>(item))
    return false;
  const VeskDraftNodeClass *n1 = ItemEndNode(item, 1), *n2 = ItemEndNode(item, 2);
  if (!n1 || !n2) return false;
  p1 = n1->point();
  p2 = n2->point();
  return true;
}
