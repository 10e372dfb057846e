#pragma once
// A CHS column on a circular base plate with its bolts on a pitch circle,
// bearing on the support: the depth of the compression zone is found by
// balancing the bolt and axial moment against the bearing, then the tension
// per bolt and the plate thickness the bolt and bearing cantilevers need.
#include "ConnectResultTypes.h"
#include "ConnectionModelTypes.h"

class ZoziRuvururCalculationRecordClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

struct ConnectBasePlateInput {
  double M = 0, N = 0, V = 0;  // kN m, kN (compression positive), kN
  double Dp = 0, tp = 0, fyp = 0;  // plate diameter, thickness (mm), yield (MPa)
  int nb = 0;                      // bolts on the pitch circle
  double Dpc = 0;                  // pitch circle diameter
  double G = 0;                    // phi Ntf of one bolt (N)
  double Dc = 0;                   // tube diameter
  double fb = 0;                   // bearing stress of the support (MPa)
};

struct BoltPattern {
  double T = 0;  // bolt group force (N)
  double n = 0;  // effective number of bolts, sum / largest distance
  double a = 0;  // mean lever over the bolts summed (mm)
};
// The bolts at (k + offset) x 360/nb, k from first to last: their forces in
// proportion to their distance from the compression edge (compression depth
// L, centroid x of the bearing), the farthest one at G.
BoltPattern ConnectBasePlatePattern(const ConnectBasePlateInput& in, double L, double x, int first, int last,
                                    double offset);

// The bearing stress of a support material (MPa); 0 where none is known.
double ConnectSupportBearingStress(SupportMaterialTypeSet material);
// A concrete support, of any strength.
bool ConnectSupportIsConcrete(SupportMaterialTypeSet material);
ConnectBasePlateInput ConnectBasePlateInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                              const ZoziRuvururCalculationRecordClass* record, int reactionIndex);
// Writes the bolt tension and plate flexure ratios, and the lines of the
// result type (crt_BoltTension or crt_EndPlateFlexure).
void CheckConnectCircularBasePlate(const ConnectBasePlateInput& in, ZoziRuvururCalculationRecordClass* record,
                                   ConnectResultTypeSet resultType);

// A rectangular base plate in compression on concrete: the bearing block of
// AISC Design Guide 1 (2nd ed., 3.3 and 3.4). While the flange forces leave
// no bolt in tension the block of length Np - 2e stands centred under the
// load (q = N / (Bp (Np - 2e))); otherwise it balances the bolts at f from
// the plate's centre, q = 2 (M + N f) / (Bp (f + Np/2)^2), the least that
// can. The concrete bears phi 0.85 f'c, phi 0.6 (AS 3600 Cl 12.6, the
// supporting area taken as the plate's). The plate bends as cantilevers of
// m = (Np - 0.95 d)/2, n = (Bp - 0.8 bf)/2 and sqrt(d bf)/4 beyond the
// column under q, on phi fy tp^2 / 4 (phi 0.9). False when the support is
// not concrete: the check is not made.
bool CheckConnectBasePlateCompression(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                      ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType);
