/*
 * Reads and writes the two-value coefficients by number, and copies and saves all figures as one
 * plain record, complexData.
 */
#include "ComplexCombinationData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(ComplexCombinationDataClass, VeskObjectClass)

ComplexCombinationDataClass::ComplexCombinationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// Goes through ValueAt, not a plain index: the values are numbered 1 and 2, so i used directly on
// the two-element array would run past its end at 2.
double ComplexCombinationDataClass::GetMcr(int i) const { return result_io::ValueAt(complexData.Mcr, i); }
void ComplexCombinationDataClass::SetMcr(int i, double value) { result_io::StoreAt(complexData.Mcr, i, value); }
double ComplexCombinationDataClass::GetH1(int i) const { return result_io::ValueAt(complexData.H1, i); }
void ComplexCombinationDataClass::SetH1(int i, double value) { result_io::StoreAt(complexData.H1, i, value); }

void ComplexCombinationDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The whole struct is assigned, recordSize included, so a new field is copied without a change
  // here. A target of another class gets just the base properties.
  if (auto* t = dynamic_cast<ComplexCombinationDataClass*>(target)) t->complexData = complexData;
}

VESK_RESULT_RECORD_IO(ComplexCombinationDataClass, VeskObjectClass, complexData)
