#pragma once
// A bracing floor on a job, made as the bracing window makes one: the floor
// added and named as the floor editor adds it, its racking forces typed
// there, its walls drawn on the plan and each wall's panel added from the
// job's bracing library in the wall editor's grid, its length and place
// typed into its cells, full height, tied down with the library's first
// fastener. Made apart: the bracing headers and the wind's define the same
// wall types.
#include <QString>

#include <initializer_list>

class VeskBracingFloorDataClass;
class VeskModelClass;
class VeskSystemDataClass;

// A wall drawn from (ix, iz) to (jx, jz) on the plan ((x, y) is (X, -Z)),
// with a panel of the library's type (none when null) of the length, at x
// from the wall's J end.
struct JobRoadBracingWall {
  float ix, iz, jx, jz;
  const char* panelType;
  int panelLength;
  int panelX;
};

// The floor (named as typed, or as the editor names a new one when empty)
// with its walls and its floor plane; null, with a test failure, when the
// job has no bracing library or a wall or panel type cannot be made.
VeskBracingFloorDataClass* AddJobRoadBracingFloor(VeskModelClass& job, const VeskSystemDataClass* settings,
                                                  const QString& name, double requiredNS, double requiredEW,
                                                  std::initializer_list<JobRoadBracingWall> walls);
