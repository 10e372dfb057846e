#pragma once
// Chooses the groups of the copy-from span's properties to paste onto the
// current span or every span (of the current mark or its group).
#include "VeskCompModel.h"
#include "VeskCompPasteEditorBase.h"

class TFormVeskCompPasteMemberSpanPropertiesEditor : public TFormVeskCompPasteEditorBase {
  Q_OBJECT
 public:
  explicit TFormVeskCompPasteMemberSpanPropertiesEditor(QWidget* parent = nullptr);

  bool altGeometry = false;
  void setGroup(bool value) override { altGeometry = value; }
  PasteSpanPropertiesTypeSet pasteSpan = 0;

 protected:
  bool CanPaste(int kind) const override;
  QString CaptionFor(bool group) const override;
  bool group() const override { return altGeometry; }
  void StoreResult(std::uint32_t kinds) override { pasteSpan = kinds; }
};
