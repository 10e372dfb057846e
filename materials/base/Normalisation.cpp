/*
 * Keeps the E and G factors of a grade together with a link to the depth or width they belong to.
 * The link is a pointer in memory and a position in the saved record: StoreSaveData turns the
 * first into the second, and FixUp turns it back once the material has its dimensions.
 */
#include "Normalisation.h"

#include "TimberMaterial.h"
#include "VeskDimensionsCollection.h"
#include "VeskTimberSetters.h"

VESK_CLASS_IMPL(NormalisationClass, GradePropertiesClass)
VESK_CLASS_IMPL(DepthNormalisationClass, NormalisationClass)
VESK_CLASS_IMPL(WidthNormalisationClass, NormalisationClass)

NormalisationClass::NormalisationClass(VeskObjectClass* parent) : GradePropertiesClass(parent) {}

// Run by the E and G setters, so a new factor marks the object modified and asks for a new
// calculation.
#define CALC \
  SetModified();  \
  SetToCalculate()
VESK_REAL_SETTER(NormalisationClass, setE, normalisationData, E, CALC)
VESK_REAL_SETTER(NormalisationClass, setG, normalisationData, G, CALC)

void NormalisationClass::setDimension(DimensionClass* value) {
  p_Dimension = value;
  StoreSaveData();
}

namespace {

// The position FixUp links by: the dimension's place in its collection as
// the list stands now, which its number equals only until the list is
// sorted or shortened.
std::int32_t DimensionPosition(const DimensionClass* dimension) {
  if (!dimension) return 0;
  const auto* collection = dynamic_cast<const VeskDimensionsCollectionClass*>(dimension->parent());
  const int at = collection ? collection->PositionOf(dimension) : 0;
  // A dimension outside a collection, or one its collection does not find, falls back on its own
  // number.
  return at > 0 ? at : dimension->number();
}

}  // namespace

void NormalisationClass::StoreSaveData() {
  GradePropertiesClass::StoreSaveData();
  // Without a link this writes 0, which FixUp reads as no dimension. After UnlinkDimension or a
  // restore, FixUp therefore has to run before this does, or the kept position is lost.
  normalisationData.DimensionIndex = DimensionPosition(p_Dimension);
}

void NormalisationClass::FixUp() {
  GradePropertiesClass::FixUp();
  // Cleared first, so a missing material or a position out of range leaves no pointer to an
  // earlier dimension.
  p_Dimension = nullptr;
  auto* material = GetParent<TimberMaterialClass>();
  if (!material || !material->dimensionsCollection()) return;
  const VeskDimensionsCollectionClass* dimensions = material->dimensionsCollection();
  const int i = normalisationData.DimensionIndex;
  if (isDepth()) {
    // Positions count from 1: with three depths, 1 to 3 give a link, 0 and 4 none.
    if (i >= 1 && i <= dimensions->numberOfDepths()) p_Dimension = dimensions->GetDepth(i);
  } else if (i >= 1 && i <= dimensions->numberOfWidths()) {
    p_Dimension = dimensions->GetWidth(i);
  }
}

void NormalisationClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  GradePropertiesClass::PastePropertiesTo(target, copyName);
  auto* n = dynamic_cast<NormalisationClass*>(target);
  if (!n) return;
  n->setE(E());
  n->setG(G());
  // Only the position is copied, as the pointer belongs to this material's dimensions; the target
  // finds its own in FixUp.
  n->normalisationData.DimensionIndex = normalisationData.DimensionIndex;
}

void NormalisationClass::SaveIt(VeskMemoryStream& stream) {
  GradePropertiesClass::SaveIt(stream);
  WriteSaveRecord(stream, normalisationData);
}

void NormalisationClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  GradePropertiesClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, normalisationData, "NormalisationClass");
}

void NormalisationClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  GradePropertiesClass::SaveXMLAttributes(attributes);
  NormalisationSaveDataTypeFields().SaveAttributes(&normalisationData, attributes);
}

void NormalisationClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!NormalisationSaveDataTypeFields().RestoreAttribute(&normalisationData, name, value))
    GradePropertiesClass::RestoreAttribute(name, value);
}
