#pragma once
// The jobs a user opened last, most recent first, and the project types a
// job can be given. The settings own both lists; the operations that keep
// them take the settings object as the owner of new entries.
#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskFileDataSaveDataType {
  std::int32_t recordSize = 0;
  str255 LastFileName{};   // without folder and extension
  str255 LastDataPath1{};  // the folder, first 255 characters
  str255 LastDataPath2{};  // the rest of a longer folder
};
#pragma pack(pop)

// One recent job.
class VeskFileDataClass : public VeskObjectClass {
  VESK_CLASS(VeskFileDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString lastFileName() const { return fileData.LastFileName.ToString(); }
  void setLastFileName(const QString& value);
  QString lastDataPath() const {
    return fileData.LastDataPath1.ToString() + fileData.LastDataPath2.ToString();
  }
  void setLastDataPath(const QString& value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskFileDataSaveDataType fileData;
};

// The recent jobs, most recent first; at most the settings' LastFileCount
// entries as long as it changes only through these operations.
class VeskFileDataListClass : public VeskOwningList<VeskFileDataClass> {
 public:
  VeskFileDataClass* CreateAndAddFileData(VeskObjectClass* owner);
  // Of the most recent job; empty when there is none.
  QString lastFileName() const;
  QString lastDataPath() const;
  // Records a job as the most recent. dataPath ends with its separator, as
  // it is joined to the file name; a listed job is found whatever the
  // letter case and moved to the front with the letters given now.
  void SetLastFileData(VeskObjectClass* owner, const QString& dataPath, const QString& fileName,
                       std::int32_t lastFileCount);
  // Removes entries from the end until no more than count remain.
  void ShortenTo(std::int32_t count);
  // Drops the entries inside backup folders but the first, so that the list
  // does not offer backups.
  void ClearBackupDirFromFileData();
};

// A project type is its name.
class ProjectTypeClass : public VeskObjectClass {
  VESK_CLASS(ProjectTypeClass)
 public:
  using VeskObjectClass::VeskObjectClass;
};

class ProjectTypeListClass : public VeskOwningList<ProjectTypeClass> {
 public:
  ProjectTypeClass* CreateAndAddProjectType(VeskObjectClass* owner);
  void RemoveProjectType(ProjectTypeClass* type) { Remove(type); }
  void ClearProjectTypes() { Clear(); }
  // True when a project type other than skip has exactly that name.
  bool ProjectTypeNameAlreadyExists(const QString& name, const ProjectTypeClass* skip) const;
  // base + " " + the smallest number from 1 up that no project type has yet.
  QString GetNextProjectTypeName(const QString& base) const;
  // Natural order of the names: key 0 ascending, 1 descending, others
  // leave the order.
  void SortProjectTypes(std::int32_t key);
};
