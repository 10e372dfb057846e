#pragma once
// "Vesk foot Mark details": the mark details viewer of the footing module.
// "Geometry" shows the footing's type, depths and minimum sizes, "Loads"
// its soil, number, concrete mass and the options of its check. It shows
// and never edits.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "VeskMemberDetailsViewer.h"

class DodeDizuMemberClass;

class TFormDodeDizuMemberDetailsViewer : public TFormVeskMemberDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormDodeDizuMemberDetailsViewer(QWidget* parent = nullptr);

  void RefreshData() override;

  QWidget* tsGeometry = nullptr;
  QWidget* tsLoads = nullptr;
  QLineEdit* ebFootingType = nullptr;
  QLineEdit* ebFootingDepth = nullptr;
  QLineEdit* ebFoundingDepth = nullptr;
  QLineEdit* ebUpStand = nullptr;
  QLabel* lblMinBredth = nullptr;
  QLineEdit* ebMinBredth = nullptr;
  QLabel* lblMinWidth = nullptr;
  QLineEdit* ebMinWidth = nullptr;
  // Beside the minimum width: which side the sizing locks (lockDepth).
  QWidget* pnlLock = nullptr;
  QRadioButton* rbDepth = nullptr;
  QRadioButton* rbWidth = nullptr;
  QLineEdit* ebDisturbedDepth = nullptr;
  QLineEdit* ebOverBurdenHeight = nullptr;
  QLineEdit* ebSoilType = nullptr;
  QLineEdit* ebNumberOf = nullptr;
  QLineEdit* ebMassOfConcrete = nullptr;
  QLineEdit* ebAddUpliftLoad = nullptr;
  QLineEdit* ebModify = nullptr;
  QCheckBox* chbCheckForUplift = nullptr;
  QCheckBox* chbAutoSelect = nullptr;
  QCheckBox* chbSkinFriction = nullptr;
  QCheckBox* chbCheckAsLateral = nullptr;
  QCheckBox* chbIncludeWeight = nullptr;
  QCheckBox* chbLockDepth = nullptr;
};

// The viewer of the footing module in the mark details table ("DODEdizu").
void RegisterFootMemberDetailsViewer();
