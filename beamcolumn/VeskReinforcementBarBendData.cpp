/*
 * Models the bent end of a reinforcing bar as two parts, a bend and an added length, owned by one
 * bend data object. The parts reach that object through their parent and read length, radius and
 * angle from its end conditions at each call, so they hold no copies of these. Material is copied
 * instead: UpdateDrawingPoints creates the parts when needed and pastes the linked bar's material
 * into them.
 */
#include "VeskReinforcementBarBendData.h"

#include "BarGroupEndConditions.h"
#include "VeskCompMaterialLookup.h"

VESK_CLASS_IMPL(VeskReinforcementBarAdditionClass, VeskCommonReinforcementBarClass)
VESK_CLASS_IMPL(VeskReinforcementBarBendClass, VeskCommonReinforcementBarClass)
VESK_CLASS_IMPL(VeskReinforcementBarBendDataClass, VeskSelectableObjectClass)

// ---- addition ----

VeskReinforcementBarAdditionClass::VeskReinforcementBarAdditionClass(VeskObjectClass* parent)
    : VeskCommonReinforcementBarClass(parent) {}

VeskReinforcementBarBendDataClass* VeskReinforcementBarAdditionClass::bendData() const {
  return GetParent<VeskReinforcementBarBendDataClass>();
}

double VeskReinforcementBarAdditionClass::barLength() const {
  const VeskReinforcementBarBendDataClass* data = bendData();
  const BarGroupEndConditionsClass* ends = data ? data->endConditions() : nullptr;
  // Missing bend data or end conditions give length 0.
  return ends ? ends->bendLength() : 0;
}

IVeskMaterialLibraries* VeskReinforcementBarAdditionClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return VeskCommonReinforcementBarClass::materialCollection();
}

// ---- bend ----

VeskReinforcementBarBendClass::VeskReinforcementBarBendClass(VeskObjectClass* parent)
    : VeskCommonReinforcementBarClass(parent) {}

VeskReinforcementBarBendDataClass* VeskReinforcementBarBendClass::bendData() const {
  return GetParent<VeskReinforcementBarBendDataClass>();
}

double VeskReinforcementBarBendClass::barRadius() const { return materialSize() ? materialSize()->depth() : 0; }

double VeskReinforcementBarBendClass::bendRadius() const {
  const VeskReinforcementBarBendDataClass* data = bendData();
  const BarGroupEndConditionsClass* ends = data ? data->endConditions() : nullptr;
  return ends ? ends->bendRadius() : 0;
}

double VeskReinforcementBarBendClass::bendAngle() const {
  const VeskReinforcementBarBendDataClass* data = bendData();
  const BarGroupEndConditionsClass* ends = data ? data->endConditions() : nullptr;
  if (!ends) return 0;
  switch (ends->endConditionType()) {
    case bgect_Cog:
      // The stored angle is taken off the full turn of the end type: with 10, a cog gives 80 and a
      // hook 170. Other types give 0.
      return 90.0 - ends->bendAngle();
    case bgect_Hook:
      return 180.0 - ends->bendAngle();
    default:
      return 0;
  }
}

IVeskMaterialLibraries* VeskReinforcementBarBendClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return VeskCommonReinforcementBarClass::materialCollection();
}

bool VeskReinforcementBarBendClass::UpdateFacePoints() { return VeskCommonReinforcementBarClass::UpdateFacePoints(); }

// ---- bend data ----

VeskReinforcementBarBendDataClass::VeskReinforcementBarBendDataClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

// Defined here because deleting the owned parts needs their complete types.
VeskReinforcementBarBendDataClass::~VeskReinforcementBarBendDataClass() = default;

void VeskReinforcementBarBendDataClass::setEndConditions(BarGroupEndConditionsClass* value) {
  p_EndConditions = value;
}

// Relinking alone does not change the parts' material; the next UpdateDrawingPoints() copies it
// from the new bar.
void VeskReinforcementBarBendDataClass::setReinforcementBar(VeskReinforcementBarClass* value) {
  p_ReinforcementBar = value;
}

bool VeskReinforcementBarBendDataClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableObjectClass::UpdateDrawingPoints();
  // This object is passed as parent, which is how the parts' bendData() finds it. Existing parts
  // are kept on later calls.
  if (!p_Addition) p_Addition = std::make_unique<VeskReinforcementBarAdditionClass>(this);
  if (!p_Bend) p_Bend = std::make_unique<VeskReinforcementBarBendClass>(this);
  if (VeskReinforcementBarClass* bar = reinforcementBar()) {
    bar->PasteMaterialPropertiesTo(p_Addition.get());
    // Runs after the paste, because it has to work from the material properties just copied. With
    // no linked bar the parts keep what they had.
    p_Addition->FixUpMaterialData();
    bar->PasteMaterialPropertiesTo(p_Bend.get());
    p_Bend->FixUpMaterialData();
  }
  return result;
}

void VeskReinforcementBarBendDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetToRedraw();
  // Off while the parts are told: should a part pass the request up to this object, the check at
  // the top ends it instead of looping.
  setModifySelf(false);
  if (p_Addition) p_Addition->SetToRedraw();
  if (p_Bend) p_Bend->SetToRedraw();
  setModifySelf(true);
}

void VeskReinforcementBarBendDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
}
