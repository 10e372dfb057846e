// A span's size texts, notes and schedule quantities.
#include <cmath>

#include "MemberMaterialNotes.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "SteelScheduleText.h"

namespace {

// Uses the extended length, not the plain span length, and works out everything afresh on each
// call; nothing is cached.
MaterialQuantities SpanQuantities(const VeskCompMemberSpanClass& span) {
  return ComputeMaterialQuantities(span.materialData(), span.spanLengthExt());
}

// In the default rounding mode halves go to the even number, so 12.5 becomes 12 and 13.5 becomes
// 14. The integer cast keeps decimals and exponents out of the text.
QString WholeKilograms(double weight) { return QString::number(std::int64_t(std::nearbyint(weight))); }

}  // namespace

// The count comes from the caller, so the record may be for a different number of pieces than the
// material holds.
void VeskCompMemberSpanClass::GetScheduleDataRecord(int numberOf, SpanScheduleDataRecord& record) const {
  record = MaterialScheduleRecord(materialData(), numberOf);
}

QString VeskCompMemberSpanClass::GetSizeString() const {
  const VeskCompMaterialDataClass* material = materialData();
  // A missing material is passed on as null with a count of 1, so the helpers settle what the text
  // is then.
  return MaterialSizeText(material, MaterialScheduleRecord(material, material ? material->numberOf() : 1));
}

QString VeskCompMemberSpanClass::GetSizeOnlyString() const {
  const VeskCompMaterialDataClass* material = materialData();
  if (!material) return QString();
  // Built only after the null check, because the count is read from the material. The matching
  // data object then turns the record into text.
  const SpanScheduleDataRecord record = MaterialScheduleRecord(material, material->numberOf());
  switch (material->spanMaterialType()) {
    case smt_Timber: return material->timberData() ? material->timberData()->GetSizeOnlyString(record) : QString();
    case smt_Steel: return SteelSizeOnlyString(record);
    case smt_Concrete: return material->concreteData() ? material->concreteData()->GetSizeOnlyString(record) : QString();
  }
  // Reached only when the material type is none of the three above.
  return QString();
}

QString VeskCompMemberSpanClass::GetBuildUpSizeString() const {
  const VeskCompMaterialDataClass* material = materialData();
  // Any other material, or a span without a member, gives an empty text. The record is asked for
  // with a count of 0, not the material's own number.
  if (!member() || !material || material->spanMaterialType() != smt_Steel || !material->steelData()) return QString();
  return material->steelData()->GetBuildUpSizeString(MaterialScheduleRecord(material, 0));
}

void VeskCompMemberSpanClass::UpdateBuildUpSizeStrings(QStringList& lines) const {
  const VeskCompMaterialDataClass* material = materialData();
  // Returns with the caller's list unchanged when there is nothing to add. Unlike
  // GetBuildUpSizeString it goes by the presence of steel data and not by the material type.
  if (!member() || !material || !material->steelData()) return;
  material->steelData()->UpdateBuildUpSizeStrings(lines, MaterialScheduleRecord(material, 0));
}

QString VeskCompMemberSpanClass::GetITNote(const VeskSystemDataClass* settings) const {
  return ITSectionNote(materialData(), settings);
}

QString VeskCompMemberSpanClass::GetLaminationNote() const { return TimberLaminationNote(materialData()); }

// The settings are not used. The nailing text is fixed here and handed over with the cantilever
// state and extended length, from which the helper builds the note.
QString VeskCompMemberSpanClass::GetReinForcementNote(const VeskSystemDataClass*) const {
  return TimberReinforcementNote(
      materialData(), isCantilever(), spanLengthExt(),
      QStringLiteral("Nail along top and bottom face with 3.15 dia. nails (35 min embedment) at a spacing of 100mm max."));
}

QString VeskCompMemberSpanClass::GetWeightAndCostNote(const VeskSystemDataClass* settings) const {
  const VeskCompMemberClass* m = member();
  if (!m) return QString();
  // The rounding function is passed in, so weights in this note appear as whole numbers while
  // weight() keeps the exact value.
  return WeightAndCostNote(SpanQuantities(*this), ScheduleSwitches(*m, settings), WholeKilograms);
}

// Each of these getters computes the full set of quantities and returns one of them. Code that
// needs several does better to compute the set once.
double VeskCompMemberSpanClass::weight() const { return SpanQuantities(*this).weight; }
double VeskCompMemberSpanClass::volume() const { return SpanQuantities(*this).volume; }
double VeskCompMemberSpanClass::outsideArea() const { return SpanQuantities(*this).outsideArea; }
double VeskCompMemberSpanClass::sectionArea() const { return SpanQuantities(*this).sectionArea; }
double VeskCompMemberSpanClass::materialCost() const { return SpanQuantities(*this).materialCost; }
double VeskCompMemberSpanClass::treatmentCost() const { return SpanQuantities(*this).treatmentCost; }
double VeskCompMemberSpanClass::energy() const { return SpanQuantities(*this).energy; }
