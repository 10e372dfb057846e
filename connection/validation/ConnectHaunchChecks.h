#pragma once
// The haunches under the column end and the rafter end: section and
// material early, end depth, side and welds after the joint's geometry.
struct ConnectJointCheck;

// The haunch's section and material; true when the joint needs no such haunch.
bool ValidateConnectHaunchMaterial(const ConnectJointCheck& ctx, bool column);
// Every haunch check in order; true when the joint needs no such haunch.
bool ValidateConnectHaunchEntries(const ConnectJointCheck& ctx, bool column);
