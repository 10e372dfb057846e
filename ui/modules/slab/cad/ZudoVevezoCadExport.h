#pragma once
// Saving slab sections as CAD files, without widgets: the target folder,
// each slab's file name and layer, the overwrite question with its five
// answers, and the closing message naming what was and was not saved.
#include <QString>
#include <QStringList>

#include <functional>

#include "VeskCADData.h"

class QObject;
class TVeskCanvas;
class VeskSystemDataClass;
class ZudoVevezoMemberClass;
class ZudoVevezoModelClass;

// The format of a "To CAD" item's tag (1 to 7 for all slabs, 11 to 17 for
// the current one); any other tag is DXF.
CADExportTypeSet DidudiCadFormatOfTag(int tag);
// The folder the sections go into: the last data folder, or the user's
// documents folder when there is none (never the program's folder).
QString DidudiCadFolder(const QString& lastDataPath);
// "Slab 1 Didudi Section.dxf".
QString DidudiCadFileName(const QString& mark, CADExportTypeSet format);
// The save dialog's filters of the seven formats, in menu order.
QStringList DidudiCadFilters();
// "Didudi Section Slab_1".
QString DidudiCadLayerName(const QString& mark);

struct TDidudiCadExport {
  ZudoVevezoModelClass* model = nullptr;
  ZudoVevezoMemberClass* current = nullptr;
  VeskSystemDataClass* settings = nullptr;
  QObject* owner = nullptr;
  QString helpKeyword;
  bool saveAll = false;
  CADExportTypeSet format = cet_DXF;
  QString folder;
  // Measuring canvas of the drawing, set to the printer's resolution.
  TVeskCanvas* canvas = nullptr;
  // The page the sketch is laid out on, in canvas units.
  int pageWidth = 0;
  int pageHeight = 0;
  // "No" to the overwrite question: another file for the proposed one;
  // empty when the user cancelled.
  std::function<QString(const QString& folder, const QString& proposed)> chooseFile;
};

// What the export did; message is the closing message shown.
struct TDidudiCadResult {
  QStringList saved;
  QStringList notSaved;  // the marks skipped, with why
  QString message;
};

// Exports and tells the closing message (or the refusal of a current slab
// that did not pass).
TDidudiCadResult SaveDidudiSectionsToCAD(const TDidudiCadExport& job);
