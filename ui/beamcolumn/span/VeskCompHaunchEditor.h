#pragma once
// One haunch of a span (left or right): applied or not, its type, depths,
// length, overlap and segments, and its steel section or, for a plate
// haunch, its flange and web plates. The number boxes are the dialog's
// (its range rule and snapshot); the frame fills the lists, enables what
// the type uses and marks what no longer fits.
#include "VeskBaseEmptyEditor.h"
#include "VeskCompMaterialSetLists.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class VeskCompHaunchClass;

class TFrameVeskCompHaunchEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompHaunchEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompHaunchEditor() override;

  VeskCompHaunchClass* veskCompHaunch = nullptr;
  void setVeskModel(IVeskJobModel* model) override;
  void RefreshControls() override;
  // Enabling and the panels by Apply and the type.
  void ShowEnabling();
  // The error colours of the boxes whose stored value is outside its range.
  void MarkErrors();
  void chbApplyClick();
  void cbHaunchTypeChange();
  void sebSegmentsExit();
  // Raised when the shown values must be filled again (a new section).
  std::function<void()> onValuesChanged;

  // Plate limits, mm.
  static constexpr double FlangeThicknessMin = 3, FlangeThicknessMax = 50;
  static constexpr double FlangeWidthMin = 50, FlangeWidthMax = 400;
  static constexpr double WebThicknessMin = 3, WebThicknessMax = 30;

  QCheckBox* chbApply = nullptr;
  QComboBox* cbHaunchType = nullptr;
  QLineEdit* ebStartDepth = nullptr;
  QLineEdit* ebEndDepth = nullptr;
  QLineEdit* ebLength = nullptr;
  QLineEdit* ebOverlap = nullptr;
  QSpinBox* sebSegments = nullptr;
  QWidget* SteelPanel = nullptr;
  QComboBox* cbMaterial = nullptr;
  QComboBox* cbSize = nullptr;
  QComboBox* cbGrade = nullptr;
  QWidget* PlatePanel = nullptr;
  QLineEdit* ebFlangeThickness = nullptr;
  QLineEdit* ebFlangeWidth = nullptr;
  QLineEdit* ebWebThickness = nullptr;
  VeskCompMaterialSetLists lists;

 private:
  QLineEdit* Box(const QString& name, const QString& caption, QWidget* parent, class QGridLayout* grid, int row);
};
