#pragma once
// The site data of one wind mark: its inherited category, topographic and
// shielding values are the single values for all directions, its inherited
// orientation the compass direction wall A faces (walls B, C and D face 90,
// 180 and 270 degrees clockwise from it). The direction list holds the
// values per direction, used for each multiplier whose UseSingle flag is
// cleared.
#include "ViviDaviDirectionData.h"

struct TWindInputData;

#define VESK_FIELDS_ViviDaviTerrainData(X)             \
  X(bool, UseSingleTC, true, "UseSingleTC", IfChanged) \
  X(bool, UseSingleTM, true, "UseSingleTM", IfChanged) \
  X(bool, UseSingleSM, true, "UseSingleSM", IfChanged)
VESK_RECORD(ViviDaviTerrainDataSaveDataType, VESK_FIELDS_ViviDaviTerrainData)

class ViviDaviTerrainDataClass : public ViviDaviDirectionDataClass {
  VESK_CLASS(ViviDaviTerrainDataClass)
 public:
  explicit ViviDaviTerrainDataClass(VeskObjectClass* parent);

  // Nine entries N, NE, E, SE, S, SW, W, NW and Any with 1.0, 1.0, 1.0: a new
  // mark's list (a loaded one has the entries of its file).
  void SetDefaultDirectionDataList();
  int numberOfDirectionData() const { return p_DirectionList.count(); }
  // 1-based; none outside 1..count.
  ViviDaviDirectionDataClass* GetDirectionData(int i) const;
  // The first entry of that direction in list order, or none.
  ViviDaviDirectionDataClass* FindDirectionData(WallOrientationTypeSet orientation) const;
  void SortDirectionData();

  bool useSingleTC() const { return terrainData.UseSingleTC; }
  void setUseSingleTC(bool value);
  bool useSingleTM() const { return terrainData.UseSingleTM; }
  void setUseSingleTM(bool value);
  bool useSingleSM() const { return terrainData.UseSingleSM; }
  void setUseSingleSM(bool value);
  // Whether the orientation of wall A and the direction entries are used:
  // false while all three single flags are set.
  bool wallOrientationDefined() const;

  // Wall A faces one of the eight compass directions only.
  void setWallOrientation(WallOrientationTypeSet value) override;
  void SetPropertiesFromRecord(const TWindInputData& record);

  void CreateLists() override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviTerrainDataSaveDataType terrainData;

 private:
  ViviDaviDirectionDataListClass p_DirectionList;
};
