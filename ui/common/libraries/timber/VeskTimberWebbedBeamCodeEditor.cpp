#include "VeskTimberWebbedBeamCodeEditor.h"

#include "VeskTimberWebbedBeamCodeEditorFrame.h"

TFormVeskTimberWebbedBeamCodeEditor::TFormVeskTimberWebbedBeamCodeEditor(QWidget* parent)
    : TFormVeskTimberManufacturedCodeEditor(parent, VeskCodeGridKind::cgk_WebbedBeam,
                                            QStringLiteral(" Manufactured Webbed Beam timber properties editor")) {
  setObjectName(QStringLiteral("FormVeskTimberWebbedBeamCodeEditor"));
  BuildDialog();
  resize(1094, 589);
}

TFrameVeskTimberManufacturedCodeEditor* TFormVeskTimberWebbedBeamCodeEditor::MakeCodeFrame(QWidget* parent) {
  return new TFrameVeskTimberWebbedBeamCodeEditor(parent);
}
