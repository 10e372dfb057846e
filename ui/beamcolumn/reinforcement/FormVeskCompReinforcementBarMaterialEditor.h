#pragma once
// The steel of one reinforcement bar. Cancel, and the close button, put
// back the material, size and grade the bar had when the dialog opened: a
// choice made in the frame does not stay on the bar unless OK keeps it.
#include "VeskBaseEditor.h"
#include "VeskReinforcementMaterialEditor.h"

class SteelMaterialClass;
class SteelMaterialGradeClass;
class SteelMaterialSizeClass;
class VeskReinforcementMaterialClass;

class TFormVeskCompReinforcementBarMaterialEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompReinforcementBarMaterialEditor(QWidget* parent = nullptr);

  VeskReinforcementMaterialClass* reinforcementBar() const { return p_Bar; }
  void setReinforcementBar(VeskReinforcementMaterialClass* bar);
  void InitialiseControls() override;

  TFrameVeskReinforcementMaterialEditor* Frame = nullptr;

 protected:
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  VeskReinforcementMaterialClass* p_Bar = nullptr;
  SteelMaterialClass* p_OldMaterial = nullptr;
  SteelMaterialSizeClass* p_OldSize = nullptr;
  SteelMaterialGradeClass* p_OldGrade = nullptr;
};
