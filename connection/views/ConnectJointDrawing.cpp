#include "ConnectJointDrawing.h"

void DrawConnectJoint(TVeskPaintBox&, const TVeskDrawSettings&, ZoziRuvururMemberClass*, ZoziRuvururJointClass*,
                      VeskCADDataClass*) {}
