/*
 * Builds and snapshots the calculation's results for a rigid point: a parent record and an owned
 * list with one entry per load combination. CreateMemberRigidData gives a filled list, whereas the
 * plain constructor leaves it empty for a restore to fill through RestoreObject. SaveIt writes an
 * object's own record, and SaveItObjects writes the entries.
 */
#include "CalcMemberRigidData.h"

#include "ResultRecordIO.h"
#include "VeskCompLoadTypes.h"  // kLoadCombinationCount
#include "VeskStream.h"

VESK_CLASS_IMPL(CombCalcMemberRigidDataClass, VeskObjectClass)
VESK_CLASS_IMPL(CalcMemberRigidDataClass, VeskObjectClass)

CombCalcMemberRigidDataClass::CombCalcMemberRigidDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(combData);
}

void CombCalcMemberRigidDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, combData);
}

void CombCalcMemberRigidDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, combData, "CombCalcMemberRigidDataClass");
}

CalcMemberRigidDataClass::CalcMemberRigidDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(calcData);
}

std::unique_ptr<CalcMemberRigidDataClass> CalcMemberRigidDataClass::CreateMemberRigidData(VeskObjectClass* parent) {
  auto r = std::make_unique<CalcMemberRigidDataClass>(parent);
  // Numbers start at 1 so that an entry's number equals its position for GetCombData.
  for (int i = 1; i <= kLoadCombinationCount; ++i)
    r->p_CombData.Add(std::make_unique<CombCalcMemberRigidDataClass>(r.get()))->setNumber(i);
  return r;
}

CombCalcMemberRigidDataClass* CalcMemberRigidDataClass::GetCombData(int i) const {
  return i >= 1 && i <= p_CombData.count() ? p_CombData.GetItem(i) : nullptr;
}

void CalcMemberRigidDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Emptied so that entries restored afterwards are not added behind old ones.
  p_CombData.Clear();
}

void CalcMemberRigidDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, calcData);
}

void CalcMemberRigidDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, calcData, "CalcMemberRigidDataClass");
}

void CalcMemberRigidDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Entries go out in list order, which keeps combination i at position i when they are added back
  // one by one.
  for (const auto& c : p_CombData) c->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void CalcMemberRigidDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Takes ownership of a combination entry and makes this object its parent. Anything else, null
  // included, is passed to the base class.
  if (child && child->IsA(CombCalcMemberRigidDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_CombData.Add(TakeAs<CombCalcMemberRigidDataClass>(child));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}
