#pragma once
// "Extend object 3D": the same lengthening with the ends in global X, Y
// and Z; the two extensions are plain numbers.
#include "VeskBracingExtendObjectEditor.h"

class TFormVeskBracingExtendObject3DEditor : public TFormVeskBracingExtendObjectEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingExtendObject3DEditor(QWidget* parent = nullptr)
      : TFormVeskBracingExtendObjectEditor(parent, true) {
    setObjectName(QStringLiteral("FormVeskBracingExtendObject3DEditor"));
    setWindowTitle(QStringLiteral("Extend object 3D"));
  }
};
