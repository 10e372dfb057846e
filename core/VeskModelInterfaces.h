#pragma once
// What the framework needs of the job model, its module models and their
// members. The job and module models implement these; the framework itself
// never sees their classes.
#include <QString>

class VeskMemberModelGroupClass;

class IVeskMember {
 public:
  virtual ~IVeskMember() = default;
  // The member's mark, at most 25 characters.
  virtual QString markName() const = 0;
  // Stores the first 80 characters; does not mark the member modified.
  virtual void setModelGroupName(const QString& value) = 0;
};

class IVeskModuleModel {
 public:
  virtual ~IVeskModuleModel() = default;
  // The member currently selected in the module, or none.
  virtual IVeskMember* currentMember() const = 0;
};

class IVeskJobModel {
 public:
  virtual ~IVeskJobModel() = default;
  // The module model currently in use, or none.
  virtual IVeskModuleModel* currentModel() const = 0;
};

// A module's common library: its member-model groups and the members of its
// old-format member list.
class IVeskCommonDataCollection {
 public:
  virtual ~IVeskCommonDataCollection() = default;
  virtual int numberOfModelGroups() const = 0;
  // 1-based; none for 0 or less.
  virtual VeskMemberModelGroupClass* GetModelGroup(int i) const = 0;
  // The first top-level group of exactly that name (case-sensitive), or none.
  virtual VeskMemberModelGroupClass* GetModelGroupByName(const QString& name) const = 0;
  // The first member of exactly that name, or none.
  virtual IVeskMember* GetMemberByName(const QString& name) const = 0;
  // Creates the module's default groups.
  virtual void SetModelGroupDefaults() = 0;
};

// The report selection tree of a module or of the settings.
class IVeskReportSelect {
 public:
  virtual ~IVeskReportSelect() = default;
  // Rebuilds the default report tree.
  virtual void SetDefaults() = 0;
};

class VeskObjectClass;

// A company-and-user settings record, as the settings reader completes the
// records of older files.
class IVeskSystemData {
 public:
  virtual ~IVeskSystemData() = default;
  // The record's default-material settings.
  virtual VeskObjectClass* materialSystemData() const = 0;
  // Adds a hot key for each key type the record lacks.
  virtual void UpdateHotKeys() = 0;
};
