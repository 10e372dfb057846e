/*
 * Declares a timber entry that adds owned lists of depths and widths to what its steel base holds.
 * Both lists take part in saving, XML output and restoring through the overrides below.
 */
#pragma once
// A missing timber material name with its missing depths, widths,
// manufactured codes (the size table) and grades.
#include "MatchMissingDepth.h"
#include "MatchMissingSteelMaterial.h"
#include "MatchMissingWidth.h"

class MatchMissingTimberMaterialClass : public MatchMissingSteelMaterialClass {
  VESK_CLASS(MatchMissingTimberMaterialClass)
 public:
  explicit MatchMissingTimberMaterialClass(VeskObjectClass* parent);

  MatchMissingDepthClass* FindMatchMissingDepth(const QString& name, bool createNew);
  MatchMissingDepthClass* CreateAndAddMatchMissingDepth(const QString& name);
  MatchMissingWidthClass* FindMatchMissingWidth(const QString& name, bool createNew);
  MatchMissingWidthClass* CreateAndAddMatchMissingWidth(const QString& name);
  int numberOfDepths() const { return p_Depths.count(); }
  MatchMissingDepthClass* GetDepth(int i) const { return p_Depths.GetItem(i); }
  int numberOfWidths() const { return p_Widths.count(); }
  // The index goes to the list unchanged, so its base and valid range are those of GetItem; the
  // list keeps ownership of the entry.
  MatchMissingWidthClass* GetWidth(int i) const { return p_Widths.GetItem(i); }

  void CreateLists() override;
  // Depths, widths, then sizes and grades.
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // The child is handed over by unique_ptr, so the caller holds nothing after the call.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  MatchMissingDepthListClass p_Depths;
  MatchMissingWidthListClass p_Widths;
};
