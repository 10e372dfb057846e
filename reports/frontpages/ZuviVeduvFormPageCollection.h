#pragma once
// A page collection (the front-page library or a module's own forms) as
// report printing and the forms dialogs see it.
#include "VeskFormPages.h"

class ZuviVeduvFormPageSource;
class ZuviVeduvPageCollectionClass;

class ZuviVeduvFormPageCollection : public IVeskFormPageCollection {
 public:
  ZuviVeduvFormPageCollection(ZuviVeduvPageCollectionClass& pages, ZuviVeduvFormPageSource& source)
      : p_Pages(pages), p_Source(source) {}

  // Border pages: those applied as border, within the tolerance (mm).
  IVeskFormPage* GetPageBySize(int height, int width, bool portrait, double tolerance) override;
  IVeskFormPage* GetPageByName(const QString& name) override;
  int numberOfFormPages() const override;
  IVeskFormPage* GetFormPage(int i) const override;

 private:
  ZuviVeduvPageCollectionClass& p_Pages;
  ZuviVeduvFormPageSource& p_Source;
};
