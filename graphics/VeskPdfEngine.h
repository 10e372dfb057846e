#pragma once
// The PDF reader sits in a module of its own (ui/shell/pdf), loaded when the
// first PDF is opened: its libraries take longer to load than the suite
// window takes to show. The module and the shell meet only here.
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class IVeskPdfFile {
 public:
  virtual ~IVeskPdfFile() = default;
  struct Hit {
    int Page = 0;
    QRectF Rect;  // in points
  };
  virtual int pageCount() const = 0;
  // PageIndex lies in 0..pageCount - 1.
  virtual QImage RenderPage(int pageIndex, double dpi) const = 0;
  // The part of the page rendered at dpi that lies in area (pixels from the
  // page's top left at that dpi).
  virtual QImage RenderPageArea(int pageIndex, double dpi, const QRect& area) const = 0;
  // The page's size in points as shown (turned with the page), from its box.
  virtual QSizeF PageSize(int pageIndex) const = 0;
  // The page's text in reading order, as a text export gives it.
  virtual QString PageText(int pageIndex) const = 0;
  // Every place of text, ignoring case.
  virtual QList<Hit> Search(const QString& text) const = 0;
  // The same with the letter case kept or whole words only.
  virtual QList<Hit> Search(const QString& text, bool caseSensitive, bool wholeWords) const = 0;
  // What the reader refused of the file as it opened it and counted its
  // pages (a page tree that does not add up); empty for a sound file.
  virtual QStringList Complaints() const = 0;
};

// The module's one entry: the file opened, none for a missing, damaged or
// password-protected file. The caller owns the result.
using VeskOpenPdfFileFunction = IVeskPdfFile* (*)(const QString& fileName);
inline constexpr char kVeskOpenPdfFileEntry[] = "VeskOpenPdfFile";
// The module's file name, beside the executable.
inline constexpr char kVeskPdfModuleName[] = "libzuri_pdf.so";
