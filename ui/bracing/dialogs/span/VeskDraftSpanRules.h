#pragma once
// What the draft span editor and the spans end conditions dialog decide
// without a window: the label ratio's range, an offset typed as an
// expression, the marks a span may link to and their spans, the end of one
// span that lies on another, and the end cut an angle or offset choice
// gives.
#include <QList>
#include <QString>

#include <optional>

#include "VeskGeometryTypes.h"
#include "VeskNumberEntry.h"

class VeskBracingModelClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;
class VeskCuttingPlaneClass;
class VeskDraftSpanClass;

namespace draft_span_rules {

// The plan's selection cleared: its walls with their panels and openings,
// and its framing spans and points.
void ClearPlanSelection(VeskBracingModelClass& plan);

// "Label position ratio", 0 to 1.
TVeskNumberRule LabelPositionRatioRule();

// An offset box's text: the value of a number or an expression; none for
// an expression in error, a blank or a result that is not finite.
std::optional<double> OffsetOf(const QString& text);

// The marks the span may take its details from: a designed span only its
// own mark; any other every framing-plan mark of the job's beam/column
// model whose span list does not name the span, in model order.
QList<VeskCompMemberClass*> LinkableMarks(const VeskDraftSpanClass& span);
// The spans of a mark to choose from: none without a mark; a designed span
// only its own mark span; else every span of the mark's current axis.
QList<VeskCompMemberSpanClass*> MarkSpans(const VeskDraftSpanClass& span, const VeskCompMemberClass* mark);

// The end of a span that lies on the other span within 1 mm: node I first.
enum class JoinedEnd { None, I, J };
JoinedEnd JoinedEndOf(const VeskDraftSpanClass& span, const VeskDraftSpanClass& other);
// The cutting plane of that end; none without one.
VeskCuttingPlaneClass* JoinedCut(const VeskDraftSpanClass& span, JoinedEnd end);

// The angle button's items, in menu order.
enum class EndAngleItem { Alpha, Beta, OppositeAlpha, OppositeBeta };
inline const char* const kEndAngleCaptions[] = {"alpha", "beta", "opposite alpha", "opposite beta"};
// The spherical normal (A, B, R) an item gives for the angle a.
SphericalType EndNormalFor(EndAngleItem item, double angle);

// The offset button's items, in menu order.
enum class EndOffsetItem { Offset, OffsetPlusCorr, OffsetMinusCorr };
inline const char* const kEndOffsetCaptions[] = {"offset", "offset + corr", "offset - corr"};
// The half width of the red span's outline W seen at the angle a: c = W tan|a| / 2
// (0 where the tangent has no value, at 90 degrees).
double EndCutCorrection(double angle, double redWidth);
// The cut length an item gives the red or the blue span from the offset o:
// "offset + corr" is o - c on the red span and o + c on the blue one,
// "offset - corr" the other way round.
double EndCutLength(EndOffsetItem item, bool redSpan, double offset, double angle, double redWidth);

}  // namespace draft_span_rules
