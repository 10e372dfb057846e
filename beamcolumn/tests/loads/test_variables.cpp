// A member's dimension and load variables: files, look-ups by code name,
// copies and the older variable records.
#include "LoadsTestSupport.h"
#include "VeskCompLoadCombinationData.h"

using namespace beamcolumn_test;

namespace variable_test {

class VariableTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
};

// An attribute is written only when it differs from its default, so a variable nobody has touched
// leaves no attributes at all.
TEST_F(VariableTest, ANewVariableWritesNothing) {
  DimensionVariableClass d(nullptr);
  LoadVariableClass l(nullptr);
  EXPECT_TRUE(Attributes(d).isEmpty());
  EXPECT_TRUE(Attributes(l).isEmpty());
  EXPECT_FALSE(d.hasChanged());
}

TEST_F(VariableTest, VariablesSurviveAFileByKind) {
  VariableCollectionClass c(nullptr);
  DimensionVariableClass* d = c.CreateAndAddDimensionVariable();
  d->setCode(LW2);
  d->setValue(3.5);
  d->setUnits(TDimensionUnits::m);
  // The quotes and angle brackets would break the XML if they were written unescaped, so this text
  // checks both the escaping and the reading back.
  d->setDescription(QStringLiteral("Rafter \"span\" <a>"));
  LoadVariableClass* l = c.CreateAndAddLoadVariable();
  l->setCode(RDL);
  l->setUnits(TLoadUnits::kg_per_m2);
  // The file holds the code as its lower-case name, not as the number of the enum value.
  EXPECT_EQ(Attributes(*d).value(QStringLiteral("Code")), QStringLiteral("lw2"));
  auto back = ReadBack<VariableCollectionClass>(c);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfDimensionVariables(), 1);
  ASSERT_EQ(back->numberOfLoadVariables(), 1);
  // Each kind is counted from 1 by itself, so both variables are number 1 of their own list after
  // reading.
  EXPECT_EQ(back->GetDimensionVariable(1)->code(), LW2);
  EXPECT_DOUBLE_EQ(back->GetDimensionVariable(1)->value(), 3.5);
  EXPECT_EQ(back->GetDimensionVariable(1)->units(), TDimensionUnits::m);
  EXPECT_EQ(back->GetDimensionVariable(1)->description(), QStringLiteral("Rafter \"span\" <a>"));
  EXPECT_EQ(back->GetLoadVariable(1)->code(), RDL);
  EXPECT_EQ(back->GetLoadVariable(1)->units(), TLoadUnits::kg_per_m2);
}

TEST_F(VariableTest, CodesAreFoundByNameAndRefusedTwice) {
  VariableCollectionClass c(nullptr);
  DimensionVariableClass* d = c.CreateAndAddDimensionVariable();
  d->setCode(LW2);
  // LW3 is given to a load variable on purpose: the look-up among the dimension variables below
  // must not find it there.
  c.CreateAndAddLoadVariable()->setCode(LW3);
  for (const char* name : {"LW2", "lw2", "Lw2"}) EXPECT_EQ(c.GetDimensionVariableByName(QString::fromLatin1(name)), d);
  EXPECT_EQ(c.GetDimensionVariableByName(QStringLiteral("LW3")), nullptr);
  // The second argument is the variable left out of the search, so a variable does not clash with
  // its own code. With null nothing is left out, and d itself counts as the use of LW2.
  EXPECT_FALSE(c.DimensionVariableAlreadyUsed(LW2, d));
  EXPECT_TRUE(c.DimensionVariableAlreadyUsed(LW2, nullptr));
  EXPECT_TRUE(c.DimensionVariableDefined(LW2));
  EXPECT_FALSE(c.LoadVariableAlreadyUsed(LW3, c.GetLoadVariable(1)));
}

// Values 1 and 2 pasted over 10, 10, 10 give 1, 2, 10: the first two are overwritten in place, and
// the third has no counterpart in the source and stays.
TEST_F(VariableTest, PastingOverwritesByPositionAndKeepsSurplus) {
  VariableCollectionClass source(nullptr), target(nullptr);
  for (int i = 0; i < 2; ++i) source.CreateAndAddDimensionVariable()->setValue(i + 1);
  for (int i = 0; i < 3; ++i) target.CreateAndAddDimensionVariable()->setValue(10);
  source.PastePropertiesTo(&target, true);
  ASSERT_EQ(target.numberOfDimensionVariables(), 3);
  EXPECT_DOUBLE_EQ(target.GetDimensionVariable(1)->value(), 1);
  EXPECT_DOUBLE_EQ(target.GetDimensionVariable(2)->value(), 2);
  EXPECT_DOUBLE_EQ(target.GetDimensionVariable(3)->value(), 10);
}

TEST_F(VariableTest, OlderRecordsKeepTheDescriptionBeforeItsBar) {
  DimensionVariableClass d(nullptr);
  // The description is cut at the bar for a dimension variable only; the load variable below keeps
  // "Roof|live" whole. The two records also order their fields differently: here the value 600
  // comes before the units, there the units come before 0.25.
  d.SetPropertiesFromRecord({LW1, QStringLiteral("Rafter spacing|note"), 600, TDimensionUnits::mm_});
  EXPECT_EQ(d.description(), QStringLiteral("Rafter spacing"));
  EXPECT_EQ(d.units(), TDimensionUnits::mm_);
  // Filling a variable from a record is loading and not editing, so it must not mark the variable
  // as modified.
  EXPECT_FALSE(d.modified());
  LoadVariableClass l(nullptr);
  l.SetPropertiesFromRecord({RLL, QStringLiteral("Roof|live"), TLoadUnits::kPa, 0.25});
  EXPECT_EQ(l.description(), QStringLiteral("Roof|live"));
  EXPECT_DOUBLE_EQ(l.value(), 0.25);
}

// A combination names its dimension variable by position in the member's
// variables.
TEST_F(VariableTest, ACombinationFindsItsDimensionVariableAgain) {
  // Declared before the combinations so that it is destroyed after them, since they hold it as
  // their parent.
  loads_test::LoadMemberStandInClass member(nullptr);
  member.variables.CreateAndAddDimensionVariable()->setCode(LW1);
  // The second variable is the one used, so a look-up that simply fell back on the first would
  // fail the test.
  DimensionVariableClass* second = member.variables.CreateAndAddDimensionVariable();
  second->setCode(LW2);
  auto comb = std::make_unique<VeskCompLoadCombinationDataClass>(&member);
  comb->setDimensionVariable(second);
  auto back = ReadBack<VeskCompLoadCombinationDataClass>(*comb);
  ASSERT_TRUE(back);
  // The parent has to be set before FixUp, because the stored position means something only within
  // that member's variables.
  back->setParent(&member);
  back->FixUp();
  EXPECT_EQ(back->dimensionVariable(), second);
  // Removing the variable must also clear the combination's link to it, otherwise the combination
  // would keep a pointer to a variable the member no longer has.
  member.variables.RemoveDimensionVariable(second);
  EXPECT_EQ(comb->dimensionVariable(), nullptr);
}

}  // namespace variable_test
