#pragma once
// The modification-factor list of a timber check: one line per factor of
// the design action (in the engine's order), round-timber factors, the
// system factor, the capacity factor in limit-state design and the design
// factor the check goes on with, written 80 per cent of the font size and
// indented, in the running text or as a narrow column left of the check.
#include <optional>
#include <vector>

#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompLoadTypes.h"
#include "VeskCompMemberTypes.h"

struct ReactionBearingDataSaveDataType;
class VeskCompBasicCheckPointClass;
class VeskCompMemberClass;
class VeskSystemDataClass;

// The stress type of an action; false for actions without factors (shear
// and bending, point-load bearing, web buckle, static deflection, ...).
bool TimberActionStressType(ActionTypeSet action, CompFastenerTypeSet fastener, StressTypeSet& stress);
// The label printed for New Zealand members at position 0..7 of the row;
// 0 for a position without a label of its own.
int NZFactorLabel(StressTypeSet stress, int position);

// Returns the design factor (0 for an action without factors, which draws
// nothing). k7 is printed for factor 7; callerProduct is the design factor
// of bearing and joint stress types; endGrain, a bearing on the end grain
// (load parallel to the grain), takes the capacity factor of compression.
// A bearing's design factor prints with the places that keep it, so its
// strength line closes.
double DrawKlist(TReportCursor& rc, const VeskCompMemberClass& member, const VeskSystemDataClass& settings,
                 LoadAxisTypeSet axis, const VeskCompBasicCheckPointClass& point, ActionTypeSet action, int lComb,
                 CompFastenerTypeSet fastener, double k7, double callerProduct, bool asSideColumn,
                 bool endGrain = false);
// One factor a check took, printed as "k <label> = value".
struct TakenFactor {
  QString label;
  double value = 0;
  int code = 0;  // the engine's slot (timber lists)
};
// The factors DrawKlist lists for a check, as the engine took them, in the
// list's order (round-timber factors, then the system factor "sys" or
// "sysD", last); none for an action without factors.
std::vector<TakenFactor> TimberListedFactors(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                             const VeskCompBasicCheckPointClass& point, ActionTypeSet action,
                                             int lComb, CompFastenerTypeSet fastener, double k7);
// A column's stability factor k12 as its list and its lines print it: two
// places and more, up to four significant figures, as keep it, so the
// product it enters closes.
QString TimberStabilityFactorText(double k12);
// The places of that text.
int TimberStabilityFactorPlaces(double k12);

// The capacity factor phi of the action's strength (1 without one); a
// bearing on the end grain takes phi of compression parallel to the grain,
// as its check does.
double TimberCapacityPhi(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                         const VeskCompBasicCheckPointClass& point, ActionTypeSet action, bool endGrain = false);
// The text of a bearing's design factor (phi times the product): the
// places that keep it, from two up to four.
QString TimberBearingDesignFactorText(double design);
// A factor column of the values the engine took, in the list's font and
// form: the factors (the last underlined), "Cap Fact Ø = " when phi is
// given, "Design k = " and the note (a halt text) in the Symbol lines.
// Returns the design factor.
double DrawFactorColumn(TReportCursor& rc, const VeskSystemDataClass& settings, const std::vector<TakenFactor>& factors,
                        std::optional<double> phi, double design, const QString& note, bool asSideColumn);

// The factors of a timber support under a member of another material, as
// the engine stored them with the support's check (k1, k4, k6, k7); no
// capacity factor. Returns the product the engine judged with, 0 after a
// zero factor, which the list then names.
double DrawSupportKlist(TReportCursor& rc, const VeskCompMemberClass& member, const VeskSystemDataClass& settings,
                        int lComb, const ReactionBearingDataSaveDataType& support, bool asSideColumn);
