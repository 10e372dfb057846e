#include "SpanRestraintData.h"

#include "FeatureXML.h"
#include "TBeamDetails.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SpanRestraintDataClass, VeskObjectClass)
VESK_CLASS_IMPL(SpanXRestraintDataClass, SpanRestraintDataClass)
VESK_CLASS_IMPL(SpanYRestraintDataClass, SpanRestraintDataClass)
VESK_CLASS_IMPL(SpanColumnRestraintDataClass, VeskObjectClass)

namespace span_restraint {
using feature_xml::TakeRestored;
using feature_xml::WriteIfChanged;
}  // namespace span_restraint

SpanRestraintDataClass::SpanRestraintDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Top(std::make_unique<TopRestraintDataClass>(this)),
      p_Bottom(std::make_unique<BottomRestraintDataClass>(this)) {}

SpanRestraintDataClass::~SpanRestraintDataClass() = default;

void SpanRestraintDataClass::UpdateDefaultData(const VeskCompSystemDataClass* settings) {
  p_Top->UpdateDefaultData(settings);
  p_Bottom->UpdateDefaultData(settings);
}

void SpanRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                     const VeskCompSystemDataClass* settings) {
  p_TopAdditional = record.RestraintsXAxis.TopAdditional.trimmed();
  p_BottomAdditional = record.RestraintsXAxis.BottomAdditional.trimmed();
  p_Top->SetPropertiesFromRecord(record, settings);
  p_Bottom->SetPropertiesFromRecord(record, settings);
}

bool SpanRestraintDataClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || p_Top->hasChanged() || p_Bottom->hasChanged();
}

void SpanRestraintDataClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Top->FixUp();
  p_Bottom->FixUp();
}

void SpanRestraintDataClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  p_Top->StoreSaveData();
  p_Bottom->StoreSaveData();
}

void SpanRestraintDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<SpanRestraintDataClass*>(target);
  if (!to || to == this) return;
  p_Top->PastePropertiesTo(to->topData(), false);
  p_Bottom->PastePropertiesTo(to->bottomData(), false);
}

void SpanRestraintDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Top->SaveIt(stream);
  p_Bottom->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void SpanRestraintDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (span_restraint::TakeRestored(child, p_Top, this) || span_restraint::TakeRestored(child, p_Bottom, this))
    return;
  VeskObjectClass::RestoreObject(std::move(child));
}

void SpanRestraintDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  span_restraint::WriteIfChanged(*p_Top, writer);
  span_restraint::WriteIfChanged(*p_Bottom, writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// ---- column rules ----

SpanColumnRestraintDataClass::SpanColumnRestraintDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_X(std::make_unique<ColumnXRestraintDataClass>(this)),
      p_Y(std::make_unique<ColumnYRestraintDataClass>(this)) {}

SpanColumnRestraintDataClass::~SpanColumnRestraintDataClass() = default;

void SpanColumnRestraintDataClass::UpdateDefaultData(const VeskCompSystemDataClass* settings) {
  p_X->UpdateDefaultData(settings);
  p_Y->UpdateDefaultData(settings);
}

void SpanColumnRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                           const VeskCompSystemDataClass* settings) {
  p_X->SetPropertiesFromRecord(record, settings);
  p_Y->SetPropertiesFromRecord(record, settings);
}

bool SpanColumnRestraintDataClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || p_X->hasChanged() || p_Y->hasChanged();
}

void SpanColumnRestraintDataClass::FixUp() {
  VeskObjectClass::FixUp();
  p_X->FixUp();
  p_Y->FixUp();
}

void SpanColumnRestraintDataClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  p_X->StoreSaveData();
  p_Y->StoreSaveData();
}

void SpanColumnRestraintDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<SpanColumnRestraintDataClass*>(target);
  if (!to || to == this) return;
  p_X->PastePropertiesTo(to->xAxisData(), false);
  p_Y->PastePropertiesTo(to->yAxisData(), false);
}

void SpanColumnRestraintDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_X->SaveIt(stream);
  p_Y->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void SpanColumnRestraintDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (span_restraint::TakeRestored(child, p_X, this) || span_restraint::TakeRestored(child, p_Y, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}

void SpanColumnRestraintDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  span_restraint::WriteIfChanged(*p_X, writer);
  span_restraint::WriteIfChanged(*p_Y, writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}
