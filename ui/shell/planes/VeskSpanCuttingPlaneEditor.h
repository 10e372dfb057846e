#pragma once
// "Span end conditions": the two end cuts of one span (beam/column member
// span, framing-plan span or pipe), each in a cutting plane frame, beside a
// picture of the span. The edits are made on the span as the user leaves
// each control; Cancel puts both cuts back as they were at opening, for
// every kind of span. For a beam/column member span OK also records the
// mark as one step on the module window's stack.
#include <array>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskPlane.h"
#include "VeskSpan.h"

class IVeskCompFramingPlan;
class QAction;
class QLineEdit;
class QGroupBox;
class QMenu;
class QTimer;
class TFrameVeskOpenGLViewer;
class TFrameVeskCuttingPlaneNormalEditor;
class TVeskSpanPictureView;
class VeskDrawingPlaneClass;
class VeskPendingEditCommand;
class VeskSystemDataClass;

// The 3D picture's show switches of the span end condition dialogs, in
// menu order: the setting each flips (none without settings) and its
// caption, "Hide ..." while it is on.
inline constexpr int kSpanEndShowItems = 8;
bool* SpanEndShowSetting(VeskSystemDataClass* settings, int index);
QString SpanEndShowCaption(VeskSystemDataClass* settings, int index);

class TFormVeskSpanCuttingPlaneEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSpanCuttingPlaneEditor(QWidget* parent = nullptr);
  ~TFormVeskSpanCuttingPlaneEditor() override;

  // Set before InitialiseData.
  VeskCommonSpanClass* commonSpan = nullptr;
  VeskDrawingPlaneClass* drawingPlane = nullptr;
  // 0: the span on the drawing plane (2D); 1: the current wall in 3D;
  // 2: the whole plan model in 3D.
  int editType = 0;
  // The plan of a 3D picture: it draws its model (2) and its 3D data go
  // stale with each edit.
  IVeskCompFramingPlan* framingPlan = nullptr;
  // The wall a picture of edit type 1 draws.
  VeskObjectClass* currentWall = nullptr;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void PlaneNormalDataChanged();
  // A 3D view switch of the popup menu: flips its setting and shows the
  // view again after the timer.
  void MenuItemShowClick(QAction* item);
  void Timer1Timer();

  TFrameVeskCuttingPlaneNormalEditor* frameI = nullptr;
  TFrameVeskCuttingPlaneNormalEditor* frameJ = nullptr;
  QLineEdit* ebLength = nullptr;
  QLineEdit* ebSlope = nullptr;
  TVeskSpanPictureView* picture = nullptr;
  // The 3D picture of edit types 1 and 2; none where there is no OpenGL.
  TFrameVeskOpenGLViewer* viewer3D = nullptr;
  QMenu* popup3D = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct CutRecord {
    VeskCuttingPlaneSaveDataType cut;
    VeskPlaneNormalSaveDataType normal;
  };
  void SetWorld();
  // The setting a popup item switches; none without settings.
  bool* SettingOf(QAction* item) const;
  void CaptionItem(QAction* item);
  void FrameHandOver();
  std::array<CutRecord, 2> p_Cuts{};
  bool p_HasCuts = false;
  bool p_CompSnapshot = false;
  // The mark's edit date, which the edits move and Cancel puts back.
  class VeskMemberClass* p_Mark = nullptr;
  double p_MarkEdited = 0;
  std::unique_ptr<VeskPendingEditCommand> p_MarkCommand;
  // Nodes hidden in 3D are shown, without numbers, while the dialog is open.
  bool p_NodesWereHidden = false;
  bool p_NodeNumbersShown = false;
};
