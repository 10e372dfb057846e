/*
 * Works out a few dimensions and angles of a joint for drawing, by reading the plate, bolt, rafter
 * and column data handed in. The functions keep no state and do not call one another, so they can
 * be used in any order. Angles are in degrees.
 */
#include "ConnectJointViewParts.h"

#include <algorithm>
#include <cmath>

#include "BoltData.h"
#include "ColumnSteelData.h"
#include "EndPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

// A cosine smaller than 1e-6 in size, or one from a non-finite angle, is replaced by 1, so callers
// can divide by the result. Other negative cosines pass through: 120 gives -0.5.
double ConnectSafeCos(double degrees) {
  const double c = std::cos(degrees * 3.14159265358979323846 / 180);
  return std::fabs(c) < 1e-6 || !std::isfinite(c) ? 1 : c;
}

std::vector<ConnectBoltRow> ConnectBoltRows(const EndPlateDataClass& plate, const BoltDataClass& bolts, bool top) {
  std::vector<ConnectBoltRow> rows;
  const double g = bolts.gauge() / 2.0;
  const double outerEdge = top ? plate.plateData.TopEndEdgeDistance : plate.plateData.BottomEndEdgeDistance;
  const double innerEdge = top ? plate.plateData.TopEndEdgeDistance2 : plate.plateData.BottomEndEdgeDistance2;
  const double depth = plate.depth();
  // Bottom edge distances count up from the lower edge: with depth 400 and edge 50 the top set
  // gives 50 and the bottom set 350.
  auto at = [&](double edge) { return top ? edge : depth - edge; };
  switch (bolts.boltCountType()) {
    case bct_None:
      break;
    case bct_One:
      rows.push_back({at(outerEdge), {0}, true});
      break;
    case bct_TwoOutside:
      rows.push_back({at(outerEdge), {-g, g}, true});
      break;
    case bct_TwoInside:
      rows.push_back({at(innerEdge), {-g, g}, false});
      break;
    case bct_Three:
      rows.push_back({at(outerEdge), {-g, 0, g}, true});
      break;
    case bct_Four:
      rows.push_back({at(outerEdge), {-g, g}, true});
      rows.push_back({at(innerEdge), {-g, g}, false});
      break;
    case bct_Five:
      rows.push_back({at(outerEdge), {-g, 0, g}, true});
      rows.push_back({at(innerEdge), {-g, g}, false});
      break;
  }
  return rows;
}

double ConnectPlateExtension(const ZoziRuvururJointClass& joint, const EndPlateDataClass& plate, double O) {
  if (joint.connectionType() != ct_EndPlate) return 0;
  if (joint.jointType() == jt_Simple && plate.plateShape() == pst_Circle) return (plate.diameter() - O) / 2;
  const BoltDataClass* top = joint.boltTopData();
  // bct_None and bct_TwoInside have no outer row in ConnectBoltRows, so the outer edge distance
  // does not apply and the plate's own extension is used.
  if (joint.needBolts() && top->boltCountType() != bct_None && top->boltCountType() != bct_TwoInside)
    return plate.plateData.TopEndEdgeDistance + top->offSet();
  return plate.topExtension();
}

ConnectColumnStretch ConnectColumnStretchOf(const ZoziRuvururMemberClass& member, const ZoziRuvururJointClass& joint) {
  ConnectColumnStretch s;
  const double Dc = member.columnSection().depth;
  const double other =
      joint.connectionType() == ct_EndPlate ? joint.rafterEndPlateData()->depth() : joint.rafterSection().depth;
  const double larger = std::max(Dc, other);
  const ColumnSteelDataClass* col = member.columnSteelData();
  const double length = std::max(0.0, col->columnLength());
  s.A = std::min(2 * larger, length);
  const double RD = joint.rafterSteelData()->rafterDistance();
  const double rad = 3.14159265358979323846 / 180;
  // With larger depth 400 and column length 3000, A is 800. For Dc 300, RD 100 lies within Dc / 2
  // and shows the top end; RD 2500 shows the bottom, 800 - 500 = 300 down; RD 1000 shows neither
  // end and uses 150.
  if (2 * larger > length) {
    s.plateTopBelow = std::round(RD);
    s.topShown = s.bottomShown = true;
  } else if (Dc / 2 >= RD) {
    s.plateTopBelow = RD;
    if (col->columnData.TopCropAngle > 0) s.plateTopBelow += std::sin(col->columnData.TopCropAngle * rad) * Dc;
    s.topShown = true;
  } else if (s.A - Dc / 2 >= length - RD) {
    s.plateTopBelow = s.A - (length - RD);
    if (col->columnData.BottomCropAngle <= 0) s.plateTopBelow += std::sin(col->columnData.BottomCropAngle * rad) * Dc;
    s.bottomShown = true;
  } else {
    s.plateTopBelow = std::round(Dc / 2);
  }
  return s;
}

double ConnectColumnCutAngle(const ZoziRuvururMemberClass& member, const ZoziRuvururJointClass& joint) {
  // Read before the joint type is tested, so the member needs column steel data even at an apex.
  const ColumnSteelDataClass& col = *member.columnSteelData();
  if (joint.jointType() == jt_ApexEqual) return joint.rafterSteelData()->rafterAngle() / 2;
  if (joint.jointType() != jt_Simple) return 0;
  if (joint.positionType() == pt_Bottom)
    return (col.columnData.BottomCropFromLeft ? 1 : -1) * col.columnData.BottomCropAngle;
  return (col.columnData.TopCropFromLeft ? 1 : -1) * col.columnData.TopCropAngle;
}
