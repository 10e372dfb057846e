/*
 * Compares the root object's version with the newest known one whenever an element starts below
 * it, before the base reader handles that element, so a newer file is given up early. Once the
 * root has been read, the version is checked again and old briefs are converted in place.
 */
#include "VeskReadJobModel.h"

#include "VeskBaseModel.h"
#include "VeskJob.h"

namespace {

std::int32_t VersionOf(const VeskObjectClass* root) {
  const auto* model = dynamic_cast<const VeskBaseModelClass*>(root);
  return model ? model->versionNumber() : 0;
}

}  // namespace

void VeskReadJobModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  if (topObject() && VersionOf(topObject()) > ModelVersionTable::Newest) throw EWrongVersionNumberException();
  VeskReadObjectClass::OnStartElement(elementName, attributes);
}

void VeskReadJobModelClass::OnEndElement(const QString& elementName) {
  VeskReadObjectClass::OnEndElement(elementName);
  ReportParsePosition();
}

void VeskReadJobModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadObjectClass::AfterReadObject(object);
  if (object != topObject()) return;
  // The version stands after the other root attributes: a root without
  // children is checked here.
  const std::int32_t version = VersionOf(object);
  if (version > ModelVersionTable::Newest) throw EWrongVersionNumberException();
  if (auto* job = dynamic_cast<VeskJobClass*>(object); job && version < 3002) {
    // The mark is these six characters as text, so a brief "a@&b" becomes "a#13#10b". Files from
    // 3002 on keep any "@&" they hold.
    const QString mark = QStringLiteral("#13#10");
    job->jobData.Brief.Assign(job->brief().replace(QStringLiteral("@&"), mark));
    job->jobData.Brief2.Assign(job->brief2().replace(QStringLiteral("@&"), mark));
  }
}
