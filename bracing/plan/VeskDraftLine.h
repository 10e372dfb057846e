#pragma once
// A line between two points in space that the plan shows on a drawing
// plane: a wall's outline, the edges of a span group or of a layout. Rebuilt
// from its owner's geometry, never stored in files.
#include "VeskGeometryTypes.h"
#include "VeskLine.h"
#include "VeskObjectList.h"

class TVeskPaintBox;
struct TVeskDrawSettings;
class VeskCADDataClass;
class VeskCoordinateSystemClass;
class VeskPlaneClass;

class VeskDraftLineClass : public VeskLineClass {
  VESK_CLASS(VeskDraftLineClass)
 public:
  using VeskLineClass::VeskLineClass;

  // Global start and end points, mm.
  TPoint3D pc1;
  TPoint3D pc2;

  // mm between the points, rounded half to even.
  std::int32_t lineLength() const;
  TPoint3D CalcMidCoordinate() const;
  // At ratio of the way from the start (or from the end).
  TPoint3D GetPoint3DOnLine(bool fromStart, double ratio) const;
  bool IsLineOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  // The object's rectangle widened by both points on the plane.
  TVeskRectF GetBoundingRectOnPlane(VeskObjectClass* plane) const;
  // Dashed, clickable in list 26 by the line's number; also into the CAD
  // output when given.
  void DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);
  // The pick view: a dashed red line, a red disc at the start, a blue one
  // at the end.
  void DrawOnPlanePT(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCoordinateSystemClass& plane);
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  static constexpr int kClickList = 26;
};

using VeskDraftLineListClass = VeskOwningList<VeskDraftLineClass>;
