/*
 * Keeps a span count and two end-cantilever flags on a member model, and arranges such models in
 * nested groups that can be searched for a given combination. A group builds its own models and
 * subgroups, and a search passes down through them until one model matches. Copying, the binary
 * stream and XML each let the base class handle its share and add these three values.
 */
#include "VeskCompMemberModel.h"

#include "FeatureXML.h"
#include "VeskStream.h"

VESK_CLASS_IMPL(VeskCompMemberModelClass, VeskMemberModelClass)
VESK_CLASS_IMPL(VeskCompMemberModelGroupClass, VeskMemberModelGroupClass)

VeskCompMemberModelClass::VeskCompMemberModelClass(VeskObjectClass* parent) : VeskMemberModelClass(parent) {}

void VeskCompMemberModelClass::setNumberOfSpans(std::int32_t value) {
  // An equal value returns here, so setting the same count again does not mark the model modified.
  if (value == compModelData.NumberOfSpans) return;
  compModelData.NumberOfSpans = value;
  SetModified();
}

void VeskCompMemberModelClass::setIsCantileverLeft(bool value) {
  if (value == compModelData.IsCantileverLeft) return;
  compModelData.IsCantileverLeft = value;
  SetModified();
}

void VeskCompMemberModelClass::setIsCantileverRight(bool value) {
  if (value == compModelData.IsCantileverRight) return;
  compModelData.IsCantileverRight = value;
  SetModified();
}

bool VeskCompMemberModelClass::CheckSelection(const VeskCompMemberModelSaveDataType& wanted) const {
  // All three values must agree: 2 spans with a left cantilever does not match a wanted 2 spans
  // without one.
  return compModelData.NumberOfSpans == wanted.NumberOfSpans &&
         compModelData.IsCantileverLeft == wanted.IsCantileverLeft &&
         compModelData.IsCantileverRight == wanted.IsCantileverRight;
}

void VeskCompMemberModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberModelClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompMemberModelClass*>(target);
  // A target of another type keeps just what the base class pasted. The setters below mark the
  // target modified only where a value differs.
  if (!to || to == this) return;
  to->setNumberOfSpans(numberOfSpans());
  to->setIsCantileverLeft(isCantileverLeft());
  to->setIsCantileverRight(isCantileverRight());
}

void VeskCompMemberModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskMemberModelClass::SaveIt(stream);
  WriteSaveRecord(stream, compModelData);
}

void VeskCompMemberModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The base part is read first because SaveIt writes it first; both orders must change together.
  VeskMemberModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, compModelData, "VeskCompMemberModelClass");
}

void VeskCompMemberModelClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMemberModelClass::SaveXMLAttributes(attributes);
  // A count of 1 is left out, and RestoreAttribute then leaves the field untouched, so the model
  // being restored must already hold 1.
  if (compModelData.NumberOfSpans != 1)
    attributes.AddInteger(QStringLiteral("NumberOfSpans"), compModelData.NumberOfSpans);
  feature_xml::AddFlag(attributes, "IsCantileverLeft", compModelData.IsCantileverLeft);
  feature_xml::AddFlag(attributes, "IsCantileverRight", compModelData.IsCantileverRight);
}

// Stores straight into the fields, bypassing the setters and their SetModified call. Names not
// matched here go on to the base class.
void VeskCompMemberModelClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"NumberOfSpans"))
    compModelData.NumberOfSpans = XMLTextToInteger(value);
  else if (VeskSameText(name, u"IsCantileverLeft"))
    compModelData.IsCantileverLeft = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"IsCantileverRight"))
    compModelData.IsCantileverRight = XMLTextToBoolean(value);
  else
    VeskMemberModelClass::RestoreAttribute(name, value);
}

// Tests the group's own models before descending into its subgroups, and stops at the first match.
// Indices run from 1, entries of other classes are skipped, and an empty group gives false.
bool VeskCompMemberModelGroupClass::CheckSelection(const VeskCompMemberModelSaveDataType& wanted) const {
  for (int i = 1; i <= numberOfMemberModels(); ++i)
    if (const auto* model = dynamic_cast<const VeskCompMemberModelClass*>(GetMemberModel(i)))
      if (model->CheckSelection(wanted)) return true;
  for (int i = 1; i <= numberOfMemberModelGroups(); ++i)
    if (const auto* group = dynamic_cast<const VeskCompMemberModelGroupClass*>(GetMemberModelGroup(i)))
      if (group->CheckSelection(wanted)) return true;
  return false;
}

VeskMemberModelClass* VeskCompMemberModelGroupClass::CreateAndAddMemberModel() {
  auto* model = p_MemberModelList.Add(std::make_unique<VeskCompMemberModelClass>(this));
  // Numbered after being added, so the count includes it: the first model gets 1, the third 3. The
  // list takes ownership and the caller gets a plain pointer.
  model->setNumber(p_MemberModelList.count());
  return model;
}

VeskMemberModelGroupClass* VeskCompMemberModelGroupClass::CreateAndAddMemberModelGroup() {
  auto* group = p_MemberModelGroupList.Add(std::make_unique<VeskCompMemberModelGroupClass>(this));
  group->setNumber(p_MemberModelGroupList.count());
  return group;
}
