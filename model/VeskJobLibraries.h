#pragma once
// Where the job's shared libraries come from: the database folder and the
// material code they were loaded for, and the library file names. The
// material libraries themselves are the job model's material collection;
// the bolt and weld libraries are known by their file names until they
// exist.
#include <QString>
#include <QStringList>

#include "VeskCommonTypes.h"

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
