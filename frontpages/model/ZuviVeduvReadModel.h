#pragma once
// The reader of the job's front pages and of the front-page library: it
// maps the oldest element names onto the present classes and converts the
// attributes of older versions while the file is read.
#include "VeskReadBaseModel.h"

class ZuviVeduvReadModelClass : public VeskReadBaseModelClass {
 public:
  using VeskReadBaseModelClass::VeskReadBaseModelClass;
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  // The module readers' fix-ups do not concern front-page files.
  void AfterReadObject(VeskObjectClass* object) override;

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName, VeskObjectClass* parent) override;
};
