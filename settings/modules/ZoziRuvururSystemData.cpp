#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(ZoziRuvururSystemDataClass, VeskSystemCommonDataClass)

void ZoziRuvururSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<ZoziRuvururSystemDataClass*>(target);
  if (!to) return;
  // The names go through the writers so that a change marks the target.
  ZoziRuvururSystemDataSaveDataType d = connectData;
  const ZoziRuvururSystemDataSaveDataType& kept = to->connectData;
  d.recordSize = kept.recordSize;
  d.PrintAllJoints = kept.PrintAllJoints;
  d.TopBoltGroupName = kept.TopBoltGroupName;
  d.TopBoltName = kept.TopBoltName;
  d.TopBoltLengthName = kept.TopBoltLengthName;
  d.BottomBoltGroupName = kept.BottomBoltGroupName;
  d.BottomBoltName = kept.BottomBoltName;
  d.BottomBoltLengthName = kept.BottomBoltLengthName;
  d.WeldName = kept.WeldName;
  to->connectData = d;
  to->setTopBoltGroupName(topBoltGroupName());
  to->setTopBoltName(topBoltName());
  to->setTopBoltLengthName(topBoltLengthName());
  to->setBottomBoltGroupName(bottomBoltGroupName());
  to->setBottomBoltName(bottomBoltName());
  to->setBottomBoltLengthName(bottomBoltLengthName());
  to->setWeldName(weldName());
}

void ZoziRuvururSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, connectData);
}

void ZoziRuvururSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, connectData, "ZoziRuvururSystemDataClass");
}

void ZoziRuvururSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  ZoziRuvururSystemDataSaveDataTypeFields().SaveAttributes(&connectData, attributes);
}

void ZoziRuvururSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!ZoziRuvururSystemDataSaveDataTypeFields().RestoreAttribute(&connectData, name, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}
