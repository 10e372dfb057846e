#pragma once
// One entry of a printed report's contents: a member, schedule, form or
// blank page, the page it starts on and the pages it takes.
#include "VeskCommonTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class VeskSystemDataClass;

// The most pages a report entry starts on or takes; a file's numbers are
// bounded to 0 .. this on reading.
inline constexpr std::int32_t VeskMaxReportPages = 100000;

#define VESK_FIELDS_VeskReportSummaryItem(X)                      \
  X(str16, PageString, str16{}, "PageString", Always)             \
  X(std::int32_t, StartPage, 0, "StartPage", Always)              \
  X(std::int32_t, PageCount, 0, "PageCount", Always)              \
  X(str80, Title, str80{}, "Title", Always)                       \
  X(str80, SourceTitle, str80{}, "SourceTitle", Always)           \
  X(str80, Description, str80{}, "Description", Always)           \
  X(MemberTypeSet, MemberType, mt_None, "MemberType", Always)
VESK_RECORD(VeskReportSummaryItemSaveDataType, VESK_FIELDS_VeskReportSummaryItem)

class VeskReportSummaryItemClass : public VeskObjectClass {
  VESK_CLASS(VeskReportSummaryItemClass)
 public:
  explicit VeskReportSummaryItemClass(VeskObjectClass* parent);

  QString pageString() const { return itemData.PageString.ToString(); }
  void setPageString(const QString& value) { SetText(itemData.PageString, value); }
  QString title() const { return itemData.Title.ToString(); }
  void setTitle(const QString& value) { SetText(itemData.Title, value); }
  QString sourceTitle() const { return itemData.SourceTitle.ToString(); }
  void setSourceTitle(const QString& value) { SetText(itemData.SourceTitle, value); }
  QString description() const { return itemData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(itemData.Description, value); }
  std::int32_t startPage() const { return itemData.StartPage; }
  void setStartPage(std::int32_t value) { itemData.StartPage = value; }
  std::int32_t pageCount() const { return itemData.PageCount; }
  void setPageCount(std::int32_t value) { itemData.PageCount = value; }
  MemberTypeSet memberType() const { return itemData.MemberType; }
  void setMemberType(MemberTypeSet value) { itemData.MemberType = value; }

  // The pages from the start page to the last one counted so far.
  void UpdatePageCount(const VeskSystemDataClass* systemData);
  // Bounds the start page and the page count to 0 .. VeskMaxReportPages.
  void BoundPageNumbers();

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskReportSummaryItemSaveDataType itemData;
};

using VeskReportSummaryItemListClass = VeskOwningList<VeskReportSummaryItemClass>;
