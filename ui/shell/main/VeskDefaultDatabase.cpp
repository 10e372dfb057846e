/*
 * Runs the default-library writers on one folder and gathers the names they wrote and the messages
 * of those that failed. The material writer goes first, because its result decides whether the
 * three module libraries are written at all.
 */
#include "VeskDefaultDatabase.h"

#include "DefaultBracingLibrary.h"
#include "DefaultConnectionLibraries.h"
#include "DefaultFrontLibrary.h"
#include "DefaultLoadLibrary.h"
#include "DefaultMaterialData.h"
#include "VeskExceptions.h"

VeskDefaultDatabaseFiles CreateDefaultDatabaseFiles(const QString& folder) {
  VeskDefaultDatabaseFiles out;
  // Each writer on its own: one that fails leaves the others' files.
  auto write = [&](QStringList (*writer)(const QString&)) {
    try {
      const QStringList names = writer(folder);
      out.written += names;
      return names;
    } catch (const EVeskException& e) {
      out.errors << e.message();
      return QStringList();
    }
  };
  const QStringList materials = write(&CreateDefaultLibraryFiles);
  // A material writer that threw returned an empty list, so the folder does not count as new and
  // the module libraries are left out.
  const bool newFolder = materials.contains(QStringLiteral("VeskSteelMaterial.3dta")) &&
                         materials.contains(QStringLiteral("VeskTimberMaterial.3dta"));
  write(&CreateDefaultConnectionLibraryFiles);
  if (newFolder) {
    write(&CreateDefaultBracingLibraryFile);
    write(&CreateDefaultLoadLibraryFile);
    write(&CreateDefaultFrontLibraryFile);
  }
  return out;
}
