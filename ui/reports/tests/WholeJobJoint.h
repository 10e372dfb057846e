#pragma once
// The whole-job print's joint, made apart: the connection's headers and the
// beam/column member's define the same result types.
class VeskModelClass;

// K1: a 310UB40.4 rafter on a 20 mm end plate to the flange of a 310UC96.8,
// four M20 8.8/S bolts on top and two below, under an added 120 kNm and
// 150 kN.
void AddJointK1(VeskModelClass& job);
