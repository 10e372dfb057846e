/*
 * Builds the explanatory text for a steel check at one point and appends it, line by line, to the
 * point's record for the combination. The two entry points share one gate, SteelNotesAsked, so a
 * pass over many points leaves text only where it was asked for. Past the gate, every line goes
 * through Add, and the order of those calls is the order in which the record receives the lines.
 * The bending text computes no capacity: it reads the stored steel data, so it has to run after
 * that data is filled.
 */
#include "SteelResultNotes.h"

#include <cmath>

#include "CheckPointCombinationData.h"
#include "CombinationSteelProperties4100.h"
#include "SpanMaterialData.h"
#include "SteelLimitStateDesign.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMember.h"
#include "VeskTextUtils.h"

namespace steel_result_notes {

// Halves round away from zero, so 1234.5 prints as 1235.
QString Whole(double v) { return QString::number(std::lround(v)); }
// Two decimals below 10, one from 10.
QString Ratioish(double v) { return FormatFloatDecimals(2, 1, v, 10); }

// A point without material data is named under AS4100, because only a known cold-formed kind
// switches the text.
QString StandardText(const VeskCompCheckPointClass& point) {
  const bool coldFormed = point.spanMaterialData && ColdFormedSteelKind(point.spanMaterialData->spanData.TypeOfSteel);
  return coldFormed ? QStringLiteral("AS4600:2005") : QStringLiteral("AS4100:1998");
}

QString AtLine(const VeskCompCheckPointClass& point) {
  return QStringLiteral("at: ") + Whole(point.distance()) + QStringLiteral("mm from LHE using ") + StandardText(point);
}

// A point with no record for the combination drops the line silently, so callers need no test of
// their own.
void Add(VeskCompCheckPointClass& point, int c, ActionTypeSet filed, const QString& line) {
  if (CheckPointCombinationDataClass* R = point.GetCombinationData(c)) R->CreateAndAddResultInfo(filed, line);
}

// The heading and location are written before any value is tested, so a requested point with no
// moment still gets its heading. The worked lines follow only when there is something to explain.
void BendingNotes(const VeskCompMemberClass& m, int c, VeskCompCheckPointClass& point, const SteelDesignActions& a) {
  const QString heading = m.headings().GetCombinedHeading(c);
  Add(point, c, at_Moment, QStringLiteral("Critical Bending Stress  (") + heading + QStringLiteral(")"));
  Add(point, c, at_Moment, QString());
  Add(point, c, at_Moment, AtLine(point));
  const CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  const CombinationSteelProperties4100Class* C4 = R ? R->steelData4100() : nullptr;
  // C4 is non-null only when R is, so this test also covers the use of R further down.
  if (std::abs(a.M) <= 1e-6 || !C4) return;
  const CombinationSteelProperties4100SaveDataType& C = C4->steelData;
  // A value of 0 means no spacing limit was worked out, and both spacing lines are then left out.
  if (C.FLRChkCalcValue > 0) {
    Add(point, c, at_Moment,
        QStringLiteral("Restraint spacing to compression edge or flange = ") + Whole(R->combData.Lcomp) +
            QStringLiteral(" mm"));
    Add(point, c, at_Moment,
        QStringLiteral("Max restraint spacing to be considered fully restrained = ") + Whole(C.FLRChkCalcValue) +
            QStringLiteral(" mm  (Cl. 5.3.2.4)"));
  }
  // The sentence is put together from parts. With a limit, an equal flange I-section and no full
  // restraint it reads "Section considered (as Equal flange I-Section) NOT fully laterally
  // restrained".
  QString line = QStringLiteral("Section considered");
  if (C.FLRChkCalcValue > 0) line += QStringLiteral(" (as ") + C4->FLRcondition() + QStringLiteral(")");
  if (!C.FLR) line += QStringLiteral(" NOT");
  Add(point, c, at_Moment, line + QStringLiteral(" fully laterally restrained "));
  // The buckling figures matter only when restraint is not full.
  if (!C.FLR && C.Moa > 0) {
    Add(point, c, at_Moment,
        QStringLiteral(" Reference bucking moment Moa = ") + FormatFloatDecimals(1, 0, C.Moa, 100) +
            QStringLiteral(" kNm"));
    Add(point, c, at_Moment,
        QStringLiteral("Now, using Clause 5.6.1.1(a) Om = ") + Ratioish(C.Om) + QStringLiteral(" & Os = ") +
            Ratioish(C.Os));
  }
  Add(point, c, at_Moment,
      QStringLiteral(" which gives the Nominal Member moment capacity Mb = ") + Ratioish(C.Mb_oh1) +
          QStringLiteral(" kNm "));
  // The free-end rule's own capacity, and the one taken.
  if (!C.FLR && C4->RestraintStr().toUpper().contains(u'U') && C.Mob > 0)
    Add(point, c, at_Moment,
        QStringLiteral(" With a free end (Cl. 5.6.2) Mob = ") + Ratioish(C.Om1) + QStringLiteral(" x Moa = ") + Ratioish(C.Mob) + QStringLiteral(" kNm & Os = ") +
            FormatFloatDecimals(3, 3, C.Osoh, 10) + QStringLiteral(" gives Mb' = ") + Ratioish(C.Mb_oh2) +
            QStringLiteral(" kNm") + (C.Mb_oh2 < C.Mb_oh1 ? QStringLiteral(", adopted") : QString()));
}

}  // namespace steel_result_notes

bool SteelNotesAsked(const VeskCompMemberClass& m, const VeskCompCheckPointClass& point, int c,
                     ActionTypeSet request) {
  // The match uses the original distance, while the text prints distance(), so the two numbers can
  // differ.
  return m.compData.InfoResultType == request && m.compData.InfoLoadCombination == c &&
         std::abs(m.compData.InfoDistance - point.distanceOrg()) <= 1e-6;
}

// The request holds a single action type, so at most one of these blocks writes for a call.
void AddSteelLimitStateNotes(const VeskCompMemberClass& m, int c, VeskCompCheckPointClass& point,
                             const SteelDesignActions& a) {
  using namespace steel_result_notes;
  if (SteelNotesAsked(m, point, c, at_Moment)) BendingNotes(m, c, point, a);
  if (SteelNotesAsked(m, point, c, at_Shear)) {
    Add(point, c, at_Shear, QStringLiteral("Critical Shear Stress"));
    Add(point, c, at_Shear, AtLine(point));
  }
  // The axial and combined headings file with the bending lines.
  if (SteelNotesAsked(m, point, c, at_Axial)) {
    Add(point, c, at_Moment, QStringLiteral("Critical Axial Stress"));
    Add(point, c, at_Moment, AtLine(point));
  }
  // The moment counts in either direction, but N has to be positive: N = 5 with M = -3 gets the
  // heading, N = 0 does not.
  if (a.N > 1e-6 && std::abs(a.M) > 1e-6 && SteelNotesAsked(m, point, c, at_Combined)) {
    Add(point, c, at_Moment, QStringLiteral("Critical Combined Axial & Bending Stress"));
    Add(point, c, at_Moment, AtLine(point));
  }
}

// A request other than at_SupportCrushing takes the else branch and is filed under
// at_SupportBearing.
void AddSteelBearingNotes(const VeskCompMemberClass& m, int c, VeskCompCheckPointClass& point,
                          ActionTypeSet request) {
  using namespace steel_result_notes;
  if (!SteelNotesAsked(m, point, c, request)) return;
  const QString at = QStringLiteral("at: ") + Whole(point.distance()) + QStringLiteral("mm from LHE ");
  if (request == at_SupportCrushing) {
    Add(point, c, at_SupportCrushing, QStringLiteral("Critical Support Crushing Stress"));
    Add(point, c, at_SupportCrushing, at);
  } else {
    Add(point, c, at_SupportBearing, QStringLiteral("Critical Web Buckle Stress"));
    Add(point, c, at_SupportBearing, at + QStringLiteral("using "));
  }
}
