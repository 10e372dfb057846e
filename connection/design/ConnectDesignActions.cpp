#include "ConnectDesignActions.h"

#include <algorithm>
#include <cmath>

#include "ColumnSteelData.h"
#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "HaunchSteelData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

namespace {

// A setting below 1 is a fraction c of the capacity, else a value in kN or
// kN m whose fraction is the Cl 9.1.4 default.
double Minimum(double setting, double defaultFraction, double capacityPerUnit) {
  const double c = setting < 1 ? setting : defaultFraction;
  return std::max(c * capacityPerUnit, setting);
}

double Sign(double v) { return v < 0 ? -1.0 : 1.0; }

}  // namespace

void SetConnectDesignActions(const ConnectDesignActionInput& in, ZoziRuvururCalculationRecordClass* record) {
  auto& r = record->recordData;
  const auto& s = in.settings;
  // Axial: an applied axial force of 0 stays 0.
  double Nd = std::fabs(in.N) > 1e-6 ? in.N : 0;
  r.IsMinAxial = false;
  if (s.ApplyAxial) {
    const double nmin = Minimum(s.Axial, 0.5, 0.6 * in.A * in.fy / 1000);
    if (std::fabs(in.N) > 1e-6) {
      Nd = Sign(in.N) * std::max(std::fabs(in.N), nmin);
      r.IsMinAxial = std::fabs(Nd) == nmin;
    }
  }
  // Moment and shear: with the setting on, the minimum holds whatever the
  // applied value, and acts positive when none is applied.
  double Md = in.M;
  r.IsMinMoment = false;
  if (s.ApplyMoment) {
    // Cl 9.1.4(a): 0.5 phi Ms with Ms = fy Ze (Cl 5.2.1).
    const double mmin = Minimum(s.Moment, 0.5, 0.9 * (in.Ze > 0 ? in.Ze : in.Z) * in.fy / 1000);
    Md = Sign(in.M) * std::max(std::fabs(in.M), mmin);
    r.IsMinMoment = std::fabs(Md) == mmin;
  }
  double Vd = in.V;
  r.IsMinShear = false;
  if (s.ApplyShear) {
    const double vmin = Minimum(s.Shear, 0.15, in.Aw * in.fyw * 0.6 / 1000);
    Vd = Sign(in.V) * std::max(std::fabs(in.V), vmin);
    r.IsMinShear = std::fabs(Vd) == vmin;
  }
  r.DesignMoment = Md * 1e6;
  r.DesignAxial = Nd * 1000;
  r.DesignShear = Vd * 1000;
  const double c = CosDeg(in.theta), sn = SinDeg(in.theta);
  const double lever = ConnectDivide(c * std::fabs(r.DesignMoment), in.D - in.t, "flange lever (depth less flange)");
  // The flange forces carry the moment's sign: under M < 0 the bottom flange
  // is the one in tension, and an axial tension adds to it all the same.
  const double side = Sign(r.DesignMoment);
  r.ColumnFlangeTensLoad_NTF = side * (lever + c * r.DesignAxial / 2 + sn * r.DesignShear / 2);
  r.ColumnFlangeCompLoad_Nfc = side * (lever - c * r.DesignAxial / 2 - sn * r.DesignShear / 2);
  r.ColumnFlangeShearLoad_Vvc = c * r.DesignShear - sn * r.DesignAxial;
}

ConnectDesignActionInput ConnectDesignActionInputOf(const ZoziRuvururMemberClass* member,
                                                    const ZoziRuvururJointClass* joint, int reactionIndex) {
  ConnectDesignActionInput in;
  in.settings = ConnectSettingsOf(member);
  const ConnectReaction k = ConnectReactionOf(joint, reactionIndex);
  in.N = k.N;
  // The resultant keeps the sign of the gravity shear: the bolt bearing
  // checks read its direction.
  in.V = (k.Vx < 0 ? -1.0 : 1.0) * std::sqrt(k.Vx * k.Vx + k.Vy * k.Vy);
  in.M = k.Mx;
  if (joint->jointType() != jt_Simple) {
    const ConnectSection s = ConnectSectionOf(joint->rafterSteelDataToApply());
    in.D = s.D;
    in.t = s.tf;
    in.A = s.A;
    in.Z = s.Z;
    in.Ze = s.Ze;
    in.fy = s.fy;
    in.fyw = s.fyw;
    in.Aw = s.webDepth * s.tw * (s.isRectHollow() ? 2 : 1);
    in.theta = joint->rafterSteelData()->rafterAngle();
    const HaunchSteelDataClass* h = joint->rafterHaunchSteelData();
    if (h->applyHaunch() && h->endDepth() > 0) in.D += h->endDepth();
  } else {
    const ConnectSection s = ConnectSectionOf(member->columnSteelDataToApply());
    const bool round = s.kind == CHS || s.kind == RB;
    in.D = s.D;
    in.t = s.kind == MSF ? s.B / 4 : round ? s.tw : s.tf;
    in.A = s.A;
    in.Z = s.Z;
    in.Ze = s.Ze;
    in.fy = s.fy;
    in.fyw = round ? s.fy : (s.fyw > 0 ? s.fyw : s.fy);
    if (s.kind == MSF)
      in.Aw = (s.D - 2 * in.t) * s.tw;
    else if (round)
      in.Aw = s.tw * 0.36 * s.webDepth;
    else
      in.Aw = s.webDepth * s.tw;
    if (s.isHollow()) in.Aw *= 2;
    const ColumnSteelDataClass* col = member->columnSteelData();
    in.theta = joint->positionType() == pt_Bottom ? col->bottomCropAngle() : col->topCropAngle();
  }
  return in;
}

void SetConnectJointDesignActions(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                  ZoziRuvururCalculationRecordClass* record, int reactionIndex) {
  SetConnectDesignActions(ConnectDesignActionInputOf(member, joint, reactionIndex), record);
}
