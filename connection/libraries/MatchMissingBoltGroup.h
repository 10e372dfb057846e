#pragma once
// A missing bolt group name and the group chosen for it, with the bolts and
// lengths of that group chosen for missing bolt and length names. Kept in
// the bolt library file so that an answer is offered again in later jobs.
#include "MatchMissing.h"
#include "MatchMissingBolt.h"
#include "MatchMissingLength.h"

class MatchMissingBoltGroupClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingBoltGroupClass)
 public:
  explicit MatchMissingBoltGroupClass(VeskObjectClass* parent);

  // The first entry whose OrigName equals the name ignoring case; with
  // createNew one is appended when there is none.
  MatchMissingBoltClass* FindMatchMissingBolt(const QString& name, bool createNew);
  MatchMissingLengthClass* FindMatchMissingLength(const QString& name, bool createNew);
  // New entries have no parent: making them marks nothing modified.
  MatchMissingBoltClass* CreateAndAddMatchMissingBolt(const QString& name);
  MatchMissingLengthClass* CreateAndAddMatchMissingLength(const QString& name);
  int numberOfBolts() const { return p_Bolts.count(); }
  int numberOfLengths() const { return p_Lengths.count(); }
  MatchMissingBoltClass* GetBolt(int i) const { return i <= p_Bolts.count() ? p_Bolts.GetItem(i) : nullptr; }
  MatchMissingLengthClass* GetLength(int i) const {
    return i <= p_Lengths.count() ? p_Lengths.GetItem(i) : nullptr;
  }

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  MatchMissingBoltListClass p_Bolts;
  MatchMissingLengthListClass p_Lengths;
};

using MatchMissingBoltGroupListClass = VeskOwningList<MatchMissingBoltGroupClass>;
