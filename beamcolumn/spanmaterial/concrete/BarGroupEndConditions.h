#pragma once
// How the bars of a bar group end at its left and right end: straight, with
// a cog or with a hook. Read only to draw the bar ends in the 3D view; bar
// lengths leave cogs and hooks out.
#include "LongitudinalBarGroupTypes.h"
#include "VeskObject.h"

#pragma pack(push, 4)
struct BarGroupEndConditionsSaveDataType {
  std::int32_t recordSize = 0;
  BarGroupEndConditionTypeSet EndConditionType = bgect_Straight;
  std::int32_t BendLength = 0;  // mm, the straight leg
  std::int32_t BendRadius = 0;  // mm, of the bend's centre line
  std::int32_t BendAngle = 0;   // degrees short of 90 (cog) or 180 (hook)
};
#pragma pack(pop)

class BarGroupEndConditionsClass : public VeskObjectClass {
  VESK_CLASS(BarGroupEndConditionsClass)
 public:
  explicit BarGroupEndConditionsClass(VeskObjectClass* parent);

  // Writers store a changed value and mark modified, to redraw and to calculate.
  BarGroupEndConditionTypeSet endConditionType() const { return endData.EndConditionType; }
  void setEndConditionType(BarGroupEndConditionTypeSet value);
  std::int32_t bendLength() const { return endData.BendLength; }
  void setBendLength(std::int32_t value);
  std::int32_t bendRadius() const { return endData.BendRadius; }
  void setBendRadius(std::int32_t value);
  // Kept within ±BendAngleLimit on writing and reading (files and
  // snapshots), so a bend turns through no more than a full turn.
  static constexpr std::int32_t BendAngleLimit = 180;
  static std::int32_t LimitedBendAngle(std::int32_t value);
  std::int32_t bendAngle() const { return LimitedBendAngle(endData.BendAngle); }
  void setBendAngle(std::int32_t value);
  // A cog or a hook: the ends that get bend data.
  bool isBent() const { return endData.EndConditionType == bgect_Cog || endData.EndConditionType == bgect_Hook; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  BarGroupEndConditionsSaveDataType endData;

 private:
  template <class T>
  void Store(T& field, T value);
};

class BarGroupLeftEndConditionsClass : public BarGroupEndConditionsClass {
  VESK_CLASS(BarGroupLeftEndConditionsClass)
 public:
  using BarGroupEndConditionsClass::BarGroupEndConditionsClass;
};

class BarGroupRightEndConditionsClass : public BarGroupEndConditionsClass {
  VESK_CLASS(BarGroupRightEndConditionsClass)
 public:
  using BarGroupEndConditionsClass::BarGroupEndConditionsClass;
};
