/*
 * Builds the steel library of a folder from its library file or, failing that, from the old
 * section list. LoadSteelMaterialCollection tries the library file first and calls
 * ImportFromIniFile only when none was found. The import turns each key of the list into a
 * material, has SizeFileInFolder check the size file it names, and leaves reading the sizes to the
 * material. Numbering, data paths and the optional save follow the import, so they act on the full
 * list.
 */
#include "VeskSteelMaterialCollection.h"

#include <QDir>
#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskMessageDialogs.h"
#include "VeskProgress.h"
#include "VeskReadMaterialModel.h"

VESK_CLASS_IMPL(VeskSteelMaterialCollectionClass, VeskBaseModelClass)

VeskSteelMaterialCollectionClass::VeskSteelMaterialCollectionClass(VeskObjectClass* parent)
    : VeskMaterialLibraryClass<VeskSteelLibraryTraits>(parent) {}

SteelMaterialClass* VeskSteelMaterialCollectionClass::GetFirstMaterialByType(SteelType type) const {
  for (int i = 1; i <= numberOfMaterials(); ++i)
    if (GetMaterial(i)->typeOfSteel() == type) return GetMaterial(i);
  return nullptr;
}

SteelType SteelTypeOfLegacyCode(int code) {
  switch (code) {
    case 1: return EA;
    case 2: return UB;
    case 3: return UC;
    case 4: return CH;
    case 5: return CHS;
    case 6: return ZPR;
    case 7: return RHS;
    case 8: return SHS;
    case 9: return IT;
    case 10: return UA;
    case 11: return SP;
    case 12: return MSF;
    case 13: return TFB;
    case 14: return LSB;
    case 15: return TH;
    // The import's fallback value -1 ends here, like every code outside 1 to 15, and the material
    // is kept with an undefined kind.
    default: return NotDef;
  }
}

namespace steel_library {

// Whether the size file a prefix of the old section list names is a plain
// file name whose file (after links are followed) lies in the folder; the
// problem otherwise. The list is outside input: it must not reach other
// files.
bool SizeFileInFolder(const QString& folder, const QString& prefix, QString& problem) {
  const QString fileName = prefix + QStringLiteral("_Prop.Dta");
  // The prefix is checked as text before the disk is touched: separators of either style, a drive
  // colon or a null character could lead the joined path out of the folder.
  if (prefix == QStringLiteral(".") || prefix == QStringLiteral("..") ||
      prefix.contains(QLatin1Char('/')) || prefix.contains(QLatin1Char('\\')) || prefix.contains(QLatin1Char(':')) ||
      prefix.contains(QChar(0))) {
    problem = QStringLiteral("\"%1\" is not a file name.").arg(fileName);
    return false;
  }
  const QDir dir(folder);
  const QFileInfo info(dir.filePath(fileName));
  if (!info.exists()) return true;  // a missing size file gives no sizes
  // Both paths are made canonical, because a comparison of raw paths would miss links and ".."
  // steps.
  const QString base = dir.canonicalPath();
  const QString resolved = info.canonicalFilePath();
  // The added slash keeps a sibling folder out: with base "/data/steel", the path
  // "/data/steel2/A_Prop.Dta" does not match.
  if (base.isEmpty() || resolved.isEmpty() || !resolved.startsWith(base + QLatin1Char('/'))) {
    problem = QStringLiteral("\"%1\" lies outside the database folder.").arg(fileName);
    return false;
  }
  return true;
}

}  // namespace steel_library

void VeskSteelMaterialCollectionClass::ImportFromIniFile(const QString& folder, VeskProgressClass* progress) {
  const QString listName = QDir(folder).filePath(QStringLiteral("SteelSec.Dta"));
  if (!QFileInfo::exists(listName)) return;
  const TLegacyIniFile ini(listName);
  const QString sections = QStringLiteral("Steel Sections");
  QStringList keys;
  ini.ReadSection(sections, keys);
  StartProgress(progress, QStringLiteral("Loading steel material data"), 0, int(keys.size()));
  int done = 0;
  // Each key serves three times: as the material's name, as the section that holds its Type, and
  // as the entry whose value is the size file prefix.
  for (const QString& key : keys) {
    SteelMaterialClass* material = CreateAndAddMaterial();
    material->setName(key);
    const SteelType type = SteelTypeOfLegacyCode(ini.ReadInteger(key, QStringLiteral("Type"), -1));
    material->setTypeOfSteel(type);
    // The old list knows no residual stress: the kind implies it.
    material->setResidualStressType(ResidualStressOfSteelType(type, material->residualStressType()));
    const QString prefix = ini.ReadString(sections, key, QString());
    QString problem;
    // An empty prefix names no size file: a material without sizes.
    const bool sizesAllowed = !prefix.isEmpty() && steel_library::SizeFileInFolder(folder, prefix, problem);
    if (!sizesAllowed && !problem.isEmpty())
      ShowMessageNoDimmer(QStringLiteral("Error reading steel material %1: %2").arg(key, problem));
    // One purlin key becomes two materials from the same size file: key "P" gives "P only Z" as
    // ZPR and "P only C" as CPR.
    if (type == ZPR) {
      material->setName(key + QStringLiteral(" only Z"));
      if (sizesAllowed) material->LoadFromFile(folder, prefix);
      SteelMaterialClass* channels = CreateAndAddMaterial();
      channels->setName(key + QStringLiteral(" only C"));
      channels->setTypeOfSteel(CPR);
      channels->setResidualStressType(ResidualStressOfSteelType(CPR, channels->residualStressType()));
      if (sizesAllowed) channels->LoadFromFile(folder, prefix);
    } else if (sizesAllowed) {
      material->LoadFromFile(folder, prefix);
    }
    // Progress counts keys, not materials, so a split purlin key is one step and the bar ends at
    // the maximum set above.
    SetProgressPosition(progress, ++done);
  }
}

std::unique_ptr<VeskSteelMaterialCollectionClass> LoadSteelMaterialCollection(
    VeskObjectClass* materialCollection, const QString& folder, const LoadMaterialCollectionRecord& record,
    VeskProgressClass* progress) {
  bool noFile = false;
  auto library = LoadMaterialLibrary<VeskSteelMaterialCollectionClass>(materialCollection, folder,
                                                                        record.MaterialCodeType, progress, &noFile);
  // A library file that was found ends the work here, so the old list is never imported over it.
  if (!noFile) return library;
  const QString primaryName = VeskSteelMaterialCollectionClass::FileNameOf(record.MaterialCodeType);
  library->ImportFromIniFile(folder, progress);
  library->RenumberComponents();
  library->SetDataPaths(folder, folder, primaryName);
  if (record.AutoSave && !IsFolderReadOnly(folder)) {
    try {
      library->SaveToFile(QDir(folder).filePath(primaryName), progress);
    } catch (const EFileWriteError& e) {
      // The imported library is in memory; only its file is missing.
      ShowMessageNoDimmer(e.message());
    }
  }
  return library;
}
