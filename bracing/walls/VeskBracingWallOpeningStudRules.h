#pragma once
// The framing rules around an opening on one wall face: jacks, head, sill,
// lintel and the noggings above and below it.
#include <memory>

#include "BracingRuleFields.h"
#include "VeskBracingConstants.h"
#include "VeskBracingNoggingRules.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_VeskBracingWallOpeningStudRules(X)                         \
  X(bool, Apply, false, "Apply", IfChanged)                                    \
  X(bool, ApplyTopJack, true, "ApplyTopJack", IfChanged)                       \
  X(bool, ApplyBottomJack, true, "ApplyBottomJack", IfChanged)                 \
  X(bool, ApplyHead, true, "ApplyHead", IfChanged)                             \
  X(bool, ApplySill, true, "ApplySill", IfChanged)                             \
  X(VeskWordBool, ApplyLintel, true, "ApplyLintel", IfChanged)                 \
  X(bool, ExtendLintelLeft, false, "ExtendLintelLeft", IfChanged)              \
  X(bool, ExtendLintelRight, false, "ExtendLintelRight", IfChanged)            \
  X(std::int32_t, Spacing, 450, "Spacing", IfChanged)                          \
  X(std::int32_t, NumberOf, 1, "NumberOf", IfChanged)                          \
  X(VeskWordBool, FillIn, true, "FillIn", IfChanged)                           \
  X(VeskWordBool, EqualSpacing, true, "EqualSpacing", IfChanged)               \
  X(std::int32_t, LintelDistance, 45, "LintelDistance", IfChanged)             \
  X(bool, RelativeToHead, false, "RelativeToHead", IfChanged)                  \
  X(WallPlaneTypeSet, WallPlaneType, wpt_FrontOut, "WallPlaneType", Always)
VESK_RECORD(VeskBracingWallOpeningStudRulesSaveDataType, VESK_FIELDS_VeskBracingWallOpeningStudRules)

class VeskBracingWallOpeningStudRulesClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingWallOpeningStudRulesClass)
 public:
  explicit VeskBracingWallOpeningStudRulesClass(VeskObjectClass* parent);
  ~VeskBracingWallOpeningStudRulesClass() override;

  BRACING_RULE_PROPERTY(bool, apply, setApply, rulesData, Apply)
  BRACING_RULE_PROPERTY(bool, applyTopJack, setApplyTopJack, rulesData, ApplyTopJack)
  BRACING_RULE_PROPERTY(bool, applyBottomJack, setApplyBottomJack, rulesData, ApplyBottomJack)
  BRACING_RULE_PROPERTY(bool, applyHead, setApplyHead, rulesData, ApplyHead)
  BRACING_RULE_PROPERTY(bool, applySill, setApplySill, rulesData, ApplySill)
  BRACING_RULE_PROPERTY(bool, applyLintel, setApplyLintel, rulesData, ApplyLintel)
  BRACING_RULE_PROPERTY(bool, extendLintelLeft, setExtendLintelLeft, rulesData, ExtendLintelLeft)
  BRACING_RULE_PROPERTY(bool, extendLintelRight, setExtendLintelRight, rulesData, ExtendLintelRight)
  BRACING_RULE_PROPERTY(std::int32_t, spacing, setSpacing, rulesData, Spacing)
  BRACING_RULE_PROPERTY(std::int32_t, numberOf, setNumberOf, rulesData, NumberOf)
  BRACING_RULE_PROPERTY(bool, fillIn, setFillIn, rulesData, FillIn)
  BRACING_RULE_PROPERTY(bool, equalSpacing, setEqualSpacing, rulesData, EqualSpacing)
  BRACING_RULE_PROPERTY(std::int32_t, lintelDistance, setLintelDistance, rulesData, LintelDistance)
  BRACING_RULE_PROPERTY(bool, relativeToHead, setRelativeToHead, rulesData, RelativeToHead)
  // Set by the opening's fix-up.
  WallPlaneTypeSet wallPlaneType() const { return rulesData.WallPlaneType; }
  void setWallPlaneTypeDirect(WallPlaneTypeSet value) { rulesData.WallPlaneType = value; }
  VeskBracingWallOpeningTopNoggingRulesClass* topNoggingRules() const { return p_Top.get(); }
  VeskBracingWallOpeningBottomNoggingRulesClass* bottomNoggingRules() const { return p_Bottom.get(); }

  bool hasChanged() const override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // The top and the bottom nogging rules, always.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingWallOpeningStudRulesSaveDataType rulesData;

 private:
  std::unique_ptr<VeskBracingWallOpeningTopNoggingRulesClass> p_Top;
  std::unique_ptr<VeskBracingWallOpeningBottomNoggingRulesClass> p_Bottom;
};

using VeskBracingWallOpeningStudRulesListClass = VeskOwningList<VeskBracingWallOpeningStudRulesClass>;
