// The engine's position texts, installed by the module's registration.
#include "VeskCompMemberInterfaces.h"

namespace comp_load_position_service {
const IVeskCompLoadPositionTexts* installed = nullptr;
}  // namespace comp_load_position_service

void SetCompLoadPositionTexts(const IVeskCompLoadPositionTexts* texts) {
  comp_load_position_service::installed = texts;
}

const IVeskCompLoadPositionTexts* CompLoadPositionTexts() { return comp_load_position_service::installed; }
