// Bar groups of a concrete span laying out their bars and checking them:
// the rows, columns and ring placed through the objects, bars reused and
// removed, and the checks of the whole reinforcement with input-check code 29.
#include "BeamColumnTestSupport.h"
#include "LongitudinalBarChecks.h"
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompReinforcement.h"
#include "VeskInputCheck.h"

namespace bar_layout_object_test {

using beamcolumn_test::TestCompJobClass;

class LongitudinalBarLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    SteelMaterialClass* bars = job.AddSteel("Bars", RB, "N16", "500");
    SteelMaterialSizeClass* n20 = bars->CreateAndAddSize();
    n20->setName("N20");
    n20->GetGrade(1)->setName("500");
    for (SteelMaterialSizeClass* size : {bars->GetSize(1), n20}) {
      size->setDepth(size == n20 ? 20 : 16);
      size->setDensity(7850);
      size->setYmod(200000);
      size->RecalculateProperties();
      size->setMass(size->sectionArea() * 7850e-6);  // kg/m
      ASSERT_EQ(size->GetValidationMessage(), QString());
    }
    ConcreteMaterialClass* m = job.AddConcrete("Precast", ct_MSF, "500x300", 500, 300, "N32", 32);
    m->GetSize(1)->RecalculateProperties();
    span = std::make_unique<MemberSpanConcreteDataClass>(&job);
    span->concreteData.ConcreteMaterialName.Assign("Precast");
    span->concreteData.ConcreteMaterialSizeName.Assign("500x300");
    span->concreteData.ConcreteMaterialGradeName.Assign("N32");
    span->FixUp();
    span->setMinimumCover(20);
    span->setMinimumSpacing(25);
    InputValidationCodes.Exclude(icc_LongitudinalReinforcement);
    VeskHeadlessMessages().clear();
  }

  static void GiveBars(VeskCompReinforcementDataClass* face, const char* size = "N16") {
    face->reinforcementMaterialData.MaterialName.Assign("Bars");
    face->reinforcementMaterialData.MaterialSizeName.Assign(size);
    face->reinforcementMaterialData.MaterialGradeName.Assign("500");
    face->FixUp();
  }

  // A group of the span's reinforcement with 16 mm bars on every face; Length 0
  // because a span outside a member has no length.
  LongitudinalBarGroupClass* AddGroup(const QString& name, BarGroupShapeTypeSet shape) {
    LongitudinalBarGroupClass* g = span->reinforcement()->CreateAndAddBarGroup();
    g->setName(name);
    g->setShapeType(shape);
    g->setLength(0);
    for (BarSubgroupTypeSet f : {bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right, bsgt_User}) GiveBars(g->GetSubgroup(f));
    return g;
  }

  // Box (40, 40) to (260, 460): rows of 3 at full width, columns of up to 5 at 100.
  LongitudinalBarGroupClass* AddRectangle(const QString& name) {
    LongitudinalBarGroupClass* g = AddGroup(name, bgt_Rectangle);
    g->setReferencePoint({40, 40});
    g->setWidth(220);
    g->setDepth(420);
    for (VeskCompReinforcementDataClass* row : {static_cast<VeskCompReinforcementDataClass*>(g->bottomReinforcementData()),
                                                static_cast<VeskCompReinforcementDataClass*>(g->topReinforcementData())}) {
      row->setBarCount(3);
      row->setFitFullWidth(true);
    }
    g->leftReinforcementData()->setBarCount(5);
    g->rightReinforcementData()->setBarCount(5);
    return g;
  }

  static QList<TPoint> Points(const VeskCompReinforcementDataClass* face) {
    QList<TPoint> points;
    for (int i = 1; i <= face->numberOfBars(); ++i) points << face->GetBar(i)->referencePoint();
    return points;
  }

  bool CheckAll(bool show = true) {
    return span->reinforcement()->ValidateAllData(nullptr, nullptr, QString(), show);
  }

  TestCompJobClass job;
  std::unique_ptr<MemberSpanConcreteDataClass> span;
};

TEST_F(LongitudinalBarLayoutTest, RectangleRowsAndColumnsInTheSection) {
  LongitudinalBarGroupClass* g = AddRectangle("G_1");
  span->reinforcement()->RecalculateBars();
  span->reinforcement()->UpdateBarList();
  // Bottom row over 220 at full width: S = Round((220 - 8 - 8) / 2) = 102, centres 48, 150, 252.
  EXPECT_EQ(Points(g->bottomReinforcementData()), (QList<TPoint>{{48, 48}, {150, 48}, {252, 48}}));
  // Columns over 420 between corner bars: far faces 16 .. 416 fit, so 3 bars at 100 above y 48.
  EXPECT_EQ(Points(g->leftReinforcementData()), (QList<TPoint>{{48, 148}, {48, 248}, {48, 348}}));
  // The right column starts at the bottom row's last bar (252 + 8, 48 - 8).
  EXPECT_EQ(Points(g->rightReinforcementData()), (QList<TPoint>{{252, 148}, {252, 248}, {252, 348}}));
  // Second top pass: one spacing above the columns' last bars, 348 + 100.
  EXPECT_EQ(Points(g->topReinforcementData()), (QList<TPoint>{{48, 448}, {150, 448}, {252, 448}}));
  EXPECT_EQ(g->bottomReinforcementData()->GetBar(1)->name(), "Bottom Bar _1");
  EXPECT_EQ(g->topReinforcementData()->GetBar(3)->name(), "Top Bar _3");
  EXPECT_EQ(g->rightReinforcementData()->GetBar(2)->name(), "Right Bar _2");
  EXPECT_EQ(span->reinforcement()->numberOfBars(), 12);
  EXPECT_TRUE(CheckAll());
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());

  // A bar the user gave another size keeps it and is placed with it: 20 mm, centre 10 up.
  LongitudinalBarClass* second = g->bottomReinforcementData()->GetBar(2);
  second->setMaterialSize(job.steel.GetItem(1)->GetSize(2));
  g->RecalculateBars();
  ASSERT_EQ(g->bottomReinforcementData()->GetBar(2), second);
  EXPECT_EQ(second->referencePoint(), (TPoint{150, 50}));
  EXPECT_EQ(second->materialSize()->name(), "N20");

  // Fewer bars: the surplus is freed and the flat list no longer holds it.
  g->leftReinforcementData()->setBarCount(1);
  g->bottomReinforcementData()->setBarCount(0);
  g->RecalculateBars();
  EXPECT_EQ(g->leftReinforcementData()->numberOfBars(), 1);
  EXPECT_EQ(g->bottomReinforcementData()->numberOfBars(), 0);
  // Every bar still listed is alive (the sanitizer would catch a freed one).
  for (int i = 1; i <= span->reinforcement()->numberOfBars(); ++i)
    EXPECT_EQ(span->reinforcement()->GetBar(i)->group(), g);
}

TEST_F(LongitudinalBarLayoutTest, RingOfThreeHundredWithTwentyMillimetreBars) {
  LongitudinalBarGroupClass* g = AddGroup("Ring", bgt_Circle);
  g->setGroupPositionType(gpt_CenterPoint);
  g->setDepth(300);
  GiveBars(g->bottomReinforcementData(), "N20");
  g->bottomReinforcementData()->setBarCount(12);
  g->RecalculateBars();
  // R' = 150 - 10 = 140 about (150, 250); C = 879.6 holds 9 bars at 100.
  const VeskCompBottomReinforcementDataClass* ring = g->bottomReinforcementData();
  ASSERT_EQ(ring->numberOfBars(), 9);
  EXPECT_EQ(ring->GetBar(1)->referencePoint(), (TPoint{150, 390}));
  EXPECT_EQ(ring->GetBar(2)->referencePoint(), (TPoint{242, 356}));  // 40.93 degrees
  EXPECT_EQ(ring->GetBar(3)->referencePoint(), (TPoint{289, 270}));
  EXPECT_NEAR(ring->GetBar(2)->bendAngle(), 40.926, 1e-3);
  EXPECT_EQ(ring->GetBar(1)->name(), "Round Bar _1");
  // Only the ring is laid out.
  EXPECT_EQ(g->topReinforcementData()->numberOfBars(), 0);
  EXPECT_EQ(g->leftReinforcementData()->numberOfBars(), 0);
}

TEST_F(LongitudinalBarLayoutTest, ChecksOfTheWholeReinforcementSetAndClearCode29) {
  LongitudinalBarGroupClass* g1 = AddRectangle("G_1");
  LongitudinalBarGroupClass* g2 = AddGroup("G_2", bgt_Line);
  g2->setReferencePoint({40, 40});
  g2->setWidth(220);
  g2->setDepth(100);
  g2->bottomReinforcementData()->setBarCount(1);
  span->reinforcement()->RecalculateBars();

  // G_2's only bar sits on G_1's first bottom bar.
  const QString overlap = "Bar \"Bottom Bar _1\" (G_1) and Bar \"Line Bar _1\" (G_2) are overlapping each other.";
  EXPECT_FALSE(CheckAll());
  EXPECT_EQ(materials_test::RecordedMessages(), QStringList{overlap});
  EXPECT_TRUE(InputValidationCodes.Contains(29));
  // Without messages: the same result and code, nothing shown.
  VeskHeadlessMessages().clear();
  InputValidationCodes.Exclude(29);
  EXPECT_FALSE(CheckAll(false));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(InputValidationCodes.Contains(29));

  // Moved clear of G_1, the next check passes and removes the code.
  g2->setReferencePoint({140, 240});
  g2->RecalculateBars();
  EXPECT_TRUE(CheckAll());
  EXPECT_FALSE(InputValidationCodes.Contains(29));

  // Moved out of the section.
  g2->setReferencePoint({400, 240});
  g2->RecalculateBars();
  EXPECT_FALSE(CheckAll());
  EXPECT_EQ(materials_test::RecordedMessages().last(), "G_2 - Bar \"Line Bar _1\" is placed outside concrete.");
  g2->setReferencePoint({140, 240});
  g2->RecalculateBars();

  // A user bar on a generated one.
  LongitudinalBarClass* user = g1->userReinforcementData()->CreateAndAddLongitudinalBar();
  user->setName("U_1");
  g1->userReinforcementData()->PasteMaterialPropertiesTo(user);
  user->FixUp();
  user->setReferencePoint({150, 60});
  EXPECT_FALSE(CheckAll());
  EXPECT_EQ(materials_test::RecordedMessages().last(),
            "G_1 - Bar group \"G_1\" - Bar \"Bottom Bar _2\" and Bar \"U_1\" are overlapping each other.");
  EXPECT_TRUE(g1->validMaterial());

  // A user bar without material fails the material step and marks the group.
  user->setReferencePoint({150, 150});
  EXPECT_TRUE(CheckAll());
  user->setMaterial(nullptr);
  EXPECT_FALSE(CheckAll());
  EXPECT_EQ(materials_test::RecordedMessages().last(), "G_1 - User data - No Steel Section has been selected.");
  EXPECT_FALSE(g1->validMaterial());
  EXPECT_TRUE(InputValidationCodes.Contains(29));

  // Outside a member the group may not run beyond 0.
  g1->userReinforcementData()->RemoveLongitudinalBar(user);
  g1->setLength(200);
  EXPECT_FALSE(CheckAll());
  EXPECT_EQ(materials_test::RecordedMessages().last(), "G_1 - The value for Bar Group Length must be less than 0.");
}

TEST_F(LongitudinalBarLayoutTest, GroupSettingsCheck) {
  LongitudinalBarGroupClass* g = AddGroup("G_1", bgt_Rectangle);
  const struct {
    BarGroupShapeTypeSet shape;
    BarGroupPositionTypeSet placing;
    double depth, width;
    const char* error;
  } cases[] = {
      {bgt_Rectangle, gpt_ReferencePoint, 0, 100, "The value for Depth must be greater than 0."},
      {bgt_Line, gpt_CenterPoint, 100, 0, "The value for Width must be greater than 0."},
      {bgt_Circle, gpt_ReferencePoint, 0, 0, "The value for Diameter must be greater than 0."},
      {bgt_Rectangle, gpt_CoverPoints, 0, 0, ""},
      {bgt_Circle, gpt_CenterPoint, 300, 0, ""},
  };
  for (const auto& c : cases) {
    VeskHeadlessMessages().clear();
    g->setShapeType(c.shape);
    g->setGroupPositionType(c.placing);
    g->setDepth(c.depth);
    g->setWidth(c.width);
    const bool ok = g->ValidateAllData(nullptr, nullptr, QString(), true);
    EXPECT_EQ(ok, QString(c.error).isEmpty()) << c.error;
    EXPECT_EQ(materials_test::RecordedMessages().value(0), QString(c.error));
  }
  // A face's spacing below the minimum names the face.
  g->setShapeType(bgt_Rectangle);
  g->setGroupPositionType(gpt_CoverPoints);
  g->topReinforcementData()->setBarDistance(30);  // 25 clear + 16 bar = 41 at least
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(g->ValidateAllData(nullptr, nullptr, QString(), true));
  EXPECT_EQ(materials_test::RecordedMessages().value(0),
            "G_1 - Top data - The value for Bar Distance must be greater than 41.");
}

}  // namespace bar_layout_object_test
