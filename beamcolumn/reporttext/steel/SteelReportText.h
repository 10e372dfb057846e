#pragma once
// What the steel calculation-detail writers share: the section-kind test,
// the AS 1250 equation references, the hole and cope note, the engine's
// stored ratios and the system factor it applied. Writers print the
// engine's records and never work a capacity out again.
#include "CalcDetailText.h"
#include "VeskCompLoadTypes.h"  // StressTypeSet

class SpanMaterialDataClass;

// Z and C purlins, hollow-flange beams and top hats: AS/NZS 4600 texts.
bool IsColdFormedSteel(SteelType type);
// The section kind of the point's working record (NotDef without one).
SteelType PointSteelType(const CalcTextContext& ctx);
// The reference of an AS 1250 / AS1538 equation code 0 .. 15, else empty.
QString SteelEquationReference(int code);
// The reference of the point's stored equation of a slot (1 .. 16).
QString SteelEquationOfSlot(const VeskCompCheckPointClass& point, int slot);
// " (at hole & Cope)" and its parts after the text, when the point has them.
QString AppendHoleCopeNote(const VeskCompBasicCheckPointClass& point, const QString& text);
// The stored check ratio of an action kind; false without the record.
bool StoredCheckRatio(const VeskCompBasicCheckPointClass& point, ActionTypeSet kind, int combination, double& ratio);
// The strength system factor the engine multiplied the capacity by; false
// when the combination does not apply one to that stress kind.
bool AppliedSteelSystemFactor(const CalcTextContext& ctx, StressTypeSet stress, double& factor);
// "Modify allowable by sys fact of r, gives an Allowable force = c kN" when
// the combination applies the factor; capacity is the factored one before it.
void DrawSteelSystemFactorLine(TReportCursor& rc, const CalcTextContext& ctx, StressTypeSet stress,
                               double capacity, const QString& lead = QStringLiteral("Modify allowable by sys fact of "),
                               const QString& unit = QStringLiteral(" kN"));
// "With φ = 0.9 Gives an Allowable <what> = φC kN", then the system factor
// line where the combination applies one.
void DrawFactoredSteelCapacity(TReportCursor& rc, const CalcTextContext& ctx, double phi, double capacity,
                               const QString& what, StressTypeSet stress);
// n decimals on both sides of the threshold.
inline QString Dp(int n, double value) { return DecimalsText(n, value); }
// Therefore sign and the Greek runs of the steel texts.
inline const QString kSteelTherefore = QStringLiteral("\u00DE\\\u00DE");
