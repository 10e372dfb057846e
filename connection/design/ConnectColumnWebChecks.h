#pragma once
// The column at a rafter joint: web and flange in tension, web in
// compression (with stiffeners), the web panel in shear (with a diagonal
// stiffener), the overlap of tension and compression regions, and the
// flange in tension with stiffeners or doubler plates.
#include <cstdint>

#include <QStringList>

#include "ConnectDesignSupport.h"
#include "ConnectResultTypes.h"

class ZoziRuvururCalculationRecordClass;
struct ZoziRuvururCalculationRecordSaveDataType;

struct ConnectColumnWebInput {
  ConnectSection C;          // column in force
  double dr = 0, tfr = 0;    // rafter depth (with haunch) and flange
  double bfr = 0, fyr = 0;   // rafter flange width and yield stress
  double wp = 0, tp = 0;     // rafter end plate width, thickness
  double M = 0;              // kN m, the design moment
  bool welded = false;
  // The bolt group on the tension side of the moment (none when welded).
  bool hasBolts = false;
  double gauge = 0, offset = 0, holeDiameter = 0;  // the bolt's own hole
  int numberOfBolts = 0;
  // Rows of a pair astride the column web: two where the group has a pair
  // on each side of the rafter flange, else one (a centre bolt lies over the
  // web and bends no flange).
  int boltRows = 0;
  // The bolt diameter of that group, for the flange check's lines, its
  // count pattern and one bolt's phi Ntf (N).
  double boltDiameter = 0;
  BoltCountTypeSet boltCount = bct_None;
  double boltTension = 0;
  // Where the column ends beyond the group: its outermost row's distance to
  // that end along the column (mm), below 0 where the row lies past it.
  bool hasColumnEnd = false;
  double columnEnd = 0;
  // Stiffeners and doublers, each counting only when applied.
  double bs = 0, ts = 0, fys = 0;
  bool applyTopWeb = false, applyBottomWeb = false, applyDiagonalWeb = false;
  double sw = 0, fuw = 0, phiw = 0.6;
  bool stiffenerWeldType = false;
  QString weldCategory;
  double td = 0, fyd = 0;
  bool applyDoubler = false;
  // Where a web joint pulls the column web out of its plane: across the web
  // and along the column (mm), over the bolts in tension with their
  // diameter, or the welded rafter flange.
  double patchAcross = 0, patchAlong = 0;
  bool patchIsFlange = false;  // a welded flange: a thin plate, not a rigid patch
};

ConnectColumnWebInput ConnectColumnWebInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                              const ZoziRuvururCalculationRecordClass* record);
void CheckConnectColumnWebTension(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                  ConnectResultTypeSet resultType);
void CheckConnectColumnWebCompression(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                      ConnectResultTypeSet resultType);
void CheckConnectColumnWebShear(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                ConnectResultTypeSet resultType);
void CheckConnectRegionOverlap(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                               ConnectResultTypeSet resultType);
// The column web of a web joint bent out of its plane by the tension side's
// force, as the face of a hollow section held along both flanges (the
// hollow-section method's chord face, CIDECT Design Guide 3, 2nd edition
// 2009; ISO 14346:2013; EN 1993-1-8 Table 7.10 at 90 deg), phi 0.9, b0 the
// clear web depth: a bolt patch as a rigid brace, phi fy tw^2 / (1 - beta)
// (2 eta + 4 sqrt(1 - beta)), beta = patch across / b0, eta = patch along /
// b0, for 0.25 <= beta <= 0.85 and 0.5 <= eta / beta <= 2; a welded flange
// as a transverse plate, phi fy tw^2 (2 + 2.8 beta) / sqrt(1 - 0.9 beta),
// for 0.5 <= beta <= 0.85; both for b0 / tw <= 40 and fy <= 460 MPa. A lone
// bolt takes its point-load fan, phi 4 pi mp = phi pi fy tw^2, the least
// any load carries on a plate with no free edge near. Outside the ranges
// the web is not checked and the joint names the limit.
// The forms take the method's own factors: fy at most 0.8 fu, 0.9 above
// 355 MPa, and Qf of the column's own stress at the web, as the hollow
// face below. Outside their range a mechanism whose load stands below the
// action (the bolts' fans, or the patch's own) proves the web fails, and
// the ratio is the action over it; with none below, the web is not checked.
void CheckConnectColumnWebBending(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                  ConnectResultTypeSet resultType);
// What the page's row of the web names: the form or mechanism its capacity
// came from and that capacity (a proven failure, the mechanism that proves
// it); empty where it was not checked.
QString ConnectWebBendingLabel(const ZoziRuvururCalculationRecordSaveDataType& record);
// What the user can change for the web's form to apply, each limit the
// record passed (ConnectCheckNotMade bits).
QStringList ConnectWebBendingChanges(const ConnectColumnWebInput& in, std::uint32_t outside);
// The face of an RHS or SHS column under a welded rafter's flanges, each a
// transverse plate on the face (CIDECT Design Guide 3, 2nd edition 2009;
// ISO 14346:2013): the face in bending, Cf phi fy0 t0^2 (2 + 2.8 beta) /
// sqrt(1 - 0.9 beta) Qf, beta = b1 / b0, Qf = (1 - n)^(0.6 - 0.5 beta), n
// the column's own stress at the joint; never more than punching shear Cf
// phi fy0 t0 (2 t1 + 2 be,p) / sqrt 3, be,p = 10 b1 / (b0 / t0) <= b1
// (while b1 <= b0 - 2 t0); and the rafter flange over the width the face
// lets it carry, Cf phi fy1 t1 beff, beff = 10 / (b0 / t0) x fy0 t0 /
// (fy1 t1) x b1 <= b1. fy0 at most 0.8 fu, Cf 0.9 above 355 MPa, phi 0.9
// (AS 4100 Table 3.4); the larger flange force governs. Outside the forms'
// range the face is not checked and the joint names the limit.
struct ConnectFaceLimits {
  double slenderness = 0, beta = 0;
  std::uint32_t outside = 0;  // ConnectCheckNotMade bits of the limits passed
};
ConnectFaceLimits ConnectColumnFaceLimits(const ConnectColumnWebInput& in);
// The yield the face forms take, min(fy, 0.8 fu), and the rafter flange's
// width the face lets it carry, beff (mm), which its welds to the face are
// effective over on each side.
double ConnectFaceYield(const ConnectSection& C);
double ConnectFaceEffectiveWidth(const ConnectColumnWebInput& in);
void CheckConnectColumnFace(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                            ConnectResultTypeSet resultType);
void CheckConnectColumnFlangeTension(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                     ConnectResultTypeSet resultType);
