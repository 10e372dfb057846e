#pragma once
// The end of a bar group's bars: straight, cogged or hooked, and for a cog
// or a hook its bend length (10 to 1000 mm), radius (10 to 500 mm) and
// angle (-75 to 75 degrees).
#include <QComboBox>
#include <QLineEdit>

#include "ReinforcementNumberBoxes.h"
#include "VeskBaseEmptyEditor.h"

class BarGroupEndConditionsClass;

class TFrameVeskReinforcementGroupEndConditionsEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskReinforcementGroupEndConditionsEditor(QWidget* parent = nullptr);

  BarGroupEndConditionsClass* endConditions() const { return p_Ends; }
  void setEndConditions(BarGroupEndConditionsClass* ends) { p_Ends = ends; }
  void RefreshControls() override;

  QComboBox* cbEndConditionType = nullptr;
  QLineEdit* ebBendLength = nullptr;
  QLineEdit* ebBendRadius = nullptr;
  QLineEdit* ebBendAngle = nullptr;

 private:
  void EnableControls();
  BarGroupEndConditionsClass* p_Ends = nullptr;
  ReinforcementNumberBoxes p_Numbers;
};
