/*
 * Holds the characteristic capacities of nails, screws, nail plates, coach screws and bolts by
 * joint group, with the phi, moisture, count and slip factors applied to them. A caller first
 * turns a diameter or gauge into a 1-based size index, then passes it with the group to a lookup.
 * A group or index outside a table yields 0, which reaches the group checks as zero capacity
 * instead of an error. The functions depend on their arguments alone; only the usability test has
 * a side effect, recording an input error.
 */
#include "VeskTimberFastenerTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VeskInputCheck.h"

namespace {

// Rows are indexed directly by the group's enum value, J1 to J6 and then JD1 to JD6, so the tables
// and the enum must keep the same order.
constexpr int kTimberJointGroups = 12;
using TimberFastenerRow = double[7];

// Nail lateral (N), sizes 2.5, 2.8, 3.15, 3.75, 4.5, 5.0, 5.6 mm.
// J3 at 2.8 mm is 665 N: each J2 value is 1.40 times the J3 value.
constexpr TimberFastenerRow kTimberNailLateral[kTimberJointGroups] = {
    {975, 1180, 1445, 1960, 2700, 3245, 3955}, {765, 930, 1135, 1550, 2125, 2565, 3125},
    {545, 665, 810, 1105, 1520, 1830, 2225},   {385, 470, 575, 780, 1075, 1300, 1595},
    {295, 355, 445, 590, 810, 975, 1180},      {220, 265, 325, 445, 620, 740, 885},
    {1285, 1565, 1920, 2610, 3570, 4310, 5250}, {975, 1180, 1445, 1960, 2700, 3245, 3955},
    {765, 930, 1135, 1550, 2125, 2565, 3125},  {545, 680, 810, 1110, 1520, 1830, 2225},
    {445, 545, 680, 915, 1255, 1505, 1830},    {340, 415, 500, 695, 945, 1135, 1385},
};

// Nail withdrawal (N per mm of penetration).
constexpr TimberFastenerRow kTimberNailWithdrawal[kTimberJointGroups] = {
    {19, 20, 24, 27, 32, 35, 41},          {15, 17, 19, 22, 27, 30, 34},   {13, 14, 16, 19, 24, 25, 29},
    {11, 13, 14, 17, 20, 22, 25},          {9.1, 10, 11, 14, 17, 19, 20},  {6.8, 7.6, 8.6, 10, 12, 14, 15},
    {29, 32, 35, 42, 51, 57, 64},          {20, 22, 25, 29, 35, 39, 44},   {13, 14, 16, 19, 24, 25, 29},
    {8.3, 9.3, 10, 13, 15, 17, 19},        {5.2, 5.9, 6.6, 7.9, 9.5, 11, 12}, {3.7, 4.2, 4.7, 5.6, 6.8, 7.6, 8.5},
};

// Screw lateral (N). Each JD row equals the J row one group weaker
// (JD4 = J3), so JD4 at size 7 is 4480 N.
constexpr TimberFastenerRow kTimberScrewLateral[kTimberJointGroups] = {
    {1280, 1950, 2700, 3570, 4520, 5560, 7950},  {1010, 1520, 2120, 2800, 3570, 4380, 6270},
    {710, 1080, 1520, 2020, 2530, 3130, 4480},   {510, 780, 1080, 1420, 1790, 2220, 3170},
    {370, 570, 780, 1010, 1310, 1620, 2290},     {240, 370, 510, 670, 840, 1040, 1480},
    {1720, 2560, 3570, 4270, 6000, 7380, 10550}, {1280, 1950, 2700, 3570, 4520, 5560, 7950},
    {1010, 1520, 2120, 2800, 3570, 4380, 6270},  {710, 1080, 1520, 2020, 2530, 3130, 4480},
    {510, 780, 1080, 1420, 1790, 2220, 3170},    {370, 570, 780, 1010, 1310, 1620, 2290},
};

// Screw withdrawal (N per mm of penetration).
constexpr TimberFastenerRow kTimberScrewWithdrawal[kTimberJointGroups] = {
    {56, 71, 85, 100, 116, 129, 158},  {42, 54, 66, 77, 87, 100, 122},    {33, 41, 50, 58, 66, 75, 91},
    {23, 31, 37, 42, 48, 54, 68},      {19, 25, 29, 35, 41, 45, 54},      {15, 19, 23, 27, 31, 35, 42},
    {81, 102, 125, 147, 168, 189, 232}, {62, 79, 97, 112, 127, 145, 178}, {48, 62, 73, 87, 100, 112, 137},
    {37, 46, 56, 66, 75, 85, 104},     {29, 37, 44, 52, 60, 68, 83},      {23, 29, 35, 41, 46, 52, 64},
};

// Nail plates: Q0 at gauges 1.0, 1.2, 1.6 mm, then Q90 at the same gauges.
constexpr double kTimberNailPlate[kTimberJointGroups][6] = {
    {490, 490, 650, 300, 300, 390}, {490, 490, 650, 300, 300, 390}, {370, 370, 500, 230, 230, 310},
    {190, 190, 215, 150, 150, 170}, {100, 100, 100, 100, 100, 100}, {50, 50, 50, 50, 50, 50},
    {490, 490, 650, 370, 370, 500}, {490, 490, 650, 370, 370, 500}, {490, 490, 650, 300, 300, 390},
    {390, 390, 440, 260, 260, 340}, {330, 330, 380, 220, 220, 290}, {230, 230, 310, 90, 90, 120},
};

constexpr double kTimberBoltFcj[kTimberJointGroups] = {55.1, 44, 35.5, 28, 22, 18, 69, 55.5, 44, 35.5, 28, 22};
constexpr double kTimberBoltFpj[kTimberJointGroups] = {22, 17.5, 11, 7.1, 4.7, 2.4, 29.5, 22.5, 17.5, 12.5, 9.0, 6.1};
// Cl and Cp have six entries because a JD group shares the value of the J group at the same
// position: JD3 reads the entry of J3.
constexpr double kTimberBoltCl[6] = {1.65, 1.75, 2.0, 2.0, 2.2, 2.4};
constexpr double kTimberBoltCp[6] = {10, 12, 15, 17, 19, 22};

// Coach screws, sizes 6, 8, 10, 12, 16, 20 mm.
constexpr double kTimberCoachScrew[kTimberJointGroups][6] = {
    {149, 168, 189, 208, 241, 270}, {118, 133, 152, 168, 193, 218}, {83, 98, 112, 124, 143, 162},
    {66, 69, 77, 83, 98, 112},      {50, 52, 58, 68, 77, 83},       {39, 39, 42, 48, 58, 64},
    {185, 210, 232, 261, 301, 338}, {147, 166, 191, 210, 241, 272}, {104, 122, 141, 154, 179, 205},
    {83, 87, 97, 104, 124, 139},    {62, 66, 73, 85, 97, 104},      {48, 48, 54, 60, 73, 79},
};

// In mm, and used two ways: as limits when a screw is sized by diameter, and as the diameter that
// stands for a gauge. The last entry is size 7, the fallback, and is not compared in the search.
constexpr double kTimberScrewDiameters[7] = {2.74, 3.45, 4.17, 4.88, 5.59, 6.3, 7.27};

bool TimberGroupInRange(JointGroupTypeSet group) { return static_cast<int>(group) < kTimberJointGroups; }

double TimberFastenerCell(const TimberFastenerRow (&table)[kTimberJointGroups], JointGroupTypeSet group,
                          int sizeIndex) {
  if (!TimberGroupInRange(group) || sizeIndex < 1 || sizeIndex > 7) return 0.0;
  return table[group][sizeIndex - 1];
}

// Position 0 .. 5 of a group within its six (J1 and JD1 are 0).
int TimberGroupPosition(JointGroupTypeSet group) { return static_cast<int>(group) % 6; }

double TimberSinSquared(double degrees) {
  const double s = std::sin(degrees * std::numbers::pi / 180);
  return s * s;
}

}  // namespace

// Takes the first listed size not below the diameter: 3.0 mm becomes 3.15, index 3. Anything above
// 5.0 mm falls to index 7, the 5.6 mm column.
int TimberNailSizeIndex(double diameter) {
  static constexpr double kSizes[6] = {2.5, 2.8, 3.15, 3.75, 4.5, 5.0};
  for (int i = 0; i < 6; ++i)
    if (kSizes[i] >= diameter) return i + 1;
  return 7;
}

// A gauge loses its fraction before the search, a diameter does not: gauge 10.7 is read as 10,
// index 4, while 5.0 mm goes up to 5.59, index 5.
int TimberScrewSizeIndex(double shank, bool byGauge) {
  static constexpr double kGauges[6] = {4, 6, 8, 10, 12, 14};
  const double value = byGauge ? std::trunc(shank) : shank;
  const double* sizes = byGauge ? kGauges : kTimberScrewDiameters;
  for (int i = 0; i < 6; ++i)
    if (sizes[i] >= value) return i + 1;
  return 7;
}

// Clamps the index, where the capacity lookups return 0, so the caller gets a positive diameter
// for its penetration and thickness limits.
double TimberScrewGaugeDiameter(int sizeIndex) { return kTimberScrewDiameters[std::clamp(sizeIndex, 1, 7) - 1]; }

double TimberNailLateral(JointGroupTypeSet group, int sizeIndex) {
  return TimberFastenerCell(kTimberNailLateral, group, sizeIndex);
}
double TimberNailWithdrawal(JointGroupTypeSet group, int sizeIndex) {
  return TimberFastenerCell(kTimberNailWithdrawal, group, sizeIndex);
}
double TimberScrewLateral(JointGroupTypeSet group, int sizeIndex) {
  return TimberFastenerCell(kTimberScrewLateral, group, sizeIndex);
}
double TimberScrewWithdrawal(JointGroupTypeSet group, int sizeIndex) {
  return TimberFastenerCell(kTimberScrewWithdrawal, group, sizeIndex);
}

double TimberScrewTensionCapacity(int sizeIndex) {
  static constexpr double kTension[7] = {1410, 2140, 3180, 4380, 5710, 7300, 10810};
  return sizeIndex >= 1 && sizeIndex <= 7 ? kTension[sizeIndex - 1] : 0.0;
}

int TimberNailPlateGaugeIndex(double gauge) {
  static constexpr double kGauges[3] = {1.0, 1.2, 1.6};
  for (int i = 0; i < 3; ++i)
    if (std::fabs(gauge - kGauges[i]) < 1e-6) return i + 1;
  return 0;
}

double TimberNailPlateQ0(JointGroupTypeSet group, int gaugeIndex) {
  if (!TimberGroupInRange(group) || gaugeIndex < 1 || gaugeIndex > 3) return 0.0;
  return kTimberNailPlate[group][gaugeIndex - 1];
}

double TimberNailPlateQ90(JointGroupTypeSet group, int gaugeIndex) {
  if (!TimberGroupInRange(group) || gaugeIndex < 1 || gaugeIndex > 3) return 0.0;
  // The Q90 columns follow the three of Q0, so index 1 reads column 3 and index 3 reads column 5.
  return kTimberNailPlate[group][gaugeIndex + 2];
}

// Hankinson's formula, with 1 - s2 as the squared cosine, gives Q0 at 0 degrees and Q90 at 90. For
// J1 at gauge 1.0 and 45 degrees, 490 x 300 / (245 + 150) = 372. The denominator test covers
// groups or gauges without values.
double TimberNailPlateCapacity(JointGroupTypeSet group, int gaugeIndex, double alphaDegrees) {
  const double q0 = TimberNailPlateQ0(group, gaugeIndex), q90 = TimberNailPlateQ90(group, gaugeIndex);
  const double s2 = TimberSinSquared(alphaDegrees);
  const double denominator = q0 * s2 + q90 * (1 - s2);
  return denominator > 1e-12 ? q0 * q90 / denominator : 0.0;
}

double TimberBoltFcj(JointGroupTypeSet group) { return TimberGroupInRange(group) ? kTimberBoltFcj[group] : 0.0; }
double TimberBoltFpj(JointGroupTypeSet group) { return TimberGroupInRange(group) ? kTimberBoltFpj[group] : 0.0; }
double TimberBoltCl(JointGroupTypeSet group) {
  return TimberGroupInRange(group) ? kTimberBoltCl[TimberGroupPosition(group)] : 0.0;
}
double TimberBoltCp(JointGroupTypeSet group) {
  return TimberGroupInRange(group) ? kTimberBoltCp[TimberGroupPosition(group)] : 0.0;
}

// The fraction is dropped before the search, so 12.7 mm uses the 12 mm column while 13 mm moves up
// to 16. Above 16 the preset column 5, 20 mm, remains.
double TimberCoachScrewWithdrawal(JointGroupTypeSet group, double diameter) {
  static constexpr double kSizes[5] = {6, 8, 10, 12, 16};
  if (!TimberGroupInRange(group)) return 0.0;
  const double d = std::trunc(diameter);
  int column = 5;
  for (int i = 0; i < 5; ++i) {
    if (kSizes[i] >= d) {
      column = i;
      break;
    }
  }
  return kTimberCoachScrew[group][column];
}

// Each direction takes the lesser of a limit that grows with thickness and one set by diameter
// alone. For J3 with 50 mm thickness and a 12 mm bolt, qp = min(6600, 6859) = 6600 and ql =
// min(10650, 10224) = 10224. At 45 degrees q is then 8022.
TimberBoltCapacity TimberBoltCharacteristic(JointGroupTypeSet group, double thickness, double diameter,
                                            double thetaDegrees, bool platesBothSides) {
  TimberBoltCapacity out;
  const double fpj = TimberBoltFpj(group), fcj = TimberBoltFcj(group);
  const double d = std::max(diameter, 0.0);
  out.qp = std::min(thickness * fpj * d, TimberBoltCp(group) * fpj * std::pow(d, 1.5));
  out.ql = std::min(thickness * fcj * d / 2, TimberBoltCl(group) * fcj * d * d);
  if (platesBothSides) out.ql *= 4;
  // Hankinson's formula between the two directions.
  const double s2 = TimberSinSquared(thetaDegrees);
  const double denominator = out.ql * s2 + out.qp * (1 - s2);
  out.q = denominator > 1e-12 ? out.ql * out.qp / denominator : 0.0;
  return out;
}

double TimberJointPhi(int structuralApplication) {
  static constexpr double kPhi[3] = {0.85, 0.8, 0.75};
  return kPhi[std::clamp(structuralApplication, 1, 3) - 1];
}

// Bolts up to and including 16 mm share the joint phi; a 20 mm bolt with application 2 drops from
// 0.8 to 0.65.
double TimberBoltPhi(double diameter, int structuralApplication) {
  static constexpr double kLarge[3] = {0.75, 0.65, 0.6};
  if (diameter <= 16) return TimberJointPhi(structuralApplication);
  return kLarge[std::clamp(structuralApplication, 1, 3) - 1];
}

// Columns stand for 1 to 4, 5 to 9, 10 to 19, and 20 or more fasteners. Twelve nails take 0.8 at
// moisture 12 and 0.9 at moisture 20.
double TimberNailFactorK17(int moisture, int count) {
  static constexpr double kRows[2][4] = {{1.0, 0.9, 0.8, 0.75}, {1.0, 0.94, 0.9, 0.85}};
  const int column = count >= 1 && count <= 4 ? 0 : count >= 5 && count <= 9 ? 1 : count >= 10 && count <= 19 ? 2 : 3;
  return kRows[moisture <= 15 ? 0 : 1][column];
}

// The tests run from high k1 down, so moisture matters only at 0.57 or less. There, moisture 20
// gives 3.5, and the ramp reaches 4.0 at 25, meeting the green value without a step.
double TimberJointFactorJ14(double jointK1, int moisture) {
  if (jointK1 > 1.0) return 1.0;
  if (jointK1 > 0.8) return 1.5;
  if (jointK1 > 0.57) return 2.0;
  if (moisture > 25) return 4.0;
  if (moisture <= 15) return 3.0;
  // Partly seasoned timber creeps between the seasoned and green values.
  return 3.0 + (moisture - 15) / 10.0;
}

double TimberJointFactorH33(int moisture, bool metalConnection) {
  if (moisture > 25) return metalConnection ? 0.9 : 0.6;
  return metalConnection ? 1.15 : 0.75;
}

// Force is in kN and the characteristic capacity in N per fastener. Four screws of 2800 N under
// 5.6 kN, with j14 = 2, h33 = 0.75 and m = 1.5, give 0.0625 + 0.5 x 2 / 1.125 = 0.95.
double TimberJointSlip(int count, double force, double charCapacity, double j14, double h33, bool flag) {
  if (count <= 0 || charCapacity <= 1e-12 || h33 <= 1e-12) return 0.0;
  const double m = flag ? 1.5 : 1.0;
  const double n = count;
  return 1 / (n * n) + (force * 1000 / n / charCapacity) * j14 / (h33 * m);
}

// Must run before any division by the diameter or the count. The negated comparison also rejects a
// NaN diameter, which a test for zero or less would let through.
bool TimberFastenerGroupUsable(int rows, int columns, double diameter) {
  QString why;
  if (rows <= 0 || columns <= 0)
    why = QStringLiteral("The fastener group has no rows or no columns of fasteners.");
  else if (!(diameter > 0))
    why = QStringLiteral("The fastener group has no fastener diameter.");
  if (why.isEmpty()) return true;
  RegisterInputError(icc_CalculationHalted, why + QStringLiteral("\r\nCalculation Process Halted"));
  return false;
}
