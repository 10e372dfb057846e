#pragma once
// The contents of a job's printed report: per module, per report kind, the
// entries printed with their pages. A child of the job model, saved in its
// ".3MOD" file, rebuilt as reports are counted and printed.
#include <algorithm>

#include "VeskReportApplicationSummary.h"
#include "VeskReportSummaryInterface.h"

class VeskReportSelectClass;
class VeskSystemDataClass;

#pragma pack(push, 4)
struct VeskReportSummarySaveDataType {
  std::int32_t recordSize = 0;
  str80 Title{};
  std::int32_t TotalPages = 0;  // kept in files, not otherwise used
};
#pragma pack(pop)

class VeskReportSummaryClass : public VeskObjectClass, public IVeskReportSummary {
  VESK_CLASS(VeskReportSummaryClass)
 public:
  // The name that marks the current layout.
  static constexpr const char* LayoutMark = "3052";

  explicit VeskReportSummaryClass(VeskObjectClass* parent);

  QString title() const { return summaryData.Title.ToString(); }
  void setTitle(const QString& value) { SetText(summaryData.Title, value); }

  int numberOfApplicationSummaryGroups() const { return p_Summaries.count(); }
  VeskReportApplicationSummaryClass* GetApplicationSummary(int i) const;  // 1-based; none outside
  VeskReportApplicationSummaryClass* CreateAndAddApplicationSummary(ReportTypeSet type);
  // The application summary holding a group of the kind, or none.
  VeskReportApplicationSummaryClass* FindApplicationSummaryGroup(ReportTypeSet type) const;

  void SetDefaults() override;
  // Removes every entry; layout and titles stay.
  void ClearData();
  VeskReportSummaryGroupClass* currentSummaryGroup() const { return p_CurrentGroup; }
  // The group of the kind in the first application summary that has one.
  void SetCurrentSummaryGroup(ReportTypeSet type);
  void ClearCurrentSummaryGroupData();
  // Added to the current group; none without one.
  VeskReportSummaryItemClass* CreateAndAddSummaryItem(const VeskSystemDataClass* systemData,
                                                      const VeskObjectClass* object);
  VeskReportSummaryItemClass* CreateAndAddSummaryItem(const VeskSystemDataClass* systemData, const QString& title,
                                                      const QString& description);
  void SetSelectState(bool state);
  // Titles from the report selection's items of the same kinds, or back.
  void UpdateFromReportSelect(const VeskReportSelectClass* reportSelect);
  void UpdateReportSelect(VeskReportSelectClass* reportSelect) const;
  // The printed page text of every entry, in the selection's print order.
  void UpdatePageStrings(VeskSystemDataClass* systemData);
  // Pages of the one numbering that come before the first entry: the
  // contents printed first. Set by the counting pass, not saved.
  int leadingPages() const { return p_LeadingPages; }
  void setLeadingPages(int pages) { p_LeadingPages = std::clamp(pages, 0, VeskMaxReportPages); }

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // A summary of an older layout is rebuilt.
  void FixUp() override;

  VeskReportSummarySaveDataType summaryData;

 private:
  VeskReportApplicationSummaryListClass p_Summaries;
  VeskReportSummaryGroupClass* p_CurrentGroup = nullptr;  // transient
  int p_LeadingPages = 0;                                   // transient
};
