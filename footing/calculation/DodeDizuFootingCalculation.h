#pragma once
// Sizes a footing's plan for its soil's allowable bearing pressure under the
// actions of its load sets, then checks sliding or pier embedment and sizes
// for uplift. Loads are multiplied by the safety factors and compared with
// the allowable pressures and resistances as given. Lengths mm, areas m2,
// forces kN, moments kNm, pressures kPa.
#include "DodeDizuMember.h"
#include "DodeDizuSystemData.h"

class QObject;
class VeskSystemDataClass;

// A check that cannot be met on the given sizes (resultant outside the
// footing, uplift with nothing holding it down) reads as this ratio.
inline constexpr double kFootingRatioFailed = 999;
// A lateral or sliding check with no resistance at all.
inline constexpr double kFootingRatioNoResistance = 998;

// False (and the message when asked) when a reaction of an applied set was
// not found; stored as the footing's drawing flags.
bool ValidateFootReactions(QObject* owner, DodeDizuMemberClass& member, VeskSystemDataClass* settings,
                           bool showMessage);

class DodeDizuFootingCalculation {
 public:
  DodeDizuFootingCalculation(DodeDizuMemberClass& member, VeskSystemDataClass* settings, bool showErrors);

  void CalculateLoadSets();
  void CalculateCombination(int k, bool find);
  void SizeForCombination(int k);
  void SizeForBearing(int k);
  void CheckSlidingResistance(int k);
  void CheckLateralEmbedment(int k);
  void SizeForUplift(int k);
  void EvaluateCombination(int k);
  // One growth step of m increments; circles and squares land on a
  // multiple of the step.
  void GrowFootingSize(double& B, double& W, double m) const;
  // Eccentric pressure terms (kPa, unfactored) across the width (u) and the
  // breadth (v) for the combination's full actions of every load.
  void EccentricPressureTerms(int k, double W, double B, double& u, double& v) const;
  double UpliftSoilWeight(double upDiameterOrBredth, double upWidth, double upDepth) const;
  void UpdateSkinFriction(double W, double B);

  static double FootingPlanArea(ElementShapeTypeSet type, double W, double B);
  static double EccentricLoadPressure(double e, double Z, double M, double P);
  static double HorizontalLoadOffset(HAlignementTypeSet alignment, bool fromCentre, double d, double o);
  static double VerticalLoadOffset(VAlignementTypeSet alignment, bool fromCentre, double d, double o);

 private:
  DodeDizuCombinationDataClass* result() const { return p_Member.currentCombinationData(); }
  const DodeDizuMemberLoadCombinationDataClass* combination(int k) const;
  double Area(double W, double B) const { return FootingPlanArea(p_Member.footingType(), W, B); }
  double ConcreteWeight(double W, double B, double depth) const;
  double Friction() const;
  double RoundUp(double size, double step) const;
  double Increment() const;
  // Peak pressure (factored) and the least corner for these sizes.
  void CornerPressures(int k, double W, double B, double& peak, double& least, bool& outside) const;
  void ConcentricSizing();
  DodeDizuLocalCombinationDataSaveDataType Embedment(int axis, DodeDizuLocalCombinationDataSaveDataType local,
                                                     DodeDizuMemberLoadCombinationDataSaveDataType lc, double L);

  DodeDizuMemberClass& p_Member;
  DodeDizuSystemDataSaveDataType p_Settings;
  bool p_ShowErrors;
  int p_SetNumber = 0;
  // Working values of one combination.
  double p_B = 0, p_W = 0, p_G = 0, p_U = 0, p_WC = 0, p_q = 0;
};
