/*
 * Tightens the base layout's spacing before adjustSize, so that the window shrinks to the closer
 * boxes.
 */
#include "DodeDizuScheduleViewOptionsEditor.h"

#include <QLayout>

TFormDodeDizuScheduleViewOptionsEditor::TFormDodeDizuScheduleViewOptionsEditor(QWidget* parent)
    : TFormVeskScheduleViewOptionsEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuScheduleViewOptionsEditor"));
  if (QLayout* boxes = layout()) boxes->setSpacing(2);
  adjustSize();
}
