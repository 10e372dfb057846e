/*
 * Owns the pages of a front-page library or job and keeps two views on them that own nothing: the
 * current page and the list of pages to print. Both must let go of a page before p_Pages frees it,
 * and the print list is rebuilt from the pages' flags whenever those change. Positions count from
 * 1, with 0 for "not in the list". The current page is saved as such a position: StoreSaveData
 * works it out before saving, and FixUp turns it back into a pointer after reading.
 */
#include "ZuviVeduvPageCollection.h"

#include <QDateTime>
#include <cmath>

#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZuviVeduvPageCollectionClass, VeskCommonDataCollectionClass)

ZuviVeduvPageCollectionClass::ZuviVeduvPageCollectionClass(VeskObjectClass* parent)
    : VeskCommonDataCollectionClass(parent) {}

ZuviVeduvPageCollectionClass::~ZuviVeduvPageCollectionClass() {
  // The pointers that own nothing go first, so none of them outlives its page.
  p_CurrentPage = nullptr;
  p_PagesToPrint.Clear();
  p_Pages.Clear();
}

// The excepted page lets a page that is being renamed keep its own name without clashing with
// itself.
bool ZuviVeduvPageCollectionClass::PageNameAlreadyExists(const QString& name, const IVeskPage* except) const {
  for (const auto& page : p_Pages)
    if (page.get() != except && VeskSameText(page->name(), name)) return true;
  return false;
}

ZuviVeduvPageClass* ZuviVeduvPageCollectionClass::CreateAndAddPage() {
  // The new index is one above the highest in use, not the count: pages with 1, 2 and 5 are
  // followed by 6, while the new page's number is 4.
  int highest = 0;
  for (const auto& page : p_Pages) highest = std::max(highest, page->inputIndex());
  ZuviVeduvPageClass* page = p_Pages.Add(std::make_unique<ZuviVeduvPageClass>(this));
  page->setNumber(p_Pages.count());
  page->setInputIndex(highest + 1);
  const TDateTime now = QDateTimeToDateTime(QDateTime::currentDateTime());
  page->setDateCreated(now);
  // Set after the creation date, whose setter has already stamped an edit time, so both dates are
  // equal in the end.
  page->setDateEdited(now);
  SetModified();
  return page;
}

void ZuviVeduvPageCollectionClass::RemovePage(IVeskPage* page) {
  auto* p = dynamic_cast<ZuviVeduvPageClass*>(page);
  // A page of another class or another collection is left alone.
  if (!p || p_Pages.IndexOf(p) == 0) return;
  if (p_CurrentPage == p) p_CurrentPage = nullptr;
  // Another page may have chosen it as its border page.
  for (const auto& other : p_Pages)
    if (other->borderPage() == p) other->UpdateBorderPageData(nullptr, nullptr, nullptr);
  // Taken out of the print list while the page still exists; after the next line p must not be
  // used. The remaining numbers keep their gap until RenumberComponents runs.
  p_PagesToPrint.Remove(p);
  p_Pages.Remove(p);
  // A freed page must never stay in the pages to print.
  UpdatePagesToPrintList();
  SetModified();
}

ZuviVeduvPageClass* ZuviVeduvPageCollectionClass::GetPageByName(const QString& name) const {
  // With equal names the first page in the present order is returned.
  for (const auto& page : p_Pages)
    if (VeskSameText(page->name(), name)) return page.get();
  return nullptr;
}

// Returns the first fitting page in list order, so sorting the library can change which border a
// page gets.
ZuviVeduvPageClass* ZuviVeduvPageCollectionClass::GetPageBySize(int height, int width, bool portrait,
                                                                const ZuviVeduvPageClass* skip, int tolerance) const {
  for (const auto& page : p_Pages) {
    if (page.get() == skip) continue;
    const ZuviVeduvPageDataClass& data = *page->pageData();
    if (data.pageData.PagePortrait != portrait || !data.pageData.ApplyAsBorder) continue;
    // The difference must be smaller than the tolerance: with a tolerance of 3 and a height of 297
    // asked for, 299 fits and 300 does not.
    if (std::abs(data.pageHeight() - height) < tolerance && std::abs(data.pageWidth() - width) < tolerance)
      return page.get();
  }
  return nullptr;
}

bool ZuviVeduvPageCollectionClass::HasBorderPage(bool portrait) const {
  for (const auto& page : p_Pages)
    if (page->pageData()->pageData.UseAsBorder && page->pageData()->pageData.PagePortrait == portrait) return true;
  return false;
}

int ZuviVeduvPageCollectionClass::numberOfPagesToImport() const {
  int n = 0;
  for (const auto& page : p_Pages)
    if (page->importFlag()) ++n;
  return n;
}

void ZuviVeduvPageCollectionClass::UpdatePagesToPrintList() {
  // Rebuilt from nothing, which gives the list the order of the pages and leaves no pointer to a
  // removed one.
  p_PagesToPrint.Clear();
  for (const auto& page : p_Pages)
    if (page->currPrintToComps()) p_PagesToPrint.Add(page.get());
}

void ZuviVeduvPageCollectionClass::SelectAllPagesToPrint(bool state) {
  // The field is written directly because the setter would rebuild the print list once for each
  // page.
  for (const auto& page : p_Pages) page->pageSaveData.CurrPrintToComps = state;
  UpdatePagesToPrintList();
}

void ZuviVeduvPageCollectionClass::SortPagesByName() {
  // The current page needs no care when sorting: the pages are held by pointer and stay where they
  // are in memory.
  if (p_Pages.count() < 2) return;
  p_Pages.Sort([](const ZuviVeduvPageClass* a, const ZuviVeduvPageClass* b) {
    return NaturalTextLess(a->name(), b->name());
  });
}

void ZuviVeduvPageCollectionClass::SortPages(int index) {
  if (p_Pages.count() < 2) return;
  using P = const ZuviVeduvPageClass*;
  // Sorting by input order first makes it the fallback order. An index outside 0 to 4 ends here,
  // and as far as Sort is stable, pages that tie below stay in input order.
  p_Pages.Sort([](P a, P b) { return a->inputIndex() < b->inputIndex(); });
  switch (index) {
    case 0: p_Pages.Sort([](P a, P b) { return a->dateCreated() < b->dateCreated(); }); break;
    case 1:
    case 3: p_Pages.Sort([](P a, P b) { return NaturalTextLess(a->name(), b->name()); }); break;
    // The most recently edited page comes first, unlike the creation dates above, which run from
    // old to new.
    case 2: p_Pages.Sort([](P a, P b) { return a->dateEdited() > b->dateEdited(); }); break;
    // Descending order comes from swapping the arguments. Negating the result instead would call
    // equal names less than each other, which a sort must not be told.
    case 4: p_Pages.Sort([](P a, P b) { return NaturalTextLess(b->name(), a->name()); }); break;
    default: break;
  }
}

void ZuviVeduvPageCollectionClass::CreateLists() {
  VeskCommonDataCollectionClass::CreateLists();
  p_CurrentPage = nullptr;
  p_PagesToPrint.Clear();
  p_Pages.Clear();
}

// Also run on the target of a paste, so it must leave a collection that can be filled again at
// once.
void ZuviVeduvPageCollectionClass::ClearLists() {
  VeskCommonDataCollectionClass::ClearLists();
  p_CurrentPage = nullptr;
  p_PagesToPrint.Clear();
  p_Pages.Clear();
}

void ZuviVeduvPageCollectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonDataCollectionClass::SaveIt(stream);
  WriteSaveRecord(stream, collectionData);
}

void ZuviVeduvPageCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonDataCollectionClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, collectionData, "ZuviVeduvPageCollectionClass");
}

void ZuviVeduvPageCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& page : p_Pages) page->SaveIt(stream);
  VeskCommonDataCollectionClass::SaveItObjects(stream);
}

void ZuviVeduvPageCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonDataCollectionClass::SaveXMLAttributes(attributes);
  // Written as StoreSaveData last left it; without that call before saving, the position may be
  // out of date.
  attributes.AddInteger(QStringLiteral("currentPageIndex"), collectionData.currentPageIndex);
}

void ZuviVeduvPageCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Saving without a progress display is allowed.
  if (progress) {
    progress->setCaption(QStringLiteral("Saving common pages data"));
    progress->setMin(0);
    progress->setMax(p_Pages.count());
  }
  for (const auto& page : p_Pages) page->SaveToXML(writer);
  VeskCommonDataCollectionClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvPageCollectionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (name == u"currentPageIndex")
    collectionData.currentPageIndex = XMLTextToInteger(value);
  else
    VeskCommonDataCollectionClass::RestoreAttribute(name, value);
}

void ZuviVeduvPageCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZuviVeduvPageClass::StaticClassInfo())) {
    // The page keeps the number, input index and dates it was read with. Going through
    // CreateAndAddPage would replace them and mark the collection as modified.
    child->setParent(this);
    p_Pages.Add(TakeAs<ZuviVeduvPageClass>(child));
  } else {
    VeskCommonDataCollectionClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvPageCollectionClass::RenumberComponents() {
  VeskCommonDataCollectionClass::RenumberComponents();
  // Numbers follow the present order from 1, closing gaps left by removed pages.
  int n = 0;
  for (const auto& page : p_Pages) page->setNumber(++n);
}

void ZuviVeduvPageCollectionClass::FixUp() {
  VeskCommonDataCollectionClass::FixUp();
  // The stored position may no longer fit: 0, or 7 in a list of five pages, falls back to the
  // first page, and an empty collection has no current page.
  const int i = collectionData.currentPageIndex;
  p_CurrentPage = (i >= 1 && i <= p_Pages.count()) ? p_Pages.GetItem(i)
                  : p_Pages.count() > 0                ? p_Pages.GetItem(1)
                                                       : nullptr;
  for (const auto& page : p_Pages) page->FixUp();
  // Reading adds pages without touching the print list, so it is brought into line here.
  UpdatePagesToPrintList();
}

void ZuviVeduvPageCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonDataCollectionClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvPageCollectionClass*>(target);
  if (!t) return;
  // Without this the copies would be added behind the target's own pages. It also leaves the
  // target without a current page until its FixUp uses the copied position.
  t->ClearLists();
  t->collectionData.currentPageIndex = collectionData.currentPageIndex;
  // The pages' paste does not carry the input index, so the copies are numbered 1, 2, 3 in the
  // present order of this collection.
  for (const auto& page : p_Pages) page->PastePropertiesTo(t->CreateAndAddPage(), true);
}

void ZuviVeduvPageCollectionClass::StoreSaveData() {
  VeskCommonDataCollectionClass::StoreSaveData();
  // The counterpart of FixUp; 0 records that no page is current.
  collectionData.currentPageIndex = p_CurrentPage ? p_Pages.IndexOf(p_CurrentPage) : 0;
}

void ZuviVeduvPageCollectionClass::FixUpImages() {
  VeskCommonDataCollectionClass::FixUpImages();
  for (const auto& page : p_Pages) page->FixUpImages();
}

void ZuviVeduvPageCollectionClass::ResetImportFlag() {
  VeskCommonDataCollectionClass::ResetImportFlag();
  // Resetting means choosing all: afterwards numberOfPagesToImport equals the number of pages, and
  // the user takes away what is not wanted.
  for (const auto& page : p_Pages) page->setImportFlag(true);
}
