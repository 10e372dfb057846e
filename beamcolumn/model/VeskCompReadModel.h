#pragma once
// The reader of beam/column model files ("<job>.3NBM") and of the module's
// common library: refuses a file newer than this program.
#include "VeskReadObject.h"

class VeskCompReadModelClass : public VeskReadObjectClass {
 public:
  VeskCompReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent);

  std::int32_t fileVersion() const;
  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void AfterReadObject(VeskObjectClass* object) override;
};
