/*
 * Stateless functions that derive factors, moisture, strengths and weights from the values and
 * library objects passed in. TimberReadEMC comes first for moisture: its result is the readEMC
 * that TimberEngineEMC and TimberRemainsGreenInEngine take. Both weight functions go through
 * WeightOfArea and differ in the area they pass and in returning mass or weight.
 */
#include "TimberDesignValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "SpanHandOverUnits.h"

double TimberJ2(const TimberMaterialClass* material, const TimberGradeClass* grade, double widthSize) {
  if (!material) return 0;
  double j2 = material->j21();
  const TimberType type = material->typeOfTimber();
  // The limit is rounded before a strict comparison: a limit of 99.6 counts as 100, so width 100
  // keeps j21 and 101 takes j22. A zero j22 leaves j21 in force.
  if ((type == GLB || type == RT || type == SST) && std::nearbyint(material->j2WidthCheck()) < widthSize &&
      material->j22() != 0)
    j2 = material->j22();
  // Zero counts as not given; without a grade the fallback is 2.
  if (j2 == 0) j2 = grade && grade->moisture() > 15 ? 3 : 2;
  return j2;
}

double ManufacturedChi(const double (&byCase)[3], int caseNumber) {
  return caseNumber >= 1 && caseNumber <= 3 ? byCase[caseNumber - 1] : byCase[0];
}

double ManufacturedK1(const ManufacturedDataRecord& record, double curK1) {
  double best = std::numeric_limits<double>::max();
  int index = 0;
  for (int i = 0; i < 6; ++i) {
    const double difference = std::abs(record.K1[i] - curK1);
    // The strict comparison keeps the lower entry on a tie, and a NaN difference never passes it.
    if (difference < best) {
      best = difference;
      index = i;
    }
  }
  return record.K1[index];
}

int TimberReadEMC(const TimberGradeClass* grade, bool timberRemainGreen, int storedEMC) {
  if (grade && grade->moisture() >= 16) return timberRemainGreen ? 1 : 0;
  return storedEMC;
}

int TimberEngineEMC(int readEMC) { return std::max(15, readEMC); }

// Green timber of moisture 25 reads 1, so this holds while TimberEngineEMC hands over 15; at
// moisture 20 it does not.
bool TimberRemainsGreenInEngine(const TimberGradeClass* grade, int readEMC) {
  const int moisture = grade ? grade->moisture() : 0;
  return moisture > 15 && moisture >= 25 && readEMC >= 1;
}

bool TimberChoicesHaveSameMaterial(const TimberChoiceLinks& a, const TimberChoiceLinks& b) {
  if (a.numberOf != b.numberOf) return false;
  if (a.numberOf >= 2 && a.laminateHorizontally != b.laminateHorizontally) return false;
  // Materials compare by address, and two choices without material do not match.
  if (!a.material || a.material != b.material) return false;
  if (a.material->manufactured()) return a.code == b.code;
  // A material of no known type compares nothing further.
  return a.material->typeOfTimber() >= NotDefTim || (a.depth == b.depth && a.width == b.width && a.grade == b.grade);
}

int TimberStructuralApplication(int stored) { return std::max(1, stored); }

double TimberStrength(const TimberMaterialClass& material, const TimberGradeClass& grade, bool limitState,
                      int structuralApplication, double (GradePropertiesClass::*property)() const) {
  if (!limitState) return (grade.workingStress()->*property)();
  const GradePropertiesClass* chi = nullptr;
  // Stored values below 1 have become 1 here, so the default is reached only from 4 up.
  switch (TimberStructuralApplication(structuralApplication)) {
    case 1:
      chi = grade.chiCase1();
      break;
    case 2:
      chi = grade.chiCase2();
      break;
    case 3:
      chi = grade.chiCase3();
      break;
    default:
      return 1;
  }
  const GradePropertiesClass* values = material.softWood() ? grade.limitStateSW() : grade.limitStateHW();
  // The same property is read from both records, once as factor and once as strength: 0.9 times 14
  // gives 12.6.
  return (chi->*property)() * (values->*property)();
}

namespace timber_weight {

// Steel rods replace timber: two rods per member, steel less timber density.
constexpr double kRodPairDensity = 15100;

double WeightOfArea(const TimberWeightInput& in, int n, double area) {
  if (in.manufactured) return in.codeWeight * n;
  // Every member with its own rods, like the other kinds count every member.
  if (in.composite) return n * (in.depth * in.width * in.density + kRodPairDensity * in.rodArea) / 1e6;
  // A laminated area already covers all members, so n is left out. Square millimetres times kg/m³
  // over 1e6 is kg/m: 90 x 45 at 600 gives 2.43.
  if (in.laminated) return area * in.density / 1e6;
  return n * area * in.density / 1e6;
}

}  // namespace timber_weight

double TimberWeight(const TimberWeightInput& in, int n) { return timber_weight::WeightOfArea(in, n, in.csa); }

double TimberDesignSelfWeight(const TimberWeightInput& in, int n, double area) {
  if (in.type == MCL || in.type == PWB) return 0;
  return SelfWeightFromMass(timber_weight::WeightOfArea(in, n, area));
}
