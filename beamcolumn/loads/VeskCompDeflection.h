#pragma once
// Deflection-limit tables of the module's common library: for each load
// duration factor K1 a maximum deflection and a span-over-deflection ratio;
// and a member's timber profiles, each naming the table it uses.
#include <QStringList>

#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectLink.h"

#define VESK_FIELDS_VeskCompDeflectionData(X)        \
  X(double, K1, 0.0, "K1", IfChanged)                \
  X(double, DeflLimit, 0.0, "DeflLimit", IfChanged)  \
  X(double, DeflRatio, 0.0, "DeflRatio", IfChanged)
VESK_RECORD(VeskCompDeflectionDataSaveDataType, VESK_FIELDS_VeskCompDeflectionData)

class VeskCompDeflectionDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompDeflectionDataClass)
 public:
  explicit VeskCompDeflectionDataClass(VeskObjectClass* parent);
  double K1() const { return deflectionData.K1; }
  void setK1(double value) { SetValue(offsetof(VeskCompDeflectionDataSaveDataType, K1), value); }
  double deflLimit() const { return deflectionData.DeflLimit; }
  void setDeflLimit(double value) { SetValue(offsetof(VeskCompDeflectionDataSaveDataType, DeflLimit), value); }
  double deflRatio() const { return deflectionData.DeflRatio; }
  void setDeflRatio(double value) { SetValue(offsetof(VeskCompDeflectionDataSaveDataType, DeflRatio), value); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompDeflectionDataSaveDataType deflectionData;

 private:
  void SetValue(std::size_t offset, double value);
};

#define VESK_FIELDS_VeskCompDeflection(X) X(VeskLinesText<255>, Note, VeskLinesText<255>(), "Note", IfChanged)
VESK_RECORD(VeskCompDeflectionSaveDataType, VESK_FIELDS_VeskCompDeflection)

class VeskCompDeflectionClass : public VeskObjectClass {
  VESK_CLASS(VeskCompDeflectionClass)
 public:
  explicit VeskCompDeflectionClass(VeskObjectClass* parent);
  // A table with the six rows of the Australian limit-state K1 values.
  static std::unique_ptr<VeskCompDeflectionClass> CreateDeflection(VeskObjectClass* parent);

  VeskCompDeflectionDataClass* GetDeflectionData(int i) const { return p_Rows.GetItem(i); }
  int numberOfDeflectionData() const { return p_Rows.count(); }
  VeskCompDeflectionDataClass* CreateAndAddDeflectionData();
  // The limit (ratio) of the row whose K1 is nearest k1, the first of
  // equally near rows; 0 for an empty table.
  double DeflectionLimit(double k1) const;
  double DeflectionRatio(double k1) const;
  QString note() const { return deflectionTableData.Note.ToString(); }
  void setNote(const QString& value) { SetText(deflectionTableData.Note, value); }

  void RenumberComponents() override;
  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompDeflectionSaveDataType deflectionTableData;

 private:
  const VeskCompDeflectionDataClass* NearestRow(double k1) const;
  VeskOwningList<VeskCompDeflectionDataClass> p_Rows;
};

#define VESK_FIELDS_VeskCompTimberProfile(X) X(str80, DeflectionName, str80(), "DeflectionName", IfChanged)
VESK_RECORD(VeskCompTimberProfileSaveDataType, VESK_FIELDS_VeskCompTimberProfile)

// Where a profile finds its tables: the module model's common library.
class IVeskCompDeflectionLibrary {
 public:
  virtual ~IVeskCompDeflectionLibrary() = default;
  // The first table of that name, ignoring case; none when there is none.
  virtual VeskCompDeflectionClass* GetDeflectionByName(const QString& name) const = 0;
};

class VeskCompTimberProfileClass : public VeskObjectClass {
  VESK_CLASS(VeskCompTimberProfileClass)
 public:
  explicit VeskCompTimberProfileClass(VeskObjectClass* parent);
  ~VeskCompTimberProfileClass() override;

  VeskCompDeflectionClass* deflection() const { return p_Deflection.get(); }
  void setDeflection(VeskCompDeflectionClass* value);
  QString deflectionName() const { return profileData.DeflectionName.ToString(); }
  // Stores the table's name; the link follows at the next FixUp.
  void UpdateDeflection(const QString& name) { profileData.DeflectionName.Assign(name); }

  void StoreSaveData() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompTimberProfileSaveDataType profileData;

 private:
  VeskObjectLink<VeskCompDeflectionClass> p_Deflection;
};

// The name of a new table: "Deflection", two blanks and the first number
// from 1 that no name takes yet (names compared ignoring case).
QString GetNextDeflectionName(const QStringList& existingNames);
