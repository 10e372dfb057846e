#pragma once
// One report kind of a module within the contents of a printed report, with
// the entries printed for it.
#include "VeskFixedText.h"
#include "VeskObject.h"
#include "VeskReportSummaryItem.h"
#include "VeskReportTypes.h"

#pragma pack(push, 4)
struct VeskReportSummaryGroupSaveDataType {
  std::int32_t recordSize = 0;
  str80 Title{};
  std::int32_t TotalPages = 0;  // kept in files, not otherwise used
  ReportTypeSet ReportType = rt_None;
};
#pragma pack(pop)

class VeskReportSummaryGroupClass : public VeskObjectClass {
  VESK_CLASS(VeskReportSummaryGroupClass)
 public:
  explicit VeskReportSummaryGroupClass(VeskObjectClass* parent);

  QString title() const { return groupData.Title.ToString(); }
  void setTitle(const QString& value) { SetText(groupData.Title, value); }
  ReportTypeSet reportType() const { return groupData.ReportType; }
  void setReportType(ReportTypeSet value) { groupData.ReportType = value; }
  std::int32_t totalPages() const { return groupData.TotalPages; }

  int numberOfSummaryItems() const { return p_Items.count(); }
  VeskReportSummaryItemClass* GetSummaryItem(int i) const;  // 1-based; none outside
  // The entry for an object whose first page is about to be counted; none
  // for no object. A member already listed with its type and title gets an
  // untitled entry; an alternative whose source member is printed too and
  // not yet listed brings a second entry for the source.
  VeskReportSummaryItemClass* CreateAndAddSummaryItem(const VeskSystemDataClass* systemData,
                                                      const VeskObjectClass* object);
  // A blank page or other entry named by its title.
  VeskReportSummaryItemClass* CreateAndAddSummaryItem(const VeskSystemDataClass* systemData, const QString& title,
                                                      const QString& description);
  VeskReportSummaryItemClass* FindItemByTypeAndTitle(MemberTypeSet type, const QString& title) const;
  // For an entry of an alternative member: whether its source member is
  // listed in this group.
  bool HasPrimaryMember(const VeskReportSummaryItemClass* item) const;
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

  VeskReportSummaryGroupSaveDataType groupData;

 private:
  VeskReportSummaryItemClass* AppendItem(const VeskSystemDataClass* systemData);
  VeskReportSummaryItemListClass p_Items;
};

using VeskReportSummaryGroupListClass = VeskOwningList<VeskReportSummaryGroupClass>;
