#pragma once
// The section blocks of manufactured timber spans at the head of their
// calculation: the picture, the size, and the product's capacities and
// stiffness, for I-joists and ZadUvova beams (flanged), plywood webbed box
// beams (webbed) and cross-laminated panels (slab), from the results of the check point's
// combination where the product is worked out per design length.
#include "CalcDetailText.h"

void WriteFlangedSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                   const VeskCompCheckPointClass& point, int combination,
                                   VeskSystemDataClass& settings);
void WriteWebbedBeamSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                      const VeskCompCheckPointClass& point, int combination,
                                      VeskSystemDataClass& settings);
void WriteSlabSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                const VeskCompCheckPointClass& point, int combination, VeskSystemDataClass& settings);
