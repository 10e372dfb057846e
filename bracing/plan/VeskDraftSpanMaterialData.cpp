/*
 * Builds and edits the two kinds of named library material, one for spans and one for flooring.
 * Both are made through one template that leaves a new object as timber with its timber choice in
 * place. The alignment and rotation setters write the record only for a real change and then flag
 * the object as modified. Pasting lets the base class copy its part first and then goes through
 * the target's own setters.
 */
#include "VeskDraftSpanMaterialData.h"

#include <cmath>

#include "VeskOwnedChildren.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskDraftSpanMaterialDataClass, VeskCompMaterialDataClass)
VESK_CLASS_IMPL(VeskDraftFlooringMaterialDataClass, VeskCompMaterialDataClass)

namespace draft_material_data {

// The span constructor of the base holder for a library class: timber with
// its timber choice made. The family setter makes a family's object on its
// first use, and it makes nothing for the family already in force.
template <class T>
std::unique_ptr<T> CreateTimberHolder(VeskObjectClass* parent) {
  auto holder = std::make_unique<T>(parent);
  holder->setModifySelf(false);
  // Passing through steel makes the next call a real change of family. With timber set directly, a
  // holder that starts as timber would end without its timber choice.
  holder->setSpanMaterialType(smt_Steel);
  holder->setSpanMaterialType(smt_Timber);
  holder->setModifySelf(true);
  return holder;
}

}  // namespace draft_material_data

// ---- VeskDraftSpanMaterialDataClass ----

std::unique_ptr<VeskDraftSpanMaterialDataClass> VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(
    VeskObjectClass* parent) {
  return draft_material_data::CreateTimberHolder<VeskDraftSpanMaterialDataClass>(parent);
}

VESK_LEVEL_SNAPSHOT(VeskDraftSpanMaterialDataClass, VeskCompMaterialDataClass, spanMaterialData)
VESK_LEVEL_XML_FIELDS(VeskDraftSpanMaterialDataClass, VeskCompMaterialDataClass, spanMaterialData,
                      VeskDraftSpanMaterialDataSaveDataType)

void VeskDraftSpanMaterialDataClass::setHAlignementType(HAlignementTypeSet value) {
  if (spanMaterialData.HAlignementType == value) return;
  spanMaterialData.HAlignementType = value;
  SetModified();
  SetToRedraw();
}

void VeskDraftSpanMaterialDataClass::setVAlignementType(VAlignementTypeSet value) {
  if (spanMaterialData.VAlignementType == value) return;
  spanMaterialData.VAlignementType = value;
  SetModified();
  SetToRedraw();
}

void VeskDraftSpanMaterialDataClass::setSpanRotation(double value) {
  // NaN and infinity are refused as well as tiny changes: from 90, a value of 90.0000005 is
  // dropped and 90.00001 is stored.
  if (!std::isfinite(value) || std::fabs(spanMaterialData.SpanRotation - value) <= 1e-6) return;
  spanMaterialData.SpanRotation = value;
  SetModified();
}

void VeskDraftSpanMaterialDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompMaterialDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftSpanMaterialDataClass*>(target);
  // A target of another class keeps what the base class gave it and gets no alignment, description
  // or rotation.
  if (!to) return;
  to->setHAlignementType(HAlignementType());
  to->setVAlignementType(VAlignementType());
  to->setDescription(description());
  to->setSpanRotation(spanRotation());
}

// ---- VeskDraftFlooringMaterialDataClass ----

std::unique_ptr<VeskDraftFlooringMaterialDataClass> VeskDraftFlooringMaterialDataClass::CreateFlooringMaterialData(
    VeskObjectClass* parent) {
  return draft_material_data::CreateTimberHolder<VeskDraftFlooringMaterialDataClass>(parent);
}

VESK_LEVEL_SNAPSHOT(VeskDraftFlooringMaterialDataClass, VeskCompMaterialDataClass, flooringMaterialData)
VESK_LEVEL_XML_FIELDS(VeskDraftFlooringMaterialDataClass, VeskCompMaterialDataClass, flooringMaterialData,
                      VeskDraftFlooringMaterialDataSaveDataType)

void VeskDraftFlooringMaterialDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompMaterialDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftFlooringMaterialDataClass*>(target);
  if (!to) return;
  to->setDescription(description());
  // The picture's path is pasted as text; no file is looked for or copied here.
  to->setTextureImage(textureImage());
}
