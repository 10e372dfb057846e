#include "VeskJobLibraries.h"

#include <array>

namespace {
std::array<VeskJobSharedLibraryLoader, JobSharedLibraryCount>& SharedLibraryLoaders() {
  static std::array<VeskJobSharedLibraryLoader, JobSharedLibraryCount> loaders{};
  return loaders;
}
}  // namespace

void SetJobSharedLibraryLoader(VeskJobSharedLibrarySet kind, VeskJobSharedLibraryLoader loader) {
  SharedLibraryLoaders()[size_t(kind)] = loader;
}

VeskJobSharedLibraryLoader JobSharedLibraryLoader(VeskJobSharedLibrarySet kind) {
  return SharedLibraryLoaders()[size_t(kind)];
}

QStringList VeskJobLibrariesClass::MaterialFileNames(MaterialCodeTypeSet code) {
  const QString nz = code == mct_NewZealand ? QStringLiteral("NZ") : QString();
  return {QStringLiteral("VeskTimberMaterial") + nz + QStringLiteral(".3dta"),
          QStringLiteral("VeskSteelMaterial") + nz + QStringLiteral(".3dta"),
          QStringLiteral("VeskConcreteMaterial") + nz + QStringLiteral(".3dta")};
}

void VeskJobLibrariesClass::Load(const QString& dataBaseFolder, MaterialCodeTypeSet code) {
  p_DataBaseFolder = dataBaseFolder;
  p_MaterialCode = code;
  p_Loaded = true;
}
