#pragma once
// One draft span of the framing plan: its nodes and length, and the plan
// primaries built from it with their span at its place.
#include "SpanDetailsViewer.h"

class IVeskCompFramingPlan;
class VeskCompModelClass;

class TFormVeskBracingDraftSpanViewer : public TFormVeskSpanDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormVeskBracingDraftSpanViewer(QWidget* parent = nullptr);

  // Set before InitialiseData; no span (0) shows empty values.
  IVeskCompFramingPlan* plan = nullptr;
  int draftSpan = 0;

  void InitialiseControls() override;
};
