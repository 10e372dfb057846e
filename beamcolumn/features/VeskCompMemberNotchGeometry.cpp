// Where a notch lies and how deep it cuts, the check of its entries, and
// the section it leaves for the calculation.
#include <algorithm>
#include <cmath>

#include "SpanFeatureSupport.h"
#include "SpanMaterialData.h"
#include "TimberSectionProperties.h"
#include "VeskCompMemberNotch.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"

namespace notch_geometry {

// The result may be null, so callers in this file test it, or test canApply() first, which is true
// only when a host was found. Keep one of those two checks in front of any new dereference.
const IVeskCompMemberNotches* NotchHost(const VeskObjectClass* notch) {
  return FindCompAncestor<const IVeskCompMemberNotches>(notch);
}

// a / b, or 0 where b vanishes.
double NotchRatio(double a, double b) { return std::fabs(b) < 1e-12 ? 0 : a / b; }

// Fifteen significant digits show a limit such as 66.5 as typed, without binary rounding noise.
QString NotchNumber(double v) { return QString::number(v, 'g', 15); }
// Cutting the fraction off keeps a printed upper limit from exceeding the real one: 66.67 is shown
// as 66, which passes the check, whereas 67 would fail it.
QString NotchWhole(double v) { return QString::number(std::trunc(v), 'g', 15); }

const QString kNotchCRLF = QStringLiteral("\r\n");

// Written as a negated "inside" test so that NaN counts as outside; testing v < low || v > high
// would let it through. Both limits are themselves accepted. If high is below low, as when the
// maximum depth is 0 and low is 1, no value passes.
bool NotchOutside(double v, double low, double high) { return !(v >= low && v <= high); }

}  // namespace notch_geometry

using notch_geometry::NotchHost;
using notch_geometry::NotchRatio;

bool VeskCompMemberNotchClass::canApply() const {
  const IVeskCompMemberNotches* host = NotchHost(this);
  return host && host->canApplyNotch();
}

// Without a host the pitch reads as 0, so sines vanish and cosines are 1 in the formulas below.
// The methods that divide by the sine therefore need their own guard.
double VeskCompMemberNotchClass::pitch() const {
  const IVeskCompMemberNotches* host = NotchHost(this);
  return host ? host->pitch() : 0;
}

// A depth of 0 stands for "no notch can be applied". It carries into maximumDepth(), whose 0 then
// makes the depth checks against a minimum of 1 fail.
double VeskCompMemberNotchClass::GetSectionDepth() const {
  return canApply() ? NotchHost(this)->notchSectionDepth() : 0;
}

// With a depthFactor() of 3, a section 240 deep allows a cut of 80.
double VeskCompMemberNotchClass::maximumDepth() const { return GetSectionDepth() / depthFactor(); }

// Measured square to the member. Other types use the entered Depth directly, even without a host;
// a birdsmouth derives it from whichever of ratio, depth or length defines it. For length at pitch
// 30, a seat of 100 cuts 100 * sin 30 = 50 deep. The absolute value keeps the depth positive for a
// falling member.
double VeskCompMemberNotchClass::notchDepth() const {
  const VeskCompMemberNotchSaveDataType& n = notchData;
  if (!isBirdsmouth()) return n.Depth;
  if (!canApply()) return 0;
  switch (n.DefinitionType) {
    case ndt_Ratio:
      return GetSectionDepth() * n.Ratio;
    case ndt_Depth:
      return n.Depth;
    case ndt_Length:
      return std::fabs(SinDeg(pitch()) * n.UserLength);
  }
  return 0;
}

// The same cut measured vertically instead of square to the member: 50 deep at pitch 30 gives 50 /
// cos 30 = 57.7. NotchRatio turns a vertical member, where the cosine vanishes, into 0.
double VeskCompMemberNotchClass::notchCutDepth() const {
  return canApply() ? NotchRatio(notchDepth(), CosDeg(pitch())) : 0;
}

double VeskCompMemberNotchClass::notchLength() const {
  const VeskCompMemberNotchSaveDataType& n = notchData;
  switch (n.NotchType) {
    case nt_Circle:
      return n.Diameter;
    case nt_Rectangle:
    case nt_Taper:
      return n.UserLength;
    default:
      break;
  }
  // Only a birdsmouth gets here. On a flat member its seat would be infinitely long, so the length
  // is 0, even where the user entered one.
  const double sinP = SinDeg(pitch());
  if (!canApply() || std::fabs(sinP) <= 1e-6) return 0;
  // The seat of a cut d deep square to a member pitched at P is d / sin P
  // long, whichever way the size is given.
  switch (n.DefinitionType) {
    case ndt_Ratio:
      return std::fabs(GetSectionDepth() * n.Ratio / sinP);
    case ndt_Depth:
      return std::fabs(n.Depth / sinP);
    case ndt_Length:
      return n.UserLength;
  }
  return 0;
}

// The stretch the notch takes up along the member's edge. A birdsmouth's level seat and plumb cut
// meet at a right angle with the member's edge as hypotenuse, so a seat of 100 at pitch 30 takes
// 100 / cos 30 = 115.5. The other types are already measured along the member.
double VeskCompMemberNotchClass::notchBase() const {
  return isBirdsmouth() ? NotchRatio(notchLength(), CosDeg(pitch())) : notchLength();
}

double VeskCompMemberNotchClass::FindNotchDepthForLength(double length) const {
  return isBirdsmouth() && canApply() ? std::fabs(SinDeg(pitch()) * length) : 0;
}

// Inverse of FindNotchDepthForLength: a depth of 50 at pitch 30 needs a seat of 100. Where no seat
// can be worked out the answer is 5000, the longest length the validation accepts.
double VeskCompMemberNotchClass::FindNotchLengthForDepth(double depth) const {
  const double sinP = SinDeg(pitch());
  if (!isBirdsmouth() || !canApply() || std::fabs(pitch()) <= 1e-6 || std::fabs(sinP) < 1e-12) return 5000;
  return std::fabs(depth / sinP);
}

double VeskCompMemberNotchClass::FindNotchLengthForRatio() const {
  return FindNotchLengthForDepth(GetSectionDepth() * notchData.Ratio);
}

// Despite its name it takes no length: it gives the ratio at which the seat reaches the 5000
// limit. At pitch 0.5 and depth 240 that is 0.0087 * 5000 / 240 = 0.18, which the validation
// message multiplies by 100 and shows as 18.
double VeskCompMemberNotchClass::FindNotchRatioForLength() const {
  const double D = GetSectionDepth();
  if (!isBirdsmouth() || !canApply() || std::fabs(pitch()) <= 1e-6 || D <= 0) return 33;
  return std::fabs(SinDeg(pitch()) * 5000 / D);
}

// The host evaluates the text. An infinite or NaN result becomes 0 here, so it cannot spread into
// the positions computed from it.
double VeskCompMemberNotchClass::GetLocationFromString(const QString& text) const {
  const IVeskCompMemberNotches* host = NotchHost(this);
  if (!host) return 0;
  const double v = host->EvaluateNotchLocation(text);
  return std::isfinite(v) ? v : 0;
}

// With OtherSide set the entry counts from the far end: 1500 on a member 6000 long lies at 4500.
// Alignment and conversion to a distance along the member come later, in notchLocation().
double VeskCompMemberNotchClass::location() const {
  const double v = GetLocationFromString(locationStr());
  if (!notchData.OtherSide) return v;
  const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
  return (member ? member->memberLength() : 0) - v;
}

double VeskCompMemberNotchClass::notchLocation() const {
  if (!canApply()) return 0;
  const IVeskCompMemberNotches* host = NotchHost(this);
  if (isBirdsmouth()) {
    // The SupportNumber-th support that is not free.
    int count = 0;
    // Free supports are skipped without being counted, so the number refers to supported points
    // only. With a free end first, number 1 is the second entry in the list. A number that matches
    // nothing yields 0.
    for (const VeskCompNotchSupport& s : host->notchSupports(false))
      if (!s.free && ++count == notchData.SupportNumber) return s.distance;
    return 0;
  }
  const double w = notchData.NotchType == nt_Circle ? notchData.Diameter : notchData.UserLength;
  // The result is the middle of the notch. Left alignment means the entry marks the left end, so
  // half the width is added: an entry of 1000 with a width of 200 gives 1100. Right alignment
  // gives 900.
  double at = location();
  if (notchData.HAlignement == ha_Left)
    at += w / 2;
  else if (notchData.HAlignement == ha_Right)
    at -= w / 2;
  // A horizontal measure turned into one along the member.
  if (!notchData.LocationAlong) at = NotchRatio(at, CosDeg(pitch()));
  return at;
}

// Moves a birdsmouth from the support's centre so that its base ends at the edge of the bearing.
// Rising member, notch on top, support at 3000, base 116, right bearing length 45: the middle goes
// to 3000 - 58 + 45 = 2987, and the right end to 3045. A falling pitch or a notch on the underside
// swaps the edge used. Without a matching bearing the support's own position stands.
double VeskCompMemberNotchClass::actualLocation() const {
  const double a = notchLocation();
  if (!isBirdsmouth() || !canApply()) return a;
  VeskCompNotchBearing up, down;
  if (!NotchHost(this)->NotchBearingsAt(a, up, down)) return a;
  const double b = notchBase();
  const double P = pitch();
  // The end of the seat sits on the bearing's edge.
  if (notchData.ApplyOnTop && up.apply) return P > 0 ? a - b / 2 + up.rightLength : a + b / 2 - up.leftLength;
  if (!notchData.ApplyOnTop && down.apply)
    return P > 0 ? a + b / 2 - down.leftLength : a - b / 2 + down.rightLength;
  return a;
}

bool VeskCompMemberNotchClass::IsNotchOnDistance(double distance) const {
  return startLocation() <= distance && distance <= endLocation();
}

// Circle, rectangle and taper count with their full Depth over the whole stretch, so their outline
// plays no part in the calculation. Both ends belong to the notch.
double VeskCompMemberNotchClass::NotchDepthOnDistance(double x) const {
  const double start = startLocation(), end = endLocation();
  if (x < start || x > end) return 0;
  if (!isBirdsmouth()) return notchData.Depth;
  const double run = end - start;
  if (notchLength() <= 0 || run <= 0) return 0;
  // The seat runs from the plumb cut to nothing over the whole stretch.
  return pitch() <= 0 ? (x - start) * notchDepth() / run : (end - x) * notchDepth() / run;
}

// At least twice the section depth, and more when the notch is wide: depth 240 gives 480 for a
// notch of 100, but 540 for one of 300.
double VeskCompMemberNotchClass::GetDetailLength() const {
  if (!canApply()) return 0;
  const double D = GetSectionDepth();
  const double w = notchData.NotchType == nt_Circle ? notchData.Diameter : notchLength();
  return std::max(2 * D, D + w);
}

TVeskRectF VeskCompMemberNotchClass::boundingRect() const {
  if (!canApply()) return VeskObjectClass::boundingRect();
  const IVeskCompMemberNotches* host = NotchHost(this);
  // A column's angle is taken from the upright, so one at pitch 90 is drawn unrotated.
  const double angle = host->isColumn() ? pitch() - 90 : pitch();
  const double L = GetDetailLength(), D = GetSectionDepth();
  const double c = CosDeg(angle), s = SinDeg(angle);
  double left = 0, right = 0, low = 0, high = 0;
  // Rotates the four corners of the detail about the origin and keeps the extremes. Starting the
  // extremes at 0 is sound because the origin is itself one of the corners.
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {L, 0.0}, {L, D}, {0.0, D}}) {
    const double X = x * c - y * s, Y = x * s + y * c;
    left = std::min(left, X);
    right = std::max(right, X);
    low = std::min(low, Y);
    high = std::max(high, Y);
  }
  TVeskRectF r;
  r.Create(float(left), float(high), float(right), float(low));
  return r;
}

// ---- validation ----

QString VeskCompMemberNotchClass::GetValidationText() const {
  using namespace notch_geometry;
  // Returns the text of the first rule broken, or an empty string if the entries hold. Checks of
  // the type's own sizes come first, since later ones lean on them: location, wall stud factors
  // and segments are looked at only when the sizes pass.
  const VeskCompMemberNotchSaveDataType& n = notchData;
  const IVeskCompMemberNotches* host = NotchHost(this);
  const QString N = NotchTypeDisplayName(n.NotchType);
  const QString one = QStringLiteral("1");
  const QString maxLength = QStringLiteral("5000");
  const auto depthTooDeep = [&]() {
    return span_feature::RangeText(QStringLiteral("Depth"), one, NotchWhole(maximumDepth())) + kNotchCRLF +
           QStringLiteral("The maximum depth of notch can only be 1/") + NotchNumber(depthFactor()) +
           QStringLiteral(" of the total depth.");
  };
  QString m;
  switch (n.NotchType) {
    case nt_Birdsmouth: {
      // This return also guarantees a host for the rest of the case, which dereferences it without
      // another test.
      if (!host || host->numberOfXSpans() <= 1)
        return QStringLiteral("To apply ") + N + QStringLiteral(" type Notch, the Member must have more than 1 span.");
      // The seat formulas divide by the sine of the pitch, so a flat member is turned away before
      // they are used.
      if (std::fabs(pitch()) < 1e-6)
        return QStringLiteral("To apply ") + N + QStringLiteral(" type Notch, the Member pitch must be <> 0.");
      if (n.DefinitionType == ndt_Ratio) {
        const double L = FindNotchLengthForRatio();
        // The ratio is stored as a fraction but shown in percent, hence 0.33 in the test and 33 in
        // the text.
        if (NotchOutside(n.Ratio, 0, 0.33))
          m = span_feature::RangeText(QStringLiteral("Ratio"), QStringLiteral("0"), QStringLiteral("33"));
        else if (NotchOutside(L, 1, 5000))
          m = span_feature::RangeText(QStringLiteral("Ratio"), QStringLiteral("0"), NotchWhole(100 * FindNotchRatioForLength())) +
              kNotchCRLF + QStringLiteral("(Length for current Ratio is greater than maximum allowed (") + maxLength +
              QStringLiteral(").)");
      } else if (n.DefinitionType == ndt_Depth) {
        if (NotchOutside(n.Depth, 1, maximumDepth()))
          m = depthTooDeep();
        else if (NotchOutside(FindNotchLengthForDepth(n.Depth), 1, 5000))
          m = span_feature::RangeText(QStringLiteral("Depth"), one, NotchWhole(FindNotchDepthForLength(5000))) + kNotchCRLF +
              QStringLiteral("(Length for current Depth is greater than maximum allowed (") + maxLength +
              QStringLiteral(").)");
      } else {
        if (NotchOutside(n.UserLength, 1, 5000))
          m = span_feature::RangeText(QStringLiteral("Length"), one, maxLength);
        else if (NotchOutside(FindNotchDepthForLength(n.UserLength), 1, maximumDepth()))
          m = span_feature::RangeText(QStringLiteral("Length"), one, NotchWhole(FindNotchLengthForDepth(maximumDepth()))) +
              kNotchCRLF + QStringLiteral("(Depth for current Length is greater than maximum allowed (") +
              NotchWhole(maximumDepth()) + QStringLiteral(").)");
      }
      if (!m.isEmpty()) return m;
      const QList<VeskCompNotchSupport> supports = host->notchSupports(true);
      const int count = int(supports.size());
      const bool firstFree = count > 0 && supports.first().free;
      const bool lastFree = count > 0 && supports.last().free;
      // Numbers count supported points only, as in notchLocation(). Four supports with none free
      // allow 2 to 3, leaving out both ends; with both ends free, the two inner ones are numbered
      // 1 and 2. Three supports with none free leave just number 2, which the message words as
      // "equal to".
      const int lo = firstFree ? 1 : 2;
      const int hi = firstFree && lastFree ? count - 2 : count - 1;
      if (n.SupportNumber < lo || n.SupportNumber > hi) {
        m = QStringLiteral("The support is not valid.") + kNotchCRLF;
        if (lo == hi)
          m += QStringLiteral("The support number must be equal to ") + QString::number(lo) + QStringLiteral(".");
        else
          m += QStringLiteral("The support number must be between ") + QString::number(lo) + QStringLiteral(" and ") +
               QString::number(hi) + QStringLiteral(".");
      }
      break;
    }
    case nt_Circle:
      if (NotchOutside(n.Depth, 1, maximumDepth()))
        m = span_feature::RangeText(QStringLiteral("Notrch Depth"), one, NotchWhole(maximumDepth())) + kNotchCRLF +
            QStringLiteral("The maximum depth of notch can only be 1/") + NotchNumber(depthFactor()) +
            QStringLiteral(" of the total depth.");
      else if (NotchOutside(n.Diameter, 1, maximumDepth()))
        m = span_feature::RangeText(QStringLiteral("notch Diameter"), one, NotchWhole(maximumDepth())) + kNotchCRLF +
            QStringLiteral("The maximum Diameter of notch can only be 1/") + NotchNumber(depthFactor()) +
            QStringLiteral(" of the total depth.");
      break;
    case nt_Rectangle:
    case nt_Taper:
      if (NotchOutside(n.Depth, 1, maximumDepth()))
        m = depthTooDeep();
      else if (NotchOutside(n.UserLength, 1, 5000))
        m = span_feature::RangeText(QStringLiteral("Length"), one, maxLength);
      else if (n.NotchType == nt_Taper && NotchOutside(n.UserLength, n.Inside, 5000))
        m = span_feature::RangeText(QStringLiteral("Length"), NotchNumber(n.Inside), maxLength) + kNotchCRLF +
            QStringLiteral("The Length of notch can only be greater or equal to the notch Inside Length.");
      else if (n.NotchType == nt_Taper && NotchOutside(n.Inside, 1, 5000))
        m = span_feature::RangeText(QStringLiteral("Inside Length"), one, maxLength);
      break;
  }
  if (!m.isEmpty()) return m;
  if (!isBirdsmouth()) {
    const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
    // The limit must be in the same measure as the entry: member length for a location along it,
    // base length for a horizontal one. Without a member or host the limit is 0.
    const double L = n.LocationAlong ? (member ? member->memberLength() : 0) : (host ? host->baseLength() : 0);
    if (NotchOutside(location(), 0, L))
      return span_feature::RangeText(QStringLiteral("Location"), QStringLiteral("0"), NotchNumber(L)) + kNotchCRLF +
             (n.LocationAlong ? QStringLiteral("The maximum Location of notch can only be total length of member.")
                              : QStringLiteral("The maximum Location of notch can only be total base length of member."));
  }
  if (n.IsWallStud) {
    const struct {
      const char* name;
      double value;
    } factors[] = {{"Ex", n.Ex}, {"Fbx", n.Fbx}, {"Fcx", n.Fcx}, {"Ftx", n.Ftx}};
    for (const auto& f : factors)
      if (NotchOutside(f.value, 0.5, 1))
        return span_feature::RangeText(QLatin1String(f.name), QStringLiteral("0.5"), QStringLiteral("1"));
  }
  if ((n.NotchType == nt_Rectangle || n.NotchType == nt_Taper) && NotchOutside(n.Segments, 1, 8))
    return span_feature::RangeText(QStringLiteral("Segments"), one, QStringLiteral("8"));
  return QString();
}

// The result does not depend on showError, which only decides whether the user sees the message.
bool VeskCompMemberNotchClass::Validate(bool showError) const {
  const QString message = GetValidationText();
  if (message.isEmpty()) return true;
  if (showError) {
    const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
    ShowMessageNoDimmer((member ? member->markName() : QString()) + QStringLiteral(" - Member notch '") + name() +
                        QStringLiteral("' - ") + message);
  }
  return false;
}

// ---- section change ----

void VeskCompMemberNotchClass::UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& s,
                                                        double distance) const {
  // The cut varies along a birdsmouth, so the section is worked out anew for the distance asked
  // for.
  const double a = NotchDepthOnDistance(distance);
  // Outside the notch the span's own values hold.
  if (!(a > 0)) return;
  // About Y the record's width is the member's depth the notch cuts.
  const bool yAxis = axis == lat_YAxis;
  const double left = (yAxis ? s.spanData.EffectiveWidth : s.spanData.EffectiveDepth) - a;
  const double across = yAxis ? s.spanData.EffectiveDepth : s.spanData.EffectiveWidth;
  // The stiffnesses below are derived from the section this call sets, so it must come first. If
  // it refuses the remaining size, the calculation is halted and the stiffnesses are left alone.
  if (!span_feature::SetCutTimberSection(s, axis, left, across)) {
    span_feature::HaltSectionChange(QStringLiteral("The notch '") + actualNotchLabel() +
                                    QStringLiteral("' leaves no section to calculate."));
    return;
  }
  s.basicData.EIxx = s.Ixx() * s.basicData.YMod;
  s.spanData.EIyy = s.basicData.YMod * s.spanData.Iyy;
  // G = E / 15 for timber; the net rectangle's torsion constant.
  const double d = s.spanData.d;
  // The net width is recovered as area over depth: 7200 / 160 = 45. A depth of 0 gives a width of
  // 0 instead of a division by zero.
  s.spanData.GJxx = s.basicData.YMod / 15 * RectangularTorsionConstant(d > 0 ? s.basicData.CSA / d : 0, d);
}
