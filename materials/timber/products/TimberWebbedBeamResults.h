#pragma once
// One computed result set of a webbed beam (a timber flange beam with
// plywood webs) for one design method.
#include <cstdint>

#include "VeskFixedText.h"
#include "VeskObject.h"

#pragma pack(push, 4)
struct TimberWebbedBeamResultsSaveDataType {
  std::int32_t recordSize = 0;
  double DesignLength = 0;
  double MomentMax = 0;
  double Ixf = 0, Ixw = 0, EIx = 0;
  double Iyf = 0, Iyw = 0, EIy = 0;
  double J = 0;
  double Ew = 0, Ef = 0;
  double GJ = 0;
  double Qxf = 0, Qxw = 0, EQx = 0;
  double F_b = 0;
  double k12web = 0;
  double WebG = 0;
  double GAW = 0;
  double F_s = 0;
  double depth = 0;
  str80 WebGradeName{};
  double k34 = 0;
  double WebPanelSlenderness = 0;
  double WebThickness = 0;
  double G60 = 0;
  double SelfWeight = 0;
  double ShearMax = 0, EndReactMax = 0, interReactMaxNoStiff = 0, interReactMaxStiff = 0;
  std::int32_t WebPlys = 0;
  std::int32_t NumberWebs = 0;
  bool IsGlued = false, IsNailed = false;
  double NailDia = 0, NailSpacing = 0;
};
#pragma pack(pop)

class TimberWebbedBeamResultsClass : public VeskObjectClass {
  VESK_CLASS(TimberWebbedBeamResultsClass)
 public:
  explicit TimberWebbedBeamResultsClass(VeskObjectClass* parent);

  QString webGradeName() const { return resultsData.WebGradeName.ToString(); }
  // Only a text that differs, letter case counting.
  void setWebGradeName(const QString& value);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  TimberWebbedBeamResultsSaveDataType resultsData;
};

class TimberWebbedBeamWorkingStressResultsClass : public TimberWebbedBeamResultsClass {
  VESK_CLASS(TimberWebbedBeamWorkingStressResultsClass)
 public:
  using TimberWebbedBeamResultsClass::TimberWebbedBeamResultsClass;
};

class TimberWebbedBeamLimitStateResultsClass : public TimberWebbedBeamResultsClass {
  VESK_CLASS(TimberWebbedBeamLimitStateResultsClass)
 public:
  using TimberWebbedBeamResultsClass::TimberWebbedBeamResultsClass;
};

class TimberWebbedBeamResultsListClass : public VeskOwningList<TimberWebbedBeamResultsClass> {};
