#pragma once
// What the span material edit commands share: the place of the edit (mark,
// axis and span name, taken when the command is made) and the material data
// found there again when it runs.
#include <QString>

#include <functional>

#include "VeskCommonTypes.h"
#include "VeskModelInterfaces.h"

class VeskCompMaterialDataClass;

namespace comp_edit_command {

struct SpanEditPlace {
  QString spanName;
  LoadAxisTypeSet loadAxis = lat_XAxis;
};

// The axis and span of the beam/column model's current member.
SpanEditPlace CurrentSpanPlace(IVeskJobModel* jobModel);

// Finds the member by mark, turns it to the stored axis and finds the span;
// Set changes the material data of the place (the member's own for a frame
// mark, its source's for a frame alternative, else the span's); the span
// and the member become current. A member or span that is gone changes
// nothing: the value would land on another section.
void ApplyToSpanMaterial(IVeskJobModel* jobModel, const QString& mark, const SpanEditPlace& place,
                         const std::function<void(VeskCompMaterialDataClass&)>& set);

}  // namespace comp_edit_command
