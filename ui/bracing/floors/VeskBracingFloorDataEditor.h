#pragma once
// "Bracing floor data editor": a floor added, copied or edited: its name,
// level (not of a floor that exists), default wall height, depth, the
// bracing each direction needs, its walls' default fastener, and how it
// prints. Every change is written at once under the snapshot taken as it
// opens; Cancel puts the floors back. A value refused never reaches the
// floor.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskBracingFloorDataRules.h"
#include "VeskDrawingPlaneEditor.h"
#include "VeskObjectLink.h"

class TFrameVeskBracingPrintSettings;
class VeskBracingFloorDataClass;
class VeskBracingModelClass;

class TFormVeskBracingFloorDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingFloorDataEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingFloorDataEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // The floor to edit, or the source of a copy; the new floor after an add or copy.
  void setFloorData(VeskBracingFloorDataClass* floor);
  VeskBracingFloorDataClass* floorData() const;
  void setEditingType(VeskEditingTypeSet type) { p_Editing = type; }
  void setCurrentPrinterName(const QString& name) { p_CurrentPrinter = name; }

  QTabWidget* pcMain = nullptr;
  QLineEdit* ebFloorName = nullptr;
  QLineEdit* ebFloorLevel = nullptr;
  QLabel* lbFloorLevelUnit = nullptr;
  QLineEdit* ebWallHeight = nullptr;
  QLineEdit* ebFloorDepth = nullptr;
  QLineEdit* ebBracingRequiredNS = nullptr;
  QLineEdit* ebBracingRequiredEW = nullptr;
  QComboBox* cbFastenerGroup = nullptr;
  QComboBox* cbFastener = nullptr;
  TFrameVeskBracingPrintSettings* FramePrint = nullptr;

  void InitialiseControls() override;

 protected:
  void ActionOKExecute() override;

 private:
  VeskBracingModelClass* model() const;
  void ShowNumbers();
  void FillFasteners();
  void LeaveName();
  void LeaveNumber(QLineEdit* edit, VeskBracingFloorDataRules::Field field);
  double Stored(VeskBracingFloorDataRules::Field field) const;

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskBracingFloorDataClass> p_Floor;
  VeskEditingTypeSet p_Editing = cet_Edit;
  QString p_CurrentPrinter;
};
