#include "VeskWallPoint.h"

#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskWallPointClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(VeskWallPointClass, VeskObjectClass, pointData)

void VeskWallPointClass::setX(std::int32_t value) {
  if (!VeskStoreValue(pointData.X, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskWallPointClass::setY(std::int32_t value) {
  if (!VeskStoreValue(pointData.Y, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskWallPointClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskXMLAttributes attributes;
  attributes.AddIntegerIfNot(QStringLiteral("X"), pointData.X, 0);
  attributes.AddIntegerIfNot(QStringLiteral("Y"), pointData.Y, 0);
  writer.StartElement(QStringLiteral("PointData"), attributes);
  writer.EndElement(QStringLiteral("PointData"));
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskWallPointClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                       const QString& attributeName) {
  if (!VeskSameText(recordName, u"PointData")) {
    VeskObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  if (VeskSameText(attributeName, u"X"))
    pointData.X = XMLTextToInteger(value);
  else if (VeskSameText(attributeName, u"Y"))
    pointData.Y = XMLTextToInteger(value);
}

void VeskWallPointClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskWallPointClass*>(target);
  if (!to) return;
  to->setX(X());
  to->setY(Y());
}
