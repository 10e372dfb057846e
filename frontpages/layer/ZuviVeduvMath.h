#pragma once
// Points and rectangles of the front pages: rectangles are ZEZRect (empty
// when Width or Height is below 0), points single precision, as the page
// items store them.
#include "VeskGeometryTypes.h"

class ZEZReader;

ZEZRect MakeCCRect(double x, double y, double width, double height);
inline ZEZRect EmptyCCRect() { return ZEZRect{0, 0, -1, -1}; }
bool IsValidCCRect(const ZEZRect& r);
// The smallest rectangle holding both; an empty input is ignored. False and
// the empty rectangle when both are empty.
bool UnionCCRect(ZEZRect& result, const ZEZRect& a, const ZEZRect& b);
void PointSub(TPointF& result, const TPointF& a, const TPointF& b);
void PointAdd(TPointF& result, const TPointF& a, const TPointF& b);
float PointDot(const TPointF& a, const TPointF& b);
void PointScale(TPointF& result, const TPointF& p, float factor);
float DistSqPointToSegment(const TPointF& p, const TPointF& a, const TPointF& b);
// 0 inside or on the edge, -1 for an empty rectangle.
float DistSqPointToRect(const TPointF& p, const ZEZRect& r);
float ManhattanDistance(const TPointF& a, const TPointF& b);
void ReadCCRect(ZEZReader& reader, ZEZRect& r);
