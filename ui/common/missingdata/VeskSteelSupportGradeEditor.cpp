/*
 * Opens the shared support grade editor for the steel family, adding its caption and object name.
 */
#include "VeskSteelSupportGradeEditor.h"

TFormVeskSteelSupportGradeEditor::TFormVeskSteelSupportGradeEditor(QWidget* parent)
    : TFormVeskSupportGradeEditor(smt_Steel, QStringLiteral("Steel support grade editor"), parent) {
  setObjectName(QStringLiteral("FormVeskSteelSupportGradeEditor"));
}
