#pragma once
// The default reinforcement bars: the steel default with the minimum cover
// and spacing of bars. The two limits are checked on leaving their edits
// and written with the rest by SaveData, so Cancel leaves them as they were.
#include "VeskDefaultSteelMaterialEditor.h"

class VeskReinforceDefaultMaterialClass;

// Millimetres, ends included.
inline constexpr int kReinforceLimitLow = 20;
inline constexpr int kReinforceLimitHigh = 1000;
bool ReinforceLimitInRange(const QString& text, int& value);
// "The value for Minimum Cover must be between 20 and 1000."
QString ReinforceLimitMessage(const QString& what);

class TFrameVeskDefaultReinforceMaterialEditor : public TFrameVeskDefaultSteelMaterialEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskDefaultReinforceMaterialEditor(QWidget* parent = nullptr);

  void RefreshControls() override;
  // The steel choice, then cover and spacing; a changed limit sets the
  // settings' RecalculateAll.
  void SaveData() override;
  // Leaving an edit: a limit in range is held, another brings the held one back.
  void ebExit(QLineEdit* edit);

  QLineEdit* ebMinimumCover = nullptr;
  QLineEdit* ebMinimumSpacing = nullptr;
  QLabel* lbCoverUnit = nullptr;
  QLabel* lbSpacingUnit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  VeskReinforceDefaultMaterialClass* p_ReinforceMaterial = nullptr;
  int p_Cover = 25;
  int p_Spacing = 30;
};
