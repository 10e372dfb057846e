/*
 * Declares the name-and-address record and the user record, both built the same way: a field list
 * macro describes the data, VESK_RECORD turns it into a struct, and a class derived from
 * VeskObjectClass holds one such struct and gives access to it. The name itself is not in the
 * struct but in the base class. The roles of a job are empty subclasses that differ by class
 * alone, so code written for VeskClientDataClass serves them all.
 */
#pragma once
// Name-and-address records: a company in the settings, an entry of the
// client library, and the client, consultants and site of a job.
#include "VeskFieldTable.h"
#include "VeskObject.h"

// A forward declaration is enough, as the header takes the ini file by reference alone.
class TLegacyIniFile;

// Each entry gives the type, the member, its default, the name used in files and when it is
// stored. Import is the one entry marked Never. A new text also needs its getter and setter below
// and a line in PastePropertiesTo, which copies field by field.
#define VESK_FIELDS_VeskClientData(X)                              \
  X(str60, Address, {}, "Address", Always)                         \
  X(str60, Address2, {}, "Address2", Always)                       \
  X(str40, Suburb, {}, "Suburb", Always)                           \
  X(VeskFixedText<8>, State, {}, "State", Always)                  \
  X(VeskFixedText<8>, PostCode, {}, "PostCode", Always)            \
  X(str16, AddressMap, {}, "AddressMap", Always)                   \
  X(str16, Phone, {}, "Phone", Always)                             \
  X(str16, Fax, {}, "Fax", Always)                                 \
  X(str16, Mobile, {}, "Mobile", Always)                           \
  X(str128, EmailAddress, {}, "EmailAddress", Always)              \
  X(str128, CompanyName, {}, "CompanyName", Always)                \
  X(str25, CompanyNumber, {}, "CompanyNumber", Always)             \
  X(bool, Import, false, "Import", Never)
// The field table used by SaveXMLAttributes and RestoreAttribute belongs to this record, so a
// field added to the list reaches both without a change there.
VESK_RECORD(VeskClientDataSaveDataType, VESK_FIELDS_VeskClientData)

class VeskClientDataClass : public VeskObjectClass {
  VESK_CLASS(VeskClientDataClass)
 public:
  explicit VeskClientDataClass(VeskObjectClass* parent);

  // Texts sit in fixed-size fields, and a getter returns a QString made for the call. Changing
  // that string does not change the record; a new value has to go through the setter.
  QString address() const { return clientData.Address.ToString(); }
  void setAddress(const QString& v) { SetText(clientData.Address, v); }
  QString address2() const { return clientData.Address2.ToString(); }
  void setAddress2(const QString& v) { SetText(clientData.Address2, v); }
  QString suburb() const { return clientData.Suburb.ToString(); }
  void setSuburb(const QString& v) { SetText(clientData.Suburb, v); }
  QString state() const { return clientData.State.ToString(); }
  void setState(const QString& v) { SetText(clientData.State, v); }
  QString postCode() const { return clientData.PostCode.ToString(); }
  void setPostCode(const QString& v) { SetText(clientData.PostCode, v); }
  QString addressMap() const { return clientData.AddressMap.ToString(); }
  void setAddressMap(const QString& v) { SetText(clientData.AddressMap, v); }
  QString phone() const { return clientData.Phone.ToString(); }
  void setPhone(const QString& v) { SetText(clientData.Phone, v); }
  QString fax() const { return clientData.Fax.ToString(); }
  void setFax(const QString& v) { SetText(clientData.Fax, v); }
  QString mobile() const { return clientData.Mobile.ToString(); }
  void setMobile(const QString& v) { SetText(clientData.Mobile, v); }
  QString emailAddress() const { return clientData.EmailAddress.ToString(); }
  void setEmailAddress(const QString& v) { SetText(clientData.EmailAddress, v); }
  QString companyName() const { return clientData.CompanyName.ToString(); }
  void setCompanyName(const QString& v) { SetText(clientData.CompanyName, v); }
  QString companyNumber() const { return clientData.CompanyNumber.ToString(); }
  void setCompanyNumber(const QString& v) { SetText(clientData.CompanyNumber, v); }
  bool import() const { return clientData.Import; }
  // Writes the mark directly, without SetModified, so a change of it alone does not count as a
  // change of the object.
  void setImport(bool v) { clientData.Import = v; }

  // Empties the name and every text; the import mark stays.
  void ClearData();
  // Fills the record from one section of the older client file.
  void SetPropertiesFromFile(const TLegacyIniFile& iniFile, const QString& section);

  // The four overrides below work in pairs: what SaveIt writes RestoreIt reads, and what
  // SaveXMLAttributes writes comes back through RestoreAttribute one name and value at a time.
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // This object is the source and target receives the values; copyName is passed on to the base
  // class, as the name is held there.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // Public, so a direct write is possible, but it goes past the setters and whatever they do on a
  // change.
  VeskClientDataSaveDataType clientData;

};

// The roles of a record in a job; the class names the element and the list.
#define VESK_CLIENT_ROLE(Cls)                         \
  class Cls : public VeskClientDataClass {            \
    VESK_CLASS(Cls)                                   \
   public:                                            \
    using VeskClientDataClass::VeskClientDataClass;   \
  };
// The inherited constructor takes the parent, as the base does. A role has no fields or overrides,
// so the six classes share one record layout and one set of save and restore methods.
VESK_CLIENT_ROLE(VeskClientClass)
VESK_CLIENT_ROLE(VeskArchitectClass)
VESK_CLIENT_ROLE(VeskGeologistClass)
VESK_CLIENT_ROLE(VeskBuilderClass)
VESK_CLIENT_ROLE(VeskBuildingSurveyorClass)
VESK_CLIENT_ROLE(VeskJobDataClass)
#undef VESK_CLIENT_ROLE

using VeskClientDataListClass = VeskOwningList<VeskClientDataClass>;

// The same form of list as for client data. The user's name is missing here because
// VeskObjectClass keeps it.
#define VESK_FIELDS_VeskUsersData(X)                        \
  X(VeskFixedText<4>, Initials, {}, "Initials", Always)     \
  X(str20, RegNumber, {}, "RegNumber", Always)              \
  X(str80, Qualification, {}, "Qualification", Always)      \
  X(std::int32_t, SortNumber, 0, "SortNumber", Always)      \
  X(std::int32_t, UniqueNumber, 0, "UniqueNumber", Always)
VESK_RECORD(VeskUsersDataSaveDataType, VESK_FIELDS_VeskUsersData)

// A user of the program; the name is the user's name.
class VeskUserDataClass : public VeskObjectClass {
  VESK_CLASS(VeskUserDataClass)
 public:
  explicit VeskUserDataClass(VeskObjectClass* parent);

  QString initials() const { return userData.Initials.ToString(); }
  void setInitials(const QString& v) { SetText(userData.Initials, v); }
  QString regNumber() const { return userData.RegNumber.ToString(); }
  void setRegNumber(const QString& v) { SetText(userData.RegNumber, v); }
  QString qualification() const { return userData.Qualification.ToString(); }
  void setQualification(const QString& v) { SetText(userData.Qualification, v); }
  std::int32_t sortNumber() const { return userData.SortNumber; }
  // The two number setters are written out in the source file because they compare values and call
  // SetModified themselves, while the texts above go through SetText.
  void setSortNumber(std::int32_t v);
  std::int32_t uniqueNumber() const { return userData.UniqueNumber; }
  void setUniqueNumber(std::int32_t v);

  // The user whose settings a new user copies; never stored or owned.
  VeskUserDataClass* copyUser = nullptr;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // Pastes the initials, registration number and qualification, besides the base properties.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskUsersDataSaveDataType userData;

};

using VeskUserDataListClass = VeskOwningList<VeskUserDataClass>;

// Registers the user and name-and-address classes in their fixed order.
void RegisterClientDataClasses();
