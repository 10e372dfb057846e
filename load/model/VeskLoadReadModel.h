#pragma once
// The reader of every load XML file (the model file, the common library,
// the member-model groups): files before 3002 named a mark's attributes as
// the old program did, files before 3017 a dead load's location.
#include "VeskReadBaseModel.h"

class VeskLoadReadModelClass : public VeskReadBaseModelClass {
 public:
  using VeskReadBaseModelClass::VeskReadBaseModelClass;

  std::int32_t fileVersion() const { return FileVersion(); }
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  // The base's fix-ups of older files are for other modules' classes.
  void AfterReadObject(VeskObjectClass*) override {}
};
