/*
 * Builds a PDF of the chosen layouts in memory and writes it to disk in one go at the end. The
 * layouts are picked first; for each one the drawing's current layout is switched, a page of the
 * wanted size is started and the drawing renders itself into the area inside the margin. Since
 * size and rendering follow the current layout, the old one is put back on the way out, also when
 * a page size is refused.
 */
#include "VeskCADPDFExport.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

#include "VeskCADData.h"
#include "VeskColor.h"

namespace {
constexpr double kMinPage = 10, kMaxPage = 5000;  // mm

// The margin is taken from both sides, so twice its value must stay below the shorter side: on 297
// x 210 a margin of 104 passes and 105 does not.
bool PageSizeOk(double w, double h, double margin) {
  return std::isfinite(w) && std::isfinite(h) && std::isfinite(margin) && w >= kMinPage && h >= kMinPage &&
         w <= kMaxPage && h <= kMaxPage && margin >= 0 && 2 * margin < std::min(w, h);
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// Author, subject and keywords go in the document's XMP description.
QByteArray Xmp(const TVeskCADPDFExportParams& p) {
  // One arg call puts in the four texts together, so a %2 typed in a title stays as text. They are
  // escaped because a bare & or < would break the XML.
  return QStringLiteral(
             "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
             "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
             "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
             "xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>"
             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
             "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
             "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%3</rdf:li></rdf:Alt></dc:description>"
             "<pdf:Keywords>%4</pdf:Keywords>"
             "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
      .arg(Escaped(p.Title), Escaped(p.Author), Escaped(p.Subjct), Escaped(p.Keywords))
      .toUtf8();
}
}  // namespace

QList<int> CADPDFExportLayouts(const TVeskCADDrawing& drawing, const TVeskCADPDFExportParams& params) {
  QList<int> pages;
  const int n = int(drawing.layouts.size());
  QStringList names;
  // Blank names are dropped: "A; ;B," gives A and B.
  for (QString name : params.LayoutNameExportMode.split(QRegularExpression(QStringLiteral("[;,]"))))
    if (!(name = name.trimmed()).isEmpty()) names << name;
  for (int i = 0; i < n; ++i) {
    // Layouts without entities are left out in every mode, so the result can be empty even when a
    // layout was named.
    if (drawing.layouts[size_t(i)]->Entities.empty()) continue;
    bool take = false;
    switch (params.LayoutExportMode) {
      case 0: take = i == 0; break;
      case 1: take = i > 0; break;
      case 2: take = names.contains(drawing.layouts[size_t(i)]->Name, Qt::CaseInsensitive); break;
      case 4: take = i == drawing.currentLayout; break;
      default: take = true; break;
    }
    if (take) pages << i;
  }
  return pages;
}

bool WriteCADDrawingPDF(TVeskCADDrawing& drawing, const TVeskCADPDFExportParams& params, const QString& fileName,
                        QString& error) {
  const QList<int> layouts = CADPDFExportLayouts(drawing, params);
  if (layouts.isEmpty()) {
    error = QStringLiteral("Nothing was written to %1: none of the layouts chosen holds a drawing.").arg(fileName);
    return false;
  }
  const int kept = drawing.currentLayout;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(params.Title);
    pdf.setDocumentXmpMetadata(Xmp(params));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    bool first = true;
    for (int layout : layouts) {
      drawing.currentLayout = layout;
      double w = params.PageWidth, h = params.PageHeight;
      if (params.UseExtentsFromPlotSettings) {
        // The layout's own size, a drawing unit to a millimetre.
        const QRectF extents = drawing.Extents();
        // A layout 400 wide with a margin of 5 gives 410 mm; one 3 wide with no margin is raised
        // to 10 mm.
        w = std::clamp(extents.width() + 2 * params.Margin, kMinPage, kMaxPage);
        h = std::clamp(extents.height() + 2 * params.Margin, kMinPage, kMaxPage);
      }
      if (!PageSizeOk(w, h, params.Margin)) {
        drawing.currentLayout = kept;
        error = QStringLiteral("Nothing was written to %1: a page of %2 x %3 mm with a margin of %4 mm cannot be "
                               "made (pages from %5 to %6 mm).")
                    .arg(fileName)
                    .arg(w)
                    .arg(h)
                    .arg(params.Margin)
                    .arg(kMinPage)
                    .arg(kMaxPage);
        if (painter.isActive()) painter.end();
        return false;
      }
      // Set before begin or newPage, because a new size applies from the next page started.
      // ExactMatch keeps it from being swapped for a near standard size.
      pdf.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
      if (first) {
        painter.begin(&pdf);
        first = false;
      } else {
        pdf.newPage();
      }
      // At 1200 dots per inch this is about 47.2, so a margin of 5 mm becomes 236 dots.
      const double dotsPerMm = pdf.resolution() / 25.4;
      painter.fillRect(QRectF(0, 0, pdf.width(), pdf.height()), TColorToQColor(params.BackgroundColor));
      TVeskCADRenderOptions options;
      options.mode = params.DrawMode == 1   ? TVeskCADRenderOptions::Monochrome
                     : params.DrawMode == 2 ? TVeskCADRenderOptions::Grey
                                            : TVeskCADRenderOptions::Colours;
      options.useDefaultColor = true;
      options.defaultColor = params.DefaultColor;
      // Widths switched off, or a scale that is not a finite number, mean 0 here; a negative scale
      // is raised to 0 as well.
      options.widthScale = params.SaveLineWeight && std::isfinite(params.LineWeightScale)
                               ? std::max(0.0, params.LineWeightScale)
                               : 0.0;
      options.zeroWidth = std::isfinite(params.NullWidth) ? std::max(0.0, params.NullWidth) * dotsPerMm : 0.0;
      options.plotting = true;
      const double m = params.Margin * dotsPerMm;
      drawing.Render(painter, QRectF(m, m, pdf.width() - 2 * m, pdf.height() - 2 * m), options);
    }
    // The painter must end while the writer still exists; ending it completes the PDF in the
    // buffer.
    painter.end();
  }
  drawing.currentLayout = kept;
  QSaveFile file(fileName);
  // Until commit succeeds the file on disk keeps its old content; a short write stops before it.
  if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size() || !file.commit()) {
    error = QStringLiteral("Can not save File: %1\n%2").arg(fileName, file.errorString());
    return false;
  }
  return true;
}
