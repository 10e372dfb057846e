#pragma once
// A column tab of the member restraint editor: the column axis layout of
// the current span beside the points grid.
#include "VeskCompMemberRestraintEditorFrame.h"
#include "VeskCompSpanColumnRestraintEditor.h"

class TFrameVeskCompMemberXYColumnRestraintEditor : public TFrameVeskCompMemberRestraintEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberXYColumnRestraintEditor(QWidget* parent = nullptr);
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  TFrameVeskCompSpanColumnRestraintEditor* frColumn = nullptr;
};
