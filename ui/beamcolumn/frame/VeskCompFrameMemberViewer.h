#pragma once
// Read-only views of beam/column members: the frame behind a frame
// alternative with the frame member's alternatives (picking one lights the
// spans it was built from), and the member viewer dialog around it.
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <memory>

#include "VeskBaseEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskObjectLink.h"

class FrameModelScene;
class TFrameVeskOpenGLViewer;
class VeskCompFrameModelClass;
class VeskCompMemberClass;

class TFrameVeskCompFrameMemberViewer : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompFrameMemberViewer(QWidget* parent = nullptr);
  ~TFrameVeskCompFrameMemberViewer() override;

  VeskCompMemberClass* veskCompMember() const { return p_Member; }
  void setVeskCompMember(VeskCompMemberClass* member);
  VeskCompMemberClass* frameMember() const { return p_FrameMember; }
  VeskCompFrameModelClass* frameModel() const { return p_FrameModel.get(); }

  void RefreshControls() override;
  void ShowFrame() override;
  void FillMemberList(VeskCompMemberClass* member);
  void ChangeMemberFromList(VeskCompMemberClass* chosen);
  void PickObject(int selectionName);

  QLabel* lbMarkName = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;

 private:
  // The frame models are made anew by the frame model editor's Cancel and
  // by Undo: the view takes the frame member's model again when its own was
  // freed or replaced.
  void FollowFrameModel();

  VeskCompMemberClass* p_Member = nullptr;
  VeskCompMemberClass* p_FrameMember = nullptr;
  VeskObjectLink<VeskCompFrameModelClass> p_FrameModel;
  std::unique_ptr<FrameModelScene> p_Scene;
  bool p_Filling = false;
};

class TFormVeskCompMemberViewer : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberViewer(QWidget* parent = nullptr);

  VeskCompMemberClass* veskCompMember() const { return p_Member; }
  void setVeskCompMember(VeskCompMemberClass* member);
  void InitialiseControls() override;
  // The caption for the n-th load tab (0-based; -1 none selected).
  void UpdateCaption(int loadTab);

  QTabWidget* pcMain = nullptr;
  QWidget* tsMember2D = nullptr;
  class TFrameVeskCompMemberDrawingEditor* FrameMemberDrawing = nullptr;
  TFrameVeskCompFrameMemberViewer* frameViewer = nullptr;

 protected:
  void done(int result) override;

 private:
  VeskCompMemberClass* p_Member = nullptr;
};
