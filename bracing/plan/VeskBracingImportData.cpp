/*
 * Turns lines of text holding four whole numbers into spans joined at shared nodes, and selects,
 * moves, turns and saves them. UpdateData checks all the lines before it adds a span; AddSpan and
 * LinkEnds then give each end an existing node or a new one. While lines are read, a temporary
 * hash grid takes the place of the linear FindNode. The grid and the current node hold plain
 * pointers to nodes owned by the list. After a restore, FixUp links the spans to their nodes by
 * index, and PlanPlacement works out where the buffer fits in a plan.
 */
#include "VeskBracingImportData.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "VeskExceptions.h"
#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingImportSpanClass, VeskSpanClass)
VESK_CLASS_IMPL(VeskBracingImportNodeClass, VeskNodeClass)
VESK_CLASS_IMPL(VeskBracingImportDataClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingImportDataClass, VeskObjectClass, importData)
VESK_LEVEL_SNAPSHOT(VeskBracingImportNodeClass, VeskNodeClass, exactData)

namespace {
// Each coordinate goes to the nearest float, so beyond 2^24 neighbouring whole millimetres can
// fall together: 16777217 becomes 16777216.
TPoint3D Single(const TPoint3Dd& p) { return {float(p.X), float(p.Y), float(p.Z)}; }

// Ends whose distance rounds to less than the tolerance share a node.
bool SharesNode(const TPoint3Dd& a, const TPoint3Dd& b, double tolerance) {
  // With the default rounding mode halves go to the even number: a distance of 0.5 rounds to 0 and
  // passes a tolerance of 1e-6, while 0.51 rounds to 1 and fails. Sharing is not transitive, so
  // which node an end gets can depend on the order the nodes were made in.
  const double d = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
  return std::nearbyint(d) < tolerance;
}
}  // namespace

// The doubles count only while they still round to the node's own point. After setExact with x
// 16777217 the single is 16777216; the stored double rounds to the same value, so 16777217 comes
// back. If the point was set some other way the two differ, and the single wins.
TPoint3Dd VeskBracingImportNodeClass::exact() const {
  const TPoint3Dd kept{exactData.X, exactData.Y, exactData.Z};
  const TPoint3D single = point();
  if (Single(kept) == single) return kept;
  return {single.X, single.Y, single.Z};
}

// Doubles and single are written together, because exact() trusts the doubles only as long as the
// two agree.
void VeskBracingImportNodeClass::setExact(const TPoint3Dd& value) {
  exactData.X = value.X;
  exactData.Y = value.Y;
  exactData.Z = value.Z;
  setPoint(Single(value));
}

// The buffer's nodes by the whole millimetres of x and y: ends sharing a
// node (at most half a millimetre apart) lie in neighbouring cells.
class VeskBracingImportDataClass::NodeCells {
 public:
  // A node is filed under the cell of its present point and is not refiled when it moves, so a
  // grid must not be kept across a move or turn. UpdateData builds a new one on each call.
  void Add(VeskBracingImportNodeClass* node, int order) {
    p_Cells[Cell(node->exact(), 0, 0)].push_back({order, node});
  }
  // Searches the nine cells around the point, which is enough only for tolerances up to 1, where
  // matches are at most half a millimetre apart: 10.4 lies in cell 10 and 10.6 in cell 11. Of
  // several matches the lowest order wins, so the result does not depend on the order of the cells
  // and is the node FindNode would return.
  VeskBracingImportNodeClass* Find(const TPoint3Dd& at, double tolerance) const {
    const Entry* best = nullptr;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const auto found = p_Cells.find(Cell(at, dx, dy));
        if (found == p_Cells.end()) continue;
        for (const Entry& e : found->second)
          if ((!best || e.order < best->order) && SharesNode(e.node->exact(), at, tolerance)) best = &e;
      }
    return best ? best->node : nullptr;
  }

 private:
  struct Entry {
    int order;
    VeskBracingImportNodeClass* node;
  };
  struct Key {
    std::int64_t x, y;
    friend bool operator==(const Key&, const Key&) = default;
  };
  // The hash of y is multiplied before the xor. A plain xor would give cells (3, 7) and (7, 3) the
  // same hash, and 0 to each cell with x equal to y.
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::int64_t>()(k.x) ^ (std::hash<std::int64_t>()(k.y) * 0x9E3779B97F4A7C15ull);
    }
  };
  // Z has no part in the key: nodes above each other share a cell, and SharesNode, which measures
  // in all three axes, tells them apart.
  static Key Cell(const TPoint3Dd& p, int dx, int dy) {
    return {std::int64_t(std::llround(p.X)) + dx, std::int64_t(std::llround(p.Y)) + dy};
  }
  std::unordered_map<Key, std::vector<Entry>, KeyHash> p_Cells;
};

VeskBracingImportDataClass::VeskBracingImportDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskBracingImportDataClass::~VeskBracingImportDataClass() {
  p_Spans.Clear();
  p_Nodes.Clear();
}

void VeskBracingImportDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  ClearData();
}

// The current node points into the node list, so it is dropped before the nodes are freed. The
// chosen element type stays as it is.
void VeskBracingImportDataClass::ClearData() {
  p_CurrentNode = nullptr;
  p_Spans.Clear();
  p_Nodes.Clear();
}

// Adds to what the buffer already holds; new ends also join nodes from earlier calls. Lines are
// first read into segments, and spans are made only after the last line has passed.
void VeskBracingImportDataClass::UpdateData(const QStringList& lines) {
  struct Segment {
    TPoint3Dd start, end;
  };
  std::vector<Segment> segments;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const QStringList items = lines[n].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // simplified() has already reduced tabs and runs of blanks to single spaces. Blank lines and
    // headings are passed over here, but a heading of exactly four words goes on and is refused as
    // not being numbers.
    if (items.size() != 4) continue;
    const auto refuse = [&](const QString& why) {
      // n + 1 counts skipped lines too, so it is the line's place in the input. The two texts go
      // in with one arg call, so a percent sign and digit in the line itself is not taken for a
      // place marker.
      throw EConvertError(QStringLiteral("Line %1 (\"%2\"): %3").arg(n + 1).arg(lines[n].trimmed(), why));
    };
    double value[4];
    for (int k = 0; k < 4; ++k) {
      bool ok = false;
      value[k] = items[k].toDouble(&ok);
      if (!ok || !std::isfinite(value[k]) || value[k] != std::nearbyint(value[k]))
        refuse(QStringLiteral("\"%1\" is not a whole number").arg(items[k]));
      if (std::fabs(value[k]) > kMaxImportCoordinate)
        refuse(QStringLiteral("\"%1\" lies beyond the %2 mm the import holds")
                   .arg(items[k])
                   .arg(kMaxImportCoordinate, 0, 'f', 0));
    }
    const double length = std::hypot(value[2] - value[0], value[3] - value[1]);
    // Both ends can be within range and the span still too long: 0 to 3000000000 along x passes
    // the coordinate test and is refused here.
    if (length > kMaxImportSpanLength)
      refuse(QStringLiteral("the span is %1 mm long, longer than the %2 mm a plan holds")
                 .arg(length, 0, 'f', 0)
                 .arg(kMaxImportSpanLength, 0, 'f', 0));
    segments.push_back({{value[0], value[1], 0}, {value[2], value[3], 0}});
  }
  NodeCells cells;
  int order = 0;
  // Nodes already held take orders 0, 1, 2 and so on; LinkEnds continues with the list position of
  // each node it makes.
  for (const auto& node : p_Nodes) cells.Add(node.get(), order++);
  for (const Segment& s : segments) AddSpan(s.start, s.end, &cells);
  RenumberComponents();
}

void VeskBracingImportDataClass::ReplaceData(const QStringList& lines) {
  // Read into a buffer of its own first: an error leaves this one whole.
  VeskBracingImportDataClass read(nullptr);
  // The same lines pass the same checks when read again, so this buffer is cleared only once no
  // line can be refused.
  read.UpdateData(lines);
  ClearData();
  UpdateData(lines);
}

VeskBracingImportNodeClass* VeskBracingImportDataClass::CreateAndAddNode(const TPoint3Dd& point) {
  VeskBracingImportNodeClass* node = p_Nodes.Add(std::make_unique<VeskBracingImportNodeClass>(this));
  node->setExact(point);
  node->setNumber(p_Nodes.count());
  node->setBase(point.X);
  return node;
}

VeskBracingImportSpanClass* VeskBracingImportDataClass::CreateAndAddSpan(const TPoint3Dd& start,
                                                                         const TPoint3Dd& end) {
  return AddSpan(start, end, nullptr);
}

VeskBracingImportSpanClass* VeskBracingImportDataClass::AddSpan(const TPoint3Dd& start, const TPoint3Dd& end,
                                                                NodeCells* cells) {
  VeskBracingImportSpanClass* span = p_Spans.Add(std::make_unique<VeskBracingImportSpanClass>(this));
  span->setNumber(p_Spans.count());
  LinkEnds(span, start, end, cells);
  return span;
}

void VeskBracingImportDataClass::UpdateSpanNodes(VeskBracingImportSpanClass* span, const TPoint3Dd& start,
                                                 const TPoint3Dd& end) {
  LinkEnds(span, start, end, nullptr);
}

// Each end looks for a node before one is made, and a new node enters the grid at once. Lines (0,
// 0) to (1000, 0) and (1000, 0) to (1000, 800) therefore make three nodes, not four.
void VeskBracingImportDataClass::LinkEnds(VeskBracingImportSpanClass* span, const TPoint3Dd& start,
                                          const TPoint3Dd& end, NodeCells* cells) {
  constexpr double SharedNode = 1e-6;
  for (int e = 1; e <= 2; ++e) {
    const TPoint3Dd& at = e == 1 ? start : end;
    VeskBracingImportNodeClass* node = cells ? cells->Find(at, SharedNode) : FindNode(at, SharedNode);
    if (!node) {
      node = CreateAndAddNode(at);
      if (cells) cells->Add(node, p_Nodes.count() - 1);
    }
    node->AddReference(span);
    if (e == 1)
      span->setINode(node);
    else
      span->setJNode(node);
  }
}

VeskBracingImportNodeClass* VeskBracingImportDataClass::FindNode(const TPoint3Dd& point, double tolerance) const {
  for (const auto& node : p_Nodes)
    if (SharesNode(node->exact(), point, tolerance)) return node.get();
  return nullptr;
}

int VeskBracingImportDataClass::numberOfSelectedSpans() const {
  int n = 0;
  for (const auto& span : p_Spans) n += span->selected() ? 1 : 0;
  return n;
}

VeskBracingImportSpanClass* VeskBracingImportDataClass::FindFirstSelectedSpan() const {
  for (const auto& span : p_Spans)
    if (span->selected()) return span.get();
  return nullptr;
}

void VeskBracingImportDataClass::SelectAllNodes(bool state) {
  for (const auto& node : p_Nodes) node->setSelected(state);
}

void VeskBracingImportDataClass::SelectAllSpans(bool state) {
  for (const auto& span : p_Spans) span->setSelected(state);
}

void VeskBracingImportDataClass::SetWallDefinitions(VeskBracingWallDefinitionClass* wallDefinition) {
  for (const auto& span : p_Spans)
    if (span->selected()) span->setWallDefinition(wallDefinition);
}

// Has three outcomes: an empty placement when all nodes are in range or there are none, an offset
// with a note, or a refusal. With x from 20000000 to 20005000 and y from 100 to 4100 the offset is
// (-20000000, -100) and the lines land at x 0 to 5000, y 0 to 4000. With x from 0 to 20000000 no
// shift helps, and the line is refused.
VeskImportPlacement VeskBracingImportDataClass::PlanPlacement() const {
  VeskImportPlacement placement;
  const auto within = [](const TPoint3Dd& p, const TPoint3Dd& by) {
    return std::fabs(p.X + by.X) <= kMaxPlanExactCoordinate && std::fabs(p.Y + by.Y) <= kMaxPlanExactCoordinate;
  };
  bool any = false, inside = true;
  double left = 0, bottom = 0;
  for (const auto& node : p_Nodes) {
    const TPoint3Dd p = node->exact();
    left = any ? std::min(left, p.X) : p.X;
    bottom = any ? std::min(bottom, p.Y) : p.Y;
    any = true;
    inside = inside && within(p, {});
  }
  if (inside) return placement;
  // After a turn the nodes may lie on fractions. Rounding down keeps the offset whole and the
  // result at or above 0: a left edge of 20000000.4 moves to 0.4.
  placement.offset = {-std::floor(left), -std::floor(bottom), 0};
  const auto mm = [](const TPoint3Dd& p) {
    return QStringLiteral("(%1, %2)").arg(p.X, 0, 'f', 0).arg(p.Y, 0, 'f', 0);
  };
  for (int i = 1; i <= numberOfSpans(); ++i) {
    const VeskBracingImportSpanClass* span = GetSpan(i);
    const auto* a = dynamic_cast<const VeskBracingImportNodeClass*>(span->INode());
    const auto* b = dynamic_cast<const VeskBracingImportNodeClass*>(span->JNode());
    if (!a || !b || (within(a->exact(), placement.offset) && within(b->exact(), placement.offset))) continue;
    placement.refusal =
        QStringLiteral("The line from %1 to %2 mm cannot be made into an item: the import spreads over more than "
                       "the %3 mm a plan holds to the millimetre. Import its parts one at a time.")
            .arg(mm(a->exact()), mm(b->exact()))
            .arg(kMaxPlanExactCoordinate, 0, 'f', 0);
    return placement;
  }
  placement.note = QStringLiteral("The import lies beyond the %1 mm from the origin that a plan holds to the "
                                  "millimetre: its items are moved by %2 mm, the lower left corner of its lines "
                                  "to the drawing plane's origin.")
                       .arg(kMaxPlanExactCoordinate, 0, 'f', 0)
                       .arg(mm(placement.offset));
  return placement;
}

void VeskBracingImportDataClass::TranslateToPoint(const TPoint3Dd& point) {
  if (!p_CurrentNode) return;
  const TPoint3Dd from = p_CurrentNode->exact();
  // The shift is worked out once, before the loop moves the current node too; measured again after
  // that, it would be zero for the nodes that follow.
  const TPoint3Dd by{point.X - from.X, point.Y - from.Y, point.Z - from.Z};
  for (const auto& node : p_Nodes) {
    const TPoint3Dd p = node->exact();
    node->setExact({p.X + by.X, p.Y + by.Y, p.Z + by.Z});
  }
}

// Positive angles turn from x towards y: with the centre at (0, 0) and 90 degrees, (10, 0) goes to
// (0, 10), apart from rounding in the cosine. The centre is copied first, and z is kept.
void VeskBracingImportDataClass::RotateAroundNode(int angle) {
  if (!p_CurrentNode) return;
  const TPoint3Dd c = p_CurrentNode->exact();
  const double a = angle * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
  for (const auto& node : p_Nodes) {
    const TPoint3Dd p = node->exact();
    const double x = p.X - c.X, y = p.Y - c.Y;
    node->setExact({c.X + x * ca - y * sa, c.Y + x * sa + y * ca, p.Z});
  }
}

void VeskBracingImportDataClass::FixUp() {
  VeskObjectClass::FixUp();
  for (const auto& span : p_Spans) {
    for (int e = 1; e <= 2; ++e) {
      const std::int32_t index = e == 1 ? span->commonSpanData.INodeIndex : span->commonSpanData.JNodeIndex;
      VeskBracingImportNodeClass* node = GetNode(index);
      // An index outside 1 to the number of nodes leaves this end unlinked.
      if (!node) continue;
      node->AddReference(span.get());
      if (e == 1)
        span->setINode(node);
      else
        span->setJNode(node);
    }
    span->FixUp();
  }
}

void VeskBracingImportDataClass::RenumberComponents() {
  int n = 0;
  for (const auto& span : p_Spans) span->setNumber(++n);
  n = 0;
  for (const auto& node : p_Nodes) node->setNumber(++n);
}

// Numbers are set to list positions first, because FixUp reads the spans' end indexes as positions
// in the node list.
void VeskBracingImportDataClass::SaveItObjects(VeskMemoryStream& stream) {
  RenumberComponents();
  for (const auto& span : p_Spans) span->StoreSaveData();
  VeskSaveItems(p_Nodes, stream);
  VeskSaveItems(p_Spans, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingImportDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_Spans, child, this) || VeskTakeChild(p_Nodes, child, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}
