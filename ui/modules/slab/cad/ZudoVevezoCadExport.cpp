/*
 * Exports slab sections to CAD files, one per slab, either for the current slab or for all of
 * them. SaveDidudiSectionsToCAD walks the model, leaves out slabs that fail their checks, settles
 * the file name with the user and calls WriteSection. Outcomes are gathered in the saved and
 * notSaved lists, from which the closing message is built. The small helpers give the format,
 * folder, file name and layer name.
 */
#include "ZudoVevezoCadExport.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "DidudiSlabDesign.h"
#include "DidudiSlabSketch.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskPaintBox.h"
#include "VeskFileUtils.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {

// Writes one slab's section; the reason when it could not.
QString WriteSection(const TDidudiCadExport& job, ZudoVevezoMemberClass& slab, const QString& path) {
  // Written beside the old file and moved over it whole: a failed write
  // keeps the old one.
  VeskCADDataClass cad(nullptr);
  cad.setFileName(path);
  cad.setExportClass(job.format);
  cad.setReverseY(true);
  cad.setLayer(cad.CreateAndAddLayer(DidudiCadLayerName(slab.markName())));
  TVeskCanvas fallback;
  // Without a canvas from the caller a local one serves, so the drawing routine has one to draw on
  // in either case.
  TVeskCanvas& canvas = job.canvas ? *job.canvas : fallback;
  TVeskRect rect;
  rect.Create(0, 0, job.pageWidth, job.pageHeight);
  try {
    // cad goes along with the canvas, and the file is written only once the drawing has ended
    // without an exception.
    DrawDidudiSlabDescription(canvas, rect, 0, slab, *job.settings, &cad);
    cad.SaveToFile();
  } catch (const EVeskException& e) {
    return e.message();
  }
  return {};
}
}  // namespace

// Tags from 1 and tags from 11 both count through the format list: 3 and 13 both give index 2. A
// tag without an entry, such as 0, gives DXF.
CADExportTypeSet DidudiCadFormatOfTag(int tag) {
  const int index = (tag > 10 ? tag - 10 : tag) - 1;
  const std::vector<CADExportTypeSet>& formats = CADExportFormats();
  return index >= 0 && index < int(formats.size()) ? formats[size_t(index)] : cet_DXF;
}

QString DidudiCadFolder(const QString& lastDataPath) {
  // The last folder wins, then the documents folder, then home; the closing slash matters since
  // the export appends the file name directly.
  QString folder = lastDataPath.trimmed();
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  folder = QDir::fromNativeSeparators(folder);
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString DidudiCadFileName(const QString& mark, CADExportTypeSet format) {
  return mark + QStringLiteral(" Didudi Section") + GetExportFileExtension(format);
}

QString DidudiCadLayerName(const QString& mark) {
  // Mark "S 1" becomes "Didudi_Section_S_1".
  QString name = QStringLiteral("Didudi Section ") + mark;
  return name.replace(u' ', u'_');
}

TDidudiCadResult SaveDidudiSectionsToCAD(const TDidudiCadExport& job) {
  TDidudiCadResult result;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(job.settings);
  auto tell = [&](const QString& message) {
    result.message = message;
    ShowMessageDialog(job.owner, &dimmer, message, job.helpKeyword);
  };
  // Without a model or settings the result comes back empty and no message is shown.
  if (!job.model || !job.settings) return result;
  if (!job.saveAll && (!job.current || !DidudiSlabFailsNothing(*job.current))) {
    tell(QStringLiteral("The current slab is not suitable, therefore unable to save as a CAD."));
    return result;
  }
  bool yesToAll = false;
  bool cancelled = false;
  // Why a write failed: the current slab's message names it.
  QString writeFailure;
  // Members count from 1; a cancel lets the slab at hand finish its bookkeeping before the loop
  // ends.
  for (int i = 1; i <= job.model->numberOfMembers() && !cancelled; ++i) {
    auto* slab = dynamic_cast<ZudoVevezoMemberClass*>(job.model->GetMember(i));
    if (!slab || (!job.saveAll && slab != job.current)) continue;
    const QString mark = slab->markName();
    // Each slab's own design decides: a section of a slab that failed a
    // check is never drawn as if it passed.
    if (!DidudiSlabFailsNothing(*slab)) {
      result.notSaved << mark + QStringLiteral(" (not designed as adequate)");
      continue;
    }
    const QString fileName = DidudiCadFileName(mark, job.format);
    QString problem;
    if (!CheckFileName(fileName, QStringLiteral("File name for member ") + mark, problem)) {
      ShowMessageDialog(job.owner, &dimmer, problem, job.helpKeyword);
      result.notSaved << mark + QStringLiteral(" (not a valid file name)");
      continue;
    }
    QString path = job.folder + fileName;
    bool skip = false;
    // Asks until the path is free or may be overwritten. No with a new name takes that name; No
    // with the name of another existing file asks again about that file; No without a choice
    // repeats the question. Yes to all also silences it for the slabs that follow.
    while (QFile::exists(path) && !yesToAll) {
      const int answer = MessageDialogDimmed(
          job.owner, &dimmer,
          QStringLiteral("The file \"%1\" already exists. Do you wish to overwrite this file?").arg(path), VeskMsgDlgType::mtConfirmation,
          mbYes | mbNo | mbCancel | mbIgnore | mbYesToAll, job.helpKeyword);
      if (answer == mrYes) break;
      if (answer == mrYesToAll) {
        yesToAll = true;
        break;
      }
      if (answer == mrNo) {
        const QString chosen = job.chooseFile ? job.chooseFile(job.folder, path) : QString();
        if (!chosen.isEmpty() && !QFile::exists(chosen)) {
          path = chosen;
          break;
        }
        if (!chosen.isEmpty()) path = chosen;
        continue;
      }
      // Cancel ends the export, Ignore (or a closed box) skips this slab.
      skip = true;
      // The slab at hand is listed as not overwritten in either case; after a cancel, the marks
      // not reached get a reason of their own further down.
      cancelled = answer == mrCancel;
      break;
    }
    if (skip) {
      result.notSaved << mark + QStringLiteral(" (not overwritten)");
      continue;
    }
    const QString failure = WriteSection(job, *slab, path);
    if (failure.isEmpty()) {
      result.saved << path;
    } else {
      // A failed write does not end the export: the next slab is still tried.
      result.notSaved << mark + QStringLiteral(" (") + failure + u')';
      writeFailure = failure;
    }
  }
  // A mark left out by Cancel is not saved either.
  if (cancelled)
    for (int i = 1; i <= job.model->numberOfMembers(); ++i) {
      VeskMemberClass* m = job.model->GetMember(i);
      const QString mark = m->markName();
      // The blank and bracket after the mark keep S1 from matching the entry of S10.
      const bool listed = std::any_of(result.notSaved.cbegin(), result.notSaved.cend(),
                                      [&](const QString& s) { return s.startsWith(mark + QStringLiteral(" (")); });
      const bool saved = std::any_of(result.saved.cbegin(), result.saved.cend(), [&](const QString& p) {
        return p.endsWith(u'/' + DidudiCadFileName(mark, job.format));
      });
      if ((job.saveAll || m == job.current) && !listed && !saved) result.notSaved << mark + QStringLiteral(" (cancelled)");
    }

  // A single slab gets a short verdict, to which only a failed write adds its reason.
  if (!job.saveAll) {
    if (!result.saved.isEmpty())
      tell(QStringLiteral("Current Didudi Section has been saved."));
    else
      tell(QStringLiteral("Current Didudi Section has Not been saved.") +
           (writeFailure.isEmpty() ? QString() : u'\r' + writeFailure));
    return result;
  }
  QString message;
  if (result.notSaved.isEmpty()) {
    message = QStringLiteral("All marked Didudi Sections have been saved.");
  } else {
    message = result.saved.isEmpty() ? QStringLiteral("No marked Didudi Sections have been saved.")
                                     : QStringLiteral("Next marked Didudi Sections have been saved:");
    // If nothing was saved this loop adds no line, and the refusals follow the first sentence.
    for (const QString& p : result.saved) message += u'\r' + p;
    message += QStringLiteral("\r\rNext marked Didudi Sections have Not been saved:");
    for (const QString& s : result.notSaved) message += u'\r' + s;
  }
  tell(message);
  return result;
}

QStringList DidudiCadFilters() { return CADExportFilterList(); }
