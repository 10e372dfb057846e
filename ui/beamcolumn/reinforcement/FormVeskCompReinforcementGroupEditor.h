#pragma once
// One bar group of a concrete span's reinforcement: its name, shape, how it
// is placed in the section, where it runs along the span, each side's bar
// data and the ends of its bars. OK checks the group and generates its
// bars; Cancel and the close button put the group back as it was.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <array>

#include "ReinforcementNumberBoxes.h"
#include "VeskBaseEditor.h"
#include "VeskStream.h"
#include "VeskReinforcementDataEditor.h"
#include "VeskReinforcementGroupEndConditionsEditor.h"

class LongitudinalBarGroupClass;
class VeskCompReinforcementClass;

class TFormVeskCompReinforcementGroupEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompReinforcementGroupEditor(QWidget* parent = nullptr);

  VeskCompReinforcementClass* reinforcement() const { return p_Reinforcement; }
  // The reinforcement; its current bar group is the one edited.
  void setReinforcement(VeskCompReinforcementClass* value);
  LongitudinalBarGroupClass* group() const { return p_Group; }
  void InitialiseControls() override;
  void DoOnIgnoreValidateChanged() override;

  QLineEdit* ebGroupName = nullptr;
  QTabWidget* pcMain = nullptr;
  QComboBox* cbShapeType = nullptr;
  QComboBox* cbPositionType = nullptr;
  QComboBox* cbStartPositionType = nullptr;
  QLabel* lblStartPositionType = nullptr;
  QStackedWidget* pcPosition = nullptr;  // reference point, cover points, centre point
  QComboBox* cbLocationType = nullptr;
  QStackedWidget* pcLocation = nullptr;  // fit full, start and length, offsets
  QGroupBox* gbDimensions = nullptr;
  QLabel* lblDepth = nullptr;
  QLabel* lblWidth = nullptr;
  QLineEdit* ebReferenceX = nullptr;
  QLineEdit* ebReferenceY = nullptr;
  QLineEdit* ebCoverBLX = nullptr;
  QLineEdit* ebCoverBLY = nullptr;
  QLineEdit* ebCoverTRX = nullptr;
  QLineEdit* ebCoverTRY = nullptr;
  QLineEdit* ebDepth = nullptr;
  QLineEdit* ebWidth = nullptr;
  QLineEdit* ebStart = nullptr;
  QLineEdit* ebLength = nullptr;
  QLineEdit* ebStartOffset = nullptr;
  QLineEdit* ebEndOffset = nullptr;
  QTabWidget* pcMaterial = nullptr;
  // Bottom, left, top, right, user.
  std::array<TFrameVeskReinforcementDataEditor*, 5> sideFrames{};
  QTabWidget* pcEndConditions = nullptr;
  TFrameVeskReinforcementGroupEndConditionsEditor* leftEndFrame = nullptr;
  TFrameVeskReinforcementGroupEndConditionsEditor* rightEndFrame = nullptr;

 protected:
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  void LoadControls();
  void ApplyPages();
  void RefreshFrames();
  void LeaveName();

  VeskCompReinforcementClass* p_Reinforcement = nullptr;
  LongitudinalBarGroupClass* p_Group = nullptr;
  ReinforcementNumberBoxes p_Numbers;
  VeskMemoryStream p_Snapshot;
};
