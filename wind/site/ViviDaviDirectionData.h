#pragma once
// The site values of a wind mark for one compass direction: terrain
// category (a real from 1 to 4, such as 2.5), topographic multiplier Mt and
// shielding multiplier Ms (AS/NZS 1170.2 Cl 4.2 to 4.4).
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "ViviDaviConstants.h"

#define VESK_FIELDS_ViviDaviDirectionData(X)            \
  X(double, Category, 1.0, "Category", IfChanged)       \
  X(double, Topographic, 1.0, "Topographic", IfChanged) \
  X(double, Shielding, 1.0, "Shielding", IfChanged)     \
  X(WallOrientationTypeSet, WallOrientation, wot_NW, "WallOrientation", IfChanged)
VESK_RECORD(ViviDaviDirectionDataSaveDataType, VESK_FIELDS_ViviDaviDirectionData)

class ViviDaviDirectionDataClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviDirectionDataClass)
 public:
  explicit ViviDaviDirectionDataClass(VeskObjectClass* parent);

  double category() const { return directionData.Category; }
  void setCategory(double value);
  double topographic() const { return directionData.Topographic; }
  void setTopographic(double value);
  double shielding() const { return directionData.Shielding; }
  void setShielding(double value);
  WallOrientationTypeSet wallOrientation() const { return directionData.WallOrientation; }
  virtual void setWallOrientation(WallOrientationTypeSet value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviDirectionDataSaveDataType directionData;
};

class ViviDaviDirectionDataListClass : public VeskOwningList<ViviDaviDirectionDataClass> {};

// A terrain category as the standard writes it: "2", "2.5" (up to two
// decimals, no trailing zeros); "not checked" for one that is no number.
QString TerrainCategoryText(double category);
