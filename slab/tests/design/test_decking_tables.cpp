// The decking tables: the maker's published rows kept as published and met
// by the section's mechanics within 5 %, every other row computed from the
// mechanics and held to them (worked by hand for one depth), the look-up
// rules, and data files that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "DeckingMechanics.h"
#include "DeckingSectionTables.h"
#include "SlabTestSupport.h"

namespace {

constexpr int kPublishedRows[] = {0, 11, 28};  // 90, 200 and 540 mm
constexpr double kFc[] = {20, 25, 32, 40};

bool Published(int row) { return row == 0 || row == 11 || row == 28; }
int Columns(int kind) { return kind == dtk_GrossInertia ? 1 : DeckingFcColumns; }

// The tables the program carries, read from its file.
DeckingSectionTables Shipped() {
  RegisterSlabTestClasses();
  return DeckingSectionTables::Parse(ReadFileBytes(QStringLiteral(":/slab/data/decking_sections.csv")),
                                     QStringLiteral("decking_sections.csv"));
}

TEST(DeckingTables, TheMechanicsMeetEveryPublishedValueWithin5Percent) {
  const DeckingSectionTables t = Shipped();
  EXPECT_EQ(t.Value(dtk_PositiveMoment, 0, 0, 3), 35.6);
  EXPECT_EQ(t.Value(dtk_CrackedInertia, 1, 28, 3), 2226.1);
  EXPECT_EQ(t.Value(dtk_GrossInertia, 0, 11, 2), 708.1);  // one value for every f'c
  std::printf("%-30s %-5s %5s %4s %10s %10s %7s\n", "table", "tray", "depth", "f'c", "published", "computed", "diff %");
  int values = 0;
  double worst = 0;
  for (int kind = 0; kind < DeckingTableKinds; ++kind)
    for (int set = 0; set < 2; ++set)
      for (int row : kPublishedRows)
        for (int c = 0; c < Columns(kind); ++c) {
          const auto k = DeckingTableKind(kind);
          const int depth = DeckingTableKeys()[size_t(row)];
          ASSERT_TRUE(t.Value(k, set, row, c));
          EXPECT_FALSE(t.Computed(k, set, row, c));
          const double published = *t.Value(k, set, row, c);
          const double computed = DeckingMechanicsValue(k, depth, DeckingSetTray(set), kFc[c]);
          const double difference = 100 * (computed / published - 1);
          std::printf("%-30s %-5s %5d %4.0f %10.1f %10.1f %+7.2f\n", DeckingTableName(k).toLatin1().constData(),
                      set == 0 ? "0.75" : "1.0", depth, kind == dtk_GrossInertia ? kDeckingGrossInertiaFc : kFc[c],
                      published, computed, difference);
          EXPECT_LE(std::fabs(difference), 5.0) << DeckingTableName(k).toStdString() << " " << set << " " << depth;
          worst = std::max(worst, std::fabs(difference));
          ++values;
        }
  EXPECT_EQ(values, 4 * 2 * 3 * 4 + 2 * 3);
  std::printf("%d published values, the largest difference %.2f %%\n", values, worst);
}

// Every other row is marked computed and lies at or below both the straight
// line between the published rows either side and the mechanics' value
// corrected to them. As in the maker's rows, every column rises with the
// depth, and across a row the cracked second moment falls as f'c rises
// while the other values rise.
TEST(DeckingTables, EveryOtherRowIsComputedAtOrBelowTheStraightLine) {
  const DeckingSectionTables t = Shipped();
  const auto& keys = DeckingTableKeys();
  int computed = 0;
  for (int kind = 0; kind < DeckingTableKinds; ++kind)
    for (int set = 0; set < 2; ++set)
      for (int c = 0; c < Columns(kind); ++c)
        for (int row = 0; row < DeckingTableDepths; ++row) {
          if (Published(row)) continue;
          const auto k = DeckingTableKind(kind);
          SCOPED_TRACE(DeckingTableName(k).toStdString() + " set " + std::to_string(set) + " depth " +
                       std::to_string(keys[size_t(row)]) + " column " + std::to_string(c));
          ASSERT_TRUE(t.Value(k, set, row, c));
          EXPECT_TRUE(t.Computed(k, set, row, c));
          const int low = row < 11 ? 0 : 11, high = row < 11 ? 11 : 28;
          const double f = double(keys[size_t(row)] - keys[size_t(low)]) / (keys[size_t(high)] - keys[size_t(low)]);
          const double line = *t.Value(k, set, low, c) + (*t.Value(k, set, high, c) - *t.Value(k, set, low, c)) * f;
          auto mechanics = [&](int r) { return DeckingMechanicsValue(k, keys[size_t(r)], DeckingSetTray(set), kFc[c]); };
          const double ratio = *t.Value(k, set, low, c) / mechanics(low) +
                               (*t.Value(k, set, high, c) / mechanics(high) - *t.Value(k, set, low, c) / mechanics(low)) * f;
          const double value = *t.Value(k, set, row, c);
          EXPECT_TRUE(std::isfinite(value) && value > 0);
          EXPECT_LE(value, line + 1e-9);
          EXPECT_LE(value, mechanics(row) * ratio + 1e-9);
          EXPECT_GT(value, *t.Value(k, set, row - 1, c));
          EXPECT_LT(value, *t.Value(k, set, row + 1, c));
          if (c > 0) {
            const double before = *t.Value(k, set, row, c - 1);
            if (k == dtk_CrackedInertia)
              EXPECT_LT(value, before);
            else
              EXPECT_GE(value, before);
          }
          ++computed;
        }
  EXPECT_EQ(computed, (4 * 2 * 4 + 2) * 26);
}

// 150 mm on the 0.75 mm tray at f'c 25, by the README's formulas.
TEST(DeckingTables, A150MmSlabOnThe075TrayWorkedByHand) {
  const DeckingSectionTables t = Shipped();
  // Ec = 2400^1.5 x 0.043 x 5 = 25278.7 MPa, n = 200000 / 25278.7 = 7.9118;
  // As = 1678 x 0.75 = 1258.5 mm2/m, (n - 1) As = 8698.5, d = 150 - 15 = 135.
  const DeckingSection s = DeckingSectionOf(150, 0.75, 25);
  EXPECT_NEAR(s.n, 7.9118, 1e-4);
  // Gross: A = 150000 - 4200 + 8698.5 = 154498.5 mm2/m; its centroid above
  // the soffit (150000 x 75 - 4200 x 25 + 8698.5 x 15) / 154498.5 = 72.981;
  // Ig = 150^3 / 12 x 1000 + 150000 x 2.019^2 - 4200 x 47.981^2
  //      + 8698.5 x 57.981^2 + 7.9118 x 0.65e6 x 0.75
  //    = 281.250e6 + 0.611e6 - 9.669e6 + 29.243e6 + 3.857e6 = 305.29e6.
  EXPECT_NEAR(s.centroid, 72.981, 5e-4);
  EXPECT_NEAR(s.Ig, 305.29, 0.01);
  // Mcr = 0.6 sqrt(25) x 305.29e6 / 72.981 = 12.549 kNm/m.
  EXPECT_NEAR(s.Mcr, 12.549, 5e-4);
  // Cracked: n As = 9957.0; kd = (-9957.0 + sqrt(9957.0^2 + 2000 x 9957.0 x
  // 135)) / 1000 = 42.840; Icr = 1000 x 42.84^3 / 3 + 9957.0 x 92.16^2
  // + 3.857e6 = 26.21e6 + 84.57e6 + 3.86e6 = 114.63e6.
  EXPECT_NEAR(s.kd, 42.840, 5e-4);
  EXPECT_NEAR(s.Icr, 114.63, 0.01);
  // Stress block: T = 550 x 1258.5 = 692.2 kN, a = 692175 / (0.85 x 25 x
  // 1000) = 32.573, ku = 32.573 / (0.85 x 135) = 0.284 <= 0.4; phi Muo = 0.8
  // x 692.2 x (135 - 16.29) / 1000 = 65.74 kNm/m.
  EXPECT_NEAR(s.ku, 0.2839, 1e-4);
  EXPECT_NEAR(s.phiMuo, 65.736, 5e-4);
  // The same at the published rows: 90 mm Ig 70.424, Icr 33.020, Mcr 4.8988,
  // phi Muo 26.985 (ku 0.511 > 0.4: C = 0.85 x 25 x 1000 x 0.85 x 0.4 x 75 =
  // 541.9 kN, 0.8 x 541.9 x (75 - 12.75)); 200 mm Ig 708.86, Icr 226.84,
  // Mcr 21.717, phi Muo 93.423.
  const DeckingSection at90 = DeckingSectionOf(90, 0.75, 25), at200 = DeckingSectionOf(200, 0.75, 25);
  EXPECT_NEAR(at90.phiMuo, 0.8 * 541875 * (75 - 12.75) / 1e6, 1e-9);
  EXPECT_NEAR(at200.Ig, 708.86, 0.01);
  // Row 150 is 60/110 = 0.54545 of the way from 90 to 200. The ratios
  // published / mechanics on that line and the straight line of the rows:
  //   Ig:  69.8/70.424 = 0.99114, 708.1/708.86 = 0.99892 -> 0.99538;
  //        305.29 x 0.99538 = 303.88 against 69.8 + 638.3 x 0.54545 = 417.96
  //   Icr: 32.8/33.020 = 0.99334, 226.0/226.84 = 0.99628 -> 0.99495;
  //        114.63 x 0.99495 = 114.05 against 138.18
  //   Mcr: 4.9/4.8988 = 1.00024, 21.7/21.717 = 0.99924 -> 0.99969;
  //        12.549 x 0.99969 = 12.546 against 14.064
  //   phi Muo: 26.9/26.985 = 0.99684, 92.8/93.423 = 0.99333 -> 0.99492;
  //        65.736 x 0.99492 = 65.40 against 26.9 + 65.9 x 0.54545 = 62.845,
  //        so the straight line holds it.
  const int row150 = 6, fc25 = 1;
  EXPECT_NEAR(*t.Value(dtk_GrossInertia, 0, row150, 0), 303.88, 0.01);
  EXPECT_NEAR(*t.Value(dtk_CrackedInertia, 0, row150, fc25), 114.05, 0.01);
  EXPECT_NEAR(*t.Value(dtk_CrackingMoment, 0, row150, fc25), 12.546, 5e-4);
  EXPECT_NEAR(*t.Value(dtk_PositiveMoment, 0, row150, fc25), 26.9 + 65.9 * 60 / 110, 1e-9);
}

TEST(DeckingTables, LookUpsNeedEveryValueTheyUse) {
  const DeckingSectionTables t = Shipped();
  // A key on a row needs that row alone; 540 takes the last row.
  EXPECT_EQ(t.Lookup(dtk_CrackingMoment, 0, 200, 1), 21.7);
  EXPECT_EQ(t.Lookup(dtk_CrackingMoment, 0, 540, 1), 150.2);
  EXPECT_FALSE(t.LookupComputed(dtk_CrackingMoment, 0, 200, 1));
  // Between rows the straight line: 155 between the computed 150 and 160.
  const double a = *t.Value(dtk_CrackingMoment, 0, 6, 1), b = *t.Value(dtk_CrackingMoment, 0, 7, 1);
  EXPECT_NEAR(*t.Lookup(dtk_CrackingMoment, 0, 155, 1), (a + b) / 2, 1e-12);
  EXPECT_TRUE(t.LookupComputed(dtk_CrackingMoment, 0, 155, 1));
  EXPECT_TRUE(t.LookupComputed(dtk_CrackingMoment, 0, 195, 1));  // 190 is computed
  EXPECT_FALSE(t.Lookup(dtk_CrackingMoment, 0, 89, 1));
  EXPECT_FALSE(t.Lookup(dtk_CrackingMoment, 0, 540.75, 1));
  // Next to a missing value there is nothing.
  DeckingSectionTables gap = t;
  gap.SetValue(dtk_CrackingMoment, 0, 1, 1, std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(gap.Lookup(dtk_CrackingMoment, 0, 100, 1));
  EXPECT_FALSE(gap.Lookup(dtk_CrackingMoment, 0, 95, 1));
  EXPECT_TRUE(gap.Lookup(dtk_CrackingMoment, 0, 110, 1));
  EXPECT_EQ(GetFcColumn(32), 2);
  EXPECT_EQ(GetFcColumn(30), 0);
  EXPECT_EQ(DeckingTableSet(0.75), 0);
  EXPECT_EQ(DeckingTableSet(1.0), 1);
  EXPECT_EQ(DeckingTableSet(0.6), -1);
}

TEST(DeckingTables, ABadDataFileIsRefusedWithItsLine) {
  RegisterSlabTestClasses();
  const QByteArray head = "table,tray,depth,fc20,fc25,fc32,fc40\n";
  const struct {
    const char* row;
    const char* says;
  } cases[] = {
      {"stiffness,0.75,90,1,2,3,4\n", "Line 2 of the data file \"decking_sections.csv\": \"stiffness\" is not a decking table"},
      {"cracking moment,0.8,90,1,2,3,4\n", "neither 0.75 nor other"},
      {"cracking moment,0.75,95,1,2,3,4\n", "not a depth of the tables"},
      {"cracking moment,0.75,90,1,-2,3,4\n", "must be greater than 0"},
      {"cracking moment,0.75,90,1,x,3,4\n", "is not a number"},
      {"gross second moment of area,0.75,90,1,2,,\n", "one value, in fc20"},
      {"cracking moment,0.75,90,1,2,3,4\ncracking moment,0.75,90,1,2,3,4\n", "Line 3 of the data file"},
      {"cracking moment,0.75,90,1,2,3,4\n", "has no row for depth"},
  };
  for (const auto& c : cases) {
    try {
      DeckingSectionTables::Parse(head + c.row, QStringLiteral("decking_sections.csv"));
      ADD_FAILURE() << c.row;
    } catch (const EDefaultDataError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
    }
  }
  // A computed value needs given values above and below it: the shipped
  // file with its row 540 computed is refused at the first row then left
  // without a given value above it, 220.
  QByteArray shipped = ReadFileBytes(QStringLiteral(":/slab/data/decking_sections.csv"));
  ASSERT_FALSE(shipped.isEmpty());
  const QByteArray row540 = "cracking moment,0.75,540,135.4,150.2,168.6,187.4";
  ASSERT_TRUE(shipped.contains(row540));
  shipped.replace(row540, "cracking moment,0.75,540,135.4,computed,168.6,187.4");
  const int line = int(shipped.left(shipped.indexOf("cracking moment,0.75,220,")).count('\n')) + 1;
  try {
    DeckingSectionTables::Parse(shipped, QStringLiteral("decking_sections.csv"));
    ADD_FAILURE() << "a computed value without a given one above it";
  } catch (const EDefaultDataError& e) {
    EXPECT_EQ(e.message().toStdString(),
              QStringLiteral("Line %1 of the data file \"decking_sections.csv\": a computed value of fc25 needs a value "
                             "given at a depth below it and one above it.")
                  .arg(line)
                  .toStdString());
  }
}

// The bounds a maker's value is held to are the published rows' own: no
// published value stands further above the mechanics than
// kDeckingTableAbove (the cracking moment of the 1.0 mm tray at 200 mm, f'c
// 25: 22.7 / 22.626 = 1.00326) nor a published cracking moment further below
// than kDeckingCrackingBelow (4.8 / 4.8521 = 0.98926 at 90 mm, 1.0 mm tray,
// f'c 20), and neither bound is wider than that rounded up to 0.01 %.
TEST(DeckingTables, TheBoundsAreThePublishedRowsOwnLargestDifferences) {
  const DeckingSectionTables t = Shipped();
  double above = 0, crackingBelow = 0;
  for (int kind = 0; kind < DeckingTableKinds; ++kind)
    for (int set = 0; set < 2; ++set)
      for (int row : kPublishedRows)
        for (int c = 0; c < Columns(kind); ++c) {
          const auto k = DeckingTableKind(kind);
          const double ratio = *t.Value(k, set, row, c) /
                               DeckingMechanicsValue(k, DeckingTableKeys()[size_t(row)], DeckingSetTray(set), kFc[c]);
          above = std::max(above, ratio - 1);
          if (k == dtk_CrackingMoment) crackingBelow = std::max(crackingBelow, 1 - ratio);
        }
  EXPECT_NEAR(above, 22.7 / 22.626 - 1, 2e-5);
  EXPECT_NEAR(crackingBelow, 1 - 4.8 / 4.8521, 2e-5);
  EXPECT_EQ(kDeckingTableAbove, std::ceil(above * 1e4) / 1e4);
  EXPECT_EQ(kDeckingCrackingBelow, std::ceil(crackingBelow * 1e4) / 1e4);
  EXPECT_EQ(DeckingTableBelow(dtk_CrackingMoment), kDeckingCrackingBelow);
  EXPECT_EQ(DeckingTableBelow(dtk_PositiveMoment), kDeckingTableBelow);
}

// A maker's table is held to the decking's mechanics before any slab
// stands on it: a given value more than 0.33 % above the mechanics' value
// at its depth, tray and f'c is refused, as is one more than 20 % below (a
// cracking moment more than 1.08 % below), and every column rises with the
// depth. The refusal reads its figure beyond the bound it names: 1.051
// times is "5.10 % above", 1.0034 times "0.34 % above" beside "no more than
// 0.33 %". phi Muo at f'c 25 on the 0.75 mm tray given at 520 mm as 1.003
// times the mechanics and at 540 mm as 0.95 times: both within the bounds,
// but 540 mm reads less than 520 mm (the mechanics' 540 / 520 is below
// 1.003 / 0.95 = 1.056), so the row 540 is named.
TEST(DeckingTables, AMakersValueOutsideTheMechanicsOrNotRisingWithDepthIsRefused) {
  RegisterSlabTestClasses();
  const QByteArray shipped = ReadFileBytes(QStringLiteral(":/slab/data/decking_sections.csv"));
  ASSERT_FALSE(shipped.isEmpty());
  const auto lineOf = [](const QByteArray& file, const char* start) {
    return int(file.left(file.indexOf(start)).count('\n')) + 1;
  };
  const auto refusal = [](const QByteArray& file) {
    try {
      DeckingSectionTables::Parse(file, QStringLiteral("decking_sections.csv"));
    } catch (const EDefaultDataError& e) {
      return e.message();
    }
    return QString();
  };
  const struct {
    DeckingTableKind kind;
    const char* row;  // the row's start; its fc32 cell is given
    int depth;
    double factor;    // of the mechanics
    const char* says;  // empty: taken
  } cases[] = {
      {dtk_CrackedInertia, "cracked second moment of area,0.75,90,", 90, 1.051, "5.10 % above"},
      {dtk_CrackedInertia, "cracked second moment of area,0.75,90,", 90, 1.0034, "0.34 % above"},
      {dtk_CrackedInertia, "cracked second moment of area,0.75,90,", 90, 1.003, ""},
      {dtk_CrackedInertia, "cracked second moment of area,0.75,90,", 90, 0.79, "21.00 % below"},
      {dtk_CrackedInertia, "cracked second moment of area,0.75,90,", 90, 0.81, ""},
      {dtk_CrackingMoment, "cracking moment,0.75,200,", 200, 0.985, "1.50 % below"},
      {dtk_CrackingMoment, "cracking moment,0.75,200,", 200, 0.99, ""},
      {dtk_CrackingMoment, "cracking moment,0.75,200,", 200, 1.01, "1.00 % above"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " x " + std::to_string(c.factor));
    const double mechanics = DeckingMechanicsValue(c.kind, c.depth, 0.75, 32);
    QByteArray file = shipped;
    const qsizetype at = file.indexOf(c.row);
    ASSERT_GE(at, 0);
    const qsizetype end = file.indexOf('\n', at);
    QList<QByteArray> cells = file.mid(at, end - at).split(',');
    cells[5] = QByteArray::number(mechanics * c.factor, 'f', 4);
    file.replace(at, end - at, cells.join(','));
    const QString said = refusal(file);
    if (!*c.says) {
      EXPECT_TRUE(said.isEmpty()) << said.toStdString();
      continue;
    }
    const QString bounds = c.kind == dtk_CrackingMoment ? QStringLiteral("0.33 % above and 1.08 % below")
                                                        : QStringLiteral("0.33 % above and 20 % below");
    EXPECT_EQ(said, QStringLiteral("Line %1 of the data file \"decking_sections.csv\": the value %2 for fc32 of the %3 "
                                   "table (0.75 mm tray) at depth %4 is %5 the %6 the decking's mechanics give; a value "
                                   "of this table must lie no more than %7 them.")
                        .arg(lineOf(shipped, c.row))
                        .arg(QString::fromLatin1(cells[5]), DeckingTableName(c.kind))
                        .arg(c.depth)
                        .arg(QLatin1String(c.says))
                        .arg(mechanics, 0, 'f', 2)
                        .arg(bounds));
  }
  const double m520 = DeckingMechanicsValue(dtk_PositiveMoment, 520, 0.75, 25);
  const double m540 = DeckingMechanicsValue(dtk_PositiveMoment, 540, 0.75, 25);
  ASSERT_LT(m540 / m520, 1.003 / 0.95);
  QByteArray falling = shipped;
  const QByteArray given520 = "positive moment capacity,0.75,520,computed," + QByteArray::number(1.003 * m520, 'f', 2);
  const QByteArray given540 = "positive moment capacity,0.75,540,277.9," + QByteArray::number(0.95 * m540, 'f', 2);
  for (const auto& [from, to] : {std::pair{QByteArray("positive moment capacity,0.75,520,computed,computed"), given520},
                                 std::pair{QByteArray("positive moment capacity,0.75,540,277.9,280.2"), given540}}) {
    ASSERT_TRUE(falling.contains(from));
    falling.replace(from, to);
  }
  const QString said = refusal(falling);
  EXPECT_TRUE(said.startsWith(QStringLiteral("Line %1 of the data file \"decking_sections.csv\": the given value ")
                                  .arg(lineOf(falling, "positive moment capacity,0.75,540,"))))
      << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("for fc25 of the positive moment capacity table (0.75 mm tray) at depth "
                                           "540 is not above the %1 at depth 520; every value rises with the depth.")
                                .arg(1.003 * m520, 0, 'f', 2)))
      << said.toStdString();
}

}  // namespace
