#pragma once
// The "To CAD" entries of the bracing window's Print menu: the nine formats
// of every "To CAD" list under each of eight layouts, tagged base + 1 ..
// base + 9.
#include <QString>

#include <array>

#include "VeskCADData.h"

enum class BracingCadLayout { FloorLayout, WallPanelDetails, WallStudDetails, PlaneLayout };

struct BracingCadEntry {
  BracingCadLayout layout = BracingCadLayout::FloorLayout;
  bool all = false;  // every floor (plane), else the current one
  CADExportTypeSet format = cet_DXF;
};

// The captions in tag order: the formats' filter captions, DXF to WMF.
inline const QStringList& BracingCadCaptions() {
  static const QStringList captions = [] {
    QStringList c;
    for (CADExportTypeSet f : CADExportFormats()) c << CADFileFilterCaption(f);
    return c;
  }();
  return captions;
}

// The tag's layout, its reach and format: the last digit 1 DXF .. 9 WMF (0
// DXF), tens 1 to 4 every floor or plane, 5 to 8 the current one.
inline BracingCadEntry DecodeBracingCadTag(int tag) {
  BracingCadEntry e;
  const std::vector<CADExportTypeSet>& formats = CADExportFormats();
  const int digit = tag % 10;
  e.format = digit >= 1 && digit <= int(formats.size()) ? formats[size_t(digit - 1)] : cet_DXF;
  const int tens = tag / 10;
  e.all = tens >= 1 && tens <= 4;
  static constexpr BracingCadLayout layouts[] = {BracingCadLayout::FloorLayout, BracingCadLayout::WallPanelDetails,
                                                 BracingCadLayout::WallStudDetails, BracingCadLayout::PlaneLayout};
  e.layout = tens >= 1 && tens <= 8 ? layouts[(tens - 1) % 4] : BracingCadLayout::FloorLayout;
  return e;
}
