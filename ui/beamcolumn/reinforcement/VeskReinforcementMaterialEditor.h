#pragma once
// The reinforcement steel of one object (a bar, or the bars of one side of
// a group): round-bar material, size and grade of the job's steel library.
// A choice goes straight into the object.
#include <QComboBox>

#include "VeskBaseEmptyEditor.h"

class QGridLayout;
class VeskReinforcementMaterialClass;

class TFrameVeskReinforcementMaterialEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskReinforcementMaterialEditor(QWidget* parent = nullptr);

  VeskReinforcementMaterialClass* reinforcementMaterial() const { return p_Material; }
  void setReinforcementMaterial(VeskReinforcementMaterialClass* value);
  void RefreshControls() override;

  QComboBox* cbMaterialList = nullptr;
  QComboBox* cbSteelSizes = nullptr;
  QComboBox* cbSteelGrade = nullptr;

 protected:
  // The rows below the three boxes belong to a derived frame.
  QGridLayout* p_Grid = nullptr;

 private:
  void FillSizes();
  void FillGrades();

  VeskReinforcementMaterialClass* p_Material = nullptr;
};
