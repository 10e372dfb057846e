// Feeds arbitrary bytes to the file loader through a file, as a user's
// damaged job would reach it.
#include <QFile>
#include <QTemporaryDir>

#include "TestClasses.h"
#include "VeskReadObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = (RegisterTestClasses(), true);
  (void)init;
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.3MOD"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  try {
    auto reader = LoadModelFile(path);
    if (reader && reader->topObject()) {
      auto top = reader->TakeTopObject();
      if (auto* model = dynamic_cast<VeskBaseModelClass*>(top.get())) (void)model->SaveToBytes();
      (void)top->Duplicate(nullptr);
    }
  } catch (const EVeskException&) {
  }
  return 0;
}
