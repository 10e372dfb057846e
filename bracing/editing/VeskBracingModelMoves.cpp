// Moving nodes and items, mirroring, extending and pasting copies, and
// pasting properties between items. Each runs as one undo command of the
// whole model in the editor.
#include <algorithm>
#include <memory>
#include <set>

#include "VeskBracingModel.h"
#include "PlanItemEnds.h"
#include "PlanNodeOrder.h"
#include "VeskLine.h"
#include "VeskMaths.h"

namespace {

constexpr double IgnoredMove = 1.0;  // mm: moves this short or shorter do nothing

// Nodes held across merges: a node merged away reads as none.
class NodeLinks {
 public:
  void Add(VeskDraftNodeClass* node) {
    // Each link sits on the heap, so its address stays the same when the vector grows.
    p_Links.push_back(std::make_unique<VeskObjectLink<VeskDraftNodeClass>>());
    *p_Links.back() = node;
  }
  template <class Each>
  void ForEach(Each each) const {
    // The link is read at the moment of the visit, not when the list was made, so a node merged
    // away by an earlier call of each is skipped.
    for (const auto& link : p_Links)
      if (VeskDraftNodeClass* node = link->get()) each(node);
  }

 private:
  std::vector<std::unique_ptr<VeskObjectLink<VeskDraftNodeClass>>> p_Links;
};

// A wall's own process flag, without its nodes'.
void SetWallProcessOnly(VeskBracingWallDataClass* wall, bool value) { wall->VeskSelectableObjectClass::setProcess(value); }

}  // namespace

// ---- the user studs of every wall ----

void VeskBracingModelClass::SaveDraftWallUserSpanLocations() {
  // Pairs with the restore below: TranslateMultipleDraftItems saves before the first node moves
  // and restores once the studs are framed again.
  for (const auto& wall : p_Walls) wall->SaveDraftWallUserSpanLocations();
}
void VeskBracingModelClass::RestoreDraftWallUserSpanLocations() {
  for (const auto& wall : p_Walls) wall->RestoreDraftWallUserSpanLocations();
}

// ---- nodes ----

void VeskBracingModelClass::TranslateDraftNode(VeskDraftNodeClass* node, const VeskSystemDataClass* settings,
                                               bool move, const TPoint3D& offset) {
  // The whole length of the offset counts, not its parts: (0.6, 0, 0.8) is exactly 1.0 long and
  // does nothing, while (1, 0, 1) moves the node.
  if (!node || Point3DLength(offset) <= IgnoredMove) return;
  const TPoint3D target = AddPoint3D(node->point(), offset);
  VeskDraftNodeClass* result = nullptr;
  // Both branches leave in result the node now at the target. The steps after them use that one
  // and not the node passed in, which may not be the one that ends up there.
  if (move) {
    result = ShiftItemEnd(nullptr, node, target, true);
  } else {
    // Without move the given node stays where it is. A node already within NodeShareTolerance is
    // taken and set exactly on the target, so no second node appears beside it; a new one is made
    // where none is near.
    result = FindNodeAtPoint(target, NodeShareTolerance);
    if (result)
      result->setPoint(target);
    else
      result = CreateAndAddDraftSpanNode(target);
  }
  // The outlines follow the new node position before the fasteners of the walls are placed again.
  UpdateWallOutlines();
  // References count from 1 and can be items of other types; the cast picks out the walls.
  for (int r = 1; r <= result->numberOfReferences(); ++r)
    if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(result->GetReference(r)))
      wall->RecalculateFasteners(settings);
  SetModified();
  SetToCalculate();
}

void VeskBracingModelClass::TranslateNode(VeskObjectClass* item, VeskObjectClass* target, TranslateNodeTypeSet kind) {
  auto* node = dynamic_cast<VeskDraftNodeClass*>(item);
  auto* onto = dynamic_cast<VeskDraftNodeClass*>(target);
  // Other kinds, and arguments that are not nodes or are null, are ignored without a change.
  if (kind != tnt_ToPoint || !node || !onto) return;
  // The offset is the target less the node, so the node lands on the target: from (1000, 0, 0) to
  // (1500, 0, 200) it is (500, 0, 200).
  TranslateSingleDraftNode(nullptr, node, true, SubtractPoint3D(onto->point(), node->point()));
}

void VeskBracingModelClass::TranslateNodesToStraightLine() {
  std::vector<VeskDraftNodeClass*> nodes;
  for (const auto& node : p_Nodes)
    if (node->process()) nodes.push_back(node.get());
  // The two marked nodes farthest apart fix the line and stay in place, which keeps the others
  // between them. Without a pair there is nothing to align.
  const auto [first, second] = FarthestPair(nodes);
  if (!first) return;
  const VeskLineClass line(nullptr, first->point(), second->point());
  // A move can merge a node that is still waiting for its turn, so the rest are held by links and
  // not by the plain pointers of nodes.
  NodeLinks others;
  for (VeskDraftNodeClass* n : nodes)
    if (n != first && n != second) others.Add(n);
  // Each node moves by the difference between its foot on the line and its own point. On a line
  // from (0, 0, 0) to (4000, 0, 0), a node at (1000, 0, 300) gets the offset (0, 0, -300).
  others.ForEach([&](VeskDraftNodeClass* n) {
    TranslateSingleDraftNode(nullptr, n, true, SubtractPoint3D(line.PointProjectionOnLine(n->point()), n->point()));
  });
  SetModified();
  SetToCalculate();
}

void VeskBracingModelClass::TranslateMultipleDraftItems(VeskObjectClass* sample, const VeskSystemDataClass* settings,
                                                        bool moveJ, bool moveI, const TPoint3D& offset) {
  // The sample's type alone decides which list is moved; the items themselves are those with the
  // process flag. A sample of none of the three types, null included, means that marked nodes are
  // moved.
  const bool lines = dynamic_cast<VeskConstructionSpanClass*>(sample) != nullptr;
  // Construction spans are tested first and excluded here, so that one which is also a common span
  // is not handled twice.
  const bool spans = !lines && dynamic_cast<VeskCommonSpanClass*>(sample) != nullptr;
  const bool walls = dynamic_cast<VeskBracingWallDataClass*>(sample) != nullptr;
  const bool nodes = !lines && !spans && !walls;
  // Must come before the first move, while the studs still have their old locations; the restore
  // near the end relies on it.
  SaveDraftWallUserSpanLocations();
  // The process flag on a node says that it belongs to this move. It stays set to the end, because
  // the search for affected walls reads it.
  auto markEnds = [](VeskObjectClass* item) {
    for (int end = 1; end <= 2; ++end)
      if (VeskDraftNodeClass* n = ItemEndNode(item, end)) n->setProcess(true);
  };
  // Returns a separate list, so that moving the spans found does not disturb a running loop over
  // p_DraftSpans.
  auto wallSpansOf = [&](const VeskBracingWallDataClass* wall) {
    std::vector<VeskDraftSpanClass*> out;
    for (const auto& s : p_DraftSpans)
      if (s->HasAsReference(wall)) out.push_back(s.get());
    return out;
  };
  if (lines)
    for (const auto& l : p_ConstructionSpans)
      if (l->process()) markEnds(l.get());
  if (spans)
    for (const auto& s : p_DraftSpans)
      if (s->process()) markEnds(s.get());
  if (walls)
    for (const auto& w : p_Walls)
      if (w->process()) {
        markEnds(w.get());
        // A wall takes its own spans along, so their end nodes are marked as well.
        for (VeskDraftSpanClass* s : wallSpansOf(w.get())) markEnds(s);
      }
  // Two flags are needed: process keeps the full set of nodes, while toIgnore means still to be
  // moved and is taken off one node at a time.
  for (const auto& n : p_Nodes)
    if (n->process()) n->setToIgnore(true);
  // A node still marked has not moved yet: a node shared by several items
  // moves once, and the items after it follow onto where it went.
  auto moveEnds = [&](VeskObjectClass* item) {
    const bool modes[2] = {moveI, moveJ};
    for (int end = 1; end <= 2; ++end) {
      VeskDraftNodeClass* node = ItemEndNode(item, end);
      // A cleared mark means an earlier item has already carried this node along; moving it again
      // would apply the offset twice.
      if (!node || !node->toIgnore()) continue;
      TranslateSingleDraftNode(item, node, modes[end - 1], offset);
      // The end is read again because the item may now hang on another node. The mark comes off
      // the node it has now; if the old one was left behind, it keeps its mark for the next item
      // that uses it.
      if (VeskDraftNodeClass* now = ItemEndNode(item, end)) now->setToIgnore(false);
    }
  };
  if (lines)
    for (const auto& l : p_ConstructionSpans)
      if (l->process()) moveEnds(l.get());
  // The count is read on each pass, so the index stays within the list if a move changes its
  // length.
  if (spans)
    for (int i = 1; i <= p_DraftSpans.count(); ++i)
      if (p_DraftSpans.GetItem(i)->process()) moveEnds(p_DraftSpans.GetItem(i));
  if (walls)
    for (int i = 1; i <= p_Walls.count(); ++i) {
      VeskBracingWallDataClass* wall = p_Walls.GetItem(i);
      if (!wall->process()) continue;
      moveEnds(wall);
      for (VeskDraftSpanClass* s : wallSpansOf(wall)) moveEnds(s);
    }
  if (nodes) {
    // Nodes moved by themselves can merge with one another, hence the links. There is no item
    // whose end could be left behind, so moveI alone gives the mode and moveJ is not read.
    NodeLinks marked;
    for (const auto& n : p_Nodes)
      if (n->process()) marked.Add(n.get());
    marked.ForEach([&](VeskDraftNodeClass* n) { TranslateSingleDraftNode(nullptr, n, moveI, offset); });
  }
  UpdateWallOutlines();
  // The walls on moved nodes place their fasteners again; with those on the
  // wall spans of moved nodes they frame again.
  std::vector<VeskBracingWallDataClass*> onNodes, toFrame;
  // Keeps each wall once and in the order found: a wall with both ends on moved nodes is met twice
  // but calculated once. Users that are not walls are dropped.
  auto addWall = [](std::vector<VeskBracingWallDataClass*>& set, VeskObjectClass* o) {
    auto* w = dynamic_cast<VeskBracingWallDataClass*>(o);
    if (w && std::find(set.begin(), set.end(), w) == set.end()) set.push_back(w);
  };
  // Looks for walls from the moved nodes, by two ways: walls that use the node directly go in both
  // lists, walls reached through a wall span on the node only in toFrame.
  for (const auto& n : p_Nodes) {
    if (!n->process()) continue;
    for (int r = 1; r <= n->numberOfReferences(); ++r) {
      VeskObjectClass* user = n->GetReference(r);
      addWall(onNodes, user);
      addWall(toFrame, user);
      if (auto* span = dynamic_cast<VeskDraftWallSpanClass*>(user))
        for (int k = 1; k <= span->numberOfReferences(); ++k) addWall(toFrame, span->GetReference(k));
    }
  }
  // The walls' flags still mark the items to move. They are cleared here and raised wall by wall,
  // so that each recalculation starts with its own wall flagged and those not yet reached
  // unflagged.
  for (const auto& w : p_Walls) SetWallProcessOnly(w.get(), false);
  for (VeskBracingWallDataClass* w : onNodes) {
    SetWallProcessOnly(w, true);
    w->RecalculateFasteners(settings);
  }
  // Cleared again because framing runs over another, often longer list and must not start with the
  // flags of the fastener pass.
  for (const auto& w : p_Walls) SetWallProcessOnly(w.get(), false);
  for (VeskBracingWallDataClass* w : toFrame) {
    SetWallProcessOnly(w, true);
    w->RecalculateAllStuds();
  }
  // Has to follow the framing, which would otherwise work on the studs after their saved locations
  // were put back.
  RestoreDraftWallUserSpanLocations();
  SetModified();
  SetToCalculate();
  // When items were moved, their nodes do not stay selected; when the nodes themselves were moved,
  // the selection is kept.
  if (spans || lines || walls)
    for (const auto& n : p_Nodes) n->setSelected(false);
  // Takes off marks left on nodes that an item end has moved away from, so that none is carried
  // into a later command.
  for (const auto& n : p_Nodes) n->setToIgnore(false);
}

// ---- copies ----

namespace {
enum class ItemKind { None, Span, Line, Wall };
ItemKind KindOf(const VeskObjectClass* item) {
  // A null item fails the three casts and gives None, so callers need no null test of their own.
  if (dynamic_cast<const VeskDraftSpanClass*>(item)) return ItemKind::Span;
  if (dynamic_cast<const VeskConstructionSpanClass*>(item)) return ItemKind::Line;
  if (dynamic_cast<const VeskBracingWallDataClass*>(item)) return ItemKind::Wall;
  return ItemKind::None;
}
}  // namespace

// A new item of the item's kind between the points; none where one of the
// kind already has those ends or the creation refuses it.
static VeskObjectClass* CreateItemLike(VeskBracingModelClass& model, const VeskObjectClass* item, const TPoint3D& a,
                                       const TPoint3D& b, const VeskSystemDataClass* settings) {
  constexpr double same = VeskBracingModelClass::SameItemTolerance;
  switch (KindOf(item)) {
    case ItemKind::Span:
      return model.FindDraftSpan(a, b, same) ? nullptr : model.CreateAndAddDraftSpan(ContinuousItemRequest(a, b), settings);
    case ItemKind::Line:
      return model.FindConstructionSpan(a, b, same) ? nullptr : model.CreateAndAddConstructionSpan(ContinuousItemRequest(a, b));
    case ItemKind::Wall:
      // The wall search is given no tolerance here, unlike the two above.
      return model.FindWallDataOnSamePosition(a, b) ? nullptr : model.CreateAndAddWallData(ContinuousItemRequest(a, b), settings);
    case ItemKind::None:
      break;
  }
  return nullptr;
}

// A copy keeps its own new name: names link members and junctions.
static void PasteCopy(VeskBracingModelClass& model, VeskObjectClass* item, const TPoint3D& a, const TPoint3D& b,
                      const VeskSystemDataClass* settings) {
  VeskObjectClass* copy = CreateItemLike(model, item, a, b, settings);
  // With no new item there is nothing to paste to; in particular, an item already at that place
  // keeps its own properties.
  if (!copy) return;
  // The order counts: properties first, then FixUp with them in place, and for a wall the studs
  // last, as they are framed from the finished wall.
  item->PastePropertiesTo(copy, false);
  copy->FixUp();
  if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(copy)) wall->RecalculateAllStuds();
}

std::vector<VeskObjectClass*> ProcessItemsLike(const VeskBracingModelClass& model, const VeskObjectClass* sample) {
  // The result is a list of its own, made before the caller changes anything. Copies added to the
  // model while the caller walks through it are therefore not visited and not copied in turn.
  std::vector<VeskObjectClass*> out;
  auto take = [&](int count, auto get) {
    for (int i = 1; i <= count; ++i)
      if (VeskObjectClass* item = get(i); item->process()) out.push_back(item);
  };
  switch (KindOf(sample)) {
    case ItemKind::Span:
      take(model.numberOfDraftSpans(), [&](int i) { return model.GetDraftSpan(i); });
      break;
    case ItemKind::Line:
      take(model.numberOfConstructionSpans(), [&](int i) { return model.GetConstructionSpan(i); });
      break;
    // Walls are also the answer for a sample of no known kind, null included.
    default:
      take(model.numberOfWallData(), [&](int i) { return model.GetWallData(i); });
      break;
  }
  return out;
}

void VeskBracingModelClass::PasteDraftItem(VeskObjectClass* item, const TPoint3D& firstOffset,
                                           const VeskSystemDataClass* settings, int count, const TPoint3D& step) {
  TPoint3D a, b;
  // The ends are read once, before the loop, so each copy is measured from the original and not
  // from the copy before it.
  if (KindOf(item) == ItemKind::None || !ItemEndPoints(item, false, a, b)) return;
  for (int k = 0; k < count; ++k) {
    // The first copy takes firstOffset alone. With firstOffset (500, 0, 0), step (600, 0, 0) and
    // count 3, the offsets along X are 500, 1100 and 1700.
    const TPoint3D offset = AddPoint3D(firstOffset, ScalePoint3D(step, k));
    // Such a copy would lie on the item itself. It is passed over but still counts: a zero
    // firstOffset with count 3 gives two copies, at one and two steps.
    if (Point3DLength(offset) <= SameItemTolerance) continue;
    PasteCopy(*this, item, AddPoint3D(a, offset), AddPoint3D(b, offset), settings);
    SetModified();
    SetToCalculate();
  }
}

void VeskBracingModelClass::PasteDraftItemPerpendicular(VeskObjectClass* sample, const TPoint3D& firstOffset,
                                                        const VeskSystemDataClass* settings,
                                                        VeskCoordinateSystemClass& plane, int count,
                                                        const TPoint3D& step) {
  for (VeskObjectClass* item : ProcessItemsLike(*this, sample)) {
    TPoint3D a, b;
    if (!ItemEndPoints(item, false, a, b)) continue;
    // The local points have just X and Y, so an end's own distance from the plane is dropped. Both
    // ends of a copy get the same local Z: with 300 in firstOffset, 600 in step and count 3, they
    // lie at 300, 900 and 1500.
    const TPointF la = plane.GlobalToLocal(a), lb = plane.GlobalToLocal(b);
    for (int k = 0; k < count; ++k) {
      const TPoint3D offset = AddPoint3D(firstOffset, ScalePoint3D(step, k));
      if (Point3DLength(offset) <= SameItemTolerance) continue;
      // Only the offset along the plane's normal is taken.
      PasteCopy(*this, item, plane.LocalToGlobal(TPoint3D{la.X, la.Y, offset.Z}),
                plane.LocalToGlobal(TPoint3D{lb.X, lb.Y, offset.Z}), settings);
      SetModified();
      SetToCalculate();
    }
  }
}

// ---- mirroring and extending ----

void VeskBracingModelClass::MirrorSelectedItems(DraftElementTypeSet kind, bool createNew,
                                                const VeskSystemDataClass* settings) {
  VeskObjectClass* mirror = mirrorItem();
  TPoint3D m1, m2;
  // Returns before any process flag is touched: a missing mirror item, or one without ends,
  // changes nothing.
  if (!mirror || !ItemEndPoints(mirror, false, m1, m2)) return;
  // The selection is turned into process flags for the collecting below; ReSetSelectedProcess must
  // follow after the loop.
  SetSelectedProcess();
  const VeskLineClass line(nullptr, m1, m2);
  // Collected first, because new copies are added to the same lists and would otherwise be met and
  // mirrored back. The mirror item is left out even when it is selected.
  std::vector<VeskObjectClass*> items;
  auto collect = [&](const auto& list) {
    for (const auto& item : list)
      if (item->process() && item.get() != mirror) items.push_back(item.get());
  };
  if (kind == det_ConstructionSpan) collect(p_ConstructionSpans);
  if (kind == det_DraftSpan) collect(p_DraftSpans);
  if (kind == det_Wall) collect(p_Walls);
  for (VeskObjectClass* item : items) {
    TPoint3D a, b;
    if (!ItemEndPoints(item, false, a, b)) continue;
    // Both mirrored points are worked out before either end moves, so moving the first end cannot
    // affect the second.
    const TPoint3D mirrored[2] = {line.MirrorPoint(a, SameItemTolerance), line.MirrorPoint(b, SameItemTolerance)};
    if (createNew) {
      VeskObjectClass* copy = CreateItemLike(*this, item, mirrored[0], mirrored[1], settings);
      // No copy is made where an equal item already lies, for instance when the selection is
      // symmetrical about the mirror line.
      if (!copy) continue;
      item->PastePropertiesTo(copy, false);
      if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(copy)) wall->RecalculateFasteners(settings);
      continue;
    }
    // A node only this item uses moves; a shared one stays with the others.
    for (int end = 1; end <= 2; ++end)
      if (VeskDraftNodeClass* node = ItemEndNode(item, end))
        TranslateSingleDraftNode(item, node, node->numberOfReferences() == 1,
                                 SubtractPoint3D(mirrored[end - 1], node->point()));
  }
  ReSetSelectedProcess();
  UpdateWallOutlines();
  SetModified();
  SetToCalculate();
}

void VeskBracingModelClass::ExtendDraftItems(VeskObjectClass* sample, const VeskSystemDataClass* settings, bool moveJ,
                                             bool moveI, const TPoint3D& offsetJ, const TPoint3D& offsetI) {
  for (VeskObjectClass* item : ProcessItemsLike(*this, sample)) {
    MoveItemEnds(item, offsetI, offsetJ, moveI, moveJ);
    // A wall's fasteners depend on where its ends are, so they are placed after the move.
    if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(item)) wall->RecalculateFasteners(settings);
  }
}

void VeskBracingModelClass::ExtendDraftItems(VeskObjectClass* sample, VeskObjectClass* target,
                                             ExtendObjectTypeSet extendKind, const VeskSystemDataClass* settings) {
  for (VeskObjectClass* item : ProcessItemsLike(*this, sample)) {
    // The same pattern as above, but here the target object and not an offset decides where the
    // end goes.
    ExtendItemEndToObject(item, target, extendKind);
    if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(item)) wall->RecalculateFasteners(settings);
  }
}

// ---- walls of one floor onto another ----

void VeskBracingModelClass::PasteFloorWallPropertiesTo(const VeskSystemDataClass* settings) {
  VeskBracingFloorDataClass* from = copyFloorData();
  VeskBracingFloorDataClass* to = currentFloorData();
  // Both floors must be set; one missing leaves the model as it is.
  if (!from || !to) return;
  const float level = float(to->floorLevel());
  const int count = numberOfWallData();  // copies made here are not visited
  for (int i = 1; i <= count; ++i) {
    VeskBracingWallDataClass* wall = GetWallData(i);
    TPoint3D a, b;
    if (!from->IsWallDataOnFloor(*wall) || !ItemEndPoints(wall, false, a, b)) continue;
    // Y is the height: the wall's plan position is kept and put on the target floor's level. With
    // level 2700, a wall from (0, 0, 0) to (4000, 0, 0) is looked for from (0, 2700, 0) to (4000,
    // 2700, 0).
    a.Y = b.Y = level;
    // A wall already at that place is reused and gets the properties; a new one is made only where
    // there is none.
    VeskBracingWallDataClass* target = FindWallDataOnSamePosition(a, b);
    if (!target) target = CreateAndAddWallData(ContinuousItemRequest(a, b), settings);
    // Target and wall are the same when the wall already lies on the target level; pasting onto
    // itself is skipped, as is a creation that was refused.
    if (!target || target == wall) continue;
    // Remembered for the second pass, which fetches the stud rules from this wall.
    target->setSource(wall);
    wall->PastePropertiesTo(target, false);
    for (int end = 1; end <= 2; ++end) {
      // The intersection properties belong to the nodes, not to the wall, so they are passed on
      // end by end. Nodes of another type at either wall are left out.
      auto* fromNode = dynamic_cast<VeskBracingNodeClass*>(wall->GetNode(end));
      auto* toNode = dynamic_cast<VeskBracingNodeClass*>(target->GetNode(end));
      if (fromNode && toNode) fromNode->PasteIntersectionPropertiesTo(toNode);
    }
  }
  UpdateWallOutlines();
  // A second pass, since junctions depend on neighbouring walls and those must first all be in
  // place. It takes each wall on the target floor, also those without a source, because a new
  // neighbour can change their junctions.
  for (const auto& wall : p_Walls) {
    if (!to->IsWallDataOnFloor(*wall)) continue;
    wall->RecalculateAllJunctions();
    // Stud rules come after the junctions are rebuilt and before the studs are framed, which makes
    // the framing use the pasted rules.
    if (auto* source = dynamic_cast<VeskBracingWallDataClass*>(wall->source())) source->PasteStudRulesPropertiesTo(wall.get());
    wall->RecalculateFasteners(settings);
    wall->RecalculateAllStuds();
  }
  // A source link lives for this copy only: none leads to a wall removed later.
  for (const auto& wall : p_Walls) wall->setSource(nullptr);
  // Labels are brought up to date last, when the walls have their final bracings and openings.
  RestoreVoidLabelLists();
  UpdateWallBracingLabels();
  UpdateWallOpeningLabels();
  SetSelectedState(false);
  SetModified();
  SetToCalculate();
}

// ---- properties and library references ----

void VeskBracingModelClass::PasteWallPropertiesTo(PasteWallDataSet pasteSet) {
  // The source was chosen earlier as the copy wall; the targets are the selected walls. If the
  // source is selected too, it is left out so that it is not pasted onto itself.
  VeskBracingWallDataClass* from = copyWallData();
  if (!from) return;
  for (const auto& wall : p_Walls)
    if (wall->selected() && wall.get() != from) from->PasteWallPropertiesTo(wall.get(), pasteSet);
  SetModified();
  SetToCalculate();
}

void VeskBracingModelClass::PasteSpanPropertiesTo(PasteSpanDataSet pasteSet) {
  // Works as for walls: from the remembered span to the selected ones, with pasteSet naming the
  // parts to take over.
  VeskDraftSpanClass* from = copyDraftSpan();
  if (!from) return;
  for (const auto& span : p_DraftSpans)
    if (span->selected() && span.get() != from) from->PasteDraftSpanPropertiesTo(span.get(), pasteSet);
  SetModified();
  SetToCalculate();
}

void VeskBracingModelClass::PasteNodePropertiesTo() {
  VeskDraftNodeClass* from = copyDraftNode();
  if (!from) return;
  // Nodes have no choice of parts: just the support properties are passed on, and each node keeps
  // its position.
  for (const auto& node : p_Nodes)
    if (node->selected() && node.get() != from) from->PasteSupportPropertiesTo(node.get());
  SetModified();
  SetToCalculate();
}

void VeskBracingModelClass::ReplaceWallData(const WallDataSetClass& oldSet, const WallDataSetClass& newSet,
                                            WDSTypeSet kind, const ReplaceWallDataRecord& record) {
  // Each wall gets both sets and decides for itself whether the old one applies to it.
  for (const auto& wall : p_Walls) wall->ReplaceWallData(oldSet, newSet, kind, record);
}

void VeskBracingModelClass::ReplaceVoidData(const VoidDataSetClass& oldSet, const VoidDataSetClass& newSet,
                                            bool isBracing, VDSTypeSet kind, const ReplaceVoidDataRecord& record) {
  for (const auto& wall : p_Walls) {
    // The flag picks one of two lists per wall, bracings or openings; the other is left alone.
    // Both count from 1.
    if (isBracing)
      for (int i = 1; i <= wall->numberOfWallBracings(); ++i) wall->GetWallBracing(i)->ReplaceVoidData(oldSet, newSet, kind, record);
    else
      for (int i = 1; i <= wall->numberOfWallOpenings(); ++i) wall->GetWallOpening(i)->ReplaceVoidData(oldSet, newSet, kind, record);
  }
}
