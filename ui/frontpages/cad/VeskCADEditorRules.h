#pragma once
// The CAD file editor's rules that need no window: the formats of Save as
// and which of them can be written here, the name a typed file gets, the
// size of a picture written from a drawing, the grid overlay, the 1:1 print
// scale, and the PDF export's quality track bar.
#include <QHash>
#include <QList>
#include <QLineF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

#include "VeskCADData.h"

enum class CADSaveFormat { BMP, JPEG, EMF, WMF, PNG, SVG, CGM, PDF, HPGL, SWF, DXF2000, DXF2004, DXF2007, DWG2000, DWG2004 };

struct CADSaveEntry {
  CADSaveFormat format;
  QString description;    // "DXF 2000 (*.dxf)"
  QStringList extensions;  // ".dxf"; JPEG has two
  bool available;          // can be written on this system
  bool raster;             // a picture of the drawing
  QString whyNot;          // why it cannot be written, when it cannot
};

// Every entry of the save dialog, in its order; built once, DXF 2004 and
// 2007 available where DXFLaterVersionsAvailable says so.
const QList<CADSaveEntry>& CADSaveEntries();
// The entries on a system whose converter to the later DXF versions is
// there (laterDXFWhyNot empty) or not, and why.
QList<CADSaveEntry> MakeCADSaveEntries(const QString& laterDXFWhyNot);
const CADSaveEntry* CADSaveEntryOf(CADSaveFormat format);
// The entry's text in the save dialog: the ones that cannot be written say so.
QString CADSaveFilterText(const CADSaveEntry& entry);
// What a format that cannot be written says.
QString CADSaveNotAvailableMessage(const CADSaveEntry& entry);
// The CAD writer's format of a vector entry; none for the pictures.
std::optional<CADExportTypeSet> CADExportFormatOf(CADSaveFormat format);
// The DXF version an entry writes; none for the other formats.
std::optional<TVeskDXFVersion> CADDXFVersionOf(CADSaveFormat format);
// The typed name with the format's extension appended unless it has one
// of the format's own (letters in any case).
QString CADSaveFileName(const QString& typed, const CADSaveEntry& entry);

// A picture written from a drawing: at the drawing's aspect (width over
// height, 1 for a height of 0), as high as the screen when it is not wider
// than high, else as wide.
QSize CADRasterSize(const QSizeF& drawing, const QSize& screen);

// The grid drawn over a picture of width x height pixels: a step of the
// width over the columns (at least 1 pixel), lines from 0 while within the
// picture.
QList<QLineF> CADGridLines(double width, double height, int columns);

// Device pixels per drawing unit of a 1:1 print: the printer's dots per
// millimetre times the millimetres of the drawing's unit, and 1 for a
// picture that is not a CAD drawing (no drawing).
double CADOneToOnePixelsPerUnit(const TVeskCADDrawing* drawing, double printerDpi);

// The text of each entity of a DXF file by its handle (group 5): the file's
// lines from the entity's group 0 to the next entity, a polyline's vertices
// with it. The file is only read, and only up to kCADSourceLimit bytes; a
// larger or unreadable one gives nothing and the reason. An entity keeps at
// most kCADSourceLines lines, the last saying that more were left out.
inline constexpr qint64 kCADSourceLimit = 32 * 1024 * 1024;
inline constexpr int kCADSourceLines = 5000;
QHash<int, QStringList> CADEntitySources(const QString& fileName, QString& refusal);

// Why the quality bar is disabled.
QString CADQualityHint();
// The quality track bar from "Low" (2) to "High" (100): Quality is one over
// the position; a Quality that is not a positive finite number opens at 40.
inline constexpr int kCADQualityLow = 2, kCADQualityHigh = 100, kCADQualityDefault = 40;
double CADQualityOfPosition(int position);
int CADQualityPosition(double quality);
