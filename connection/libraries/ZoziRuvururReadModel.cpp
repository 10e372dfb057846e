/*
 * Reads connection files and reshapes older ones while the elements stream past. Before version
 * 3025 a member's joint and part elements are mapped to a joint object; a stack of mapped
 * elements, matched by depth, lets the end tag complete what its start tag began. Attributes of
 * older bolts and columns are renamed on the way in, and links to a joint are set once the whole
 * model has been read. Elements that are not mapped go to the base reader.
 */
#include "ZoziRuvururReadModel.h"

#include "BoltData.h"
#include "ColumnSteelData.h"
#include "JointSteelDataFromComp.h"
#include "VeskBaseModel.h"
#include "VeskExceptions.h"
#include "VeskXMLWriter.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace connection_read_model {

// The parts of the one-joint layout and the classes that take them now.
struct OldPart {
  const char16_t* element;
  const char* made;
};
// Only the haunch and end plate classes changed name; the other parts keep theirs.
const OldPart kOldParts[] = {
    {u"RafterSteelDataClass", "RafterSteelDataClass"},
    {u"HaunchSteelDataClass", "RafterHaunchSteelDataClass"},
    {u"BoltTopDataClass", "BoltTopDataClass"},
    {u"BoltBottomDataClass", "BoltBottomDataClass"},
    {u"EndPlateDataClass", "RafterEndPlateDataClass"},
    {u"DoublerPlateTopDataClass", "DoublerPlateTopDataClass"},
    {u"DoublerPlateBottomDataClass", "DoublerPlateBottomDataClass"},
    {u"StiffenerDataClass", "StiffenerDataClass"},
};

// Indexed by the old bolt count, so 2 gives bct_TwoOutside.
const char* const kOldBoltCounts[] = {"bct_None", "bct_One", "bct_TwoOutside", "bct_Three", "bct_Four", "bct_Five"};

}  // namespace connection_read_model

void ZoziRuvururReadModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  ++p_Depth;
  const std::int32_t version = Version();
  // Version() is 0 without a model object, which turns the mapping off.
  auto* member = version > 0 && version < 3025 ? dynamic_cast<ZoziRuvururMemberClass*>(TopOfStack()) : nullptr;
  if (member) {
    if (VeskSameText(elementName, u"JointSteelDataClass")) {
      ZoziRuvururJointClass* joint = member->CreateAndAddConnectJoint();
      joint->setName(member->GetNextConnectJointName(QStringLiteral("Connection joint")));
      joint->FixUp();
      // The old element's attributes go to the member, and no object is pushed: the member stays
      // on top of the stack, so part elements inside this one still find it.
      RestoreAttributes(member, attributes);
      p_Mapped.push_back({p_Depth, joint, false});
      return;
    }
    for (const connection_read_model::OldPart& part : connection_read_model::kOldParts) {
      if (!VeskSameText(elementName, part.element)) continue;
      ZoziRuvururJointClass* joint = member->currentConnectJoint();
      // Without a current joint the element falls through to the base reader.
      if (!joint) break;
      const VeskClassInfo* made = VeskObjectClass::GetClassReferenceByName(QLatin1String(part.made));
      std::unique_ptr<VeskObjectClass> object = made ? VeskObjectClass::CreateInstance(*made, joint) : nullptr;
      if (!object) break;
      RestoreAttributes(object.get(), attributes);
      PushObject(std::move(object));
      p_Mapped.push_back({p_Depth, joint, true});
      return;
    }
  }
  VeskReadBaseModelClass::OnStartElement(elementName, attributes);
}

void ZoziRuvururReadModelClass::OnEndElement(const QString& elementName) {
  // Children of a mapped part lie deeper and take the ordinary path: with a part mapped at depth
  // 4, an end at depth 5 goes to the base reader and the next one at 4 closes the part.
  if (!p_Mapped.empty() && p_Mapped.back().depth == p_Depth) {
    const Mapped mapped = p_Mapped.back();
    p_Mapped.pop_back();
    --p_Depth;
    if (mapped.pushed) {
      std::unique_ptr<VeskObjectClass> part = PopObject();
      // Runs before the joint takes ownership of the part.
      AfterReadObject(part.get());
      mapped.joint->RestoreObject(std::move(part));
    }
    return;
  }
  --p_Depth;
  VeskReadBaseModelClass::OnEndElement(elementName);
}

void ZoziRuvururReadModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  VeskReadBaseModelClass::TranslateAttribute(object, name, value);
  const std::int32_t version = Version();
  if (!object || version <= 0) return;
  // Before 3018, NumberOf "4" becomes BoltCountType "bct_Four".
  if (version < 3018 && object->IsA(BoltDataClass::StaticClassInfo()) && VeskSameText(name, u"NumberOf")) {
    name = QStringLiteral("BoltCountType");
    bool ok = false;
    const int count = value.trimmed().toInt(&ok);
    // Any other count names no pattern and is passed on as it stands.
    if (ok && count >= 0 && count <= 5) value = QLatin1String(connection_read_model::kOldBoltCounts[count]);
  }
  if (version < 3026 && object->IsA(ColumnSteelDataClass::StaticClassInfo()) && VeskSameText(name, u"CropAngle"))
    name = QStringLiteral("TopCropAngle");
}

void ZoziRuvururReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadBaseModelClass::AfterReadObject(object);
  // A root without children never reaches the check at a child element.
  if (object && object == topObject())
    if (const auto* root = dynamic_cast<const VeskBaseModelClass*>(object);
        root && root->versionNumber() > ModelVersionTable::Newest)
      throw EWrongVersionNumberException();
  const std::int32_t version = Version();
  auto* model = dynamic_cast<ZoziRuvururModelClass*>(object);
  if (!model || version <= 0 || version >= 3025) return;
  // Older members had one joint, so the first rafter link of each data set goes to joint 1. This
  // waits for the model itself to end, when its members have been read.
  for (int i = 1; i <= model->numberOfConnectMembers(); ++i) {
    ZoziRuvururMemberClass* member = model->GetMember(i);
    if (!member || !member->GetConnectJoint(1)) continue;
    for (int k = 1; k <= member->numberOfDataFromComp(); ++k)
      if (RafterSteelDataFromCompClass* link = member->GetDataFromComp(k)->GetRafterSteelData(1))
        link->setConnectJoint(member->GetConnectJoint(1));
  }
}
