#pragma once
// The bolts of one bolted joint part: the bolt group, bolt and length of the
// bolt library by name, and the numbers that lay them out. Answers the
// design checks' bolt questions (count, shear planes, capacities to
// AS 4100 Cl 9.3.2) and validates the choice and the layout.
#include <memory>
#include <vector>

#include "BoltDataSet.h"
#include "ConnectionPartTypes.h"
#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"
#include "VeskGeometryTypes.h"
#include "VeskObject.h"

class QObject;
class IVeskOpenGL;
class VeskBoltClass;
class VeskBoltCollectionClass;
class VeskBoltGroupClass;
class VeskBoltLengthClass;
class ZoziRuvururSystemDataClass;
struct VeskDimmerSettings;

// Written every time, in this order.
#define VESK_FIELDS_BoltData(X)                                             \
  X(std::int32_t, NumberOf, 1, "NumberOf", Always)                          \
  X(std::int32_t, OffSet, 40, "OffSet", Always)                             \
  X(std::int32_t, PitchCircleDiameter, 150, "PitchCircleDiameter", Always)  \
  X(std::int32_t, Gauge, 90, "Gauge", Always)                               \
  X(std::int32_t, NumberOfRow, 2, "NumberOfRow", Always)                    \
  X(std::int32_t, NumberOfColumn, 1, "NumberOfColumn", Always)              \
  X(std::int32_t, TopOffSet, 40, "TopOffSet", Always)                       \
  X(std::int32_t, SideOffSet, 40, "SideOffSet", Always)                     \
  X(std::int32_t, BoltSpacing, 70, "BoltSpacing", Always)                   \
  X(str80, BoltGroupName, str80{}, "BoltGroupName", Always)                 \
  X(str80, BoltName, str80{}, "BoltName", Always)                           \
  X(str80, BoltLengthName, str80{}, "BoltLengthName", Always)               \
  X(bool, BoltHeadOnEP, true, "BoltHeadOnEP", Always)                       \
  X(BoltCountTypeSet, BoltCountType, bct_None, "BoltCountType", Always)
VESK_RECORD(BoltDataSaveDataType, VESK_FIELDS_BoltData)

// The plies a bolt passes: the plate its head sits on when the head is on
// the plate side, and the ply on the other side (mm).
struct BoltPlies {
  double plate = 0;
  double other = 0;
  double grip() const { return plate + other; }
};

class BoltDataClass : public VeskObjectClass {
  VESK_CLASS(BoltDataClass)
 public:
  explicit BoltDataClass(VeskObjectClass* parent);
  ~BoltDataClass() override;

  // ---- stored values ----
  std::int32_t numberOf() const { return boltData.NumberOf; }
  void setNumberOf(std::int32_t v) { ZURI_PART_SET(boltData.NumberOf, v); }
  std::int32_t offSet() const { return boltData.OffSet; }
  void setOffSet(std::int32_t v) { ZURI_PART_SET(boltData.OffSet, v); }
  std::int32_t pitchCircleDiameter() const { return boltData.PitchCircleDiameter; }
  void setPitchCircleDiameter(std::int32_t v) { ZURI_PART_SET(boltData.PitchCircleDiameter, v); }
  std::int32_t gauge() const { return boltData.Gauge; }
  void setGauge(std::int32_t v) { ZURI_PART_SET(boltData.Gauge, v); }
  std::int32_t numberOfRow() const { return boltData.NumberOfRow; }
  void setNumberOfRow(std::int32_t v) { ZURI_PART_SET(boltData.NumberOfRow, v); }
  std::int32_t numberOfColumn() const { return boltData.NumberOfColumn; }
  void setNumberOfColumn(std::int32_t v) { ZURI_PART_SET(boltData.NumberOfColumn, v); }
  std::int32_t topOffSet() const { return boltData.TopOffSet; }
  void setTopOffSet(std::int32_t v) { ZURI_PART_SET(boltData.TopOffSet, v); }
  std::int32_t sideOffSet() const { return boltData.SideOffSet; }
  void setSideOffSet(std::int32_t v) { ZURI_PART_SET(boltData.SideOffSet, v); }
  std::int32_t boltSpacing() const { return boltData.BoltSpacing; }
  void setBoltSpacing(std::int32_t v) { ZURI_PART_SET(boltData.BoltSpacing, v); }
  bool boltHeadOnEP() const { return boltData.BoltHeadOnEP; }
  void setBoltHeadOnEP(bool v) { ZURI_PART_SET(boltData.BoltHeadOnEP, v); }
  BoltCountTypeSet boltCountType() const { return boltData.BoltCountType; }
  void setBoltCountType(BoltCountTypeSet v) { ZURI_PART_SET(boltData.BoltCountType, v); }

  // ---- links ----
  VeskBoltGroupClass* boltGroup() const { return p_Group; }
  void setBoltGroup(VeskBoltGroupClass* group);
  VeskBoltClass* bolt() const { return p_Bolt; }
  void setBolt(VeskBoltClass* bolt);
  VeskBoltLengthClass* boltLength() const { return p_Length; }
  void setBoltLength(VeskBoltLengthClass* length);
  // "group, bolt, length"; the setter links the items it is given.
  QString boltGBLName() const;
  void setBoltGBLName(const QString& text);
  QString boltBLName() const;
  void setBoltBLName(const QString& text);
  QString boltLengthName() const;
  void setBoltLengthName(const QString& text);
  QString storedGroupName() const { return boltData.BoltGroupName.ToString(); }
  QString storedBoltName() const { return boltData.BoltName.ToString(); }
  QString storedLengthName() const { return boltData.BoltLengthName.ToString(); }

  // ---- the design checks' questions ----
  int numberOfBolts() const;
  // Shear planes with (Nn) and without (Nx) the thread in them.
  int Nn() const;
  int Nx() const;
  // AS 4100 Table 9.3.2.1 reduction for a long lap field: 1 below 300 mm,
  // 1.075 - lj/4000 up to 1300 mm, 0.75 beyond; lj = (rows - 1) x spacing.
  double kr() const;
  // Design shear capacity of one bolt, AS 4100 Cl 9.3.2.1 (N):
  // 0.8 x 0.62 fuf kr (Nn Ac + Nx Ao).
  double Vf() const;
  // Design tension capacity of one bolt, AS 4100 Cl 9.3.2.2 (N): 0.8 As fuf.
  double Ntf() const;
  // The plies of this part in its joint.
  BoltPlies plies() const;

  // ---- missing data and replacement ----
  BoltDataSetClass* missingBoltData() const { return p_Missing.get(); }
  bool hasMissingData() const { return p_Missing->isSet(); }
  void FixUpMissingData();
  void UpdateCurrentDataSet(BoltDataSetClass* set) const;
  bool HasSameMissingBoltData(const BoltDataClass* other) const;
  bool HasSameDataForReplacement(const BoltDataSetClass* set, bool replaceGroup, bool replaceBolt,
                                 bool replaceLength) const;
  void ReplaceBoltData(const BoltDataSetClass* newSet, bool replaceGroup, bool replaceBolt, bool replaceLength);
  void UpdateMissingBoltData(const BoltDataSetClass* currentSet, const BoltDataSetClass* missingSet,
                             const BoltDataSetClass* newSet);
  void UpdateMissingData(const BoltDataSetClass* newSet);
  void UpdateOnBoltDataChanged();
  void UpdateDefaultBoltData(const ZoziRuvururSystemDataClass* systemData);
  virtual void GetDefaultBoltNames(const ZoziRuvururSystemDataClass* systemData, QString& group, QString& bolt,
                                   QString& length) const;

  // The layout the arrangement loops can take: the problem, empty when none.
  QString GetLayoutValidationText() const;
  // Library choice, layout and grip; records code 40 (top) or 41 on failure.
  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix, bool showError);
  // Whether the chosen length takes the plies: the nut on the shaft, the
  // thread clear of the grip.
  bool LengthFitsGrip() const;
  // The shortest length of the chosen bolt that takes the plies, chosen
  // when the present one does not: its text, empty when none is changed.
  QString FitLengthToGrip();

  // The drawn copy of the library bolt, with the library bolt's group for
  // its proportions, this part's length and its nut at the part's grip.
  VeskBoltClass* boltToDraw() const { return p_BoltToDraw.get(); }
  // One bolt at each point, turned head to the plate when the head is on it.
  virtual void BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData);
  // Where this part's bolts are drawn (mm, in the frame the part is built
  // in: the joint's, the cleat leg's or the cap plate's); X is the head's.
  std::vector<TPoint3D> DrawnBoltPoints() const;
  // The plies between the drawn bolt's head and its nut (mm); 0 unknown.
  double DrawnGrip() const;
  void SetToRedraw() override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void StoreSaveData() override;

  BoltDataSaveDataType boltData;

 protected:
  // Top bolts (the column side) report with "Top" and code 40.
  virtual bool isTopSide() const { return false; }
  // Bolts of a lap field (cleats, cap plates) take kr.
  virtual bool inLapField() const;
  virtual BoltPlies OwnPlies() const;

 private:
  // The nut's and the thread's clearance of the plies on the bolt at length.
  void GripClearances(VeskBoltLengthClass* length, double& clear, double& threadClear) const;
  VeskBoltCollectionClass* library() const;
  void RelinkLength(const QString& name);
  void RefreshBoltToDraw();
  VeskBoltGroupClass* p_Group = nullptr;
  VeskBoltClass* p_Bolt = nullptr;
  VeskBoltLengthClass* p_Length = nullptr;
  std::unique_ptr<BoltDataSetClass> p_Missing;
  std::unique_ptr<VeskBoltClass> p_BoltToDraw;
};
