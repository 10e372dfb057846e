#pragma once
// One storey of an enclosed building: the levels stack from the ground in
// list order, each as its floor depth and then its storey height (mm).
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_ViviDaviBuildingLevelData(X)      \
  X(double, Height, 2400.0, "Height", IfChanged)      \
  X(double, FloorDepth, 0.0, "FloorDepth", IfChanged) \
  X(double, RackingLoad, 0.0, "", Never)
VESK_RECORD(ViviDaviBuildingLevelDataSaveDataType, VESK_FIELDS_ViviDaviBuildingLevelData)

class ViviDaviBuildingLevelDataClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviBuildingLevelDataClass)
 public:
  explicit ViviDaviBuildingLevelDataClass(VeskObjectClass* parent);

  double height() const { return levelData.Height; }
  void setHeight(double value);
  double floorDepth() const { return levelData.FloorDepth; }
  void setFloorDepth(double value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviBuildingLevelDataSaveDataType levelData;
};

class ViviDaviBuildingLevelDataListClass : public VeskOwningList<ViviDaviBuildingLevelDataClass> {};
