#pragma once
// "Spans end conditions": the end cuts of the first two selected framing
// spans where they meet, the red span and the blue one. Where an end of one
// lies on the other its cutting plane can be set from the angle between
// them and from the other's outline; a span with no end on the other has
// nothing to set. Any close but OK puts every span back.
#include <QLineEdit>
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskDraftSpanRules.h"
#include "VeskObjectLink.h"

class QGroupBox;
class QMenu;
class QTimer;
class TFrameVeskCuttingPlaneNormalEditor;
class TFrameVeskOpenGLViewer;
class TVeskPaintBoxView;
class VeskBracingModelClass;
class VeskDraftSpanClass;
class VeskDrawingPlaneClass;

class TFormVeskDraftSpansCuttingPlaneEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftSpansCuttingPlaneEditor(QWidget* parent = nullptr);
  ~TFormVeskDraftSpansCuttingPlaneEditor() override;

  // The plane of the 2D view; without one the whole plan shows in 3D.
  void setDrawingPlane(VeskDrawingPlaneClass* plane);
  VeskDrawingPlaneClass* drawingPlane() const { return p_Plane.get(); }

  void InitialiseControls() override;
  void done(int result) override;

  // One group a span: 0 red, 1 blue.
  struct SpanGroup {
    QGroupBox* box = nullptr;
    QLineEdit* ebLength = nullptr;
    QLineEdit* ebSlope = nullptr;
    QLineEdit* ebAngle = nullptr;
    QPushButton* btnAngle = nullptr;
    QLineEdit* ebOffset = nullptr;
    QPushButton* btnOffset = nullptr;
    TFrameVeskCuttingPlaneNormalEditor* frame = nullptr;
    QList<QWidget*> joinedOnly;  // the angle and offset fields, buttons and units
  };
  SpanGroup groups[2];
  VeskDraftSpanClass* redSpan() const { return p_Spans[0].get(); }
  VeskDraftSpanClass* blueSpan() const { return p_Spans[1].get(); }
  draft_span_rules::JoinedEnd joinedEnd(int group) const { return p_Joined[group]; }

  // The angle and offset buttons' menu items on a span's joined end.
  void ApplyAngleItem(int group, draft_span_rules::EndAngleItem item);
  void ApplyOffsetItem(int group, draft_span_rules::EndOffsetItem item);

  TVeskPaintBoxView* pbMain = nullptr;
  // Made when the dialog first shows the plan in 3D; none without OpenGL.
  TFrameVeskOpenGLViewer* viewer3D = nullptr;
  QMenu* popup3D = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VeskBracingModelClass* model() const;
  void Redraw();
  void FitView();
  void Show3D();
  void CaptionShowItem(QAction* item);
  bool* ShowSettingOf(QAction* item) const;

  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectLink<VeskDraftSpanClass> p_Spans[2];
  draft_span_rules::JoinedEnd p_Joined[2] = {draft_span_rules::JoinedEnd::None, draft_span_rules::JoinedEnd::None};
  QTimer* p_Timer = nullptr;
  // Nodes hidden in 3D are shown, without numbers, while the dialog is open.
  bool p_NodesWereHidden = false;
  bool p_NodeNumbersShown = false;
  bool p_FlagsTaken = false;
};

// "Spans end cuts...": the dialog on the plan's first two selected spans;
// after OK the selection is cleared. True after OK.
bool RunDraftSpansCuttingPlaneEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                     VeskSystemDataClass* settings, VeskDrawingPlaneClass* plane);
