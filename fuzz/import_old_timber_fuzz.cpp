// Feeds arbitrary bytes to the import of the old timber species file
// "TimbProp.dta" in an otherwise empty database folder, with the result
// saved at once as the import does, then writes and copies the library.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskFileUtils.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskTimberMaterialCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterMaterialsClasses(), true);
  (void)init;
  static QTemporaryDir dir;
  {
    QFile f(dir.filePath(QStringLiteral("TimbProp.dta")));
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  LoadMaterialCollectionRecord record;
  record.UseSystemFile = true;
  record.AutoSave = true;
  auto library = LoadTimberMaterialCollection(nullptr, dir.path() + QLatin1Char('/'), record, nullptr);
  library->FixUp();
  (void)library->SaveToBytes();
  (void)library->Duplicate(nullptr);
  // The saved library would be read instead of the next input.
  QFile::remove(dir.filePath(QStringLiteral("VeskTimberMaterial.3dta")));
  VeskHeadlessMessages().clear();
  ResetFileMessagesShownForTests();
  return 0;
}
