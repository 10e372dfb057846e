#pragma once
// The plan editor of the framing-plan window: the plan editor without a
// calculation (calculating a member does nothing).
#include "VeskCommonDraftInputEditor.h"

class TFrameVeskDraftInputEditor : public TFrameVeskCommonDraftInputEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskDraftInputEditor(QWidget* parent = nullptr);
  void CalculateMember() override {}
};
