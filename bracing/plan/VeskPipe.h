#pragma once
// A straight run of heating, sewerage or water pipe or duct between two plan
// nodes: a round or rectangular hollow section, the hole it needs where it
// passes through members, and an end cut at each end.
#include "VeskFieldTable.h"
#include "VeskCompMemberHole.h"  // VeskEnumNames(ElementShapeTypeSet)
#include "VeskMaterialTypes.h"
#include "VeskSpan.h"

class VeskSystemDataClass;

enum PipeTypeSet : std::uint8_t { ppt_Heating, ppt_Sewerage, ppt_Water };
std::span<const char* const> VeskEnumNames(PipeTypeSet);

#define VESK_FIELDS_VeskPipe(X)                                                  \
  X(PipeTypeSet, PipeType, ppt_Heating, "PipeType", IfChanged)                   \
  X(ElementShapeTypeSet, ShapeType, est_Circle, "ShapeType", IfChanged)          \
  X(double, Depth, 100.0, "Depth", IfChanged)                                    \
  X(double, Width, 100.0, "Width", IfChanged)                                    \
  X(double, Thickness, 10.0, "Thickness", IfChanged)                             \
  X(ElementShapeTypeSet, HoleShapeType, est_Circle, "HoleShapeType", IfChanged)  \
  X(double, HoleDepth, 100.0, "HoleDepth", IfChanged)                            \
  X(double, HoleWidth, 100.0, "HoleWidth", IfChanged)
VESK_RECORD(VeskPipeSaveDataType, VESK_FIELDS_VeskPipe)

class VeskPipeClass : public VeskSpanClass {
  VESK_CLASS(VeskPipeClass)
 public:
  using VeskSpanClass::VeskSpanClass;

  PipeTypeSet pipeType() const { return pipeData.PipeType; }
  void setPipeType(PipeTypeSet value);
  ElementShapeTypeSet shapeType() const { return pipeData.ShapeType; }
  void setShapeType(ElementShapeTypeSet value);
  // mm; the diameter of a round section.
  double depth() const { return pipeData.Depth; }
  void setDepth(double value);
  double width() const { return pipeData.Width; }
  void setWidth(double value);
  // Wall thickness, mm; half the depth or more makes a solid section.
  double thickness() const { return pipeData.Thickness; }
  void setThickness(double value);
  ElementShapeTypeSet holeShapeType() const { return pipeData.HoleShapeType; }
  void setHoleShapeType(ElementShapeTypeSet value);
  double holeDepth() const { return pipeData.HoleDepth; }
  void setHoleDepth(double value);
  double holeWidth() const { return pipeData.HoleWidth; }
  void setHoleWidth(double value);
  // Both end nodes lie on the plane; false while one is missing.
  bool IsPipeOnPlane(const VeskPlaneClass* plane, double tolerance) const;

  // A line with the name as its label; dotted in a neighbouring floor's
  // colour, and not clickable, while that floor is drawn.
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  // The section: outer outline, a bridge and the inner outline (a hole).
  void UpdateFaceList(VeskFaceListClass& faceList) override;
  int GetClickListIndex() const override { return 63; }
  // Selection colour, else the pipe pen's (the class colour without settings).
  TColor PipeColour(const VeskSystemDataClass* systemData) const;
  void FixUpNodeReferences() override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskPipeSaveDataType pipeData;

 private:
  void Changed();
  static bool RealChanges(double stored, double value);
};

using VeskPipeListClass = VeskOwningList<VeskPipeClass>;
