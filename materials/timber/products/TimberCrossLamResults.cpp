/*
 * Saves and restores one set of panel results: the base object's data goes first and the result
 * record after it, and reading must keep that order.
 */
#include "TimberCrossLamResults.h"

VESK_CLASS_IMPL(TimberCrossLamResultsClass, VeskObjectClass)

TimberCrossLamResultsClass::TimberCrossLamResultsClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void TimberCrossLamResultsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, resultsData);
}

void TimberCrossLamResultsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, resultsData, "TimberCrossLamResultsClass");
}
