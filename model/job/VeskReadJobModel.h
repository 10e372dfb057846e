#pragma once
// The reader of the job file: refuses a file newer than this program,
// reports progress by parse position and turns the old line breaks of the
// briefs of files before version 3002 into the ones in use.
#include "VeskReadObject.h"

class VeskReadJobModelClass : public VeskReadObjectClass {
 public:
  using VeskReadObjectClass::VeskReadObjectClass;

  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void AfterReadObject(VeskObjectClass* object) override;
};
