/*
 * Offers the five kinds of span property in a single column and asks the model which may be
 * pasted, for the mark or its group.
 */
#include "VeskCompPasteMemberSpanPropertiesEditor.h"

TFormVeskCompPasteMemberSpanPropertiesEditor::TFormVeskCompPasteMemberSpanPropertiesEditor(QWidget* parent)
    : TFormVeskCompPasteEditorBase(parent) {
  setObjectName(QStringLiteral("FormVeskCompPasteMemberSpanPropertiesEditor"));
  setWindowTitle(QStringLiteral("Paste member span properties editor"));
  // Position is the kind number: "Replace crossing data" is box 3 and reaches the model as
  // PasteSpanPropertiesType(3). A caption moved or inserted must match the enum.
  AddBoxes({QStringLiteral("Replace material data"), QStringLiteral("Replace haunch data"),
            QStringLiteral("Replace cope data"), QStringLiteral("Replace crossing data"),
            QStringLiteral("Replace end conditions")},
           0);
}

bool TFormVeskCompPasteMemberSpanPropertiesEditor::CanPaste(int kind) const {
  return compModel()->CanPasteMemberSpanProperties(altGeometry, PasteSpanPropertiesType(kind));
}

QString TFormVeskCompPasteMemberSpanPropertiesEditor::CaptionFor(bool group) const {
  return group ? QStringLiteral("Paste to member group span properties editor")
               : QStringLiteral("Paste to member span properties editor");
}
