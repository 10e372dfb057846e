#pragma once
// One set of computed stiffnesses and capacities of a cross-laminated panel
// for a design width and span.
#include <cstdint>

#include "VeskObject.h"

#pragma pack(push, 4)
struct TimberCrossLamResultsSaveDataType {
  std::int32_t recordSize = 0;
  double EI_Gamma_method = 0;  // N mm², for the design width
  double EI_K_Method = 0;
  double EI_SMA_method = 0;
  double ETopLam = 0;  // MPa
  double EI_x = 0;     // N mm²
  double I_x = 0;
  double R_x = 0;  // mm
  double GA_x = 0;
  double CSA_X = 0;
  double NaturalFreq = 0;  // Hz
  double Def_1kN = 0;      // mm
  double Dynamic_f_F = 0;
  double Static_f_F = 0;
  double MaxAllowMom_pos_x = 0;  // kNm
  double MaxAllowMom_Neg_x = 0;
  double MaxAllowShear_x = 0;  // kN
  double MaxAxial_x = 0;       // kN
  double EI_y = 0;             // N mm²
  double I_y = 0;
  double R_y = 0;
  double CSA_Y = 0;
  double MaxAllowmoment_y = 0;  // kNm
  double MaxAllowShear_y = 0;
  double MaxAllowShear_Perp = 0;  // kN
  double DesignLength = 0;
  double DesignWidth = 0;
  double SelfWeight = 0;  // kg per metre of length
  double DesignThickness = 0;
  double EffectiveThkX = 0;  // mm
  double EffectiveThkY = 0;
  double ShearPerimLength = 0;
  double PunchingCapacity = 0;
};
#pragma pack(pop)

class TimberCrossLamResultsClass : public VeskObjectClass {
  VESK_CLASS(TimberCrossLamResultsClass)
 public:
  explicit TimberCrossLamResultsClass(VeskObjectClass* parent);

  double EI_xx_u() const { return resultsData.EI_x / 1e9; }
  double EI_yy_u() const { return resultsData.EI_y / 1e12; }
  double GA_Eff_u() const { return resultsData.GA_x / 1e6; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  TimberCrossLamResultsSaveDataType resultsData;
};

class TimberCrossLamResultsListClass : public VeskOwningList<TimberCrossLamResultsClass> {};
