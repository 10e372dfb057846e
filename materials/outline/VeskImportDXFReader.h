#pragma once
// Reads the lines, polylines, arcs and circles of a DXF drawing (in
// millimetres) into the import container of a section outline: one node per
// distinct end point, one span per straight segment, curves split into
// straight pieces. Other CAD formats are refused.
#include <QString>
#include <QStringList>

#include "VeskExceptions.h"

class VeskImportFromCADDataClass;

class ECADImportError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// Largest number of straight segments one drawing may give.
constexpr int MaxImportSegments = 50000;
// Largest coordinate or radius taken, in millimetres.
constexpr double MaxImportCoordinate = 1.0e7;

// Why a drawing with a coordinate beyond MaxImportCoordinate is refused.
QString FarCoordinateMessage();

// Replaces the container's nodes and spans with the drawing's. Raises
// ECADImportError, leaving the container as it was, for a file that is not
// a DXF drawing, cannot be read, holds an unusable number, too many
// segments, or nothing to import. spanLayers, when given, receives the
// layer of each span in the container's order.
void ReadImportDataFromCADFile(const QString& fileName, VeskImportFromCADDataClass& data,
                               QStringList* spanLayers = nullptr);
