#pragma once
// The cleat of a cleat joint: its fit on the joint, then its bolts or weld
// to the column and to the rafter.
struct ConnectJointCheck;

// True when the joint has no cleat.
bool ValidateConnectCleatEntries(const ConnectJointCheck& ctx);
