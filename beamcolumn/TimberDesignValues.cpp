/*
 * Works out timber design inputs from a material, grade or product record: the j2 factor, chi and
 * K1, and the moisture value for the engine. It also tells whether two timber choices count as the
 * same material. The functions keep no state; TimberReadEMC gives the reading that TimberEngineEMC
 * and TimberRemainsGreenInEngine take as readEMC.
 */
#include "TimberDesignValues.h"

#include <cmath>
#include <limits>

double TimberJ2(const TimberMaterialClass* material, const TimberGradeClass* grade, double widthSize) {
  if (!material) return 0;
  double j2 = material->j21();
  const TimberType type = material->typeOfTimber();
  if ((type == GLB || type == RT || type == SST) && std::nearbyint(material->j2WidthCheck()) < widthSize &&
      material->j22() != 0)
    j2 = material->j22();
  // Zero means the material gives no value: moisture above 15 then takes 3, and anything else, a
  // missing grade included, takes 2.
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
    // Strictly less, so of two equally near entries the lower index wins.
    if (difference < best) {
      best = difference;
      index = i;
    }
  }
  return record.K1[index];
}

int TimberReadEMC(const TimberGradeClass* grade, bool timberRemainGreen, int storedEMC) {
  // From 16 up the result is a flag of 1 or 0, not a moisture content; TimberEngineEMC lifts
  // either to 15.
  if (grade && grade->moisture() >= 16) return timberRemainGreen ? 1 : 0;
  return storedEMC;
}

int TimberEngineEMC(int readEMC) { return std::max(15, readEMC); }

bool TimberRemainsGreenInEngine(const TimberGradeClass* grade, int readEMC) {
  const int moisture = grade ? grade->moisture() : 0;
  return moisture > 15 && moisture >= 25 && readEMC >= 1;
}

bool TimberChoicesHaveSameMaterial(const TimberChoiceLinks& a, const TimberChoiceLinks& b) {
  if (a.numberOf != b.numberOf) return false;
  if (a.numberOf >= 2 && a.laminateHorizontally != b.laminateHorizontally) return false;
  if (!a.material || a.material != b.material) return false;
  switch (a.material->typeOfTimber()) {
    case MIB:
    case MIBCST:
    case MCL:
    case MTB:
    case PWB:  // webbed beams of different codes differ too
      return a.code == b.code;
    case CST:
    case GLB:
    case LVL:
    case RT:
    case SST:
      return a.depth == b.depth && a.width == b.width && a.grade == b.grade;
    default:
      return true;
  }
}
