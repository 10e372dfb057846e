/*
 * Turns the load cases of one member axis into shear, moment, deflection, axial force and
 * reactions. AnalyseMemberAxis puts the roof live load into the design values, builds the axis as
 * a beam with and without continuity, and then for each case to apply expands the loads into
 * units, solves them and adds the results to the check points' case records. Because results are
 * added to what the records hold, these must be clear before a fresh run. AnalyseCasesAt takes the
 * same route but returns shear and moment at given positions and leaves the check points alone.
 * Positions are member distances until the origin of the first span is subtracted for the beam.
 */
#include "MemberAxisAnalysis.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "AxisLoadUnits.h"
#include "BeamAnalysisError.h"
#include "BeamAxisRules.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskEvaluator.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"

namespace member_axis_analysis {

constexpr double kTol = 1e-6;  // mm: two positions closer are one

bool Halted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

// The type matches when it occurs as a run inside the letters, so "p " matches "AMP". The test for
// empty is needed because every string contains the empty one.
bool IsType(const VeskCompCalcLoadCaseClass& c, const char* letters) {
  const QString t = c.loadType().trimmed().toUpper();
  return !t.isEmpty() && QString::fromLatin1(letters).contains(t);
}

// Where the member's first span starts: the beam measures from there.
double AxisOrigin(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  const VeskCompMemberSpanClass* first = AxisSpan(member, axis, 1);
  return first ? first->IOnLength() : 0;
}

// Everything the steps below need for one case. The members are references, so it must not outlive
// the member, results or case it was made from. The points are 0-based here, while caseIndex stays
// 1-based.
struct AxisCase {
  VeskCompMemberClass& member;
  LoadAxisTypeSet axis;
  VeskCompCalculationDataClass& data;
  VeskCompCalcLoadCaseClass& loadCase;
  int caseIndex;
  bool drawing;
  double origin;
  QList<VeskCompBasicCheckPointClass*> points;
};

// Null when the action holds no data for this case; the writers below then skip the point.
InternalActionsLoadCaseDataClass* CaseRecord(VeskCompBasicCheckPointClass* p, ActionTypeSet type, int caseIndex) {
  const InternalActionsClass* a = p->SetInternalAction(type);
  return ItemWithin(caseIndex, a->numberOfLoadCaseData(), [&](int i) { return a->GetLoadCaseData(i); });
}

// Adds to the applied value, so several loads of one case, and the runs of axial force, build up
// in the same record.
void AddToRecord(VeskCompBasicCheckPointClass* p, ActionTypeSet type, int caseIndex, double value) {
  if (InternalActionsLoadCaseDataClass* r = CaseRecord(p, type, caseIndex)) r->setApplied(r->applied() + value);
}

// Axial force from point first to point last (0-based, inclusive).
void AddAxial(const AxisCase& c, int first, int last, double value) {
  for (int i = std::max(0, first); i <= last && i < c.points.size(); ++i)
    AddToRecord(c.points[i], at_Axial, c.caseIndex, value);
}

// The moment unit of a point moment, placed as the case's frame location
// asks: at the I node or J node only when it stands there, just inside a
// cantilever so the moment stays on it.
std::optional<double> MomentPosition(const ContinuousBeamAnalysisClass& beam, const VeskCompCalcLoadCaseClass& lc,
                                     double a) {
  for (int s = 0; s < beam.SpanCount(); ++s) {
    const double l = beam.SpanStart(s), m = beam.SpanEnd(s);
    if (a < l - kTol || a > m + kTol) continue;
    switch (lc.calcData.FrameLoadLocation) {
      case fllt_INode:
        if (std::fabs(a - l) > kTol) continue;
        return beam.IsCantilever(s) ? a + 0.001 : a;
      case fllt_JNode:
        if (std::fabs(a - m) > kTol) continue;
        return beam.IsCantilever(s) ? a - 0.001 : a;
      default:
        return a;
    }
  }
  return std::nullopt;
}

bool OnBeam(const ContinuousBeamAnalysisClass& beam, double a) {
  return a >= -kTol && a <= beam.MemberLength() + kTol;
}

// The load units of the case with positions from the beam's start.
std::vector<BeamLoadUnit> BeamUnits(const AxisCase& c, const ContinuousBeamAnalysisClass& beam) {
  std::vector<BeamLoadUnit> units;
  const VeskCompCalcLoadCaseClass& lc = c.loadCase;
  // Such a case puts nothing on the beam, yet its axial forces are still written by
  // AddPointAxialForces.
  if (lc.calcData.TransferAxial) return units;
  if (IsType(lc, "AMP")) {
    for (int i = 1; i <= lc.numberOfPointLoads(); ++i) {
      const CalcPointLoadSaveDataType& d = lc.GetPointLoad(i)->pointData;
      const double a = d.Ptloc - c.origin;
      if (!OnBeam(beam, a)) continue;
      if (std::fabs(d.PtL) > kTol) units.push_back(BeamLoadUnit::PointLoad(a, d.PtL));
      if (std::fabs(d.PtM) > kTol)
        if (const std::optional<double> at = MomentPosition(beam, lc, a))
          units.push_back(BeamLoadUnit::ConcentratedMoment(*at, d.PtM));
    }
  } else if (IsType(lc, "SU") && !lc.calcData.IsColumnSW) {
    // A column's self weight acts along the member, so it does not bend the beam and is left to
    // AddSegmentAxialForces.
    for (int i = 1; i <= lc.numberOfUDLData(); ++i) {
      const CalcUDLDataClass* s = lc.GetUDLData(i);
      double x1 = s->lStart() - c.origin, x2 = s->lEnd() - c.origin, w1 = s->wStart(), w2 = s->wEnd();
      // Also guards the division by x2 - x1 in the interpolation below.
      if (x2 - x1 <= kTol) continue;
      // Only the part on the member loads it.
      const auto at = [&](double x) { return w1 + (w2 - w1) * (x - x1) / (x2 - x1); };
      // The end values are interpolated at the cut. A segment from -500 to 1500 rising from 0 to 4
      // is cut to 0..1500, where it starts at 4 * 500 / 2000 = 1 and still ends at 4.
      const double a = std::max(x1, 0.0), b = std::min(x2, beam.MemberLength());
      if (b - a <= kTol) continue;
      units.push_back(BeamLoadUnit::Segment(a, b, at(a), at(b)));
    }
  }
  return units;
}

// The span goes along with the distance because a node belongs to two spans, whose shears there
// can differ. The index turns 0-based and is clamped, so a point with span index 0 is read on the
// first span.
std::vector<BeamCheckPoint> BeamPoints(const AxisCase& c, const ContinuousBeamAnalysisClass& beam) {
  std::vector<BeamCheckPoint> points;
  for (const VeskCompBasicCheckPointClass* p : c.points)
    points.push_back({std::clamp(p->spanIndex() - 1, 0, beam.SpanCount() - 1), p->distance() - c.origin});
  return points;
}

// Axial forces of point loads: from the point just after the load on.
void AddPointAxialForces(const AxisCase& c, int numberOfCases) {
  const VeskCompCalcLoadCaseClass& lc = c.loadCase;
  for (int u = 1; u <= lc.numberOfPointLoads(); ++u) {
    const CalcPointLoadSaveDataType& d = lc.GetPointLoad(u)->pointData;
    if (std::fabs(d.PtA) <= kTol) continue;
    const double a = d.Ptloc;
    for (int i = 0; i < c.points.size(); ++i) {
      const VeskCompBasicCheckPointClass* p = c.points[i];
      // distanceOrg ties a point to the position it was made for, while distance is where it
      // stands. Of points at 2000 and 2000.001 that both have distanceOrg 2000, a load at 2000
      // starts its run at the second.
      if (std::fabs(p->distanceOrg() - a) <= kTol && a < p->distance()) {
        AddAxial(c, i, int(c.points.size()) - 1, d.PtA);
        // Only the first such point starts a run; going on would add the same force again.
        break;
      }
    }
    if (a != 0 || c.points.isEmpty() || c.points[0]->distance() != 0) continue;
    // A load at the very start held by an axial case at the far end: its
    // force stands at the first point too, the other case's at the last.
    // The points after the first already carry it from above.
    const VeskCompCalcLoadCaseCollectionClass* cases = c.data.calcLCCollection();
    // Both positions are rounded to whole numbers before they are compared, so a member of 5999.7
    // matches an axial load located at 6000.
    const qint64 total = RoundHalfEven(c.points.isEmpty() ? 0 : c.member.memberLength());
    for (int k = std::min(c.caseIndex + 1, numberOfCases); k <= std::min(numberOfCases, cases->numberOfLoadCases()); ++k) {
      const VeskCompCalcLoadCaseClass* other = cases->GetLoadCase(k);
      if (!other || other->loadType() != QStringLiteral("A")) continue;
      bool ok = false;
      // The location must be a plain number; one written as an expression does not convert and the
      // case is passed over.
      const double where = other->location().trimmed().toDouble(&ok);
      if (!ok || RoundHalfEven(where) != total) continue;
      AddAxial(c, 0, 0, d.PtA);
      const double far = other->mag().trimmed().toDouble(&ok);
      // The other case's force goes into this case's record, and only when its magnitude is a
      // plain number. The first matching case ends the search.
      if (ok) AddAxial(c, int(c.points.size()) - 1, int(c.points.size()) - 1, far);
      break;
    }
  }
}

// Axial forces of distributed loads: a column's self weight, and the share
// along the member of a load inclined to it, carried to the laterally fixed
// support (or to the member's end).
void AddSegmentAxialForces(const AxisCase& c) {
  const VeskCompCalcLoadCaseClass& lc = c.loadCase;
  // The angle is taken relative to the member: a load angle equal to the pitch leaves no share
  // along the member, and the function returns unless the case is a column's self weight.
  const double angle = lc.calcData.LoadAngle - c.member.pitch();
  const bool inclined = std::fabs(angle) > kTol;
  if (!lc.calcData.IsColumnSW && !inclined) return;
  int fixedIndex = -1;  // 0-based point of the laterally fixed support
  for (int i = 1; i <= AxisSupportCount(c.member, c.axis); ++i) {
    const VeskCompMemberSupportClass* s = AxisSupport(c.member, c.axis, i);
    // The first laterally fixed support decides and later ones are not looked at. If no point was
    // made for it, the index stays 0 and the first point stands in.
    if (!s || !s->lateralFixed()) continue;
    fixedIndex = 0;
    for (int k = 0; k < c.points.size(); ++k)
      if (std::fabs(c.points[k]->distanceOrg() - s->distance()) <= kTol) {
        fixedIndex = k;
        break;
      }
    break;
  }
  const double sinD = std::sin(angle * M_PI / 180), cosD = std::cos(angle * M_PI / 180);
  const int n = int(c.points.size()), last = n - 1;
  // Each piece of load adds its force to a run of points: the runs are
  // summed as differences and written once, so the cost stays linear.
  std::vector<double> step(std::size_t(n) + 1, 0.0);
  // Counts the runs over each point. The running sum can keep a rounding residue after a run has
  // ended, and the count stops that residue from being written to points no run covers.
  std::vector<int> cover(std::size_t(n) + 1, 0);
  // A run of value 5 over points 2 to 4 adds 5 at entry 2 and takes it off at entry 5, so the
  // running sum reads 5 at points 2, 3 and 4. The extra entry in both vectors holds the end mark
  // of a run that reaches the last point.
  const auto addRun = [&](int first, int to, double value) {
    first = std::max(first, 0);
    to = std::min(to, last);
    if (first > to) return;
    step[std::size_t(first)] += value;
    step[std::size_t(to) + 1] -= value;
    ++cover[std::size_t(first)];
    --cover[std::size_t(to) + 1];
  };
  for (int u = 1; u <= lc.numberOfUDLData(); ++u) {
    const CalcUDLDataClass* s = lc.GetUDLData(u);
    const double x1 = s->lStart(), x2 = s->lEnd();
    if (x2 - x1 <= kTol) continue;
    const auto w = [&](double x) { return s->wStart() + (s->wEnd() - s->wStart()) * (x - x1) / (x2 - x1); };
    // Starting from 0 leaves out load before the member's start, and load beyond the last point
    // falls in no piece. The points must be in ascending order for the pieces to join without
    // overlap.
    double previous = 0;
    for (int i = 0; i < n; ++i) {
      const double x = c.points[i]->distance();
      // The piece of load between the previous point and this one.
      const double from = std::max(previous, x1), to = std::min(x, x2);
      previous = x;
      // Points at the same position, or off the segment, give no piece.
      if (to - from <= 0) continue;
      if (lc.calcData.IsColumnSW) {
        // The weight comes from the record of the span the point lies on; the segment gives only
        // the extent. A DesSW of 0.3 over 2000 takes 0.6 off this point and all after it.
        const SpanMaterialDataClass* record = SpanRecord(c.data, c.points[i]->spanIndex());
        const double weight = record ? record->basicData.DesSW * (to - from) / 1000 : 0;
        addRun(i, last, -weight);
        continue;
      }
      double force = sinD * (to - from) * (w(from) + w(to)) / 2000;  // kN/m x mm
      // With 2 kN/m over 1000 mm at 30 degrees, the force is 0.5 * 1000 * 4 / 2000 = 1 kN, and
      // dividing by the cosine gives 1.155. A load square to that has a cosine near zero and skips
      // the division.
      if (std::fabs(cosD) > kTol) force /= cosD;
      // The force runs between the piece and the support. With the support at point 0, a piece
      // ending at point 3 adds to points 1 to 3; with the support at point 5, it is subtracted
      // from points 3 to 5. Without a support it is subtracted from this point to the last.
      if (fixedIndex >= 0 && fixedIndex < i)
        addRun(fixedIndex + 1, i, force);
      else if (fixedIndex >= 0)
        addRun(i, fixedIndex, -force);
      else
        addRun(i, last, -force);
    }
  }
  double sum = 0;
  int covered = 0;
  // Turns the differences back into values, one write for each covered point.
  for (int i = 0; i < n; ++i) {
    sum += step[std::size_t(i)];
    covered += cover[std::size_t(i)];
    if (covered > 0) AddToRecord(c.points[i], at_Axial, c.caseIndex, sum);
  }
}

void RecordLoadHeights(const AxisCase& c) {
  const LoadHeightTypeSet height = c.loadCase.calcData.LoadHeightType;
  for (VeskCompBasicCheckPointClass* p : c.points) {
    CheckPointLoadCaseDataClass* r =
        ItemWithin(c.caseIndex, p->numberOfLoadCaseData(), [&](int i) { return p->GetLoadCaseData(i); });
    if (!r) continue;
    // Worked out afresh for each point, since one case can meet points both on and off a
    // cantilever. A load at the centre has no side to swap.
    LoadHeightTypeSet h = height;
    // A cantilever hangs the other way up: a load on its top acts on the
    // edge the root's bottom continues.
    if (p->pointData.IsOnCant && height != lht_Center) h = height == lht_Top ? lht_Bottom : lht_Top;
    r->loadCaseData.LoadHeightType = h;
  }
}

// The point loads standing exactly at a loaded point.
void RecordOriginalLoads(const AxisCase& c) {
  // These values are set, not added, so of two loads at one point the later stands. The comparison
  // uses distance rather than distanceOrg, so points set just beside the load do not take it.
  const VeskCompCalcLoadCaseClass& lc = c.loadCase;
  if (!IsType(lc, "AMP")) return;
  for (int u = 1; u <= lc.numberOfPointLoads(); ++u) {
    const CalcPointLoadSaveDataType& d = lc.GetPointLoad(u)->pointData;
    for (VeskCompBasicCheckPointClass* p : c.points) {
      if (!p->pointData.HasLoad || std::fabs(p->distance() - d.Ptloc) > kTol) continue;
      if (std::fabs(d.PtL) > kTol && !lc.calcData.TransferAxial)
        if (auto* r = CaseRecord(p, at_Shear, c.caseIndex)) r->setOriginal(d.PtL);
      if (std::fabs(d.PtM) > kTol)
        if (auto* r = CaseRecord(p, at_Moment, c.caseIndex)) r->setOriginal(d.PtM);
    }
  }
}

void AnalyseCaseOn(AxisCase& c, const ContinuousBeamAnalysisClass& beam,
                   const ContinuousBeamAnalysisClass* simple, int numberOfCases) {
  // Units and points are made once from the full beam and serve both beams, which have the same
  // spans. Result i belongs to point i, so the order of the points must not change in between.
  const std::vector<BeamLoadUnit> units = BeamUnits(c, beam);
  const std::vector<BeamCheckPoint> points = BeamPoints(c, beam);
  const BeamCaseResult full = beam.AnalyseUnits(units, points);
  // Deflection only: the continuity moves the member but its actions stay
  // those of simple spans.
  const BeamCaseResult actions = simple ? simple->AnalyseUnits(units, points) : full;
  for (int i = 0; i < c.points.size(); ++i) {
    VeskCompBasicCheckPointClass* p = c.points[i];
    AddToRecord(p, at_Deflect, c.caseIndex, full.Points[std::size_t(i)].Deflection);
    AddToRecord(p, at_Shear, c.caseIndex, actions.Points[std::size_t(i)].Shear);
    AddToRecord(p, at_Moment, c.caseIndex, actions.Points[std::size_t(i)].Moment);
  }
  // Reactions are taken in the calculation run only; a drawing run over the same cases would add
  // them a second time.
  if (!c.drawing)
    for (int j = 1; j <= c.data.numberOfReactions(); ++j) {
      const CalcReactionClass* reaction = c.data.GetReaction(j);
      LCCalcReactionDataClass* r =
          ItemWithin(c.caseIndex, reaction->numberOfLCData(), [&](int i) { return reaction->GetLCData(i); });
      // Reaction j belongs to support j of the beam, so reactions beyond the beam's supports, or
      // without data for this case, are passed over.
      if (!r || j > int(actions.Reactions.size())) continue;
      r->setLateralReaction(r->lateralReaction() + actions.Reactions[std::size_t(j - 1)]);
      r->setLateralMoment(r->lateralMoment() + actions.ReactionMoments[std::size_t(j - 1)]);
    }
  RecordOriginalLoads(c);
  RecordLoadHeights(c);
  AddPointAxialForces(c, numberOfCases);
  AddSegmentAxialForces(c);
}

// Empty until BuildBeams has answered true; the analysis dereferences both without a further test.
struct AxisBeams {
  std::optional<ContinuousBeamAnalysisClass> full, simple;
};

// Both beams of the axis; false with code 66 and the reason when the axis
// cannot be analysed.
bool BuildBeams(const VeskCompMemberClass& member, LoadAxisTypeSet axis, AxisBeams& beams) {
  try {
    beams.full.emplace(MemberBeamAxis(member, axis, true));
    beams.simple.emplace(MemberBeamAxis(member, axis, false));
    return true;
  } catch (const EBeamAnalysisError& e) {
    RegisterInputError(icc_CalculationHalted, e.message());
    return false;
  }
}

bool ExpandUnits(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCalcLoadCaseClass& lc, int caseIndex,
                 VariablesArray& values) {
  if (IsType(lc, "AMP")) {
    // ExpandPointLoads appends, so without this a repeated run would count every load twice. The
    // distributed segments are rebuilt by their own step.
    lc.ClearPointLoads();
    return ExpandPointLoads(member, axis, caseIndex, values);
  }
  if (IsType(lc, "SU")) return PrepareUniformLoads(member, axis, caseIndex, values);
  // A type outside both groups has no units, and the callers skip the case.
  return false;
}

void AnalyseOneCase(VeskCompMemberClass& member, LoadAxisTypeSet axis, VariablesArray& values, int caseIndex,
                    int numberOfCases, bool drawing, const AxisBeams& beams) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const VeskCompCalcLoadCaseCollectionClass* cases = data->calcLCCollection();
  VeskCompCalcLoadCaseClass* lc =
      ItemWithin(caseIndex, cases->numberOfLoadCases(), [&](int i) { return cases->GetLoadCase(i); });
  if (!lc) return;
  // A drawing run does not expand the loads but uses the units the case already holds, so the
  // calculation run has to come first.
  if (!drawing && !ExpandUnits(member, axis, *lc, caseIndex, values)) return;
  AxisCase c{member, axis, *data, *lc, caseIndex, drawing, AxisOrigin(member, axis), {}};
  for (int i = 1; i <= CheckPointCount(*data, drawing); ++i) c.points.append(CheckPointAt(*data, drawing, i));
  if (c.points.isEmpty()) {
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("Calculation points not defined\r\nor are erroneous in "
                                      "VeskCompCalculationAPLD.1759"));
    return;
  }
  const bool deflectionOnly = lc->calcData.DistributeDeflectionOnly;
  // A null simple beam tells AnalyseCaseOn to take shear, moment and reactions from the full beam
  // as well.
  AnalyseCaseOn(c, *beams.full, deflectionOnly ? &*beams.simple : nullptr, numberOfCases);
}

}  // namespace member_axis_analysis

BeamAxisData MemberBeamAxis(const VeskCompMemberClass& member, LoadAxisTypeSet axis, bool continuity) {
  BeamAxisData beam;
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  for (int j = 1; j <= AxisSpanCount(member, axis); ++j) {
    const VeskCompMemberSpanClass* s = AxisSpan(member, axis, j);
    BeamSpanData span;
    span.Length = s->JOnLength() - s->IOnLength();
    // A span without a record keeps the default stiffness but is still added, so that beam spans
    // keep the same order and number as the member's.
    if (const SpanMaterialDataClass* r = data ? SpanRecord(*data, j) : nullptr) {
      const auto& b = r->basicData;
      // A NumberOf of 0 counts as 1, which keeps the stiffness from becoming zero; 2 doubles it.
      span.EI = b.YMod * b.Ixx * std::max(1, int(b.NumberOf));
      const BasicWorkStressClass* ws = j <= data->numberOfCommonSpanData() ? data->GetBasicWS(j) : nullptr;
      if (b.MaterialType == smt_Timber && ws && ws->workStressData.GBird >= 1e-6) span.GBird = ws->workStressData.GBird;
    }
    beam.Spans.push_back(span);
  }
  // Supports go in list order, which is what lets reaction j be matched to support j later. Types
  // other than free and fixed are treated as pinned.
  for (int i = 1; i <= AxisSupportCount(member, axis); ++i) {
    switch (AxisSupport(member, axis, i)->actualSupportType()) {
      case mst_Free: beam.Supports.push_back(BeamSupportKind::Free); break;
      case mst_Fixed: beam.Supports.push_back(BeamSupportKind::Fixed); break;
      default: beam.Supports.push_back(BeamSupportKind::Pinned); break;
    }
  }
  beam.ContinuesBeam = continuity && member.compData.ContinuesBeam;
  // A frame member's cantilever moments come from the frame's analysis.
  beam.CantileverRootMoments = continuity && member.frameModel() == nullptr;
  return beam;
}

// Runs one case with the caller's design values as they stand: it neither works out the roof live
// load nor sets the current axis, and it does not look at ToApply.
void AnalyseLoadCase(LoadAxisTypeSet axis, const VeskSystemDataClass*, VeskCompMemberClass& member,
                     VariablesArray& designValues, int caseIndex, int numberOfCases, bool drawing) {
  using namespace member_axis_analysis;
  AxisBeams beams;
  if (!BuildBeams(member, axis, beams)) return;
  AnalyseOneCase(member, axis, designValues, caseIndex, numberOfCases, drawing, beams);
}

void AnalyseMemberAxis(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                       bool drawing, VeskProgressClass*) {
  using namespace member_axis_analysis;
  member.setCurrentAxis(axis);
  VariablesArray values = member.designVariables();
  // The roof live load must be in the values before any case is expanded, because magnitudes can
  // refer to it. A drawing run evaluates no magnitudes and does without.
  if (!drawing) ApplyRoofLiveLoadByArea(axis, member, values);
  AxisBeams beams;
  if (!BuildBeams(member, axis, beams)) return;
  const VeskCompCalcLoadCaseCollectionClass* cases = AxisCalculationData(member, axis)->calcLCCollection();
  const int n = cases->numberOfLoadCases();
  // The halt is tested before every case, so an error recorded by one case ends the run and leaves
  // the later cases unsolved.
  for (int i = 1; i <= n && !Halted(); ++i)
    if (cases->GetLoadCase(i)->calcData.ToApply) AnalyseOneCase(member, axis, values, i, n, drawing, beams);
  // Restraint selections are reset after a calculation run only; a drawing run leaves them as they
  // are.
  if (drawing) return;
  for (int list = 1; list <= 4; ++list)
    for (int i = 1; i <= member.GetNumberOfRestraints(list); ++i)
      if (VeskCompMemberRestraintClass* r = member.GetRestraint(i, list)) r->setSelected(false);
}

AxisCaseActions AnalyseCasesAt(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                               const QList<LoadCheckPosition>& positions) {
  using namespace member_axis_analysis;
  AxisCaseActions out;
  member.setCurrentAxis(axis);
  VariablesArray values = member.designVariables();
  ApplyRoofLiveLoadByArea(axis, member, values);
  AxisBeams beams;
  if (!BuildBeams(member, axis, beams)) return out;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const VeskCompCalcLoadCaseCollectionClass* cases = data->calcLCCollection();
  const double origin = AxisOrigin(member, axis);
  std::vector<BeamCheckPoint> points;
  for (const LoadCheckPosition& p : positions)
    points.push_back({std::clamp(p.spanIndex - 1, 0, beams.full->SpanCount() - 1), p.distance - origin});
  const int n = cases->numberOfLoadCases();
  // One entry per case, so index i - 1 stays case i even when a case is skipped and its lists
  // remain empty. If the beams cannot be built, the result has no entries at all.
  out.shear.resize(std::size_t(std::max(n, 0)));
  out.moment.resize(out.shear.size());
  for (int i = 1; i <= n && !Halted(); ++i) {
    VeskCompCalcLoadCaseClass* lc = cases->GetLoadCase(i);
    // Expanding rewrites the units stored in the case itself, so this is not a read-only query of
    // the member.
    if (!lc->calcData.ToApply || !ExpandUnits(member, axis, *lc, i, values)) continue;
    const AxisCase c{member, axis, *data, *lc, i, false, origin, {}};
    // Deflection is not returned here, so a deflection-only case can go straight to the simple
    // beam, the one AnalyseCaseOn takes its actions from.
    const ContinuousBeamAnalysisClass& beam = lc->calcData.DistributeDeflectionOnly ? *beams.simple : *beams.full;
    const BeamCaseResult r = beam.AnalyseUnits(BeamUnits(c, *beams.full), points);
    for (const BeamActions& p : r.Points) {
      out.shear[std::size_t(i - 1)].push_back(p.Shear);
      out.moment[std::size_t(i - 1)].push_back(p.Moment);
    }
  }
  return out;
}

namespace member_axis_analysis {

// The magnitudes of the case at its positions, each with the values of its
// span; a single value stands for both ends.
QList<double> MagnitudesAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const QString& magnitude,
                           const QList<LoadCheckPosition>& positions, VariablesArray& values) {
  QString text = magnitude.trimmed();
  if (text.startsWith(QLatin1Char('A'), Qt::CaseInsensitive)) text = text.mid(1);
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  QList<double> out;
  for (int i = 0; i < positions.size(); ++i) {
    // Loads the span's values into the caller's array before parsing, so the array is left with
    // those of the last position's span.
    if (const SpanMaterialDataClass* r = SpanRecord(*data, positions[i].spanIndex)) r->UpdateDesignVals(values);
    ParseresultRec parsed;
    const int n = ParseExpression(text, values, parsed, false);
    // Positions beyond the last value reuse it: with two values and three positions, the third
    // takes the second value. Text that yields no value counts as 0.
    const double v = n > 0 ? ExpressionTokenValue(std::min(i + 1, n), parsed) : 0;
    out.append(std::isfinite(v) ? v : 0);
  }
  return out;
}

}  // namespace member_axis_analysis

void ApplyRoofLiveLoadByArea(LoadAxisTypeSet axis, VeskCompMemberClass& member, VariablesArray& designValues) {
  using namespace member_axis_analysis;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  // Declared outside the loop, so the area adds up over the cases and each load is worked out from
  // the total so far.
  double area = 0;  // m²
  data->editSummary().CalculatedRLLarea = 0;
  // Turns lengths along the slope into plan lengths: at a pitch of 60 degrees, half of the length
  // counts.
  const double c = std::cos(member.pitch() * M_PI / 180);
  const LoadCheckMember loadMember = LoadCheckMemberOf(member, axis);
  const VeskCompCalcLoadCaseCollectionClass* cases = data->calcLCCollection();
  for (int k = 1; k <= cases->numberOfLoadCases(); ++k) {
    VeskCompCalcLoadCaseClass* lc = cases->GetLoadCase(k);
    const QString mag = lc->mag().toUpper();
    if (!lc->calcData.ToApply || (!mag.contains(QStringLiteral("RLL")) && !mag.contains(QStringLiteral("RLS"))))
      continue;
    // With both at 1 the magnitude is the area carried per kPa.
    designValues[RLL] = 1;
    designValues[RLS] = 1;
    bool spanCase = false;
    QList<LoadCheckPosition> positions;
    const LoadCheckCase check{lc->location(), lc->loadType(), lc->mag(), lc->calcData.LocationAlong};
    // When the positions cannot be worked out, the area stays as the earlier cases left it and the
    // load is still computed from it.
    if (IsType(*lc, "APSU") && AddLoadCaseCheckPositions(loadMember, check, designValues, positions, false)) {
      double span = 0;
      if (member.compData.ContinuesBeam) {
        span = designValues[SPN];
      } else {
        for (int s = SPAN1; s <= SPAN9; ++s) span = std::max(span, designValues[s]);
      }
      // A level member with a span of 6000 and an SPC of 600 gives 6000 * 600 / 1e6 = 3.6 m².
      const double spanArea = c * span * designValues[SPC] / 1e6;
      if (IsType(*lc, "AP")) {
        // Both values are held at 1 while the area is read off, so that they do not scale it, and
        // are put back afterwards.
        const double g42 = designValues[G42], g45 = designValues[G45];
        designValues[G42] = designValues[G45] = 1;
        for (double v : MagnitudesAt(member, axis, lc->mag(), positions, designValues)) area += v * c;
        designValues[G42] = g42;
        designValues[G45] = g45;
      } else {
        // The trapezoid sum below needs ascending positions, and the magnitudes are evaluated
        // after the sort so that v[i] belongs to positions[i].
        std::stable_sort(positions.begin(), positions.end(),
                         [](const LoadCheckPosition& a, const LoadCheckPosition& b) { return a.distance < b.distance; });
        // A single position means the load runs on to the member's end, which supplies the second
        // position the sum needs.
        if (positions.size() < 2) positions.append(LoadCheckPosition{loadMember.length, loadMember.length,
                                                                     int(loadMember.spans.size()), false, false});
        const QList<double> v = MagnitudesAt(member, axis, lc->mag(), positions, designValues);
        for (int i = 0; i + 1 < positions.size(); ++i)
          area += c * (positions[i + 1].distance - positions[i].distance) / 1000 * (v[i] + v[i + 1]) / 2;
        // Without continuity the span area replaces the sum, including what earlier cases had
        // added.
        if (!member.compData.ContinuesBeam) area = spanArea;
      }
      // A magnitude with RLS counts at least the span area. With 2.5 m² summed and a span area of
      // 3.6 m², 3.6 is used and the load goes to RLS alone.
      if (mag.contains(QStringLiteral("RLS")) && spanArea > area) {
        area = spanArea;
        spanCase = true;
      }
    }
    const double load = RoofLiveLoad(0, area);
    if (spanCase) {
      designValues[RLS] = load;
    } else {
      designValues[RLL] = load;
      designValues[RLS] = load;
    }
    // Written for every matching case, so the summary ends with the area and load of the last one.
    data->editSummary().CalculatedRLLarea = area;
    data->editSummary().CalculatedRLL = load;
  }
}
