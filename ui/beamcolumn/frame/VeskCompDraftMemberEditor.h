#pragma once
// The framing-plan member editor: spans picked in a 3D view of the job's
// framing plan become beam/column members (primaries of the plan and their
// alternative geometries), kept in step with the plan through their span
// lists. Embedded on the detailed screen's draft-frame page and in its own
// window; without a plan it has nothing to offer.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "FrameEditorParts.h"

class IVeskCompFramingPlan;
class QStatusBar;
class QProgressBar;
class TFrameVeskCompInputEditor;
class TFrameVeskOpenGLViewer;
class TVeskOpenGL;
class VeskCompMemberClass;
class VeskCompModelClass;

// How many alternatives one primary may have.
inline constexpr int MaxDraftAlternativeMarks = 500;

class TFrameVeskCompDraftMemberEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompDraftMemberEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompDraftMemberEditor() override;

  // ---- owner's events; all but the progress pair only while
  // IgnoreNotifyEvent is off ----
  std::function<void()> onCalculate, onCalculateAll, onRefreshMember, onDoubleClick;
  std::function<void()> onCreateProgress, onFreeProgress;
  std::function<void(int)> onRefreshDrawing;
  // Progress of a long run (position, maximum), lent by the owner.
  std::function<void(int, int)> progress1;
  bool updateUndoRedo = false;
  bool IgnoreNotifyEvent = true;
  TFrameVeskCompInputEditor* inputEditor = nullptr;

  IVeskCompFramingPlan* plan() const;
  VeskCompModelClass* compModel() const;
  VeskCompMemberClass* currentMember() const;
  static bool IsPlanMember(const VeskCompMemberClass* member);

  void RefreshControls() override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void ShowFrame() override;
  void RefreshData() override;
  void RefreshDrawings();
  void RefreshMemberList();
  void UpdateMarkListIcons();
  void SetEyePoint(TVeskOpenGL* mirror) { p_MirrorView = mirror; }

  // ---- the actions ----
  void PickObject(Qt::KeyboardModifiers shift, int selectionName);
  // The create-member dialog (through the launcher table) makes the new
  // member current; it is then built from all selected spans.
  void CreatePrimaryMember();
  void CreateAlternativeGeometry();
  void CreateMultipleAlternatives(bool newPrimary, bool continuous);
  // "Delete member" (keep: a primary may go to the deleted marks) and
  // "Erase member".
  void RemoveCurrentMember(bool keep);
  void ReverseOrder();
  void EditRestraints();
  void SelectByDescription();
  void SelectByGroup();
  void ClearSelection();
  // The draft span viewer on the first selected span.
  void ShowSpanViewer();
  void FillMemberLists(VeskCompMemberClass* current);
  void ChangeCurrentMemberFromList(VeskCompMemberClass* chosen);
  bool CheckLoadCombinationHeadings();
  void UpdateActions();
  // The hint of a picked span: the plan members using it, else its description.
  QString SpanHint(int span) const;
  QString hint() const { return p_Hint; }

  QLabel* lbMarkName = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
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
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  // At the 3D view's top right: node, label and line sizes.
  TFrameScaleSettings* FrameScaleSettings = nullptr;

 private:
  void Notify(const std::function<void()>& event) const;
  VeskCompMemberClass* PrimaryOf(VeskCompMemberClass* member) const;
  int AlternativesOf(const VeskCompMemberClass* primary) const;
  // A new alternative geometry of the primary, not yet built from spans.
  VeskCompMemberClass* AddAlternative(VeskCompMemberClass& primary);
  void ApplyDefaults(VeskCompMemberClass& member);
  void ApplyLastMemberMaterial(VeskCompMemberClass& member);
  void SortMembers();
  void AfterPlanChange();
  bool SelectionMakesMember(IVeskCompFramingPlan& plan);
  template <class Selector>
  void RunSelector();

  void FillTree(VeskCompMemberClass* current);
  bool TreeShown() const;

  TVeskOpenGL* p_MirrorView = nullptr;
  std::unique_ptr<frame_ui::SystemDataScales> p_Scales;
  bool InitialShow = false;
  QString p_Hint;
  bool p_Filling = false;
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
