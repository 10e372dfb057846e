/*
 * Saves the item tree of the current front page to a memory stream and can load it back into the
 * page of the same name. The constructor notes that name, SetUndoValue fills the stream, and
 * Reverse uses both.
 */
#include "ZuviVeduvEditorsCommand.h"

#include "ZuviVeduvEditCommandTarget.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"

using namespace front_edit_command;

ZuviVeduvEditorsCommand::ZuviVeduvEditorsCommand(VeskObjectClass* model, int editorsType)
    : VeskEditorsCommand(model, editorsType) {
  p_MarkName = CurrentPageName(dynamic_cast<IVeskJobModel*>(model));
}

void ZuviVeduvEditorsCommand::SetUndoValue(IVeskJobModel* model) {
  if (p_EditorsType != urest_FrontPageItem) return;
  ZuviVeduvPageCollectionClass* pages = EditedPages(model);
  ZuviVeduvPageClass* page = pages ? pages->currentPage() : nullptr;
  if (!page) return;
  // Starts from an empty stream, so a second call replaces the snapshot instead of appending to
  // it.
  p_UndoStream = VeskMemoryStream();
  page->pageData()->rootItem()->SaveIt(p_UndoStream);
}

void ZuviVeduvEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskEditorsCommand::Reverse(model);
  // An empty stream means no snapshot was taken, and the page is left alone.
  if (p_EditorsType != urest_FrontPageItem || p_UndoStream.size() == 0) return;
  ZuviVeduvPageClass* page = EditedPageByName(model, p_MarkName);
  if (!page) return;
  page->pageData()->ClearSelectedItems();
  page->pageData()->rootItem()->RestoreItAsTaken(p_UndoStream);
  // The layer and the selection pointed into the tree just replaced.
  page->FixUp();
}
