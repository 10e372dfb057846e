#pragma once
// What the slab tests share: the classes registered and a complete
// fictional decking table installed for the test's life.
#include <QByteArray>
#include <QString>
#include <memory>

#include "DeckingSectionTables.h"

class ZudoVevezoMemberClass;

void RegisterSlabTestClasses();

// A complete table of made-up values: the rows 90, 200 and 540 of the
// shipped file, every other value on the straight line between them.
// Never shipped; only tests design with it.
DeckingSectionTables FictionalDeckingTables();

// Installs tables while it lives; the shipped ones afterwards.
class ScopedDeckingTables {
 public:
  explicit ScopedDeckingTables(DeckingSectionTables tables);
  ~ScopedDeckingTables();
  ScopedDeckingTables(const ScopedDeckingTables&) = delete;
  ScopedDeckingTables& operator=(const ScopedDeckingTables&) = delete;
};

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& file);
