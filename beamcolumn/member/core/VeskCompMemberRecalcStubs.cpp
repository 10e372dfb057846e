// Empty stand-ins for the alternatives' steps; each goes as soon as the
// real one is built.
#include "VeskCompMember.h"

void VeskCompMemberClass::UpdateAlternativeLoadData() {}
void VeskCompMemberClass::UpdateLoadCombinationFactors() {}
