/*
 * Holds the shape data of a tapered, curved or pitched span and works out end heights, range
 * messages and bending capacity from it. The values sit in one record, curvedBeamData; the setters
 * mark the object modified and due for calculation when a value changes, while loading writes the
 * record directly. UseStartHeight tells which end height is given, and the tapered shapes derive
 * the other from the pitch and the first span of the owning member. GetMomentCapacity needs that
 * same span length, the section record passed in and the strength from
 * TensionPerpendicularStrength.
 */
#include "CurvedBeamData.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <initializer_list>

#include "GradeProperties.h"
#include "SpanFeatureSupport.h"
#include "SpanMaterialData.h"
#include "TimberData.h"
#include "TimberGrade.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "VeskStream.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(CurvedBeamDataClass, VeskObjectClass)

std::span<const char* const> VeskEnumNames(CurvedBeamTypeSet) {
  // The order must follow the enumeration: a name's index is its value, and RestoreAttribute casts
  // the index it finds straight back, so "cbt_Curved" at index 3 becomes cbt_Curved.
  static const char* const names[] = {"cbt_None",          "cbt_Single",     "cbt_Double", "cbt_Curved",
                                      "cbt_CurvedTapered", "cbt_CurvedApex", "cbt_Pitched"};
  return names;
}

namespace curved_beam_data {

constexpr int kCurvedBeamCheckCode = 12;

// Differences up to a millionth count as no change, so 5000 and 5000.0000005 are the same. A
// comparison with NaN is false too, so the setters ignore a NaN input.
bool CurvedBeamRealDiffers(double a, double b) { return std::fabs(a - b) > 1e-6; }

// Inside [low, high]; a value that is not a number lies in no range.
bool CurvedBeamInRange(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace curved_beam_data

CurvedBeamDataClass::CurvedBeamDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  CurvedBeamDataSaveDataTypeFields().ResetToDefaults(&curvedBeamData);
}

// ---- writers ----

void CurvedBeamDataClass::setCurvedBeamType(CurvedBeamTypeSet value) {
  if (value == curvedBeamData.CurvedBeamType) return;
  curvedBeamData.CurvedBeamType = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setRadius(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.Radius)) return;
  curvedBeamData.Radius = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setTaperPitch(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.TaperPitch)) return;
  curvedBeamData.TaperPitch = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setDepthAtApex(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.DepthAtApex)) return;
  curvedBeamData.DepthAtApex = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setNumberOfSegments(std::int32_t value) {
  if (value == curvedBeamData.NumberOfSegments) return;
  curvedBeamData.NumberOfSegments = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setUseStartHeight(bool value) {
  // Flipping the flag only changes which height is read as given; both stored values stay, so
  // flipping it back brings the earlier one into use again.
  if (value == curvedBeamData.UseStartHeight) return;
  curvedBeamData.UseStartHeight = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setCurveLength(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.CurveLength)) return;
  curvedBeamData.CurveLength = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setStartHeight(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.StartHeight)) return;
  curvedBeamData.StartHeight = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setEndHeight(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.EndHeight)) return;
  curvedBeamData.EndHeight = value;
  SetModified();
  SetToCalculate();
}

// ---- derived heights ----

bool CurvedBeamDataClass::FirstSpanLength(double& length) const {
  // Spans count from 1. On failure the length is left untouched, so callers set it beforehand.
  const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
  if (!member || member->numberOfMemberSpans() < 1) return false;
  const IVeskCompMemberSpan* span = member->GetMemberSpan(1);
  if (!span) return false;
  length = span->spanLength();
  return true;
}

// At most one of endHeight() and startHeight() derives its result, because each does so only for
// the opposite state of the flag. Each starts from the other's stored field, so they never call
// each other.
double CurvedBeamDataClass::endHeight() const {
  const CurvedBeamDataSaveDataType& d = curvedBeamData;
  double length = 0;
  if (!d.UseStartHeight || !FirstSpanLength(length)) return d.EndHeight;
  // A single taper rises over the whole span, a double one to its middle.
  switch (d.CurvedBeamType) {
    case cbt_Single:
      // With a start of 300, a span of 6000 and a pitch of 5°, the rise is about 525 and the end
      // about 825; the double and pitched shapes rise half that, to about 562.
      return d.StartHeight + length * TanDeg(d.TaperPitch);
    case cbt_Double:
    case cbt_Pitched:
      return d.StartHeight + length * TanDeg(d.TaperPitch) / 2;
    default:
      return d.EndHeight;
  }
}

double CurvedBeamDataClass::startHeight() const {
  const CurvedBeamDataSaveDataType& d = curvedBeamData;
  double length = 0;
  if (d.UseStartHeight || !FirstSpanLength(length)) return d.StartHeight;
  switch (d.CurvedBeamType) {
    case cbt_Single:
      return d.EndHeight - length * TanDeg(d.TaperPitch);
    case cbt_Double:
    case cbt_Pitched:
      return d.EndHeight - length * TanDeg(d.TaperPitch) / 2;
    default:
      return d.StartHeight;
  }
}

// ---- validation ----

QString CurvedBeamDataClass::GetRangeMessage() const {
  using curved_beam_data::CurvedBeamInRange;
  // The checks run in a fixed order and the first failure is returned, so one message shows at a
  // time. Values the shape does not use are passed over: a radius out of range on a single taper
  // gives no message.
  const CurvedBeamDataSaveDataType& d = curvedBeamData;
  const CurvedBeamTypeSet t = d.CurvedBeamType;
  const auto is = [t](std::initializer_list<CurvedBeamTypeSet> shapes) {
    for (CurvedBeamTypeSet s : shapes)
      if (s == t) return true;
    return false;
  };
  if (is({cbt_Curved, cbt_CurvedTapered, cbt_CurvedApex, cbt_Pitched}) && !CurvedBeamInRange(d.Radius, 0, 1000000))
    return span_feature::RangeText(QStringLiteral("Radius thickness"), 0, 1000000);
  if (is({cbt_Single, cbt_Double, cbt_CurvedApex, cbt_Pitched}) && !CurvedBeamInRange(d.TaperPitch, 0, 10))
    return span_feature::RangeText(QStringLiteral("Pitch"), 0, 10);
  if (t != cbt_None && !CurvedBeamInRange(d.DepthAtApex, 45, 2000))
    return span_feature::RangeText(QStringLiteral("Depth at Ridge"), 45, 2000);
  if (t == cbt_Curved && !CurvedBeamInRange(d.NumberOfSegments, 1, 20))
    return span_feature::RangeText(QStringLiteral("Number Of Segments"), 1, 20);
  if (is({cbt_Single, cbt_Double, cbt_CurvedTapered, cbt_Pitched})) {
    // Only the height given is checked; the other is derived from it.
    if (d.UseStartHeight && !CurvedBeamInRange(d.StartHeight, 100, 1000))
      return span_feature::RangeText(QStringLiteral("Start Height"), 100, 1000);
    if (!d.UseStartHeight && !CurvedBeamInRange(d.EndHeight, 100, 1000))
      return span_feature::RangeText(QStringLiteral("End Height"), 100, 1000);
  }
  if (is({cbt_CurvedTapered, cbt_CurvedApex, cbt_Pitched}) && !CurvedBeamInRange(d.CurveLength, 0, 20000))
    return span_feature::RangeText(QStringLiteral("Curve Length"), 0, 20000);
  if (t == cbt_Curved) {
    // The capacity takes the arc of the first span on this radius: a chord
    // longer than the diameter has none.
    double length = 0;
    if (!FirstSpanLength(length)) length = 0;
    // A radius of exactly half the span passes, giving a half circle: a span of 6000 needs at
    // least 3000.
    if (d.Radius <= 0 || d.Radius < length / 2)
      return QStringLiteral("The value for Radius must be greater than 0 and at least half the span (") +
             QString::number(length / 2, 'g', 15) + QStringLiteral(").");
  }
  return QString();
}

bool CurvedBeamDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  using curved_beam_data::kCurvedBeamCheckCode;
  // The old code is cleared first, so a corrected input loses its earlier warning. On failure it
  // is registered even when showError is off, which silences only the message.
  InputValidationCodes.Exclude(kCurvedBeamCheckCode);
  const QString message = GetRangeMessage();
  if (message.isEmpty()) return true;
  if (showError) ShowTimberError(owner, settings, message);
  RegisterInputWarning(kCurvedBeamCheckCode);
  return false;
}

bool CurvedBeamDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  return ValidateAllData(owner, settings, showError);
}

// ---- moment capacity of a curved member ----

namespace curved_beam_data {

// Rows by segment angle (degrees): the first row whose angle exceeds the
// angle; beyond the last, the last.
constexpr double kCurveAngles[] = {0, 2.5, 5, 7.5, 10, 15, 20, 25, 30, 45};
// Both ratio lists hold depth over radius in ascending order, which the lookups rely on. A table
// column belongs to the ratio at the same index, and a row to the angle at that index in
// kCurveAngles.
constexpr double kCurveT1Ratios[] = {0, 0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50};
constexpr double kCurveT1[10][11] = {
    {1, 0.97, 0.95, 0.93, 0.9, 0.87, 0.85, 0.83, 0.82, 0.79, 0.76},
    {0.93, 0.925, 0.92, 0.9, 0.88, 0.865, 0.84, 0.825, 0.815, 0.78, 0.75},
    {0.86, 0.87, 0.88, 0.88, 0.88, 0.86, 0.84, 0.825, 0.815, 0.78, 0.75},
    {0.78, 0.81, 0.83, 0.84, 0.845, 0.84, 0.83, 0.825, 0.815, 0.78, 0.75},
    {0.71, 0.725, 0.755, 0.77, 0.78, 0.79, 0.79, 0.78, 0.77, 0.755, 0.735},
    {0.58, 0.61, 0.64, 0.66, 0.675, 0.69, 0.7, 0.7, 0.69, 0.68, 0.67},
    {0.45, 0.485, 0.52, 0.54, 0.57, 0.585, 0.6, 0.6, 0.6, 0.59, 0.58},
    {0.36, 0.38, 0.4, 0.425, 0.44, 0.46, 0.475, 0.48, 0.49, 0.495, 0.5},
    {0.28, 0.295, 0.315, 0.33, 0.35, 0.37, 0.38, 0.39, 0.4, 0.405, 0.41},
    {0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.195, 0.2, 0.2}};
constexpr double kCurveT2Ratios[] = {0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50};
constexpr double kCurveT2[10][9] = {{40, 27, 21, 16.5, 14, 12.2, 10.5, 8.5, 7.5},
                                    {36, 25.8, 20, 16.5, 14, 12.2, 10.5, 8.5, 7.5},
                                    {31, 23.5, 19, 16.5, 14, 12.2, 10.5, 8.5, 7.5},
                                    {26.5, 22, 18, 16, 14, 12.2, 10.5, 8.5, 7.5},
                                    {22.3, 19.4, 16.5, 14.5, 13, 12, 10.5, 8.5, 7.5},
                                    {17, 15.4, 14.5, 12.4, 11.5, 10, 8.7, 8, 7.2},
                                    {13, 12, 11, 10, 9.2, 8, 7.55, 7.4, 7.1},
                                    {9.3, 8.9, 8.2, 7.9, 7.5, 7.3, 7.1, 7, 7},
                                    {7, 6.9, 6.83, 6.47, 6, 5.7, 5.3, 5, 4.9},
                                    {3, 2.8, 2.72, 2.68, 2.6, 2.5, 2.49, 2.49, 2.49}};

// The comparison is strict, so a value equal to an entry moves on to the next: 10 among the angles
// gives index 5, the 15° row, and 50 gives 9, the last.
int CurveFirstAbove(std::span<const double> values, double x) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] > x) return int(i);
  return int(values.size()) - 1;
}

int CurveLastAtMost(std::span<const double> values, double x) {
  int found = 0;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] <= x) found = int(i);
  return found;
}

}  // namespace curved_beam_data

double CurvedBeamDataClass::TensionPerpendicularStrength() const {
  const auto* timber = dynamic_cast<const TimberDataClass*>(parent());
  if (!timber) timber = FindCompAncestor<const TimberDataClass>(this);
  const TimberGradeClass* grade = timber ? timber->materialGrade() : nullptr;
  if (!grade) return 0;
  const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
  const bool limitState = member && member->markDesignMethod() == dmt_LimitState;
  const GradePropertiesClass* set = limitState ? grade->limitStateSW() : grade->workingStress();
  return set ? set->Ftp() : 0;
}

// Three moments compete and the smallest governs: M1 comes from the bending strength Fb, M2 and M3
// from the tension strength Ftp. Lengths are in mm and strengths in MPa, so the products are in
// N·mm and the division by 1e6 gives kN·m.
double CurvedBeamDataClass::GetMomentCapacity(const SpanMaterialDataClass& span, double Fb) const {
  using namespace curved_beam_data;
  const CurvedBeamDataSaveDataType& c = curvedBeamData;
  if (c.CurvedBeamType != cbt_Curved) return 0;
  double L = 0;
  if (!FindCompAncestor<const IVeskCompMember>(this) || !FirstSpanLength(L)) return 0;
  const int n = c.NumberOfSegments;
  const double R = c.Radius;
  // One segment is no curve; the validation refuses a radius that is not
  // positive or shorter than half the chord, which has no arc.
  if (n <= 1 || R <= 0 || L <= 0 || L > 2 * R) return 0;
  const double D = span.basicData.Depth;
  const double Z = span.basicData.Zxx;
  const double A = span.basicData.CSA;
  const double Ftp = TensionPerpendicularStrength();
  // Half the chord over the radius is the sine of half the arc's angle. The check above keeps the
  // ratio at or below 1, where asin is defined. A span of 5000 on a radius of 5000 gives 0.5, so
  // theta is 60°, held in radians.
  const double theta = 2 * std::asin(L / (2 * R));
  const double Rc = R + D / 2;
  // The arc's angle shared among the segments, in degrees as in kCurveAngles: 60° in ten segments
  // is 6°, which selects the 7.5° row.
  const double phi = theta * 180 / (std::numbers::pi * n);
  const double rho = D / R;
  const double V = A * Rc * theta;
  // The form !(V > 0) also refuses a NaN volume, and a zero depth must stop here, before R / D
  // divides by it.
  if (!(V > 0) || D <= 0) return 0;
  // A size factor: a small volume does not raise the strength above its own.
  const double kv = std::min(1.0, 24 / std::pow(V, 0.2));
  // The two branches meet at 1 when R / D is 240; for a radius of 5000 and a depth of 300 the
  // factor is about 0.777.
  const double kc = R / D > 240 ? 1 : (R / D) / 1000 + 0.76;
  // Beyond the tables (segments of 45° or more, depth half the radius or
  // more) the last row and column serve.
  const int row = CurveFirstAbove(kCurveAngles, phi);
  // Between two columns t may rise or fall with the depth ratio: take the
  // smaller, as the first row above the angle takes the smaller.
  const int below = CurveLastAtMost(kCurveT1Ratios, rho);
  // With rho = 300 / 5000 = 0.06, below is the 0.05 column and above the 0.10 one, so the 7.5° row
  // offers 0.81 and 0.83 and t is 0.81. On an exact match or in the last column both indexes are
  // the same.
  const int above = below + 1 < int(std::size(kCurveT1Ratios)) && kCurveT1Ratios[below] < rho ? below + 1 : below;
  const double t = std::min(kCurveT1[row][below], kCurveT1[row][above]);
  // One column is enough here, since no row of this table rises with the depth ratio: the first
  // ratio above already gives the lower neighbour, 26.5 for 0.06 in the 7.5° row.
  const double r = kCurveT2[row][CurveFirstAbove(kCurveT2Ratios, rho)];
  const double M1 = t * kc * Fb * Z;
  const double M2 = 2.0 / 3.0 * A * Rc * kv * Ftp;
  const double M3 = kv * r * Ftp * Z;
  const double M = std::min({M1, M2, M3}) / 1e6;
  return std::isfinite(M) ? M : 0;
}

// ---- copy and persistence ----

void CurvedBeamDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<CurvedBeamDataClass*>(target);
  // Pasting onto itself must stop here, or the derived height would overwrite the stored one.
  if (!to || to == this) return;
  to->setCurvedBeamType(curvedBeamType());
  to->setRadius(radius());
  to->setTaperPitch(taperPitch());
  to->setDepthAtApex(depthAtApex());
  to->setNumberOfSegments(numberOfSegments());
  to->setUseStartHeight(useStartHeight());
  // As this span derives them: the target may lie in another member.
  to->setStartHeight(startHeight());
  to->setEndHeight(endHeight());
  to->setCurveLength(curveLength());
}

void CurvedBeamDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The base class part comes first here and in RestoreIt; the two orders must stay alike for the
  // stream to be read back.
  WriteSaveRecord(stream, curvedBeamData);
}

void CurvedBeamDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, curvedBeamData, "CurvedBeamDataClass");
}

void CurvedBeamDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  CurvedBeamDataSaveDataTypeFields().SaveAttributes(&curvedBeamData, attributes);
}

void CurvedBeamDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The shape is handled before the field table, because the table would keep the current value on
  // an unknown name instead of reporting it.
  if (VeskSameText(name, u"CurvedBeamType")) {
    // A shape this program does not know is an error, not the default shape.
    const int shape = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(CurvedBeamTypeSet{}));
    if (shape < 0) throw EConvertError(QStringLiteral("'%1' is not a valid curved beam type").arg(value));
    curvedBeamData.CurvedBeamType = CurvedBeamTypeSet(shape);
    return;
  }
  if (!CurvedBeamDataSaveDataTypeFields().RestoreAttribute(&curvedBeamData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
