#pragma once
// The frame that edits a plane normal: one of the allowed types (an axis, a
// vector or two angles), the vector's X, Y and Z or the angles a and b.
// Every edit is made on the normal as the user leaves its box.
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"
#include "VeskNumberEntry.h"
#include "VeskPlane.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TVeskFocusLabels;
class QVBoxLayout;
class TVeskOpenGLWidget;
class VeskCoordinateSystemClass;
class VeskSolidLineClass;

class TFrameVeskPlaneNormalEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskPlaneNormalEditor(QWidget* parent = nullptr);
  ~TFrameVeskPlaneNormalEditor() override;

  VeskPlaneNormalClass* planeNormal() const { return p_Normal; }
  void setPlaneNormal(VeskPlaneNormalClass* normal) { p_Normal = normal; }
  // Bit (1 << type) for each type button that may be pressed.
  unsigned vectorTypes = 0x1f;
  static unsigned TypeBit(VectorType t) { return 1u << unsigned(t); }
  std::function<void()> onDataChanged;

  void RefreshControls() override;
  void btnTypeClick(VectorType type);
  // Leaving a box: the vector (never of zero length) or the angles within
  // their limits; a refusal puts the stored value back.
  virtual void ebExit(QLineEdit* edit);

  // The 3D picture: the axes, a plate square to the normal and an arrow
  // along it.
  void DoOnShow() override;
  void oglMainMakeModel(int mode, int& listStart, int& numberOfLists);
  // The plate's eight corners (view units: 3 by 3 across, 0.01 thick),
  // turned by the normal's rotation: b about Y, then a about Z.
  static std::array<TPoint3Dd, 8> PlateCorners(const SphericalType& rotation);
  static constexpr TColor PlateColour = 0x00B000;  // green
  VeskCoordinateSystemClass& axes() const { return *p_Axes; }
  VeskSolidLineClass& arrow() const { return *p_Arrow; }

  static constexpr double AngleALow = -90, AngleAHigh = 90, AngleBLow = -180, AngleBHigh = 180;

  QToolButton* btnType[5] = {};
  QLineEdit* ebX = nullptr;
  QLineEdit* ebY = nullptr;
  QLineEdit* ebZ = nullptr;
  QLineEdit* ebA = nullptr;
  QLineEdit* ebB = nullptr;
  QLabel* lblADeg = nullptr;
  QLabel* lblBDeg = nullptr;
  QFrame* PanelXYZ = nullptr;
  QFrame* PanelAngles = nullptr;
  // None where the platform has no OpenGL.
  TVeskOpenGLWidget* oglMain = nullptr;

 protected:
  QLineEdit* MakeBox(const QString& name, QWidget* parent);
  // The rule a box is typed and left under.
  virtual TVeskNumberRule RuleOf(QLineEdit* edit) const;
  TVeskEntryTeller Teller() const;
  void DataChanged();
  void SetBox(QLineEdit* edit, double value, int decimals);
  void ShowVisibility();
  void MakeView();
  void UpdateView();
  QVBoxLayout* p_Layout = nullptr;
  // Bold labels beside the boxes while they have the focus.
  TVeskFocusLabels* p_FocusLabels = nullptr;

 private:
  void FillBoxes();
  VeskPlaneNormalClass* p_Normal = nullptr;
  QButtonGroup* p_Types = nullptr;
  std::unique_ptr<VeskCoordinateSystemClass> p_Axes;
  std::unique_ptr<VeskSolidLineClass> p_Arrow;
};
