#pragma once
// The names of the settings' default material for one use of an element
// choice; a manufactured code or a steel or concrete size travels in
// MaterialCodeName.
#include "VeskFixedText.h"

struct DefaultMaterialDataRecord {
  str80 MaterialName{};
  str80 GradeName{};
  str80 DepthDimensionName{};
  str80 WidthDimensionName{};
  str80 MaterialCodeName{};
};
