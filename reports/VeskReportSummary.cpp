/*
 * Records what a print run put on which page, as a tree of module summaries, their groups by
 * report kind and the groups' entries, and turns it into page numbers for a contents page.
 * SetDefaults builds the empty tree; a caller then picks a group with SetCurrentSummaryGroup and
 * adds entries, which take the run's total page count as their start page. Once the entries' page
 * counts are set, UpdatePageStrings walks the groups in the report selection's order and writes
 * the number into each entry. The tree is saved as binary records or XML, and FixUp rebuilds one
 * that lacks the current layout mark.
 */
#include "VeskReportSummary.h"

#include <algorithm>

#include "VeskMember.h"
#include "VeskMemberSchedule.h"
#include "VeskReportSelection.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskReportSummaryItemClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskReportSummaryGroupClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskReportApplicationSummaryClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskReportSummaryClass, VeskObjectClass)

namespace {

// The module report type whose application summary lists a report kind;
// rt_None for kinds that get no group (the reaction variants, the schedule
// range and rt_None itself).
ReportTypeSet SummaryOwnerOf(ReportTypeSet type) {
  // The range tests below include both ends and rest on the order of the enum: a report kind
  // inserted between rt_CompSchedule and rt_CompReactions falls to rt_Comp without a change here,
  // while one added outside the ranges gets no group until it is named.
  const int t = int(type);
  if (t == rt_WindCalculation || t == rt_WindBayReport) return rt_Wind;
  if (t == rt_LoadCalculation) return rt_Load;
  if (t >= rt_CompSchedule && t <= rt_CompReactions) return rt_Comp;
  if (t >= rt_BracingFloorLayout && t <= rt_BracingStudDetails) return rt_Bracing;
  if (t == rt_BrickCalculation) return rt_Brick;
  if (t == rt_EarthCalculation) return rt_Earth;
  if (t == rt_DidudiCalculation) return rt_Didudi;
  if (t >= rt_FootSchedule && t <= rt_FootAllCalculation) return rt_Foot;
  if (t == rt_ConnectCalculation) return rt_Connect;
  if (t == rt_STDStandard || t == rt_STDExtra) return rt_STD;
  if (t == rt_ReportContents) return rt_Report;
  if (t >= rt_AppendixList && t <= rt_SteelTreatmentSchedule) return rt_Appendix;
  return rt_None;
}

// SetDefaults creates the application summaries in this order. Every owner SummaryOwnerOf can
// give, apart from rt_None, has to stand here, or its report kinds would find no group and their
// entries would be dropped.
constexpr ReportTypeSet kSummaryTypes[] = {rt_Wind, rt_Load,   rt_Comp, rt_Bracing, rt_Brick,  rt_Earth,
                                           rt_Didudi, rt_Foot, rt_Connect, rt_STD, rt_Report, rt_Appendix};

// For these types CreateAndAddSummaryItem keeps the source member's mark with the entry and may
// add an entry for the source itself.
bool IsAlternativeMemberType(MemberTypeSet type) {
  switch (type) {
    case mt_CompAltSize:
    case mt_CompAltGeo:
    case mt_CompFrameAltGeo:
    case mt_CompDraftAltSize:
    case mt_CompDraftAltGeo:
    case mt_FootAltSize:
    case mt_WindAltSize:
      return true;
    default:
      return false;
  }
}

// Objects whose entry is titled with their name; their classes belong to
// later libraries and are found by their registered names.
bool IsNamedReportObject(const VeskObjectClass* object) {
  if (object->IsA(VeskMemberScheduleClass::StaticClassInfo())) return true;
  for (const char* name : {"ZuviVeduvPageClass", "VeskCompFrameModelClass", "VeskBracingFloorDataClass"})
    if (VeskObjectClass::IsA(object, VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(name))))
      return true;
  return false;
}

// Without system data the count is 0, so an entry made then starts at page 0.
std::int32_t SummaryTotalPageCount(const VeskSystemDataClass* systemData) {
  return systemData ? systemData->totalPageCount() : 0;
}

// Shared by the group and application levels. The three names must stay the ones
// RestoreSummaryTypeAttribute looks for, or a written file no longer reads back.
void AddSummaryTypeAttributes(VeskXMLAttributes& attributes, const QString& title, std::int32_t totalPages,
                              ReportTypeSet type) {
  attributes.AddText(QStringLiteral("Title"), title);
  attributes.AddInteger(QStringLiteral("TotalPages"), totalPages);
  attributes.Add(QStringLiteral("ReportType"), ReportTypeName(type));
}

// Reads the attributes every summary level shares; false for other names.
template <class Record>
bool RestoreSummaryTypeAttribute(Record& record, const QString& name, const QString& value) {
  // The record's present report type is handed over as the fallback for a text that names none. A
  // false return lets the caller offer the attribute to its base class.
  if (VeskSameText(name, u"Title"))
    record.Title.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"TotalPages"))
    record.TotalPages = XMLTextToInteger(value);
  else if (VeskSameText(name, u"ReportType"))
    record.ReportType = XMLTextToReportType(value, record.ReportType);
  else
    return false;
  return true;
}

// Moves a restored child into the list when it is of the list's class. On false the child is
// untouched and still owned by the caller, which passes it to the base class; on true the caller's
// pointer is empty.
template <class T>
bool TakeSummaryChild(VeskOwningList<T>& list, std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner) {
  // The class test is what makes the static_cast below valid.
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  child->setParent(owner);
  list.Add(std::unique_ptr<T>(static_cast<T*>(child.release())));
  return true;
}

// Positions count from 1 to count() inclusive; 0, a negative or a too large position gives null
// instead of reaching the list.
template <class T>
T* SummaryItemAt(const VeskOwningList<T>& list, int i) {
  return i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
}

}  // namespace

// ---- item ----

VeskReportSummaryItemClass::VeskReportSummaryItemClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// To be called when the entry's last page has been counted and before the next one is. Both ends
// count: an entry started at page 5 with the total now at 7 has 7 - 5 + 1 = 3 pages.
void VeskReportSummaryItemClass::UpdatePageCount(const VeskSystemDataClass* systemData) {
  itemData.PageCount = SummaryTotalPageCount(systemData) - itemData.StartPage + 1;
}

void VeskReportSummaryItemClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, itemData);
}

// The base part is read first and the record second, the order SaveIt writes them in. The numbers
// are bounded straight after, since a stream can hold values no print run gave.
void VeskReportSummaryItemClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, itemData, "VeskReportSummaryItemClass");
  BoundPageNumbers();
}

// Negative values become 0 and large ones VeskMaxReportPages. UpdatePageStrings relies on this
// bound when it adds page counts up.
void VeskReportSummaryItemClass::BoundPageNumbers() {
  itemData.StartPage = std::clamp<std::int32_t>(itemData.StartPage, 0, VeskMaxReportPages);
  itemData.PageCount = std::clamp<std::int32_t>(itemData.PageCount, 0, VeskMaxReportPages);
}

void VeskReportSummaryItemClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskReportSummaryItemSaveDataTypeFields().SaveAttributes(&itemData, attributes);
}

// Bounding runs after each attribute, whichever it was, so the result does not depend on the order
// of attributes in the file; values already in range stay as they are.
void VeskReportSummaryItemClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskReportSummaryItemSaveDataTypeFields().RestoreAttribute(&itemData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
  // A job model file's numbers are outside input: the contents page adds them up.
  BoundPageNumbers();
}

// ---- group ----

VeskReportSummaryGroupClass::VeskReportSummaryGroupClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskReportSummaryItemClass* VeskReportSummaryGroupClass::GetSummaryItem(int i) const {
  return SummaryItemAt(p_Items, i);
}

// The start page is the total at this moment, so the page an entry begins on must have been
// counted before the entry is added. The page count is left for the caller to set, as through
// UpdatePageCount.
VeskReportSummaryItemClass* VeskReportSummaryGroupClass::AppendItem(const VeskSystemDataClass* systemData) {
  VeskReportSummaryItemClass* item = p_Items.Add(std::make_unique<VeskReportSummaryItemClass>(this));
  item->setStartPage(SummaryTotalPageCount(systemData));
  return item;
}

// Gives the entry of the object itself, also when a second one is added for its source member. A
// null object adds nothing and gives null; an object that is neither a named report object nor a
// member gets an entry without a title.
VeskReportSummaryItemClass* VeskReportSummaryGroupClass::CreateAndAddSummaryItem(
    const VeskSystemDataClass* systemData, const VeskObjectClass* object) {
  if (!object) return nullptr;
  VeskReportSummaryItemClass* item = AppendItem(systemData);
  if (IsNamedReportObject(object)) {
    item->setTitle(object->name());
    return item;
  }
  // The mark is looked up before it is set on the new entry, which is in the list already and
  // would otherwise find itself. A repeated member still has its entry, without mark or
  // description, so its start page and page count still take part in the page numbering.
  const auto* member = dynamic_cast<const VeskMemberClass*>(object);
  if (!member) return item;
  const MemberTypeSet type = member->memberType();
  const QString mark = member->markNameOptional();
  // A member printed twice in one group is listed once.
  if (!FindItemByTypeAndTitle(type, mark)) {
    item->setTitle(mark);
    item->setDescription(member->description());
    item->setMemberType(type);
    if (IsAlternativeMemberType(type) && member->sourceMember())
      item->setSourceTitle(member->sourceMember()->markName());
  }
  // An alternative whose source member is marked for printing brings in an entry for that source,
  // unless the group lists it by type and mark. Five alternatives of one source therefore add it
  // once.
  const VeskMemberClass* source = member->sourceMember();
  if (IsAlternativeMemberType(type) && source && source->currPrintToComps() &&
      !FindItemByTypeAndTitle(source->memberType(), source->markNameOptional())) {
    // The source takes the alternative's start page, and UpdatePageStrings gives neighbouring
    // entries with equal start pages the same number.
    VeskReportSummaryItemClass* primary = AppendItem(systemData);
    primary->setStartPage(item->startPage());
    primary->setPageCount(1);
    primary->setTitle(source->markNameOptional());
    primary->setDescription(source->description());
    primary->setMemberType(source->memberType());
  }
  return item;
}

// Unlike the overload for objects this one does not look for duplicates: the same title given
// twice makes two entries.
VeskReportSummaryItemClass* VeskReportSummaryGroupClass::CreateAndAddSummaryItem(
    const VeskSystemDataClass* systemData, const QString& title, const QString& description) {
  VeskReportSummaryItemClass* item = AppendItem(systemData);
  item->setTitle(title);
  item->setDescription(description);
  return item;
}

// Type and title must both match, so a member and an alternative with the same mark stay apart.
// The first match in list order is given, null when there is none.
VeskReportSummaryItemClass* VeskReportSummaryGroupClass::FindItemByTypeAndTitle(MemberTypeSet type,
                                                                                const QString& title) const {
  for (const auto& item : p_Items)
    if (item->memberType() == type && VeskSameText(item->title(), title)) return item.get();
  return nullptr;
}

// Tells whether the member an alternative was made from is listed in the same group, found by the
// source title stored with the entry. An alternative of C1 with type mt_CompAltSize is satisfied
// by an entry C1 of type mt_Comp or mt_CompDraft. Null and types without a case give false.
bool VeskReportSummaryGroupClass::HasPrimaryMember(const VeskReportSummaryItemClass* item) const {
  if (!item) return false;
  MemberTypeSet primary = mt_None;
  MemberTypeSet draftPrimary = mt_None;
  switch (item->memberType()) {
    case mt_CompAltSize:
    case mt_CompAltGeo:
    case mt_CompDraftAltSize:
    case mt_CompDraftAltGeo:
      primary = mt_Comp;
      draftPrimary = mt_CompDraft;
      break;
    case mt_FootAltSize:
      primary = mt_Foot;
      break;
    case mt_WindAltSize:
      primary = mt_Wind;
      break;
    default:
      return false;
  }
  // The mt_None test keeps foot and wind alternatives, which have no draft type, from matching an
  // entry of type mt_None that happens to bear the same title.
  return FindItemByTypeAndTitle(primary, item->sourceTitle()) ||
         (draftPrimary != mt_None && FindItemByTypeAndTitle(draftPrimary, item->sourceTitle()));
}

void VeskReportSummaryGroupClass::ClearData() { p_Items.Clear(); }

void VeskReportSummaryGroupClass::SetSelectState(bool state) {
  for (const auto& item : p_Items) item->setSelected(state);
}

void VeskReportSummaryGroupClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Items.Clear();
}

void VeskReportSummaryGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& item : p_Items) item->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskReportSummaryGroupClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, groupData);
}

// Reads in the order SaveIt writes, base part and then record; changing one without the other
// shifts everything read after it.
void VeskReportSummaryGroupClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, groupData, "VeskReportSummaryGroupClass");
}

void VeskReportSummaryGroupClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  AddSummaryTypeAttributes(attributes, title(), groupData.TotalPages, groupData.ReportType);
}

void VeskReportSummaryGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& item : p_Items) item->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskReportSummaryGroupClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!RestoreSummaryTypeAttribute(groupData, name, value)) VeskObjectClass::RestoreAttribute(name, value);
}

// Entries join the list with this group as their parent; a child of another class goes on to the
// base class.
void VeskReportSummaryGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!TakeSummaryChild(p_Items, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

// ---- application summary ----

VeskReportApplicationSummaryClass::VeskReportApplicationSummaryClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

int VeskReportApplicationSummaryClass::numberOfSummaryItems() const {
  int n = 0;
  for (const auto& g : p_Groups) n += g->numberOfSummaryItems();
  return n;
}

VeskReportSummaryGroupClass* VeskReportApplicationSummaryClass::GetSummaryGroup(int i) const {
  return SummaryItemAt(p_Groups, i);
}

// Null when this module has no group for the kind, which FindApplicationSummaryGroup uses as its
// test of ownership.
VeskReportSummaryGroupClass* VeskReportApplicationSummaryClass::FindSummaryGroup(ReportTypeSet type) const {
  for (const auto& g : p_Groups)
    if (g->reportType() == type) return g.get();
  return nullptr;
}

// Needs the report type set beforehand, since it picks the kinds whose owner is that type. For
// rt_Wind it makes the groups rt_WindCalculation and rt_WindBayReport, in enum order; with rt_None
// it would collect every kind that has no owner. Earlier groups are destroyed with their entries,
// so pointers to them end here.
void VeskReportApplicationSummaryClass::CreateSummaryGroups() {
  p_Groups.Clear();
  for (int t = 0; t < ReportTypeCount; ++t)
    if (SummaryOwnerOf(ReportTypeSet(t)) == reportType())
      p_Groups.Add(std::make_unique<VeskReportSummaryGroupClass>(this))->setReportType(ReportTypeSet(t));
}

// Empties the groups but keeps them, so their titles, report types and addresses stay valid for
// the next run. CreateLists, in contrast, drops the groups themselves.
void VeskReportApplicationSummaryClass::ClearData() {
  for (const auto& g : p_Groups) g->ClearData();
}

void VeskReportApplicationSummaryClass::SetSelectState(bool state) {
  for (const auto& g : p_Groups) g->SetSelectState(state);
}

void VeskReportApplicationSummaryClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Groups.Clear();
}

void VeskReportApplicationSummaryClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& g : p_Groups) g->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskReportApplicationSummaryClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, summaryData);
}

void VeskReportApplicationSummaryClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, summaryData, "VeskReportApplicationSummaryClass");
}

void VeskReportApplicationSummaryClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  AddSummaryTypeAttributes(attributes, title(), summaryData.TotalPages, summaryData.ReportType);
}

void VeskReportApplicationSummaryClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& g : p_Groups) g->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskReportApplicationSummaryClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!RestoreSummaryTypeAttribute(summaryData, name, value)) VeskObjectClass::RestoreAttribute(name, value);
}

void VeskReportApplicationSummaryClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!TakeSummaryChild(p_Groups, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

// ---- summary ----

VeskReportSummaryClass::VeskReportSummaryClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskReportApplicationSummaryClass* VeskReportSummaryClass::GetApplicationSummary(int i) const {
  return SummaryItemAt(p_Summaries, i);
}

// Gives a summary without groups; SetDefaults calls CreateSummaryGroups on it afterwards, once the
// type is set.
VeskReportApplicationSummaryClass* VeskReportSummaryClass::CreateAndAddApplicationSummary(ReportTypeSet type) {
  VeskReportApplicationSummaryClass* summary =
      p_Summaries.Add(std::make_unique<VeskReportApplicationSummaryClass>(this));
  summary->setReportType(type);
  return summary;
}

// The search goes by the groups a summary holds, not by its own type: rt_WindCalculation leads to
// the rt_Wind summary.
VeskReportApplicationSummaryClass* VeskReportSummaryClass::FindApplicationSummaryGroup(ReportTypeSet type) const {
  for (const auto& s : p_Summaries)
    if (s->FindSummaryGroup(type)) return s.get();
  return nullptr;
}

void VeskReportSummaryClass::SetDefaults() {
  // The layout built here is the current one: marked so, the next FixUp
  // keeps it and the entries printed into it.
  saveData.Name.Assign(QString::fromLatin1(LayoutMark));
  // The current group is a plain pointer into the tree below, so it is reset before the groups it
  // could point to are destroyed.
  p_CurrentGroup = nullptr;
  p_Summaries.Clear();
  for (ReportTypeSet type : kSummaryTypes) CreateAndAddApplicationSummary(type)->CreateSummaryGroups();
}

// The groups survive, so the current group stays selected and usable.
void VeskReportSummaryClass::ClearData() {
  for (const auto& s : p_Summaries) s->ClearData();
}

// A kind without a group leaves no current group, not the one chosen before. Both forms of
// CreateAndAddSummaryItem then add nothing and give null, which their callers have to expect.
void VeskReportSummaryClass::SetCurrentSummaryGroup(ReportTypeSet type) {
  p_CurrentGroup = nullptr;
  for (const auto& s : p_Summaries)
    if (VeskReportSummaryGroupClass* group = s->FindSummaryGroup(type)) {
      p_CurrentGroup = group;
      return;
    }
}

void VeskReportSummaryClass::ClearCurrentSummaryGroupData() {
  if (p_CurrentGroup) p_CurrentGroup->ClearData();
}

VeskReportSummaryItemClass* VeskReportSummaryClass::CreateAndAddSummaryItem(const VeskSystemDataClass* systemData,
                                                                            const VeskObjectClass* object) {
  return p_CurrentGroup ? p_CurrentGroup->CreateAndAddSummaryItem(systemData, object) : nullptr;
}

VeskReportSummaryItemClass* VeskReportSummaryClass::CreateAndAddSummaryItem(const VeskSystemDataClass* systemData,
                                                                            const QString& title,
                                                                            const QString& description) {
  return p_CurrentGroup ? p_CurrentGroup->CreateAndAddSummaryItem(systemData, title, description) : nullptr;
}

void VeskReportSummaryClass::SetSelectState(bool state) {
  for (const auto& s : p_Summaries) s->SetSelectState(state);
}

// Copies the names of the report selection into the titles of summaries and groups; a type the
// selection does not hold keeps its title. UpdateReportSelect carries the titles the other way, so
// the one called last decides.
void VeskReportSummaryClass::UpdateFromReportSelect(const VeskReportSelectClass* reportSelect) {
  if (!reportSelect) return;
  for (const auto& s : p_Summaries) {
    if (const VeskReportSelectItemClass* item = reportSelect->FindItemByType(s->reportType()))
      s->setTitle(item->name());
    for (int i = 1; i <= s->numberOfSummaryGroups(); ++i) {
      VeskReportSummaryGroupClass* group = s->GetSummaryGroup(i);
      if (const VeskReportSelectItemClass* item = reportSelect->FindItemByType(group->reportType()))
        group->setTitle(item->name());
    }
  }
}

void VeskReportSummaryClass::UpdateReportSelect(VeskReportSelectClass* reportSelect) const {
  if (!reportSelect) return;
  for (const auto& s : p_Summaries) {
    if (VeskReportSelectItemClass* item = reportSelect->FindItemByType(s->reportType())) item->setName(s->title());
    for (int i = 1; i <= s->numberOfSummaryGroups(); ++i) {
      const VeskReportSummaryGroupClass* group = s->GetSummaryGroup(i);
      if (VeskReportSelectItemClass* item = reportSelect->FindItemByType(group->reportType()))
        item->setName(group->title());
    }
  }
}

// Gives each entry the number printed for its first page. With start number 1, two leading pages
// and no reset, the first entry gets 1 + 2 = 3; if it has two pages, an entry starting on a later
// page gets 5. If that one has a single page, the module's next group begins at 6. The page counts
// must be set before this runs.
void VeskReportSummaryClass::UpdatePageStrings(VeskSystemDataClass* systemData) {
  if (!systemData || !systemData->reportSelect()) return;
  VeskReportSelectClass* select = systemData->reportSelect();
  const bool blankPages = systemData->systemData.PrintBlankPages;
  // Wide enough for every bounded count, so the sum never wraps.
  std::int64_t n = 0;
  bool first = true;
  // Holds only the module numbered last. With page numbers reset per module, a module whose kinds
  // are split up by another module's in the selection starts again at its start number.
  const VeskReportApplicationSummaryClass* previous = nullptr;
  // The selection's order decides the numbering, not the order of the summaries in the tree.
  for (int i = 1; i <= select->numberOfReportSummaryItems(); ++i) {
    const VeskReportSelectItemClass* selectItem = select->GetReportSummaryItem(i);
    if (!selectItem) continue;
    const ReportTypeSet type = selectItem->reportType();
    const VeskReportApplicationSummaryClass* summary = FindApplicationSummaryGroup(type);
    const VeskReportSummaryGroupClass* group = summary ? summary->FindSummaryGroup(type) : nullptr;
    // A kind that printed nothing takes no number and does not count as the first, so the leading
    // pages are still added at the first group that has entries.
    if (!group || group->numberOfSummaryItems() == 0) continue;
    const QString prefix = systemData->FindBeforePageNumber(type);
    const std::int32_t start = systemData->FindStartPageNumber(type);
    if (summary != previous) {
      // Each module numbered on its own starts at its own first page.
      n = systemData->resetPageNumber() ? start : first ? start + p_LeadingPages : n + 1;
      previous = summary;
    } else {
      // At this point n is the last page of the module's previous group, including any blank pages
      // after it.
      n += 1;
    }
    first = false;
    // Blank pages push the group's first number back: a group due at 6 with one blank page before
    // it starts at 7.
    if (blankPages) n += selectItem->blankPagesBefore();
    const VeskReportSummaryItemClass* before = nullptr;
    for (int j = 1; j <= group->numberOfSummaryItems(); ++j) {
      VeskReportSummaryItemClass* item = group->GetSummaryItem(j);
      // Entries that started on the same page share its number.
      if (before && item->startPage() != before->startPage()) n += before->pageCount();
      item->setPageString(prefix + QString::number(n));
      before = item;
    }
    // An entry's number is that of its first page, so its remaining pages are added here: one
    // numbered 5 with three pages ends at 7. There is always a last entry, as empty groups were
    // skipped above.
    n += before->pageCount() - 1;  // the group's last page
    // Moves n past the blank pages for the group that follows; when the next module starts at its
    // own number, n is set anew and this has no effect.
    if (blankPages) n += selectItem->blankPagesAfter();
  }
}

// The current group is cleared along with the tree it points into, as in SetDefaults.
void VeskReportSummaryClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_CurrentGroup = nullptr;
  p_Summaries.Clear();
}

void VeskReportSummaryClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& s : p_Summaries) s->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskReportSummaryClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, summaryData);
}

void VeskReportSummaryClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, summaryData, "VeskReportSummaryClass");
}

// The top level has no report type, so it writes two attributes itself instead of using
// AddSummaryTypeAttributes; RestoreAttribute reads the same two.
void VeskReportSummaryClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("Title"), title());
  attributes.AddInteger(QStringLiteral("TotalPages"), summaryData.TotalPages);
}

void VeskReportSummaryClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& s : p_Summaries) s->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskReportSummaryClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Title"))
    summaryData.Title.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"TotalPages"))
    summaryData.TotalPages = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// Application summaries are taken into the tree; children of other classes are left to the base
// class.
void VeskReportSummaryClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!TakeSummaryChild(p_Summaries, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

// The object's name doubles as the mark of its layout. A summary restored under another name loses
// its groups and entries and gets the current empty layout, so renaming a summary costs it its
// contents at the next FixUp.
void VeskReportSummaryClass::FixUp() {
  VeskObjectClass::FixUp();
  if (VeskSameText(name(), QString::fromLatin1(LayoutMark))) return;
  saveData.Name.Assign(QString::fromLatin1(LayoutMark));
  SetDefaults();
}
