#pragma once
// The dimensioned 2D views of a joint on a paint box, with the same lines
// into the CAD data when given. The views come with their own issue: until
// then a joint draws nothing beyond its base drawing.
class TVeskPaintBox;
class VeskCADDataClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
struct TVeskDrawSettings;

void DrawConnectJoint(TVeskPaintBox& pb, const TVeskDrawSettings& settings, ZoziRuvururMemberClass* member,
                      ZoziRuvururJointClass* joint, VeskCADDataClass* cadData);
