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

#include <memory>

// pages of A4 portrait, page 1 of firstSize when given.
inline void WriteTestPdf(const QString& fileName, int pages, const QString& label = QStringLiteral("Doc"),
                         const QPageSize& firstSize = QPageSize(QPageSize::A4)) {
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
