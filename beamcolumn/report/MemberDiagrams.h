#pragma once
// The pictures of a beam/column calculation page: the load diagram (the
// member with its loads for one axis and combination) and one result
// diagram per internal action that is not zero. This decides which are
// drawn, where on the page, at what scale, and prints each through a paint
// box onto a rectangle of the page; the member draws itself.
#include <QMargins>
#include <QPainter>
#include <QRect>
#include <QSet>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCommonTypes.h"
#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"

class VeskCompBasicCheckPointClass;
class VeskCompLoadCaseCollectionClass;
class VeskCompMemberClass;
class VeskCompSystemDataClass;
class VeskSystemDataClass;

// A set of load combinations 1..31 as bits; an index outside adds nothing.
using CombinationSet = std::uint32_t;
inline constexpr int kMaxCombinationSetIndex = 31;
CombinationSet CombinationSetOf(int combination);
bool InCombinationSet(CombinationSet set, int combination);
// The combination numbers of a set, as the member's drawing calls take them.
QSet<int> CombinationsOf(CombinationSet set);

// The action kinds a diagram strip may stand for: at_Axial .. at_Hole.
inline constexpr int kDiagramActionKinds = 19;
using ActionKindFlags = std::array<bool, kDiagramActionKinds>;

// The action at a point for a combination: each active case's unfactored
// value times its factor (and its creep factor for timber deflections),
// plus the matching combination of the other axis at the same distance.
double GetCombinedActionAtPoint(const VeskCompMemberClass& member, ActionTypeSet type,
                                const VeskCompLoadCaseCollectionClass& cases, int matchingCombination,
                                int combination, const VeskCompBasicCheckPointClass* otherPoint,
                                const VeskCompBasicCheckPointClass& point,
                                const VeskCompLoadCaseCollectionClass* otherCases);
// The largest |action| over the axis's check points; 0 below combination 1.
double GetMaxAbsInternalAction(LoadAxisTypeSet axis, ActionTypeSet type, const VeskCompMemberClass& member,
                               int matchingCombination, int combination);
// Flags the kinds with an action; counts them without the combined and
// biaxial kinds. The dynamics flag is set afterwards when forced, uncounted.
int MarkNonZeroActionKinds(LoadAxisTypeSet axis, const VeskCompMemberClass& member, ActionKindFlags& flags,
                           bool forceDynamics, int matchingCombination, int combination);

// Where the diagrams go in a page area (pixels, y down).
struct CompDiagramLayout {
  int strips = 3;            // n', the strips the result diagrams are sized by
  double stripWidth = 0, stripHeight = 0;
  QRect loadRect;            // the load diagram
  QRect firstResultRect;     // the first result diagram
  QPoint resultStep;         // to the next result diagram
};
CompDiagramLayout LayOutCompDiagrams(const QRect& area, int nonZeroKinds, bool column, bool moveDrawingsDown,
                                     int widthOfWW);
// Margins in world units of the load diagram (left, top, right, bottom) from
// the box's line spacing s and the extent e of the results.
TVeskRectF CompDiagramMargins(double s, double e, bool column, bool printing);

// The pixel margins of a result diagram (left, top, right, bottom): 2 on a
// printer; on screen 2 across and 4 along a column, 4 across and 2 along a
// beam.
QMargins ResultDiagramPixelMargins(bool column, bool printing);
// Sets the box's world margins so that they come to the pixel margins at
// the scale they give.
void ApplyPixelMargins(TVeskPaintBox& box, const QMargins& pixels);

// What the member draws into a box: itself with its loads, and the result
// diagram of an action for a set of combinations.
struct CompDiagramPainter {
  std::function<void(TVeskPaintBox&)> drawMember;
  std::function<void(TVeskPaintBox&, double ratio, const VeskCompBasicCheckPointClass*, ActionTypeSet,
                     CombinationSet, LoadAxisTypeSet)>
      drawResults;
  // The value scale of a result diagram in a box (the member's horizontal
  // ratio for columns, vertical for beams); none: 1.
  std::function<double(TVeskPaintBox&, CombinationSet, ActionTypeSet)> resultRatio;
};

// The world rectangles of a page's diagrams.
struct CompDiagramWorld {
  TVeskRectF member;   // the member's, its bottom lowered to the edge at both end nodes
  TVeskRectF results;  // all result diagrams of the axis
  // How far below the member's bottom its drawing (supports, their texts,
  // the dimension lines) reaches at a box's scale; none: nothing more than
  // the plain margin. It refers to the member and settings it was gathered
  // from.
  std::function<double(TVeskPaintBox&)> drawnBelow;
  // Likewise how far the supports' and bearings' texts reach past the
  // member's left and right edges; none: nothing past the plain margins.
  std::function<std::pair<double, double>(TVeskPaintBox&)> drawnBeside;
  // How far a column's texts reach above its top, with the caption over
  // them, and below its bottom; none: nothing past the plain margins.
  std::function<std::pair<double, double>(TVeskPaintBox&)> drawnAlong;
};

// The world rectangle of all result diagrams of the axis: over the applied
// combinations (1..31) and the actions axial to deflection that are not
// zero, the member's result rectangles at the scale of a box sized for
// the page area (a strip of m + 2, m the most non-zero kinds of a
// combination), united with the origin. The box takes that size and the
// report font one point smaller (at least 5).
TVeskRectF GetResultsBoundingRect(const QFont& reportFont, TVeskPaintBox& box, LoadAxisTypeSet axis,
                                  const QRect& area, const VeskSystemDataClass& settings,
                                  const VeskCompMemberClass& member);
// Both world rectangles of a page's diagrams from the member: the results'
// as above, and the member's with its bottom lowered to its drawn edge at
// both end nodes.
CompDiagramWorld GatherCompDiagramWorld(const QFont& reportFont, TVeskPaintBox& box, LoadAxisTypeSet axis,
                                        const QRect& area, const VeskSystemDataClass& settings,
                                        const VeskCompMemberClass& member);

// Paint handler of a load diagram.
class TPlotLoadsHandler {
 public:
  TPlotLoadsHandler(TVeskPaintBox& box, const CompDiagramPainter& painter) : pBox(box), p_Painter(painter) {}
  void OnPaint(TVeskPaintBox* sender);
  TVeskPaintBox& pBox;

 private:
  const CompDiagramPainter& p_Painter;
};

// Paint handler of a result diagram.
class TPlotresultsHandler {
 public:
  TPlotresultsHandler(TVeskPaintBox& box, const CompDiagramPainter& painter) : pBox(box), p_Painter(painter) {}
  void OnPaint(TVeskPaintBox* sender);
  TVeskPaintBox& pBox;
  LoadAxisTypeSet LoadAxis = lat_XAxis;
  CombinationSet toDraw = 0;
  ActionTypeSet actionType = at_Axial;
  const VeskCompBasicCheckPointClass* cpX = nullptr;
  double vRatio = 1;

 private:
  const CompDiagramPainter& p_Painter;
};

// A paint box for report pictures: double-buffered, with the measuring
// canvas's pens and font (the page's when there is none), one point smaller.
std::unique_ptr<TVeskPaintBox> CreateReportPaintBox(const TVeskCanvas* measureCanvas, const TVeskCanvas& pageCanvas);

// The member drawn for the axis and combination (combination 1 below 1)
// into a rectangle of the page; the member's axis and combination are put
// back afterwards.
void PrintLoadDiagram(QPainter& page, TVeskPaintBox& box, const QRect& rect, const VeskSystemDataClass& settings,
                      LoadAxisTypeSet axis, int combination, VeskCompMemberClass& member,
                      const CompDiagramPainter& painter);
// A result diagram; false (nothing printed) for the combined and biaxial
// kinds and for an action that is zero. The matching combination is the
// other axis's combination applied with this one (0: none).
bool PrintResultDiagram(QPainter& page, TVeskPaintBox& box, const QRect& rect, double ratio,
                        const VeskCompBasicCheckPointClass* point, VeskSystemDataClass& settings,
                        LoadAxisTypeSet axis, ActionTypeSet type, int combination, int matchingCombination,
                        VeskCompMemberClass& member, const CompDiagramPainter& painter);

// Clears the load texts' base case, magnitude and source for its life, so
// that small diagrams carry short labels, and puts them back afterwards.
class CompShortLoadLabels {
 public:
  explicit CompShortLoadLabels(VeskCompSystemDataClass* comp);
  ~CompShortLoadLabels();
  CompShortLoadLabels(const CompShortLoadLabels&) = delete;
  CompShortLoadLabels& operator=(const CompShortLoadLabels&) = delete;

 private:
  VeskCompSystemDataClass* p_Comp;
  bool p_Base = false, p_Magnitude = false, p_Source = false;
};

// The box's world for a load diagram drawn to line up with the result
// diagrams (the member alone without results), its margins settled against
// the box's line spacing; a beam's bottom margin also holds what the
// world's `drawnBelow` says is drawn under the member, and its side margins
// what `drawnBeside` says is drawn past its ends.
void SetLoadDiagramWorld(TVeskPaintBox& box, const CompDiagramWorld& world, bool results, bool column,
                         bool printing);
// The box's world for a result diagram: the results' rectangle, centred,
// with the pixel margins of a result diagram. textBand: the pixels a
// column's strip keeps clear above and below its member for the caption at
// its head and the ratio line at its foot, which the member's end labels
// would otherwise print over.
void SetResultDiagramWorld(TVeskPaintBox& box, const TVeskRectF& results, bool column, bool printing,
                           int textBand = 0);

// A beam's result diagram on the load diagram's horizontal scale: the
// world's left and right are the load diagram's at the strip's edges, so
// that a distance along the beam stands at one place on the page in every
// strip; vertically the results' extent with room above and below for the
// value labels (labelPixels each side), so that no label leaves its strip.
void SetResultDiagramWorldOnLoadScale(TVeskPaintBox& box, const TVeskRectF& results, double worldLeft,
                                      double worldRight, int labelPixels);

// The load diagram and the result diagrams of the non-zero actions of a
// combination in a page area; the load diagram is drawn at the scale of the
// result diagrams so that both line up, and a beam's result diagrams take
// the load diagram's horizontal scale. The load texts are short unless the
// caller keeps the settings' own (a screen's display switches).
void DrawCompDiagrams(QPainter& page, TVeskPaintBox& box, LoadAxisTypeSet axis, int combination,
                      int matchingCombination, const CompDiagramWorld& world, const QRect& area,
                      VeskSystemDataClass& settings, VeskCompMemberClass& member, const CompDiagramPainter& painter,
                      bool shortLabels = true);
