#pragma once
// Writing floor and plane layouts and wall details as CAD files into the
// job's folder: which items qualify, their file names, the overwrite
// question and the closing message. The questions and the drawing are
// passed in, so the batch runs without a window.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "BracingCadTags.h"

struct BracingModelView;
struct TReportRun;
class VeskBracingModelClass;

enum class BracingCADAnswer { Yes, No, Cancel, Ignore, YesToAll };

// A floor or plane of the model as the batch sees it.
struct BracingCADItem {
  int index = 0;  // 0-based in the model's floors or planes
  QString name;
  QString CADFileName;     // the name when no CAD file name is given
  bool saveToCAD = false;  // marked to be saved as CAD
  bool hasContent = false;  // floors: walls; planes: some item on it
  bool hasDrawing = true;   // details: a wall with bracing (panels) or studs
  bool current = false;
};

struct BracingCADRequest {
  BracingCadLayout layout = BracingCadLayout::FloorLayout;
  bool all = false;
  CADExportTypeSet format = cet_DXF;
  QString folder;       // the job's folder
  QString jobFileName;  // the job file's name without extension
  QString module;       // BracingModuleNamePart of the running application
};

struct BracingCADPrompts {
  // Yes, No, Cancel, Ignore or Yes to all to the overwrite question.
  std::function<BracingCADAnswer(const QString& question)> ask;
  // The save dialog (filter, default extension, folder, proposed path): the
  // chosen path, empty when cancelled.
  std::function<QString(const QString& filter, const QString& extension, const QString& folder,
                        const QString& proposed)>
      saveAs;
  std::function<void(const QString& message)> error;
  std::function<void(const QString& message)> inform;
};

// Draws the item into a CAD file at path, titled title (the name of the
// file it becomes: path is a temporary file beside it); throws on failure.
using BracingCADWriter =
    std::function<void(const BracingCADItem& item, const QString& path, const QString& title)>;

struct BracingCADOutcome {
  QStringList saved;
  QString message;  // the closing message, or the pre-check's
};

QList<BracingCADItem> BracingCADItemsOf(const VeskBracingModelClass& model, BracingCadLayout layout);
bool BracingCADQualifies(const BracingCADRequest& request, const BracingCADItem& item);
// Empty when some item may be written, else the message why none is.
QString BracingCADPreCheck(const BracingCADRequest& request, const QList<BracingCADItem>& items);
// The file's name in the folder: job, module, the item's part, extension.
QString BracingCADFileName(const BracingCADRequest& request, const BracingCADItem& item);
// The seven formats' filters joined by "|".
QString BracingCADFilter();
// An unwritable format, the pre-check, then every qualifying item in list
// order. The messages go to prompts.error and prompts.inform.
BracingCADOutcome RunBracingCADBatch(const BracingCADRequest& request, const QList<BracingCADItem>& items,
                                     const BracingCADPrompts& prompts, const BracingCADWriter& write);

// The report's drawing of the item (0-based) into a CAD file at path; an
// SVG or PDF file carries the title.
void WriteBracingCADDrawing(TReportRun& run, BracingModelView& view, BracingCadLayout layout, int item,
                            CADExportTypeSet format, const QString& path, const QString& title);
