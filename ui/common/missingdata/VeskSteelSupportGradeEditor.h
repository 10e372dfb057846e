#pragma once
// The steel library's support grades, strengths 100 to 600 MPa.
#include "VeskSupportGradeEditor.h"

class TFormVeskSteelSupportGradeEditor : public TFormVeskSupportGradeEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSteelSupportGradeEditor(QWidget* parent = nullptr);
};
