// Empty stand-ins for the steps other parts of the member provide; each
// goes as soon as the real one is built.
#include "VeskCompMember.h"

void VeskCompMemberClass::RecalculateSpans(bool /*xSet*/) {}
void VeskCompMemberClass::RecalculateRestraints() {}
void VeskCompMemberClass::UpdateNodesPositions() {}
void VeskCompMemberClass::UpdateElementRotations() {}
void VeskCompMemberClass::UpdateHolesPositions() {}
void VeskCompMemberClass::UpdateAxialSupport() {}
void VeskCompMemberClass::UpdateCoordinateSystem() {}
bool VeskCompMemberClass::IsDistanceOnMember(double /*distance*/) const { return false; }
TPoint3D VeskCompMemberClass::GetPointOnDistance(double /*distance*/) const { return TPoint3D{}; }
bool VeskCompMemberClass::SpanStringHasDimensionVariable(bool /*xSet*/) const { return false; }
void VeskCompMemberClass::UpdateAlternativeLoadData() {}
void VeskCompMemberClass::UpdateLoadCombinationFactors() {}
