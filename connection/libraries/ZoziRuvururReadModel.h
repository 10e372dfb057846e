#pragma once
// The reader of the connection files: the bolt and weld libraries (and, once
// built, the connection model). It refuses a file newer than this program
// and reports progress by parse position.
#include "VeskReadObject.h"

class ZoziRuvururReadModelClass : public VeskReadObjectClass {
 public:
  ZoziRuvururReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent);

  // The version of the file's root as last seen.
  std::int32_t modelVersionNumber() const { return FModelVersionNumber; }

  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void AfterReadObject(VeskObjectClass* object) override;

 protected:
  std::int32_t FModelVersionNumber = 0;

 private:
  void CheckVersion();
};
