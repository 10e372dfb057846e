/*
 * Keeps the plate settings of the stiffeners in one record and their weld in an owned child
 * object, and carries both through snapshots, XML and pasting. The record goes with the object's
 * own data, while the weld travels as a child and comes back through RestoreObject. Checks,
 * defaults and fix-up are passed on to the weld without a null test, so p_Weld must be set: the
 * constructor creates it and CreateLists renews it.
 */
#include "StiffenerData.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(StiffenerDataClass, VeskObjectClass)

StiffenerDataClass::StiffenerDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Weld(std::make_unique<WeldDataClass>(this)) {}

bool StiffenerDataClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix,
                                  bool showError) const {
  return p_Weld->Validate(owner, systemData, prefix, showError);
}

void StiffenerDataClass::UpdateDefaultMaterialData(const ZoziRuvururSystemDataClass* systemData) {
  p_Weld->UpdateDefaultWeldData(systemData);
}

void StiffenerDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The weld held before is destroyed here, so a pointer taken earlier from weldData() dangles
  // after this call.
  p_Weld = std::make_unique<WeldDataClass>(this);
}

void StiffenerDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Weld->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void StiffenerDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, stiffenerData);
}

void StiffenerDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, stiffenerData, "StiffenerDataClass");
}

void StiffenerDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  StiffenerDataSaveDataTypeFields().SaveAttributes(&stiffenerData, attributes);
}

void StiffenerDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Weld->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void StiffenerDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The record's field table is asked first; a name it does not take goes on to the base class.
  if (!StiffenerDataSaveDataTypeFields().RestoreAttribute(&stiffenerData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void StiffenerDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(WeldDataClass::StaticClassInfo())) {
    // The weld looks for the job from its own place in the tree, so it gets this object as parent;
    // release() then hands its ownership to p_Weld.
    child->setParent(this);
    p_Weld.reset(static_cast<WeldDataClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void StiffenerDataClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Weld->FixUp();
}

void StiffenerDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<StiffenerDataClass*>(target);
  if (!t || t == this) return;
  t->setPlateDepth(plateDepth());
  t->setPlateThickness(plateThickness());
  t->setPlateYieldStress(plateYieldStress());
  t->setKeepTopHorizontal(keepTopHorizontal());
  t->setKeepBottomHorizontal(keepBottomHorizontal());
  t->setApplyTopWeb(applyTopWeb());
  t->setApplyDiagonalWeb(applyDiagonalWeb());
  t->setApplyBottomWeb(applyBottomWeb());
  // The weld is pasted with copyName true, whatever the caller passed for the stiffener itself.
  p_Weld->PastePropertiesTo(t->p_Weld.get(), true);
}
