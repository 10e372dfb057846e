// A web stiffener fitted between the flanges of its span's section.
#include <algorithm>

#include "ManufacturedCode.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberWebStiffner.h"

// The caller's fit is written only just before a true return, so a refused stiffener leaves it as
// it was.
bool VeskCompMemberClass::FitWebStiffner(const VeskCompMemberWebStiffnerClass* stiffener, WebStiffnerFit& fit) const {
  if (!IsWebStiffnerActive(stiffener)) return false;
  const VeskCompMemberSpanClass* span = FindMemberSpanForWebStiffner(stiffener);
  const VeskCompMaterialDataClass* m = span ? span->materialData() : nullptr;
  if (!m) return false;
  if (m->spanMaterialType() == smt_Steel) {
    const MemberSpanSteelDataClass* steel = m->steelData();
    const SteelMaterialSizeClass* size = steel ? steel->materialSize() : nullptr;
    const SteelMaterialClass* material = steel ? steel->material() : nullptr;
    if (!size || !material) return false;
    double across = 0;
    switch (material->typeOfSteel()) {
      // These sections take half the flange width for the stiffener, while the two below get 0. An
      // unlisted type ends in false, so a new steel type has no fit until it is added here.
      case UB: case UC: case TFB: case RHS: case SHS: across = size->width() / 2; break;
      case CH: case LSB: across = 0; break;
      default: return false;
    }
    const double tf = size->flange_thk();
    // A depth of 300 with 10 mm flanges leaves 280 between them; the clamp stops a flange over
    // half the depth from giving a negative height.
    fit = WebStiffnerFit{tf, across, std::max(0.0, size->depth() - 2 * tf), steel->bottomAddition()};
    return true;
  }
  // A timber I-beam: between its flanges.
  const auto* code = m->spanMaterialType() == smt_Timber && m->timberData()
                         ? dynamic_cast<const TimberIBeamCodeClass*>(m->timberData()->materialCode())
                         : nullptr;
  // Null here covers other materials, missing timber data and timber whose code is not an I-beam.
  if (!code) return false;
  const double bottom = code->flangeDepthBottom(), top = code->flangeDepthTop();
  fit = WebStiffnerFit{bottom, 0, std::max(0.0, code->depth() - top - bottom), 0};
  return true;
}
