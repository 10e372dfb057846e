#pragma once
// One footing of an old binary footing file, as read in any of its three
// versions (version 2 lacks IncludeWtFooting, version 1 is fixed records).
// Lengths in whole millimetres, forces in kN, dates as day numbers.
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kFootingRecordEntries = 20;

struct TMarkRecord {
  QString Mark;
  std::int32_t Reaction = 0;
};

struct TEccecRecord {
  QString Mark;
  std::int32_t XOffSet = 0;
  std::int32_t YOffSet = 0;
  std::int32_t XFrom = 0;  // 0 left, 1 centre, 2 right
  std::int32_t YFrom = 0;  // 0 bottom, 1 centre, 2 top
  std::int32_t Reaction = 0;
};

struct TFootingRecord {
  // TFootingInputRecord
  QString Mark;
  QString Description;
  std::int32_t SoilBearingPressure = 0;  // kPa
  std::int32_t FoundingDepth = 0;
  std::int32_t FootingDepth = 0;
  std::int32_t UpStand = 0;
  std::int32_t FootingShape = 0;  // 0 circle, 1 square, 2 rectangle
  std::int32_t MinimiumDiameter = 0;
  double RectangleWidth = 0;
  double AdditionalGravityLoad = 0;
  double MassOfConcrete = 0;
  bool CheckForUpLift = false;
  bool IncludeWtFooting = false;
  double AdditionalUpliftLoad = 0;
  QString SoilType;
  bool ModifyFoundingDepth = false;
  QString Notes;
  std::array<TMarkRecord, kFootingRecordEntries> MarkToDesign{};
  std::int32_t Eccentricity = 0;
  std::int32_t RectangleEdgeDistance1 = 0;
  double UpRectangleWidth = 0;
  bool CalculatedOk = false;
  bool CalculationQuerry = false;
  double AppliedGravityLoad = 0;
  double AppliedUpLiftLoad = 0;
  std::array<TEccecRecord, kFootingRecordEntries> EccentricityRecord{};
  bool LockDepth = false;
  bool LockWidth = false;
  double DateMarkCreated = 0;
  double DateMarkLastEdited = 0;
  // TDesignData
  std::int32_t Diameter = 0, Edge = 0, UpDiameter = 0, UpFootingDepth = 0, UpEdge = 0;
  double BearingArea = 0, WeightConc = 0, WeightSoil = 0, FrictionAngle = 0, SoilMass = 0, GravityLoad = 0,
         UpLiftLoad = 0, FinalBearingPressure_ = 0, GravityBearingPressure = 0, EccentricityBearingPressure = 0;
};
