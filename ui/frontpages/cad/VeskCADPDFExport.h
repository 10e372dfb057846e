#pragma once
// A CAD drawing written as a PDF file with the settings of the CAD PDF
// export dialog: page size and margin, palette and colours, line widths,
// which layouts become pages, and the document's description.
#include <QString>

#include "VeskObject.h"

class TVeskCADDrawing;

struct TVeskCADPDFExportParams {
  double PageWidth = 297;  // mm
  double PageHeight = 210;
  double Margin = 5;
  bool UseExtentsFromPlotSettings = false;
  int DrawMode = 0;  // 0 colours, 1 black and white, 2 grey
  TColor BackgroundColor = 0xFFFFFF;
  TColor DefaultColor = 0;
  double Quality = 1.0 / 40;
  // 0 model, 1 all layouts, 2 layouts by name, 3 all layouts and model,
  // 4 current layout.
  int LayoutExportMode = 3;
  QString LayoutNameExportMode;  // names separated by ";" or ","
  bool SaveLineWeight = true;
  double LineWeightScale = 1;
  double NullWidth = 0;  // mm
  QString Title, Author, Subjct, Keywords;

  bool operator==(const TVeskCADPDFExportParams&) const = default;
};

// The layouts that become pages (0-based, the model first), of those that
// hold anything.
QList<int> CADPDFExportLayouts(const TVeskCADDrawing& drawing, const TVeskCADPDFExportParams& params);

// Writes the file in one step: false with the reason when nothing could be
// written (no page, a size out of range, a write that failed), the file
// then left as it was. The drawing's current layout is kept.
bool WriteCADDrawingPDF(TVeskCADDrawing& drawing, const TVeskCADPDFExportParams& params, const QString& fileName,
                        QString& error);
