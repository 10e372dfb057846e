#pragma once
// The concrete library's support grades, strengths 0.01 to 100 MPa.
#include "VeskSupportGradeEditor.h"

class TFormVeskConcreteSupportGradeEditor : public TFormVeskSupportGradeEditor {
  Q_OBJECT
 public:
  explicit TFormVeskConcreteSupportGradeEditor(QWidget* parent = nullptr);
};
