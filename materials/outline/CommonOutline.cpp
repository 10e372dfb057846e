/*
 * Holds a flat shape as nodes joined by edges, in whole coordinates, and builds, checks, orders,
 * saves and draws it. The setters write outlineData and call Changed, which rebuilds the edges of
 * the standard types through BuildStandardOutline; an olt_User outline keeps the edges it was
 * given. New edges come from CreateAndAddEdge, which shares nodes lying at the same point and
 * registers each edge with both its nodes. Validate, SortNodesAndEdges and RemoveEdge rely on
 * those references to count, follow and release nodes, so an edge must not be linked without them.
 * After loading, RestoreObject has only collected the children, and FixUp numbers them and
 * completes the edges.
 */
#include "CommonOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "MaterialHoleOutline.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskPaintBox.h"
#include "VeskImportDXFReader.h"
#include "VeskImportFromCADData.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskMaths.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(CommonOutlineClass, VeskSelectableObjectClass)

std::span<const char* const> VeskEnumNames(OutlineTypeSet) {
  // The position of a name is the value of its enumerator: saving indexes this array by the type
  // and loading turns the index back into the type, so the order must follow the enumeration.
  static const char* const names[] = {"olt_Rectangle", "olt_Circle", "olt_Triangle", "olt_Polygon", "olt_User"};
  return names;
}

namespace {

// Double precision stand-by for QPoint, so that lengths, products and crossings are worked out
// without integer rounding or overflow.
struct P2 {
  double x, y;
};

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the direction
// from o to a, with Y pointing up, and zero when the three are in line.
double Cross(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The point on the infinite line through a and b within tolerance.
bool OnInfiniteLine(P2 a, P2 b, P2 p, double tolerance) {
  // The cross product divided by the length of a-b is the distance at right angles to the line.
  // With a (0,0), b (100,0) and p (50,3) it is 300 / 100 = 3. When a and b coincide there is no
  // direction, so the distance to a decides.
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len <= 1e-12) return std::hypot(p.x - a.x, p.y - a.y) <= tolerance;
  return std::fabs(Cross(a, b, p)) / len <= tolerance;
}

// The crossing of segments a-b and c-d, their ends included; segments that
// lie on one line report a shared end point or the nearer overlap end.
bool SegmentsIntersect(P2 a, P2 b, P2 c, P2 d, P2& point, double tolerance) {
  // Both segments are written as start plus parameter times direction, r for a-b and s for c-d;
  // denom is the cross product of the directions and vanishes when they are parallel or one has no
  // length.
  const double rX = b.x - a.x, rY = b.y - a.y, sX = d.x - c.x, sY = d.y - c.y;
  const double denom = rX * sY - rY * sX;
  const double qpX = c.x - a.x, qpY = c.y - a.y;
  const double rLen = std::hypot(rX, rY), sLen = std::hypot(sX, sY);
  if (std::fabs(denom) <= 1e-12 * std::max(1.0, rLen * sLen)) {
    // Parallel segments can meet only when they share a line. The second test serves an a-b that
    // is a single point: OnInfiniteLine then measures only the distance to c, so a point further
    // along c-d has to be tested against c-d instead.
    if (!OnInfiniteLine(a, b, c, tolerance) && !(rLen <= 1e-12 && OnInfiniteLine(c, d, a, tolerance))) return false;
    // Collinear: overlap along the line through a-b.
    const double rr = rX * rX + rY * rY;
    // Here a-b is a point, so it is projected onto c-d and counts as a hit when the projection
    // falls within c-d and onto the point itself. Dividing by rr further down would not be
    // possible.
    if (rr <= 1e-24) {
      const double ss = sX * sX + sY * sY;
      const double t = ss <= 1e-24 ? 0 : ((a.x - c.x) * sX + (a.y - c.y) * sY) / ss;
      if (t < -tolerance || t > 1 + tolerance) return false;
      point = a;
      return std::hypot(c.x + t * sX - a.x, c.y + t * sY - a.y) <= tolerance;
    }
    // The positions of c and d along a-b, where 0 is a and 1 is b. For a (0,0), b (10,0), c
    // (15,0), d (4,0) they are 1.5 and 0.4; swapped and limited to a-b the overlap runs from 0.4
    // to 1, and the end nearer a, (4,0), is reported.
    double t0 = (qpX * rX + qpY * rY) / rr, t1 = ((d.x - a.x) * rX + (d.y - a.y) * rY) / rr;
    if (t0 > t1) std::swap(t0, t1);
    const double lo = std::max(t0, 0.0), hi = std::min(t1, 1.0);
    if (lo > hi + tolerance) return false;
    point = P2{a.x + lo * rX, a.y + lo * rY};
    return true;
  }
  // For a-b from (0,0) to (100,0) and c-d from (40,-10) to (40,10), denom is 2000, t is 800 / 2000
  // = 0.4 and u is 1000 / 2000 = 0.5, giving the point (40,0).
  const double t = (qpX * sY - qpY * sX) / denom;
  const double u = (qpX * rY - qpY * rX) / denom;
  // The tolerance is a distance while t and u are fractions of a segment, so it is divided by each
  // length to allow the same overshoot on long and short segments.
  const double tt = rLen > 0 ? tolerance / rLen : tolerance, tu = sLen > 0 ? tolerance / sLen : tolerance;
  if (t < -tt || t > 1 + tt || u < -tu || u > 1 + tu) return false;
  point = P2{a.x + t * rX, a.y + t * rY};
  return true;
}

P2 ToP2(const QPoint& p) { return P2{double(p.x()), double(p.y())}; }
QPoint RoundPoint(P2 p) { return QPoint(int(std::lround(p.x)), int(std::lround(p.y))); }

// Compares node pointers, not coordinates, so two missing nodes would count as shared; Validate
// rules out missing nodes before it asks.
bool EdgesShareNode(const OutlineEdgeClass* a, const OutlineEdgeClass* b) {
  return a->INode() == b->INode() || a->INode() == b->JNode() || a->JNode() == b->INode() ||
         a->JNode() == b->JNode();
}

}  // namespace

// The import data exists from the start and is only ever replaced by another object, so the
// methods here use it without testing for null.
CommonOutlineClass::CommonOutlineClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent), p_ImportData(std::make_unique<VeskImportFromCADDataClass>(this)) {}

CommonOutlineClass::~CommonOutlineClass() {
  // Edges refer to the nodes: free them first.
  p_Edges.Clear();
}

// Common end of the setters. A rebuild discards all nodes and edges of a standard type, which is
// why the link point setters pass false: moving the link point leaves the shape alone.
void CommonOutlineClass::Changed(bool rebuild) {
  SetModified();
  SetToCalculate();
  SetToRedraw();
  if (rebuild) BuildStandardOutline();
}

void CommonOutlineClass::setOutlineType(OutlineTypeSet value) {
  if (value == outlineData.OutlineType) return;
  outlineData.OutlineType = value;
  Changed(true);
}

void CommonOutlineClass::setDepth(double value) {
  // Differences up to 1e-6 count as no change, which spares a rebuild and keeps the outline from
  // being marked modified by rounding noise.
  if (std::fabs(value - outlineData.Depth) <= 1e-6) return;
  outlineData.Depth = value;
  Changed(true);
}

void CommonOutlineClass::setWidth(double value) {
  if (std::fabs(value - outlineData.Width) <= 1e-6) return;
  outlineData.Width = value;
  Changed(true);
}

void CommonOutlineClass::setSegments(std::int32_t value) {
  if (value == outlineData.Segments) return;
  outlineData.Segments = value;
  Changed(true);
}

void CommonOutlineClass::setApplyOutside(bool value) {
  if (value == outlineData.ApplyOutside) return;
  outlineData.ApplyOutside = value;
  Changed(true);
}

void CommonOutlineClass::setLinkPointX(std::int32_t value) {
  if (value == outlineData.LinkPointX) return;
  outlineData.LinkPointX = value;
  Changed(false);
}

void CommonOutlineClass::setLinkPointY(std::int32_t value) {
  if (value == outlineData.LinkPointY) return;
  outlineData.LinkPointY = value;
  Changed(false);
}

int CommonOutlineClass::numberOfSelectedNodes() const {
  int n = 0;
  for (int i = 1; i <= numberOfNodes(); ++i) n += GetNode(i)->selected() ? 1 : 0;
  return n;
}

int CommonOutlineClass::numberOfSelectedEdges() const {
  int n = 0;
  for (int i = 1; i <= numberOfEdges(); ++i) n += GetEdge(i)->selected() ? 1 : 0;
  return n;
}

bool CommonOutlineClass::isClockwise() const {
  const int n = numberOfNodes();
  if (n == 0) return false;
  // Sums (x2 - x1) * (y2 + y1) around the closed list of nodes, which gives twice the area,
  // positive for clockwise with Y up. The square (0,0), (0,200), (200,200), (200,0) gives 200 *
  // 400 = 80000. The products are formed in 64 bits because they soon exceed an int. The result
  // has meaning only when the nodes stand in loop order.
  std::int64_t sum = 0;
  for (int i = 1; i <= n; ++i) {
    const OutlineNodeClass* a = GetNode(i);
    const OutlineNodeClass* b = GetNode(i == n ? 1 : i + 1);
    sum += std::int64_t(b->X() - a->X()) * std::int64_t(b->Y() + a->Y());
  }
  return sum > 0;
}

OutlineNodeClass* CommonOutlineClass::CreateAndAddNode(const QPoint& point) {
  auto* node = p_Nodes.Add(std::make_unique<OutlineNodeClass>(this));
  node->outlineNodeData.X = point.x();
  node->outlineNodeData.Y = point.y();
  // Set after the node was added, so the count is its 1-based position in the list. The save
  // number is separate and stays above those of the other nodes even when the list has gaps.
  node->setNumber(numberOfNodes());
  node->setSaveNumber(GetNextNodeSaveNumber());
  return node;
}

int CommonOutlineClass::FindPoint(const QPoint& point, int tolerance) const {
  for (int i = 1; i <= numberOfNodes(); ++i) {
    const OutlineNodeClass* n = GetNode(i);
    // The tolerance spans a square around the point, not a circle, and the first node inside it
    // wins even if a later one is nearer.
    if (std::abs(n->X() - point.x()) <= tolerance && std::abs(n->Y() - point.y()) <= tolerance) return i;
  }
  return -1;
}

// Demands an exact match, so that edges ending on the same coordinates hang on one node. This is
// what closes a loop whose last edge ends where the first began.
OutlineNodeClass* CommonOutlineClass::NodeAt(const QPoint& point) {
  const int i = FindPoint(point, 0);
  return i > 0 ? GetNode(i) : CreateAndAddNode(point);
}

// Adds the line from start to end, in one piece when continuous, else divided at each existing
// edge it crosses. With edges crossing at x = 40 and x = 70, a line from (0,0) to (100,0) becomes
// 0-40, 40-70 and 70-100. The selection of the edges serves as a working mark during this and is
// cleared before and after, so a selection made earlier is lost. Returns the last piece.
OutlineEdgeClass* CommonOutlineClass::CreateAndAddEdge(const QPoint& start, const QPoint& end, bool continuous) {
  const P2 s = ToP2(start), e = ToP2(end);
  const double length = std::hypot(e.x - s.x, e.y - s.y);
  for (int i = 1; i <= numberOfEdges(); ++i) GetEdge(i)->setSelected(false);
  P2 c = s;
  QPoint a = start, b = start;
  OutlineEdgeClass* last = nullptr;
  bool crossing = false;
  do {
    crossing = false;
    OutlineEdgeClass* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::max();
    if (!continuous) {
      // The start of the remaining piece is kept for the whole scan, because c moves to each
      // nearer crossing found and must not shift the line under test.
      const P2 from = c;
      for (int i = 1; i <= numberOfEdges(); ++i) {
        OutlineEdgeClass* edge = GetEdge(i);
        if (edge->selected() || !edge->INode() || !edge->JNode()) continue;
        const P2 p1 = ToP2(edge->INode()->P()), p2 = ToP2(edge->JNode()->P());
        P2 hit{};
        if (!SegmentsIntersect(from, e, p1, p2, hit, 1e-6)) continue;
        const P2 p = ToP2(RoundPoint(hit));
        // Rounding to whole coordinates can push a crossing past the end of the line; such a point
        // is dropped.
        if (std::hypot(p.x - s.x, p.y - s.y) > length) continue;
        // An edge whose line runs through either end of the remaining piece only touches it there
        // or lies along it, so it does not divide the piece.
        if (OnInfiniteLine(p1, p2, from, 1e-6) || OnInfiniteLine(p1, p2, e, 1e-6)) continue;
        crossing = true;
        const double distance = std::hypot(p.x - from.x, p.y - from.y);
        if (distance < nearestDistance) {
          a = RoundPoint(from);
          b = RoundPoint(p);
          c = ToP2(b);
          nearest = edge;
          nearestDistance = distance;
        }
      }
    }
    if (crossing) {
      nearest->setSelected(true);  // not crossed again
    } else {
      // No crossing is left: the final piece runs from the end of the previous one, or from start
      // when there was none, to the end of the line.
      a = b;
      b = end;
    }
    auto* edge = p_Edges.Add(std::make_unique<OutlineEdgeClass>(this));
    OutlineNodeClass* iNode = NodeAt(a);
    OutlineNodeClass* jNode = NodeAt(b);
    edge->setINode(iNode);
    edge->setJNode(jNode);
    // RemoveEdge frees a node once its references are gone, and Validate and the sorting find the
    // edges of a node through them, so both ends must be registered.
    iNode->AddReference(edge);
    jNode->AddReference(edge);
    edge->setSaveNumber(GetNextEdgeSaveNumber());
    edge->setNumber(numberOfEdges());
    edge->setSelected(true);  // the rest of the line does not cross it
    last = edge;
  } while (crossing);
  SetModified();
  SetToCalculate();
  for (int i = 1; i <= numberOfEdges(); ++i) GetEdge(i)->setSelected(false);
  return last;
}

// Replaces the edge by two that meet at the rounded point; Z is ignored. The point need not lie on
// the edge, the halves then form a corner there.
bool CommonOutlineClass::SplitEdge(const TPoint3D& point, int index) {
  OutlineEdgeClass* edge = GetEdge(index);
  if (!edge || !edge->INode() || !edge->JNode()) return false;
  const QPoint mid(int(std::lround(point.X)), int(std::lround(point.Y)));
  const QPoint i = edge->INode()->P(), j = edge->JNode()->P();
  // The halves are added before the old edge goes, so its end nodes stay referenced. Deleting
  // first could free those nodes and make new ones in their place, with other save numbers and
  // positions.
  CreateAndAddEdge(i, mid, true);
  CreateAndAddEdge(mid, j, true);
  DeleteEdge(p_Edges.IndexOf(edge));
  return true;
}

void CommonOutlineClass::RemoveEdge(OutlineEdgeClass* edge) {
  // Lists count from 1, so index 0 means the edge does not belong to this outline.
  if (!edge || p_Edges.IndexOf(edge) == 0) return;
  OutlineNodeClass* i = edge->INode();
  OutlineNodeClass* j = edge->JNode();
  if (i) i->RemoveReference(edge);
  // The test j != i keeps an edge that starts and ends on the same node from handling, and
  // removing, that node twice.
  if (j && j != i) j->RemoveReference(edge);
  if (i && i->numberOfReferences() == 0) RemoveNode(i);
  if (j && j != i && j->numberOfReferences() == 0) RemoveNode(j);
  p_Edges.Remove(edge);
  RenumberComponents();
}

void CommonOutlineClass::DeleteEdge(int index) {
  if (index < 1 || index > numberOfEdges()) return;
  RemoveEdge(GetEdge(index));
  SetModified();
  SetToCalculate();
}

// Does not look for edges that still use the node; the caller must have taken their references off
// first.
void CommonOutlineClass::RemoveNode(OutlineNodeClass* node) { p_Nodes.Remove(node); }

void CommonOutlineClass::ClearAllData() {
  p_Edges.Clear();
  p_Nodes.Clear();
}

void CommonOutlineClass::ClearZeroLengthEdges(std::int32_t minimumEdgeLength) {
  // Runs backwards because RemoveEdge shortens the list, so the edges still to be visited keep
  // their indexes. A minimum of 0 removes just the edges without length.
  for (int i = numberOfEdges(); i >= 1; --i)
    if (GetEdge(i)->edgeLength() <= minimumEdgeLength) RemoveEdge(GetEdge(i));
}

// One above the highest in use, not the count plus one: with 1, 2 and 5 in the list the next is 6.
std::int32_t CommonOutlineClass::GetNextNodeSaveNumber() const {
  std::int32_t m = 0;
  for (int i = 1; i <= numberOfNodes(); ++i) m = std::max(m, GetNode(i)->saveNumber());
  return m + 1;
}

std::int32_t CommonOutlineClass::GetNextEdgeSaveNumber() const {
  std::int32_t m = 0;
  for (int i = 1; i <= numberOfEdges(); ++i) m = std::max(m, GetEdge(i)->saveNumber());
  return m + 1;
}

void CommonOutlineClass::Translate(const QPoint& offset) {
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->Translate(offset);
  // The link point moves along, so its place relative to the shape stays the same.
  setLinkPointX(linkPointX() + offset.x());
  setLinkPointY(linkPointY() + offset.y());
}

void CommonOutlineClass::SetAsFirstNode() {
  int first = 0;
  for (int i = 1; i <= numberOfNodes() && first == 0; ++i)
    if (GetNode(i)->selected()) first = i;
  if (first == 0) return;
  // Each node ahead of the selected one goes to the end, which keeps the cyclic order: with node 3
  // of 4 selected the list becomes 3, 4, 1, 2. The sorting then starts its walk at the new node 1.
  for (int k = 1; k < first; ++k) p_Nodes.Add(p_Nodes.Extract(1));
  SortNodesAndEdges();
}

void CommonOutlineClass::SortNodesAndEdges() {
  const int n = numberOfNodes();
  // Only a valid outline can be walked, since each node then has at most two edges and the way on
  // is unambiguous. Otherwise the order stays and just the numbers below are renewed.
  if (Validate(nullptr, nullptr, QString(), false) && n > 0) {
    // Walk the loop through node 1, in either direction, and keep the
    // clockwise order. Further separate loops stay after it unsorted.
    auto walk = [&](int startReference) {
      std::vector<OutlineNodeClass*> order;
      std::vector<OutlineEdgeClass*> edges;
      OutlineNodeClass* first = GetNode(1);
      OutlineEdgeClass* edge = nullptr;
      int seen = 0;
      // Chooses the direction: the first edge of node 1 leads one way round the loop, the second
      // the other way.
      for (int r = 1; r <= first->numberOfReferences(); ++r)
        if (auto* e = dynamic_cast<OutlineEdgeClass*>(first->GetReference(r))) {
          edge = e;
          if (++seen == startReference) break;
        }
      order.push_back(first);
      OutlineNodeClass* node = first;
      // The walk ends on returning to the first node or when no other edge leads on; the size
      // limit is a further stop against running round endlessly.
      while (edge && int(order.size()) <= n) {
        OutlineNodeClass* next = edge->INode() == node ? edge->JNode() : edge->INode();
        edges.push_back(edge);
        if (!next || next == first) break;
        order.push_back(next);
        OutlineEdgeClass* other = nullptr;
        for (int r = 1; r <= next->numberOfReferences() && !other; ++r)
          if (auto* e = dynamic_cast<OutlineEdgeClass*>(next->GetReference(r)); e && e != edge) other = e;
        node = next;
        edge = other;
      }
      return std::make_pair(order, edges);
    };
    // Extract hands over ownership without destroying the node, so the pointers held by the edges
    // and by the walk stay valid while the list is rebuilt.
    auto apply = [&](const std::vector<OutlineNodeClass*>& order) {
      std::vector<std::unique_ptr<OutlineNodeClass>> sorted;
      for (OutlineNodeClass* node : order) sorted.push_back(p_Nodes.Extract(p_Nodes.IndexOf(node)));
      std::vector<std::unique_ptr<OutlineNodeClass>> rest;
      while (p_Nodes.count() > 0) rest.push_back(p_Nodes.Extract(1));
      for (auto& node : sorted) p_Nodes.Add(std::move(node));
      for (auto& node : rest) p_Nodes.Add(std::move(node));
    };
    auto [order, loopEdges] = walk(1);
    apply(order);
    // The direction is read from the node list, so the first order has to be applied before it can
    // be judged. Both walks begin at the same node, so reversing the direction keeps node 1 in
    // place.
    if (!isClockwise()) {
      auto second = walk(2);
      if (second.first.size() == order.size()) {
        apply(second.first);
        loopEdges = second.second;
      }
    }
    // Edges in the order of the walk, each running from node j to node j+1.
    const int m = int(loopEdges.size());
    for (int j = 0; j < m; ++j) {
      OutlineEdgeClass* edge = loopEdges[size_t(j)];
      OutlineNodeClass* a = GetNode(j + 1);
      // Swapping the ends needs no change to the references, as the edge still belongs to the same
      // two nodes.
      if (edge->JNode() == a && edge->INode() != a) {
        OutlineNodeClass* other = edge->INode();
        edge->setINode(a);
        edge->setJNode(other);
      }
    }
    std::vector<std::unique_ptr<OutlineEdgeClass>> sortedEdges;
    for (OutlineEdgeClass* edge : loopEdges) sortedEdges.push_back(p_Edges.Extract(p_Edges.IndexOf(edge)));
    std::vector<std::unique_ptr<OutlineEdgeClass>> restEdges;
    while (p_Edges.count() > 0) restEdges.push_back(p_Edges.Extract(1));
    for (auto& edge : sortedEdges) p_Edges.Add(std::move(edge));
    for (auto& edge : restEdges) p_Edges.Add(std::move(edge));
  }
  for (int i = 1; i <= numberOfNodes(); ++i) {
    GetNode(i)->setNumber(i);
    GetNode(i)->setSaveNumber(i);
  }
  for (int j = 1; j <= numberOfEdges(); ++j) {
    GetEdge(j)->setNumber(j);
    GetEdge(j)->setSaveNumber(j);
  }
}

void CommonOutlineClass::UpdateFace(VeskFaceClass& face) const {
  // Sorting reorders nodes and renumbers them, so it is done on a copy and this outline stays
  // untouched. The copy is built from edges, so a node without an edge does not reach the face.
  CommonOutlineClass copy(nullptr);
  const_cast<CommonOutlineClass*>(this)->PastePropertiesTo(&copy, true);
  copy.SortNodesAndEdges();
  for (int i = 1; i <= copy.numberOfNodes(); ++i)
    face.CreateAndAddFacePoint(MakePoint3D(copy.GetNode(i)->X(), copy.GetNode(i)->Y(), 0));
  // The first point is repeated to close the face.
  if (copy.numberOfNodes() > 0) face.CreateAndAddFacePoint(MakePoint3D(copy.GetNode(1)->X(), copy.GetNode(1)->Y(), 0));
}

TVeskRectF CommonOutlineClass::boundingRect() const {
  TVeskRectF r;
  if (numberOfNodes() == 0) {
    r.Create(0, 1000, 1000, 0);
  } else {
    int left = GetNode(1)->X(), right = left, bottom = GetNode(1)->Y(), top = bottom;
    for (int i = 2; i <= numberOfNodes(); ++i) {
      left = std::min(left, GetNode(i)->X());
      right = std::max(right, GetNode(i)->X());
      bottom = std::min(bottom, GetNode(i)->Y());
      top = std::max(top, GetNode(i)->Y());
    }
    r.Create(float(left), float(top), float(right), float(bottom));
  }
  // Keeps the X axis in view and the height at 10 or more, so a flat or empty outline still gives
  // a usable rectangle for drawing.
  if (r.Top < 10) r.Top = 10;
  if (r.Bottom > 0) r.Bottom = 0;
  return r;
}

void CommonOutlineClass::RecalculateProperties() {
  const TVeskRectF r = boundingRect();
  // Brings the left side to X = 0 and lifts whatever lies below Y = 0 up to it. An outline whose
  // lowest corner is at (-30,-20) moves by (30,20), link point included.
  Translate(QPoint(-int(std::lround(r.Left)), -int(std::lround(r.Bottom))));
}

void CommonOutlineClass::UpdateEdgesFromImportData() {
  // The shift that lays the import's link point on the outline's. With the import's at (1000,500)
  // and the outline's at (0,0), an imported node at (1200.4,700) lands on (200,200).
  const QPoint d = linkPoint() - p_ImportData->linkPoint();
  // Whole millimetres of the outline. Within the import's limit an int
  // holds every point and every difference the outline takes of two; a
  // point moved beyond it is refused before any edge is added.
  auto placed = [&d](const VeskNodeClass* n) {
    const double x = std::round(n->X()) + d.x(), y = std::round(n->Y()) + d.y();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > MaxImportCoordinate ||
        std::fabs(y) > MaxImportCoordinate)
      throw ECADImportError(FarCoordinateMessage());
    return QPoint(int(x), int(y));
  };
  // All lines are placed first and added afterwards, so an exception from a far point leaves the
  // outline as it was. The existing edges are kept and the new ones join them.
  std::vector<std::pair<QPoint, QPoint>> lines;
  for (int i = 1; i <= p_ImportData->numberOfSpans(); ++i) {
    const VeskImportSpanClass* span = p_ImportData->GetSpan(i);
    if (!span->INode() || !span->JNode()) continue;
    lines.emplace_back(placed(span->INode()), placed(span->JNode()));
  }
  for (const auto& [start, end] : lines) CreateAndAddEdge(start, end, true);
}

void CommonOutlineClass::ShowValidationMessage(QObject* owner, const VeskDimmerSettings* settings,
                                               const QString& text, bool showErrors) const {
  if (showErrors) ShowMessageDialog(owner, settings, text);
}

bool CommonOutlineClass::Validate(QObject* owner, const VeskDimmerSettings* settings, const QString& prefix,
                                  bool showErrors) {
  // Too few nodes for a closed shape: the answer is false without a message, even when errors are
  // to be shown.
  if (numberOfNodes() < 3) return false;
  for (int i = 1; i <= numberOfNodes(); ++i) {
    int edges = 0;
    const OutlineNodeClass* node = GetNode(i);
    // Other kinds of objects may be among the references, so just the edges are counted. One edge
    // means an open end, more than two a branch.
    for (int r = 1; r <= node->numberOfReferences(); ++r)
      if (dynamic_cast<OutlineEdgeClass*>(node->GetReference(r))) ++edges;
    if (edges == 1) {
      ShowValidationMessage(owner, settings, prefix + QStringLiteral("Outline has to be closed line."), showErrors);
      return false;
    }
    if (edges > 2) {
      ShowValidationMessage(owner, settings, prefix + QStringLiteral("Only two edges can meet up at one node."),
                            showErrors);
      return false;
    }
  }
  for (int i = 1; i < numberOfEdges(); ++i)
    for (int j = i + 1; j <= numberOfEdges(); ++j) {
      const OutlineEdgeClass* a = GetEdge(i);
      const OutlineEdgeClass* b = GetEdge(j);
      // Neighbouring edges meet at their common node by design, so only pairs without one are
      // tested for a crossing.
      if (!a->INode() || !a->JNode() || !b->INode() || !b->JNode() || EdgesShareNode(a, b)) continue;
      P2 hit{};
      if (SegmentsIntersect(ToP2(a->INode()->P()), ToP2(a->JNode()->P()), ToP2(b->INode()->P()),
                            ToP2(b->JNode()->P()), hit, 1e-6)) {
        ShowValidationMessage(owner, settings, prefix + QStringLiteral("There are some irregular intersections."),
                              showErrors);
        return false;
      }
    }
  return true;
}

// True when the first node is the left one of a mainly flat edge or the lower one of a steep edge;
// at exactly 45 degrees the height decides. From (0,0) to (100,20) it is true, from (0,0) to
// (20,-100) false.
bool CommonOutlineClass::LeftBottomINode(const VeskObjectClass* object) {
  const auto* edge = dynamic_cast<const OutlineEdgeClass*>(object);
  if (!edge || !edge->INode() || !edge->JNode()) return false;
  const int dx = edge->JNode()->X() - edge->INode()->X(), dy = edge->JNode()->Y() - edge->INode()->Y();
  if (std::abs(dy) < std::abs(dx)) return edge->INode()->X() < edge->JNode()->X();
  return edge->INode()->Y() < edge->JNode()->Y();
}

// Replaces all nodes and edges by corners computed from the parameters, listed clockwise. A user
// outline returns before anything is cleared, since its edges cannot be computed again.
void CommonOutlineClass::BuildStandardOutline() {
  if (outlineType() == olt_User) return;
  ClearAllData();
  const int d = int(std::lround(depth())), w = int(std::lround(width()));
  std::vector<QPoint> corners;
  switch (outlineType()) {
    case olt_Rectangle:
      corners = {QPoint(0, 0), QPoint(0, d), QPoint(w, d), QPoint(w, 0)};
      break;
    case olt_Triangle:
      corners = {QPoint(0, 0), QPoint(int(std::lround(w / 2.0)), d), QPoint(w, 0)};
      break;
    case olt_Circle: {
      // 36 corners, 10 degrees apart, on a circle that touches both axes. For a depth of 200 the
      // radius and centre are 100 and the first corner, at 225 degrees, is (29,29).
      const double r = std::lround(depth() / 2), c = r;
      for (int k = 0; k < 36; ++k) {
        const double a = (225.0 - 10.0 * k) * M_PI / 180.0;
        corners.push_back(QPoint(int(std::lround(c + r * std::cos(a))), int(std::lround(c + r * std::sin(a)))));
      }
      break;
    }
    case olt_Polygon: {
      const int n = segments();
      if (n < 3) break;  // no closed shape below three sides
      const double s = 360.0 / n;
      // With applyOutside the corners lie on a circle of diameter depth; without it the radius
      // grows until the sides lie on that circle. For four segments and a depth of 200 the radius
      // is 100 or 141, and the first corner (29,29) or (0,0).
      const double r = applyOutside() ? std::lround(depth() / 2)
                                      : std::lround(depth() / (2 * std::cos(s / 2 * M_PI / 180.0)));
      const double c = std::lround(depth() / 2);
      for (int k = 0; k < n; ++k) {
        // Starting half a step before 270 degrees puts the first and last corner level with each
        // other, so the closing edge is a horizontal side at the bottom.
        const double a = (270.0 - s / 2 - s * k) * M_PI / 180.0;
        corners.push_back(QPoint(int(std::lround(c + r * std::cos(a))), int(std::lround(c + r * std::sin(a)))));
      }
      break;
    }
    case olt_User:
      break;
  }
  // The remainder leads the last corner back to the first and closes the loop. Without corners the
  // loop does not run, and the outline stays empty.
  for (size_t k = 0; k < corners.size(); ++k)
    CreateAndAddEdge(corners[k], corners[(k + 1) % corners.size()], true);
}

void CommonOutlineClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Edges.Clear();
  p_Nodes.Clear();
}

void CommonOutlineClass::SaveItObjects(VeskMemoryStream& stream) {
  // Numbers are matched to the list positions before the children are written. Whoever changes
  // this sequence changes the layout of the stream.
  RenumberComponents();
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->SaveIt(stream);
  for (int i = 1; i <= numberOfEdges(); ++i) GetEdge(i)->SaveIt(stream);
  p_ImportData->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void CommonOutlineClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, outlineData);
}

void CommonOutlineClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The base part is read before the own record, in the order SaveIt writes them.
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, outlineData, "CommonOutlineClass");
}

void CommonOutlineClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // Values equal to these limits are left out of the file, and loading then leaves the new
  // object's own value in place. The limits must therefore agree with the initial values of
  // outlineData.
  if (outlineType() != olt_User)
    attributes.AddText(QStringLiteral("OutlineType"), QString::fromLatin1(VeskEnumNames(outlineType())[outlineType()]));
  if (std::fabs(depth() - 200) > 1e-6) attributes.AddReal(QStringLiteral("Depth"), depth());
  if (std::fabs(width() - 200) > 1e-6) attributes.AddReal(QStringLiteral("Width"), width());
  attributes.AddIntegerIfNot(QStringLiteral("Segments"), segments(), 4);
  attributes.AddBooleanIfNot(QStringLiteral("ApplyOutside"), applyOutside(), true);
  attributes.AddInteger(QStringLiteral("LinkPointX"), linkPointX());
  attributes.AddInteger(QStringLiteral("LinkPointY"), linkPointY());
}

void CommonOutlineClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Only nodes and edges are added here; unlike SaveItObjects, the import data is not written.
  RenumberComponents();
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->SaveToXML(writer);
  for (int i = 1; i <= numberOfEdges(); ++i) GetEdge(i)->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

void CommonOutlineClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into outlineData, not through the setters, which would rebuild a standard
  // outline and discard nodes and edges already loaded. An unknown type name leaves the type
  // unchanged.
  if (VeskSameText(name, u"OutlineType")) {
    const auto names = VeskEnumNames(OutlineTypeSet{});
    for (std::size_t i = 0; i < names.size(); ++i)
      if (VeskSameText(value.trimmed(), QString::fromLatin1(names[i]))) outlineData.OutlineType = OutlineTypeSet(i);
  } else if (VeskSameText(name, u"Depth")) {
    outlineData.Depth = XMLTextToReal(value);
  } else if (VeskSameText(name, u"Width")) {
    outlineData.Width = XMLTextToReal(value);
  } else if (VeskSameText(name, u"Segments")) {
    outlineData.Segments = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"ApplyOutside")) {
    outlineData.ApplyOutside = XMLTextToBoolean(value);
  } else if (VeskSameText(name, u"LinkPointX")) {
    outlineData.LinkPointX = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"LinkPointY")) {
    outlineData.LinkPointY = XMLTextToInteger(value);
  } else {
    VeskSelectableObjectClass::RestoreAttribute(name, value);
  }
}

// Takes ownership of the child and sorts it by class. Kinds not known here go on to the base
// class, and a CAD import object replaces the one made by the constructor.
void CommonOutlineClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  child->setParent(this);
  if (child->IsA(OutlineNodeClass::StaticClassInfo()))
    p_Nodes.Add(std::unique_ptr<OutlineNodeClass>(static_cast<OutlineNodeClass*>(child.release())));
  else if (child->IsA(OutlineEdgeClass::StaticClassInfo()))
    p_Edges.Add(std::unique_ptr<OutlineEdgeClass>(static_cast<OutlineEdgeClass*>(child.release())));
  else if (child->IsA(VeskImportFromCADDataClass::StaticClassInfo()))
    p_ImportData.reset(static_cast<VeskImportFromCADDataClass*>(child.release()));
  else
    VeskSelectableObjectClass::RestoreObject(std::move(child));
}

void CommonOutlineClass::RenumberComponents() {
  VeskSelectableObjectClass::RenumberComponents();
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->setNumber(i);
  for (int i = 1; i <= numberOfEdges(); ++i) GetEdge(i)->setNumber(i);
  p_ImportData->RenumberComponents();
}

void CommonOutlineClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  RenumberComponents();
  for (int i = 1; i <= numberOfEdges(); ++i) GetEdge(i)->FixUp();
  p_ImportData->FixUp();
}

void CommonOutlineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  // The base properties are copied even when the target is no outline; the rest needs another
  // CommonOutlineClass. Copying onto itself stops here, as clearing the target would wipe the
  // source. The import data is not copied.
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* outline = dynamic_cast<CommonOutlineClass*>(target);
  if (!outline || outline == this) return;
  outline->ClearAllData();
  for (int i = 1; i <= numberOfEdges(); ++i) {
    const OutlineEdgeClass* edge = GetEdge(i);
    // Passed as continuous so that each edge is copied whole, without being divided at others.
    if (edge->INode() && edge->JNode()) outline->CreateAndAddEdge(edge->INode()->P(), edge->JNode()->P(), true);
  }
  // Standard types rebuild their edges from the parameters as these arrive.
  outline->outlineData.OutlineType = olt_User;
  // The direct write of olt_User above makes a standard type count as a change here, so its edges
  // are rebuilt. For a user outline the setter finds no change and the copied edges remain.
  outline->setOutlineType(outlineType());
  outline->setDepth(depth());
  outline->setWidth(width());
  outline->setSegments(segments());
  outline->setApplyOutside(applyOutside());
  outline->setLinkPointX(linkPointX());
  outline->setLinkPointY(linkPointY());
}

void CommonOutlineClass::Renumber(std::int32_t renumberSaveNumbers) {
  VeskSelectableObjectClass::Renumber(renumberSaveNumbers);
  for (int i = 1; i <= numberOfNodes(); ++i) {
    GetNode(i)->setNumber(i);
    // Save numbers change only on request, and just that marks the outline as modified; plain
    // numbers follow the list positions anyway.
    if (renumberSaveNumbers) GetNode(i)->setSaveNumber(i);
  }
  for (int i = 1; i <= numberOfEdges(); ++i) {
    GetEdge(i)->setNumber(i);
    if (renumberSaveNumbers) GetEdge(i)->setSaveNumber(i);
  }
  if (renumberSaveNumbers) SetModified();
}

void CommonOutlineClass::SetSelectedState(bool state) {
  VeskSelectableObjectClass::SetSelectedState(state);
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->SetSelectedState(state);
  for (int i = 1; i <= numberOfEdges(); ++i) GetEdge(i)->SetSelectedState(state);
}

// ---------------------------------------------------------------------------
// Drawing

void CommonOutlineClass::SetPaintBox(TVeskPaintBox& pb) const {
  // At any zoom other than 1 the view stays as it is, so that redrawing does not throw away the
  // current section.
  if (std::fabs(pb.zoomScale() - 1) > 1e-6) return;
  pb.setVAlignement(va_Center);
  pb.setHAlignement(ha_Center);
  pb.setWorldRect(boundingRect());
}

namespace {

// Two red arrows from the origin: up the Y axis to 1.1 x the top of the
// extent and along the X axis to 1.1 x its right side.
void DrawOutlineAxes(TVeskPaintBox& pb, const TVeskRectF& extent) {
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  TVeskPen pen = oldPen;
  pen.Color = 0x0000FF;
  pen.Width = 1;
  pen.Style = psSolid;
  canvas.setPen(pen);
  // The arrow head takes the width of a letter on the canvas, converted to world units, so it
  // keeps its size on screen at every zoom.
  const double head = pb.CanvasToWorldDistanceX(canvas.TextWidth(QStringLiteral("W")));
  const double top = 1.1 * extent.Top, right = 1.1 * extent.Right;
  pb.DDrawLine(0, 0, 0, top);
  DrawArrow(pb, TPointF{0, float(top)}, 0, head, head / 2, 0, 0x0000FF, true, true, false, psSolid, nullptr);
  pb.DDrawLine(0, 0, right, 0);
  DrawArrow(pb, TPointF{float(right), 0}, 0, head, head / 2, -90, 0x0000FF, true, true, false, psSolid, nullptr);
  canvas.setBrush(oldBrush);
  canvas.setPen(oldPen);
}

}  // namespace

void CommonOutlineClass::DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject,
                                               const TVeskDrawSettings& settings) {
  if (settings.ShowCoordinateSystem) DrawOutlineAxes(pb, boundingRect());
  // Edges come first so that the nodes are painted over their ends.
  for (const auto& edge : p_Edges) edge->DrawOutlineToPaintBox(pb, selectedObject, settings);
  for (const auto& node : p_Nodes) node->DrawOutlineToPaintBox(pb, selectedObject, settings);
  const bool hole = dynamic_cast<const MaterialHoleOutlineClass*>(this) != nullptr;
  const TVeskPen oldPen = pb.canvas().pen();
  // Marks the link point. Colours are stored blue, green, red, so a hole gets a blue cross turned
  // by 45 degrees and any other outline an upright red one.
  DrawCrossMark(pb, TPointF{float(linkPointX()), float(linkPointY())}, 20, hole ? 45 : 0,
                hole ? TColor(0xFF0000) : TColor(0x0000FF), 1, psSolid, nullptr);
  pb.canvas().setPen(oldPen);
}
