#pragma once
// Chooses the groups of the copy-from support's properties to paste onto
// the current support or every support.
#include "VeskCompModel.h"
#include "VeskCompPasteEditorBase.h"

class TFormVeskCompPasteMemberSupportPropertiesEditor : public TFormVeskCompPasteEditorBase {
  Q_OBJECT
 public:
  explicit TFormVeskCompPasteMemberSupportPropertiesEditor(QWidget* parent = nullptr);

  bool altGeometry = false;
  void setGroup(bool value) override { altGeometry = value; }
  PasteSupportPropertiesTypeSet pasteSupport = 0;

 protected:
  bool CanPaste(int kind) const override;
  QString CaptionFor(bool group) const override;
  bool group() const override { return altGeometry; }
  void StoreResult(std::uint32_t kinds) override { pasteSupport = kinds; }
};
