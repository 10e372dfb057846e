#pragma once
// Sub-blocks several timber checks print: the holes at a check point, the
// material constant rho with its load ratio, and the derivation of the
// beam stability factor k12 by the complex method (AS 1720.1 Appendix E,
// NZS 3603 Appendix C) from the values the engine stored.
#include <QString>

#include "CalcDetailText.h"

class SpanMaterialDataClass;

// The k12 condition and formula of rho S1, e.g. "10 < ÞrÞS1 <= 20 " and
// "(1.5-0.05*0.98*13.95) = ".
struct K12BendParts {
  QString condition, formula;
};
// rhoText and s1Text, when given, are how the values print.
K12BendParts K12BendFormula(double rho, double s1, const QString& rhoText = QString(), const QString& s1Text = QString());

void WriteHoleDescription(TReportCursor& rc, const CalcTextContext& ctx);
void WriteMaterialConstantText(TReportCursor& rc, const CalcTextContext& ctx);
void WriteComplexStabilityText(TReportCursor& rc, const CalcTextContext& ctx);
// Zero to three lines on how laminations act together.
void WriteLaminationText(TReportCursor& rc, const SpanMaterialDataClass& span);
// The length a beam's S1 takes from a restraint spacing: the spacing
// alone, or for joined pieces "Lay = 2400 x 1.8 = 4320 mm", the factor named.
QString TimberSlendernessLengthText(const SpanMaterialDataClass& span, double spacing);
// The working of S1 by Eqn 3.2(4) (compressionEdge) or 3.2(5) from its
// depth, breadth and length: "S1 = 1.25 x (190/90) x (4320/190)^0.5^ = 12.58".
QString TimberSimpleS1Working(const SpanMaterialDataClass& span, double spacing, bool compressionEdge, double s1);
// Draws the rho S1 line and returns the closing "so, as ... kÈ12bendÈ = " text.
QString FormatK12BendText(TReportCursor& rc, const CalcTextContext& ctx, const QString& lead, double rho, double s1);
