/*
 * Handles two restraint rules as one object, so that defaults, records, fix-ups, pasting and
 * saving reach both. The constructor receives the class of each rule and the pair remembers it,
 * which later decides the slot a restored rule goes into. Derived classes choose the two classes,
 * top and bottom or the column's X and Y. The methods use both rules without testing for null, so
 * a pair filled from a snapshot must have received its rules before they are called.
 */
#include "SpanRestraintData.h"

#include "TBeamDetails.h"
#include "VeskXMLWriter.h"

VESK_ABSTRACT_CLASS_IMPL(RestraintRulePairClass, VeskObjectClass)
VESK_CLASS_IMPL(SpanRestraintDataClass, RestraintRulePairClass)
VESK_CLASS_IMPL(SpanXRestraintDataClass, SpanRestraintDataClass)
VESK_CLASS_IMPL(SpanYRestraintDataClass, SpanRestraintDataClass)
VESK_CLASS_IMPL(SpanColumnRestraintDataClass, RestraintRulePairClass)

namespace {
std::unique_ptr<CommonRestraintDataClass> NewRule(const VeskClassInfo& kind, VeskObjectClass* pair) {
  // The rule is made from its class information with the pair as parent, so the pair works without
  // knowing the concrete class.
  std::unique_ptr<VeskObjectClass> made = VeskObjectClass::CreateInstance(kind, pair);
  return TakeAs<CommonRestraintDataClass>(made);
}
}  // namespace

RestraintRulePairClass::RestraintRulePairClass(VeskObjectClass* parent, const VeskClassInfo& first,
                                               const VeskClassInfo& second)
    : VeskObjectClass(parent), p_FirstClass(&first), p_SecondClass(&second) {
  // Every snapshot of a pair carries both rules: one it fills gets them from there.
  if (fillingFromSnapshot()) return;
  p_First = NewRule(first, this);
  p_Second = NewRule(second, this);
}

RestraintRulePairClass::~RestraintRulePairClass() = default;

void RestraintRulePairClass::UpdateDefaultData(const VeskCompSystemDataClass* settings) {
  p_First->UpdateDefaultData(settings);
  p_Second->UpdateDefaultData(settings);
}

void RestraintRulePairClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                     const VeskCompSystemDataClass* settings) {
  p_First->SetPropertiesFromRecord(record, settings);
  p_Second->SetPropertiesFromRecord(record, settings);
}

bool RestraintRulePairClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || p_First->hasChanged() || p_Second->hasChanged();
}

void RestraintRulePairClass::FixUp() {
  VeskObjectClass::FixUp();
  p_First->FixUp();
  p_Second->FixUp();
}

void RestraintRulePairClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  p_First->StoreSaveData();
  p_Second->StoreSaveData();
}

void RestraintRulePairClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<RestraintRulePairClass*>(target);
  if (!to || to == this) return;
  // Rules are pasted slot to slot, and with copyName false whatever the caller asked for the pair
  // itself.
  p_First->PastePropertiesTo(to->p_First.get(), false);
  p_Second->PastePropertiesTo(to->p_Second.get(), false);
}

void RestraintRulePairClass::SaveItObjects(VeskMemoryStream& stream) {
  // Both rules are written here whether changed or not, since the constructor makes none for a
  // pair that is filled from a snapshot.
  p_First->SaveIt(stream);
  p_Second->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void RestraintRulePairClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A restored rule is matched by its exact class, so the two classes of a pair must differ; with
  // equal ones the first slot would take both rules.
  const std::pair<std::unique_ptr<CommonRestraintDataClass>*, const VeskClassInfo*> owned[] = {
      {&p_First, p_FirstClass}, {&p_Second, p_SecondClass}};
  for (const auto& [slot, kind] : owned)
    if (child && &child->ClassInfo() == kind) {
      // The class match makes the static cast valid. The slot takes ownership and destroys the
      // rule it held before.
      slot->reset(static_cast<CommonRestraintDataClass*>(child.release()));
      (*slot)->setParent(this);
      return;
    }
  VeskObjectClass::RestoreObject(std::move(child));
}

void RestraintRulePairClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // A rule as new is not written: reading leaves it at its defaults.
  if (p_First->hasChanged()) p_First->SaveToXML(writer);
  if (p_Second->hasChanged()) p_Second->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// The order matters: topData and bottomData cast the first and second rule statically to these
// classes.
SpanRestraintDataClass::SpanRestraintDataClass(VeskObjectClass* parent)
    : RestraintRulePairClass(parent, TopRestraintDataClass::StaticClassInfo(), BottomRestraintDataClass::StaticClassInfo()) {}

void SpanRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                     const VeskCompSystemDataClass* settings) {
  p_TopAdditional = record.RestraintsXAxis.TopAdditional.trimmed();
  p_BottomAdditional = record.RestraintsXAxis.BottomAdditional.trimmed();
  RestraintRulePairClass::SetPropertiesFromRecord(record, settings);
}

SpanColumnRestraintDataClass::SpanColumnRestraintDataClass(VeskObjectClass* parent)
    : RestraintRulePairClass(parent, ColumnXRestraintDataClass::StaticClassInfo(),
                             ColumnYRestraintDataClass::StaticClassInfo()) {}
