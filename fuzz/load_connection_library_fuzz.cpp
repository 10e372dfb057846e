// Feeds arbitrary bytes to the bolt or the weld library loader (chosen at
// build time) as the library file of a database folder. A file that cannot
// be read must raise and stay as it was; what is read must write, copy and
// read back.
#include <QFile>
#include <QTemporaryDir>

#include "VeskBoltCollection.h"
#include "VeskConnectionRegistration.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskWeldCollection.h"

namespace {

template <class Library, class Load>
void LoadConnectionLibraryBytes(const uint8_t* data, size_t size, Load load) {
  static QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  const QString path = folder + Library::FileName();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(bytes);
  }
  std::unique_ptr<Library> library;
  try {
    library = load(folder);
  } catch (const EVeskException&) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes) __builtin_trap();
  }
  if (library) {
    library->FixUp();
    (void)library->Duplicate(nullptr);
    library->SaveCollection(folder, nullptr);
    // What was written reads back.
    (void)load(folder);
  }
  // The headless message service keeps what it was asked to show.
  VeskHeadlessMessages().clear();
  ResetFileMessagesShownForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterConnectionClasses(), true);
  (void)init;
#ifdef ZURI_FUZZ_WELD_LIBRARY
  LoadConnectionLibraryBytes<VeskWeldCollectionClass>(data, size, &LoadWeldCollection);
#else
  LoadConnectionLibraryBytes<VeskBoltCollectionClass>(data, size, &LoadBoltCollection);
#endif
  return 0;
}
