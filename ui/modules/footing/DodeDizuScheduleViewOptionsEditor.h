#pragma once
// The footing schedule's floating view options: the four base boxes, set
// closer together in a lower window.
#include "VeskScheduleViewOptionsEditor.h"

class TFormDodeDizuScheduleViewOptionsEditor : public TFormVeskScheduleViewOptionsEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuScheduleViewOptionsEditor(QWidget* parent = nullptr);
};
