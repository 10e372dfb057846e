/*
 * Passes the scale frame's reads, writes and resets on to the user's settings, with a switch that
 * picks the accessor for each scale. The deflection diagram scale takes its own path, because it
 * lives in the beam/column part, which can be absent while the settings are present. Each method
 * tests its pointers first, so the adapter can be created empty and given settings later.
 */
#include "VeskSettingsScales.h"

#include "VeskCompSystemData.h"
#include "VeskSystemData.h"

double VeskSettingsScales::scaleValue(ScaleType scale) const {
  // This gives 0 for the deflection ratio too, whereas deflectionDiagramScale() called directly
  // gives p_NoDeflectionScale.
  if (!p_Settings) return 0;
  switch (scale) {
    case sct_SpanDepth: return p_Settings->spanDepthCoefficient();
    case sct_LoadDepth: return p_Settings->loadDepthCoefficient();
    case sct_ArrowDepth: return p_Settings->arrowDepthCoefficient();
    case sct_ArrowWidth: return p_Settings->arrowWidthCoefficient();
    case sct_NodeSize: return p_Settings->nodeSize();
    case sct_PictureSizeScr: return p_Settings->pictureSizeScr();
    case sct_PictureSizeRep: return p_Settings->pictureSizeRep();
    case sct_LabelSize: return p_Settings->labelSize();
    case sct_FastenerLogoSize: return p_Settings->fastenerLogoSize();
    case sct_LineDiameter: return p_Settings->lineDiameter();
    case sct_DeflectionRatio: return deflectionDiagramScale();
  }
  return 0;
}

void VeskSettingsScales::setScaleValue(ScaleType scale, double value) {
  if (!p_Settings) return;
  switch (scale) {
    case sct_SpanDepth: p_Settings->setSpanDepthCoefficient(value); break;
    case sct_LoadDepth: p_Settings->setLoadDepthCoefficient(value); break;
    case sct_ArrowDepth: p_Settings->setArrowDepthCoefficient(value); break;
    case sct_ArrowWidth: p_Settings->setArrowWidthCoefficient(value); break;
    case sct_NodeSize: p_Settings->setNodeSize(value); break;
    case sct_PictureSizeScr: p_Settings->setPictureSizeScr(value); break;
    case sct_PictureSizeRep: p_Settings->setPictureSizeRep(value); break;
    case sct_LabelSize: p_Settings->setLabelSize(value); break;
    case sct_FastenerLogoSize: p_Settings->setFastenerLogoSize(value); break;
    case sct_LineDiameter: p_Settings->setLineDiameter(value); break;
    // The conversion cuts off the fraction, so 104.9 is stored as 104. The scale frame rounds for
    // itself and calls setDeflectionDiagramScale directly.
    case sct_DeflectionRatio: setDeflectionDiagramScale(std::int32_t(value)); break;
  }
}

std::int32_t VeskSettingsScales::deflectionDiagramScale() const {
  return p_Settings && p_Settings->compSystemData() ? p_Settings->compSystemData()->compData.DeflectionDiagramScale
                                                    : p_NoDeflectionScale;
}

void VeskSettingsScales::setDeflectionDiagramScale(std::int32_t value) {
  // Without the beam/column part the value is dropped: if the fallback is 100, a step up asks for
  // 105 and the next read gives 100 again.
  if (p_Settings && p_Settings->compSystemData()) p_Settings->compSystemData()->compData.DeflectionDiagramScale = value;
}

void VeskSettingsScales::ResetScale(ScaleType scale) {
  if (p_Settings) p_Settings->ResetScale(scale);
}

void VeskSettingsScales::ResetAllScales(ListedScaleTypes scales) {
  if (p_Settings) p_Settings->ResetAllScales(scales);
}
