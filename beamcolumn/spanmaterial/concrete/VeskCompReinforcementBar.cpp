/*
 * Ties a reinforcement bar to the bar group and face that enclose it. The group is looked up
 * through the parents on each call, and from it come the bar's length and the bends at its ends.
 * Material libraries and default names are sought in the model first or added on top of what the
 * base class supplies.
 */
#include "VeskCompReinforcementBar.h"

#include <cmath>

#include "LongitudinalBarGroup.h"
#include "VeskCompMaterialLookup.h"
#include "VeskOpenGLInterface.h"
#include "VeskCompReinforcementNames.h"

VESK_CLASS_IMPL(VeskCompReinforcementBarClass, VeskReinforcementBarClass)
VESK_CLASS_IMPL(LongitudinalBarClass, VeskCompReinforcementBarClass)
VESK_CLASS_IMPL(TopLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(LeftLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(BottomLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(RightLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(UserLongitudinalBarClass, LongitudinalBarClass)

VeskCompReinforcementBarClass::VeskCompReinforcementBarClass(VeskObjectClass* parent)
    : VeskReinforcementBarClass(parent) {}

LongitudinalBarGroupClass* VeskCompReinforcementBarClass::group() const {
  return GetParent<LongitudinalBarGroupClass>();
}

double VeskCompReinforcementBarClass::groupActualLength() const {
  const LongitudinalBarGroupClass* g = group();
  // Rounded to whole mm in the current rounding mode, by default with halves going to the even
  // number: 2500.5 gives 2500 and 2501.5 gives 2502. Outside a group the length is 0.
  return g ? std::nearbyint(g->actualLength()) : 0;
}

VeskObjectClass* VeskCompReinforcementBarClass::owningGroup() const { return group(); }

void VeskCompReinforcementBarClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskReinforcementBarClass::BuildOpenGL(gl, settings);
  LongitudinalBarGroupClass* g = group();
  // Only a bar that takes its length from the group shows the group's bends; one with its own unit
  // length is drawn straight.
  if (barUnitLength() != 0 || !g) return;
  const auto* face = dynamic_cast<const VeskCompReinforcementDataClass*>(parent());
  // A bend is turned about the bar's axis to suit its face. The top face needs no turn, and user
  // bars or a bar without a face are treated the same way. In a circular group the bar's own angle
  // replaces the fixed quarter turns.
  const auto turnToFace = [&] {
    if (g->shapeType() == bgt_Circle) {
      gl.Rotate(-bendAngle(), 1, 0, 0);
      return;
    }
    switch (face ? face->subgroupType() : bsgt_User) {
      case bsgt_Left:
        gl.Rotate(90, 1, 0, 0);
        break;
      case bsgt_Bottom:
        gl.Rotate(180, 1, 0, 0);
        break;
      case bsgt_Right:
        gl.Rotate(-90, 1, 0, 0);
        break;
      default:
        break;
    }
  };
  BarGroupEndConditionsClass* const bothEnds[] = {g->leftEndConditions(), g->rightEndConditions()};
  for (BarGroupEndConditionsClass* ends : bothEnds) {
    if (!ends->isBent()) continue;
    VeskReinforcementBarBendDataClass* data = g->FindBarBendData(ends, this);
    // Bend data exist per bar and end, and are made by RecalculateBarBendData of the face; until
    // then there is nothing to draw.
    if (!data) continue;
    gl.PushMatrix();
    // The left bend stays at the bar's origin and the right one moves to its far end, scaled from
    // mm by 0.001: a 6000 mm bar shifts it by 6.
    if (ends == g->rightEndConditions()) gl.Translate(barLength() * 0.001, 0, 0);
    turnToFace();
    data->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

IVeskMaterialLibraries* VeskCompReinforcementBarClass::materialCollection() const {
  // The model's libraries win; the base class is asked only when the lookup finds none.
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return VeskReinforcementBarClass::materialCollection();
}

void VeskCompReinforcementBarClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                            DefaultMaterialDataRecord& record) const {
  VeskReinforcementBarClass::GetDefaultMaterialNames(settings, record);
  DefaultReinforcementNames(settings, record);
}

void VeskCompReinforcementBarClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                              const MaterialDataSetClass& missingSet,
                                                              const MaterialDataSetClass& newSet) {
  UpdateMissingReinforcementData(*this, currentSet, missingSet, newSet);
}

LongitudinalBarClass::LongitudinalBarClass(VeskObjectClass* parent) : VeskCompReinforcementBarClass(parent) {}
