#pragma once
// One load of the series a "D", "M" or "S" member load describes: a complete
// member load that remembers the X load it came from. Carried in snapshots
// and rebuilt from the member loads after a file is read, never written.
#include "VeskCompMemberLoad.h"
#include "VeskFieldTable.h"

#define VESK_FIELDS_VeskCompMemberSingleLoad(X) X(std::int32_t, MemberLoadIndex, 0, "", Never)
VESK_RECORD(VeskCompMemberSingleLoadSaveDataType, VESK_FIELDS_VeskCompMemberSingleLoad)

class VeskCompMemberSingleLoadClass : public VeskCompMemberLoadClass {
  VESK_CLASS(VeskCompMemberSingleLoadClass)
 public:
  explicit VeskCompMemberSingleLoadClass(VeskObjectClass* parent);

  VeskCompMemberLoadClass* memberLoad() const { return p_MemberLoad; }
  // Links the load and keeps its number (-1 for none).
  void setMemberLoad(VeskCompMemberLoadClass* value);
  // The linked load's number, 0 when unlinked.
  std::int32_t memberLoadNumber() const { return p_MemberLoad ? p_MemberLoad->number() : 0; }
  std::int32_t memberLoadIndex() const { return singleData.MemberLoadIndex; }

  // Links again to the X load of the kept number.
  void FixUp() override;
  void StoreSaveData() override;
  // The target links to the load of the same number after its FixUp.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskCompMemberSingleLoadSaveDataType singleData;

 private:
  void StoreSaveMemberLoadIndex(VeskCompMemberSingleLoadClass* target) const;
  VeskCompMemberLoadClass* p_MemberLoad = nullptr;
};
