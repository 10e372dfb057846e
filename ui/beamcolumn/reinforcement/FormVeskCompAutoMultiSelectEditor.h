#pragma once
// The multi-material search whose one chosen candidate becomes the mark's
// material on OK (one step on the module window's stack).
#include "FormVeskCompCommonAutoMultiSelectEditor.h"

struct VeskCompDialogHost;

class TFormVeskCompAutoMultiSelectEditor : public TFormVeskCompCommonAutoMultiSelectEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompAutoMultiSelectEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;
  // The row of the candidate chosen (0-based), -1 for none.
  int chosenRow() const;
  void Choose(int row);

 protected:
  void AddCandidateRow(int n) override;
  void RefreshCandidates() override;
  bool HasChosenCandidate() const override { return chosenRow() >= 0; }
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  VeskPendingEditCommand p_MemberEdit;
};

bool RunCompAutoMultiSelectEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
