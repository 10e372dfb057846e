// The member's span summary, size text, schedule note, restraint lines,
// load-angle factors and dependencies.
#include "MemberDisplayTestSupport.h"
#include "MemberRestraintData.h"
#include "MemberScheduleDataRecord.h"
#include "SpanRestraintData.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskRounding.h"

namespace member_display_test {
namespace {

using MemberTextsTest = MemberDisplayTest;

// A row of the span summary table. setUp changes the beam built over nodes before the text is
// read, the two flags go straight to GetSpansString, and expected is the whole text, so spaces and
// full stops count too.
struct SpansCase {
  const char* name;
  std::initializer_list<double> nodes;
  bool useBase, showAdditional;
  std::function<void(VeskCompMemberClass&)> setUp;
  const char* expected;
};

TEST_F(MemberTextsTest, SpanSummaryClosesEveryBracketOnce) {
  auto none = [](VeskCompMemberClass&) {};
  // Freeing the first support turns the first span into a cantilever, which the summary marks with
  // a "c" before its length, as in c600.
  auto freeStart = [](VeskCompMemberClass& m) { m.GetMemberSupport(1)->setSupportType(mst_Free); };
  const SpansCase cases[] = {
      {"one span", {0, 4200}, false, false, none, "(Design Span = 4200 mm.)"},
      {"two continuous", {0, 3000, 7000}, false, false, none, "(Design Spans = 3000 4000 (7000 mm continuous))"},
      // 600 + 3000 + 4000 = 7600 of base length.
      {"base with cantilever", {0, 600, 3600, 7600}, true, false, freeStart,
       "(Base Spans = c600 3000 4000 (THL >= 7600 mm))"},
      {"column", {0, 3000}, false, false, [](VeskCompMemberClass& m) { m.compData.IsColumn = true; },
       "(Design Column Height = 3000 mm.)"},
      {"cantilever fixed left, pitched", {0, 1200}, false, true,
       [](VeskCompMemberClass& m) {
         // One end has to be fixed and the other free for the text to speak of a cantilever and
         // name its fixed end.
         m.GetMemberSupport(1)->setSupportType(mst_Fixed);
         m.GetMemberSupport(2)->setSupportType(mst_Free);
         // The pitch is negative on purpose: the text gives its size without the sign, -15 reading
         // as 15.00 Deg.
         m.compData.Pitch = -15;
       },
       "(Design Cantilever of 1200 mm. Left end Fixed at 15.00 Deg)"},
      // The marker's own ")" closes the summary: no second one.
      {"not continuous", {0, 3000, 7000}, false, false, [](VeskCompMemberClass& m) { m.compData.ContinuesBeam = false; },
       "(Design Spans = 3000 4000 - not continuous )"},
      {"not continuous, spaced", {0, 3000, 7000}, false, true,
       [](VeskCompMemberClass& m) {
         // The bracket is already closed by the marker when the spacing is added, so the spacing
         // follows it outside and brings no bracket of its own.
         m.compData.ContinuesBeam = false;
         m.compData.ShowSpacing = true;
         m.compData.Spacing = 600;
       },
       "(Design Spans = 3000 4000 - not continuous ) spaced at 600 mm c.c"},
      {"spaced", {0, 4200}, false, true,
       [](VeskCompMemberClass& m) {
         // Here the bracket is still open after "4200 mm.", so the spacing goes inside it and the
         // closing bracket comes after "c.c".
         m.compData.ShowSpacing = true;
         m.compData.Spacing = 450;
       },
       "(Design Span = 4200 mm. spaced at 450 mm c.c)"},
      // A frame member opens no bracket, so its spacing text closes none.
      {"frame, spaced", {0, 4200}, false, true,
       [](VeskCompMemberClass& m) {
         m.setMemberType(mt_CompFrame);
         m.compData.ShowSpacing = true;
         m.compData.Spacing = 600;
       },
       "spaced at 600 mm c.c"},
      {"frame, no spacing", {0, 4200}, false, true, [](VeskCompMemberClass& m) { m.setMemberType(mt_CompFrame); }, ""},
  };
  for (const SpansCase& c : cases) {
    auto m = Beam(c.nodes);
    c.setUp(*m);
    const QString text = m->GetSpansString(c.useBase, c.showAdditional);
    EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.name;
    // The exact match above already fixes the brackets of the text; this count also catches an
    // expected string that was itself typed with an unpaired bracket.
    EXPECT_EQ(text.count(QLatin1Char('(')), text.count(QLatin1Char(')'))) << c.name;
  }
}

// Unlike the spacing inside the span summary, this text stands alone: it starts with a capital and
// carries both of its own brackets. The test sets Spacing and leaves ShowSpacing untouched.
TEST_F(MemberTextsTest, SpacingTextOnlyWithASpacing) {
  auto m = Beam({0, 4200});
  EXPECT_EQ(m->GetSpacingString(), QString());
  m->compData.Spacing = 600;
  EXPECT_EQ(m->GetSpacingString(), QStringLiteral("(Spaced at 600 mm c.c)"));
}

// Groups come in the order their material first appears, so spans 1 and 3 lead and span 2 follows,
// with the caller's separator between groups. The space before the span numbers is a non-breaking
// one (U+00A0), and an ordinary space there would fail the comparison.
TEST_F(MemberTextsTest, SizeTextGroupsSpansOfOneMaterial) {
  SteelMaterialSizeClass* big = Size("310UB40.4", UB, 40.4);
  SteelMaterialSizeClass* small = Size("250UB31.4", UB, 31.4);
  auto m = Beam({0, 3000, 7000, 9000});
  // The spans must have their own materials here, otherwise the three choices below would not
  // stand as separate sizes.
  m->compData.ApplyMaterialToAllSpans = false;
  UseSteel(m->GetMemberSpan(1)->materialData(), big);
  UseSteel(m->GetMemberSpan(2)->materialData(), small);
  UseSteel(m->GetMemberSpan(3)->materialData(), big);
  // The spans' own texts are read back instead of being typed in, so the test checks the grouping
  // and not the wording of a size.
  const QString first = m->GetMemberSpan(1)->GetSizeString(), second = m->GetMemberSpan(2)->GetSizeString();
  // Without these two checks, empty or equal texts would leave the grouping below with nothing to
  // tell apart.
  ASSERT_FALSE(first.isEmpty());
  ASSERT_NE(first, second);
  EXPECT_EQ(m->GetSizeString(QStringLiteral(" / ")),
            first + QStringLiteral(" (Spans\u00a01, 3) / ") + second + QStringLiteral(" (Span\u00a02)"));
  // One material: span 1's text alone.
  UseSteel(m->GetMemberSpan(2)->materialData(), big);
  EXPECT_EQ(m->GetSizeString(QStringLiteral(" / ")), first);
}

TEST_F(MemberTextsTest, SizeTextOfTheOddKinds) {
  auto m = Beam({0, 4200});
  m->setMemberType(mt_CompFrame);
  EXPECT_EQ(m->GetSizeString(QStringLiteral(", ")), QStringLiteral("No section selected"));
  // For this member type the cross-section size set on the material data is returned word for
  // word, with no steel or timber chosen.
  m->setMemberType(mt_CompAnc);
  m->materialData()->setCrossSectionSize(QStringLiteral("Post 90x90"));
  EXPECT_EQ(m->GetSizeString(QStringLiteral(", ")), QStringLiteral("Post 90x90"));
  // Made directly instead of through Beam, so it is given no nodes. Comparing with QString()
  // accepts an empty text as well as a null one.
  auto empty = VeskCompMemberClass::CreateMember(&job);
  EXPECT_EQ(empty->GetSizeString(QStringLiteral(", ")), QString());
}

// The star and all that follows it are dropped, but the space before the star stays, so the
// expected text ends in a blank.
TEST_F(MemberTextsTest, ScheduleNoteEndsBeforeTheStar) {
  auto m = Beam({0, 4200});
  m->setNote(QStringLiteral("Fix to wall *internal"));
  EXPECT_EQ(m->GetScheduleNote(nullptr), QStringLiteral("Fix to wall "));
}

TEST_F(MemberTextsTest, ScheduleNoteGroupsSpanNotesOfOneText) {
  // Spans 1 and 3 weigh 10 kg/m x 3 m = 30 kg, span 2 20 kg/m x 3 m = 60 kg.
  SteelMaterialSizeClass* light = Size("light", UB, 10);
  SteelMaterialSizeClass* heavy = Size("heavy", UB, 20);
  auto m = Beam({0, 3000, 6000, 9000});
  // The weight lines are the span notes being grouped. Equal spans of 3 m make the section mass
  // the one thing that separates the texts, and the last line ends in a line break like the
  // others.
  m->setShowWeights(true);
  m->compData.ApplyMaterialToAllSpans = false;
  UseSteel(m->GetMemberSpan(1)->materialData(), light);
  UseSteel(m->GetMemberSpan(2)->materialData(), heavy);
  UseSteel(m->GetMemberSpan(3)->materialData(), light);
  EXPECT_EQ(m->GetScheduleNote(nullptr), QStringLiteral("Spans 1,3 - Approx. weight = 30 kg.\r\n"
                                                        "Span 2 - Approx. weight = 60 kg.\r\n"));
}

// The schedule line of a member with checks left out says so, whether or
// not it shows its ratios; one that passed says nothing of the kind.
TEST_F(MemberTextsTest, ScheduleRecordOfAMemberNotFullyChecked) {
  auto m = Beam({0, 4200});
  m->setCalculationStatus(cst_CalculationNotFullyChecked);
  m->setChecksNotMade({QStringLiteral("Concrete shear, axial, biaxial and span-end checks not run")});
  for (bool ratios : {false, true}) {
    m->compData.ShowFFInSchedule = ratios;
    // A fresh record on both passes, so a text left by the first cannot satisfy the checks of the
    // second.
    MemberScheduleDataRecord record;
    m->GetScheduleDataRecord(nullptr, record);
    EXPECT_TRUE(record.NotFullyChecked) << ratios;
    EXPECT_EQ(record.NotFullyCheckedString,
              QStringLiteral("Not fully checked: Concrete shear, axial, biaxial and span-end checks not run"));
    // Shows that the ratio switch really took effect, so the two passes differ and the not-checked
    // text is proved independent of it.
    EXPECT_EQ(record.f_FString.isEmpty(), !ratios);
  }
  // The test does not empty the list of checks left out, yet a pass must yield neither the flag
  // nor the text.
  m->setCalculationStatus(cst_CalculationPass);
  MemberScheduleDataRecord record;
  m->GetScheduleDataRecord(nullptr, record);
  EXPECT_FALSE(record.NotFullyChecked);
  EXPECT_EQ(record.NotFullyCheckedString, QString());
}

TEST_F(MemberTextsTest, UniqueRestraintsListFiveDistancesThenDots) {
  auto m = Beam({0, 8000});
  TopRestraintDataClass* rule = m->GetMemberSpan(1)->spanXRestraintData()->topData();
  // The list's type is spelled out so that the top and bottom rules are both held as pointers to
  // their common base.
  for (CommonRestraintDataClass* r : std::initializer_list<CommonRestraintDataClass*>{
           rule, m->GetMemberSpan(1)->spanXRestraintData()->bottomData()}) {
    r->setDiscreteLocations(true);
    r->setLocationType(mrlt_UniqueLocations);
  }
  // Seven distances are two more than the text lists, so it stops after 2500 and ends in dots.
  for (double x : {500.0, 1000.0, 1500.0, 2000.0, 2500.0, 3000.0, 3500.0}) m->CreateAndAddRestraint(At(x), 1)->setTopType(mrt_Full);
  // Unrestrained at the top: not listed there.
  m->CreateAndAddRestraint(At(250), 1)->setBottomType(mrt_Full);
  EXPECT_EQ(m->GetRestraintReportString(1, 1, true), QStringLiteral("Unique loc = 500, 1000, 1500, 2000, 2500, ..."));
  // The last argument picks the face: the seven restraints given a top type do not appear at the
  // bottom, where 250 stands alone.
  EXPECT_EQ(m->GetRestraintReportString(1, 1, false), QStringLiteral("Unique loc = 250"));
  // Without unique locations the rule speaks for itself.
  rule->setDiscreteLocations(false);
  EXPECT_EQ(m->GetRestraintReportString(1, 1, true), rule->reportString());
}

TEST_F(MemberTextsTest, RestraintNotesOnlyWhenPrinted) {
  auto m = Beam({0, 4000});
  EXPECT_FALSE(m->printRestraintsToSched());
  EXPECT_EQ(m->GetScheduleRestraintNotes(), QString());
  m->GetMemberSpan(1)->spanXRestraintData()->topData()->setPrintToSched(true);
  EXPECT_TRUE(m->printRestraintsToSched());
  // Printing to the schedule must not switch on the separate flag for the computations.
  EXPECT_FALSE(m->printRestraintsToComps());
  const QString notes = m->GetScheduleRestraintNotes();
  // Just the start is compared, which leaves the wording of the rule itself free.
  EXPECT_TRUE(notes.startsWith(QStringLiteral("Restraints Major axis :\r\n      Bending - Top : "))) << notes.toStdString();
  EXPECT_FALSE(notes.contains(QStringLiteral("Bending - Bot"))) << notes.toStdString();
  // Building the notes must leave the member on its major axis.
  EXPECT_EQ(m->currentAxis(), lat_XAxis);
}

// pitch is set on the member while angle is handed to the call as the load's own angle; %1 in
// expected stands for the formatted angle.
struct AngleCase {
  LoadAxisTypeSet axis;
  double pitch, angle;
  const char* type;
  const char* expected;
};

TEST_F(MemberTextsTest, LoadAngleFactor) {
  VeskSystemDataClass settings(nullptr);
  // One angle text serves the whole table because the rows that expect a factor all work out at 15
  // degrees. It comes from the settings' rounding, so the test does not depend on the number of
  // decimals.
  const QString pitch = settings.angleRound()->GetString(15);
  const AngleCase cases[] = {
      {lat_XAxis, 0, 0, "U", ""},
      {lat_XAxis, 15, 15, "U", ""},
      {lat_XAxis, 15, 0, "a", "/cos(%1)"},  // an axial load is divided
      {lat_XAxis, 15, 0, "U", "*cos(%1)"},
      {lat_XAxis, 20, 5, "P", "*cos(%1)"},  // |20 - 5| = 15
      {lat_YAxis, 15, 0, "U", ""},
      {lat_YAxis, 0, 15, "U", "*cos(%1)"},
  };
  for (const AngleCase& c : cases) {
    auto m = Beam({0, 4000});
    m->compData.Pitch = c.pitch;
    QString expected = QString::fromLatin1(c.expected);
    // Filled in just where the marker exists, since QString::arg warns when a string has no place
    // for its argument.
    if (expected.contains(QStringLiteral("%1"))) expected = expected.arg(pitch);
    EXPECT_EQ(m->GetLoadAngleString(c.axis, &settings, QString::fromLatin1(c.type), c.angle), expected)
        << c.axis << " " << c.pitch << " " << c.angle << " " << c.type;
  }
}

TEST_F(MemberTextsTest, DependenciesOnOtherMarks) {
  auto m = Beam({0, 4000});
  // Loads pile up on the same member, so each expected list below also holds the marks found
  // earlier.
  auto add = [&](const char* magnitude, bool apply) {
    VeskCompMemberLoadClass* load = m->memberLoadsX()->CreateAndAddMemberLoad();
    load->setLoadCase(QStringLiteral("A"));
    load->setLoadType(QStringLiteral("P"));
    load->setMagnitude(QString::fromLatin1(magnitude));
    load->setToApply(apply);
  };
  // The number before a mark is left out of the list: "R>2B1" gives B1, and "A>B2", which has no
  // number, gives B2. The separator also follows the last mark.
  add("R>2B1+A>B2", true);
  EXPECT_EQ(m->GetDependencyOnString(QStringLiteral(", "), false), QStringLiteral("B1, B2, "));
  // B1 is its own mark even beside B10; a load not applied adds nothing.
  add("R>1B10*0.5", true);
  add("M>1B7", false);
  EXPECT_EQ(m->GetDependencyOnString(QStringLiteral(", "), false), QStringLiteral("B1, B2, B10, "));
  // An alternative's source comes first when asked for.
  add("R>1B3~S1", true);
  // With true, the load "R>1B3~S1" adds two entries, B3 and then the full B3~S1. The separator is
  // used as given, without an added space.
  EXPECT_EQ(m->GetDependencyOnString(QStringLiteral(";"), true), QStringLiteral("B1;B2;B10;B3;B3~S1;"));
}

}  // namespace
}  // namespace member_display_test
