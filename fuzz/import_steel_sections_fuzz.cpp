// Feeds arbitrary bytes to the import of the old steel section list: the
// first half as "SteelSec.Dta", the rest as the size file "S_Prop.Dta" that
// its keys may name, in an otherwise empty database folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskFileUtils.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskSteelMaterialCollection.h"

namespace {

void WriteSteelSectionsFuzzFile(const QString& path, const char* data, qint64 size) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterMaterialsClasses(), true);
  (void)init;
  static QTemporaryDir dir;
  const auto* bytes = reinterpret_cast<const char*>(data);
  const qint64 half = qint64(size / 2);
  WriteSteelSectionsFuzzFile(dir.filePath(QStringLiteral("SteelSec.Dta")), bytes, half);
  WriteSteelSectionsFuzzFile(dir.filePath(QStringLiteral("S_Prop.Dta")), bytes + half, qint64(size) - half);
  LoadMaterialCollectionRecord record;
  auto library = LoadSteelMaterialCollection(nullptr, dir.path(), record, nullptr);
  library->FixUp();
  (void)library->SaveToBytes();
  VeskHeadlessMessages().clear();
  return 0;
}
