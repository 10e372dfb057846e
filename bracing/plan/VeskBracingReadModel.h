#pragma once
// The reader of every bracing file: the library now, the model file later.
// It refuses a file newer than the program and reads the element names of
// older libraries under the classes that replaced them.
#include <memory>

#include "VeskReadBaseModel.h"

class VeskBracingReadModelClass : public VeskReadBaseModelClass {
 public:
  // Panel and opening types took their library names in this version.
  static constexpr std::int32_t CommonVoidNamesVersion = 3044;
  // Stud descriptions became stud default data in this version.
  static constexpr std::int32_t StudDefaultDataVersion = 3051;

  using VeskReadBaseModelClass::VeskReadBaseModelClass;

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName,
                                                       VeskObjectClass* parent) override;
};
