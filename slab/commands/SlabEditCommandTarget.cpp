/*
 * Narrows a job model to its slab model by two dynamic casts; either failing gives null.
 */
#include "SlabEditCommandTarget.h"

#include "VeskModel.h"

namespace slab_edit_command {

ZudoVevezoModelClass* SlabModelOf(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<ZudoVevezoModelClass*>(job->didudiModel()) : nullptr;
}

}  // namespace slab_edit_command
