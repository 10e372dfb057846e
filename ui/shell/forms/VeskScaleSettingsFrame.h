#pragma once
// A frame that lets the user grow or shrink, while looking at a drawing, the
// sizes the drawing code reads from the settings. The user picks a scale in a
// drop-down list and holds a button to change it continuously; the embedding
// window repaints on each change.
#include <QFrame>

#include <array>
#include <cstdint>
#include <functional>

#include "VeskCommonTypes.h"

class QComboBox;
class QTimer;
class QToolButton;

// A set of scales, bit n for ScaleType n (bits 0 to 10 used).
using ListedScaleTypes = std::uint16_t;
inline constexpr int NumberOfScaleTypes = 11;
constexpr ListedScaleTypes ScaleBit(ScaleType scale) { return ListedScaleTypes(1u << scale); }
inline constexpr ListedScaleTypes AllScaleTypes = (1u << NumberOfScaleTypes) - 1;

// What the frame reads and writes of the company-and-user settings: the
// drawing sizes through their accessors (which clamp), the beam/column
// settings' deflection diagram scale, and the resets.
class IVeskScaleSettings {
 public:
  virtual ~IVeskScaleSettings() = default;
  // The size of one of the first ten scales.
  virtual double scaleValue(ScaleType scale) const = 0;
  virtual void setScaleValue(ScaleType scale, double value) = 0;
  virtual std::int32_t deflectionDiagramScale() const = 0;
  virtual void setDeflectionDiagramScale(std::int32_t value) = 0;
  virtual void ResetScale(ScaleType scale) = 0;
  virtual void ResetAllScales(ListedScaleTypes scales) = 0;
};

// The caption of a scale in the list: "Section height", "Load height", ...
QString ScaleCaption(ScaleType scale);

class TFrameScaleSettings : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameScaleSettings(QWidget* owner = nullptr);

  IVeskScaleSettings* veskSystemData() const { return p_VeskSystemData; }
  void setVeskSystemData(IVeskScaleSettings* value) { p_VeskSystemData = value; }
  ScaleType controlScale() const { return p_ControlScale; }
  void setControlScale(ScaleType value);
  // The scales whose items the list holds.
  ListedScaleTypes listedScales() const;
  void setListedScales(ListedScaleTypes value);
  std::function<void(TFrameScaleSettings* sender)> onChange;

  // Factor of the first ten scales, amount of the deflection ratio.
  double ScalingSteps(ScaleType scale) const { return p_ScalingSteps[scale]; }

  QToolButton* btnResetAllScales() const { return p_BtnResetAllScales; }
  QToolButton* btnScaleUp() const { return p_BtnScaleUp; }
  QToolButton* btnScaleDown() const { return p_BtnScaleDown; }
  QToolButton* btnResetScales() const { return p_BtnResetScales; }
  QComboBox* cbSettings() const { return p_CbSettings; }
  QTimer* timer() const { return p_Timer; }

  // One tick of the timer while a scale button is held.
  void TimerTimer();
  void ActionResetScaleExecute();
  void ActionResetAllScalesExecute();

 private:
  void cbSettingsChange();
  void StartScaling(bool up);
  void StopScaling();
  void SelectControlScale();

  IVeskScaleSettings* p_VeskSystemData = nullptr;  // not owned
  ScaleType p_ControlScale = sct_SpanDepth;
  bool p_ScaleUp = true;
  std::array<double, NumberOfScaleTypes> p_ScalingSteps{};
  QToolButton* p_BtnResetAllScales = nullptr;
  QToolButton* p_BtnScaleUp = nullptr;
  QToolButton* p_BtnScaleDown = nullptr;
  QToolButton* p_BtnResetScales = nullptr;
  QComboBox* p_CbSettings = nullptr;
  QTimer* p_Timer = nullptr;
};
