// Spans, supports and support rigid points made from the span texts.
#include <numeric>
#include <vector>

#include "MemberCoreTestSupport.h"
#include "Variable.h"
#include "VeskCompMemberBearing.h"
#include "VeskMaths.h"

using namespace member_core_test;
using beamcolumn_test::FromXML;
using beamcolumn_test::ToXML;

namespace {
// Reads the X axis only, which is what true selects here. The accessors count from 1, and the
// lengths keep the order along the member, so a test can compare the whole list at once.
std::vector<double> SpanLengths(const VeskCompMemberClass& m) {
  std::vector<double> lengths;
  for (int i = 1; i <= m.GetNumberOfMemberXYSpans(true); ++i) lengths.push_back(m.GetMemberXYSpan(true, i)->spanLength());
  return lengths;
}

// Reads supportType(), not the actual support type, which is set through a setter of its own.
std::vector<MemberSupportTypeSet> SupportTypes(const VeskCompMemberClass& m) {
  std::vector<MemberSupportTypeSet> types;
  for (int i = 1; i <= m.GetNumberOfMemberXYSupports(true); ++i) types.push_back(m.GetMemberXYSupport(true, i)->supportType());
  return types;
}

// One support more than spans is expected, as each span end has one; a text that makes no span
// expects both lists empty.
struct SpanTextCase {
  const char* text;
  std::vector<double> spans;
  std::vector<MemberSupportTypeSet> supports;
};
}  // namespace

// A minus marks a cantilever: its length is stored positive and its outer end is free. With one
// span the side depends on the r: "r -1500" is free at the end, "-1500 r" at the start. A leading
// r fixes the support before each span that follows it, so "r 3@1200" gives three fixed supports
// and a pinned last one. An apostrophe ends the reading, so the 500 after it makes no span, and a
// zero count adds none.
TEST_F(MemberCoreTest, SpanTextsMakeSpansAndFixities) {
  const MemberSupportTypeSet P = mst_Pin, F = mst_Fixed, O = mst_Free;
  const SpanTextCase cases[] = {
      {"3600", {3600}, {P, P}},
      {"3.6", {3600}, {P, P}},  // below 10: metres
      {"0.005", {}, {}},        // 5 mm is no span
      {"3@1200", {1200, 1200, 1200}, {P, P, P, P}},
      {"r 3@1200", {1200, 1200, 1200}, {F, F, F, P}},
      {"r 3000", {3000}, {F, P}},
      {"r -1500", {1500}, {F, O}},
      {"-1500 r", {1500}, {O, F}},
      {"3000 -900", {3000, 900}, {P, P, O}},
      {"3000 'then 500", {3000}, {P, P}},
      {"3000,3000", {3000, 3000}, {P, P, P}},
      {"0@1200 3000", {3000}, {P, P}},
      {"3000 larea", {3000}, {P, F}},  // a name holding an r is a fixity mark
      {" ", {}, {}},
  };
  for (const SpanTextCase& c : cases) {
    auto m = MemberFromSpanText(&job, QString::fromLatin1(c.text));
    EXPECT_EQ(SpanLengths(*m), c.spans) << c.text;
    EXPECT_EQ(SupportTypes(*m), c.supports) << c.text;
    // The start value must be 0.0: an int 0 would make accumulate sum in int. It also gives the
    // length 0 expected for a text without spans.
    EXPECT_EQ(m->memberLength(), std::accumulate(c.spans.begin(), c.spans.end(), 0.0)) << c.text;
  }
}

// The limit applies to each length by itself, without its sign and with the limit included:
// "2@150000" passes at 200000 although it adds up to 300000, while "3000 -200001" fails on its
// second length alone.
TEST_F(MemberCoreTest, SpanTextsBeyondTheLongestSpanAreToldBeforeTheyAreLaidOut) {
  // This member is only the object asked. The texts are passed as arguments and not set on it, so
  // one member serves all the cases.
  auto m = MemberFromSpanText(&job, QStringLiteral("3000"));
  const struct {
    const char* text;
    bool within;
  } cases[] = {
      {"200000", true},   {"-200000", true}, {"200001", false}, {"3000 -200001", false},
      {"2@150000", true}, {"1e308", false},  {"r -1e308", false}, {"r 3000", true},
  };
  for (const auto& c : cases) EXPECT_EQ(m->SpanTextWithinLimit(QString::fromLatin1(c.text), 200000), c.within) << c.text;
}

TEST_F(MemberCoreTest, SpanTextLengthsAreHorizontal) {
  // 3000 / cos 30° = 3000 / 0.8660254 = 3464.10 mm along the member.
  auto beam = MemberFromSpanText(&job, QStringLiteral("3000"), 30);
  VeskCompMemberSpanClass* s = beam->GetMemberXYSpan(true, 1);
  EXPECT_NEAR(Distance3D(s->INode()->point(), s->JNode()->point()), 3464.10, 0.01);
  // The end node's base stays at the typed 3000, while the distance between the nodes grows with
  // the slope.
  EXPECT_NEAR(s->JNode()->base(), 3000, 0.01);
  // A column at exactly 90 degrees keeps the length typed (cos 90 = 0 would
  // divide by zero) and runs down from its start.
  auto column = MemberFromSpanText(&job, QStringLiteral("3000"), 90, true);
  EXPECT_EQ(column->memberLength(), 3000);
  // A column's current pitch is counted from the vertical: 90 - 90 = 0 here, and 80 - 90 = -10 for
  // the leaning one below.
  EXPECT_EQ(column->currentPitch(), 0);
  EXPECT_GT(column->INode()->Y(), column->JNode()->Y());
  auto leaning = MemberFromSpanText(&job, QStringLiteral("3000"), 80, true);
  EXPECT_EQ(leaning->currentPitch(), -10);
}

TEST_F(MemberCoreTest, ANewSpanTextReusesSpansAndDropsWhatIsLeftOver) {
  auto m = MemberFromSpanText(&job, QStringLiteral("3000 4000"));
  // Kept to compare after the recalculation: the first span must be the same object with a new
  // length, so pointers to it stay valid.
  VeskCompMemberSpanClass* first = m->GetMemberXYSpan(true, 1);
  m->setBM_lengthXAxis(QStringLiteral("5000"));
  // Setting the text is not enough in this test's sequence; the spans are read only after this
  // call has laid them out again.
  m->RecalculateSpans(lat_XAxis);
  EXPECT_EQ(m->GetMemberXYSpan(true, 1), first);
  EXPECT_EQ(SpanLengths(*m), std::vector<double>{5000});
  EXPECT_EQ(m->GetNumberOfMemberXYSupports(true), 2);
  EXPECT_EQ(m->numberOfNodes(), 2);  // the node at 7,000 went with its span
  EXPECT_EQ(m->GetMemberXYSupport(true, 2)->HAlignement(), ha_Left);
  EXPECT_EQ(m->GetNumberOfMemberXYRigidData(true), 2);
  // Recalculating changes nothing the user has to save.
  EXPECT_TRUE(m->modifySelf());
}

// Rigid points are numbered among the held supports only. With a free support at each end, rigid
// point 1 belongs to support 2 and rigid point 2 to support 3, so the two indices must not be
// mixed.
TEST_F(MemberCoreTest, HeldSupportsGetRigidPointsAndFreeOnesNone) {
  auto m = MemberFromSpanText(&job, QStringLiteral("-600 3000 -900"));
  EXPECT_EQ(SupportTypes(*m), (std::vector<MemberSupportTypeSet>{mst_Free, mst_Pin, mst_Pin, mst_Free}));
  ASSERT_EQ(m->GetNumberOfMemberXYRigidData(true), 2);
  for (int i = 1; i <= 2; ++i) {
    VeskCompMemberRigidDataClass* r = m->GetMemberXYRigidData(true, i);
    EXPECT_EQ(r->rigidDataType(), mrd_Support);
    EXPECT_TRUE(r->bearingUp()->toApply());
    EXPECT_TRUE(r->bearingDown()->toApply());
    EXPECT_FALSE(r->selected());
  }
  // Distances run from the member's start, cantilever included: 600 for the first held support,
  // then 600 + 3000 = 3600.
  EXPECT_EQ(m->GetMemberXYRigidData(true, 1)->distance(), 600);
  EXPECT_EQ(m->GetMemberXYRigidData(true, 2)->distance(), 3600);
  // A spring support bears on a spring rigid point.
  m->GetMemberXYSupport(true, 2)->setSupportType(mst_Spring);
  // Both the support type and the actual type are set to spring before the rigid data is
  // recalculated.
  m->GetMemberXYSupport(true, 2)->setActualSupportType(mst_Spring);
  m->RecalculateSupportRigidData(lat_XAxis);
  EXPECT_EQ(m->GetMemberXYRigidData(true, 1)->rigidDataType(), mrd_Spring);
}

// B1 and B2 from their span texts: the spans, supports and rigid points a
// designer gets, written and read back byte for byte.
TEST_F(MemberCoreTest, MembersFromSpanTextsRoundTrip) {
  struct Case {
    const char* text;
    std::vector<double> spans;
  } cases[] = {{"4200", {4200}}, {"3000 4000", {3000, 4000}}};
  for (const Case& c : cases) {
    auto m = MemberFromSpanText(&job, QString::fromLatin1(c.text));
    EXPECT_EQ(SpanLengths(*m), c.spans);
    EXPECT_EQ(m->GetNumberOfMemberXYSupports(true), int(c.spans.size()) + 1);
    EXPECT_EQ(m->GetNumberOfMemberXYRigidData(true), int(c.spans.size()) + 1);
    // Supports and rigid points pair up by index here only because no support is free.
    for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i)
      EXPECT_EQ(m->GetMemberXYRigidData(true, i)->distance(), m->GetMemberXYSupport(true, i)->distance());
    EXPECT_EQ(m->axialMemberSupport()->supportType(), mst_Pin);
    const QString first = ToXML(*m);
    auto read = FromXML<VeskCompMemberClass>(first);
    ASSERT_TRUE(read);
    // The parent is set before FixUp, so the member that was read has its job by the time it is
    // fixed up and written again.
    read->setParent(&job);
    read->FixUp();
    EXPECT_EQ(ToXML(*read), first) << c.text;
    // The second rigid point lies where the first span ends: at 4200 for the single span and at
    // 3000 for the pair.
    EXPECT_EQ(read->GetMemberXYRigidData(true, 2)->distance(), c.spans[0]);
  }
}

// Dimension variables name spans: LW2 of 1.2 m is 1,200 mm, "-LW1" a
// 600 mm cantilever; the design variables then hold the spans.
TEST_F(MemberCoreTest, SpanTextsReadTheDimensionVariables) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  struct Variable {
    Variables code;
    double value;
    TDimensionUnits units;
  } variables[] = {{LW2, 1.2, TDimensionUnits::m}, {LW1, 600, TDimensionUnits::mm_}};
  // The variables are in place before the text that names them is set and recalculated.
  for (const Variable& v : variables) {
    DimensionVariableClass* d = m->variables()->CreateAndAddDimensionVariable();
    d->setCode(v.code);
    d->setValue(v.value);
    d->setUnits(v.units);
  }
  m->setSpacing(450);
  m->setBM_lengthXAxis(QStringLiteral("LW2 -LW1"));
  m->RecalculateSpans(lat_XAxis);
  EXPECT_EQ(SpanLengths(*m), (std::vector<double>{1200, 600}));
  EXPECT_EQ(SupportTypes(*m), (std::vector<MemberSupportTypeSet>{mst_Pin, mst_Pin, mst_Free}));
  // The span keeps the bare name of its variable; the minus of "-LW1" shows only in the free end
  // support.
  EXPECT_EQ(m->GetMemberXYSpan(true, 1)->variableName(), QStringLiteral("LW2"));
  EXPECT_EQ(m->GetMemberXYSpan(true, 2)->variableName(), QStringLiteral("LW1"));
  m->UpdateMemberDesignVariables(lat_XAxis);
  const VariablesArray v = m->designVariables();
  // SPN is the whole length, 1200 + 600 = 1800, with the cantilever counted in; SPAN1 is the first
  // span alone.
  EXPECT_EQ(v[SPN], 1800);
  EXPECT_EQ(v[SPAN1], 1200);
  EXPECT_EQ(v[OHR], 600);
  EXPECT_EQ(v[SPC], 450);
  // The design variable is in millimetres, although LW2 was entered as 1.2 m.
  EXPECT_EQ(v[LW2], 1200);
  // A Y span text is the Y axis's own only without ApplySameSpan.
  m->setBM_lengthYAxis(QStringLiteral("2000"));
  m->RecalculateSpans(lat_YAxis);
  EXPECT_EQ(m->GetNumberOfMemberXYSpans(false), 0);
  // Clearing the flag makes no Y spans by itself in this test; the same text is recalculated to
  // get the one span and its two supports.
  m->compData.ApplySameSpan = false;
  m->RecalculateSpans(lat_YAxis);
  EXPECT_EQ(m->GetNumberOfMemberXYSpans(false), 1);
  EXPECT_EQ(m->GetNumberOfMemberXYSupports(false), 2);
}
