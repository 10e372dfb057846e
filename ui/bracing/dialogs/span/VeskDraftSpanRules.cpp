/*
 * Holds the decisions behind the span dialogs as free functions, apart from any control: which
 * marks and mark spans can be linked, which end of a span meets another, and how end angles and
 * cut lengths are worked out. The numeric functions turn input that is not finite into 0 or no
 * value, so it does not spread into the geometry. Lists come back in model order, which callers
 * rely on when they use a combo index to pick an entry.
 */
#include "VeskDraftSpanRules.h"

#include <QStringList>

#include <cmath>

#include "VeskBracingModel.h"
#include "VeskCalcEdit.h"
#include "VeskCompMember.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompMemberSpan.h"
#include "VeskDraftSpan.h"
#include "VeskNode.h"
#include "VeskPlane.h"

namespace draft_span_rules {

void ClearPlanSelection(VeskBracingModelClass& plan) {
  plan.ClearSelected();
  // The flags are also cleared one by one, so spans and nodes end up unselected whatever
  // ClearSelected covers. Both lists count from 1.
  for (int i = 1; i <= plan.numberOfDraftSpans(); ++i) plan.GetDraftSpan(i)->setSelected(false);
  for (int i = 1; i <= plan.numberOfNodes(); ++i) plan.GetNode(i)->setSelected(false);
}

TVeskNumberRule LabelPositionRatioRule() {
  return TVeskNumberRule::Between(QStringLiteral("Label position ratio"), 0, 1);
}

std::optional<double> OffsetOf(const QString& text) {
  double value = 0;
  if (!EvaluateVeskCalcText(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {
// Tests a range of enum values, so it depends on their order: a type placed between these two
// counts as a plan mark too.
bool IsPlanMark(const VeskCompMemberClass& mark) {
  const MemberTypeSet t = mark.memberType();
  return t >= mt_CompDraft && t <= mt_CompDraftAltGeo;
}
// Compares whole names, separated by spaces and without regard to case: "B1 B12" lists b12 but not
// B2.
bool ListNames(const VeskCompMemberClass& mark, const QString& name) {
  return mark.spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(name, Qt::CaseInsensitive);
}
}  // namespace

QList<VeskCompMemberClass*> LinkableMarks(const VeskDraftSpanClass& span) {
  QList<VeskCompMemberClass*> marks;
  // A designed span offers only its own mark, or nothing if it has none.
  if (span.isDesigned()) {
    if (VeskCompMemberClass* own = span.compMember()) marks << own;
    return marks;
  }
  VeskCommonBaseModelClass* beams = BeamColumnModelAbove(&span);
  if (!beams) return marks;
  for (int i = 1; i <= beams->numberOfMembers(); ++i) {
    auto* mark = dynamic_cast<VeskCompMemberClass*>(beams->GetMember(i));
    // A mark that already lists this span by name is left out.
    if (mark && IsPlanMark(*mark) && !ListNames(*mark, span.name())) marks << mark;
  }
  return marks;
}

QList<VeskCompMemberSpanClass*> MarkSpans(const VeskDraftSpanClass& span, const VeskCompMemberClass* mark) {
  QList<VeskCompMemberSpanClass*> spans;
  if (!mark) return spans;
  if (span.isDesigned()) {
    if (VeskCompMemberSpanClass* own = span.compMemberSpan()) spans << own;
    return spans;
  }
  for (int i = 1; i <= mark->numberOfMemberSpans(); ++i)
    if (VeskCompMemberSpanClass* s = mark->GetMemberSpan(i)) spans << s;
  return spans;
}

JoinedEnd JoinedEndOf(const VeskDraftSpanClass& span, const VeskDraftSpanClass& other) {
  constexpr double kOnSpan = 1;  // mm
  if (span.INode() && other.IsPointOnSpan(span.INode()->point(), kOnSpan)) return JoinedEnd::I;
  if (span.JNode() && other.IsPointOnSpan(span.JNode()->point(), kOnSpan)) return JoinedEnd::J;
  return JoinedEnd::None;
}

VeskCuttingPlaneClass* JoinedCut(const VeskDraftSpanClass& span, JoinedEnd end) {
  switch (end) {
    case JoinedEnd::I: return span.ICuttingPlane();
    case JoinedEnd::J: return span.JCuttingPlane();
    case JoinedEnd::None: break;
  }
  return nullptr;
}

// An angle of 30 gives {30, 0, 1} for Alpha and {0, -30, 1} for OppositeBeta; an angle that is not
// finite counts as 0.
SphericalType EndNormalFor(EndAngleItem item, double angle) {
  const double a = std::isfinite(angle) ? angle : 0;
  switch (item) {
    case EndAngleItem::Alpha: return {a, 0, 1};
    case EndAngleItem::Beta: return {0, a, 1};
    case EndAngleItem::OppositeAlpha: return {-a, 0, 1};
    case EndAngleItem::OppositeBeta: return {0, -a, 1};
  }
  return {0, 0, 1};
}

double EndCutCorrection(double angle, double redWidth) {
  if (!std::isfinite(angle) || !std::isfinite(redWidth)) return 0;
  const double radians = std::fabs(angle) * M_PI / 180.0;
  // The tangent has no value at a right angle: no correction there.
  if (std::fabs(std::cos(radians)) < 1e-9) return 0;
  // Half the width times the tangent: 45 degrees and a width of 90 give 45, and -45 degrees gives
  // the same.
  const double c = redWidth * std::tan(radians) / 2;
  return std::isfinite(c) ? c : 0;
}

// The correction changes sign for a red span. With offset 100 and correction 45, OffsetPlusCorr
// gives 145, or 55 when red; OffsetMinusCorr gives the reverse.
double EndCutLength(EndOffsetItem item, bool redSpan, double offset, double angle, double redWidth) {
  const double o = std::isfinite(offset) ? offset : 0;
  const double c = EndCutCorrection(angle, redWidth);
  switch (item) {
    case EndOffsetItem::Offset: return o;
    case EndOffsetItem::OffsetPlusCorr: return redSpan ? o - c : o + c;
    case EndOffsetItem::OffsetMinusCorr: return redSpan ? o + c : o - c;
  }
  return o;
}

}  // namespace draft_span_rules
