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
K12BendParts K12BendFormula(double rho, double s1);

void WriteHoleDescription(TReportCursor& rc, const CalcTextContext& ctx);
void WriteMaterialConstantText(TReportCursor& rc, const CalcTextContext& ctx);
void WriteComplexStabilityText(TReportCursor& rc, const CalcTextContext& ctx);
// Zero to three lines on how laminations act together.
void WriteLaminationText(TReportCursor& rc, const SpanMaterialDataClass& span);
// Draws the rho S1 line and returns the closing "so, as ... kÈ12bendÈ = " text.
QString FormatK12BendText(TReportCursor& rc, const CalcTextContext& ctx, const QString& lead, double rho, double s1);
