/*
 * Builds the draft plan editor, adding just its object name.
 */
#include "VeskDraftInputEditor.h"

TFrameVeskDraftInputEditor::TFrameVeskDraftInputEditor(QWidget* parent) : TFrameVeskCommonDraftInputEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskDraftInputEditor"));
}
