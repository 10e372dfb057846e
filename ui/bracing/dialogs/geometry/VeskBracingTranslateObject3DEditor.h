#pragma once
// "Translate object 3D": the same move in global X, Y and Z (a wall only
// along X and Z: it stays on its floor). Remembers nothing.
#include "VeskBracingTranslateObjectEditor.h"

class TFormVeskBracingTranslateObject3DEditor : public TFormVeskBracingTranslateObjectEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingTranslateObject3DEditor(QWidget* parent = nullptr)
      : TFormVeskBracingTranslateObjectEditor(parent, true) {
    setObjectName(QStringLiteral("FormVeskBracingTranslateObject3DEditor"));
    setWindowTitle(QStringLiteral("Translate object 3D"));
  }
};
