#pragma once
// "Vesk connect Mark details": the mark details viewer of the connection
// module. "Data" holds the mark's joints in "Member joint" and, for the
// chosen joint, its design (type, connection, position, support), its
// column and its rafter, each with its design values and its material. It
// shows and never edits; choosing a joint makes it the mark's current one.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "VeskMemberDetailsViewer.h"

class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

class TFormZoziRuvururMemberDetailsViewer : public TFormVeskMemberDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururMemberDetailsViewer(QWidget* parent = nullptr);

  void RefreshData() override;
  // The joint chosen in "Member joint" becomes the mark's current joint.
  void ChooseJoint(int index);

  QWidget* tsData = nullptr;
  QComboBox* cbJoint = nullptr;
  QTabWidget* pcJoint = nullptr;
  QWidget* tsDesign = nullptr;
  QWidget* tsColumn = nullptr;
  QWidget* tsRafter = nullptr;
  QLineEdit* ebJointType = nullptr;
  QLineEdit* ebConnectionType = nullptr;
  QLineEdit* ebPositionType = nullptr;
  QLineEdit* ebSuppMaterialType = nullptr;
  // Timber, steel and concrete support values; hidden without a support.
  QStackedWidget* pcSupportData = nullptr;
  QLineEdit* ebTimberThicknes = nullptr;
  QLineEdit* ebSteelThicknes = nullptr;
  QLineEdit* ebConcreteFc = nullptr;
  QLineEdit* ebEmbedment = nullptr;
  QLineEdit* ebColumnLength = nullptr;
  QLineEdit* ebTopCropAngle = nullptr;
  QCheckBox* chbTopFromLeft = nullptr;
  QLineEdit* ebBottomCropAngle = nullptr;
  QCheckBox* chbBottomFromLeft = nullptr;
  QCheckBox* chbColumnHaunch = nullptr;
  QWidget* tsColumnMaterial = nullptr;
  QLineEdit* ebColumnMaterial = nullptr;
  QLineEdit* ebColumnSize = nullptr;
  QLineEdit* ebColumnGrade = nullptr;
  QLineEdit* ebRafterLength = nullptr;
  QLineEdit* ebRafterDistance = nullptr;
  QLineEdit* ebRafterSetBack = nullptr;
  QLineEdit* ebRafterAngle = nullptr;
  QCheckBox* chbRafterHaunch = nullptr;
  QCheckBox* chbCapPlate = nullptr;
  QCheckBox* chbCapPlateWeldToColumn = nullptr;
  QCheckBox* chbCapPlateWeldToRafter = nullptr;
  QWidget* tsRafterMaterial = nullptr;
  QLineEdit* ebRafterMaterial = nullptr;
  QLineEdit* ebRafterSize = nullptr;
  QLineEdit* ebRafterGrade = nullptr;

 private:
  void ShowJoint(ZoziRuvururMemberClass& mark, ZoziRuvururJointClass* joint);
  bool p_Filling = false;
};

// The viewer of the connection module in the mark details table
// ("ZOZIruvurur").
void RegisterZoziRuvururMemberDetailsViewer();
