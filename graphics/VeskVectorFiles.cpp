#include "VeskVectorFiles.h"

#include <QSaveFile>

#include "VeskCADData.h"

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

void SaveVectorPageToFile(const TVeskVectorPage& page, TVeskVectorFormat format, double millimetresPerUnit,
                          const QString& fileName) {
  const QByteArray bytes = VectorFileBytes(page, format, millimetresPerUnit, fileName);
  QSaveFile file(fileName);
  const auto refuse = [&] {
    throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": %2").arg(fileName, file.errorString()));
  };
  if (!file.open(QIODevice::WriteOnly)) refuse();
  if (file.write(bytes) != bytes.size()) refuse();
  if (!file.commit()) refuse();
}
