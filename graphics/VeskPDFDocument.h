#pragma once
// A PDF document read through the PDF module (VeskPdfEngine.h), loaded on
// the first file; pages render to images without a window.
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

class IVeskPdfFile;

class TVeskPDFDocument {
 public:
  TVeskPDFDocument();
  ~TVeskPDFDocument();
  TVeskPDFDocument(const TVeskPDFDocument&) = delete;
  TVeskPDFDocument& operator=(const TVeskPDFDocument&) = delete;

  // False for a missing, damaged or password-protected file, and when the
  // PDF module cannot be loaded.
  bool LoadFromFile(const QString& fileName);
  void Close();
  int pageCount() const;
  // A null image for a page outside 0..pageCount - 1.
  QImage RenderPage(int pageIndex, double dpi = 72.0) const;
  struct Hit {
    int Page = 0;
    QRectF Rect;  // in points
  };
  // Every place of text, ignoring case.
  QList<Hit> Search(const QString& text) const;
  QList<Hit> Search(const QString& text, bool caseSensitive, bool wholeWords) const;

 private:
  std::unique_ptr<IVeskPdfFile> p_Document;
};
