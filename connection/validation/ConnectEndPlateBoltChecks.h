#pragma once
// The bolt groups of a rectangular end plate: spacing across the gauge,
// offsets, edge distances and the distance between the two groups.
struct ConnectJointCheck;

// The rafter end plate's bolts, then the column end plate's.
bool ValidateConnectEndPlateBolts(const ConnectJointCheck& ctx);
