// Load-combination headings: defaults, what a file keeps, the older
// headings file and the older beam record, templates and repairs.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "LoadsTestSupport.h"
#include "VeskCompDeflection.h"
#include "TBeamDetails.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskProgress.h"

using namespace beamcolumn_test;

namespace load_heading_test {

// GoogleTest builds a new fixture for each TEST_F, so RegisterAll runs again before each test body
// and not just once per program.
class LoadHeadingTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  // The file is opened without the Text flag, so the line ends in the byte array reach the disk as
  // given. QFile closes when f goes out of scope, and the loader then finds the whole text. A
  // failed ASSERT_TRUE returns from this helper alone; the calling test records the failure but
  // carries on.
  static void WriteFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
};

TEST_F(LoadHeadingTest, DefaultHeadingsWriteHeadingOneOnly) {
  VeskCompLCFactorsCollectionClass c(nullptr);
  c.SetDefaultsLC();
  ASSERT_EQ(c.numberOfLoadCombinationFactors(), 15);
  EXPECT_EQ(c.GetLoadHeading(1), QStringLiteral("DL"));
  EXPECT_EQ(c.GetLoadHeading(9), QStringLiteral("BC9"));
  // Heading 1 takes 1.35 G (AS/NZS 1170.0 cl 4.2.2(a)) against its class's
  // 1.2, so it always counts as changed.
  EXPECT_DOUBLE_EQ(c.GetLoadCombinationFactors(1)->lSStrength()->deadLoad(), 1.35);
  EXPECT_TRUE(c.GetLoadCombinationFactors(1)->hasChanged());
  EXPECT_FALSE(c.GetLoadCombinationFactors(2)->hasChanged());
  // Heading 1 is the one heading that differs from its defaults, so one element is written for a
  // list of 15. The search text starts with "<" and leaves out the closing bracket, so it matches
  // a start tag with attributes but not an end tag.
  EXPECT_EQ(ToXML(c).count(QStringLiteral("<VeskCompLoadCombinationFactorsClass")), 1);
  EXPECT_EQ(c.GetCombinedHeading(1), QStringLiteral("DL"));
  EXPECT_EQ(c.GetCombinedHeading(3), QStringLiteral("DL+BC3"));
  // A name that is not in the list gives 1, the same answer as a match on the first heading, so a
  // caller cannot tell the two apart by the index. The line below shows that case is ignored.
  EXPECT_EQ(c.IndexOfLoadCombinationFactors(QStringLiteral("Snow")), 1);
  EXPECT_EQ(c.IndexOfLoadCombinationFactors(QStringLiteral("bc4")), 4);
}

TEST_F(LoadHeadingTest, AFileWithHeadingsOneAndSevenLoadsAsFifteen) {
  VeskCompLCFactorsCollectionClass c(nullptr);
  c.SetDefaultsLC();
  c.GetLoadCombinationFactors(7)->setName(QStringLiteral("Wind"));
  c.GetLoadCombinationFactors(7)->lSStrength()->setLiveLoad(0.4);
  // Heading 4 goes to 0.4 and back to its default 1.5. It must then count as unchanged, so the
  // file holds headings 1 and 7 and the count read back is 2.
  c.GetLoadCombinationFactors(4)->lSStrength()->setLiveLoad(0.4);
  c.GetLoadCombinationFactors(4)->lSStrength()->setLiveLoad(1.5);
  auto back = ReadBack<VeskCompLCFactorsCollectionClass>(c);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->numberOfLoadCombinationFactors(), 2);
  // Reading alone gives the two stored headings. FixUp fills the gaps by number, which moves
  // "Wind" from second in the list to place 7 and gives the other places their defaults.
  back->FixUp();
  ASSERT_EQ(back->numberOfLoadCombinationFactors(), 15);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(back->GetLoadCombinationFactors(i)->number(), i);
  EXPECT_EQ(back->GetLoadHeading(7), QStringLiteral("Wind"));
  EXPECT_DOUBLE_EQ(back->GetLoadCombinationFactors(7)->lSStrength()->liveLoad(), 0.4);
  EXPECT_EQ(back->GetLoadHeading(4), QStringLiteral("BC4"));
  EXPECT_DOUBLE_EQ(back->GetLoadCombinationFactors(1)->lSStrength()->deadLoad(), 1.35);
  // Heading 1 has its own default limits, 12.5 and 300; heading 2 starts from a limit of 9 in the
  // profile test below.
  EXPECT_DOUBLE_EQ(back->GetLoadCombinationFactors(1)->deflLimit(), 12.5);
  EXPECT_DOUBLE_EQ(back->GetLoadCombinationFactors(1)->deflRatio(), 300);
}

// The K1 defaults follow the job's material code: AS 1720.1 Table 2.3 for
// Australia, NZS 3603 for New Zealand.
TEST_F(LoadHeadingTest, DurationFactorsDefaultByMaterialCode) {
  // Working stress has separate beam and joint defaults (1.0 and 0.57 for Australia), while the
  // limit state columns hold the same value twice.
  const struct {
    MaterialCodeTypeSet code;
    double wsBeam, wsJoint, lsBeam, lsJoint;
  } cases[] = {{mct_Australia, 1.0, 0.57, 0.57, 0.57}, {mct_NewZealand, 1.0, 0.6, 0.6, 0.6}};
  for (const auto& c : cases) {
    loads_test::LoadJobStandInClass job(c.code);
    auto h = std::make_unique<VeskCompLoadCombinationFactorsClass>(&job);
    EXPECT_DOUBLE_EQ(h->workingStress()->k1Beam(), c.wsBeam);
    EXPECT_DOUBLE_EQ(h->workingStress()->k1Joint(), c.wsJoint);
    EXPECT_DOUBLE_EQ(h->lSStrength()->k1Beam(), c.lsBeam);
    EXPECT_DOUBLE_EQ(h->lSServiceability()->k1Joint(), c.lsJoint);
    EXPECT_FALSE(h->lSServiceability()->hasChanged());
    // 0.8 differs from both limit state defaults, 0.57 and 0.6, so the change shows under either
    // code.
    h->lSStrength()->setK1Beam(0.8);
    EXPECT_TRUE(h->lSStrength()->hasChanged());
  }
  // Without an owner there is no job to give a material code, and K1 stays at 0.
  VeskCompLoadCombinationFactorsClass alone(nullptr);
  EXPECT_DOUBLE_EQ(alone.lSStrength()->k1Beam(), 0);
  EXPECT_EQ(K1ChoiceTable(mct_Australia, false, true).size(), 6u);
}

TEST_F(LoadHeadingTest, TheVersion43RepairKeepsTheNamedHeadings) {
  VeskCompLCFactorsCollectionClass c(nullptr);
  // Places 1 to 5. The loop below adds BC1 to BC15 at places 6 to 20, so "BC2" comes up twice, as
  // does "Wind".
  const char* names[] = {"DL", "Wind", "BC2", "Wind", "Snow"};
  for (const char* n : names) c.CreateAndAddLoadCombinationFactors()->setName(QString::fromLatin1(n));
  for (int i = 1; i <= 15; ++i) c.CreateAndAddLoadCombinationFactors()->setName(QStringLiteral("BC%1").arg(i));
  ASSERT_EQ(c.numberOfLoadCombinationFactors(), 20);
  // The repair keeps the first of each given name in order, so DL, Wind and Snow close up to
  // places 1 to 3. The second "Wind" and the "BC2" between them are dropped. Places 4 to 15 carry
  // the BC name of their own number, which brings 20 headings down to 15.
  c.UpdateModelVersion43();
  ASSERT_EQ(c.numberOfLoadCombinationFactors(), 15);
  EXPECT_EQ(c.GetLoadHeading(1), QStringLiteral("DL"));
  EXPECT_EQ(c.GetLoadHeading(2), QStringLiteral("Wind"));
  EXPECT_EQ(c.GetLoadHeading(3), QStringLiteral("Snow"));
  EXPECT_EQ(c.GetLoadHeading(4), QStringLiteral("BC4"));
  EXPECT_EQ(c.GetLoadHeading(15), QStringLiteral("BC15"));
}

TEST_F(LoadHeadingTest, DuplicateNamesIgnoreCase) {
  VeskCompLCFactorsCollectionClass c(nullptr);
  c.CreateAndAddLoadCombinationFactors()->setName(QStringLiteral("Wind"));
  c.CreateAndAddLoadCombinationFactors()->setName(QStringLiteral("WIND"));
  EXPECT_TRUE(c.hasDuplicateName());
  c.GetLoadCombinationFactors(2)->setName(QStringLiteral("Snow"));
  EXPECT_FALSE(c.hasDuplicateName());
  // The list had no duplicates just before this, so the two headings added without a setName are
  // what make the check true.
  c.CreateAndAddLoadCombinationFactors();
  c.CreateAndAddLoadCombinationFactors();
  EXPECT_TRUE(c.hasDuplicateName());
  // "Wind" is taken, so the next name adds a space and a number, starting from 1.
  EXPECT_EQ(c.GetNextLoadCombinationFactorsName(QStringLiteral("Wind")), QStringLiteral("Wind 1"));
}

// Written by hand as the older program wrote it; what a heading leaves out
// takes the file's defaults.
TEST_F(LoadHeadingTest, TheOlderHeadingsFileIsRead) {
  QTemporaryDir dir;
  // The text covers a decimal comma (0,8), a blank value (Limit) and a word where a number belongs
  // (Ratio=x).
  WriteFile(dir.filePath(QStringLiteral("LoadHeadings.DTA")),
            "[Headings]\r\nSnow=1\r\nWind=1\r\n\r\n[Snow]\r\nWSDL=1.1\r\nK1LS=0,8\r\nRatio=250\r\n"
            "ApplyLoadsToOther=0\r\n\r\n[Wind]\r\nLimit= \r\nRatio=x\r\n");
  VeskCompLCFactorsCollectionClass c(nullptr);
  VeskProgressClass progress;
  // The loader takes the folder and adds the file name itself.
  c.LoadFromFile(dir.path(), &progress);
  ASSERT_EQ(c.numberOfLoadCombinationFactors(), 2);
  const VeskCompLoadCombinationFactorsClass* snow = c.GetLoadCombinationFactors(1);
  EXPECT_EQ(snow->name(), QStringLiteral("Snow"));
  EXPECT_DOUBLE_EQ(snow->workingStress()->deadLoad(), 1.1);
  // The file's default dead load for strength is 1.25, not the 1.2 of the heading class. WSDL=1.1
  // touched working stress alone.
  EXPECT_DOUBLE_EQ(snow->lSStrength()->deadLoad(), 1.25);
  EXPECT_DOUBLE_EQ(snow->lSStrength()->liveLoad(), 1.5);
  // K1LS feeds both limit states, for beam and joint alike; working stress keeps 1.0 and 0.57.
  EXPECT_DOUBLE_EQ(snow->lSStrength()->k1Beam(), 0.8);
  EXPECT_DOUBLE_EQ(snow->lSServiceability()->k1Joint(), 0.8);
  EXPECT_DOUBLE_EQ(snow->workingStress()->k1Beam(), 1.0);
  EXPECT_DOUBLE_EQ(snow->workingStress()->k1Joint(), 0.57);
  EXPECT_DOUBLE_EQ(snow->deflRatio(), 250);
  EXPECT_FALSE(snow->applyToOther());
  const VeskCompLoadCombinationFactorsClass* wind = c.GetLoadCombinationFactors(2);
  // The blank Limit and the Ratio that is no number both fall back to the defaults, 9 and 360,
  // without an exception.
  EXPECT_DOUBLE_EQ(wind->deflLimit(), 9);
  EXPECT_DOUBLE_EQ(wind->deflRatio(), 360);
  EXPECT_EQ(wind->number(), 2);
  // The progress range is the number of headings in the file.
  EXPECT_EQ(progress.max(), 2);
  // No file: no headings.
  VeskCompLCFactorsCollectionClass none(nullptr);
  none.LoadFromFile(dir.filePath(QStringLiteral("missing")), nullptr);
  EXPECT_EQ(none.numberOfLoadCombinationFactors(), 0);
}

TEST_F(LoadHeadingTest, AHeadingsFileWithAWordForANumberIsRefusedWhole) {
  QTemporaryDir dir;
  WriteFile(dir.filePath(QStringLiteral("LoadHeadings.DTA")),
            "[Headings]\nSnow=\nWind=\n[Snow]\nWSDL=1.1\n[Wind]\nLSServiceLL=abc\n");
  VeskCompLCFactorsCollectionClass c(nullptr);
  try {
    c.LoadFromFile(dir.path(), nullptr);
    // Reached if nothing was thrown; FAIL records the failure and returns from the test.
    FAIL() << "read a value that is no number";
  } catch (const EConvertError& e) {
    // The message has to lead the user to the entry, so it names the file, the heading and the
    // key.
    const QString message = QString::fromUtf8(e.what());
    EXPECT_TRUE(message.contains(QStringLiteral("LoadHeadings.DTA"))) << e.what();
    EXPECT_TRUE(message.contains(QStringLiteral("\"Wind\""))) << e.what();
    EXPECT_TRUE(message.contains(QStringLiteral("LSServiceLL"))) << e.what();
  }
  // Snow comes first and is valid, yet it is not kept either: one bad factor leaves the collection
  // empty.
  EXPECT_EQ(c.numberOfLoadCombinationFactors(), 0);
}

TEST_F(LoadHeadingTest, TheOlderBeamRecordGivesTheHeadings) {
  auto record = std::make_unique<TBeamDetails>();
  // The record's arrays count from 0, so index 2 belongs to heading 3.
  record->UserDefinedLoadCombHeading[2] = QStringLiteral("Snow");
  record->UserDefinedLoadModFactors[2][1] = {1.2, 0};  // strength: live load 0 is not taken
  // The first value goes to the limit states and the second to working stress.
  record->UserDefinedK1[2] = {0.8, 1.4};
  record->UserDefinedDeflectionArray[2] = {20, 250};
  record->UserDefinedModifyLCombByPitch[2] = true;
  record->AppliedLoadModFactors[2][2] = {0, 0};
  VeskCompLoadCombinationFactorsClass h(nullptr);
  // Defaults go in first, because a 0 in the user-defined set leaves the present value standing:
  // the strength live load stays 1.5.
  h.SetDefaultHeading(3);
  h.SetPropertiesFromRecord(*record, 3, 1);
  EXPECT_EQ(h.name(), QStringLiteral("Snow"));
  EXPECT_DOUBLE_EQ(h.lSStrength()->deadLoad(), 1.2);
  EXPECT_DOUBLE_EQ(h.lSStrength()->liveLoad(), 1.5);
  EXPECT_DOUBLE_EQ(h.lSStrength()->k1Joint(), 0.8);
  EXPECT_DOUBLE_EQ(h.workingStress()->k1Beam(), 1.4);
  EXPECT_DOUBLE_EQ(h.deflLimit(), 20);
  EXPECT_DOUBLE_EQ(h.deflRatio(), 250);
  EXPECT_TRUE(h.modifyByPitch());
  // Taking values from the record does not mark the heading as modified.
  EXPECT_FALSE(h.modified());
  // The applied set takes every value as it stands.
  VeskCompLoadCombinationFactorsClass applied(nullptr);
  applied.SetPropertiesFromRecord(*record, 3, 2);
  EXPECT_TRUE(applied.name().isEmpty());
  EXPECT_DOUBLE_EQ(applied.lSServiceability()->deadLoad(), 0);
  EXPECT_DOUBLE_EQ(applied.deflLimit(), 0);
}

// A member with the older load structure takes its limits from the table
// of its timber profile, by the heading's K1.
TEST_F(LoadHeadingTest, TheProfilesTableGivesTheLimitInForce) {
  loads_test::LoadMemberStandInClass member(nullptr);
  auto table = VeskCompDeflectionClass::CreateDeflection(nullptr);
  table->GetDeflectionData(2)->setDeflLimit(15);  // K1 0.8
  table->GetDeflectionData(2)->setDeflRatio(250);
  VeskCompTimberProfileClass profile(&member);
  profile.setName(QStringLiteral("Standard"));
  profile.setDeflection(table.get());
  member.profile = &profile;
  member.designMethod = dmt_LimitState;
  // Declared after member and profile, so the collection is destroyed before the objects it
  // reaches through its owner.
  auto c = std::make_unique<VeskCompLCFactorsCollectionClass>(&member);
  c->SetDefaultsLC();
  VeskCompLoadCombinationFactorsClass* h = c->GetLoadCombinationFactors(2);
  // Under limit state design the strength K1 picks the table entry: 0.8 leads to entry 2, with 15
  // and 250.
  h->lSStrength()->setK1Beam(0.8);
  EXPECT_DOUBLE_EQ(h->deflLimit(), 9);  // the newer load structure keeps its own
  member.dldStructure = true;
  EXPECT_DOUBLE_EQ(h->deflLimit(), 15);
  EXPECT_DOUBLE_EQ(h->deflRatio(), 250);
  VeskCompLoadCombinationFactorsClass target(nullptr);
  // The paste writes the limit in force, 15, and not the heading's own 9; the target has no member
  // to look it up from.
  h->PastePropertiesTo(&target, true);
  EXPECT_DOUBLE_EQ(target.deflLimit(), 15);
  // A profile named "System" does not use its table, so the heading's own limit applies again.
  profile.setName(QStringLiteral("System"));
  EXPECT_DOUBLE_EQ(h->deflLimit(), 9);
  profile.setName(QStringLiteral("Standard"));
  // The profile does not own the table. Its pointer becomes null when the table is destroyed, and
  // the limit falls back to 9.
  table.reset();
  EXPECT_EQ(profile.deflection(), nullptr);
  EXPECT_DOUBLE_EQ(h->deflLimit(), 9);
}

TEST_F(LoadHeadingTest, TemplatesExchangeHeadingsByPosition) {
  VeskCompLCFactorsCollectionClass own(nullptr);
  own.SetDefaultsLC();
  VeskCompLCFactorsCollectionTemplateClass templ(nullptr);
  templ.SetDefaultsLC();
  templ.GetLoadCombinationFactors(5)->setName(QStringLiteral("Snow"));
  own.UpdateFromTemplateData(templ);
  EXPECT_EQ(own.GetLoadHeading(5), QStringLiteral("Snow"));
  own.GetLoadCombinationFactors(6)->setDeadLoadOnly(true);
  // The reverse direction: templ is changed in place, and heading 6 takes the flag from heading 6
  // of own.
  own.UpdateTemplateData(templ);
  EXPECT_TRUE(templ.GetLoadCombinationFactors(6)->deadLoadOnly());
  VeskCompAppliedLCFactorsCollectionClass applied(nullptr);
  applied.UpdateLoadCombinationFactors(own, 5);
  // The second call with the same number updates the entry already there, so the count stays 1.
  applied.UpdateLoadCombinationFactors(own, 5);
  ASSERT_EQ(applied.numberOfLoadCombinationFactors(), 1);
  // The entry sits at position 1 but keeps 5 as its combination number, so position and
  // combination number are separate keys.
  EXPECT_EQ(applied.GetLoadCombinationFactors(1)->combinationNumber(), 5);
  EXPECT_EQ(applied.GetLoadCombinationFactorsByCombinationNumber(5)->name(), QStringLiteral("Snow"));
}

}  // namespace load_heading_test
