#pragma once
// The roof of an enclosed building: the shape of its ends at walls B and D,
// the wall a skillion rises from, and the four walls it rests on. A skillion
// roof always has both ends skillion.
#include <memory>

#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "ViviDaviConstants.h"
#include "ViviDaviWallData.h"

struct TWindInputData;

#define VESK_FIELDS_ViviDaviRoofData(X)                     \
  X(RoofTypeSet, RoofBType, rt_Hip, "RoofBType", IfChanged) \
  X(RoofTypeSet, RoofDType, rt_Hip, "RoofDType", IfChanged) \
  X(WallTypeSet, FromWall, wt_A, "FromWall", IfChanged)
VESK_RECORD(ViviDaviRoofDataSaveDataType, VESK_FIELDS_ViviDaviRoofData)

class ViviDaviRoofDataClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviRoofDataClass)
 public:
  explicit ViviDaviRoofDataClass(VeskObjectClass* parent);
  ~ViviDaviRoofDataClass() override;

  RoofTypeSet roofBType() const { return roofData.RoofBType; }
  void setRoofBType(RoofTypeSet value);
  RoofTypeSet roofDType() const { return roofData.RoofDType; }
  void setRoofDType(RoofTypeSet value);
  WallTypeSet fromWall() const { return roofData.FromWall; }
  void setFromWall(WallTypeSet value);

  ViviDaviWallDataClass* WallAData() const { return p_Walls[wt_A].get(); }
  ViviDaviWallDataClass* WallBData() const { return p_Walls[wt_B].get(); }
  ViviDaviWallDataClass* WallCData() const { return p_Walls[wt_C].get(); }
  ViviDaviWallDataClass* WallDData() const { return p_Walls[wt_D].get(); }
  ViviDaviWallDataClass* WallData(WallTypeSet wall) const { return wall <= wt_D ? p_Walls[wall].get() : nullptr; }

  // Makes a wall permeable or not as the member's opening case allows: ind
  // 2, 3, 4 choose wall B, C, D, any other wall A.
  void SetWallPermeable(int ind);
  // Shows the first range problem when asked; code 66 recorded on failure.
  bool Validate(bool showError) const;
  void SetPropertiesFromRecord(const TWindInputData& record);

  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviRoofDataSaveDataType roofData;

 private:
  std::unique_ptr<ViviDaviWallDataClass> p_Walls[4];
  // Walls received while reading: they replace A, B, C, D in turn.
  int p_WallsRead = 0;
};
