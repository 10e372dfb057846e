#pragma once
// The heights of one leaf of a wall: its top and its bottom edge. The
// subclass tells which leaf.
#include <memory>

#include "VeskBracingWallEdge.h"

class VeskBracingWallHeightClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingWallHeightClass)
 public:
  explicit VeskBracingWallHeightClass(VeskObjectClass* parent);

  VeskBracingWallTopEdgeClass* topEdge() const { return p_TopEdge.get(); }
  VeskBracingWallBottomEdgeClass* bottomEdge() const { return p_BottomEdge.get(); }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // An edge read back replaces the one of its class.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  std::unique_ptr<VeskBracingWallTopEdgeClass> p_TopEdge;
  std::unique_ptr<VeskBracingWallBottomEdgeClass> p_BottomEdge;
};

class VeskBracingOutWallHeightClass : public VeskBracingWallHeightClass {
  VESK_CLASS(VeskBracingOutWallHeightClass)
 public:
  using VeskBracingWallHeightClass::VeskBracingWallHeightClass;
};

class VeskBracingInWallHeightClass : public VeskBracingWallHeightClass {
  VESK_CLASS(VeskBracingInWallHeightClass)
 public:
  using VeskBracingWallHeightClass::VeskBracingWallHeightClass;
};
