#pragma once
// The enumerations of the longitudinal reinforcement of a concrete span:
// the shape, placing and extent of a bar group, the corner a line starts
// at, the faces of a group and the ends of its bars. One byte each; XML
// writes the enumerator's name.
#include <cstdint>
#include <span>

enum BarGroupShapeTypeSet : std::uint8_t { bgt_Line, bgt_Rectangle, bgt_Circle };
std::span<const char* const> VeskEnumNames(BarGroupShapeTypeSet);

enum BarGroupPositionTypeSet : std::uint8_t { gpt_ReferencePoint, gpt_CoverPoints, gpt_CenterPoint };
std::span<const char* const> VeskEnumNames(BarGroupPositionTypeSet);

enum BarGroupLocationTypeSet : std::uint8_t { glt_FitFull, glt_StartLength, glt_Offset };
std::span<const char* const> VeskEnumNames(BarGroupLocationTypeSet);

enum BarStartPositionTypeSet : std::uint8_t { bspt_TopLeft, bspt_TopRight, bspt_BottomLeft, bspt_BottomRight };
std::span<const char* const> VeskEnumNames(BarStartPositionTypeSet);

enum BarSubgroupTypeSet : std::uint8_t { bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right, bsgt_User };
std::span<const char* const> VeskEnumNames(BarSubgroupTypeSet);

enum BarGroupEndConditionTypeSet : std::uint8_t { bgect_Straight, bgect_Cog, bgect_Hook };
std::span<const char* const> VeskEnumNames(BarGroupEndConditionTypeSet);
