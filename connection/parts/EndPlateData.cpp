/*
 * Keeps an end plate's settings record together with the weld it owns, and carries both through
 * streams, XML and pasting. The constructor makes the weld, and CreateLists or RestoreObject may
 * replace it but leave one in place, which the other methods rely on when they use it unchecked.
 * The column and rafter kinds add their own weld rule and extents.
 */
#include "EndPlateData.h"

#include <algorithm>

#include "ColumnEndPlateData.h"
#include "RafterEndPlateData.h"
#include "VeskJointPartInterfaces.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(EndPlateDataClass, VeskObjectClass)
VESK_CLASS_IMPL(ColumnEndPlateDataClass, EndPlateDataClass)
VESK_CLASS_IMPL(RafterEndPlateDataClass, EndPlateDataClass)

EndPlateDataClass::EndPlateDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Weld(std::make_unique<WeldDataClass>(this)) {}

bool ColumnEndPlateDataClass::needWeldToColumn() const {
  // In an apex joint the rafter end plate's flag overrides this plate's own, which counts for
  // other joint types or when no joint is found.
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  if (joint && (joint->jointType() == jt_ApexSquare || joint->jointType() == jt_ApexEqual))
    return joint->rafterEndPlateWeldToColumn();
  return plateData.WeldToColumn;
}

TVeskVolumeF RafterEndPlateDataClass::boundingVolume() const {
  TVeskVolumeF v = InitBoundingVolume();
  // Dividing by 2000 halves and scales at once: thickness 16 gives 0.008 either side. Depth runs
  // down from zero, so depth 300 with a bottom extension of 50 reaches -0.35.
  const float t = float(plateData.Thickness) / 2000.0f;
  const float w = float(plateData.Width) / 2000.0f;
  v.Left = std::min(v.Left, -t);
  v.Right = std::max(v.Right, t);
  v.Bottom = std::min(v.Bottom, -float(plateData.Depth + plateData.BottomExtension) / 1000.0f);
  v.Top = std::max(v.Top, float(plateData.TopExtension) / 1000.0f);
  v.Back = std::min(v.Back, -w);
  v.Front = std::max(v.Front, w);
  return v;
}


void EndPlateDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Destroys the previous weld, so a pointer taken earlier from weldData() is no longer valid.
  p_Weld = std::make_unique<WeldDataClass>(this);
}

void EndPlateDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Weld->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void EndPlateDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, plateData);
}

void EndPlateDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // Reads in the order SaveIt writes, base class part before the record; change both together.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, plateData, "EndPlateDataClass");
}

void EndPlateDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  EndPlateDataSaveDataTypeFields().SaveAttributes(&plateData, attributes);
}

void EndPlateDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Weld->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void EndPlateDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!EndPlateDataSaveDataTypeFields().RestoreAttribute(&plateData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void EndPlateDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(WeldDataClass::StaticClassInfo())) {
    child->setParent(this);
    // The class check above makes this cast valid. Ownership passes from child to p_Weld, and the
    // weld held until now is destroyed.
    p_Weld.reset(static_cast<WeldDataClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void EndPlateDataClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Weld->FixUp();
}

void EndPlateDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<EndPlateDataClass*>(target);
  if (!t || t == this) return;
  t->setWidth(width());
  t->setDepth(depth());
  t->setDiameter(diameter());
  t->setPlateShape(plateShape());
  t->setTopExtension(topExtension());
  t->setBottomExtension(bottomExtension());
  t->setThickness(thickness());
  t->setYieldStress(yieldStress());
  t->setTensileStrength(tensileStrength());
  // Copies the plate's own flag, not the needWeldToColumn() answer that may come from the joint.
  // The edge distances are left out because the joint's geometry derives them.
  t->setWeldToColumn(weldToColumn());
  t->setWeldSideToColumn(weldSideToColumn());
  t->setWeldEndToColumn(weldEndToColumn());
  // The weld's name is copied even when copyName is false.
  p_Weld->PastePropertiesTo(t->p_Weld.get(), true);
}
