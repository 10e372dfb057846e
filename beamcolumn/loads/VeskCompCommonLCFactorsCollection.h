#pragma once
// The fifteen load-combination headings of a member (its own, its applied
// copies, an older file's reaction headings), and named templates of them.
// Only changed headings are written; FixUp restores the rest as defaults.
#include <optional>

#include "VeskCompLoadCombinationFactors.h"

class TLegacyIniFile;
namespace load_heading_file {
// A real of an old ini file, or its default when the key is missing or
// blank; a value that is no number raises EConvertError naming the file,
// section and key.
double HeadingFileReal(const TLegacyIniFile& ini, const QString& section, const QString& key, double defaultValue);
}  // namespace load_heading_file

class VeskCompCommonLCFactorsCollectionClass : public VeskObjectClass {
  VESK_CLASS(VeskCompCommonLCFactorsCollectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Appends a heading numbered with the new count.
  VeskCompLoadCombinationFactorsClass* CreateAndAddLoadCombinationFactors();
  VeskCompLoadCombinationFactorsClass* GetLoadCombinationFactors(int i) const { return p_Headings.GetItem(i); }
  int numberOfLoadCombinationFactors() const { return p_Headings.count(); }
  VeskCompLoadCombinationFactorsClass* GetLoadCombinationFactorsByNumber(int n) const;
  VeskCompLoadCombinationFactorsClass* GetLoadCombinationFactorsByCombinationNumber(int n) const;
  VeskCompLoadCombinationFactorsClass* GetLoadCombinationFactorsByName(const QString& name) const;
  // Fifteen default headings.
  void SetDefaultsLC();
  // 0 name ascending, 1 descending (natural order), 2 number ascending.
  void SortLCFactors(int kind);
  // Copies heading lComb of source when this collection has none of its name.
  void UpdateLoadCombinationFactors(const VeskCompCommonLCFactorsCollectionClass& source, int lComb);
  bool hasDuplicateName() const;
  // The same headings in the same order, every value equal.
  bool SameHeadingsAs(const VeskCompCommonLCFactorsCollectionClass& other) const;
  void RemoveHeading(VeskCompLoadCombinationFactorsClass* heading) { p_Headings.Remove(heading); }

  void FixUp() override;
  void CreateLists() override;
  void ClearLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 protected:
  VeskOwningList<VeskCompLoadCombinationFactorsClass> p_Headings;
};

class VeskCompLCFactorsCollectionTemplateClass : public VeskCompCommonLCFactorsCollectionClass {
  VESK_CLASS(VeskCompLCFactorsCollectionTemplateClass)
 public:
  using VeskCompCommonLCFactorsCollectionClass::VeskCompCommonLCFactorsCollectionClass;
};

class VeskCompLCFactorsCollectionClass : public VeskCompCommonLCFactorsCollectionClass {
  VESK_CLASS(VeskCompLCFactorsCollectionClass)
 public:
  using VeskCompCommonLCFactorsCollectionClass::VeskCompCommonLCFactorsCollectionClass;

  // The fifteen default headings with the K1 defaults of a job of the
  // material code (none outside a job): made once, never changed, and read
  // by every member that has not changed a heading of its own.
  static const VeskCompLCFactorsCollectionClass& SharedDefaults(std::optional<MaterialCodeTypeSet> code);

  bool hasChanged() const override;
  QString GetLoadHeading(int i) const;
  // "DL" for 1, else "DL+" and the name of heading i.
  QString GetCombinedHeading(int i) const;
  // Position of the first heading of the name; 1 when there is none.
  int IndexOfLoadCombinationFactors(const QString& name) const;
  bool LoadCombinationFactorsNameAlreadyExists(const QString& name,
                                               const VeskCompLoadCombinationFactorsClass* heading) const;
  QString GetNextLoadCombinationFactorsName(const QString& name) const;
  void RemoveLoadCombinationFactors(VeskCompLoadCombinationFactorsClass* heading);
  void ResetImportFlag();
  int numberOfLoadCombinationFactorsToImport() const;
  void UpdateFromTemplateData(const VeskCompLCFactorsCollectionTemplateClass& source);
  void UpdateTemplateData(VeskCompLCFactorsCollectionTemplateClass& target) const;
  // Repairs the headings of files older than model version 43.
  void UpdateModelVersion43();
  // Appends the headings of "LoadHeadings.DTA" in the folder. The whole
  // file is read first: a value that is no number raises EConvertError
  // naming the file, section and key, and nothing is appended.
  void LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress);
};

// Copies of the headings of the combinations the last calculation built;
// never written to a model file and never marks anything modified.
class VeskCompAppliedLCFactorsCollectionClass : public VeskCompLCFactorsCollectionClass {
  VESK_CLASS(VeskCompAppliedLCFactorsCollectionClass)
 public:
  explicit VeskCompAppliedLCFactorsCollectionClass(VeskObjectClass* parent);
};

class VeskCompReactionLCFactorsCollectionClass : public VeskCompLCFactorsCollectionClass {
  VESK_CLASS(VeskCompReactionLCFactorsCollectionClass)
 public:
  using VeskCompLCFactorsCollectionClass::VeskCompLCFactorsCollectionClass;
};
