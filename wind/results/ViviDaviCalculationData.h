#pragma once
// The results of one wind direction: the reference height, ratios, site
// multipliers and wind speeds (AS/NZS 1170.2 Cl 2.2, 3, 4), the pressure
// coefficients of every surface (Cl 5) and, as children, one pressure
// record per surface zone. Held in memory and in snapshots only, never in
// model files.
#include <QString>

#include "ViviDaviCommonCalculationData.h"
#include "ViviDaviConstants.h"

// The coefficients of one roof slope (their layout is the calculation's).
using TRoofArray = double[20];

// Naturally aligned, as the snapshots have always held it.
struct ViviDaviCalculationDataSaveDataType {
  std::int32_t recordSize = 0;
  double Height_z = 0;     // reference height z at which the site speed is taken, m (cut to 0.01 m)
  double TotalHeight = 0;  // height to the top of the structure, m (cut to 0.01 m)
  double d_b_ratio = 0;    // depth over breadth for this direction
  double b_d_ratio = 0;    // breadth over depth
  double h_d_ratio = 0;    // Height_z over depth
  double el_h_ratio = 0;   // height of a raised floor over Height_z
  double lp_Length_a = 0;  // dimension a of the local pressure zones, m
  double RoofALength = 0;  // horizontal length of the roof slope rising from wall A, m
  double RoofCLength = 0;  // the same from wall C, m
  // [1] the direction the windward wall faces, [0] 45 degrees anticlockwise
  // of it, [2] 45 degrees clockwise; set only when the site uses the
  // orientation.
  WallOrientationTypeSet CurrentDirections[3] = {};
  WallTypeSet WindWardWall = wt_A;
  double Vrstrength = 0;               // regional wind speed, strength, m/s
  double VrServiceability = 0;         // the same for serviceability
  double Md[3] = {};                   // direction multiplier of each current direction
  double AddFact = 0;                  // regional factor applied with the multipliers
  double Mzcat_[3] = {};               // terrain-height multiplier
  double Ms[3] = {};                   // shielding multiplier
  double Mt[3] = {};                   // topographic multiplier
  double VelocityReductionFactor = 0;  // product of the governing multipliers
  double Vsit_strength = 0;            // site wind speed, strength, m/s
  double Vsit_serviceability = 0;      // site wind speed, serviceability, m/s
  double Qair = 0;                     // density of air, kg/m^3
  double Cfig = 0;
  double Cdyn = 0;
  double Cpe = 0;
  double Cpe_ww = 0;  // windward wall (a free wall: its net coefficient)
  double Cpe_lw = 0;  // leeward wall
  double Kp = 0;      // porosity reduction factor of a free wall
  // Side wall zones from the windward edge: [zone][0] start, [1] end (m),
  // [2] the external pressure coefficient.
  double Cpe_sw[4][3] = {};
  double Cpe_uf[2] = {};  // underside of a raised floor
  TRoofArray Cpe_upr = {};
  TRoofArray Cpe_downr = {};
  TRoofArray Cpe_crossr = {};
  bool CheckUpRoof = false;
  bool CheckDownRoof = false;
  bool CheckCrossRoof = false;
  double Cpi[2] = {};  // the internal pressure coefficients of the opening case
  double p = 0;
};
static_assert(sizeof(ViviDaviCalculationDataSaveDataType) == 912, "the snapshot record of one direction");

class ViviDaviCalculationDataClass : public ViviDaviCommonCalculationDataClass {
  VESK_CLASS(ViviDaviCalculationDataClass)
 public:
  using ViviDaviCommonCalculationDataClass::ViviDaviCommonCalculationDataClass;

  // The text of an extent for reports: "All" for a negative one, else two
  // decimals with "." followed by " <", or with the symbol followed by ">"
  // and padded on the left to six characters.
  static QString DS(double d, bool useGreaterThanSymbol);

  // Indexed values: i from 1 to 3 (1 to 2 for Cpe_uf and Cpi); any other i
  // reads 0 and writes nothing.
  WallOrientationTypeSet GetCurrentDirections(int i) const;
  void SetCurrentDirections(int i, WallOrientationTypeSet value);
  double GetMd(int i) const;
  void SetMd(int i, double value);
  double GetMzcat_(int i) const;
  void SetMzcat_(int i, double value);
  double GetMs(int i) const;
  void SetMs(int i, double value);
  double GetMt(int i) const;
  void SetMt(int i, double value);
  double GetCpe_sw(WallTypeSet zone, int i) const;
  void SetCpe_sw(WallTypeSet zone, int i, double value);
  double GetCpe_uf(int i) const;
  void SetCpe_uf(int i, double value);
  double GetCpi(int i) const;
  void SetCpi(int i, double value);
  const TRoofArray& Cpe_upr() const { return calcData.Cpe_upr; }
  TRoofArray& Cpe_upr() { return calcData.Cpe_upr; }
  const TRoofArray& Cpe_downr() const { return calcData.Cpe_downr; }
  TRoofArray& Cpe_downr() { return calcData.Cpe_downr; }
  const TRoofArray& Cpe_crossr() const { return calcData.Cpe_crossr; }
  TRoofArray& Cpe_crossr() { return calcData.Cpe_crossr; }

  double height_z() const { return calcData.Height_z; }
  void setHeight_z(double value) { calcData.Height_z = value; }
  double totalHeight() const { return calcData.TotalHeight; }
  void setTotalHeight(double value) { calcData.TotalHeight = value; }
  double d_b_ratio() const { return calcData.d_b_ratio; }
  void setD_b_ratio(double value) { calcData.d_b_ratio = value; }
  double b_d_ratio() const { return calcData.b_d_ratio; }
  void setB_d_ratio(double value) { calcData.b_d_ratio = value; }
  double h_d_ratio() const { return calcData.h_d_ratio; }
  void setH_d_ratio(double value) { calcData.h_d_ratio = value; }
  double el_h_ratio() const { return calcData.el_h_ratio; }
  void setEl_h_ratio(double value) { calcData.el_h_ratio = value; }
  double lp_Length_a() const { return calcData.lp_Length_a; }
  void setLp_Length_a(double value) { calcData.lp_Length_a = value; }
  double RoofALength() const { return calcData.RoofALength; }
  void setRoofALength(double value) { calcData.RoofALength = value; }
  double RoofCLength() const { return calcData.RoofCLength; }
  void setRoofCLength(double value) { calcData.RoofCLength = value; }
  WallTypeSet windWardWall() const { return calcData.WindWardWall; }
  void setWindWardWall(WallTypeSet value) { calcData.WindWardWall = value; }
  double vrstrength() const { return calcData.Vrstrength; }
  void setVrstrength(double value) { calcData.Vrstrength = value; }
  double vrServiceability() const { return calcData.VrServiceability; }
  void setVrServiceability(double value) { calcData.VrServiceability = value; }
  double addFact() const { return calcData.AddFact; }
  void setAddFact(double value) { calcData.AddFact = value; }
  double velocityReductionFactor() const { return calcData.VelocityReductionFactor; }
  void setVelocityReductionFactor(double value) { calcData.VelocityReductionFactor = value; }
  double Vsit_strength() const { return calcData.Vsit_strength; }
  void setVsit_strength(double value) { calcData.Vsit_strength = value; }
  double Vsit_serviceability() const { return calcData.Vsit_serviceability; }
  void setVsit_serviceability(double value) { calcData.Vsit_serviceability = value; }
  double Qair() const { return calcData.Qair; }
  void setQair(double value) { calcData.Qair = value; }
  double Cfig() const { return calcData.Cfig; }
  void setCfig(double value) { calcData.Cfig = value; }
  double Cdyn() const { return calcData.Cdyn; }
  void setCdyn(double value) { calcData.Cdyn = value; }
  double Cpe() const { return calcData.Cpe; }
  void setCpe(double value) { calcData.Cpe = value; }
  double Cpe_ww() const { return calcData.Cpe_ww; }
  void setCpe_ww(double value) { calcData.Cpe_ww = value; }
  double Cpe_lw() const { return calcData.Cpe_lw; }
  void setCpe_lw(double value) { calcData.Cpe_lw = value; }
  double Kp() const { return calcData.Kp; }
  void setKp(double value) { calcData.Kp = value; }
  bool CheckUpRoof() const { return calcData.CheckUpRoof; }
  void setCheckUpRoof(bool value) { calcData.CheckUpRoof = value; }
  bool CheckDownRoof() const { return calcData.CheckDownRoof; }
  void setCheckDownRoof(bool value) { calcData.CheckDownRoof = value; }
  bool CheckCrossRoof() const { return calcData.CheckCrossRoof; }
  void setCheckCrossRoof(bool value) { calcData.CheckCrossRoof = value; }
  double p() const { return calcData.p; }
  void setP(double value) { calcData.p = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ViviDaviCalculationDataSaveDataType calcData;
};

class ViviDaviCalculationDataListClass : public VeskOwningList<ViviDaviCalculationDataClass> {};
