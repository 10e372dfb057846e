// A concrete span's automatic size selection, its treatments, the member's
// rotation and where its bars lie along the member.
#include "BeamColumnTestSupport.h"
#include "CompSpanTestSupport.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompAutoSelect.h"
#include "VeskReinforcementBar.h"
#include "VeskReinforcementData.h"
#include "VeskTreatment.h"

using namespace beamcolumn_test;

namespace {

class ConcreteAutoSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // Sizes in the library's order, not by depth; one with no depth is invalid.
    material = job.AddConcrete(QStringLiteral("Precast"), ct_RHS, QStringLiteral("500x300"), 500, 300,
                               QStringLiteral("N0"), 0);
    AddSize(QStringLiteral("300x200"), 300, 200);
    AddSize(QStringLiteral("broken"), 0, 200);
    AddSize(QStringLiteral("400x150"), 400, 150);
    AddSize(QStringLiteral("400x250"), 400, 250);
    AddSize(QStringLiteral("600x200"), 600, 200);
    ConcreteMaterialSizeClass* first = material->GetSizeByName(QStringLiteral("500x300"));
    FillValidConcreteSize(*first);
    first->CreateAndAddGrade()->setName(QStringLiteral("N32"));
    first->GetGrade(2)->setStrength(32);
    first->CreateAndAddGrade()->setName(QStringLiteral("N40"));
    first->GetGrade(3)->setStrength(40);
    span.concreteData.ConcreteMaterialName.Assign(QStringLiteral("Precast"));
    span.concreteData.ConcreteMaterialSizeName.Assign(QStringLiteral("500x300"));
    span.FixUp();
  }
  void AddSize(const QString& name, double depth, double width) {
    ConcreteMaterialSizeClass* s = material->CreateAndAddSize();
    s->setName(name);
    FillValidConcreteSize(*s);
    s->setDepth(depth);
    s->setWidth(width);
  }
  QStringList SizesStepped(const VeskCompAutoSelectClass& select) {
    QStringList names;
    if (!span.ResetMaterialProperty(select, asit_ConcreteSize)) return names;
    names << span.autoMaterialSize()->name();
    while (span.SetNextMaterialProperty(select, asit_ConcreteSize)) names << span.autoMaterialSize()->name();
    return names;
  }
  TestCompJobClass job;
  ConcreteMaterialClass* material = nullptr;
  MemberSpanConcreteDataClass span{&job};
  VeskCompAutoSelectClass select{nullptr};
};

TEST_F(ConcreteAutoSelectTest, SizesStepByDepthThenWidthWithinTheLimits) {
  struct Case {
    const char* what;
    bool allDepth, allWidth;
    int minDepth, maxDepth, minWidth, maxWidth;
    QStringList sizes;
  };
  const Case cases[] = {
      {"no limits", true, true, 0, 0, 0, 0, {"300x200", "400x150", "400x250", "500x300", "600x200"}},
      // Depth 350 to 500: starts at 400x150 and stops at 600x200.
      {"depth limits", false, true, 350, 500, 0, 0, {"400x150", "400x250", "500x300"}},
      // Width 200 to 250: starts at 300x200; 400x150 is the next valid size
      // and under the upper limit, 500x300 passes it and ends the walk even
      // though 600x200 would fit again.
      {"width limits", true, false, 0, 0, 200, 250, {"300x200", "400x150", "400x250"}},
      {"both limits", false, false, 400, 600, 200, 300, {"400x250", "500x300", "600x200"}},
      {"nothing deep enough", false, true, 700, 900, 0, 0, {}},
  };
  for (const Case& c : cases) {
    select.setAllDepth(c.allDepth);
    select.setAllWidth(c.allWidth);
    select.setMinDepth(c.minDepth);
    select.setMaxDepth(c.maxDepth);
    select.setMinWidth(c.minWidth);
    select.setMaxWidth(c.maxWidth);
    EXPECT_EQ(SizesStepped(select), c.sizes) << c.what;
  }
  // The choice takes the candidate only when told to.
  select.setAllDepth(true);
  select.setAllWidth(true);
  ASSERT_TRUE(span.ResetMaterialProperty(select, asit_ConcreteSize));
  EXPECT_EQ(span.materialSize()->name(), QStringLiteral("500x300"));
  span.AutoResetMaterialProperty(asit_ConcreteGrade);
  span.SetAutoMaterialProperty();
  EXPECT_EQ(span.materialSize()->name(), QStringLiteral("300x200"));
}

TEST_F(ConcreteAutoSelectTest, GradesSkipInvalidOnesAndNumbersOfMembersStopAtTheLimit) {
  // Grades of 500x300: N0 (strength 0, invalid), N32, N40.
  ASSERT_TRUE(span.ResetMaterialProperty(select, asit_ConcreteGrade));
  EXPECT_EQ(span.autoMaterialGrade()->name(), QStringLiteral("N32"));
  ASSERT_TRUE(span.SetNextMaterialProperty(select, asit_ConcreteGrade));
  EXPECT_EQ(span.autoMaterialGrade()->name(), QStringLiteral("N40"));
  EXPECT_FALSE(span.SetNextMaterialProperty(select, asit_ConcreteGrade));
  span.AutoResetMaterialProperty(asit_ConcreteSize);
  span.SetAutoMaterialProperty();
  EXPECT_EQ(span.materialGrade()->name(), QStringLiteral("N40"));

  // Rectangular concrete takes up to four members; the selection allows two.
  select.setAllNumberOf(false);
  select.setMinNumberOf(1);
  select.setMaxNumberOf(2);
  ASSERT_TRUE(span.ResetMaterialProperty(select, asit_ConcreteNumberOf));
  EXPECT_EQ(span.numberOf(), 1);
  EXPECT_TRUE(span.SetNextMaterialProperty(select, asit_ConcreteNumberOf));
  EXPECT_EQ(span.numberOf(), 2);
  EXPECT_FALSE(span.SetNextMaterialProperty(select, asit_ConcreteNumberOf));
  select.setAllNumberOf(true);
  EXPECT_TRUE(span.SetNextMaterialProperty(select, asit_ConcreteNumberOf));
  EXPECT_TRUE(span.SetNextMaterialProperty(select, asit_ConcreteNumberOf));
  EXPECT_EQ(span.numberOf(), 4);
  EXPECT_FALSE(span.SetNextMaterialProperty(select, asit_ConcreteNumberOf));

  // Other steps: a reset passes, a next step does not.
  EXPECT_TRUE(span.ResetMaterialProperty(select, asit_SteelSize));
  EXPECT_FALSE(span.SetNextMaterialProperty(select, asit_SteelSize));
  MemberSpanConcreteDataClass empty(&job);
  EXPECT_FALSE(empty.ResetMaterialProperty(select, asit_ConcreteSize));
  EXPECT_FALSE(empty.ResetMaterialProperty(select, asit_ConcreteGrade));
}

// The span takes the treatments its material applies; one the user gave it
// of the material's others stays, and the dialog's offer lists them all; a
// treatment the material no longer offers leaves the span.
TEST_F(ConcreteAutoSelectTest, TheTreatmentListFollowsWhatTheMaterialAppliesAndOffers) {
  VeskTreatmentClass sealed(nullptr), painted(nullptr);
  sealed.setName(QStringLiteral("Sealed"));
  painted.setName(QStringLiteral("Painted"));
  VeskMaterialTreatmentClass* sealedLink = material->CreateAndAddTreatment();
  sealedLink->setTreatment(&sealed);
  sealedLink->setToApply(true);
  VeskMaterialTreatmentClass* paintedLink = material->CreateAndAddTreatment();
  paintedLink->setTreatment(&painted);

  span.UpdateTreatmentList();
  ASSERT_EQ(span.numberOfTreatments(), 1);
  VeskMaterialDataTreatmentClass* entry = span.GetTreatment(1);
  EXPECT_EQ(entry->treatment(), &sealed);
  EXPECT_EQ(entry->materialType(), smt_Concrete);

  // The treatment dialog offers the other one, not applied; ticked, it
  // stays through the next update.
  span.OfferTreatmentsOf(material, smt_Concrete);
  ASSERT_EQ(span.numberOfTreatments(), 2);
  EXPECT_EQ(span.GetTreatment(1), entry) << "offered once";
  EXPECT_EQ(span.GetTreatment(2)->treatment(), &painted);
  EXPECT_FALSE(span.GetTreatment(2)->toApply());
  span.GetTreatment(2)->setToApply(true);
  span.UpdateTreatmentList();
  ASSERT_EQ(span.numberOfTreatments(), 2);
  EXPECT_EQ(span.GetTreatment(1), entry) << "an entry still offered is kept";
  EXPECT_TRUE(span.GetTreatment(2)->toApply());

  material->RemoveMaterialTreatment(sealedLink);
  span.UpdateTreatmentList();
  ASSERT_EQ(span.numberOfTreatments(), 1);
  EXPECT_EQ(span.GetTreatment(1)->treatment(), &painted);
  span.setMaterial(nullptr);
  EXPECT_EQ(span.numberOfTreatments(), 0) << "no material, no treatments";
}

TEST(ConcreteSpanPlacement, RotationAndBarEndsFollowTheOwningMemberAndSpan) {
  RegisterAll();
  CompMemberStandInClass member(nullptr);
  member.rotation = 90;
  member.length = 6000.4;
  CompSpanStandInClass span(&member);
  span.start = 1999.6;
  span.end = 4500.5;

  MemberSpanConcreteDataClass loose(nullptr);
  EXPECT_EQ(loose.rotationAngle(), 0);
  MemberSpanConcreteDataClass onMember(&member);
  EXPECT_EQ(onMember.rotationAngle(), 90);

  // Bar set 50 before the span and 75 after it.
  VeskReinforcementDataClass set(&span);
  set.setStartOffset(50);
  set.setEndOffset(75);
  EXPECT_DOUBLE_EQ(set.startOnLength(), 1999.6 - 50);
  EXPECT_DOUBLE_EQ(set.endOnLength(), 4500.5 + 75);
  EXPECT_TRUE(set.IsDistanceOn(1949.6 - 1e-7));
  EXPECT_FALSE(set.IsDistanceOn(1949.6 - 1e-5));
  EXPECT_TRUE(set.IsDistanceOn(4575.5));
  EXPECT_FALSE(set.IsDistanceOn(4575.6));
  // A bar rounds the span's ends first: 1999.6 -> 2000, 4500.5 -> 4500 (half to even).
  VeskReinforcementBarClass bar(&set);
  EXPECT_EQ(bar.startOnLength(), 2000 - 50);
  EXPECT_EQ(bar.endOnLength(), 4500 + 75);

  // Without a span the member's length ends the bars.
  VeskReinforcementDataClass memberSet(&member);
  EXPECT_EQ(memberSet.startOnLength(), 0);
  EXPECT_DOUBLE_EQ(memberSet.endOnLength(), 6000.4);
  VeskReinforcementBarClass memberBar(&memberSet);
  EXPECT_EQ(memberBar.endOnLength(), 6000);
  // The offsets a set may take: half the length either way, at least 1000 out.
  EXPECT_DOUBLE_EQ(memberSet.minimumOffset(), -3000.2);
  EXPECT_DOUBLE_EQ(memberSet.maximumOffset(), 6000.4);
  VeskReinforcementDataClass alone(nullptr);
  EXPECT_EQ(alone.endOnLength(), 0);
  EXPECT_EQ(alone.maximumOffset(), 1000);
}

}  // namespace
