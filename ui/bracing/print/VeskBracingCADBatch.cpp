/*
 * Turns a list of floors or planes into CAD files in the job's folder, one file for each item that
 * qualifies. BracingCADItemsOf copies what the batch needs out of the model, and
 * RunBracingCADBatch then works on those copies alone: format check, pre-check, then per item the
 * name, the path check, the overwrite question and the write. The drawing itself comes in as a
 * callback that gets a temporary path, so the final name is touched only by a rename.
 * WriteBracingCADDrawing draws one item and saves it to the path it is given.
 */
#include "VeskBracingCADBatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrinting.h"
#include "VeskCADData.h"
#include "VeskDrawingPlane.h"
#include "VeskFileUtils.h"

namespace {

bool IsPlaneLayout(const BracingCADRequest& request) { return request.layout == BracingCadLayout::PlaneLayout; }

QString Quoted(const QString& text) { return QStringLiteral("\"") + text + QStringLiteral("\""); }

// The item's own parts of its file name, each a single file-name component.
QStringList NameParts(const BracingCADRequest& request, const BracingCADItem& item) {
  // Both names are checked in each layout, though BracingCADFileName uses just one of them. The
  // order decides which bad name is reported first: the details layouts build the file name from
  // item.name, the others from CADFileName.
  switch (request.layout) {
    case BracingCadLayout::WallPanelDetails:
    case BracingCadLayout::WallStudDetails:
      return {item.name, item.CADFileName};
    default:
      return {item.CADFileName, item.name};
  }
}

// Whether every name part is a file name and the path stays in the folder.
bool CheckItemPath(const BracingCADRequest& request, const BracingCADItem& item, const QString& path,
                   QString& message) {
  const QString label = (IsPlaneLayout(request) ? QStringLiteral("File name for plane ")
                                                : QStringLiteral("File name for floor ")) +
                        item.name;
  // CheckFileName fills message itself, so the first bad part ends the check with its own words.
  for (const QString& part : NameParts(request, item))
    if (!CheckFileName(part, label, message)) return false;
  // Canonical paths have links and ".." resolved, so two spellings of one folder compare equal.
  // The result is empty for a folder that does not exist, which is why an empty one is refused
  // before comparing.
  const QString folder = QFileInfo(request.folder).canonicalFilePath();
  const QString target = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
  if (folder.isEmpty() || target != folder) {
    message = QStringLiteral("'") + QFileInfo(path).fileName() + QStringLiteral("' is not valid ") + label +
              QStringLiteral(".\nIt does not name a file in the job folder ") + Quoted(request.folder) +
              QStringLiteral(".");
    return false;
  }
  return true;
}

// A reason names the file the user asked for, never the temporary one it
// is written through.
QString NamingOnly(QString reason, const QString& temporary, const QString& path) {
  if (temporary.isEmpty()) return reason;
  // The full path goes first, so that it becomes path exactly as the caller spelled it. The second
  // replacement catches reasons that mention the bare file name without its folder.
  reason.replace(temporary, path);
  return reason.replace(QFileInfo(temporary).fileName(), QFileInfo(path).fileName());
}

// Written beside the old file and put in its place only when complete, so
// a failed write keeps the old file as it was.
bool WriteReplacing(const BracingCADItem& item, const QString& path, const BracingCADWriter& write,
                    QString& reason) {
  const QFileInfo info(path);
  // The temporary file keeps the suffix and sits in the target's own folder: "L1.dxf" is written
  // through ".L1-XXXXXX.dxf", with the X's filled in by Qt. Sharing the folder keeps the rename
  // below within one file system.
  QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() +
                           QStringLiteral("-XXXXXX.") + info.suffix());
  if (!temporary.open()) {
    reason = temporary.errorString();
    return false;
  }
  // The file stays on disk under its unique name until temporary is destroyed, so each early
  // return below also removes the half-written drawing. After a successful rename that name no
  // longer exists and nothing is left to remove.
  temporary.close();
  try {
    // The title comes from the final path, since the temporary name would otherwise end up inside
    // the drawing.
    write(item, temporary.fileName(), info.completeBaseName());
  } catch (const std::exception& e) {
    reason = NamingOnly(QString::fromUtf8(e.what()), temporary.fileName(), path);
    return false;
  }
  // A temporary file is private to its owner; the drawing keeps the old
  // file's rights, or a new file's usual ones.
  const QFileDevice::Permissions rights =
      info.exists() ? QFile::permissions(path)
                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  // The rights are set before the rename, so the drawing does not appear under its final name with
  // the temporary file's private ones.
  QFile::setPermissions(temporary.fileName(), rights);
  // On POSIX systems rename replaces an existing file in one step, so a reader sees either the old
  // drawing or the complete new one.
  if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

QList<BracingCADItem> BracingCADItemsOf(const VeskBracingModelClass& model, BracingCadLayout layout) {
  QList<BracingCADItem> items;
  if (layout == BracingCadLayout::PlaneLayout) {
    // The model counts planes and floors from 1, while item.index counts from 0, as
    // WriteBracingCADDrawing expects it.
    for (int i = 1; i <= model.numberOfDrawingPlanes(); ++i) {
      const VeskDrawingPlaneClass* plane = model.GetDrawingPlane(i);
      BracingCADItem item;
      item.index = i - 1;
      item.name = plane->name();
      item.CADFileName = plane->CADFileName();
      item.saveToCAD = plane->saveToCAD();
      item.hasContent = model.HasItemOnPlane(plane);
      // Current is decided by object identity, so two planes with equal names are not confused.
      item.current = plane == model.currentDrawingPlane();
      items << item;
    }
    return items;
  }
  for (int i = 1; i <= model.numberOfFloorData(); ++i) {
    const VeskBracingFloorDataClass* floor = model.GetFloorData(i);
    BracingCADItem item;
    item.index = i - 1;
    item.name = floor->name();
    item.CADFileName = floor->CADFileName();
    item.saveToCAD = floor->saveToCAD();
    item.hasContent = floor->hasWallData();
    // Only the details layouts can lack a drawing; a floor layout is drawn whatever its walls
    // carry.
    item.hasDrawing = layout == BracingCadLayout::WallPanelDetails  ? floor->hasWallWithBracing()
                      : layout == BracingCadLayout::WallStudDetails ? floor->hasWallWithStud()
                                                                    : true;
    item.current = floor == model.currentFloorData();
    items << item;
  }
  return items;
}

bool BracingCADQualifies(const BracingCADRequest& request, const BracingCADItem& item) {
  // The mark and a drawing are needed in both modes. Beyond that, a run over all items asks for
  // content, while a run for the current item takes it even when it is empty.
  if (!item.saveToCAD || !item.hasDrawing) return false;
  return request.all ? item.hasContent : item.current;
}

QString BracingCADPreCheck(const BracingCADRequest& request, const QList<BracingCADItem>& items) {
  const QString kind = IsPlaneLayout(request) ? QStringLiteral("plane") : QStringLiteral("floor");
  // hasDrawing is not asked here. A marked floor with walls but no studs passes this check for
  // WallStudDetails, is then skipped by BracingCADQualifies, and the closing message tells that
  // nothing was saved.
  for (const BracingCADItem& item : items)
    if (item.saveToCAD && (request.all ? item.hasContent : item.current)) return {};
  return request.all ? QStringLiteral("No ") + kind + QStringLiteral(" has been marked to be saved as CAD.")
                     : QStringLiteral("Current ") + kind + QStringLiteral(" is not marked to be saved as CAD.");
}

QString BracingCADFileName(const BracingCADRequest& request, const BracingCADItem& item) {
  QString part;
  switch (request.layout) {
    case BracingCadLayout::WallPanelDetails:
      part = item.name + QStringLiteral("_Wall_Panel_Details");
      break;
    case BracingCadLayout::WallStudDetails:
      part = item.name + QStringLiteral("_Wall_Stud_Details");
      break;
    default:
      part = item.CADFileName;
  }
  // The extension brings its own dot. Job "House", module "BRACING" and floor "Ground" give
  // "House_BRACING_Ground_Wall_Panel_Details" plus the extension for the panel details.
  return request.jobFileName + QStringLiteral("_") + request.module + QStringLiteral("_") + part +
         GetExportFileExtension(request.format);
}

QString BracingCADFilter() { return CADExportFilterList().join(u'|'); }

BracingCADOutcome RunBracingCADBatch(const BracingCADRequest& request, const QList<BracingCADItem>& items,
                                     const BracingCADPrompts& prompts, const BracingCADWriter& write) {
  BracingCADOutcome outcome;
  // The message is kept in outcome even when no inform callback is set, so a caller without a
  // window can still read it.
  const auto inform = [&](const QString& message) {
    outcome.message = message;
    if (prompts.inform) prompts.inform(message);
  };
  if (!CADExportAvailable(request.format)) {
    inform(GetExportFileExtension(request.format).mid(1).toUpper() + QStringLiteral(": format not available"));
    return outcome;
  }
  if (const QString check = BracingCADPreCheck(request, items); !check.isEmpty()) {
    inform(check);
    return outcome;
  }
  const QString extension = GetExportFileExtension(request.format);
  // These outlive the single item: yesToAll silences the question for the rest of the run,
  // cancelled ends it, and unwritten records that at least one qualifying item was not written,
  // which changes the closing message.
  bool yesToAll = false, unwritten = false, cancelled = false;
  for (const BracingCADItem& item : items) {
    if (cancelled) break;
    if (!BracingCADQualifies(request, item)) continue;
    QString path = QDir(request.folder).filePath(BracingCADFileName(request, item));
    QString message;
    if (!CheckItemPath(request, item, path, message)) {
      // Skipped like Ignore: the closing message must not claim it saved.
      if (prompts.error) prompts.error(message);
      unwritten = true;
      continue;
    }
    bool writeIt = true;
    // The loop ends when the path is free, when overwriting is allowed or when the item is given
    // up. A newly chosen path goes through the same test, so picking another existing file raises
    // the question again for that file.
    while (QFileInfo::exists(path) && !yesToAll) {
      const QString question = QStringLiteral("The file ") + Quoted(path) +
                               QStringLiteral(" already exists. Do you wish to overwrite this file?");
      // Without an ask callback an existing file counts as Cancel, so nothing is overwritten
      // unasked.
      const BracingCADAnswer answer = prompts.ask ? prompts.ask(question) : BracingCADAnswer::Cancel;
      if (answer == BracingCADAnswer::Yes) break;
      if (answer == BracingCADAnswer::YesToAll) {
        yesToAll = true;
        break;
      }
      // Ignore gives up this item only; Cancel also stops the items after it. Files saved earlier
      // stay, and the closing message still lists them.
      if (answer == BracingCADAnswer::Cancel || answer == BracingCADAnswer::Ignore) {
        writeIt = false;
        cancelled = answer == BracingCADAnswer::Cancel;
        break;
      }
      // Only No gets this far, and it means saving under another name.
      const QString chosen = prompts.saveAs ? prompts.saveAs(BracingCADFilter(), extension.mid(1), request.folder, path)
                                            : QString();
      // A cancelled save dialog returns to the question with the path unchanged, so the user can
      // still choose Yes or Ignore.
      if (chosen.isEmpty()) continue;
      path = chosen;
      if (!QFileInfo::exists(path)) break;
    }
    if (!writeIt) {
      unwritten = true;
      continue;
    }
    QString reason;
    // A failed write does not end the batch; the next item is still tried.
    if (!WriteReplacing(item, path, write, reason)) {
      // The writer's own words name the file already.
      if (prompts.error)
        prompts.error(reason.contains(Quoted(path))
                          ? reason
                          : QStringLiteral("Cannot write file ") + Quoted(path) + QStringLiteral("\n") + reason);
      unwritten = true;
      continue;
    }
    // This is the path really written, which may be the one chosen in the save dialog.
    outcome.saved << path;
  }
  const QString kind = IsPlaneLayout(request) ? QStringLiteral("plane") : QStringLiteral("floor");
  // With three marked floors, all written gives "All marked", one ignored gives "Next marked" with
  // the two paths, and none written gives "No marked". An empty list is possible with unwritten
  // still false, when no item qualified, so the first test asks for both.
  if (request.all) {
    // Nothing written is never reported as all saved.
    // Where the files went follows every message that names some.
    if (!unwritten && !outcome.saved.isEmpty())
      inform(QStringLiteral("All marked ") + kind + QStringLiteral("s have been saved.") + QStringLiteral("\r") +
             outcome.saved.join(u'\r'));
    else if (outcome.saved.isEmpty())
      inform(QStringLiteral("No marked ") + kind + QStringLiteral(" have been saved."));
    else
      inform(QStringLiteral("Next marked ") + kind + QStringLiteral("s have been saved:") + QStringLiteral("\r") +
             outcome.saved.join(u'\r'));
  } else {
    inform(QStringLiteral("Current ") + kind +
           (outcome.saved.isEmpty() ? QStringLiteral(" has Not been saved.")
                                    : QStringLiteral(" has been saved.") + QStringLiteral("\r") + outcome.saved.join(u'\r')));
  }
  return outcome;
}

void WriteBracingCADDrawing(TReportRun& run, BracingModelView& view, BracingCadLayout layout, int item,
                            CADExportTypeSet format, const QString& path, const QString& title) {
  VeskCADDataClass cad(nullptr);
  DrawBracingDrawing(run, view, layout, item, false, &cad);
  // Path, title and format have to be set before SaveToFile, which takes no arguments and writes
  // from what cad holds.
  cad.setFileName(path);
  cad.setTitle(title);
  cad.setExportClass(format);
  cad.SaveToFile();
}
