/*
 * Leads the edit commands from the job model to the collection or page they change. Each lookup
 * starts again from the model passed in, and a missing link gives null or an empty name, which
 * ApplyToPage takes as nothing to do.
 */
#include "ZuviVeduvEditCommandTarget.h"

#include "VeskCommonModel.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPageCollection.h"

namespace front_edit_command {

ZuviVeduvModelClass* CurrentFrontModel(IVeskJobModel* jobModel) {
  return jobModel ? dynamic_cast<ZuviVeduvModelClass*>(jobModel->currentModel()) : nullptr;
}

ZuviVeduvPageCollectionClass* EditedPages(IVeskJobModel* jobModel) {
  if (!jobModel) return nullptr;
  IVeskModuleModel* current = jobModel->currentModel();
  if (!current) return nullptr;
  // The front model is tested first because it gives its pages through commonDataCollection(), the
  // other modules through pageCollection().
  if (auto* front = dynamic_cast<ZuviVeduvModelClass*>(current)) return front->commonDataCollection();
  auto* module = dynamic_cast<VeskCommonModelClass*>(current);
  return module ? dynamic_cast<ZuviVeduvPageCollectionClass*>(module->pageCollection()) : nullptr;
}

QString CurrentPageName(IVeskJobModel* jobModel) {
  ZuviVeduvPageCollectionClass* pages = EditedPages(jobModel);
  return pages && pages->currentPage() ? pages->currentPage()->name() : QString();
}

ZuviVeduvPageClass* EditedPageByName(IVeskJobModel* jobModel, const QString& name) {
  ZuviVeduvPageCollectionClass* pages = EditedPages(jobModel);
  if (!pages || !pages->currentPage() || name.isEmpty()) return nullptr;
  return pages->GetPageByName(name);
}

}  // namespace front_edit_command
