#pragma once
// One cope (steel or concrete span) or taper (timber span) of a span end:
// applied or not, on top or at the bottom, its length and depths or crop
// angle, segments and its web stiffener with the stiffener's material. The
// number boxes are the dialog's; the frame fills the lists and enables what
// the ticked options use.
#include "VeskBaseEmptyEditor.h"
#include "VeskCompMaterialSetLists.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class VeskCompCopeClass;

class TFrameVeskCompCopeEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompCopeEditor(bool rightCope, QWidget* parent = nullptr);
  ~TFrameVeskCompCopeEditor() override;

  VeskCompCopeClass* veskCompCope = nullptr;
  // 0 timber span (a taper), 1 steel, 2 concrete.
  int materialType = 1;
  void setVeskModel(IVeskJobModel* model) override;
  void RefreshControls() override;
  void ShowEnabling();
  // The error colours of the depth and extension boxes out of their range.
  void MarkErrors();
  void chbClick(QCheckBox* box);
  void rbClick();
  void sebSegmentsExit();
  std::function<void()> onValuesChanged;
  // The box at the cut's inner end, where the crop angle shows instead.
  QLineEdit* InnerDepthBox() const;

  static constexpr double CropAngleMax = 60;

  QCheckBox* chbApply = nullptr;
  QCheckBox* chbApplyOnTop = nullptr;
  QCheckBox* chbApplyWebStiffner = nullptr;
  QCheckBox* chbApplyCropAngle = nullptr;
  QCheckBox* chbStiffnerTop = nullptr;
  QCheckBox* chbStiffnerLeft = nullptr;
  QCheckBox* chbStiffnerRight = nullptr;
  QRadioButton* rbTimber = nullptr;
  QRadioButton* rbSteel = nullptr;
  QWidget* TimberPanel = nullptr;
  QComboBox* cbTimberMaterial = nullptr;
  QLabel* lbTimberGrade = nullptr;
  QComboBox* cbTimberGrade = nullptr;
  QLineEdit* ebD = nullptr;
  QLineEdit* ebW = nullptr;
  QWidget* SteelPanel = nullptr;
  QComboBox* cbSteelMaterial = nullptr;
  QComboBox* cbSteelSize = nullptr;
  QComboBox* cbSteelGrade = nullptr;
  QLineEdit* ebLength = nullptr;
  QLineEdit* ebStartDepth = nullptr;
  QLineEdit* ebEndDepth = nullptr;
  QLineEdit* ebExtension = nullptr;
  QLineEdit* ebCropAngle = nullptr;
  QSpinBox* sebSegments = nullptr;
  VeskCompMaterialSetLists lists;
  const bool rightCope;

 private:
  QLineEdit* Box(const QString& name, const QString& caption, const QString& unit, QWidget* parent, QGridLayout* grid,
                 int row, int column = 0);
  void ShowStiffenerPanels();
};
