// Joining selected items that lie in a straight line into one, and breaking
// an item into pieces; a wall's panels and openings go with the piece that
// holds them.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "VeskBracingModel.h"
#include "PlanItemEnds.h"
#include "PlanNodeOrder.h"
#include "VeskBracingSystemData.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace {

// Joins selected items into one and breaks one item into several. Both merges gather the selected
// items and their distinct end nodes, test that these lie in a line, create the long item and only
// then remove the old ones; with doTest they only judge and report. Splitting runs from
// SplitPoints, which orders the breaks, through Chain, which adds the ends, to SplitItem, which
// hands each link to callbacks for the kind of item. Walls need more in both directions, because
// panels and openings are placed from the J end and must be measured again for the wall that
// receives them.
template <class Item>
void AddEndNodes(const Item* item, std::vector<VeskDraftNodeClass*>& nodes) {
  for (int end = 1; end <= 2; ++end) {
    VeskDraftNodeClass* n = ItemEndNode(item, end);
    if (n && std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  }
}

bool InStraightLine(const std::vector<VeskDraftNodeClass*>& nodes, const VeskNodeClass* first,
                    const VeskNodeClass* second) {
  // Distances are taken from the line through the two given nodes, so these should be the farthest
  // pair. A close pair would magnify a small misalignment at the far nodes.
  const VeskLineClass line(nullptr, first->point(), second->point());
  return std::all_of(nodes.begin(), nodes.end(), [&](const VeskNodeClass* n) {
    return line.PointDistanceFromLine(n->point()) < VeskBracingModelClass::StraightTolerance;
  });
}

const QString MergeLineBreak = QString(QChar(12)) + QChar(13);

void ShowMergeMessage(const QString& text) { ShowMessageDialog(nullptr, nullptr, text); }

}  // namespace

// ---- merging ----

template <class Span, class Remove, class Create>
bool VeskBracingModelClass::MergeSpansOf(VeskOwningList<Span>& list, bool doTest, const QString& notStraight,
                                         Remove remove, Create create) {
  std::vector<Span*> items;
  std::vector<VeskDraftNodeClass*> nodes;
  for (const auto& item : list)
    if (item->selected()) {
      items.push_back(item.get());
      AddEndNodes(item.get(), nodes);
    }
  // Nothing selected, or a single item, is no error. True therefore does not prove that anything
  // was merged.
  if (nodes.size() <= 2) return true;
  std::vector<VeskDraftNodeClass*> sorted = nodes;
  const auto [first, second] = SortAlongFarthestPair(sorted);
  const bool straight = InStraightLine(nodes, first, second);
  // The test run tells the user why and changes nothing. The real run below fails without a
  // message on the same condition.
  if (doTest) {
    if (!straight) ShowMergeMessage(notStraight);
    return straight;
  }
  if (!straight) return false;
  // Copies of the end points, taken while the old items and their nodes are still in place.
  const TPoint3D a = first->point(), b = second->point();
  // One item already running end to end would be made twice.
  if (std::is_same_v<Span, VeskConstructionSpanClass> ? FindConstructionSpan(a, b, SameItemTolerance) != nullptr
                                                       : FindDraftSpan(a, b, SameItemTolerance) != nullptr) {
    ShowMergeMessage(QStringLiteral("The selected items are not merged: one already runs between their end points."));
    return false;
  }
  VeskObjectClass* merged = create(ContinuousItemRequest(a, b));
  // The old items are removed only after this test, so a failed creation leaves the selection as
  // it was.
  if (!merged) return false;
  for (Span* item : items) remove(item);
  merged->setSelected(true);
  SetModified();
  SetToCalculate();
  return true;
}

bool VeskBracingModelClass::MergeConstructionSpans(bool doTest) {
  return MergeSpansOf(
      p_ConstructionSpans, doTest,
      QStringLiteral("Selected construction lines are not able to be made a straight line.") + MergeLineBreak +
          QStringLiteral("(points must be less than 3mm off the line between end points)"),
      [&](VeskConstructionSpanClass* l) { RemoveConstructionSpan(l); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddConstructionSpan(r); });
}

bool VeskBracingModelClass::MergeDraftSpans(bool doTest) {
  return MergeSpansOf(
      p_DraftSpans, doTest,
      QStringLiteral("Selected spans are not making straight line.") + MergeLineBreak +
          QStringLiteral("(Maxiumun node misalignment permitted is 3mm)"),
      [&](VeskDraftSpanClass* s) { RemoveDraftSpan(s); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddDraftSpan(r); });
}

namespace {
// Where an element of a piece lies on the merged wall, measured from the
// piece's own J end: a piece drawn the other way reads from the far end.
std::int32_t PositionOnPiece(const VeskBracingVoidClass& element, std::int32_t pieceLength, bool reversed) {
  if (!reversed) return element.positionX();
  // Read from the other end, the element's far edge becomes its start: in a piece of 3000,
  // position 500 with length 900 becomes 3000 - 500 - 900 = 1600.
  return std::max<std::int32_t>(0, pieceLength - element.positionX() - element.length());
}

template <class Create>
void CopyElements(int count, Create create) {
  // The elements are numbered from 1, not 0.
  for (int i = 1; i <= count; ++i) create(i);
}
}  // namespace

bool VeskBracingModelClass::MergeWallData(const VeskSystemDataClass* settings, bool doTest) {
  std::vector<VeskBracingWallDataClass*> walls;
  std::vector<VeskDraftNodeClass*> nodes;
  for (const auto& wall : p_Walls)
    if (wall->selected()) {
      walls.push_back(wall.get());
      AddEndNodes(wall.get(), nodes);
    }
  // Two walls that share a node give three nodes, so fewer means there is nothing to join.
  if (nodes.size() < 3) return true;
  SortAlongFarthestPair(nodes);
  const bool straight = InStraightLine(nodes, nodes.front(), nodes.back());
  if (doTest) {
    if (!straight) ShowMessageNoDimmer(QStringLiteral("Selected walls are not making straight line."));
    return straight;
  }
  if (!straight) return false;
  const bool startsAnI = std::any_of(walls.begin(), walls.end(), [&](const auto* w) { return w->INode() == nodes.front(); });
  if (!startsAnI) std::reverse(nodes.begin(), nodes.end());
  const TPoint3D a = nodes.front()->point(), b = nodes.back()->point();
  // Tested before creation, so that the elements are not poured into a wall that was already
  // there.
  if (FindWallDataOnSamePosition(a, b)) {
    ShowMessageNoDimmer(QStringLiteral("The selected walls are not merged: a wall already runs between their end points."));
    return false;
  }
  VeskBracingWallDataClass* merged = CreateAndAddWallData(ContinuousItemRequest(a, b), settings);
  if (!merged) return false;
  const std::int32_t mergedLength = merged->wallLength();
  std::int32_t sum = 0;
  for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
    // The piece between two neighbouring nodes may have been drawn in either direction, so both
    // are accepted.
    auto piece = std::find_if(walls.begin(), walls.end(), [&](const VeskBracingWallDataClass* w) {
      return (w->INode() == nodes[k] && w->JNode() == nodes[k + 1]) ||
             (w->INode() == nodes[k + 1] && w->JNode() == nodes[k]);
    });
    if (piece == walls.end()) continue;
    const VeskBracingWallDataClass* wall = *piece;
    const bool reversed = wall->INode() != nodes[k];
    sum += wall->wallLength();
    // The pieces are walked from I, but positions count from J. With pieces of 3000 and 2000 in a
    // wall of 5000, the first gets offset 2000 and the second 0, so an element at 500 in the first
    // lands at 2500.
    const std::int32_t offset = mergedLength - sum;
    auto place = [&](VeskBracingVoidClass* from, VeskBracingVoidClass* to) {
      const std::int32_t at = PositionOnPiece(*from, wall->wallLength(), reversed);
      from->PastePropertiesTo(to, true);
      // Set after the paste, so that no position brought over by the paste remains.
      to->setPositionX(std::max<std::int32_t>(0, at + offset));
    };
    CopyElements(wall->numberOfWallOpenings(),
                 [&](int i) { place(wall->GetWallOpening(i), merged->CreateAndAddWallOpening()); });
    CopyElements(wall->numberOfWallBracings(),
                 [&](int i) { place(wall->GetWallBracing(i), merged->CreateAndAddWallBracing()); });
  }
  // Only now, since the copies above read from the old walls' elements.
  for (VeskBracingWallDataClass* wall : walls) RemoveWallData(wall);
  // Runs after the elements are in place, so the studs are worked out for the wall with its
  // openings and panels.
  merged->RecalculateAllStuds();
  merged->setSelected(true);
  SetModified();
  SetToCalculate();
  return true;
}

// ---- splitting ----

std::vector<TPoint3D> VeskBracingModelClass::SplitPoints(const SelectPointDataType& request, VeskNodeClass* iNode,
                                                         VeskNodeClass* jNode) const {
  std::vector<std::pair<double, TPoint3D>> along;
  const VeskLineClass line(nullptr, iNode->point(), jNode->point());
  const double length = line.segmentLength();
  auto consider = [&](const TPoint3D& p, bool onItem) {
    // Measured from I, which gives the order needed for the chain as well as the test against the
    // ends.
    const double d = line.PointDistanceAlongLine(p);
    // A point at an end would give a piece of no length.
    if (d <= NodeShareTolerance || d >= length - NodeShareTolerance) return;
    // Asked only of selected nodes, which may lie anywhere in the model. The single picked point
    // is taken without this test.
    if (onItem && line.PointDistanceFromLine(p) > CrossingTolerance) return;
    // Two breaks at nearly the same distance would leave a piece of almost no length, so the first
    // one found is kept.
    for (const auto& [other, q] : along)
      if (std::fabs(other - d) <= NodeShareTolerance) return;
    along.emplace_back(d, p);
  };
  if (!request.SelectPoints)
    consider(request.StartPoint, false);
  else
    for (const auto& node : p_Nodes)
      if (node->selected() && node.get() != iNode && node.get() != jNode) consider(node->point(), true);
  // The nodes come in model order, while SplitItem needs neighbours in the chain to be neighbours
  // on the item.
  std::sort(along.begin(), along.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<TPoint3D> out;
  for (const auto& [d, p] : along) out.push_back(p);
  return out;
}

// The chain runs I, the breaks, J. The split item keeps the first or the
// last link; new pieces run from the item's I side to its J side, except the
// single piece of a one-point split kept at J, which runs from the break to I.
template <class Item, class Reattach, class AddPiece>
std::vector<Item*> VeskBracingModelClass::SplitItem(Item*, const std::vector<TPoint3D>& chain, bool fromINode,
                                                    Reattach reattach, AddPiece addPiece) {
  std::vector<Item*> pieces;
  // Callers stop when there are no breaks, so the chain has at least three points and chain[1] and
  // chain[last - 1] are breaks.
  const std::size_t last = chain.size() - 1;
  auto add = [&](const TPoint3D& a, const TPoint3D& b) {
    // A piece that could not be created is left out, so the result holds no null.
    if (Item* piece = addPiece(a, b)) pieces.push_back(piece);
  };
  if (fromINode) {
    // For a chain I, A, B, J the item shrinks to I-A, and the new pieces are A-B and B-J.
    reattach(chain[0], chain[1]);
    for (std::size_t k = 1; k < last; ++k) add(chain[k], chain[k + 1]);
  } else {
    // For a chain I, A, B, J the item becomes B-J, and the pieces are made backwards, A-B and then
    // I-A.
    reattach(chain[last - 1], chain[last]);
    if (chain.size() == 3)
      add(chain[1], chain[0]);
    else
      for (std::size_t k = last - 1; k-- > 0;) add(chain[k], chain[k + 1]);
  }
  return pieces;
}

namespace {
std::vector<TPoint3D> Chain(const TPoint3D& i, const std::vector<TPoint3D>& breaks, const TPoint3D& j) {
  std::vector<TPoint3D> chain{i};
  chain.insert(chain.end(), breaks.begin(), breaks.end());
  chain.push_back(j);
  return chain;
}
// The item leaves its nodes before it is attached anew.
void LeaveEnds(VeskObjectClass* item) {
  // Both nodes are read before either reference goes. When both ends share one node, the reference
  // is removed once.
  VeskDraftNodeClass* n1 = ItemEndNode(item, 1);
  VeskDraftNodeClass* n2 = ItemEndNode(item, 2);
  if (n1) n1->RemoveReference(item);
  if (n2 && n2 != n1) n2->RemoveReference(item);
}
}  // namespace

// A span or line split: pieces made with the kind's creation take the
// item's properties but its name.
template <class Span, class Attach, class Create>
void VeskBracingModelClass::SplitSpanOf(Span* span, const SelectPointDataType& request, Attach attach,
                                        Create create) {
  if (!span || !span->INode() || !span->JNode()) return;
  const std::vector<TPoint3D> breaks = SplitPoints(request, span->INode(), span->JNode());
  if (breaks.empty()) return;
  // The chain is built from copied points before the callback moves the span, whose own nodes no
  // longer mark the old ends after that.
  SplitItem(
      span, Chain(span->INode()->point(), breaks, span->JNode()->point()), request.FromINode,
      [&](const TPoint3D& a, const TPoint3D& b) {
        LeaveEnds(span);
        attach(span, a, b);
      },
      [&](const TPoint3D& a, const TPoint3D& b) -> Span* {
        Span* piece = create(ContinuousItemRequest(a, b));
        if (!piece) return nullptr;
        span->PastePropertiesTo(piece, false);
        piece->FixUp();
        return piece;
      });
  SetModified();
  SetToCalculate();
}

bool VeskBracingModelClass::SplitConstructionSpan(const SelectPointDataType& request, int index) {
  SplitSpanOf(
      GetConstructionSpan(index), request,
      [&](VeskConstructionSpanClass* s, const TPoint3D& a, const TPoint3D& b) { UpdateConstructionSpanNodes(s, a, b); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddConstructionSpan(r); });
  // Comes after the split because SplitPoints reads the breaks from the selected nodes. It also
  // runs when nothing was split.
  SetSelectedState(false);
  return true;
}

bool VeskBracingModelClass::SplitDraftSpan(const SelectPointDataType& request, int index) {
  SplitSpanOf(
      GetDraftSpan(index), request,
      [&](VeskDraftSpanClass* s, const TPoint3D& a, const TPoint3D& b) { UpdateDraftSpanNodes(s, a, b); },
      [&](const CreateNewItemDataType& r) { return CreateAndAddDraftSpan(r); });
  SetSelectedState(false);
  return true;
}

bool VeskBracingModelClass::SplitWallData(const SelectPointDataType& request, int index,
                                          const VeskSystemDataClass* settings) {
  VeskBracingWallDataClass* wall = GetWallData(index);
  // Every way out goes through here, so the selection is cleared even when the split is refused.
  // True also covers having nothing to split; false means refused.
  auto done = [&](bool result) {
    SetSelectedState(false);
    return result;
  };
  if (!wall || !wall->INode() || !wall->JNode()) return done(true);
  // Kept as copies, since the wall is hung on other nodes later while positions are still measured
  // between its old ends.
  const TPoint3D pi = wall->INode()->point(), pj = wall->JNode()->point();
  const std::vector<TPoint3D> breaks = SplitPoints(request, wall->INode(), wall->JNode());
  if (breaks.empty()) return done(true);
  const std::vector<TPoint3D> chain = Chain(pi, breaks, pj);
  // Without settings the minimum is 0 and no link is too short.
  const double minimum = settings && settings->bracingSystemData()
                             ? settings->bracingSystemData()->bracingData.MinimumItemLength
                             : 0.0;
  // One short link refuses the whole split. This and the tests below come before any change to the
  // wall, so a refusal leaves it whole.
  for (std::size_t k = 0; k + 1 < chain.size(); ++k)
    if (Distance3D(chain[k], chain[k + 1]) < minimum) return done(false);
  // Positions along the wall run from its J end.
  const VeskLineClass fromJ(nullptr, pj, pi);
  std::vector<VeskBracingVoidClass*> elements;
  for (int i = 1; i <= wall->numberOfWallOpenings(); ++i) elements.push_back(wall->GetWallOpening(i));
  for (int i = 1; i <= wall->numberOfWallBracings(); ++i) elements.push_back(wall->GetWallBracing(i));
  for (const TPoint3D& p : breaks) {
    const double x = fromJ.PointDistanceAlongLine(p);
    // The half unit on both sides lets a break touch an element's edge. For one from 500 to 1400,
    // a break at 1400 passes and one at 1000 is refused.
    for (const VeskBracingVoidClass* e : elements)
      if (e->positionX() < x - 0.5 && double(e->right()) > x + 0.5) {
        ShowMessageNoDimmer(QStringLiteral("The wall ") + wall->description() + QStringLiteral(" is not split: the break runs through ") +
                            e->name() + QStringLiteral("."));
        return done(false);
      }
  }
  // A piece that an existing wall already holds could not take its elements.
  for (std::size_t k = 0; k + 1 < chain.size(); ++k)
    if (FindWallDataOnSamePosition(chain[k], chain[k + 1]) && !(chain[k] == pi && chain[k + 1] == pj))
      return done(false);
  // The stretch a piece covers, as distances from the old J end. It is reversed when the piece's
  // own J lies farther from there than its I.
  struct Range {
    double low, high, jEnd;
    bool reversed;
  };
  // The shortened wall comes first in the list, as it can keep elements too.
  std::vector<VeskBracingWallDataClass*> pieces{wall};
  const std::vector<VeskBracingWallDataClass*> made = SplitItem(
      wall, chain, request.FromINode,
      [&](const TPoint3D& a, const TPoint3D& b) {
        LeaveEnds(wall);
        UpdateWallDataNodes(wall, a, b);
      },
      [&](const TPoint3D& a, const TPoint3D& b) { return CreateAndAddWallData(ContinuousItemRequest(a, b), settings); });
  pieces.insert(pieces.end(), made.begin(), made.end());
  // Must run after the split, because it reads the nodes the pieces hang on now. The line fromJ
  // still measures along the old wall.
  auto rangeOf = [&](const VeskBracingWallDataClass* piece) {
    const double xi = fromJ.PointDistanceAlongLine(piece->INode()->point());
    const double xj = fromJ.PointDistanceAlongLine(piece->JNode()->point());
    return Range{std::min(xi, xj), std::max(xi, xj), xj, xi < xj};
  };
  // Each element to the piece that holds it, measured from that piece's J end.
  for (VeskBracingVoidClass* e : elements) {
    // The middle decides, since an edge may lie exactly on a break and so touch two pieces.
    const double mid = e->positionX() + 0.5 * e->length();
    for (VeskBracingWallDataClass* piece : pieces) {
      const Range r = rangeOf(piece);
      if (mid < r.low - 0.5 || mid > r.high + 0.5) continue;
      // Take a piece from 2000 to 5000 and an element from 2500 to 3400. With the piece's J at
      // 2000 the new position is 2500 - 2000 = 500; with J at 5000 it is 5000 - 3400 = 1600.
      const double at = r.reversed ? r.jEnd - double(e->right()) : double(e->positionX()) - r.jEnd;
      const std::int32_t position = std::int32_t(std::max(0.0, std::nearbyint(at)));
      // An element that stays on the kept wall only needs its new position.
      if (piece == wall) {
        e->setPositionX(position);
        break;
      }
      const bool opening = dynamic_cast<VeskBracingWallOpeningClass*>(e) != nullptr;
      VeskBracingVoidClass* copy = opening ? static_cast<VeskBracingVoidClass*>(piece->CreateAndAddWallOpening())
                                           : piece->CreateAndAddWallBracing();
      e->PastePropertiesTo(copy, true);
      copy->setPositionX(position);
      // The original goes only after its properties are copied. From here on e must not be used.
      if (opening)
        wall->RemoveWallOpening(static_cast<VeskBracingWallOpeningClass*>(e));
      else
        wall->RemoveWallBracing(static_cast<VeskBracingWallBracingClass*>(e));
      // One piece per element. Going on could match a neighbour within the half-unit margin and
      // read an element that is already removed.
      break;
    }
  }
  // Done once all elements have settled, so that fasteners and studs are worked out from the final
  // panels and openings. The kept wall is in the list because its length has changed too.
  for (VeskBracingWallDataClass* piece : pieces) {
    wall->PasteGeometryPropertiesTo(piece);
    wall->PasteStudRulesPropertiesTo(piece);
    piece->SetBaseRectangle();
    if (settings) piece->RecalculateFasteners(settings);
    piece->RecalculateAllStuds();
  }
  // All wall nodes are brought up to date, not just those of the pieces.
  for (const auto& node : p_Nodes)
    if (auto* wallNode = dynamic_cast<VeskBracingNodeClass*>(node.get())) wallNode->UpdateIntersectionList();
  SetModified();
  SetToCalculate();
  return done(true);
}
