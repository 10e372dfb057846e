#include <gtest/gtest.h>

#include "ViviDaviBuildingData.h"
#include "WindTestSupport.h"

namespace {

using wind_test::ModelWithMark;

class MemberResultRecordsTest : public wind_test::WindTest {
 protected:
  // A direction's results: one record per (location, first and second
  // coefficient, extent to), each pressure the coefficient times the kind's
  // number (strength 1, working stress 2, serviceability 3) for telling
  // them apart.
  struct Zone {
    BuildingLocationTypeSet location;
    double c1, c2, extentTo;
  };
  void AddDirection(std::initializer_list<Zone> zones) {
    auto data = std::make_unique<ViviDaviCalculationDataClass>(m.mark);
    for (const Zone& z : zones) {
      ViviDaviCalculationRecordClass* r = data->CreateAndAddCalculationRecord();
      r->setLocation(z.location);
      r->SetCoefficient(1, z.c1);
      r->SetCoefficient(2, z.c2);
      r->setExtentFrom(-1);
      r->setExtentTo(z.extentTo);
      for (WindForceTypeSet kind : {wft_LSStrength, wft_WorkingStress, wft_LSServiceability})
        for (int i : {1, 2}) r->SetPressure(kind, i, (i == 1 ? z.c1 : z.c2) * (int(kind) + 1));
    }
    m.mark->calculationDataList().Add(std::move(data));
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= m.mark->numberOfresultRecords(); ++i) names << m.mark->GetresultRecord(i)->name();
    return names;
  }
  ModelWithMark m;
};

TEST_F(MemberResultRecordsTest, EachInternalCaseGivesTheExternalRecordsNetOfIt) {
  AddDirection({{blt_WindWall, 0.7, 0, -1},
                {blt_LeeWall, -0.5, 0, -1},
                {blt_SideWall, -0.65, 0, 2.4},
                {blt_Internal, -0.3, 0, -1},
                {blt_Internal, 0, 0, -1}});
  m.mark->ReSetModified();
  m.mark->UpdateResultRecords();
  const QStringList external = {"Windward Wall (Wall A)", "Leeward Wall (Wall A)", "Side Wall (Wall A)"};
  EXPECT_EQ(Names(), external + external);  // the internal records themselves not at all
  // Net of the first case: 0.7 - (-0.3) = 1.0 (strength), 2.0 (working stress), 3.0 (serviceability).
  const ViviDaviResultRecordClass& windward = *m.mark->GetresultRecord(1);
  EXPECT_NEAR(windward.Getpressure(wft_LSStrength), 1.0, 1e-12);
  EXPECT_NEAR(windward.Getpressure(wft_WorkingStress), 2.0, 1e-12);
  EXPECT_NEAR(windward.Getpressure(wft_LSServiceability), 3.0, 1e-12);
  EXPECT_NEAR(m.mark->GetresultRecord(4)->Getpressure(wft_LSStrength), 0.7, 1e-12);  // net of 0
  EXPECT_EQ(windward.coefficient(), 0.7);
  EXPECT_EQ(windward.areaType(), bat_WallA);
  EXPECT_FALSE(windward.modified());
  EXPECT_FALSE(m.mark->modified());
}

TEST_F(MemberResultRecordsTest, AWholeSurfaceSpansWhatTheDirectionMakesIt) {
  // The default plan is 10 m along walls A and C, 8 m along B and D.
  AddDirection({{blt_WindWall, 0.7, 0, -1}, {blt_SideWall, -0.65, 0, -1}, {blt_Internal, 0, 0, -1}});
  AddDirection({{blt_WindWall, 0.7, 0, -1}, {blt_CrossRoof, -0.9, 0, -1}, {blt_Internal, 0, 0, -1}});
  m.mark->UpdateResultRecords();
  ASSERT_EQ(m.mark->numberOfresultRecords(), 4);
  const double spans[] = {10, 8, 8, 10};  // wind on A: wall A and the side walls; wind on B likewise
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.mark->GetresultRecord(i)->extentTo(), spans[i - 1]) << i;
    EXPECT_EQ(m.mark->GetresultRecord(i)->extentFrom(), 0);  // a negative start reads 0
  }
  EXPECT_EQ(m.mark->GetresultRecord(3)->name(), QStringLiteral("Windward Wall (Wall B)"));
  EXPECT_EQ(m.mark->GetresultRecord(3)->areaType(), bat_WallB);
}

TEST_F(MemberResultRecordsTest, AGroupsAlternativesComeBeforeTheNextGroup) {
  // A free roof keeps its records as made. The first group is never marked;
  // the last group's alternatives are not made.
  m.mark->setBuildingType(bt_Free_Roof);
  AddDirection({{blt_FreeRoof, 0.3, 0.2, 3},
                {blt_UpRoof, -0.9, -0.4, 1},
                {blt_UpRoof, -0.5, 0.1, 2},
                {blt_DownRoof, -0.3, 0.3, -1}});
  m.mark->UpdateResultRecords();
  EXPECT_EQ(Names(),
            (QStringList{"Free Roof (Wall A)", "Windward Slope (Wall A)", "Windward Slope (Wall A)",
                         "Windward Slope (alt) (Wall A)", "Windward Slope (alt) (Wall A)", "Leeward Slope (Wall A)"}));
  const ViviDaviResultRecordClass& alternative = *m.mark->GetresultRecord(5);
  EXPECT_TRUE(alternative.alternative());
  EXPECT_EQ(alternative.coefficient(), 0.1);
  EXPECT_NEAR(alternative.Getpressure(wft_LSServiceability), 0.3, 1e-12);
  EXPECT_EQ(alternative.extentTo(), 2);
  m.mark->calculationDataList().Clear();
  m.mark->UpdateResultRecords();
  EXPECT_EQ(m.mark->numberOfresultRecords(), 0);
}

}  // namespace
