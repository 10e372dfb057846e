/*
 * Finds where a combination's moment diagram changes sign and turns those crossings into design
 * lengths for the check points. The search is plain arithmetic on two parallel lists. The
 * axis-level function feeds it point distances and combination moments, stores the crossings on
 * the combination, then reads them back to set the length at each point. Points must therefore be
 * rebuilt before lengths are taken.
 */
#include "ContraflexurePoints.h"

#include <algorithm>
#include <cmath>

#include "VeskCompCalculationData.h"
#include "VeskInputCheck.h"

// With moments 5, 0, -3 the previous moment at the third point is 0, so the plain sign test would
// miss the change; the afterPositive flag catches it.
bool IsMomentSignChange(bool afterPositive, bool afterNegative, double previousMoment, double moment) {
  if (afterPositive) return moment < 0;
  if (afterNegative) return moment > 0;
  return (previousMoment > 0 && moment < 0) || (previousMoment < 0 && moment > 0);
}

// Lists of unequal length are read up to the shorter one, and an empty list gives no crossings.
ContraflexureSearch FindContraflexurePositions(const std::vector<double>& positions,
                                               const std::vector<double>& moments, double memberLength,
                                               int maxPoints) {
  ContraflexureSearch found;
  bool afterPositive = false, afterNegative = false;
  double previousX = 0, previousM = 0;
  const size_t n = std::min(positions.size(), moments.size());
  for (size_t i = 0; i < n; ++i) {
    const double x = positions[i], m = moments[i];
    // An interval that starts at 0 or ends at the member length is not searched. previousX starts
    // at 0, so the first point is never compared with the initial zeros.
    const bool considered = std::abs(previousX) >= 1e-6 && std::abs(x - memberLength) > 1e-6 &&
                            !(std::abs(previousM) < 1e-6 && std::abs(m) < 1e-6) &&
                            IsMomentSignChange(afterPositive, afterNegative, previousM, m);
    if (considered) {
      double crossing = -1;
      if (previousM != 0) {
        const double sum = std::abs(previousM) + std::abs(m);
        if (sum > 0) {
          // Similar triangles: 6 kNm at 1000 and -4 kNm at 1500 give 1000 + 6 * 500 / 10 = 1300.
          crossing = std::trunc(previousX + std::abs(previousM) * (std::abs(x) - std::abs(previousX)) / sum);
          if (!(crossing > 0 && crossing < memberLength)) crossing = -1;
        }
      } else {
        crossing = std::nearbyint(previousX);
      }
      // A crossing of -1 means none was accepted in this interval.
      if (crossing >= 0) {
        if (maxPoints >= 0 && int(found.positions.size()) >= maxPoints) {
          found.overflow = true;
          return found;
        }
        found.positions.push_back(int(crossing));
      }
    }
    // The flags need the moment before the zero point, so they are set before previousM is
    // overwritten. A second zero in a row clears both.
    if (m != 0) {
      afterPositive = afterNegative = false;
    } else {
      afterPositive = previousM > 0;
      afterNegative = previousM < 0;
    }
    previousX = x;
    previousM = m;
  }
  return found;
}

// The crossings may come in any order, and one exactly at the distance bounds neither side.
// Crossings 1300 and 4200 in a 6000 member give a point at 2000 a length of 4200 - 1300 = 2900;
// with no crossings it is the full 6000.
double ContraflexureDesignLength(const std::vector<int>& crossings, double distance, double memberLength) {
  double left = 0, right = memberLength;
  for (int c : crossings) {
    if (c < distance && c > left) left = c;
    if (c > distance && c < right) right = c;
  }
  return std::nearbyint(right - left);
}

void FindCombinationContraflexurePoints(VeskCompCalculationDataClass& data, double memberLength, int lastCombination,
                                        bool drawingResults, const CombinationMomentAt& momentAt) {
  const int count = drawingResults ? data.numberOfCheckPointsD() : data.numberOfCheckPoints();
  const auto pointAt = [&](int i) -> VeskCompBasicCheckPointClass* {
    return drawingResults ? data.GetCheckPointD(i) : data.GetCheckPoint(i);
  };
  std::vector<double> positions(size_t(std::max(count, 0)));
  // Distances do not depend on the combination, so they are read once; moments are fetched again
  // for each one.
  for (int i = 1; i <= count; ++i) positions[size_t(i - 1)] = pointAt(i)->distance();
  for (int c = 1; c <= std::min(lastCombination, data.numberOfCombinationData()); ++c) {
    CalculationCombinationDataClass* comb = data.GetCombinationData(c);
    comb->ClearContraFlexurePoints();
    std::vector<double> moments(positions.size());
    for (int i = 1; i <= count; ++i) moments[size_t(i - 1)] = momentAt(*pointAt(i), c);
    for (int x : FindContraflexurePositions(positions, moments, memberLength).positions)
      comb->CreateAndAddContraFlexurePoint()->setDistance(x);
    // A halt leaves before the second loop, so the design lengths keep their earlier values.
    if (InputErrorCodes.Contains(icc_CalculationHalted)) return;
  }
  // Combinations past the last set one keep their points; their lengths
  // still follow them.
  for (int c = 1; c <= data.numberOfCombinationData(); ++c) {
    const CalculationCombinationDataClass* comb = data.GetCombinationData(c);
    std::vector<int> crossings;
    for (int k = 1; k <= comb->numberOfContFlexPoints(); ++k)
      crossings.push_back(int(comb->GetContraFlexurePoint(k)->distance()));
    // A point has records only for the combinations its axis applies.
    for (int i = 1; i <= count; ++i)
      if (c <= pointAt(i)->numberOfCombinationData())
        pointAt(i)->GetCombinationData(c)->combData.DesignLength =
            ContraflexureDesignLength(crossings, pointAt(i)->distance(), memberLength);
  }
}
