/*
 * Enters four dialog runners in the launcher table and keeps the count that tells whether a
 * supports editor scope is open.
 */
#include "VeskCompSupportDialogs.h"

#include "VeskCompAxialSupportMaterialDataEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompMemberRigidDataEditor.h"
#include "VeskCompSupportMaterialEditor.h"
#include "VeskCompWebStiffnerDimensionsEditor.h"

namespace {
// A count, not a flag, so scopes can nest: two of them take it through 1, 2, 1, 0, and active()
// stays true until the outer one ends.
int InnerDepth = 0;
}

VeskCompInnerSupportDialog::VeskCompInnerSupportDialog() { ++InnerDepth; }
VeskCompInnerSupportDialog::~VeskCompInnerSupportDialog() { --InnerDepth; }
bool VeskCompInnerSupportDialog::active() { return InnerDepth > 0; }

void RegisterCompSupportDialogs() {
  RegisterCompDialog(VeskCompDialogSet::SupportMaterial, &RunCompSupportMaterialEditor);
  RegisterCompDialog(VeskCompDialogSet::AxialSupportBasePlate, &RunCompAxialSupportMaterialDataEditor);
  RegisterCompDialog(VeskCompDialogSet::MemberRigidData, &RunCompMemberRigidDataEditor);
  RegisterCompDialog(VeskCompDialogSet::WebStiffnerDimensions, &RunCompWebStiffnerDimensionsEditor);
}
