#pragma once
// The frame member editor: the spans of an imported frame picked in a 3D
// view become designable alternatives of the frame member, whose loads come
// from the frame's results. Embedded on the detailed screen's imported-frame
// page and in its own window.
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CompSpanMemberEditorBase.h"
#include "VeskBaseEditor.h"
#include "VeskObjectLink.h"

class FrameModelScene;
class VeskCompFrameModelClass;

class TFrameVeskCompFrameMemberEditor : public TFrameCompSpanMemberEditorBase {
  Q_OBJECT
 public:
  explicit TFrameVeskCompFrameMemberEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompFrameMemberEditor() override;

  // The current member when a frame member, its source when one of its
  // alternatives, else none.
  VeskCompMemberClass* FrameSourceMember() const;
  VeskCompFrameModelClass* frameModel() const;
  FrameModelScene* scene() const { return p_Scene.get(); }

  void RefreshControls() override;
  void RefreshDrawings() override;
  void RefreshMemberList();
  void RefreshOnScaleChange() override;

  // ---- the actions ----
  void PickObject(Qt::KeyboardModifiers shift, int selectionName) override;
  void CreateMember();
  void CreateMembers();
  void DeleteMember();
  void DeleteAll();
  void SelectBySection();
  // The frame model's properties editor; Cancel puts the frame model back.
  void SetProperties();
  void ShowSpanViewer();
  void ClearSelection();
  void FillMemberList(VeskCompMemberClass* current);
  void UpdateActions();

  QPushButton *btnSetRestraints = nullptr, *btnSetProperties = nullptr, *btnViewSummary = nullptr,
              *btnSelectBySection = nullptr, *btnCreateMember = nullptr, *btnCreateMembers = nullptr,
              *btnDeleteMember = nullptr, *btnDeleteAll = nullptr, *btnReverseOrder = nullptr,
              *btnWeldSpans = nullptr;
  QMenu* pmView = nullptr;
  QAction *ActionCreateMember = nullptr, *ActionClearSelection = nullptr, *ActionSpanProperties = nullptr;

 protected:
  bool HasDrawing() const override { return FrameSourceMember() != nullptr; }
  void RefillMembers(VeskCompMemberClass* current) override { FillMemberList(current); }
  bool CheckHeadings() override;
  void SelectChosenSpans(VeskCompMemberClass& chosen) override;
  void ShowChosenMember(VeskCompMemberClass& chosen) override;
  bool CanReverse(const VeskCompMemberClass& member) const override;
  void ReverseSpans(VeskCompMemberClass& member) override;
  void DiscardDrawing() override;

 private:
  // Loads from the frame results and the system data's defaults.
  void GiveDefaults(VeskCompMemberClass& member);

  std::unique_ptr<FrameModelScene> p_Scene;
  // The model drawn last; it clears when the model is freed, so a new one
  // at the same address is drawn afresh.
  VeskObjectLink<VeskCompFrameModelClass> p_LastFrameModel;
  bool NewMemberCreated = false;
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
