#pragma once
// The concrete route of a member's design checks: at each check point and
// applied load combination the bending strength, the point-load marks and
// the deflection; the section, stress, span-end and biaxial checks that are
// not made leave the axis marked as not fully checked.
class VeskCompMemberClass;
class VeskCompCalculationDataClass;
class VeskCompCheckPointClass;
class VeskSystemDataClass;
class VeskCompLoadCaseCollectionClass;
class VeskCompMemberSpanClass;
#include "ConcreteCheckPoint.h"
#include "SteelData.h"  // LoadAxisTypeSet

// The member's deflection inputs of a combination on a span.
ConcreteDeflectionInputs ConcreteMemberDeflectionInputs(const VeskCompMemberClass& member,
                                                        const VeskCompLoadCaseCollectionClass& lc, int combination,
                                                        const VeskCompMemberSpanClass* span,
                                                        const VeskSystemDataClass* settings);

void DesignConcreteCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCalculationDataClass& data,
                              const VeskSystemDataClass* settings, int combination, VeskCompCheckPointClass& point,
                              bool checkDeflection, double deflectionLimit, double ratioLimit);

// Empty: these checks are not made; the dispatch marks the axis.
void CheckConcreteStresses();
void CheckConcreteSpanEnd();
void CheckConcreteBiaxialBending();

inline constexpr const char* kConcreteDeflectionNote =
    "Deflection from the elastic analysis of the uncracked section.";
