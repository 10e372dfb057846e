#pragma once
// One span of an imported frame: its section, nodes and length, and the
// frame alternatives designed from it.
#include "SpanDetailsViewer.h"

class VeskCompFrameModelClass;
class VeskCompFrameMemberSpanClass;

class TFormVeskCompFrameMemberSpanViewer : public TFormVeskSpanDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormVeskCompFrameMemberSpanViewer(QWidget* parent = nullptr);

  // Set before InitialiseData; either may be none.
  VeskCompFrameModelClass* frameModel = nullptr;
  VeskCompFrameMemberSpanClass* frameMemberSpan = nullptr;

  void InitialiseControls() override;

  QLabel* lbSectionSize = nullptr;
};
