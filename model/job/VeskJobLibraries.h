#pragma once
// Where the job's shared libraries come from: the database folder and the
// material code they were loaded for, and the library file names. The
// material libraries themselves are the job model's material collection.
// The bolt and weld libraries belong to the connection library, which builds
// on this one: it hands the job model its loaders at registration, and the
// job model keeps the libraries through IVeskJobSharedLibrary.
#include <QString>
#include <QStringList>
#include <memory>

#include "VeskCommonTypes.h"

class VeskBaseModelClass;
class VeskProgressClass;

// A library of the database folder that every job shares.
class IVeskJobSharedLibrary {
 public:
  virtual ~IVeskJobSharedLibrary() = default;
  // Writes the library's file into Folder (ending with the path separator).
  virtual void SaveCollection(const QString& folder, VeskProgressClass* progress) = 0;
};

enum VeskJobSharedLibrarySet : int { jsl_Bolt = 0, jsl_Weld = 1 };
constexpr int JobSharedLibraryCount = 2;

// Reads a shared library from Folder (ending with the path separator), fixed
// up: an empty one without a file; raises when a file is there but cannot be
// read. The result implements IVeskJobSharedLibrary.
using VeskJobSharedLibraryLoader = std::unique_ptr<VeskBaseModelClass> (*)(const QString& folder);
// Set once by the registration of the library that owns the kind; none until
// then, and the job model then has no such library.
void SetJobSharedLibraryLoader(VeskJobSharedLibrarySet kind, VeskJobSharedLibraryLoader loader);
VeskJobSharedLibraryLoader JobSharedLibraryLoader(VeskJobSharedLibrarySet kind);

class VeskJobLibrariesClass {
 public:
  // The timber, steel and concrete library files of a material code.
  static QStringList MaterialFileNames(MaterialCodeTypeSet code);
  static QString BoltFileName() { return QStringLiteral("VeskBolt.3dta"); }
  static QString WeldFileName() { return QStringLiteral("VeskWeld.3dta"); }

  // Takes the libraries of the folder for the code.
  void Load(const QString& dataBaseFolder, MaterialCodeTypeSet code);

  const QString& dataBaseFolder() const { return p_DataBaseFolder; }
  MaterialCodeTypeSet materialCode() const { return p_MaterialCode; }
  bool loaded() const { return p_Loaded; }

 private:
  QString p_DataBaseFolder;
  MaterialCodeTypeSet p_MaterialCode = mct_Australia;
  bool p_Loaded = false;
};
