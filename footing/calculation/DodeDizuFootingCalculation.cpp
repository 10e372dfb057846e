/*
 * Sizes a footing for its applied load sets and rates it for bearing, uplift, and either sliding
 * or embedment. CalculateLoadSets drives the work: it takes the sets in passes and hands each
 * combination to CalculateCombination, which sizes the base, rates it and, when asked, keeps the
 * largest ratios of the set. The steps share the running plan size p_B and p_W, the load p_G, the
 * concrete weight p_WC and the allowable pressure p_q, so bearing must come before the lateral and
 * uplift checks that read its sizes. Sizes are in millimetres, while areas, moduli and moment arms
 * are converted to metres.
 */
#include "DodeDizuFootingCalculation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "DodeDizuSoil.h"
#include "VeskCommonBaseModel.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

namespace {

// Below this a force, moment, pressure or lever counts as none, which keeps near-zero divisors out
// of the ratios.
constexpr double kTiny = 1e-6;
// Upper bounds on the sizing loops: the first for the search under central load, the second for
// growth in single steps under eccentric load or uplift.
constexpr int kConcentricRounds = 21;
constexpr int kGrowthRounds = 500;

// NaN and infinity become 0, so stored results stay finite. Where a vanishing resistance must read
// as a failure, the callers test the divisor before they divide.
double Finite(double value) { return std::isfinite(value) ? value : 0; }

bool IsCircle(ElementShapeTypeSet type) { return type == est_Circle; }
bool IsSquare(ElementShapeTypeSet type) { return type == est_Square; }
bool IsStrip(ElementShapeTypeSet type) { return type == est_Strip; }

// Rankine's coefficient tan²(45 + phi/2), phi in degrees: 1 for phi = 0 and 3 for phi = 30. It
// grows without bound towards 90, which SizeForCombination refuses before either lateral check
// runs.
double PassiveCoefficient(double phi) {
  const double t = TanDeg(45 + phi / 2);
  return t * t;
}

}  // namespace

// Looks through the sets to apply for the first member load whose reaction was not calculated. The
// result goes to both drawing flags as well as to the caller, and a refusal is also stored as the
// reason the footing is not designed, whether or not a message is shown.
bool ValidateFootReactions(QObject* /*owner*/, DodeDizuMemberClass& member, VeskSystemDataClass* /*settings*/,
                           bool showMessage) {
  QString refusal;
  for (int i = 1; i <= member.numberOfLoadCollections() && refusal.isEmpty(); ++i) {
    const DodeDizuLoadCollectionClass* set = member.GetLoadCollection(i);
    if (!set->toApply()) continue;
    for (int j = 1; j <= set->numberOfMemberLoads(); ++j) {
      const DodeDizuMemberLoadClass* load = set->GetMemberLoad(j);
      if (load->memberLoadData.CompCalculated) continue;
      // The reaction it names, and why it was not taken.
      refusal = QStringLiteral("The reaction selected from VESKcomp is not valid.");
      if (!load->compReason.isEmpty())
        refusal = QStringLiteral("Its load from %1 reaction %2 cannot be taken: %3")
                      .arg(load->markName())
                      .arg(load->reactionNumber())
                      .arg(load->compReason);
      // One refusal is enough: this leaves the inner loop, and the outer loop stops because the
      // text is no longer empty.
      break;
    }
  }
  const bool valid = refusal.isEmpty();
  if (!valid) {
    member.setNotDesignedReason(refusal);
    if (showMessage) ShowErrorMessage(refusal);
  }
  member.setValidToDraw(valid);
  member.setValidToDraw3D(valid);
  return valid;
}

// Runs the base calculation, asks for a new design if the reactions have changed, then gives the
// module run two steps: the check of the reactions and the sizing itself. A footing without load
// ends as not calculated, with its results cleared.
void DodeDizuMemberClass::Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                                    VeskProgressClass* progress) {
  VeskMemberClass::Calculate(full, validate, showErrors, settings, progress);
  // A design made on other actions than the sets hold now is made again:
  // each figure of its pages comes from the loads they print.
  if (calculated() && calculationStatus() != cst_CalculationQuery && !designedOnCurrentReactions())
    setCalculationStatus(cst_CalculationQuery);
  // The reactions are checked whoever asks: a reaction not taken is no
  // load of 0.
  (void)validate;
  RunModuleCalculation(
      true, [&] { return ValidateFootReactions(nullptr, *this, settings, showErrors); },
      [&] {
        // Taken before the return for a footing without load, so that run also records the
        // reactions it was made on.
        p_DesignedReactions = reactionsDigest();
        // Without a load there is nothing to size the footing for: the
        // smallest trial size would read as adopted. It is left not
        // designed (below); its results and pages say why. No input error:
        // the loads may still be to come, the window goes on as before.
        if (hasNoLoad()) return;
        // A governing set stored beyond the sets applied now counts as the first.
        if (footData.CriticalCase > numberOfLoadCollectionsToApply()) footData.CriticalCase = 1;
        // CalculateCombination replaces a critical factor only with a larger one. A run over all
        // sets therefore starts from cleared factors, or a high ratio from an earlier design would
        // outlast the new figures.
        if (calculateCriticalCase())
          ClearCalculationResults();
        else
          ClearCriticalStressFactors();
        DodeDizuFootingCalculation(*this, settings, showErrors).CalculateLoadSets();
      });
  // The early return in the sizing step leaves only that step, so the cleared results and the not
  // calculated state are set here, after the module run.
  if (hasNoLoad()) {
    ClearCalculationResults();
    setCalculated(false);
  }
}

DodeDizuFootingCalculation::DodeDizuFootingCalculation(DodeDizuMemberClass& member, VeskSystemDataClass* settings,
                                                       bool showErrors)
    : p_Member(member), p_ShowErrors(showErrors) {
  // The settings are copied into this object, so the corrections below hold for this calculation
  // and do not reach the system data.
  if (settings && settings->footSystemData()) p_Settings = settings->footSystemData()->footData;
  // A factor of safety that is not a positive number would size nothing.
  if (!(p_Settings.SafetyFactorGravity > 0) || !std::isfinite(p_Settings.SafetyFactorGravity))
    p_Settings.SafetyFactorGravity = 1;
  if (!(p_Settings.SafetyFactorUpLift > 0) || !std::isfinite(p_Settings.SafetyFactorUpLift))
    p_Settings.SafetyFactorUpLift = 1;
  // RoundUp and GrowFootingSize divide by the increment and the growth loops add it, so 0 would
  // break the division and a negative step would shrink the footing.
  for (std::int32_t* inc : {&p_Settings.DiameterIncrement, &p_Settings.SquareIncrement, &p_Settings.RectangleIncrement})
    if (*inc < 1) *inc = 1;
}

// ---- geometry ----

double DodeDizuFootingCalculation::FootingPlanArea(ElementShapeTypeSet type, double W, double B) {
  // Takes millimetres and gives square metres. A circle uses B as its diameter and ignores W: B =
  // 1000 gives 0.785, while 1000 by 1000 of the other shapes gives 1.
  if (IsCircle(type)) return std::numbers::pi / 4 * (B / 1000) * (B / 1000);
  return B * W / 1000000;
}

// Pressure at the edge from the load's offset and its moment together, (P·e + M)/Z, with e in
// millimetres and Z in cubic metres. P = 100, e = 50, M = 5 and Z = 0.2 give 50. The sign is kept
// so that opposite loads can cancel; a zero modulus gives 0.
double DodeDizuFootingCalculation::EccentricLoadPressure(double e, double Z, double M, double P) {
  return std::fabs(Z) > 0 ? (P * e / 1000 + M) / Z : 0;
}

// Turns an offset o from the aligned edge, or from the centre, into a position across a side d,
// measured from the centre or from the left edge, positive to the right. With d = 1000 and o =
// 200, left alignment gives -300 from the centre and 200 from the edge; right alignment gives 300
// and 800.
double DodeDizuFootingCalculation::HorizontalLoadOffset(HAlignementTypeSet alignment, bool fromCentre, double d,
                                                        double o) {
  switch (alignment) {
    case ha_Left:
      return fromCentre ? o - d / 2 : o;
    case ha_Right:
      return fromCentre ? d / 2 - o : d - o;
    default:
      return fromCentre ? o : d / 2 + o;
  }
}

// The same across the height, but positive upwards from the centre and measured downwards from the
// top edge otherwise. With d = 1000 and o = 200, top alignment gives 300 or 200, bottom alignment
// -300 or 800.
double DodeDizuFootingCalculation::VerticalLoadOffset(VAlignementTypeSet alignment, bool fromCentre, double d,
                                                      double o) {
  switch (alignment) {
    case va_Top:
      return fromCentre ? d / 2 - o : o;
    case va_Bottom:
      return fromCentre ? o - d / 2 : d - o;
    default:
      return fromCentre ? o : d / 2 - o;
  }
}

// Rectangles and strips share the square step for bearing; RectangleIncrement comes in when
// SizeForUplift grows them.
double DodeDizuFootingCalculation::Increment() const {
  return IsCircle(p_Member.footingType()) ? p_Settings.DiameterIncrement : p_Settings.SquareIncrement;
}

double DodeDizuFootingCalculation::RoundUp(double size, double step) const {
  // The small allowance keeps a size already on a step, but a hair above it through floating point
  // error, from gaining a whole step. With a step of 50, 1210 becomes 1250 and 1200 stays 1200.
  const double n = std::ceil(size / step - 1e-9);
  return std::round(n * step);
}

// Makes the trial size one step larger; m scales the step. Circles and squares also land on a
// multiple of the step and keep W equal to B, while rectangles and strips grow in one direction
// only and keep any odd start size.
void DodeDizuFootingCalculation::GrowFootingSize(double& B, double& W, double m) const {
  const ElementShapeTypeSet type = p_Member.footingType();
  const DodeDizuCombinationDataClass* r = result();
  if (IsCircle(type) || IsSquare(type)) {
    const double step = Increment() * m;
    // With a recorded bearing area of 0 no step is added, and the size only moves up to the next
    // multiple.
    if (r && r->resultData.BearingArea != 0) B += step;
    const double ratio = B / step;
    if (std::fabs(ratio - std::round(ratio)) > 1e-9) {
      // An odd size goes up to the next multiple after the step was added: with a step of 50, 1020
      // becomes 1070 and then 1100.
      B = (std::trunc(ratio) + 1) * step;
      if (IsSquare(type)) B = std::fmax(B, std::round(p_Member.minBredth()));
    }
    W = B;
  } else {
    const double step = p_Settings.SquareIncrement * m;
    // A strip is a metre of its run: only its width grows.
    if (p_Member.lockDepth() || IsStrip(type))
      W += step;
    else
      B += step;
  }
  B = std::round(B);
  W = std::round(W);
}

// Weight of the base and its upstand, both taken over the full plan area. It is 0 when the
// footing's weight is left out, which removes it from the bearing load and from the uplift
// resistance alike. A base 1500 square and 600 deep without upstand holds 1.35 cubic metres.
double DodeDizuFootingCalculation::ConcreteWeight(double W, double B, double depth) const {
  const double volume = (p_Member.upStand() + depth) / 1000 * Area(W, B);
  return p_Member.includeWtFooting() ? volume * p_Member.massOfConcrete() : 0;
}

// The capacity comes from the current combination's record, so UpdateSkinFriction has to run after
// a change of size and before this is read.
double DodeDizuFootingCalculation::Friction() const {
  return p_Member.checkSkinFriction() && result() ? result()->frictionCapacity() : 0;
}

// Rebuilds the friction layers of the current record for a plan size. Each row of the soil's table
// gives the top of a layer that reaches down to the layer below it or to the founding depth, so
// the rows must be in order of increasing depth.
void DodeDizuFootingCalculation::UpdateSkinFriction(double W, double B) {
  DodeDizuCombinationDataClass* r = result();
  const DodeDizuSoilClass* soil = p_Member.footSoil();
  if (!r) return;
  // Cleared before the exits, so a footing that no longer uses skin friction keeps no layers from
  // an earlier size.
  r->ClearSkinFrictions();
  if (!soil || !p_Member.checkSkinFriction()) return;
  const double perimeter = IsCircle(p_Member.footingType()) ? std::numbers::pi * B / 1000 : (2 * B + 2 * W) / 1000;
  double d = p_Member.foundingDepth();
  // Goes from the deepest row up, with d as the bottom of the layer in hand. Rows at 0 and 1000
  // with a founding depth of 1500 give a layer of 500 and then one of 1000; rows at or below d are
  // skipped.
  for (int i = soil->numberOfSkinFrictions(); i >= 1; --i) {
    const DodeDizuSkinFrictionClass* row = soil->GetSkinFriction(i);
    if (!(d > row->foundingDepth())) continue;
    DodeDizuSkinFrictionCalculationDataClass* layer = r->CreateAndAddSkinFriction();
    layer->layerData.FrictionDepth = row->foundingDepth();
    layer->layerData.FrictionKPa = row->bearingPressure();
    layer->layerData.FrictionCapacity = row->bearingPressure() * perimeter * (d - row->foundingDepth()) / 1000;
    d = row->foundingDepth();
  }
}

// ---- loads ----

const DodeDizuMemberLoadCombinationDataClass* DodeDizuFootingCalculation::combination(int k) const {
  // Counts from 1. Null means no set or no such combination; SizeForBearing and SizeForUplift then
  // take its load as 0, and the lateral checks do nothing.
  const DodeDizuLoadCollectionClass* set = p_Member.criticalLoadCollection();
  return set && k >= 1 && k <= set->numberOfCombinationData() ? set->GetCombinationData(k) : nullptr;
}

// Sums the edge pressures that eccentric loads and moments cause for combination k: u across the
// width W, from MX and horizontal offsets, and v across the breadth B, from MY and vertical
// offsets. Both come back positive and without a safety factor.
void DodeDizuFootingCalculation::EccentricPressureTerms(int k, double W, double B, double& u, double& v) const {
  const double b = B / 1000;
  const double w = W / 1000;
  double Zu = 0;
  double Zv = 0;
  // Elastic section moduli in cubic metres. For a rectangle each direction squares its own side: w
  // = 2 and b = 1 give Zu = 0.667 and Zv = 0.333.
  switch (p_Member.footingType()) {
    case est_Circle:
      Zu = Zv = std::numbers::pi * b * b * b / 32;
      break;
    case est_Square:
      Zu = Zv = b * b * b / 6;
      break;
    default:
      Zv = b * b * w / 6;
      Zu = w * w * b / 6;
  }
  u = v = 0;
  const DodeDizuLoadCollectionClass* set = p_Member.criticalLoadCollection();
  if (!set) return;
  // A pier's moments go to its embedment check.
  const bool pier = p_Member.checkAsLateral() && p_Member.foundingDepth() > W;
  auto add = [&](const DodeDizuLoadClass& load, double P, double MX, double MY) {
    // Only the applied moments are dropped; the vertical load still presses unevenly through its
    // offset.
    if (pier) MX = MY = 0;
    const double ex = HorizontalLoadOffset(load.HAlignement(), true, W, load.HOffset());
    const double ey = VerticalLoadOffset(load.VAlignement(), true, B, load.VOffset());
    u += EccentricLoadPressure(ex, Zu, MX, P);
    v += EccentricLoadPressure(ey, Zv, MY, P);
  };
  for (int i = 1; i <= set->numberOfMemberLoads(); ++i) {
    const DodeDizuMemberLoadClass* load = set->GetMemberLoad(i);
    // The whole action of the combination acts at the load's place, not
    // only its live increment.
    if (k >= 1 && k <= static_cast<int>(load->combinationTotals.size())) {
      const auto& c = load->combinationTotals[k - 1];
      add(*load, c.GravityForce, c.LateralMomentX, c.LateralMomentY);
    } else if (k >= 1 && k <= load->numberOfCombinationData()) {
      // Without the totals: the dead part of the first combination and
      // this combination's increment.
      const DodeDizuMemberLoadCombinationDataSaveDataType c = load->GetCombinationData(k)->combinationData;
      // The first combination is itself the dead part, so for k = 1 nothing is added, or it would
      // count twice.
      const DodeDizuMemberLoadCombinationDataSaveDataType dead =
          k > 1 ? load->GetCombinationData(1)->combinationData : DodeDizuMemberLoadCombinationDataSaveDataType{};
      add(*load, c.GravityForce + dead.GravityForce, c.LateralMomentX + dead.LateralMomentX,
          c.LateralMomentY + dead.LateralMomentY);
    }
  }
  // Additional loads have no combinations of their own and act in full in each one.
  for (int i = 1; i <= set->numberOfAdditionalLoads(); ++i) {
    const DodeDizuAdditionalLoadClass* load = set->GetAdditionalLoad(i);
    add(*load, load->gravityForce(), load->loadData.LateralMomentX, load->loadData.LateralMomentY);
  }
  // The sign goes only after the sum, so equal loads at +200 and -200 cancel instead of adding up.
  u = std::fabs(Finite(u));
  v = std::fabs(Finite(v));
}

// Gives the highest and lowest corner pressure under the factored load, and whether part of the
// base lifts off. The pressures stay 0 when there is no net downward load, no area or no
// eccentricity; SizeForBearing then relies on the uniform pressure.
void DodeDizuFootingCalculation::CornerPressures(int k, double W, double B, double& peak, double& least,
                                                 bool& outside) const {
  const double SF = p_Settings.SafetyFactorGravity;
  const double A = Area(W, B);
  // The safety factor raises loads and concrete weight, while skin friction is taken off
  // unfactored.
  const double R = (p_G + ConcreteWeight(W, B, p_Member.footingDepth())) * SF - Friction();
  peak = least = 0;
  outside = false;
  if (!(R > 0) || !(A > 0)) return;
  double u = 0;
  double v = 0;
  EccentricPressureTerms(k, W, B, u, v);
  u *= SF;
  v *= SF;
  // Without eccentricity there are no corner pressures of their own.
  if (u == 0 && v == 0) return;
  // Uniform pressure plus and minus both edge terms. R = 300 on 2 square metres gives 150; with u
  // = 40 and v = 10 the corners run from 100 to 200.
  const double p0 = R / A;
  peak = p0 + u + v;
  least = p0 - u - v;
  if (least >= -kTiny * p0) return;
  // Beyond the middle third part of the base lifts off: the straight-line
  // distribution no longer holds.
  outside = true;
  const ElementShapeTypeSet type = p_Member.footingType();
  const bool oneWay = (u == 0) != (v == 0);
  if (!oneWay || IsCircle(type)) {
    // No contact formula is used for a circle or for eccentricity in both directions. The peak is
    // set so that, divided by the allowable pressure, it gives the ratio that marks a failure.
    peak = kFootingRatioFailed * p_q;
    return;
  }
  const double b = B / 1000;
  const double w = W / 1000;
  // u across the width: M = u·Zu, e = M/R, contact over 3(W/2 − e).
  const double across = u > 0 ? w : b;  // length along the eccentricity
  const double along = u > 0 ? b : w;   // length of the loaded edge
  const double Z = along * across * across / 6;
  const double e = (u > 0 ? u : v) * Z / R;
  const double lever = across / 2 - e;
  // Triangular pressure over the part still in contact. R = 100 on a base 2 long across and 1
  // along, with e = 0.5, leaves a lever of 0.5 and a peak of 133.3, against 125 from the straight
  // line. A lever near 0 puts the load at or past the edge, which counts as failed.
  peak = lever > kTiny ? 2 * R / (3 * along * lever) : kFootingRatioFailed * p_q;
}

// ---- sizing ----

void DodeDizuFootingCalculation::ConcentricSizing() {
  // Finds the plan size at which the uniform pressure stays within p_q. A larger base weighs more
  // and so needs more area, which is why size, friction and weight are worked out in turn until
  // the need is met or the rounds run out.
  DodeDizuCombinationDataClass* r = result();
  const ElementShapeTypeSet type = p_Member.footingType();
  const double SF = p_Settings.SafetyFactorGravity;
  UpdateSkinFriction(p_W, p_B);
  p_WC = ConcreteWeight(p_W, p_B, p_Member.footingDepth());
  r->resultData.BearingArea = Area(p_W, p_B);
  // With a size chosen by the user only the weight, friction and area for that size are worked
  // out.
  if (!p_Member.autoSelect()) return;
  for (int i = 0; i < kConcentricRounds; ++i) {
    const double need = (p_G + p_WC) * SF - Friction();
    if (!(need > p_q * Area(p_W, p_B) * (1 + 1e-12))) break;
    const double area = need / p_q * 1000000;  // mm2
    const double step = Increment();
    // Each shape solves the needed area for its free side, and the current size is a lower limit,
    // so the base never shrinks here. A need of 400 at a pressure of 150 asks for 2.667 square
    // metres: a square side of 1633, rounded up to 1650 with a step of 50.
    if (IsCircle(type)) {
      p_B = p_W = RoundUp(std::fmax(p_B, std::sqrt(4 * area / std::numbers::pi)), step);
    } else if (IsSquare(type)) {
      p_B = p_W = RoundUp(std::fmax(p_B, std::sqrt(area)), step);
    } else if (p_Member.lockDepth() || IsStrip(type)) {
      p_W = RoundUp(std::fmax(p_W, area / p_B), step);
    } else {
      p_B = RoundUp(std::fmax(p_B, area / p_W), step);
    }
    r->resultData.BearingArea = area / 1000000;
    UpdateSkinFriction(p_W, p_B);
    p_WC = ConcreteWeight(p_W, p_B, p_Member.footingDepth());
  }
}

// Sizes the base for the combination's gravity load, first as if it were central and then for the
// corner pressures, and records the bearing figures. It starts from p_B and p_W and leaves the
// accepted size there for the later checks.
void DodeDizuFootingCalculation::SizeForBearing(int k) {
  DodeDizuCombinationDataClass* r = result();
  const DodeDizuMemberLoadCombinationDataClass* lc = combination(k);
  const double SF = p_Settings.SafetyFactorGravity;
  p_G = p_Member.addGravityLoad() + (lc ? lc->combinationData.TotalGForce : 0);
  ConcentricSizing();

  double peak = 0;
  double least = 0;
  bool outside = false;
  if (p_Member.autoSelect()) {
    double B = p_B;
    double W = p_W;
    int j = 0;
    // Steps the size up until the whole base stays in contact and the peak is within p_q, so
    // lift-off alone keeps the growth going even at a low peak. The last size tried is kept when
    // the rounds run out.
    for (;; ++j) {
      CornerPressures(k, W, B, peak, least, outside);
      if (!outside && peak <= p_q * (1 + 1e-12)) break;
      if (j >= kGrowthRounds) {
        if (p_ShowErrors) ShowErrorMessage(QStringLiteral("Cannot solve while loop 2. (eccentric load check)"));
        break;
      }
      GrowFootingSize(B, W, 1);
    }
    p_B = std::fmax(p_B, B);
    p_W = std::fmax(p_W, W);
    UpdateSkinFriction(p_W, p_B);
    p_WC = ConcreteWeight(p_W, p_B, p_Member.footingDepth());
  }
  // Worked out again on the final size; for a size chosen by the user this is the only time the
  // corner pressures are found.
  CornerPressures(k, p_W, p_B, peak, least, outside);

  const double A = Area(p_W, p_B);
  const double F = Friction();
  const double net = (p_G + p_WC) * SF - F;
  const double GBP = A > 0 ? net / A : 0;
  // The area the net load needs at the allowable pressure, not the plan area: a net load of 270 at
  // 150 gives 1.8. CheckSlidingResistance takes cohesion over this figure.
  r->resultData.BearingArea = std::fmax(net / p_q, 0);
  r->resultData.VolumeOfConcrete = (p_Member.upStand() + p_Member.footingDepth()) / 1000 * A;
  r->resultData.WeightConc = p_WC;
  switch (p_Member.footingType()) {
    case est_Circle:
      r->resultData.Diameter = p_B;
      break;
    case est_Square:
      r->resultData.Bredth = p_B;
      break;
    default:
      r->resultData.Bredth = p_B;
      r->resultData.RectangleWidth = p_W;
  }
  // A negative net pressure means that skin friction alone carries more than the factored load.
  if (p_Member.checkSkinFriction()) r->resultData.SkinFrictionDominant = GBP < 0;
  r->resultData.GravityBearingPressure = Finite(std::fmax(GBP, 0));
  r->resultData.EccentricityBearingPressure = Finite(peak);
  // The corner peak is 0 for a central load, so the larger of the two covers both cases.
  r->resultData.FinalBearingPressure = Finite(std::fmax(peak, r->resultData.GravityBearingPressure));
}

// Compares the lateral force on each axis with passive pressure on the face plus resistance under
// the base. It reads the pressure, area and diameter that SizeForBearing recorded, so it must run
// after it.
void DodeDizuFootingCalculation::CheckSlidingResistance(int k) {
  DodeDizuCombinationDataClass* r = result();
  const DodeDizuMemberLoadCombinationDataClass* lc = combination(k);
  const DodeDizuSoilClass* soil = p_Member.footSoil();
  if (!lc || !soil) return;
  const double phi = soil->frictionAngle();
  const double gamma = soil->soilMass();
  const double c = soil->soilCohesion();
  const double D = p_Member.foundingDepth();
  const double Dd = p_Member.disturbedSoilDepth();
  const double Kp = PassiveCoefficient(phi);
  // Rankine passive force per metre of face, from the ground and from the
  // top of the undisturbed soil: the undisturbed band gives the difference.
  const double Pd = Kp * gamma * (Dd / 1000) * (Dd / 1000) / 2;
  const double PD = Kp * gamma * (D / 1000) * (D / 1000) / 2;
  for (int axis = 0; axis < 2; ++axis) {
    DodeDizuLocalCombinationDataClass* target = axis == 0 ? r->localDataX() : r->localDataY();
    DodeDizuLocalCombinationDataSaveDataType local = target->localData;
    double H = std::fabs(axis == 0 ? lc->combinationData.LateralForceX : lc->combinationData.LateralForceY);
    if (H <= kTiny) H = 0;
    // Width of the face that pushes against the soil. The start value of one metre serves a strip,
    // whose forces are per metre of run; a circle counts 0.6 of its diameter.
    double w = 1000;
    switch (p_Member.footingType()) {
      case est_Circle:
        w = 0.6 * r->resultData.Diameter;
        break;
      case est_Square:
        w = p_Member.minBredth();  // a square's width is its breadth
        break;
      case est_Rectangle:
        w = axis == 0 ? p_Member.minBredth() : p_Member.minWidth();
        break;
      default:
        break;
    }
    // With Kp = 3, soil mass 18, a founding depth of 1000 and 300 disturbed, PD is 27 and Pd 2.43,
    // which leaves 24.57 per metre of face. Soil disturbed down to the base gives nothing.
    local.PassiveResistance = Dd < D ? (PD - Pd) * w / 1000 : 0;
    local.SlidingResistance = 0;
    local.TotalResistance = 0;
    local.SlidingCapacityRatio = 0;
    double S = 0;
    // The base resists only while it presses on the ground; when friction or uplift takes the
    // whole load, passive pressure is left alone.
    if (r->resultData.GravityBearingPressure > 0) {
      S = 2.0 / 3.0 * c * r->resultData.BearingArea;
      if (Dd < D) S += TanDeg(phi) * lc->combinationData.GravityForce;
      local.SlidingResistance = S;
    }
    local.TotalResistance = local.PassiveResistance + S;
    // Without a lateral force the ratio stays 0, even where nothing resists. With a force and no
    // resistance it takes the marker value instead of a division by zero.
    if (H > 0)
      local.SlidingCapacityRatio = std::fabs(local.TotalResistance) > kTiny
                                       ? Finite(std::fabs(H * p_Settings.SafetyFactorGravity / local.TotalResistance))
                                       : kFootingRatioNoResistance;
    target->localData = local;
  }
}

void DodeDizuFootingCalculation::CheckLateralEmbedment(int k) {
  DodeDizuCombinationDataClass* r = result();
  const DodeDizuMemberLoadCombinationDataClass* lc = combination(k);
  const DodeDizuSoilClass* soil = p_Member.footSoil();
  if (!lc || !soil) return;
  // The embedded length counts only from below the disturbed soil and can be 0 or negative, which
  // Embedment turns into the no-resistance ratio.
  const double L = p_Member.foundingDepth() - p_Member.appliedDisturbedSoilDepth();
  for (int axis = 0; axis < 2; ++axis) {
    DodeDizuLocalCombinationDataClass* target = axis == 0 ? r->localDataX() : r->localDataY();
    target->localData = Embedment(axis, target->localData, lc->combinationData, L);
  }
}

// Rates a pier held by the soil along its length L for one axis. Force and moment become a force
// at a lever arm, which sets the depth of the turning point; the soil pressures S1 at the bottom
// and S2 at the top are then compared with the limits Ph1 and Ph2. Fields it does not set come
// back as they were passed in.
DodeDizuLocalCombinationDataSaveDataType DodeDizuFootingCalculation::Embedment(
    int axis, DodeDizuLocalCombinationDataSaveDataType local, DodeDizuMemberLoadCombinationDataSaveDataType lc,
    double L) {
  DodeDizuCombinationDataClass* r = result();
  const DodeDizuSoilClass* soil = p_Member.footSoil();
  const double phi = soil->frictionAngle();
  const double gamma = soil->soilMass();
  const double c = soil->soilCohesion();
  const double Kp = PassiveCoefficient(phi);
  const double applied = p_Member.appliedDisturbedSoilDepth();
  {
    const double force = axis == 0 ? lc.LateralForceX : lc.LateralForceY;
    const double moment = axis == 0 ? lc.LateralMomentX : lc.LateralMomentY;
    // The pier's side across the force.
    const double dia = IsCircle(p_Member.footingType()) ? r->resultData.Diameter : (axis == 0 ? p_B : p_W);
    local.EffectiveLevelArm = 0;
    local.S1 = local.S2 = 0;
    local.LateralCapacityRatioTop = local.LateralCapacityRatioBottom = 0;
    const bool loaded = std::fabs(force) > kTiny || std::fabs(moment) > kTiny;
    if (!loaded) return local;
    if (L <= 0 || dia <= 0) {
      // No embedded length (or no face) resists anything.
      local.LateralCapacityRatioTop = local.LateralCapacityRatioBottom = kFootingRatioNoResistance;
      return local;
    }
    double H = 0;
    double M0 = 0;
    // The moment is expressed as the force times a lever arm, which has no meaning without a
    // force; a moment alone takes its own branch, with the arm left at 0.
    if (std::fabs(force) > kTiny) {
      H = force;
      local.EffectiveLevelArm = std::fabs(1000 * moment / H);
    } else {
      M0 = moment;
    }
    const double n = 1 + 2 * local.EffectiveLevelArm / L;
    // kk is the depth of the turning point as a share of L: 0.75 for a force without moment,
    // falling towards 2/3 as the lever arm grows.
    const double kk = 1 - n / (3 * n + 1);
    if (H != 0) {
      // The factor of a million turns square millimetres into square metres. H = 10, L = 1500, a
      // side of 600 and no moment give S1 = 66.7 and S2 = 37.5.
      local.S1 = 6 * n * std::fabs(H) * 1000000 / (L * dia);
      local.S2 = kk * kk * local.S1 / (4 * (1 - kk));
    } else {
      // With a moment alone only the bottom pressure is set; S2 stays 0, and so does the ratio at
      // the top.
      local.S1 = 4.0 / 3.0 * std::fabs(M0 * 1e9) / (L * L / 2 * dia);
    }
    const double z = L * kk;
    const double cohesion = 2 * c * std::sqrt(Kp);
    // The passive limit grows with depth and is capped at twice the allowable bearing pressure.
    // The bottom limit is taken at the founding depth plus overburden, the top one halfway down to
    // the turning point.
    r->resultData.Ph1 = std::fmin(cohesion + gamma * Kp * (p_Member.foundingDepth() + p_Member.overBurdenHeight()) / 1000, 2 * p_q);
    r->resultData.Ph2 = std::fmin(cohesion + gamma * Kp * (applied + z / 2) / 1000, 2 * p_q);
    auto ratio = [](double factor, double s, double ph) {
      if (s <= 0) return 0.0;
      return std::fabs(ph) > kTiny ? Finite(factor * s / ph) : kFootingRatioNoResistance;
    };
    local.LateralCapacityRatioBottom = ratio(0.75, local.S1, r->resultData.Ph1);
    local.LateralCapacityRatioTop = ratio(0.68, local.S2, r->resultData.Ph2);
  }
  return local;
}

// Weight of the soil an uplifted base would pull out with it, beyond the column right above the
// base. A square of side 1 at a depth of 1, with soil mass 18 and a friction angle of 30, holds
// about 28.8.
double DodeDizuFootingCalculation::UpliftSoilWeight(double upB, double upW, double upDepth) const {
  const DodeDizuCombinationDataClass* r = result();
  // Making the base deeper adds soil only once it passes the founding depth; until then the growth
  // counts through concrete weight alone.
  const double H = std::fmax(upDepth, p_Member.foundingDepth()) / 1000;
  const double t = TanDeg(r->resultData.FrictionAngle);
  const double gamma = r->resultData.SoilMass;
  if (!(t > 1e-9)) return 0;  // no friction angle, no soil cone
  const double b = upB / 1000;
  const double w = upW / 1000;
  // The cone (or pyramid) of soil spreading at the friction angle from the
  // base's edge to the ground, less the prism over the base itself.
  switch (p_Member.footingType()) {
    case est_Circle:
      return gamma * std::numbers::pi * (b / 2 * t * H * H + t * t * H * H * H / 3);
    case est_Square:
      return gamma * (2 * b * t * H * H + 4.0 / 3.0 * t * t * H * H * H);
    case est_Strip:
      return gamma * t * H * H;  // per metre: the two edge wedges
    default:
      return gamma * (t * H * H * (b + w) + 4.0 / 3.0 * t * t * H * H * H);
  }
}

// Takes the size found for bearing and enlarges it until soil, concrete, friction and the added
// gravity load hold the factored uplift. The uplift sizes are recorded apart from the bearing
// sizes, and any growth in plan is fed back into the bearing design.
void DodeDizuFootingCalculation::SizeForUplift(int k) {
  // A net upward reaction is checked whatever the box: the box adds the
  // typed uplift load.
  if (!p_Member.ChecksUplift()) return;
  DodeDizuCombinationDataClass* r = result();
  DodeDizuCombinationDataSaveDataType d = r->resultData;
  const ElementShapeTypeSet type = p_Member.footingType();
  const DodeDizuMemberLoadCombinationDataClass* lc = combination(k);
  double upB = IsCircle(type) ? d.Diameter : d.Bredth;
  double upW = IsCircle(type) || IsSquare(type) ? upB : d.RectangleWidth;
  double upD = p_Member.footingDepth();
  d.UpFootingDepth = upD;
  if (IsCircle(type)) d.UpDiameter = upB;
  else d.UpBredth = upB;
  if (!IsCircle(type) && !IsSquare(type)) d.UpRectangleWidth = upW;
  // Stored before the exit below, so a combination without uplift still shows the bearing size as
  // its uplift size.
  r->resultData = d;
  p_U = (lc ? lc->combinationData.UpLiftForce : 0) + p_Member.AppliedAddUpliftLoad();
  if (p_U == 0) return;
  const double SFU = p_Settings.SafetyFactorUpLift;
  const double limit = p_Member.ratioLimit();
  auto holding = [&](double& ws, double& wc) {
    ws = UpliftSoilWeight(upB, upW, upD);
    wc = ConcreteWeight(upW, upB, upD);
    UpdateSkinFriction(p_W, p_B);
    return p_Member.addGravityLoad() + ws + wc + Friction();
  };
  double ws = 0;
  double wc = 0;
  double T = holding(ws, wc);
  if (p_Member.autoSelect()) {
    // The resistance needed follows from the ratio limit: an uplift of 100 with a factor of 1.5
    // and a limit of 1 needs at least 150. With a size chosen by the user this loop is skipped,
    // and EvaluateCombination shows the shortfall.
    for (int i = 0; p_U * SFU > limit * T; ++i) {
      // Growing only helps where soil or concrete weight grows with it.
      if (!(ws > 0) && !p_Member.includeWtFooting()) break;
      if (i >= kGrowthRounds) {
        if (p_ShowErrors) ShowErrorMessage(QStringLiteral("Cannot solve Uplift check."));
        break;
      }
      const double inc = IsCircle(type) ? p_Settings.DiameterIncrement
                         : IsSquare(type) ? p_Settings.SquareIncrement
                                          : p_Settings.RectangleIncrement;
      if (p_Member.modifyDepth()) {
        upD += inc;
      } else if (IsCircle(type) || IsSquare(type)) {
        upB += inc;
        upW = upB;
      } else if (p_Member.lockDepth() || IsStrip(type)) {
        upW += inc;
      } else {
        upB += inc;
      }
      T = holding(ws, wc);
    }
  }
  d.UpFootingDepth = upD;
  if (IsCircle(type)) d.UpDiameter = upB;
  else d.UpBredth = upB;
  if (!IsCircle(type) && !IsSquare(type)) d.UpRectangleWidth = upW;
  d.WeightSoil = Finite(ws);
  d.WeightConc = Finite(wc);
  d.VolumeOfConcrete = (p_Member.upStand() + upD) / 1000 * Area(upW, upB);
  d.SkinFrictionDominant = r->resultData.SkinFrictionDominant;
  r->resultData = d;
  p_WC = wc;
  // A wider base has more weight and area, so its bearing figures must be worked out again from
  // the larger size. Growth in depth alone does not lead here.
  if (!p_Member.modifyDepth() && (upB > p_B || upW > p_W)) {
    p_B = std::fmax(p_B, upB);
    p_W = std::fmax(p_W, upW);
    SizeForBearing(k);
  }
}

// Prepares one combination and runs its checks in order: bearing, then sliding or embedment, then
// uplift. Missing soil, a pressure or depth that is not above 0, or a friction angle out of range
// registers an input error and ends before any size is worked out.
void DodeDizuFootingCalculation::SizeForCombination(int k) {
  DodeDizuCombinationDataClass* r = result();
  const DodeDizuSoilClass* soil = p_Member.footSoil();
  const ElementShapeTypeSet type = p_Member.footingType();
  if (soil) {
    r->resultData.SoilMass = soil->soilMass();
    r->resultData.FrictionAngle = soil->frictionAngle();
  }
  if (IsCircle(type)) r->resultData.Diameter = p_Member.minBredth();
  else r->resultData.Bredth = p_Member.minBredth();
  if (const DodeDizuMemberLoadCombinationDataClass* lc = combination(k))
    const_cast<DodeDizuMemberLoadCombinationDataClass*>(lc)->PastePropertiesTo(r->loadCombinationData(), true);
  p_q = p_Member.bearingPressure();
  if (!soil || !(p_q > 0) || !(p_Member.foundingDepth() > 0) || !(p_Member.footingDepth() > 0)) {
    RegisterInputError(icc_CalculationHalted, QString());
    return;
  }
  // The soil editor takes 0 <= phi < 90; a file written before it did may
  // hold more, and tan(45 + phi/2) then gives a passive resistance without
  // bound and a soil cone that holds any uplift.
  if (const double phi = soil->frictionAngle(); !(phi >= 0 && phi < 90)) {
    const QString message = QStringLiteral("The friction angle of soil \"%1\" must be 0 or more and less than 90.")
                                .arg(soil->name());
    RegisterInputError(icc_CalculationHalted, message);
    if (p_ShowErrors) ShowErrorMessage(message);
    return;
  }
  p_B = p_Member.minBredth();
  p_W = IsCircle(type) || IsSquare(type) ? p_B : p_Member.minWidth();
  // A start size of 0 would be a divisor when ConcentricSizing solves a rectangle for its free
  // side.
  if (p_B <= 0) p_B = 100;
  if (p_W <= 0) p_W = 100;
  // Once the largest sizes over the sets are known, each combination starts from them, so all are
  // rated on one common footing instead of on their own smaller ones.
  if (p_Member.useMaximumDimensions()) {
    if (p_Member.maxBredth() > 0) p_B = p_Member.maxBredth();
    if (p_Member.maxWidth() > 0) p_W = p_Member.maxWidth();
  }
  r->resultData.BearingArea = 0;
  SizeForBearing(k);
  if (p_Member.checkAsLateral() && combination(k)) {
    if (p_Member.checkSliding())
      CheckSlidingResistance(k);
    else
      CheckLateralEmbedment(k);
  }
  SizeForUplift(k);
  // Collects the largest breadth and width while sizes are still being found; once they are in use
  // they stay fixed.
  if (!p_Member.useMaximumDimensions()) {
    p_Member.setMaxBredth(std::fmax(p_Member.maxBredth(), p_B));
    p_Member.setMaxWidth(std::fmax(p_Member.maxWidth(), p_W));
  }
}

// Turns the recorded pressures, forces and weights into capacity ratios and failure flags. A ratio
// equal to the limit still passes. This step can only set the member's status to failed; the pass
// is set at the start of CalculateLoadSets.
void DodeDizuFootingCalculation::EvaluateCombination(int k) {
  DodeDizuCombinationDataClass* r = result();
  DodeDizuCombinationDataSaveDataType d = r->resultData;
  const double limit = p_Member.ratioLimit();
  d.BearingFailure = d.UpliftFailure = d.PressureFailureTop = d.PressureFailureBottom = d.SlidingFailure = false;
  const double q = p_Member.bearingPressure();
  d.BearingCapacityRatio = std::fabs(q) > kTiny ? Finite(d.FinalBearingPressure / q) : 0;
  d.BearingFailure = d.BearingCapacityRatio > limit;
  // Failure on either axis is enough, so the flags gather over both.
  for (const DodeDizuLocalCombinationDataClass* axis : {r->localDataX(), r->localDataY()}) {
    const DodeDizuLocalCombinationDataSaveDataType local = axis->localData;
    d.PressureFailureTop = d.PressureFailureTop || local.LateralCapacityRatioTop > limit;
    d.PressureFailureBottom = d.PressureFailureBottom || local.LateralCapacityRatioBottom > limit;
    d.SlidingFailure = d.SlidingFailure || local.SlidingCapacityRatio > limit;
  }
  const DodeDizuMemberLoadCombinationDataClass* lc = combination(k);
  // The combination's net upward reaction is checked whatever the box; the
  // box adds the typed uplift load.
  const double U = p_Member.AppliedAddUpliftLoad() + (lc ? lc->combinationData.UpLiftForce : 0);
  const double T = p_Member.addGravityLoad() + d.WeightSoil + d.WeightConc + Friction();
  // Without net uplift the ratio is 0 whatever the resistance; with uplift and nothing to hold it,
  // it takes the failed value.
  if (!(U > 0))
    d.UpliftCapacityRatio = 0;
  else
    d.UpliftCapacityRatio = T > kTiny ? Finite(p_Settings.SafetyFactorUpLift * U / T) : kFootingRatioFailed;
  d.UpliftFailure = d.UpliftCapacityRatio > limit;
  r->resultData = d;
  if (!p_Member.calculationData()->calculatedOk()) p_Member.setCalculationStatus(cst_CalculationFailed);
}

// ---- driver ----

void DodeDizuFootingCalculation::CalculateCombination(int k, bool find) {
  // Sizes and rates one combination in its own result record, then, if find is set, raises the
  // set's critical factors. An index outside the result records is ignored.
  DodeDizuCalculationDataClass* results = p_Member.calculationData();
  if (k < 1 || k > results->numberOfCombinationData()) return;
  DodeDizuCombinationDataClass* r = results->GetCombinationData(k);
  p_Member.setCurrentCombinationData(r);
  r->ResetDimensions();
  SizeForCombination(k);
  EvaluateCombination(k);
  if (!find) return;
  p_Member.SetCriticalStressFactorsList(p_SetNumber);
  DodeDizuCriticalFactorsClass* factor = p_Member.GetCriticalStressFactor(p_SetNumber);
  if (!factor) return;
  DodeDizuCriticalFactorsSaveDataType f = factor->factorsData;
  const DodeDizuCombinationDataSaveDataType d = r->resultData;
  const DodeDizuLocalCombinationDataSaveDataType x = r->localDataX()->localData;
  const DodeDizuLocalCombinationDataSaveDataType y = r->localDataY()->localData;
  // Bearing, lateral, uplift, sliding and the largest of all.
  const double values[5] = {
      d.BearingCapacityRatio,
      std::max({x.LateralCapacityRatioTop, x.LateralCapacityRatioBottom, y.LateralCapacityRatioTop,
                y.LateralCapacityRatioBottom}),
      d.UpliftCapacityRatio,
      std::fmax(x.SlidingCapacityRatio, y.SlidingCapacityRatio),
      std::max({d.BearingCapacityRatio, d.UpliftCapacityRatio, x.LateralCapacityRatioTop, y.LateralCapacityRatioTop,
                x.LateralCapacityRatioBottom, y.LateralCapacityRatioBottom, x.SlidingCapacityRatio,
                y.SlidingCapacityRatio})};
  // The three arrays share one order: bearing, lateral, uplift, sliding, maximum. The fields
  // written back below must follow it.
  double ratios[5] = {f.BearingRatio, f.LateralRatio, f.UpLiftRatio, f.SlidingRatio, f.MaximumRatio};
  std::int32_t at[5] = {f.BearingCombination, f.LateralCombination, f.UpLiftCombination, f.SlidingCombination,
                        f.CriticalCombination};
  for (int i = 0; i < 5; ++i) {
    // Only a larger ratio replaces the stored one, so of two combinations at 0.8 the earlier is
    // named.
    if (values[i] > ratios[i]) {
      ratios[i] = values[i];
      at[i] = k;
    }
  }
  f.BearingRatio = ratios[0];
  f.LateralRatio = ratios[1];
  f.UpLiftRatio = ratios[2];
  f.SlidingRatio = ratios[3];
  f.MaximumRatio = ratios[4];
  f.BearingCombination = at[0];
  f.LateralCombination = at[1];
  f.UpLiftCombination = at[2];
  f.SlidingCombination = at[3];
  f.CriticalCombination = at[4];
  factor->factorsData = f;
}

void DodeDizuFootingCalculation::CalculateLoadSets() {
  // Works in up to three passes by calling itself. The first finds the largest size the sets need,
  // the second rates the sets on that size, and the last repeats the governing set so that its
  // results are the ones left to show. An input error ends the work between passes.
  if (!InputErrorCodes.IsEmpty()) return;
  DodeDizuMemberClass& m = p_Member;
  const int start = m.loopStart();
  const int end = m.loopEnd();
  // Both flags are read before the loop, because the loop itself sets the critical case flag for
  // each set.
  const bool find = m.findCritical();
  const bool crit = m.calculateCriticalCase();
  const int applied = m.numberOfLoadCollectionsToApply();
  // Set at the start of each pass, so a failure in the trial sizing does not decide the final
  // status.
  m.setCalculationStatus(cst_CalculationPass);
  if (!m.useMaximumDimensions()) {
    m.setMaxBredth(0);
    m.setMaxWidth(0);
  }
  int n = 0;
  for (int i = start; i <= end; ++i) {
    // With no set marked to apply, each index in the range is taken.
    const bool takes = applied == 0 || crit || (i >= 1 && i <= m.numberOfLoadCollections() && m.GetLoadCollection(i)->toApply());
    if (!takes) continue;
    // Sets are numbered among those taken: if only 1 and 3 apply, they become 1 and 2. For the
    // governing set alone the index already is that number.
    n = crit ? i : n + 1;
    p_SetNumber = n;
    m.setCurrentCriticalCase(n);
    m.setCalculateCriticalCase(true);
    m.ClearCalculationResults();
    if (const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection()) {
      for (int j = 1; j <= set->numberOfMemberLoads(); ++j) {
        const DodeDizuMemberLoadSaveDataType pole = set->GetMemberLoad(j)->memberLoadData;
        // The first pole column of the set gives its dimensions to the results of every
        // combination; later ones are not looked at.
        if (!pole.IsPoleColumn) continue;
        for (int c = 1; c <= m.calculationData()->numberOfCombinationData(); ++c) {
          DodeDizuCombinationDataClass* r = m.calculationData()->GetCombinationData(c);
          r->resultData.PoleHeight = pole.PoleHeight;
          r->resultData.PoleWidth = pole.PoleWidth;
          r->resultData.PoleDepth = pole.PoleDepth;
        }
        break;
      }
      // A set without combinations still gets one call, with a load of 0 from the set.
      const int count = std::max(1, set->numberOfCombinationData());
      for (int k = 1; k <= count; ++k) CalculateCombination(k, crit ? false : find);
    } else {
      CalculateCombination(1, !crit);
    }
  }
  // Passes that already use the largest dimensions end here, which is what stops the recursion.
  if (!InputErrorCodes.IsEmpty() || m.useMaximumDimensions()) return;
  m.setCalculateCriticalCase(false);
  m.setUseMaximumDimensions(true);
  CalculateLoadSets();
  if (!InputErrorCodes.IsEmpty()) return;
  if (m.designGroupOfStuds()) {
    double maximum = 0;
    for (int i = 1; i <= m.numberOfCriticalStressFactors(); ++i) {
      const double ratio = m.GetCriticalStressFactor(i)->factorsData.MaximumRatio;
      // Picks the set with the largest ratio, the earlier one on a tie: 0.7, 0.9 and 0.9 select
      // set 2.
      if (ratio > maximum) {
        maximum = ratio;
        m.setCriticalCase(i);
        m.setCalculateCriticalCase(true);
      }
    }
    // A stored governing set beyond the applied ones counts as the first.
    if (m.footData.CriticalCase > applied) m.setCriticalCase(1);
    m.setCurrentCriticalCase(m.criticalCase());
    // Nothing above 0 anywhere: the stored governing set is shown again.
    m.setCalculateCriticalCase(true);
  } else {
    // With no applied set there is no governing one to repeat, so the results of the second pass
    // stand.
    if (applied == 0) return;
    m.setCalculateCriticalCase(true);
  }
  CalculateLoadSets();
}
