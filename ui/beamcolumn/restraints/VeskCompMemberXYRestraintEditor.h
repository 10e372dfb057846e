#pragma once
// A bending tab of the member restraint editor: the top and the bottom
// flange layout of the current span beside the points grid.
#include "VeskCompMemberRestraintEditorFrame.h"

class TFrameVeskCompMemberXYRestraintEditor : public TFrameVeskCompMemberRestraintEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberXYRestraintEditor(QWidget* parent = nullptr);
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  TFrameVeskCompSpanRestraintEditor *frTop = nullptr, *frBottom = nullptr;
};
