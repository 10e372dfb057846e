#pragma once
// The floor-dynamics step of a member's design checks for timber and steel
// floor members: per span and load combination from the second on, the
// static 1 kN response and the natural-frequency ratio into the
// combination's at_StaticDeflection and at_Dynamic critical values.
class VeskCompMemberClass;
class VeskCompCalculationDataClass;
class VeskCompMemberSpanClass;
class VeskMaterialClass;

// The library material of a span's family whose dynamic factors apply
// (timber or steel); none for other families.
const VeskMaterialClass* SpanLibraryMaterial(const VeskCompMemberSpanClass& span);

void DesignDynamics(const VeskCompMemberClass& member, VeskCompCalculationDataClass& data);
