#include "ManufacturedDesignLengths.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "AxisCombinationActions.h"
#include "ContraflexurePoints.h"
#include "LoadMaterialCollectionRecord.h"
#include "MemberAxisAnalysis.h"
#include "MemberSpanTimberData.h"
#include "TimberCrossLamCode.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "TimberZorIredCode.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

namespace manufactured_design_lengths {

bool LengthsHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

int PointCount(const VeskCompCalculationDataClass& data, bool drawing) {
  return drawing ? data.numberOfCheckPointsD() : data.numberOfCheckPoints();
}

VeskCompBasicCheckPointClass* PointOf(const VeskCompCalculationDataClass& data, bool drawing, int i) {
  return drawing ? data.GetCheckPointD(i) : data.GetCheckPoint(i);
}

enum class Product { CrossLam, ZorIred, WebbedBeam };

// Frees the axis's results of one product. No point of either list may
// keep a link to them: the design and the report read the links later.
void ClearProductResults(VeskCompCalculationDataClass& data, Product product) {
  for (bool drawing : {false, true})
    for (int i = 1; i <= PointCount(data, drawing); ++i) {
      const VeskCompBasicCheckPointClass* p = PointOf(data, drawing, i);
      for (int c = 1; c <= p->numberOfCombinationData(); ++c) {
        CheckPointCombinationDataClass* pc = p->GetCombinationData(c);
        if (product == Product::CrossLam) pc->crossLamResults = nullptr;
        if (product == Product::ZorIred) pc->zorIredResults = nullptr;
        if (product == Product::WebbedBeam) pc->webbedBeamResults = nullptr;
      }
    }
  if (product == Product::CrossLam) data.ClearCrossLamResults();
  if (product == Product::ZorIred) data.ClearZorIredResults();
  if (product == Product::WebbedBeam) data.ClearWebbedBeamResults();
}

// The contraflexure points of every combination and each point's design
// length from them.
void FindDesignLengths(VeskCompMemberClass& member, VeskCompCalculationDataClass& data, bool drawing) {
  const int last = data.LCCollection() ? data.LCCollection()->indexOfLastSetLoadCombination() : 0;
  FindCombinationContraflexurePoints(
      data, member.memberLength(), last, drawing,
      [&](const VeskCompBasicCheckPointClass& p, int c) { return GetCombinationAction(member, at_Moment, data, p, c); });
}

// The material of a ZadUvova or webbed-beam point: the member's own when it
// applies to every span (over the member's length), else that of the span
// the point lies on (over the span's length).
struct PointMaterial {
  const MemberSpanTimberDataClass* timber = nullptr;
  const VeskCompMemberSpanClass* span = nullptr;  // none for the member's material
  double length = 0;
};

PointMaterial MaterialAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                         const VeskCompBasicCheckPointClass& p) {
  PointMaterial out;
  if (member.applyMaterialToAllSpans()) {
    const VeskCompMaterialDataClass* m = member.materialData();
    out.timber = m ? m->timberData() : nullptr;
    out.length = member.memberLength();
    return out;
  }
  out.span = AxisSpan(member, axis, p.spanIndex());
  const VeskCompMaterialDataClass* m = out.span ? out.span->materialData() : nullptr;
  out.timber = m ? m->timberData() : nullptr;
  out.length = out.span ? std::fabs(out.span->spanLength()) : 0;
  return out;
}

// Each distinct product, length and blocking spacing is worked out once.
template <class Result>
using ResultCache = std::map<std::tuple<const void*, double, double>, Result*>;

// The length a ZadUvova or webbed beam is worked out for: its design
// length, never longer than the member or span that carries the material.
double ProductLength(double designLength, const PointMaterial& m) {
  return m.length > 0 ? std::min(designLength, m.length) : designLength;
}

// A ZadUvova or webbed-beam code of the kind at a point that works its
// capacities out, and the length to work them out for; no code otherwise.
template <class Code>
struct CalculatedProduct {
  CalculatedProduct(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskCompBasicCheckPointClass& p,
                    const CheckPointCombinationDataClass& pc, TimberType kind)
      : material(MaterialAt(member, axis, p)) {
    const TimberMaterialClass* m = material.timber ? material.timber->material() : nullptr;
    code = m && m->typeOfTimber() == kind ? dynamic_cast<Code*>(material.timber->materialCode()) : nullptr;
    length = ProductLength(pc.combData.DesignLength, material);
    if (code && (!code->applyCalculated() || !(length > 0))) code = nullptr;
  }
  PointMaterial material;
  Code* code = nullptr;
  double length = 0;
};

template <class Link>
void LinkEveryCombination(VeskCompCalculationDataClass& data, bool drawing, const Link& link) {
  for (int i = 1; i <= PointCount(data, drawing); ++i) {
    VeskCompBasicCheckPointClass* p = PointOf(data, drawing, i);
    for (int c = 1; c <= std::min(p->numberOfCombinationData(), data.numberOfCombinationData()); ++c)
      link(*p, *p->GetCombinationData(c));
  }
}

// Sets the design lengths, then links each point through link; a drawing
// pass keeps the results the calculation points link to.
template <class Link>
void UpdateProductDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis, bool drawing, Product product,
                                const Link& link) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  if (!data) return;
  if (!drawing) ClearProductResults(*data, product);
  FindDesignLengths(member, *data, drawing);
  LinkEveryCombination(*data, drawing, link);
}

}  // namespace manufactured_design_lengths

void UpdateCrossLamDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                                 bool drawing) {
  using namespace manufactured_design_lengths;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const VeskCompMaterialDataClass* m = member.materialData();
  const MemberSpanTimberDataClass* timber = m ? m->timberData() : nullptr;
  const auto* panel =
      timber && timber->timberMCL() ? dynamic_cast<const TimberCrossLamCodeClass*>(timber->materialCode()) : nullptr;
  ResultCache<TimberCrossLamResultsClass> cache;
  UpdateProductDesignLengths(
      member, axis, drawing, Product::CrossLam,
      [&](const VeskCompBasicCheckPointClass&, CheckPointCombinationDataClass& pc) {
        const double length = pc.combData.DesignLength;
        if (!panel || !(length > 0)) return;
        TimberCrossLamResultsClass*& r = cache[{panel, length, 0.0}];
        if (!r) {
          r = data->CreateAndAddCrossLamResult(length);
          // Worked out on a copy of the code's record: a member's
          // calculation leaves the library's values as they are.
          ManufacturedPropertiesRecord scratch = panel->limitStateData();
          const LoadMaterialCollectionRecord empty;
          CalculateCrossLamPanel(panel->LayerValues(), empty.CrossLamPNMethodType, panel->PAMethodType(),
                                 timber->userWidth(), length, scratch, r->resultsData);
          r->resultsData.DesignLength = length;
        }
        pc.crossLamResults = r;
      });
}

void UpdateZorIredDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                                bool drawing) {
  using namespace manufactured_design_lengths;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  ResultCache<TimberZorIredResultsClass> cache;
  UpdateProductDesignLengths(
      member, axis, drawing, Product::ZorIred,
      [&](const VeskCompBasicCheckPointClass& p, CheckPointCombinationDataClass& pc) {
        const CalculatedProduct<const TimberZorIredCodeClass> at(member, axis, p, pc, MTB);
        const auto* code = at.code;
        const double length = at.length;
        if (!code) return;
        TimberZorIredResultsClass*& r = cache[{code, length, 0.0}];
        if (!r) {
          r = data->CreateAndAddZorIredResult(length);
          const LoadMaterialCollectionRecord empty;
          code->CalculateProperties(&empty, member.markDesignMethod(), length, *r);
          r->setDesignLength(length);
        }
        pc.zorIredResults = r;
      });
}

void UpdateWebbedBeamDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                                   bool drawing) {
  using namespace manufactured_design_lengths;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  ResultCache<TimberWebbedBeamResultsClass> cache;
  UpdateProductDesignLengths(
      member, axis, drawing, Product::WebbedBeam,
      [&](const VeskCompBasicCheckPointClass& p, CheckPointCombinationDataClass& pc) {
        const CalculatedProduct<TimberWebbedBeamCodeClass> at(member, axis, p, pc, PWB);
        auto* code = at.code;
        const double length = at.length;
        const PointMaterial& m = at.material;
        if (!code) return;
        const double blocking = m.span ? m.span->GetWebbedBeamBlockingSpacing(code->spacing())
                                       : member.GetWebbedBeamBlockingSpacing(code->spacing());
        const auto key = std::make_tuple(static_cast<const void*>(code), length, blocking);
        if (const auto found = cache.find(key); found != cache.end()) {
          pc.webbedBeamResults = found->second;
          return;
        }
        TimberWebbedBeamResultsClass* r = data->CreateAndAddWebbedBeamResult(length);
        const LoadMaterialCollectionRecord empty;
        // A web the product cannot work out gives no results, not zeros.
        if (!code->CalculateProperties(empty.CrossLamPNMethodType, member.markDesignMethod(), length, blocking, *r))
          r = nullptr;
        else
          r->resultsData.DesignLength = length;
        cache[key] = r;
        pc.webbedBeamResults = r;
      });
}

void UpdateManufacturedDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                     const VeskSystemDataClass* settings, bool drawing) {
  if (member.hasTimberMCL())
    UpdateCrossLamDesignLengths(member, axis, settings, drawing);
  else if (member.hasTimberMTB())
    UpdateZorIredDesignLengths(member, axis, settings, drawing);
  else if (member.hasTimberPWB())
    UpdateWebbedBeamDesignLengths(member, axis, settings, drawing);
}

namespace manufactured_design_lengths {

// N mm² of one piece: the least stiffness the span's linked results give
// over the applied combinations (the deflection is never understated); 0
// when the span is no panel or webbed beam or has no results.
double LinkedSpanStiffness(const VeskCompCalculationDataClass& data, LoadAxisTypeSet axis, int span, TimberType kind) {
  const VeskCompLoadCaseCollectionClass* lc = data.LCCollection();
  double least = 0;
  for (int i = 1; i <= data.numberOfCheckPoints(); ++i) {
    const VeskCompBasicCheckPointClass* p = data.GetCheckPoint(i);
    if (p->spanIndex() != span) continue;
    for (int c = 1; c <= std::min(p->numberOfCombinationData(), data.numberOfCombinationData()); ++c) {
      if (lc && !(lc->GetLoadCombination(c) && lc->GetLoadCombination(c)->appliedAxis())) continue;
      const CheckPointCombinationDataClass* pc = p->GetCombinationData(c);
      double EI = 0;
      if (kind == MCL && pc->crossLamResults)
        EI = axis == lat_XAxis ? pc->crossLamResults->resultsData.EI_x : pc->crossLamResults->resultsData.EI_y;
      else if (kind == PWB && pc->webbedBeamResults)
        EI = axis == lat_XAxis ? pc->webbedBeamResults->resultsData.EIx : pc->webbedBeamResults->resultsData.EIy;
      if (EI > 0 && (least == 0 || EI < least)) least = EI;
    }
  }
  return least;
}

// Whether a panel or webbed-beam span's results ask for another stiffness
// than the axis was solved with; with take, the spans take it.
bool LinkedStiffnessMoves(VeskCompCalculationDataClass& data, LoadAxisTypeSet axis, int spans, bool take) {
  constexpr double kRelativeTolerance = 1e-6;
  bool moved = false;
  for (int j = 1; j <= spans; ++j) {
    SpanMaterialDataClass* r = SpanRecord(data, j);
    if (!r || r->basicData.MaterialType != smt_Timber) continue;
    const TimberType kind = r->spanData.TypeOfTimber;
    if (kind != MCL && kind != PWB) continue;
    const double EI = LinkedSpanStiffness(data, axis, j, kind);
    const double E = r->basicData.YMod;
    if (!(EI > 0) || !(E > 1e-6)) continue;
    const double used = E * r->basicData.Ixx;
    if (std::fabs(EI - used) <= kRelativeTolerance * std::max(std::fabs(used), EI)) continue;
    moved = true;
    if (!take) continue;
    r->setIxx(EI / E);
    r->basicData.EIxx = EI;
  }
  return moved;
}

// Clears what the axis's solution adds up at its calculation points and
// reactions, so that it can run again.
void ClearAxisSolution(VeskCompCalculationDataClass& data) {
  for (int i = 1; i <= data.numberOfCheckPoints(); ++i) {
    const VeskCompBasicCheckPointClass* p = data.GetCheckPoint(i);
    for (ActionTypeSet t : {at_Axial, at_Shear, at_Moment, at_Deflect})
      if (const InternalActionsClass* a = p->GetIntAct(t))
        for (int k = 1; k <= a->numberOfLoadCaseData(); ++k) a->GetLoadCaseData(k)->setApplied(0);
  }
  for (int j = 1; j <= data.numberOfReactions(); ++j) {
    const CalcReactionClass* reaction = data.GetReaction(j);
    for (int k = 1; k <= reaction->numberOfLCData(); ++k) reaction->GetLCData(k)->ResetData();
  }
}

}  // namespace manufactured_design_lengths

void ResolveManufacturedBeams(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                              VeskProgressClass* progress, bool drawing) {
  using namespace manufactured_design_lengths;
  if (!member.hasTimberMCL() && !member.hasTimberMTB() && !member.hasTimberPWB()) return;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  if (!data || LengthsHalted()) return;
  // The drawing points follow the calculation's solution: links only.
  if (drawing) {
    UpdateManufacturedDesignLengths(member, axis, settings, true);
    return;
  }
  const int spans = AxisSpanCount(member, axis);
  for (int round = 0;; ++round) {
    UpdateManufacturedDesignLengths(member, axis, settings, false);
    if (LengthsHalted() || !LinkedStiffnessMoves(*data, axis, spans, false)) return;
    if (round == kManufacturedResolveRounds) {
      VeskMessages().showInformation(QString::fromLatin1(kManufacturedResolveMessage));
      return;
    }
    LinkedStiffnessMoves(*data, axis, spans, true);
    ClearAxisSolution(*data);
    AnalyseMemberAxis(member, axis, settings, false, progress);
    if (LengthsHalted()) return;
  }
}
