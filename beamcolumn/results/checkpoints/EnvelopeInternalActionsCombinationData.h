/*
 * Stores two extremes and two drawing flags in one plain record, reached through simple accessors.
 * The setters neither compare nor derive anything, so the code that runs over the design cases
 * decides what is least and greatest.
 */
#pragma once
// The least and greatest value of an action at an envelope point for one
// load combination, and whether the point is drawn on each line.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct EnvelopeInternalActionsCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  // Both start at 0, which is not a neutral start for a search: with values 5 and 8, a minimum
  // compared against the initial 0 would stay 0. The first value has to be stored outright.
  double ResultValueMin = 0, ResultValueMax = 0;
  // Independent of the values: changing an extreme leaves its flag as it was.
  bool IsEnvelopMin = false, IsEnvelopMax = false;
};

class EnvelopeInternalActionsCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(EnvelopeInternalActionsCombinationDataClass)
  VESK_POOLED_RECORD
 public:
  explicit EnvelopeInternalActionsCombinationDataClass(VeskObjectClass* parent);

  double resultValueMin() const { return envelopeData.ResultValueMin; }
  void setResultValueMin(double value) { envelopeData.ResultValueMin = value; }
  double resultValueMax() const { return envelopeData.ResultValueMax; }
  void setResultValueMax(double value) { envelopeData.ResultValueMax = value; }
  bool isEnvelopMin() const { return envelopeData.IsEnvelopMin; }
  void setIsEnvelopMin(bool value) { envelopeData.IsEnvelopMin = value; }
  bool isEnvelopMax() const { return envelopeData.IsEnvelopMax; }
  void setIsEnvelopMax(bool value) { envelopeData.IsEnvelopMax = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  EnvelopeInternalActionsCombinationDataSaveDataType envelopeData;
};

class EnvelopeInternalActionsCombinationDataListClass
    : public VeskOwningList<EnvelopeInternalActionsCombinationDataClass> {};
