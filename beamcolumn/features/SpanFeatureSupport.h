#pragma once
// What the features cut into or added to a span (haunches, copes) share:
// the span they lie on, its section, their field writers and the check of
// their material choice.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "SpanMaterialData.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCommonMaterialSet.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskInputCheck.h"

namespace span_feature {

inline const IVeskCompMemberSpan* OwnerSpan(const VeskObjectClass* feature) {
  return FindCompAncestor<const IVeskCompMemberSpan>(feature);
}

inline const IVeskCompSpanSection* OwnerSection(const VeskObjectClass* feature) {
  return FindCompAncestor<const IVeskCompSpanSection>(feature);
}

// Where the owning span lies along the member, and its length; the
// fallbacks outside a span.
inline double SpanIOnLength(const VeskObjectClass* feature) {
  const IVeskCompMemberSpan* span = OwnerSpan(feature);
  return span ? span->IOnLength() : 0;
}
inline double SpanJOnLength(const VeskObjectClass* feature) {
  const IVeskCompMemberSpan* span = OwnerSpan(feature);
  return span ? span->JOnLength() : 0;
}
inline double SpanLengthOr(const VeskObjectClass* feature, double outside) {
  const IVeskCompMemberSpan* span = OwnerSpan(feature);
  return span ? span->spanLength() : outside;
}

// A solid rectangle d deep and b wide as the working section: its design
// depth, area, moduli and second moments about both axes.
inline void SetRectangleSection(SpanMaterialDataClass& s, double d, double b) {
  s.spanData.d = d;
  s.basicData.CSA = d * b;
  s.basicData.Zxx = b * d * d / 6;
  s.setIxx(b * d * d * d / 12);
  s.spanData.Zyy = d * b * b / 6;
  s.spanData.Iyy = d * b * b * b / 12;
}

// The rectangle a taper or a notch leaves of a timber record: `left` of the
// member's depth over all its pieces, `across` the joined section's size
// across the cut (its width about X, its depth about Y, where the record's
// depth runs across the member and the cut takes from its width). The
// record keeps its convention: pieces not joined hold one counted piece
// (the checks multiply by NumberOf), joined pieces the whole section.
// False, with the record unchanged, when no rectangle is left.
inline bool SetCutTimberSection(SpanMaterialDataClass& s, LoadAxisTypeSet axis, double left, double across) {
  const bool apart = s.basicData.NumberOf > 1;
  const double height = apart ? left / std::max(s.basicData.NumVertLams, 1) : left;
  const bool yAxis = axis == lat_YAxis;
  const double wide = apart ? (yAxis ? s.basicData.Depth : s.basicData.Width) : across;
  if (!(height > 0) || !(wide > 0)) return false;
  if (yAxis)
    SetRectangleSection(s, wide, height);
  else
    SetRectangleSection(s, height, wide);
  return true;
}

// A section change that cannot be worked out halts the calculation with
// the reason, and the record keeps its values.
inline void HaltSectionChange(const QString& reason) { RegisterInputError(icc_CalculationHalted, reason); }

inline bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A stored field differs from a new value: reals by more than 1e-6.
template <class T>
bool FieldDiffers(T stored, T value) {
  if constexpr (std::is_floating_point_v<T>)
    return std::fabs(value - stored) > 1e-6;
  else
    return value != stored;
}

// A changed field marks the feature modified, to be drawn again when it
// moves the drawing, and to be calculated.
inline void MarkFeatureChanged(VeskObjectClass& feature, bool redraw) {
  feature.SetModified();
  if (redraw) feature.SetToRedraw();
  feature.SetToCalculate();
}

// The material choice's own check under the prefix "<text> - <caption> - ";
// a failure records the feature's code among the warnings, which the check
// clears first.
inline bool ValidateFeatureChoice(VeskCommonMaterialSetClass& choice, int code, QObject* owner,
                                  const VeskSystemDataClass* settings, const QString& text, bool showError) {
  InputValidationCodes.Exclude(code);
  const QString prefix = text + QStringLiteral(" - ") + choice.caption() + QStringLiteral(" - ");
  const bool ok = choice.VeskCommonMaterialSetClass::ValidateAllData(owner, settings, prefix, showError);
  if (!ok) RegisterInputWarning(code);
  return ok;
}

// "The value for <what> must be between <low> and <high>.", the limits as
// the caller shows them.
inline QString RangeText(const QString& what, const QString& low, const QString& high) {
  return QStringLiteral("The value for ") + what + QStringLiteral(" must be between ") + low + QStringLiteral(" and ") +
         high + QStringLiteral(".");
}
// The same with the limits in the general format.
inline QString RangeText(const QString& what, double low, double high) {
  return RangeText(what, QString::number(low, 'g', 15), QString::number(high, 'g', 15));
}

inline bool Outside(double value, double low, double high) { return !(value >= low && value <= high); }

}  // namespace span_feature

// A setter of a packed save record's field: read and written by value.
#define VESK_FEATURE_SETTER(Class, record, setter, Type, Field, redraw)       \
  void Class::setter(Type value) {                                            \
    if (!span_feature::FieldDiffers<Type>(record.Field, value)) return;       \
    record.Field = value;                                                     \
    span_feature::MarkFeatureChanged(*this, redraw);                          \
  }
