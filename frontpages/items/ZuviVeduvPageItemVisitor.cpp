/*
 * Carries an operation over the item tree, either setting the design view or connecting tables to
 * their sources. Accept hands the visitor a general item pointer, so the visitors find the real
 * type by dynamic_cast.
 */
#include "ZuviVeduvPageItemVisitor.h"

#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"

void ZuviVeduvPageItemVisitorClass::Apply(ZuviVeduvPageGroupClass* group) {
  // Child indexes run from 1 to the count inclusive.
  for (int i = 1; i <= group->numberOfChildren(); ++i) group->GetChild(i)->Accept(*this);
}

// Each branch needs an overload for its exact type; without one the call would choose this method
// again and never end. Other items are passed over.
void ZuviVeduvPageUpdateVisitorClass::Apply(ZuviVeduvPageItemClass* item) {
  if (auto* text = dynamic_cast<ZuviVeduvPageTextClass*>(item))
    Apply(text);
  else if (auto* table = dynamic_cast<ZuviVeduvPageTableClass*>(item))
    Apply(table);
  else if (auto* image = dynamic_cast<ZuviVeduvPageImageClass*>(item))
    Apply(image);
}

namespace {
void FollowPage(ZuviVeduvPageItemClass* item) {
  // An item outside a page keeps its present view.
  if (IZuviVeduvPageContext* page = FindPageContext(item)) item->setShowFieldName(page->showFieldNames());
}
}  // namespace

void ZuviVeduvPageUpdateVisitorClass::Apply(ZuviVeduvPageTextClass* text) { FollowPage(text); }
void ZuviVeduvPageUpdateVisitorClass::Apply(ZuviVeduvPageTableClass* table) { FollowPage(table); }
void ZuviVeduvPageUpdateVisitorClass::Apply(ZuviVeduvPageImageClass* image) { FollowPage(image); }

void ZuviVeduvPageUpdateTableDataSourceClass::Apply(ZuviVeduvPageItemClass* item) {
  auto* table = dynamic_cast<ZuviVeduvPageTableClass*>(item);
  // Sources already set are left as they are.
  if (!table || table->dataSource()) return;
  if (IZuviVeduvPageContext* page = FindPageContext(table)) table->setDataSource(page->GetReportSource(table->dataSourceName()));
}
