#pragma once
// The plan editor of the bracing window: the plan editor with the bracing
// calculation of its floors; their results and printing stand in its
// bottom panel.
#include "VeskCommonDraftInputEditor.h"

class TFrameVeskBracingInputEditor : public TFrameVeskCommonDraftInputEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingInputEditor(QWidget* parent = nullptr);
};
