// Feeds arbitrary bytes to the spreadsheet import of steel section
// properties (see SectionCsvFuzzInput.h for the layout of an input). With
// ZURI_SECTION_CSV_SEEDS set to a folder, it first writes there one seed per
// default steel material: its export and the linkage "Auto" makes of it.
#include <QDir>
#include <QFile>

#include "DefaultMaterialData.h"
#include "SectionCsvFuzzInput.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskSectionExport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterMaterialsClasses();
  const QString folder = qEnvironmentVariable("ZURI_SECTION_CSV_SEEDS");
  if (folder.isEmpty()) return 0;
  QDir().mkpath(folder);
  for (const auto& m : BuildDefaultSteelMaterials(nullptr)) {
    const QByteArray csv = section_export::FileBytes(*m);
    VeskSectionImport import(m->typeOfSteel());
    import.SetSource(csv, QStringLiteral("seed.csv"));
    import.AutoLink();
    QFile f(QDir(folder).filePath(m->name().simplified().replace(u' ', u'_') + QStringLiteral(".seed")));
    if (f.open(QIODevice::WriteOnly)) f.write(section_csv_fuzz::Input(m->typeOfSteel(), csv, import.LinkageFile()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  section_csv_fuzz::Run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  VeskHeadlessMessages().clear();
  return 0;
}
