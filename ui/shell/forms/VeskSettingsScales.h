#pragma once
// The scale frame's view of the user's settings: the drawing sizes through
// the settings' accessors (which keep them in range) and the beam/column
// settings' deflection diagram scale. Every window with a scale frame over
// the user's settings uses this one adapter.
#include <cstdint>

#include "VeskScaleSettingsFrame.h"

class VeskSystemDataClass;

class VeskSettingsScales : public IVeskScaleSettings {
 public:
  // noDeflectionScale: the deflection diagram scale read while the settings
  // hold no beam/column part.
  explicit VeskSettingsScales(VeskSystemDataClass* settings = nullptr, std::int32_t noDeflectionScale = 0)
      : p_Settings(settings), p_NoDeflectionScale(noDeflectionScale) {}
  VeskSystemDataClass* settings() const { return p_Settings; }
  void setSettings(VeskSystemDataClass* settings) { p_Settings = settings; }

  // Without settings every scale reads 0 and nothing is written.
  double scaleValue(ScaleType scale) const override;
  void setScaleValue(ScaleType scale, double value) override;
  std::int32_t deflectionDiagramScale() const override;
  void setDeflectionDiagramScale(std::int32_t value) override;
  void ResetScale(ScaleType scale) override;
  void ResetAllScales(ListedScaleTypes scales) override;

 private:
  VeskSystemDataClass* p_Settings;
  std::int32_t p_NoDeflectionScale;
};
