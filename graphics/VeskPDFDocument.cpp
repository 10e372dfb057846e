#include "VeskPDFDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "VeskPdfEngine.h"

namespace {
// The module's entry, looked for once: beside the executable, then where
// the build put it. The module stays loaded for the run.
VeskOpenPdfFileFunction PdfModuleEntry() {
  static const VeskOpenPdfFileFunction entry = [] {
    QStringList places = {QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kVeskPdfModuleName))};
#ifdef ZURI_PDF_MODULE_PATH
    places << QStringLiteral(ZURI_PDF_MODULE_PATH);
#endif
    for (const QString& place : places) {
      if (!QFileInfo::exists(place)) continue;
      QLibrary module(place);
      if (auto f = reinterpret_cast<VeskOpenPdfFileFunction>(module.resolve(kVeskOpenPdfFileEntry))) return f;
    }
    return VeskOpenPdfFileFunction(nullptr);
  }();
  return entry;
}
}  // namespace

TVeskPDFDocument::TVeskPDFDocument() = default;
TVeskPDFDocument::~TVeskPDFDocument() = default;

bool TVeskPDFDocument::LoadFromFile(const QString& fileName) {
  p_Document.reset();
  if (const VeskOpenPdfFileFunction open = PdfModuleEntry()) p_Document.reset(open(fileName));
  return p_Document != nullptr;
}

void TVeskPDFDocument::Close() { p_Document.reset(); }

int TVeskPDFDocument::pageCount() const { return p_Document ? p_Document->pageCount() : 0; }

QImage TVeskPDFDocument::RenderPage(int pageIndex, double dpi) const {
  if (!p_Document || pageIndex < 0 || pageIndex >= pageCount()) return {};
  return p_Document->RenderPage(pageIndex, dpi);
}

QList<TVeskPDFDocument::Hit> TVeskPDFDocument::Search(const QString& text) const { return Search(text, false, false); }

QList<TVeskPDFDocument::Hit> TVeskPDFDocument::Search(const QString& text, bool caseSensitive, bool wholeWords) const {
  QList<Hit> hits;
  if (!p_Document || text.isEmpty()) return hits;
  for (const IVeskPdfFile::Hit& h : p_Document->Search(text, caseSensitive, wholeWords)) hits.append({h.Page, h.Rect});
  return hits;
}
