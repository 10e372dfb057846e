#pragma once
// The reader of "<job>.3MOD": refuses a file newer than this program, reports
// progress by parse position and renames report types of older versions.
#include "VeskReadObject.h"

class VeskReadModelClass : public VeskReadObjectClass {
 public:
  VeskReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent);

  std::int32_t fileVersion() const;

  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  void AfterReadObject(VeskObjectClass* object) override;

 private:
  const VeskClassInfo* p_SummaryGroup;
  const VeskClassInfo* p_ApplicationSummary;
};
