// The member's input checks before a calculation: load rows, headings,
// load-sharing markers, span texts and lengths, cantilever fixity, supports,
// holes and rigid data, with the messages designers know.
#include "MemberChecksTestSupport.h"
#include "Variable.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRigidData.h"

using namespace member_checks_test;

namespace {

// Each test starts from two members that pass the checks, spoils one thing and expects the
// message, recorded code or flag that belongs to it. Both stand in one model, which is how a load
// row on B1 can name a reaction of mark B2.
class MemberValidationTest : public MemberChecksTest {
 protected:
  // The order counts: the base set-up comes first, then the model, since both members are built
  // against it, and the row last, since it is fetched from B1. Everything is made anew for each
  // test, so nothing that a test spoils reaches the next one.
  void SetUp() override {
    MemberChecksTest::SetUp();
    model = std::make_unique<ChecksModelClass>(&job);
    b1 = model->Add(ValidB1(model.get()));
    b2 = model->Add(ValidB2(model.get()));
    row = b1->memberLoadsX()->GetMemberLoad(2);  // the uniform load "1.5" of case "A"
  }
  // Runs the load check on B1 alone and returns true when it passes. The show argument decides
  // only whether messages pop up; the result must be the same either way.
  bool Rows(bool show) { return ValidateCompLoadCombinations(nullptr, *b1, nullptr, show, false); }

  // Owned here and rebuilt for each test. The plain pointers below are obtained through it and
  // must not be used once it is replaced.
  std::unique_ptr<ChecksModelClass> model;
  VeskCompMemberClass* b1 = nullptr;
  VeskCompMemberClass* b2 = nullptr;
  VeskCompMemberLoadClass* row = nullptr;
};

}  // namespace

TEST_F(MemberValidationTest, B1AndB2PassSilentlyWithBothCodeSetsEmpty) {
  for (VeskCompMemberClass* m : {b1, b2}) {
    SCOPED_TRACE(m->markName().toStdString());
    // Run with messages switched on, so the zero message count after the loop means there was
    // nothing to say, not that the check was muted.
    EXPECT_TRUE(ValidateCompMemberInput(nullptr, *m, nullptr, true, false, false, false, true))
        << LastShown().toStdString();
    EXPECT_TRUE(InputErrorCodes.IsEmpty()) << InputErrorCodes.Codes().size();
    EXPECT_TRUE(InputValidationCodes.IsEmpty());
    EXPECT_TRUE(m->validToDraw());
    EXPECT_TRUE(m->validToDraw3D());
  }
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

// One applied row after the self weight: its case, type, magnitude and
// location, and the message it gives (empty: it passes).
TEST_F(MemberValidationTest, LoadRowsFromOneTable) {
  // The row number in the messages is the index SetUp fetched the row by, so the two must change
  // together.
  const QString rowText = QStringLiteral("row number 2 about the X-Axis");
  // Neighbouring entries often differ in one thing, which shows what decides the outcome. G42 on a
  // uniform load fails as "1.5*G42" but passes once '~G42 follows the quote. "1 2 3" is refused
  // with the one location 1000 and accepted with 1000 and 2000. "S" with "{}" has no magnitude,
  // with "{2}{3}" it has.
  const struct {
    const char *lc, *type, *magnitude, *location;
    QString message;
  } rows[] = {
      {"1", "U", "1.5", "",
       QStringLiteral("The LCC in ") + rowText +
           QStringLiteral(" must be applied to all load combinations.\r\nReplace '1' with 'A'.")},
      {"a", "U", "1.5", "",
       QStringLiteral("The LCC in ") + rowText + QStringLiteral(" must be A,2,3,4,5,6,7,8,9,10,11,12,13,14,15,D,M,S")},
      {"A", "Q", "1.5", "", QStringLiteral("The Type in ") + rowText + QStringLiteral(" must be U,P,A,M or T")},
      // Text after the quote is a comment.
      {"A", "U", "1.5 'G42 by the joists", "", QString()},
      {"A", "U", "1.5*G42", "", QStringLiteral("G42 is only applicable for 'A' or 'P' type of load.")},
      {"A", "U", "1.5*G42 '~G42", "", QString()},
      {"A", "P", "2*G43", "1000", QStringLiteral("G43 is only applicable for 'U' type of load.")},
      {"2", "U", "RLL*0.6", "", QString()},
      {"A", "U", "RLL", "", QStringLiteral("The variable 'RLL' can not be applied to all load combinations.")},
      {"A", "U", "WIND", "", QStringLiteral("The variable 'WIND' can not be applied to all load combinations.")},
      // Two numbers without a location make a trapezoid over the member.
      {"A", "U", "1 2", "", QString()},
      {"A", "U", "1 2 3", "1000",
       QStringLiteral("There is not enough locations to produce the trapeziod load '1 2 3' in ") + rowText +
           QStringLiteral(".")},
      {"A", "U", "1 2 3", "1000 2000", QString()},
      {"A", "U", "1.5+", "", QStringLiteral("The Magnitude '1.5+' in ") + rowText + QStringLiteral(" is invalid.")},
      {"A", "P", "XU 2 3", "1000 2000",
       QStringLiteral("The Magnitude 'XU 2 3' in ") + rowText + QStringLiteral(" is invalid.")},
      {"A", "P", "AX 2 3", "1000 2000",
       QStringLiteral("When applying multiple point loads the first entry in the magnitude must be a 2 character "
                      "word, with the first character to be either 'A' or 'S' and the 2nd character to be either "
                      "'U' or 'F'")},
      {"A", "P", "AU 2 3", "1000 2000", QString()},
      {"A", "P", "2@100@50", "1000",
       QStringLiteral("When applying an eccentricity, you can apply it only once. This is in error in ") + rowText +
           QStringLiteral(".")},
      // A reaction of another mark: the text before the key ends in an operator.
      {"A", "P", "5*R>1B2", "1000", QString()},
      {"A", "P", "5 R>1B2", "1000",
       QStringLiteral("The Magnitude '5 R>1B2' in ") + rowText + QStringLiteral(" is invalid.")},
      {"A", "P", "5*R>1B9", "1000",
       QStringLiteral("The Magnitude '5*R>1B9' in ") + rowText +
           QStringLiteral(" is invalid.The specified reaction mark 'B9' could not be found.")},
      {"A", "P", "5*R>9B2", "1000",
       QStringLiteral("The Magnitude '5*R>9B2' in ") + rowText +
           QStringLiteral(" is invalid.The specified reaction for mark 'B2' could not be found.")},
      // A static load without any braced item is not silently left out.
      {"S", "P", "{}", "1000", QStringLiteral("No Magnitude has been entered in ") + rowText},
      {"S", "P", "{2}{3}", "1000", QString()},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                     .arg(QLatin1String(r.lc), QLatin1String(r.type), QLatin1String(r.magnitude))
                     .toStdString());
    // Cleared for each entry because the whole list of messages is compared below; a leftover
    // would fail the next entry.
    VeskHeadlessMessages().clear();
    // All four texts are set for each entry, blank ones included, because the same row object is
    // reused and would otherwise keep the location or type of the entry before.
    row->setLoadCase(QString::fromLatin1(r.lc));
    row->setLoadType(QString::fromLatin1(r.type));
    row->setMagnitude(QString::fromLatin1(r.magnitude));
    row->setLocation(QString::fromLatin1(r.location));
    // The messages are looked at only after both the showing and the silent call. A single
    // expected message therefore also proves that the silent call added none.
    EXPECT_EQ(Rows(true), r.message.isEmpty());
    EXPECT_EQ(Rows(false), r.message.isEmpty()) << "the silent check agrees";
    if (r.message.isEmpty())
      EXPECT_EQ(VeskHeadlessMessages().count(), 0) << LastShown().toStdString();
    else
      EXPECT_EQ(Shown(), QStringList{r.message}) << "shown once, only when asked";
  }
}

// The notice belongs to a bare RLL. The table above passes "RLL*0.6" in the same load case, also
// with messages on, and expects no notice at all.
TEST_F(MemberValidationTest, RollLoadNoticeFollowsTheShowFlagAndDoesNotFail) {
  // RLL needs a case that is not applied to all combinations: under "A" the table above has it
  // refused, and this test could not reach the notice.
  row->setLoadCase(QStringLiteral("2"));
  row->setMagnitude(QStringLiteral("RLL"));
  EXPECT_TRUE(Rows(false));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0) << "a silent check pops nothing up";
  EXPECT_TRUE(Rows(true));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("No load width has been defined for the RLL to act on. VESKcomp "
                                                "will assume a width of 1 m.")});
  // Without this the width notice of the uniform load would still be in the list compared for the
  // point load, which is told of an area instead.
  VeskHeadlessMessages().clear();
  row->setLoadType(QStringLiteral("P"));
  row->setLocation(QStringLiteral("1000"));
  EXPECT_TRUE(Rows(true));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("No area has been defined for the RLL to act on. VESKcomp will "
                                                "assume an area of 1.0 m2.")});
}

TEST_F(MemberValidationTest, HeadingsWithTheSameNameOrAZeroFactorRecordCode18) {
  VeskCompLCFactorsCollectionClass* headings = b1->LCFactorsCollection();
  const QString dead = QStringLiteral("The load modification factor for Dead Loads for Load Combination ");
  const QString live = QStringLiteral("The load modification factor for Live Loads for Load Combination ");
  const struct {
    const char* label;
    // The two functions work on the live headings of B1 through a captured pointer. Each mend must
    // put a passing value back, or the next entry would meet two faults at once.
    std::function<void()> spoil;
    std::function<void()> mend;
    QString message;
  } cases[] = {
      {"same name", [&] { headings->GetLoadCombinationFactors(3)->setName(QStringLiteral("BC2")); },
       [&] { headings->GetLoadCombinationFactors(3)->setName(QStringLiteral("BC3")); },
       QStringLiteral("Two Load Combinations can not have same Heading.")},
      {"dead strength", [&] { headings->GetLoadCombinationFactors(1)->lSStrength()->setDeadLoad(0); },
       [&] { headings->GetLoadCombinationFactors(1)->lSStrength()->setDeadLoad(1.35); },
       dead + QStringLiteral("1 for Limit State Strength has not been set.")},
      {"live service", [&] { headings->GetLoadCombinationFactors(4)->lSServiceability()->setLiveLoad(0); },
       [&] { headings->GetLoadCombinationFactors(4)->lSServiceability()->setLiveLoad(0.7); },
       live + QStringLiteral("4 for Limit State Servicibility has not been set.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Both the codes and the messages outlast a check, so they are emptied before the fault is
    // made; what is found afterwards comes from this entry alone.
    InputErrorCodes.Clear();
    VeskHeadlessMessages().clear();
    c.spoil();
    EXPECT_FALSE(Rows(true));
    EXPECT_TRUE(InputErrorCodes.Contains(icc_LoadCombinationFactors));
    EXPECT_EQ(Shown(), QStringList{c.message});
    c.mend();
    // The code is taken out by hand here, so the silent check that follows proves only that a
    // mended heading records nothing new, not that a pass removes an old code.
    InputErrorCodes.Clear();
    EXPECT_TRUE(Rows(false));
    EXPECT_TRUE(InputErrorCodes.IsEmpty());
  }
  // The first heading has no live load to set.
  headings->GetLoadCombinationFactors(1)->lSStrength()->setLiveLoad(0);
  // A zero live factor is accepted for strength in the first combination, while the zero dead
  // factor of the same combination was refused above. The rule is therefore not simply that no
  // factor may be zero.
  EXPECT_TRUE(Rows(false));
}

// The two conditions are met one at a time: first the material flag, with no grid element added
// yet, then the grid. The same load row stays in place throughout, so only these changes turn the
// failure into a pass.
TEST_F(MemberValidationTest, LoadSharingNeedsOneMaterialAndAGrid) {
  // Three spans of different materials.
  auto m = BuildB1(model.get());
  m->ClearSpans(true);
  // The spans join end to end, 0 to 1000, 1000 to 2000 and 2000 to 3000. The argument true selects
  // the X axis.
  for (double x : {0.0, 1000.0, 2000.0}) m->CreateAndAddMemberSpan(true, At(x), At(x + 1000));
  // This flag alone stands for spans of differing materials; no span is given a material of its
  // own in this test.
  m->compData.ApplyMaterialToAllSpans = false;
  VeskCompMemberLoadClass* l = m->memberLoadsX()->GetMemberLoad(2);
  l->setMagnitude(QStringLiteral("1.5*G43"));
  EXPECT_FALSE(ValidateCompLoadCombinations(nullptr, *m, nullptr, true, false));
  EXPECT_EQ(LastShown(),
            QStringLiteral("G42, G43 and G45 are only applicable for members with same material for all spans."));
  m->compData.ApplyMaterialToAllSpans = true;
  m->CreateAndAddGridElement();
  EXPECT_FALSE(ValidateCompLoadCombinations(nullptr, *m, nullptr, true, false));
  EXPECT_EQ(LastShown(), QStringLiteral("G42, G43 and G45 are only applicable if the number of elements making a "
                                        "grid is greater than 2.\nUse the [Set Grid] button to assign the member "
                                        "either side"));
  m->CreateAndAddGridElement();
  EXPECT_TRUE(ValidateCompLoadCombinations(nullptr, *m, nullptr, true, false));
}

// The text check counts spans over the whole text and allows nine. "3000 R 2@1500" gives 1 + 2 =
// 3, "4@600 5@600" gives exactly 9 and passes, and one more 600 makes 10 and fails. In the
// overflow entry 2 x 2147483647 + 3 = 4294967297, which is 2^32 + 1 and would look like one span
// in 32 bits.
TEST_F(MemberValidationTest, SpanTexts) {
  // Both variables must exist before the table runs, since its texts refer to them by code. They
  // differ in unit, and it is the unit that makes LW2 unusable as a length and LW3 usable.
  DimensionVariableClass* angle = b1->variables()->CreateAndAddDimensionVariable();
  angle->setCode(LW2);
  angle->setUnits(TDimensionUnits::degrees);
  DimensionVariableClass* metres = b1->variables()->CreateAndAddDimensionVariable();
  metres->setCode(LW3);
  metres->setUnits(TDimensionUnits::m);
  metres->setValue(1.2);
  const struct {
    const char* text;
    bool valid;
  } texts[] = {
      {"3000 R 2@1500", true},  // three spans: R adds none
      {"9@600", true},         {"10@600", false},  {"0@2000", false},   {"3000 2R", false},  {"  ", false},
      {"3000 1200+", false},   {"3000 LW3", true}, {"3000 -LW3", true}, {"3000 LW2", false},  // a variable in degrees
                                                                                              // is no length
      {"9@600 -1@600", false},  // ten spans less one is no text of nine
      // Counts that wrap a 32-bit sum back to 1 span, and the most negative
      // count, whose magnitude no int holds.
      {"2147483647@1000 2147483647@1000 3@1000", false},
      {"-2147483648@1000", false},
      {"4@600 5@600", true},
      {"4@600 5@600 600", false},
  };
  for (const auto& t : texts) EXPECT_EQ(b1->ValidateSpanString(QString::fromLatin1(t.text)), t.valid) << t.text;

  // A variable in metres with a leading minus: minus its value in mm.
  QStringList items{QString(), QStringLiteral("3000"), QStringLiteral("-LW3")};
  // The list is rewritten in place. Its first entry is a blank placeholder, so the variable is
  // item 2: 1.2 m becomes 1200 mm and the leading minus is kept, giving "-1200".
  ASSERT_TRUE(b1->SubstituteDimensionVariables(items));
  EXPECT_EQ(items[2], QStringLiteral("-1200"));

  // Assigned straight to the field, which does not go through the text check that refuses this
  // very text above. The check of the member's stored spans has to catch it by itself.
  b1->compData.BM_lengthXAxis.Assign(QStringLiteral("3000 LW2"));
  EXPECT_TRUE(b1->SpanStringHasDimensionVariable(true));
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *b1, nullptr, true, false, false));
  EXPECT_EQ(LastShown(),
            QStringLiteral("X-axis Span string holds Dimension variable 'LW2'.Variable unit must be m or mm."));
}

TEST_F(MemberValidationTest, SpanLengthsAndTotals) {
  // X and Y totals within 1 mm pass; 2 mm apart fail.
  auto m = model->Add(ValidB1(model.get()));
  // With the same-span option off, the Y axis has spans of its own and the two totals can differ.
  // The X total is 4200, so 4200.8 is 0.8 mm off and 4202 is 2 mm off.
  m->compData.ApplySameSpan = false;
  m->CreateAndAddMemberSpan(false, At(0), At(4200.8));
  EXPECT_TRUE(ValidateSpanStrings(nullptr, *m, nullptr, true, false, false)) << LastShown().toStdString();
  // Clears the Y spans only. Without it the new span would be added to the old one instead of
  // replacing it.
  m->ClearSpans(false);
  m->CreateAndAddMemberSpan(false, At(0), At(4202));
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *m, nullptr, true, false, false));
  EXPECT_EQ(LastShown(), QStringLiteral("Total length for X-axis and Y-axis spans must be same.\r\nSet the spans "
                                        "before continuing."));

  auto longer = model->Add(ValidB1(model.get()));
  longer->ClearSpans(true);
  // One millimetre over the limit of 200 000.
  longer->CreateAndAddMemberSpan(true, At(0), At(200001));
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *longer, nullptr, true, false, false));
  EXPECT_EQ(LastShown(), QStringLiteral("One of the spans is greater then the maximum allowable span of 200000.\r\n"
                                        "Reduce this spans before continuing."));
  // The span check does more than return false: it also leaves the member marked as not fit to
  // draw.
  EXPECT_FALSE(longer->validToDraw());
}

TEST_F(MemberValidationTest, ASingleCantileverNeedsAFixedEnd) {
  auto m = model->Add(ValidB1(model.get()));
  // Freeing one end of the only span turns it into a cantilever. The next line asserts this,
  // because the messages below mean nothing for an ordinary span.
  m->GetMemberXYSupport(true, 1)->setSupportType(mst_Free);
  ASSERT_TRUE(m->GetMemberXYSpan(true, 1)->isCantilever());
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *m, nullptr, true, false, false));
  EXPECT_EQ(LastShown(), QStringLiteral("Cantilevers require one end to be specified as Fixed.\r\nTo do this, use "
                                        "the letter 'R' to indicate the restrained end\r\n(eg. R -1200 or -1200 R)"));
  // The support check tests the same rule separately from the span check and words it differently,
  // naming the axis. Both must refuse the member, and both must accept it once the other end is
  // fixed.
  EXPECT_FALSE(m->ValidateMemberSupportData(nullptr, nullptr, true, true));
  EXPECT_EQ(LastShown(), QStringLiteral("Cantilevers require one end to be specified as Fixed (X axis)."));
  m->GetMemberXYSupport(true, 2)->setSupportType(mst_Fixed);
  EXPECT_TRUE(ValidateSpanStrings(nullptr, *m, nullptr, true, false, false));
  EXPECT_TRUE(m->ValidateMemberSupportData(nullptr, nullptr, true, true));
  // A geometry alternative of a frame member takes its fixity from the frame.
  m->GetMemberXYSupport(true, 2)->setSupportType(mst_Pin);
  m->setMemberType(mt_CompFrameAltGeo);
  EXPECT_TRUE(m->ValidateMemberSupportData(nullptr, nullptr, true, true));
}

TEST_F(MemberValidationTest, SupportsOfAnAxis) {
  const struct {
    const char* label;
    std::function<void(VeskCompMemberClass&)> setUp;
    QString message;
  } cases[] = {
      {"one support",
       [](VeskCompMemberClass& m) {
         // Clears the X supports and puts one back at the left end, so the count is one short of
         // the two required.
         m.ClearSupports(true);
         m.CreateAndAddMemberSupport(true, At(0));
       },
       QStringLiteral("The Member has to have at least 2 supports (X axis).")},
      {"all free",
       [](VeskCompMemberClass& m) {
         for (int i = 1; i <= 2; ++i) m.GetMemberXYSupport(true, i)->setSupportType(mst_Free);
       },
       QStringLiteral("The Member cannot have all supports set to free (X axis).")},
      {"lateral on a spring",
       [](VeskCompMemberClass& m) {
         m.GetMemberXYSupport(true, 2)->setSupportType(mst_Spring);
         m.GetMemberXYSupport(true, 2)->setLateralFixed(true);
       },
       QStringLiteral("The Member support that have set 'Lateral Fixed' has to have support type Pin or Fixed (X "
                      "axis).")},
      {"lateral on one axis",
       [](VeskCompMemberClass& m) {
         // With the same-span option off, the Y axis needs its own supports. They stand at the
         // same places as those of X, but none is laterally fixed, so only the flag differs
         // between the axes.
         m.compData.ApplySameSpan = false;
         m.CreateAndAddMemberSupport(false, At(0));
         m.CreateAndAddMemberSupport(false, At(4200));
         m.GetMemberXYSupport(true, 2)->setLateralFixed(true);
       },
       QStringLiteral("The Member has to have same value set for 'Lateral Fixed' for both axis (X and Y).")},
      {"lateral at other places",
       [](VeskCompMemberClass& m) {
         // Here each axis has one laterally fixed support, so the rule of the entry before is met.
         // The places differ, though: X has it at its second support, at 4200, and Y at its first,
         // at 0.
         m.compData.ApplySameSpan = false;
         m.CreateAndAddMemberSupport(false, At(0));
         m.CreateAndAddMemberSupport(false, At(4200));
         m.GetMemberXYSupport(true, 2)->setLateralFixed(true);
         m.GetMemberXYSupport(false, 1)->setLateralFixed(true);
       },
       QStringLiteral("The supports with value for 'Lateral Fixed' set to true must be on same distance.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh member for each entry, because the changes are not undone.
    auto m = ValidB1(model.get());
    // Proves that the member passes before it is changed, so the failure below is due to this
    // entry's change alone.
    EXPECT_TRUE(m->ValidateMemberSupportData(nullptr, nullptr, true, true));
    c.setUp(*m);
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(m->ValidateMemberSupportData(nullptr, nullptr, true, true));
    EXPECT_EQ(Shown(), QStringList{c.message});
  }
}

TEST_F(MemberValidationTest, RoundHolesAlongZNeedTheLargerDiameterBetweenCentres) {
  auto m = model->Add(ValidB2(model.get()));
  VeskCompMemberHoleClass* a = m->CreateAndAddMemberHole(At(1000));
  VeskCompMemberHoleClass* b = m->CreateAndAddMemberHole(At(1100));
  for (auto* h : {a, b}) {
    h->setHoleType(ht_AlongZ);
    h->setShapeType(est_Circle);
    h->setPositionY(152);  // mid-depth of the 304 deep section
  }
  // For a round hole the depth is the diameter. The two differ so that the test can tell which one
  // sets the spacing: 99 between centres would satisfy a limit of 60, or of the mean 80, and fails
  // only against 100.
  a->setDepth(100);
  b->setDepth(60);
  a->setPositionX(1000);
  b->setPositionX(1100);
  EXPECT_TRUE(m->ValidateMemberHoles(nullptr, nullptr, true)) << LastShown().toStdString();
  // 99 between centres: closer than the larger diameter, 100.
  b->setPositionX(1099);
  EXPECT_FALSE(m->ValidateMemberHoles(nullptr, nullptr, true));
  EXPECT_TRUE(
      LastShown().endsWith(QStringLiteral("These two openings must be located at least 100 mm apart from "
                                          "edge to edge.")))
      << LastShown().toStdString();
  EXPECT_TRUE(
      LastShown().startsWith(QStringLiteral("The Round hole located at 1000 mm from the LHE is too\r\nclose "
                                            "to The Round hole located at 1099 mm from the LHE.")))
      << LastShown().toStdString();
  EXPECT_TRUE(InputValidationCodes.Contains(5));
  b->setPositionX(1100);
  // The code set is not emptied by hand here, so the check itself must withdraw the code. It does
  // so on a silent run too: the show flag mutes messages, not the record.
  EXPECT_TRUE(m->ValidateMemberHoles(nullptr, nullptr, false));
  EXPECT_FALSE(InputValidationCodes.Contains(5)) << "a pass takes the code out again";
}

TEST_F(MemberValidationTest, AHoleThroughTheWebKeepsItsEndDistance) {
  auto m = model->Add(ValidB2(model.get()));
  VeskCompMemberHoleClass* h = m->CreateAndAddMemberHole(At(49));
  h->setHoleType(ht_AlongZ);
  h->setShapeType(est_Circle);
  h->setDepth(40);
  h->setPositionY(152);
  // 29 clear of the left end; e = 1.5 x 40 / 2 = 30 needed, so the centre
  // must be at 20 + 30 = 50 at least.
  h->setPositionX(49);
  // The spacing check takes the span along with the hole; the left end is tried with the first
  // span and the right end with the last.
  VeskCompMemberSpanClass* first = m->GetMemberXYSpan(true, 1);
  EXPECT_FALSE(m->ValidateHoleSpacing(nullptr, h, first, nullptr, true));
  EXPECT_EQ(LastShown(), QStringLiteral("The Round hole located at  '") + h->name() +
                             QStringLiteral("' - hole not allowed less than 30 mm from the LHE."));
  EXPECT_FALSE(m->ValidateMemberHoles(nullptr, nullptr, false)) << "the hole's own check refuses it first";
  // With a radius of 20 the edge is now 50 - 20 = 30 from the end, exactly the distance needed, so
  // the limit itself is allowed.
  h->setPositionX(50);
  EXPECT_TRUE(m->ValidateHoleSpacing(nullptr, h, first, nullptr, true));
  EXPECT_TRUE(m->ValidateMemberHoles(nullptr, nullptr, true)) << LastShown().toStdString();
  // The same 30 from the right end of the last span, at 7,000.
  h->setPositionX(6951);
  // The right edge is at 6951 + 20 = 6971, which leaves 7000 - 6971 = 29 and misses the 30 by one.
  EXPECT_FALSE(m->ValidateHoleSpacing(nullptr, h, m->GetMemberXYSpan(true, 2), nullptr, false));
}

TEST_F(MemberValidationTest, AFailingRigidDataRecordsWarning15) {
  VeskCompMemberRigidDataClass* r = b1->CreateAndAddMemberRigidData(true, At(5000));
  r->setRigidDataType(mrd_UserDefined);
  // Run silently, so the recorded code and the drawing flag are the only signs of the failure
  // besides the result.
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *b1, nullptr, false, false, false));
  EXPECT_TRUE(InputValidationCodes.Contains(15));
  EXPECT_FALSE(b1->validToDraw());
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST_F(MemberValidationTest, MaterialsAreCheckedOnceUntilAskedAgain) {
  auto m = model->Add(BuildB1(model.get()));  // no timber chosen
  BearOnSteel(*m);
  EXPECT_FALSE(ValidateCompMemberMaterials(nullptr, *m, nullptr, false, true));
  // The flag asks for a check and is lowered only by a pass. If a failure lowered it, the next
  // call would skip the check and report the bad choice as good.
  EXPECT_TRUE(m->compData.ValidateMaterials) << "a failure leaves it set";
  ChooseTimber(*m->materialData());
  EXPECT_TRUE(ValidateCompMemberMaterials(nullptr, *m, nullptr, true, true)) << LastShown().toStdString();
  EXPECT_FALSE(m->compData.ValidateMaterials);
  // Not checked again until an edit sets the flag: a broken choice passes.
  m->materialData()->setSpanMaterialType(smt_Concrete);
  EXPECT_TRUE(ValidateCompMemberMaterials(nullptr, *m, nullptr, false, true));
  // Changing the material type above did not raise the flag. Code that changes materials must
  // raise it itself, or the earlier pass keeps standing for the new choice.
  m->compData.ValidateMaterials = true;
  EXPECT_FALSE(ValidateCompMemberMaterials(nullptr, *m, nullptr, false, true));
}

TEST_F(MemberValidationTest, ACalculationOfAnInvalidMemberHaltsAndMakesItCurrent) {
  // Counts the calls that reach the engine; none may for a member that fails its checks. It is
  // declared before the scope that holds its address, so it outlives it.
  RecordingEngine engine;
  EngineScope scope(&engine);
  b1->memberLoadsX()->GetMemberLoad(1)->setLoadCase(QStringLiteral("1"));
  EXPECT_FALSE(ValidateCompMemberInput(nullptr, *b1, nullptr, true, false, false, false, true));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The LCC in row number 1 about the X-Axis must be applied to all load "
                                                "combinations.\r\nReplace '1' with 'A'.")});
  // Set to another status first, so that the held status found below must have been put there by
  // the calculation call.
  b1->setCalculationStatus(cst_CalculationQuery);
  // Repeats the input checks by itself, without messages: the list still holds just the one shown
  // by the direct check above. On failure it records the halt and makes the member current.
  b1->Calculate(false, true, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld) << "never left showing an earlier result";
  EXPECT_FALSE(b1->calculated());
  EXPECT_EQ(model->currentMember(), b1);
  EXPECT_EQ(engine.calls, 0);
  EXPECT_EQ(Shown().size(), 1) << "the calculation checks silently";
}

// A span text no one typed (a file's) with counts past the span limit: no
// item lays out more spans than a typed text may hold, the text reads back
// unchanged, and the calculation's checks refuse it instead of calculating
// what was laid out. Single items, as the plan writes them, are not bounded.
TEST_F(MemberValidationTest, FileSpanTextWithHugeCountsIsBoundedAndRefused) {
  const QString huge = QStringLiteral("2147483647@1000 2147483647@1000 3@1000");
  // Assigned directly, as a text read from a file would arrive, without the check made on typed
  // texts.
  b1->compData.BM_lengthXAxis.Assign(huge);
  std::unique_ptr<VeskCompMemberClass> read = beamcolumn_test::ReadBack<VeskCompMemberClass>(*b1);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->BM_lengthXAxis(), huge);
  b1->RecalculateSpans(lat_XAxis);
  // Each item is cut to nine spans by itself: the two huge counts give 9 each and the third keeps
  // its 3, 21 in all. Without the cut the layout would try to create billions of spans.
  EXPECT_EQ(b1->GetNumberOfMemberXYSpans(true), 9 + 9 + 3);
  EXPECT_EQ(b1->BM_lengthXAxis(), huge);
  EXPECT_FALSE(b1->SpanTextFitsAxis(huge));
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *b1, nullptr, true, false, false));
  EXPECT_EQ(LastShown(),
            QStringLiteral("X-axis Span string repeats a span more than 9 times.\r\nSet the spans before continuing."));

  // The limit here is for each item, not for the total: 18 spans fit because neither item repeats
  // more than nine times. The check on typed texts is stricter and refuses ten spans in all.
  EXPECT_TRUE(b1->SpanTextFitsAxis(QStringLiteral("9@600 9@600")));
  const QString twelve = QStringLiteral("1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000");
  EXPECT_TRUE(b1->SpanTextFitsAxis(twelve));
  b1->compData.BM_lengthXAxis.Assign(twelve);
  b1->RecalculateSpans(lat_XAxis);
  // Twelve single items lay out all twelve spans, so the bound does not shorten a text made of
  // separate lengths.
  EXPECT_EQ(b1->GetNumberOfMemberXYSpans(true), 12);
}
