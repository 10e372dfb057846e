#pragma once
// The plan size, storeys, facia and raised floor of an enclosed building
// (mm). Walls A and C are the long sides, the width is measured between
// them; B and D the ends, the length between them. Height is the wall
// height of a building without levels: it only makes the first level.
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "ViviDaviBuildingLevelData.h"

struct TWindInputData;

#define VESK_FIELDS_ViviDaviBuildingData(X)                       \
  X(double, Length, 10000.0, "Length", IfChanged)                 \
  X(double, Width, 8000.0, "Width", IfChanged)                    \
  X(double, Height, 2400.0, "", Never)                            \
  X(double, FaciaDepth, 150.0, "FaciaDepth", IfChanged)           \
  X(bool, Elevated, false, "Elevated", IfChanged)                 \
  X(double, ElevatedHeightAB, 0.0, "ElevatedHeightAB", IfChanged) \
  X(double, ElevatedHeightBC, 0.0, "ElevatedHeightBC", IfChanged) \
  X(double, ElevatedHeightCD, 0.0, "ElevatedHeightCD", IfChanged) \
  X(double, ElevatedHeightDA, 0.0, "ElevatedHeightDA", IfChanged)
VESK_RECORD(ViviDaviBuildingDataSaveDataType, VESK_FIELDS_ViviDaviBuildingData)

class ViviDaviBuildingDataClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviBuildingDataClass)
 public:
  explicit ViviDaviBuildingDataClass(VeskObjectClass* parent);

  // The longest building a mark takes (mm): loads and positions along its
  // surfaces reach this far.
  static constexpr double MaxLength = 200000;

  double length() const { return buildingData.Length; }
  void setLength(double value);
  double width() const { return buildingData.Width; }
  void setWidth(double value);
  // Set only by reading and by the old-file conversion.
  double height() const { return buildingData.Height; }
  double faciaDepth() const { return buildingData.FaciaDepth; }
  void setFaciaDepth(double value);
  bool elevated() const { return buildingData.Elevated; }
  void setElevated(bool value);
  double elevatedHeightAB() const { return buildingData.ElevatedHeightAB; }
  void setElevatedHeightAB(double value);
  double elevatedHeightBC() const { return buildingData.ElevatedHeightBC; }
  void setElevatedHeightBC(double value);
  double elevatedHeightCD() const { return buildingData.ElevatedHeightCD; }
  void setElevatedHeightCD(double value);
  double elevatedHeightDA() const { return buildingData.ElevatedHeightDA; }
  void setElevatedHeightDA(double value);

  double length_m() const { return length() / 1000; }
  double width_m() const { return width() / 1000; }
  double height_m() const { return height() / 1000; }
  double faciaDepth_m() const { return faciaDepth() / 1000; }
  double elevatedHeightAB_m() const { return elevatedHeightAB() / 1000; }
  double elevatedHeightBC_m() const { return elevatedHeightBC() / 1000; }
  double elevatedHeightCD_m() const { return elevatedHeightCD() / 1000; }
  double elevatedHeightDA_m() const { return elevatedHeightDA() / 1000; }
  // The storeys with their floors; 0 without levels.
  double totalHeight() const;
  double totalHeight_m() const { return totalHeight() / 1000; }

  // ---- levels (1-based) ----
  int numberOfLevelData() const { return p_LevelList.count(); }
  ViviDaviBuildingLevelDataClass* GetLevelData(int i) const;
  // Appended and named "Level n", the first n no level has.
  ViviDaviBuildingLevelDataClass* CreateAndAddLevelData();
  QString GetNextLevelDataName(const QString& name) const;
  // Whether a level other than skip has the name, ignoring case.
  bool LevelDataNameAlreadyExists(const QString& name, const ViviDaviBuildingLevelDataClass* skip) const;
  void RemoveLevelData(ViviDaviBuildingLevelDataClass* level);

  // Shows the first range problem when asked; code 66 recorded on failure.
  bool Validate(bool showError) const;
  // The plan, height and raised floor of an old record; its storeys go (the
  // fix-up makes its one storey of the height).
  void SetPropertiesFromRecord(const TWindInputData& record);
  // The old millimetre upgrade of files that kept metres; Height goes with
  // the other lengths, before a first level is made of it.
  void ScaleHeight(double factor) { buildingData.Height *= factor; }

  void CreateLists() override;
  void RenumberComponents() override;
  // A building without levels gets "Ground level" of its Height.
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviBuildingDataSaveDataType buildingData;

 private:
  ViviDaviBuildingLevelDataListClass p_LevelList;
};
