#include "VeskTimberZorIredCodeEditor.h"

#include "VeskTimberZorIredCodeEditorFrame.h"

TFormVeskTimberZorIredCodeEditor::TFormVeskTimberZorIredCodeEditor(QWidget* parent)
    : TFormVeskTimberManufacturedCodeEditor(parent, VeskCodeGridKind::cgk_ZorIred,
                                            QStringLiteral(" Manufactured Zorired timber properties editor")) {
  setObjectName(QStringLiteral("FormVeskTimberZorIredCodeEditor"));
  BuildDialog();
  resize(1094, 589);
}

TFrameVeskTimberManufacturedCodeEditor* TFormVeskTimberZorIredCodeEditor::MakeCodeFrame(QWidget* parent) {
  return new TFrameVeskTimberZorIredCodeEditor(parent);
}
