// Spans of a member: where they lie, their cantilevers, end supports,
// spacing texts and stored form.
#include "MemberCoreTestSupport.h"
#include "VeskCompHaunch.h"

using namespace member_core_test;
using beamcolumn_test::Attributes;

// On this 900 mm span "1200" is cut to 900 and "spn/3" gives 900 / 3 = 300. A text that cannot be
// read falls back to the whole span, while "Full" gives 0, even with blanks around it.
TEST_F(MemberCoreTest, SpanSpacingsAreClampedToTheSpan) {
  VeskCompMemberClass m(&job);
  VeskCompMemberSpanClass* s = m.CreateAndAddMemberSpan(true, At(0), At(900));
  struct Case {
    const char* text;
    double distance;
  } cases[] = {{"1200", 900}, {"450", 450}, {" Full ", 0}, {"spn/3", 300}, {"?", 900}};
  for (const Case& c : cases) EXPECT_EQ(s->GetRestraintDistance(QString::fromLatin1(c.text)), c.distance) << c.text;
  // No blocking is reported as -1, so a caller must test for it before using the result as a
  // length.
  EXPECT_EQ(s->GetWebbedBeamBlockingSpacing(QStringLiteral("None")), -1);
  EXPECT_EQ(s->GetWebbedBeamBlockingSpacing(QStringLiteral("300")), 300);
}

namespace {
// spanEnds and supports have equal length, and cantilever has one entry fewer, since n nodes bound
// n - 1 spans.
struct CantileverCase {
  const char* name;
  std::vector<double> spanEnds;  // node positions along X
  std::vector<MemberSupportTypeSet> supports;  // one per node
  std::vector<bool> cantilever;  // per span
};
}  // namespace

// Only a free support at an end of the whole member makes a cantilever. In the last case the first
// span is free at 1000, but its outer end at 0 is pinned, so it is none; the middle span, free at
// both ends, is none either.
TEST_F(MemberCoreTest, CantileversFollowTheFreeEndSupports) {
  const CantileverCase cases[] = {
      {"one span, free at J", {0, 2000}, {mst_Pin, mst_Free}, {true}},
      {"one span, free at I", {0, 2000}, {mst_Free, mst_Pin}, {true}},
      {"one span, held", {0, 2000}, {mst_Pin, mst_Pin}, {false}},
      {"three spans, free ends", {0, 1000, 4000, 5000}, {mst_Free, mst_Pin, mst_Pin, mst_Free}, {true, false, true}},
      {"middle beside a free support", {0, 1000, 4000, 5000}, {mst_Pin, mst_Free, mst_Free, mst_Pin}, {false, false, false}},
  };
  for (const CantileverCase& c : cases) {
    VeskCompMemberClass m(&job);
    // Writing i + 1 < size() instead of i < size() - 1 keeps the unsigned count from wrapping if a
    // case had no nodes.
    for (size_t i = 0; i + 1 < c.spanEnds.size(); ++i) m.CreateAndAddMemberSpan(true, At(c.spanEnds[i]), At(c.spanEnds[i + 1]));
    for (size_t i = 0; i < c.spanEnds.size(); ++i)
      m.CreateAndAddMemberSupport(true, At(c.spanEnds[i]))->setSupportType(c.supports[i]);
    for (int i = 1; i <= m.numberOfMemberSpans(); ++i)
      EXPECT_EQ(m.GetMemberSpan(i)->isCantilever(), c.cantilever[size_t(i - 1)]) << c.name << " span " << i;
  }
  // A node without a support never makes a cantilever.
  VeskCompMemberClass bare(&job);
  EXPECT_FALSE(bare.CreateAndAddMemberSpan(true, At(0), At(1000))->isCantilever());
}

// The numbers in the set skip free supports: the pin at 1000 is 1 and the pin at 4000 is 2. An end
// span therefore reports just its one held support.
TEST_F(MemberCoreTest, EndSupportsAreCountedAmongTheHeldOnes) {
  VeskCompMemberClass m(&job);
  const double x[] = {0, 1000, 4000, 5000};
  for (int i = 0; i < 3; ++i) m.CreateAndAddMemberSpan(true, At(x[i]), At(x[i + 1]));
  const MemberSupportTypeSet types[] = {mst_Free, mst_Pin, mst_Pin, mst_Free};
  for (int i = 0; i < 4; ++i) m.CreateAndAddMemberSupport(true, At(x[i]))->setSupportType(types[i]);
  EXPECT_EQ(m.GetMemberSpan(2)->GetEndSupportSet(), (QSet<int>{1, 2}));
  EXPECT_EQ(m.GetMemberSpan(1)->GetEndSupportSet(), (QSet<int>{1}));
  EXPECT_EQ(m.GetMemberSpan(3)->GetEndSupportSet(), (QSet<int>{2}));
}

TEST_F(MemberCoreTest, SpansLieAlongTheMemberFromItsStart) {
  auto m = BuildB2(&job);
  VeskCompMemberSpanClass* second = m->GetMemberSpan(2);
  EXPECT_EQ(second->IOnLength(), 3000);
  EXPECT_EQ(second->JOnLength(), 7000);
  // Span ends have a small tolerance: 5e-7 mm before the start still counts as on the span, 2e-6
  // mm past the end does not.
  EXPECT_TRUE(second->IsDistanceOnSpan(3000 - 5e-7));
  EXPECT_FALSE(second->IsDistanceOnSpan(7000 + 2e-6));
  EXPECT_EQ(m->FindMemberSpanForDistance(5000), second);
  // The member ends at 7000. A distance beyond it gives the first span, not null, so a result does
  // not prove that the distance lies on that span.
  EXPECT_EQ(m->FindMemberSpanForDistance(9000), m->GetMemberSpan(1));
  // Spans made while both axes share them carry the Y restraint rules.
  EXPECT_NE(second->spanYRestraintData(), nullptr);
}

TEST_F(MemberCoreTest, SpanAttributesAndTheSharedMaterial) {
  auto m = BuildB2(&job);
  VeskCompMemberSpanClass* s = m->GetMemberSpan(1);
  EXPECT_FALSE(Attributes(*s).contains(QStringLiteral("SpanAlignementType")));
  EXPECT_FALSE(Attributes(*s).contains(QStringLiteral("VariableName")));
  s->setSpanAlignementType(sat_BottomToBottom);
  // The angle brackets have a meaning in XML, so this name comes back whole only if it is escaped
  // when written.
  s->setVariableName(QStringLiteral("L<1>"));
  auto read = beamcolumn_test::ReadBack<VeskCompMemberSpanClass>(*s);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->spanAlignementType(), sat_BottomToBottom);
  EXPECT_EQ(read->variableName(), QStringLiteral("L<1>"));

  // With one material for all spans a span's material is the member's and
  // a span's own is never written.
  EXPECT_EQ(s->materialData(), m->materialData());
  // The span now has material data of its own, yet the file leaves it out for as long as
  // ApplyMaterialToAllSpans is on.
  s->CreateMaterialData();
  EXPECT_FALSE(beamcolumn_test::ToXML(*s).contains(QStringLiteral("VeskCompMaterialDataClass")));
  m->compData.ApplyMaterialToAllSpans = false;
  EXPECT_EQ(s->materialData(), s->ownMaterialData());
  EXPECT_TRUE(beamcolumn_test::ToXML(*s).contains(QStringLiteral("VeskCompMaterialDataClass")));

  // Setting the alignment it has changes nothing.
  m->compData.UpdateSpanOffsets = false;
  s->setSpanAlignementType(sat_BottomToBottom);
  EXPECT_FALSE(m->compData.UpdateSpanOffsets);
  // A different alignment raises the flag that the repeated one left alone.
  s->setSpanAlignementType(sat_TotToTop);
  EXPECT_TRUE(m->compData.UpdateSpanOffsets);
}
