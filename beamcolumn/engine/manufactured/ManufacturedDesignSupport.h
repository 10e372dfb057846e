#pragma once
// What the manufactured routes' record walking shares between its point
// checks and its member steps.
#include <vector>

#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCalculationDataClass;
class VeskCompBasicCheckPointClass;
class VeskCompCheckPointClass;
class CheckPointCombinationDataClass;
class SpanMaterialDataClass;
class MemberSpanTimberDataClass;
class TimberDataClass;
struct ManufacturedPropertiesRecord;

namespace manufactured_design {

bool Halted();
void MarkAxisNotChecked(VeskCompCalculationDataClass& data, const char* what);
VeskCompCalculationDataClass& AxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis);
// The timber choice of a span (1-based); none for other materials.
const MemberSpanTimberDataClass* SpanTimber(const VeskCompMemberClass& m, int span);
std::vector<double> SpanLengths(const VeskCompMemberClass& m);
double SectionDepth(const SpanMaterialDataClass& r);
const ManufacturedPropertiesRecord* CodeProperties(const VeskCompMemberClass& m, const TimberDataClass* t);
CheckPointCombinationDataClass* Combination(const VeskCompBasicCheckPointClass& p, int c);
// kN: the nailed plywood's shear capacity at a point of a reinforced
// cantilever for the combination's K1; 0 elsewhere.
double PointReinforcementWebStiffness(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCheckPointClass& point,
                                      int combination);

}  // namespace manufactured_design
