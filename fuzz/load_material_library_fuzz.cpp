// Feeds arbitrary bytes to the steel or the concrete library loader (chosen
// at build time) as the library file of a database folder, then writes and
// copies what it read. A read-only result must refuse to be written.
#include <QFile>
#include <QTemporaryDir>

#include "VeskConcreteMaterialCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskSteelMaterialCollection.h"

namespace {

template <class Library, class Load>
void LoadMaterialLibraryBytes(const uint8_t* data, size_t size, Load load) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(Library::FileNameOf(mct_Australia));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  LoadMaterialCollectionRecord record;
  std::unique_ptr<Library> library = load(nullptr, dir.path(), record, nullptr);
  library->FixUp();
  if (library->readOnly()) {
    if (library->SaveCollection(dir.path(), mct_Australia, nullptr)) __builtin_trap();
  } else {
    (void)library->SaveToBytes();
    (void)library->Duplicate(nullptr);
  }
  // The headless message service keeps what it was asked to show.
  VeskHeadlessMessages().clear();
  ResetFileMessagesShownForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterMaterialsClasses(), true);
  (void)init;
#ifdef ZURI_FUZZ_CONCRETE_LIBRARY
  LoadMaterialLibraryBytes<VeskConcreteMaterialCollectionClass>(data, size, &LoadConcreteMaterialCollection);
#else
  LoadMaterialLibraryBytes<VeskSteelMaterialCollectionClass>(data, size, &LoadSteelMaterialCollection);
#endif
  return 0;
}
