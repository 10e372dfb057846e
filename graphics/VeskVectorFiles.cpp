/*
 * Chooses the writer for a vector format, saves the bytes it returns and works out how far an
 * HP-GL/2 page must be reduced to fit.
 */
#include "VeskVectorFiles.h"


#include <cmath>

#include "VeskCADData.h"
#include "VeskFileWriter.h"

QByteArray VectorFileBytes(const TVeskVectorPage& page, TVeskVectorFormat format, double millimetresPerUnit,
                           const QString& fileName) {
  switch (format) {
    case TVeskVectorFormat::HPGL: return PlotterFileBytes(page, false, millimetresPerUnit, fileName);
    case TVeskVectorFormat::CGM: return PlotterFileBytes(page, true, millimetresPerUnit, fileName);
    case TVeskVectorFormat::EMF: return MetafileBytes(page, true, millimetresPerUnit, fileName);
    case TVeskVectorFormat::WMF: return MetafileBytes(page, false, millimetresPerUnit, fileName);
    case TVeskVectorFormat::SWF: return SWFFileBytes(page, fileName);
  }
  return {};
}

double PlotterLargestPage(TVeskVectorFormat format) {
  // 2^30 - 1 plotter units of 0.025 mm.
  return format == TVeskVectorFormat::HPGL ? (1073741823.0 / 40) : CADMaxCoordinate;
}

double PlotterScaleDenominator(double longestSide, TVeskVectorFormat format) {
  const double largest = PlotterLargestPage(format);
  if (format != TVeskVectorFormat::HPGL || !std::isfinite(longestSide) || longestSide <= largest) return 1;
  // The steps rise as 1, 2, 5, 10, 20, so the first that fits is the least: a side of 60,000,000
  // fails at 2 (30,000,000) and passes at 5 (12,000,000). An infinite side would never fit and
  // loop for ever, hence the finite test above.
  for (double decade = 1;; decade *= 10)
    for (double n : {1.0, 2.0, 5.0})
      if (longestSide / (n * decade) <= largest) return n * decade;
}

void SaveVectorPageToFile(const TVeskVectorPage& page, TVeskVectorFormat format, double millimetresPerUnit,
                          const QString& fileName) {
  // All bytes exist before the file is touched, so a writer that raises leaves the old file alone.
  const QByteArray bytes = VectorFileBytes(page, format, millimetresPerUnit, fileName);
  // Beside the old file, moved over it only when written whole.
  VeskWriteWholeFile(fileName, bytes);
}
