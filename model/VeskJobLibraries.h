#pragma once
// What the job model holds of the shared libraries of the database folder
// until the material, bolt and weld libraries exist: the folder and the
// material code the job's libraries are loaded for, and their file names.
// Each library later takes the place of its name here.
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
