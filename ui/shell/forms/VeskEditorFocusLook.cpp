#include "VeskEditorFocusLook.h"

#include "VeskEditControls.h"

void ApplyEditorFocusLook(QWidget* root, bool showFocusColor, bool showFocusBorder, bool showFocusLabel,
                          const QColor& focusColor, const QColor& focusFontColor, const QColor& focusBorderColor) {
  TFocusLook a;
  a.ShowFocusColor = showFocusColor;
  a.ShowFocusBorder = showFocusBorder;
  a.ShowFocusLabel = showFocusLabel;
  a.FocusColor = focusColor;
  a.FocusFontColor = focusFontColor;
  a.FocusBorderColor = focusBorderColor;
  ApplyFocusAttributes(root, a);
}
