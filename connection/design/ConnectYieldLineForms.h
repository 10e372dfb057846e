#pragma once
// The yield-line and chord-face forms the joint checks take, each with the
// range it was published for, in one table (ConnectFormLimits). A form
// outside its range gives no capacity: the check reads not checked and the
// joint names the form and the limit passed (the record's ChecksNotMade).
//
// The bolted T-stubs follow EN 1993-1-8 (Tables 6.4, 6.5 and 6.6): a bolt
// row's effective length is the least of its circular and non-circular
// patterns, alone and in its group, and mode 1 carries 0.9 fy t^2 sum leff
// / m (4 Mpl / m, phi 0.9). The chord-face forms are the hollow-section
// method's (CIDECT Design Guide 3, 2nd edition 2009; ISO 14346:2013).
#include <cstdint>

#include <QString>
#include <QStringList>

#include "ZoziRuvururCalculationRecord.h"

// One limit of one form: the ConnectCheckNotMade bit a check sets when the
// limit is passed, and the words the joint names it by.
struct ConnectFormLimit {
  std::uint32_t bit;
  const char* name;
};
// Every limit of every form of the joint checks; the numbers below.
const ConnectFormLimit* ConnectFormLimits(int& count);

// The ranges' numbers, read by the checks and the tests alike.
namespace connect_form_limits {
constexpr double kPatchBetaLow = 0.25, kPatchBetaHigh = 0.85;  // rigid patch on a chord face
constexpr double kPatchAspectLow = 0.5, kPatchAspectHigh = 2.0;  // its length over its width, h1/b1
constexpr double kPlateBetaLow = 0.5, kPlateBetaHigh = 0.85;  // transverse plate on a chord face
constexpr double kFaceSlenderness = 40;  // b0/t0 of the face (or web) at most
constexpr double kFaceYield = 460;       // MPa, the face's and the loading plate's fy at most
// The least curve of EN 1993-1-8 Fig. 6.11.
constexpr double kAlphaLeast = 4.45;
}  // namespace connect_form_limits

// alpha m (mm) of a row beside a flange or a stiffener (EN 1993-1-8 Fig.
// 6.11), m its lever to the web and e its edge distance. The chart is not
// taken in a closed form here: the row takes the chart's least curve, 4.45
// m, and never more than its own non-circular pattern 4m + 1.25e, which the
// chart's curves meet far from the flange (lambda1,lim = 1.25 / (alpha -
// 2.75)) and which stands below 4.45 m beyond the chart's last curve.
double ConnectAlphaM(double m, double e);

// One T-stub of EN 1993-1-8 6.2.4 as worked: what it is, its effective
// lengths (mm; mode 1 the least of its circular and non-circular patterns,
// mode 2 the non-circular), the pattern mode 1 takes, its lever m, n = emin
// <= 1.25 m, and its bolts. Where no prying develops (Lb > Lb*) it has no
// mode 2.
struct ConnectTStubPart {
  ConnectTStubKind kind = tsk_Row;
  double leff1 = 0, leff2 = 0;
  QString pattern;
  double m = 0, n = 0;
  int bolts = 2;
  bool noPrying = false;
};
// The ways a flange may yield, each its T-stubs side by side (a row alone
// beside another, or the rows as one group): the flange takes the least.
struct ConnectTStubLengths {
  QList<QList<ConnectTStubPart>> patterns;
  QStringList lines;  // the patterns as the page prints them
};

// The plate a T-stub's flange is: thickness and yield (mm, MPa), one bolt's
// Ft,Rd (AS 4100's phi Ntf, N; 0 where the bolt is not known), and backing
// plates behind it (6.2.4.3), of none where tbp is 0.
struct ConnectTStubPlate {
  double t = 0, fy = 0, Ft = 0;
  double tbp = 0, fybp = 0;
};
// EN 1993-1-8 Table 6.2, phi 0.9 on fy (kN): mode 1 4 Mpl,1 / m (with
// backing plates (4 Mpl,1 + 2 Mbp) / m), mode 2 (2 Mpl,2 + n Sum Ft) / (m +
// n), mode 3 Sum Ft, Mpl = 0.25 Sum leff t^2 phi fy; without prying mode 1
// is 2 Mpl,1 / m and there is no mode 2. Without a bolt's Ft the bolts
// carry nothing known and only mode 1 is formed.
struct ConnectTStubModes {
  double mode1 = 0, mode2 = 0, mode3 = 0;
  bool noPrying = false, bolts = true;
  double least() const;
  // The mode of the least, the lower on a tie: 3 only where the bolts fail
  // before the flange yields.
  int governs() const;
};
ConnectTStubModes ConnectTStubModesOf(const ConnectTStubPart& part, const ConnectTStubPlate& plate);
// The flange's resistance (kN): the least over its patterns of their
// T-stubs' least modes added, with the pattern that gives it.
struct ConnectTStubResult {
  double capacity = 0;
  int pattern = -1;
  QList<ConnectTStubModes> modes;  // of that pattern's T-stubs
};
ConnectTStubResult ConnectTStubResistance(const ConnectTStubLengths& lengths, const ConnectTStubPlate& plate);
// What the record keeps of the T-stub the ratio took (by), its capacity
// what the ratio took (kN).
ConnectTStubTaken ConnectTStubTakenOf(const ConnectTStubLengths& lengths, const ConnectTStubResult& result,
                                      ConnectTStubTakenBy by, double capacity);
// The modes of every pattern as the result lines print them.
QStringList ConnectTStubModeLines(const ConnectTStubLengths& lengths, const ConnectTStubPlate& plate);
// What the page's row of a T-stub names: the mode that governs (each of two
// T-stubs side by side) and the capacity the ratio took; empty where none
// was worked.
QString ConnectTStubLabel(const ConnectTStubTaken& taken);
// The names the page gives a T-stub's mode and kind.
QString ConnectTStubModeName(int mode, bool noPrying = false);

// The bolted column flange as EN 1993-1-8's T-stub: its rows (one pair
// astride the web, or two, p apart, astride the rafter flange), m = (g -
// tw)/2 - 0.8 r, e = (b - g)/2, emin the lesser of e and the end plate's
// edge distance, and where the column ends beyond the group the end row's
// distance e1 to it (0 when it runs on).
struct ConnectFlangeTStub {
  int rows = 1;
  double m = 0, e = 0, p = 0, emin = 0;
  double e1 = 0;  // the row nearest the column's end to that end; 0: no end within reach
  // Table 6.4: unstiffened, each row alone and the rows as one group.
  ConnectTStubLengths Bare() const;
  // Table 6.5: a stiffener beside each row (between two rows), alpha m
  // bounded as ConnectAlphaM; no group spans the stiffener.
  ConnectTStubLengths Stiffened() const;
  // n = emin <= 1.25 m.
  double n() const;
};

// The pair of an end plate's row outside the tension flange (EN 1993-1-8
// Table 6.6), mx from the flange weld's toe, ex its end distance, e its side
// distance, g the gauge, bp the plate width; a lone bolt on the web's line
// takes the least of one bolt's own patterns, pi mx and 2 mx + 0.625 ex, and
// the plate's width 0.5 bp. emin = ex (6.2.6.5 (3)).
ConnectTStubLengths ConnectExtensionRow(double mx, double ex, double e, double g, double bp, bool lone);
// The pair of the row inside the tension flange (Table 6.6, the row below
// the flange): 2 pi m1 or alpha m1, m1 from the web weld's toe, emin = e.
ConnectTStubLengths ConnectInnerRow(double m1, double e);
