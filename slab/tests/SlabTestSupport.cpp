#include "SlabTestSupport.h"

#include <QFile>

#include "VeskMaterialsRegistration.h"
#include "ZudoVevezoRegistration.h"

void RegisterSlabTestClasses() {
  RegisterMaterialsClasses();
  RegisterSlabClasses();
}

DeckingSectionTables FictionalDeckingTables() {
  // The given rows of the shipped file stay; each missing value lies on the
  // straight line between the given rows either side of it. Made up for
  // tests, not the maker's data.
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

ScopedDeckingTables::ScopedDeckingTables(DeckingSectionTables tables) {
  InstallDeckingTables(std::make_shared<const DeckingSectionTables>(std::move(tables)));
}

ScopedDeckingTables::~ScopedDeckingTables() { InstallDeckingTables(nullptr); }

QByteArray ReadFileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
