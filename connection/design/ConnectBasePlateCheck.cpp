/*
 * Works out how hard a column's base plate bears on its support and how much of the bolts and
 * plate that uses up. The circular check runs on a plain input struct, which
 * ConnectBasePlateInputOf fills with the reactions and the record's design actions in kN and kN m.
 * It then finds the compression depth by trial, each trial measuring a circular segment and two
 * bolt layouts. The rectangular check reads member, joint and record directly and solves its
 * bearing block in closed form. Both write their ratios into the record, and add report lines only
 * for a matching result type.
 */
#include "ConnectBasePlateCheck.h"

#include <algorithm>
#include <cmath>

#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "VeskMaths.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

namespace {

struct Segment {
  // Half the angle the chord subtends at the centre, from 0 (no segment) to pi (the whole circle).
  double theta = 0;  // rad
  double chord = 0, area = 0, x = 0;
};

// The circular segment of depth L of a circle of radius R: its chord, area
// and the distance x from the chord to its centroid.
Segment SegmentOf(double R, double L, double Dp) {
  Segment s;
  // The clamp keeps acos defined when a trial depth leaves the circle: a negative L gives an empty
  // segment, an L beyond 2R the whole circle.
  const double c = std::clamp(ConnectDivide(R - L, R, "plate radius"), -1.0, 1.0);
  s.theta = std::acos(c);
  const double deg = s.theta * 180 / M_PI;
  s.chord = 2 * R * SinDeg(deg);
  // Sector less triangle; 0.0087266 x 2 x deg is theta in radians again. With R = 200 and L = 100,
  // theta is 60 degrees, the chord 346.4 and the area about 24567.
  s.area = R * R * 0.0087266 * 2 * deg - (R - L) * s.chord / 2;
  // For a shallow segment the closed form below divides two small differences of nearly equal
  // numbers, so a series in theta takes over. The two agree at pi/4, both giving about 0.119 R.
  if (s.theta < M_PI / 4) {
    const double t2 = s.theta * s.theta;
    s.x = (0.0027 * t2 * t2 + 1 - 0.0619 * t2) * 0.1 * Dp * t2;
  } else {
    const double sn = SinDeg(deg), cs = CosDeg(deg);
    s.x = R * (ConnectDivide(2 * sn * sn * sn, 3 * (s.theta - cs * sn), "segment angle") - cs);
  }
  return s;
}

}  // namespace

BoltPattern ConnectBasePlatePattern(const ConnectBasePlateInput& in, double L, double x, int first, int last, double offset) {
  BoltPattern p;
  // r0 is the distance of a bolt at 90 degrees, the farthest the circle allows, and that bolt
  // would carry G. With eight bolts and an offset of 0.5 none sits there, so the farthest gets a
  // little less than G.
  const double beta = 360.0 / in.nb, r0 = in.Dpc / 2 + L + x;
  double sum = 0, largest = 0;
  int count = 0;
  for (int k = first; k <= last; ++k) {
    const double y = L + x + std::fabs(SinDeg((k + offset) * beta) * in.Dpc / 2);
    sum += y;
    largest = std::max(largest, y);
    p.T += in.G * y / r0;
    ++count;
  }
  // With Dpc = 300, L + x = 150 and bolts at 45, 90 and 135 degrees, the distances are 256, 300
  // and 256: n = 812 / 300 = 2.71 and a = 271.
  p.n = ConnectDivide(sum, largest, "bolt distances");
  // The mean over the bolts summed.
  p.a = ConnectDivide(sum, count, "bolt count");
  return p;
}

double ConnectSupportBearingStress(SupportMaterialTypeSet material) {
  switch (material) {
    case spmt_TimberSD1: return 26;
    case spmt_TimberSD2: return 23;
    case spmt_timberSD3: return 20;  // the strength groups fall by 3 MPa: 26, 23, 20, 17
    case spmt_TimberSD4: return 17;
    case spmt_TimberSD5: return 13;
    case spmt_TimberSD6: return 10;
    // The concrete values are 0.85 of the strength in the name, before any capacity factor: 0.85 x
    // 25 = 21.25.
    case spmt_Concrete20: return 17;
    case spmt_Concrete25: return 21.25;
    case spmt_Concrete30: return 25.5;
    case spmt_Concrete40: return 34;
    case spmt_Concrete50: return 42.5;
    case spmt_None:
    case spmt_Steel: return 0;
  }
  // Reached only by a value outside the cases above, such as a number cast to the enum.
  return 0;
}

ConnectBasePlateInput ConnectBasePlateInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                              const ZoziRuvururCalculationRecordClass* record, int reactionIndex) {
  ConnectBasePlateInput in;
  const ConnectReaction k = ConnectReactionOf(joint, reactionIndex);
  // The reactions about both axes; never below the design actions, which
  // carry the minimum actions.
  const auto& r = record->recordData;
  const double My = std::sqrt(k.Mx * k.Mx + k.My * k.My);
  // The record holds N mm and N, the input kN m and kN, hence 1e6 here and 1000 below.
  in.M = std::max(std::fabs(My), std::fabs(r.DesignMoment) / 1e6);
  in.N = r.DesignAxial / 1000;
  in.V = std::max(std::sqrt(k.Vx * k.Vx + k.Vy * k.Vy), std::fabs(r.DesignShear) / 1000);
  const ColumnEndPlateDataClass* p = joint->columnEndPlateData();
  in.Dp = p->diameter();
  in.tp = p->thickness();
  in.fyp = p->yieldStress();
  const BoltDataClass* b = joint->boltTopData();
  in.nb = b->numberOf();
  in.Dpc = b->pitchCircleDiameter();
  in.G = BoltTensionCapacity(b);
  in.Dc = ConnectSectionOf(member->columnSteelDataToApply()).D;
  in.fb = ConnectSupportBearingStress(joint->suppMaterialType());
  return in;
}

void CheckConnectCircularBasePlate(const ConnectBasePlateInput& in, ZoziRuvururCalculationRecordClass* record,
                                   ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  r.TopBoltInTension = true;
  const double e = std::fabs(in.N) > 1e-12 ? std::fabs(in.M / in.N * 1000) : 0;
  // With no action at all the function leaves before the ratios, so the record keeps whatever they
  // held.
  if (in.M == 0 && in.N == 0 && in.V == 0) return;
  const double N = in.N * 1000;
  const double R = in.Dp / 2;
  double L = in.Dp / 4;
  Segment s;
  BoltPattern b;
  // Steps of 3 mm over at most 21 trials keep L within 63 mm of its start at Dp/4; the last trial
  // is accepted even if the moments still differ.
  for (int i = 1; i <= 21; ++i) {
    s = SegmentOf(R, L, in.Dp);
    const int half = in.nb / 2;
    // Two ways the bolts can lie to the bending axis, on it or half a spacing off; the one with
    // the larger group force is used.
    const BoltPattern p1 = ConnectBasePlatePattern(in, L, s.x, 1, half - 1, 0);
    const BoltPattern p2 = ConnectBasePlatePattern(in, L, s.x, 0, half, 0.5);
    b = p1.T >= p2.T ? p1 : p2;
    // The stress falls linearly from fb at the plate edge to 0 at the chord, so its mean is the
    // stress at the centroid, fb x / L. For fb = 17, L = 100, x = 41 and an area of 24567, C is
    // about 171 kN.
    const double C = in.fb * ConnectDivide(s.x, L, "compression depth") * s.area;
    const double Mb = (b.T * b.a + N * e) / 1e6;
    const double Mc = (R - L + s.x + b.a) * C / 1e6;
    const bool converged = std::fabs(Mb) < 1e-4 || std::fabs(1 - ConnectDivide(Mb, Mc, "bearing moment")) < 0.05;
    // A bolt and axial moment above the bearing moment calls for a deeper block, otherwise a
    // shallower one.
    L += Mb > Mc ? 3 : -3;
    if (converged || i == 21) break;
  }
  const double C = in.fb * ConnectDivide(s.x, L, "compression depth") * s.area;
  const double T = C - N;
  // Dividing by the effective number, not the bolt count, gives the force of the farthest bolt,
  // since the forces follow the distances.
  const double Tp = ConnectDivide(T, b.n, "bolts in tension");
  // Bolts the bearing relieves carry no tension.
  r.BoltTension = std::max(0.0, ConnectDivide(Tp, in.G, "bolt tension capacity"));
  // Bolt cantilever and bearing cantilever, elastic at 0.75 fyp.
  const double lb = (in.Dpc - in.Dc) / 2;
  const double beff = in.Dc * SinDeg(360.0 / in.nb);
  // From Tp lb = beff t^2 / 6 x 0.75 fyp. The floor of 0 keeps the root real when the bearing
  // relieves the bolts and Tp is negative. Tp = 100 kN, lb = 50, beff = 150 and fyp = 250 need
  // 32.7 mm.
  const double t1 = std::sqrt(std::max(0.0, ConnectDivide(6 * lb * Tp, beff * 0.75 * in.fyp, "bolt cantilever width")));
  const double a0 = (in.Dp - in.Dc) / 2;
  const Segment s2 = SegmentOf(R, a0, in.Dp);
  // The factor before fb scales it to the stress at the centroid of the overhang outside the tube,
  // which lies L - a0 + x from the neutral axis. Dividing by the chord makes Mp a moment per mm of
  // width.
  const double Mp = std::fabs(L - a0 + s2.x) / L * ConnectDivide(in.fb * s2.area * s2.x, s2.chord, "bearing chord");
  const double t2 = std::sqrt(ConnectDivide(6 * Mp, 0.75 * in.fyp, "plate yield stress"));
  const double treq = std::max(t1, t2);
  // A ratio of thicknesses, not of stresses: 24 mm needed on a 20 mm plate gives 1.2.
  r.EndPlateFlexure = std::fabs(ConnectDivide(treq, in.tp, "plate thickness"));
  // One test covers both ratios, as a NaN or infinity in either carries into the sum.
  ConnectFinite(r.BoltTension + r.EndPlateFlexure, "base plate ratio");
  auto line = [&](ConnectResultTypeSet type, const QString& x) { record->CreateAndAddResultInfo(type, x); };
  if (resultType == crt_BoltTension) {
    line(crt_BoltTension, QStringLiteral("CHS Bolt tension Check"));
    line(crt_BoltTension, QStringLiteral("Number of bolts in group = ") + QString::number(in.nb));
    line(crt_BoltTension, QStringLiteral("Bolt group applied tension =") + Fmt(2, 1, T / 1000, 2) + QStringLiteral(" kN"));
    line(crt_BoltTension, QStringLiteral("Segment area in compression =") + Fmt(2, 1, s.area, 2) + QStringLiteral(" mm^2^"));
    line(crt_BoltTension, QStringLiteral("A (N/A) =") + Fmt(2, 1, L, 2) + QStringLiteral(" mm from compression edge"));
    // C in this report line is the centroid distance of the segment, not the bearing force C
    // above.
    line(crt_BoltTension, QStringLiteral("C =") + Fmt(2, 1, s.x, 2) + QStringLiteral(" mm"));
  } else if (resultType == crt_EndPlateFlexure) {
    line(crt_EndPlateFlexure, QStringLiteral("CHS Endplate Flexure Check"));
    line(crt_EndPlateFlexure, QStringLiteral("Segment area in compression =") + Fmt(2, 1, s2.area, 2) + QStringLiteral(" mm^2^"));
    line(crt_EndPlateFlexure, QStringLiteral("A (N/A) =") + Fmt(2, 1, L, 2) + QStringLiteral(" mm from compression edge"));
    line(crt_EndPlateFlexure, QStringLiteral("C =") + Fmt(2, 1, s2.x, 2) + QStringLiteral(" mm"));
    line(crt_EndPlateFlexure, QStringLiteral("Moment in Base Plate ") + Fmt(2, 1, Mp / 1e6, 2) + QStringLiteral(" kN.m"));
    line(crt_EndPlateFlexure, QStringLiteral("Allowable Stress in Plate =") + Fmt(2, 1, 0.75 * in.fyp, 2) + QStringLiteral(" MPa"));
    line(crt_EndPlateFlexure, QStringLiteral("Min Plate Thickness =") + Fmt(2, 1, treq, 2) + QStringLiteral(" mm"));
    line(crt_EndPlateFlexure, QStringLiteral("Stress ratio in Plate =") + Fmt(2, 1, r.EndPlateFlexure, 2));
  }
}

bool ConnectSupportIsConcrete(SupportMaterialTypeSet material) {
  // Tests a range of the enum, so a new concrete strength must be declared between these two and
  // given its stress in the table above.
  return material >= spmt_Concrete20 && material <= spmt_Concrete50;
}

bool CheckConnectBasePlateCompression(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                      ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  // Cleared before the support is tested, so a false return leaves no ratios from an earlier run.
  r.BasePlateBearing = r.BasePlateCompressionFlexure = 0;
  const SupportMaterialTypeSet support = joint->suppMaterialType();
  if (!ConnectSupportIsConcrete(support)) return false;
  const double phiFp = 0.6 * ConnectSupportBearingStress(support);
  const ColumnEndPlateDataClass* p = joint->columnEndPlateData();
  const ConnectSection c = ConnectSectionOf(member->columnSteelDataToApply());
  const double Np = p->depth(), Bp = p->width(), tp = p->thickness(), fyp = p->yieldStress();
  const double N = -r.DesignAxial;  // compression positive
  const double M = std::fabs(r.DesignMoment);
  // Turned so that a positive value means tension on the side the moment pulls, whichever way it
  // acts.
  const double tensionSide = r.DesignMoment < 0 ? -r.ColumnFlangeTensLoad_NTF : r.ColumnFlangeTensLoad_NTF;
  double q = 0, Y = 0, f = 0;
  const bool bolts = tensionSide > 0;
  if (!bolts) {
    if (N <= 0) return true;  // nothing bears
    const double e = M / N;
    // Np = 400, Bp = 300, N = 200 kN and M = 20 kN m give e = 100, Y = 200 and q = 3.33 MPa. From
    // e = Np / 2 on, no length is left.
    Y = Np - 2 * e;
    q = ConnectDivide(N, Bp * std::max(0.0, Y), "base plate bearing length");
  } else {
    const double edge = r.DesignMoment < 0 ? p->plateData.BottomEndEdgeDistance : p->plateData.TopEndEdgeDistance;
    f = Np / 2 - edge;
    Y = f + Np / 2;
    // An uplift (N below 0) can outweigh M, and q then stops at 0. Np = 400, Bp = 300, edge = 50,
    // M = 30 kN m and N = 100 kN give f = 150, Y = 350 and q = 2.45 MPa.
    q = std::max(0.0, ConnectDivide(2 * (M + N * f), Bp * Y * Y, "base plate bearing length"));
  }
  r.BasePlateBearing = ConnectDivide(q, phiFp, "concrete bearing strength");
  const double m = std::max(0.0, (Np - 0.95 * c.D) / 2), n = std::max(0.0, (Bp - 0.8 * c.B) / 2);
  const double n1 = std::sqrt(std::max(0.0, c.D * c.B)) / 4;
  // A block shorter than the cantilever loads only its outer Y, with the resultant at m - Y/2 from
  // the support line. For q = 2 and m = 80, a full block gives 6400 and Y = 50 gives 5500.
  const double Mm = Y >= m ? q * m * m / 2 : q * Y * (m - Y / 2);
  const double Mpl = std::max({Mm, q * n * n / 2, q * n1 * n1 / 2});  // N mm a mm
  // Plastic modulus of a 1 mm strip, unlike the elastic one of the circular plate: fyp = 250 and
  // tp = 20 give 22500 N mm/mm.
  const double phiMp = 0.9 * fyp * tp * tp / 4;
  r.BasePlateCompressionFlexure = ConnectDivide(Mpl, phiMp, "base plate flexure capacity");
  // Both ratios are in the record by now, so other result types miss only the report lines.
  if (resultType != crt_EndPlateFlexure) return true;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_EndPlateFlexure, x); };
  line(QStringLiteral("Base Plate in Compression :\r\n"));
  line(QStringLiteral("Axial compression = ") + Fmt(2, 1, N / 1000, 100) + QStringLiteral(" kN, moment = ") +
       Fmt(2, 1, M / 1e6, 100) + QStringLiteral(" kN.m on ") + Fmt(0, Np) + QStringLiteral(" x ") + Fmt(0, Bp) +
       QStringLiteral(" x ") + Fmt(0, tp) + QStringLiteral(" mm"));
  line((bolts ? QStringLiteral("Bearing against the bolts at f = ") + Fmt(1, f) + QStringLiteral(" mm: ")
              : QStringLiteral("Whole plate bearing: ")) +
       QStringLiteral("Y = ") + Fmt(1, Y) + QStringLiteral(" mm, q = ") + Fmt(2, q) + QStringLiteral(" MPa on phi fb = 0.6 x ") +
       Fmt(2, ConnectSupportBearingStress(support)) + QStringLiteral(" = ") + Fmt(2, phiFp) +
       QStringLiteral(" MPa: f/F = ") + Fmt(2, 1, r.BasePlateBearing, 2));
  line(QStringLiteral("Cantilevers m = ") + Fmt(1, m) + QStringLiteral(", n = ") + Fmt(1, n) + QStringLiteral(", n' = ") +
       Fmt(1, n1) + QStringLiteral(" mm: M* = ") + Fmt(0, Mpl) + QStringLiteral(" N.mm/mm on 0.9 fy tp^2 / 4 = ") +
       Fmt(0, phiMp) + QStringLiteral(" N.mm/mm"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, std::max(r.BasePlateBearing, r.BasePlateCompressionFlexure), 2));
  return true;
}
