/*
 * Holds five names and a material family, and answers whether the set names anything and whether
 * two sets agree for a kind of material. SaveIt and RestoreIt pass the names through a separate
 * save record, and restoring also raises a flag that RecordMissing reads later to keep blank names
 * blank.
 */
#include "MaterialDataSet.h"

#include "VeskTextUtils.h"

VESK_CLASS_IMPL(MaterialDataSetClass, VeskObjectClass)

MaterialDataSetClass::MaterialDataSetClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// The timber test covers all five names, so it serves as the general one whatever the family of
// the set.
bool MaterialDataSetClass::isSet() const {
  return IsSetFor(mds_TimberData);
}

bool MaterialDataSetClass::IsSetFor(MDSTypeSet kind) const {
  const auto& d = setData;
  switch (kind) {
    case mds_TimberData:
      return IsNotBlank(d.MaterialName.ToString()) || IsNotBlank(d.GradeName.ToString()) ||
             IsNotBlank(d.DepthDimensionName.ToString()) || IsNotBlank(d.WidthDimensionName.ToString()) ||
             IsNotBlank(d.MaterialCodeName.ToString());
    case mds_SteelData:
    case mds_ConcreteData:
      return IsNotBlank(d.MaterialName.ToString()) || IsNotBlank(d.MaterialCodeName.ToString()) ||
             IsNotBlank(d.GradeName.ToString());
  }
  return false;
}

bool MaterialDataSetClass::IsSameAs(const MaterialDataSetClass& other, MDSTypeSet kind) const {
  // A set that names nothing equals no other, not even another blank one, so two empty sets give
  // false.
  if (!IsSetFor(kind)) return false;
  const auto& a = setData;
  const auto& b = other.setData;
  if (a.MaterialType != b.MaterialType) return false;
  switch (kind) {
    case mds_TimberData:
      return a.MaterialName == b.MaterialName && a.GradeName == b.GradeName &&
             a.DepthDimensionName == b.DepthDimensionName && a.WidthDimensionName == b.WidthDimensionName &&
             a.MaterialCodeName == b.MaterialCodeName;
    case mds_SteelData:
    case mds_ConcreteData:
      return a.MaterialName == b.MaterialName && a.MaterialCodeName == b.MaterialCodeName &&
             a.GradeName == b.GradeName;
  }
  return false;
}

void MaterialDataSetClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The base properties are pasted to whatever target is given, the names only to another data
  // set. The snapshot flag is not passed on.
  if (!IsA(target, &StaticClassInfo())) return;
  auto* t = static_cast<MaterialDataSetClass*>(target);
  t->setData = setData;
}

void MaterialDataSetClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  MaterialDataSetSaveDataType record;
  ToSaveRecord(setData, record);
  WriteSaveRecord(stream, record);
}

void MaterialDataSetClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  MaterialDataSetSaveDataType record;
  ReadSaveRecord(stream, record, "MaterialDataSetClass");
  FromSaveRecord(record, setData);
  p_FromSnapshot = true;
}

// The member pointers choose which of the names is handled. The first name recorded stays: with
// "C24" in place, a later "C30" returns at the first test.
void MaterialDataSetClass::RecordMissing(QString (MaterialDataSetClass::*get)() const,
                                         void (MaterialDataSetClass::*set)(const QString&), const QString& stored) {
  if (!(this->*get)().isEmpty()) return;
  if (stored.trimmed().isEmpty()) {
    // Nothing named is nothing the libraries lack (a mark still to finish),
    // unless a name of the set is missing: then a blank one is part of what
    // the set maps.
    if (p_FromSnapshot || !isSet()) return;
    (this->*set)(QStringLiteral("not defined"));
    return;
  }
  (this->*set)(stored);
}
