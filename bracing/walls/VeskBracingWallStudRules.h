#pragma once
// The framing rules of one wall face: whether studs, plates and noggings are
// generated, the spacing of the common studs, the start and end studs, the
// junctions with the walls that meet the face and its nogging rules.
#include <memory>

#include "BracingRuleFields.h"
#include "VeskBracingConstants.h"
#include "VeskBracingJunction.h"
#include "VeskBracingNoggingRules.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_VeskBracingWallStudRules(X)                               \
  X(bool, Apply, false, "Apply", IfChanged)                                   \
  X(bool, ApplyGeneral, false, "ApplyGeneral", IfChanged)                     \
  X(bool, ApplyTopPlate, true, "ApplyTopPlate", IfChanged)                    \
  X(bool, ApplyBottomPlate, true, "ApplyBottomPlate", IfChanged)              \
  X(std::int32_t, StartDistance, 0, "StartDistance", IfChanged)               \
  X(std::int32_t, Spacing, 450, "Spacing", IfChanged)                         \
  X(std::int32_t, NumberOf, 1, "NumberOf", IfChanged)                         \
  X(VeskWordBool, FillIn, true, "FillIn", IfChanged)                          \
  X(VeskWordBool, AddStartItem, true, "AddStartItem", IfChanged)              \
  X(VeskWordBool, AddEndItem, true, "AddEndItem", IfChanged)                  \
  X(VeskWordBool, EqualCommonStuds, true, "EqualCommonStuds", IfChanged)      \
  X(WallPlaneTypeSet, WallPlaneType, wpt_FrontOut, "WallPlaneType", Always)
VESK_RECORD(VeskBracingWallStudRulesSaveDataType, VESK_FIELDS_VeskBracingWallStudRules)

class VeskBracingWallStudRulesClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingWallStudRulesClass)
 public:
  explicit VeskBracingWallStudRulesClass(VeskObjectClass* parent);
  ~VeskBracingWallStudRulesClass() override;

  BRACING_RULE_PROPERTY(bool, apply, setApply, rulesData, Apply)
  BRACING_RULE_PROPERTY(bool, applyGeneral, setApplyGeneral, rulesData, ApplyGeneral)
  BRACING_RULE_PROPERTY(bool, applyTopPlate, setApplyTopPlate, rulesData, ApplyTopPlate)
  BRACING_RULE_PROPERTY(bool, applyBottomPlate, setApplyBottomPlate, rulesData, ApplyBottomPlate)
  BRACING_RULE_PROPERTY(std::int32_t, startDistance, setStartDistance, rulesData, StartDistance)
  BRACING_RULE_PROPERTY(std::int32_t, spacing, setSpacing, rulesData, Spacing)
  BRACING_RULE_PROPERTY(std::int32_t, numberOf, setNumberOf, rulesData, NumberOf)
  BRACING_RULE_PROPERTY(bool, fillIn, setFillIn, rulesData, FillIn)
  BRACING_RULE_PROPERTY(bool, addStartItem, setAddStartItem, rulesData, AddStartItem)
  BRACING_RULE_PROPERTY(bool, addEndItem, setAddEndItem, rulesData, AddEndItem)
  BRACING_RULE_PROPERTY(bool, equalCommonStuds, setEqualCommonStuds, rulesData, EqualCommonStuds)
  BRACING_RULE_PROPERTY(WallPlaneTypeSet, wallPlaneType, setWallPlaneType, rulesData, WallPlaneType)
  VeskBracingWallNoggingRulesClass* noggingRules() const { return p_NoggingRules.get(); }

  int numberOfJunctions() const { return p_Junctions.count(); }
  VeskBracingJunctionClass* GetJunction(int i) const { return p_Junctions.GetItem(i); }  // 1-based
  VeskBracingJunctionClass* CreateAndAddJunction();
  VeskBracingJunctionClass* FindJunctionForWall(const QString& wallName) const;  // case ignored

  // The eleven settings and the nogging rules, between a wall's rules and
  // the model's defaults: never the name, colour, face or junctions.
  void PasteDefaultPropertiesTo(VeskBracingWallStudRulesClass* target);
  // A setting other than the face differs from its default; junctions and
  // nogging rules do not count.
  bool hasChanged() const override;
  void FixUp() override;
  void SetSelectedState(bool state) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // The changed junctions, then the nogging rules when they changed.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // The settings, the nogging rules, and junction i onto the target's
  // junction i up to the shorter list.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingWallStudRulesSaveDataType rulesData;

 private:
  void PasteSettingsTo(VeskBracingWallStudRulesClass& target) const;
  VeskBracingJunctionListClass p_Junctions;
  std::unique_ptr<VeskBracingWallNoggingRulesClass> p_NoggingRules;
};

using VeskBracingWallStudRulesListClass = VeskOwningList<VeskBracingWallStudRulesClass>;
