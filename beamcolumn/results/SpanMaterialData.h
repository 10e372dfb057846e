#pragma once
// The calculation engine's working record of one span and load axis: the
// section and material values the span material hands over before a member
// is analysed. Rebuilt by every calculation, never saved. The engine adds
// its own fields; these are the ones the timber hand-over writes and reads.
#include "ConcreteMaterialSize.h"
#include "TimberTypes.h"
#include "VeskMaterialTypes.h"
#include "VeskObject.h"

class BasicSpanMaterialDataClass : public VeskObjectClass {
  VESK_CLASS(BasicSpanMaterialDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Set by the span before the hand-over.
  int NumberOf = 1;
  int NumberOfLams = 1;
  int NumHoriLams = 1;
  int NumVertLams = 1;
  int Spacing = 0;
  double SpanLength = 0;
};

class SpanMaterialDataClass : public BasicSpanMaterialDataClass {
  VESK_CLASS(SpanMaterialDataClass)
 public:
  using BasicSpanMaterialDataClass::BasicSpanMaterialDataClass;

  double Ixx() const { return p_Ixx; }
  void setIxx(double value) { p_Ixx = value; }
  QString grade() const { return p_Grade; }
  void setGrade(const QString& value) { p_Grade = value; }

  // The modification factors K of the timber code by load combination
  // (1 .. KCombinations) and factor number (1 .. KFactors); 0 until set.
  // Out of range is ignored on writing and reads 0.
  static constexpr int KCombinations = 15;
  static constexpr int KFactors = 33;
  void SetK(int combination, int factor, double value) {
    if (KInRange(combination, factor)) p_K[combination - 1][factor - 1] = value;
  }
  double GetK(int combination, int factor) const {
    return KInRange(combination, factor) ? p_K[combination - 1][factor - 1] : 0.0;
  }

  // Section (millimetres, newtons).
  double Depth = 0, Width = 0, WidthUS = 0, EffectiveDepth = 0, EffectiveWidth = 0;
  double CSA = 0, Zxx = 0, Iyy = 0, EIxx = 0, EIyy = 0, GJxx = 0, YMod = 0, Gmod = 0;
  double DesSW = 0, ShearOffset = 0, CamberRatio = 0, AvgDiameter = 0;
  // Timber.
  TimberType TypeOfTimber = NotDefTim;
  LaminationTypeSet LamType = lt_None;
  double LamFactor = 1;
  int EMC = 15, Moisture = 0, StructuralApplication = 1;
  StrengthGroupTypeSet Strength = sgt_S1;
  JointGroupTypeSet JointGroup = jgt_J1;
  bool RoundTimber = false, UseInGrade = false, SoftWood = false, IsTimberUnseasoned = false;
  bool TimberRemainsGreen = false, IsGLUELAM = false, IsLVL = false, ApplyPreCamber = false, NoLam = false;
  bool RadiataPine = false, Steamed = false, PoleShaved = false;
  double FpUp = 0, FpDown = 0, J9 = 1, K21Axial = 1, K21Shear = 1, K21Moment = 1, K21AxialT = 1;
  // Plywood reinforcement of I-beams.
  bool ReinForceCant = false;
  double BasicFsply = 0, FbPly = 0, Eply = 0, QNail = 0, ZxPly = 0, PhiPly = 0, PhiNail = 0;
  double K13Ply = 1, K14Ply = 1, K16Ply = 1, K17Ply = 1, K19Ply = 1, G19 = 1, G61 = 1;
  int noofPly = 0, thickply = 0;
  // Capacity factors and the section values the concrete hand-over writes.
  double PhiMoment = 0, PhiTens = 0, PhiShear = 0, Phicomp = 0, PhiBear = 0;
  double d = 0, sp1 = 0, mass = 0, Flange_thk = 0, Web_thk = 0, Jxy = 0, Iw = 0, GJf = 0, Rxx = 0, Cx = 0;
  double Zyy = 0, ryy = 0, cy = 0, Sxx = 0, Syy = 0, Zexx = 0, Zeyy = 0, d1 = 0;
  double GradeValues = 0, fyldweb = 0, fyld = 0;
  // Concrete.
  ConcreteType TypeOfConcrete = ct_NotDef;
  double Conc_ymod = 0, Conc_Fyld = 0, Conc_d = 0, Conc_Ast = 0, Conc_q = 0, Conc_ju = 0, Conc_ku = 0;
  double Conc_au = 0, Conc_k = 0, Conc_a_d = 0, conc_p = 0, Conc_a = 0, Conc_Vu = 0;
  // Steel.
  SteelType TypeOfSteel = NotDef;
  ResidualStressTypeSet ResidualStressType = rst_SR;
  double Density = 0;
  double rnn = 0, cnn = 0, Snn = 0, Znn = 0, Inn = 0, rpp = 0, cpp = 0, Spp = 0, Zpp = 0, Ipp = 0;
  double IeyL = 0, IeyR = 0, ZeyL = 0, ZeyR = 0, Ze = 0;
  double Ro = 0, Fu = 0, Zmax = 0, Zmin = 0, Rmax = 0, Rmin = 0, Ve = 0, Ae = 0, kf = 0;
  // AS 4100 factors the user fixed; the engine determines a factor itself
  // unless its flag is set.
  double OverRideKr = 1, OverRideKl = 2, OverRideKt = 1, OverRideBM = -0.8, OverRideAM = 1;
  bool ApplyOverRideKr = false, ApplyOverRideKl = false, ApplyOverRideKt = false;
  bool ApplyOverRideBM = false, ApplyOverRideAM = false;
  // Readers with the fallbacks the section features rely on: a section
  // without flanges (angles, hollow sections, bars) answers its wall for
  // either thickness; an unset Zmax or Zmin of a steel section is Zxx.
  double flange_thk() const { return ThicknessOr(Flange_thk, Web_thk); }
  double web_thk() const { return ThicknessOr(Web_thk, Flange_thk); }
  double zmax() const { return TypeOfSteel != NotDef && Zmax < 1e-6 ? Zxx : Zmax; }
  double zmin() const { return TypeOfSteel != NotDef && Zmin < 1e-6 ? Zxx : Zmin; }
  QString CompactX() const { return p_CompactX; }
  void setCompactX(const QString& value) { p_CompactX = value; }
  QString CompactY() const { return p_CompactY; }
  void setCompactY(const QString& value) { p_CompactY = value; }

 private:
  static bool KInRange(int combination, int factor) {
    return combination >= 1 && combination <= KCombinations && factor >= 1 && factor <= KFactors;
  }
  double ThicknessOr(double stored, double other) const {
    const bool walled = TypeOfSteel == EA || TypeOfSteel == CHS || TypeOfSteel == RB || TypeOfSteel == RHS ||
                        TypeOfSteel == SHS || TypeOfSteel == UA || TypeOfSteel == TH;
    return walled && stored < 1e-6 ? other : stored;
  }
  double p_Ixx = 0;
  QString p_Grade;
  double p_K[KCombinations][KFactors] = {};
  QString p_CompactX, p_CompactY;
};
