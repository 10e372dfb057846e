/*
 * Owns the calculation load cases of an axis and appends them in order of creation. Since a case
 * is found by its index alone, callers must create one for each load case of the axis, in the same
 * order, or the indices no longer agree.
 */
#include "VeskCompCalcLoadCaseCollection.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(VeskCompCalcLoadCaseCollectionClass, VeskObjectClass)

VeskCompCalcLoadCaseCollectionClass::VeskCompCalcLoadCaseCollectionClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

VeskCompCalcLoadCaseClass* VeskCompCalcLoadCaseCollectionClass::CreateAndAddLoadCase1() {
  return p_LoadCases.Add(std::make_unique<VeskCompCalcLoadCaseClass>(this));
}

void VeskCompCalcLoadCaseCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_LoadCases.Clear();
}

void VeskCompCalcLoadCaseCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_LoadCases);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompCalcLoadCaseCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  result_io::FileInto(child, p_LoadCases);
}
