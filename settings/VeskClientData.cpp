/*
 * Keeps the data of client and user objects in one flat record each, and moves that record to and
 * from a binary stream, XML attributes and another object; client records can also be filled from
 * an older ini file. Each of the save, restore and paste methods calls its VeskObjectClass
 * counterpart as well, which handles what the base class holds. The role classes add no code of
 * their own and run the VeskClientDataClass methods.
 */
#include "VeskClientData.h"

#include "VeskLegacyIniFile.h"
#include "VeskXMLWriter.h"

// A new role needs its line here, its VESK_CLIENT_ROLE line in the header and a RegisterClass call
// at the end of this file.
VESK_CLASS_IMPL(VeskClientDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskClientClass, VeskClientDataClass)
VESK_CLASS_IMPL(VeskArchitectClass, VeskClientDataClass)
VESK_CLASS_IMPL(VeskGeologistClass, VeskClientDataClass)
VESK_CLASS_IMPL(VeskBuilderClass, VeskClientDataClass)
VESK_CLASS_IMPL(VeskBuildingSurveyorClass, VeskClientDataClass)
VESK_CLASS_IMPL(VeskJobDataClass, VeskClientDataClass)
VESK_CLASS_IMPL(VeskUserDataClass, VeskObjectClass)

VeskClientDataClass::VeskClientDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskClientDataClass::ClearData() {
  setName(QString());
  // The record is replaced as a whole below, so the two values that must survive are taken out
  // first: the import mark and recordSize.
  const bool import = clientData.Import;
  const std::int32_t size = clientData.recordSize;
  clientData = VeskClientDataSaveDataType{};
  clientData.Import = import;
  clientData.recordSize = size;
}

// The section heading becomes the name. Suburb comes from the key Town and AddressMap from Map.
// CompanyNumber and Import are not read and keep what they held.
void VeskClientDataClass::SetPropertiesFromFile(const TLegacyIniFile& ini, const QString& section) {
  setName(section);
  auto read = [&](const char* key) { return ini.ReadString(section, QString::fromLatin1(key), QString()); };
  setAddress(read("Address"));
  setAddress2(read("Address2"));
  setSuburb(read("Town"));
  setState(read("State"));
  setPostCode(read("PostCode"));
  setAddressMap(read("Map"));
  setPhone(read("Phone"));
  setFax(read("Fax"));
  setMobile(read("Mobile"));
  setEmailAddress(read("email"));
  setCompanyName(read("CompanyName"));
}

void VeskClientDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, clientData);
}

// Reads in the order SaveIt wrote, base part first and then the record; a change of order in one
// needs the same change in the other.
void VeskClientDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, clientData, "VeskClientDataClass");
}

void VeskClientDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskClientDataSaveDataTypeFields().SaveAttributes(&clientData, attributes);
}

void VeskClientDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskClientDataSaveDataTypeFields().RestoreAttribute(&clientData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskClientDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The cast is to the shared base, so an architect's details can be pasted into a builder. Any
  // other target gets the base properties alone.
  auto* t = dynamic_cast<VeskClientDataClass*>(target);
  if (!t) return;
  t->setCompanyName(companyName());
  t->setCompanyNumber(companyNumber());
  t->setAddress(address());
  t->setAddress2(address2());
  t->setSuburb(suburb());
  t->setState(state());
  t->setPostCode(postCode());
  t->setAddressMap(addressMap());
  t->setPhone(phone());
  t->setFax(fax());
  t->setMobile(mobile());
  t->setEmailAddress(emailAddress());
}

VeskUserDataClass::VeskUserDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskUserDataClass::setSortNumber(std::int32_t v) {
  // Setting 5 over 5 returns here, so the object is not marked as modified without a change.
  if (v == userData.SortNumber) return;
  userData.SortNumber = v;
  SetModified();
}

void VeskUserDataClass::setUniqueNumber(std::int32_t v) {
  if (v == userData.UniqueNumber) return;
  userData.UniqueNumber = v;
  SetModified();
}

void VeskUserDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, userData);
}

void VeskUserDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, userData, "VeskUserDataClass");
}

void VeskUserDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskUsersDataSaveDataTypeFields().SaveAttributes(&userData, attributes);
}

void VeskUserDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskUsersDataSaveDataTypeFields().RestoreAttribute(&userData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskUserDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskUserDataClass*>(target);
  // SortNumber, UniqueNumber and copyUser are not pasted, so the target keeps its own.
  if (!t) return;
  t->setInitials(initials());
  t->setRegNumber(regNumber());
  t->setQualification(qualification());
}

void RegisterClientDataClasses() {
  // The flag makes later calls return at once, so each class is registered a single time.
  static bool done = false;
  if (done) return;
  done = true;
  VeskObjectClass::RegisterClass(VeskUserDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskClientDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskClientClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskJobDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskArchitectClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskGeologistClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuilderClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuildingSurveyorClass::StaticClassInfo());
}
