#pragma once
// A wall node: a plan node that ends walls, with the result of the racking
// check about it and the intersections of the walls that meet there.
#include "VeskBracingIntersection.h"
#include "VeskDraftNode.h"

#define VESK_FIELDS_VeskBracingNode(X)                  \
  X(bool, CalculatedOk, false, "", Never)               \
  X(std::int32_t, RefCount, 0, "", Never)               \
  X(double, MomentRequired, 0.0, "", Never)             \
  X(double, ForceRequired, 0.0, "", Never)              \
  X(bool, Failed, false, "Failed", Always)
VESK_RECORD(VeskBracingNodeSaveDataType, VESK_FIELDS_VeskBracingNode)

class VeskBracingNodeClass : public VeskDraftNodeClass {
  VESK_CLASS(VeskBracingNodeClass)
 public:
  using VeskDraftNodeClass::VeskDraftNodeClass;

  // Results of the last racking check about the node.
  bool calculatedOk() const { return bracingNodeData.CalculatedOk; }
  void setCalculatedOk(bool value) { bracingNodeData.CalculatedOk = value; }
  double momentRequired() const { return bracingNodeData.MomentRequired; }
  double forceRequired() const { return bracingNodeData.ForceRequired; }
  // kN m: the rotational capacity less the moment about the node.
  void setMomentRequired(double value) { bracingNodeData.MomentRequired = value; }
  // kN: the racking force less the direct capacity.
  void setForceRequired(double value) { bracingNodeData.ForceRequired = value; }

  int numberOfIntersections() const { return p_Intersections.count(); }
  VeskBracingIntersectionClass* GetIntersection(int i) const { return p_Intersections.GetItem(i); }
  // One intersection for each pair of walls ending here, and one for each
  // wall ending here on another wall's line; those that stay keep their
  // flags, the rest go.
  void UpdateIntersectionList();
  void PasteIntersectionPropertiesTo(VeskBracingNodeClass* target) const;
  // The framing node's drawing, then a red cross turned 45 degrees where
  // the last check about the node failed, when nodes are shown.

 protected:
  void DrawNodeOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const VeskBracingSystemDataClass* bracing,
                       VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) override;

 public:

  void CreateLists() override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // Older files: "X" and a plan "Y" that is minus Z.
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingNodeSaveDataType bracingNodeData;

 private:
  VeskBracingIntersectionListClass p_Intersections;
};
