/*
 * Works out a webbed beam's section properties and capacities from plain numbers and checks the
 * sizes behind them. CheckWebbedBeamSizes gives the first problem as text, ValidateWebbedBeam
 * turns such a text into a dialog and a recorded warning, and CalculateWebbedBeam fills the result
 * record. The calculation refuses a web that is not plywood but does not repeat the size checks,
 * so callers run those first. Lengths are in mm and stresses in MPa; moments and shears are scaled
 * to kNm and kN.
 */
#include "TimberWebbedBeamCalculation.h"

#include <algorithm>
#include <cmath>

#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"

double WebbedBeamBlockingSpacing(const QString& text, double baseLength) {
  return text.trimmed().toUpper() == QStringLiteral("NONE") ? -1 : baseLength;
}

QString CheckWebbedBeamSizes(const WebbedBeamSizes& s) {
  if (s.TopHasWidth && s.BottomHasWidth && s.TopWidth != s.BottomWidth)
    return QStringLiteral("The width for Top and Bottom flange must be same.");
  if (s.WebMaxSize < s.Depth) return QStringLiteral("The Web depth(width) must be greater or equal to nominal depth.");
  // Both limits are inclusive, so 2 mm and 6 mm pass. A web that is not nailed skips the nail
  // checks whatever values it holds.
  if (s.Nailed && (s.NailDiameter < 2 || s.NailDiameter > 6))
    return QStringLiteral("The value for Nail diameter must be between %1 and %2.").arg(2).arg(6);
  if (s.Nailed && (s.NailSpacing < 10 || s.NailSpacing > 200))
    return QStringLiteral("The value for Nail spacing must be between %1 and %2.").arg(10).arg(200);
  if (s.Depth < s.TopFlangeDepth + s.BottomFlangeDepth)
    return QStringLiteral("The Web depth must be greater or equal to total depth of flanges.");
  return QString();
}

QString WebbedBeamWebNotPlywoodMessage() {
  return QStringLiteral("The web must be a plywood (cross-laminated) code.");
}

bool CalculateWebbedBeam(const WebbedBeamValues& v, bool limitState, double length, double spacing,
                         TimberWebbedBeamResultsSaveDataType& R) {
  if (!v.WebHasMaterial || !v.WebIsPlywood) {
    // recordSize describes the record and is not a result, so it is carried over the clearing.
    const std::int32_t size = R.recordSize;
    R = TimberWebbedBeamResultsSaveDataType{};
    R.recordSize = size;
    return false;
  }
  (void)length;  // the web panel values come in already worked out for it
  const double D = v.Depth, W = v.FlangeWidth, FDT = v.FlangeDepthTop, FDB = v.FlangeDepthBottom, t = v.WebThick;
  const double hw = D - FDT - FDB;
  R.depth = D;

  R.Ew = v.Ew;
  R.WebPlys = v.WebPlys;
  R.WebG = v.WebG;
  R.WebGradeName.Assign(v.WebGradeName);
  const double T = v.WebPlys == 3 ? 2.13 * hw : 1.44 * hw;
  R.G60 = v.WebPlys == 3 ? 0.6 : 0.4;
  // A 12 mm three-ply web with 210 mm clear between the flanges gives 0.8 * 0.6 * 210 / 12 = 8.4.
  // Blocking at 200 mm against T = 447.3 mm then lowers it to about 5.6.
  R.WebPanelSlenderness = t > 0 ? 0.8 * R.G60 * hw / t : 0;
  // Blocking closer than T lowers the slenderness; no blocking (-1) lowers
  // nothing.
  if (spacing > 0 && spacing < T) R.WebPanelSlenderness *= std::sqrt(spacing / T);
  const double lambda2 = R.WebPanelSlenderness * R.WebPanelSlenderness;
  // The factor is capped at 1 and falls towards 0.5 as the web gets more slender. Zero strength or
  // slenderness would divide by zero, so those cases take 1.
  R.k12web = v.Fs1 > 0 && lambda2 > 0 ? std::min(1.0, R.Ew / (15 * v.Fs1 * lambda2) + 0.5) : 1.0;
  R.F_s = v.Fs1 * R.k12web;

  R.Ixf = (D * D * D - hw * hw * hw) * W / 12;
  // The three listed values are (n + 1) / (2n) for n plies, the longways share when equal plies
  // alternate and both outer ones run longways: five plies give 3/5. Any other count takes 1/3.
  switch (R.WebPlys) {
    case 3: R.k34 = 2.0 / 3.0; break;
    case 5: R.k34 = 0.6; break;
    case 7: R.k34 = 4.0 / 7.0; break;
    default: R.k34 = 1.0 / 3.0; break;
  }
  R.NumberWebs = v.WebType == wbwt_BothSides ? 2 : 1;
  R.Ixw = D * D * D * R.NumberWebs * R.k34 * t / 12;
  R.Ef = v.Ef;
  R.EIx = R.Ef * R.Ixf + R.Ew * R.Ixw;
  switch (v.WebType) {
    case wbwt_BothSides: R.Iyf = W * W * W * 2 * FDT / 12; break;
    case wbwt_Center: R.Iyf = W * W * W * FDT / 3 + FDT * W * (W + t) * (W + t); break;
    default: R.Iyf = 0; break;
  }
  R.Iyw = (W + t) * (W + t) * R.k34 * t * D / 2;
  R.EIy = R.Ef * R.Iyf + R.Ew * R.Iyw;
  R.J = v.WebType == wbwt_BothSides ? 2 * t * (W + t) * (W + t) * (D - FDT) : 2 * W * FDT * FDT * FDT / 3;
  // A web that is only nailed is given no share in the torsional stiffness.
  R.GJ = v.Glued ? R.J * R.Ew / 1e12 : 0;
  R.GAW = R.WebG * t * D * R.NumberWebs / 1e6;
  R.Qxf = W * FDT * (D - FDT) / 2;
  R.Qxw = R.NumberWebs * R.k34 * t * D * D / 8;
  R.EQx = R.Ef * R.Qxf + R.Ew * R.Qxw;
  const double Fb = limitState ? v.FbLimitState : v.FbWorkingStress;
  R.MomentMax = D <= 0 ? 0 : Fb * R.Ixf / (D / 2) / 1e6;
  R.ShearMax = R.EQx != 0 ? R.F_s * R.EIx * R.NumberWebs * t / R.EQx / 1000 : 0;
  R.EndReactMax = R.ShearMax;
  R.interReactMaxNoStiff = 1.5 * R.ShearMax;
  R.interReactMaxStiff = 2 * R.ShearMax;
  R.F_b = v.FbLimitState;
  R.SelfWeight = (W * FDT * v.DensityTop + W * FDB * v.DensityBottom + R.NumberWebs * D * t * v.DensityTop) / 1e6;
  R.WebThickness = t;
  return true;
}

bool ValidateWebbedBeam(const QString& name, const WebbedBeamSizes& sizes, const WebbedBeamValues& values,
                        QObject* owner, const VeskDimmerSettings* settings, bool showError) {
  // Cleared first, so a warning from an earlier check does not outlive its problem.
  InputValidationCodes.Exclude(21);
  QString message = CheckWebbedBeamSizes(sizes);
  if (message.isEmpty() && (!values.WebHasMaterial || !values.WebIsPlywood)) message = WebbedBeamWebNotPlywoodMessage();
  if (message.isEmpty()) return true;
  if (showError) ShowMessageDialog(owner, settings, QStringLiteral("Webbed beam code ") + name + QStringLiteral(" - ") + message);
  RegisterInputWarning(21);
  return false;
}
