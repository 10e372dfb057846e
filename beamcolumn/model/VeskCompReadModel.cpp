#include "VeskCompReadModel.h"

#include "VeskBaseModel.h"

VeskCompReadModelClass::VeskCompReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : VeskReadObjectClass(readerObject, parent) {}

std::int32_t VeskCompReadModelClass::fileVersion() const {
  const auto* model = dynamic_cast<const VeskBaseModelClass*>(topObject());
  return model ? model->versionNumber() : 0;
}

void VeskCompReadModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  if (topObject() && fileVersion() > ModelVersionTable::Newest) throw EWrongVersionNumberException();
  VeskReadObjectClass::OnStartElement(elementName, attributes);
}

void VeskCompReadModelClass::OnEndElement(const QString& elementName) {
  VeskReadObjectClass::OnEndElement(elementName);
  ReportParsePosition();
}

void VeskCompReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadObjectClass::AfterReadObject(object);
  if (object == topObject() && fileVersion() > ModelVersionTable::Newest) throw EWrongVersionNumberException();
}
