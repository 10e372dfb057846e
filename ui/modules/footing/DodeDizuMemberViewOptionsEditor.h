#pragma once
// The member view options of a footing: the common flags and what its
// schedule row shows (volume of concrete, footing and founding depths, soil
// and bearing capacity).
#include "VeskMemberViewOptionsEditor.h"

class TFormDodeDizuMemberViewOptionsEditor : public TFormVeskMemberViewOptionsEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuMemberViewOptionsEditor(QWidget* parent = nullptr);

  QCheckBox* chbShowVolumeOfConcrete = nullptr;
  QCheckBox* chbShowFootingDepth = nullptr;
  QCheckBox* chbShowFoundingDepth = nullptr;
  QCheckBox* chbShowFootingSoilType = nullptr;
  QCheckBox* chbShowBearingCapacity = nullptr;
};
