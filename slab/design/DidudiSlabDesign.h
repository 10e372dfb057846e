#pragma once
// The design of a composite slab on Didudi II decking (AS 3600-2001 with
// the decking maker's section tables): loads, design actions per span
// case, the positive section (concrete with the sheet as reinforcement),
// the negative section over internal supports (concrete with the top bars),
// effective stiffness and deflections, and the crack-control mesh. Every
// value goes into the member's results object and span records; the
// member's status comes from the checks.
#include <QString>

#include "VeskExceptions.h"

class ZudoVevezoMemberClass;

// The design cannot go on (a section value the tables lack, a value that
// cannot be worked out); the member is held with input-check code 66.
class EDidudiDesignHalted : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

enum DidudiSpanCase : int { dsc_Single = 1, dsc_End = 2, dsc_Interior = 3 };

// The vertical shear is checked over internal supports only (the top bars
// are the tension steel there); at an end support the sheet is not taken as
// anchored tension steel, so the check is not made and the slab is never
// adopted as fully checked.
inline constexpr const char* kDidudiEndShearNotChecked = "Vertical shear at the end supports not checked";
// The slab's last design failed none of the checks it made (it may still
// have left one out): its section and description are drawn.
bool DidudiSlabFailsNothing(const ZudoVevezoMemberClass& member);

// Service-moment and deflection coefficients (x 1000) of a span case.
struct DidudiSpanCoefficients {
  int Kla = 0, Klb = 0, K2 = 0;
  double K3 = 0;
};
// The coefficients for the number of equal spans and the case; all 0 for
// a pairing that does not exist.
DidudiSpanCoefficients SpanCoefficients(int numberOf, int spanCase);

// The strength load of a slab, kPa: the decking manual's 1.25 G + 1.5 Q
// (AS 1170.1-1989, above AS/NZS 1170.0 Cl 4.2.2 (b)'s 1.2 G + 1.5 Q), but
// never below AS/NZS 1170.0 Cl 4.2.2 (a)'s 1.35 G, which governs a slab
// with little or no live load.
struct DidudiStrengthLoad {
  double withLive = 0;  // 1.25 G + 1.5 Q
  double deadOnly = 0;  // 1.35 G
  bool DeadOnlyGoverns() const { return deadOnly > withLive; }
  double Value() const { return DeadOnlyGoverns() ? deadOnly : withLive; }
};
DidudiStrengthLoad StrengthLoad(double totalDead, double live);

// Stress-block factor gamma = 0.85 - 0.007 (f'c - 28), within 0.65 .. 0.85
// (AS 3600 Cl 8.1.2.2).
double GetGamma(double fc);
// Clear span L of a case, whole mm: single SpanLength - 2 x EndBearing; end
// SpanLength - EndBearing - InternalBearing div 2; interior SpanLength -
// InternalBearing.
int ClearSpan(const ZudoVevezoMemberClass& member, int spanCase);
// The lesser of the span and L + Dcs.
double GetEffectiveSpan(const ZudoVevezoMemberClass& member, int clearSpan);
// Neutral-axis depth of the cracked negative section: the stepped search
// from d down by 10, 1 and 0.1 mm, ending within 0.1 mm above the root of
// b dn^2 / 2 = n Ast (d - dn) with b = 1000 mm.
double SearchNeutralAxisDepth(double d, double n, double ast);

// The message of the first section value the design would need and the
// tables lack, in the design's order of look-ups (a tray they do not hold
// first); empty when none is.
QString MissingSectionDataMessage(const ZudoVevezoMemberClass& member);
// Whether a section value of the design comes from a computed row.
bool SectionValuesComputed(const ZudoVevezoMemberClass& member);

// Designs the member's span cases and sets its status: pass, or failed
// when any check fails. Raises EDidudiDesignHalted when it cannot go on.
void DesignSlab(ZudoVevezoMemberClass& member);
