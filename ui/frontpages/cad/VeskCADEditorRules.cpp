/*
 * Supplies the CAD editor's save formats, size and scale sums, and DXF entity texts as free
 * functions. The save table is built once from the converter's answer, and the name, text and
 * message functions work on its entries. The numeric functions are independent of each other and
 * replace zero or non-finite input with a usable result. CADEntitySources stands apart: it walks a
 * DXF file pair by pair and keeps its state in local variables.
 */
#include "VeskCADEditorRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "VeskCADData.h"

QList<CADSaveEntry> MakeCADSaveEntries(const QString& laterDXFWhyNot) {
  using F = CADSaveFormat;
  // Written here unless whyNot says why not.
  const auto entry = [](F format, const char* description, QStringList extensions, bool raster,
                        const QString& whyNot = QString()) {
    // The values follow the field order of CADSaveEntry, so the two must change together.
    // Availability comes from whyNot being empty, so an entry cannot be both available and
    // refused.
    return CADSaveEntry{format, QString::fromLatin1(description), std::move(extensions), whyNot.isEmpty(), raster, whyNot};
  };
  const auto one = [](const char* extension) { return QStringList{QString::fromLatin1(extension)}; };
  const QString dwg = QStringLiteral("no library here reads or writes DWG files");
  // DWG has no writer on this system; DXF 2004 and 2007 need the converter.
  return {
      entry(F::BMP, "Bitmaps (*.bmp)", one(".bmp"), true),
      entry(F::JPEG, "JPEG images (*.jpg)", {QStringLiteral(".jpg"), QStringLiteral(".jpeg")}, true),
      entry(F::EMF, "Metafiles (*.emf)", one(".emf"), true),
      entry(F::WMF, "Metafiles (*.wmf)", one(".wmf"), true),
      entry(F::PNG, "PNG (*.png)", one(".png"), true),
      entry(F::SVG, "SVG (*.svg)", one(".svg"), false),
      entry(F::CGM, "CGM (*.cgm)", one(".cgm"), false),
      entry(F::PDF, "PDF (*.pdf)", one(".pdf"), false),
      entry(F::HPGL, "HPGL (*.plt)", one(".plt"), false),
      entry(F::SWF, "SWF (*.swf)", one(".swf"), false),
      entry(F::DXF2000, "DXF 2000 (*.dxf)", one(".dxf"), false),
      entry(F::DXF2004, "DXF 2004 (*.dxf)", one(".dxf"), false, laterDXFWhyNot),
      entry(F::DXF2007, "DXF 2007 (*.dxf)", one(".dxf"), false, laterDXFWhyNot),
      entry(F::DWG2000, "DWG 2000 (*.dwg)", one(".dwg"), false, dwg),
      entry(F::DWG2004, "DWG 2004 (*.dwg)", one(".dwg"), false, dwg),
  };
}

const QList<CADSaveEntry>& CADSaveEntries() {
  static const QList<CADSaveEntry> entries = [] {
    QString whyNot;
    // The return value is not needed: an entry counts as available when whyNot stays empty. The
    // answer is kept for the life of the program, so a converter installed later is not noticed.
    DXFLaterVersionsAvailable(&whyNot);
    return MakeCADSaveEntries(whyNot);
  }();
  return entries;
}

// The pointer leads into the static list and stays valid; it is null for a format without an
// entry.
const CADSaveEntry* CADSaveEntryOf(CADSaveFormat format) {
  for (const CADSaveEntry& e : CADSaveEntries())
    if (e.format == format) return &e;
  return nullptr;
}

QString CADSaveFilterText(const CADSaveEntry& entry) {
  return entry.available ? entry.description
                         : entry.description + QStringLiteral(" - not available on this system");
}

QString CADSaveNotAvailableMessage(const CADSaveEntry& entry) {
  // Cuts the pattern off: "DXF 2004 (*.dxf)" becomes "DXF 2004".
  const QString name = entry.description.left(entry.description.indexOf(QLatin1String(" (")));
  const bool dwg = entry.format == CADSaveFormat::DWG2000 || entry.format == CADSaveFormat::DWG2004;
  // All three texts go in with one arg call, so a percent sign with a digit inside whyNot is not
  // taken for a placeholder.
  return QStringLiteral("%1 is not available on this system: %2. Drawings can be saved in %3.")
      .arg(name, entry.whyNot,
           dwg ? QStringLiteral("every other format of the list, DXF among them")
               : QStringLiteral("DXF 2000, which every program that reads %1 reads too").arg(name));
}

// The three DXF formats share one writer format; CADDXFVersionOf tells them apart.
std::optional<CADExportTypeSet> CADExportFormatOf(CADSaveFormat format) {
  switch (format) {
    case CADSaveFormat::SVG: return cet_SVG;
    case CADSaveFormat::CGM: return cet_CGM;
    case CADSaveFormat::PDF: return cet_PDF;
    case CADSaveFormat::HPGL: return cet_HPGL;
    case CADSaveFormat::SWF: return cet_SWF;
    case CADSaveFormat::DXF2000:
    case CADSaveFormat::DXF2004:
    case CADSaveFormat::DXF2007: return cet_DXF;
    case CADSaveFormat::DWG2000:
    case CADSaveFormat::DWG2004: return cet_DWG;
    default: return std::nullopt;
  }
}

std::optional<TVeskDXFVersion> CADDXFVersionOf(CADSaveFormat format) {
  switch (format) {
    case CADSaveFormat::DXF2000: return TVeskDXFVersion::R2000;
    case CADSaveFormat::DXF2004: return TVeskDXFVersion::R2004;
    case CADSaveFormat::DXF2007: return TVeskDXFVersion::R2007;
    default: return std::nullopt;
  }
}

// Only the part after the last dot is compared: for PDF, "plan.v2" becomes "plan.v2.pdf" and
// "plan.PDF" stays. The first extension is the one appended, so an entry needs at least one.
QString CADSaveFileName(const QString& typed, const CADSaveEntry& entry) {
  const QString suffix = QStringLiteral(".") + QFileInfo(typed).suffix();
  for (const QString& e : entry.extensions)
    if (suffix.compare(e, Qt::CaseInsensitive) == 0) return typed;
  return typed + entry.extensions.first();
}

// On a 1920 by 1080 screen a 200 by 100 drawing gives 1920 by 960, and a 50 by 100 one gives 540
// by 1080. A width or height of 0 counts as square, and a very thin drawing keeps at least 1
// pixel.
QSize CADRasterSize(const QSizeF& drawing, const QSize& screen) {
  const double w = drawing.width(), h = drawing.height();
  double aspect = h > 0 && std::isfinite(w / h) ? w / h : 1.0;
  if (aspect <= 0) aspect = 1.0;
  if (aspect <= 1) return QSize(qMax(1, int(std::lround(screen.height() * aspect))), screen.height());
  return QSize(screen.width(), qMax(1, int(std::lround(screen.width() / aspect))));
}

QList<QLineF> CADGridLines(double width, double height, int columns) {
  QList<QLineF> lines;
  // Written as !(width > 0) so that NaN is turned away too.
  if (columns <= 0 || !(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return lines;
  // Width 100 over 3 columns gives a step of 33, so lines at 0, 33, 66 and 99; rows use the same
  // step. The minimum of 1 keeps the loops from running forever when the quotient rounds to 0.
  const double step = std::max(1.0, double(std::lround(width / columns)));
  for (double x = 0; x <= width; x += step) lines.append(QLineF(x, 0, x, height));
  for (double y = 0; y <= height; y += step) lines.append(QLineF(0, y, width, y));
  return lines;
}

double CADOneToOnePixelsPerUnit(const TVeskCADDrawing* drawing, double printerDpi) {
  if (!drawing || !std::isfinite(printerDpi) || printerDpi <= 0) return 1;
  // There are 25.4 millimetres to the inch: at 254 dpi a drawing in millimetres gets 10 pixels per
  // unit.
  const double perUnit = printerDpi / 25.4 * drawing->MillimetresPerUnit();
  return std::isfinite(perUnit) && perUnit > 0 ? perUnit : 1;
}

QString CADQualityHint() {
  return QStringLiteral("The PDF keeps the drawing's lines and texts as vectors: the quality changes nothing here.");
}

double CADQualityOfPosition(int position) {
  return 1.0 / qBound(kCADQualityLow, position, kCADQualityHigh);
}

// Reverses CADQualityOfPosition: 0.025 gives 40, while 1.0 gives 1 and is raised to 2.
int CADQualityPosition(double quality) {
  if (!std::isfinite(quality) || quality <= 0) return kCADQualityDefault;
  const double position = std::round(1.0 / quality);
  if (!std::isfinite(position)) return kCADQualityDefault;
  // Bounded while still a double, since converting one beyond the int range is undefined.
  return int(qBound(double(kCADQualityLow), position, double(kCADQualityHigh)));
}

QHash<int, QStringList> CADEntitySources(const QString& fileName, QString& refusal) {
  QHash<int, QStringList> sources;
  refusal.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    refusal = QStringLiteral("The file \"%1\" cannot be read: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
    return sources;
  }
  // Checked before readAll, so an oversized file is never loaded.
  if (file.size() > kCADSourceLimit) {
    refusal = QStringLiteral("The file \"%1\" is too large to show its text here (over %2 MB).")
                  .arg(QDir::toNativeSeparators(fileName))
                  .arg(kCADSourceLimit / (1024 * 1024));
    return sources;
  }
  // A drawing of the newer versions is UTF-8, an older one a code page.
  const QByteArray bytes = file.readAll();
  QString text = QString::fromUtf8(bytes);
  // Bytes that are not valid UTF-8 decode to the replacement character; Latin-1 then takes each
  // byte as one character and cannot fail.
  if (text.contains(QChar::ReplacementCharacter)) text = QString::fromLatin1(bytes);
  QStringList lines = text.split(u'\n');
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  bool inEntities = false;  // the ENTITIES and BLOCKS sections
  QStringList record;
  int handle = -1;
  bool open = false, sequence = false;  // an entity read; a polyline's vertices up to SEQEND
  // Stores the entity being read and clears the state for the next. One without a handle is
  // dropped, and a repeated handle replaces the earlier text.
  const auto flush = [&] {
    if (open && handle >= 0) sources.insert(handle, record);
    record.clear();
    handle = -1;
    open = sequence = false;
  };
  // A DXF file alternates group code and value lines, so the walk goes in twos; a last line
  // without a partner is ignored.
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
    const QString code = lines[i].trimmed(), value = lines[i + 1].trimmed();
    if (code == u"0") {
      if (open && sequence && (value == u"VERTEX" || value == u"SEQEND")) {
        // Group 0 normally ends an entity, but vertices stay with their polyline. After SEQEND the
        // next group 0 closes it.
        sequence = value != u"SEQEND";
      } else {
        flush();
        if (value == u"ENDSEC" || value == u"EOF") inEntities = false;
        else if (inEntities && value != u"SECTION" && value != u"BLOCK" && value != u"ENDBLK")
          open = true, sequence = value == u"POLYLINE";
      }
    } else if (!open && code == u"2" && (value == u"ENTITIES" || value == u"BLOCKS")) {
      // Reached only while no entity is open, so a group 2 inside an entity, such as the block
      // name of an INSERT, does not count as a section name.
      inEntities = true;
    }
    if (!open) continue;
    // Lines go in by twos, so kCADSourceLines must be even for the equality test to be met. The
    // notice then takes the size past the limit, and nothing more is added.
    if (record.size() < kCADSourceLines) record << lines[i] << lines[i + 1];
    else if (record.size() == kCADSourceLines) record << QStringLiteral("(more lines not shown)");
    // The entity's own handle; its vertices' handles are theirs.
    if (code == u"5" && handle < 0) {
      bool ok = false;
      // Handles are hexadecimal: "1F" becomes 31. One too large for an int fails the conversion
      // and is not taken.
      const int h = value.toInt(&ok, 16);
      if (ok && h >= 0) handle = h;
    }
  }
  // Keeps the last entity when the file stops without a closing ENDSEC or EOF.
  flush();
  return sources;
}
