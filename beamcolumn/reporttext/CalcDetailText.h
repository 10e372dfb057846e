#pragma once
// What every calculation-detail writer of a beam/column member shares: the
// values one check reads (member, axis, combination, check point), number
// texts beyond the rounding rules, side-by-side columns, the crossing-member
// block and the short-term shear deflection. Writers only read the engine's
// results; none changes the member or records an input-check code.
#include <QString>

#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet

class CheckPointCombinationDataClass;
class CommonCrossingDataClass;
class SpanMaterialDataClass;
class VeskCompCalculationDataClass;
class VeskCompCheckPointClass;
class VeskCompBasicCheckPointClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;
class VeskSystemDataClass;
class VeskCommonMaterialDataClass;

// The leading text of the stress-ratio verdict of every timber check.
inline const QString kStressRatioPrefix = QStringLiteral("\u00DE\\\u00DE Stress ratio = ");
inline const QString kSymbolFont = QStringLiteral("Symbol");

// One check point and combination of a member axis, as the writers read it.
struct CalcTextContext {
  const VeskCompMemberClass& member;
  LoadAxisTypeSet axis;
  int combination;
  VeskSystemDataClass& settings;
  const VeskCompCheckPointClass& point;

  const VeskCompCalculationDataClass* data() const;
  const CheckPointCombinationDataClass* comb() const;
  const SpanMaterialDataClass* span() const;  // the point's working record
  bool limitState() const;
  bool newZealand() const;
  QString Rule(VeskRoundingRule rule, double value) const;
  // A check ratio by the stress-ratio rule; one over the member's limit
  // never reads as the limit.
  QString Ratio(double ratio) const;
  // "Critical location at ..." when the settings show it.
  void CriticalLocation(TReportCursor& rc) const;
  // The verdict line with "section" and the stress-ratio prefix.
  void Verdict(TReportCursor& rc, double ratio, const QString& capacity = QStringLiteral("section"),
               const QString& prefix = kStressRatioPrefix) const;
};

// Shortest text (at most 15 significant digits) that reads back the same,
// always with "." as decimal separator.
QString GeneralNumberText(double value);
// 2 decimals while |value| is below the threshold, else 1.
QString TwoDecimalsBelowText(double value, double threshold);
// A whole count of a real value, halves to even; 0 for a value out of range.
long long RoundedCount(double value);

// Cursor Right and Bottom become the larger of both cursors'.
void MergeReportExtent(TVeskRect& cursor, const TVeskRect& other);
// The column starts level with the block, factor widths of "H" right of its
// own right extent.
void StartNextReportColumn(TVeskRect& column, const TVeskRect& block, const TVeskCanvas& canvas, double factor);
// Sets the "=" column from the label without drawing it.
void SetEqualsColumn(TReportCursor& rc, const QString& label);
// Moves the cursor down by the height of "H" divided by the divisor.
void AdvanceLineFraction(TReportCursor& rc, int divisor);
// The span of the axis that holds the distance (first of equals), null when none.
const VeskCompMemberSpanClass* SpanAtDistance(const VeskCompMemberClass& member, bool xAxis, double distance);

// The section picture of a span's block, 200 x 350 dots at 300 dpi at the
// cursor, turned by the rotation; the cursor's Bottom starts again from it
// and grows to the picture. Returns the text cursor beside it (half a "W"
// and 5 units right, level with the picture's top).
TReportCursor StartSectionBlock(TReportCursor& rc, VeskCommonMaterialDataClass& section, double rotation);

// The crossing members' heading and their material, location and stiffness.
void WriteCrossingMemberProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                   const CommonCrossingDataClass* crossing);
// The shear deflection of the combination from the load cases that do not
// creep (creep factor at most 1); 0 without deflection actions.
double GetLiveLoadShearDeflection(const VeskCompMemberClass& member, const VeskCompBasicCheckPointClass& point,
                                  const VeskCompCalculationDataClass& data, int combination);
