#pragma once
// Hands the user's focus look to the edit controls below a widget. Takes
// plain values so that callers need not see the edit-control helpers.
#include <QColor>

class QWidget;

void ApplyEditorFocusLook(QWidget* root, bool showFocusColor, bool showFocusBorder, bool showFocusLabel,
                          const QColor& focusColor, const QColor& focusFontColor, const QColor& focusBorderColor);
