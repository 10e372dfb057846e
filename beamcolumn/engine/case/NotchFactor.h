#pragma once
// The notch factor g40 of a timber beam cut at a notch, taper or cope
// (AS 1720.1 Cl 3.2.4): c / dn^p for a shallow cut, 9 / D^p once the cut
// reaches a tenth of the depth, with p and c read from the cut's slope.
class CalcNotchDataClass;
class CalcCopeDataClass;

struct NotchFactorCoefficients {
  double p = 0.45;  // exponent
  double c = 3.2;   // coefficient
};

// p and c over the slope r (length over depth of the cut): straight lines
// through (0.45, 3.2) at r = 0, (0.33, 4.2) at r = 2 and (0.24, 5.2) at
// r = 4, constant beyond.
NotchFactorCoefficients NotchFactorTable(double slope);

struct NotchFactorResult {
  double factor = 1;  // g40, at most 1
  double p = 0.45, c = 3.2;
  bool halted = false;  // no section depth: code 66 recorded, factor 0
};

// g40 of a cut dn deep in a section D deep with the given slope. A cut of
// no depth leaves the section whole (1).
NotchFactorResult NotchFactorG40(double cutDepth, double sectionDepth, double slope);

// The notch's slope is its length over its depth; Slope, PR, DF and g40
// are stored in the record.
double GetNotchFactorG40(CalcNotchDataClass& notch, double sectionDepth);
// A cope record holds the depth left under the cut: the cut is D less it.
double GetCopeFactorG40(CalcCopeDataClass& cope, double sectionDepth);
