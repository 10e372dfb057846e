#pragma once
// The multi-material search whose ticked candidates become new alternative
// sizes of the mark's primary on OK, at most nine alternatives in all; the
// marks made are one step on the module window's stack.
#include "FormVeskCompCommonAutoMultiSelectEditor.h"

class TFrameVeskCompInputEditor;

class TFormVeskCompAddMultiAlternativeSizeEditor : public TFormVeskCompCommonAutoMultiSelectEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompAddMultiAlternativeSizeEditor(QWidget* parent = nullptr);
  void Tick(int row, bool on);
  // The last alternative made by OK; none before.
  VeskCompMemberClass* lastCreated() const { return p_LastCreated; }

  QPushButton* btnSelectAllCandidates = nullptr;
  QPushButton* btnUnselectAllCandidates = nullptr;

 protected:
  void AddCandidateRow(int n) override;
  void RefreshCandidates() override;
  bool HasChosenCandidate() const override;
  void ActionOKExecute() override;

 private:
  VeskCompMemberClass* p_LastCreated = nullptr;
};

bool RunCompAddMultiAlternativeSizeEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
