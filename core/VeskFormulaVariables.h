#pragma once
// The design variables that load, span, spacing and factor formulas may name.
#include <QStringView>

#include <array>

// Codes of the design variables; the order is fixed because old files and
// the variable editors refer to the variables by these numbers.
enum Variables : int {
  SPN, OHL, OHR, SPC,
  LW0, LW1, LW2, LW3, LW4, LW5, LW6, LW7, LW8,
  LS0, LS1, LS2, LS3, LS4, LS5, LS6, LS7, LS8,
  AREA, LAREA, WPS, WPU, SW, FPL, PL1, PL2, BPL,
  RLL, RLS, FLL, FL2, BLL, RDL, R2DL, BDL, CDL, UFDL, LFDL, WDL,
  PCH, DEP, G42, WID, LAMS, PLL, G43, G45, PII, EL, LRTOP, LRBOT,
  CPT1, CPT2, CPT3, CPT4, WIND,
  SPAN1, SPAN2, SPAN3, SPAN4, SPAN5, SPAN6, SPAN7, SPAN8, SPAN9,
  Zspare1, // "&Zspare1": a spare code that no formula can name
  SL1, SL2, SL3,
};

inline constexpr int VariableCount = SL3 + 1;
static_assert(VariableCount == 73);

// The values of the design variables of one member: lengths in millimetres,
// pressures in kPa.
using VariablesArray = std::array<double, VariableCount>;

struct FormulaVariableRec {
  QStringView Name;
  QStringView Units; // empty for plain numbers
  QStringView Description;
};

// One record per code, in code order.
extern const std::array<FormulaVariableRec, VariableCount> FormulaVariableTable;
