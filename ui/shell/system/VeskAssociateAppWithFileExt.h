#pragma once
// What the file-association dialog does, without its window: the extensions
// it offers, the application each one belongs to, and reading or writing the
// desktop's association of an extension with a program.
#include <QString>
#include <QStringList>

#include "VeskFileAssociations.h"

class VeskAssociateAppWithFileExtClass {
 public:
  // The job and module file extensions the dialog offers, sorted.
  static QStringList Extensions();
  // The application of an extension (with its dot, any case, blanks around
  // ignored), for example "Vesk Load" for ".3NLD"; empty for any other.
  static QString ApplicationName(const QString& extension);

  // The program the desktop opens files of the extension with; empty when
  // none is registered.
  QString GetApplication(const QString& extension) const;
  // Registers program as the opener of the extension. False, with error set
  // to the reason, when nothing could be registered.
  bool Associate(const QString& extension, const QString& program, QString* error = nullptr) const;

  // Where the associations are written; tests pass their own folder.
  VeskFileAssociationOptions options;
};
