#pragma once
// The bolt groups of a rectangular end plate: spacing across the gauge,
// offsets, edge distances and the distance between the two groups.
struct ConnectJointCheck;

// The rafter end plate's bolts; true when the plate is welded or not needed.
bool ValidateConnectRafterEndPlateBolts(const ConnectJointCheck& ctx);
// The column end plate's bolts; true when the plate is welded or not needed.
bool ValidateConnectColumnEndPlateBolts(const ConnectJointCheck& ctx);
