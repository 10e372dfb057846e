#pragma once
// Printing the bracing window's drawings through the module's print job:
// floor and plane layouts on the item's paper and orientation, wall panel
// and stud details on A4 portrait, to the hard-copy printer or to PDF.
#include <functional>

#include "BracingCadTags.h"

class QWidget;
class TPrinter;
class VeskCADDataClass;
struct BracingModelView;
struct TReportRun;
class VeskBracingModelClass;
class VeskJobClass;
class VeskModelClass;
class VeskSystemDataClass;

struct BracingPrintRequest {
  QWidget* owner = nullptr;
  VeskBracingModelClass* model = nullptr;
  VeskSystemDataClass* settings = nullptr;
  VeskModelClass* jobModel = nullptr;
  // The PDF file's proposed name.
  QString jobName;
  BracingCadLayout drawing = BracingCadLayout::FloorLayout;
  bool toPrinter = true;
  // Every floor (plane) marked to print, else the current one.
  bool printAll = false;
  // The global printer unless given.
  TPrinter* printer = nullptr;
  // Draws in place of the report's drawing when given.
  std::function<void(TReportRun& run)> draw;
};

// False, after telling the user, when nothing was printed: no item, a
// printer that is not there or cannot be set, or a cancelled PDF name. The
// settings' printing scale and flags are put back however it ends.
bool PrintBracingDrawing(const BracingPrintRequest& request);

// The report's drawing of the item (0-based; every one marked with
// printAll) on the run's canvas, or into the CAD data.
void DrawBracingDrawing(TReportRun& run, BracingModelView& view, BracingCadLayout drawing, int item, bool printAll,
                        VeskCADDataClass* CADData = nullptr);
