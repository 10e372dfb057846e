/*
 * Holds the framing rules for one face of an opening: a record of values with a top and a bottom
 * set of nogging rules beside it. Both nogging sets exist from construction, are saved ahead of
 * the base's objects and are replaced when read back. VeskBracingWallOpeningClass asks hasChanged
 * whether to write the whole set to XML.
 */
#include "VeskBracingWallOpeningStudRules.h"

#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingWallOpeningStudRulesClass, VeskObjectClass)

VeskBracingWallOpeningStudRulesClass::VeskBracingWallOpeningStudRulesClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Top(std::make_unique<VeskBracingWallOpeningTopNoggingRulesClass>(this)),
      p_Bottom(std::make_unique<VeskBracingWallOpeningBottomNoggingRulesClass>(this)) {}

// Defaulted at a place where the nogging types are complete, which unique_ptr needs in order to
// delete them.
VeskBracingWallOpeningStudRulesClass::~VeskBracingWallOpeningStudRulesClass() = default;

VESK_LEVEL_SNAPSHOT(VeskBracingWallOpeningStudRulesClass, VeskObjectClass, rulesData)
VESK_LEVEL_XML_FIELDS(VeskBracingWallOpeningStudRulesClass, VeskObjectClass, rulesData,
                      VeskBracingWallOpeningStudRulesSaveDataType)

bool VeskBracingWallOpeningStudRulesClass::hasChanged() const {
  // Either is enough: the base reporting a change, or a value in rulesData that differs from its
  // default.
  return VeskObjectClass::hasChanged() ||
         bracing_rules::DiffersFromDefaults(VeskBracingWallOpeningStudRulesSaveDataTypeFields(), rulesData);
}

// The nogging sets are single objects and not lists, so they keep their values here.
void VeskBracingWallOpeningStudRulesClass::CreateLists() { VeskObjectClass::CreateLists(); }

void VeskBracingWallOpeningStudRulesClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Top->SaveIt(stream);
  p_Bottom->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingWallOpeningStudRulesClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Top->SaveToXML(writer);
  p_Bottom->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingWallOpeningStudRulesClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The test stops at the first set that takes the child; one that neither takes goes on to the
  // base.
  if (bracing_rules::ReplaceOwned(p_Top, child, this) || bracing_rules::ReplaceOwned(p_Bottom, child, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBracingWallOpeningStudRulesClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingWallOpeningStudRulesClass*>(target);
  if (!to || to == this) return;
  // Values are copied one by one through the setters, so a new field needs its own line here to be
  // pasted. The wall face is not among them, and the target stays on its own.
  to->setApply(apply());
  to->setApplyTopJack(applyTopJack());
  to->setApplyBottomJack(applyBottomJack());
  to->setApplyHead(applyHead());
  to->setApplySill(applySill());
  to->setApplyLintel(applyLintel());
  to->setExtendLintelLeft(extendLintelLeft());
  to->setExtendLintelRight(extendLintelRight());
  to->setSpacing(spacing());
  to->setNumberOf(numberOf());
  to->setFillIn(fillIn());
  to->setEqualSpacing(equalSpacing());
  to->setLintelDistance(lintelDistance());
  to->setRelativeToHead(relativeToHead());
  // Pastes into the nogging sets the target already owns, so pointers to them stay valid.
  p_Top->PastePropertiesTo(to->p_Top.get(), true);
  p_Bottom->PastePropertiesTo(to->p_Bottom.get(), true);
}
