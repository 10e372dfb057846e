#pragma once
// The calculation engine's working record of one span and load axis (or of
// the material at a set of check points or supports): the section and
// material values the span material hands over, adjusted by the section
// features at their positions and completed by the engine's factors.
// Rebuilt by every calculation, never written to a file.
#include "ConcreteMaterialSize.h"
#include "TimberTypes.h"
#include "VeskCompLoadCaseCollection.h"  // IVeskSpanDesignValues
#include "VeskCompLoadTypes.h"  // kLoadCombinationCount
#include "VeskMaterialTypes.h"
#include "VeskObject.h"

struct BasicSpanMaterialDataSaveDataType {
  std::int32_t recordSize = 0;
  SpanMaterialTypeSet MaterialType = smt_Timber;
  std::int32_t NumberOf = 1;  // members side by side
  std::int32_t NumberOfLams = 1, NumHoriLams = 1, NumVertLams = 1;
  double Depth = 0, Width = 0;
  double EIxx = 0, Ixx = 0, Zxx = 0;
  double YMod = 0;
  double CSA = 0;
  double DesSW = 0;  // design self weight
  double ShearOffset = 0;
  double SpanLength = 0, MemberLength = 0;
  std::int32_t Spacing = 0;
  bool LaminateHorizontally = false;
  bool Complex = false;  // the complex lateral-buckling analysis applies
  double BMDepth = 0;
  bool RoundTimber = false, UseInGrade = false, SoftWood = false;
  std::int32_t StructuralApplication = 1;
};

// Multiplying factors start at 1 where a 0 would void a capacity before the
// engine sets them; the steel overrides apply only when switched on.
// The modification factors k1 .. k33 of AS 1720.1 kept per combination.
inline constexpr int kModificationFactorCount = 33;

struct SpanDataSaveDataType {
  std::int32_t recordSize = 0;
  // Timber.
  double Moisture = 0;
  StrengthGroupTypeSet Strength = sgt_S1;
  JointGroupTypeSet JointGroup = jgt_J1;
  double EIyy = 0, GJxx = 0;
  double LamFactor = 1;
  LaminationTypeSet LamType = lt_None;
  double Phicomp = 0, PhiTens = 0, PhiMoment = 0, PhiShear = 0, PhiBear = 0;
  double WidthUS = 0, EffectiveWidth = 0, EffectiveDepth = 0, Zexx = 0, Zeyy = 0;
  str80 Grade{};
  double Gmod = 0;
  std::int32_t EMC = 15;
  bool IsTimberUnseasoned = false, TimberRemainsGreen = false, IsGLUELAM = false, IsLVL = false;
  double H[18] = {};       // 25 .. 42
  double K[kLoadCombinationCount][kModificationFactorCount] = {};  // combination, factor k1 .. k33
  double j6 = 1, K4_Tens_Shear = 0, K11_Tens = 0;
  double KsysS[kLoadCombinationCount] = {}, KsysD[kLoadCombinationCount] = {};
  double CamberRatio = 0, MaxDLCamber = 0;
  bool ApplyPreCamber = false, NoLam = false, CurvedBeam = false, IsWallstud = false;
  bool NotchApplyNetXSectFb = false, NotchApplyNetXSectFt = false, NotchApplyNetXSectFc = false;
  bool ApplyTemperatureKFactor = false, RadiataPine = false, Steamed = false, PoleShaved = false;
  double FpUp = 0, FpDown = 0;
  std::int32_t AvgDiameter = 0;
  double J9 = 1;
  double K21Axial = 1, K21Shear = 1, K21Moment = 1, K21AxialT = 1;
  bool IsIBeam = false, ReinForceCant = false;
  // A nailed plywood reinforcement.
  double BasicFsply = 0, FbPly = 0, Eply = 0, SPly = 0, QNail = 0, ZxPly = 0, PhiPly = 0, PhiNail = 0;
  double K12Ply = 1, K13Ply = 1, K14Ply = 1, K16Ply = 1, K17Ply = 1, K19Ply = 1, G19 = 1, G61 = 1;
  double CapacityNail = 0, MNail = 0, MPly = 0, Fsply = 0, TotalShearOfNails = 0;
  std::int32_t noofPly = 0, thickply = 0, NumNails = 0;
  double Efacia = 0, Ifacia = 0;
  double hr = 0, hf = 0, ktb = 0, ktg = 0, ksh = 0, kr = 0, kv = 0, ktp = 0, Dap = 0, Rcl = 0, Asp = 0;
  TimberType TypeOfTimber = NotDefTim;
  SteelType TypeOfSteel = NotDef;
  ResidualStressTypeSet ResidualStressType = rst_SR;
  ConcreteType TypeOfConcrete = ct_NotDef;
  // Steel section. The centroid: cy its height above the bottom of the
  // section at the point, Cx its distance across from the section's left
  // (a channel's back) edge; the hand-overs map the libraries' own
  // distances to these.
  double d = 0, sp1 = 0, mass = 0, Density = 0, CSA = 0, Flange_thk = 0, Web_thk = 0, fyld = 0;
  double Jxy = 0, Iw = 0, Rxx = 0, Cx = 0, Iyy = 0, Zyy = 0, ryy = 0, cy = 0;
  double Inn = 0, Znn = 0, rnn = 0, cnn = 0, Ipp = 0, Zpp = 0, rpp = 0, cpp = 0;
  double Zmax = 0, Zmin = 0, Rmax = 0, Rmin = 0, Ve = 0, Df = 0, Bx = 0, Icy = 0;
  std::int32_t GradeValues = 0;
  double Fu = 0, Sxx = 0, Syy = 0, Zenn = 0, Zepp = 0, Snn = 0, Spp = 0, kf = 0, fyldweb = 0, Ro = 0, Ro1 = 0;
  VeskFixedText<2> CompactX{}, CompactY{}, CompactX1{}, CompactY1{};
  double OverRideKr = 1, OverRideKl = 2, OverRideKt = 1, OverRideBM = -0.8, OverRideAM = 1;
  bool ApplyOverRideKr = false, ApplyOverRideKl = false, ApplyOverRideKt = false;
  bool ApplyOverRideBM = false, ApplyOverRideAM = false, IsBuiltUp = false;
  double GJf = 0, d1 = 0, Ae = 0, IeyL = 0, IeyR = 0, ZeyL = 0, ZeyR = 0, Ze = 0;
  double RootRadius = 0;  // the size's own; 0 where it has none
  // A cold-formed size's own d (the lip depth of a C or Z, the top width of
  // a top hat) and its bend radius Rw, mm.
  double ColdFormedD = 0, Rw = 0;
  // Concrete.
  double Conc_ymod = 0, Conc_Fyld = 0, Conc_d = 0, Conc_Ast = 0, Conc_q = 0, Conc_ju = 0, Conc_ku = 0;
  double Conc_au = 0, Conc_k = 0, Conc_a_d = 0, conc_p = 0, Conc_a = 0, Conc_Vu = 0;
};

class BasicSpanMaterialDataClass : public VeskObjectClass {
  VESK_CLASS(BasicSpanMaterialDataClass)
 public:
  explicit BasicSpanMaterialDataClass(VeskObjectClass* parent);

  double Ixx() const { return basicData.Ixx; }
  void setIxx(double value) { basicData.Ixx = value; }
  double EIxx() const { return basicData.EIxx; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  BasicSpanMaterialDataSaveDataType basicData;
};

class SpanMaterialDataClass : public BasicSpanMaterialDataClass, public IVeskSpanDesignValues {
  VESK_CLASS(SpanMaterialDataClass)
 public:
  explicit SpanMaterialDataClass(VeskObjectClass* parent);

  // Depth (DEP), width (WID), laminations (LAMS) and self weight (SW).
  void UpdateDesignVals(VariablesArray& values) const override;
  // The steel section's depth when it has one, else the depth.
  double designDepth() const;
  // 6 E I of the members side by side.
  double EIx6() const;
  // A section of one thickness (angles, hollow sections, bars, top hats)
  // gives its other thickness when one is not set.
  double Flange_thk() const;
  void setFlange_thk(double value) { spanData.Flange_thk = value; }
  double Web_thk() const;
  void setWeb_thk(double value) { spanData.Web_thk = value; }
  // A steel section without its own extreme moduli takes its Zxx.
  double Zmax() const;
  double Zmin() const;

  QString grade() const { return spanData.Grade.ToString(); }
  void setGrade(const QString& value) { VeskStoreText(spanData.Grade, value); }
  QString CompactX() const { return spanData.CompactX.ToString(); }
  void setCompactX(const QString& value) { SetText(spanData.CompactX, value); }
  QString CompactY() const { return spanData.CompactY.ToString(); }
  void setCompactY(const QString& value) { SetText(spanData.CompactY, value); }
  QString CompactX1() const { return spanData.CompactX1.ToString(); }
  void setCompactX1(const QString& value) { SetText(spanData.CompactX1, value); }
  QString CompactY1() const { return spanData.CompactY1.ToString(); }
  void setCompactY1(const QString& value) { SetText(spanData.CompactY1, value); }

  // The modification factors k1 .. k33 by load combination 1 .. 15; out of
  // range reads 0 and stores nothing. The same for the others below.
  static constexpr int KCombinations = kLoadCombinationCount;
  static constexpr int KFactors = kModificationFactorCount;
  double GetK(int combination, int factor) const;
  void SetK(int combination, int factor, double value);
  // Indices 25 .. 42.
  double GetH(int index) const;
  void SetH(int index, double value);
  double GetKsysS(int combination) const;
  void SetKsysS(int combination, double value);
  double GetKsysD(int combination) const;
  void SetKsysD(int combination, double value);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  SpanDataSaveDataType spanData;
};
