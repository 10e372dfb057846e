// The framing rules of wall faces and openings: what they write, how they
// read back and what fix-up restores.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskBracingWallOpeningStudRules.h"
#include "VeskBracingWallStudRules.h"

using namespace bracing_test;

TEST(WallStudRules, BooleansWriteInTheirOwnFormsAndReadInEither) {
  RegisterBracingTestClasses();
  VeskBracingWallStudRulesClass rules(nullptr);
  rules.setFillIn(false);
  rules.setApplyTopPlate(false);
  rules.setApply(true);
  VeskXMLAttributes written = AttributesOf(rules);
  EXPECT_EQ(written.Value(QStringLiteral("FillIn")), QStringLiteral("False"));
  EXPECT_EQ(written.Value(QStringLiteral("ApplyTopPlate")), QStringLiteral("0"));
  EXPECT_EQ(written.Value(QStringLiteral("Apply")), QStringLiteral("-1"));
  auto read = ThroughXML<VeskBracingWallStudRulesClass>(rules);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->fillIn());
  EXPECT_FALSE(read->applyTopPlate());
  EXPECT_TRUE(read->apply());
  for (const char* text : {"True", "-1", "2", "TRUE"}) {
    VeskBracingWallStudRulesClass r(nullptr);
    r.setFillIn(false);
    r.setApplyTopPlate(false);
    r.RestoreAttribute(QStringLiteral("fillin"), QLatin1String(text));
    r.RestoreAttribute(QStringLiteral("ApplyTopPlate"), QLatin1String(text));
    EXPECT_TRUE(r.fillIn()) << text;
    EXPECT_TRUE(r.applyTopPlate()) << text;
  }
}

TEST(WallStudRules, RulesAtTheirDefaultsAreNotWritten) {
  RegisterBracingTestClasses();
  VeskBracingWallStudRulesClass rules(nullptr);
  rules.setWallPlaneType(wpt_BackIn);
  EXPECT_FALSE(rules.hasChanged());
  // Only the face is written of a set at its defaults.
  VeskXMLAttributes fresh = AttributesOf(rules);
  ASSERT_EQ(fresh.count(), 1);
  EXPECT_EQ(fresh.Value(QStringLiteral("WallPlaneType")), QStringLiteral("wpt_BackIn"));
  // Junctions and nogging rules do not count; a setting does.
  rules.CreateAndAddJunction()->FixUp();
  rules.noggingRules()->setApply(true);
  EXPECT_FALSE(rules.hasChanged());
  rules.setSpacing(600);
  EXPECT_TRUE(rules.hasChanged());
  EXPECT_EQ(AttributesOf(rules).Value(QStringLiteral("Spacing")), QStringLiteral("600"));

  VeskBracingWallOpeningStudRulesClass opening(nullptr);
  EXPECT_FALSE(opening.hasChanged());
  EXPECT_EQ(AttributesOf(opening).count(), 1);
  opening.setApplyLintel(false);
  opening.setApplyHead(false);
  EXPECT_TRUE(opening.hasChanged());
  EXPECT_EQ(AttributesOf(opening).Value(QStringLiteral("ApplyLintel")), QStringLiteral("False"));
  EXPECT_EQ(AttributesOf(opening).Value(QStringLiteral("ApplyHead")), QStringLiteral("0"));
}

TEST(WallStudRules, AJunctionWritesOnlyItsAppliedRowAndFixUpRestoresTheOthers) {
  RegisterBracingTestClasses();
  VeskBracingWallStudRulesClass rules(nullptr);
  rules.setApply(true);
  VeskBracingJunctionClass* quiet = rules.CreateAndAddJunction();
  quiet->setWallName(QStringLiteral("Wall_2"));
  quiet->FixUp();
  VeskBracingJunctionClass* junction = rules.CreateAndAddJunction();
  junction->setWallName(QStringLiteral("Wall_3"));
  junction->FixUp();
  ASSERT_EQ(junction->numberOfJunctionRows(), 4);
  VeskBracingJunctionRowClass* row = junction->FindJunctionRow(wpt_BackIn);
  row->setApply(true);
  row->setDistance(1250);
  QString text;
  auto read = ThroughXML<VeskBracingWallStudRulesClass>(rules, &text);
  ASSERT_TRUE(read);
  EXPECT_EQ(text.count(QStringLiteral("<VeskBracingJunctionClass")), 1);  // Wall_2 applies nothing
  EXPECT_EQ(text.count(QStringLiteral("<VeskBracingJunctionRowClass")), 1);
  EXPECT_FALSE(text.contains(QStringLiteral("<VeskBracingWallNoggingRulesClass")));
  ASSERT_EQ(read->numberOfJunctions(), 1);
  VeskBracingJunctionClass* back = read->FindJunctionForWall(QStringLiteral("WALL_3"));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfJunctionRows(), 1);
  read->FixUp();
  ASSERT_EQ(back->numberOfJunctionRows(), 4);
  EXPECT_EQ(back->GetJunctionRow(1)->wallPlaneType(), wpt_BackIn);
  EXPECT_EQ(back->GetJunctionRow(1)->distance(), 1250);
  back->SortJunctionRows();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(back->GetJunctionRow(i)->wallPlaneType(), WallPlaneTypeSet(i - 1));
    EXPECT_EQ(back->GetJunctionRow(i)->apply(), i - 1 == wpt_BackIn);
  }
}

TEST(WallStudRules, NoggingRulesAndTheirRowsReplaceWhatTheRulesWereMadeWith) {
  RegisterBracingTestClasses();
  VeskBracingWallOpeningStudRulesClass opening(nullptr);
  opening.topNoggingRules()->setApply(true);
  opening.topNoggingRules()->CreateAndAddNoggingRow()->setDistance(300);
  opening.bottomNoggingRules()->setEqualSpacing(false);
  opening.setLintelDistance(90);
  QString text;
  auto read = ThroughXML<VeskBracingWallOpeningStudRulesClass>(opening, &text);
  ASSERT_TRUE(read);
  EXPECT_TRUE(text.contains(QStringLiteral("EqualSpacing=\"False\"")));
  EXPECT_TRUE(read->topNoggingRules()->apply());
  ASSERT_EQ(read->topNoggingRules()->numberOfNoggingRows(), 1);
  EXPECT_EQ(read->topNoggingRules()->GetNoggingRow(1)->distance(), 300);
  EXPECT_FALSE(read->bottomNoggingRules()->equalSpacing());
  EXPECT_EQ(read->bottomNoggingRules()->numberOfNoggingRows(), 0);
  EXPECT_EQ(read->lintelDistance(), 90);
  EXPECT_EQ(read->topNoggingRules()->parent(), read.get());

  // Snapshots carry the same.
  std::unique_ptr<VeskObjectClass> copy = opening.Duplicate(nullptr);
  auto& rules = static_cast<VeskBracingWallOpeningStudRulesClass&>(*copy);
  EXPECT_EQ(rules.topNoggingRules()->GetNoggingRow(1)->distance(), 300);
  EXPECT_FALSE(rules.bottomNoggingRules()->equalSpacing());
}

TEST(WallStudRules, PastingCopiesByPosition) {
  RegisterBracingTestClasses();
  // Nogging rows: two onto four overwrite the first two and leave the rest.
  VeskBracingNoggingRulesClass two(nullptr), four(nullptr);
  for (int d : {600, 1200}) two.CreateAndAddNoggingRow()->setDistance(d);
  for (int d : {100, 200, 300, 400}) four.CreateAndAddNoggingRow()->setDistance(d);
  two.PastePropertiesTo(&four, true);
  ASSERT_EQ(four.numberOfNoggingRows(), 4);
  EXPECT_EQ(four.GetNoggingRow(1)->distance(), 600);
  EXPECT_EQ(four.GetNoggingRow(2)->distance(), 1200);
  EXPECT_EQ(four.GetNoggingRow(3)->distance(), 300);
  EXPECT_EQ(four.GetNoggingRow(4)->distance(), 400);
  // Four onto two (a face copied onto one with fewer rows) makes the
  // missing rows instead of raising.
  VeskBracingNoggingRulesClass fewer(nullptr);
  fewer.CreateAndAddNoggingRow()->setDistance(900);
  four.PastePropertiesTo(&fewer, true);
  ASSERT_EQ(fewer.numberOfNoggingRows(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(fewer.GetNoggingRow(i)->distance(), four.GetNoggingRow(i)->distance());

  // Junctions pair by place, not by the meeting wall's name.
  VeskBracingWallStudRulesClass from(nullptr), to(nullptr);
  VeskBracingJunctionClass* a = from.CreateAndAddJunction();
  a->setWallName(QStringLiteral("A"));
  a->FixUp();
  a->GetJunctionRow(2)->setApply(true);
  VeskBracingJunctionClass* b = to.CreateAndAddJunction();
  b->setWallName(QStringLiteral("B"));
  b->FixUp();
  from.setSpacing(600);
  from.setWallPlaneType(wpt_BackOut);
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(to.spacing(), 600);
  EXPECT_EQ(to.wallPlaneType(), wpt_FrontOut);
  EXPECT_EQ(b->wallName(), QStringLiteral("B"));
  EXPECT_TRUE(b->GetJunctionRow(2)->apply());

  // The defaults copy leaves name, face and junctions.
  VeskBracingWallStudRulesClass defaults(nullptr);
  to.setName(QStringLiteral("Front"));
  to.GetJunction(1)->GetJunctionRow(2)->setApply(false);
  from.PasteDefaultPropertiesTo(&defaults);
  EXPECT_EQ(defaults.spacing(), 600);
  EXPECT_EQ(defaults.numberOfJunctions(), 0);
  EXPECT_EQ(defaults.wallPlaneType(), wpt_FrontOut);
}

namespace wall_stud_rules_test {

// A wall face of fixed edge heights.
class FaceStub : public VeskObjectClass, public IVeskBracingWallFaceHeights {
 public:
  FaceStub(double top, double bottom) : VeskObjectClass(nullptr), p_Top(top), p_Bottom(bottom) {}
  void FaceEdgeHeights(double& topStart, double& topEnd, double& bottomStart, double& bottomEnd) const override {
    topStart = topEnd = p_Top;
    bottomStart = bottomEnd = p_Bottom;
  }

 private:
  double p_Top, p_Bottom;
};

}  // namespace wall_stud_rules_test

TEST(WallStudRules, ANewNoggingRowIsProposedHalfwayUpWhatIsLeft) {
  RegisterBracingTestClasses();
  wall_stud_rules_test::FaceStub face(2400, 0);
  VeskBracingWallStudRulesClass rules(&face);
  VeskBracingWallNoggingRulesClass& nogging = *rules.noggingRules();
  // d = 0: 0 + (2400 - 0) div 2 = 1200; then 1200 + (2400 - 1200) div 2 = 1800.
  EXPECT_EQ(nogging.NextNoggingRowDistance(), 1200);
  nogging.CreateAndAddNoggingRow()->setDistance(1200);
  EXPECT_EQ(nogging.NextNoggingRowDistance(), 1800);
  // Far-apart values from a file stay in range: 2147483647 + (-1e9 - 2147483647) div 2.
  wall_stud_rules_test::FaceStub low(-5e8, -5e8);
  VeskBracingNoggingRulesClass far(&low);
  far.CreateAndAddNoggingRow()->setDistance(2147483647);
  EXPECT_EQ(far.NextNoggingRowDistance(), 573741824);
  // The model's default rules have no wall: the highest row.
  VeskBracingWallStudRulesClass defaults(nullptr);
  defaults.noggingRules()->CreateAndAddNoggingRow()->setDistance(900);
  EXPECT_EQ(defaults.noggingRules()->NextNoggingRowDistance(), 900);
}
