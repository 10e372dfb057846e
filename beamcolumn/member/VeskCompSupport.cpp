#include "VeskCompSupport.h"

#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompSupportMaterial.h"

VESK_CLASS_IMPL(VeskCompSupportClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompAxialMemberSupportClass, VeskCompSupportClass)

VeskCompSupportClass::VeskCompSupportClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Material(std::make_unique<VeskCompSupportMaterialClass>(this)) {}

VeskCompSupportClass::~VeskCompSupportClass() = default;

void VeskCompSupportClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Material->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompSupportClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Material->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompSupportClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompSupportMaterialClass::StaticClassInfo())) {
    child->setParent(this);
    p_Material.reset(static_cast<VeskCompSupportMaterialClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void VeskCompSupportClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Material->FixUp();
}

VeskCompAxialMemberSupportClass::VeskCompAxialMemberSupportClass(VeskObjectClass* parent)
    : VeskCompSupportClass(parent), p_BasePlate(std::make_unique<VeskCompAxialSupportMaterialDataClass>(this)) {}

VeskCompAxialMemberSupportClass::~VeskCompAxialMemberSupportClass() = default;

void VeskCompAxialMemberSupportClass::SaveItObjects(VeskMemoryStream& stream) {
  p_BasePlate->SaveIt(stream);
  VeskCompSupportClass::SaveItObjects(stream);
}

void VeskCompAxialMemberSupportClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_BasePlate->SaveToXML(writer);
  VeskCompSupportClass::SaveXMLObjects(writer, progress);
}

void VeskCompAxialMemberSupportClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompAxialSupportMaterialDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_BasePlate.reset(static_cast<VeskCompAxialSupportMaterialDataClass*>(child.release()));
    return;
  }
  VeskCompSupportClass::RestoreObject(std::move(child));
}

void VeskCompAxialMemberSupportClass::FixUp() {
  VeskCompSupportClass::FixUp();
  p_BasePlate->FixUp();
}

bool ValidateSupportMaterials(const QList<VeskCompSupportClass*>& supports, bool applySameSpan,
                              VeskCompAxialSupportMaterialDataClass* basePlate, const QString& markName,
                              const VeskSystemDataClass* settings, bool showError) {
  QList<LoadAxisTypeSet> axes{lat_XAxis};
  if (!applySameSpan) axes << lat_YAxis;
  for (LoadAxisTypeSet axis : axes)
    for (VeskCompSupportClass* support : supports)
      if (support && support->material() && !support->material()->Validate(showError, axis)) return false;
  if (!basePlate) return true;
  return basePlate->Validate(nullptr, settings, markName + QStringLiteral(" (Axial support base plate) - "), showError);
}
