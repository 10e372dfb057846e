#pragma once
// What the member base needs of the job model that owns the module models:
// the job model implements it, members and models find it by walking their
// parent links.
#include <QString>

#include "VeskCommonTypes.h"

class VeskObjectClass;
class VeskNodeClass;
class VeskRevisionClass;

class IVeskJobModelServices {
 public:
  virtual ~IVeskJobModelServices() = default;
  // The first revision whose label equals Name exactly, or none.
  virtual VeskRevisionClass* GetRevisionByName(const QString& name) const = 0;
  // The name of the user working on the job; stamped on edited members.
  virtual QString currentUserName() const = 0;
  // The job's calculation settings, copied into members before they calculate.
  virtual MaterialCodeTypeSet materialCodeType() const = 0;
  virtual double allowableStress() const = 0;
  // The job's material libraries and bolt library, or none.
  virtual VeskObjectClass* materialCollection() const = 0;
  virtual VeskObjectClass* boltCollection() const = 0;
  // The job's weld library, or none.
  virtual VeskObjectClass* weldCollection() const { return nullptr; }
  // The node of that name in the job's framing plan, or none (also while
  // the job has no framing plan).
  virtual VeskNodeClass* FindPlanNodeByName(const QString& /*name*/) const { return nullptr; }
  // The span of that name in the job's framing plan, or none.
  virtual VeskObjectClass* FindPlanSpanByName(const QString& /*name*/) const { return nullptr; }
};

// The nearest ancestor of Object that is a job model, or none.
IVeskJobModelServices* FindJobModel(const VeskObjectClass* object);
