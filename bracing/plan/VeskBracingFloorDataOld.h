#pragma once
// A floor of the older files (before 3023, and the ".TDN" ini files): it
// held its own wall points and walls. Read only; the model converts every
// one into a floor of today with its walls at the floor's level, once.
#include <memory>
#include <vector>

#include "VeskBracingNode.h"
#include "VeskBracingWallData.h"
#include "VeskFieldTable.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"

#define VESK_FIELDS_VeskBracingFloorDataOld(X)                       \
  X(std::int32_t, WallHeight, 2400, "WallHeight", Always)             \
  X(std::int32_t, FloorDepth, 0, "FloorDepth", Always)                \
  X(std::int32_t, DefaultWallThickness, 90, "DefaultWallThickness", Always) \
  X(double, BracingRequiredNS, 0.0, "BracingRequiredNS", Always)      \
  X(double, BracingRequiredEW, 0.0, "BracingRequiredEW", Always)      \
  X(double, ForceRequiredNS, 0.0, "", Never)                          \
  X(double, ForceRequiredEW, 0.0, "", Never)                          \
  X(bool, RecalculateMember, true, "", Never)                         \
  X(bool, PrintToLayout, true, "PrintToLayout", Always)               \
  X(bool, PrintToDetails, true, "PrintToDetails", Always)             \
  X(bool, PrintLandscape, false, "PrintLandscape", Always)            \
  X(bool, CurrPrintToLayout, false, "", Never)                        \
  X(bool, CurrPrintToDetails, false, "", Never)                       \
  X(double, FloorLevel, 0.0, "FloorLevel", Always)
VESK_RECORD(VeskBracingFloorDataOldSaveDataType, VESK_FIELDS_VeskBracingFloorDataOld)

using VeskBracingNodeListClass = VeskOwningList<VeskBracingNodeClass>;

class VeskBracingFloorDataOldClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingFloorDataOldClass)
 public:
  explicit VeskBracingFloorDataOldClass(VeskObjectClass* parent);
  ~VeskBracingFloorDataOldClass() override;

  std::int32_t wallHeight() const { return oldFloorData.WallHeight; }
  std::int32_t floorDepth() const { return oldFloorData.FloorDepth; }
  int numberOfWallPoints() const { return p_WallPoints.count(); }
  VeskBracingNodeClass* GetWallPoint(int i) const {
    return i >= 1 && i <= p_WallPoints.count() ? p_WallPoints.GetItem(i) : nullptr;
  }
  int numberOfWallData() const { return p_Walls.count(); }
  VeskBracingWallDataClass* GetWallData(int i) const {
    return i >= 1 && i <= p_Walls.count() ? p_Walls.GetItem(i) : nullptr;
  }

  // The first wall that cannot be converted, named with its floor: its
  // numbers name no wall point, or a point it ends on was read from a
  // coordinate that is not a whole number; empty when every wall can.
  QString FindUnsoundWall() const;

  void RenumberComponents() override;
  // Names its walls "Wall n" and links each to its wall points.
  void FixUp() override;
  void FixUpOld();
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingFloorDataOldSaveDataType oldFloorData;

 private:
  // Walls before the points they end on.
  VeskBracingNodeListClass p_WallPoints;
  VeskBracingWallDataListClass p_Walls;
  std::unique_ptr<VeskObjectClass> p_STDSelection;
  // Ini points whose coordinate was no whole number: number, axis, text.
  struct BadCoordinate {
    int point;
    QString axis, text;
  };
  std::vector<BadCoordinate> p_BadCoordinates;
};

using VeskBracingFloorDataOldListClass = VeskOwningList<VeskBracingFloorDataOldClass>;
