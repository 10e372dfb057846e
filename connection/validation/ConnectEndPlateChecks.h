#pragma once
// A rectangular end plate: wide enough for its member and web weld, seated
// on or between the column flanges with room for its side welds, its weld
// no thicker than the plate or the wall it is welded to; then its bolts.
struct ConnectJointCheck;

// The rafter end plate, then the column end plate.
bool ValidateConnectEndPlates(const ConnectJointCheck& ctx);
