/*
 * Describes a cope cut at the left or right of a span and works out the section it leaves. The
 * entered depths and lengths are turned into actual ones, which CopeDepthOnDistance interpolates
 * along the span; the depth found there feeds the timber or steel rule that rewrites the span's
 * section record. Depths are those of the material left, not of the cut. The setters do not check
 * ranges: GetValidationText does that afterwards. The concrete classes at the end bind a side and
 * a material family to these shared rules.
 */
#include "VeskCompCope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "RectangleTorsion.h"
#include "SpanFeatureSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskBuilUpSection.h"
#include "VeskCompMaterialLookup.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompCopeClass, VeskCommonMaterialSetClass)
VESK_CLASS_IMPL(VeskCompCopeLeftClass, VeskCompCopeClass)
VESK_CLASS_IMPL(VeskCompCopeRightClass, VeskCompCopeClass)

namespace cope_data {
// ValidateAllData withdraws this code before each check and registers it again as a warning when
// the check fails.
constexpr int kCopeCheckCode = 11;
}  // namespace cope_data

VeskCompCopeClass::VeskCompCopeClass(VeskObjectClass* parent) : VeskCommonMaterialSetClass(parent) {
  // The defaults come from the same field table that SaveXMLAttributes and RestoreAttribute use.
  VeskCompCopeSaveDataTypeFields().ResetToDefaults(&copeData);
}

// ---- writers ----


VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setApply, bool, Apply, false)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setApplyOnTop, bool, ApplyOnTop, false)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setApplyWebStiffner, bool, ApplyWebStiffner, false)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setWebStiffnerTop, bool, WebStiffnerTop, false)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setWebStiffnerLeft, bool, WebStiffnerLeft, false)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setWebStiffnerRight, bool, WebStiffnerRight, false)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setApplyCropAngle, bool, ApplyCropAngle, false)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setUserLength, double, UserLength, true)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setStartDepth, double, StartDepth, true)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setEndDepth, double, EndDepth, true)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setExtension, double, Extension, true)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setCropAngle, double, CropAngle, true)
VESK_FEATURE_SETTER(VeskCompCopeClass, copeData, setSegments, std::int32_t, Segments, true)

// ---- geometry ----

double VeskCompCopeClass::userLengthMax() const { return span_feature::SpanLengthOr(this, 1000); }
double VeskCompCopeClass::IOnLength() const { return span_feature::SpanIOnLength(this); }
double VeskCompCopeClass::JOnLength() const { return span_feature::SpanJOnLength(this); }

// The crop angle is in degrees, and its tangent is the depth gained per unit of length.
double VeskCompCopeClass::cropTan() const { return TanDeg(copeData.CropAngle); }

// Finds the length over which a cropped cut runs before it reaches the full section depth,
// starting from the given depth, but at most the user's length. With a section 300 deep, a depth
// of 200 and 45 degrees the cut runs out after 100: a user length of 150 becomes 100, and one of
// 80 stays 80. A tangent near zero would divide by zero, so it keeps the user's length.
double VeskCompCopeClass::CroppedLength(double depth) const {
  const double t = cropTan();
  if (!cropped() || std::fabs(t) < 1e-12) return copeData.UserLength;
  // Halves to even, as the default rounding mode does.
  return std::min(double(copeData.UserLength), std::nearbyint((GetSectionDepth() - depth) / t));
}

// Extends the straight line from depth a, at the outer end, through depth b past the cope, and
// returns the depth of cut still left at the end of the extension. For a section of 300, a = 200,
// b = 250, length 100 and extension 50 this is 300 - 200 - 1.5 × 50 = 25.
double VeskCompCopeClass::StraightExtensionDepth(double a, double b) const {
  const double L = copeData.UserLength;
  if (L <= 0) return 0;
  return GetSectionDepth() - a - (L + copeData.Extension) / L * (b - a);
}

double VeskCompCopeClass::CopeDepthOnDistance(double distance) const {
  const double start = startOnLength();
  // The tolerance keeps a point at either end inside the cope despite rounding. A result of 0
  // stands for no cope at this distance.
  if (distance < start - 1e-6 || distance > endOnLength() + 1e-6) return 0;
  const double a = actualStartDepth();
  const double b = actualEndDepth();
  // Equal depths are returned before the length is looked at, so a level cope needs no division.
  if (std::fabs(a - b) < 1e-6) return a;
  const double length = actualLength();
  if (length <= 0) return 0;
  // With depths of 200 and 300 over a length of 400, a point 100 from the start has 200 + 100 ×
  // 100 / 400 = 225 left.
  return a + (b - a) * (distance - start) / length;
}

// A left cope is cropped from its start, where the least depth is left, so its length follows from
// the start depth.
double VeskCompCopeLeftClass::actualLength() const { return CroppedLength(copeData.StartDepth); }

// With a crop angle the entered end depth is ignored. From a start depth of 200 at 45 degrees in a
// section of 300, a user length of 80 ends at 280, while one of 150 is cut short at 100 and ends
// at the full 300.
double VeskCompCopeLeftClass::actualEndDepth() const {
  if (!copeData.ApplyCropAngle) return copeData.EndDepth;
  return actualLength() >= copeData.UserLength ? cropTan() * copeData.UserLength + copeData.StartDepth
                                               : GetSectionDepth();
}

// The complement of actualEndDepth: the two add up to the section depth in each case, and the cut
// is 0 where the crop has run out.
double VeskCompCopeLeftClass::endDepthCut() const {
  const double sd = GetSectionDepth();
  if (!copeData.ApplyCropAngle) return sd - copeData.EndDepth;
  return actualLength() >= copeData.UserLength ? sd - (cropTan() * copeData.UserLength + copeData.StartDepth) : 0;
}

double VeskCompCopeLeftClass::extensionDepth() const {
  if (!copeData.ApplyWebStiffner || copeData.Extension <= 0) return 0;
  if (!copeData.ApplyCropAngle) return StraightExtensionDepth(copeData.StartDepth, copeData.EndDepth);
  // The crop ran out before the end of the user's length, so no cut is left for an extension to
  // follow.
  if (actualLength() < copeData.UserLength) return 0;
  return GetSectionDepth() - (cropTan() * (copeData.UserLength + copeData.Extension) + copeData.StartDepth);
}

// Limits the extension to where the line of the cut meets the full section depth, and to the
// section depth at most. For a section of 300, a start depth of 200, 45 degrees and a length of 80
// the limit is 100 - 80 = 20.
double VeskCompCopeLeftClass::extensionMax() const {
  const double sd = GetSectionDepth();
  const double L = copeData.UserLength;
  if (copeData.ApplyCropAngle) {
    if (actualLength() < L) return 0;
    // A cut parallel to the member does not meet the far edge, so the cap alone applies.
    if (copeData.CropAngle <= 0 || std::fabs(cropTan()) < 1e-12) return sd;
    return std::min((sd - copeData.StartDepth) / cropTan() - L, sd);
  }
  // The same meeting point for a straight cut: depths of 200 and 250 over 100 reach 300 at 200,
  // which leaves an extension of 100. Equal depths would divide by zero and take the cap below.
  if (std::fabs(copeData.EndDepth - copeData.StartDepth) > 1e-6)
    return std::min((sd - copeData.StartDepth) / (copeData.EndDepth - copeData.StartDepth) * L - L, sd);
  return sd;
}

// The right cope mirrors the left one: its crop starts at the end depth, and the start depth is
// the one derived.
double VeskCompCopeRightClass::actualLength() const { return CroppedLength(copeData.EndDepth); }

double VeskCompCopeRightClass::actualStartDepth() const {
  if (!copeData.ApplyCropAngle) return copeData.StartDepth;
  return actualLength() >= copeData.UserLength ? cropTan() * copeData.UserLength + copeData.EndDepth
                                               : GetSectionDepth();
}

double VeskCompCopeRightClass::startDepthCut() const {
  const double sd = GetSectionDepth();
  if (!copeData.ApplyCropAngle) return sd - copeData.StartDepth;
  return actualLength() >= copeData.UserLength ? sd - (cropTan() * copeData.UserLength + copeData.EndDepth) : 0;
}

// The depths are passed in reverse, because the outer end of a right cope is its end.
double VeskCompCopeRightClass::extensionDepth() const {
  if (!copeData.ApplyWebStiffner || copeData.Extension <= 0) return 0;
  if (!copeData.ApplyCropAngle) return StraightExtensionDepth(copeData.EndDepth, copeData.StartDepth);
  if (actualLength() < copeData.UserLength) return 0;
  return GetSectionDepth() - (cropTan() * (copeData.UserLength + copeData.Extension) + copeData.EndDepth);
}

bool VeskCompCopeClass::spanSectionIs(SteelType type) const {
  const IVeskCompSpanSection* section = span_feature::OwnerSection(this);
  // Without an owning section or a steel size the answer is false, so the minimum depths below
  // fall back to those of sections other than flats.
  return section && section->hasSteelSize() && section->steelSizeType() == type;
}

// Flats are cut to 5 mm at least; other steel sections keep 35 mm at the
// start of a left cope and may be cut through at the end.
double VeskCompCopeClass::minSteelStartDepth() const { return spanSectionIs(MSF) ? 5 : 35; }
double VeskCompCopeClass::minSteelEndDepth() const { return spanSectionIs(MSF) ? 5 : 0; }

// ---- section rules ----

void VeskCompCopeClass::UpdateSpanDataProperties(LoadAxisTypeSet, SpanMaterialDataClass&, double) const {}

void VeskCompCopeClass::TimberSection(SpanMaterialDataClass& s, LoadAxisTypeSet axis, double distance) const {
  const double a = CopeDepthOnDistance(distance);
  // Outside the cope the depth is 0 and the timber record stays as it is.
  if (a <= 0) return;
  // Joined members at a spacing count their own widths, not the gaps.
  const auto& b = s.basicData;
  const double across = axis == lat_YAxis ? (b.Spacing <= 0 ? s.spanData.EffectiveDepth : b.Depth * b.NumberOfLams)
                                          : (b.Spacing <= 0 ? s.spanData.EffectiveWidth : b.Width * b.NumberOfLams);
  // Nothing across to cut leaves the record as it is.
  span_feature::SetCutTimberSection(s, axis, a, across);
}

// The distance has to lie on the cope: a depth of 0 fails the checks further down and halts the
// calculation instead of leaving the section uncut.
void VeskCompCopeClass::SteelSection(SpanMaterialDataClass& target, double distance) const {
  // Kept in a local because the type in the record may be replaced at the end, where the choice
  // goes by the type before the cut.
  const SteelType type = target.spanData.TypeOfSteel;
  if (!(type == EA || type == UB || type == UC || type == CH || type == IT || type == UA || type == MSF || type == TFB))
    return;
  // Worked on a copy: the record changes only when every value is sound.
  SpanMaterialDataClass s(nullptr);
  s.spanData.TypeOfSteel = type;
  s.basicData.Depth = target.basicData.Depth;
  s.basicData.Width = target.basicData.Width;
  s.spanData.Flange_thk = target.spanData.Flange_thk;
  s.spanData.Web_thk = target.spanData.Web_thk;
  s.basicData.Zxx = target.basicData.Zxx;
  const bool msf = type == MSF;
  const double D = CopeDepthOnDistance(distance);
  const double B = s.basicData.Width, tw = s.Web_thk();
  const double tf = msf ? 0 : s.Flange_thk();
  // The strip at the cut edge left out is as thick as the flange the cut
  // took; a flat has none and leaves out 10.4.
  const double t = tf > 0 ? tf : 10.4;
  // Counts the stiffener pieces that add area: two when both sides are chosen, otherwise one for a
  // single side or the top.
  int n = 0;
  if (copeData.ApplyWebStiffner) {
    if (copeData.WebStiffnerLeft && copeData.WebStiffnerRight)
      n = 2;
    else if (copeData.WebStiffnerLeft || copeData.WebStiffnerRight || copeData.WebStiffnerTop)
      n = 1;
  }
  const SteelMaterialSizeClass* S = steelMaterialSize();
  // Without a library size there is nothing to read the stiffener's values from, so the section is
  // worked out as unstiffened, including its type at the end.
  if (!S) n = 0;
  const double As = n > 0 ? n * S->csa() : 0;
  // The web beside the cut counts up to 343 tw / sqrt(fy) at the web's own
  // yield (21.7 tw at 250 MPa).
  const double fy = target.spanData.fyldweb > 0 ? target.spanData.fyldweb
                    : target.spanData.fyld > 0  ? target.spanData.fyld
                                                : 250.0;
  // Stiffeners let the whole depth count. Otherwise a web 6 thick at 250 MPa counts up to 343 × 6
  // / 15.81 = 130.2, so a depth of 200 is reduced to 130.2 and one of 100 stays.
  const double de = n > 0 ? D : std::min(343 * tw / std::sqrt(fy), D);
  // One flange B × tf at the uncut edge and the web beside it down to the
  // strip: every value from these pieces, measured from the flange face;
  // the effective ones with the web only to de.
  const double hw = D - t - tf, hwe = de - t - tf;
  const double A0 = B * tf + tw * hw;
  const double Ae0 = B * tf + tw * hwe;
  // Centroids are first moments over area. With a flange 100 × 10, a web 6 thick and a depth of
  // 200, the web piece is 180 high and the centroid lies at (5000 + 108000) / 2080 = 54.3 from the
  // flange face.
  const double cy0 = (B * tf * tf / 2 + tw * hw * (tf + hw / 2)) / A0;
  const double ce0 = (B * tf * tf / 2 + tw * hwe * (tf + hwe / 2)) / Ae0;
  // Each piece brings its own second moment plus its area times the squared distance to the common
  // centroid.
  const double I0 = B * tf * tf * tf / 12 + B * tf * std::pow(cy0 - tf / 2, 2) + tw * hw * hw * hw / 12 +
                    tw * hw * std::pow(tf + hw / 2 - cy0, 2);
  const double Ie0 = B * tf * tf * tf / 12 + B * tf * std::pow(ce0 - tf / 2, 2) + tw * hwe * hwe * hwe / 12 +
                     tw * hwe * std::pow(tf + hwe / 2 - ce0, 2);
  double CSA = A0, Ae = Ae0, cy = cy0, ce = ce0, Ixx = I0, Ie = Ie0;
  // The stiffeners along the cut, their centroid S.Cy inside the edge.
  const double ys = n > 0 ? D - S->Cy_u() : 0;
  if (n > 0) {
    // The stiffened section counts in full, so the gross and effective values become the same. The
    // centroid is found first, since the second moment is moved to it by the parallel axis rule.
    CSA = A0 + As;
    Ae = CSA;
    cy = (A0 * cy0 + As * ys) / CSA;
    ce = cy;
    Ixx = I0 + A0 * std::pow(cy0 - cy, 2) + n * S->Ixx_u() + As * std::pow(ys - cy, 2);
    Ie = Ixx;
  }
  s.basicData.Depth = D;
  s.basicData.CSA = CSA;
  s.spanData.CSA = s.basicData.CSA;
  s.spanData.Ae = Ae;
  // The division by 1e6 turns an area in mm² into m², which gives the mass per metre.
  s.spanData.mass = CSA * target.spanData.Density / 1e6;
  // The centroid's height above the bottom of the section left: the uncut
  // flange is at the bottom only when the cut was made from the top.
  s.spanData.cy = copeData.ApplyOnTop ? cy : D - cy;
  s.setIxx(Ixx);
  // The second moment stored above is that of the whole section left, while the radius and moduli
  // from here on use the effective pieces.
  s.spanData.Rxx = std::sqrt(Ie / Ae);
  // Measured to the edge of the counted web at the cut, while the next value is measured to the
  // flange face. The smaller of the two becomes the effective modulus.
  s.basicData.Zxx = Ie / (de - ce);
  s.spanData.Zmax = Ie / ce;
  s.spanData.Zmin = s.basicData.Zxx;
  s.spanData.Zexx = std::min(s.Zmax(), s.Zmin());
  s.spanData.Iyy = (tf * B * B * B + hw * tw * tw * tw) / 12;
  const double Iye = (tf * B * B * B + hwe * tw * tw * tw) / 12;
  s.spanData.ryy = std::sqrt(Iye / Ae);
  s.spanData.Zyy = Iye / (B / 2);
  // Thin rectangles: J = Σ b·t³/3; what is left of a flat is one solid
  // rectangle, often stocky.
  s.spanData.Jxy = msf ? RectangleTorsionConstant(hwe, tw) : (B * tf * tf * tf + hwe * tw * tw * tw) / 3;
  s.spanData.Iw = 0;
  // Plastic moduli of the same effective pieces, the stiffeners lumped at
  // their centroid.
  s.spanData.Sxx = std::numeric_limits<double>::quiet_NaN();
  // A rectangle's plastic modulus is its thickness times its width squared over 4: a flange 100 ×
  // 10 gives 25000.
  s.spanData.Syy = (tf * B * B + hwe * tw * tw) / 4;
  // When no counted web is left the modulus stays NaN on purpose, and the finite check below then
  // rejects the whole result.
  if (tf >= 0 && hwe > 0 && B >= 0 && tw > 0) {
    std::vector<PlasticStrip> parts = {PlasticStrip::Band(0, tf, B), PlasticStrip::Band(tf, tf + hwe, tw)};
    if (As > 0) parts.push_back(PlasticStrip::Lump(As, ys));
    s.spanData.Sxx = PlasticModulusAbout(parts, PlasticAxisOf(parts));
  }
  // The comparisons are negated so that a NaN fails them too. Depth, area and both edge distances
  // must be positive, since the values above divide by them or take roots.
  if (!span_feature::AllFinite({s.basicData.CSA, s.spanData.Ae, s.spanData.mass, s.spanData.cy, s.Ixx(), s.spanData.Rxx,
                                s.basicData.Zxx, s.spanData.Zmax, s.spanData.Zexx, s.spanData.Iyy, s.spanData.ryy,
                                s.spanData.Zyy, s.spanData.Jxy, s.spanData.Sxx, s.spanData.Syy}) ||
      !(D > 0) || !(Ae > 0) || !(ce > 0) || !(de - ce > 0)) {
    span_feature::HaltSectionChange(QStringLiteral("An error has occured while calculating the 'cope' properties for ") +
                                    (steelMaterial() ? steelMaterial()->name() : QString()));
    // Nothing has been written to the target yet, so it keeps the section it came with.
    return;
  }
  // From here on no step can fail, so the record receives a complete set of values.
  target.basicData.Depth = s.basicData.Depth;
  target.basicData.CSA = s.basicData.CSA;
  target.spanData.CSA = target.basicData.CSA;
  target.spanData.Ae = s.spanData.Ae;
  target.spanData.mass = s.spanData.mass;
  target.spanData.cy = s.spanData.cy;
  target.setIxx(s.Ixx());
  target.spanData.Rxx = s.spanData.Rxx;
  target.basicData.Zxx = s.basicData.Zxx;
  target.spanData.Zmax = s.spanData.Zmax;
  target.spanData.Zmin = s.spanData.Zmin;
  target.spanData.Zexx = s.spanData.Zexx;
  target.spanData.Iyy = s.spanData.Iyy;
  target.spanData.ryy = s.spanData.ryy;
  target.spanData.Zyy = s.spanData.Zyy;
  target.spanData.Jxy = s.spanData.Jxy;
  target.spanData.Iw = s.spanData.Iw;
  target.spanData.Sxx = s.spanData.Sxx;
  target.spanData.Syy = s.spanData.Syy;
  // A coped I-section is a tee; stiffeners make a tee or an angle whole again.
  if (n == 0 && (type == UB || type == UC))
    target.spanData.TypeOfSteel = IT;
  else if (n > 0 && (type == EA || type == IT || type == UA))
    target.spanData.TypeOfSteel = UB;
  else if (n > 0 && type == MSF)
    target.spanData.TypeOfSteel = IT;
}

// ---- material choice ----

void VeskCompCopeClass::GetValidationText(QString& text) const {
  using span_feature::Outside;
  using span_feature::RangeText;
  // An empty text means the cope is accepted; the first rule broken supplies the message.
  text.clear();
  const VeskCompCopeSaveDataType& c = copeData;
  // A cope that is not applied is not checked, so its stored values may lie outside the ranges.
  if (!c.Apply) return;
  if (concreteCope()) {
    // No section rule exists for a cut concrete section.
    text = QStringLiteral("A cope can not be applied to a concrete section.");
    return;
  }
  if (c.ApplyWebStiffner) {
    // The material is checked just for a cope with stiffeners, because they are the part made of
    // it.
    VeskCommonMaterialSetClass::GetValidationText(text);
    if (!text.isEmpty()) return;
    const SteelType stiffener = steelMaterial() ? steelMaterial()->typeOfSteel() : NotDef;
    // Angle sections are refused on top; they may still be used on the left or right side.
    if (!isTimber() && (stiffener == EA || stiffener == UA) && c.WebStiffnerTop) {
      text = QStringLiteral("The selected web stiffener material can not be applied on top.");
      return;
    }
  }
  const double sd = GetSectionDepth();
  // With the minimum at or above the section depth no start depth could fit, so this is reported
  // before the single ranges. A minimum of 35 refuses a section 35 deep.
  if (startDepthMin() >= sd) {
    text = QStringLiteral("The value for Cross section depth (") + QString::number(std::trunc(sd)) +
           QStringLiteral(") must be greater than minimum start depth allowed (") +
           QString::number(std::trunc(startDepthMin())) + QStringLiteral(").") + QStringLiteral("\r\n") +
           QStringLiteral("(You can NOT apply ") + caption() + QStringLiteral(" for selected cross section size.)");
    return;
  }
  const QString start = QStringLiteral("Start depth"), end = QStringLiteral("end depth");
  // The outer depth, start for a left cope and end for a right one, is checked before the other,
  // whose minimum may depend on it. The inner depth is checked just without a crop angle, which
  // otherwise derives it. Outside also reports a NaN.
  if (Outside(c.UserLength, userLengthMin(), userLengthMax()))
    text = RangeText(QStringLiteral("Length"), userLengthMin(), userLengthMax());
  else if (leftCope() && Outside(c.StartDepth, startDepthMin(), startDepthMax()))
    text = RangeText(start, startDepthMin(), startDepthMax());
  else if (!leftCope() && Outside(c.EndDepth, endDepthMin(), endDepthMax()))
    text = RangeText(end, endDepthMin(), endDepthMax());
  else if (c.ApplyCropAngle && Outside(c.CropAngle, 0, 60))
    text = RangeText(QStringLiteral("Crop angle"), 0, 60);
  else if (!c.ApplyCropAngle && leftCope() && Outside(c.EndDepth, endDepthMin(), endDepthMax()))
    text = RangeText(end, endDepthMin(), endDepthMax());
  else if (!c.ApplyCropAngle && !leftCope() && Outside(c.StartDepth, startDepthMin(), startDepthMax()))
    text = RangeText(start, startDepthMin(), startDepthMax());
  else if (Outside(c.Segments, 1, 8))
    text = RangeText(QStringLiteral("Segments"), 1, 8);
  else if (c.ApplyWebStiffner && Outside(c.Extension, extensionMin(), extensionMax()))
    text = RangeText(QStringLiteral("Extension"), extensionMin(), extensionMax());
}

// A cope without stiffeners needs no library material.
bool VeskCompCopeClass::hasMissingData() const {
  return copeData.ApplyWebStiffner && VeskCommonMaterialSetClass::hasMissingData();
}

bool VeskCompCopeClass::HasSameMissingTimberData(const VeskCommonMaterialSetClass& other) const {
  // Leftover material data of a cope without stiffeners does not count as a match, and the same
  // holds for the steel and replacement tests below.
  return copeData.ApplyWebStiffner && VeskCommonMaterialSetClass::HasSameMissingTimberData(other);
}

bool VeskCompCopeClass::HasSameMissingSteelData(const VeskCommonMaterialSetClass& other) const {
  return copeData.ApplyWebStiffner && VeskCommonMaterialSetClass::HasSameMissingSteelData(other);
}

bool VeskCompCopeClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                  const ReplaceMaterialDataRecord& record) const {
  return copeData.ApplyWebStiffner && VeskCommonMaterialSetClass::HasSameDataForReplacement(set, record);
}

TimberMaterialClass* VeskCompCopeClass::GetFirstTimberMaterial() const {
  return FirstTimberMaterialOf({CST, GLB, LVL, MIB, MIBCST, SST});
}

SteelMaterialClass* VeskCompCopeClass::GetFirstSteelMaterial() const { return FirstSteelMaterialOf({EA, UA, MSF}); }

IVeskMaterialLibraries* VeskCompCopeClass::GetModelMaterialCollection() const {
  return FindModelMaterialCollection(this);
}

void VeskCompCopeClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                DefaultMaterialDataRecord& record) const {
  // Missing settings or missing material data end in a null role being handed on, not in a
  // dereference.
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  RoleDefaultNames(m ? m->copeMaterial() : nullptr, spanMaterialType() == smt_Timber, record);
}

bool VeskCompCopeClass::HasSameMaterial(const IVeskCompCope& other) const {
  // Another implementation of the interface has no material set to compare and counts as
  // different.
  const auto* o = dynamic_cast<const VeskCompCopeClass*>(&other);
  return o && VeskCommonMaterialSetClass::HasSameMaterial(*o);
}

bool VeskCompCopeClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& text,
                                        bool showError) {
  // The helper calls the base check by its qualified name, so the call does not dispatch back to
  // this override.
  return span_feature::ValidateFeatureChoice(*this, cope_data::kCopeCheckCode, owner, settings, text, showError);
}

// ---- persistence ----

void VeskCompCopeClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonMaterialSetClass::SaveIt(stream);
  // The cope's record comes after the material choice, and RestoreIt reads them in the same order.
  WriteSaveRecord(stream, copeData);
}

void VeskCompCopeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialSetClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, copeData, "VeskCompCopeClass");
}

void VeskCompCopeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialSetClass::SaveXMLAttributes(attributes);
  VeskCompCopeSaveDataTypeFields().SaveAttributes(&copeData, attributes);
}

void VeskCompCopeClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table is tried first; a name it does not take goes to the material choice.
  if (!VeskCompCopeSaveDataTypeFields().RestoreAttribute(&copeData, name, value))
    VeskCommonMaterialSetClass::RestoreAttribute(name, value);
}

void VeskCompCopeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonMaterialSetClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompCopeClass*>(target);
  if (!to || to == this) return;
  // The setters do no range check, so the order of these calls does not affect the stored values.
  // Equal fields leave the target unmarked, and reals that differ by 1e-6 or less are not carried
  // over.
  to->setApply(apply());
  to->setApplyOnTop(applyOnTop());
  to->setApplyWebStiffner(applyWebStiffner());
  to->setWebStiffnerLeft(webStiffnerLeft());
  to->setWebStiffnerRight(webStiffnerRight());
  to->setWebStiffnerTop(webStiffnerTop());
  to->setApplyCropAngle(applyCropAngle());
  to->setUserLength(userLength());
  to->setStartDepth(startDepth());
  to->setEndDepth(endDepth());
  to->setExtension(extension());
  to->setCropAngle(cropAngle());
  to->setSegments(segments());
}

// ---- the kinds of section ----

namespace cope_data {

// Returns 0 for a cope outside a section, and for a steel one whose section has no size yet.
double CopeSectionDepth(const VeskObjectClass& cope, SpanMaterialTypeSet family) {
  const IVeskCompSpanSection* s = span_feature::OwnerSection(&cope);
  if (!s) return 0;
  switch (family) {
    case smt_Timber:
      return s->timberSectionDepth();
    case smt_Steel:
      return s->hasSteelSize() ? s->steelSizeDepth() : 0;
    default:
      return s->concreteSectionDepth();
  }
}

double CopeFlangeThickness(const VeskObjectClass& cope, SpanMaterialTypeSet family) {
  const IVeskCompSpanSection* s = span_feature::OwnerSection(&cope);
  // Flats have no flange, so they give 0 like timber and concrete.
  if (!s || family != smt_Steel || !s->hasSteelSize() || s->steelSizeType() == MSF) return 0;
  return s->steelSizeFlangeThickness();
}

}  // namespace cope_data

// Generates one concrete class for a side and a material family. Concrete copes report steel as
// their material type, so concreteCope is what tells them apart, and they run no section rule. For
// steel inside a span the inner depth may not be less than the outer one: a left cope with a start
// depth of 200 needs an end depth of at least 200, and a right cope has the same rule the other
// way round. Other cases use the limits of the base class.
#define VESK_COPE_KIND_IMPL(Name, Base, Family)                                                          \
  VESK_CLASS_IMPL(Name, Base)                                                                            \
  Name::Name(VeskObjectClass* parent) : Base(parent) {                                                   \
    setData.SpanMaterialType = Family == smt_Timber ? smt_Timber : smt_Steel;                            \
  }                                                                                                      \
  double Name::GetSectionDepth() const { return cope_data::CopeSectionDepth(*this, Family); }            \
  double Name::GetFlangeThickness() const { return cope_data::CopeFlangeThickness(*this, Family); }      \
  void Name::UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& span, double distance) const { \
    if (Family == smt_Timber) TimberSection(span, axis, distance);                                       \
    if (Family == smt_Steel) SteelSection(span, distance);                                               \
  }                                                                                                      \
  SpanMaterialTypeSet Name::spanMaterialType() const {                                                   \
    return Family == smt_Timber ? Base::spanMaterialType() : smt_Steel;                                  \
  }                                                                                                      \
  double Name::startDepthMin() const {                                                                   \
    if (Family != smt_Steel || !span_feature::OwnerSpan(this)) return Base::startDepthMin();             \
    return leftCope() ? minSteelStartDepth() : std::max(double(copeData.EndDepth), minSteelEndDepth());          \
  }                                                                                                      \
  double Name::endDepthMin() const {                                                                     \
    if (Family != smt_Steel || !span_feature::OwnerSpan(this)) return Base::endDepthMin();               \
    return leftCope() ? std::max(double(copeData.StartDepth), minSteelEndDepth()) : minSteelEndDepth();          \
  }                                                                                                      \
  bool Name::concreteCope() const { return Family == smt_Concrete; }

// The base given here decides which end is the outer one and must match the side of the class.
VESK_COPE_KIND_IMPL(VeskCompSteelCopeLeftClass, VeskCompCopeLeftClass, smt_Steel)
VESK_COPE_KIND_IMPL(VeskCompSteelCopeRightClass, VeskCompCopeRightClass, smt_Steel)
VESK_COPE_KIND_IMPL(VeskCompTimberCopeLeftClass, VeskCompCopeLeftClass, smt_Timber)
VESK_COPE_KIND_IMPL(VeskCompTimberCopeRightClass, VeskCompCopeRightClass, smt_Timber)
VESK_COPE_KIND_IMPL(VeskCompConcreteCopeLeftClass, VeskCompCopeLeftClass, smt_Concrete)
VESK_COPE_KIND_IMPL(VeskCompConcreteCopeRightClass, VeskCompCopeRightClass, smt_Concrete)

#undef VESK_COPE_KIND_IMPL
