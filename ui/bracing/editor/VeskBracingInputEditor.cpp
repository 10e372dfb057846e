#include "VeskBracingInputEditor.h"

TFrameVeskBracingInputEditor::TFrameVeskBracingInputEditor(QWidget* parent) : TFrameVeskCommonDraftInputEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskBracingInputEditor"));
}
