/*
 * Gives a column tab its single span frame, which works on the same list as the points grid.
 */
#include "VeskCompMemberXYColumnRestraintEditor.h"

TFrameVeskCompMemberXYColumnRestraintEditor::TFrameVeskCompMemberXYColumnRestraintEditor(QWidget* parent)
    : TFrameVeskCompMemberRestraintEditor(parent) {
  frColumn = new TFrameVeskCompSpanColumnRestraintEditor(this);
  frColumn->setObjectName(QStringLiteral("frColumn"));
}

void TFrameVeskCompMemberXYColumnRestraintEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                                 VeskSystemDataClass* settings) {
  // Added before the base call, which passes the edit hook and job data only to frames already
  // added.
  AddSpanFrame(frColumn, listIndex());
  TFrameVeskCompMemberRestraintEditor::InitialiseData(job, model, settings);
}
