/*
 * Opens the shared support grade editor for the concrete family, adding its caption and object
 * name.
 */
#include "VeskConcreteSupportGradeEditor.h"

TFormVeskConcreteSupportGradeEditor::TFormVeskConcreteSupportGradeEditor(QWidget* parent)
    : TFormVeskSupportGradeEditor(smt_Concrete, QStringLiteral("Concrete support grade editor"), parent) {
  setObjectName(QStringLiteral("FormVeskConcreteSupportGradeEditor"));
}
