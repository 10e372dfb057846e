/*
 * Undoes and redoes changes too large for a single value by writing whole objects to streams and
 * reading them back. SetUndoValue must run before the change and SetRedoValue after it, both
 * through Save. Execute and Reverse then restore a stream, except that an added or deleted page is
 * appended or removed as a whole. An empty stream means nothing was saved, and restoring it does
 * nothing.
 */
#include "ZuviVeduvEditObjectCommand.h"

#include "ZuviVeduvEditCommandTarget.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"

using namespace front_edit_command;

namespace {
// The front model's lists: the snapshot and the restore of each kind.
struct FrontList {
  VeskUndoRedoEditTypeSet kind;
  void (ZuviVeduvModelClass::*save)(VeskMemoryStream&);
  void (ZuviVeduvModelClass::*restore)(VeskMemoryStream&);
};
// Save and Restore both look their kind up here, so the two methods of a row must belong together:
// one reads what the other wrote.
constexpr FrontList kFrontLists[] = {
    {uret_FrontSaveCode, &ZuviVeduvModelClass::SaveItUndoRedoSaveCode, &ZuviVeduvModelClass::RestoreItUndoRedoSaveCode},
    {uret_FrontSaveNote, &ZuviVeduvModelClass::SaveItUndoRedoSaveNote, &ZuviVeduvModelClass::RestoreItUndoRedoSaveNote},
    {uret_FrontSavePage, &ZuviVeduvModelClass::SaveItUndoRedoSaveSTDForm,
     &ZuviVeduvModelClass::RestoreItUndoRedoSaveSTDForm},
    {uret_FrontDocumentsCert, &ZuviVeduvModelClass::SaveItUndoRedoDocumentCert,
     &ZuviVeduvModelClass::RestoreItUndoRedoDocumentCert},
    {uret_FrontDocumentsUsed, &ZuviVeduvModelClass::SaveItUndoRedoDocumentUsed,
     &ZuviVeduvModelClass::RestoreItUndoRedoDocumentUsed},
};
// Null means the kind is not a list but concerns a page, and the callers go on to the page
// collection.
const FrontList* FrontListOf(VeskUndoRedoEditTypeSet kind) {
  for (const FrontList& list : kFrontLists)
    if (list.kind == kind) return &list;
  return nullptr;
}
}  // namespace

ZuviVeduvEditObjectCommand::ZuviVeduvEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditObjectCommand(model, editType) {
  p_MarkName = CurrentPageName(model);
}

void ZuviVeduvEditObjectCommand::SetUndoValue(IVeskJobModel* model) {
  // Before an addition there is no page to save; undoing it needs only the name of the new page.
  if (p_EditType == uret_FrontAddPage) return;
  p_UndoStream = VeskMemoryStream();
  Save(model, p_UndoStream);
}

void ZuviVeduvEditObjectCommand::SetRedoValue(IVeskJobModel* model) {
  // After a deletion the page is gone; redoing it needs only p_MarkName, the page that was current
  // when the command was made.
  if (p_EditType == uret_FrontDeletePage) return;
  p_RedoStream = VeskMemoryStream();
  Save(model, p_RedoStream);
  // The new page must already be current here, or the name of another page would be noted and that
  // one removed on undo.
  if (p_EditType == uret_FrontAddPage) p_AddedPageName = CurrentPageName(model);
}

void ZuviVeduvEditObjectCommand::Save(IVeskJobModel* model, VeskMemoryStream& stream) {
  if (const FrontList* list = FrontListOf(p_EditType)) {
    if (ZuviVeduvModelClass* front = CurrentFrontModel(model)) (front->*list->save)(stream);
    return;
  }
  ZuviVeduvPageCollectionClass* pages = EditedPages(model);
  ZuviVeduvPageClass* page = pages ? pages->currentPage() : nullptr;
  // The stream stays empty, which Restore and AppendPage take as nothing to put back.
  if (!page) return;
  if (p_EditType == uret_FrontPageData)
    page->pageData()->SaveIt(stream);
  else if (p_EditType == uret_FrontAddPage || p_EditType == uret_FrontDeletePage)
    page->SaveIt(stream);
}

void ZuviVeduvEditObjectCommand::Execute(IVeskJobModel* model) {
  if (p_EditType == uret_FrontAddPage)
    AppendPage(model, p_RedoStream);
  else if (p_EditType == uret_FrontDeletePage)
    RemovePage(model, p_MarkName);
  else
    Restore(model, p_RedoStream);
}

void ZuviVeduvEditObjectCommand::Reverse(IVeskJobModel* model) {
  if (p_EditType == uret_FrontAddPage)
    RemovePage(model, p_AddedPageName);
  else if (p_EditType == uret_FrontDeletePage)
    AppendPage(model, p_UndoStream);
  else
    Restore(model, p_UndoStream);
}

void ZuviVeduvEditObjectCommand::Restore(IVeskJobModel* model, VeskMemoryStream& stream) {
  if (stream.size() == 0) return;
  // Saving, or an earlier undo or redo, leaves the position away from the start.
  stream.Seek(0);
  if (const FrontList* list = FrontListOf(p_EditType)) {
    if (ZuviVeduvModelClass* front = CurrentFrontModel(model)) (front->*list->restore)(stream);
    // A list kind ends here even when the front model is not current, so it never reaches the page
    // code.
    return;
  }
  if (p_EditType != uret_FrontPageData) return;
  ApplyToPage(model, p_MarkName, [&](ZuviVeduvPageClass& page) {
    page.pageData()->RestoreItUndoRedo(stream);
    return true;
  });
}

void ZuviVeduvEditObjectCommand::AppendPage(IVeskJobModel* model, VeskMemoryStream& stream) {
  ZuviVeduvPageCollectionClass* pages = EditedPages(model);
  if (!pages || stream.size() == 0) return;
  ZuviVeduvPageClass* page = pages->CreateAndAddPage();
  // The new page takes its content, and with it its name, from the snapshot, so later commands
  // find it by name again.
  page->RestoreItUndoRedo(stream);
  // The snapshot brought the number it had where it stood before.
  pages->RenumberComponents();
  pages->setCurrentPage(page);
}

void ZuviVeduvEditObjectCommand::RemovePage(IVeskJobModel* model, const QString& name) {
  ZuviVeduvPageCollectionClass* pages = EditedPages(model);
  if (!pages || name.isEmpty()) return;
  if (ZuviVeduvPageClass* page = pages->GetPageByName(name)) pages->RemovePage(page);
  // The page current before an addition comes back; after a deletion the
  // name is gone and no page is current.
  pages->setCurrentPage(pages->GetPageByName(p_MarkName));
}
