#pragma once
// The 73 design variables of a member axis, filled from what the member
// holds before every analysis, and the check that a load names only the
// dimension variables the member defines.
#include <QList>
#include <QString>

#include <array>

#include "VeskCompLoadTypes.h"
#include "VeskFormulaVariables.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskMaterialTypes.h"  // DesignMethodTypeSet

struct DesignVariableSpan {
  double length = 0;  // mm
  bool isCantilever = false;
};

struct DesignDimensionVariable {
  Variables code = SPN;
  double value = 0;
  TDimensionUnits units = TDimensionUnits::mm_;
};

struct DesignLoadVariable {
  Variables code = SPN;
  double value = 0;
  TLoadUnits units = TLoadUnits::kPa;
};

struct DesignWindInput {
  double ultimateSpeed = 0;     // WSU, m/s
  double permissibleSpeed = 0;  // WSP
  double serviceSpeed = 0;      // WSS
  bool cyclonic = false;
  std::array<double, 4> cyclonicCoefficients{1, 1, 1, 1};
  std::array<double, 4> nonCyclonicCoefficients{1, 1, 1, 1};
};

// What the design variables are filled from.
struct DesignVariableInput {
  int spacing = 0;    // mm, 0 for none
  double pitch = 0;   // degrees
  double length = 0;  // mm
  DesignMethodTypeSet designMethod = dmt_PermissibleStress;
  QList<DesignVariableSpan> spans;
  // Magnitude of entry 2 of the member's second UD load (the roof live load).
  QString roofLiveLoadText;
  QList<DesignDimensionVariable> dimensionVariables;
  QList<DesignLoadVariable> loadVariables;
  DesignWindInput wind;
};

// The units an SPC dimension variable gives the spacing in (mm, m); in
// any other it neither sets SPC nor defines it for the loads.
bool SpacingVariableUnit(TDimensionUnits units);
// kPa of a wind speed in m/s: 0.6 v² / 1000.
double WindPressureOfSpeed(double speed);
// The member's design variables. Entries LW0 .. LAREA start at 0, every
// other at 1; a variable whose unit does not suit its code is left out.
// SPC is the member's spacing when not 0, else an SPC dimension variable.
VariablesArray MemberDesignVariables(const DesignVariableInput& input);

class VeskCompLoadCaseCollectionClass;
// A width or spacing given as an angle (LW0 .. LS8 in degrees) is written
// as its value into the magnitudes of the axis's load cases.
void ApplyDegreeVariables(VeskCompLoadCaseCollectionClass& collection,
                          const QList<DesignDimensionVariable>& variables);

// Codes SPC .. LAREA that the text names as whole words (any case), before
// its comment.
QList<Variables> DimensionVariablesNamed(const QString& text);
// True when the member defines the variable (SPC also by a spacing). Else
// records code 66 with "The variable <name> has not been defined".
bool CheckDimensionVariableDefined(Variables code, const QList<Variables>& defined, int spacing);

class VeskCompMemberClass;
// Fills the member's design variables of its current axis from what it
// holds; axis picks the load cases whose texts take the angle variables.
void UpdateMemberDesignVariables(VeskCompMemberClass& member, LoadAxisTypeSet axis);
