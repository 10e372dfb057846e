#pragma once
// The rafter cap plate of a flange joint: the rafter flush and the column
// top cut to its slope, then each part's bolts or weld.
struct ConnectJointCheck;

// True when the joint has no cap plate.
bool ValidateConnectCapPlateEntries(const ConnectJointCheck& ctx);
