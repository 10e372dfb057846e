#include "VeskHotKey.h"

#include <array>

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskHotKeyClass, VeskObjectClass)

namespace {
const std::array<QLatin1StringView, NumberOfHotKeyTypes> kKeyTypeNames{
    QLatin1StringView("hkt_Add"), QLatin1StringView("hkt_Copy"), QLatin1StringView("hkt_Delete")};
const std::array<QLatin1StringView, NumberOfHotKeyTypes> kTypeHeaders{
    QLatin1StringView("Add member"), QLatin1StringView("Copy member"), QLatin1StringView("Delete member")};

template <class T>
bool StoreValue(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void VeskHotKeyClass::setKey(std::int32_t value) {
  if (StoreValue(hotKeyData.Key, value)) SetModified();
}
void VeskHotKeyClass::setShift(bool value) {
  if (StoreValue(hotKeyData.Shift, value)) SetModified();
}
void VeskHotKeyClass::setCtrl(bool value) {
  if (StoreValue(hotKeyData.Ctrl, value)) SetModified();
}
void VeskHotKeyClass::setAlt(bool value) {
  if (StoreValue(hotKeyData.Alt, value)) SetModified();
}
void VeskHotKeyClass::setKeyType(HotKeyTypeSet value) {
  if (StoreValue(hotKeyData.KeyType, value)) SetModified();
}

QString VeskHotKeyClass::hotKey() const {
  if (!hotKeyData.Shift && !hotKeyData.Ctrl && !hotKeyData.Alt) return QString();
  QString text;
  if (hotKeyData.Shift) text += QStringLiteral("SHIFT+");
  if (hotKeyData.Ctrl) text += QStringLiteral("CTRL+");
  if (hotKeyData.Alt) text += QStringLiteral("ALT+");
  // Key 0 is no key: it adds no character rather than a zero one.
  if (hotKeyData.Key > 0 && hotKeyData.Key <= 0xFFFF) text += QChar(char16_t(hotKeyData.Key));
  return text;
}

QString VeskHotKeyClass::typeHeader() const {
  return hotKeyData.KeyType < kTypeHeaders.size() ? QString(kTypeHeaders[hotKeyData.KeyType]) : QString();
}

void VeskHotKeyClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* hotKey = dynamic_cast<VeskHotKeyClass*>(target);
  if (!hotKey) return;
  hotKey->setKey(hotKeyData.Key);
  hotKey->setShift(hotKeyData.Shift);
  hotKey->setCtrl(hotKeyData.Ctrl);
  hotKey->setAlt(hotKeyData.Alt);
}

QString VeskHotKeyClass::KeyTypeName(HotKeyTypeSet value) {
  return value < kKeyTypeNames.size() ? QString(kKeyTypeNames[value]) : QString(kKeyTypeNames[hkt_Add]);
}

std::int32_t VeskHotKeyClass::KeyTypeFromName(const QString& name) {
  for (std::size_t i = 0; i < kKeyTypeNames.size(); ++i)
    if (VeskSameText(name, QString(kKeyTypeNames[i]))) return std::int32_t(i);
  return -1;
}

void VeskHotKeyClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, hotKeyData);
}

void VeskHotKeyClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, hotKeyData, "VeskHotKeyClass");
}

void VeskHotKeyClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("Key"), hotKeyData.Key);
  attributes.AddBoolean(QStringLiteral("Shift"), hotKeyData.Shift);
  attributes.AddBoolean(QStringLiteral("Ctrl"), hotKeyData.Ctrl);
  attributes.AddBoolean(QStringLiteral("Alt"), hotKeyData.Alt);
  attributes.Add(QStringLiteral("KeyType"), KeyTypeName(hotKeyData.KeyType));
}

void VeskHotKeyClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Key")) {
    hotKeyData.Key = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"Shift")) {
    hotKeyData.Shift = XMLTextToBoolean(value);
  } else if (VeskSameText(name, u"Ctrl")) {
    hotKeyData.Ctrl = XMLTextToBoolean(value);
  } else if (VeskSameText(name, u"Alt")) {
    hotKeyData.Alt = XMLTextToBoolean(value);
  } else if (VeskSameText(name, u"KeyType")) {
    // A name that is no action keeps the one the hot key has.
    const std::int32_t type = KeyTypeFromName(value);
    if (type >= 0) hotKeyData.KeyType = HotKeyTypeSet(type);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}
