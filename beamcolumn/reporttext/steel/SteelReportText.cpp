/*
 * Supplies the lookups and line writers that the steel workings are put together from. The lookups
 * read stored records and fall back to a neutral value when a record is absent: NotDef, an empty
 * string, a ratio of 0 or a factor of 1. The line writers chain, so the capacity reduced by phi is
 * printed first and then handed on to be multiplied by the system factor.
 */
#include "SteelReportText.h"

#include <array>

#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "SpanMaterialData.h"
#include "SteelProperties.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"

bool IsColdFormedSteel(SteelType type) { return type == ZPR || type == CPR || type == LSB || type == TH; }

SteelType PointSteelType(const CalcTextContext& ctx) {
  const SpanMaterialDataClass* s = ctx.span();
  return s ? s->spanData.TypeOfSteel : NotDef;
}

QString SteelEquationReference(int code) {
  static const std::array<const char*, 16> refs = {
      "Eqn. 3.4.1(1) AS1538", "Eqn. 3.4.1(2) AS1538", "Eqn. 6.1.1 AS1250",     "Eqn. 5.2(2) AS1250",
      "Cl. 7.1 AS1250",       "Eqn. 5.10.1 AS1250",   "Eqn. 5.10.2(1) AS1250", "Eqn. 5.10.2(2) AS1250",
      "Eqn. 5.4.3(1) AS1250", "Eqn. 5.4.3(2) AS1250", "Cl. 5.3 AS1250",        "Eqn. 5.3(1) AS1250",
      "Eqn 8.3.1(b) AS1250",  "Eqn 8.3.1(a)(2) AS1250", "Eqn 8.3.3 AS1250",    "Eqn 8.3.1(a)(1) AS1250"};
  // The range test must come before the cast: a negative code turned into size_t would be a huge
  // index past the end of the table.
  if (code < 0 || code >= static_cast<int>(refs.size())) return {};
  return QString::fromLatin1(refs[static_cast<size_t>(code)]);
}

QString SteelEquationOfSlot(const VeskCompCheckPointClass& point, int slot) {
  const SteelPropertiesClass* s = point.steelData();
  return s ? SteelEquationReference(static_cast<int>(s->GetEqnArray(slot))) : QString();
}

QString AppendHoleCopeNote(const VeskCompBasicCheckPointClass& point, const QString& text) {
  const bool hole = point.pointData.HasHole, cope = point.pointData.HasCope;
  // With neither a hole nor a cope the text goes back unchanged, so no empty brackets are printed.
  if (!hole && !cope) return text;
  QString out = text + QStringLiteral(" (at");
  if (hole) out += QStringLiteral(" hole");
  if (hole && cope) out += QStringLiteral(" &");
  if (cope) out += QStringLiteral(" Cope");
  return out + QStringLiteral(")");
}

bool StoredCheckRatio(const VeskCompBasicCheckPointClass& point, ActionTypeSet kind, int combination, double& ratio) {
  // Zeroed first, so the output is defined even on failure. A ratio of 0 can also be a stored
  // result, so callers must go by the return value.
  ratio = 0;
  const InternalActionsClass* a = point.GetIntAct(kind);
  const InternalActionsCombinationDataClass* c = a ? a->GetCombinationData(combination) : nullptr;
  if (!c) return false;
  ratio = c->checkRatio();
  return true;
}

bool AppliedSteelSystemFactor(const CalcTextContext& ctx, StressTypeSet stress, double& factor) {
  factor = 1;
  const VeskCompCalculationDataClass* d = ctx.data();
  const VeskCompLoadCaseCollectionClass* cases = d ? d->LCCollection() : nullptr;
  const VeskCompLoadCombinationDataClass* comb = cases ? cases->GetLoadCombination(ctx.combination) : nullptr;
  const SpanMaterialDataClass* s = ctx.span();
  // The factor is still 1 on this exit, so a caller that multiplies by it regardless changes
  // nothing.
  if (!comb || !s || !comb->GetApplySysFactor(stress)) return false;
  factor = s->GetKsysS(ctx.combination);
  return true;
}

void DrawSteelSystemFactorLine(TReportCursor& rc, const CalcTextContext& ctx, StressTypeSet stress, double capacity,
                               const QString& lead, const QString& unit) {
  double r = 1;
  if (!AppliedSteelSystemFactor(ctx, stress, r)) return;
  DrawReportLine(rc, lead + Dp(2, r) + QStringLiteral(", gives an Allowable force = ") +
                         ctx.Rule(VeskRoundingRule::Force, capacity * r) + unit);
}

void DrawFactoredSteelCapacity(TReportCursor& rc, const CalcTextContext& ctx, double phi, double capacity,
                               const QString& what, StressTypeSet stress) {
  DrawReportLine(rc, QStringLiteral("With \u00DEf\u00DE = ") + Dp(1, phi) + QStringLiteral(" Gives an Allowable ") + what +
                         QStringLiteral(" = ") + ctx.Rule(VeskRoundingRule::Force, phi * capacity) + QStringLiteral(" kN"),
                 QString(), kSymbolFont);
  // The reduced capacity is passed on, not the raw one: phi 0.9 on 200 kN prints 180, and a system
  // factor of 1.1 then gives 198.
  DrawSteelSystemFactorLine(rc, ctx, stress, phi * capacity);
}
