#pragma once
// One kind of a plan dimension (horizontal, vertical or aligned): whether
// it is drawn, on which side, its text alignment, a text of the user's in
// place of the length, and how far it stands off. Every change is written
// to the kind at once.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

class VeskDraftDimensionDataClass;

class TFrameVeskDraftDimensionDataEditor : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskDraftDimensionDataEditor(QWidget* parent = nullptr);

  void setDimensionData(VeskDraftDimensionDataClass* data) { p_Data = data; }
  VeskDraftDimensionDataClass* dimensionData() const { return p_Data; }
  // The length measured, millimetres; the label shows it rounded.
  void setDistance(double distance) { p_Distance = distance; }
  double distance() const { return p_Distance; }
  // Fills the controls from the kind.
  void InitialiseControls();

  QCheckBox* chbApply = nullptr;
  QCheckBox* chbApplyOnTop = nullptr;
  QComboBox* cbVAlignement = nullptr;
  QCheckBox* chbApplyUserText = nullptr;
  QLineEdit* ebUserText = nullptr;
  QDoubleSpinBox* sebOffsetRatio = nullptr;
  QLabel* lbDistance = nullptr;

 private:
  void FollowRules();

  VeskDraftDimensionDataClass* p_Data = nullptr;
  double p_Distance = 0;
  bool p_Filling = false;
};
