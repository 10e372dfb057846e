#pragma once
// "Drawing plane editor": a drawing plane added, copied or edited: its
// type, name, origin (the floor level for a floor plane), its normal for a
// user plane, and how it prints. Every change is written at once under the
// snapshot of the plan's planes taken as it opens; Cancel puts every plane
// back. OK refuses to leave a floor level without its floor plane.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskDrawingPlane.h"
#include "VeskObjectLink.h"

class TFrameVeskBracingPrintSettings;
class TFrameVeskPlaneNormalEditor;
class VeskBracingModelClass;

// How a floor or plane dialog starts.
enum VeskEditingTypeSet : std::uint8_t { cet_Add, cet_Copy, cet_Edit };

class TFormVeskDrawingPlaneEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDrawingPlaneEditor(QWidget* parent = nullptr);
  ~TFormVeskDrawingPlaneEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // The plane to edit, or the source of a copy.
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  VeskDrawingPlaneClass* drawingPlane() const { return p_Plane.get(); }
  void setEditingType(VeskEditingTypeSet type) { p_Editing = type; }
  // The system's current printer, which "Default Printer" names.
  void setCurrentPrinterName(const QString& name) { p_CurrentPrinter = name; }

  QTabWidget* pcMain = nullptr;
  QComboBox* cbDrawingPlaneType = nullptr;
  QLineEdit* ebPlaneName = nullptr;
  QLineEdit* ebOriginX = nullptr;
  QLineEdit* ebOriginY = nullptr;
  QLineEdit* ebOriginZ = nullptr;
  QComboBox* cbFloorLevel = nullptr;
  QGroupBox* gbPlaneNormal = nullptr;
  TFrameVeskPlaneNormalEditor* FramePlaneNormalEditor = nullptr;
  TFrameVeskBracingPrintSettings* FramePrint = nullptr;

  void InitialiseControls() override;

 protected:
  void ActionOKExecute() override;

 private:
  VeskBracingModelClass* model() const;
  void ShowPlane();
  void FollowType();
  void TypeChosen(int index);
  void LeaveOrigin(QLineEdit* edit, int axis);
  void LeaveName();

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskEditingTypeSet p_Editing = cet_Edit;
  QString p_CurrentPrinter;
  DrawingPlaneTypeSet p_WasType = dpt_FloorPlane;
  double p_WasY = 0;
};
