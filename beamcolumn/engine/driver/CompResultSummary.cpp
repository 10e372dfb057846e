/*
 * Condenses the analysed check points and reactions of a member into summary columns, limit flags,
 * a critical combination per axis and one final status. UpdateCompResultSummary leads: it
 * refreshes point results, global reactions and heading axial loads, then summarises X and Y in
 * turn, and last weighs both axes and the checks not made. Many helpers read the member's current
 * axis, so it must be set to the axis being worked on, and is put back afterwards. Maxima for the
 * whole member run on across both axes, while the columns and flags belong to one axis.
 * Combinations, load cases, points, spans and reactions count from 1.
 */
#include "CompResultSummary.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>
#include <vector>

#include "ActionTypeTexts.h"
#include "AxisCombinationActions.h"
#include "AxisMember.h"
#include "ConcreteCheckPoint.h"
#include "DesignCheckDispatch.h"
#include "LoadMagnitudeTexts.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskInputCheck.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace comp_result_summary {

// The summary's own display cut-off (kN), not a design check: the length
// change line shows once a point carries more axial force than this. Below
// it N L / (E A) prints as 0.00 mm for any practical member (310UB40.4 over
// 4000: 0.02 x 4000 x 1000 / (200000 x 5210) = 0.00008 mm).
constexpr double kAxialStrainShownForce = 0.02;

QString SummaryAxisText(LoadAxisTypeSet axis) {
  return axis == lat_XAxis ? QStringLiteral("x axis") : QStringLiteral("y axis");
}

VeskCompCalculationDataClass* SummaryAxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  return axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY();
}

// A missing action or a case number out of range counts as 0, so callers can sum over cases
// without testing each point first.
double SummaryApplied(const VeskCompBasicCheckPointClass& p, ActionTypeSet type, int loadCase) {
  const InternalActionsClass* a = p.GetIntAct(type);
  if (!a || loadCase < 1 || loadCase > a->numberOfLoadCaseData()) return 0;
  return a->GetLoadCaseData(loadCase)->applied();
}

// Gives 0 where no ratio is held. As the maxima are taken with "greater than" or a 1e-6 floor, a
// check that was not made cannot govern.
double SummaryRatio(const VeskCompBasicCheckPointClass& p, ActionTypeSet type, int c) {
  const InternalActionsClass* a = p.GetIntAct(type);
  if (!a || c < 1 || c > a->numberOfCombinationData()) return 0;
  return a->GetCombinationData(c)->checkRatio();
}

// Span 1 decides for the whole member. The test is a range over the timber types, so it depends on
// the order of the enum from MIB to PWB, and it reads the current axis's record, so that axis must
// be set first.
bool SpanOneManufactured(const VeskCompMemberClass& m) {
  const VeskCompMemberSpanClass* s = m.GetMemberSpan(1);
  const VeskCompCalculationDataClass* d = SummaryAxisData(m, m.currentAxis());
  const SpanMaterialDataClass* r = d ? SpanMaterialRecord(*d, 1) : nullptr;
  return s && r && r->basicData.MaterialType == smt_Timber && r->spanData.TypeOfTimber >= MIB && r->spanData.TypeOfTimber <= PWB;
}

QString CombinedHeading(const VeskCompMemberClass& m, int c) {
  return m.headings().GetCombinedHeading(c);
}

// The test for an existing star makes repeated calls harmless: " [2]" becomes " [2]*" and stays so
// however many larger deflections follow.
void AppendStar(VeskCompCalculationDataClass& g, int c, int column) {
  const QString t = g.GetOutPutStrings(c, column);
  if (!t.contains(QLatin1Char('*'))) g.SetOutPutStrings(c, column, t + QLatin1Char('*'));
}

// The live-load mark of a deflection column.
void LiveLoadRule(const VeskCompMemberClass& m, VeskCompCalculationDataClass& g, int c, int column, bool timberSpan,
                  double tracked, double trackedFirst) {
  // Combination 1 is the reference the others are compared with, so it is never marked itself.
  if (!m.compData.LiveLoadDeflectionOnly || c <= 1) return;
  const VeskCompLoadCombinationFactorsClass* h =
      m.headings().GetLoadCombinationFactors(c);
  if (!h) return;
  // For a timber span a combination of dead load alone gets no mark; other materials go on to the
  // live factor test below.
  if (timberSpan && h->deadLoadOnly()) return;
  // A deflection equal to that of combination 1 gets no mark.
  if (tracked == trackedFirst) return;
  // The factor comes from the set the member is designed with: serviceability under limit states,
  // otherwise working stress.
  const double live = m.useLS() ? h->lSServiceability()->liveLoad() : h->workingStress()->liveLoad();
  if (live > 0) AppendStar(g, c, column);
}

// The member's largest deflection over both axes, with where it came from.
void TrackMemberDeflection(VeskCompMemberClass& m, int c, LoadAxisTypeSet axis, double v, double& runningMax) {
  // An equal deflection does not replace the stored one, so on a tie the first combination and
  // axis found stay named.
  if (!(std::abs(v) > runningMax)) return;
  runningMax = std::abs(v);
  m.compData.MaxDeflection = std::abs(v);
  VeskStoreText(m.compData.MaxDeflectionFrom, CombinedHeading(m, c));
  VeskStoreText(m.compData.MaxDeflectionAxis, SummaryAxisText(axis));
}

// Running extremes of one combination. The deflections keep their sign although they are compared
// by size, and minRatio starts at the largest double so that the first real span ratio replaces
// it.
struct CombinationTrack {
  double spanDeflection = 0, cantDeflection = 0;
  double axialPos = 0, axialNeg = 0, shearPos = 0, shearNeg = 0;
  double minRatio = DBL_MAX;
};

// Steps 4 to 11 and 13 for the axis set as current.
void SummariseAxis(VeskCompMemberClass& m, VeskCompCalculationDataClass& g, const SpanDeflectionLimitsFor& limits,
                   double& runningMaxDeflection) {
  VeskCompCalculationSummaryType& s = g.editSummary();
  // Arrays and flags are cleared before the early return below, so an axis without check points
  // does not keep the results of an earlier run.
  g.ResetArrays();
  s.BeamOverStressed = s.BearingFailure = s.AxialExceeded = s.ShearExceeded = s.DeflectionExceeded = false;
  s.MomentExceeded = s.EndReactExceeded = s.InterReactExceeded = s.HoleFailed = s.DynamicExceeded = false;
  s.NaturalFrequencyRatioExceeded = s.NaturalFrequencyExceeded = s.CantDeflectionFound = false;
  s.AxialStrainFound = false;
  s.DynamicRatio = s.FrequencyRatio = s.Frequency = 0;
  if (g.numberOfCheckPoints() == 0) return;

  const LoadAxisTypeSet axis = m.currentAxis();
  const double allowable = m.allowableStress();
  const bool loadsOnly = m.compData.AnalyseLoadsOnly;
  const bool manufactured = SpanOneManufactured(m);
  VeskCompLoadCaseCollectionClass* lc = g.LCCollection();
  // Capped because the track array below has room for kSummaryCombinations entries only;
  // combinations beyond that do not enter the summary.
  const int nComb = std::min(lc->numberOfLoadCombinations(), kSummaryCombinations);

  // Bearing.
  if (!manufactured)
    if (const CalculationCombinationDataClass* worst = g.maxBearingStress())
      if (worst->bearingRatio() > allowable) s.BearingFailure = true;

  // Holes: the first point of each hole counts.
  double governing = 0;
  // No hole has been seen yet; -1 is meant to differ from any real hole number.
  int previousHole = -1;
  for (int i = 1; i <= g.numberOfCheckPoints(); ++i) {
    const VeskCompCheckPointClass* p = g.GetCheckPoint(i);
    if (!p->pointData.HasHole || !p->holeData()) continue;
    const int hole = p->holeData()->holeData.HoleNum;
    // Compares with the last hole met only, so it relies on the points of one hole following each
    // other. Points in holes 1, 1, 2 count the first and the third.
    if (hole == previousHole) continue;
    previousHole = hole;
    for (int c = 1; c <= std::min(p->numberOfCombinationData(), kSummaryCombinations); ++c) {
      const CheckPointCombinationDataSaveDataType& d = p->GetCombinationData(c)->combData;
      const double shear = std::abs(FiniteCheckRatio(d.HoleShear));
      const double vierendeel = std::abs(FiniteCheckRatio(d.HoleVierendeel));
      const double r = std::max(shear, vierendeel);
      // Written as "not greater" so that an equal ratio also stores its hole number: the label
      // names the last of equal holes.
      if (!(g.GetChartMax(c, 4) > r)) {
        g.SetChartMax(c, 4, r);
        g.SetChartMaxString(c, 4, QString::number(hole));
      }
      // The floor of 1e-6 keeps holes without any load from choosing a critical combination. The
      // governing ratio carries on into the search over axial, shear and moment further down, so
      // holes and actions compete for the same place.
      if (r > 1e-6 && r >= governing) {
        g.setCriticalComb(c);
        governing = r;
      }
      if (shear > allowable || vierendeel > allowable) s.HoleFailed = true;
    }
  }

  // One entry more than the number of combinations, so that c indexes it directly. Entry 1 is read
  // again while later combinations are worked through.
  CombinationTrack track[kSummaryCombinations + 1];
  const bool manySpans = m.numberOfMemberSpans() > 1;
  // Used only when loads alone are analysed, where the largest moment picks the critical
  // combination in place of a ratio.
  double largestMoment = 0;
  // Whether each point stands on a support and its design length, the
  // same for every combination: found once, not at every combination.
  const int points = g.numberOfCheckPoints();
  // Sized one larger than the number of points so the index matches the point number; entry 0 is
  // unused.
  std::vector<char> onSupport(std::size_t(points) + 1, 0);
  for (int i = 1; i <= points; ++i)
    onSupport[std::size_t(i)] = m.FindMemberSupportOnDistance(g.GetCheckPoint(i)->distance()) != nullptr;
  // NaN marks a length not yet asked for. The lookup runs on first use, so points that never need
  // a span ratio cost nothing.
  std::vector<double> designLength(std::size_t(points) + 1, std::nan(""));
  const auto designLengthAt = [&](int i, const VeskCompCheckPointClass& p) {
    double& l = designLength[std::size_t(i)];
    if (std::isnan(l)) l = m.DesignLengthOnDistance(axis == lat_XAxis, p.distance());
    return l;
  };
  // The applied cases of a combination with their factors, in case order.
  std::vector<std::pair<int, double>> shares;
  for (int c = 1; c <= nComb; ++c) {
    const VeskCompLoadCombinationDataClass* comb = lc->GetLoadCombination(c);
    // A combination not applied on this axis keeps its cleared columns and an all-zero track
    // entry.
    if (!comb || !comb->appliedAxis()) continue;
    shares.clear();
    for (int l = 1; l <= lc->numberOfLoadCases(); ++l) {
      if (!lc->GetLoadCase(l)->toApply()) continue;
      const double f = comb->GetFact(l);
      // Cases with a factor of practically zero are left out here once, which shortens the sums at
      // every point below.
      if (std::abs(f) > 1e-6) shares.emplace_back(l, f);
    }
    CombinationTrack& t = track[c];
    int previousSpan = -1;
    SpanDeflectionLimits lim;
    for (int i = 1; i <= points; ++i) {
      VeskCompCheckPointClass* p = g.GetCheckPoint(i);
      // The limits depend on combination and span only, so they are fetched again just where the
      // span changes along the points.
      if (p->spanIndex() != previousSpan) {
        previousSpan = p->spanIndex();
        // Without a limit supplier the default limits of the structure apply.
        lim = limits ? limits(c, previousSpan) : SpanDeflectionLimits{};
      }
      const bool atSupport = onSupport[std::size_t(i)];
      double axial = 0, shear = 0, moment = 0;
      // Points on a support take no part in the force extremes or action ratios. Their sums stay
      // 0, and the deflection part further down still runs for them.
      if (!atSupport) {
        // With factors 1.2 and 1.5 and axial forces of 10 and 4 in the two cases, the axial sum is
        // 1.2 x 10 + 1.5 x 4 = 18.
        for (const auto& [l, f] : shares) {
          axial += f * SummaryApplied(*p, at_Axial, l);
          shear += f * SummaryApplied(*p, at_Shear, l);
          moment += f * SummaryApplied(*p, at_Moment, l);
        }
        if (std::abs(axial) > kAxialStrainShownForce) s.AxialStrainFound = true;
        if (axial < 0) t.axialNeg = std::min(t.axialNeg, axial);
        if (axial > 0) t.axialPos = std::max(t.axialPos, axial);
        if (shear < 0) t.shearNeg = std::min(t.shearNeg, shear);
        if (shear > 0) t.shearPos = std::max(t.shearPos, shear);
      }
      // Columns 3 and 4 hold the lowest and the highest moment of the combination, each with its
      // sign.
      if (moment < g.GetOutPutValues(c, 3)) g.SetOutPutValues(c, 3, moment);
      if (moment > g.GetOutPutValues(c, 4)) g.SetOutPutValues(c, 4, moment);

      if (loadsOnly) {
        // Equal moments go to the later point, and so to the later combination. The 1e-6 floor
        // leaves the critical combination alone when there is no moment at all.
        if (std::abs(moment) > 1e-6 && std::abs(moment) >= largestMoment) {
          g.setCriticalComb(c);
          largestMoment = std::abs(moment);
        }
      } else if (!atSupport) {
        // Casts the counter to the action type, so the enum values must run without gaps from 0 to
        // kActionTypeCount - 1.
        for (int k = 0; k < kActionTypeCount; ++k) {
          const ActionTypeSet type = ActionTypeSet(k);
          const InternalActionsClass* a = p->GetIntAct(type);
          // Deflection is judged against span limits below, not as a stress ratio, and so must not
          // enter the stress maxima.
          if (!a || type == at_Deflect) continue;
          const double r = SummaryRatio(*p, type, c);
          // This maximum belongs to the member and is not cleared here. X is summarised first, so
          // Y takes it over only with a strictly larger ratio.
          if (r > m.compData.Maxf_F) {
            m.compData.Maxf_F = r;
            VeskStoreText(m.compData.Maxf_FFrom, ActionTypeName(type) + QStringLiteral(", ") + CombinedHeading(m, c));
            VeskStoreText(m.compData.Maxf_FAxis, SummaryAxisText(axis));
          }
          g.SetAllf_F(c, type, std::max(r, g.GetAllf_F(c, type)));
          // Column 5 and the letter must change together: the letter names the action whose ratio
          // stands in the column.
          if (r > g.GetOutPutValues(c, 5)) {
            g.SetOutPutValues(c, 5, r);
            g.SetFailStr(c, ActionTypeLetter(type));
          }
          // Column 11 is shared with the lateral bearing check below; whichever ratio is larger
          // stays, with its reaction label. The lookup uses the point's original distance, as a
          // special point may stand beside its support.
          if (type == at_SupportCrushing && r > g.GetOutPutValues(c, 11))
            if (const CalcReactionClass* reaction = g.FindReactionAtDistance(p->distanceOrg())) {
              g.SetOutPutValues(c, 11, r);
              g.SetOutPutStrings(c, 11, QStringLiteral(" {") + reaction->showString() + QStringLiteral("}"));
            }
          if (type == at_Notch && r > g.GetOutPutValues(c, 15))
            if (const CalcNotchDataClass* notch = g.FindNotchOnDistance(p->distanceOrg())) {
              QString label = notch->notchLabel();
              // Labels of four or more characters are cut to three, so "1234" shows as "@123".
              if (label.size() >= 4) label = label.left(3);
              g.SetOutPutValues(c, 15, r);
              g.SetOutPutStrings(c, 15, QStringLiteral("@") + label);
            }
          if (r > allowable) s.BeamOverStressed = true;
        }
      }

      // Deflection.
      const InternalActionsClass* deflect = p->GetIntAct(at_Deflect);
      // The action may hold fewer combinations than the axis has; such a point is left out of the
      // deflection results.
      if (deflect && c <= deflect->numberOfCombinationData()) {
        const double v = deflect->GetCombinationData(c)->resultValue();
        const VeskCompMemberSpanClass* span = m.GetMemberSpan(p->spanIndex());
        const QString spanText = QStringLiteral(" [") + QString::number(p->spanIndex()) + QStringLiteral("]");
        const bool timberSpan = p->spanMaterialData && p->spanMaterialData->basicData.MaterialType == smt_Timber;
        // Comparisons with NaN are false, so without this branch such a value would slip past
        // every limit test below and leave the axis unflagged.
        if (!std::isfinite(v)) {
          // A deflection that is not a number was never within its limit.
          g.SetDefLimitArray(c, span && span->isCantilever() ? 3 : 1, 1);
          s.DeflectionExceeded = true;
        } else if (span && span->isCantilever()) {
          // A cantilever's tip is the member's largest deflection when it is
          // the largest: the schedule states what the member was checked for.
          TrackMemberDeflection(m, c, axis, v, runningMaxDeflection);
          if (std::abs(v) > std::abs(t.cantDeflection)) {
            s.CantDeflectionFound = true;
            // Stored with the sign turned: an analysis value of -12.5 is shown as 12.5. The track
            // keeps the analysis sign.
            g.SetOutPutValues(c, 8, -v);
            g.SetOutPutStrings(c, 8, spanText);
            t.cantDeflection = v;
            if (std::abs(v) > lim.CantMax) g.SetDefLimitArray(c, 3, 1);
            // Reads the stored flag and not the comparison, so a flag already set for this
            // combination by an unusable value counts too.
            if (g.GetDefLimitArray(c, 3)) s.DeflectionExceeded = true;
            LiveLoadRule(m, g, c, 8, timberSpan, t.cantDeflection, track[1].cantDeflection);
          }
        } else {
          TrackMemberDeflection(m, c, axis, v, runningMaxDeflection);
          if (std::abs(v) > std::abs(t.spanDeflection)) {
            g.SetOutPutValues(c, 6, -v);
            // The span number is shown only where there is more than one span to tell apart.
            g.SetOutPutStrings(c, 6, manySpans ? spanText : QString());
            t.spanDeflection = v;
            if (std::abs(v) > lim.Maximum) g.SetDefLimitArray(c, 1, 1);
            if (g.GetDefLimitArray(c, 1)) s.DeflectionExceeded = true;
            LiveLoadRule(m, g, c, 6, timberSpan, t.spanDeflection, track[1].spanDeflection);
          }
          // Keeps a point without deflection out of the division.
          if (v != 0) {
            // The span ratio is length over deflection, so smaller is worse. A length of 4000 with
            // a deflection of 16 gives 250, which fails a limit of 300; a deflection of 8 gives
            // 500, which passes.
            const double q = std::abs(designLengthAt(i, *p)) / std::abs(v);
            if (q < t.minRatio) {
              g.SetOutPutValues(c, 7, q);
              g.SetOutPutStrings(c, 7, manySpans ? spanText : QString());
              t.minRatio = q;
              if (q < lim.Ratio) {
                g.SetDefLimitArray(c, 2, 1);
                s.DeflectionExceeded = true;
              }
            }
          }
        }
      }
    }

    // Lateral bearing at the reactions.
    for (int r = 1; r <= g.numberOfReactions(); ++r) {
      const CalcReactionClass* reaction = g.GetReaction(r);
      // A reaction may hold fewer combinations than the axis, or no lateral bearing result; both
      // are passed over.
      const CombCalcReactionDataClass* rc = c <= reaction->numberOfCombData() ? reaction->GetCombData(c) : nullptr;
      if (!rc || !rc->lateralBearing()) continue;
      const double b = FiniteCheckRatio(rc->lateralBearing()->bearingData.f_F);
      const QString label = QStringLiteral(" {") + reaction->showString() + QStringLiteral("}");
      if (b > m.compData.Maxf_F) {
        m.compData.Maxf_F = b;
        VeskStoreText(m.compData.Maxf_FFrom, CombinedHeading(m, c));
        VeskStoreText(m.compData.Maxf_FAxis, SummaryAxisText(axis));
      }
      // Bearing joins the stress maxima here because it is kept on the reactions. The loop over
      // the points above does not see it.
      g.SetAllf_F(c, at_SupportBearing, std::max(b, g.GetAllf_F(c, at_SupportBearing)));
      if (b > g.GetOutPutValues(c, 5)) {
        g.SetOutPutValues(c, 5, b);
        // The letter b stands for lateral bearing in the bracket shown behind the ratio.
        g.SetFailStr(c, QLatin1Char('b'));
      }
      if (b > allowable) {
        s.BeamOverStressed = true;
        // Column 10 keeps the worst bearing that fails, while column 11 below keeps the worst
        // whether it fails or not.
        if (b > g.GetOutPutValues(c, 10)) {
          g.SetOutPutValues(c, 10, b);
          g.SetOutPutStrings(c, 10, label);
        }
      }
      if (b > g.GetOutPutValues(c, 11)) {
        g.SetOutPutValues(c, 11, b);
        g.SetOutPutStrings(c, 11, label);
      }
    }

    const CalculationCombinationDataClass* cd = c <= g.numberOfCombinationData() ? g.GetCombinationData(c) : nullptr;
    // Text of the place where a critical value occurs. Without data for the combination or the
    // action it reads " [0]".
    const auto locText = [&](ActionTypeSet type) {
      const CriticalValuesClass* v = cd ? cd->GetCriticalValues(type) : nullptr;
      return QStringLiteral(" [") + QString::number(v ? v->criticalData.LocIndex : 0) + QStringLiteral("]");
    };
    g.SetOutPutStrings(c, 12, locText(at_StaticDeflection));
    g.SetOutPutStrings(c, 13, locText(at_Dynamic));
    g.SetOutPutValues(c, 9, g.GetTotalAxialStrain(c));
  }

  // Governing axial force (the negative one on equal size) and shear (the
  // positive one on equal size).
  for (int c = 1; c <= nComb; ++c) {
    const CombinationTrack& t = track[c];
    // Both extremes start at 0, so a combination with tension only has 0 on the negative side.
    // Extremes of -30 and 20 give -30; -20 and 20 also give the negative one.
    g.SetOutPutValues(c, 1, std::abs(t.axialNeg) >= std::abs(t.axialPos) ? t.axialNeg : t.axialPos);
    g.SetOutPutValues(c, 2, std::abs(t.shearPos) >= std::abs(t.shearNeg) ? t.shearPos : t.shearNeg);
  }

  // The critical combination; ties go to the later one.
  for (int c = 1; c <= nComb; ++c) {
    const VeskCompLoadCombinationDataClass* comb = lc->GetLoadCombination(c);
    if (!comb || !comb->appliedAxis()) continue;
    // The search starts from the ratio the holes reached. With holes at 0.85, a moment ratio of
    // 0.80 changes nothing, and one of 0.85 in any combination takes over.
    for (int i = 1; i <= points; ++i) {
      const VeskCompCheckPointClass* p = g.GetCheckPoint(i);
      if (onSupport[std::size_t(i)]) continue;
      const ActionTypeSet kinds[] = {at_Axial, at_Shear, at_Moment};
      for (int k = 0; k < 3; ++k) {
        if (!p->GetIntAct(kinds[k])) continue;
        const double a = std::abs(SummaryRatio(*p, kinds[k], c));
        // Chart columns 1 to 3 are axial, shear and moment in the order of kinds; column 4 was
        // filled by the holes.
        g.SetChartMax(c, k + 1, std::max(a, g.GetChartMax(c, k + 1)));
        if (!loadsOnly && a > 1e-6 && a >= governing) {
          g.setCriticalComb(c);
          governing = a;
        }
        // The reference picks the flag of the action at hand. Once it is true it is not tested
        // again, so a later point within the limit cannot clear it.
        bool& exceeded = k == 0 ? s.AxialExceeded : k == 1 ? s.ShearExceeded : s.MomentExceeded;
        if (!exceeded) exceeded = a > allowable;
      }
      // Static deflection competes for the critical combination like the actions above but has no
      // chart column.
      if (p->GetIntAct(at_StaticDeflection)) {
        const double a = std::abs(SummaryRatio(*p, at_StaticDeflection, c));
        if (!loadsOnly && a > 1e-6 && a >= governing) {
          g.setCriticalComb(c);
          governing = a;
        }
        // The ratio is raised up to and including the first point that exceeds the allowable, then
        // left alone by this loop.
        if (!s.DynamicExceeded) {
          s.DynamicExceeded = a > allowable;
          s.DynamicRatio = std::max(a, s.DynamicRatio);
        }
      }
    }
  }
  // Stays at the holes' value, or 0, when only loads are analysed, because the ratios above are
  // then not allowed to govern.
  s.MaxRatio = governing;

  // Floor dynamics.
  if (const VeskCompNaturalFrequencyFactorsClass* nf = m.naturalFrequencyFactors()) {
    if (nf->checkStaticPointLoad())
      if (const CalculationCombinationDataClass* w = g.GetMaxStressFactor(at_StaticDeflection))
        if (const CriticalValuesClass* v = w->GetCriticalValues(at_StaticDeflection)) {
          // The worst combination's ratio decides here and replaces the flag left by the loop over
          // the points, while the ratio can only grow.
          s.DynamicExceeded = v->checkRatio() > allowable;
          s.DynamicRatio = std::max(v->checkRatio(), s.DynamicRatio);
        }
    if (nf->checkNaturalFrequency()) {
      if (!s.NaturalFrequencyRatioExceeded)
        if (const CalculationCombinationDataClass* w = g.GetMaxStressFactor(at_Dynamic))
          if (const CriticalValuesClass* v = w->GetCriticalValues(at_Dynamic)) {
            s.NaturalFrequencyRatioExceeded = std::abs(v->checkRatio()) > allowable;
            s.FrequencyRatio = std::max(v->checkRatio(), s.FrequencyRatio);
          }
      if (!s.NaturalFrequencyExceeded)
        if (const CalculationCombinationDataClass* w = g.GetMaxDesignValue(at_Dynamic))
          if (const CriticalValuesClass* v = w->GetCriticalValues(at_Dynamic))
            if (std::abs(v->designValue()) > 1e-6) {
              // Works the other way round from the ratios: a frequency below the limit fails. A
              // value within 1e-6 of zero counts as no frequency found and is not judged.
              s.NaturalFrequencyExceeded = std::abs(v->designValue()) < nf->dyna(9);
              s.Frequency = std::max(v->designValue(), s.Frequency);
            }
    }
  }
}

// Some load case either axis applies loads the member with its self weight
// taken away (each evaluated with its axis's design values).
bool LoadedBeyondSelfWeight(const VeskCompMemberClass& m) {
  // Returns at the first load that qualifies on either axis. An axis without load cases is passed
  // over.
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    const VeskCompCalculationDataClass* g = axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY();
    const VeskCompLoadCaseCollectionClass* cases = g ? g->LCCollection() : nullptr;
    if (!cases) continue;
    // Magnitudes may refer to design variables, and an axis can share the X lists, so the set is
    // chosen by the lists in use and not by the axis itself.
    const VariablesArray& values =
        AxisUsesXLists(m, axis) ? m.compData.DesignXVariables : m.compData.DesignYVariables;
    for (int i = 1; i <= cases->numberOfLoadCases(); ++i) {
      const VeskCompLoadCaseClass* c = cases->GetLoadCase(i);
      if (c->toApply() && MagnitudeLoadsBeyondSelfWeight(c->magnitude(), c->loadType(), values)) return true;
    }
  }
  return false;
}

}  // namespace comp_result_summary

using namespace comp_result_summary;

void UpdateCompResultSummary(VeskCompMemberClass& m, const VeskSystemDataClass* settings,
                             const SpanDeflectionLimitsFor& limits) {
  // The analysis and its load cases stand still from here.
  const CombinationFactorScope factors;
  const CaseFactorScope caseFactors;
  // Comes before the summaries because it changes the check points they read: special points take
  // results from their original place, and at the member ends also the deflections.
  UpdateCheckPointResultStrings(m, settings, false);
  UpdateGlobalReactions(m);
  UpdateHeadingAxialLoads(m);
  // The member-wide maxima are cleared once, before the axis loop. Clearing them inside it would
  // lose what X found when Y is summarised.
  m.compData.Maxf_F = m.compData.MaxDynamics = m.compData.MaxDeflection = 0;
  VeskStoreText(m.compData.Maxf_FFrom, QString());
  VeskStoreText(m.compData.Maxf_FAxis, QString());
  VeskStoreText(m.compData.MaxDynamicsAxis, QString());
  VeskStoreText(m.compData.MaxDeflectionFrom, QString());
  VeskStoreText(m.compData.MaxDeflectionAxis, QString());
  double runningMaxDeflection = 0;
  // The helpers called in the loop read the current axis from the member, so it is switched for
  // each pass and restored after the loop.
  const LoadAxisTypeSet saved = m.currentAxis();
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    m.setCurrentAxis(axis);
    VeskCompCalculationDataClass* g = SummaryAxisData(m, axis);
    if (!g) continue;
    SummariseAxis(m, *g, limits, runningMaxDeflection);
    // Must follow SummariseAxis, which resets the axis's flags and fills the ratio and letter that
    // this step turns into text.
    for (int c = 1; c <= std::min(g->LCCollection()->numberOfLoadCombinations(), kSummaryCombinations); ++c)
      if (g->LCCollection()->GetLoadCombination(c)->appliedAxis()) UpdateCombinationSummary(m, *g, c);
  }
  m.setCurrentAxis(saved);
  // A failure decides; otherwise a check left out keeps the member from a
  // pass. Both axes' lists, the X axis's first.
  QStringList notMade = m.calculationDataX()->notFullyChecked;
  for (const QString& check : m.calculationDataY()->notFullyChecked)
    if (!notMade.contains(check)) notMade << check;
  if (m.compData.AnalyseLoadsOnly) notMade << QString::fromLatin1(kLoadsOnlyNotChecked);
  // An axis counts as loaded once at least one of its load combinations is set.
  const auto loaded = [](const VeskCompCalculationDataClass* g) {
    return g && g->LCCollection() && g->LCCollection()->numberOfSetLoadCombinations() > 0;
  };
  // One loaded axis is enough. The self-weight test is reached only when there are combinations,
  // so a member gets one of these two notes at most.
  if (!loaded(m.calculationDataX()) && !loaded(m.calculationDataY()))
    notMade << QString::fromLatin1(kNoLoadsNotChecked);
  else if (!LoadedBeyondSelfWeight(m))
    notMade << QString::fromLatin1(kSelfWeightOnlyNotChecked);
  // A member taken from a frame on another section than the frame's: its
  // actions are not those of the section checked.
  if (m.memberType() == mt_CompFrameAltGeo)
    if (const auto* frame = dynamic_cast<const IVeskCompFrameModel*>(m.frameModel()))
      if (const QString sizes = frame->SizesNotDesigned(m); !sizes.isEmpty()) notMade << sizes;
  // Both axes must have succeeded; one failed axis fails the member.
  const bool ok = m.calculationDataX()->calculatedOk() && m.calculationDataY()->calculatedOk();
  m.setCalculationStatus(!ok ? cst_CalculationFailed
                         : notMade.isEmpty() ? cst_CalculationPass
                                             : cst_CalculationNotFullyChecked);
  // The list is stored whatever the status, so a member that failed can still show which checks
  // were left out.
  m.setChecksNotMade(notMade);
}

// Adds to the flags that SummariseAxis left and never clears one. The current axis must be the one
// g belongs to, since both the span test and the axis text read it from the member.
void UpdateCombinationSummary(VeskCompMemberClass& m, VeskCompCalculationDataClass& g, int c) {
  VeskCompCalculationSummaryType& s = g.editSummary();
  const double allowable = m.allowableStress();
  const bool manufactured = SpanOneManufactured(m);
  if (!m.compData.AnalyseLoadsOnly && !manufactured) {
    if (g.GetOutPutValues(c, 5) > allowable) s.BeamOverStressed = true;
    // A combination in which no ratio rose above zero may have no letter; the text is then " []"
    // and not a bracket with a null character.
    const QChar letter = g.GetFailStr(c);
    g.SetOutPutStrings(c, 5, QStringLiteral(" [") + (letter.isNull() ? QString() : QString(letter)) +
                                 QStringLiteral("]"));
  }
  if (const VeskCompNaturalFrequencyFactorsClass* nf = m.naturalFrequencyFactors()) {
    if (nf->checkStaticPointLoad())
      if (const CalculationCombinationDataClass* w = g.GetMaxStressFactor(at_StaticDeflection))
        if (const CriticalValuesClass* v = w->GetCriticalValues(at_StaticDeflection)) {
          if (v->checkRatio() > allowable) {
            s.DynamicExceeded = true;
            s.DynamicRatio = std::max(v->checkRatio(), s.DynamicRatio);
          }
          m.compData.MaxDynamics = v->checkRatio();
          VeskStoreText(m.compData.MaxDynamicsAxis, SummaryAxisText(m.currentAxis()));
        }
    if (nf->checkNaturalFrequency()) {
      if (const CalculationCombinationDataClass* w = g.GetMaxStressFactor(at_Dynamic))
        if (const CriticalValuesClass* v = w->GetCriticalValues(at_Dynamic))
          if (v->checkRatio() > allowable) {
            s.NaturalFrequencyRatioExceeded = true;
            s.FrequencyRatio = std::max(v->checkRatio(), s.FrequencyRatio);
          }
      if (const CalculationCombinationDataClass* w = g.GetMaxDesignValue(at_Dynamic))
        if (const CriticalValuesClass* v = w->GetCriticalValues(at_Dynamic))
          if (std::abs(v->designValue()) > 1e-6 && v->designValue() < nf->dyna(9)) {
            s.NaturalFrequencyExceeded = true;
            s.Frequency = std::max(v->designValue(), s.Frequency);
          }
    }
  }
  if (manufactured) {
    // The applied reactions are counted first, because the second loop can recognise the last of
    // them only when the total is known.
    int applied = 0, index = 0;
    for (int r = 1; r <= g.numberOfReactions(); ++r)
      if (g.GetReaction(r)->isApplied()) ++applied;
    for (int r = 1; r <= g.numberOfReactions(); ++r) {
      const CalcReactionClass* reaction = g.GetReaction(r);
      if (!reaction->isApplied()) continue;
      // Counts applied reactions only. With four of them, numbers 1 and 4 are end reactions and 2
      // and 3 inner ones; a single reaction is an end one.
      ++index;
      const CombCalcReactionDataClass* rc = c <= reaction->numberOfCombData() ? reaction->GetCombData(c) : nullptr;
      if (!rc || !rc->failed()) continue;
      (index == 1 || index == applied ? s.EndReactExceeded : s.InterReactExceeded) = true;
    }
  }
}

// With drawing set, the same work runs on the drawing points in place of the calculation points.
// Both kinds are reached through the common base class.
void UpdateCheckPointResultStrings(VeskCompMemberClass& m, const VeskSystemDataClass* settings, bool drawing) {
  const LoadAxisTypeSet saved = m.currentAxis();
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    m.setCurrentAxis(axis);
    VeskCompCalculationDataClass* g = SummaryAxisData(m, axis);
    if (!g) continue;
    const int count = drawing ? g->numberOfCheckPointsD() : g->numberOfCheckPoints();
    const auto pointAt = [&](int i) -> VeskCompBasicCheckPointClass* {
      return drawing ? g->GetCheckPointD(i) : static_cast<VeskCompBasicCheckPointClass*>(g->GetCheckPoint(i));
    };
    // Special points take the support results of their original place, and
    // their auxiliary neighbours go.
    for (int i = 1; i <= count; ++i) {
      // This pass finishes for all special points before the next one starts, because the next one
      // may write over deflections pasted here.
      VeskCompBasicCheckPointClass* p = pointAt(i);
      if (!p->pointData.IsSpecial) continue;
      for (int j = 1; j <= count; ++j)
        if (j != i && std::abs(pointAt(j)->distance() - p->distanceOrg()) <= 1e-6) {
          pointAt(j)->PasteResultsTo(p);
          // The first point found at the original distance supplies the results; others at the
          // same place are ignored.
          break;
        }
    }
    for (int i = 1; i <= count; ++i) {
      VeskCompBasicCheckPointClass* p = pointAt(i);
      if (!p->pointData.IsSpecial) continue;
      for (int j = 1; j <= count; ++j) {
        VeskCompBasicCheckPointClass* n = pointAt(j);
        // A neighbour must lie in the same span, so a point on the far side of a support is left
        // alone.
        if (n == p || n->spanIndex() != p->spanIndex()) continue;
        const double d = n->distance() - p->distance();
        // The neighbours stand 0.001 to either side. For a special point at 2000 those at 1999.999
        // and 2000.001 qualify.
        if (std::abs(std::abs(d) - 0.001) > 1e-6) continue;
        // Only marks the point. Nothing is removed here, so count and the indices stay valid
        // throughout.
        n->pointData.ToDelete = true;
        // A neighbour right on a member end holds the end's own values. With it at 0 and the
        // special point at 0.001, the special point takes over its envelope mark and case
        // deflections, as the neighbour is marked to go.
        if (std::abs(n->distance()) <= 1e-6 || std::abs(n->distance() - m.memberLength()) <= 1e-6) {
          p->pointData.IsEnvelop = n->pointData.IsEnvelop;
          if (const InternalActionsClass* nd = n->GetIntAct(at_Deflect)) {
            InternalActionsClass* pd = p->SetInternalAction(at_Deflect);
            // The two records may hold different numbers of cases; only those present in both are
            // copied.
            for (int l = 1; l <= std::min(nd->numberOfLoadCaseData(), pd->numberOfLoadCaseData()); ++l)
              pd->GetLoadCaseData(l)->setApplied(nd->GetLoadCaseData(l)->applied());
          }
        }
      }
    }
    VeskCompLoadCaseCollectionClass* lc = g->LCCollection();
    const int cases = lc->numberOfActiveLoadCases();
    // The factors of each combination, once for all points and actions:
    // only the cases it takes (a factor other than 0), in case order.
    const QString design = m.desStr1();
    std::vector<std::vector<std::pair<int, double>>> factors(
        std::size_t(std::max(lc->numberOfLoadCombinations(), 0)));
    for (int c = 1; c <= lc->numberOfLoadCombinations(); ++c)
      for (int l = 1; l <= cases; ++l)
        if (const double f = lc->GetCF(c, l, design); f != 0) factors[std::size_t(c - 1)].emplace_back(l, f);
    for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment}) {
      // Without settings no rounding is passed on for the texts. Moments have a rounding rule of
      // their own.
      const VeskRoundingClass* round =
          settings ? (type == at_Moment ? settings->momentRound() : settings->forceRound()) : nullptr;
      for (int c = 1; c <= lc->numberOfLoadCombinations(); ++c) {
        if (!lc->GetLoadCombination(c)->appliedAxis()) continue;
        const std::vector<std::pair<int, double>>& cf = factors[std::size_t(c - 1)];
        for (int i = 1; i <= count; ++i) {
          InternalActionsClass* a = pointAt(i)->GetIntAct(type);
          if (!a || c > a->numberOfCombinationData()) continue;
          double sum = 0;
          for (const auto& [l, f] : cf) {
            // The factors are in rising case order, so the first case beyond the action's data
            // means the rest are beyond it as well.
            if (l > a->numberOfLoadCaseData()) break;
            InternalActionsLoadCaseDataClass* lcd = a->GetLoadCaseData(l);
            InternalActionsLoadCaseCombinationDataClass* share = lcd->GetCombinationData(c);
            if (!share) continue;
            // Each case's share is stored with its own sign, before the total is formed.
            share->setResultValue(lcd->applied() * f);
            share->setResultText(lcd->applied(), f, round);
            sum += share->resultValue();
          }
          // The total of a moment is stored with its sign turned, its shares are not. Shares of
          // 1.2 x 10 and 1.5 x 5 add up to 19.5 and are stored as -19.5.
          a->GetCombinationData(c)->setResultValue(type == at_Moment ? -sum : sum);
        }
      }
    }
  }
  m.setCurrentAxis(saved);
}

void UpdateGlobalReactions(VeskCompMemberClass& m) {
  // After a halted calculation the reaction data is left as it stands.
  if (InputErrorCodes.Contains(icc_CalculationHalted)) return;
  VeskCompCalculationDataClass* gx = m.calculationDataX();
  VeskCompCalculationDataClass* gy = m.calculationDataY();
  // The distinct distances of the applied reactions of both axes.
  std::vector<double> distances;
  const auto collect = [&](const VeskCompCalculationDataClass* g) {
    for (int r = 1; r <= g->numberOfReactions(); ++r) {
      const CalcReactionClass* reaction = g->GetReaction(r);
      if (!reaction->isApplied()) continue;
      const double d = reaction->distance();
      // Distances within 1e-6 count as one place, so a support acting on both axes is handled once
      // for each combination.
      if (std::none_of(distances.begin(), distances.end(), [&](double e) { return std::abs(e - d) <= 1e-6; }))
        distances.push_back(d);
    }
  };
  collect(gx);
  collect(gy);
  // The number among the applied reactions of the one at d, 0 for none.
  const auto numberAt = [](const VeskCompCalculationDataClass* g, double d, const CalcReactionClass** found) {
    int n = 0;
    for (int r = 1; r <= g->numberOfReactions(); ++r) {
      const CalcReactionClass* reaction = g->GetReaction(r);
      if (!reaction->isApplied()) continue;
      ++n;
      if (std::abs(reaction->distance() - d) <= 1e-6) {
        *found = reaction;
        return n;
      }
    }
    return 0;
  };
  // Reaction and moment of a combination, with the strength factors
  // (actual) and the working-stress ones (elastic).
  struct Actions {
    // The order R, E, M, K matters: the rotated values further down are given as plain lists in
    // this order.
    double R = 0, E = 0, M = 0, K = 0;
  };
  const auto actions = [&](const VeskCompCalculationDataClass* g, const CalcReactionClass* r, int c) {
    Actions a;
    // An axis without a reaction at this distance gives zeros, so it adds nothing to the rotated
    // values of the other.
    if (!r) return a;
    const VeskCompLoadCaseCollectionClass* lc = g->LCCollection();
    for (int l = 1; l <= std::min(r->numberOfLCData(), lc->numberOfLoadCases()); ++l) {
      // Actual values use the member's design factors; elastic ones use PS1 whatever the design
      // method.
      const double actual = lc->GetCF(c, l, m.desStr1()), elastic = lc->GetCF(c, l, QStringLiteral("PS1"));
      a.R += actual * r->GetLCData(l)->lateralReaction();
      a.M += actual * r->GetLCData(l)->lateralMoment();
      a.E += elastic * r->GetLCData(l)->lateralReaction();
      a.K += elastic * r->GetLCData(l)->lateralMoment();
    }
    return a;
  };
  // The rotation is held in degrees, while the trigonometric functions need radians.
  const double theta = m.memberRotation() * M_PI / 180.0;
  const double cs = std::cos(theta), sn = std::sin(theta);
  // Runs to the later of the two axes' last applied combinations; the size tests below protect the
  // axis that has fewer.
  const int last = std::max(gx->LCCollection()->indexOfLastAppliedLoadCombination(),
                            gy->LCCollection()->indexOfLastAppliedLoadCombination());
  const auto put = [](CombinationBasicReactionDataClass* to, const Actions& a) {
    to->reactionData.ActualReaction = a.R;
    to->reactionData.ElasticReaction = a.E;
    to->reactionData.ActualMoment = a.M;
    to->reactionData.ElasticMoment = a.K;
  };
  const auto store = [&](CombinationReactionDataClass* e, const Actions& local, const Actions& global) {
    put(e->localData(), local);
    put(e->globalData(), global);
  };
  for (int c = 1; c <= last; ++c)
    for (double d : distances) {
      const CalcReactionClass *rx = nullptr, *ry = nullptr;
      const int a = numberAt(gx, d, &rx), b = numberAt(gy, d, &ry);
      if (a == 0 && b == 0) continue;
      const Actions x = actions(gx, rx, c), y = actions(gy, ry, c);
      // Local values go in as they are, global ones rotated. At 90 degrees the cosine is 0 and the
      // sine 1, so reactions of 10 on X and 4 on Y become -4 here and 10 on the Y side.
      if (a > 0 && c <= gx->numberOfCombinationData() && a <= gx->GetCombinationData(c)->numberOfReactionData())
        store(gx->GetCombinationData(c)->GetReactionData(a), x,
              {cs * x.R - sn * y.R, cs * x.E - sn * y.E, cs * x.M - sn * y.M, cs * x.K - sn * y.K});
      if (b > 0 && c <= gy->numberOfCombinationData() && b <= gy->GetCombinationData(c)->numberOfReactionData())
        store(gy->GetCombinationData(c)->GetReactionData(b), y,
              {cs * y.R + sn * x.R, cs * y.E + sn * x.E, cs * y.M + sn * x.M, cs * y.K + sn * x.K});
    }
}

void UpdateHeadingAxialLoads(VeskCompMemberClass& m) {
  if (InputErrorCodes.Contains(icc_CalculationHalted)) return;
  // The results go into the applied factor headings; a member without them has nowhere to store
  // the loads.
  VeskCompAppliedLCFactorsCollectionClass* headings = m.appliedLCFactorsCollection();
  if (!headings) return;
  const LoadAxisTypeSet saved = m.currentAxis();
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    m.setCurrentAxis(axis);
    const VeskCompCalculationDataClass* g = SummaryAxisData(m, axis);
    const VeskCompLoadCaseCollectionClass* lc = g ? g->LCCollection() : nullptr;
    if (!lc) continue;
    // The points off the supports and the applied cases, the same for
    // every combination.
    std::vector<const VeskCompCheckPointClass*> points;
    // Points on a support are left out, as in the summary's own axial extremes.
    for (int i = 1; i <= g->numberOfCheckPoints(); ++i)
      if (const VeskCompCheckPointClass* p = g->GetCheckPoint(i); !m.FindMemberSupportOnDistance(p->distance()))
        points.push_back(p);
    std::vector<int> applied;
    for (int l = 1; l <= lc->numberOfLoadCases(); ++l)
      if (lc->GetLoadCase(l)->toApply()) applied.push_back(l);
    for (int c = 1; c <= lc->numberOfLoadCombinations(); ++c) {
      const VeskCompLoadCombinationDataClass* comb = lc->GetLoadCombination(c);
      if (!comb->appliedAxis()) continue;
      // These names are fixed and do not follow the member's design string, so both values are
      // formed for every member. The lists start at 0, so case l is read at l - 1.
      const std::vector<double> strength = CombinationCaseFactors(*lc, c, QStringLiteral("LS1"));
      const std::vector<double> service = CombinationCaseFactors(*lc, c, QStringLiteral("PS1"));
      // The applied cases the combination takes in either set.
      std::vector<int> taken;
      // A case stays if either set uses it; dropping one that only the service set takes would
      // falsify the elastic sum.
      for (int l : applied)
        if (strength[size_t(l - 1)] != 0 || service[size_t(l - 1)] != 0) taken.push_back(l);
      // Largest positive and most negative of each sum over the points.
      double actualPos = 0, actualNeg = 0, elasticPos = 0, elasticNeg = 0;
      for (const VeskCompCheckPointClass* p : points) {
        double actual = 0, elastic = 0;
        for (int l : taken) {
          const double a = SummaryApplied(*p, at_Axial, l);
          actual += a * strength[size_t(l - 1)];
          elastic += a * service[size_t(l - 1)];
        }
        // All four extremes start at 0, so a side that never occurs stays 0 and cannot win against
        // a real force.
        actualPos = std::max(actualPos, actual);
        actualNeg = std::min(actualNeg, actual);
        elasticPos = std::max(elasticPos, elastic);
        elasticNeg = std::min(elasticNeg, elastic);
      }
      // Headings are matched by combination name and not by number. A combination without a
      // heading is passed over.
      VeskCompLoadCombinationFactorsClass* heading = headings->GetLoadCombinationFactorsByName(comb->name());
      if (!heading) continue;
      // On equal size the negative force is taken: 12 and -12 give -12.
      const double actual = std::abs(actualNeg) >= actualPos ? actualNeg : actualPos;
      const double elastic = std::abs(elasticNeg) >= elasticPos ? elasticNeg : elasticPos;
      // Only a larger size replaces the stored value, so the Y pass can raise what X left but not
      // lower it.
      if (std::abs(actual) > std::abs(heading->actualAxialLoad())) heading->setActualAxialLoad(actual);
      if (std::abs(elastic) > std::abs(heading->elasticAxialLoad())) heading->setElasticAxialLoad(elastic);
    }
  }
  m.setCurrentAxis(saved);
}

// Reads the list stored by the last summary. It says nothing about passing: a member that failed
// with no check left out is still fully checked.
bool MemberFullyChecked(const VeskCompMemberClass& m) { return m.checksNotMade().isEmpty(); }
