/*
 * Gives access to the beam/column model through a factory registered at run time.
 */
#include "VeskCompMemberReads.h"

namespace {
VeskCompReadModelFactory& CompReadModelFactory() {
  // Created on first use, so a registration during static initialisation finds it ready.
  static VeskCompReadModelFactory factory;
  return factory;
}
}  // namespace

std::unique_ptr<IVeskCompReadModel> ReadCompModel(const VeskObjectClass* compModel) {
  const VeskCompReadModelFactory& factory = CompReadModelFactory();
  return factory && compModel ? factory(compModel) : nullptr;
}

void SetCompReadModelFactory(VeskCompReadModelFactory factory) { CompReadModelFactory() = std::move(factory); }
