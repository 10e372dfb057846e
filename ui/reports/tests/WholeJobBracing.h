#pragma once
// The whole-job print's bracing floor, made apart: the bracing headers and
// the wind's define the same wall types.
class VeskModelClass;

// "Ground": four walls round a 6000 x 4000 plan, each with a 1200 panel of
// the default library's "Timber braces" (0.8 kN/m) 100 in from its end,
// full height in 2400 walls, tied down with the library's fastener; the
// racking forces entered 6.3 kN N/S and 4.0 kN E/W; and its floor plane.
void AddBracingFloor(VeskModelClass& job);

// The first wall of the floor selected with its label, and its panel with
// its label, the wall current: as clicks in the bracing window leave them.
// False without such a wall.
bool SelectBracingWall(VeskModelClass& job);
// Whether the first wall is selected.
bool BracingWallSelected(const VeskModelClass& job);
