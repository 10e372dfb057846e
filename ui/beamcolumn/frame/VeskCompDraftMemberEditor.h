#pragma once
// The framing-plan member editor: spans picked in a 3D view of the job's
// framing plan become beam/column members (primaries of the plan and their
// alternative geometries), kept in step with the plan through their span
// lists. Embedded on the detailed screen's draft-frame page and in its own
// window; without a plan it has nothing to offer.
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

#include "CompSpanMemberEditorBase.h"
#include "VeskBaseEditor.h"

class IVeskCompFramingPlan;
class QStatusBar;
class QProgressBar;

// How many alternatives one primary may have.
inline constexpr int MaxDraftAlternativeMarks = 500;

class TFrameVeskCompDraftMemberEditor : public TFrameCompSpanMemberEditorBase {
  Q_OBJECT
 public:
  explicit TFrameVeskCompDraftMemberEditor(QWidget* parent = nullptr);

  // ---- owner's events besides the common ones; the progress pair fires
  // whatever IgnoreNotifyEvent says ----
  std::function<void()> onCalculateAll;
  std::function<void()> onCreateProgress, onFreeProgress;
  // Progress of a long run (position, maximum), lent by the owner.
  std::function<void(int, int)> progress1;

  IVeskCompFramingPlan* plan() const;
  static bool IsPlanMember(const VeskCompMemberClass* member);

  void RefreshControls() override;
  void RefreshDrawings() override;
  void RefreshMemberList();
  // Discards the plan's 3D data and redraws.
  void RefreshOnScaleChange() override;
  void UpdateMarkListIcons() override;

  // ---- the actions ----
  void PickObject(Qt::KeyboardModifiers shift, int selectionName) override;
  // The create-member dialog (through the launcher table) makes the new
  // member current; it is then built from all selected spans.
  void CreatePrimaryMember();
  void CreateAlternativeGeometry();
  void CreateMultipleAlternatives(bool newPrimary, bool continuous);
  // "Delete member" (keep: a primary may go to the deleted marks) and
  // "Erase member".
  void RemoveCurrentMember(bool keep);
  void SelectByDescription();
  void SelectByGroup();
  void ClearSelection();
  // The draft span viewer on the first selected span.
  void ShowSpanViewer();
  void FillMemberLists(VeskCompMemberClass* current);
  // After a calculation: the lists filled again when the model's order of
  // its plan members is no longer theirs (marks shown by critical stress
  // move as their results change).
  void FollowModelOrder();
  bool CheckLoadCombinationHeadings();
  void UpdateActions();
  // The hint of a picked span: the plan members using it, else its description.
  QString SpanHint(int span) const;
  QString hint() const { return p_Hint; }

  // Shown instead of the list with the setting ShowMarksInTreeView: a
  // primary per root, its alternatives below.
  QTreeWidget* tvAvaliableMarks = nullptr;
  QPushButton *btnSetRestraints = nullptr, *btnSelectBy = nullptr, *btnCreateNew = nullptr,
              *btnEraseMember = nullptr, *btnDeleteMember = nullptr, *btnReverseOrder = nullptr;
  QMenu *pmView = nullptr, *pmCreate = nullptr, *pmSelect = nullptr;
  QAction *ActionPrimary = nullptr, *ActionAltGeometry = nullptr, *ActionMultipleCurrent = nullptr,
          *ActionMultipleNew = nullptr, *ActionContinuousCurrent = nullptr, *ActionContinuousNew = nullptr,
          *ActionByDescription = nullptr, *ActionByGroup = nullptr, *ActionClearSelection = nullptr,
          *ActionSpanViewer = nullptr;

 protected:
  VeskCompMemberClass* StateMember() const override { return currentMember(); }
  void RefillMembers(VeskCompMemberClass* current) override { FillMemberLists(current); }
  bool CheckHeadings() override { return CheckLoadCombinationHeadings(); }
  void ShowChosenMember(VeskCompMemberClass& chosen) override;
  bool CanReverse(const VeskCompMemberClass& member) const override;
  void ReverseSpans(VeskCompMemberClass& member) override;
  void DiscardDrawing() override;

 private:
  VeskCompMemberClass* PrimaryOf(VeskCompMemberClass* member) const;
  int AlternativesOf(const VeskCompMemberClass* primary) const;
  // A new alternative geometry of the primary, not yet built from spans.
  VeskCompMemberClass* AddAlternative(VeskCompMemberClass& primary);
  void ApplyDefaults(VeskCompMemberClass& member);
  void ApplyLastMemberMaterial(VeskCompMemberClass& member);
  void AfterPlanChange();
  bool SelectionMakesMember(IVeskCompFramingPlan& plan);
  template <class Selector>
  void RunSelector();

  void FillTree(VeskCompMemberClass* current);
  bool TreeShown() const;

  bool InitialShow = false;
  QString p_Hint;
};

// The maximised window around the frame with a status bar for the progress
// of long runs. Cancel puts back every beam/column member as it was when
// the window opened.
class TFormVeskCompDraftMemberEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompDraftMemberEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;
  void InitialiseFrame(TFrameVeskCompInputEditor* inputEditor);

  TFrameVeskCompDraftMemberEditor* frame = nullptr;
  TFrameVeskCompInputEditor* editor = nullptr;
  QStatusBar* StatusBar = nullptr;
  QProgressBar* progressBar = nullptr;
};
