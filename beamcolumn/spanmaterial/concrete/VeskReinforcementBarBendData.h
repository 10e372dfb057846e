#pragma once
// The drawing of a cog or hook at one end of the bars of one diameter in a
// bar group: a curved part (the bend) and a straight leg (the addition).
// Made afresh at each drawing update of the group; never saved.
#include "VeskObjectLink.h"
#include "VeskObjectList.h"
#include "VeskReinforcementBar.h"

class BarGroupEndConditionsClass;
class VeskReinforcementBarBendDataClass;

// The straight leg after the bend, BendLength long.
class VeskReinforcementBarAdditionClass : public VeskCommonReinforcementBarClass {
  VESK_CLASS(VeskReinforcementBarAdditionClass)
 public:
  explicit VeskReinforcementBarAdditionClass(VeskObjectClass* parent);
  VeskReinforcementBarBendDataClass* bendData() const;
  double barLength() const override;
  IVeskMaterialLibraries* materialCollection() const override;
};

// The bar bent through bendAngle degrees on a centre line of bendRadius.
class VeskReinforcementBarBendClass : public VeskCommonReinforcementBarClass {
  VESK_CLASS(VeskReinforcementBarBendClass)
 public:
  explicit VeskReinforcementBarBendClass(VeskObjectClass* parent);
  VeskReinforcementBarBendDataClass* bendData() const;
  // The bar's diameter (0 without a size).
  double barRadius() const;
  double bendRadius() const;
  // 90 less BendAngle for a cog, 180 less it for a hook, else 0.
  double bendAngle() const;
  IVeskMaterialLibraries* materialCollection() const override;
  bool UpdateFacePoints() override;
};

class VeskReinforcementBarBendDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskReinforcementBarBendDataClass)
 public:
  explicit VeskReinforcementBarBendDataClass(VeskObjectClass* parent);
  ~VeskReinforcementBarBendDataClass() override;

  BarGroupEndConditionsClass* endConditions() const { return p_EndConditions.get(); }
  void setEndConditions(BarGroupEndConditionsClass* value);
  VeskReinforcementBarClass* reinforcementBar() const { return p_ReinforcementBar.get(); }
  void setReinforcementBar(VeskReinforcementBarClass* value);
  VeskReinforcementBarAdditionClass* addition() const { return p_Addition.get(); }
  VeskReinforcementBarBendClass* bend() const { return p_Bend.get(); }

  bool UpdateDrawingPoints() override;
  void SetToRedraw() override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

 private:
  VeskObjectLink<BarGroupEndConditionsClass> p_EndConditions;
  VeskObjectLink<VeskReinforcementBarClass> p_ReinforcementBar;
  std::unique_ptr<VeskReinforcementBarAdditionClass> p_Addition;
  std::unique_ptr<VeskReinforcementBarBendClass> p_Bend;
};

class VeskReinforcementBarBendDataListClass : public VeskOwningList<VeskReinforcementBarBendDataClass> {};
