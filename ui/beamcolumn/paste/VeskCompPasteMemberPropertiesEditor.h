#pragma once
// Chooses the groups of the copy-from mark's properties to paste onto the
// current mark (or its group). Adding and replacing loads exclude each
// other, as do restraint definitions and locations.
#include "VeskCompModel.h"
#include "VeskCompPasteEditorBase.h"

class TFormVeskCompPasteMemberPropertiesEditor : public TFormVeskCompPasteEditorBase {
  Q_OBJECT
 public:
  explicit TFormVeskCompPasteMemberPropertiesEditor(QWidget* parent = nullptr);

  bool altGeometry1 = false;
  void setGroup(bool value) override { altGeometry1 = value; }
  PasteMemberPropertiesTypeSet pasteMember = 0;

  void InitialiseControls() override;

 protected:
  bool CanPaste(int kind) const override;
  QString CaptionFor(bool group) const override;
  bool group() const override { return altGeometry1; }
  void SetAllChecks(bool state) override;
  void StoreResult(std::uint32_t kinds) override { pasteMember = kinds; }

 private:
  // A click on one box of a pair frees or blocks the other.
  void PairClicked(int kind, int other);
  void RecordPairStates();
  bool p_WasEnabled[pmpt_Hole + 1] = {};
};
