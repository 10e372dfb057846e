// The member's look-ups: geometry, components by node, distance or name,
// support numbering and the small queries the engine reads.
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <vector>

#include "FloorLoadSharing.h"
#include "FreeNumberedName.h"
#include "VeskClassRegistry.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberGridElement.h"
#include "MemberRestraintData.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskEvaluator.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

namespace {
// The coordinates are widened to double before they are subtracted, so the differences are taken
// in double. The result is unrounded; callers that want whole units round it themselves.
double PointDistance(const TPoint3D& a, const TPoint3D& b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

// ---- geometry ----

// Each found on first use while the scope is open; index 0 the X lists,
// 1 the Y lists.
struct VeskCompMemberClass::CalculationGeometry {
  // Here index 0 is the start node and 1 the end node. An empty optional means not searched yet,
  // while one holding null means the search ran and found no node, so a member without nodes is
  // not searched again.
  std::optional<VeskNodeClass*> ends[2];
  std::optional<double> length;
  // Each entry stands in the same place as its item in the list. A list changed while the scope is
  // open would leave these distances and places out of step.
  std::optional<std::vector<double>> supports[2], rigidData[2];
};

// CalculationGeometry is a complete type only in this source, so the delete has to stand here
// rather than beside the declaration of the deleter.
void VeskCompMemberClass::CalculationGeometryDeleter::operator()(CalculationGeometry* geometry) const {
  delete geometry;
}

// Scopes may be nested. The one that finds no geometry creates it and notes itself as outermost;
// those opened inside it share what it made.
VeskCompMemberClass::CalculationGeometryScope::CalculationGeometryScope(const VeskCompMemberClass& member)
    : p_Member(member), p_Outermost(!member.p_CalculationGeometry) {
  if (p_Outermost) p_Member.p_CalculationGeometry.reset(new CalculationGeometry);
}

// An inner scope leaves the geometry alone, as the outer one still reads it. When the outermost
// ends, the kept values go, and so do the vectors that KeptDistances returned references to.
VeskCompMemberClass::CalculationGeometryScope::~CalculationGeometryScope() {
  if (p_Outermost) p_Member.p_CalculationGeometry.reset();
}

namespace {
// The distances of the list's items, kept in the slot on first use.
template <class List>
const std::vector<double>& KeptDistances(std::optional<std::vector<double>>& slot, const List& list) {
  // The slot is filled before the loop, so an empty list is kept as an empty vector and is not
  // read again.
  if (!slot) {
    slot.emplace();
    slot->reserve(size_t(list.count()));
    for (const auto& item : list) slot->push_back(item->distance());
  }
  return *slot;
}
}  // namespace

namespace {
// The end nodes are searched over the X spans whatever the axis: for a
// column by height, for a beam along X; a node replaces the choice only
// when strictly beyond it.
template <class Spans>
VeskNodeClass* SearchEndNode(const Spans& spans, bool column, bool start) {
  VeskNodeClass* best = spans.count() > 0 ? spans.GetItem(1)->INode() : nullptr;
  for (const auto& s : spans)
    for (VeskNodeClass* n : {s->INode(), s->JNode()}) {
      if (!n) continue;
      if (!best) {
        best = n;
        continue;
      }
      // A column starts at its greatest Y and ends at its least; a beam starts at its least X.
      // With column nodes at Y 0 and 3000, the start is the one at 3000. Because the comparison is
      // strict, nodes level with each other leave the earlier choice standing.
      const bool beyond = column ? (start ? n->Y() > best->Y() : n->Y() < best->Y())
                                 : (start ? n->X() < best->X() : n->X() > best->X());
      if (beyond) best = n;
    }
  return best;
}
}  // namespace

// Outside a scope each call searches the spans afresh, so edits show at once. Inside one, the
// first answer for each end stands until the scope closes.
VeskNodeClass* VeskCompMemberClass::EndNode(bool start) const {
  if (!p_CalculationGeometry) return SearchEndNode(p_XSpans, compData.IsColumn, start);
  std::optional<VeskNodeClass*>& kept = p_CalculationGeometry->ends[start ? 0 : 1];
  if (!kept) kept = SearchEndNode(p_XSpans, compData.IsColumn, start);
  return *kept;
}

// The length is the straight line between the end nodes, not the sum of the spans, and is 0 when
// either node is missing. It is rounded to a whole unit, halves going to the even number in the
// default rounding mode: 2400.5 gives 2400.
double VeskCompMemberClass::memberLength() const {
  if (p_CalculationGeometry && p_CalculationGeometry->length) return *p_CalculationGeometry->length;
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  const double length = i && j ? std::nearbyint(PointDistance(i->point(), j->point())) : 0;
  if (p_CalculationGeometry) p_CalculationGeometry->length = length;
  return length;
}

double VeskCompMemberClass::base() const {
  double b = 0;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) b += GetMemberSpan(i)->base();
  return b;
}

double VeskCompMemberClass::crossSectionDepth() const {
  double d = 0;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) d = std::max(d, GetMemberSpan(i)->crossSectionDepth());
  return d;
}

namespace {
// The largest depth or width of the axis's spans that hold the distance.
template <class F>
double LargestOnDistance(const VeskCompMemberClass& m, bool x, double d, F size) {
  // Where several spans hold the distance, as can happen where two meet, the largest size wins.
  // The result is 0 when none does.
  double best = 0;
  for (int i = 1; i <= m.GetNumberOfMemberXYSpans(x); ++i) {
    VeskCompMemberSpanClass* s = m.GetMemberXYSpan(x, i);
    if (s->IsDistanceOnSpan(d)) best = std::max(best, size(*s));
  }
  return best;
}
}  // namespace

double VeskCompMemberClass::CrossSectionDepthOnDistance(double distance) const {
  // The distance is rounded to a whole unit first, so a small remainder from earlier arithmetic
  // does not decide which span it falls on.
  return LargestOnDistance(*this, usesXLists(), std::nearbyint(distance),
                           [](VeskCompMemberSpanClass& s) { return s.crossSectionDepth(); });
}

double VeskCompMemberClass::CrossSectionWidthOnDistance(double distance) const {
  return LargestOnDistance(*this, usesXLists(), std::nearbyint(distance),
                           [](VeskCompMemberSpanClass& s) { return s.crossSectionWidth(); });
}

namespace {
double DistanceOfPoint(const VeskCompMemberClass& m, const TPoint3D& p) {
  return m.INode() ? std::nearbyint(PointDistance(m.INode()->point(), p)) : 0;
}

// The edge of the spans that hold the point's distance, picked by better
// (a side of the section rectangle), starting from start.
template <class Side, class Better>
double EdgeOnDistance(const VeskCompMemberClass& m, const TPoint3D& point, double start, Side side, Better better) {
  const double d = DistanceOfPoint(m, point);
  // The starting value is also the answer when no span holds the distance, so a caller may get it
  // back unchanged.
  double edge = start;
  for (int i = 1; i <= m.numberOfMemberSpans(); ++i)
    if (VeskCompMemberSpanClass* s = m.GetMemberSpan(i); s->IsDistanceOnSpan(d))
      edge = better(edge, double(side(s->sectionRect())));
  return edge;
}

const auto kMax = [](double a, double b) { return std::max(a, b); };
const auto kMin = [](double a, double b) { return std::min(a, b); };
}  // namespace

// Starting at -1000 lets a higher top replace it, and the largest of the tops found is returned.
double VeskCompMemberClass::TopEdgeOnDistance(const TPoint3D& point) const {
  return EdgeOnDistance(*this, point, -1000, [](const auto& r) { return r.Top; }, kMax);
}

// The search runs the other way from the top edge: it starts at 1000 and keeps the smallest, so
// bottoms of -90 and -120 give -120.
double VeskCompMemberClass::BottomEdgeOnDistance(const TPoint3D& point) const {
  return EdgeOnDistance(*this, point, 1000, [](const auto& r) { return r.Bottom; }, kMin);
}

double VeskCompMemberClass::FrontEdgeOnDistance(const TPoint3D& point) const {
  return EdgeOnDistance(*this, point, 1000, [](const auto& r) { return r.Left; }, kMin);
}

double VeskCompMemberClass::BackEdgeOnDistance(const TPoint3D& point) const {
  return EdgeOnDistance(*this, point, -1000, [](const auto& r) { return r.Right; }, kMax);
}

// The three load span queries read the X spans whichever axis is in use. The index is 1-based and
// passed on without a range check.
double VeskCompMemberClass::loadSpanIOnLength(int i) const { return GetMemberXYSpan(true, i)->IOnLength(); }
double VeskCompMemberClass::loadSpanJOnLength(int i) const { return GetMemberXYSpan(true, i)->JOnLength(); }
double VeskCompMemberClass::loadSpanLength(int i) const { return GetMemberXYSpan(true, i)->spanLength(); }

// ---- finding components ----

bool VeskCompMemberClass::NodesCoincide(const VeskNodeClass* a, const VeskNodeClass* b) {
  // A missing node coincides with nothing, not even with another missing node.
  if (!a || !b) return false;
  // Rounding sets the tolerance: nodes 0.4 apart coincide, while nodes 0.6 apart round to 1 and do
  // not.
  return std::nearbyint(PointDistance(a->point(), b->point())) == 0;
}

// The rounded distance must be strictly below the tolerance, so a tolerance of 1 accepts only
// distances that round to 0, and a tolerance of 0 finds nothing. The first node in list order is
// returned, which need not be the nearest.
VeskNodeClass* VeskCompMemberClass::FindNode(const TPoint3D& point, double tolerance) const {
  for (const auto& n : p_NodeList)
    if (std::nearbyint(PointDistance(n->point(), point)) < tolerance) return n.get();
  return nullptr;
}

// Supports are matched by position, not by node pointer, so one attached to a different node
// object at the same place is found too.
VeskCompMemberSupportClass* VeskCompMemberClass::FindMemberSupport(bool x, const VeskNodeClass* node) const {
  for (const auto& s : x ? p_XSupports : p_YSupports)
    if (s->node() && NodesCoincide(s->node(), node)) return s.get();
  return nullptr;
}

VeskCompMemberSupportClass* VeskCompMemberClass::FindMemberSupport(const VeskNodeClass* node) const {
  return FindMemberSupport(usesXLists(), node);
}

// When both axes share the same spans, a request for the Y axis is answered from the X list.
VeskCompSupportClass* VeskCompMemberClass::FindSupportOnNode(const VeskNodeClass* node, bool xAxis) const {
  return FindMemberSupport(xAxis || compData.ApplySameSpan, node);
}

VeskCompMemberRigidDataClass* VeskCompMemberClass::FindRigidDataOnNode(const VeskNodeClass* node, bool xAxis) const {
  // The || binds tighter than the ?:, so the X list is used when either condition holds.
  for (const auto& r : xAxis || compData.ApplySameSpan ? p_XRigidData : p_YRigidData)
    if (r->node() && NodesCoincide(r->node(), node)) return r.get();
  return nullptr;
}

// Given an item in except, this finds another item of the same type at that place, leaving out the
// item itself. Without one, the type does not matter.
VeskCompMemberRigidDataClass* VeskCompMemberClass::FindRigidDataOnBaseDistance(
    double distance, bool xAxis, const VeskCompMemberRigidDataClass* except) const {
  for (const auto& r : xAxis || compData.ApplySameSpan ? p_XRigidData : p_YRigidData)
    if (r.get() != except && std::fabs(r->baseDistance() - distance) < 1e-6 &&
        (!except || r->rigidDataType() == except->rigidDataType()))
      return r.get();
  return nullptr;
}

namespace {
// The first item of the list at the distance, within 1e-6; its distances
// read from the slot while a calculation keeps them.
template <class List>
auto ItemOnDistance(const List& list, std::optional<std::vector<double>>* slot, double d)
    -> decltype(list.GetItem(1)) {
  // The kept distances give the place in the list: a match at vector place 2 is item 3, since
  // GetItem counts from 1. Both paths return the first match, so the answer is the same with or
  // without a slot as long as the list stands still.
  if (slot) {
    const std::vector<double>& at = KeptDistances(*slot, list);
    for (size_t i = 0; i < at.size(); ++i)
      if (std::fabs(at[i] - d) < 1e-6) return list.GetItem(int(i) + 1);
    return nullptr;
  }
  for (const auto& item : list)
    if (std::fabs(item->distance() - d) < 1e-6) return item.get();
  return nullptr;
}
}  // namespace

VeskCompMemberSupportClass* VeskCompMemberClass::FindMemberSupportOnDistance(double d) const {
  // The same flag picks the list and the slot. If they came apart, a place found among one axis's
  // distances would be used to fetch an item of the other.
  const bool x = usesXLists();
  return ItemOnDistance(x ? p_XSupports : p_YSupports,
                        p_CalculationGeometry ? &p_CalculationGeometry->supports[x ? 0 : 1] : nullptr, d);
}

// Here x is taken literally: shared spans do not turn a Y request to the X list, so the caller
// must choose the list.
VeskCompMemberRigidDataClass* VeskCompMemberClass::FindMemberRigidDataOnDistance(bool x, double d) const {
  return ItemOnDistance(x ? p_XRigidData : p_YRigidData,
                        p_CalculationGeometry ? &p_CalculationGeometry->rigidData[x ? 0 : 1] : nullptr, d);
}

// A distance that no span holds gives the first span rather than null, so a caller cannot tell
// that case from a real hit on span 1.
VeskCompMemberSpanClass* VeskCompMemberClass::FindMemberSpanForDistance(double d) const {
  for (int i = 1; i <= numberOfMemberSpans(); ++i)
    if (GetMemberSpan(i)->IsDistanceOnSpan(d)) return GetMemberSpan(i);
  return GetMemberSpan(1);
}

VeskCompMemberSpanClass* VeskCompMemberClass::GetMemberSpanByName(const QString& name) const {
  for (int i = 1; i <= numberOfMemberSpans(); ++i)
    if (VeskSameText(GetMemberSpan(i)->name(), name)) return GetMemberSpan(i);
  return nullptr;
}

VeskCompMemberUDLoadClass* VeskCompMemberClass::GetMemberUDLoadByName(const QString& name) const {
  for (const auto& u : p_UDLoadList)
    if (u->name().compare(name, Qt::CaseInsensitive) == 0) return u.get();
  return nullptr;
}

// The name is tested only against the chosen axis's spans, so an X span and a Y span may end up
// with the same name. Support names are handled the same way.
QString VeskCompMemberClass::GetNextMemberSpanName(bool x, const QString& name) const {
  return FreeNumberedNameIn(name, x ? p_XSpans : p_YSpans);
}

QString VeskCompMemberClass::GetNextMemberSupportName(bool x, const QString& name) const {
  return FreeNumberedNameIn(name, x ? p_XSupports : p_YSupports);
}

QString VeskCompMemberClass::GetNextRestraintName(const QString& name, int index) const {
  return FreeNumberedNameIn(name, RestraintList(index));
}

QString VeskCompMemberClass::GetNextMemberHoleName(const QString& name) const {
  return FreeNumberedNameIn(name, p_HoleList);
}

QString VeskCompMemberClass::GetNextMemberNotchName(const QString& name) const {
  return FreeNumberedNameIn(name, p_NotchList);
}

// Restraints without a node are passed over even when their distance matches.
VeskCompMemberRestraintClass* VeskCompMemberClass::GetRestraintOnDistance(int index, double distance) const {
  for (const auto& r : RestraintList(index))
    if (r->node() && std::fabs(r->distance() - distance) <= 1e-6) return r.get();
  return nullptr;
}

// Unlike FindRigidDataOnNode, this does not turn to the X list when the axes share spans;
// FindMemberRigidData settles the axis before calling it.
VeskCompMemberRigidDataClass* VeskCompMemberClass::FindMemberRigidDataForAxis(bool x,
                                                                         const VeskNodeClass* node) const {
  for (const auto& r : x ? p_XRigidData : p_YRigidData)
    if (r->node() && NodesCoincide(r->node(), node)) return r.get();
  return nullptr;
}

VeskCompMemberRigidDataClass* VeskCompMemberClass::FindMemberRigidData(const VeskNodeClass* node) const {
  return FindMemberRigidDataForAxis(usesXLists(), node);
}

// This uses the same rounding as NodesCoincide, for callers that have a point but no node.
VeskCompMemberRigidDataClass* VeskCompMemberClass::FindRigidDataAtPoint(bool x, const TPoint3D& point) const {
  for (const auto& r : x ? p_XRigidData : p_YRigidData)
    if (r->node() && std::nearbyint(PointDistance(r->node()->point(), point)) == 0) return r.get();
  return nullptr;
}

// The list is walked first and the types inside it, so when several items lie at the distance
// their list order decides, not the order of the types.
VeskCompMemberRigidDataClass* VeskCompMemberClass::FindMemberRigidDataOnDistanceByType(
    std::initializer_list<MemberRigidDataTypeSet> types, double d) const {
  for (int i = 1; i <= numberOfMemberRigidData(); ++i) {
    VeskCompMemberRigidDataClass* r = GetMemberRigidData(i);
    if (std::fabs(r->distance() - d) >= 1e-6) continue;
    for (MemberRigidDataTypeSet t : types)
      if (r->rigidDataType() == t) return r;
  }
  return nullptr;
}

// This compares the base distance, where FindMemberSupportOnDistance compares distance(), and it
// reads the list directly even while a calculation keeps distances.
VeskCompMemberSupportClass* VeskCompMemberClass::GetSupportOnBaseDistance(bool x, double d) const {
  for (const auto& s : x ? p_XSupports : p_YSupports)
    if (std::fabs(s->baseDistance() - d) < 1e-6) return s.get();
  return nullptr;
}

// Both conditions must hold: asking for an unselected hole passes over selected ones of the same
// source.
VeskCompMemberHoleClass* VeskCompMemberClass::FindHole(HoleSourceTypeSet sourceType, bool selected) const {
  for (const auto& h : p_HoleList)
    if (h->sourceType() == sourceType && h->selected() == selected) return h.get();
  return nullptr;
}

VeskCompMemberHoleClass* VeskCompMemberClass::FindHoleOnDistance(double d) const {
  for (const auto& h : p_HoleList)
    if (h->IsHoleOnDistance(d)) return h.get();
  return nullptr;
}

namespace {
// The 1-based place of the name among the blank-separated span names.
int SpanListPlace(const QString& list, const QString& name) {
  // Empty parts are skipped so that doubled blanks do not shift the places: in "B1  B2 B3" the
  // name b2 is at place 2. A name not in the list gives 0.
  const QStringList names = list.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i + 1;
  return 0;
}
}  // namespace

VeskCompMemberSpanClass* VeskCompMemberClass::GetMemberSpanByNameFromList(const QString& name) const {
  // The place in the list text serves as the span index; the spans' own names are not looked at.
  // The text can hold more names than there are spans, hence the upper check.
  const int i = SpanListPlace(spanList(), name);
  return i > 0 && i <= numberOfMemberSpans() ? GetMemberSpan(i) : nullptr;
}

int VeskCompMemberClass::IndexOfMemberSpanByNameAndFrameModel(const QString& name, const VeskObjectClass* model) const {
  // A null model gives 0 even when the member has no frame model either; without that test the two
  // nulls would count as equal.
  return model && model == frameModel() ? SpanListPlace(spanList(), name) : 0;
}

VeskCompMemberSpanClass* VeskCompMemberClass::GetMemberSpanByNameAndFrameModel(const QString& name,
                                                                             const VeskObjectClass* model) const {
  const int i = IndexOfMemberSpanByNameAndFrameModel(name, model);
  return i > 0 && i <= numberOfMemberSpans() ? GetMemberSpan(i) : nullptr;
}

namespace {
// Walks the items in order with the distance before each; -1 when the item
// is not met or lies 1 mm or less past its predecessor.
template <class List, class Item, class Counts, class Distance>
double InsertDistanceIn(const List& list, const Item* item, Counts counts, Distance distance) {
  // The start of the member acts as the first predecessor, so a first item at 600 gives 300.
  double before = 0;
  for (const auto& e : list) {
    const double d = distance(*e);
    // The result lies midway between the item and its predecessor: 1000 and 2400 give 1700. A gap
    // of 1 or less has no whole position between them, so an item at 0 at the head of the list
    // gives -1.
    if (e.get() == item) return d - before <= 1 ? -1 : std::nearbyint((d + before) / 2);
    // An item that does not count is stepped over, and the next one is measured from the last that
    // did.
    if (counts(*e)) before = d;
  }
  return -1;
}
}  // namespace

double VeskCompMemberClass::GetRestraintInsertDistanceIn(const VeskCompMemberRestraintClass* restraint,
                                                         int index) const {
  // Restraints laid before the start (Sign -1) are no predecessors.
  return InsertDistanceIn(
      RestraintList(index), restraint, [](const VeskCompMemberRestraintClass& r) { return r.sign() >= 1; },
      [](const VeskCompMemberRestraintClass& r) { return r.distance(); });
}

// Here every support counts as a predecessor, and the places are base distances, while restraints
// use distance().
double VeskCompMemberClass::GetSupportInsertDistanceIn(bool x, const VeskCompMemberSupportClass* support) const {
  return InsertDistanceIn(
      x ? p_XSupports : p_YSupports, support, [](const auto&) { return true; },
      [](const VeskCompMemberSupportClass& s) { return s.baseDistance(); });
}

double VeskCompMemberClass::GetRigidDataInsertDistanceIn(bool x, const VeskCompMemberRigidDataClass* item) const {
  return InsertDistanceIn(
      x ? p_XRigidData : p_YRigidData, item, [](const auto&) { return true; },
      [](const VeskCompMemberRigidDataClass& r) { return r.baseDistance(); });
}

MemberCommonRestraintDataClass* VeskCompMemberClass::GetRestraintXYData(bool x) const {
  // The cast gives both arms of the conditional one common pointer type. The member keeps
  // ownership of the data returned.
  return x ? static_cast<MemberCommonRestraintDataClass*>(p_RestraintXData.get()) : p_RestraintYData.get();
}

int VeskCompMemberClass::numberOfGridElementsL() const {
  int n = 0;
  // The comparison adds 1 when it is true and 0 when it is false.
  for (const auto& g : p_GridList) n += g->HAlignement() == ha_Left;
  return n;
}

int VeskCompMemberClass::numberOfGridElementsR() const {
  int n = 0;
  for (const auto& g : p_GridList) n += g->HAlignement() == ha_Right;
  return n;
}

// ---- support numbering ----

int VeskCompMemberClass::GetSupportIndex(int n) const {
  // This turns the n-th support that is not free into its list index. With supports free, held,
  // held, n = 1 gives 2 and n = 2 gives 3; n = 3 gives 0 because there is no third.
  int count = 0;
  for (int i = 1; i <= numberOfMemberSupports(); ++i)
    if (GetMemberSupport(i)->supportType() != mst_Free && ++count == n) return i;
  return 0;
}

// This is the reverse of GetSupportIndex: for free, held, held, index 3 gives 2. A free support
// gets the number of the last held one before it, or 0 at the head, and an index past the end
// counts all held supports.
int VeskCompMemberClass::GetSupportNumber(int index) const {
  int count = 0;
  for (int i = 1; i <= std::min(index, numberOfMemberSupports()); ++i)
    if (GetMemberSupport(i)->supportType() != mst_Free) ++count;
  return count;
}

int VeskCompMemberClass::GetReactionIndex(ReactionActionType actionType, int n) const {
  const int count = numberOfMemberSupports();
  // Only a free first support shifts the number, and only for reactions and moments. With three
  // supports and the first free, reaction 1 is at index 2, while reaction 3 would be at 4 and so
  // gives 0.
  if (count > 0 && (actionType == rat_Reaction || actionType == rat_Moment) && GetMemberSupport(1)->isFree()) ++n;
  return n > count ? 0 : n;
}

// ---- queries for the calculation ----

VariablesArray VeskCompMemberClass::designVariables() const {
  return usesXLists() ? compData.DesignXVariables : compData.DesignYVariables;
}

namespace {
bool AnySingleLoadToApply(const VeskCompMemberSingleLoadCollectionClass& loads) {
  for (int i = 1; i <= loads.numberOfMemberLoads(); ++i)
    if (loads.GetMemberLoad(i)->toApply()) return true;
  return false;
}
}  // namespace

// One single load on the X axis marked to apply is enough; those on the Y axis are not consulted.
// The search for the critical case and its loop bounds all depend on this.
bool VeskCompMemberClass::designGroupOfStuds() const { return AnySingleLoadToApply(*p_MemberSingleLoadsX); }

VeskCompMemberSingleLoadClass* VeskCompMemberClass::currentSingleMemberLoad() const {
  return p_MemberSingleLoadsX->GetSingleMemberLoad(compData.CurrentCriticalCase);
}

// smt_Design names no member type; the designed kinds and their
// alternatives search, frame members and ancillaries do not.
bool VeskCompMemberClass::GetfindCritical() const {
  // A run that is already calculating one chosen case does not search for it again.
  if (compData.CalculateCriticalCase) return false;
  switch (memberType()) {
    case mt_Comp: case mt_CompAltSize: case mt_CompAltGeo: case mt_CompFrameAltGeo: case mt_CompDraft:
    case mt_CompDraftAltSize: case mt_CompDraftAltGeo:
      return true;
    default:
      return designGroupOfStuds();
  }
}

// Together with GetloopEnd this gives the range of cases. With four X single loads a search runs
// from 1 to 4; with case 3 set for calculation both bounds are 3; without a group of studs both
// are 1.
int VeskCompMemberClass::GetloopStart() const {
  return designGroupOfStuds() && compData.CalculateCriticalCase ? compData.CurrentCriticalCase : 1;
}

int VeskCompMemberClass::GetloopEnd() const {
  if (!designGroupOfStuds()) return 1;
  if (compData.CalculateCriticalCase) return compData.CurrentCriticalCase;
  // This counts loads that are not to apply as well, so the range keeps the collection's own
  // indices.
  return p_MemberSingleLoadsX->numberOfMemberLoads();
}

double VeskCompMemberClass::GetRestraintDistance(const QString& text) const {
  // Blanks around the word and its case are ignored, and the test comes before evaluation because
  // FULL is a keyword, not an expression.
  if (text.trimmed().toUpper() == QLatin1String("FULL")) return 0;
  return EvaluateSpacingExpression(text, designVariables());
}

// The answer for NONE is -1, so it stays distinct from a spacing that evaluates to 0. Blocking
// reads the X design variables even when the restraints use those of the Y axis.
double VeskCompMemberClass::GetWebbedBeamBlockingSpacing(const QString& text) const {
  if (text.trimmed().toUpper() == QLatin1String("NONE")) return -1;
  return EvaluateSpacingExpression(text, compData.DesignXVariables);
}

// "0", k times the spacing while the last position lies more than the
// spacing and 1 mm short of the length, then the length.
QString VeskCompMemberClass::GetWebbedBeamBlockingPositions(const QString& text) const {
  if (text.trimmed().toUpper() == QLatin1String("NONE")) return QString();
  return BlockingPositionsOver(EvaluateSpacingExpression(text, compData.DesignXVariables), memberLength());
}

// AS 1720.1 structural application: category 2 for a member whose failure
// would affect more than 25 m2.
int VeskCompMemberClass::structuralApplication() const {
  const QString equation = loadAreaEquation();
  if (equation.trimmed().isEmpty()) return 1;
  ParseresultRec result;
  // An empty equation or one that cannot be parsed falls back to category 1. The limit is strict:
  // an area of 25 is still category 1, and 26 is category 2.
  if (ParseExpression(equation, designVariables(), result, false) < 1) return 1;
  return ExpressionTokenValue(1, result) > 25 ? 2 : 1;
}

bool VeskCompMemberClass::hasCantilever() const {
  // An end counts only when a support stands there and its type is free; an end with no support at
  // all does not make a cantilever. The supports are those of the axis in use.
  auto freeAt = [&](const VeskNodeClass* n) {
    VeskCompMemberSupportClass* s = n ? FindMemberSupport(n) : nullptr;
    return s && s->supportType() == mst_Free;
  };
  return freeAt(INode()) || freeAt(JNode());
}

bool VeskCompMemberClass::isCantileverLeft(bool xAxis) const {
  VeskCompMemberSupportClass* s = INode() ? FindMemberSupport(xAxis || compData.ApplySameSpan, INode()) : nullptr;
  return s && s->supportType() == mst_Free;
}

void VeskCompMemberClass::ForEachLoadReference(
    const std::function<bool(const QString& token, const QString& word)>& f) const {
  // The X loads come before the Y loads. Either collection may be absent, which the loop condition
  // covers.
  for (const VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get()})
    for (int i = 1; loads && i <= loads->numberOfMemberLoads(); ++i) {
      const VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
      if (!load->toApply()) continue;
      for (const QString& token : {QStringLiteral("R>"), QStringLiteral("A>"), QStringLiteral("M>")}) {
        // Each token starts again from the whole magnitude, so a load's references arrive grouped
        // by token, not in the order they are written.
        QString rest = load->magnitude();
        while (rest.contains(token, Qt::CaseInsensitive)) {
          const VeskTokenSplit split = SplitAtToken(rest, token);
          // A true answer ends the whole walk, not just the current load. The word is passed on as
          // it was split, so callers trim it.
          if (f(token, split.Word)) return;
          // The text left must get shorter at every step; otherwise the same token would be found
          // again without end.
          if (split.After.size() >= rest.size()) break;
          rest = split.After;
        }
      }
    }
}

QString VeskCompMemberClass::ReferencedMark(const QString& token, const QString& word) {
  // Reactions and moments have one character for the support number after the token, axial
  // references none: "R>2B1" and "A>B1" both give "B1".
  return word.mid(token.compare(QLatin1String("A>"), Qt::CaseInsensitive) == 0 ? 2 : 3);
}

QString VeskCompMemberClass::UndesignedSourceReason() const {
  const VeskCommonBaseModelClass* owner = model();
  if (!owner) return {};
  QString reason;
  ForEachLoadReference([&](const QString& token, const QString& word) {
    const VeskMemberClass* source = owner->GetMemberByMarkName(ReferencedMark(token, word.trimmed()));
    // An unknown mark, a reference to the member itself and a frame member are passed over without
    // giving a reason.
    if (!source || source == this || source->memberType() == mt_CompFrame) return false;
    const CalculationStatusTypeSet status = source->calculationStatus();
    // A calculated source is accepted unless its status is query or held. The first source that
    // fails ends the walk, so the text names only one; an empty text means none was found.
    if (source->calculated() && status != cst_CalculationQuery && status != cst_CalculationHeld) return false;
    const QString why = source->notDesignedReason().trimmed();
    reason = QStringLiteral("It takes a load from %1, which is not designed").arg(source->markName()) +
             (why.isEmpty() ? QStringLiteral(" as it is now.") : QStringLiteral(": ") + why);
    return true;
  });
  return reason;
}

// Reaction ("R>"), axial ("A>") and moment ("M>") references: a member
// taking a moment from another must be calculated after it too.
bool VeskCompMemberClass::DependsOnMember(const QString& markName, int suppNumber) const {
  bool found = false;
  ForEachLoadReference([&](const QString& token, const QString& rawWord) {
    const QString word = rawWord.trimmed();
    // With a support number the whole word must match, so 2 and B1 match "R>2B1" but not "R>1B1".
    // With 0 or less, a reference to that mark matches whatever its support. The walk stops at the
    // first match, so found is not overwritten afterwards.
    if (suppNumber > 0)
      found = word.compare(token + QString::number(suppNumber) + markName, Qt::CaseInsensitive) == 0;
    else
      found = ReferencedMark(token, word).compare(markName, Qt::CaseInsensitive) == 0;
    return found;
  });
  return found;
}

// This measures the stretch between the nearest supports on either side of the distance. With
// supports at 0, 3000 and 7000 over a total of 7000, a distance of 4000 gives 7000 - 3000 = 4000.
double VeskCompMemberClass::DesignLengthOnDistance(bool xSet, double distance) const {
  const bool x = xSet || compData.ApplySameSpan;
  double total = 0;
  for (int i = 1; i <= GetNumberOfMemberXYSpans(x); ++i) total += std::fabs(GetMemberXYSpan(x, i)->spanLength());
  double left = 0, right = total;
  for (int i = 1; i <= GetNumberOfMemberXYSupports(x); ++i) {
    VeskCompMemberSupportClass* s = GetMemberXYSupport(x, i);
    // Free supports do not bound the stretch. If none is left on a side, it runs to that end of
    // the member.
    if (s->isActualFree()) continue;
    const double d = s->distance();
    // Both tests are strict, so a support exactly at the distance bounds neither side: at 3000 in
    // the same member the result is the full 7000.
    if (d < distance && d > left) left = d;
    if (d > distance && d < right) right = d;
  }
  return right - left;
}

bool VeskCompMemberClass::isAnyHeld() const {
  // A frame member counts as held exactly when it has no frame model; the base class's rule is not
  // asked.
  if (memberType() == mt_CompFrame) return p_FrameModel == nullptr;
  return VeskMemberClass::isAnyHeld();
}

// ---- across axes and the calculation's bearings ----

int VeskCompMemberClass::GetMatchingLCIndex(LoadAxisTypeSet axis, int index) const {
  // The two axes may list their combinations in different orders, so they are matched by load
  // label, not by index. An axis other than lat_YAxis is treated as X.
  const VeskCompCalculationDataClass* own = axis == lat_YAxis ? calculationDataY() : calculationDataX();
  const VeskCompCalculationDataClass* other = axis == lat_YAxis ? calculationDataX() : calculationDataY();
  const VeskCompLoadCaseCollectionClass* cases = own ? own->LCCollection() : nullptr;
  const VeskCompLoadCaseCollectionClass* otherCases = other ? other->LCCollection() : nullptr;
  // The index is checked before the combination is fetched, as it counts from 1. Missing results
  // on either axis give 0, the same answer as a label with no match.
  if (index <= 0 || !cases || !otherCases || index > cases->numberOfLoadCombinations()) return 0;
  const LoadLabels label = cases->GetLoadCombination(index)->loadLabel();
  for (int j = 1; j <= otherCases->numberOfLoadCombinations(); ++j)
    if (otherCases->GetLoadCombination(j)->loadLabel() == label) return j;
  return 0;
}

VeskCompMemberBearingClass* VeskCompMemberClass::FindMemberBearing(
    LoadAxisTypeSet axis, int lComb, std::initializer_list<MemberRigidDataTypeSet> types,
    const VeskCompBasicCheckPointClass& point) const {
  // One distance finds both the member's own rigid data and its calculated result, which ties the
  // two together.
  const double d = point.distanceOrg();
  VeskCompMemberRigidDataClass* item = FindMemberRigidDataOnDistanceByType(types, d);
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? calculationDataY() : calculationDataX();
  const CalcMemberRigidDataClass* result = item && data ? data->FindMemberRigidDataAtDistance(d) : nullptr;
  // The combination number counts from 1 and is checked against the result's own count; an absent
  // item or result also ends here with null.
  if (!result || lComb < 1 || lComb > result->numberOfCombData()) return nullptr;
  // The chosen combination decides the side: the same item gives its upper bearing under one
  // combination and its lower bearing under another.
  return result->GetCombData(lComb)->upApplied() ? item->bearingUp() : item->bearingDown();
}

// The G42 load distribution's coefficients (AS 1684 load sharing): for an
// overhang and for an internal span, 1-based; 0 beyond the table. The
// engine's load sharing keeps the one table.
double VeskCompMemberClass::GetOHFactors(int i) { return LoadSharingOverhangFactor(i); }

double VeskCompMemberClass::GetCompFact(int i) { return LoadSharingCompFactor(i); }

// The list has one entry for each span, in span order, so entry 0 belongs to span 1. Spans that
// are not timber still add a 0 to keep the places aligned.
QList<int> VeskCompMemberClass::spanMoistures() const {
  QList<int> out;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) {
    const VeskCompMaterialDataClass* m = GetMemberSpan(i)->materialData();
    // Manufactured timber is tested before the grade, so its 12 stands whatever the grade says.
    // Other timber without a grade gives 0.
    const MemberSpanTimberDataClass* t = m && m->spanMaterialType() == smt_Timber ? m->timberData() : nullptr;
    // Manufactured timber is dry: 12 %.
    out << (!t ? 0 : t->manufactured() ? 12 : t->materialGrade() ? t->materialGrade()->moisture() : 0);
  }
  return out;
}
