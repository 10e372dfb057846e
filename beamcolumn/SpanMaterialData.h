#pragma once
// The calculation engine's working record of one span and load axis: the
// section and material values the span material hands over before a member
// is analysed. Rebuilt by every calculation, never saved. The engine adds
// its own fields; these are the ones the timber hand-over writes and reads.
#include "TimberTypes.h"
#include "VeskMaterialTypes.h"
#include "VeskObject.h"

class BasicSpanMaterialDataClass : public VeskObjectClass {
  VESK_CLASS(BasicSpanMaterialDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Set by the span before the hand-over.
  int NumberOf = 1;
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

 private:
  double p_Ixx = 0;
  QString p_Grade;
};
