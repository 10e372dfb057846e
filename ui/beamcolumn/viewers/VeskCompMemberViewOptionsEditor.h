#pragma once
// The member view options of a beam/column mark: the common flags and the
// f/F, span and spacing lines of its schedule row.
#include "VeskMemberViewOptionsEditor.h"

class TFormVeskCompMemberViewOptionsEditor : public TFormVeskMemberViewOptionsEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberViewOptionsEditor(QWidget* parent = nullptr);

  QCheckBox* chbShowfFInSchedule = nullptr;
  QCheckBox* chbShowBaseSpans = nullptr;
  QCheckBox* chbShowDesignSpans = nullptr;
  QCheckBox* chbShowSpacing = nullptr;
};
