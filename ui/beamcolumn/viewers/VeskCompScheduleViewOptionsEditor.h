#pragma once
// The beam/column schedule's floating view options: the base boxes and
// "Show critical members only".
#include "VeskScheduleViewOptionsEditor.h"

class TFormVeskCompScheduleViewOptionsEditor : public TFormVeskScheduleViewOptionsEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompScheduleViewOptionsEditor(QWidget* parent = nullptr);
  void SetData() override;
  void chbClick(QCheckBox* box) override;

  QCheckBox* chbShowCriticalOnly = nullptr;
};
