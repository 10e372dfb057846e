// The member's derived geometry and the predicates read from it: pitch
// factors, points along the member, grid offsets, torsional restraint, the
// applied deflection limit and load-sharing references.
#include <cmath>

#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberHole.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompSupport.h"
#include "MemberRestraintData.h"
#include "CombinationReactionData.h"
#include "CalculationCombinationData.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskMaths.h"
#include "MemberSpanTimberData.h"
#include "TimberMaterial.h"

namespace {
// One hook for the whole program, empty until SetCompDesignVariablesUpdate fills it.
// UpdateMemberDesignVariables tests it before the call, so a member works without one.
CompDesignVariablesUpdate g_CompDesignVariablesUpdate = nullptr;
}  // namespace

// A second call replaces the first hook, and nullptr turns the update off again for all members at
// once.
void SetCompDesignVariablesUpdate(CompDesignVariablesUpdate update) { g_CompDesignVariablesUpdate = update; }

// The cosine of the current pitch, by its size: a beam's span texts are
// horizontal lengths, a column's its height (the pitch is its lean from
// upright, so the length runs on smoothly through 90 degrees, and one past
// upright leans back the other way). Where it is 0 (a column lying flat, or
// a beam at 90 degrees, within CosDeg's tolerance) a span text is the
// length itself.
double VeskCompMemberClass::DCosPitch() const {
  // The size alone is taken, so a pitch of 120 degrees gives 0.5 just as 60 degrees does. The
  // direction comes back in LayoutOffset through the sign of the tangent.
  const double c = std::fabs(CosDeg(currentPitch()));
  // The result is never 0, so it can be divided by as well as multiplied with.
  return c == 0 ? 1 : c;
}

// Both ends allow 1e-6, so a distance that picked up rounding on its way still counts as on the
// member: with a length of 6000, 6000.0000005 passes and 6000.00001 does not.
bool VeskCompMemberClass::IsDistanceOnMember(double d) const {
  return d >= -1e-6 && d <= memberLength() + 1e-6;
}

// The direction of currentPitch; a column's, laid out along X, is then
// turned down (a quarter turn clockwise), as the nodes are.
TPoint3D VeskCompMemberClass::LayoutOffset(double d) const {
  // b is the run and y the rise over that run. A beam at 30 degrees with d = 1000 gives b = 866
  // and y = 500; at 120 degrees b stays positive at 500 and y becomes -866.
  const double b = d * DCosPitch();
  const double y = TanDeg(currentPitch()) * b;
  // The quarter turn maps (b, y) to (y, -b), so a column of pitch 0 runs straight down: d = 1000
  // gives (0, -1000).
  return compData.IsColumn ? MakePoint3D(y, -b, 0) : MakePoint3D(b, y, 0);
}

TPoint3D VeskCompMemberClass::PointAlongMember(double d) const {
  return AddPoint3D(INode() ? INode()->point() : TPoint3D{}, LayoutOffset(d));
}

// Works from the stored pitch and not from currentPitch, and adds no node, so the point is
// relative to the member's start. At 30 degrees and d = 1000 a beam gives (866, 500) and a column
// (500, -866).
QPointF VeskCompMemberClass::GetDoublePointOnDistance(double d) const {
  const double P = compData.Pitch;
  return compData.IsColumn ? QPointF(d * SinDeg(P), -d * CosDeg(P)) : QPointF(d * CosDeg(P), d * SinDeg(P));
}

// Interpolates on the straight line between the two nodes instead of using the pitch, so it
// follows the nodes wherever they stand. The Z of the result is always 0.
TPoint3D VeskCompMemberClass::GetPointOnDistance(double d) const {
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  const double length = memberLength();
  if (!i || !j || length <= 0) return i ? TPoint3D{i->X(), i->Y(), 0} : TPoint3D{};
  const double f = d / length;
  return MakePoint3D(i->X() + f * (double(j->X()) - i->X()), i->Y() + f * (double(j->Y()) - i->Y()), 0);
}

// Unlike GetPointOnDistance this keeps Z, and it needs both nodes: with one missing the answer is
// a default point, not the node that is there.
TPoint3D VeskCompMemberClass::midNode() const {
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return TPoint3D{};
  return MakePoint3D((double(i->X()) + j->X()) / 2, (double(i->Y()) + j->Y()) / 2, (double(i->Z()) + j->Z()) / 2);
}

// Spans are numbered from 1, here and in every GetMemberSpan loop below. A member without spans
// has a base length of 0.
double VeskCompMemberClass::baseLength() const {
  double b = 0;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) b += GetMemberSpan(i)->baseLength();
  return b;
}

// Reads the X list itself, whichever axis is current. Each length counts by its size, so a
// negative one adds to the total instead of shortening it.
double VeskCompMemberClass::totalXLength() const {
  double t = 0;
  for (const auto& s : p_XSpans) t += std::fabs(s->spanLength());
  return t;
}

// The same sum over the Y list.
double VeskCompMemberClass::totalYLength() const {
  double t = 0;
  for (const auto& s : p_YSpans) t += std::fabs(s->spanLength());
  return t;
}

// Looks only at the support on the J node. A missing node or a node without a support answers
// false; only a support of the free type makes the right end a cantilever.
bool VeskCompMemberClass::isCantileverRight() const {
  VeskCompMemberSupportClass* s = JNode() ? FindMemberSupport(JNode()) : nullptr;
  return s && s->supportType() == mst_Free;
}

// ---- grid elements ----

bool VeskCompMemberClass::HasGridElement(HAlignementTypeSet alignment) const {
  // ha_Center works as a wildcard here: it matches the first element of whatever alignment, so the
  // question becomes whether the grid list has any element at all.
  for (const auto& g : p_GridList)
    if (alignment == ha_Center || g->HAlignement() == alignment) return true;
  return false;
}

// The flag lets the first match in even when its distance is negative: -500 and -300 give -300,
// where a plain comparison with the starting 0 would give 0. No match at all returns 0.
double VeskCompMemberClass::GetMaxGridElementDistance(HAlignementTypeSet alignment) const {
  double best = 0;
  bool any = false;
  for (const auto& g : p_GridList)
    if (g->HAlignement() == alignment && (!any || g->distance() > best)) {
      best = g->distance();
      any = true;
    }
  return best;
}

// Narrows the two offsets to the nearest neighbour on each side of d. Both are read as well as
// written, so what the caller passes in matters: a value below 1 counts as not set and is
// overwritten, a larger one is kept if it is smaller than the gap found.
void VeskCompMemberClass::FindGridElementOffsets(double& leftOffset, double& rightOffset, double d) const {
  // The start of the member, at 0, is the first neighbour: to the right of a negative d, otherwise
  // to the left.
  if (d < 0) rightOffset = -d;
  else leftOffset = d;
  for (const auto& g : p_GridList) {
    // Left-aligned elements lie on the negative side. For d = 1000, a right offset of 0 and
    // elements at 1500 and 800, the left offset starts at 1000, the first element sets the right
    // one to 500 and the second cuts the left one to 200. An element exactly at d changes neither.
    const double c = g->HAlignement() == ha_Left ? -g->distance() : g->distance();
    if (d < c) rightOffset = rightOffset < 1 ? c - d : std::min(c - d, rightOffset);
    else if (d > c) leftOffset = leftOffset < 1 ? d - c : std::min(d - c, leftOffset);
  }
}

// ---- restraint queries ----

bool VeskCompMemberClass::GetSupportTorsion(double x) const {
  // List 2 holds the restraints for the Y axis, list 1 serves every other case.
  const auto& list = RestraintList(compData.currentAxis == lat_YAxis ? 2 : 1);
  // The search starts with the gaps to the member ends and the comparisons below are strict, so a
  // restraint sitting exactly at an end is not taken as a neighbour of a point inside the member.
  double right = memberLength() - x, left = x;
  bool rightFull = false, leftFull = false, atPoint = false;
  for (const auto& r : list) {
    const double p = r->distance();
    // Full means both faces; a restraint that is full at the top only leaves the flag false.
    const bool full = r->topType() == mrt_Full && r->bottomType() == mrt_Full;
    // Only the nearest restraint on a side decides. With x = 2000, a full one at 1000, a partial
    // one at 1500 and a full one at 4000, the left flag is false because 1500 is nearer, the right
    // flag is true, and so is the result. Of two at the same place the first in the list counts.
    if (p > x && p - x < right) {
      right = p - x;
      rightFull = full;
    } else if (p == x) {
      // A restraint at the point itself is enough whatever its type. The comparison is exact, so x
      // must be the same number as the stored distance.
      atPoint = true;
    } else if (p < x && x - p < left) {
      left = x - p;
      leftFull = full;
    }
  }
  return atPoint || rightFull || leftFull;
}

// ---- limits and load references ----

double VeskCompMemberClass::GetAppliedDeflectionLimit(int k) const {
  // Tries three sources in turn, each only if the one before gave 0: the deflection table of the
  // timber profile, the limit of the applied heading k, and a fixed default. Zero therefore means
  // "no limit given" throughout.
  VeskCompLoadCombinationFactorsClass* h =
      p_AppliedLCFactorsCollection ? p_AppliedLCFactorsCollection->GetLoadCombinationFactors(k) : nullptr;
  double limit = 0;
  if (h) {
    // k1 comes from the data set of the member's design method, and is 0 when the heading has no
    // such data.
    const double k1 = compData.MarkDesignMethod == dmt_PermissibleStress
                          ? (h->workingStress() ? h->workingStress()->k1Beam() : 0)
                          : (h->lSStrength() ? h->lSStrength()->k1Beam() : 0);
    // The table is asked only under the DLD load structure, and one named "System" is passed over,
    // so the heading's own limit applies. The name is compared with its case.
    if (compData.UseVeskDLDLoadStructure && p_CurrentTimberProfile)
      if (VeskCompDeflectionClass* table = p_CurrentTimberProfile->deflection();
          table && table->name().compare(QLatin1String("System")) != 0)
        limit = table->DeflectionLimit(k1);
    if (limit == 0) limit = h->headingData.DeflLimit;
  }
  // Reached when there is no heading k or when no source gave a limit: 12.5 for the first heading,
  // 9 for the rest.
  if (limit == 0) limit = k == 1 ? 12.5 : 9;
  return limit;
}

// Scans the magnitude texts of the X and Y loads for one of three codes. Loads not to be applied
// do not count, and the text is put in upper case first, so a small g matches too.
bool VeskCompMemberClass::hasGLoad() const {
  for (const VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get()})
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
      if (!load->toApply()) continue;
      const QString m = load->magnitude().toUpper();
      // One "~G4" anywhere rules out the whole load, even if a plain code stands elsewhere in its
      // text.
      if (m.contains(QLatin1String("~G4"))) continue;
      // Only what stands before the first apostrophe counts: "5G42'A" matches, "5'G42" does not.
      // Testing the first occurrence of a code is enough, since later ones lie further right.
      const qsizetype quote = m.indexOf(QLatin1Char('\''));
      for (const char* code : {"G42", "G43", "G45"}) {
        const qsizetype at = m.indexOf(QLatin1String(code));
        if (at >= 0 && (quote < 0 || quote > at)) return true;
      }
    }
  return false;
}

// ---- design variables ----

void VeskCompMemberClass::UpdateMemberDesignVariables(LoadAxisTypeSet axis) {
  // Does nothing while no hook is set.
  if (g_CompDesignVariablesUpdate) g_CompDesignVariablesUpdate(*this, axis);
}

// ---- material predicates ----

namespace {
// Hands each span's material data to the test and stops at the first hit. A member without spans
// gives false. The data is dereferenced unchecked, so each span must have it.
template <class Test>
bool AnySpan(const VeskCompMemberClass& m, Test test) {
  for (int i = 1; i <= m.numberOfMemberSpans(); ++i)
    if (test(*m.GetMemberSpan(i)->materialData())) return true;
  return false;
}

// Each span against the next (or against span 1 when first is set).
template <class Test>
bool EverySpanPair(const VeskCompMemberClass& m, bool againstFirst, Test test) {
  // Starts at span 2, so a member with one span or none passes. Three spans are compared as 1-2
  // and 2-3, or as 1-2 and 1-3 when the first is the reference.
  for (int i = 2; i <= m.numberOfMemberSpans(); ++i)
    if (!test(*m.GetMemberSpan(againstFirst ? 1 : i - 1)->materialData(), *m.GetMemberSpan(i)->materialData()))
      return false;
  return true;
}

SpanMaterialTypeSet KindOf(const VeskCompMaterialDataClass& d) { return d.spanMaterialType(); }
}  // namespace

// One span is enough, so a member with mixed spans can answer true for timber and for steel at the
// same time. hasSameMaterialType tells whether the kinds are mixed.
bool VeskCompMemberClass::hasTimber() const {
  return AnySpan(*this, [](const VeskCompMaterialDataClass& d) { return KindOf(d) == smt_Timber; });
}
bool VeskCompMemberClass::hasSteel() const {
  return AnySpan(*this, [](const VeskCompMaterialDataClass& d) { return KindOf(d) == smt_Steel; });
}
bool VeskCompMemberClass::hasConcrete() const {
  return AnySpan(*this, [](const VeskCompMaterialDataClass& d) { return KindOf(d) == smt_Concrete; });
}
// Compares neighbours, so one change of material along the member makes it false.
bool VeskCompMemberClass::hasSameMaterial() const {
  return EverySpanPair(*this, false, [](const VeskCompMaterialDataClass& a, const VeskCompMaterialDataClass& b) {
    return a.HasSameMaterial(&b);
  });
}
// The same walk as hasSameMaterial with the material type as the looser test.
bool VeskCompMemberClass::hasUniformMaterial() const {
  return EverySpanPair(*this, false, [](const VeskCompMaterialDataClass& a, const VeskCompMaterialDataClass& b) {
    return a.HasSameMaterialType(&b);
  });
}
// Looks only at the kind, timber, steel or concrete, and measures every span against span 1.
bool VeskCompMemberClass::hasSameMaterialType() const {
  return EverySpanPair(*this, true, [](const VeskCompMaterialDataClass& a, const VeskCompMaterialDataClass& b) {
    return KindOf(a) == KindOf(b);
  });
}
namespace {
// The span's timber of a library material; none for other materials.
const TimberMaterialClass* SpanTimber(const VeskCompMaterialDataClass& d) {
  // The kind is tested before the timber data is touched, so timber data left on a span of another
  // kind is ignored.
  return KindOf(d) == smt_Timber && d.timberData() ? d.timberData()->material() : nullptr;
}
bool TimberOfType(const VeskCompMaterialDataClass& d, TimberType type) {
  const TimberMaterialClass* t = SpanTimber(d);
  // Without a library material the answer is false, so a span that has none belongs to no timber
  // type.
  return t && t->typeOfTimber() == type;
}
bool ManufacturedTimber(const VeskCompMaterialDataClass& d) {
  const TimberMaterialClass* t = SpanTimber(d);
  return t && t->manufactured();
}
template <class Test>
bool EverySpan(const VeskCompMemberClass& m, Test test) {
  // With no spans this gives true, where AnySpan gives false. For such a member isManufactured is
  // true while hasManufactured is false.
  for (int i = 1; i <= m.numberOfMemberSpans(); ++i)
    if (!test(*m.GetMemberSpan(i)->materialData())) return false;
  return true;
}
}  // namespace

bool VeskCompMemberClass::hasManufactured() const { return AnySpan(*this, ManufacturedTimber); }
bool VeskCompMemberClass::hasTimberMCL() const {
  return AnySpan(*this, [](const VeskCompMaterialDataClass& d) { return TimberOfType(d, MCL); });
}
bool VeskCompMemberClass::hasTimberMTB() const {
  return AnySpan(*this, [](const VeskCompMaterialDataClass& d) { return TimberOfType(d, MTB); });
}
bool VeskCompMemberClass::hasTimberPWB() const {
  return AnySpan(*this, [](const VeskCompMaterialDataClass& d) { return TimberOfType(d, PWB); });
}
// True when one span matches one of the types; different spans need not share it. An empty list
// matches nothing.
bool VeskCompMemberClass::GetHasTimberType(std::initializer_list<TimberType> types) const {
  return AnySpan(*this, [&](const VeskCompMaterialDataClass& d) {
    for (TimberType t : types)
      if (TimberOfType(d, t)) return true;
    return false;
  });
}
bool VeskCompMemberClass::isManufactured() const { return EverySpan(*this, ManufacturedTimber); }
bool VeskCompMemberClass::isTimberMCL() const {
  return EverySpan(*this, [](const VeskCompMaterialDataClass& d) { return TimberOfType(d, MCL); });
}
// One span that refuses is enough to bar lateral load for the whole member.
bool VeskCompMemberClass::canApplyLateralLoad() const {
  return EverySpan(*this, [](const VeskCompMaterialDataClass& d) { return d.canApplyLateralLoad(); });
}

namespace {
// The walk of AnySpan, but the test gets the span itself, for properties kept on the span and not
// in its material.
template <class Test>
bool AnySpanItself(const VeskCompMemberClass& m, Test test) {
  for (int i = 1; i <= m.numberOfMemberSpans(); ++i)
    if (test(*m.GetMemberSpan(i))) return true;
  return false;
}
}  // namespace

bool VeskCompMemberClass::hasHaunch() const {
  return AnySpanItself(*this, [](const VeskCompMemberSpanClass& s) { return s.hasHaunch(); });
}
bool VeskCompMemberClass::hasCope() const {
  return AnySpanItself(*this, [](const VeskCompMemberSpanClass& s) { return s.hasCope(); });
}
bool VeskCompMemberClass::hasBuildUpSection() const {
  return AnySpanItself(*this, [](const VeskCompMemberSpanClass& s) { return s.hasBuildUpSection(); });
}

bool VeskCompMemberClass::hasReinforcement() const {
  // With one material for all spans the member's own data decides and the spans are not read.
  // Without it each span speaks for itself.
  if (compData.ApplyMaterialToAllSpans) return materialData() && materialData()->hasReinforcement();
  return AnySpan(*this, [](const VeskCompMaterialDataClass& d) { return d.hasReinforcement(); });
}

// Holes that are switched off stay in the list but do not count.
bool VeskCompMemberClass::hasHole() const {
  for (const auto& h : p_HoleList)
    if (h->toApply()) return true;
  return false;
}

// Needs one timber material common to all spans. The type and flag tests come first, so
// materialData is dereferenced only after its null test.
bool VeskCompMemberClass::canApplyPreCamber() const {
  if (memberType() == mt_CompAnc || !compData.ApplyMaterialToAllSpans || !materialData() ||
      KindOf(*materialData()) != smt_Timber)
    return false;
  const int spans = numberOfMemberSpans();
  // A single span always qualifies, several only with a cantilever: two plain spans are refused.
  return spans == 1 || (spans > 1 && hasCantilever());
}

bool VeskCompMemberClass::canApplyBasePlate() const {
  const int spans = numberOfMemberSpans();
  return memberType() != mt_CompAnc && compData.IsColumn && spans > 0 &&
         KindOf(*GetMemberSpan(spans)->materialData()) == smt_Steel;
}

// The length with the offsets of the outer cutting planes added: 6000 with offsets of 50 and -20
// gives 6030. The offsets are signed, a missing plane adds nothing, and in a member of one span
// both come from the same span.
double VeskCompMemberClass::memberLengthExt() const {
  const int spans = numberOfMemberSpans();
  if (spans == 0) return memberLength();
  const VeskCompMemberSpanClass* first = GetMemberSpan(1);
  const VeskCompMemberSpanClass* last = GetMemberSpan(spans);
  return memberLength() + (first->ICuttingPlane() ? first->ICuttingPlane()->offset() : 0) +
         (last->JCuttingPlane() ? last->JCuttingPlane()->offset() : 0);
}

// The widest span sets the width; with no spans it is 0.
double VeskCompMemberClass::crossSectionWidth() const {
  double w = 0;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) w = std::max(w, GetMemberSpan(i)->crossSectionWidth());
  return w;
}

// ---- load and result predicates ----

bool VeskCompMemberClass::hasLoads() const {
  // The two load structures keep their loads in different places: the DLD structure counts the
  // combinations that are set, the other counts load rows, including rows that are not to be
  // applied.
  if (compData.UseVeskDLDLoadStructure)
    return p_LCCollectionX->numberOfSetLoadCombinations() > 0 || p_LCCollectionY->numberOfSetLoadCombinations() > 0;
  return p_MemberLoadsX->numberOfMemberLoads() > 0 || p_MemberLoadsY->numberOfMemberLoads() > 0;
}

bool VeskCompMemberClass::hasLoadsToApply() const {
  // The apply filter exists only for load rows, so under the DLD structure this equals hasLoads.
  if (compData.UseVeskDLDLoadStructure) return hasLoads();
  return p_MemberLoadsX->numberOfMemberLoadsToApply() > 0 || p_MemberLoadsY->numberOfMemberLoadsToApply() > 0;
}

// Needs something on both axes. For load rows only those to be applied count, so hasLoads can be
// true on both axes and this still false.
bool VeskCompMemberClass::hasBothLoads() const {
  if (compData.UseVeskDLDLoadStructure)
    return p_LCCollectionX->numberOfSetLoadCombinations() > 0 && p_LCCollectionY->numberOfSetLoadCombinations() > 0;
  return p_MemberLoadsX->numberOfMemberLoadsToApply() > 0 && p_MemberLoadsY->numberOfMemberLoadsToApply() > 0;
}

// Looks through the X and Y lists only, and a load must be switched on to count.
bool VeskCompMemberClass::hasLoadCaseD() const {
  for (const VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get()})
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i)
      if (loads->GetMemberLoad(i)->toApply() && loads->GetMemberLoad(i)->isLoadCaseD()) return true;
  return false;
}

bool VeskCompMemberClass::usesWindVariable() const {
  return p_MemberLoadsX->usesWindVariable() || p_MemberLoadsY->usesWindVariable();
}

bool VeskCompMemberClass::needVeskLoad() const {
  return p_MemberLoadsX->needVeskLoad() || p_MemberLoadsY->needVeskLoad();
}

// An index that yields no span answers false.
bool VeskCompMemberClass::IsCantileverSpan(bool xAxis, int spanIndex) const {
  const VeskCompMemberSpanClass* span = GetMemberXYSpan(xAxis, spanIndex);
  return span && span->isCantilever();
}

// The type is matched as a whole word apart from its case, and only among loads to be applied.
bool VeskCompMemberClass::HasAppliedLoadOfType(const QString& loadType) const {
  for (const VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get()})
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
      if (load->toApply() && load->loadType().compare(loadType, Qt::CaseInsensitive) == 0) return true;
    }
  return false;
}

bool VeskCompMemberClass::GetHasResults(LoadAxisTypeSet axis) const {
  // Any axis value other than plain X or Y has no calculation data of its own.
  if (axis != lat_XAxis && axis != lat_YAxis) return false;
  VeskCompCalculationDataClass* data = axis == lat_XAxis ? p_CalculationDataX.get() : p_CalculationDataY.get();
  VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases) return false;
  // Having combinations is not enough: one of them must be marked as applied on its axis.
  for (int i = 1; i <= cases->numberOfLoadCombinations(); ++i)
    if (cases->GetLoadCombination(i)->appliedAxis()) return true;
  return false;
}

// Over the supports that react (list index i) and every combination's
// reaction entry i of the axis.
bool VeskCompMemberClass::HasReactionValue(LoadAxisTypeSet axis,
                                           double CombinationBasicReactionDataSaveDataType::*field) const {
  // The field is a pointer to member, so one search serves every reaction component the caller
  // names.
  if (axis != lat_XAxis && axis != lat_YAxis) return false;
  const VeskCompCalculationDataClass* data = axis == lat_XAxis ? p_CalculationDataX.get() : p_CalculationDataY.get();
  if (!data) return false;
  for (int i = 1; i <= numberOfMemberSupports(); ++i) {
    // A free support is skipped but still uses up its index, which keeps supports and reaction
    // entries paired: if support 1 is free, support 2 still reads entry 2.
    if (GetMemberSupport(i)->isFree()) continue;
    for (int c = 1; c <= data->numberOfCombinationData(); ++c) {
      const CalculationCombinationDataClass* comb = data->GetCombinationData(c);
      // A combination may hold fewer entries than there are supports, so the index is checked
      // before the entry is fetched.
      if (i > comb->numberOfReactionData()) continue;
      const CombinationGlobalReactionDataClass* g = comb->GetReactionData(i)->globalData();
      // Values up to 1e-6 either way count as zero, so rounding left in a result is not taken for
      // a reaction.
      if (g && std::fabs(g->reactionData.*field) > 1e-6) return true;
    }
  }
  return false;
}

namespace {
template <class F>
bool AnyAppliedHeading(const VeskCompAppliedLCFactorsCollectionClass* applied, F f) {
  // The null test sits in the loop condition, so a member without applied factors gives false.
  for (int i = 1; applied && i <= applied->numberOfLoadCombinationFactors(); ++i)
    if (f(*applied->GetLoadCombinationFactors(i))) return true;
  return false;
}
}  // namespace

// Compression and tension both count, as the load is taken by its size, with 1e-6 as zero.
bool VeskCompMemberClass::hasActualAxialLoad() const {
  return AnyAppliedHeading(appliedLCFactorsCollection(), [](const VeskCompLoadCombinationFactorsClass& h) {
    return std::fabs(h.actualAxialLoad()) > 1e-6;
  });
}

bool VeskCompMemberClass::hasElasticAxialLoad() const {
  return AnyAppliedHeading(appliedLCFactorsCollection(), [](const VeskCompLoadCombinationFactorsClass& h) {
    return std::fabs(h.elasticAxialLoad()) > 1e-6;
  });
}

bool VeskCompMemberClass::hasApplyAtPointLoad() const {
  // The three restraint sets are cast to their common base so that one loop can read them. A
  // missing set is skipped, and one flag, top or bottom, on one set is enough.
  for (const MemberCommonRestraintDataClass* r :
       {static_cast<const MemberCommonRestraintDataClass*>(restraintXData()),
        static_cast<const MemberCommonRestraintDataClass*>(restraintYData()),
        static_cast<const MemberCommonRestraintDataClass*>(restraintColumnData())})
    if (r && (r->applyAtPointLoadTop() || r->applyAtPointLoadBottom())) return true;
  return false;
}

// A heading still on its default never matches, even when its name is the one asked for.
bool VeskCompMemberClass::HasLoadLCHeading(const QString& name) const {
  for (int i = 1; p_LCFactorsCollection && i <= p_LCFactorsCollection->numberOfLoadCombinationFactors(); ++i) {
    const VeskCompLoadCombinationFactorsClass* h = p_LCFactorsCollection->GetLoadCombinationFactors(i);
    if (!h->hasDefaultHeading() && h->name().compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool VeskCompMemberClass::HasSupportSelected() const {
  for (int i = 1; i <= numberOfMemberSupports(); ++i)
    if (GetMemberSupport(i)->selected()) return true;
  // The axial support is held apart from the numbered ones and may be missing, so it is asked last
  // and on its own.
  return p_AxialMemberSupport && p_AxialMemberSupport->selected();
}

bool VeskCompMemberClass::hasValidResult() const {
  // Only the axis in use is asked; results of the other axis do not make the member valid.
  VeskCompCalculationDataClass* data = usesXLists() ? p_CalculationDataX.get() : p_CalculationDataY.get();
  return data && data->numberOfCheckPoints() > 0;
}
