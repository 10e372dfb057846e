#include "ConnectWeldChecks.h"

#include <cmath>

#include "ColumnSteelData.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

namespace {

const VeskWeldClass* WeldType(const WeldDataClass* w) { return w ? w->weld() : nullptr; }

QString WeldStyleText(const VeskWeldClass* w) {
  return w && w->style() == wst_FSButt ? QStringLiteral("Butt Weld") : QStringLiteral("Fillet Weld");
}

QString UsingLine(const WeldDataClass* data, double phi) {
  const VeskWeldClass* w = WeldType(data);
  return QStringLiteral("Using a ") + QString::number(data->size()) + QStringLiteral("mm ") + WeldStyleText(w) +
         QStringLiteral(" of ") + Fmt(2, 0, w ? w->tensileStress() : 0, 1) + QStringLiteral(" MPa and a capacity factor of ") +
         Fmt(1, phi) + QStringLiteral("  (") + data->weldName() + QStringLiteral(")");
}

}  // namespace

ConnectWeldInput ConnectWeldInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                    const ZoziRuvururCalculationRecordClass* record) {
  ConnectWeldInput in;
  const bool simple = joint->jointType() == jt_Simple;
  in.S = ConnectSectionOf(simple ? member->columnSteelDataToApply() : joint->rafterSteelDataToApply());
  // The flange of the section in force, whether linked or not.
  in.T = in.S.tf;
  if (in.S.isHollow() && in.T < 1e-6) in.T = in.S.tw;
  if (in.S.kind == MSF) in.T = in.S.B / 4;
  if (simple) {
    const ColumnSteelDataClass* c = member->columnSteelData();
    in.angle = joint->positionType() == pt_Bottom ? c->bottomCropAngle() : c->topCropAngle();
    in.flangeWeld = joint->toApplyColFlangeWeld();
    in.webWeld = joint->toApplyColWebWeld();
    in.flange = c->flangeWeldData();
    in.web = c->webWeldData();
  } else {
    in.angle = joint->rafterSteelData()->rafterAngle();
    in.halfAngle = joint->jointType() == jt_ApexSquare || joint->jointType() == jt_ApexEqual;
    const auto* h = joint->rafterHaunchSteelData();
    in.addHaunch = h->applyHaunch() && h->endDepth() > 0;
    in.haunchDepth = h->endDepth();
    in.flangeWeld = joint->toApplyRafterFlangeWeld();
    in.webWeld = joint->toApplyRafterWebWeld();
    in.flange = joint->rafterSteelData()->flangeWeldData();
    in.web = joint->rafterSteelData()->webWeldData();
  }
  in.columnIsMSF = ConnectSectionOf(member->columnSteelDataToApply()).kind == MSF;
  in.applyMomentSetting = ConnectSettingsOf(member).ApplyMoment;
  in.M = record->recordData.DesignMoment / 1e6;
  in.V = record->recordData.DesignShear / 1000;
  return in;
}

ConnectWebMomentRatio GetWebMomentRatio(const ConnectWeldInput& in) {
  const ConnectSection& S = in.S;
  double D = S.D, tf = S.tf;
  if (S.isHollow() && tf < 1e-6) tf = S.tw;
  double b = S.B;
  const double t = S.isHollow() ? tf : S.tw;
  if (S.kind == CHS) b = M_PI * D / 4;
  if (in.addHaunch) D += in.haunchDepth;
  const double theta = in.halfAngle ? in.angle / 2 : in.angle;
  double hw = ConnectDivide(D - 2 * tf, CosDeg(theta), "cosine of the joint angle");
  if (S.kind == CHS) hw = b;
  double Iw = 0, If = 0;
  ConnectWebMomentRatio out;
  if (in.webWeld) {
    // Web plus the two root fillets (area 0.8584 r2 at hw/2 - 0.223 r).
    const double arm = hw / 2 - 0.223 * S.r;
    Iw = t * hw * hw * hw / 12 + 0.8584 * S.r * S.r * arm * arm;
    out.hw = hw;
  }
  if (in.flangeWeld) {
    if (S.kind != CHS) {
      const double arm = D / 2 - tf / 2;
      If = 2 * (b * tf * tf * tf / 12 + b * tf * arm * arm);
    } else {
      const double arm = 0.82 * b / 2;
      If = 2 * (b * tf * tf * tf / 12 + b * tf * arm * arm);
      Iw = 2 * (tf * b * b * b / 12 + tf * b * b);
    }
  }
  out.Kmw = std::fabs(Iw + If) > 1e-6 ? Iw / (Iw + If) : 9999;
  return out;
}

bool CheckConnectFlangeWeld(const ConnectWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                            ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const VeskWeldClass* w = WeldType(in.flange);
  if (!w) return false;
  const ConnectSection& S = in.S;
  double b = S.B;
  if (S.kind == CHS) b = M_PI * b / 4;
  const int runs = S.isHollow() || S.kind == MSF ? 1 : 2;
  const ConnectWebMomentRatio k = GetWebMomentRatio(in);
  const double F = std::fabs((1 - k.Kmw) * r.ColumnFlangeTensLoad_NTF);
  const double phi = WeldCapacityFactor(w);
  const double C = w->style() == wst_FSButt ? S.B * 0.9 * S.fy * in.T
                                            : runs * b * FilletWeldCapacityPerMm(phi, w->tensileStress(), in.flange->size());
  r.FlangeWeld = std::fabs(ConnectDivide(F, C, "flange weld capacity"));
  if (resultType != crt_FlangeWeld) return true;
  const QString P = in.columnIsMSF ? QString() : QStringLiteral("Flange ");
  auto line = [&](const QString& t) { record->CreateAndAddResultInfo(crt_FlangeWeld, t); };
  const double ntf = std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000;
  line(QStringLiteral("Flange Weld\r\n"));
  line(QStringLiteral("Applied ") + P + QStringLiteral(" Tension Load = ") + Fmt(2, 1, ntf, 100) + QStringLiteral(" kN"));
  if (!in.columnIsMSF)
    line((S.kind == CHS || S.kind == MSF ? QStringLiteral("Effective ") : QString()) + P + QStringLiteral("Width = ") +
         Fmt(0, b) + QStringLiteral("mm") + QStringLiteral(" & Thickness = ") + Fmt(2, 1, in.T, 20) + QStringLiteral("mm") +
         QStringLiteral(" => CSA = ") + Fmt(0, b * in.T) + QStringLiteral(" mm^2"));
  line(QStringLiteral("Web Ratio Kmw := ") + Fmt(2, 0, k.Kmw, 2));
  if (in.applyMomentSetting)
    line(QStringLiteral("Minimum applied moment = ") + Fmt(2, r.DesignMoment / 1e6) +
         QStringLiteral(" kN.m (Ref AS4100  Cl. 9.1.4)"));
  else
    line(QStringLiteral("Applied moment used = ") + Fmt(2, r.DesignMoment / 1e6) + QStringLiteral(" kN.m"));
  line(P + QStringLiteral(" Yield Stress  =  ") + Fmt(0, S.fy) + QStringLiteral(" Mpa"));
  line(QStringLiteral("Applied weld Shear  Ns =  ") + Fmt(2, 1, F / 1000, 10) + QStringLiteral(" kN"));
  line(UsingLine(in.flange, phi));
  line(QStringLiteral("Gives a weld capacity of ") + Fmt(2, 1, C / 1000, 100) + QStringLiteral(" kN"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.FlangeWeld, 2));
  return true;
}

bool CheckConnectWebWeld(const ConnectWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                         ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const VeskWeldClass* w = WeldType(in.web);
  if (!w) return false;
  const ConnectSection& S = in.S;
  const double t = S.tw == 0 && S.isHollow() ? S.tf : S.tw;
  const ConnectWebMomentRatio k = GetWebMomentRatio(in);
  // The design actions already hold the Cl 9.1.4 minimum.
  const double Mw = std::fabs(in.M);
  const double ns = ConnectDivide(in.V / 2, k.hw, "web weld length");
  const double nt = ConnectDivide(3 * 1000 * (Mw / 2 * k.Kmw), k.hw * k.hw, "web weld length");
  const double nr = std::sqrt(ns * ns + nt * nt);
  const double phi = WeldCapacityFactor(w);
  const double C = FilletWeldCapacityPerMm(phi, w->tensileStress(), in.web->size()) / 1000;  // kN/mm
  r.WebWeld = ConnectDivide(nr, C, "web weld capacity");
  if (resultType != crt_WebWeld) return true;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_WebWeld, x); };
  line(QStringLiteral("Web Weld\r\n"));
  line(QStringLiteral("Applied Moment Load = ") + Fmt(2, 1, std::fabs(in.M), 100) + QStringLiteral(" kNm"));
  line(QStringLiteral("Applied Shear Load = ") + Fmt(2, 1, std::fabs(in.V), 100) + QStringLiteral(" kN"));
  line(QStringLiteral("Web Yield Stress  =  ") + Fmt(0, S.fy) + QStringLiteral(" Mpa"));
  line(QStringLiteral("Web Depth = ") + Fmt(1, 0, k.hw, 200) + QStringLiteral("mm & Thickness = ") + Fmt(2, 1, t, 20) +
       QStringLiteral("mm"));
  line(QStringLiteral("Web Ratio Kmw := ") + Fmt(2, 0, k.Kmw, 2));
  line(QStringLiteral("Applied weld Shear    Ns =  ") + Fmt(2, 1, std::fabs(ns), 10) + QStringLiteral(" kN/mm"));
  line(QStringLiteral("Applied weld Tension  Nt =  ") + Fmt(2, 1, std::fabs(nt), 10) + QStringLiteral(" kN/mm"));
  line(UsingLine(in.web, phi));
  line(QStringLiteral("Gives a weld capacity of ") + Fmt(2, 1, C, 100) + QStringLiteral(" kN/mm"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.WebWeld, 2));
  return true;
}
