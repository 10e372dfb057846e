// The texts the member's elevation writes.
#include "MemberDisplayTestSupport.h"
#include "MemberSpanTimberData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskRounding.h"

namespace member_display_test {
namespace {

using MemberElevationTextsTest = MemberDisplayTest;

// The flag chooses the form of the caption: false gives the axis alone, true puts the
// combination's heading in front and continues with a lower-case "about".
TEST_F(MemberElevationTextsTest, CaptionNamesTheAxis) {
  auto m = Beam({0, 4000});
  EXPECT_EQ(m->GetElevationCaption(false), QStringLiteral("About the X-X Axis"));
  // Read with the member's own current index, so the expected text follows whichever combination
  // is selected instead of fixing its name here.
  const QString heading = m->LCFactorsCollection()->GetCombinedHeading(m->compData.currentLCIndex);
  EXPECT_EQ(m->GetElevationCaption(true), heading + QStringLiteral(" about the X-X Axis"));
  m->setCurrentAxis(lat_YAxis);
  EXPECT_EQ(m->GetElevationCaption(false), QStringLiteral("About the Y-Y Axis"));
}

// These static functions take only a value and the settings, so no member is built. Expected
// numbers go through the same rounding objects, which keeps the test independent of the number of
// decimals set.
TEST_F(MemberElevationTextsTest, ReactionTextsOnlyAboveTheirThreshold) {
  VeskSystemDataClass settings(nullptr);
  auto force = [&](double v) { return settings.forceRound()->GetString(v); };
  // The limit is exclusive and applies to the size of the value: exactly 0.01 gives an empty text
  // with either sign.
  EXPECT_EQ(VeskCompMemberClass::ReactionText(0.01, &settings), QString());
  EXPECT_EQ(VeskCompMemberClass::ReactionText(-0.01, &settings), QString());
  EXPECT_EQ(VeskCompMemberClass::ReactionText(12.5, &settings), force(12.5) + QStringLiteral(" kN"));
  EXPECT_EQ(VeskCompMemberClass::HorizontalReactionText(3.2, &settings), QStringLiteral("(<= ") + force(3.2) + QStringLiteral(" kN)"));
  // The direction shows the sign; the value is written without it.
  EXPECT_EQ(VeskCompMemberClass::HorizontalReactionText(-3.2, &settings), QStringLiteral("(=> ") + force(3.2) + QStringLiteral(" kN)"));
  EXPECT_EQ(VeskCompMemberClass::HorizontalReactionText(0.005, &settings), QString());
  // Unlike the horizontal text, the moment has no arrow to show its direction, so the signed value
  // goes to the rounding.
  EXPECT_EQ(VeskCompMemberClass::MomentReactionText(-4.75, &settings),
            settings.momentRound()->GetString(-4.75) + QStringLiteral(" kNm"));
  // The axial text has a higher limit: 0.02 is still left out, 0.03 is written.
  EXPECT_EQ(VeskCompMemberClass::AxialReactionText(0.02, &settings), QString());
  EXPECT_EQ(VeskCompMemberClass::AxialReactionText(0.03, &settings), force(0.03) + QStringLiteral(" kN"));
}

TEST_F(MemberElevationTextsTest, DimensionTexts) {
  auto single = Beam({0, 4200});
  EXPECT_EQ(single->GetSpanDimensionText(1), QStringLiteral("4200"));
  EXPECT_EQ(single->GetOverallDimensionText(), QString());  // one span: no overall line
  auto m = Beam({0, 3000, 7000});
  EXPECT_EQ(m->GetOverallDimensionText(), QStringLiteral("7000"));
  m->compData.Pitch = 0.005;  // not above 0.01: no slope
  EXPECT_EQ(m->GetOverallDimensionText(), QStringLiteral("7000"));
  m->compData.Pitch = 15;
  // Only the text around the slope length is checked, together with the angle at two decimals; the
  // length itself is not.
  EXPECT_TRUE(m->GetOverallDimensionText().startsWith(QStringLiteral("7000 (Slope length = ")));
  EXPECT_TRUE(m->GetOverallDimensionText().endsWith(QStringLiteral(" mm, Slope = 15.00 Deg)")));
  // Several pieces of one timber on all spans name their lamination.
  m->compData.Pitch = 0;
  VeskCompMaterialDataClass* data = m->materialData();
  data->setSpanMaterialType(smt_Timber);
  data->timberData()->setMaterial(job.AddTimber(QStringLiteral("Sawn"), SST));
  data->timberData()->setNumberOf(2);
  // With two pieces and no lamination set yet, the text falls back to nominal nailing; setting a
  // bolted lamination below changes the wording.
  EXPECT_EQ(m->GetOverallDimensionText(), QStringLiteral("7000 (Nominally Nailed)"));
  data->timberData()->setLamination(job.AddLamination(lt_Bolted, 1));
  EXPECT_EQ(m->GetOverallDimensionText(), QStringLiteral("7000 (Bolted or Screwed Lam's)"));
  // A span's own laminated timber is named on its line.
  m->compData.ApplyMaterialToAllSpans = false;
  // Span 2 gets its own material once the shared one is switched off. Span 1 is left as it was,
  // and its text stays plain although the member's shared timber still has the bolted lamination.
  VeskCompMaterialDataClass* own = m->GetMemberSpan(2)->materialData();
  own->setSpanMaterialType(smt_Timber);
  own->timberData()->setMaterial(job.timber.GetItem(1));
  own->timberData()->setLamination(job.laminations.GetItem(1));
  EXPECT_EQ(m->GetSpanDimensionText(2), QStringLiteral("4000 (Laminated: Bolted or Screwed)"));
  EXPECT_EQ(m->GetSpanDimensionText(1), QStringLiteral("3000"));
}

}  // namespace
}  // namespace member_display_test
