/*
 * Applies the page editor's changes to the page collection and keeps their undo history in p_Undo,
 * with no widgets involved. A recorded edit checks the shown page and its conditions, places a
 * command, stores the undo value, changes the page and stores the redo value, in that order. Where
 * pages are added, removed, renamed or reloaded, Before and After let the window drop its view and
 * build it again. File-local tables pair edit kinds with the accessors of switches and margins, so
 * one method serves a whole family of settings.
 */
#include "ZuviVeduvPageEditing.h"

#include "VeskPrinterSettings.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"
#include "ZuviVeduvEditBooleanCommand.h"
#include "ZuviVeduvEditCommandTarget.h"
#include "ZuviVeduvEditIntegerCommand.h"
#include "ZuviVeduvEditObjectCommand.h"
#include "ZuviVeduvEditStringCommand.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageEditorRules.h"
#include "ZuviVeduvSystemData.h"

using namespace front_edit_command;

namespace {

// The switches of the settings panel: where each one's value lives and
// which enabling rule of the panel lets it change.
struct PageSwitch {
  VeskUndoRedoEditTypeSet kind;
  std::function<bool(const ZuviVeduvPageClass&)> get;
  std::function<void(ZuviVeduvPageClass&, bool)> set;
  bool PageSettingsEnabling::*enabled;
};

const QList<PageSwitch>& PageSwitches() {
  using P = ZuviVeduvPageClass;
  using E = PageSettingsEnabling;
  // Built once at the first call and kept for the program's run, so the entry pointers SwitchOf
  // hands out stay valid. The first six entries and the portrait entry work on the page data, the
  // four print entries on the page itself.
  static const QList<PageSwitch> switches = {
      {uret_FrontDrawBorder, [](const P& p) { return p.pageData()->pageData.DrawBorder; },
       [](P& p, bool v) { p.pageData()->setDrawBorder(v); }, &E::drawBorder},
      {uret_FrontDrawPrintingBorder, [](const P& p) { return p.pageData()->pageData.DrawPrintingBorder; },
       [](P& p, bool v) { p.pageData()->setDrawPrintingBorder(v); }, &E::drawPrintingBorder},
      {uret_FrontShowFieldNames, [](const P& p) { return p.pageData()->pageData.ShowFieldNames; },
       [](P& p, bool v) { p.pageData()->setShowFieldNames(v); }, &E::showFieldNames},
      {uret_FrontShowPrintableArea, [](const P& p) { return p.pageData()->pageData.ShowPrintableArea; },
       [](P& p, bool v) { p.pageData()->setShowPrintableArea(v); }, &E::showPrintableArea},
      {uret_FrontSnapToGrid, [](const P& p) { return p.pageData()->pageData.SnapToGrid; },
       [](P& p, bool v) { p.pageData()->setSnapToGrid(v); }, &E::snapToGrid},
      {uret_FrontUseAsBorder, [](const P& p) { return p.pageData()->pageData.UseAsBorder; },
       [](P& p, bool v) { p.pageData()->setUseAsBorder(v); }, &E::useAsBorder},
      {uret_FrontPrintAsNewPage, [](const P& p) { return p.printAsNewPage(); },
       [](P& p, bool v) { p.setPrintAsNewPage(v); }, &E::printAsNewPage},
      {uret_FrontPrintToNewPDF, [](const P& p) { return p.printToNewPDF(); },
       [](P& p, bool v) { p.setPrintToNewPDF(v); }, &E::printToNewPDF},
      {uret_FrontPrintAsAssigned, [](const P& p) { return p.printAsAssigned(); },
       [](P& p, bool v) { p.setPrintAsAssigned(v); }, &E::printAsAssigned},
      {uret_FrontPrintToComps, [](const P& p) { return p.printToComps(); },
       [](P& p, bool v) { p.setPrintToComps(v); }, &E::printToComps},
      {uret_FrontPagePortrait, [](const P& p) { return p.pageData()->pageData.PagePortrait; },
       [](P& p, bool v) { p.pageData()->setPagePortrait(v); }, &E::orientation},
  };
  return switches;
}

// Linear search over the table; null for a kind that is no switch, such as
// uret_FrontPageMarginTop, which callers must test before use.
const PageSwitch* SwitchOf(VeskUndoRedoEditTypeSet kind) {
  for (const PageSwitch& s : PageSwitches())
    if (s.kind == kind) return &s;
  return nullptr;
}

struct PageMargin {
  VeskUndoRedoEditTypeSet kind;
  std::int32_t ZuviVeduvPageDataSaveDataType::*field;
  void (ZuviVeduvPageDataClass::*set)(int);
};
constexpr PageMargin kMargins[] = {
    {uret_FrontPageMarginTop, &ZuviVeduvPageDataSaveDataType::PageMarginTop, &ZuviVeduvPageDataClass::setPageMarginTop},
    {uret_FrontPageMarginBottom, &ZuviVeduvPageDataSaveDataType::PageMarginBottom,
     &ZuviVeduvPageDataClass::setPageMarginBottom},
    {uret_FrontPageMarginLeft, &ZuviVeduvPageDataSaveDataType::PageMarginLeft,
     &ZuviVeduvPageDataClass::setPageMarginLeft},
    {uret_FrontPageMarginRight, &ZuviVeduvPageDataSaveDataType::PageMarginRight,
     &ZuviVeduvPageDataClass::setPageMarginRight},
};
// After the library's pages were removed or replaced: the job's included
// codes, notes and forms are found again by their saved names.
void LinkIncludedLibraryItems(IVeskJobModel* model) {
  // FixUp runs with the front model's modifySelf flag off, and the flag gets its earlier value
  // back afterwards. The current page is noted before FixUp and set again after it, so relinking
  // does not change which page is shown. Without a current front model nothing is relinked.
  if (ZuviVeduvModelClass* front = CurrentFrontModel(model)) {
    ZuviVeduvPageCollectionClass* pages = EditedPages(model);
    ZuviVeduvPageClass* shown = pages ? pages->currentPage() : nullptr;
    const bool was = front->modifySelf();
    front->setModifySelf(false);
    front->FixUp();
    front->setModifySelf(was);
    if (pages) pages->setCurrentPage(shown);
  }
}

const PageMargin* MarginOf(VeskUndoRedoEditTypeSet kind) {
  for (const PageMargin& m : kMargins)
    if (m.kind == kind) return &m;
  return nullptr;
}

}  // namespace

// ---- the opening snapshot ---------------------------------------------------

ZuviVeduvPageCollectionSnapshot::ZuviVeduvPageCollectionSnapshot(IVeskJobModel* model) {
  // With no edited pages the stream stays empty, which Reverse takes as nothing to put back.
  if (ZuviVeduvPageCollectionClass* pages = EditedPages(model)) pages->SaveIt(p_Stream);
}

void ZuviVeduvPageCollectionSnapshot::Reverse(IVeskJobModel* model) {
  ZuviVeduvPageCollectionClass* pages = EditedPages(model);
  if (!pages || p_Stream.size() == 0) return;
  // Taken as it was, modified flags included: a "No" leaves no trace.
  pages->RestoreItAsTaken(p_Stream);
  // The library's codes, notes and pages were read back as new objects.
  LinkIncludedLibraryItems(model);
}

// ---- the editor ---------------------------------------------------------------

ZuviVeduvPageEditing::ZuviVeduvPageEditing(IVeskJobModel* model, VeskSystemDataClass* settings)
    : p_Model(model), p_Settings(settings) {}

ZuviVeduvPageCollectionClass* ZuviVeduvPageEditing::pages() const { return EditedPages(p_Model); }
bool ZuviVeduvPageEditing::frontModelCurrent() const { return CurrentFrontModel(p_Model) != nullptr; }
ZuviVeduvPageClass* ZuviVeduvPageEditing::shownPage() const {
  ZuviVeduvPageCollectionClass* p = pages();
  return p ? p->currentPage() : nullptr;
}
// A missing page counts as locked, so callers need no separate test for null.
bool ZuviVeduvPageEditing::shownPageLocked() const {
  const ZuviVeduvPageClass* page = shownPage();
  return !page || page->locked();
}
bool ZuviVeduvPageEditing::modified() const {
  const ZuviVeduvPageCollectionClass* p = pages();
  // Every change of a page reaches its collection's flag.
  return p && p->modified();
}
int ZuviVeduvPageEditing::limit() const { return UndoRedoCopiesOf(p_Settings); }
void ZuviVeduvPageEditing::Before() const {
  if (onBeforeChange) onBeforeChange();
}
// Order matters: a collection without a current page first falls back to page 1, then the shown
// page is prepared, and last the window is told, so that it shows a page that is current and
// prepared.
void ZuviVeduvPageEditing::After() const {
  if (ZuviVeduvPageCollectionClass* p = pages(); p && !p->currentPage() && p->numberOfPages() > 0)
    p->setCurrentPage(p->GetPage(1));
  if (ZuviVeduvPageClass* page = shownPage(); page && onPreparePage) onPreparePage(*page);
  if (onAfterChange) onAfterChange();
}

// ---- pages ----

QString ZuviVeduvPageEditing::AddPage(const QString& name, bool copy, const QString& applicationName) {
  ZuviVeduvPageCollectionClass* p = pages();
  if (!p) return {};
  const QString typed = name.trimmed();
  // The refusal comes before DoCommand, so a refused name leaves the undo list untouched.
  if (QString refusal = PageNameRefusal(*p, typed); !refusal.isEmpty()) return refusal;
  // Taken before the new page becomes current; after setCurrentPage below, shownPage would give
  // the new page itself. Null when no copy was asked for or no page is shown, and no properties
  // are pasted then.
  ZuviVeduvPageClass* source = copy ? shownPage() : nullptr;
  auto* command = p_Undo.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(p_Model, uret_FrontAddPage), limit());
  command->SetUndoValue(p_Model);
  Before();
  ZuviVeduvPageClass* page = p->CreateAndAddPage();
  if (source) source->PastePropertiesTo(page, false);
  page->setName(typed);
  page->setReportType(ReportTypeOfApplication(applicationName));
  page->FixUp();
  p->setCurrentPage(page);
  // The redo value is taken after the name, the report type and the current page are set, so a
  // redo brings back the finished page and not a bare one.
  command->SetRedoValue(p_Model);
  After();
  return {};
}

// The shown page goes into the name check as well. A name that passes and equals the stored one
// after trimming ends without a command: " Cover " typed for a page named Cover records nothing.
QString ZuviVeduvPageEditing::RenamePage(const QString& name) {
  ZuviVeduvPageCollectionClass* p = pages();
  ZuviVeduvPageClass* page = shownPage();
  if (!p || !page) return {};
  const QString typed = name.trimmed();
  if (QString refusal = PageNameRefusal(*p, typed, page); !refusal.isEmpty()) return refusal;
  if (typed == page->name()) return {};
  auto* command = p_Undo.DoCommand(std::make_unique<ZuviVeduvEditStringCommand>(p_Model, uret_FrontFormName), limit());
  command->SetUndoValue(page->name());
  Before();
  page->setName(typed);
  command->SetRedoValue(page->name());
  // The new name can change the page's place in the order, so the sort precedes After, where the
  // window lists the pages again.
  p->SortPagesByName();
  After();
  return {};
}

void ZuviVeduvPageEditing::DeletePage() {
  ZuviVeduvPageCollectionClass* p = pages();
  ZuviVeduvPageClass* page = shownPage();
  if (!p || !page) return;
  auto* command =
      p_Undo.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(p_Model, uret_FrontDeletePage), limit());
  command->SetUndoValue(p_Model);
  Before();
  p->RemovePage(page);
  // Relinking puts back whatever page is current after the removal, so the choice of page 1
  // follows it; an emptied collection gets no current page.
  LinkIncludedLibraryItems(p_Model);
  p->setCurrentPage(p->numberOfPages() > 0 ? p->GetPage(1) : nullptr);
  command->SetRedoValue(p_Model);
  After();
}

void ZuviVeduvPageEditing::ShowPage(ZuviVeduvPageClass* page) {
  ZuviVeduvPageCollectionClass* p = pages();
  // Choosing the page already current ends here, so its view is not torn down and rebuilt.
  // Changing the page records no command.
  if (!p || !page || page == p->currentPage()) return;
  Before();
  p->setCurrentPage(page);
  After();
}

void ZuviVeduvPageEditing::ToggleLock() {
  if (ZuviVeduvPageClass* page = shownPage()) page->setLocked(!page->locked());
}

void ZuviVeduvPageEditing::LockAll(bool locked) {
  if (ZuviVeduvPageCollectionClass* p = pages())
    for (int i = 1; i <= p->numberOfPages(); ++i) p->GetPage(i)->setLocked(locked);
}

void ZuviVeduvPageEditing::SortPages(int displayInOrder) {
  // The order is stored in the settings even when there are no pages to sort, so the menu's check
  // mark at the next opening follows it.
  if (p_Settings && p_Settings->frontSystemData())
    p_Settings->frontSystemData()->applicationSettingsSTD()->setDisplayInOrder(displayInOrder);
  // The settings count 0 as entered and 1 by name; the sort counts 0 by
  // creation time and 1 by name, which are the same orders.
  if (ZuviVeduvPageCollectionClass* p = pages()) p->SortPages(displayInOrder);
}

// ---- the settings panel ----

bool ZuviVeduvPageEditing::Switch(VeskUndoRedoEditTypeSet kind) const {
  const PageSwitch* s = SwitchOf(kind);
  const ZuviVeduvPageClass* page = shownPage();
  return s && page && s->get(*page);
}

void ZuviVeduvPageEditing::SetSwitch(VeskUndoRedoEditTypeSet kind, bool value) {
  const PageSwitch* s = SwitchOf(kind);
  ZuviVeduvPageClass* page = shownPage();
  if (!s || !page || s->get(*page) == value) return;
  // The rule is picked by member pointer from the enabling computed for the page as it is now, so
  // a call that does not come from an enabled check box is held to the panel's rules too.
  if (!(PageSettingsEnablingOf(page, frontModelCurrent()).*(s->enabled))) return;
  auto* command = p_Undo.DoCommand(std::make_unique<ZuviVeduvEditBooleanCommand>(p_Model, kind), limit());
  command->SetUndoValue(s->get(*page));
  s->set(*page, value);
  // Read back from the page, not copied from value, so redo repeats what the setter really stored.
  command->SetRedoValue(s->get(*page));
  if (onPreparePage && (kind == uret_FrontDrawPrintingBorder || kind == uret_FrontPagePortrait))
    onPreparePage(*page);
}

void ZuviVeduvPageEditing::SetPortrait(bool portrait) { SetSwitch(uret_FrontPagePortrait, portrait); }

void ZuviVeduvPageEditing::SetPrinter(const QString& name) {
  ZuviVeduvPageClass* page = shownPage();
  if (!page || page->locked()) return;
  ZuviVeduvPageDataClass& data = *page->pageData();
  if (name == data.pageData.PrinterName.ToString()) return;
  auto* command =
      p_Undo.DoCommand(std::make_unique<ZuviVeduvEditStringCommand>(p_Model, uret_FrontPrinterName), limit());
  command->SetUndoValue(data.pageData.PrinterName.ToString());
  data.setPrinterName(name);
  command->SetRedoValue(data.pageData.PrinterName.ToString());
}

void ZuviVeduvPageEditing::SetPaper(const QString& name, const VeskPaperSizeClass* size) {
  ZuviVeduvPageClass* page = shownPage();
  if (!page || name == page->pageData()->pageData.PaperSize.ToString()) return;
  EditPageData([](ZuviVeduvPageDataClass&) { return true; },
               [&](ZuviVeduvPageDataClass& data) {
                 // EditPageData calls its functions before it returns, which is what allows this
                 // one to capture name and size by reference.
                 data.setPaperSize(name);
                 if (size) {
                   data.setPrinterPageWidth(size->pageWidth());
                   data.setPrinterPageHeight(size->pageHeight());
                 }
               });
}

bool ZuviVeduvPageEditing::IsMarginKind(VeskUndoRedoEditTypeSet kind) { return MarginOf(kind) != nullptr; }

int ZuviVeduvPageEditing::Margin(VeskUndoRedoEditTypeSet kind) const {
  const PageMargin* m = MarginOf(kind);
  const ZuviVeduvPageClass* page = shownPage();
  return m && page ? page->pageData()->pageData.*(m->field) : 0;
}

void ZuviVeduvPageEditing::WriteMargin(VeskUndoRedoEditTypeSet kind, int value) {
  const PageMargin* m = MarginOf(kind);
  ZuviVeduvPageClass* page = shownPage();
  // Values out of range are dropped, not clamped: 101 leaves the stored margin as it was.
  if (!m || !page || page->locked() || value < 0 || value > 100) return;
  (page->pageData()->*(m->set))(value);
}

void ZuviVeduvPageEditing::RecordMargin(VeskUndoRedoEditTypeSet kind, int undoValue, int value) {
  const PageMargin* m = MarginOf(kind);
  ZuviVeduvPageClass* page = shownPage();
  if (!m || !page || page->locked() || value < 0 || value > 100) return;
  auto* command = p_Undo.DoCommand(std::make_unique<ZuviVeduvEditIntegerCommand>(p_Model, kind), limit());
  // The undo value comes from the caller because WriteMargin has already changed the stored one.
  // Entering at 10 and clicking up to 12 gives undo 10 and redo 12, in one command.
  command->SetUndoValue(undoValue);
  (page->pageData()->*(m->set))(value);
  command->SetRedoValue(page->pageData()->pageData.*(m->field));
}

// ---- items ----

void ZuviVeduvPageEditing::StartItemEdit() {
  ZuviVeduvPageClass* page = shownPage();
  if (!page || page->locked()) return;
  // The controller keeps the command; this plain pointer marks the edit as open until EndItemEdit,
  // Undo, Redo or a new snapshot clears it.
  p_PendingItemEdit =
      p_Undo.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(p_Model, uret_FrontPageData), limit());
  p_PendingItemEdit->SetUndoValue(p_Model);
}

void ZuviVeduvPageEditing::EndItemEdit() {
  // Only while the started command is still the newest one.
  if (p_PendingItemEdit && p_Undo.UndoTop() == p_PendingItemEdit) p_PendingItemEdit->SetRedoValue(p_Model);
  // If another command was placed between start and end, the older one gets no redo value here,
  // and the edit is closed either way.
  p_PendingItemEdit = nullptr;
}

void ZuviVeduvPageEditing::EditPageData(const std::function<bool(ZuviVeduvPageDataClass&)>& canEdit,
                                        const std::function<void(ZuviVeduvPageDataClass&)>& edit) {
  ZuviVeduvPageClass* page = shownPage();
  // canEdit runs before DoCommand, so an edit with nothing to act on leaves no empty entry in the
  // undo list.
  if (!page || page->locked() || !canEdit(*page->pageData())) return;
  auto* command =
      p_Undo.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(p_Model, uret_FrontPageData), limit());
  command->SetUndoValue(p_Model);
  edit(*page->pageData());
  command->SetRedoValue(p_Model);
}

void ZuviVeduvPageEditing::GroupSelected() {
  EditPageData([](ZuviVeduvPageDataClass& d) { return d.numberOfSelectedItems() > 1; },
               [](ZuviVeduvPageDataClass& d) { d.GroupSelected(); });
}

void ZuviVeduvPageEditing::UngroupSelected() {
  EditPageData([](ZuviVeduvPageDataClass& d) { return d.HasSelectedGroup(); },
               [](ZuviVeduvPageDataClass& d) { d.UngroupSelected(); });
}

void ZuviVeduvPageEditing::DeleteSelectedItems() {
  EditPageData([](ZuviVeduvPageDataClass& d) { return d.numberOfSelectedItems() > 0; },
               [](ZuviVeduvPageDataClass& d) { d.DeleteSelectedItems(); });
}

void ZuviVeduvPageEditing::BringToFront() {
  EditPageData([](ZuviVeduvPageDataClass& d) { return d.numberOfSelectedItems() > 0 && d.activeLayer(); },
               [](ZuviVeduvPageDataClass& d) {
                 // With several items selected, the first one is moved and the others stay.
                 d.activeLayer()->MoveToFront(d.GetSelectedItem(1));
                 d.Invalidate();
               });
}

void ZuviVeduvPageEditing::SendToBack() {
  EditPageData([](ZuviVeduvPageDataClass& d) { return d.numberOfSelectedItems() > 0 && d.activeLayer(); },
               [](ZuviVeduvPageDataClass& d) {
                 d.activeLayer()->MoveToBack(d.GetSelectedItem(1));
                 d.Invalidate();
               });
}

void ZuviVeduvPageEditing::Undo() {
  if (!pages() || !p_Undo.CanUndo()) return;
  // The open item edit is dropped first: after the undo its command is no longer on top, and a
  // late EndItemEdit must not write a redo value into it.
  p_PendingItemEdit = nullptr;
  Before();
  p_Undo.Undo(p_Model);
  LinkIncludedLibraryItems(p_Model);
  After();
}

void ZuviVeduvPageEditing::Redo() {
  if (!pages() || !p_Undo.CanRedo()) return;
  p_PendingItemEdit = nullptr;
  Before();
  p_Undo.Redo(p_Model);
  LinkIncludedLibraryItems(p_Model);
  After();
}

// ---- opening and saving ----

void ZuviVeduvPageEditing::TakeOpeningSnapshot(TController& controller) {
  controller.Clear();
  // The local history leads back to states from before the new snapshot. It is emptied together
  // with the pending pointer, which would otherwise refer to a command no longer held.
  p_Undo.Clear();
  p_PendingItemEdit = nullptr;
  // The snapshot sits on the caller's controller, apart from p_Undo, so undoing inside the editor
  // cannot reach it.
  controller.DoCommand(std::make_unique<ZuviVeduvPageCollectionSnapshot>(p_Model), limit());
}

// From here on, going back means the pages as saved and no longer as they were at opening.
void ZuviVeduvPageEditing::AfterSave(TController& controller) { TakeOpeningSnapshot(controller); }
