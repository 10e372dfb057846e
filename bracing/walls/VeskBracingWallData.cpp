/*
 * Models a wall between two end nodes that owns its bracing panels, openings, fasteners and stud
 * rules, along with an outer and an inner leaf and their height outlines. Links to nodes and
 * library items are held beside wallData, the record that gets saved. Setters change link and
 * record together, then mark the wall modified and ask for calculation or redraw as the change
 * requires. The loaders fill the record and the child lists directly, leaving the library links to
 * FixUp, which must run after loading; StoreSaveData goes the other way and refreshes the record
 * from the live links. The height queries depend on the stored face, which picks the leaf whose
 * edges they read.
 */
#include "VeskBracingWallData.h"

#include <algorithm>
#include <cmath>

#include "BracingIniItems.h"
#include "BracingLibraryLink.h"
#include "BracingNamedLists.h"
#include "BracingRuleFields.h"
#include "VeskLegacyIniFile.h"
#include "VeskBracingFastener.h"
#include "VeskBracingNode.h"
#include "VeskDrawingPlane.h"
#include "VeskFieldTable.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskWallDefinition.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingWallDataClass, VeskSelectableObjectClass)

namespace {

// The enumerator's value is the index into its name table, so table and enum must keep the same
// order. A value beyond the table gives an empty string instead of reading past its end.
template <class E>
QString EnumText(E value) {
  const auto names = VeskEnumNames(E{});
  return std::size_t(value) < names.size() ? QString::fromLatin1(names[std::size_t(value)]) : QString();
}

// The enumerator of the name (case ignored); the value kept otherwise.
template <class E>
void ReadEnum(E& field, const QString& text) {
  const int i = VeskFieldDetail::ReadEnumValue(text, VeskEnumNames(E{}));
  if (i >= 0) field = E(i);
}

// Flag numbers run from 1 to 12, while the arrays start at 0: callers test here first, then index
// with i - 1.
bool InRange(int i) { return i >= 1 && i <= 12; }

}  // namespace

// The two leaves, the two heights and the missing-data set exist from construction on, which is
// why the rest of the class uses them without a null test. The lists start empty.
VeskBracingWallDataClass::VeskBracingWallDataClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_OutWall(std::make_unique<VeskBracingOutWallDataClass>(this)),
      p_InWall(std::make_unique<VeskBracingInWallDataClass>(this)),
      p_OutHeight(std::make_unique<VeskBracingOutWallHeightClass>(this)),
      p_InHeight(std::make_unique<VeskBracingInWallHeightClass>(this)),
      p_MissingData(std::make_unique<WallDataSetClass>(this)) {}
// The face plane is the wall's own: never saved, rebuilt on demand.

VeskBracingWallDataClass::~VeskBracingWallDataClass() {
  // Voids look up at the wall while they go.
  p_Bracings.Clear();
  p_Openings.Clear();
}

// ---- end nodes ----

VeskNodeClass* VeskBracingWallDataClass::GetNode(int index) const {
  return index == 1 ? p_INode.get() : index == 2 ? p_JNode.get() : nullptr;
}

// A null node drops the link but keeps the stored index, which stays in wallData until
// StoreSaveData writes 0 for the absent end. An index other than 1 or 2 changes neither end.
void VeskBracingWallDataClass::SetNode(int index, VeskNodeClass* node) {
  if (index == 1) {
    p_INode = node;
    if (node) wallData.INodeIndex = node->number();
  } else if (index == 2) {
    p_JNode = node;
    if (node) wallData.JNodeIndex = node->number();
  }
  SetBaseRectangle();
}

// Both ends are read into locals first, because p_INode is overwritten before p_JNode is assigned.
// The stored indices are swapped as well, so record and links still agree.
void VeskBracingWallDataClass::SwapEnds() {
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  p_INode = j;
  p_JNode = i;
  std::swap(wallData.INodeIndex, wallData.JNodeIndex);
  // Runs after the swap, so the nodes update with the wall's new direction in place. The
  // dynamic_cast yields null for a missing end, and for a node of another class, and both are
  // passed over.
  for (VeskNodeClass* node : {i, j})
    if (auto* wallNode = dynamic_cast<VeskBracingNodeClass*>(node)) wallNode->UpdateIntersectionList();
  SetModified();
}

// ---- make-up ----

void VeskBracingWallDataClass::setWallDefinition(VeskBracingWallDefinitionClass* value) {
  // Must be read before Relink: wallType works from p_WallDefinition, so afterwards the old
  // make-up can no longer be told.
  const WallTypeSet before = wallType();
  // When Relink reports no change the setter stops here, leaving the stored name, the stud rules
  // and the modified state alone.
  if (!bracing_links::Relink(*this, p_WallDefinition, value)) return;
  // A leaf the new make-up lacks has no faces to frame.
  const WallTypeSet after = wallType();
  // Acts on the change of type, not on the type itself. Going from leaves of 110 and 90 to 0 and
  // 90 turns wt_Full into wt_Inside and clears both front faces; exchanging one inside-only
  // make-up for another clears nothing.
  if (after == wt_Inside && before != wt_Inside)
    for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_FrontIn}) ClearStudRule(face);
  // The mirror case: with the inner leaf gone, the two back faces lose their stud rules.
  if (after == wt_Outside && before != wt_Outside)
    for (WallPlaneTypeSet face : {wpt_BackIn, wpt_BackOut}) ClearStudRule(face);
  // Cleared by the user: the name goes too, so no later save brings it back.
  wallData.WallDefinitionName.Assign(value ? value->name() : QString());
  // A real definition settles the name that was recorded as missing. Clearing the link with null
  // leaves that record as it is.
  if (value) p_MissingData->setWallDefinitionName(QString());
  SetBaseRectangle();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Changing the group also changes the fastener: the group's first one is taken, or none when the
// group is cleared. Code that wants another fastener must therefore call setFastener after this,
// not before.
void VeskBracingWallDataClass::setFastenerGroup(VeskBracingFastenerGroupClass* value) {
  if (!bracing_links::Relink(*this, p_FastenerGroup, value)) return;
  // Assigned directly and not through setFastener, so the wall is marked and recalculated once, at
  // the end, when both names are up to date.
  p_Fastener = value ? value->GetFastener(1) : nullptr;
  if (value) p_MissingData->setFastenerGroupName(QString());
  if (p_Fastener) p_MissingData->setFastenerName(QString());
  // Cleared by the user: the names go too, so no later save brings them back.
  wallData.FastenerGroupName.Assign(value ? value->name() : QString());
  // A group without a first fastener stores an empty name here, so the previous group's fastener
  // name cannot linger beside the new group.
  wallData.FastenerName.Assign(p_Fastener ? p_Fastener->name() : QString());
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Changes the fastener alone; the group link and its stored name stay as they are.
void VeskBracingWallDataClass::setFastener(VeskBracingFastenerClass* value) {
  if (!bracing_links::Relink(*this, p_Fastener, value)) return;
  wallData.FastenerName.Assign(value ? value->name() : QString());
  if (value) p_MissingData->setFastenerName(QString());
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Without a make-up, each leaf and the gap count as 10, so an undefined wall is 30 thick and can
// still be given a shape.
std::int32_t VeskBracingWallDataClass::outThickness() const {
  return p_WallDefinition ? p_WallDefinition->outThickness() : 10;
}
std::int32_t VeskBracingWallDataClass::inThickness() const {
  return p_WallDefinition ? p_WallDefinition->inThickness() : 10;
}
std::int32_t VeskBracingWallDataClass::gapThickness() const {
  return p_WallDefinition ? p_WallDefinition->gapThickness() : 10;
}

// With a single leaf the gap does not count: leaves of 0 and 90 with a gap of 40 give 90, while
// 110 and 90 with the same gap give 240. Two leaves of 0 fall through to the sum and leave the gap
// alone.
std::int32_t VeskBracingWallDataClass::wallThickness() const {
  const std::int32_t o = outThickness(), i = inThickness();
  if (o == 0 && i > 0) return i;
  if (o > 0 && i == 0) return o;
  return o + gapThickness() + i;
}

// Uses the same zero tests as wallThickness, and the two must stay in step. Two leaves of 0 count
// as wt_Full, as does a wall with no make-up.
WallTypeSet VeskBracingWallDataClass::wallType() const {
  if (!p_WallDefinition) return wt_Full;
  const std::int32_t o = outThickness(), i = inThickness();
  if (o == 0 && i > 0) return wt_Inside;
  if (o > 0 && i == 0) return wt_Outside;
  return wt_Full;
}

// Straight distance between the end nodes in three dimensions, so a difference in level lengthens
// the wall: offsets of 3000, 4000 and 0 give 5000, and a Z offset would add to that.
double VeskBracingWallDataClass::actualWallLength() const {
  // A wall missing a node has no length; nothing reads the missing node.
  if (!hasBothNodes()) return 0;
  // The first operand of each difference is widened to double, so the subtraction itself cannot
  // overflow an integer type when the nodes lie far apart.
  const TPoint3D a = INode()->point(), b = JNode()->point();
  const double dx = double(a.X) - b.X, dy = double(a.Y) - b.Y, dz = double(a.Z) - b.Z;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // A length that is not finite is reported as 0, the same answer as for a missing node, so
  // callers have one case to test.
  return std::isfinite(length) ? length : 0;
}

// Rounds to a whole number, with halves going to the even neighbour in the default rounding mode
// (2.5 gives 2). The cap comes before the cast, because converting a double too large for int32 is
// undefined.
std::int32_t VeskBracingWallDataClass::wallLength() const {
  const double length = std::nearbyint(actualWallLength());
  return std::int32_t(std::min(length, double(INT32_MAX)));
}

// ---- stored data ----

void VeskBracingWallDataClass::setDescription(const QString& value) {
  // A description affects neither results nor drawing, so the wall is marked modified and nothing
  // more.
  if (VeskStoreText(wallData.Description, value)) SetModified();
}

// The type bears on the calculation and not on the picture, hence no redraw; setWallPlaneType does
// the reverse.
void VeskBracingWallDataClass::setFastenerType(FastenerTypeSet value) {
  if (!VeskStoreValue(wallData.FastenerType, value)) return;
  SetModified();
  SetToCalculate();
}

// Besides the face shown, this value decides which leaf topWallEdge and bottomWallEdge return, so
// height queries can give other answers after the call.
void VeskBracingWallDataClass::setWallPlaneType(WallPlaneTypeSet value) {
  if (!VeskStoreValue(wallData.WallPlaneType, value)) return;
  SetModified();
  SetToRedraw();
}

// An index outside 1 to 12 reads as false here and is ignored by the setter. GetDataSame and
// SetDataSame keep the same rule.
bool VeskBracingWallDataClass::GetDataChanged(int i) const { return InRange(i) && wallData.DataChanged[i - 1]; }
void VeskBracingWallDataClass::SetDataChanged(int i, bool value) {
  if (InRange(i)) wallData.DataChanged[i - 1] = value;
}
bool VeskBracingWallDataClass::GetDataSame(int i) const { return InRange(i) && wallData.DataSame[i - 1]; }
void VeskBracingWallDataClass::SetDataSame(int i, bool value) {
  if (InRange(i)) wallData.DataSame[i - 1] = value;
}

// ---- heights ----

VeskBracingWallEdgeClass* VeskBracingWallDataClass::topWallEdge() const {
  // Both back faces use the inner leaf's heights; any other face uses the outer leaf's. The cast
  // below fixes the type of the conditional expression, to which the other arm then converts.
  const bool back = wallData.WallPlaneType == wpt_BackIn || wallData.WallPlaneType == wpt_BackOut;
  return back ? static_cast<VeskBracingWallEdgeClass*>(p_InHeight->topEdge()) : p_OutHeight->topEdge();
}

VeskBracingWallEdgeClass* VeskBracingWallDataClass::bottomWallEdge() const {
  const bool back = wallData.WallPlaneType == wpt_BackIn || wallData.WallPlaneType == wpt_BackOut;
  return back ? static_cast<VeskBracingWallEdgeClass*>(p_InHeight->bottomEdge()) : p_OutHeight->bottomEdge();
}

// The distance d is measured along the wall, and the edge is given the rounded wallLength to
// relate it to. A wall missing a node passes a length of 0.
std::int32_t VeskBracingWallDataClass::TopHeightOnDistance(std::int32_t d) const {
  return topWallEdge()->HeightOnDistance(d, wallLength());
}

std::int32_t VeskBracingWallDataClass::BottomHeightOnDistance(std::int32_t d) const {
  return bottomWallEdge()->HeightOnDistance(d, wallLength());
}

// The four heights come from one leaf, the one chosen by the stored face, so top and bottom always
// belong together.
void VeskBracingWallDataClass::FaceEdgeHeights(double& topStart, double& topEnd, double& bottomStart,
                                               double& bottomEnd) const {
  topStart = topWallEdge()->startHeight();
  topEnd = topWallEdge()->endHeight();
  bottomStart = bottomWallEdge()->startHeight();
  bottomEnd = bottomWallEdge()->endHeight();
}

// ---- panels and openings ----

namespace {

template <class T>
int CountSelected(const VeskOwningList<T>& list) {
  return int(std::count_if(list.begin(), list.end(), [](const auto& item) { return item->selected(); }));
}

// Finds the farthest right-hand end, starting from startX. Gaps between items are not offered:
// with items at 0 (length 900) and 2400 (length 1200) the answer is 3600, not 900. The sum is made
// in 64 bits, since position plus length may exceed int32.
template <class T>
std::int32_t NextPositionX(const VeskOwningList<T>& list, std::int32_t startX, std::int32_t endX) {
  std::int64_t x = startX;
  for (const auto& item : list) x = std::max<std::int64_t>(x, std::int64_t(item->positionX()) + item->length());
  // Past endX the answer is 0, meaning no room is left. An end exactly on endX is still returned.
  return x > endX ? 0 : std::int32_t(x);
}

}  // namespace

int VeskBracingWallDataClass::numberOfSelectedWallBracings() const { return CountSelected(p_Bracings); }
int VeskBracingWallDataClass::numberOfSelectedWallOpenings() const { return CountSelected(p_Openings); }

VeskBracingWallBracingClass* VeskBracingWallDataClass::CreateAndAddWallBracing() {
  auto panel = std::make_unique<VeskBracingWallBracingClass>(this);
  // Named before it joins the list, so the search for a free name does not meet the new panel
  // itself.
  panel->setName(GetNextWallBracingName(QStringLiteral("Bracing")));
  auto* added = p_Bracings.Add(std::move(panel));
  // Numbers start at 1, so the count after adding is the new panel's number. The list owns the
  // panel; the returned pointer is only a borrowed one.
  added->setNumber(p_Bracings.count());
  SetModified();
  SetToCalculate();
  return added;
}

// Follows the same steps as for a panel, and asks for a redraw as well.
VeskBracingWallOpeningClass* VeskBracingWallDataClass::CreateAndAddWallOpening() {
  auto opening = std::make_unique<VeskBracingWallOpeningClass>(this);
  opening->setName(GetNextWallOpeningName(QStringLiteral("Opening")));
  auto* added = p_Openings.Add(std::move(opening));
  added->setNumber(p_Openings.count());
  SetModified();
  SetToCalculate();
  SetToRedraw();
  return added;
}

QString VeskBracingWallDataClass::GetNextWallBracingName(const QString& base) const {
  return bracing_names::NextFreeName(p_Bracings, base);
}

QString VeskBracingWallDataClass::GetNextWallOpeningName(const QString& base) const {
  return bracing_names::NextFreeName(p_Openings, base);
}

bool VeskBracingWallDataClass::WallBracingNameAlreadyExists(const QString& name,
                                                            const VeskBracingWallBracingClass* except) const {
  return VeskNameTaken(p_Bracings, name, except);
}

bool VeskBracingWallDataClass::WallOpeningNameAlreadyExists(const QString& name,
                                                            const VeskBracingWallOpeningClass* except) const {
  return VeskNameTaken(p_Openings, name, except);
}

void VeskBracingWallDataClass::RemoveWallBracing(VeskBracingWallBracingClass* panel) {
  // A pointer that is not in the list ends the call with the wall unmarked. After a successful
  // removal the caller must not use the pointer again.
  if (!p_Bracings.Remove(panel)) return;
  SetModified();
  SetToCalculate();
}

void VeskBracingWallDataClass::RemoveWallOpening(VeskBracingWallOpeningClass* opening) {
  // The studs framed around it go with the framing spans, once they exist.
  if (!p_Openings.Remove(opening)) return;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskBracingWallDataClass::RemoveSelectedWallBracings() {
  p_Bracings.RemoveIf([](const VeskBracingWallBracingClass* panel) { return panel->selected(); });
  SetModified();
  SetToCalculate();
}

void VeskBracingWallDataClass::RemoveSelectedWallOpenings() {
  p_Openings.RemoveIf([](const VeskBracingWallOpeningClass* opening) { return opening->selected(); });
  SetModified();
  SetToCalculate();
}

void VeskBracingWallDataClass::SelecteAllWallBracings(bool state) {
  for (const auto& panel : p_Bracings) panel->setSelected(state);
}

void VeskBracingWallDataClass::SelecteAllWallOpenings(bool state) {
  for (const auto& opening : p_Openings) opening->setSelected(state);
}

// Touches the selected panels only; the others keep their lock. A locked panel is then passed over
// by MoveSelectedElements.
void VeskBracingWallDataClass::SetWallBracingsLocked(bool state) {
  for (const auto& panel : p_Bracings)
    if (panel->selected()) panel->setLocked(state);
}

void VeskBracingWallDataClass::SetWallOpeningsLocked(bool state) {
  for (const auto& opening : p_Openings)
    if (opening->selected()) opening->setLocked(state);
}

std::int32_t VeskBracingWallDataClass::GetNextWallBracingPositionX() const {
  return NextPositionX(p_Bracings, startX(), endX());
}

std::int32_t VeskBracingWallDataClass::GetNextWallOpeningPositionX() const {
  return NextPositionX(p_Openings, startX(), endX());
}

// An arrow key becomes a step of 100 along one axis, with up as positive Y: Key_Left asks for 150
// from a position of 250. Other keys return before anything is moved.
void VeskBracingWallDataClass::MoveElement(int key, VeskBracingVoidClass* element, WallDataElementTypeSet kind) {
  TPoint delta;
  switch (key) {
    case Qt::Key_Left:
      delta.X = -100;
      break;
    case Qt::Key_Right:
      delta.X = 100;
      break;
    case Qt::Key_Up:
      delta.Y = 100;
      break;
    case Qt::Key_Down:
      delta.Y = -100;
      break;
    default:
      return;
  }
  MoveElement(delta, element, kind);
}

void VeskBracingWallDataClass::MoveElement(const TPoint& delta, VeskBracingVoidClass* element,
                                           WallDataElementTypeSet kind) {
  if (!element || (kind != wdet_Bracing && kind != wdet_Opening)) return;
  // The void's setters refuse what would leave the wall.
  const auto shifted = [](std::int32_t value, std::int32_t by) {
    // Adds in 64 bits and clamps to the int32 range, so a position near the limit stays at the
    // limit and does not wrap round to the other sign.
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(value) + by, INT32_MIN, INT32_MAX));
  };
  // The axes are handled apart: a zero step skips its setter, and a refused X move does not hold
  // back the Y move.
  if (delta.X != 0) element->setPositionX(shifted(element->positionX(), delta.X));
  if (delta.Y != 0) element->setPositionY(shifted(element->positionY(), delta.Y));
}

// The two lists hold different classes, so the inner lambda is generic and is instantiated for
// each. A kind other than panel or opening matches neither line and does nothing.
template <class Move>
void VeskBracingWallDataClass::ForSelectedUnlocked(WallDataElementTypeSet kind, Move move) {
  const auto each = [&](const auto& list) {
    for (const auto& element : list)
      if (element->selected() && !element->locked()) move(element.get());
  };
  if (kind == wdet_Bracing) each(p_Bracings);
  if (kind == wdet_Opening) each(p_Openings);
}

void VeskBracingWallDataClass::MoveSelectedElements(int key, WallDataElementTypeSet kind) {
  ForSelectedUnlocked(kind, [&](VeskBracingVoidClass* v) { MoveElement(key, v, kind); });
}

void VeskBracingWallDataClass::MoveSelectedElements(const TPoint& delta, WallDataElementTypeSet kind) {
  ForSelectedUnlocked(kind, [&](VeskBracingVoidClass* v) { MoveElement(delta, v, kind); });
}

// Both sides are included, so where two openings meet at d the one earlier in the list is
// returned.
VeskBracingWallOpeningClass* VeskBracingWallDataClass::FindWallOpeningOnDistanceX(std::int32_t d) const {
  for (const auto& opening : p_Openings)
    if (opening->left() <= d && d <= opening->right()) return opening.get();
  return nullptr;
}

// Looks for an opening whose positionX lies from ds to de and whose height range contains h,
// limits included. The opening's width plays no part, and the first match in list order wins.
VeskBracingWallOpeningClass* VeskBracingWallDataClass::FindWallOpeningOnRegionX(std::int32_t ds, std::int32_t de,
                                                                               std::int32_t h) const {
  for (const auto& opening : p_Openings)
    if (ds <= opening->positionX() && opening->positionX() <= de && opening->bottom() <= h && h <= opening->top())
      return opening.get();
  return nullptr;
}

// Shared search for the nearest opening above or below. The gap runs from the facing edges: for an
// opening with its top at 2100, others with bottoms at 2400 and 2700 have gaps of 300 and 600, and
// the first is returned. The candidate test decides which openings count horizontally.
template <class Candidate>
VeskBracingWallOpeningClass* VeskBracingWallDataClass::ClosestOpening(const VeskBracingWallOpeningClass* opening,
                                                                      bool above, Candidate candidate) const {
  if (!opening) return nullptr;
  VeskBracingWallOpeningClass* best = nullptr;
  std::int64_t bestGap = 0;
  for (const auto& other : p_Openings) {
    if (other.get() == opening || !candidate(other.get())) continue;
    // Taken in 64 bits, since the difference of two int32 heights may not fit in 32.
    const std::int64_t gap = above ? std::int64_t(other->bottom()) - opening->top()
                                   : std::int64_t(opening->bottom()) - other->top();
    // Openings that touch or overlap in height, or lie on the other side, have a gap of 0 or less
    // and are not candidates.
    if (gap <= 0) continue;
    // The strict comparison keeps the earlier opening in the list when two gaps are equal.
    if (!best || gap < bestGap) {
      best = other.get();
      bestGap = gap;
    }
  }
  return best;
}

VeskBracingWallOpeningClass* VeskBracingWallDataClass::FindClosestWallOpeningAboveOnDistanceX(
    const VeskBracingWallOpeningClass* opening, std::int32_t d) const {
  // Here d must lie strictly between the sides, unlike FindWallOpeningOnDistanceX: a position
  // exactly on an opening's edge does not count as under it.
  return ClosestOpening(opening, true, [d](const VeskBracingWallOpeningClass* o) { return o->left() < d && d < o->right(); });
}

VeskBracingWallOpeningClass* VeskBracingWallDataClass::FindClosestWallOpeningBelowOnDistanceX(
    const VeskBracingWallOpeningClass* opening, std::int32_t d) const {
  return ClosestOpening(opening, false, [d](const VeskBracingWallOpeningClass* o) { return o->left() < d && d < o->right(); });
}

namespace {

// True when the left or the right edge lies from ds to de, limits included: for 1000 to 2000, an
// opening from 800 to 1000 counts through its right edge.
bool EndWithin(const VeskBracingWallOpeningClass* o, std::int32_t ds, std::int32_t de) {
  return (ds <= o->left() && o->left() <= de) || (ds <= o->right() && o->right() <= de);
}

}  // namespace

VeskBracingWallOpeningClass* VeskBracingWallDataClass::FindClosestWallOpeningAboveOnRegionX(
    const VeskBracingWallOpeningClass* opening, std::int32_t ds, std::int32_t de) const {
  // Capturing by reference is sound because ClosestOpening uses the test before it returns and
  // does not keep it.
  return ClosestOpening(opening, true, [&](const VeskBracingWallOpeningClass* o) { return EndWithin(o, ds, de); });
}

VeskBracingWallOpeningClass* VeskBracingWallDataClass::FindClosestWallOpeningBelowOnRegionX(
    const VeskBracingWallOpeningClass* opening, std::int32_t ds, std::int32_t de) const {
  return ClosestOpening(opening, false, [&](const VeskBracingWallOpeningClass* o) { return EndWithin(o, ds, de); });
}

// Finds the counterpart of a void at a scaled distance along the wall. The ratio applies to X
// alone, while height and void type must match exactly: a void at 1200 with ratio 1.5 is looked
// for at 1800. Panels are searched before openings.
VeskBracingVoidClass* VeskBracingWallDataClass::FindVoidOnSamePosition(const VeskBracingVoidClass* v,
                                                                       double ratio) const {
  if (!v) return nullptr;
  const double scaled = std::nearbyint(v->positionX() * ratio);
  // Stays in double from here on. A ratio that is infinite or not a number ends the search, and no
  // conversion to an integer is made that could be out of range.
  if (!std::isfinite(scaled)) return nullptr;
  const auto same = [&](const VeskBracingVoidClass* other) {
    return other->bracingVoidType() == v->bracingVoidType() && double(other->positionX()) == scaled &&
           other->positionY() == v->positionY();
  };
  for (const auto& panel : p_Bracings)
    if (same(panel.get())) return panel.get();
  for (const auto& opening : p_Openings)
    if (same(opening.get())) return opening.get();
  return nullptr;
}

// Resets the calculated forces of panels and openings. Until new ones are set, a panel's
// tieDownVerdict compares a demand of 0.
void VeskBracingWallDataClass::ClearWallVoidsForces() {
  for (const auto& panel : p_Bracings) {
    panel->setLoadedForce(0);
    panel->setTieDownForce(0);
  }
  for (const auto& opening : p_Openings) {
    opening->setLoadedForce(0);
    opening->setTieDownForce(0);
  }
}

double VeskBracingWallDataClass::totalRating() const {
  // A wall missing a node is no wall: its panels resist nothing.
  if (wallLength() == 0) return 0;
  // The sum of the panels' own ratings in kN: panels 900 and 1200 long with a capacity of 6 kN per
  // metre give 5.4 + 7.2 = 12.6.
  double total = 0;
  for (const auto& panel : p_Bracings) total += panel->rating();
  return total;
}

// ---- fasteners and rules ----

VeskBracingWallFastenerClass* VeskBracingWallDataClass::CreateAndAddWallFastener() {
  // Only adds and numbers the fastener. The wall is not marked modified and no calculation is
  // asked for, unlike when a panel or opening is added.
  auto* added = p_Fasteners.Add(std::make_unique<VeskBracingWallFastenerClass>(this));
  added->setNumber(p_Fasteners.count());
  return added;
}

// Orders by distance along the wall, smallest first. The fasteners' numbers do not follow;
// RenumberComponents brings them back in line with the list.
void VeskBracingWallDataClass::SortWallFasteners() {
  p_Fasteners.Sort([](const VeskBracingWallFastenerClass* a, const VeskBracingWallFastenerClass* b) {
    return a->distance() < b->distance();
  });
}

// Distance, kind and library fastener must all agree. A null fastener is a valid request and finds
// a wall fastener that has none linked.
VeskBracingWallFastenerClass* VeskBracingWallDataClass::FindWallFastener(std::int32_t distance,
                                                                         WallFastenerTypeSet kind,
                                                                         const VeskBracingFastenerClass* fastener) const {
  for (const auto& f : p_Fasteners)
    if (f->distance() == distance && f->fastenerType() == kind && f->fastener() == fastener) return f.get();
  return nullptr;
}

// List positions start at 1, so a result above 0 means the fastener was found. The value returned
// is the position it held before deletion; those after it have moved down by one.
int VeskBracingWallDataClass::RemoveWallFastener(VeskBracingWallFastenerClass* wallFastener) {
  const int i = p_Fasteners.IndexOf(wallFastener);
  if (i > 0) p_Fasteners.Delete(i);
  return i;
}

// Switches the face's rules off without deleting them, then does the same for the rules held by
// the openings.
void VeskBracingWallDataClass::ClearStudRule(WallPlaneTypeSet face) {
  if (VeskBracingWallStudRulesClass* rules = FindStudRules(face)) rules->setApply(false);
  for (const auto& opening : p_Openings) opening->ClearStudRule(face);
}

// Returns null when the face has no rules, which callers must test for, as ClearStudRule does.
VeskBracingWallStudRulesClass* VeskBracingWallDataClass::FindStudRules(WallPlaneTypeSet face) const {
  for (const auto& rules : p_StudRules)
    if (rules->wallPlaneType() == face) return rules.get();
  return nullptr;
}

bool VeskBracingWallDataClass::FastenerIsUsed(const VeskBracingFastenerClass* fastener) const {
  // Without this test a null argument would match a wall, panel or opening that has no fastener
  // and be reported as used.
  if (!fastener) return false;
  if (p_Fastener.get() == fastener) return true;
  for (const auto& panel : p_Bracings)
    if (panel->fastener() == fastener) return true;
  for (const auto& opening : p_Openings)
    if (opening->fastener() == fastener) return true;
  return false;
}

// ---- life cycle ----

void VeskBracingWallDataClass::setProcess(bool value) {
  // The flag is passed on to the end nodes, so a wall taken into a calculation brings its nodes
  // with it. A missing end is skipped.
  VeskSelectableObjectClass::setProcess(value);
  for (VeskNodeClass* node : {INode(), JNode()})
    if (node) node->setProcess(value);
}

// Empties the four lists. The leaves, heights and missing-data set are single parts made in the
// constructor and stay.
void VeskBracingWallDataClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Bracings.Clear();
  p_Openings.Clear();
  p_Fasteners.Clear();
  p_StudRules.Clear();
}

void VeskBracingWallDataClass::SetToRedraw() {
  // modifySelf doubles as a guard against re-entry: it is off while the children are told to
  // redraw, so a call that comes back to the wall in the meantime returns here.
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetToRedraw();
  setModifySelf(false);
  for (const auto& panel : p_Bracings) panel->SetToRedraw();
  for (const auto& opening : p_Openings) opening->SetToRedraw();
  p_OutWall->SetToRedraw();
  p_InWall->SetToRedraw();
  // Can be set to true outright, because the test at the top lets the call through only when it
  // was true.
  setModifySelf(true);
}

void VeskBracingWallDataClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  SetBaseRectangle();
  for (const auto& panel : p_Bracings) panel->FixUp();
  for (const auto& opening : p_Openings) opening->FixUp();
  // Linking changes nothing the user did: the wall is not marked modified.
  const bool modifySelfWas = modifySelf();
  // With the flag off, SetToRedraw also returns at once, so the linking below starts no redraw
  // through the wall. The earlier value is put back at the end, not simply true, since a caller
  // may already have switched it off.
  setModifySelf(false);
  FixUpWallDefinition();
  FixUpFastener();
  for (const auto& fastener : p_Fasteners) fastener->FixUp();
  UpdateDrawingPlane(wallData.WallPlaneType);
  setModifySelf(modifySelfWas);
}

void VeskBracingWallDataClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  // Nodes are treated differently from the library names below: an absent node is stored as 0, and
  // the number is read afresh because nodes may have been renumbered since SetNode.
  wallData.INodeIndex = INode() ? INode()->number() : 0;
  wallData.JNodeIndex = JNode() ? JNode()->number() : 0;
  // Until the library links are made at fix-up, an unlinked name is kept:
  // emptying it would lose it at the next save.
  if (p_WallDefinition) wallData.WallDefinitionName.Assign(p_WallDefinition->name());
  // Both names are written under the group's link. A linked group with no fastener stores an empty
  // fastener name, while an unlinked group leaves both names untouched.
  if (p_FastenerGroup) {
    wallData.FastenerGroupName.Assign(p_FastenerGroup->name());
    wallData.FastenerName.Assign(p_Fastener ? p_Fastener->name() : QString());
  }
}

// Gives each list its own numbering from 1 in list order, so a panel and an opening may carry the
// same number.
void VeskBracingWallDataClass::RenumberComponents() {
  int n = 0;
  for (const auto& panel : p_Bracings) panel->setNumber(++n);
  n = 0;
  for (const auto& opening : p_Openings) opening->setNumber(++n);
  n = 0;
  for (const auto& fastener : p_Fasteners) fastener->setNumber(++n);
}

// ---- persistence ----

void VeskBracingWallDataClass::SaveIt(VeskMemoryStream& stream) {
  // Base data first, then the record; RestoreIt must read in this same order. wallData is written
  // as it stands, so its names and node numbers are as fresh as the last StoreSaveData or setter
  // made them.
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, wallData);
}

void VeskBracingWallDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, wallData, "VeskBracingWallDataClass");
}

// Writes the owned parts, the four lists before the single ones. All stud rules are included here,
// while SaveXMLObjects leaves out those that have not changed.
void VeskBracingWallDataClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Bracings, stream);
  VeskSaveItems(p_Openings, stream);
  VeskSaveItems(p_Fasteners, stream);
  VeskSaveItems(p_StudRules, stream);
  p_OutWall->SaveIt(stream);
  p_InWall->SaveIt(stream);
  p_OutHeight->SaveIt(stream);
  p_InHeight->SaveIt(stream);
  p_MissingData->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBracingWallDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // Every attribute, defaults included.
  const auto& d = wallData;
  attributes.AddBoolean(QStringLiteral("LoadBearing"), d.LoadBearing);
  attributes.AddInteger(QStringLiteral("INodeIndex"), d.INodeIndex);
  attributes.AddInteger(QStringLiteral("JNodeIndex"), d.JNodeIndex);
  attributes.AddReal(QStringLiteral("WallWeight"), d.WallWeight);
  attributes.AddReal(QStringLiteral("RoofAndFloorLoad"), d.RoofAndFloorLoad);
  attributes.AddBoolean(QStringLiteral("ApplyFastener"), d.ApplyFastener);
  attributes.AddText(QStringLiteral("FastenerGroupName"), d.FastenerGroupName.ToString());
  attributes.AddText(QStringLiteral("FastenerName"), d.FastenerName.ToString());
  attributes.AddInteger(QStringLiteral("FastenerSpacing"), d.FastenerSpacing);
  attributes.AddBoolean(QStringLiteral("IsSupportWall"), d.IsSupportWall);
  attributes.AddBoolean(QStringLiteral("Transparent"), d.Transparent);
  // Enum names go through Add and are read back by ReadEnum as they are, whereas values written
  // with AddText pass through DecodeXMLText on the way in.
  attributes.Add(QStringLiteral("PlasterType"), EnumText(d.PlasterType));
  attributes.Add(QStringLiteral("FastenerType"), EnumText(d.FastenerType));
  attributes.AddText(QStringLiteral("WallDefinitionName"), d.WallDefinitionName.ToString());
  attributes.AddText(QStringLiteral("Description"), d.Description.ToString());
  attributes.Add(QStringLiteral("WallPlaneType"), EnumText(d.WallPlaneType));
}

void VeskBracingWallDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& panel : p_Bracings) panel->SaveToXML(writer);
  for (const auto& opening : p_Openings) opening->SaveToXML(writer);
  for (const auto& fastener : p_Fasteners) fastener->SaveToXML(writer);
  // Unchanged stud rules are left out of the XML, so on reading, a face without an entry simply
  // has none restored from it.
  for (const auto& rules : p_StudRules)
    if (rules->hasChanged()) rules->SaveToXML(writer);
  p_OutHeight->SaveToXML(writer);
  p_InHeight->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingWallDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record and not through the setters, so reading a file neither
  // marks the wall modified nor starts a calculation. Library names are only stored here; FixUp
  // makes the links. An enum name that is not recognised keeps the value already there.
  auto& d = wallData;
  const auto is = [&](const char16_t* text) { return VeskSameText(name, text); };
  if (is(u"LoadBearing"))
    d.LoadBearing = XMLTextToBoolean(value);
  else if (is(u"INodeIndex"))
    d.INodeIndex = XMLTextToInteger(value);
  else if (is(u"JNodeIndex"))
    d.JNodeIndex = XMLTextToInteger(value);
  else if (is(u"WallWeight"))
    d.WallWeight = XMLTextToReal(value);
  else if (is(u"RoofAndFloorLoad"))
    d.RoofAndFloorLoad = XMLTextToReal(value);
  else if (is(u"ApplyFastener"))
    d.ApplyFastener = XMLTextToBoolean(value);
  else if (is(u"FastenerGroupName"))
    d.FastenerGroupName.Assign(DecodeXMLText(value));
  else if (is(u"FastenerName"))
    d.FastenerName.Assign(DecodeXMLText(value));
  else if (is(u"FastenerSpacing"))
    d.FastenerSpacing = XMLTextToInteger(value);
  else if (is(u"IsSupportWall"))
    d.IsSupportWall = XMLTextToBoolean(value);
  else if (is(u"Transparent"))
    d.Transparent = XMLTextToBoolean(value);
  else if (is(u"PlasterType"))
    ReadEnum(d.PlasterType, value);
  else if (is(u"FastenerType"))
    ReadEnum(d.FastenerType, value);
  else if (is(u"WallDefinitionName"))
    d.WallDefinitionName.Assign(DecodeXMLText(value));
  else if (is(u"Description"))
    d.Description.Assign(DecodeXMLText(value));
  else if (is(u"WallPlaneType"))
    ReadEnum(d.WallPlaneType, value);
  else if (is(u"StartWallHeight")) {
    // Older files: one height for both leaves.
    p_OutHeight->topEdge()->edgeData.StartHeight = XMLTextToInteger(value);
    // Start and end are separate attributes, each copied to both leaves: a StartWallHeight of 2700
    // sets the start of both top edges and leaves their ends alone.
    p_InHeight->topEdge()->edgeData.StartHeight = XMLTextToInteger(value);
  } else if (is(u"EndWallHeight")) {
    p_OutHeight->topEdge()->edgeData.EndHeight = XMLTextToInteger(value);
    p_InHeight->topEdge()->edgeData.EndHeight = XMLTextToInteger(value);
  } else {
    VeskSelectableObjectClass::RestoreAttribute(name, value);
  }
}

void VeskBracingWallDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // child is passed by reference and stays with this function until one of the calls accepts it,
  // so the tries can be chained and the first match stops the chain.
  if (VeskTakeChild(p_Bracings, child, this) || VeskTakeChild(p_Openings, child, this) ||
      VeskTakeChild(p_Fasteners, child, this) || VeskTakeChild(p_StudRules, child, this))
    return;
  if (child->IsA(VeskWallPointClass::StaticClassInfo())) {
    // Older files: a top-edge point under the wall, for both leaves.
    const auto* point = static_cast<const VeskWallPointClass*>(child.get());
    for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(p_OutHeight.get()),
                                          static_cast<VeskBracingWallHeightClass*>(p_InHeight.get())}) {
      // Each height gets a point of its own, because each edge owns its points. The restored
      // object served only as a source and is destroyed on return.
      VeskWallPointClass* copy = h->topEdge()->CreateAndAddPoint();
      copy->pointData.X = point->X();
      copy->pointData.Y = point->Y();
    }
    return;
  }
  // These parts exist once per wall and are already there from the constructor, so a restored one
  // replaces the present one and does not join a list. Pointers to a leaf, height or edge should
  // not be held across a restore.
  if (bracing_rules::ReplaceOwned(p_OutWall, child, this) || bracing_rules::ReplaceOwned(p_InWall, child, this) ||
      bracing_rules::ReplaceOwned(p_OutHeight, child, this) || bracing_rules::ReplaceOwned(p_InHeight, child, this) ||
      bracing_rules::ReplaceOwned(p_MissingData, child, this))
    return;
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

// The wall's number must be set before this call, as it forms part of the section name: prefix W
// and number 3 read from section W3WallDataClass.
void VeskBracingWallDataClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  const QString p = prefix + QString::number(number());
  // The object's section repeats the number.
  VeskSelectableObjectClass::LoadFromIniFile(iniFile, p);
  const QString s = p + QStringLiteral("WallDataClass");
  const bool outside = iniFile.ReadBool(s, QStringLiteral("ApplyPlasterOutSide"), false);
  const bool inside = iniFile.ReadBool(s, QStringLiteral("ApplyPlasterInside"), false);
  // Two flags in the file become one enum value. When neither is set, PlasterType keeps what it
  // had.
  if (outside && inside)
    wallData.PlasterType = pt_BothSides;
  else if (inside)
    wallData.PlasterType = pt_Inside;
  else if (outside)
    wallData.PlasterType = pt_Outside;
  bool ok = false;
  const double weight = iniFile.ReadString(s, QStringLiteral("WallWeight"), QString()).toDouble(&ok);
  if (ok && std::isfinite(weight)) wallData.WallWeight = weight;
  const double load = iniFile.ReadString(s, QStringLiteral("RoofAndFloorLoad"), QString()).toDouble(&ok);
  if (ok && std::isfinite(load)) wallData.RoofAndFloorLoad = load;
  wallData.INodeIndex = iniFile.ReadInteger(s, QStringLiteral("IWallPointNumber"), 0);
  wallData.JNodeIndex = iniFile.ReadInteger(s, QStringLiteral("JWallPointNumber"), 0);
  const int kind = iniFile.ReadInteger(s, QStringLiteral("FastenerType"), 0);
  // Checked before the cast, so a number outside ft_J2 to ft_JD6 never becomes an enumerator and
  // the present type stays.
  if (kind >= ft_J2 && kind <= ft_JD6) wallData.FastenerType = FastenerTypeSet(kind);
  const int voids = iniFile.ReadInteger(s, QStringLiteral("NumberOfWallVoids"), 0);
  // Void sections carry the wall's prefix and then their own number: for wall W3, the first void
  // is in WDW31WallVoidClass.
  const QString voidPrefix = QStringLiteral("WD") + p;
  for (int k = 1; k <= voids; ++k) {
    // The count in the file is only an upper limit. Reading stops at the first missing section, so
    // a count of 5 with sections 1 to 3 present loads three voids.
    if (!bracing_ini::ItemExists(iniFile, voidPrefix, k, QStringLiteral("WallVoidClass"))) break;
    // The type is read ahead of the void itself, because it decides which class to create. Doors,
    // windows and openings share one class; any other number makes a panel.
    const int type =
        iniFile.ReadInteger(voidPrefix + QString::number(k) + QStringLiteral("WallVoidClass"), QStringLiteral("WallVoidType"), 0);
    std::unique_ptr<VeskBracingVoidClass> v;
    if (type == bvt_Door || type == bvt_Window || type == bvt_Opening)
      v = std::make_unique<VeskBracingWallOpeningClass>(this);
    else
      v = std::make_unique<VeskBracingWallBracingClass>(this);
    // Set before loading, since voidPrefix alone does not tell which of the wall's voids is to be
    // read.
    v->setNumber(k);
    v->LoadFromIniFile(iniFile, voidPrefix);
    // VeskTakeChild works on a pointer to the base class by reference, so ownership is moved into
    // one of that type first.
    std::unique_ptr<VeskObjectClass> child(v.release());
    // The openings are tried only when the panel list has not taken the void, so it ends up in one
    // list.
    if (!VeskTakeChild(p_Bracings, child, this)) VeskTakeChild(p_Openings, child, this);
    // Numbered by the file, not by the list.
    if (type == bvt_Door || type == bvt_Window || type == bvt_Opening)
      p_Openings.GetItem(p_Openings.count())->setNumber(k);
    else
      p_Bracings.GetItem(p_Bracings.count())->setNumber(k);
  }
}
