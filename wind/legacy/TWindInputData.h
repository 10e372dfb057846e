#pragma once
// One wind mark of the old binary ".WND" files, as every version is read
// into it: the mark's texts and plan size, the input of the 1989 code and
// that of the 2002 code (DesignTo2002Code says which applies). Lengths are
// taken as the file holds them; a cleared record is TWindInputData{}.
#include <QString>
#include <cstdint>

#include "ViviDaviConstants.h"

struct T1989InputRecord {
  double area_rat = 0;
  double Z = 0;
  double Bay_spacing = 0;
  double Purlin_spacing = 0;
  QString Roof_type;
  bool DetailMthd = false;
  double Category = 0;
  std::int32_t Zone = 0;
  std::int32_t Int_ConditionSimple = 0;
  std::int32_t Int_ConditionComplex = 0;
  std::int32_t Import = 0;
  bool WindPerpendicular = false;
  bool HiSet = false;
  double Topog_Mult = 0;
  struct WallEntry {
    double Value = 0;
    bool Flag = false;
  };
  WallEntry Wall[5] = {};
  std::int32_t WhereisOpening = 0;
  std::int32_t WindDirection = 0;
  double PitchSideA = 0;
  double PitchSideC = 0;
  double PitchSkil = 0;
  std::int32_t PitchSkilfromWall = 0;
  bool AnalysWindDir[4] = {};
  bool UseMultipleWindSpeed = false;
  bool UseUserDefinedWindSpeed = false;
  std::int32_t WallOrientationLabel = 0;
  std::int32_t WallOrientation = 0;
  std::int32_t BasicWSS = 0;
  std::int32_t BasicWSP = 0;
  std::int32_t BasicWSU = 0;
  std::int32_t BasicWSArray[3][8] = {};
  std::int32_t ClosestPopulationCentre = 0;
  // One value per direction, beginning with north-east.
  double Topog_MultArray[8] = {};
  double CategoryArray[8] = {};
  double ShieldingArray[8] = {};
  double Shielding = 0;
  BuildingTypes NewBuildingType = BuildingTypes::Enclosed;
  std::int32_t Terrain = 0;
  std::int32_t Exposure = 0;
  bool ApplyWindReductionFactor = false;
};

struct T2002InputRecord {
  double RoofPitch = 0;
  std::int32_t PitchSkilfromWall = 0;
  TBuildingType BuildingType = TBuildingType::Hip;
  bool SpareBool[4] = {};
  RegionType Region = RegionType::A1;
  std::int32_t ARIStrength = 0;
  std::int32_t ARIServiceability = 0;
  DirectionTypes WallAOrientation = DirectionTypes::N;
  bool UseDifferentTerrainCategory = false;
  bool UseDifferentMs = false;
  bool UseDifferentMt = false;
  double TerrainCategory = 0;
  double Ms_entered = 0;
  double Mt_entered = 0;
  // One value per direction, north first.
  double Topog_MultArray[9] = {};
  double CategoryArray[9] = {};
  double ShieldingArray[9] = {};
  bool PermeableWalls[5] = {};  // walls A to D, then the roof
  std::int32_t DominentOpeningCondition = 0;
  std::int32_t DominentOpeningRatio = 0;
  bool ElevatedBuilding = false;
  double ElevatedBuildingHeight = 0;
  // Added by later forms of the 2002 part; 0 when a record lacks them.
  double RoofPitchA = 0;
  double RoofPitchB = 0;
  double RoofPitchC = 0;
  double RoofPitchD = 0;
  double CantileverA = 0;
  double CantileverB = 0;
  double CantileverC = 0;
  double CantileverD = 0;
  double FaciaDepth = 0;
  double OverhangA = 0;
  double OverhangB = 0;
  double OverhangC = 0;
  double OverhangD = 0;
  double ElevatedBuildingHeightAB = 0;
  double ElevatedBuildingHeightBC = 0;
  double ElevatedBuildingHeightCD = 0;
  double ElevatedBuildingHeightDA = 0;
  TBuildingType RoofTypeB = TBuildingType::Hip;
  TBuildingType RoofTypeD = TBuildingType::Hip;
  double SetbackB = 0;
  double SetbackD = 0;
};

struct TWindInputData {
  QString Mark;
  QString Description;
  QString Notes;
  bool DesignTo2002Code = false;
  double depth = 0;
  double bredth = 0;
  double wall_height = 0;
  T1989InputRecord InputRecord1989;
  T2002InputRecord InputRecord2002;
  double DateMarkCreated = 0;  // date-times as the member dates hold them
  double DateMarkLastEdited = 0;
};
