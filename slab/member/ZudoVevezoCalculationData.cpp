/*
 * Keeps one result record per span case and carries the set through snapshots. Construction fills
 * the list through CreateLists, so GetData has a record for cases 1 to 3 from the start. On a
 * restore the records come back one at a time through RestoreObject, which swaps them in by
 * position instead of appending them.
 */
#include "ZudoVevezoCalculationData.h"

VESK_CLASS_IMPL(ZudoVevezoCalculationDataClass, VeskObjectClass)

namespace {
constexpr int kSpanCases = 3;
}

ZudoVevezoCalculationDataClass::ZudoVevezoCalculationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  CreateLists();
}

ZudoVevezoCalculationDataClass::~ZudoVevezoCalculationDataClass() = default;

ZudoVevezoCalculationRecordClass* ZudoVevezoCalculationDataClass::GetData(int spanType) const {
  // The list counts from 1 as the span cases do; SpanTyp starts at 0, so current() gives null
  // until a case is set.
  return spanType >= 1 && spanType <= kSpanCases ? p_RecordList.GetItem(spanType) : nullptr;
}

void ZudoVevezoCalculationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Clearing first keeps a repeated call at three records instead of six, and the counter restarts
  // with the list.
  p_RecordList.Clear();
  for (int i = 0; i < kSpanCases; ++i) p_RecordList.Add(std::make_unique<ZudoVevezoCalculationRecordClass>(this));
  p_RestoredRecords = 0;
}

void ZudoVevezoCalculationDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, calculationData);
}

void ZudoVevezoCalculationDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, calculationData, "ZudoVevezoCalculationDataClass");
}

void ZudoVevezoCalculationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& record : p_RecordList) record->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ZudoVevezoCalculationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZudoVevezoCalculationRecordClass::StaticClassInfo())) {
    // The n-th record read takes the place of span case n, so a restored
    // object again holds exactly three.
    const int position = ++p_RestoredRecords;
    if (position > kSpanCases) return;
    // Deleting before inserting keeps the other positions: for the second record, 1, 2, 3 becomes
    // 1, 3 and then 1, new, 3.
    p_RecordList.Delete(position);
    p_RecordList.Insert(position, TakeAs<ZudoVevezoCalculationRecordClass>(child));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}
