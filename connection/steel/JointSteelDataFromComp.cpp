/*
 * Ties one connection entry to members of a calculated model: a column link that is there from
 * construction on, and a list of rafter links that can each point at a joint. UpdateMaterialData
 * refreshes the links from the model and Validate reads what that refresh left behind, so it has
 * to run second. After a restore, FixUp turns the stored joint names back into pointers. A second,
 * smaller class holds one column and one rafter link behind a single apply flag.
 */
#include "JointSteelDataFromComp.h"

#include "VeskJointPartInterfaces.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(JointSteelDataFromCompClass, VeskObjectClass)
VESK_CLASS_IMPL(JointSteelDataFromCompNodeClass, VeskObjectClass)

JointSteelDataFromCompClass::JointSteelDataFromCompClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Column(std::make_unique<ColumnSteelDataFromCompClass>(this)) {}

std::unique_ptr<JointSteelDataFromCompClass> JointSteelDataFromCompClass::CreateJointSteelDataFromComp(
    VeskObjectClass* parent) {
  auto entry = std::make_unique<JointSteelDataFromCompClass>(parent);
  // The parent itself may be the member.
  const IVeskConnectionMemberParts* member = FindConnectionMember(entry.get());
  // Without a member the entry keeps just its column link. Joints count from 1, so a member with 3
  // joints gives rafter links numbered 1 to 3 in joint order.
  if (member)
    for (int i = 1; i <= member->numberOfJoints(); ++i)
      entry->CreateAndAddRafterSteelData()->setConnectJoint(member->GetJointObject(i));
  return entry;
}

RafterSteelDataFromCompClass* JointSteelDataFromCompClass::CreateAndAddRafterSteelData() {
  RafterSteelDataFromCompClass* link = p_Rafters.Add(std::make_unique<RafterSteelDataFromCompClass>(this));
  link->setNumber(p_Rafters.count());
  return link;
}

void JointSteelDataFromCompClass::RemoveRafterSteelData(RafterSteelDataFromCompClass* link) { p_Rafters.Remove(link); }

RafterSteelDataFromCompClass* JointSteelDataFromCompClass::FindRafterSteelDataForJoint(const VeskObjectClass* joint) const {
  // A null joint matches nothing, not even a link whose own joint is null, so the result is then
  // null.
  for (const auto& link : p_Rafters)
    if (joint && link->connectJoint() == joint) return link.get();
  return nullptr;
}

bool JointSteelDataFromCompClass::ApplyForJoint(const VeskObjectClass* joint) const {
  const RafterSteelDataFromCompClass* link = FindRafterSteelDataForJoint(joint);
  return link && link->toApply();
}

void JointSteelDataFromCompClass::UpdateMaterialData(const IVeskCompReadModel* compModel) {
  p_Column->UpdateMaterialData(compModel);
  for (const auto& link : p_Rafters) link->UpdateMaterialData(compModel);
}

// Stops at the first failing link. A link whose joint is null is not skipped: the cast gives null,
// the simple-joint test does not hold, and its selection is checked like the others.
bool JointSteelDataFromCompClass::Validate(QObject* owner, const QString& prefix, bool showError) const {
  if (!p_Column->ValidateCompSelection(owner, prefix + QStringLiteral("column data - "), showError)) return false;
  for (const auto& link : p_Rafters) {
    if (!link->toApply()) continue;
    const auto* joint = dynamic_cast<const IVeskConnectionJointParts*>(link->connectJoint());
    if (joint && joint->jointType() == jt_Simple) continue;
    if (!link->ValidateCompSelection(owner, prefix + QStringLiteral("rafter data - "), showError)) return false;
  }
  return true;
}

// The column link is replaced instead of dropped because the other methods use p_Column without a
// null test. Pointers got earlier from columnSteelData() are no longer valid after this.
void JointSteelDataFromCompClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Column = std::make_unique<ColumnSteelDataFromCompClass>(this);
  p_Rafters.Clear();
}

// Writes every rafter link, also one without a joint, which SaveXMLObjects leaves out. Such a link
// still holds its joint's name, so a later FixUp can find the joint again.
void JointSteelDataFromCompClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Column->SaveIt(stream);
  for (const auto& link : p_Rafters) link->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void JointSteelDataFromCompClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, p_Record);
}

void JointSteelDataFromCompClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, p_Record, "JointSteelDataFromCompClass");
}

void JointSteelDataFromCompClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Column->SaveToXML(writer);
  // A link whose joint is gone has nothing to serve.
  for (const auto& link : p_Rafters)
    if (link->connectJoint()) link->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Restored links are taken over by type. A column link replaces the present one, while rafter
// links are appended, so the list has to be empty beforehand or the old links stay in front of the
// restored ones.
void JointSteelDataFromCompClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ColumnSteelDataFromCompClass::StaticClassInfo())) {
    child->setParent(this);
    p_Column.reset(static_cast<ColumnSteelDataFromCompClass*>(child.release()));
    return;
  }
  if (child && child->IsA(RafterSteelDataFromCompClass::StaticClassInfo())) {
    child->setParent(this);
    p_Rafters.Add(std::unique_ptr<RafterSteelDataFromCompClass>(static_cast<RafterSteelDataFromCompClass*>(child.release())));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

// Joints are matched by stored name, ignoring case, and the first match wins: a link holding "j2"
// finds joint "J2". With no member or no match the link's joint becomes null, though its stored
// name stays.
void JointSteelDataFromCompClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Column->FixUp();
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  for (const auto& link : p_Rafters) {
    link->FixUp();
    VeskObjectClass* joint = nullptr;
    if (member)
      for (int i = 1; i <= member->numberOfJoints() && !joint; ++i) {
        VeskObjectClass* candidate = member->GetJointObject(i);
        if (candidate && candidate->name().compare(link->connectJointName(), Qt::CaseInsensitive) == 0) joint = candidate;
      }
    link->setConnectJoint(joint);
  }
}

void JointSteelDataFromCompClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  p_Column->StoreSaveData();
  for (const auto& link : p_Rafters) link->StoreSaveData();
}

void JointSteelDataFromCompClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<JointSteelDataFromCompClass*>(target);
  if (!t || t == this) return;
  p_Column->PastePropertiesTo(t->p_Column.get(), true);
  // Links are paired by position: with 3 here and 1 in the target, the first is overwritten and 2
  // are created. The joint pointer has to be set separately, since the rafter link's own paste
  // does not carry it.
  for (int i = 1; i <= numberOfRafterSteelData(); ++i) {
    RafterSteelDataFromCompClass* link = t->GetRafterSteelData(i);
    if (!link) link = t->CreateAndAddRafterSteelData();
    GetRafterSteelData(i)->PastePropertiesTo(link, true);
    link->setConnectJoint(GetRafterSteelData(i)->connectJoint());
  }
}

// ---- node pair ----

JointSteelDataFromCompNodeClass::JointSteelDataFromCompNodeClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Column(std::make_unique<ColumnSteelDataFromCompClass>(this)),
      p_Rafter(std::make_unique<RafterSteelDataFromCompClass>(this)) {}

void JointSteelDataFromCompNodeClass::setToApply(bool v) {
  if (p_Record.ToApply == v) return;
  p_Record.ToApply = v;
  SetModified();
  SetToCalculate();
}

void JointSteelDataFromCompNodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, p_Record);
}

void JointSteelDataFromCompNodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, p_Record, "JointSteelDataFromCompNodeClass");
}

void JointSteelDataFromCompNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<JointSteelDataFromCompNodeClass*>(target);
  if (!t || t == this) return;
  t->setToApply(toApply());
  p_Column->PastePropertiesTo(t->p_Column.get(), true);
  p_Rafter->PastePropertiesTo(t->p_Rafter.get(), true);
}
