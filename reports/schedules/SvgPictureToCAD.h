#pragma once
// An SVG picture placed into CAD output as lines and filled outlines: the
// CAD collector reads DXF drawings only, so the picture is drawn through the
// graphics picture reader onto a device that collects what it paints.
#include <QString>

#include "VeskGeometryTypes.h"

class VeskCADDataClass;

// The picture fitted into rect (canvas pixels) with its proportions kept,
// as on a page; an unreadable file adds nothing.
void PlaceSvgPictureInCAD(VeskCADDataClass& cad, const TRect& rect, const QString& fileName);
