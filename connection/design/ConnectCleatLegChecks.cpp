#include "ConnectCleatLegChecks.h"

#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ConnectBoltChecks.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

double ConnectWeldLine::length() const { return std::hypot(x1 - x0, y1 - y0); }

double ConnectWeldGroupForcePerMm(const std::vector<ConnectWeldLine>& lines, double V, double loadX, double Mout) {
  double L = 0, sx = 0, sy = 0;
  for (const ConnectWeldLine& l : lines) {
    const double len = l.length();
    L += len;
    sx += len * (l.x0 + l.x1) / 2;
    sy += len * (l.y0 + l.y1) / 2;
  }
  const double xc = ConnectDivide(sx, L, "weld group length");
  const double yc = ConnectDivide(sy, L, "weld group length");
  double Ix = 0, Iy = 0;
  for (const ConnectWeldLine& l : lines) {
    const double len = l.length();
    const double xm = (l.x0 + l.x1) / 2 - xc, ym = (l.y0 + l.y1) / 2 - yc;
    const double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    Ix += len * (ym * ym + dy * dy / 12);
    Iy += len * (xm * xm + dx * dx / 12);
  }
  const double torque = V * (loadX - xc);
  const double direct = V / L;
  // A group of runs on one level has no lever against a moment out of its
  // plane: that raises rather than read as carried.
  const double perIx = std::fabs(Mout) > 1e-9 ? ConnectDivide(Mout, Ix, "weld group second moment") : 0.0;
  const double perIp = std::fabs(torque) > 1e-9 ? ConnectDivide(torque, Ix + Iy, "weld group polar moment") : 0.0;
  double worst = 0;
  for (const ConnectWeldLine& l : lines) {
    if (l.length() <= 0) continue;
    for (const auto& [x, y] : {std::pair{l.x0, l.y0}, std::pair{l.x1, l.y1}}) {
      const double fy = direct + perIp * (x - xc);
      const double fx = -perIp * (y - yc);
      const double fz = perIx * (y - yc);
      worst = std::max(worst, std::sqrt(fx * fx + fy * fy + fz * fz));
    }
  }
  return worst;
}

namespace {

bool FlangeOrWebJoint(const ZoziRuvururJointClass* joint) {
  return joint->jointType() == jt_Flange || joint->jointType() == jt_Web;
}

int CleatCount(const CleatSteelDataClass* c) { return (c->applyLeftSide() ? 1 : 0) + (c->applyRightSide() ? 1 : 0); }

double TotalLength(const std::vector<ConnectWeldLine>& lines) {
  double L = 0;
  for (const ConnectWeldLine& l : lines) L += l.length();
  return L;
}

}  // namespace

bool CheckConnectCleatWelds(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                            ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType) {
  (void)member;
  auto& r = record->recordData;
  r.CleatColumnWeld = r.CleatRafterWeld = 0;
  const CleatSteelDataClass* c = joint->cleatSteelData();
  if (!FlangeOrWebJoint(joint) || CleatCount(c) <= 0) return true;
  const bool left = c->applyLeftSide(), right = c->applyRightSide();
  const double V = std::fabs(r.DesignShear);  // N
  const double tw = ConnectSectionOf(joint->rafterSteelDataToApply()).tw;
  const double CL = c->cleatLength(), lc = c->columnLength(), lr = c->rafterLength(), cf = c->cleatFlange();
  const bool angle = c->cleatAsAngle();

  auto check = [&](const WeldDataClass* w, const std::vector<ConnectWeldLine>& lines, double loadX, double e,
                   double& ratio, ConnectResultTypeSet type, const QString& title) {
    if (!w || !w->weld() || w->size() <= 0) return false;
    const double Mout = V * e;
    const double force = ConnectWeldGroupForcePerMm(lines, V, loadX, Mout);
    const double phi = WeldCapacityFactor(w->weld());
    const double capacity = FilletWeldCapacityPerMm(phi, w->weld()->tensileStress(), w->size());
    ratio = ConnectDivide(force, capacity, "cleat weld capacity");
    if (resultType != type) return true;
    auto line = [&](const QString& x) { record->CreateAndAddResultInfo(type, x); };
    line(title + QStringLiteral("\r\n"));
    line(QString::number(lines.size()) + QStringLiteral(" runs, total length Lw = ") + Fmt(0, TotalLength(lines)) +
         QStringLiteral(" mm, ") + QString::number(w->size()) + QStringLiteral(" mm fillet of ") +
         QString::number(w->weld()->tensileStress()) + QStringLiteral(" MPa, phi = ") + Fmt(1, phi) +
         QStringLiteral(" (") + w->weldName() + QStringLiteral(")"));
    line(QStringLiteral("Applied shear V* = ") + Fmt(2, 1, V / 1000, 100) + QStringLiteral(" kN") +
         (e > 0 ? QStringLiteral(", out of plane V* e = ") + Fmt(2, 1, Mout / 1e6, 100) + QStringLiteral(" kN.m (e = ") +
                      Fmt(1, e) + QStringLiteral(" mm)")
                : QString()));
    line(QStringLiteral("Largest weld force (elastic, Cl 9.8) v* = ") + Fmt(3, force / 1000) + QStringLiteral(" kN/mm"));
    line(QStringLiteral("PhiVw = phi x 0.6 x fuw x tt x kr (kr = 1, Cl 9.7.3.10) = ") + Fmt(3, capacity / 1000) +
         QStringLiteral(" kN/mm"));
    line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, ratio, 2));
    return true;
  };

  if (c->weldToColumn()) {
    // On the column face, across from the rafter web's centre: each cleat's
    // run down its outer edge, the run at its heel where no cleat stands on
    // the web's other side, and an angle's runs along its top and bottom.
    std::vector<ConnectWeldLine> lines;
    for (const double s : {left ? 1.0 : 0.0, right ? -1.0 : 0.0}) {
      if (s == 0) continue;
      const double heel = s * tw / 2, outer = s * (tw / 2 + (angle ? lc : cf));
      if (c->weldSideToColumn()) {
        lines.push_back({outer, 0, outer, -CL});
        if (!(left && right)) lines.push_back({heel, 0, heel, -CL});
      }
      if (c->weldEndToColumn() && angle) {
        lines.push_back({heel, 0, outer, 0});
        lines.push_back({heel, -CL, outer, -CL});
      }
    }
    // The weld is the stiff end of the cleat: it takes the reaction where
    // the rafter web stands and the moment of the rafter bolts' lever from
    // the column face as well.
    const ConnectCleatBolts raf = ConnectCleatBoltsOf(joint->boltBottomData());
    const double e = c->weldToRafter() || raf.count() <= 0 ? 0.0 : raf.side + raf.centroidFromFirst();
    if (!check(c->flangeWeldData(), lines, 0, e, r.CleatColumnWeld, crt_CleatWeldColumn,
               QStringLiteral("Cleat to Column Weld Check")))
      return false;
  }
  if (c->weldToRafter()) {
    // On the rafter web, from the column face along the rafter: each cleat's
    // run down its toe and its runs along the top and bottom from where the
    // web begins. The reaction acts at the column face, off the group's
    // centroid.
    std::vector<ConnectWeldLine> lines;
    const double from = angle ? std::max(cf, c->cleatSetBack()) : c->cleatSetBack();
    for (int k = 0; k < CleatCount(c); ++k) {
      if (c->weldSideToRafter()) lines.push_back({lr, 0, lr, -CL});
      if (c->weldEndToRafter() && lr > from) {
        lines.push_back({from, 0, lr, 0});
        lines.push_back({from, -CL, lr, -CL});
      }
    }
    if (!check(c->webWeldData(), lines, 0, 0, r.CleatRafterWeld, crt_CleatWeldRafter,
               QStringLiteral("Cleat to Rafter Weld Check")))
      return false;
  }
  return true;
}

void CheckConnectCleatLegRupture(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                 ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType) {
  (void)member;
  auto& r = record->recordData;
  r.CleatLegNetShear = r.CleatLegBlockShear = 0;
  const CleatSteelDataClass* c = joint->cleatSteelData();
  const int cleats = CleatCount(c);
  if (!FlangeOrWebJoint(joint) || cleats <= 0) return;
  const ConnectSection leg = ConnectSectionOf(c);
  const double fy = leg.fy, fu = leg.fu > 0 ? leg.fu : leg.fy;
  const double t = c->cleatFlange(), CL = c->cleatLength();
  const double V = r.DesignShear;
  const double force = std::fabs(V) / cleats;  // N a leg
  const double tw = ConnectSectionOf(joint->rafterSteelDataToApply()).tw;
  const bool lines = resultType == crt_BoltShear;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_BoltShear, x); };

  // Net section shear rupture 0.6 fu Anv and block shear 0.6 fu Anv + kbs
  // fu Ant, capped by 0.6 fy Agv + kbs fu Ant, phi 0.75 (AISC 360-16 J4.2(b)
  // and J4.3, the form later adopted by AS 4100, which in its 1998 text has
  // neither). The block leaves along the bolt line nearest the heel towards
  // the end the bolts push the leg to, and in tension across to the toe;
  // kbs is 1 for one bolt line, 0.5 for more (uneven tension).
  auto legCheck = [&](const QString& name, const ConnectCleatBolts& g, bool towardsBottom, double toe) {
    if (g.count() <= 0) return;
    const double Anet = (CL - g.rows * g.dh) * t;
    const double netCapacity = 0.75 * 0.6 * fu * std::max(0.0, Anet);
    const double net = ConnectDivide(force, netCapacity, "cleat leg net section capacity");
    const double Lv = towardsBottom ? CL - g.top : g.top + (g.rows - 1) * g.pitch;
    const double Agv = std::max(0.0, Lv) * t;
    const double Anv = std::max(0.0, Lv - (g.rows - 0.5) * g.dh) * t;
    const double Ant = std::max(0.0, toe - (g.cols - 0.5) * g.dh) * t;
    const double kbs = g.cols > 1 ? 0.5 : 1.0;
    const double blockCapacity = 0.75 * (std::min(0.6 * fu * Anv, 0.6 * fy * Agv) + kbs * fu * Ant);
    const double block = ConnectDivide(force, blockCapacity, "cleat leg block shear capacity");
    r.CleatLegNetShear = std::max(r.CleatLegNetShear, net);
    r.CleatLegBlockShear = std::max(r.CleatLegBlockShear, block);
    if (!lines) return;
    line(name + QStringLiteral(" leg (") + Fmt(1, t) + QStringLiteral(" mm, fu = ") + Fmt(0, fu) +
         QStringLiteral(" MPa") + (leg.fu > 0 ? QString() : QStringLiteral(", no tensile strength in the grade: fy taken")) +
         QStringLiteral("), ") + Fmt(2, 1, force / 1000, 10) + QStringLiteral(" kN a leg:"));
    line(QStringLiteral("  net section: 0.75 x 0.6 x fu x (") + Fmt(0, CL) + QStringLiteral(" - ") +
         QString::number(g.rows) + QStringLiteral(" x ") + Fmt(0, g.dh) + QStringLiteral(") x t = ") +
         Fmt(2, 1, netCapacity / 1000, 100) + QStringLiteral(" kN: f/F = ") + Fmt(2, 1, net, 2));
    line(QStringLiteral("  block shear: Agv = ") + Fmt(0, Agv) + QStringLiteral(", Anv = ") + Fmt(0, Anv) +
         QStringLiteral(", Ant = ") + Fmt(0, Ant) + QStringLiteral(" mm2, kbs = ") + Fmt(1, kbs) +
         QStringLiteral(": 0.75 x (min(0.6 fu Anv, 0.6 fy Agv) + kbs fu Ant) = ") +
         Fmt(2, 1, blockCapacity / 1000, 100) + QStringLiteral(" kN: f/F = ") + Fmt(2, 1, block, 2));
  };
  if (lines) line(QStringLiteral("Cleat Leg Net Section and Block Shear\r\n"));
  // The rafter bolts push the rafter leg the way of the shear; the column
  // bolts hold the column leg against it. Side offsets run from the column
  // face on the rafter leg and from the rafter web's centre on the column
  // leg.
  if (!c->weldToRafter()) {
    const ConnectCleatBolts raf = ConnectCleatBoltsOf(joint->boltBottomData());
    legCheck(QStringLiteral("Rafter"), raf, V >= 0, c->rafterLength() - raf.side);
  }
  if (!c->weldToColumn()) {
    const ConnectCleatBolts col = ConnectCleatBoltsOf(joint->boltTopData());
    legCheck(QStringLiteral("Column"), col, V < 0, tw / 2 + c->columnLength() - col.side);
  }
  if (lines)
    line(QStringLiteral("\r\nResulting stress ratio f/F = ") +
         Fmt(2, 1, std::max(r.CleatLegNetShear, r.CleatLegBlockShear), 2));
}
