#pragma once
// One module's part of the contents of a printed report: a group per report
// kind of the module.
#include "VeskReportSummaryGroup.h"

#pragma pack(push, 4)
struct VeskReportApplicationSummarySaveDataType {
  std::int32_t recordSize = 0;
  str80 Title{};
  std::int32_t TotalPages = 0;  // kept in files, not otherwise used
  ReportTypeSet ReportType = rt_None;
};
#pragma pack(pop)

class VeskReportApplicationSummaryClass : public VeskObjectClass {
  VESK_CLASS(VeskReportApplicationSummaryClass)
 public:
  explicit VeskReportApplicationSummaryClass(VeskObjectClass* parent);

  QString title() const { return summaryData.Title.ToString(); }
  void setTitle(const QString& value) { SetText(summaryData.Title, value); }
  ReportTypeSet reportType() const { return summaryData.ReportType; }
  void setReportType(ReportTypeSet value) { summaryData.ReportType = value; }

  int numberOfSummaryGroups() const { return p_Groups.count(); }
  int numberOfSummaryItems() const;
  VeskReportSummaryGroupClass* GetSummaryGroup(int i) const;  // 1-based; none outside
  // The first group of the report kind, or none.
  VeskReportSummaryGroupClass* FindSummaryGroup(ReportTypeSet type) const;
  // One group per report kind of this module, in report-kind order.
  void CreateSummaryGroups();
  void ClearData();
  void SetSelectState(bool state);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskReportApplicationSummarySaveDataType summaryData;

 private:
  VeskReportSummaryGroupListClass p_Groups;
};

using VeskReportApplicationSummaryListClass = VeskOwningList<VeskReportApplicationSummaryClass>;
