/*
 * Builds a hole check with its full set of combination stresses and saves the two together. The
 * hole's own values travel in holeData, the stresses as child objects.
 */
#include "HoleData.h"

#include "ResultRecordIO.h"
#include "VeskCompLoadTypes.h"  // kLoadCombinationCount

VESK_CLASS_IMPL(HoleDataClass, VeskObjectClass)

HoleDataClass::HoleDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// The constructor alone leaves the stress list empty; use this function where GetHoleStress must
// find a record for every combination.
std::unique_ptr<HoleDataClass> HoleDataClass::CreateHoleData(VeskObjectClass* parent) {
  auto hole = std::make_unique<HoleDataClass>(parent);
  // The hole is the parent of each stress record, not the parent passed in.
  for (int i = 0; i < kLoadCombinationCount; ++i) hole->p_Stresses.Add(std::make_unique<HoleStressesClass>(hole.get()));
  return hole;
}

void HoleDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Stresses.Clear();
}

void HoleDataClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_Stresses);
  VeskObjectClass::SaveItObjects(stream);
}

void HoleDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) { result_io::FileInto(child, p_Stresses); }

VESK_RESULT_RECORD_IO(HoleDataClass, VeskObjectClass, holeData)
