/*
 * Extends the grade table inherited from MatchMissingMaterialClass with a table of sizes, and
 * serves as the base of the concrete and timber records. The overrides deal with the sizes and
 * leave the grades to the base class.
 */
#pragma once
// A missing steel material name with its missing sizes and grades.
#include "MatchMissingMaterial.h"
#include "MatchMissingSize.h"

class MatchMissingSteelMaterialClass : public MatchMissingMaterialClass {
  VESK_CLASS(MatchMissingSteelMaterialClass)
 public:
  explicit MatchMissingSteelMaterialClass(VeskObjectClass* parent);

  MatchMissingSizeClass* FindMatchMissingSize(const QString& name, bool createNew);
  // Does not check for an existing entry; a second one of the same name would stay hidden behind
  // the first in FindMatchMissingSize.
  MatchMissingSizeClass* CreateAndAddMatchMissingSize(const QString& name);
  int numberOfSizes() const { return p_Sizes.count(); }
  MatchMissingSizeClass* GetSize(int i) const { return p_Sizes.GetItem(i); }  // 1-based

  void CreateLists() override;
  // Sizes, then grades.
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  MatchMissingSizeListClass p_Sizes;
};
