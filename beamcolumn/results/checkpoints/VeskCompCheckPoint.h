#pragma once
// A design check point: where every design check of a member is made, with
// the section values there and, by the span's material, its section
// records.
#include <memory>

#include "AxialResult.h"
#include "CheckPointSteelProperties4100.h"
#include "ConcreteProperties.h"
#include "HoleData.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompResultTypes.h"
#include "VeskResultRecordPool.h"

struct VeskCompCheckPointSaveDataType {
  std::int32_t recordSize = 0;
  double RoundZxx = 0, RoundZyy = 0, HoleCSA = 0, LBtop = 0, LBbot = 0, LX = 0, LY = 0;
  double s1 = 0, s2 = 0, s3 = 0, S1_simple = 0, S1_complex = 0, K7 = 0;
  bool ContinuousRest = false, ShearOverSupport = false, SupportTorsion = false, IsReaction = false;
  std::int32_t LengthBearing = 0;
  BearingShapeTypeSet BearingType = bst_Circle;
  double restraintDistance = 0, restraintDistanceColX = 0, restraintDistanceColY = 0;
  double restraintG13[3] = {};  // by LoadAxisTypeSet
  double ModifyDef = 0;
  double EffWebDepth = 0, WebShearArea = 0;
};

class VeskCompCheckPointClass : public VeskCompBasicCheckPointClass {
  VESK_CLASS(VeskCompCheckPointClass)
  VESK_POOLED_RECORD
 public:
  explicit VeskCompCheckPointClass(VeskObjectClass* parent);
  ~VeskCompCheckPointClass() override;
  static std::unique_ptr<VeskCompCheckPointClass> CreateCheckPoint(VeskObjectClass* parent);

  // The base's, then the section records of the span's material: steel
  // gets the working-stress and AS 4100 records (and the cold-formed axial
  // one for Z, C, hollow-flange and top-hat sections), concrete its record,
  // timber none. Records of an earlier call are freed first.
  void UpdateCombinationDataList(int count, const VeskCompMaterialDataClass* spanMaterial) override;
  // Frees the hole check, if any, and makes one with its fifteen stresses.
  HoleDataClass* CreateHoleData();
  HoleDataClass* holeData() const { return p_HoleData.get(); }
  SteelPropertiesClass* steelData() const { return p_SteelData.get(); }
  CheckPointSteelProperties4100Class* steelData4100() const { return p_SteelData4100.get(); }
  AxialResultClass* axialResult() const { return p_AxialResult.get(); }
  ConcretePropertiesClass* concreteData() const { return p_ConcreteData.get(); }
  // The web-stiffener result of one combination's steel record; not owned.
  WebStiffnerClass* webStiffner = nullptr;

  double GetRestraintG13(LoadAxisTypeSet axis) const { return axis <= lat_ZAxis ? checkData.restraintG13[axis] : 0; }
  void SetRestraintG13(LoadAxisTypeSet axis, double value) {
    if (axis <= lat_ZAxis) checkData.restraintG13[axis] = value;
  }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskCompCheckPointSaveDataType checkData;

 private:
  std::unique_ptr<HoleDataClass> p_HoleData;
  std::unique_ptr<SteelPropertiesClass> p_SteelData;
  std::unique_ptr<CheckPointSteelProperties4100Class> p_SteelData4100;
  std::unique_ptr<AxialResultClass> p_AxialResult;
  std::unique_ptr<ConcretePropertiesClass> p_ConcreteData;
};

class VeskCompCheckPointListClass : public VeskOwningList<VeskCompCheckPointClass> {};
