#pragma once
// The manufactured timber products by the span's timber type: I-joists and
// ZadUvova beams (MIB, MIBCST, MTB), cross-laminated panels (MCL) and
// plywood webbed box beams (PWB) each have a section block and one check
// block per check point and combination.
#include "ManufacturedIBeamText.h"
#include "MemberDiagrams.h"  // ActionKindFlags
#include "TimberTypes.h"

bool IsManufacturedTimberType(TimberType type);
// The page's flags of the kinds with actions (at_Axial .. at_Hole) as a
// product writer reads them; the kinds past at_Hole stay clear.
ManufacturedKindFlags ManufacturedKindsOf(const ActionKindFlags& flags);

// Nothing is written, and false returned, when the point's span is no
// manufactured product.
bool WriteManufacturedChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                             LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                             const VeskCompBasicCheckPointClass& basicPoint, int combination,
                             const ManufacturedKindFlags& kinds);
bool WriteManufacturedSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                        const VeskCompCheckPointClass& point, int combination,
                                        VeskSystemDataClass& settings);
