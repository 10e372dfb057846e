#pragma once
// The frame member editor: the spans of an imported frame picked in a 3D
// view become designable alternatives of the frame member, whose loads come
// from the frame's results. Embedded on the detailed screen's imported-frame
// page and in its own window.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "VeskBaseEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "FrameEditorParts.h"

class FrameModelScene;
class TFrameVeskCompInputEditor;
class TFrameVeskOpenGLViewer;
class TVeskOpenGL;
class VeskCompFrameModelClass;
class VeskCompMemberClass;
class VeskCompModelClass;

class TFrameVeskCompFrameMemberEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompFrameMemberEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompFrameMemberEditor() override;

  // ---- owner's events, fired only while IgnoreNotifyEvent is off ----
  std::function<void()> onCalculate, onRefreshMember, onDoubleClick;
  std::function<void(int)> onRefreshDrawing;
  bool updateUndoRedo = false;
  bool IgnoreNotifyEvent = true;
  // The input editor whose launcher table opens the factors and restraint
  // editors; without one the heading check lets the user go on.
  TFrameVeskCompInputEditor* inputEditor = nullptr;

  VeskCompModelClass* compModel() const;
  VeskCompMemberClass* currentMember() const;
  // The current member when a frame member, its source when one of its
  // alternatives, else none.
  VeskCompMemberClass* FrameSourceMember() const;
  VeskCompFrameModelClass* frameModel() const;
  FrameModelScene* scene() const { return p_Scene.get(); }

  void RefreshControls() override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void ShowFrame() override;
  void RefreshData() override;
  void RefreshDrawings();
  void RefreshMemberList();
  void RefreshOnScaleChange();
  void UpdateMarkListIcons();
  void SetEyePoint(TVeskOpenGL* mirror) { p_MirrorView = mirror; }

  // ---- the actions ----
  void PickObject(Qt::KeyboardModifiers shift, int selectionName);
  void CreateMember();
  void CreateMembers();
  void DeleteMember();
  void DeleteAll();
  void ReverseOrder();
  void EditRestraints();
  void SelectBySection();
  void ShowSpanViewer();
  void ClearSelection();
  void FillMemberList(VeskCompMemberClass* current);
  void ChangeCurrentMemberFromList(VeskCompMemberClass* chosen);
  void UpdateActions();

  QLabel* lbMarkName = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QPushButton *btnSetRestraints = nullptr, *btnSetProperties = nullptr, *btnViewSummary = nullptr,
              *btnSelectBySection = nullptr, *btnCreateMember = nullptr, *btnCreateMembers = nullptr,
              *btnDeleteMember = nullptr, *btnDeleteAll = nullptr, *btnReverseOrder = nullptr,
              *btnWeldSpans = nullptr;
  QMenu* pmView = nullptr;
  QAction *ActionCreateMember = nullptr, *ActionClearSelection = nullptr, *ActionSpanProperties = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  // At the 3D view's top right: node, label and line sizes.
  TFrameScaleSettings* FrameScaleSettings = nullptr;

 private:
  void Notify(const std::function<void()>& event) const;
  // Loads from the frame results and the system data's defaults.
  void GiveDefaults(VeskCompMemberClass& member);
  void SortMembers();
  void ApplyShowOption(QAction* action);
  void CaptionShowOptions();
  // The view menu's show options with the setting each toggles.
  std::vector<std::pair<QAction*, std::function<bool*()>>> p_ShowOptions;

  std::unique_ptr<FrameModelScene> p_Scene;
  VeskCompFrameModelClass* p_LastFrameModel = nullptr;
  TVeskOpenGL* p_MirrorView = nullptr;
  std::unique_ptr<frame_ui::SystemDataScales> p_Scales;
  bool NewMemberCreated = false;
  bool p_Filling = false;
};

// The maximised window around the frame: every change recalculates the
// current member, and Cancel puts back the frame member and its
// alternatives as they were when it opened.
class TFormVeskCompFrameMemberEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompFrameMemberEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;
  void InitialiseFrame(TFrameVeskCompInputEditor* inputEditor);
  void CalculateCurrentMember();

  TFrameVeskCompFrameMemberEditor* frame = nullptr;
  TFrameVeskCompInputEditor* editor = nullptr;
};
