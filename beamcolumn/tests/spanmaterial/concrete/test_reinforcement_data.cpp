// A bar set under a concrete span: its steel names, its entries in XML and
// their checks against the span's minimum spacing.
#include "BeamColumnTestSupport.h"
#include "VeskTextUtils.h"
#include "MemberSpanConcreteData.h"
#include "VeskReinforcementBar.h"
#include "VeskReinforcementData.h"

using namespace beamcolumn_test;

namespace {

// Builds a job whose steel "Bars" has the size N16, 16 deep, and a concrete span with a minimum
// spacing of 25. The tests hang bar sets on that span or directly on the job, since the parent
// decides which distance and offset limits apply. The span holds a pointer to the job, so job is
// declared first and is destroyed last.
class ReinforcementDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    SteelMaterialClass* bars = job.AddSteel("Bars", RB, "N16", "500");
    bars->GetSize(1)->setDepth(16);
    span = std::make_unique<MemberSpanConcreteDataClass>(&job);
    span->setMinimumSpacing(25);
  }
  // The names must be assigned before FixUp, which looks them up in the job's library; after it
  // isSet() holds. The caller owns the set, while the parent is a plain pointer that has to
  // outlive it.
  std::unique_ptr<VeskReinforcementDataClass> BarSet(VeskObjectClass* parent) {
    auto set = std::make_unique<VeskReinforcementDataClass>(parent);
    set->reinforcementMaterialData.MaterialName.Assign("Bars");
    set->reinforcementMaterialData.MaterialSizeName.Assign("N16");
    set->reinforcementMaterialData.MaterialGradeName.Assign("500");
    set->FixUp();
    return set;
  }
  TestCompJobClass job;
  std::unique_ptr<MemberSpanConcreteDataClass> span;
};

TEST_F(ReinforcementDataTest, BarDistanceAgainstTheSpansMinimumSpacing) {
  auto set = BarSet(span.get());
  ASSERT_TRUE(set->isSet());
  const struct {
    BarPositionTypeSet type;
    int distance;
    bool passes;
  } cases[] = {
      {bpt_EqualCenters, 41, true},   // 25 clear + 16 bar
      {bpt_EqualCenters, 40, false},
      {bpt_EqualDistance, 25, true},  // clear distance: 25 alone
      {bpt_EqualDistance, 24, false},
  };
  // One set is reused, so both type and distance are set in each round. The limits themselves
  // pass: 41 for centres, 25 for clear distance.
  for (const auto& c : cases) {
    set->setBarsPositionType(c.type);
    set->setBarDistance(c.distance);
    EXPECT_EQ(set->ValidateBarGeometry(nullptr, nullptr, QString(), false), c.passes) << c.distance;
  }
  // Outside any span: no minimum distance, offsets between 0 and 1000.
  auto loose = BarSet(&job);
  // This set has the same linked 16 mm steel, so the zero comes from the lack of a span and not
  // from a missing bar size.
  EXPECT_EQ(loose->minimumDistance(), 0);
  EXPECT_EQ(loose->minimumOffset(), 0);
  EXPECT_EQ(loose->maximumOffset(), 1000);
}

TEST_F(ReinforcementDataTest, EntriesThroughXML) {
  auto set = BarSet(span.get());
  EXPECT_FALSE(Attributes(*set).contains("BarCount")) << "defaults are not written";
  set->setFitFullWidth(true);
  set->setBarsPositionType(bpt_EqualDistance);
  set->setStartOffset(-100);
  const auto attributes = Attributes(*set);
  // True is written as -1, and the reader below must accept that form as well as the spelled-out
  // ones.
  EXPECT_EQ(attributes.value("FitFullWidth"), QString("-1"));
  EXPECT_EQ(attributes.value("BarsPositionType"), QString("bpt_EqualDistance"));
  EXPECT_EQ(attributes.value("StartOffset"), QString("-100"));
  EXPECT_EQ(attributes.value("MaterialName"), QString("Bars"));

  for (const char* text : {"-1", "True", "TRUE", "1"}) {
    // A fresh object per spelling keeps a true from an earlier round from hiding a failed read.
    // The lower-case attribute name shows that names are matched without regard to case.
    VeskReinforcementDataClass back(&job);
    back.RestoreAttribute("fitfullwidth", text);
    EXPECT_TRUE(back.fitFullWidth()) << text;
  }
  VeskReinforcementDataClass back(&job);
  back.RestoreAttribute("FitFullWidth", "False");
  EXPECT_FALSE(back.fitFullWidth());
}

TEST_F(ReinforcementDataTest, MissingSteelNamesAreRecordedAsStored) {
  auto set = std::make_unique<VeskReinforcementDataClass>(span.get());
  set->reinforcementMaterialData.MaterialName.Assign("Unknown");
  set->reinforcementMaterialData.MaterialSizeName.Assign("N16");
  // The grade name is left unassigned on purpose, to tell an empty name from one that the library
  // lacks.
  set->FixUp();
  EXPECT_EQ(set->missingData()->materialName(), QString("Unknown"));
  EXPECT_EQ(set->missingData()->materialCodeName(), QString("N16"));
  EXPECT_TRUE(set->missingData()->gradeName().isEmpty()) << "an empty name records nothing";
  EXPECT_FALSE(set->Validate(nullptr, nullptr, QString(), false));
}

TEST_F(ReinforcementDataTest, BarLengthAndPaste) {
  auto set = BarSet(span.get());
  set->setStartOffset(100);
  set->setEndOffset(200);
  VeskReinforcementBarClass bar(set.get());
  // The group length counts as 0 here, so the result is 0 + 100 + 200 = 300.
  EXPECT_DOUBLE_EQ(bar.barLength(), 300) << "no group yet: the offsets alone";
  bar.setBarUnitLength(2500);
  EXPECT_DOUBLE_EQ(bar.barLength(), 2500) << "its own length unchanged";

  bar.reinforcementMaterialData.MaterialSizeName.Assign("N16");
  bar.setReferencePoint({40, 50});
  bar.setBendAngle(45);
  EXPECT_EQ(Attributes(bar).value("ReferencePoint"), PointToStr(TPoint{40, 50}));
  // The copy hangs on the job and has no owning set, so the values checked below can only come
  // from the paste.
  VeskReinforcementBarClass copy(&job);
  bar.PastePropertiesTo(&copy, false);
  EXPECT_EQ(copy.referencePoint().X, 40);
  EXPECT_EQ(copy.referencePoint().Y, 50);
  EXPECT_EQ(copy.bendAngle(), 45);
  EXPECT_EQ(copy.barUnitLength(), 0) << "its own length is not copied";
  EXPECT_EQ(copy.reinforcementMaterialData.MaterialSizeName.ToString(), QString("N16"));
}

TEST_F(ReinforcementDataTest, SnapshotCarriesTheEntriesAndNames) {
  auto set = BarSet(span.get());
  set->setBarCount(5);
  set->setFitFullWidth(true);
  set->setEndOffset(-300);
  auto copy = SnapshotCopy<VeskReinforcementDataClass>(*set, span.get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->barCount(), 5);
  EXPECT_TRUE(copy->fitFullWidth());
  EXPECT_EQ(copy->endOffset(), -300);
  // The test makes no FixUp call on the copy, so the snapshot alone has to deliver a set with its
  // steel linked.
  EXPECT_TRUE(copy->isSet());
}

}  // namespace
