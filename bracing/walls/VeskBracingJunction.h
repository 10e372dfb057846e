#pragma once
// Another wall that meets a wall face, with one row per face of the meeting
// wall: where it crosses and whether a junction stud goes there.
#include "BracingRuleFields.h"
#include "VeskBracingConstants.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_VeskBracingJunctionRow(X)                            \
  X(std::int32_t, Distance, 0, "Distance", Always)                       \
  X(bool, Apply, false, "Apply", IfChanged)                              \
  X(WallPlaneTypeSet, WallPlaneType, wpt_FrontOut, "WallPlaneType", Always)
VESK_RECORD(VeskBracingJunctionRowSaveDataType, VESK_FIELDS_VeskBracingJunctionRow)

class VeskBracingJunctionRowClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingJunctionRowClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  BRACING_RULE_PROPERTY(std::int32_t, distance, setDistance, rowData, Distance)
  BRACING_RULE_PROPERTY(bool, apply, setApply, rowData, Apply)
  BRACING_RULE_PROPERTY(WallPlaneTypeSet, wallPlaneType, setWallPlaneType, rowData, WallPlaneType)

  // Only a row the user applied counts.
  bool hasChanged() const override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingJunctionRowSaveDataType rowData;
};

using VeskBracingJunctionRowListClass = VeskOwningList<VeskBracingJunctionRowClass>;

#define VESK_FIELDS_VeskBracingJunction(X)                        \
  X(str80, WallName, {}, "WallName", Always)                      \
  X(str80, WallDescription, {}, "WallDescription", Always)
VESK_RECORD(VeskBracingJunctionSaveDataType, VESK_FIELDS_VeskBracingJunction)

class VeskBracingJunctionClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingJunctionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString wallName() const { return junctionData.WallName.ToString(); }
  void setWallName(const QString& value) { SetText(junctionData.WallName, value); }
  QString wallDescription() const { return junctionData.WallDescription.ToString(); }
  void setWallDescription(const QString& value) { SetText(junctionData.WallDescription, value); }
  int numberOfJunctionRows() const { return p_Rows.count(); }
  VeskBracingJunctionRowClass* GetJunctionRow(int i) const { return p_Rows.GetItem(i); }  // 1-based
  VeskBracingJunctionRowClass* CreateAndAddJunctionRow();
  void RemoveJunctionRow(VeskBracingJunctionRowClass* row);
  VeskBracingJunctionRowClass* FindJunctionRow(WallPlaneTypeSet type) const;
  void SortJunctionRows();

  // A row for every face of the meeting wall that has none, in face order.
  void FixUp() override;
  void SetSelectedState(bool state) override;
  bool hasChanged() const override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Only the rows the user applied.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Row i onto the target's row i, up to the shorter list; the names stay.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingJunctionSaveDataType junctionData;

 private:
  VeskBracingJunctionRowListClass p_Rows;
};

using VeskBracingJunctionListClass = VeskOwningList<VeskBracingJunctionClass>;
