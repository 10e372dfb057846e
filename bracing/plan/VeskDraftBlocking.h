#pragma once
// Blocking: a short member laid between framing spans (a nogging, a solid
// block in a floor), with its own plan and 3D drawing; and construction
// lines, the auxiliary lines between plan nodes that other items snap to.
#include "VeskDraftCommonSpan.h"

class VeskSystemDataClass;

class VeskDraftBlockingClass : public VeskDraftCommonSpanClass {
  VESK_CLASS(VeskDraftBlockingClass)
 public:
  using VeskDraftCommonSpanClass::VeskDraftCommonSpanClass;
  int GetClickListIndex() const override { return 64; }
  // A line with its end-cut marks and label; dotted in a neighbouring
  // floor's colour, and not clickable, while that floor is drawn.
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);
  // The body of its material, or a thin line without one (of the default
  // diameter; with settings of their line diameter).
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
  using VeskDraftCommonSpanClass::BuildOpenGL;

 private:
  void BuildBody(IVeskOpenGL& gl, const TVeskDrawSettings& settings, double lineDiameter);
};

class VeskConstructionSpanClass : public VeskCommonSpanClass {
  VESK_CLASS(VeskConstructionSpanClass)
 public:
  explicit VeskConstructionSpanClass(VeskObjectClass* parent);
  ~VeskConstructionSpanClass() override;

  VeskSolidLineClass* solidLine() const { return p_SolidLine.get(); }
  TPoint3D CalcMidCoordinate() const;
  TPoint3D GetPoint3DOnSpan(bool fromI, double ratio) const;
  bool IsPointOnSpan(const TPoint3D& point, double tolerance) const;
  bool IsSpanOnPlane(const VeskPlaneClass* plane, double tolerance) const;

  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);
  // A thin line of the default diameter; with settings of their line
  // diameter.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
  using VeskCommonSpanClass::BuildOpenGL;
  // The 3D line from node I along the span.
  bool UpdateDrawingPoints() override;
  int GetClickListIndex() const override { return 28; }
  // Selection colour, else the construction-line pen's (the class colour
  // without settings).
  TColor LineColour(const VeskSystemDataClass* systemData) const;
  void FixUpNodeReferences() override;
  void SetModified() override;
  void ResetOpenGL() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  void BuildLine(IVeskOpenGL& gl, const TVeskDrawSettings& settings, double lineDiameter);
  std::unique_ptr<VeskSolidLineClass> p_SolidLine;
};

using VeskDraftBlockingListClass = VeskOwningList<VeskDraftBlockingClass>;
using VeskConstructionSpanListClass = VeskOwningList<VeskConstructionSpanClass>;
