#pragma once
// The enumerations of a member calculation's results.
#include <cmath>
#include <cstdint>

#include "VeskCommonTypes.h"  // ActionTypeSet

// What a point load's magnitude takes from another member: "R>", "A>", "M>".
enum ReactionActionType : std::uint8_t { rat_Reaction, rat_Axial, rat_Moment, rat_None };

enum BearingShapeTypeSet : std::uint8_t { bst_Circle, bst_Square, bst_Rectangle, bst_Strip, bst_Fastener };

// The load-sharing reductions of AS 1684 a load case may name.
enum ReductionTypeSet : std::uint8_t { rt_G42, rt_G43, rt_G45 };

// The equation of the working-stress steel check used at a step.
enum EqnNum : std::uint8_t { Eq1, Eq2, Eq3, Eq4, Eq5, Eq6, Eq7, Eq8, Eq9, Eq10, Eq11, Eq12, Eq13, Eq14, Eq15, Eq16 };

// A check ratio that is not a number is a check without a result: it reads
// as failing (999, as a check without capacity), never as passing.
inline constexpr double kNoResultCheckRatio = 999.0;
inline double FiniteCheckRatio(double ratio) { return std::isfinite(ratio) ? ratio : kNoResultCheckRatio; }
