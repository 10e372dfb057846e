#pragma once
// The default libraries the start-up writes into a database folder. The
// material, bolt and weld libraries go into any folder that lacks them (a
// folder's own, of any age, win); the module libraries (bracing, dead
// loads, front-page codes) only into a new folder, one that had no material
// library of any age, so that a folder in use is never changed: its users
// take the new defaults through each library's own import.
#include <QString>
#include <QStringList>

struct VeskDefaultDatabaseFiles {
  QStringList written;  // file names, in the order written
  QStringList errors;   // the message of each writer that failed
};

VeskDefaultDatabaseFiles CreateDefaultDatabaseFiles(const QString& folder);
