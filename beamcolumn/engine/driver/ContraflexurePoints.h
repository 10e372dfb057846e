#pragma once
// Points of contraflexure of one load combination's moment diagram and the
// design length they give a check point; the restraint search takes the
// same crossings as lateral restraints.
#include <functional>
#include <vector>

class VeskCompCalculationDataClass;
class VeskCompBasicCheckPointClass;

// The moment changes sign between the previous point and this one. The
// flags carry the sign of the moment before a single point of exactly zero
// moment.
bool IsMomentSignChange(bool afterPositive, bool afterNegative, double previousMoment, double moment);

struct ContraflexureSearch {
  std::vector<int> positions;  // whole millimetres, in list order
  bool overflow = false;       // a crossing beyond maxPoints was found and dropped
};

// Crossings between successive points (positions in mm, moments in kNm, in
// list order): at the linear zero of the moment, truncated to whole
// millimetres, kept only strictly inside the member; a crossing after a
// point of exactly zero moment is that point. maxPoints < 0 keeps all; a
// search that finds more stops and reports the overflow.
ContraflexureSearch FindContraflexurePositions(const std::vector<double>& positions,
                                               const std::vector<double>& moments, double memberLength,
                                               int maxPoints = -1);

// The distance between the nearest crossings strictly either side of the
// distance, or the member ends, rounded to whole millimetres.
double ContraflexureDesignLength(const std::vector<int>& crossings, double distance, double memberLength);

// The combination moment (kNm) at a check point.
using CombinationMomentAt = std::function<double(const VeskCompBasicCheckPointClass&, int combination)>;

// Rebuilds the contraflexure points of combinations 1 to lastCombination of
// an axis and sets every point's design length for each of them, on the
// drawing or the calculation list.
void FindCombinationContraflexurePoints(VeskCompCalculationDataClass& data, double memberLength, int lastCombination,
                                        bool drawingResults, const CombinationMomentAt& momentAt);
