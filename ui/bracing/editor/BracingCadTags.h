#pragma once
// The "To CAD" entries of the bracing window's Print menu: seven formats
// under each of eight layouts, tagged base + 1 .. base + 7.
#include <QString>

#include <array>

#include "VeskCADData.h"

enum class BracingCadLayout { FloorLayout, WallPanelDetails, WallStudDetails, PlaneLayout };

struct BracingCadEntry {
  BracingCadLayout layout = BracingCadLayout::FloorLayout;
  bool all = false;  // every floor (plane), else the current one
  CADExportTypeSet format = cet_DXF;
};

// The captions in tag order: the formats' filter captions, DXF to SWF.
inline const std::array<QString, 7>& BracingCadCaptions() {
  static const std::array<QString, 7> captions = [] {
    std::array<QString, 7> c;
    for (int i = 0; i < 7; ++i) c[size_t(i)] = CADFileFilterCaption(CADExportTypeSet(i));
    return c;
  }();
  return captions;
}

// The tag's layout, its reach and format: the last digit 1 DXF .. 7 SWF (any
// other DXF), tens 1 to 4 every floor or plane, 5 to 8 the current one.
inline BracingCadEntry DecodeBracingCadTag(int tag) {
  BracingCadEntry e;
  static constexpr CADExportTypeSet formats[] = {cet_DXF, cet_DWG, cet_HPGL, cet_PDF, cet_CGM, cet_SVG, cet_SWF};
  const int digit = tag % 10;
  e.format = digit >= 1 && digit <= 7 ? formats[digit - 1] : cet_DXF;
  const int tens = tag / 10;
  e.all = tens >= 1 && tens <= 4;
  static constexpr BracingCadLayout layouts[] = {BracingCadLayout::FloorLayout, BracingCadLayout::WallPanelDetails,
                                                 BracingCadLayout::WallStudDetails, BracingCadLayout::PlaneLayout};
  e.layout = tens >= 1 && tens <= 8 ? layouts[(tens - 1) % 4] : BracingCadLayout::FloorLayout;
  return e;
}
