#pragma once
// What the imported-frame and framing-plan member editors share: the owner's
// events, the member panel with its list beside the 3D view and its scale
// panel, the list's state pictures, changing the current member from the
// list, reversing a member's spans and the restraint editor's road.
#include <QLabel>
#include <QListWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "FrameEditorParts.h"
#include "VeskBaseEmptyEditor.h"

class QAction;
class QMenu;
class TFrameVeskCompInputEditor;
class TFrameVeskOpenGLViewer;
class TVeskOpenGL;
class VeskCompMemberClass;
class VeskCompModelClass;

class TFrameCompSpanMemberEditorBase : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameCompSpanMemberEditorBase(QWidget* parent = nullptr);
  ~TFrameCompSpanMemberEditorBase() override;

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

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void ShowFrame() override;
  void RefreshData() override;
  virtual void RefreshDrawings() = 0;
  virtual void RefreshOnScaleChange() = 0;
  virtual void UpdateMarkListIcons();
  void SetEyePoint(TVeskOpenGL* mirror) { p_MirrorView = mirror; }

  virtual void PickObject(Qt::KeyboardModifiers shift, int selectionName) = 0;
  // The heading check first; when it holds the change back, the list shows
  // the current member again.
  void ChangeCurrentMemberFromList(VeskCompMemberClass* chosen);
  void ReverseOrder();
  void EditRestraints();

  QLabel* lbMarkName = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  // At the 3D view's top right: node, label and line sizes.
  TFrameScaleSettings* FrameScaleSettings = nullptr;

 protected:
  void Notify(const std::function<void()>& event) const;
  void SortMembers();
  // Puts the member list at this place of the panel's column.
  void AddMemberList();
  // Whether there is anything to draw.
  virtual bool HasDrawing() const { return true; }
  // The member the list's states are told against.
  virtual VeskCompMemberClass* StateMember() const { return nullptr; }
  // Refills the list (and tree) with Current, or the editor's choice
  // without one.
  virtual void RefillMembers(VeskCompMemberClass* current) = 0;
  virtual bool CheckHeadings() = 0;
  // A change of member: what belongs to the change's undo step, then the
  // pictures, drawings and events after it.
  virtual void SelectChosenSpans(VeskCompMemberClass& /*chosen*/) {}
  virtual void ShowChosenMember(VeskCompMemberClass& chosen) = 0;
  virtual bool CanReverse(const VeskCompMemberClass& member) const = 0;
  virtual void ReverseSpans(VeskCompMemberClass& member) = 0;

  // A show option of the view menu: toggles the setting its function points
  // to (none without settings); the caption tells what a click will do.
  QAction* AddShowOption(QMenu* menu, const QString& caption, std::function<bool*()> setting);
  void ApplyShowOption(QAction* action);
  void CaptionShowOptions();
  // Lets go of the 3D data the show options change.
  virtual void DiscardDrawing() {}

  frame_ui::MemberPanel p_Panel;
  std::vector<std::pair<QAction*, std::function<bool*()>>> p_ShowOptions;
  TVeskOpenGL* p_MirrorView = nullptr;
  std::unique_ptr<frame_ui::SystemDataScales> p_Scales;
  bool p_Filling = false;
};
