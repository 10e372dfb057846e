#include "ZoziRuvururReadModel.h"

#include "VeskBaseModel.h"
#include "VeskExceptions.h"

ZoziRuvururReadModelClass::ZoziRuvururReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : VeskReadObjectClass(readerObject, parent) {}

void ZoziRuvururReadModelClass::CheckVersion() {
  const auto* model = dynamic_cast<const VeskBaseModelClass*>(topObject());
  if (!model) return;
  FModelVersionNumber = model->versionNumber();
  if (FModelVersionNumber > ModelVersionTable::Newest) throw EWrongVersionNumberException();
}

void ZoziRuvururReadModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  if (topObject()) CheckVersion();
  VeskReadObjectClass::OnStartElement(elementName, attributes);
}

void ZoziRuvururReadModelClass::OnEndElement(const QString& elementName) {
  VeskReadObjectClass::OnEndElement(elementName);
  ReportParsePosition();
}

void ZoziRuvururReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadObjectClass::AfterReadObject(object);
  // A root without children never reaches the check at a child element.
  if (object == topObject()) CheckVersion();
}
