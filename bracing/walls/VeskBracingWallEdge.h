#pragma once
// The top or bottom edge of a wall leaf: a height at each end of the wall
// (start at the I end, end at the J end) and break points between.
#include <cstdint>

#include "VeskObject.h"
#include "VeskWallPoint.h"

#pragma pack(push, 4)
struct VeskBracingWallEdgeSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t StartHeight = 0;
  std::int32_t EndHeight = 0;
};
#pragma pack(pop)

class VeskBracingWallEdgeClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingWallEdgeClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  std::int32_t startHeight() const { return edgeData.StartHeight; }
  std::int32_t endHeight() const { return edgeData.EndHeight; }
  // A new value marks the edge modified and asks for a redraw.
  void setStartHeight(std::int32_t value);
  void setEndHeight(std::int32_t value);

  VeskWallPointClass* CreateAndAddPoint();
  void RemovePoint(VeskWallPointClass* point);
  VeskWallPointClass* GetPoint(int i) const { return p_Points.GetItem(i); }  // 1-based
  int numberOfPoints() const { return p_Points.count(); }
  void SortPoints();  // by X, ascending

  // mm at d mm from the J end of a wall of length L: straight between the
  // nearest break points (or ends) on either side, cut toward zero. 0 when
  // L is 0; the line continues beyond 0..L.
  std::int32_t HeightOnDistance(std::int32_t d, std::int32_t wallLength) const;
  // Why the break points cannot stand on a wall of length L; empty when
  // they can.
  QString PointsMessage(std::int32_t wallLength) const;
  // The message shown when asked; true when there is none.
  bool ValidatePoints(std::int32_t wallLength, bool showError) const;

  void CreateLists() override;
  void ClearLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Both heights, then the target's points become copies of these.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingWallEdgeSaveDataType edgeData;

 private:
  VeskWallPointListClass p_Points;
};

class VeskBracingWallTopEdgeClass : public VeskBracingWallEdgeClass {
  VESK_CLASS(VeskBracingWallTopEdgeClass)
 public:
  explicit VeskBracingWallTopEdgeClass(VeskObjectClass* parent);
};

class VeskBracingWallBottomEdgeClass : public VeskBracingWallEdgeClass {
  VESK_CLASS(VeskBracingWallBottomEdgeClass)
 public:
  using VeskBracingWallEdgeClass::VeskBracingWallEdgeClass;
};
