#pragma once
// The client library: the shared clients, architects, geologists, builders
// and building surveyors of a database folder, "VeskClientData.3dta".
#include <memory>

#include "VeskBaseModel.h"
#include "VeskClientData.h"

class VeskProgressClass;

enum ClientDataTypeSet : std::uint8_t {
  cdt_Client = 0,
  cdt_Architect = 1,
  cdt_Geologist = 2,
  cdt_Builder = 3,
  cdt_BuildingSurveyor = 4,
};
constexpr int ClientDataTypeCount = 5;

class VeskClientCollectionClass : public VeskBaseModelClass {
  VESK_CLASS(VeskClientCollectionClass)
 public:
  explicit VeskClientCollectionClass(VeskObjectClass* parent);

  static QString FileNameOf() { return QStringLiteral("VeskClientData.3dta"); }
  QString dataExtensionXML() const override { return FileNameOf(); }

  VeskClientDataClass* CreateAndAddClientData(int kind);
  void RemoveClientData(int kind, VeskClientDataClass* record);
  VeskClientDataClass* GetClientData(int kind, int i) const;
  int GetNumberOfClientData(int kind) const;
  VeskClientDataClass* GetClientDataByName(const QString& name, int kind) const;
  bool ClientDataNameAlreadyExists(const QString& name, int kind, const VeskClientDataClass* record) const;
  int GetNumberOfClientDataToImport(int kind) const;
  void ResetImportFlag();
  void SetClientsSelected(int kind, bool state);
  void SetClientsVisible(int kind, bool state);
  bool SortClientList(int index, int kind);
  bool SortClients(int index);

  // Writes "VeskClientData.3dta" in the folder.
  void SaveCollection(const QString& dataBaseFolder, VeskProgressClass* progress);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  VeskClientDataListClass* List(int kind) const;
  mutable VeskClientDataListClass p_Lists[ClientDataTypeCount];
};

// Reads "VeskClientData.3dta"; without one, builds the library from the
// older "ZuviVeduvDataBase.dta" and, with AutoSave and a writable folder,
// writes it at once. A file that exists but cannot be read is reported and
// the failure passes on.
std::unique_ptr<VeskClientCollectionClass> LoadClientCollection(const QString& dataBaseFolder,
                                                                VeskProgressClass* progress, bool autoSave);
// Fills Collection from the older ini file of the folder, when present.
void ReadOldClientFile(VeskClientCollectionClass& collection, const QString& folder, VeskProgressClass* progress);
