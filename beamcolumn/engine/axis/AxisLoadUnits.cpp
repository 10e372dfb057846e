/*
 * Turns a load case's location and magnitude text into the numeric loads an axis is analysed for:
 * ExpandPointLoads gives point loads, axial loads and moments, and PrepareUniformLoads gives
 * distributed segments. Both first resolve the text to check positions sorted along the spans,
 * then evaluate the magnitudes with the design values of the span concerned. The caller's
 * designValues array is shared working state: span values and load-sharing factors are written
 * into it just before an expression is read, so refreshing must come before evaluating.
 * Distributed loads take their positions in pairs, or as a chain when there is one magnitude per
 * position. Results are added to the load case itself, and bad positions are reported through
 * RegisterInputError.
 */
#include "AxisLoadUnits.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "LoadMagnitudeTexts.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskEvaluator.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"

namespace axis_load_units {

const QString kSameLocationText = QStringLiteral(
    "The start and end locations for a UDL are set to the same location.\r\nPlease check the locations of all "
    "UDL's");

// Empty parts are dropped, so "5  3" with two spaces still counts as two magnitudes. The counts
// taken from this list decide how magnitudes are matched to positions.
QStringList Items(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Positions within 1e-6 of each other in one span compare as equal, and the stable sort leaves
// them in the order they were added. A step in a load relies on this, since magnitudes are matched
// to positions by their place in the list.
void SortBySpanAndDistance(QList<LoadCheckPosition>& list) {
  std::stable_sort(list.begin(), list.end(), [](const LoadCheckPosition& a, const LoadCheckPosition& b) {
    if (a.spanIndex != b.spanIndex) return a.spanIndex < b.spanIndex;
    return a.distance < b.distance - 1e-6;
  });
}

// Without a record for the span the array keeps whatever the previous call left in it.
void RefreshSpanValues(const VeskCompCalculationDataClass& data, int span, VariablesArray& values) {
  if (const SpanMaterialDataClass* record = SpanRecord(data, span)) record->UpdateDesignVals(values);
}

VeskCompCalcLoadCaseClass* CalcLoadCase(const VeskCompCalculationDataClass& data, int i) {
  const VeskCompCalcLoadCaseCollectionClass* cases = data.calcLCCollection();
  return ItemWithin(i, cases->numberOfLoadCases(), [&](int k) { return cases->GetLoadCase(k); });
}

LoadCheckCase CheckCaseOf(const VeskCompCalcLoadCaseClass& c) {
  return LoadCheckCase{c.location(), c.loadType(), c.mag(), c.calcData.LocationAlong};
}

// The load-sharing factor the magnitude names (G42, G43 or G45, in that
// order), written into its design value.
void ApplyLoadSharing(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                      const VeskCompCalcLoadCaseClass& c, VariablesArray& values) {
  // The type is tested as a substring of "APSU", and an empty string is contained in every string,
  // hence the separate isEmpty test. A magnitude containing "~G4" is left alone.
  const QString type = c.loadType().toUpper();
  const QString mag = c.mag().toUpper();
  if (!member.compData.ApplyLoadSharing || !QStringLiteral("APSU").contains(type) || type.isEmpty() ||
      mag.contains(QStringLiteral("~G4")))
    return;
  const struct {
    const char* word;
    ReductionTypeSet kind;
    Variables code;
  } kinds[] = {{"G42", rt_G42, G42}, {"G43", rt_G43, G43}, {"G45", rt_G45, G45}};
  // The first name found ends the search even when it has no reduction entry, in which case the
  // design value stays as it was.
  for (const auto& k : kinds) {
    if (!mag.contains(QLatin1String(k.word))) continue;
    if (const LoadReductionDataClass* entry = data.loadReduction()->FindDataForType(k.kind))
      values[k.code] = entry->reductionData.G;
    return;
  }
}

}  // namespace axis_load_units

// Adds one point load to the case for each position marked as loaded. An unknown load case counts
// as nothing to do and returns true, where PrepareUniformLoads returns false. The axis must
// already have its calculation data. No earlier point loads are cleared here, so that is left to
// the caller.
bool ExpandPointLoads(VeskCompMemberClass& member, LoadAxisTypeSet axis, int loadCaseIndex,
                      VariablesArray& designValues) {
  using namespace axis_load_units;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  VeskCompCalcLoadCaseClass* c = CalcLoadCase(*data, loadCaseIndex);
  if (!c) return true;
  const LoadCheckMember loadMember = LoadCheckMemberOf(member, axis);
  const QString type = c->loadType().toUpper();
  QList<LoadCheckPosition> list;
  if (type == QStringLiteral("A") && c->location().trimmed().isEmpty()) {
    // An axial load without a location acts at the member's start: its
    // positions carry the load, or it would be lost.
    const int last = AddCheckPositionOnSpans(loadMember, list, false, 0);
    for (int i = 0; i <= last; ++i) list[i].hasLoad = true;
  } else {
    AddLoadCaseCheckPositions(loadMember, CheckCaseOf(*c), designValues, list, false);
  }
  if (list.isEmpty()) AddCheckPositionOnSpans(loadMember, list, false, 0);
  SortBySpanAndDistance(list);
  ApplyLoadSharing(member, *data, *c, designValues);
  QString text = c->magnitude();
  // Text from the first apostrophe on is cut off before the items are stored with the loads. The
  // numeric values come from mag() instead, not from this text.
  if (const qsizetype quote = text.indexOf(QLatin1Char('\'')); quote >= 0) text = text.left(quote);
  const QStringList textItems = Items(text.toUpper());
  const int magItems = int(Items(c->mag()).size());
  const double rotation = member.memberRotation() * M_PI / 180;
  // The squared cosine and sine add up to 1, so the two axes share an eccentric load's moment
  // between them. At 30 degrees of rotation the factor is 0.75 with SameAxis set and 0.25 without.
  // A 10 kN load at 0.2 m then gives -1.5 kNm and -0.5 kNm.
  const double c2 = std::pow(c->calcData.SameAxis ? std::cos(rotation) : std::sin(rotation), 2);
  for (int i = 1; i <= list.size(); ++i) {
    const LoadCheckPosition& p = list[i - 1];
    if (!p.hasLoad) continue;
    // Positions beyond the last magnitude reuse it: two magnitudes over four positions give k = 1,
    // 2, 2, 2. The index counts unloaded positions too, and stays at 1 when there is no magnitude
    // text.
    const int k = std::max(1, std::min(i, magItems));
    CalcPointLoadClass* load = c->CreateAndAddPointLoad();
    CalcPointLoadSaveDataType& d = load->pointData;
    d.Ptloc = p.distanceOrg;
    d.PtlocOrig = p.distanceOrg - c->calcData.LocationAdj;
    load->setMagnitude(k <= textItems.size() ? textItems[k - 1] : QString());
    load->setLoadType(c->loadType());
    d.LoadAngle = c->calcData.LoadAngle;
    d.LoadHeightType = c->calcData.LoadHeightType;
    d.HOffsetType = c->calcData.HOffsetType;
    d.VOffsetType = c->calcData.VOffsetType;
    d.GlobalOffset = c->calcData.GlobalOffset;
    d.EndOffset = c->calcData.EndOffset;
    // Must come before ReadMagnitudeToken, which evaluates the magnitude with these values;
    // otherwise the previous position's span would supply them.
    RefreshSpanValues(*data, p.spanIndex, designValues);
    double eccentricity = 0, value = 0;  // m, kN or kNm
    ReadMagnitudeToken(k, c->mag(), c->loadType(), designValues, eccentricity, value);
    if (type == QStringLiteral("P") || type == QStringLiteral("A")) d.PtM = -value * eccentricity * c2;
    if (type == QStringLiteral("P")) {
      d.PtL = value;
      // With a pitch of 30 degrees, a load angle of 0 and a value of 10 kN, the axial part is 10 /
      // 0.866 * 0.5 = 5.77 kN. It is zero when the load angle equals the pitch.
      const double pitch = member.pitch() * M_PI / 180;
      const double cosPitch = std::cos(pitch);
      // A vertical load on a sloping member also pushes along it; a member
      // standing upright has no such share to divide out.
      if (std::fabs(member.pitch() - d.LoadAngle) > 1e-6 && std::fabs(cosPitch) > 1e-9)
        d.PtA = value / cosPitch * std::sin(pitch - d.LoadAngle * M_PI / 180);
    } else if (type == QStringLiteral("A")) {
      d.PtA = value;
    } else if (type == QStringLiteral("M")) {
      d.PtM = value;
    }
  }
  return true;
}

// Orders the ends so that the start never lies after the end, each magnitude moving with its
// position. A at 3000 with 5 and B at 1000 with 2 become a start at 1000 with 2 and an end at 3000
// with 5. Note that the B arguments come before the A ones. Ends closer than 1e-6 register an
// error and return false, though the segment has been filled in by then.
bool SetUniformLoadSegment(CalcUDLDataClass& segment, int caseNumber, double magnitudeB, double magnitudeA,
                           double positionB, double positionA) {
  const bool aFirst = positionA <= positionB;
  segment.setLStart(aFirst ? positionA : positionB);
  segment.setLEnd(aFirst ? positionB : positionA);
  segment.setWStart(aFirst ? magnitudeA : magnitudeB);
  segment.setWEnd(aFirst ? magnitudeB : magnitudeA);
  if (std::fabs(segment.lEnd() - segment.lStart()) >= 1e-6) return true;
  RegisterInputError(icc_CalculationHalted, axis_load_units::kSameLocationText +
                                                QStringLiteral(" for Base Case = ") + QString::number(caseNumber));
  return false;
}

namespace axis_load_units {

// What the build steps share for one load case. It holds references, so it must not outlive the
// caller's objects, and changes to values reach the caller's array. parseMessage keeps the first
// parse error met.
struct UniformBuild {
  VeskCompMemberClass& member;
  LoadAxisTypeSet axis;
  VeskCompCalculationDataClass& data;
  VeskCompCalcLoadCaseClass& loadCase;
  int caseNumber;
  VariablesArray& values;
  QString parseMessage;
};

// The two magnitudes of the segment from a to b, with the values of the
// span holding its middle.
bool EvaluateUniformLoadMagnitude(UniformBuild& b, double a, double c, double& start, double& end) {
  const QString type = b.loadCase.loadType().toUpper();
  const LoadReductionDataClass* g43 = b.data.loadReduction()->FindDataForType(rt_G43);
  if (b.member.compData.ApplyLoadSharing && (type == QStringLiteral("S") || type == QStringLiteral("U")) &&
      b.loadCase.mag().toUpper().contains(QStringLiteral("G43")) && g43) {
    b.values[PLL] = g43->reductionData.PLL;
    b.values[G43] = g43->reductionData.G;
  } else {
    // Neutral values are written rather than skipped, because the array is shared and a factor
    // from an earlier case would otherwise carry over into this one.
    b.values[PLL] = 0;
    b.values[G43] = 1;
  }
  if (b.values[G43] <= 0) b.values[G43] = 1;
  // The middle is used because an end may sit on a support, where two spans meet. A segment from
  // 4000 to 9000 is looked up at 6500.
  const int span = AxisSpanIndexAt(b.member, b.axis, (a + c) / 2);
  if (span < 1) return false;
  RefreshSpanValues(b.data, span, b.values);
  // A column's self weight is its section's weight along it, whatever its
  // text ("SW*spn" would read kN/m times millimetres): what it draws and
  // prints is that weight; its axial force comes from the same weight.
  if (b.loadCase.calcData.IsColumnSW) {
    start = end = b.values[SW];
    return std::isfinite(start);
  }
  ParseresultRec parsed;
  const int n = ParseExpression(b.loadCase.mag(), b.values, parsed, false);
  if (n < 1) {
    if (b.parseMessage.isEmpty()) b.parseMessage = parsed.ParsErrMsg;
    return false;
  }
  // A single magnitude makes the segment uniform. Just the first two are read here;
  // BuildUniformLoadSegments handles longer texts itself.
  start = ExpressionTokenValue(1, parsed);
  end = n >= 2 ? ExpressionTokenValue(2, parsed) : start;
  return std::isfinite(start) && std::isfinite(end);
}

// A segment from position i to j (0-based) with the given magnitudes; one
// whose ends coincide is not kept.
bool AddSegment(UniformBuild& b, const QList<LoadCheckPosition>& list, int i, int j, double wi, double wj) {
  // The segment is built aside and copied into the load case once its extent is accepted, so a
  // rejected one leaves nothing behind.
  CalcUDLDataClass segment(nullptr);
  if (!SetUniformLoadSegment(segment, b.caseNumber, wj, wi, list[j].distance, list[i].distance)) return false;
  b.loadCase.CreateAndAddUDLData()->udlData = segment.udlData;
  return true;
}

// A segment whose magnitudes come from evaluating the text for its extent.
bool AddEvaluatedSegment(UniformBuild& b, const QList<LoadCheckPosition>& list, int i, int j) {
  double wi = 0, wj = 0;
  // A magnitude that cannot be evaluated loads nothing and the build goes
  // on; only the positions can fail it.
  if (!EvaluateUniformLoadMagnitude(b, list[i].distance, list[j].distance, wi, wj)) return true;
  return AddSegment(b, list, i, j, wi, wj);
}

// Compares each later span with the first, so a single span gives true.
bool SpansShareMaterial(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  if (member.applyMaterialToAllSpans()) return true;
  const VeskCompMemberSpanClass* first = AxisSpan(member, axis, 1);
  for (int j = 2; j <= AxisSpanCount(member, axis); ++j)
    if (!first->materialData()->HasSameMaterial(AxisSpan(member, axis, j)->materialData())) return false;
  return true;
}

// Returns false for unusable positions, not for a magnitude that fails to evaluate. The first
// segment is made separately, and the number of magnitudes then decides how the rest are formed.
bool BuildUniformLoadSegments(UniformBuild& b) {
  const LoadCheckMember loadMember = LoadCheckMemberOf(b.member, b.axis);
  QList<LoadCheckPosition> list;
  if (!AddLoadCaseCheckPositions(loadMember, CheckCaseOf(b.loadCase), b.values, list, false))
    b.loadCase.calcData.ToApply = false;
  if (!list.isEmpty()) {
    // The member's end closes the last pair when the positions are odd in number: a lone 1000 on a
    // 6000 member loads 1000 to 6000. After an even number it is a spare that the pair loops pass
    // over.
    AddCheckPositionOnSpans(loadMember, list, false, loadMember.length);
    SortBySpanAndDistance(list);
  }
  const QString mag = b.loadCase.mag();
  if (mag.toUpper().contains(QStringLiteral("SW")) && !SpansShareMaterial(b.member, b.axis)) {
    // Each piece of self weight takes its own span's section.
    const QList<LoadCheckPosition> pairs = list;
    for (int p = 0; p + 1 < pairs.size(); p += 2)
      for (int j = 1; j < loadMember.spans.size(); ++j) {
        const double end = loadMember.spans[j - 1].jOnLength;
        if (end > pairs[p].distance + 1e-6 && end < pairs[p + 1].distance - 1e-6)
          AddCheckPositionOnSpans(loadMember, list, false, end);
      }
    SortBySpanAndDistance(list);
  }
  const int n = int(Items(mag).size());
  if (list.size() < 2) {
    RegisterInputError(icc_CalculationHalted, kSameLocationText);
    return false;
  }
  double w1 = 0, w2 = 0;
  const bool firstOk = EvaluateUniformLoadMagnitude(b, list[0].distance, list[1].distance, w1, w2);
  if (firstOk && !AddSegment(b, list, 0, 1, w1, w2)) return false;
  const bool separate = b.loadCase.loadType().toUpper() == QStringLiteral("S");
  if (n > 2 && !separate) {
    // One magnitude per position: a straight line between successive ones,
    // two positions at one place being a step in the load.
    ParseresultRec parsed;
    // The whole text is parsed once, with the span values left in the array by the first segment's
    // evaluation.
    if (ParseExpression(mag, b.values, parsed, false) < 1) return true;
    // Magnitudes 2 5 3 1 at 0, 2000, 2000 and 5000: the first segment runs from 2 to 5. At g = 2
    // the next two positions coincide, so f = 1 skips the step and a segment from 3 to 1 covers
    // 2000 to 5000. Without the skip, a segment of no length would fail the build.
    for (int g = 2; g <= n - 1 && g <= list.size() - 1;) {
      const int f = std::fabs(list[g - 1].distance - list[g].distance) <= 1e-6 ? 1 : 0;
      if (g + f + 1 > list.size()) break;
      if (!AddSegment(b, list, g + f - 1, g + f, ExpressionTokenValue(g + f, parsed),
                      ExpressionTokenValue(g + f + 1, parsed)))
        return false;
      g += f + 1;
    }
  } else if (n > 2) {
    // One magnitude pair per position pair.
    if (n % 2 != 0 || list.size() < n) return true;
    ParseresultRec parsed;
    if (ParseExpression(mag, b.values, parsed, false) < 1) return true;
    // Pair 1 is already in place. For j = 2 the positions at indexes 2 and 3 take magnitudes 3 and
    // 4.
    for (int j = 2; j <= n / 2; ++j) {
      if (std::fabs(list[2 * j - 2].distance - list[2 * j - 1].distance) <= 1e-6) {
        RegisterInputError(icc_CalculationHalted, kSameLocationText);
        return false;
      }
      if (!AddSegment(b, list, 2 * j - 2, 2 * j - 1, ExpressionTokenValue(2 * j - 1, parsed),
                      ExpressionTokenValue(2 * j, parsed)))
        return false;
    }
  } else if (firstOk) {
    // One or two magnitudes repeat on each further pair, evaluated again so that span-dependent
    // values such as SW follow the pair's own span. A pair with coinciding ends stops the loop,
    // keeping the segments already added.
    for (int p = 2; p + 1 < list.size(); p += 2)
      if (!AddEvaluatedSegment(b, list, p, p + 1)) break;
  }
  return true;
}

}  // namespace axis_load_units

bool PrepareUniformLoads(VeskCompMemberClass& member, LoadAxisTypeSet axis, int loadCaseIndex,
                         VariablesArray& designValues) {
  using namespace axis_load_units;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  VeskCompCalcLoadCaseClass* c = CalcLoadCase(*data, loadCaseIndex);
  if (!c) return false;
  // Old segments go first, so preparing a case again replaces its segments instead of adding to
  // them. They stay cleared if the build then fails at its first position.
  c->ClearUDLData();
  UniformBuild build{member, axis, *data, *c, loadCaseIndex, designValues, QString()};
  if (BuildUniformLoadSegments(build)) return true;
  RegisterInputError(icc_CalculationHalted, build.parseMessage +
                                                QStringLiteral(" in Uniform Load Formula (Base Load Case Number = ") +
                                                QString::number(loadCaseIndex) + QStringLiteral(")"));
  return false;
}
