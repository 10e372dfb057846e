#include "VeskReadModel.h"

#include "VeskBaseModel.h"
#include "VeskReportSummaryInterface.h"
#include "VeskTextUtils.h"

VeskReadModelClass::VeskReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : VeskReadObjectClass(readerObject, parent),
      // The report summary belongs to report printing: its classes are found
      // by name, and a rule whose class is not registered does nothing.
      p_SummaryGroup(VeskObjectClass::GetClassReferenceByName(QStringLiteral("VeskReportSummaryGroupClass"))),
      p_ApplicationSummary(
          VeskObjectClass::GetClassReferenceByName(QStringLiteral("VeskReportApplicationSummaryClass"))) {}

std::int32_t VeskReadModelClass::fileVersion() const {
  const auto* model = dynamic_cast<const VeskBaseModelClass*>(topObject());
  return model ? model->versionNumber() : 0;
}

void VeskReadModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  if (topObject() && fileVersion() > ModelVersionTable::Newest) throw EWrongVersionNumberException();
  VeskReadObjectClass::OnStartElement(elementName, attributes);
}

void VeskReadModelClass::OnEndElement(const QString& elementName) {
  VeskReadObjectClass::OnEndElement(elementName);
  ReportParsePosition();
}

void VeskReadModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  VeskReadObjectClass::TranslateAttribute(object, name, value);
  if (!VeskObjectClass::IsA(object, p_SummaryGroup) && !VeskObjectClass::IsA(object, p_ApplicationSummary)) return;
  const std::int32_t version = fileVersion();
  const bool reportType = VeskSameText(name, u"ReportType");
  if (version < 3014 && reportType) {
    static const char* const renamed[][2] = {{"rt_Dazade", "rt_Didudi"},
                                             {"rt_DazadeCalculation", "rt_DidudiCalculation"},
                                             {"rt_Connection", "rt_Connect"},
                                             {"rt_ConnectionCalculation", "rt_ConnectCalculation"}};
    for (const auto& r : renamed)
      if (VeskSameText(value, QString::fromLatin1(r[0]))) {
        value = QString::fromLatin1(r[1]);
        break;
      }
  }
  if (version < 3046 && (reportType || VeskSameText(name, u"FormReportType")) &&
      VeskSameText(value, u"rt_BracingLayout"))
    value = QStringLiteral("rt_BracingFloorLayout");
}

void VeskReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadObjectClass::AfterReadObject(object);
  if (object == topObject() && fileVersion() > ModelVersionTable::Newest) throw EWrongVersionNumberException();
  // Summaries older than the current layout are rebuilt.
  if (fileVersion() < 3015)
    if (auto* summary = dynamic_cast<IVeskReportSummary*>(object)) summary->SetDefaults();
}
