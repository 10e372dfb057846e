#pragma once
// The stresses and capacity factors one solid timber span is designed with:
// the grade's working stresses or characteristic strengths (AS 1720.1
// Section 2 tables through the timber library), the capacity factors of the
// structural application, and for in-grade timber the size factors of the
// grade's dimensions closest to the section.
#include "WorkStress.h"

class GradePropertiesClass;
class TimberGradeClass;
class TimberMaterialClass;

// The grade's capacity factors of structural application 1 to 3; none for
// another number.
const GradePropertiesClass* TimberCapacityFactorSet(const TimberGradeClass& grade, int application);

struct TimberSpanStressInput {
  bool limitState = true;
  bool inGrade = false, softwood = false;
  int structuralApplication = 1;  // 1 to 3
  double depth = 0, breadth = 0;  // mm, of the axis being designed
};

// False, with input-check code 66 and the reason, when an in-grade grade
// lacks the size factors of the section's depth or width; the stresses are
// then left unnormalised.
bool UpdateTimberSpanStresses(const TimberGradeClass& grade, const TimberMaterialClass* material,
                              const TimberSpanStressInput& in, WorkStressSaveDataType& stresses,
                              WorkStressSaveDataType& factors);
