#include "VeskPDFPageRules.h"

#include <QDir>
#include <QFileInfo>

#include "VeskNumberEntry.h"

namespace {
bool ReadPageNumber(const QString& text, int& page) {
  bool ok = false;
  // Digits only: "+3", "3.0" and "1e1" are not page numbers.
  for (QChar c : text)
    if (!c.isDigit() || c.unicode() > 127) return false;
  page = text.toInt(&ok);
  return ok && !text.isEmpty();
}
}  // namespace

bool ReadPDFPageRange(const QString& text, int pageCount, QList<int>& pages, QString& message) {
  QString range = text;
  range.remove(QLatin1Char(' '));
  const auto refuse = [&] {
    message = pageCount > 0
                  ? QStringLiteral("The page range \"%1\" is not valid: pages must be between 1 and %2, single or "
                                   "from-to, separated by commas (Ex: 2-6,4,8).")
                        .arg(text)
                        .arg(pageCount)
                  : QStringLiteral("The page range \"%1\" cannot be used: the document has no pages.").arg(text);
    return false;
  };
  if (range.isEmpty() || pageCount < 1) return refuse();
  QList<int> result;
  for (const QString& part : range.split(QLatin1Char(','))) {
    const QStringList ends = part.split(QLatin1Char('-'));
    int from = 0, to = 0;
    if (ends.size() == 1) {
      if (!ReadPageNumber(ends[0], from)) return refuse();
      to = from;
    } else if (ends.size() == 2) {
      if (!ReadPageNumber(ends[0], from) || !ReadPageNumber(ends[1], to) || to < from) return refuse();
    } else {
      return refuse();
    }
    if (from < 1 || to > pageCount) return refuse();
    for (int p = from; p <= to; ++p) result.append(p);
  }
  pages = result;
  return true;
}

bool ReadPDFMoveIncrement(const QString& text, int pageCount, int& increment, QString& message) {
  const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Page move increment"), 1,
                                                        qMax(1, pageCount), true);
  double value = 0;
  if (!rule.Read(text, value)) {
    message = rule.message;
    return false;
  }
  increment = int(value);
  return true;
}

PDFFrameEnabling PDFFrameEnablingOf(const PDFFrameState& s) {
  PDFFrameEnabling e;
  const bool loaded = s.hasFile && s.pageCount > 0;
  e.save = e.saveAs = s.hasFile;
  e.print = e.pageBox = e.append = e.insert = e.remove = loaded;
  e.first = e.previous = e.moveTop = loaded && s.pageNumber > 1;
  e.next = e.last = e.moveBottom = loaded && s.pageNumber < s.pageCount;
  e.moveUp = PDFMoveUpTarget(s) > 0;
  e.moveDown = PDFMoveDownTarget(s) > 0;
  return e;
}

int PDFMoveUpTarget(const PDFFrameState& s) {
  const bool ok = s.hasFile && s.pageCount > 0 && s.pageNumber > 1 && s.increment >= 1 && s.increment < s.pageNumber;
  return ok ? s.pageNumber - s.increment : 0;
}

int PDFMoveDownTarget(const PDFFrameState& s) {
  const bool ok = s.hasFile && s.pageCount > 0 && s.pageNumber < s.pageCount && s.increment >= 1 &&
                  s.pageNumber + s.increment <= s.pageCount;
  return ok ? s.pageNumber + s.increment : 0;
}

bool PDFCopyPages(PDFCopyRange range, int sourcePageCount, int sourcePageNumber, const QString& typed,
                  QList<int>& pages, QString& message) {
  switch (range) {
    case PDFCopyRange::All:
      return ReadPDFPageRange(QStringLiteral("1-%1").arg(sourcePageCount), sourcePageCount, pages, message);
    case PDFCopyRange::CurrentPage:
      return ReadPDFPageRange(QString::number(sourcePageNumber), sourcePageCount, pages, message);
    case PDFCopyRange::PageRange: return ReadPDFPageRange(typed, sourcePageCount, pages, message);
  }
  return false;
}

bool SamePDFFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const auto full = [](const QString& name) { return QDir::cleanPath(QFileInfo(name).absoluteFilePath()); };
  return full(a).compare(full(b), Qt::CaseInsensitive) == 0;
}

QString PDFShownPagesRefusal(const QString& fileName, int pages, int shown, const QStringList& complaints) {
  if (pages == shown) return {};
  const QString why = complaints.isEmpty() ? QStringLiteral("no reason given") : complaints.join(QStringLiteral("; "));
  return QStringLiteral("The PDF file \"%1\" cannot be shown whole: it holds %2 pages, of which poppler reads %3, "
                        "refusing it (%4). Pages it cannot read show blank; the file is left as it is.")
      .arg(fileName)
      .arg(pages)
      .arg(shown)
      .arg(why);
}

QString PDFOpenedFileRefusal() {
  return QStringLiteral("Selected file is already opened.\nPlease select another file.");
}

QString PDFOverwriteRefusal() {
  return QStringLiteral("Selected file is opened and cannot be overwritten.\nPlease select another file name.");
}

bool PDFPagesCanBeCopied(const QString& leftFile, const QString& rightFile) {
  return !leftFile.isEmpty() && !rightFile.isEmpty() && QFileInfo::exists(leftFile) &&
         QFileInfo::exists(rightFile) && !SamePDFFile(leftFile, rightFile);
}
