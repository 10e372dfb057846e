#pragma once
// The bar data of one side of a bar group: its steel (the base frame), how
// the bars are spaced (count, distance between centres or clear, fitting
// the full width, angle) and their offsets along the group, and copying the
// side's data to another side. The user side holds hand-placed bars: only
// its steel and offsets are edited here.
#include <QCheckBox>
#include <QPushButton>

#include "ReinforcementNumberBoxes.h"
#include "VeskReinforcementMaterialEditor.h"

class LongitudinalBarGroupClass;
class VeskCompReinforcementDataClass;

class TFrameVeskReinforcementDataEditor : public TFrameVeskReinforcementMaterialEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskReinforcementDataEditor(QWidget* parent = nullptr);

  LongitudinalBarGroupClass* longitudinalBarGroup() const { return p_Group; }
  void setLongitudinalBarGroup(LongitudinalBarGroupClass* group) { p_Group = group; }
  VeskCompReinforcementDataClass* reinforcementData() const { return p_Data; }
  void setReinforcementData(VeskCompReinforcementDataClass* data);
  void RefreshControls() override;

  QComboBox* cbBarsPositionType = nullptr;
  QLineEdit* ebBarDistance = nullptr;
  QLineEdit* ebBarCount = nullptr;
  QLineEdit* ebAngle = nullptr;
  QCheckBox* chbFitFullWidth = nullptr;
  QLineEdit* ebStartOffset = nullptr;
  QLineEdit* ebEndOffset = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnPaste = nullptr;

 private:
  bool isUserSide() const;
  void ShowDistance();
  void EnableControls();

  LongitudinalBarGroupClass* p_Group = nullptr;
  VeskCompReinforcementDataClass* p_Data = nullptr;
  ReinforcementNumberBoxes p_Numbers;
};
