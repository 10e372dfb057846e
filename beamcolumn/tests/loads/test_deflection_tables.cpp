// Deflection-limit tables: the nearest row by K1, names of new tables and
// the profiles that name them.
#include "LoadsTestSupport.h"
#include "VeskCompDeflection.h"

using namespace beamcolumn_test;

namespace deflection_table_test {

// A library that answers tables by name, as the module's common library.
class DeflectionLibraryStandIn : public VeskObjectClass, public IVeskCompDeflectionLibrary {
 public:
  DeflectionLibraryStandIn() : VeskObjectClass(nullptr) {}
  // Tables are searched in the order they were added and the first match is returned, or null if
  // none fits. Case is ignored, so "FLOORS" finds "Floors". The pointer stays owned by the list.
  VeskCompDeflectionClass* GetDeflectionByName(const QString& name) const override {
    for (const auto& t : tables)
      if (VeskSameText(t->name(), name)) return t.get();
    return nullptr;
  }
  VeskOwningList<VeskCompDeflectionClass> tables;
};

class DeflectionTableTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
};

TEST_F(DeflectionTableTest, TheNearestRowByK1GivesTheLimit) {
  auto table = VeskCompDeflectionClass::CreateDeflection(nullptr);
  ASSERT_EQ(table->numberOfDeflectionData(), 6);
  const double k1s[] = {0.57, 0.8, 0.94, 0.97, 1.0, 1.0};
  // Rows are numbered from 1. Limits of 10 times and ratios of 100 times the row number make each
  // answer below tell which row was chosen.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_DOUBLE_EQ(table->GetDeflectionData(i)->K1(), k1s[i - 1]);
    table->GetDeflectionData(i)->setDeflLimit(10 * i);
    table->GetDeflectionData(i)->setDeflRatio(100 * i);
  }
  // 0.9 lies 0.04 from row 3, 0.07 from row 4 (0.97) and 0.1 from row 2 (0.8).
  EXPECT_DOUBLE_EQ(table->DeflectionLimit(0.9), 30);   // row 3, K1 0.94
  EXPECT_DOUBLE_EQ(table->DeflectionLimit(1.0), 50);   // row 5, the first of two at 1.0
  EXPECT_DOUBLE_EQ(table->DeflectionRatio(0.57), 100);
  // 0.5 and 1.5 are both exactly 0.5 away from 1.0, and binary floating point holds all three
  // exactly, so this is a true tie.
  VeskCompDeflectionClass two(nullptr);
  two.CreateAndAddDeflectionData()->setK1(0.5);
  two.GetDeflectionData(1)->setDeflLimit(7);
  two.CreateAndAddDeflectionData()->setK1(1.5);
  two.GetDeflectionData(2)->setDeflLimit(9);
  EXPECT_DOUBLE_EQ(two.DeflectionLimit(1.0), 7);  // equally near: the first
  // A table without rows answers 0 instead of failing.
  VeskCompDeflectionClass empty(nullptr);
  EXPECT_DOUBLE_EQ(empty.DeflectionLimit(0.8), 0);
}

TEST_F(DeflectionTableTest, ATableSurvivesAFile) {
  auto table = VeskCompDeflectionClass::CreateDeflection(nullptr);
  // The ampersand, quotes and angle brackets must be escaped in XML, so this note shows that they
  // come back unchanged.
  table->setNote(QStringLiteral("Floors & \"<roofs>\""));
  table->GetDeflectionData(2)->setDeflLimit(15);
  auto back = ReadBack<VeskCompDeflectionClass>(*table);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->note(), table->note());
  ASSERT_EQ(back->numberOfDeflectionData(), 6);
  EXPECT_DOUBLE_EQ(back->DeflectionLimit(0.8), 15);
}

TEST_F(DeflectionTableTest, NewTablesAreNamedWithTwoBlanks) {
  EXPECT_EQ(GetNextDeflectionName({}), QStringLiteral("Deflection  1"));
  // The lowest free number is taken, not the one after the highest: 1 and 3 are used, so 2 is
  // next. The small "d" still counts as using 1.
  EXPECT_EQ(GetNextDeflectionName({QStringLiteral("deflection  1"), QStringLiteral("Deflection  3")}),
            QStringLiteral("Deflection  2"));
}

TEST_F(DeflectionTableTest, AProfileFollowsItsTableByName) {
  DeflectionLibraryStandIn library;
  VeskCompDeflectionClass* table = library.tables.Add(VeskCompDeflectionClass::CreateDeflection(&library));
  table->setName(QStringLiteral("Floors"));
  auto profile = std::make_unique<VeskCompTimberProfileClass>(&library);
  // UpdateDeflection takes only a name; after FixUp the profile holds the table found under it.
  // From then on the link follows the table itself, so renaming the table changes the name the
  // profile writes.
  profile->UpdateDeflection(QStringLiteral("FLOORS"));
  profile->FixUp();
  EXPECT_EQ(profile->deflection(), table);
  EXPECT_TRUE(table->HasAsReference(profile.get()));
  table->setName(QStringLiteral("Floors 2"));
  EXPECT_EQ(Attributes(*profile).value(QStringLiteral("DeflectionName")), QStringLiteral("Floors 2"));
  // No table has this name, so FixUp clears the link and the old table no longer lists the profile
  // as a reference.
  profile->UpdateDeflection(QStringLiteral("Roofs"));
  profile->FixUp();
  EXPECT_EQ(profile->deflection(), nullptr);
  EXPECT_FALSE(table->HasAsReference(profile.get()));
}

}  // namespace deflection_table_test
