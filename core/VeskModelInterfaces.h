#pragma once
// What the framework needs of the job model, its module models and their
// members. The job and module models implement these; the framework itself
// never sees their classes.
#include <QString>

class IVeskMember {
 public:
  virtual ~IVeskMember() = default;
  // The member's mark, at most 25 characters.
  virtual QString markName() const = 0;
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
