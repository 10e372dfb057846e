#pragma once
// A named list of fifteen distributed-load entries, entry k giving the load
// and its location for load combination k. Members, member loads and the
// model (from the load module) hold such lists.
#include "VeskCutText.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_UDLoadCase(X)                              \
  X(str255, Magnitude, str255(QStringLiteral("0")), "", Never) \
  X(str255, Location, str255(), "Location", IfChanged)         \
  X(bool, ApplyLocation, false, "ApplyLocation", IfChanged)    \
  X(std::int32_t, Number, 0, "Number", Always)
VESK_RECORD(UDLoadCaseSaveDataType, VESK_FIELDS_UDLoadCase)

class UDLoadCaseClass : public VeskObjectClass {
  VESK_CLASS(UDLoadCaseClass)
 public:
  explicit UDLoadCaseClass(VeskObjectClass* parent);

  QString magnitude() const { return udlData.Magnitude.ToString(); }
  void setMagnitude(const QString& value);
  QString location() const { return udlData.Location.ToString(); }
  void setLocation(const QString& value);
  bool applyLocation() const { return udlData.ApplyLocation; }
  void setApplyLocation(bool value);
  std::int32_t number() const override { return udlData.Number; }
  void setNumber(std::int32_t value) override { udlData.Number = value; }
  // Every blank-separated item evaluates, with all variables 1, to a value
  // other than 0.
  bool isSet() const;
  bool useWind() const;
  bool hasChanged() const override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  UDLoadCaseSaveDataType udlData;
};

#define VESK_FIELDS_VeskCompMemberUDLoad(X)                          \
  X(str255, Description, str255(), "", Never)                        \
  X(bool, IsImported, false, "IsImported", IfChanged)                \
  X(VeskFixedText<1>, LoadType, VeskFixedText<1>(QStringLiteral("U")), "", Never) \
  X(std::int32_t, Number, 0, "Number", Always)
VESK_RECORD(VeskCompMemberUDLoadSaveDataType, VESK_FIELDS_VeskCompMemberUDLoad)
VESK_MEMORY_RECORD(VeskCompMemberUDLoadData, VeskCompMemberUDLoadSaveDataType, VESK_FIELDS_VeskCompMemberUDLoad)

class VeskCompMemberUDLoadClass : public VeskObjectClass {
  VESK_CLASS(VeskCompMemberUDLoadClass)
 public:
  explicit VeskCompMemberUDLoadClass(VeskObjectClass* parent);
  // A list with its fifteen entries numbered 1 to 15.
  static std::unique_ptr<VeskCompMemberUDLoadClass> CreateMemberUDLoad(VeskObjectClass* parent);
  // "No UDL list", "UDL list 1", "UDL list 2" for numbers 1 to 3, else empty.
  static QString DefaultDescription(int number);

  QString description() const { return listData.Description.ToString(); }
  void setDescription(const QString& value) {
    if (VeskStoreText(listData.Description, value)) SetModified();
  }
  bool isImported() const { return listData.IsImported; }
  void setIsImported(bool value) { listData.IsImported = value; }
  QString loadType() const { return listData.LoadType.ToString(); }
  void setLoadType(const QString& value) {
    if (VeskStoreText(listData.LoadType, value)) SetModified();
  }
  std::int32_t number() const override { return listData.Number; }
  void setNumber(std::int32_t value) override { listData.Number = value; }

  // The fifteen default entries of a new list are made when first asked
  // for; until then the list answers, saves and copies as if it held them.
  UDLoadCaseClass* GetUDLoadCase(int i) const { return Entries().GetItem(i); }
  // Entry i to read, the shared default one while the defaults are not
  // made (it makes none); none outside the entries.
  const UDLoadCaseClass* UDLoadCaseToRead(int i) const;
  UDLoadCaseClass* GetUDLoadCaseByNumber(int n) const;
  int numberOfUDLoadCases() const { return p_DefaultEntries ? kDefaultEntries : p_Entries.count(); }
  void AdjustNumberOfLoadCombinations();
  void SortUDLoadCases(int sortIndex);
  bool isSet() const;
  int numberOfUDLoadCasesSet() const;
  int lastUDLoadCasesSet() const;
  bool useWind() const;
  bool hasLongMagnitude() const;
  // Per entry the first item that is RLS, RLL, WIND or a number other than
  // 0, else "0"; joined with ",".
  QString UDLString() const;
  // Field i of the comma-separated text becomes the magnitude of entry i
  // when it is RLS, RLL, WIND or a number; an empty field gives "0".
  void UpdateLoadCasesMagnitudeFromString(const QString& text);
  bool hasChanged() const override;

  void FixUp() override;
  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompMemberUDLoadData listData = VeskCompMemberUDLoadDataDefaults();

 private:
  static constexpr int kDefaultEntries = 15;
  UDLoadCaseClass* AddEntry(int number);
  // The entries, the default ones made first when they are still to make.
  const VeskOwningList<UDLoadCaseClass>& Entries() const;
  // Answers of a query over the entries: of the default entry when the
  // default ones are still to make.
  template <class Test>
  bool AnyEntry(Test test) const;
  // Entries just read from a snapshot that are the default ones go again.
  void DropDefaultEntries();
  VeskOwningList<UDLoadCaseClass> p_Entries;
  bool p_DefaultEntries = false;
};

// The object state of a part is that of a new one (the record's size aside,
// which a snapshot writes): parts made when first asked for drop such ones
// read from a snapshot.
bool HasNewObjectState(const VeskObjectSaveDataType& state, const VeskObjectSaveDataType& fresh);

class VeskCompMemberUDLoadListClass : public VeskOwningList<VeskCompMemberUDLoadClass> {};
