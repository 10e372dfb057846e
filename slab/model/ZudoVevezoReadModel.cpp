#include "ZudoVevezoReadModel.h"

#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskReadObject.h"

void ZudoVevezoReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadObjectClass::AfterReadObject(object);
}

std::unique_ptr<VeskObjectClass> ReadDidudiFileRoot(const QString& file, const VeskClassInfo& expected,
                                                    VeskProgressClass* progress, VeskObjectClass* parent,
                                                    int newerKind, int otherKind) {
  std::unique_ptr<VeskObjectClass> root =
      ReadModuleFileRoot(file, &VeskMakeReader<ZudoVevezoReadModelClass>, progress, parent, newerKind, otherKind);
  // Another kind of file must not be taken for an empty one that a save
  // would then write over.
  if (!root) return nullptr;
  if (!root->IsA(expected)) {
    ShowFileErrorMessage(file, otherKind);
    throw EReadError(QStringLiteral("The file \"%1\" does not hold %2").arg(file, QString::fromLatin1(expected.className)));
  }
  return root;
}
