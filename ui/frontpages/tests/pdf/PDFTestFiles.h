#pragma once
// Small PDF files for the PDF editor's tests, written with Qt's PDF writer:
// each page reads "<label> page N", and the pages are read back through
// poppler as the editor's viewer reads them.
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <poppler/qt6/poppler-qt6.h>

#include "WidgetTestApp.h"

#include <memory>

// pages of A4 portrait, page 1 of firstSize when given.
inline void WriteTestPdf(const QString& fileName, int pages, const QString& label = QStringLiteral("Doc"),
                         const QPageSize& firstSize = QPageSize(QPageSize::A4)) {
  // The page texts need fonts, which need the application: a test run
  // alone has made none yet.
  WidgetTestApp();
  QPdfWriter writer(fileName);
  writer.setPageSize(firstSize);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter(&writer);
  for (int p = 1; p <= pages; ++p) {
    if (p > 1) {
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.newPage();
    }
    QFont font = painter.font();
    font.setPointSize(20);
    painter.setFont(font);
    painter.drawText(QPointF(800, 1200), QStringLiteral("%1 page %2").arg(label).arg(p));
  }
}

// The first line of text of every page, as poppler reads it.
inline QStringList PdfPageTexts(const QString& fileName) {
  QStringList texts;
  const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
  if (!doc) return {QStringLiteral("<unreadable>")};
  for (int i = 0; i < doc->numPages(); ++i) texts << doc->page(i)->text(QRectF()).trimmed();
  return texts;
}

// Page sizes in points, as poppler reads them.
inline QList<QSizeF> PdfPageSizes(const QString& fileName) {
  QList<QSizeF> sizes;
  const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
  if (doc)
    for (int i = 0; i < doc->numPages(); ++i) sizes << doc->page(i)->pageSizeF();
  return sizes;
}

// The texts of the given pages of a file written by WriteTestPdf.
inline QStringList PdfPageLabels(const QString& label, std::initializer_list<int> pages) {
  QStringList texts;
  for (int p : pages) texts << QStringLiteral("%1 page %2").arg(label).arg(p);
  return texts;
}

inline QByteArray FileBytes(const QString& fileName) {
  QFile f(fileName);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF of the objects' bodies (numbered from 1, the first the catalogue)
// with its cross-reference table, written object by object.
inline void WritePdfObjects(const QString& fileName, const QList<QByteArray>& bodies) {
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> offsets;
  for (const QByteArray& body : bodies) {
    offsets << pdf.size();
    pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  const QByteArray size = QByteArray::number(offsets.size() + 1);
  pdf += "xref\n0 " + size + "\n0000000000 65535 f \n";
  for (qsizetype at : offsets) pdf += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + size + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  QFile out(fileName);
  if (out.open(QIODevice::WriteOnly)) out.write(pdf);
}

// A PDF of one A4 page whose page tree nests depth levels of page nodes,
// each the only child of the one above.
inline void WriteNestedPageTreePdf(const QString& fileName, int depth) {
  QList<QByteArray> bodies{"<< /Type /Catalog /Pages 2 0 R >>"};
  for (int level = 0; level < depth; ++level)
    bodies << "<< /Type /Pages /Kids [" + QByteArray::number(level + 3) + " 0 R] /Count 1 >>";
  bodies << "<< /Type /Page /MediaBox [0 0 595 842] >>";
  WritePdfObjects(fileName, bodies);
}

// A PDF of one empty page of side by side points, as small as a PDF can be.
inline void WriteSquarePagePdf(const QString& fileName, int side) {
  const QByteArray s = QByteArray::number(side);
  WritePdfObjects(fileName, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + s + " " + s + "] >>"});
}
