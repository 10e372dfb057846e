#pragma once
// "Dimension editor": a dimension between the two selected points made
// anew, or the one clicked edited: the two points on the plane, its
// horizontal, vertical and aligned kinds, its line pen and its font. A new
// one is taken out again on Cancel; an edited one is put back from the
// snapshot taken as it opened.
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskObjectLink.h"

class TFrameVeskDraftDimensionDataEditor;
class TFrameVeskFontEditor;
class TFrameVeskPenEditor;
class VeskBracingModelClass;
class VeskDraftDimensionClass;
class VeskDrawingPlaneClass;

class TFormVeskDraftDimensionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftDimensionEditor(QWidget* parent = nullptr);
  ~TFormVeskDraftDimensionEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane);
  // False: a dimension made between the first two selected points; true:
  // the plan's current dimension edited.
  void setEditMode(bool edit) { p_EditMode = edit; }
  VeskDraftDimensionClass* dimension() const;

  QTabWidget* pcMain = nullptr;
  QGroupBox* gbFirst = nullptr;
  QGroupBox* gbSecond = nullptr;
  QLineEdit* ebX1 = nullptr;
  QLineEdit* ebY1 = nullptr;
  QLineEdit* ebX2 = nullptr;
  QLineEdit* ebY2 = nullptr;
  TFrameVeskDraftDimensionDataEditor* FrameHorizontal = nullptr;
  TFrameVeskDraftDimensionDataEditor* FrameVertical = nullptr;
  TFrameVeskDraftDimensionDataEditor* FrameAligned = nullptr;
  TFrameVeskPenEditor* FramePenEditor = nullptr;
  TFrameVeskFontEditor* FrameFontEditor = nullptr;

  void InitialiseControls() override;
  void done(int result) override;

 private:
  VeskBracingModelClass* model() const;

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectLink<VeskDraftDimensionClass> p_Dimension;
  bool p_EditMode = false;
};
