#pragma once
// The position, size and shape options of one member hole and, through
// the section, its reinforcement. Every box is checked as it is left; the
// holes as a whole are checked by the hole editor's OK. Its snapshot is of
// the hole alone: Cancel puts it back, OK keeps it under the hole editor's
// own snapshot, which alone reaches the window's undo stack.
#include "VeskCompSectionDataEditor.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class VeskCompMemberHoleClass;

class TFormVeskCompMemberHolePropertiesEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberHolePropertiesEditor(QWidget* parent = nullptr);
  ~TFormVeskCompMemberHolePropertiesEditor() override;

  // Set before InitialiseData; the member's current hole.
  VeskCompMemberHoleClass* memberHole = nullptr;

  void InitialiseControls() override;
  // After every switch: what the hole's options leave enabled.
  void ApplyEnabling();

  QLineEdit* ebPositionX = nullptr;
  QLineEdit* ebPositionY = nullptr;
  QLineEdit* ebDepth = nullptr;
  QLineEdit* ebWidth = nullptr;
  QCheckBox* chbRoundCorner = nullptr;
  QLineEdit* ebCornerRadius = nullptr;
  QStackedWidget* pcHoleType = nullptr;  // along X, along Y, along Z
  QLineEdit* ebLocation = nullptr;
  QLineEdit* ebLength = nullptr;
  QSpinBox* sebSegments = nullptr;
  QCheckBox* chbApplyTaper = nullptr;
  QCheckBox* chbApplyReinforcement = nullptr;
  QRadioButton* rbTimber = nullptr;
  QRadioButton* rbSteel = nullptr;
  QStackedWidget* pcMaterial = nullptr;  // timber, steel
  QComboBox* cbTimberMaterial = nullptr;
  QComboBox* cbTimberGrade = nullptr;
  QLabel* lbTimberGrade = nullptr;
  QComboBox* cbTimberDepth = nullptr;
  QComboBox* cbTimberWidth = nullptr;
  QLabel* lbTimberDepth = nullptr;
  QLabel* lbTimberWidth = nullptr;
  QComboBox* cbSteelMaterial = nullptr;
  QComboBox* cbSteelSize = nullptr;
  QComboBox* cbSteelGrade = nullptr;
  QCheckBox* chbApplyPenetration = nullptr;
  QComboBox* cbFaceType = nullptr;
  QComboBox* cbExtentType = nullptr;
  QLineEdit* ebExtension = nullptr;
  QComboBox* cbConnectionType = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void ActionOKExecute() override;

 private:
  void ShowLabels();
  void ShowReinforcement();
  void FillSteelSizes();
  void FillSteelGrades();
  void FillTimberChoices();
  void ChooseReinforcementMaterial(bool timber);
};

// Opens the properties of the member's current hole over the owner; true
// after OK.
bool RunCompMemberHolePropertiesEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                       VeskSystemDataClass* settings, VeskCompMemberHoleClass* hole);
