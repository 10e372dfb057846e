#pragma once
// Spans: straight members between an I node and a J node.
//
// VeskCommonSpanClass refers to its two end nodes (the model owns them),
// saves them as node numbers and gives the span's lengths and angles; on a
// drawing plane it is a dashed line. VeskSpanClass adds a cross-section and a
// cut at each end: subclasses supply the section faces and the span extrudes
// them between the two cutting planes. Frame members, draft and construction
// spans, pipes and CAD-import spans derive from these.
#include <cstdint>
#include <memory>

#include "VeskFieldTable.h"
#include "VeskNode.h"
#include "VeskPlane.h"

#define VESK_FIELDS_VeskCommonSpan(X)                   \
  X(std::int32_t, INodeIndex, 0, "INodeIndex", Always)  \
  X(std::int32_t, JNodeIndex, 0, "JNodeIndex", Always)
VESK_RECORD(VeskCommonSpanSaveDataType, VESK_FIELDS_VeskCommonSpan)

class VeskCommonSpanClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCommonSpanClass)
 public:
  explicit VeskCommonSpanClass(VeskObjectClass* parent);
  ~VeskCommonSpanClass() override;

  // ---- end nodes ----
  // None while the span has no node at that end.
  VeskNodeClass* INode() const { return GetNode(1); }
  VeskNodeClass* JNode() const { return GetNode(2); }
  // A node takes the end's place and its number is stored; none only clears
  // the stored number.
  void setINode(VeskNodeClass* node) { SetNode(1, node); }
  void setJNode(VeskNodeClass* node) { SetNode(2, node); }
  const VeskNodeReferenceListClass& nodeList() const { return p_NodeList; }
  void SwapEnds();
  // Takes the span out of both end nodes' reference lists.
  void ClearNodeReferences();
  // The concrete spans turn the stored numbers back into nodes of their model.
  virtual void FixUpNodeReferences() {}
  virtual void UpdateSaveData() { StoreSaveData(); }

  // The cuts at the two ends; a plain common span has none.
  virtual VeskCuttingPlaneClass* ICuttingPlane() const { return nullptr; }
  virtual VeskCuttingPlaneClass* JCuttingPlane() const { return nullptr; }

  // ---- lengths and angles; 0 until both end nodes are set ----
  double trueSpanLength() const;
  // The true length rounded to whole millimetres.
  double spanLength() const;
  // |J.X - I.X|.
  virtual double baseLength() const;
  // |J.base - I.base|.
  double base() const;
  virtual double IOnLength() const { return 0; }
  virtual double JOnLength() const { return 0; }
  // Plan direction in (0, 360]: +X gives 360.
  double spanAngle() const;
  // Elevation: 0 along +X, 180 along -X.
  double spanSlope() const;
  double GetSpanAngleOnPlane(VeskCoordinateSystemClass& plane) const;

  // ---- drawing ----
  virtual bool GetShowSideLabels(const TVeskDrawSettings& /*settings*/) const { return false; }
  // A dashed line between the end nodes, and the nodes.
  void DrawOnPlanePT(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCoordinateSystemClass& plane);
  int GetClickListIndex() const override { return 3; }
  TVeskRectF GetBoundingRectOnPlane(VeskObjectClass* plane) const override;
  TVeskVolumeF boundingVolume() const override;
  void setProcess(bool value) override;

  // ---- persistence ----
  void CreateLists() override;
  void StoreSaveData() override;
  void FixUp() override;
  // Hides the object's copy for undo: the target takes the node numbers and
  // looks its nodes up before the rest is copied.
  void PastePropertiesToUndoRedo(VeskObjectClass* target);
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCommonSpanSaveDataType commonSpanData;

 private:
  VeskNodeClass* GetNode(int index) const;
  void SetNode(int index, VeskNodeClass* node);
  VeskNodeReferenceListClass p_NodeList;
};

enum SpanStateTypeSet : std::uint8_t { sst_Red, sst_Blue, sst_None };

#pragma pack(push, 4)
struct VeskSpanSaveDataType {
  std::int32_t recordSize = 0;
  SpanStateTypeSet SpanState = sst_None;
};
#pragma pack(pop)

class VeskSpanClass : public VeskCommonSpanClass {
  VESK_CLASS(VeskSpanClass)
 public:
  explicit VeskSpanClass(VeskObjectClass* parent);
  ~VeskSpanClass() override;

  VeskCuttingPlaneClass* ICuttingPlane() const override { return p_ICuttingPlane.get(); }
  VeskCuttingPlaneClass* JCuttingPlane() const override { return p_JCuttingPlane.get(); }
  SpanStateTypeSet spanState() const { return spanData.SpanState; }
  void setSpanState(SpanStateTypeSet value);

  // spanLength with both cuts' offsets.
  double spanLengthExt() const;
  // Section extents, after rebuilding the drawing data when it is due.
  double crossSectionDepth();
  double crossSectionWidth();
  TVeskRectF sectionRect() const { return p_SectionRect; }
  // Appends the section rectangle's corners at Z = 0.
  void AddBoundingRectToFace(VeskFaceClass& face) const;

  // Subclasses append their cross-section faces (section X across the width,
  // Y up the depth).
  virtual void UpdateFaceList(VeskFaceListClass& /*faceList*/) {}
  // The cuts as planes in the span's own frame: X from the I node at 0 to the
  // J node at spanLength, the section's width along -Z and its depth along Y.
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const;
  // Centres the section faces and measures them.
  bool UpdateDrawingPoints() override;
  // The section extruded between the cuts, in metres in the span's frame.
  bool UpdateFacePoints() override;

  // The cuts are copied; the nodes are not.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void PasteEndConditionsPropertiesTo(VeskSpanClass& target) const;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Each cut only when it differs from a square cut.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

  VeskSpanSaveDataType spanData;

 private:
  void ApplyCuttingPlane(VeskPlaneClass& plane, const VeskCuttingPlaneClass& cut, double x) const;

  std::unique_ptr<VeskCuttingPlaneClass> p_ICuttingPlane;
  std::unique_ptr<VeskCuttingPlaneClass> p_JCuttingPlane;
  double p_CrossSectionDepth = 0;
  double p_CrossSectionWidth = 0;
  TVeskRectF p_SectionRect;
};
