/*
 * Holds the records of a joint's reactions and folds them into the single figures the joint is
 * judged and detailed by. CreateAndAddData appends a record for the caller to fill. The aggregates
 * scan the list afresh on each call, so they follow later edits to a record and have no cached
 * state to refresh. Saving writes the records as child objects, and RestoreObject takes them back
 * into the list.
 */
#include "ZoziRuvururCalculationData.h"

#include <algorithm>

VESK_CLASS_IMPL(ZoziRuvururCalculationDataClass, VeskObjectClass)

ZoziRuvururCalculationDataClass::ZoziRuvururCalculationDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

// The list owns the record; the caller gets a plain pointer to fill in and must not delete it.
ZoziRuvururCalculationRecordClass* ZoziRuvururCalculationDataClass::CreateAndAddData() {
  return p_Records.Add(std::make_unique<ZoziRuvururCalculationRecordClass>(this));
}

// List indexes run from 1 to count(). Integers and flags pass through double, which holds any
// 32-bit integer exactly, so the casts back in the weld sizes lose nothing.
template <class F>
double ZoziRuvururCalculationDataClass::LargestFromZero(F field) const {
  double m = 0;
  for (int i = 1; i <= p_Records.count(); ++i) m = std::max(m, double(field(*p_Records.GetItem(i))));
  return m;
}

// A record with an unformed ratio reports kUnformedStressRatio, and that carries through: 0.7, 999
// and 0.9 give 999.
double ZoziRuvururCalculationDataClass::maximumStressRatio() const {
  if (p_Records.count() == 0) return 0;
  double m = p_Records.GetItem(1)->maximumStressRatio();
  for (int i = 2; i <= p_Records.count(); ++i) m = std::max(m, p_Records.GetItem(i)->maximumStressRatio());
  return m;
}

double ZoziRuvururCalculationDataClass::maxColumnWebTensStiffener() const {
  return LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) { return r.recordData.ColumnWebTensStiffener; });
}
double ZoziRuvururCalculationDataClass::maxColumnWebCompStiffener() const {
  return LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) { return r.recordData.ColumnWebCompStiffener; });
}
double ZoziRuvururCalculationDataClass::maxColumnWebDiagStiffener() const {
  return LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) { return r.recordData.ColumnWebDiagStiffener; });
}
double ZoziRuvururCalculationDataClass::maxWebTension() const {
  return LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) { return r.recordData.WebTension; });
}
// Takes the largest of the records' minimum sizes, since one weld has to serve every reaction: 6,
// 8 and 5 mm give 8.
std::int32_t ZoziRuvururCalculationDataClass::minWebWeldSize() const {
  return std::int32_t(
      LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) { return r.recordData.MinWebWeldSize; }));
}
std::int32_t ZoziRuvururCalculationDataClass::minflangeWeldSize() const {
  return std::int32_t(
      LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) { return r.recordData.MinFlangeWeldSize; }));
}
// Flags count as 1 or 0, so one record that needs the stiffener is enough for true.
bool ZoziRuvururCalculationDataClass::columnWebCompStiffenerRequired() const {
  return LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) {
           return r.recordData.ColumnWebCompStiffenerRequired ? 1 : 0;
         }) > 0;
}
bool ZoziRuvururCalculationDataClass::doublePlatesRequired() const {
  return LargestFromZero([](const ZoziRuvururCalculationRecordClass& r) {
           return r.recordData.DoublePlatesRequired ? 1 : 0;
         }) > 0;
}

void ZoziRuvururCalculationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Records.Clear();
}

void ZoziRuvururCalculationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  for (int i = 1; i <= p_Records.count(); ++i) p_Records.GetItem(i)->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// RestoreIt must read in this same order: the base part, then calculationData.
void ZoziRuvururCalculationDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, calculationData);
}

void ZoziRuvururCalculationDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, calculationData, "ZoziRuvururCalculationDataClass");
}

void ZoziRuvururCalculationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class test is what justifies the static_cast below. A null child, or one of another class,
  // goes on to the base.
  if (child && child->IsA(ZoziRuvururCalculationRecordClass::StaticClassInfo())) {
    child->setParent(this);
    p_Records.Add(std::unique_ptr<ZoziRuvururCalculationRecordClass>(
        static_cast<ZoziRuvururCalculationRecordClass*>(child.release())));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}
