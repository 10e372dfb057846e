#include "TimberWebbedBeamResults.h"

VESK_CLASS_IMPL(TimberWebbedBeamResultsClass, VeskObjectClass)
VESK_CLASS_IMPL(TimberWebbedBeamWorkingStressResultsClass, TimberWebbedBeamResultsClass)
VESK_CLASS_IMPL(TimberWebbedBeamLimitStateResultsClass, TimberWebbedBeamResultsClass)

TimberWebbedBeamResultsClass::TimberWebbedBeamResultsClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void TimberWebbedBeamResultsClass::setWebGradeName(const QString& value) {
  if (value == webGradeName()) return;
  SetText(resultsData.WebGradeName, value);
}

void TimberWebbedBeamResultsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, resultsData);
}

void TimberWebbedBeamResultsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, resultsData, "TimberWebbedBeamResultsClass");
}
