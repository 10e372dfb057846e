#pragma once
// The vector files written from a page of shapes (VeskVectorPage.h):
// HP-GL/2 and binary CGM through GNU libplot, EMF through libEMF, WMF and
// SWF by writers of their own (no package here writes them). Each keeps the
// page's lines, fills, circles, arcs and texts as the file's own lines,
// polygons, circles, arcs and texts; pictures are left out.
#include <QByteArray>
#include <QString>

#include <cstdint>

#include "VeskVectorPage.h"

enum class TVeskVectorFormat : std::uint8_t { HPGL, CGM, EMF, WMF, SWF };

// The file's bytes. millimetresPerUnit gives the page's size on paper. A
// page a format cannot hold raises ECADExportError naming the file.
QByteArray VectorFileBytes(const TVeskVectorPage& page, TVeskVectorFormat format, double millimetresPerUnit,
                           const QString& fileName);
// Written whole or not at all (EFileWriteError; the old file stays).
void SaveVectorPageToFile(const TVeskVectorPage& page, TVeskVectorFormat format, double millimetresPerUnit,
                          const QString& fileName);

// The writers, one per file.
QByteArray PlotterFileBytes(const TVeskVectorPage& page, bool cgm, double millimetresPerUnit, const QString& fileName);
QByteArray MetafileBytes(const TVeskVectorPage& page, bool enhanced, double millimetresPerUnit,
                         const QString& fileName);
QByteArray SWFFileBytes(const TVeskVectorPage& page, const QString& fileName);
