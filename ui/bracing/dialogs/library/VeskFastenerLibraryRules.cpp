/*
 * Supplies the decisions and pictures the fastener dialogs need, working on the library and model
 * and leaving the widgets alone. The refusal functions return a message, or an empty string to
 * accept, and hand the edited item to the uniqueness check beside its new text. Labels pass
 * through StoredFastenerLabel before they are compared, so the check sees what will be kept. The
 * picture functions report failure as a null QImage, so a caller tests the result instead of
 * catching exceptions.
 */
#include "VeskFastenerLibraryRules.h"

#include <QPainter>

#include "BracingItemViews.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"
#include "VeskExceptions.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModelInterface.h"

namespace {
constexpr int kStoredLabelLength = 4;
}

// Both tests use the trimmed text: a name of blanks counts as empty, and " A " is looked up, and
// quoted in the message, as "A".
QString FastenerGroupNameRefusal(const VeskBracingCommonDataCollectionClass& library,
                                 const VeskBracingFastenerGroupClass* group, const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("Group name can not be empty.");
  if (library.FastenerGroupNameAlreadyExists(name, group))
    return QStringLiteral("Group name \"") + name + QStringLiteral("\" already exists.");
  return QString();
}

QString FastenerNameRefusal(const VeskBracingFastenerGroupClass& group, const VeskBracingFastenerClass* fastener,
                            const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("Fastener name can not be empty.");
  if (group.FastenerNameAlreadyExists(name, fastener))
    return QStringLiteral("Fastener name \"") + name + QStringLiteral("\" already exists.");
  return QString();
}

QString StoredFastenerLabel(const QString& text) { return text.trimmed().left(kStoredLabelLength); }

QString FastenerLabelRefusal(const VeskBracingCommonDataCollectionClass& library,
                             const VeskBracingFastenerClass* fastener, const QString& text) {
  // Tested as it will be stored: "ABCD1" and "ABCD2" both store "ABCD".
  const QString label = StoredFastenerLabel(text);
  // A label of blanks is stored empty and is accepted without asking the library.
  if (label.isEmpty() || !library.FastenerLabelNameAlreadyExists(label, fastener)) return QString();
  return QStringLiteral("Fastener label name \"") + label + QStringLiteral("\" already exists.");
}

QColor FastenerCapacityColor(double capacity, double tieDownForce) {
  // The comparison is strict: a capacity of 12 against a force of 12 is black, 11.9 is red.
  return capacity < tieDownForce ? QColor(Qt::red) : QColor(Qt::black);
}

VeskBracingFastenerGroupClass* CopyFastenerGroup(VeskBracingCommonDataCollectionClass& library,
                                                 VeskBracingFastenerGroupClass& source) {
  VeskBracingFastenerGroupClass* copy = library.CreateAndAddFastenerGroup();
  source.PastePropertiesTo(copy, false);
  return copy;
}

QList<VeskBracingFastenerClass*> UsedFasteners(const VeskBracingCommonDataCollectionClass& library,
                                               const IVeskBracingModel& model) {
  QList<VeskBracingFastenerClass*> used;
  // Groups and fasteners are numbered from 1, so both loops include the count itself.
  for (int g = 1; g <= library.numberOfFastenerGroups(); ++g) {
    const VeskBracingFastenerGroupClass* group = library.GetFastenerGroup(g);
    for (int f = 1; f <= group->numberOfFasteners(); ++f)
      if (model.FastenerIsUsed(group->GetFastener(f))) used.append(group->GetFastener(f));
  }
  return used;
}

QImage FastenerGroupPicture(const VeskBracingFastenerGroupClass& group, VeskSystemDataClass* settings) {
  return bracing_library_editing::LoadLibraryPicture(group.pictureFilePath(), settings);
}

QImage FastenerGroupCADPicture(const VeskBracingFastenerGroupClass& group, VeskSystemDataClass* settings, QSize size) {
  const QString file = bracing_library_editing::ResolvedPicturePath(group.CADFileName(), settings);
  if (!IsReadableLibraryFile(file) || size.width() <= 0 || size.height() <= 0) return QImage();
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  // QImage shares its pixels until one side is written to, so this keeps the white state for the
  // comparison at the end.
  const QImage blank = picture;
  QPainter painter(&picture);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  try {
    // The far corner is the last pixel: a size of 200 by 100 gives 0, 0, 199, 99.
    DrawPictureFile(canvas, TRect{0, 0, size.width() - 1, size.height() - 1}, file);
  } catch (const EVeskException&) {
    canvas.Detach();
    return QImage();
  }
  canvas.Detach();
  painter.end();
  // A file of no drawing kind read here draws nothing: no picture either.
  return picture == blank ? QImage() : picture;
}

QString FastenerGroupCADFilter() {
  return QStringLiteral(
      "AutoCAD\u00ae DXF (*.dxf);;AutoCAD\u00ae DWG (*.dwg);;HPGL/2 (*.plt);;Adobe\u00ae Portable Document Format "
      "(*.pdf);;Computer Graphics Metafile (*.cgm);;Scalable Vector Graphics (*.svg);;SWF Flash (*.swf)");
}
