// The texts the member's elevation writes: caption, dimension lines and
// support reactions.
#include <cmath>

#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

// Without a rule the value gets two decimals whatever its size, so callers can pass a null rule on
// when they have no settings.
QString ElevationRule(const VeskRoundingClass* rule, double value) {
  return rule ? rule->GetString(value) : FormatFloatDecimals(2, 2, value, 0);
}

// The switch has no default: a value outside the listed types drops out of it and gives an empty
// string.
QString LaminationName(LaminationTypeSet type) {
  switch (type) {
    case lt_None: return QStringLiteral("None");
    case lt_Nailed: return QStringLiteral("Nailed");
    case lt_Bolted: return QStringLiteral("Bolted or Screwed");
    case lt_Connected: return QStringLiteral("Connected");
    case lt_Glued: return QStringLiteral("Glued");
    case lt_Composite: return QStringLiteral("Composite");
  }
  return QString();
}

QString NoDecimals(double value) { return FormatFloatDecimals(0, 0, value, 0); }

}  // namespace

// With loads drawn, the caption starts with the combined heading of the current combination. For a
// heading "G + Q" about X this gives "G + Q about the X-X Axis", and without loads "About the X-X
// Axis".
QString VeskCompMemberClass::GetElevationCaption(bool drawLoads) const {
  const QString axis = currentAxisIsX() ? QStringLiteral("X-X Axis") : QStringLiteral("Y-Y Axis");
  if (!drawLoads) return QStringLiteral("About the ") + axis;
  const QString heading = headings().GetCombinedHeading(compData.currentLCIndex);
  return heading + QStringLiteral(" about the ") + axis;
}

// A number without a span gives an empty text. A base length of 3600 reads "3600", and "3600
// (Laminated: Nailed)" when the span has its own nailed timber.
QString VeskCompMemberClass::GetSpanDimensionText(int spanNumber) const {
  const VeskCompMemberSpanClass* span = GetMemberSpan(spanNumber);
  if (!span) return QString();
  QString text = NoDecimals(span->baseLength());
  // Only a span's own timber names its lamination.
  const VeskCompMaterialDataClass* own = compData.ApplyMaterialToAllSpans ? nullptr : span->ownMaterialData();
  // A null own, which is also the case of one material for all spans, leaves the plain length.
  // That shared lamination is written by GetOverallDimensionText instead.
  if (own && own->spanMaterialType() == smt_Timber && own->timberData() && own->timberData()->material() &&
      own->timberData()->laminationType() != lt_None)
    text += QStringLiteral(" (Laminated: ") + LaminationName(own->timberData()->laminationType()) + QLatin1Char(')');
  return text;
}

QString VeskCompMemberClass::GetOverallDimensionText() const {
  const int n = numberOfMemberSpans();
  if (n < 2) return QString();  // one span: its own line says it all
  QString text = NoDecimals(baseLength());
  // Below this tolerance the member counts as level or plumb and no slope is written. A column's
  // angle is shifted by 90, so a Pitch of -5 is written as 85.00 Deg.
  if (std::fabs(compData.Pitch) > 0.01)
    text += QStringLiteral(" (Slope length = ") + NoDecimals(memberLength()) + QStringLiteral(" mm, Slope = ") +
            FormatFloatDecimals(2, 2, compData.Pitch + (isColumn() ? 90 : 0), 0) + QStringLiteral(" Deg)");
  const VeskCompMaterialDataClass* data = compData.ApplyMaterialToAllSpans ? materialData() : nullptr;
  // A single piece has nothing to be joined to, so lamination is named only from two pieces up.
  if (data && data->spanMaterialType() == smt_Timber && data->timberData() && data->timberData()->material() &&
      data->numberOf() > 1) {
    const LaminationTypeSet type = data->timberData()->laminationType();
    // Unlike the span text, lt_None is written here, as nominal nailing. A glued member reads "
    // (Glued Lam's)".
    text += type == lt_None ? QStringLiteral(" (Nominally Nailed)")
                            : QStringLiteral(" (") + LaminationName(type) + QStringLiteral(" Lam's)");
  }
  return text;
}

// A reaction of 0.01 or less in size gives an empty text; a larger one keeps its sign.
QString VeskCompMemberClass::ReactionText(double reaction, const VeskSystemDataClass* settings) {
  if (std::fabs(reaction) <= 0.01) return QString();
  return ElevationRule(settings ? settings->forceRound() : nullptr, reaction) + QStringLiteral(" kN");
}

// The arrow carries the sign, so the number is written without it: -3.5 without settings gives
// "(=> 3.50 kN)".
QString VeskCompMemberClass::HorizontalReactionText(double horizontal, const VeskSystemDataClass* settings) {
  if (std::fabs(horizontal) <= 0.01) return QString();
  return (horizontal >= 0 ? QStringLiteral("(<= ") : QStringLiteral("(=> ")) +
         ElevationRule(settings ? settings->forceRound() : nullptr, std::fabs(horizontal)) + QStringLiteral(" kN)");
}

// Moments follow their own rounding rule, not the one for forces.
QString VeskCompMemberClass::MomentReactionText(double moment, const VeskSystemDataClass* settings) {
  if (std::fabs(moment) <= 0.01) return QString();
  return ElevationRule(settings ? settings->momentRound() : nullptr, moment) + QStringLiteral(" kNm");
}

// The limit for an axial reaction is 0.02, twice that of the other reactions, so 0.015 stays blank
// here but not in ReactionText.
QString VeskCompMemberClass::AxialReactionText(double axial, const VeskSystemDataClass* settings) {
  if (std::fabs(axial) <= 0.02) return QString();
  return ElevationRule(settings ? settings->forceRound() : nullptr, axial) + QStringLiteral(" kN");
}
