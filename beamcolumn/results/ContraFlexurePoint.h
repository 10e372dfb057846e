/*
 * Wraps one distance in a savable object and gives a list that owns such points, filled and
 * searched by CalculationCombinationDataClass.
 */
#pragma once
// A point of a load combination's moment diagram where the moment changes
// sign.
#include "VeskObject.h"

struct ContraFlexurePointSaveDataType {
  std::int32_t recordSize = 0;
  // Must have the same origin and unit as the distance passed to UpdateContraFlexureLength, which
  // compares the two directly.
  double Distance = 0;
};

class ContraFlexurePointClass : public VeskObjectClass {
  VESK_CLASS(ContraFlexurePointClass)
 public:
  explicit ContraFlexurePointClass(VeskObjectClass* parent);

  double distance() const { return pointData.Distance; }
  void setDistance(double value) { pointData.Distance = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ContraFlexurePointSaveDataType pointData;
};

class ContraFlexurePointListClass : public VeskOwningList<ContraFlexurePointClass> {};
