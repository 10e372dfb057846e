#pragma once
// The vector files written from a page of shapes (VeskVectorPage.h):
// HP-GL/2 and binary CGM through GNU libplot, EMF through libEMF, WMF and
// SWF by writers of their own (no package here writes them). Each keeps the
// page's lines, fills, circles, arcs and texts as the file's own lines,
// polygons, circles, arcs and texts; pictures are left out.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include "VeskVectorPage.h"

enum class TVeskVectorFormat : std::uint8_t { HPGL, CGM, EMF, WMF, SWF };

// The file's bytes. millimetresPerUnit gives the page's size on paper. A
// page a format cannot hold raises ECADExportError naming the file.
QByteArray VectorFileBytes(const TVeskVectorPage& page, TVeskVectorFormat format, double millimetresPerUnit,
                           const QString& fileName);
// Written whole or not at all (EFileWriteError; the old file stays).
void SaveVectorPageToFile(const TVeskVectorPage& page, TVeskVectorFormat format, double millimetresPerUnit,
                          const QString& fileName);

// HP-GL/2 and CGM draw a page unit to a millimetre of paper as far as the
// format holds: HP-GL/2's coordinates are whole plotter units (1/40 mm)
// within 2^30 - 1, a page of up to 26,843,545 mm; a CGM's metric scale
// takes any page the readers here read back (CADMaxCoordinate). Past that an
// HP-GL/2 page is drawn at the least scale 1:2, 1:5, 1:10, 1:20 ... that
// fits, named in the file (a CO comment) and by CADPlotScaleNote.
double PlotterLargestPage(TVeskVectorFormat format);
// The most characters of an HP-GL/2 label: libplot ends the process when a
// label's bytes outrun its output buffer (8,000 plain letters, 4,000 beyond
// ASCII, each with its shift), so a longer text is cut to its first ones,
// which CADNotSavedNote names.
inline constexpr qsizetype kHPGLLabelLimit = 2000;
// N of the scale 1:N a page of the longer side (units) is drawn at; 1 when
// it fits at a unit to a millimetre, and for the formats that never scale.
double PlotterScaleDenominator(double longestSide, TVeskVectorFormat format);

// One element of a binary CGM (ISO/IEC 8632-3) whose header starts at byte
// at: its class, id and parameters (a long form's partitions joined) and
// where the next element starts; none when the file ends within it.
struct TCGMElement {
  int cls = 0, id = 0;
  QByteArray data;
  qsizetype next = 0;
};
std::optional<TCGMElement> ReadCGMElement(const QByteArray& bytes, qsizetype at);

// The writers, one per file.
QByteArray PlotterFileBytes(const TVeskVectorPage& page, bool cgm, double millimetresPerUnit, const QString& fileName);
QByteArray MetafileBytes(const TVeskVectorPage& page, bool enhanced, double millimetresPerUnit,
                         const QString& fileName);
QByteArray SWFFileBytes(const TVeskVectorPage& page, const QString& fileName);
