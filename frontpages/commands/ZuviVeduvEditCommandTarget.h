#pragma once
// What the front edit commands share: the page collection they edit, found
// again from the job model every time they run, and its pages by name.
#include <QString>

#include "VeskModelInterfaces.h"

class ZuviVeduvModelClass;
class ZuviVeduvPageClass;
class ZuviVeduvPageCollectionClass;

namespace front_edit_command {

// The front model when it is the job's current model; none otherwise.
ZuviVeduvModelClass* CurrentFrontModel(IVeskJobModel* jobModel);
// The front-page library while the front model is current, else the
// current module model's own extra forms; none without a current model.
ZuviVeduvPageCollectionClass* EditedPages(IVeskJobModel* jobModel);
// The name of the edited collection's current page; empty for none.
QString CurrentPageName(IVeskJobModel* jobModel);
// The page of that name (ignoring the case of A to Z), looked for only
// while the collection has a current page, as the page edits require.
ZuviVeduvPageClass* EditedPageByName(IVeskJobModel* jobModel, const QString& name);

// Finds the page by name, lets Set change it and, when Set took the kind,
// makes the page current. A page not found leaves everything as it is.
template <class Set>
void ApplyToPage(IVeskJobModel* jobModel, const QString& name, Set set);

}  // namespace front_edit_command

#include "ZuviVeduvPageCollection.h"

template <class Set>
void front_edit_command::ApplyToPage(IVeskJobModel* jobModel, const QString& name, Set set) {
  ZuviVeduvPageClass* page = EditedPageByName(jobModel, name);
  if (page && set(*page)) EditedPages(jobModel)->setCurrentPage(page);
}
