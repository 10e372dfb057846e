// What a span hands the calculation at one check point: the key of the
// material state there (section, holes, haunch, cope, notch) and, for a
// state not met before, the engine's working record of the section.
#include "CommonMaterial.h"
#include "ConcreteMaterial.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SpanMaterialData.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberChecks.h"

namespace span_check_point {

bool CheckPointTimberTakesHoles(const VeskCompMaterialDataClass* m) {
  // Timber data without a chosen library material counts as taking no holes, even if the section
  // itself would.
  const MemberSpanTimberDataClass* t = m ? m->timberData() : nullptr;
  return t && t->material() && VeskCompMemberHoleClass::SectionTakesHoles(m);
}

bool CheckPointSteelTakesHoles(const VeskCompMaterialDataClass* m) {
  const MemberSpanSteelDataClass* s = m ? m->steelData() : nullptr;
  return s && s->material() && VeskCompMemberHoleClass::SectionTakesHoles(m);
}

// The library material of the span's family in force; none without one.
const VeskMaterialClass* CheckPointLibraryMaterial(const VeskCompMaterialDataClass* m) {
  // A null result is an ordinary answer: kAmp and modifierFactor turn it into a factor of 1.
  if (!m) return nullptr;
  switch (m->spanMaterialType()) {
    case smt_Timber:
      return m->timberData() ? m->timberData()->material() : nullptr;
    case smt_Steel:
      return m->steelData() ? m->steelData()->material() : nullptr;
    case smt_Concrete:
      return m->concreteData() ? m->concreteData()->material() : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace span_check_point

void VeskCompMemberSpanClass::UpdateCheckPointMaterial(CheckPointMaterialClass& key, double distance) const {
  VeskCompMaterialDataClass* m = materialData();
  // Set before the test for null, so the key carries the span's present material even when the
  // span has none or belongs to no member.
  key.setMaterialData(m);
  const VeskCompMemberClass* owner = member();
  if (m && owner) {
    // Every applied hole there weakens the section, as the record takes
    // them, with a duct's size there.
    if ((m->spanMaterialType() == smt_Timber && span_check_point::CheckPointTimberTakesHoles(m)) ||
        (m->spanMaterialType() == smt_Steel && span_check_point::CheckPointSteelTakesHoles(m)))
      for (int i = 1; i <= owner->numberOfMemberHoles(); ++i) {
        VeskCompMemberHoleClass* h = owner->GetMemberHole(i);
        // The size is read at this distance instead of from the hole as a whole, so two points
        // within one tapering duct can give different keys.
        if (h->toApply() && h->IsHoleOnDistance(distance)) key.AddHole(h, h->SectionSizeOnDistance(distance));
      }
    if (m->spanMaterialType() == smt_Timber) {
      // Notches enter the key for timber and haunches for steel only. Each brings its depth at the
      // distance, so points along one notch or haunch with different depths are told apart.
      if (VeskCompMemberNotchClass* n = owner->FindNotchOnDistance(distance)) {
        key.setNotch(n);
        key.setNotchDepth(n->NotchDepthOnDistance(distance));
      }
    } else if (m->spanMaterialType() == smt_Steel) {
      if (VeskCompHaunchClass* h = FindHaunchOnDistance(distance)) {
        key.setHaunch(h);
        key.setHaunchDepth(h->HaunchDepthOnDistance(distance));
      }
    }
  }
  // Kept outside the block above because a cope is found through the span itself and needs neither
  // material nor owner.
  if (VeskCompCopeClass* c = FindCopeOnDistance(distance); c && c->apply()) {
    key.setCope(c);
    key.setCopeDepth(c->CopeDepthOnDistance(distance));
  }
}

void VeskCompMemberSpanClass::UpdateCheckPointMaterialData(LoadAxisTypeSet axis, VeskSystemDataClass* settings,
                                                           double distance, SpanMaterialDataClass& record) const {
  VeskCompMaterialDataClass* m = materialData();
  const VeskCompMemberClass* owner = member();
  // Without a material the record is left exactly as the caller passed it.
  if (!m) return;
  auto& b = record.basicData;
  b.MaterialType = m->spanMaterialType();
  b.NumberOf = m->numberOf();
  b.SpanLength = spanLength();
  // A span without an owner stands for the whole member, so its own length is used for both.
  b.MemberLength = owner ? owner->memberLength() : spanLength();
  b.Spacing = m->spacing();
  b.LaminateHorizontally = m->laminateHorizontally();
  b.NumberOfLams = b.NumberOf;
  // The laminations count in one direction only: three laid horizontally give 3 horizontal and 1
  // vertical, and otherwise 1 and 3.
  b.NumHoriLams = b.LaminateHorizontally ? b.NumberOf : 1;
  b.NumVertLams = b.LaminateHorizontally ? 1 : b.NumberOf;
  const bool limitState = owner && owner->useLS();
  // Every applied hole there, taken out together.
  auto applyHoles = [&] {
    if (!owner) return;
    std::vector<const VeskCompMemberHoleClass*> holes;
    for (int i = 1; i <= owner->numberOfMemberHoles(); ++i) {
      const VeskCompMemberHoleClass* h = owner->GetMemberHole(i);
      if (h->toApply() && h->IsHoleOnDistance(distance)) holes.push_back(h);
    }
    // All holes at the distance go in a single call, so the record is reduced for them jointly
    // instead of one after another.
    VeskCompMemberHoleClass::UpdateSpanDataPropertiesOfHoles(axis, record, distance, holes);
  };
  switch (m->spanMaterialType()) {
    case smt_Steel:
      // The cope cuts the plain section before the haunch deepens it and
      // the holes take from what is left.
      if (m->steelData() && m->steelData()->material())
        m->steelData()->UpdateSpanDataProperties(axis, record, limitState);
      if (VeskCompCopeClass* c = FindCopeOnDistance(distance); c && c->apply())
        c->UpdateSpanDataProperties(axis, record, distance);
      if (VeskCompHaunchClass* h = FindHaunchOnDistance(distance)) h->UpdateSpanDataProperties(axis, record, distance);
      if (span_check_point::CheckPointSteelTakesHoles(m)) applyHoles();
      break;
    case smt_Concrete:
      if (m->concreteData() && m->concreteData()->material())
        m->concreteData()->UpdateSpanDataProperties(axis, record, limitState);
      break;
    case smt_Timber: {
      if (m->timberData() && m->timberData()->material()) {
        // Every factor starts at 1 before the timber data writes its own, so one that it does not
        // set has no effect as a multiplier and nothing remains from earlier use of the record.
        for (int c = 1; c <= SpanMaterialDataClass::KCombinations; ++c)
          for (int k = 1; k <= SpanMaterialDataClass::KFactors; ++k) record.SetK(c, k, 1.0);
        m->timberData()->UpdateSpanDataProperties(axis != lat_XAxis, settings, record, limitState);
      }
      if (owner) {
        const VeskCompCalculationDataClass* results =
            axis == lat_XAxis ? owner->calculationDataX() : owner->calculationDataY();
        // The combinations are those of the axis being checked. Without results or a collection
        // the KsysD values are not written here.
        if (const VeskCompLoadCaseCollectionClass* lc = results ? results->LCCollection() : nullptr) {
          const VariablesArray values = owner->designVariables();
          const QString design = owner->desStr2();
          const double length = spanLength();
          const int n = lc->indexOfLastSetLoadCombination();
          // GetDFreal is handed the record itself, so this has to follow the timber data's update
          // above. It comes before the holes are taken out.
          for (int k = 1; k <= n; ++k) record.SetKsysD(k, lc->GetDFreal(k, design, &record, values, length));
        }
      }
      if (span_check_point::CheckPointTimberTakesHoles(m)) applyHoles();
      break;
    }
    default:
      break;
  }
  // Steel has had its cope cut inside the switch, before haunch and holes; without this test it
  // would be cut twice.
  if (m->spanMaterialType() != smt_Steel)
    if (VeskCompCopeClass* c = FindCopeOnDistance(distance); c && c->apply())
      c->UpdateSpanDataProperties(axis, record, distance);
  // The notch comes last, on a section already reduced by holes and cope.
  if (owner)
    if (VeskCompMemberNotchClass* n = owner->FindNotchOnDistance(distance); n && n->toApply())
      n->UpdateSpanDataProperties(axis, record, distance);
  // Worked out at the end because the calls above may still change both flags it reads. Only round
  // timber not used in grade gives false; round timber used in grade gives true, as does any other
  // section.
  b.Complex = !(b.RoundTimber && !b.UseInGrade);
}

double VeskCompMemberSpanClass::kAmp() const {
  const VeskCompMemberClass* owner = member();
  const VeskMaterialClass* material = span_check_point::CheckPointLibraryMaterial(materialData());
  if (!owner || !material) return 1;
  // Both conditions are needed: two spans with ContinuesBeam off still take kAmps. The span count
  // comes from the X or Y lists, whichever the owner is using.
  const bool continuous = owner->GetNumberOfMemberXYSpans(owner->usesXLists()) > 1 && owner->compData.ContinuesBeam;
  return continuous ? material->kAmpc() : material->kAmps();
}

double VeskCompMemberSpanClass::modifierFactor() const {
  const VeskCompMemberClass* owner = member();
  const VeskMaterialClass* material = span_check_point::CheckPointLibraryMaterial(materialData());
  if (!owner || !material) return 1;
  const int spans = owner->numberOfMemberSpans();
  // The order of the tests decides: a cantilever at the end of a member takes its own modifier,
  // not the outer one. Of four continuous spans without cantilevers, 1 and 4 are outer and 2 and 3
  // inner; with two, both are outer.
  if (isCantilever()) return material->modifierCanti();
  if (spans == 1 || !owner->compData.ContinuesBeam) return material->modifierSingle();
  if (owner->GetMemberSpan(1) == this || owner->GetMemberSpan(spans) == this) return material->modifierOuter();
  return material->modifierInner();
}

TPointF VeskCompMemberSpanClass::primarySectionOffset() const {
  const VeskCompMaterialDataClass* m = materialData();
  // Only steel data holds an offset; every other case returns a default point, so callers need no
  // test for the material.
  if (m && m->spanMaterialType() == smt_Steel && m->steelData()) return m->steelData()->primarySectionOffset;
  return TPointF{};
}
