#pragma once
// A bolt group: a family of bolts of one grade and one set of proportions
// (head, nut and thread length as multiples of the diameter).
#include "VeskBolt.h"
#include "VeskBoltGrade.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
struct VeskDimmerSettings;

// DefaultBoltIndex and BoltGradeName are the stored forms of the two links;
// StoreSaveData refreshes them before a save and FixUp re-links by them.
#define VESK_FIELDS_VeskBoltGroup(X)                                      \
  X(std::int32_t, SortNumber, 0, "SortNumber", Always)                    \
  X(std::int32_t, DefaultBoltIndex, 0, "DefaultBoltIndex", Always)        \
  X(str80, BoltGradeName, str80{}, "BoltGradeName", Always)               \
  X(double, HeadDiameterRatio, 2.0, "HeadDiameterRatio", Always)          \
  X(double, HeadThicknessRatio, 1.0, "HeadThicknessRatio", Always)        \
  X(double, NutDiameterRatio, 2.0, "NutDiameterRatio", Always)            \
  X(double, NutThicknessRatio, 1.0, "NutThicknessRatio", Always)          \
  X(double, ThreadLengthRatio, 3.0, "ThreadLengthRatio", Always)          \
  X(bool, FullThreadLength, false, "FullThreadLength", Always)
VESK_RECORD(VeskBoltGroupSaveDataType, VESK_FIELDS_VeskBoltGroup)

class VeskBoltGroupClass : public VeskObjectClass {
  VESK_CLASS(VeskBoltGroupClass)
 public:
  explicit VeskBoltGroupClass(VeskObjectClass* parent);
  ~VeskBoltGroupClass() override;

  // ---- bolts ----
  VeskBoltClass* CreateAndAddBolt();
  void RemoveBolt(VeskBoltClass* bolt);
  VeskBoltClass* GetBolt(int i) const;  // 1-based; none outside
  int numberOfBolts() const { return p_Bolts.count(); }
  VeskBoltClass* GetBoltByName(const QString& name) const;
  bool BoltNameAlreadyExists(const QString& name, const VeskBoltClass* except) const;
  // The first bolt nearest to the diameter (less than 10000 mm away).
  VeskBoltClass* GetClosestBolt(std::int32_t diameter) const;
  void SortBolts(int sortIndex);

  // ---- links ----
  VeskBoltClass* defaultBolt() const { return p_DefaultBolt; }
  void setDefaultBolt(VeskBoltClass* bolt);
  VeskBoltGradeClass* boltGrade() const { return p_BoltGrade; }
  void setBoltGrade(VeskBoltGradeClass* grade);
  // The linked grade's name; empty without one.
  QString boltGradeName() const;

  // ---- stored values ----
  std::int32_t sortNumber() const { return groupData.SortNumber; }
  void setSortNumber(std::int32_t value);
  double headDiameterRatio() const { return groupData.HeadDiameterRatio; }
  void setHeadDiameterRatio(double value);
  double headThicknessRatio() const { return groupData.HeadThicknessRatio; }
  void setHeadThicknessRatio(double value);
  double nutDiameterRatio() const { return groupData.NutDiameterRatio; }
  void setNutDiameterRatio(double value);
  double nutThicknessRatio() const { return groupData.NutThicknessRatio; }
  void setNutThicknessRatio(double value);
  double threadLengthRatio() const { return groupData.ThreadLengthRatio; }
  void setThreadLengthRatio(double value);
  bool fullThreadLength() const { return groupData.FullThreadLength; }
  void setFullThreadLength(bool value);
  bool toImport() const { return p_ToImport; }
  void setToImport(bool value) { p_ToImport = value; }

  // ---- validation ----
  // The first problem as a message; empty when none.
  QString GetValidationText() const;
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  // Records the bolt group check code on failure.
  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  void ClearAllLists();
  void DoAfterRestoreItUndoRedo();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void StoreSaveData() override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetToRedraw() override;

  VeskBoltGroupSaveDataType groupData;

 private:
  void SetRatio(double& field, double value);
  VeskBoltListClass p_Bolts;
  VeskBoltClass* p_DefaultBolt = nullptr;
  VeskBoltGradeClass* p_BoltGrade = nullptr;
  bool p_ToImport = false;
};

using VeskBoltGroupListClass = VeskOwningList<VeskBoltGroupClass>;
