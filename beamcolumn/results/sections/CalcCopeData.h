#pragma once
// The values of one cope's check: the axis keeps one per applied cope, and
// each combination result at the cope a copy of it.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct CalcCopeDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ApplyOnTop = false, LeftCope = false, CheckedAsNotch = false;
  // Location < 0: the cope is not placed.
  double Depth = 0, Location = 0, Length = 0, Zxx = 0, Area = 0, CopeSlope = 0, Fs_c = 0;
  double G40fm = 0, PR = 0, DF = 0, g40 = 0, g45 = 0, g47 = 0, g50 = 0, k9 = 0;
};

class CalcCopeDataClass : public VeskObjectClass {
  VESK_CLASS(CalcCopeDataClass)
  VESK_POOLED_RECORD
 public:
  explicit CalcCopeDataClass(VeskObjectClass* parent);

  // Copies the cope's section and factors; the target keeps its own
  // LeftCope, CheckedAsNotch, Length, Fs_c and g45.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CalcCopeDataSaveDataType copeData;
};

class CalcCopeDataListClass : public VeskOwningList<CalcCopeDataClass> {};
