// Selection and process flags, removing and converting plan items: an item
// leaves with the nodes only it used, and nothing keeps a freed node.
#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"
#include "PlanNodeOrder.h"
#include "VeskBracingSystemData.h"
#include "VeskMaths.h"
#include "VeskSystemData.h"

namespace {

// The setter comes as a pointer to a member of VeskObjectClass, so one loop serves both flags and
// every list whose items derive from that class. If the setter is virtual, an item's own override
// still runs through the pointer.
template <class T>
void SetFlag(const VeskOwningList<T>& list, void (VeskObjectClass::*set)(bool), bool value) {
  for (const auto& item : list) (item.get()->*set)(value);
}

// Goes by list order, so with several items selected the earliest in the list wins, not the one
// picked last. An empty list or one with nothing selected gives nullptr, which callers of the
// selected... getters below have to expect.
template <class T>
T* FirstSelected(const VeskOwningList<T>& list) {
  for (const auto& item : list)
    if (item->selected()) return item.get();
  return nullptr;
}

}  // namespace

// ---- selection ----

void VeskBracingModelClass::SetSelectedState(bool state) {
  // Spans, notes, dimensions and walls go through their own SetSelectedState, which can reach
  // further than the item; the remaining lists get the bare flag. Floors, floorings and drawing
  // planes are not touched in this override.
  VeskObjectClass::SetSelectedState(state);
  SetFlag(p_DraftLines, &VeskObjectClass::setSelected, state);
  for (const auto& span : p_DraftSpans) span->SetSelectedState(state);
  SetFlag(p_SpanGroups, &VeskObjectClass::setSelected, state);
  SetFlag(p_ConstructionSpans, &VeskObjectClass::setSelected, state);
  SetFlag(p_Blockings, &VeskObjectClass::setSelected, state);
  SetFlag(p_Pipes, &VeskObjectClass::setSelected, state);
  SetFlag(p_Nodes, &VeskObjectClass::setSelected, state);
  for (const auto& note : p_DraftNotes) note->SetSelectedState(state);
  for (const auto& dimension : p_Dimensions) dimension->SetSelectedState(state);
  for (const auto& wall : p_Walls) wall->SetSelectedState(state);
}

void VeskBracingModelClass::ClearSelected() {
  VeskCommonModelClass::ClearSelected();
  for (const auto& wall : p_Walls) wall->ClearSelected();
}

// Copies the selection into the process flags, so that SetProcessSelected can bring it back after
// the selection has been used for something else. The kind argument is ignored: the same five
// lists are handled whatever is passed.
void VeskBracingModelClass::SetSelectedProcess(DraftElementTypeSet) {
  // Walls first: a wall's flag reaches its nodes, and the nodes' own pass
  // comes last.
  for (const auto& wall : p_Walls) wall->setProcess(wall->selected());
  for (const auto& line : p_DraftLines) line->setProcess(line->selected());
  for (const auto& line : p_ConstructionSpans) line->setProcess(line->selected());
  for (const auto& span : p_DraftSpans) span->setProcess(span->selected());
  for (const auto& node : p_Nodes) node->setProcess(node->selected());
}

// Clears the flags over the same five lists as SetSelectedProcess, again with walls first and
// nodes last, so a wall's flag that reaches its nodes cannot outlast the nodes' own pass.
void VeskBracingModelClass::ReSetSelectedProcess(DraftElementTypeSet) {
  SetFlag(p_Walls, &VeskObjectClass::setProcess, false);
  SetFlag(p_DraftLines, &VeskObjectClass::setProcess, false);
  SetFlag(p_ConstructionSpans, &VeskObjectClass::setProcess, false);
  SetFlag(p_DraftSpans, &VeskObjectClass::setProcess, false);
  SetFlag(p_Nodes, &VeskObjectClass::setProcess, false);
}

// The way back from SetSelectedProcess: an item that was not marked then is deselected here, so
// selections made in between are lost for these four lists.
void VeskBracingModelClass::SetProcessSelected() {
  for (const auto& wall : p_Walls) wall->setSelected(wall->process());
  for (const auto& line : p_DraftLines) line->setSelected(line->process());
  for (const auto& line : p_ConstructionSpans) line->setSelected(line->process());
  for (const auto& span : p_DraftSpans) span->setSelected(span->process());
}

// Only the lists of the two given kinds change; items of other kinds keep their flag, so this adds
// to or takes from a selection and does not replace it. A kind without a branch here does nothing,
// and passing the same kind twice is harmless.
void VeskBracingModelClass::SetSelectedOfKinds(bool state, DraftElementTypeSet kind1, DraftElementTypeSet kind2) {
  auto is = [&](DraftElementTypeSet kind) { return kind == kind1 || kind == kind2; };
  if (is(det_Wall))
    for (const auto& wall : p_Walls) wall->SetSelectedState(state);
  if (is(det_ConstructionSpan)) SetFlag(p_ConstructionSpans, &VeskObjectClass::setSelected, state);
  if (is(det_DraftSpan)) SetFlag(p_DraftSpans, &VeskObjectClass::setSelected, state);
  if (is(det_Blocking)) SetFlag(p_Blockings, &VeskObjectClass::setSelected, state);
  if (is(det_Pipe)) SetFlag(p_Pipes, &VeskObjectClass::setSelected, state);
  if (is(det_Line)) SetFlag(p_DraftLines, &VeskObjectClass::setSelected, state);
}

// Empties the collected lists only; the selected() flags of the items stay as they are, and
// UpdateSelectedItems can collect them again.
void VeskBracingModelClass::ClearSelectedItems() {
  p_SelectedSpans.clear();
  p_SelectedNodes.Clear();
}

// Rebuilds both lists from the flags of the framing spans. The lists hold plain pointers, which is
// why RemoveDraftSpan and RemoveNode empty them when one of their entries goes.
void VeskBracingModelClass::UpdateSelectedItems() {
  ClearSelectedItems();
  std::vector<VeskNodeClass*> nodes;
  for (const auto& span : p_DraftSpans) {
    if (!span->selected()) continue;
    if (std::find(p_SelectedSpans.begin(), p_SelectedSpans.end(), span.get()) == p_SelectedSpans.end())
      p_SelectedSpans.push_back(span.get());
    // An end shared by two spans is taken once: selected spans A-B and B-C give the nodes A, B and
    // C. A node's own selected flag plays no part, and a missing end is skipped.
    for (VeskNodeClass* n : {span->INode(), span->JNode()})
      if (n && std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  }
  // Nodes were gathered in span order, which says nothing about where they lie, so they are sorted
  // before they enter p_SelectedNodes.
  SortAlongFarthestPair(nodes);
  for (VeskNodeClass* n : nodes) p_SelectedNodes.Add(n);
}

VeskBracingWallDataClass* VeskBracingModelClass::selectedWallData() const { return FirstSelected(p_Walls); }
VeskDraftSpanClass* VeskBracingModelClass::selectedDraftSpan() const { return FirstSelected(p_DraftSpans); }
VeskConstructionSpanClass* VeskBracingModelClass::selectedConstructionSpan() const {
  return FirstSelected(p_ConstructionSpans);
}
VeskDraftBlockingClass* VeskBracingModelClass::selectedBlocking() const { return FirstSelected(p_Blockings); }
VeskPipeClass* VeskBracingModelClass::selectedPipe() const { return FirstSelected(p_Pipes); }
VeskDraftNodeClass* VeskBracingModelClass::selectedDraftNode() const { return FirstSelected(p_Nodes); }

bool VeskBracingModelClass::SelectedNodeUsedBy() const {
  // True as soon as one selected node still has a reference; other selected nodes may be free.
  return std::any_of(p_Nodes.begin(), p_Nodes.end(),
                     [](const auto& n) { return n->selected() && n->numberOfReferences() > 0; });
}

// ---- removing ----

void VeskBracingModelClass::ReleaseEndNodes(VeskObjectClass* item, VeskNodeClass* n1, VeskNodeClass* n2) {
  // Both references are dropped before either node is tested, while the item is still alive. A
  // node used by two items falls from 2 references to 1 and stays; one used by this item alone
  // falls to 0 and is freed. When both ends are the same node, the n2 tests skip it, since the
  // second pass would otherwise read a node already freed.
  if (n1) n1->RemoveReference(item);
  if (n2 && n2 != n1) n2->RemoveReference(item);
  if (n1 && n1->numberOfReferences() == 0) RemoveNode(n1);
  if (n2 && n2 != n1 && n2->numberOfReferences() == 0) RemoveNode(n2);
}

namespace {
// Takes the item out of its list (freeing it).
template <class T>
void TakeOut(VeskOwningList<T>& list, const T* item) {
  for (int i = 1; i <= list.count(); ++i)
    if (list.GetItem(i) == item) {
      // Return at once: the delete has freed the item and moved the later ones down a place. The
      // caller's pointer is dead from here on, so anything needed from the item must be read
      // before TakeOut.
      list.Delete(i);
      return;
    }
}
// Walks the list from the start, staying in place past an item removed.
template <class T, class Test, class Remove>
void RemoveEach(VeskOwningList<T>& list, Test test, Remove remove) {
  // The count is read anew on each pass and the place advances only past an item that stays. With
  // A, B, C and B matching, B goes at place 2, C moves to 2 and is tested next. The remove
  // callback must really take the item out, or the loop would never end.
  for (int i = 1; i <= list.count();)
    if (test(list.GetItem(i)))
      remove(list.GetItem(i));
    else
      ++i;
}
}  // namespace

// The order is the one the other removals follow: end nodes are released while the line can still
// name them, then the line is freed, then the numbers are closed up. The pointer passed in must
// not be used afterwards.
void VeskBracingModelClass::RemoveConstructionSpan(VeskConstructionSpanClass* line) {
  ReleaseEndNodes(line, line->INode(), line->JNode());
  TakeOut(p_ConstructionSpans, line);
  RenumberComponents();
  SetModified();
}

void VeskBracingModelClass::RemoveDraftSpan(VeskDraftSpanClass* span) {
  // Several places may hold a plain pointer to this span: the current span, the framing members of
  // its walls and the selected list. Each is cleared before TakeOut frees the span.
  if (currentDraftSpan() == span) setCurrentDraftSpan(nullptr);
  // No wall's members keep a span that goes.
  if (framing())
    for (int r = 1; r <= span->numberOfReferences(); ++r)
      if (auto* wall = dynamic_cast<const VeskBracingWallDataClass*>(span->GetReference(r))) {
        // The member lists are built once by BeginFraming and then relied on until EndFraming, so
        // a span removed in between has to be taken out of each wall it refers to. Erasing with
        // std::remove drops every copy, should one wall be listed twice.
        auto& members = FramingMembersOf(wall);
        members.erase(std::remove(members.begin(), members.end(), span), members.end());
      }
  // One match empties the whole collected selection, not just this span. The count is then 0,
  // which also ends the loop.
  for (int i = 1; i <= numberOfSelectedSpans(); ++i)
    if (GetSelectedSpan(i) == span) ClearSelectedItems();
  ReleaseEndNodes(span, span->INode(), span->JNode());
  TakeOut(p_DraftSpans, span);
  RenumberComponents();
  SetModified();
}

void VeskBracingModelClass::RemoveBlocking(VeskDraftBlockingClass* blocking) {
  ReleaseEndNodes(blocking, blocking->INode(), blocking->JNode());
  TakeOut(p_Blockings, blocking);
  RenumberComponents();
  SetModified();
}

void VeskBracingModelClass::RemovePipe(VeskPipeClass* pipe) {
  ReleaseEndNodes(pipe, pipe->INode(), pipe->JNode());
  TakeOut(p_Pipes, pipe);
  RenumberComponents();
  SetModified();
}

// Everything that points at the wall goes or lets go first: the current wall, copies made from it,
// its wall spans and its draft lines. Only then are its end nodes released and the wall freed.
// Draft lines carry their own points, so they need no node release.
void VeskBracingModelClass::RemoveWallData(VeskBracingWallDataClass* wall) {
  if (currentWallData() == wall) setCurrentWallData(nullptr);
  // No wall keeps a copy's link to a wall that goes.
  for (const auto& other : p_Walls)
    if (other->source() == wall) other->setSource(nullptr);
  // The cast keeps plain framing spans out of this, even when they lie on the wall. A wall span
  // that refers to two walls goes when either of them does.
  RemoveEach(
      p_DraftSpans,
      [&](const VeskDraftSpanClass* s) { return dynamic_cast<const VeskDraftWallSpanClass*>(s) && s->HasAsReference(wall); },
      [&](VeskDraftSpanClass* s) { RemoveDraftSpan(s); });
  // The lines that showed the wall go with it.
  RemoveEach(
      p_DraftLines, [&](const VeskDraftLineClass* l) { return l->HasAsReference(wall); },
      [&](VeskDraftLineClass* l) { TakeOut(p_DraftLines, l); });
  ReleaseEndNodes(wall, wall->INode(), wall->JNode());
  TakeOut(p_Walls, wall);
  RenumberComponents();
  SetModified();
  // Runs after the wall has left p_Walls, so the nodes that stay work out their intersections
  // without it. Nodes of other classes have no such list and are passed over.
  for (const auto& node : p_Nodes)
    if (auto* wallNode = dynamic_cast<VeskBracingNodeClass*>(node.get())) wallNode->UpdateIntersectionList();
}

void VeskBracingModelClass::RemoveDimension(VeskDraftDimensionClass* dimension) {
  for (int end = 1; end <= 2; ++end)
    if (VeskNodeClass* n = dimension->GetByIndex(end)) n->RemoveReference(dimension);
  TakeOut(p_Dimensions, dimension);
  RenumberComponents();
  SetModified();
}

void VeskBracingModelClass::RemoveDraftNotes(VeskDraftNotesClass* note) {
  TakeOut(p_DraftNotes, note);
  RenumberComponents();
  SetModified();
}

// Does not look at the reference count: the caller must know that no item still uses the node.
// ReleaseEndNodes calls this only once the count has reached 0.
void VeskBracingModelClass::RemoveNode(VeskNodeClass* node) {
  if (currentDraftNode() == node) setCurrentDraftNode(nullptr);
  for (int i = 1; i <= p_SelectedNodes.count(); ++i)
    if (p_SelectedNodes.GetItem(i) == node) ClearSelectedItems();
  // The cast is unchecked, so the node has to be a VeskDraftNodeClass, the type p_Nodes owns. A
  // node that is not in the list is left alone.
  TakeOut<VeskDraftNodeClass>(p_Nodes, static_cast<VeskDraftNodeClass*>(node));
  RenumberComponents();
  SetModified();
}

// The current plane is let go before the plane leaves the list. No other plane takes its place
// here.
void VeskBracingModelClass::RemoveDrawingPlane(VeskDrawingPlaneClass* plane) {
  if (p_CurrentPlane.get() == plane) p_CurrentPlane = nullptr;
  TakeOut(p_DrawingPlanes, plane);
  SetModified();
}

void VeskBracingModelClass::RemoveFloorData(VeskBracingFloorDataClass* floor) {
  if (currentFloorData() == floor) setCurrentFloorData(nullptr);
  // Read up front, because the planes are matched by height and the floor is freed further down.
  const double level = floor->floorLevel();
  RemoveEach(
      p_DrawingPlanes,
      [&](VeskDrawingPlaneClass* p) {
        // Only floor planes at this floor's height go with it; planes of another type at the same
        // height stay. The height must differ by less than SameItemTolerance, so a difference of
        // exactly that value does not match.
        return p->planType() == dpt_FloorPlane && std::fabs(p->origin().Y - level) < SameItemTolerance;
      },
      [&](VeskDrawingPlaneClass* p) { RemoveDrawingPlane(p); });
  TakeOut(p_Floors, floor);
  if (p_DrawingPlanes.count() == 0) p_CurrentPlane = nullptr;
  RenumberComponents();
  SetModified();
}

void VeskBracingModelClass::RemoveFlooring(VeskBracingFlooringClass* flooring) {
  TakeOut(p_Floorings, flooring);
  RenumberComponents();
  SetModified();
}

void VeskBracingModelClass::RemoveSpanGroup(VeskBracingSpanGroupClass* group) {
  // The group has to be out of the list before the spans run FixUp, or they could link to it
  // again.
  TakeOut(p_SpanGroups, group);
  // Spans of the group lose their link; their stored name stays.
  for (const auto& span : p_DraftSpans) span->FixUp();
  RenumberComponents();
  SetModified();
}

void VeskBracingModelClass::RemoveDraftWallSpans(const VeskBracingWallDataClass* wall, const VeskObjectClass* opening,
                                                 WallPlaneTypeSet planeType, WallStudTypeSet studType,
                                                 bool selectedState) {
  // Searches afresh after each removal, since RemoveDraftSpan frees the span and shifts the list,
  // so no place or iterator survives. Each pass takes one matching span away, and the loop ends
  // when none is found.
  while (VeskDraftSpanClass* span = FindDraftWallSpan(wall, opening, planeType, studType, selectedState))
    RemoveDraftSpan(span);
}

// Deleting by list place is a change to calculate again.
#define VESK_DELETE_BY_INDEX(Name, Get, Remove)        \
  void VeskBracingModelClass::Name(int index) {        \
    if (auto* item = Get(index)) Remove(item);         \
    SetModified();                                     \
    SetToCalculate();                                  \
  }
// Removing renumbers what follows: after span 3 is deleted, the former span 4 answers to 3. To
// delete several by index, go from the highest down. An index without an item removes nothing, but
// the model is still marked as modified and to be calculated.
VESK_DELETE_BY_INDEX(DeleteConstructionSpan, GetConstructionSpan, RemoveConstructionSpan)
VESK_DELETE_BY_INDEX(DeleteDraftSpan, GetDraftSpan, RemoveDraftSpan)
VESK_DELETE_BY_INDEX(DeletePipe, GetPipe, RemovePipe)
VESK_DELETE_BY_INDEX(DeleteWallData, GetWallData, RemoveWallData)
VESK_DELETE_BY_INDEX(DeleteDimension, GetDimension, RemoveDimension)
#undef VESK_DELETE_BY_INDEX

void VeskBracingModelClass::ClearZeroLengthItems(const VeskSystemDataClass* settings) {
  // Without settings there is no minimum to measure against, so nothing is removed.
  if (!settings || !settings->bracingSystemData()) return;
  // The tests below are strict: with a minimum of 10, an item 9 long goes and one 10 long stays.
  // The Remove methods are used rather than the lists, so end nodes and a short wall's own spans
  // go too.
  const std::int32_t minimum = settings->bracingSystemData()->bracingData.MinimumItemLength;
  RemoveEach(
      p_DraftSpans, [&](const auto* s) { return s->spanLength() < minimum; }, [&](auto* s) { RemoveDraftSpan(s); });
  RemoveEach(
      p_ConstructionSpans, [&](const auto* l) { return l->spanLength() < minimum; },
      [&](auto* l) { RemoveConstructionSpan(l); });
  RemoveEach(
      p_Walls, [&](const auto* w) { return w->wallLength() < minimum; }, [&](auto* w) { RemoveWallData(w); });
}

// ---- converting ----

namespace {
template <class Item>
bool EndPoints(const Item* item, TPoint3D& a, TPoint3D& b) {
  // The points are copied out as values, since the nodes may be freed together with the item. On
  // false, a and b are not filled and must not be used.
  if (!item->INode() || !item->JNode()) return false;
  a = item->INode()->point();
  b = item->JNode()->point();
  return true;
}
}  // namespace

// A wall the creation would refuse: checked before the old item goes.
static bool WallWouldBeRefused(const VeskBracingModelClass& model, const TPoint3D& a, const TPoint3D& b,
                               double length, const VeskSystemDataClass* settings) {
  if (model.FindWallDataOnSamePosition(a, b)) return false;  // that wall is the answer
  // Without settings no minimum applies and the wall is not refused. With a minimum of 50, a 40
  // long line is refused, unless a wall already stands on the same two points.
  return settings && settings->bracingSystemData() &&
         length < settings->bracingSystemData()->bracingData.MinimumItemLength;
}

// The shared path of the conversions: copy the end points, remove the old item, then return an
// item already standing there or create one. Finding first avoids two items on one place. After a
// successful call the old pointer is dead and only the result may be used; a null item or a
// missing end returns nullptr with nothing removed.
template <class Old, class Remove, class Find, class Create>
static auto Convert(Old* item, Remove remove, Find find, Create create) -> decltype(find(TPoint3D{}, TPoint3D{})) {
  TPoint3D a, b;
  if (!item || !EndPoints(item, a, b)) return nullptr;
  remove(item);
  if (auto* existing = find(a, b)) return existing;
  return create(ContinuousItemRequest(a, b));
}

VeskDraftSpanClass* VeskBracingModelClass::ConvertConstructionSpanToDraftSpan(VeskConstructionSpanClass* line) {
  return Convert(
      line, [&](auto* i) { RemoveConstructionSpan(i); },
      [&](const TPoint3D& a, const TPoint3D& b) { return FindDraftSpan(a, b, SameItemTolerance); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddDraftSpan(r); });
}

VeskBracingWallDataClass* VeskBracingModelClass::ConvertConstructionSpanToWall(VeskConstructionSpanClass* line,
                                                                               const VeskSystemDataClass* settings) {
  TPoint3D a, b;
  // Convert removes the line before it creates the wall, so a refusal has to be known here;
  // otherwise the line would be gone with no wall in its place. The length is also read while the
  // line exists.
  if (!line || !EndPoints(line, a, b) || WallWouldBeRefused(*this, a, b, line->spanLength(), settings)) return nullptr;
  return Convert(
      line, [&](auto* i) { RemoveConstructionSpan(i); },
      [&](const TPoint3D& p, const TPoint3D& q) { return FindWallDataOnSamePosition(p, q); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddWallData(r, settings); });
}

VeskConstructionSpanClass* VeskBracingModelClass::ConvertDraftSpanToConstructionSpan(VeskDraftSpanClass* span) {
  return Convert(
      span, [&](auto* i) { RemoveDraftSpan(i); },
      [&](const TPoint3D& a, const TPoint3D& b) { return FindConstructionSpan(a, b, SameItemTolerance); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddConstructionSpan(r); });
}

VeskBracingWallDataClass* VeskBracingModelClass::ConvertDraftSpanToWall(VeskDraftSpanClass* span,
                                                                        const VeskSystemDataClass* settings) {
  TPoint3D a, b;
  // The same test ahead of removal as for a construction line: a span too short to become a wall
  // stays in the plan and the caller gets nullptr.
  if (!span || !EndPoints(span, a, b) || WallWouldBeRefused(*this, a, b, span->spanLength(), settings)) return nullptr;
  return Convert(
      span, [&](auto* i) { RemoveDraftSpan(i); },
      [&](const TPoint3D& p, const TPoint3D& q) { return FindWallDataOnSamePosition(p, q); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddWallData(r, settings); });
}

VeskConstructionSpanClass* VeskBracingModelClass::ConvertWallToConstructionSpan(VeskBracingWallDataClass* wall) {
  return Convert(
      wall, [&](auto* i) { RemoveWallData(i); },
      [&](const TPoint3D& a, const TPoint3D& b) { return FindConstructionSpan(a, b, SameItemTolerance); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddConstructionSpan(r); });
}

// Removing the wall first matters here: its wall spans share p_DraftSpans and leave with it, so
// the search cannot return a span that is about to be freed.
VeskDraftSpanClass* VeskBracingModelClass::ConvertWallToDraftSpan(VeskBracingWallDataClass* wall) {
  return Convert(
      wall, [&](auto* i) { RemoveWallData(i); },
      [&](const TPoint3D& a, const TPoint3D& b) { return FindDraftSpan(a, b, SameItemTolerance); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddDraftSpan(r); });
}

// Unlike the conversions above, the draft line is only read and stays in its list. Its points come
// from pc1 and pc2, as it has no end nodes to ask.
VeskConstructionSpanClass* VeskBracingModelClass::ConvertDraftLineToConstructionSpan(const VeskDraftLineClass* line) {
  if (!line) return nullptr;
  if (auto* existing = FindConstructionSpan(line->pc1, line->pc2, SameItemTolerance)) return existing;
  return CreateAndAddConstructionSpan(ContinuousItemRequest(line->pc1, line->pc2));
}

VeskDraftSpanClass* VeskBracingModelClass::ConvertDraftLineToDraftSpan(const VeskDraftLineClass* line) {
  if (!line) return nullptr;
  if (auto* existing = FindDraftSpan(line->pc1, line->pc2, SameItemTolerance)) return existing;
  return CreateAndAddDraftSpan(ContinuousItemRequest(line->pc1, line->pc2));
}

void VeskBracingModelClass::TranslateSingleDraftNode(VeskObjectClass* item, VeskDraftNodeClass* node, bool move,
                                                     const TPoint3D& offset) {
  if (!node) return;
  constexpr double IgnoredMove = 1.0;  // mm
  // Measures the straight length of the offset, in double. An offset of (0.5, 0, 0.5) is about
  // 0.71 mm and is ignored; (3, 0, 4) is 5 mm and moves the node. A length of exactly 1 mm still
  // counts as no move.
  if (std::sqrt(double(offset.X) * offset.X + double(offset.Y) * offset.Y + double(offset.Z) * offset.Z) <= IgnoredMove)
    return;
  const TPoint3D at = node->point();
  ShiftItemEnd(item, node, {at.X + offset.X, at.Y + offset.Y, at.Z + offset.Z}, move);
}

void VeskBracingModelClass::BeginFraming(bool keepMarks) {
  // Framing may be nested: only the outermost call builds the member lists. An inner call returns
  // at once, so its keepMarks has no effect. Each call needs its own EndFraming.
  if (p_FramingDepth++ > 0) return;
  p_FramingMembers.clear();
  for (const auto& s : p_DraftSpans) {
    // Comes before the cast on purpose: the mark is cleared on every span in the list, not only on
    // wall spans.
    if (!keepMarks) s->setSelected(false);
    auto* span = dynamic_cast<VeskDraftWallSpanClass*>(s.get());
    if (!span) continue;
    // A span is listed under each wall it refers to, so a span shared by two walls appears in both
    // member lists.
    for (int r = 1; r <= span->numberOfReferences(); ++r)
      if (auto* wall = dynamic_cast<const VeskBracingWallDataClass*>(span->GetReference(r)))
        p_FramingMembers[wall].push_back(span);
  }
}

void VeskBracingModelClass::EndFraming() {
  // With a depth of 2, the first call only counts down and the second clears the lists. A call
  // without a matching BeginFraming is ignored, so the depth cannot fall below 0.
  if (p_FramingDepth > 0 && --p_FramingDepth == 0) p_FramingMembers.clear();
}

std::vector<VeskDraftWallSpanClass*>& VeskBracingModelClass::FramingMembersOf(const VeskBracingWallDataClass* wall) {
  // A wall not seen by BeginFraming gets an empty list on first use, which is why this cannot be
  // const. The reference is good only until the outermost EndFraming clears the lists.
  return p_FramingMembers[wall];
}
