#pragma once
// The nogging rules of a wall face, and of the noggings above and below an
// opening: on or off, aligned with the wall's noggings, evenly spaced rows
// or one row per custom height.
#include "BracingRuleFields.h"
#include "VeskBracingConstants.h"
#include "VeskObjectList.h"

// The heights of the face a set of rules belongs to, asked up the parent
// chain; the model's default rules have none.
class IVeskBracingWallFaceHeights {
 public:
  virtual ~IVeskBracingWallFaceHeights() = default;
  // mm: the top and the bottom edge of the leaf of the current face, at the
  // start and at the end of the wall.
  virtual void FaceEdgeHeights(double& topStart, double& topEnd, double& bottomStart, double& bottomEnd) const = 0;
};

#define VESK_FIELDS_VeskBracingNoggingRow(X) X(std::int32_t, Distance, 0, "Distance", Always)
VESK_RECORD(VeskBracingNoggingRowSaveDataType, VESK_FIELDS_VeskBracingNoggingRow)

class VeskBracingNoggingRowClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingNoggingRowClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  BRACING_RULE_PROPERTY(std::int32_t, distance, setDistance, rowData, Distance)

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingNoggingRowSaveDataType rowData;
};

using VeskBracingNoggingRowListClass = VeskOwningList<VeskBracingNoggingRowClass>;

#define VESK_FIELDS_VeskBracingNoggingRules(X)                       \
  X(bool, Apply, false, "Apply", IfChanged)                          \
  X(bool, AlignWith, false, "AlignWith", IfChanged)                  \
  X(VeskWordBool, EqualSpacing, true, "EqualSpacing", IfChanged)     \
  X(std::int32_t, NumberOfRows, 1, "NumberOfRows", IfChanged)
VESK_RECORD(VeskBracingNoggingRulesSaveDataType, VESK_FIELDS_VeskBracingNoggingRules)

class VeskBracingNoggingRulesClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingNoggingRulesClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  BRACING_RULE_PROPERTY(bool, apply, setApply, noggingData, Apply)
  BRACING_RULE_PROPERTY(bool, alignWith, setAlignWith, noggingData, AlignWith)
  BRACING_RULE_PROPERTY(bool, equalSpacing, setEqualSpacing, noggingData, EqualSpacing)
  BRACING_RULE_PROPERTY(std::int32_t, numberOfRows, setNumberOfRows, noggingData, NumberOfRows)
  int numberOfNoggingRows() const { return p_Rows.count(); }
  VeskBracingNoggingRowClass* GetNoggingRow(int i) const { return p_Rows.GetItem(i); }  // 1-based
  VeskBracingNoggingRowClass* CreateAndAddNoggingRow();
  void RemoveNoggingRow(VeskBracingNoggingRowClass* row);
  // The height proposed for a row the user adds: halfway from the highest
  // row to the face's edges (d + (R - d) div 2), or the highest row without
  // a wall.
  std::int32_t NextNoggingRowDistance() const;

  bool hasChanged() const override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // The four fields, then row i's distance onto the target's row i (made
  // when missing); the target's further rows stay.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingNoggingRulesSaveDataType noggingData;

 private:
  VeskBracingNoggingRowListClass p_Rows;
};

// The class names decide which slot a restored set of rules fills.
class VeskBracingWallNoggingRulesClass : public VeskBracingNoggingRulesClass {
  VESK_CLASS(VeskBracingWallNoggingRulesClass)
 public:
  using VeskBracingNoggingRulesClass::VeskBracingNoggingRulesClass;
};
class VeskBracingWallOpeningTopNoggingRulesClass : public VeskBracingNoggingRulesClass {
  VESK_CLASS(VeskBracingWallOpeningTopNoggingRulesClass)
 public:
  using VeskBracingNoggingRulesClass::VeskBracingNoggingRulesClass;
};
class VeskBracingWallOpeningBottomNoggingRulesClass : public VeskBracingNoggingRulesClass {
  VESK_CLASS(VeskBracingWallOpeningBottomNoggingRulesClass)
 public:
  using VeskBracingNoggingRulesClass::VeskBracingNoggingRulesClass;
};
