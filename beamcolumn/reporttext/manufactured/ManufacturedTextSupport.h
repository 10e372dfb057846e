#pragma once
// What the check writers of manufactured timber products (I-joists and
// ZadUvova beams, webbed box beams, cross-laminated panels) share: the check
// point reported for each action kind, the product's factors as the engine
// took them, the design-method heading with the modifiers, the deflection
// working and the support lines. They read the engine's records only.
#include "CalcDetailText.h"

class CheckPointCombinationDataClass;
class CommonManufacturedCodeClass;
class ManufacturedCodeClass;
class MemberSpanTimberDataClass;
class TimberMaterialClass;
class VeskCompMemberHoleClass;

// One writer call: the member, axis, combination and the point given, and
// the point the current action kind reports.
struct ManufacturedTextState {
  const VeskCompMemberClass& member;
  LoadAxisTypeSet axis;
  int combination;
  VeskSystemDataClass& settings;
  const VeskCompCheckPointClass& given;
  const VeskCompBasicCheckPointClass& basic;
  const VeskCompCheckPointClass* point = nullptr;  // of the last SelectCheckPointForAction

  const VeskCompCalculationDataClass* data() const;
  // The critical point of the kind when the settings show critical points,
  // else the given one; none when the critical point cannot be found.
  const VeskCompCheckPointClass* SelectCheckPointForAction(ActionTypeSet kind);
  CalcTextContext Context() const;  // of the current point
  const CheckPointCombinationDataClass* comb() const;
  const SpanMaterialDataClass* record() const;
  const MemberSpanTimberDataClass* timber() const;
  const TimberMaterialClass* material() const;
  const ManufacturedCodeClass* code() const;
  const CommonManufacturedCodeClass* commonCode() const;
  QString Rule(VeskRoundingRule rule, double value) const;

  // The load-duration factor of the combination as the engine reads it,
  // the product's own k1 for it, and the one its capacities take.
  double K1() const;
  double ManK1() const;
  double CapacityK1() const;
  double ChiShear() const;
  double ChiBending() const;
  int NumberOf() const;
  // The action's check ratio at the current point; whether it has the action.
  bool HasAction(ActionTypeSet kind) const;
  double Ratio(ActionTypeSet kind) const;
  // The action summary of the kind at the current point; its total.
  double Summary(TReportCursor& rc, ActionTypeSet kind) const;
  void Verdict(TReportCursor& rc, double ratio) const;
  // Whether the current point lies where a reinforced cantilever's plies
  // act, so that the ply values the engine stored are this point's.
  bool InReinforcedRegion() const;
};

// "2 dec.": two decimals either side of zero.
QString ManufacturedTwoDecimals(double value);

// The moment capacity of one piece: a ZadUvova code's worked-out value at
// the current point, else the code's for the design method.
double GetManufacturedMomentCapacity(const ManufacturedTextState& s);

// The moment capacity of one piece of a webbed box beam as the engine
// judged it: a calculated code's results at the current point, else the
// code's results for the design method; another code's as above.
double GetWebbedBeamMomentCapacity(const ManufacturedTextState& s);

// "chi x " of a printed product: the factor is always in the product, so
// it is always shown.
QString ManufacturedChiText(double chi);
// "Max shear allowable = chi x k1 x shear maximum = ... kN" of the code's
// pieces, then the plies' added shear.
void WriteManufacturedShearAllowable(TReportCursor& rc, const ManufacturedTextState& s);
// The plies' added shear and moment at a reinforced cantilever.
void WriteReinforcementShearLines(TReportCursor& rc, const ManufacturedTextState& s);
void WriteReinforcementMomentLines(TReportCursor& rc, const ManufacturedTextState& s);
// The application factor, K1 and the K12 the engine judged the moment
// with (L: the moment total, its sign names the case).
void WriteManufacturedBendingFactors(TReportCursor& rc, const ManufacturedTextState& s, double L);
// "Max moment allowable = chi x K1 x K12 x n M = ... kN.m" for the capacity
// of one piece.
void WriteManufacturedMomentAllowable(TReportCursor& rc, const ManufacturedTextState& s, double pieceCapacity);

// The design-method line, and with modifiers the k1 and k12 lines; the
// current point is the shear point.
void WriteManufacturedHeading(TReportCursor& rc, ManufacturedTextState& s, bool modifiers);
// The deflection working of the current (deflection) point; ibeam: the
// I-joist form (cantilever reinforcement line, ratio lines after a 9999
// test), else the panel's.
void WriteManufacturedDeflection(TReportCursor& rc, ManufacturedTextState& s, bool ibeam);
// "Support bearing check " and one line per reaction; reinforcement: the
// reinforced-cantilever lines first.
void WriteManufacturedSupports(TReportCursor& rc, const ManufacturedTextState& s, bool reinforcement);
// The web-hole check of a hole at its left edge's point; its ratio, 0 when
// the edge has no point.
// drawn: set to whether anything was written.
double WriteIBeamHoleCheck(TReportCursor& rc, const ManufacturedTextState& s, const VeskCompMemberHoleClass& hole,
                           bool* drawn = nullptr);
// The hole an I-joist block reports for the current point: the most loaded
// when critical points are shown, else the one at the point.
const VeskCompMemberHoleClass* ManufacturedReportedHole(const ManufacturedTextState& s);
// The writer's own cursor at the caller's place; the caller's Right and
// Bottom grow to the block's (its Top stays).
TReportCursor StartManufacturedBlock(const TReportCursor& rc);
void FinishManufacturedBlock(TReportCursor& rc, const TReportCursor& block);
