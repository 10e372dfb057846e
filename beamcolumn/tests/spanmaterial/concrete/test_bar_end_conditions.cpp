// The ends of a bar group's bars: straight, cog or hook, kept in XML and
// snapshots, and the bend data that draw them, one per end and diameter.
#include <limits>

#include "BeamColumnTestSupport.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompReinforcement.h"
#include "../../graphics/tests/GeometryTestSupport.h"

using namespace beamcolumn_test;

namespace bar_end_conditions_test {

class BarEndConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    SteelMaterialClass* bars = job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N16"), QStringLiteral("500"));
    bars->GetSize(1)->setDepth(16);
    // Section values of a 16 mm round bar, so the size passes its checks and draws.
    auto& n16 = bars->GetSize(1)->sizeData;
    n16.Mass = 1.58;
    n16.csa = 201;
    n16.Ixx = 3217;
    n16.Zxx = 402;
    n16.Sxx = 683;
    n16.Rxx = 4;
    n16.Jxy = 6434;
    SteelMaterialSizeClass* n20 = bars->CreateAndAddSize();
    n20->setName(QStringLiteral("N20"));
    n20->setDepth(20);
    n20->GetGrade(1)->setName(QStringLiteral("500"));
    concrete = std::make_unique<MemberSpanConcreteDataClass>(&job);
    group = concrete->reinforcement()->CreateAndAddBarGroup();
  }
  LongitudinalBarClass* AddBar(BarSubgroupTypeSet face, const QString& size) {
    LongitudinalBarClass* bar = group->GetSubgroup(face)->CreateAndAddLongitudinalBar();
    bar->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Bars"));
    bar->reinforcementMaterialData.MaterialSizeName.Assign(size);
    bar->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
    bar->FixUp();
    return bar;
  }
  void BothEnds(BarGroupEndConditionTypeSet left, BarGroupEndConditionTypeSet right) {
    group->leftEndConditions()->setEndConditionType(left);
    group->rightEndConditions()->setEndConditionType(right);
  }
  int BendDataCount() {
    group->UpdateDrawingPoints();
    return group->barBendDataList().count();
  }

  TestCompJobClass job;
  std::unique_ptr<MemberSpanConcreteDataClass> concrete;
  LongitudinalBarGroupClass* group = nullptr;
};

TEST_F(BarEndConditionsTest, EndConditionsWriteOnlyWhatDiffersAndReadBack) {
  BarGroupLeftEndConditionsClass* left = group->leftEndConditions();
  EXPECT_TRUE(Attributes(*left).isEmpty());
  left->setEndConditionType(bgect_Cog);
  left->setBendLength(160);
  left->setBendRadius(-1);
  left->setBendAngle(-15);
  const auto attributes = Attributes(*left);
  EXPECT_EQ(attributes.value(QStringLiteral("EndConditionType")), QStringLiteral("bgect_Cog"));
  EXPECT_EQ(attributes.size(), 4);
  auto read = ReadBack<BarGroupLeftEndConditionsClass>(*left);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->endConditionType(), bgect_Cog);
  EXPECT_EQ(read->bendLength(), 160);
  EXPECT_EQ(read->bendRadius(), -1);
  EXPECT_EQ(read->bendAngle(), -15);
  auto copy = SnapshotCopy<BarGroupLeftEndConditionsClass>(*left, group);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->bendAngle(), -15);

  // Changing an end asks the group to redraw, which remakes its bend data.
  group->setUpdateDrawingPoints(false);
  group->rightEndConditions()->setBendLength(90);
  EXPECT_TRUE(group->updateDrawingPoints());
  EXPECT_TRUE(group->modified());
}

TEST_F(BarEndConditionsTest, TheBendTurnsThroughNinetyOrOneEightyLessTheBendAngle) {
  AddBar(bsgt_Bottom, QStringLiteral("N16"));
  const struct {
    BarGroupEndConditionTypeSet type;
    int angle;
    double bend;
  } cases[] = {
      {bgect_Cog, 0, 90},
      {bgect_Hook, 30, 150},
      {bgect_Cog, -10, 100},  // a negative angle makes the bend larger
      {bgect_Hook, 0, 180},
  };
  for (const auto& c : cases) {
    BothEnds(c.type, bgect_Straight);
    group->leftEndConditions()->setBendAngle(c.angle);
    group->leftEndConditions()->setBendLength(120);
    group->leftEndConditions()->setBendRadius(64);
    ASSERT_EQ(BendDataCount(), 1);
    VeskReinforcementBarBendDataClass* data = group->barBendDataList().GetItem(1);
    data->UpdateDrawingPoints();
    ASSERT_TRUE(data->bend() && data->addition());
    EXPECT_EQ(data->bend()->bendAngle(), c.bend) << int(c.type) << " " << c.angle;
    EXPECT_EQ(data->bend()->bendRadius(), 64);
    EXPECT_EQ(data->bend()->barRadius(), 16) << "the bar's diameter";
    EXPECT_EQ(data->addition()->barLength(), 120);
    EXPECT_TRUE(data->addition()->isSet()) << "the leg takes the bar's material";
  }
}

TEST_F(BarEndConditionsTest, ABendAngleIsHeldWithinAHalfTurnWhenReadOrWritten) {
  BarGroupLeftEndConditionsClass* left = group->leftEndConditions();
  const struct {
    const char* text;
    int angle;
  } read[] = {{"-36000", -180}, {"-2147483648", -180}, {"2147483647", 180}, {"-180", -180}, {"45", 45}};
  for (const auto& c : read) {
    BarGroupLeftEndConditionsClass fromFile(group);
    fromFile.RestoreAttribute(QStringLiteral("BendAngle"), QString::fromLatin1(c.text));
    EXPECT_EQ(fromFile.endData.BendAngle, c.angle) << c.text;
  }
  left->setBendAngle(-36000);
  EXPECT_EQ(left->bendAngle(), -180);
  left->setBendAngle(181);
  EXPECT_EQ(left->bendAngle(), 180);
  // A snapshot holding a value from outside is held on restoring too.
  left->endData.BendAngle = -36000;
  EXPECT_EQ(left->bendAngle(), -180);
  auto copy = SnapshotCopy<BarGroupLeftEndConditionsClass>(*left, group);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->endData.BendAngle, -180);
}

TEST_F(BarEndConditionsTest, OneBendDataPerEndAndDiameter) {
  for (BarSubgroupTypeSet face : {bsgt_Bottom, bsgt_Top, bsgt_Left})
    for (const char* size : {"N16", "N20", "N16"}) AddBar(face, QString::fromLatin1(size));
  const struct {
    BarGroupShapeTypeSet shape;
    BarGroupEndConditionTypeSet left, right;
    int count;
  } cases[] = {
      {bgt_Rectangle, bgect_Hook, bgect_Hook, 4},
      {bgt_Rectangle, bgect_Cog, bgect_Straight, 2},
      {bgt_Rectangle, bgect_Straight, bgect_Straight, 0},
  };
  for (const auto& c : cases) {
    BothEnds(c.left, c.right);
    EXPECT_EQ(BendDataCount(), c.count) << int(c.left) << int(c.right);
  }
  BothEnds(bgect_Hook, bgect_Cog);
  BendDataCount();
  const auto& list = group->barBendDataList();
  EXPECT_EQ(list.GetItem(1)->endConditions(), group->leftEndConditions());
  EXPECT_EQ(list.GetItem(2)->endConditions(), group->rightEndConditions());
  EXPECT_EQ(group->FindBarBendData(group->rightEndConditions(), group->leftReinforcementData()->GetBar(2)),
            list.GetItem(4))
      << "a bar of another face with the same diameter shares the bend data";
}

TEST_F(BarEndConditionsTest, LinesBendOnlyTheirRowAndMissingDataBendsNothing) {
  group->setShapeType(bgt_Line);
  AddBar(bsgt_Bottom, QStringLiteral("N16"));
  AddBar(bsgt_User, QStringLiteral("N20"));
  BothEnds(bgect_Hook, bgect_Hook);
  EXPECT_EQ(BendDataCount(), 2) << "the user bar of a line is drawn straight";
  AddBar(bsgt_User, QStringLiteral("N99"));
  EXPECT_EQ(BendDataCount(), 0) << "a bar lacking library data stops all bends of its group";
}

TEST_F(BarEndConditionsTest, TheBendIsATubeOfFiveDegreeStepsAndNoneForNoAngle) {
  AddBar(bsgt_Bottom, QStringLiteral("N16"));
  group->leftEndConditions()->setBendRadius(64);
  // Faces of the swept tube beyond the straight section's own: per 5 degree
  // step 72 round the tube, one closing the first side and one the last.
  const struct {
    BarGroupEndConditionTypeSet type;
    int angle;
    int tubeFaces;
  } cases[] = {
      {bgect_Cog, 0, 18 * 74},   // 90 degrees
      {bgect_Hook, 30, 30 * 74}, // 150 degrees
      {bgect_Cog, 90, 0},        // no bend left
      {bgect_Cog, 100, 0},
      // Held within ±180: at most a full turn, 72 steps, however far the
      // value asked for lies (-36 000 would sweep 36 180 degrees).
      {bgect_Hook, -36000, 72 * 74},
      {bgect_Cog, std::numeric_limits<int>::min(), 54 * 74},  // 90 + 180 = 270 degrees
  };
  int straightFaces = -1;
  for (const auto& c : cases) {
    BothEnds(c.type, bgect_Straight);
    group->leftEndConditions()->setBendAngle(c.angle);
    ASSERT_EQ(BendDataCount(), 1);
    VeskReinforcementBarBendDataClass* data = group->barBendDataList().GetItem(1);
    data->UpdateDrawingPoints();
    VeskReinforcementBarBendClass* bend = data->bend();
    bend->SetToRedraw();
    bend->RecalculateDrawingData();
    if (straightFaces < 0) {
      // The straight part alone: the same bend with no angle.
      auto straight = std::make_unique<VeskReinforcementBarBendClass>(nullptr);
      bend->PasteMaterialPropertiesTo(straight.get());
      straight->setParent(&job);
      straight->FixUpMaterialData();
      straight->RecalculateDrawingData();
      straightFaces = straight->allFacesList().count();
    }
    EXPECT_EQ(bend->allFacesList().count() - straightFaces, c.tubeFaces) << int(c.type) << " " << c.angle;
  }
}

TEST_F(BarEndConditionsTest, TheThreeDViewTurnsEachEndToItsFace) {
  LongitudinalBarClass* bar = AddBar(bsgt_Bottom, QStringLiteral("N16"));
  BothEnds(bgect_Hook, bgect_Cog);
  group->setGroupLocationType(glt_StartLength);
  group->setStart(1500);
  group->setLength(2000);
  group->UpdateDrawingPoints();
  geometry_test::RecordingGL gl;
  TVeskDrawSettings settings;
  concrete->reinforcement()->BuildOpenGL(gl, settings);
  const QStringList& calls = gl.calls;
  EXPECT_TRUE(calls.contains(QStringLiteral("translate 1.5 0 0"))) << "the group starts at its start";
  EXPECT_EQ(calls.count(QStringLiteral("rotate 180 about 1 0 0")), 2) << "a bottom bar's ends turn down";
  EXPECT_TRUE(calls.contains(QStringLiteral("translate %1 0 0").arg(bar->barLength() * 0.001)))
      << "the right end is moved along the bar";
  EXPECT_EQ(calls.count(QStringLiteral("rotate 180 about 0 1 0")), 1) << "and turned round";
  EXPECT_TRUE(calls.contains(QStringLiteral("rotate -90 about 0 0 1"))) << "the cog's leg turns by -alpha - 90";

  // A bar drawn at its own length is drawn without ends and from the group's start.
  concrete->reinforcement()->SetBarsUnitLength(500);
  gl.calls.clear();
  concrete->reinforcement()->BuildOpenGL(gl, settings);
  EXPECT_TRUE(gl.calls.contains(QStringLiteral("translate 0 0 0")));
  EXPECT_FALSE(gl.calls.contains(QStringLiteral("rotate 180 about 1 0 0")));
}

}  // namespace bar_end_conditions_test
