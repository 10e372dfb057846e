#pragma once
// One bar group of the longitudinal reinforcement of a concrete span: a
// line, rectangle or ring of bars, where it sits in the section and over
// which part of the span it runs. It owns the bar data of its bottom, left,
// top and right faces and of the user's own bars, and the end conditions of
// its bars.
#include <memory>

#include "BarGroupEndConditions.h"
#include "VeskCompReinforcementData.h"
#include "VeskGeometryTypes.h"
#include "VeskObjectLink.h"
#include "VeskReinforcementBarBendData.h"
#include "VeskSelectableObject.h"

class VeskCompReinforcementClass;

#pragma pack(push, 4)
struct LongitudinalBarGroupSaveDataType {
  std::int32_t recordSize = 0;
  BarGroupShapeTypeSet ShapeType = bgt_Rectangle;
  BarGroupPositionTypeSet GroupPositionType = gpt_ReferencePoint;
  BarGroupLocationTypeSet GroupLocationType = glt_FitFull;
  BarStartPositionTypeSet StartPositionType = bspt_BottomLeft;
  TPoint ReferencePoint{};  // bottom-left of the group's box, bar coordinates
  TPoint CoverPointBL{};    // box corner from the section's bottom-left corner
  TPoint CoverPointTR{};    // box corner inwards from the section's top-right corner
  double Depth = 0;         // mm; the diameter of a circle
  double Width = 0;         // mm
  bool ValidMaterial = false;
  double Start = 0;    // mm along the member
  double Length = 200;  // mm
  std::int32_t StartOffset = 0;
  std::int32_t EndOffset = 0;
  std::int32_t BarUnitLength = 0;  // drawing only
};
#pragma pack(pop)

class LongitudinalBarGroupClass : public VeskSelectableObjectClass {
  VESK_CLASS(LongitudinalBarGroupClass)
 public:
  explicit LongitudinalBarGroupClass(VeskObjectClass* parent);
  ~LongitudinalBarGroupClass() override;

  // ---- settings: writers store a changed value and mark modified, to
  // redraw and to calculate; a new shape or start corner clears the
  // generated bars (not the user's) ----
  BarGroupShapeTypeSet shapeType() const { return groupData.ShapeType; }
  void setShapeType(BarGroupShapeTypeSet value);
  BarGroupPositionTypeSet groupPositionType() const { return groupData.GroupPositionType; }
  void setGroupPositionType(BarGroupPositionTypeSet value);
  BarGroupLocationTypeSet groupLocationType() const { return groupData.GroupLocationType; }
  void setGroupLocationType(BarGroupLocationTypeSet value);
  BarStartPositionTypeSet startPositionType() const { return groupData.StartPositionType; }
  void setStartPositionType(BarStartPositionTypeSet value);
  TPoint referencePoint() const { return groupData.ReferencePoint; }
  void setReferencePoint(const TPoint& value);
  TPoint coverPointBL() const { return groupData.CoverPointBL; }
  void setCoverPointBL(const TPoint& value);
  TPoint coverPointTR() const { return groupData.CoverPointTR; }
  void setCoverPointTR(const TPoint& value);
  double depth() const { return groupData.Depth; }
  void setDepth(double value);
  // The depth for a circle (its diameter), else the width.
  double width() const;
  void setWidth(double value);
  double start() const { return groupData.Start; }
  void setStart(double value);
  double length() const { return groupData.Length; }
  void setLength(double value);
  std::int32_t startOffset() const { return groupData.StartOffset; }
  void setStartOffset(std::int32_t value);
  std::int32_t endOffset() const { return groupData.EndOffset; }
  void setEndOffset(std::int32_t value);
  bool validMaterial() const { return groupData.ValidMaterial; }
  void setValidMaterial(bool value) { groupData.ValidMaterial = value; }
  std::int32_t barUnitLength() const { return groupData.BarUnitLength; }
  void setBarUnitLength(std::int32_t value) { groupData.BarUnitLength = value; }

  // ---- extent along the member (mm) ----
  // The member's length when its material applies to all spans, else the
  // enclosing span's; 0 outside a member.
  double fullLength() const;
  double actualStart() const;
  double actualLength() const;
  double startMin() const { return 0; }
  double startMax() const { return fullLength(); }
  double lengthMax() const { return fullLength(); }
  bool IsDistanceOnGroup(double distance) const;
  // Same extent, or an end of either lies on the other; touching counts.
  bool GroupOverlappingAlongX(const LongitudinalBarGroupClass* other) const;

  // ---- faces ----
  VeskCompBottomReinforcementDataClass* bottomReinforcementData() const { return p_Bottom.get(); }
  VeskCompLeftReinforcementDataClass* leftReinforcementData() const { return p_Left.get(); }
  VeskCompTopReinforcementDataClass* topReinforcementData() const { return p_Top.get(); }
  VeskCompRightReinforcementDataClass* rightReinforcementData() const { return p_Right.get(); }
  VeskCompUserReinforcementDataClass* userReinforcementData() const { return p_User.get(); }
  // Bottom, left, top or right; anything else the user bars.
  VeskCompReinforcementDataClass* GetSubgroup(BarSubgroupTypeSet face) const;
  // The faces that hold bars: all five for a rectangle, else bottom and user.
  bool UsesFace(BarSubgroupTypeSet face) const;
  BarGroupLeftEndConditionsClass* leftEndConditions() const { return p_LeftEnd.get(); }
  BarGroupRightEndConditionsClass* rightEndConditions() const { return p_RightEnd.get(); }
  // The source of the editor's copy and paste of face data; never saved.
  VeskCompReinforcementDataClass* copyReinforcementData() const { return p_CopyData.get(); }
  void setCopyReinforcementData(VeskCompReinforcementDataClass* value) { p_CopyData = value; }
  VeskCompReinforcementClass* reinforcement() const;

  bool GetHasMissingBarData(BarSubgroupTypeSet face) const;
  bool GetHasMissingBarGroupData(BarSubgroupTypeSet face) const;
  bool hasMissingBarsData() const;
  // Empties the bottom, left, top and right faces.
  void ClearBars();
  void SetBarsSelected(bool state);
  void SetBarsUnitLength(std::int32_t value);
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  // ---- layout and checks ----
  void RecalculateBars();
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  bool ValidateOverlapping(const LongitudinalBarGroupClass* other, QObject* owner,
                           const VeskSystemDataClass* settings, const QString& prefix, bool showError) const;

  // ---- bends at the bar ends ----
  const VeskReinforcementBarBendDataListClass& barBendDataList() const { return p_BendDataList; }
  VeskReinforcementBarBendDataClass* FindBarBendData(const BarGroupEndConditionsClass* ends,
                                                     const VeskReinforcementBarClass* bar) const;
  VeskReinforcementBarBendDataClass* CreateAndAddBarBendData(BarGroupEndConditionsClass* ends,
                                                             VeskReinforcementBarClass* bar);
  bool UpdateDrawingPoints() override;

  // ---- drawing ----
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect, VeskCADDataClass* cadData, double rotation,
                        double ratio, const TVeskRectF& sectionRect);
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void SetToRedraw() override;
  void ResetOpenGL() override;

  // ---- persistence ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  LongitudinalBarGroupSaveDataType groupData;

 private:
  // The faces in the order the group writes and lays them out.
  template <class F>
  void ForEachFace(F f) const;
  // The same order, only the faces UsesFace takes.
  template <class F>
  void ForEachUsedFace(F f) const;
  void SettingChanged();
  template <class T>
  void Store(T& field, T value);

  std::unique_ptr<VeskCompBottomReinforcementDataClass> p_Bottom;
  std::unique_ptr<VeskCompLeftReinforcementDataClass> p_Left;
  std::unique_ptr<VeskCompTopReinforcementDataClass> p_Top;
  std::unique_ptr<VeskCompRightReinforcementDataClass> p_Right;
  std::unique_ptr<VeskCompUserReinforcementDataClass> p_User;
  std::unique_ptr<BarGroupLeftEndConditionsClass> p_LeftEnd;
  std::unique_ptr<BarGroupRightEndConditionsClass> p_RightEnd;
  VeskReinforcementBarBendDataListClass p_BendDataList;
  VeskObjectLink<VeskCompReinforcementDataClass> p_CopyData;
};

class LongitudinalBarGroupListClass : public VeskOwningList<LongitudinalBarGroupClass> {};
