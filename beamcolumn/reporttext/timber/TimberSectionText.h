#pragma once
// The section block of a sawn, glued-laminated, LVL or round timber span at
// the head of a check point's calculation: the cross-section picture, the
// size, laminations, section values, the grade's properties and capacity
// factors, in-grade size factors and the crossing members.
#include "CalcDetailText.h"

class GradePropertiesClass;
class NormalisationClass;
class TimberGradeClass;

// Captions and values of the grade-property and size-factor tables; an
// index outside them gives an empty caption and 0.
QString GetGradePropertyLabel(int index);
double GetGradePropertyValue(int index, const GradePropertiesClass* set, const TimberGradeClass* grade);
QString GetNormalisationLabel(int index);
double GetNormalisationFactor(int index, const NormalisationClass* normalisation);

// The undersize line ("Depth UnderSize Limit = 2.0,    Width ..."), empty when neither applies.
QString UnderSizeText(double depthUnderSize, double widthUnderSize);

void WriteTimberSectionDetails(TReportCursor& rc, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                               const VeskCompCheckPointClass& point, int combination, VeskSystemDataClass& settings);
