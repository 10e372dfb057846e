/*
 * Declares a two-level result: a rigid point with its distance and type, owning a list of entries
 * that each hold one flag. Each class keeps its values in a plain record that SaveIt and RestoreIt
 * move as a whole, and the parent handles its entries through SaveItObjects and RestoreObject. Use
 * CreateMemberRigidData for a point to calculate with, since a newly constructed one has no
 * entries.
 */
#pragma once
// The calculation's record of one rigid point: per load combination whether
// its up bearing applies (else the down one). Kept in snapshots, never in
// files.
#include <memory>

#include "VeskCompMemberTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_CombCalcMemberRigidData(X) X(bool, UpApplied, false, "", Never)
VESK_RECORD(CombCalcMemberRigidDataSaveDataType, VESK_FIELDS_CombCalcMemberRigidData)

class CombCalcMemberRigidDataClass : public VeskObjectClass {
  VESK_CLASS(CombCalcMemberRigidDataClass)
 public:
  explicit CombCalcMemberRigidDataClass(VeskObjectClass* parent);
  bool upApplied() const { return combData.UpApplied; }
  // Writes the record without marking anything modified or due for calculation, unlike the setters
  // of the input classes. The same holds for the parent's setters below.
  void setUpApplied(bool value) { combData.UpApplied = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CombCalcMemberRigidDataSaveDataType combData;
};

using CombCalcMemberRigidDataListClass = VeskOwningList<CombCalcMemberRigidDataClass>;

#define VESK_FIELDS_CalcMemberRigidData(X)            \
  X(double, Distance, 0.0, "", Never)                 \
  X(MemberRigidDataTypeSet, RigidDataType, mrd_Support, "", Never)
VESK_RECORD(CalcMemberRigidDataSaveDataType, VESK_FIELDS_CalcMemberRigidData)

class CalcMemberRigidDataClass : public VeskObjectClass {
  VESK_CLASS(CalcMemberRigidDataClass)
 public:
  explicit CalcMemberRigidDataClass(VeskObjectClass* parent);
  // One with its fifteen per-combination entries.
  static std::unique_ptr<CalcMemberRigidDataClass> CreateMemberRigidData(VeskObjectClass* parent);

  double distance() const { return calcData.Distance; }
  void setDistance(double value) { calcData.Distance = value; }
  MemberRigidDataTypeSet rigidDataType() const { return calcData.RigidDataType; }
  void setRigidDataType(MemberRigidDataTypeSet value) { calcData.RigidDataType = value; }
  // 1-based; none outside the list.
  CombCalcMemberRigidDataClass* GetCombData(int i) const;
  // Zero after the plain constructor or CreateLists, until entries are restored.
  int numberOfCombData() const { return p_CombData.count(); }

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Adds to the list without looking at the entry's number, so position follows the order of
  // arrival.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  CalcMemberRigidDataSaveDataType calcData;

 private:
  // Owns the entries. A pointer from GetCombData must not be kept past CreateLists, which clears
  // the list.
  CombCalcMemberRigidDataListClass p_CombData;
};

using CalcMemberRigidDataListClass = VeskOwningList<CalcMemberRigidDataClass>;
