#include "FootingTestSupport.h"

namespace {

using footing_test::AttributesOf;

class FootingSoilTest : public footing_test::FootingTest {
 protected:
  DodeDizuSoilStrataDataClass soils{nullptr};
  DodeDizuSoilClass* Soil(std::initializer_list<std::pair<double, double>> rows) {
    DodeDizuSoilClass* soil = soils.CreateAndAddFootSoil();
    soil->RemoveFootBearingPressure(soil->GetBearingPressure(1));
    for (const auto& [depth, pressure] : rows) {
      DodeDizuBearingPressureClass* row = soil->CreateAndAddBearingPressure();
      row->setFoundingDepth(depth);
      row->setBearingPressure(pressure);
    }
    return soil;
  }
};

TEST_F(FootingSoilTest, ANewModelHoldsTheTwoDefaultSoilsOnceEach) {
  footing_test::ModelWithFooting m;
  DodeDizuSoilStrataDataClass& list = *m.model->soilStrataData();
  struct Expected {
    const char* name;
    double mass, angle, cohesion;
  };
  const Expected expected[] = {{"Sand", 20, 15, 5}, {"Stiff clays", 18, 26, 20}};
  ASSERT_EQ(list.numberOfSoils(), 2);
  for (int i = 1; i <= 2; ++i) {
    const DodeDizuSoilClass& s = *list.GetSoil(i);
    const Expected& e = expected[i - 1];
    EXPECT_EQ(s.name(), QLatin1String(e.name));
    EXPECT_EQ(s.soilMass(), e.mass);
    EXPECT_EQ(s.frictionAngle(), e.angle);
    EXPECT_EQ(s.soilCohesion(), e.cohesion);
    ASSERT_EQ(s.numberOfBearingPressures(), 1);
    EXPECT_EQ(s.GetBearingPressure(1)->foundingDepth(), 1000);
    EXPECT_EQ(s.GetBearingPressure(1)->bearingPressure(), 100);
    ASSERT_EQ(s.numberOfSkinFrictions(), 1);
    EXPECT_EQ(s.GetSkinFriction(1)->foundingDepth(), 10000);
    EXPECT_EQ(s.GetSkinFriction(1)->bearingPressure(), 100);
  }
  EXPECT_EQ(m.footing->footSoil(), list.GetSoil(1));
  list.GetSoil(1)->setName(QStringLiteral("SAND"));  // the lookup ignores case
  list.CreateDefaultData();
  EXPECT_EQ(list.numberOfSoils(), 2);
}

TEST_F(FootingSoilTest, TheBearingPressureIsAStepOverTheTableAsEntered) {
  struct Case {
    std::initializer_list<std::pair<double, double>> rows;
    double depth, kPa;
  };
  const Case cases[] = {
      {{{1000, 100}, {2000, 150}, {3000, 200}}, 500, 100},   // above the first row: the first row
      {{{1000, 100}, {2000, 150}, {3000, 200}}, 1000, 100},
      {{{1000, 100}, {2000, 150}, {3000, 200}}, 1999, 100},
      {{{1000, 100}, {2000, 150}, {3000, 200}}, 2000, 150},  // a row's own depth takes the row
      {{{1000, 100}, {2000, 150}, {3000, 200}}, 2500, 150},
      {{{1000, 100}, {2000, 150}, {3000, 200}}, 5000, 200},  // below the last row: the last row
      {{{3000, 200}, {1000, 100}}, 2000, 200},               // unsorted: row 1 is already deeper
      {{{3000, 200}, {1000, 100}}, 3500, 100},               // none deeper: the last row
      {{}, 1000, 0},
  };
  for (const Case& c : cases) {
    DodeDizuSoilClass* soil = Soil(c.rows);
    EXPECT_EQ(soil->GetBearingPressureForDepth(c.depth), c.kPa) << c.depth << " over " << c.rows.size() << " rows";
  }
}

TEST_F(FootingSoilTest, ANewRowIsProposedAtTheNextWholeMetre) {
  EXPECT_EQ(Soil({})->GetNextBearingPressureDepth(), 1000);
  EXPECT_EQ(Soil({{1000, 100}})->GetNextBearingPressureDepth(), 2000);
  EXPECT_EQ(Soil({{1499, 100}})->GetNextBearingPressureDepth(), 2000);
  EXPECT_EQ(Soil({{2000, 100}, {500, 90}})->GetNextBearingPressureDepth(), 3000);
  EXPECT_EQ(Soil({})->GetNextSkinFrictionDepth(), 11000);  // the default row at 10000
}

TEST_F(FootingSoilTest, NewSoilNamesCountOnPastExactNames) {
  EXPECT_EQ(soils.GetNextFootSoilName(QStringLiteral("Soil")), QStringLiteral("Soil 1"));
  soils.CreateAndAddFootSoil()->setName(QStringLiteral("Soil 1"));
  EXPECT_EQ(soils.GetNextFootSoilName(QStringLiteral("Soil")), QStringLiteral("Soil 2"));
  soils.GetSoil(1)->setName(QStringLiteral("SOIL 1"));  // another case does not block
  EXPECT_EQ(soils.GetNextFootSoilName(QStringLiteral("Soil")), QStringLiteral("Soil 1"));
  EXPECT_EQ(soils.GetFootSoilByName(QStringLiteral("soil 1")), soils.GetSoil(1));
}

TEST_F(FootingSoilTest, SoilsAndRowsSortBothWays) {
  for (const char* name : {"Clay 10", "Clay 2", "Amber"}) soils.CreateAndAddFootSoil()->setName(QLatin1String(name));
  soils.SortFootSoils(0);
  EXPECT_EQ(soils.GetSoil(1)->name(), QStringLiteral("Amber"));
  EXPECT_EQ(soils.GetSoil(2)->name(), QStringLiteral("Clay 2"));
  EXPECT_EQ(soils.GetSoil(3)->name(), QStringLiteral("Clay 10"));
  soils.SortFootSoils(1);
  EXPECT_EQ(soils.GetSoil(1)->name(), QStringLiteral("Clay 10"));
  soils.SortFootSoils(7);
  EXPECT_EQ(soils.GetSoil(1)->name(), QStringLiteral("Clay 10"));
  DodeDizuSoilClass* soil = Soil({{3000, 200}, {1000, 100}, {2000, 150}});
  soil->SortBearingPressure(0);
  EXPECT_EQ(soil->GetBearingPressure(1)->foundingDepth(), 1000);
  EXPECT_EQ(soil->GetBearingPressure(3)->foundingDepth(), 3000);
  soil->SortBearingPressure(1);
  EXPECT_EQ(soil->GetBearingPressure(1)->foundingDepth(), 3000);
}

TEST_F(FootingSoilTest, OnlyValuesOffTheirDefaultsAreWritten) {
  DodeDizuSoilClass* soil = Soil({});
  EXPECT_TRUE(AttributesOf(*soil).isEmpty());
  EXPECT_TRUE(AttributesOf(*soil->GetSkinFriction(1)).isEmpty());  // 10000 mm, 100 kPa
  DodeDizuBearingPressureClass* row = soil->CreateAndAddBearingPressure();
  row->setFoundingDepth(10000);  // the bearing row's default is 1000
  EXPECT_EQ(AttributesOf(*row), QStringList{QStringLiteral("FoundingDepth=10000")});
  soil->setSoilCohesion(5);
  EXPECT_EQ(AttributesOf(*soil), QStringList{QStringLiteral("SoilCohesion=5")});
}

TEST_F(FootingSoilTest, PastingRowsKeepsTheTargetsSurplusRows) {
  DodeDizuSoilClass* from = Soil({{1000, 110}, {2000, 120}});
  DodeDizuSoilClass* to = Soil({{500, 1}, {600, 2}, {700, 3}});
  from->PasteItemsPropertiesTo(to);
  ASSERT_EQ(to->numberOfBearingPressures(), 3);
  EXPECT_EQ(to->GetBearingPressure(1)->bearingPressure(), 110);
  EXPECT_EQ(to->GetBearingPressure(2)->foundingDepth(), 2000);
  EXPECT_EQ(to->GetBearingPressure(3)->foundingDepth(), 700);
  EXPECT_EQ(to->GetBearingPressure(3)->bearingPressure(), 3);
}

TEST_F(FootingSoilTest, ASnapshotKeepsEachTableApartAndRefusesAWrongRecord) {
  DodeDizuSoilClass* soil = Soil({{1000, 110}, {2500, 140}});
  soil->GetSkinFriction(1)->setBearingPressure(35);
  soil->setSoilMass(19);
  std::unique_ptr<VeskObjectClass> copy = soil->Duplicate(&soils);
  auto* back = dynamic_cast<DodeDizuSoilClass*>(copy.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->soilMass(), 19);
  ASSERT_EQ(back->numberOfBearingPressures(), 2);
  EXPECT_EQ(back->GetBearingPressure(2)->foundingDepth(), 2500);
  ASSERT_EQ(back->numberOfSkinFrictions(), 1);
  EXPECT_EQ(back->GetSkinFriction(1)->bearingPressure(), 35);
  EXPECT_EQ(back->GetSkinFriction(1)->defaultFoundingDepth(), 10000);

  VeskMemoryStream stream;
  soil->SaveIt(stream);
  QByteArray bytes = stream.data().left(stream.size());
  // The soil's own record ends the snapshot; its size field comes first.
  const qsizetype at = bytes.size() - qsizetype(sizeof(DodeDizuSoilSaveDataType));
  bytes[at] = char(bytes[at] + 1);
  VeskMemoryStream damaged(bytes);
  try {
    VeskObjectClass::RestoreFromStream(damaged, &soils, false);
    FAIL() << "a record of another size was taken";
  } catch (const EDBBlobSize& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("DodeDizuSoilClass")));
  }
}

}  // namespace
