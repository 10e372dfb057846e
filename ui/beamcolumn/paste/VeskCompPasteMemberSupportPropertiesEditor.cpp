/*
 * Offers two kinds of support property, material and type, and asks the model whether each may be
 * pasted with the current group flag.
 */
#include "VeskCompPasteMemberSupportPropertiesEditor.h"

TFormVeskCompPasteMemberSupportPropertiesEditor::TFormVeskCompPasteMemberSupportPropertiesEditor(QWidget* parent)
    : TFormVeskCompPasteEditorBase(parent) {
  setObjectName(QStringLiteral("FormVeskCompPasteMemberSupportPropertiesEditor"));
  setWindowTitle(QStringLiteral("Paste member support properties editor"));
  // The first caption is kind 0 and the second kind 1 of PasteSupportPropertiesType, so their
  // order must match that enum.
  AddBoxes({QStringLiteral("Replace material data"), QStringLiteral("Replace type")}, 0);
}

bool TFormVeskCompPasteMemberSupportPropertiesEditor::CanPaste(int kind) const {
  return compModel()->CanPasteMemberSupportProperties(altGeometry, PasteSupportPropertiesType(kind));
}

QString TFormVeskCompPasteMemberSupportPropertiesEditor::CaptionFor(bool group) const {
  return group ? QStringLiteral("Paste to member group support properties editor")
               : QStringLiteral("Paste to member support properties editor");
}
