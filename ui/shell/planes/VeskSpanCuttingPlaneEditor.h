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

class QLineEdit;
class QGroupBox;
class TFrameVeskCuttingPlaneNormalEditor;
class TVeskSpanPictureView;
class VeskDrawingPlaneClass;
class VeskPendingEditCommand;

class TFormVeskSpanCuttingPlaneEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSpanCuttingPlaneEditor(QWidget* parent = nullptr);
  ~TFormVeskSpanCuttingPlaneEditor() override;

  // Set before InitialiseData.
  VeskCommonSpanClass* commonSpan = nullptr;
  VeskDrawingPlaneClass* drawingPlane = nullptr;
  // 0: the span on the drawing plane (2D); 1 and 2: 3D pictures of a wall
  // or of the plan model, drawn by their callers' viewer.
  int editType = 0;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void PlaneNormalDataChanged();

  TFrameVeskCuttingPlaneNormalEditor* frameI = nullptr;
  TFrameVeskCuttingPlaneNormalEditor* frameJ = nullptr;
  QLineEdit* ebLength = nullptr;
  QLineEdit* ebSlope = nullptr;
  TVeskSpanPictureView* picture = nullptr;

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
  void FrameHandOver();
  std::array<CutRecord, 2> p_Cuts{};
  bool p_HasCuts = false;
  bool p_CompSnapshot = false;
  // The mark's edit date, which the edits move and Cancel puts back.
  class VeskMemberClass* p_Mark = nullptr;
  double p_MarkEdited = 0;
  std::unique_ptr<VeskPendingEditCommand> p_MarkCommand;
};
