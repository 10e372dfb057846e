#pragma once
// The cross-section preview the span material frame and the simplified
// screen share: the section's drawing file when it has one and the settings
// show drawing files, else the section itself, never an ancillary mark's.
class TVeskPaintBox;
class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompSystemDataClass;
class VeskSystemDataClass;

void PaintCompCrossSection(TVeskPaintBox& box, VeskCompMaterialDataClass* data, const VeskCompMemberClass* member,
                           VeskSystemDataClass* settings, const VeskCompSystemDataClass* compSettings);
