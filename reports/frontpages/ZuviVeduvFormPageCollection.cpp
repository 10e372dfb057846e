/*
 * Offers a page collection to printing and dialogs by looking pages up there and handing out the
 * source's adapters, which the source owns.
 */
#include "ZuviVeduvFormPageCollection.h"

#include "ZuviVeduvFormPage.h"
#include "ZuviVeduvFormPageSource.h"
#include "ZuviVeduvPageCollection.h"

IVeskFormPage* ZuviVeduvFormPageCollection::GetPageBySize(int height, int width, bool portrait, double tolerance) {
  return p_Source.Wrap(p_Pages.GetPageBySize(height, width, portrait, nullptr, tolerance));
}

IVeskFormPage* ZuviVeduvFormPageCollection::GetPageByName(const QString& name) {
  return p_Source.Wrap(p_Pages.GetPageByName(name));
}

int ZuviVeduvFormPageCollection::numberOfFormPages() const { return p_Pages.numberOfPages(); }

// Pages count from 1: of three pages, 1 to 3 are found, while 0 and 4 give null.
IVeskFormPage* ZuviVeduvFormPageCollection::GetFormPage(int i) const {
  return i >= 1 && i <= p_Pages.numberOfPages() ? p_Source.Wrap(p_Pages.GetPage(i)) : nullptr;
}
