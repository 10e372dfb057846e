#pragma once
// What the slab tests share, header only (the report tests include it by
// path): the classes registered, decking tables of a test's own installed
// for its life, and writing and reading a file whole.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "DeckingSectionTables.h"
#include "VeskMaterialsRegistration.h"
#include "ZudoVevezoRegistration.h"

inline void RegisterSlabTestClasses() {
  RegisterMaterialsClasses();
  RegisterSlabClasses();
}

// Installs tables while it lives; the shipped ones afterwards.
class ScopedDeckingTables {
 public:
  explicit ScopedDeckingTables(DeckingSectionTables tables) {
    InstallDeckingTables(std::make_shared<const DeckingSectionTables>(std::move(tables)));
  }
  ~ScopedDeckingTables() { InstallDeckingTables(nullptr); }
  ScopedDeckingTables(const ScopedDeckingTables&) = delete;
  ScopedDeckingTables& operator=(const ScopedDeckingTables&) = delete;
};

// The bytes of a file; empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Writes a file whole; false when it cannot be written.
inline bool WriteFileBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
