#pragma once
// The base of each module's library of member models: named top-level
// groups of ready-made members a user starts a new mark from.
#include "VeskBaseModel.h"
#include "VeskMemberModel.h"
#include "VeskCommonTypes.h"

#include <functional>
#include <memory>

class VeskSystemDataClass;

class VeskCommonModelCollectionClass : public VeskBaseModelClass {
  VESK_CLASS(VeskCommonModelCollectionClass)
 public:
  explicit VeskCommonModelCollectionClass(VeskObjectClass* parent);
  ~VeskCommonModelCollectionClass() override;

  virtual void FixUpImages() {}
  virtual void ResetImportFlag() {}
  virtual void LoadMemberModel(const QString& /*name*/, VeskSystemDataClass* /*settings*/) {}
  virtual VeskMemberModelGroupClass* CreateAndAddModelGroup();
  virtual void SetModelGroupDefaults();
  virtual void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress);
  virtual void FixUpAfterLoad(const QString& /*databaseFolder*/, VeskProgressClass* /*progress*/, bool /*autoSave*/,
                              VeskSystemDataClass* /*settings*/) {}
  virtual void SaveCollection(const QString& /*databaseFolder*/, MaterialCodeTypeSet /*code*/,
                              VeskProgressClass* /*progress*/) {}

  VeskMemberModelGroupClass* GetModelGroup(int i) const { return p_ModelGroupList.GetItem(i); }
  int numberOfModelGroups() const { return p_ModelGroupList.count(); }
  bool ModelGroupNameAlreadyExists(const QString& name, const VeskMemberModelGroupClass* skip) const;
  QString GetNextModelGroupName(const QString& base) const;
  bool MemberModelNameAlreadyExists(const QString& name, const VeskMemberModelClass* skip) const;
  VeskMemberModelClass* GetMemberModelByName(const QString& name) const;
  int numberOfSelectedMemberModels() const;
  int totalOfMemberModels() const;
  int totalOfModelGroups() const;
  int downLevel() const;
  void RemoveModelGroup(VeskMemberModelGroupClass* group);
  void RemoveSelectedMemberModels();
  void UpdateDeletedMemberModelsList(QStringList& list) const;
  void ClearAllLists() { p_ModelGroupList.Clear(); }
  void SortModelGroups(int index);

  void SetSelectedState(bool state) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 protected:
  VeskMemberModelGroupListClass p_ModelGroupList;
};

class VeskCommonDataCollectionClass;

// Libraries written before this version kept the default models for both
// countries in one folder and their groups in the library itself.
inline constexpr std::int32_t DefaultModelsByCountryVersion = 3061;

// A module's default-models folder (ending in a separator) of a country:
// "<database>/<modelsFolder>/NewZealand/" or ".../Australia/".
QString CountryDefaultModelsFolder(const QString& databaseFolder, const QString& modelsFolder,
                                   MaterialCodeTypeSet code);

// Moves an old library's default models to the per-country layout: each
// country's folder (New Zealand first) gets the member model files (of the
// module's extension, e.g. ".3CON") of the shared folder, each country's
// group file the library's groups beside the groups it has, and is saved. A
// model file is never copied over a newer one, and the one it replaces is
// kept beside it as "<file>.bak". A group file the loader cannot read is
// reported by the loader (which raises) and not written over.
using VeskModelCollectionLoader =
    std::function<std::unique_ptr<VeskCommonModelCollectionClass>(MaterialCodeTypeSet code)>;
void MoveDefaultModelsToCountries(const VeskCommonDataCollectionClass& library, const QString& databaseFolder,
                                  const QString& modelsFolder, const QString& modelExtension,
                                  const VeskModelCollectionLoader& load, VeskProgressClass* progress);
