#pragma once
// What the slab tests share, header only (the report tests include it by
// path): the classes registered, a complete fictional decking table
// installed for a test's life, and reading a file back.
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

// A complete table of made-up values: the rows 90, 200 and 540 of the
// shipped file, every other value on the straight line between the given
// rows either side of it. Never shipped; only tests design with it.
inline DeckingSectionTables FictionalDeckingTables() {
  DeckingSectionTables t = CurrentDeckingTables();
  const auto& keys = DeckingTableKeys();
  for (int kind = 0; kind < DeckingTableKinds; ++kind)
    for (int set = 0; set < 2; ++set)
      for (int column = 0; column < DeckingFcColumns; ++column)
        for (int row = 0; row < DeckingTableDepths; ++row) {
          const auto k = DeckingTableKind(kind);
          if (t.Value(k, set, row, column)) continue;
          int low = row, high = row;
          while (low > 0 && !t.Value(k, set, low, column)) --low;
          while (high < DeckingTableDepths - 1 && !t.Value(k, set, high, column)) ++high;
          const double a = *t.Value(k, set, low, column), b = *t.Value(k, set, high, column);
          const double f = double(keys[size_t(row)] - keys[size_t(low)]) / (keys[size_t(high)] - keys[size_t(low)]);
          t.SetValue(k, set, row, column, a + (b - a) * f);
        }
  return t;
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
