#pragma once
// The section properties of a user-drawn outline are found by cutting its
// bounding rectangle into a grid of about 500 cells a side (never smaller
// than 2 mm) and summing the cells whose centres lie inside the outline and
// outside its holes.
#include <span>

class VeskBuilUpSectionClass;
class VeskFaceClass;
struct TVeskRectF;

// Adds each inside cell to the section as a rectangle of the modulus ymod;
// returns the number of cells added.
int AddOutlineCells(const VeskFaceClass& outline, const TVeskRectF& bounds, double ymod,
                    VeskBuilUpSectionClass& section, std::span<const VeskFaceClass* const> holes = {});
