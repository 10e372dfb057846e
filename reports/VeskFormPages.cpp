/*
 * Searches the library's pages for one border form of the wanted orientation; a null library holds
 * none.
 */
#include "VeskFormPages.h"

bool HasBorderPage(const IVeskFormPageCollection* library, bool portrait) {
  if (!library) return false;
  for (int i = 1; i <= library->numberOfFormPages(); ++i) {
    const IVeskFormPage* page = library->GetFormPage(i);
    if (page && page->useAsBorder() && page->pagePortrait() == portrait) return true;
  }
  return false;
}
