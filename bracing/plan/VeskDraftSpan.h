#pragma once
// A member of the framing plan (joist, bearer, rafter ...): the span base
// with its level, rotation, spacing, span group, the supports where it rests
// on members crossing it, and the beam/column member that designs it,
// linked by mark and span name. Wall spans are the studs, plates and the
// like of a wall frame; user wall spans the studs placed by hand.
#include <cstdint>
#include <vector>

#include "VeskBracingConstants.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDraftSupport.h"

class TimberIBeamWebClass;
class VeskBracingSpanGroupClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;

#define VESK_FIELDS_VeskDraftSpan(X)                                           \
  X(bool, IsDesigned, false, "IsDesigned", Always)                             \
  X(bool, CalculatedOk, false, "CalculatedOk", Always)                         \
  X(VAlignementTypeSet, LocationType, va_Center, "LocationType", IfChanged)    \
  X(str80, SpanGroupName, {}, "SpanGroupName", Always)                         \
  X(str80, CompMemberMarkName, {}, "CompMemberMarkName", Always)               \
  X(str80, CompMemberSpanName, {}, "CompMemberSpanName", Always)               \
  X(std::int32_t, Spacing, 0, "Spacing", IfChanged)                            \
  X(double, SpanRotation, 0.0, "SpanRotation", IfChanged)
VESK_RECORD(VeskDraftSpanSaveDataType, VESK_FIELDS_VeskDraftSpan)

// What PasteDraftSpanPropertiesTo copies, as bits of a set.
enum PasteSpanDataType : std::uint8_t {
  psdt_Material,
  psdt_Description,
  psdt_HAlignement,
  psdt_VAlignement,
  psdt_LabelPositionRatio,
  psdt_SpanRotation,
  psdt_Spacing,
  psdt_ICuttingPlane,
  psdt_JCuttingPlane,
  psdt_CompMember,
  psdt_Offset,
  psdt_ShowLabel,
  psdt_Color,
};
using PasteSpanDataSet = std::uint32_t;
constexpr PasteSpanDataSet PasteSpanBit(PasteSpanDataType kind) { return PasteSpanDataSet(1) << kind; }

class VeskDraftSpanClass : public VeskDraftCommonSpanClass {
  VESK_CLASS(VeskDraftSpanClass)
 public:
  explicit VeskDraftSpanClass(VeskObjectClass* parent);
  ~VeskDraftSpanClass() override;

  VAlignementTypeSet locationType() const { return spanFieldData.LocationType; }
  void setLocationType(VAlignementTypeSet value);
  bool isDesigned() const { return spanFieldData.IsDesigned; }
  void setIsDesigned(bool value) { spanFieldData.IsDesigned = value; }
  bool calculatedOk() const { return spanFieldData.CalculatedOk; }
  void setCalculatedOk(bool value) { spanFieldData.CalculatedOk = value; }
  std::int32_t spacing() const { return spanFieldData.Spacing; }
  void setSpacing(std::int32_t value);
  double spanRotation() const { return spanFieldData.SpanRotation; }
  void setSpanRotation(double value);
  // The section lies on its side: the rotation, rounded, is no multiple of 180.
  bool swapSides() const;
  // Wall spans move with their wall.
  bool canMove() const;
  bool isWallSpan() const;
  bool isGroupSpan() const { return spanGroup() != nullptr; }

  // ---- links by name; stored texts stay while unlinked ----
  QString spanGroupName() const { return spanFieldData.SpanGroupName.ToString(); }
  QString compMemberMarkName() const { return spanFieldData.CompMemberMarkName.ToString(); }
  QString compMemberSpanName() const { return spanFieldData.CompMemberSpanName.ToString(); }
  void setCompMemberMarkName(const QString& value) { SetText(spanFieldData.CompMemberMarkName, value); }
  void setCompMemberSpanName(const QString& value) { SetText(spanFieldData.CompMemberSpanName, value); }
  void setSpanGroupName(const QString& value) { SetText(spanFieldData.SpanGroupName, value); }
  // A designed span: the first member of the beam/column model that lists
  // the span's name; otherwise the stored link.
  VeskCompMemberClass* compMember() const;
  void setCompMember(VeskCompMemberClass* value);
  VeskCompMemberSpanClass* compMemberSpan() const;
  void setCompMemberSpan(VeskCompMemberSpanClass* value);
  VeskBracingSpanGroupClass* spanGroup() const { return p_SpanGroup.get(); }
  void setSpanGroup(VeskBracingSpanGroupClass* value);

  // ---- supports ----
  int numberOfSupports() const { return p_Supports.count(); }
  VeskDraftSupportClass* GetSupport(int i) const { return i >= 1 && i <= p_Supports.count() ? p_Supports.GetItem(i) : nullptr; }
  VeskDraftSupportClass* CreateAndAddSupport(const TPoint3D& point);
  void RemoveSupport(VeskDraftSupportClass* support);
  VeskDraftSupportClass* FindSupportAtPoint(const TPoint3D& point, double tolerance) const;
  VeskDraftSupportClass* FindSupportForState(bool selectedState) const;
  bool SupportNameAlreadyExists(const QString& name, const VeskDraftSupportClass* skip) const;
  QString GetNextSupportName(const QString& prefix) const;

  // ---- geometry ----
  TPoint3D CalcMidCoordinate() const { return midPoint(); }
  TPoint3D GetPoint3DOnSpan(bool fromI, double ratio) const;
  bool IsPointOnSpan(const TPoint3D& point, double tolerance) const;
  TPoint3D PointProjectionOnSpan(const TPoint3D& point) const;
  // Collinear (parallel within 1 mm with an end of the other on this one)
  // and sharing more than 1 mm.
  bool OverlapWithSpan(const VeskDraftSpanClass& other, double tolerance) const;
  // Where this span meets the other on the plane: the end-cut angle
  // (degrees) and how far the meeting end is cut back (negative) to stop
  // at the other's outline.
  double AngleWithSpan(const VeskDraftSpanClass& other, VeskCoordinateSystemClass& plane) const;
  double OffsetWithSpanOutline(VeskDraftSpanClass& other, VeskCoordinateSystemClass& plane) const;
  // The width of the body as the plane cuts it across its middle.
  double OutlineWidth(VeskCoordinateSystemClass& plane);

  // ---- member texts ----
  // The pieces between the end nodes and the supports, whole mm times the
  // cosine of the pitch (degrees), from I to J (or J to I), one blank
  // apart. Leaves the supports sorted by their refreshed distances.
  QString ISpanStringForPitch(double pitch);
  QString JSpanStringForPitch(double pitch);

  // ---- copying ----
  void PasteDraftSpanPropertiesTo(VeskDraftSpanClass* target) const;
  void PasteDraftSpanPropertiesTo(VeskDraftSpanClass* target, PasteSpanDataSet kinds) const;

  // ---- drawing ----
  // Red or blue by span state, the selection colour, its own colour while
  // not designed, else green when its member passed and red when it failed.
  TColor PlanColor(const TVeskDrawSettings& settings) const;
  // The line from I to J (with a wall span's cut outline when asked), the
  // end-cut marks, the label and the supports.
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);
  // The 3D line's colour: the selection, its face colour while not
  // designed, else green when its member passed and red when it failed.
  TColor LineColor3D(const TVeskDrawSettings& settings) const;
  // The 3D label: the linked member's mark (with full labels), else its
  // source member's, else its own; empty without a linked member span.
  QString Label3DText(const VeskSystemDataClass* systemData) const;
  // The base's drawing data; for a linked I-beam member span also its web
  // with the member's holes on this span (none without such holes).
  bool UpdateDrawingPoints() override;
  TimberIBeamWebClass* iBeamWeb() const { return p_IBeamWeb.get(); }
  // Named for picking: the body of its section when the settings show
  // solid spans and it has one, else the thin 3D line.
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
  using VeskDraftCommonSpanClass::BuildOpenGL;

  void ApplyMaterialDefaults() override;
  void UpdateOutlineLines() override;
  // The linked member span's section faces, else the material's.
  void UpdateFaceList(VeskFaceListClass& faceList) override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void setSelected(bool value) override;
  void SetSelectedState(bool state) override;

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
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskDraftSpanSaveDataType spanFieldData;

 protected:
  // The extra plan turn of the edges: a vertical stud follows its wall.
  virtual double StudPlanAngle() const { return 0; }

 private:
  void BuildLabel3D(IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
  // This span's line on the plane from its end at the other span to its
  // far end, and the other's from the shared node; false without ends.
  bool MeetingLines(const VeskDraftSpanClass& other, VeskCoordinateSystemClass& plane, TPointF& start,
                    TPointF& far, TPointF& otherStart, TPointF& otherEnd) const;
  // The pieces from node I towards node J, after sorting the supports.
  std::vector<std::int64_t> SpanPieces(double pitch);
  VeskObjectLink<VeskCompMemberClass> p_CompMember;
  VeskObjectLink<VeskCompMemberSpanClass> p_CompMemberSpan;
  VeskObjectLink<VeskBracingSpanGroupClass> p_SpanGroup;
  VeskDraftSupportListClass p_Supports;
  std::unique_ptr<TimberIBeamWebClass> p_IBeamWeb;
};

#define VESK_FIELDS_VeskDraftWallSpan(X)                                          \
  X(WallPlaneTypeSet, WallPlaneType, wpt_FrontOut, "WallPlaneType", Always)       \
  X(WallStudTypeSet, WallStudType, WallStudTypeSet{}, "WallStudType", Always)     \
  X(std::int32_t, WallIndex, 0, "WallIndex", Always)                              \
  X(std::int32_t, OpeningIndex, 0, "OpeningIndex", Always)                        \
  X(str80, WallIndexes, {}, "WallIndexes", Always)
VESK_RECORD(VeskDraftWallSpanSaveDataType, VESK_FIELDS_VeskDraftWallSpan)

class VeskDraftWallSpanClass : public VeskDraftSpanClass {
  VESK_CLASS(VeskDraftWallSpanClass)
 public:
  using VeskDraftSpanClass::VeskDraftSpanClass;

  WallPlaneTypeSet wallPlaneType() const { return wallSpanData.WallPlaneType; }
  void setWallPlaneType(WallPlaneTypeSet value) { wallSpanData.WallPlaneType = value; }
  WallStudTypeSet wallStudType() const { return wallSpanData.WallStudType; }
  void setWallStudType(WallStudTypeSet value) { wallSpanData.WallStudType = value; }

  void StoreSaveData() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskDraftWallSpanSaveDataType wallSpanData;

 protected:
  double StudPlanAngle() const override;
};

#pragma pack(push, 4)
struct VeskDraftWallUserSpanSaveDataType {
  std::int32_t recordSize = 0;
  TPointF IPoint;
  TPointF JPoint;
};
#pragma pack(pop)

class VeskDraftWallUserSpanClass : public VeskDraftWallSpanClass {
  VESK_CLASS(VeskDraftWallUserSpanClass)
 public:
  using VeskDraftWallSpanClass::VeskDraftWallSpanClass;
  // The end nodes on the plane of the wall side, kept while the wall moves.
  TPointF IPoint() const { return userSpanData.IPoint; }
  void setIPoint(const TPointF& value) { userSpanData.IPoint = value; }
  TPointF JPoint() const { return userSpanData.JPoint; }
  void setJPoint(const TPointF& value) { userSpanData.JPoint = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskDraftWallUserSpanSaveDataType userSpanData;
};

using VeskDraftSpanListClass = VeskOwningList<VeskDraftSpanClass>;
