#pragma once
// The plane normal frame of one end cut of a span: besides the normal, how
// far the cut lies beyond the end node (a length or a percentage of the
// span, at most three quarters of it either way) and how the section's
// faces align to the control line.
#include "VeskPlaneNormalEditor.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class VeskCommonSpanClass;
class VeskCuttingPlaneClass;

class TFrameVeskCuttingPlaneNormalEditor : public TFrameVeskPlaneNormalEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCuttingPlaneNormalEditor(QWidget* parent = nullptr);
  ~TFrameVeskCuttingPlaneNormalEditor() override;

  VeskCommonSpanClass* veskSpan = nullptr;
  VeskCuttingPlaneClass* cuttingPlane() const { return p_Cut; }
  // Also edits the cut's normal.
  void setCuttingPlane(VeskCuttingPlaneClass* cut);

  void RefreshControls() override;
  void ebExit(QLineEdit* edit) override;
  void rbClick(bool byRatio);
  void cbChange(QComboBox* list);
  // The offset by length reaches the span length times 75 / 100, rounded.
  double LengthLimit() const;

  QGroupBox* gbOffset = nullptr;
  QRadioButton* rbLength = nullptr;
  QRadioButton* rbRatio = nullptr;
  QLabel* lblOffset = nullptr;
  QLineEdit* ebOffset = nullptr;
  QLabel* lblOffsetUnit = nullptr;
  QComboBox* cbVAlign = nullptr;
  QComboBox* cbHAlign = nullptr;

 protected:
  TVeskNumberRule RuleOf(QLineEdit* edit) const override;

 private:
  void ShowOffset();
  VeskCuttingPlaneClass* p_Cut = nullptr;
};
