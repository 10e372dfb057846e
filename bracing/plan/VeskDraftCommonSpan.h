#pragma once
// The base of every member laid on the framing plan (framing and wall spans,
// blocking): a span between two plan nodes with a library material, a
// description, the placement of its section about the line between its
// nodes and the drawing data made from them: the 3D edges of the body, its
// outline where a plane cuts it and a 3D line for the line view.
#include <memory>

#include "VeskCoordinateSystem.h"
#include "VeskFieldTable.h"
#include "VeskLine.h"
#include "VeskObjectLink.h"
#include "VeskSpan.h"
#include "SpanScheduleDataRecord.h"

class VeskCommonBaseModelClass;
class VeskCompMaterialDataClass;

class TimberCrossLamGlueGapClass;
class TimberZoriredWebClass;
class VeskBracingModelClass;
class VeskDraftSpanMaterialDataClass;
class VeskDrawingPlaneClass;
class VeskModelClass;

#define VESK_FIELDS_VeskDraftCommonSpan(X)                                        \
  X(str80, Description, {}, "Description", Always)                                \
  X(HAlignementTypeSet, HAlignementType, ha_Center, "HAlignementType", IfChanged) \
  X(VAlignementTypeSet, VAlignementType, va_Center, "VAlignementType", IfChanged) \
  X(str80, MaterialDataName, {}, "MaterialDataName", Always)                      \
  X(double, LabelPositionRatio, 0.5, "LabelPositionRatio", IfChanged)             \
  X(bool, UpdateOutline, true, "", Never)                                         \
  X(bool, FirstNodeIsRed, true, "FirstNodeIsRed", IfChanged)                      \
  X(bool, GlobalOffset, false, "GlobalOffset", IfChanged)                         \
  X(std::int32_t, DrawingNumber, 0, "", Never)                                    \
  X(bool, ShowLabel, true, "ShowLabel", IfChanged)
VESK_RECORD(VeskDraftCommonSpanSaveDataType, VESK_FIELDS_VeskDraftCommonSpan)

class VeskDraftCommonSpanClass : public VeskSpanClass {
  VESK_CLASS(VeskDraftCommonSpanClass)
 public:
  explicit VeskDraftCommonSpanClass(VeskObjectClass* parent);
  ~VeskDraftCommonSpanClass() override;

  QString description() const { return draftSpanData.Description.ToString(); }
  void setDescription(const QString& value);
  HAlignementTypeSet HAlignementType() const { return draftSpanData.HAlignementType; }
  void setHAlignementType(HAlignementTypeSet value);
  VAlignementTypeSet VAlignementType() const { return draftSpanData.VAlignementType; }
  void setVAlignementType(VAlignementTypeSet value);
  double labelPositionRatio() const { return draftSpanData.LabelPositionRatio; }
  void setLabelPositionRatio(double value);
  // mm from node I.
  double labelPosition() const { return spanLength() * labelPositionRatio(); }
  bool updateOutline() const { return draftSpanData.UpdateOutline; }
  void setUpdateOutline(bool value) { draftSpanData.UpdateOutline = value; }
  bool firstNodeIsRed() const { return draftSpanData.FirstNodeIsRed; }
  void setFirstNodeIsRed(bool value);
  bool globalOffset() const { return draftSpanData.GlobalOffset; }
  void setGlobalOffset(bool value);
  std::int32_t drawingNumber() const { return draftSpanData.DrawingNumber; }
  void setDrawingNumber(std::int32_t value) { draftSpanData.DrawingNumber = value; }
  bool showLabel() const { return draftSpanData.ShowLabel; }
  void setShowLabel(bool value);
  // Shift of the body, mm: in the span's own frame, or the model's when
  // globalOffset.
  TPoint3D offset() const { return p_Offset; }
  void setOffset(const TPoint3D& value);
  void setOffsetX(float value);
  void setOffsetY(float value);
  void setOffsetZ(float value);
  QString materialDataName() const { return draftSpanData.MaterialDataName.ToString(); }
  VeskDraftSpanMaterialDataClass* materialData() const { return p_MaterialData.get(); }
  // A material brings its description, alignments and defaults; none keeps
  // the description.
  void setMaterialData(VeskDraftSpanMaterialDataClass* value);

  // ---- drawing data ----
  VeskSolidLineClass* solidLine() const { return p_SolidLine.get(); }
  // The drawn web of a ZorIred section and the glue gaps of a
  // cross-laminated one, made when the section first needs them.
  TimberZoriredWebClass* zoriredWeb() const { return p_ZoriredWeb.get(); }
  TimberCrossLamGlueGapClass* glueGap() const { return p_GlueGap.get(); }
  int numberOfEdgeLines() const { return p_EdgeLines.count(); }
  VeskLineClass* GetEdgeLine(int i) const { return p_EdgeLines.GetItem(i); }
  int numberOfSolidLines() const { return p_SolidLines.count(); }
  int numberOfOutLines() const { return p_OutLines.count(); }
  VeskLineClass* GetOutLine(int i) const { return p_OutLines.GetItem(i); }
  // The outline of the body where the plane cuts its edges, in the plane's
  // local coordinates.
  void UpdateOutlines(VeskCoordinateSystemClass& plane);
  TPoint3D midPoint() const;
  // The schedule record of the material for that many members side by side
  // (callers check there is a material), and its size text: empty without
  // a material, "No section selected" when it names none.
  SpanScheduleDataRecord GetScheduleDataRecord(int numberOf) const;
  QString GetSizeString() const;
  bool IsSpanOnPlane(const VeskPlaneClass* plane, double tolerance) const;

  // ---- hooks ----
  virtual void ApplyMaterialDefaults() {}
  // The 3D edges and solid lines of the body; none without a material.
  virtual void UpdateOutlineLines();
  void RecalculateDrawingData() override;
  void FixUpNodeReferences() override;
  void UpdateFaceList(VeskFaceListClass& faceList) override;
  bool UpdateDrawingPoints() override;
  int GetClickListIndex() const override { return 27; }
  int GetLabelType() const override { return 6; }
  TColor GetDrawColor(const TVeskDrawSettings& settings) const override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void ResetOpenGL() override;
  void setColor(TColor value) override;
  void SetModified() override;
  void SetToRedraw() override;

  // ---- persistence ----
  void CreateLists() override;
  void StoreSaveData() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskDraftCommonSpanSaveDataType draftSpanData;

 protected:
  // The span's own frame as columns: X from I towards J, Y up (across for
  // a vertical span), Z = X x Y. False while an end node is missing.
  bool SpanFrame(TPoint3D& ex, TPoint3D& ey, TPoint3D& ez) const;
  // The web or glue gaps of the material's manufactured section.
  void UpdateSectionDrawings(const VeskCompMaterialDataClass* material);
  // Draws them, for the members side by side of a horizontal lamination.
  void BuildSectionDrawings(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
  // The text facing the viewer at the mid point raised by raise along Z
  // (metres), as high as the settings' label size at the view's scale.
  void BuildFacingLabel3D(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const QString& text, TColor colour,
                          double raise);
  // The edges of a section rectangle turned by rotation (degrees) about the
  // span's axis and turned about the vertical by extraPlanAngle.
  void BuildEdgeLines(const TVeskRectF& section, double rotation, double extraPlanAngle);
  void ClearEdgeLines();

 private:
  TPoint3D p_Offset{};
  VeskObjectLink<VeskDraftSpanMaterialDataClass> p_MaterialData;
  std::unique_ptr<VeskSolidLineClass> p_SolidLine;
  std::unique_ptr<TimberZoriredWebClass> p_ZoriredWeb;
  std::unique_ptr<TimberCrossLamGlueGapClass> p_GlueGap;
  VeskOwningList<VeskLineClass> p_EdgeLines;
  VeskOwningList<VeskLineClass> p_OutLines;
  VeskSolidLineListClass p_SolidLines;
};

// The bracing model, the job model and the job's beam/column model above
// an object; none when absent.
VeskBracingModelClass* BracingModelAbove(const VeskObjectClass* object);
VeskModelClass* JobModelAbove(const VeskObjectClass* object);
VeskCommonBaseModelClass* BeamColumnModelAbove(const VeskObjectClass* object);
// The gap between members side by side: none for a timber that can be
// laminated unless it has a lamination that leaves them unjoined.
double SideBySideSpacing(const VeskCompMaterialDataClass& material);
// The section's web drawn once for each member side by side, turned across
// the span and centred on its line.
void BuildWebSideBySide(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const VeskCompMaterialDataClass& material,
                        VeskSelectableObjectClass& web, double webThickness);
// The end nodes of a span taken from its stored numbers in the bracing
// model above it; an end whose number is no node is left without one.
void FixUpSpanEnds(VeskCommonSpanClass& span);
// The 3D line from the span's node I along it; unchanged without both ends.
void PlaceSolidLine(VeskSolidLineClass& line, const VeskCommonSpanClass& span);
// The line drawn thin, in the selection colour when selected; the diameter
// is the settings' line diameter (a value that is not a positive number
// counts as 1).
// The settings' line diameter, 1 without settings.
double LineDiameterOf(const VeskSystemDataClass* systemData);
void BuildThinLine(IVeskOpenGL& gl, const TVeskDrawSettings& settings, VeskSolidLineClass& line, TColor colour,
                   bool selected, double lineDiameter = 1.0);
