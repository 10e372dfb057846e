#pragma once
// The bars of the longitudinal reinforcement of a concrete span. Each face
// of a bar group has its own bar class, which differ only in the paint-box
// click list their shapes go to, so the editor tells a clicked bar's face.
#include "VeskObjectList.h"
#include "VeskReinforcementBar.h"

class LongitudinalBarGroupClass;
class VeskSystemDataClass;
struct DefaultMaterialDataRecord;

class VeskCompReinforcementBarClass : public VeskReinforcementBarClass {
  VESK_CLASS(VeskCompReinforcementBarClass)
 public:
  explicit VeskCompReinforcementBarClass(VeskObjectClass* parent);

  // The enclosing bar group, none outside one.
  LongitudinalBarGroupClass* group() const;
  double groupActualLength() const override;
  VeskObjectClass* owningGroup() const override;
  // Cogs and hooks at the bar's ends when its group has them.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  IVeskMaterialLibraries* materialCollection() const override;
  // The settings' default reinforcement names, each cut to 80 characters.
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const override;
  // Takes the new names when this bar is one of those the missing set names.
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
};

class LongitudinalBarClass : public VeskCompReinforcementBarClass {
  VESK_CLASS(LongitudinalBarClass)
 public:
  explicit LongitudinalBarClass(VeskObjectClass* parent);
};

class TopLongitudinalBarClass : public LongitudinalBarClass {
  VESK_CLASS(TopLongitudinalBarClass)
 public:
  using LongitudinalBarClass::LongitudinalBarClass;
  int GetClickListIndex() const override { return 11; }
};

class LeftLongitudinalBarClass : public LongitudinalBarClass {
  VESK_CLASS(LeftLongitudinalBarClass)
 public:
  using LongitudinalBarClass::LongitudinalBarClass;
  int GetClickListIndex() const override { return 12; }
};

class BottomLongitudinalBarClass : public LongitudinalBarClass {
  VESK_CLASS(BottomLongitudinalBarClass)
 public:
  using LongitudinalBarClass::LongitudinalBarClass;
  int GetClickListIndex() const override { return 13; }
};

class RightLongitudinalBarClass : public LongitudinalBarClass {
  VESK_CLASS(RightLongitudinalBarClass)
 public:
  using LongitudinalBarClass::LongitudinalBarClass;
  int GetClickListIndex() const override { return 14; }
};

class UserLongitudinalBarClass : public LongitudinalBarClass {
  VESK_CLASS(UserLongitudinalBarClass)
 public:
  using LongitudinalBarClass::LongitudinalBarClass;
  int GetClickListIndex() const override { return 15; }
};

// The bars of one face, owned by their bar data.
class LongitudinalBarListClass : public VeskOwningList<LongitudinalBarClass> {};
// The flat list of every bar of a reinforcement; it owns nothing.
class LongitudinalBarReferenceListClass : public VeskReferenceList<LongitudinalBarClass> {};
