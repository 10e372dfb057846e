// Automatic size selection setups: default steps per kind, what they
// write, step order and pasting.
#include "BeamColumnTestSupport.h"
#include "VeskCompAutoSelect.h"
#include "VeskExceptions.h"

using namespace beamcolumn_test;

namespace {

QStringList StepNames(const VeskCompAutoSelectClass& setup) {
  QStringList names;
  for (int i = 1; i <= setup.numberOfAutoSelectItems(); ++i) names << setup.GetAutoSelectItem(i)->name();
  return names;
}

class AutoSelectTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
};

TEST_F(AutoSelectTest, EachKindStartsWithItsStepsNoneApplied) {
  const struct {
    AutoSelectTypeSet kind;
    QStringList steps;
  } cases[] = {
      {ast_Timber, {"Depth", "Width", "Grade", "Number of"}},
      {ast_ITimber, {"Code", "Number of"}},
      {ast_RoundTimber, {"Min diameter", "Max diameter", "Grade"}},
      {ast_Steel, {"Size", "Grade", "Number of"}},
      {ast_Concrete, {"Size", "Grade", "Number of"}},
      {ast_None, {}},
  };
  for (const auto& c : cases) {
    auto setup = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, c.kind);
    EXPECT_EQ(setup->selectType(), c.kind);
    EXPECT_EQ(StepNames(*setup), c.steps);
    for (int i = 1; i <= setup->numberOfAutoSelectItems(); ++i) {
      EXPECT_FALSE(setup->GetAutoSelectItem(i)->apply());
      EXPECT_EQ(setup->GetAutoSelectItem(i)->orderIndex(), 0);
    }
  }
  auto steel = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_Steel);
  EXPECT_EQ(steel->GetAutoSelectItem(1)->selectType(), asit_SteelSize);
  EXPECT_EQ(steel->GetAutoSelectItem(0), nullptr);
}

TEST_F(AutoSelectTest, ASetupWritesOnlyWhatDiffersFromItsDefaults) {
  auto setup = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_Steel);
  auto written = Attributes(*setup);
  EXPECT_EQ(written.value(QStringLiteral("SelectType")), QStringLiteral("ast_Steel"));
  for (const char* absent : {"AllDepth", "AllWidth", "AllNumberOf", "MinDepth", "MaxDepth", "MinWidth", "MaxWidth",
                             "MinNumberOf", "MaxNumberOf"})
    EXPECT_FALSE(written.contains(QLatin1String(absent))) << absent;
  EXPECT_FALSE(Attributes(*setup->GetAutoSelectItem(1)).contains(QStringLiteral("Apply")));

  setup->setAllDepth(false);
  setup->setMaxDepth(300);
  written = Attributes(*setup);
  EXPECT_EQ(written.value(QStringLiteral("AllDepth")), QStringLiteral("0"));
  EXPECT_EQ(written.value(QStringLiteral("MaxDepth")), QStringLiteral("300"));
  EXPECT_FALSE(written.contains(QStringLiteral("MinDepth")));

  auto none = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_None);
  EXPECT_FALSE(Attributes(*none).contains(QStringLiteral("SelectType")));
}

TEST_F(AutoSelectTest, SwappedStepsAreSavedAndReadInTheirNewOrder) {
  auto setup = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_Timber);
  setup->GetAutoSelectItem(4)->setApply(true);
  setup->SwapItems(1, 2);
  EXPECT_EQ(StepNames(*setup), (QStringList{"Width", "Depth", "Grade", "Number of"}));
  setup->SwapItems(4, 1);
  EXPECT_EQ(StepNames(*setup), (QStringList{"Number of", "Depth", "Grade", "Width"}));
  EXPECT_THROW(setup->SwapItems(1, 5), EVeskException);

  auto read = ReadBack<VeskCompAutoSelectClass>(*setup);
  ASSERT_TRUE(read);
  EXPECT_EQ(StepNames(*read), StepNames(*setup));
  EXPECT_TRUE(read->GetAutoSelectItem(1)->apply());
  EXPECT_EQ(read->GetAutoSelectItem(1)->selectType(), asit_TimberNumberOf);
  EXPECT_EQ(read->selectType(), ast_Timber);

  auto copy = SnapshotCopy<VeskCompAutoSelectClass>(*setup, nullptr);
  ASSERT_TRUE(copy);
  EXPECT_EQ(StepNames(*copy), StepNames(*setup));
}

TEST_F(AutoSelectTest, PastingAppendsTheStepsBehindTheTargetsOwn) {
  auto source = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_Steel);
  source->setMinNumberOf(2);
  auto target = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_ITimber);
  source->PastePropertiesTo(target.get(), true);
  EXPECT_EQ(target->numberOfAutoSelectItems(), 5);
  EXPECT_EQ(StepNames(*target), (QStringList{"Code", "Number of", "Size", "Grade", "Number of"}));
  EXPECT_EQ(target->selectType(), ast_Steel);
  EXPECT_EQ(target->minNumberOf(), 2);
}

}  // namespace
