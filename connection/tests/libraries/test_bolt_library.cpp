// The bolt library: derived bolt dimensions, closest lengths and bolts, the
// library file, links by name, validation, sorting and missing-name entries.
#include <QFileInfo>
#include <cmath>
#include <cstring>

#include "../../../core/tests/UnderFilePermissions.h"
#include "BoltDataSet.h"
#include "ConnectionTestSupport.h"
#include "VeskBoltCollection.h"
#include "VeskExceptions.h"
#include "VeskJobFiles.h"
#include "VeskStream.h"

using namespace connection_test;

namespace {

// A bolt of a group with the default ratios, inside a library.
struct BoltInGroup {
  // The library must stay the first member: members are initialised in the order they are
  // declared, and group and bolt are made through it. The two pointers lead into this object's own
  // library, so a copied BoltInGroup would still point at the source's group and bolt.
  VeskBoltCollectionClass library{nullptr};
  VeskBoltGroupClass* group = library.CreateAndAddBoltGroup();
  VeskBoltClass* bolt = group->CreateAndAddBolt();
};

}  // namespace

TEST(BoltDimensions, WorkedExampleOfADefaultBoltAtTwoLengths) {
  RegisterConnectionClasses();
  BoltInGroup b;
  b.bolt->setActualLength(60);
  // D = 20, ratios 2, 1, 2, 1, 3:
  // head and nut diameter 20 x 2 = 40, thicknesses 20 x 1 = 20;
  // thread T = 20 x 3 = 60 <= shaft 60, so 60;
  // nut distance 60 - 1.5 x 20 = 30;
  // ISO 68-1 thread: H = 2 / (2 tan 30) = 1.7320508, depth 17/24 H = 1.2268693;
  // minor diameter 20 - 2 x 1.2268693 = 17.546261;
  // areas pi 20^2 / 4 = 314.15927 and pi 17.546261^2 / 4 = 0.7853982 x 307.87128 = 241.80154.
  EXPECT_DOUBLE_EQ(b.bolt->headDiameter(), 40);
  EXPECT_DOUBLE_EQ(b.bolt->nutDiameter(), 40);
  EXPECT_DOUBLE_EQ(b.bolt->headThickness(), 20);
  EXPECT_DOUBLE_EQ(b.bolt->nutThickness(), 20);
  // The thread length is the smaller of the ratio's 3 x 20 = 60 and the shaft. At a length of 60
  // both agree; the step to 50 below shows the shaft taking over.
  EXPECT_DOUBLE_EQ(b.bolt->threadLength(), 60);
  EXPECT_EQ(b.bolt->nutDistance(), 30);
  // H is pitch / (2 tan(angle / 2)), so the 30 in the worked example is half of a 60 degree thread
  // angle. These results are irrational and written rounded, hence the tolerances in place of an
  // exact comparison.
  EXPECT_NEAR(b.bolt->threadDepth(), 1.2268693, 1e-6);
  EXPECT_NEAR(b.bolt->minorDiameter(), 17.546261, 1e-6);
  EXPECT_NEAR(b.bolt->diameterArea(), 314.15927, 1e-5);
  EXPECT_NEAR(b.bolt->minorDiameterArea(), 241.80154, 1e-4);
  // At 50 the shaft is shorter than T: thread 50, nut distance 50 - 30 = 20.
  b.bolt->setActualLength(50);
  EXPECT_DOUBLE_EQ(b.bolt->threadLength(), 50);
  EXPECT_EQ(b.bolt->nutDistance(), 20);
  // A stored nut distance above 0 wins.
  b.bolt->setNutDistance(33);
  // The derived value at this length is 20, so 33 can only come from the stored field. The field
  // outranks the derivation until it is set back to 0.
  EXPECT_EQ(b.bolt->nutDistance(), 33);
  // Full thread: the thread runs the whole shaft.
  b.group->setFullThreadLength(true);
  // By the ratio the thread would end at 3 x 20 = 60 on this 150 shaft. A result of 150 therefore
  // shows that the full thread flag bypasses the ratio, not merely that the shaft limits it.
  b.bolt->setActualLength(150);
  EXPECT_DOUBLE_EQ(b.bolt->threadLength(), 150);
}

TEST(BoltDimensions, IsoThreadAreasComputedOrTabulated) {
  RegisterConnectionClasses();
  // M20 x 2.5: H = 2.5 / (2 tan 30) = 2.1650635, depth 17/24 H = 1.5335867
  // (0.61343 P); minor 20 - 3.0671734 = 16.932827, Ac = pi/4 x 286.72 = 225.19;
  // stress diameter 20 - 13/12 H = 20 - 2.3454855 = 17.654515,
  // As = pi/4 x 311.68 = 244.79 (AS 1275 tabulates 225 and 245).
  BoltInGroup b;
  b.bolt->setThreadPitch(2.5);
  EXPECT_NEAR(b.bolt->threadDepth(), 1.5335867, 1e-6);
  // The ratio of depth to pitch does not depend on the pitch: 17/24 x 1 / (2 tan 30) = 17/24 x
  // 0.8660254 = 0.613435, within 1e-5 of the rounded 0.61343.
  EXPECT_NEAR(b.bolt->threadDepth() / 2.5, 0.61343, 1e-5);
  EXPECT_NEAR(b.bolt->minorDiameter(), 16.932827, 1e-6);
  // The expected areas are rounded to two decimals, so the tolerance is half a unit of the last
  // one. It is also tight enough to tell the computed 225.19 and 244.79 from the tabulated 225 and
  // 245.
  EXPECT_NEAR(b.bolt->minorDiameterArea(), 225.19, 0.005);
  EXPECT_NEAR(b.bolt->tensileStressArea(), 244.79, 0.005);
  // Stored areas win over the computed ones, and reach the file only when set.
  EXPECT_FALSE(AttributeNames(*b.bolt).contains(QStringLiteral("CoreArea")));
  // The tabulated areas differ slightly from the computed ones on purpose: the exact comparisons
  // that follow pass only if the stored values are returned and not recomputed.
  b.bolt->setCoreArea(225);
  b.bolt->setStressArea(245);
  EXPECT_DOUBLE_EQ(b.bolt->minorDiameterArea(), 225);
  EXPECT_DOUBLE_EQ(b.bolt->tensileStressArea(), 245);
  EXPECT_EQ(AttributeValue(*b.bolt, QStringLiteral("CoreArea")), QStringLiteral("225"));
  EXPECT_EQ(AttributeValue(*b.bolt, QStringLiteral("StressArea")), QStringLiteral("245"));
  // Stored areas travel by two separate routes, the file attributes read back here and the
  // property paste below. A new stored field has to be added to both.
  auto read = ReadBack<VeskBoltClass>(*b.bolt);
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->coreArea(), 225);
  EXPECT_DOUBLE_EQ(read->stressArea(), 245);
  VeskBoltClass copy(nullptr);
  b.bolt->PastePropertiesTo(&copy, true);
  EXPECT_DOUBLE_EQ(copy.coreArea(), 225);
  EXPECT_DOUBLE_EQ(copy.stressArea(), 245);
}

TEST(BoltValidation, AThreadWithoutPitchOrWithAFlatAngleFailsItsGroup) {
  RegisterConnectionClasses();
  // The message doubles as the expected result: an empty text means the case must validate. The
  // angle range is open at both ends, so 0 and 180 fail while 179 passes.
  const struct {
    double pitch, angle;
    const char* message;  // empty: valid
  } cases[] = {
      {2.5, 60, ""},
      {0, 60, "The value for Thread pitch of bolt 'M20' must be greater than 0."},
      {-1, 60, "The value for Thread pitch of bolt 'M20' must be greater than 0."},
      {2.5, 0, "The value for Thread angle of bolt 'M20' must be greater than 0 and less than 180."},
      {2.5, 180, "The value for Thread angle of bolt 'M20' must be greater than 0 and less than 180."},
      {2.5, -30, "The value for Thread angle of bolt 'M20' must be greater than 0 and less than 180."},
      {2.5, 179, ""},
  };
  for (const auto& c : cases) {
    BoltInGroup b;
    // The group needs a grade with valid strengths, because its validation also covers the grade.
    // Without one the group would fail for that reason even in the cases where the bolt is valid.
    b.group->setBoltGrade(b.library.CreateAndAddBoltGrade());
    b.group->boltGrade()->setTensileStrength(830);
    b.group->boltGrade()->setYieldStrength(660);
    b.bolt->setName(QStringLiteral("M20"));
    b.bolt->setThreadPitch(c.pitch);
    b.bolt->setThreadAngle(c.angle);
    // Codes and messages pile up in shared lists across calls, so both are emptied for each case.
    // Otherwise a failure from an earlier case would still be found in a later, valid one.
    InputValidationCodes.Clear();
    VeskHeadlessMessages().clear();
    const bool valid = *c.message == 0;
    // The bolt is validated by itself and then again through its group, yet the message list below
    // must hold a single text. The two calls together may therefore report the problem only once.
    EXPECT_EQ(b.bolt->Validate(), valid) << c.pitch << " " << c.angle;
    EXPECT_EQ(b.group->Validate(nullptr, nullptr, true), valid) << c.pitch << " " << c.angle;
    // Code 37 is recorded for a bad bolt inside a group just as it is for a bad ratio of the group
    // itself; grades use 39.
    EXPECT_EQ(InputValidationCodes.Contains(37), !valid);
    EXPECT_EQ(MessageTexts(), valid ? QStringList() : QStringList{QString::fromLatin1(c.message)});
    // No thread gives no depth rather than a division by zero.
    EXPECT_TRUE(std::isfinite(b.bolt->threadDepth()));
    EXPECT_TRUE(std::isfinite(b.bolt->tensileStressArea()));
  }
}

TEST(BoltDimensions, EdgeCasesOfRoundingAndOfABoltWithoutGroup) {
  RegisterConnectionClasses();
  VeskBoltClass loose(nullptr);
  loose.setDiameter(16);
  // Without a group: 2D, D and 3D.
  EXPECT_DOUBLE_EQ(loose.headDiameter(), 32);
  EXPECT_DOUBLE_EQ(loose.nutDiameter(), 32);
  EXPECT_DOUBLE_EQ(loose.headThickness(), 16);
  EXPECT_DOUBLE_EQ(loose.nutThickness(), 16);
  // This bolt has no length in use, and the thread keeps its whole 3 x 16 = 48. A length of 0 is
  // not treated as a shaft that would cut the thread to nothing.
  EXPECT_DOUBLE_EQ(loose.threadLength(), 48);
  // A diameter from a damaged file: 0 - 1.5 x (-2e9) = 3e9 does not fit an
  // integer and is held at the largest one.
  loose.setDiameter(-2000000000);
  EXPECT_EQ(loose.nutDistance(), INT32_MAX);

  BoltInGroup b;
  // Both products are exact halves in binary, so they are true ties. Rounding halves upwards would
  // give 5 and 8; the first case is the one that tells the two rules apart.
  b.group->setHeadThicknessRatio(1.5);
  // 3 x 1.5 = 4.5 goes to the even 4; 5 x 1.5 = 7.5 to the even 8.
  b.bolt->setDiameter(3);
  EXPECT_DOUBLE_EQ(b.bolt->headThickness(), 4);
  b.bolt->setDiameter(5);
  EXPECT_DOUBLE_EQ(b.bolt->headThickness(), 8);

  // No thread angle: no thread depth, minor diameter = D.
  b.bolt->setThreadAngle(0);
  EXPECT_DOUBLE_EQ(b.bolt->threadDepth(), 0);
  EXPECT_DOUBLE_EQ(b.bolt->minorDiameter(), 5);

  // Shaft 10 with a nut 20 thick: 10 - 30 is negative, so 0.
  b.bolt->setDiameter(20);
  b.bolt->setActualLength(10);
  EXPECT_EQ(b.bolt->nutDistance(), 0);
}

TEST(BoltClosest, LengthsAndBoltsNearestFirstOfEqualsAndNeverTooFar) {
  RegisterConnectionClasses();
  BoltInGroup b;
  EXPECT_EQ(b.bolt->GetClosestLength(50), nullptr);  // no lengths
  // The sizes go in out of order on purpose. The fix-up sorts them, and the lookup depends on that
  // order, because among equally near lengths it returns the first.
  for (int size : {60, 40, 100}) b.bolt->CreateAndAddLength()->setSize(size);
  b.bolt->FixUp();  // ascending: 40, 60, 100
  ASSERT_EQ(b.bolt->GetBoltLength(1)->size(), 40);
  EXPECT_EQ(b.bolt->maximumLengthSize(), 100);

  struct Case {
    const char* text;
    int expected;  // 0: none
  } cases[] = {{"50", 40}, {"61", 60}, {"50.5", 0}, {"", 0}, {"abc", 0}, {"20000", 0}, {"-5", 40}};
  // The text 50 lies 10 from both 40 and 60 and gets 40, the earlier one. Text that is not a whole
  // number finds nothing, and neither does 20000, which is 19900 away from the longest bolt. A
  // negative number is still a number: -5 is only 45 away from 40.
  for (const Case& c : cases) {
    const VeskBoltLengthClass* length = b.bolt->GetClosestLength(QString::fromLatin1(c.text));
    EXPECT_EQ(length ? length->size() : 0, c.expected) << c.text;
  }
  // Positions count from 1, so with three lengths both 0 and 4 are outside and give null instead
  // of an error. Callers must check the result.
  EXPECT_EQ(b.bolt->GetBoltLength(0), nullptr);
  EXPECT_EQ(b.bolt->GetBoltLength(4), nullptr);

  b.bolt->setDiameter(16);
  VeskBoltClass* m24 = b.group->CreateAndAddBolt();
  m24->setDiameter(24);
  // The diameters are 16 and 24, so 20 is 4 away from each, and the bolt added first wins. A
  // target of 20000 is too far from both and gives null, as for lengths.
  EXPECT_EQ(b.group->GetClosestBolt(20), b.bolt);  // a tie goes to the first
  EXPECT_EQ(b.group->GetClosestBolt(23), m24);
  EXPECT_EQ(b.group->GetClosestBolt(20000), nullptr);
}

TEST(BoltDerived, CurrentLengthSetsTheLengthInUseAndRemovingItClearsIt) {
  RegisterConnectionClasses();
  BoltInGroup b;
  VeskBoltLengthClass* length = b.bolt->CreateAndAddLength();
  length->setSize(70);
  // Creating the length and setting its size are edits. The flag is cleared here so that the check
  // below sees the effect of choosing the current length alone.
  b.library.ReSetModified();
  // Choosing a length copies its size into the bolt's actual length. This is run-time state that
  // is not saved, so it must not mark the library as changed.
  b.bolt->setCurrentBoltLength(length);
  EXPECT_EQ(b.bolt->actualLength(), 70);
  EXPECT_FALSE(b.library.modified());
  // The bolt holds a pointer to its current length beside the list of lengths. Removing the length
  // must clear that pointer too, or the bolt would go on naming a length that is no longer in its
  // list.
  b.bolt->RemoveLength(length);
  EXPECT_EQ(b.bolt->currentBoltLength(), nullptr);
}

class BoltLibraryFile : public ConnectionFolderTest {
 protected:
  // Two grades, a group linked to the second with a default bolt, and match
  // entries.
  void Fill(VeskBoltCollectionClass& library) {
    VeskBoltGradeClass* g46 = library.CreateAndAddBoltGrade();
    g46->setName(QStringLiteral("4.6"));
    g46->setTensileStrength(400);
    g46->setYieldStrength(240);
    VeskBoltGradeClass* g88 = library.CreateAndAddBoltGrade();
    // The angle brackets are deliberate: they have to be escaped in the XML attribute and restored
    // on reading for the group's link by grade name to match again.
    g88->setName(QStringLiteral("8.8 <TB>"));
    g88->setBoltingType(bt_TB);
    g88->setTensileStrength(830);
    g88->setYieldStrength(660);
    g88->setSortNumber(4);
    VeskBoltGroupClass* group = library.CreateAndAddBoltGroup();
    group->setName(QStringLiteral("M grade 8.8"));
    group->setBoltGrade(g88);
    group->setHeadDiameterRatio(1.75);
    group->setFullThreadLength(true);
    group->setSortNumber(2);
    // M20 is left at its defaults apart from the name, while M24 changes several values. Together
    // they show which attributes are written and which are left out.
    VeskBoltClass* m20 = group->CreateAndAddBolt();
    m20->setName(QStringLiteral("M20"));
    VeskBoltClass* m24 = group->CreateAndAddBolt();
    m24->setName(QStringLiteral("M24"));
    m24->setDiameter(24);
    m24->setThreadPitch(3);
    m24->setPreference(false);
    m24->setNutDistance(12);  // run-time only
    // The lengths are added as 90, 60. The file keeps that order, but the loaded library has them
    // ascending, so 60 comes first there.
    for (int size : {90, 60}) m24->CreateAndAddLength()->setSize(size);
    group->setDefaultBolt(m24);
    // The second argument decides what happens when no entry matches: true makes one, false
    // returns null. Here it fills an empty library.
    MatchMissingBoltGroupClass* entry = library.FindMatchMissingBoltGroup(QStringLiteral("Old group"), true);
    entry->setReplName(QStringLiteral("M grade 8.8"));
    entry->FindMatchMissingBolt(QStringLiteral("M22"), true)->setReplName(QStringLiteral("M24"));
    entry->FindMatchMissingLength(QStringLiteral("75"), true)->setReplName(QStringLiteral("90"));
    library.FindMatchMissingBoltGroup(QStringLiteral("Second"), true);
  }
};

TEST_F(BoltLibraryFile, WritesTheAttributesItsRulesNameAndReadsThemBack) {
  VeskBoltCollectionClass library(nullptr);
  Fill(library);
  library.SaveCollection(folder, nullptr);
  EXPECT_FALSE(library.modified());
  const QString xml = XmlText(ReadFileBytes(folder + QStringLiteral("VeskBolt.3dta")));

  const QString root = StartTag(xml, QStringLiteral("VeskBoltCollectionClass"));
  EXPECT_TRUE(root.contains(QStringLiteral("SortingIndex=\"0\""))) << root.toStdString();
  EXPECT_TRUE(root.contains(QStringLiteral("VersionNumber=\"3064\""))) << root.toStdString();
  // A bolt at its defaults carries its name only.
  EXPECT_EQ(StartTag(xml, QStringLiteral("VeskBoltClass")), QStringLiteral("<VeskBoltClass Name=\"M20\"/>"));
  // This takes a stretch of text starting at M24's name, because a search for the tag would stop
  // at M20. Only attributes written after the name can be found in it.
  const QString m24 = xml.mid(xml.indexOf(QStringLiteral("Name=\"M24\"")), 120);
  EXPECT_TRUE(m24.contains(QStringLiteral("Diameter=\"24\"")));
  EXPECT_TRUE(m24.contains(QStringLiteral("Preference=\"0\"")));
  // Fill gave M24 a nut distance of 12, so its absence from the whole text shows that the run-time
  // value was held back and not just left at a default.
  EXPECT_FALSE(xml.contains(QStringLiteral("NutDistance")));
  EXPECT_FALSE(xml.contains(QStringLiteral("ActualLength")));
  const QString group = StartTag(xml, QStringLiteral("VeskBoltGroupClass"));
  // Unlike a bolt, a group writes its ratios even when they are at their defaults. Booleans are
  // written as -1 for true and 0 for false, and the default bolt as its position counted from 1,
  // here 2 for M24.
  for (const char* a : {"SortNumber=\"2\"", "DefaultBoltIndex=\"2\"", "HeadThicknessRatio=\"1\"",
                        "NutDiameterRatio=\"2\"", "NutThicknessRatio=\"1\"", "ThreadLengthRatio=\"3\"",
                        "FullThreadLength=\"-1\"", "HeadDiameterRatio=\"1.75\""})
    EXPECT_TRUE(group.contains(QLatin1String(a))) << a << " in " << group.toStdString();
  EXPECT_EQ(StartTag(xml, QStringLiteral("VeskBoltLengthClass")),
            QStringLiteral("<VeskBoltLengthClass Size=\"90\" Preference=\"-1\"/>"));
  const QString grade = StartTag(xml, QStringLiteral("VeskBoltGradeClass"));
  for (const char* a : {"BoltingType=\"bt_S\"", "TensileStrength=\"400\"", "YieldStrength=\"240\"", "SortNumber=\"0\""})
    EXPECT_TRUE(grade.contains(QLatin1String(a))) << a << " in " << grade.toStdString();
  // Groups, then grades, then match entries.
  EXPECT_LT(xml.indexOf(QStringLiteral("<VeskBoltGroupClass")), xml.indexOf(QStringLiteral("<VeskBoltGradeClass")));
  // The last grade is compared with the first match entry, which places all the grades before all
  // the entries.
  EXPECT_LT(xml.lastIndexOf(QStringLiteral("<VeskBoltGradeClass")),
            xml.indexOf(QStringLiteral("<MatchMissingBoltGroupClass")));

  std::unique_ptr<VeskBoltCollectionClass> read = LoadBoltCollection(folder);
  // Loading sets many properties and links, yet a freshly loaded library must count as unmodified.
  EXPECT_FALSE(read->modified());
  EXPECT_EQ(read->fileName(), QStringLiteral("VeskBolt.3dta"));
  ASSERT_EQ(read->numberOfBoltGroups(), 1);
  ASSERT_EQ(read->numberOfBoltGrades(), 2);
  const VeskBoltGroupClass* g = read->GetBoltGroup(1);
  // Pointers are compared, not names: the group must refer to the very grade object held by the
  // library that was read.
  EXPECT_EQ(g->boltGrade(), read->GetBoltGrade(2));
  EXPECT_EQ(g->boltGradeName(), QStringLiteral("8.8 <TB>"));
  EXPECT_DOUBLE_EQ(g->headDiameterRatio(), 1.75);
  EXPECT_TRUE(g->fullThreadLength());
  ASSERT_EQ(g->numberOfBolts(), 2);
  const VeskBoltClass* bolt = g->GetBolt(2);
  EXPECT_EQ(g->defaultBolt(), bolt);
  EXPECT_EQ(bolt->diameter(), 24);
  EXPECT_DOUBLE_EQ(bolt->threadPitch(), 3);
  EXPECT_FALSE(bolt->preference());
  // The field is read directly because nutDistance() falls back on a derived value when the field
  // is 0 and would not show what was loaded.
  EXPECT_EQ(bolt->boltData.NutDistance, 0);
  ASSERT_EQ(bolt->numberOfBoltLengths(), 2);
  EXPECT_EQ(bolt->GetBoltLength(1)->size(), 60);
  const VeskBoltGradeClass* g88 = read->GetBoltGrade(2);
  EXPECT_EQ(g88->boltingType(), bt_TB);
  EXPECT_DOUBLE_EQ(g88->tensileStrength(), 830);
  EXPECT_EQ(g88->sortNumber(), 4);
  ASSERT_EQ(read->numberOfMatchMissingBoltGroups(), 2);
  MatchMissingBoltGroupClass* entry = read->GetMatchMissingBoltGroup(1);
  EXPECT_EQ(entry->origName(), QStringLiteral("Old group"));
  // The lookup ignores case, so m22 finds the entry made as M22. Passing false matters: with true,
  // a lost entry would be replaced by a new one.
  EXPECT_EQ(entry->FindMatchMissingBolt(QStringLiteral("m22"), false)->replName(), QStringLiteral("M24"));
  EXPECT_EQ(entry->FindMatchMissingLength(QStringLiteral("75"), false)->replName(), QStringLiteral("90"));
  EXPECT_EQ(read->GetMatchMissingBoltGroup(2)->origName(), QStringLiteral("Second"));
}

TEST_F(BoltLibraryFile, BooleansReadFromNumbersAndWordsInAnyCase) {
  const QString text = QStringLiteral(
      "<VeskBoltCollectionClass VersionNumber=\"3064\">"
      "<VeskBoltGroupClass Name=\"A\" FullThreadLength=\"TRUE\"/>"
      "<VeskBoltGroupClass Name=\"B\" FullThreadLength=\"2\"/>"
      "<VeskBoltGroupClass Name=\"C\" fullthreadlength=\"false\"/>"
      "</VeskBoltCollectionClass>");
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("VeskBolt.3dta"), XmlBytes(text)));
  auto library = LoadBoltCollection(folder);
  ASSERT_EQ(library->numberOfBoltGroups(), 3);
  // Words are accepted in any case, and a number other than 0, such as 2, counts as true just as
  // the written -1 does.
  EXPECT_TRUE(library->GetBoltGroup(1)->fullThreadLength());
  EXPECT_TRUE(library->GetBoltGroup(2)->fullThreadLength());
  EXPECT_FALSE(library->GetBoltGroup(3)->fullThreadLength());
}

TEST_F(BoltLibraryFile, RunTimeValuesInAFileAreNotRead) {
  const QString text = QStringLiteral(
      "<VeskBoltCollectionClass VersionNumber=\"3064\">"
      "<VeskBoltGroupClass Name=\"A\">"
      "<VeskBoltClass Name=\"M20\" NutDistance=\"7\" ActualLength=\"90\" nutdistance=\"8\"/>"
      "</VeskBoltGroupClass>"
      "</VeskBoltCollectionClass>");
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("VeskBolt.3dta"), XmlBytes(text)));
  auto library = LoadBoltCollection(folder);
  ASSERT_EQ(library->numberOfBoltGroups(), 1);
  const VeskBoltClass* bolt = library->GetBoltGroup(1)->GetBolt(1);
  // The run-time attributes are skipped, in either spelling of NutDistance, without failing the
  // load: the bolt around them must still arrive with its name.
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->name(), QStringLiteral("M20"));
  EXPECT_EQ(bolt->boltData.NutDistance, 0);
  EXPECT_EQ(bolt->boltData.ActualLength, 0);
}

TEST_F(BoltLibraryFile, AbsentFileGivesAnEmptyLibraryWithoutAMessage) {
  // An absent file is a normal start, not an error. The empty file name is how a caller can tell
  // this from a library that was read.
  auto library = LoadBoltCollection(folder);
  EXPECT_EQ(library->numberOfBoltGroups(), 0);
  EXPECT_EQ(library->numberOfBoltGrades(), 0);
  EXPECT_TRUE(library->fileName().isEmpty());
  EXPECT_TRUE(MessageTexts().isEmpty());
}

// A file that is there but cannot be read is reported once, with its name
// and the reason, raises, and stays as it was.
TEST_F(BoltLibraryFile, UnreadableFilesRaiseAreReportedOnceAndStayUntouched) {
  const QString file = folder + QStringLiteral("VeskBolt.3dta");
  struct Case {
    // The flag picks the exception expected: a version above the 3064 that a save writes raises
    // its own type, and the other cases raise the general read error. The empty newer file shows
    // that the version counts even when there is nothing inside to read.
    const char* what;
    QByteArray bytes;
    bool newer;
  } cases[] = {
      {"damaged", XmlBytes(QStringLiteral("<VeskBoltCollectionClass VersionNumber=\"3064\"><VeskBoltGroupClass")),
       false},
      {"bad number",
       XmlBytes(QStringLiteral("<VeskBoltCollectionClass VersionNumber=\"3064\"><VeskBoltGroupClass "
                               "HeadDiameterRatio=\"two\"/></VeskBoltCollectionClass>")),
       false},
      {"newer", XmlBytes(QStringLiteral("<VeskBoltCollectionClass VersionNumber=\"3065\"><VeskBoltGroupClass/>"
                                        "</VeskBoltCollectionClass>")),
       true},
      {"newer and empty", XmlBytes(QStringLiteral("<VeskBoltCollectionClass VersionNumber=\"3065\"/>")), true},
      {"another kind", XmlBytes(QStringLiteral("<VeskWeldCollectionClass VersionNumber=\"3064\"/>")), false},
  };
  for (const Case& c : cases) {
    // All cases use the same path. The record of file messages already shown and the collected
    // messages are both cleared, so that the count of one below belongs to this case.
    ResetFileMessagesShownForTests();
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(WriteFileBytes(file, c.bytes));
    if (c.newer)
      EXPECT_THROW(LoadBoltCollection(folder), EWrongVersionNumberException) << c.what;
    else
      EXPECT_THROW(LoadBoltCollection(folder), EJobFileReadError) << c.what;
    const QStringList messages = MessageTexts();
    ASSERT_EQ(messages.size(), 1) << c.what;
    EXPECT_TRUE(messages.first().contains(file)) << c.what << ": " << messages.first().toStdString();
    EXPECT_GT(messages.first().count(QStringLiteral("\r\n")), 0) << c.what;
    // A failed load must not write anything back: the user's file has to remain byte for byte as
    // it was found.
    EXPECT_EQ(ReadFileBytes(file), c.bytes) << c.what;
  }
}

TEST_F(BoltLibraryFile, AFileThatCannotBeOpenedIsNotTakenForAnAbsentOne) {
  const QString file = folder + QStringLiteral("VeskBolt.3dta");
  ASSERT_TRUE(WriteFileBytes(file, XmlBytes(QStringLiteral("<VeskBoltCollectionClass VersionNumber=\"3064\"/>"))));
  QFile::setPermissions(file, QFileDevice::Permissions());
  UnderFilePermissions([&] {
    // This confirms that the removed permissions really block reading in the current process. If
    // they did not, the load would succeed and the next check would test nothing.
    ASSERT_FALSE(QFile(file).open(QIODevice::ReadOnly));
    EXPECT_THROW(LoadBoltCollection(folder), EJobFileReadError);
    ASSERT_EQ(MessageTexts().size(), 1);
  });
  // A failed assertion inside the lambda returns from the lambda only, so this line still runs and
  // the file gets its owner permissions back.
  QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(BoltLibraryFile, GradeNameTheLibraryLacksSurvivesASave) {
  const QString text = QStringLiteral(
      "<VeskBoltCollectionClass VersionNumber=\"3064\">"
      "<VeskBoltGroupClass Name=\"G\" BoltGradeName=\"10.9\" DefaultBoltIndex=\"3\">"
      "<VeskBoltClass Name=\"M20\"/></VeskBoltGroupClass>"
      "<VeskBoltGradeClass Name=\"8.8\" TensileStrength=\"830\" YieldStrength=\"660\"/>"
      "</VeskBoltCollectionClass>");
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("VeskBolt.3dta"), XmlBytes(text)));
  auto library = LoadBoltCollection(folder);
  VeskBoltGroupClass* group = library->GetBoltGroup(1);
  // The group has no grade object to point to but keeps the name 10.9 as text. Validation reports
  // the missing grade, and a save writes the name again, so the reference is not lost by opening
  // and saving the library.
  EXPECT_EQ(group->boltGrade(), nullptr);
  EXPECT_EQ(group->defaultBolt(), nullptr);  // index past the bolts
  EXPECT_FALSE(group->ValidateAllData(nullptr, nullptr, true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("No bolt grade has been selected.")});
  library->SaveCollection(folder, nullptr);
  const QString xml = XmlText(ReadFileBytes(folder + QStringLiteral("VeskBolt.3dta")));
  EXPECT_TRUE(StartTag(xml, QStringLiteral("VeskBoltGroupClass")).contains(QStringLiteral("BoltGradeName=\"10.9\"")));
}

TEST(BoltGroupLinks, DefaultBoltIndexOutsideTheBoltsLinksNone) {
  RegisterConnectionClasses();
  BoltInGroup b;
  // With a second bolt the valid positions are 1 and 2, which makes 3 the first one past the end.
  b.group->CreateAndAddBolt();
  for (int index : {0, -1, 3}) {
    // The index is what the file stores and the pointer is what the program uses. Setting the
    // index alone changes nothing until the fix-up turns it into a link.
    b.group->groupData.DefaultBoltIndex = index;
    b.group->FixUp();
    EXPECT_EQ(b.group->defaultBolt(), nullptr) << index;
  }
  b.group->groupData.DefaultBoltIndex = 2;
  b.group->FixUp();
  EXPECT_EQ(b.group->defaultBolt(), b.group->GetBolt(2));
}

TEST(BoltGroupLinks, RemovingAGradeOrTheDefaultBoltLeavesNoLinkBehind) {
  RegisterConnectionClasses();
  BoltInGroup b;
  VeskBoltGradeClass* grade = b.library.CreateAndAddBoltGrade();
  grade->setName(QStringLiteral("8.8"));
  b.group->setBoltGrade(grade);
  b.group->setDefaultBolt(b.bolt);
  b.library.RemoveBoltGrade(grade);
  EXPECT_EQ(b.group->boltGrade(), nullptr);
  // Removing the grade clears the pointer but leaves the name in the group's record, the same
  // state as a group loaded with a grade the library lacks.
  EXPECT_EQ(b.group->groupData.BoltGradeName.ToString(), QStringLiteral("8.8"));
  b.group->RemoveBolt(b.bolt);
  EXPECT_EQ(b.group->defaultBolt(), nullptr);
  EXPECT_TRUE(b.library.modified());
}

TEST(BoltValidation, RatioRangesIncludeTheirEndsAndNameTheFirstFailure) {
  RegisterConnectionClasses();
  struct Case {
    // Each case calls one ratio's setter through a member pointer and leaves the other ratios at
    // their valid defaults, so the message can only concern the ratio that was set.
    void (VeskBoltGroupClass::*set)(double);
    double value;
    const char* message;  // empty: passes the ratio checks
  } cases[] = {
      {&VeskBoltGroupClass::setThreadLengthRatio, 1.4,
       "The value for Bolt thread length ratio must be between 1.5 and 5."},
      {&VeskBoltGroupClass::setThreadLengthRatio, 1.5, ""},
      {&VeskBoltGroupClass::setThreadLengthRatio, 5, ""},
      {&VeskBoltGroupClass::setHeadDiameterRatio, 7.01, "The value for Bolt head diameter ratio must be between 1 and 7."},
      {&VeskBoltGroupClass::setHeadThicknessRatio, 0.4,
       "The value for Bolt head thickness ratio must be between 0.5 and 2."},
      {&VeskBoltGroupClass::setNutDiameterRatio, 0.99, "The value for Bolt nut diameter ratio must be between 1 and 7."},
      {&VeskBoltGroupClass::setNutThicknessRatio, 2.5, "The value for Bolt nut thickness ratio must be between 0.5 and 2."},
  };
  for (const Case& c : cases) {
    BoltInGroup b;
    // A valid grade is supplied so that the ratio is the only possible cause of a failure.
    VeskBoltGradeClass* grade = b.library.CreateAndAddBoltGrade();
    grade->setTensileStrength(830);
    grade->setYieldStrength(660);
    b.group->setBoltGrade(grade);
    (b.group->*c.set)(c.value);
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
    const bool ok = b.group->Validate(nullptr, nullptr, true);
    const QString expected = QString::fromLatin1(c.message);
    EXPECT_EQ(ok, expected.isEmpty()) << c.value;
    EXPECT_EQ(MessageTexts(), expected.isEmpty() ? QStringList() : QStringList{expected}) << c.value;
    EXPECT_EQ(InputValidationCodes.Contains(37), !ok) << c.value;
  }
}

TEST(BoltValidation, GradeStrengthsAndTheGroupsWordingOfAFailedGrade) {
  RegisterConnectionClasses();
  struct Case {
    // The range excludes 0 and includes 10000. NaN compares false with every number, so a check
    // has to ask whether the value lies inside the range; asking whether it lies below or above
    // would let NaN through.
    double tensile, yield;
    const char* message;
  } cases[] = {
      {0, 300, "The value for Tensile Strength must be greater than 0 and less or equal 10000."},
      {10000, 300, ""},
      {10000.5, 300, "The value for Tensile Strength must be greater than 0 and less or equal 10000."},
      {830, -1, "The value for Yield Strength must be greater than 0 and less or equal 10000."},
      {NAN, 300, "The value for Tensile Strength must be greater than 0 and less or equal 10000."},
  };
  for (const Case& c : cases) {
    BoltInGroup b;
    VeskBoltGradeClass* grade = b.library.CreateAndAddBoltGrade();
    grade->setName(QStringLiteral("X"));
    grade->setTensileStrength(c.tensile);
    grade->setYieldStrength(c.yield);
    const QString expected = QString::fromLatin1(c.message);
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
    EXPECT_EQ(grade->Validate(nullptr, nullptr, true), expected.isEmpty()) << c.tensile;
    EXPECT_EQ(MessageTexts(), expected.isEmpty() ? QStringList() : QStringList{expected});
    EXPECT_EQ(InputValidationCodes.Contains(39), !expected.isEmpty());
    EXPECT_EQ(b.library.ValidateAllGradeData(nullptr, nullptr, false), expected.isEmpty());
    // The group words a grade failure itself.
    b.group->setBoltGrade(grade);
    // The grade has already put its own message in the list. Clearing it lets the next check show
    // that the group reports a bad grade in one sentence of its own, without repeating the grade's
    // detail.
    VeskHeadlessMessages().clear();
    EXPECT_EQ(b.group->ValidateAllData(nullptr, nullptr, true), expected.isEmpty());
    EXPECT_EQ(MessageTexts(), expected.isEmpty() ? QStringList()
                                                 : QStringList{QStringLiteral("Data entries for bolt grade 'X' are not valid.")});
  }
  VeskBoltLengthClass length(nullptr);
  // A length has no valid size until one is set, so a newly made one fails; 1 is enough to pass.
  EXPECT_FALSE(length.Validate(nullptr, nullptr, false));
  length.setSize(1);
  EXPECT_TRUE(length.Validate(nullptr, nullptr, false));
}

TEST(BoltLibraryNames, LookupsIgnoreCaseAndNextGradeNameSkipsTakenOnes) {
  RegisterConnectionClasses();
  VeskBoltCollectionClass library(nullptr);
  library.CreateAndAddBoltGrade()->setName(QStringLiteral("Bolt grade 1"));
  library.CreateAndAddBoltGrade()->setName(QStringLiteral("BOLT GRADE 2"));
  // The number 2 is taken by a name in capitals, so the search for a free number has to ignore
  // case as well. It goes past 1 and 2 and returns 3.
  EXPECT_EQ(library.GetNextBoltGradeName(QStringLiteral("Bolt grade")), QStringLiteral("Bolt grade 3"));
  EXPECT_EQ(library.GetBoltGradeByName(QStringLiteral("bolt grade 2")), library.GetBoltGrade(2));
  EXPECT_TRUE(library.BoltGradeNameAlreadyExists(QStringLiteral("bolt GRADE 1"), nullptr));
  // The second argument names a grade to leave out of the search, so that a grade keeping its own
  // name is not reported as a clash with itself.
  EXPECT_FALSE(library.BoltGradeNameAlreadyExists(QStringLiteral("bolt grade 1"), library.GetBoltGrade(1)));
  EXPECT_EQ(library.GetBoltGrade(3), nullptr);
  EXPECT_EQ(library.GetBoltGroup(1), nullptr);
}

TEST(BoltLibrarySorting, NaturalOrderBothWaysUserOrderAndUnknownIndex) {
  RegisterConnectionClasses();
  VeskBoltCollectionClass library(nullptr);
  const char* names[] = {"M10A", "M10", "M8"};
  // The names are in descending order to begin with, and their sort numbers run the opposite way,
  // 3, 2, 1. Sorting by the wrong key therefore gives a different sequence.
  int sortNumber = 3;
  for (const char* n : names) {
    VeskBoltGroupClass* g = library.CreateAndAddBoltGroup();
    g->setName(QString::fromLatin1(n));
    g->setSortNumber(sortNumber--);  // M10A 3, M10 2, M8 1
  }
  const auto order = [&library] {
    QStringList l;
    for (int i = 1; i <= library.numberOfBoltGroups(); ++i) l << library.GetBoltGroup(i)->name();
    return l.join(QLatin1Char(' '));
  };
  // An index with no meaning leaves the groups where they are: any of the known sorts by ascending
  // name or user order would have moved M8 to the front here.
  library.SortBoltGroups(3);
  EXPECT_EQ(order(), QStringLiteral("M10A M10 M8"));
  // Digits are compared as numbers, so M8 comes before M10; plain text order would put M10 first.
  // M10 precedes M10A because it is the shorter beginning of it.
  library.SortBoltGroups(0);
  EXPECT_EQ(order(), QStringLiteral("M8 M10 M10A"));
  library.SortBoltGroups(1);
  EXPECT_EQ(order(), QStringLiteral("M10A M10 M8"));
  // Positions refer to the result of the descending sort just made: 1 is M10A and 3 is M8. M10
  // still has its 2, so the user order becomes M10A, M10, M8.
  library.GetBoltGroup(1)->setSortNumber(1);  // M10A first in the user's order
  library.GetBoltGroup(3)->setSortNumber(3);
  library.SortBoltGroups(2);
  EXPECT_EQ(order(), QStringLiteral("M10A M10 M8"));
}

TEST(BoltLibraryMatching, EntriesFoundIgnoringCaseAndMadeWithoutMarkingTheLibrary) {
  RegisterConnectionClasses();
  VeskBoltCollectionClass library(nullptr);
  library.CreateAndAddMatchMissingBoltGroup(QStringLiteral("ABC"));
  // The flag is cleared after the first entry, so the final check covers both making an entry
  // through the lookup and setting its replacement name.
  library.ReSetModified();
  EXPECT_EQ(library.FindMatchMissingBoltGroup(QStringLiteral("abc"), false), library.GetMatchMissingBoltGroup(1));
  EXPECT_EQ(library.FindMatchMissingBoltGroup(QStringLiteral("xyz"), false), nullptr);
  EXPECT_EQ(library.numberOfMatchMissingBoltGroups(), 1);
  MatchMissingBoltGroupClass* made = library.FindMatchMissingBoltGroup(QStringLiteral("xyz"), true);
  ASSERT_NE(made, nullptr);
  made->setReplName(QStringLiteral("G"));
  EXPECT_TRUE(made->replName() == QStringLiteral("G") && made->origName() == QStringLiteral("xyz"));
  EXPECT_EQ(library.numberOfMatchMissingBoltGroups(), 2);
  EXPECT_FALSE(library.modified());
}

TEST(BoltLibraryCopies, SnapshotAndPasteKeepContentAndLinkWithinTheirOwnLibrary) {
  RegisterConnectionClasses();
  VeskBoltCollectionClass library(nullptr);
  VeskBoltGradeClass* grade = library.CreateAndAddBoltGrade();
  grade->setName(QStringLiteral("8.8"));
  grade->setTensileStrength(830);
  grade->setSortNumber(5);
  VeskBoltGroupClass* group = library.CreateAndAddBoltGroup();
  group->setName(QStringLiteral("G"));
  group->setBoltGrade(grade);
  group->setSortNumber(7);
  VeskBoltClass* bolt = group->CreateAndAddBolt();
  bolt->setDiameter(24);
  bolt->setActualLength(80);
  bolt->CreateAndAddLength()->setSize(80);
  group->setDefaultBolt(bolt);
  library.CreateAndAddMatchMissingBoltGroup(QStringLiteral("Old"));

  // The snapshot carries the run-time length and the match entries.
  std::unique_ptr<VeskObjectClass> copy = library.Duplicate(nullptr);
  auto* snapshot = dynamic_cast<VeskBoltCollectionClass*>(copy.get());
  ASSERT_NE(snapshot, nullptr);
  ASSERT_EQ(snapshot->numberOfBoltGroups(), 1);
  const VeskBoltGroupClass* g = snapshot->GetBoltGroup(1);
  // The copy's group must point at the copy's own grade. A pointer carried over from the source
  // would tie the snapshot to a library that may be gone when it is used.
  EXPECT_EQ(g->boltGrade(), snapshot->GetBoltGrade(1));
  EXPECT_EQ(g->defaultBolt(), g->GetBolt(1));
  EXPECT_EQ(g->GetBolt(1)->actualLength(), 80);
  EXPECT_EQ(g->GetBolt(1)->numberOfBoltLengths(), 1);
  EXPECT_EQ(snapshot->numberOfMatchMissingBoltGroups(), 1);

  // A paste replaces groups and grades, links to the target's own grade, and
  // leaves match entries and sort numbers alone.
  VeskBoltCollectionClass target(nullptr);
  // The target starts with a group of its own; the count of one after the paste shows that it was
  // replaced, not added to.
  target.CreateAndAddBoltGroup()->setName(QStringLiteral("Gone"));
  library.PastePropertiesTo(&target, true);
  ASSERT_EQ(target.numberOfBoltGroups(), 1);
  ASSERT_EQ(target.numberOfBoltGrades(), 1);
  EXPECT_EQ(target.GetBoltGroup(1)->name(), QStringLiteral("G"));
  EXPECT_EQ(target.GetBoltGroup(1)->boltGrade(), target.GetBoltGrade(1));
  EXPECT_EQ(target.GetBoltGroup(1)->defaultBolt(), target.GetBoltGroup(1)->GetBolt(1));
  // The source had sort numbers 7 and 5; the pasted group and grade are left with 0.
  EXPECT_EQ(target.GetBoltGroup(1)->sortNumber(), 0);
  EXPECT_EQ(target.GetBoltGrade(1)->sortNumber(), 0);
  EXPECT_DOUBLE_EQ(target.GetBoltGrade(1)->tensileStrength(), 830);
  // The snapshot kept the run-time length of 80, but a paste does not carry it over.
  EXPECT_EQ(target.GetBoltGroup(1)->GetBolt(1)->actualLength(), 0);
  EXPECT_EQ(target.numberOfMatchMissingBoltGroups(), 0);
}

TEST(BoltLibrarySnapshots, ARecordOfAnotherSizeRaisesWithTheClassName) {
  RegisterConnectionClasses();
  VeskBoltGradeClass grade(nullptr);
  VeskMemoryStream stream;
  grade.SaveIt(stream);
  QByteArray bytes = stream.data();
  // The grade record begins right after the base record; make its size wrong.
  const qsizetype at = bytes.size() - qsizetype(sizeof(VeskBoltGradeSaveDataType));
  const std::int32_t wrong = 4;
  std::memcpy(bytes.data() + at, &wrong, sizeof wrong);
  VeskMemoryStream damaged(bytes);
  VeskBoltGradeClass restored(nullptr);
  // The exception is caught by hand because its text is examined too. Reaching the line after the
  // restore means nothing was raised and is reported as a failure.
  try {
    restored.RestoreIt(nullptr, damaged);
    ADD_FAILURE() << "no exception";
  } catch (const EDBBlobSize& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("VeskBoltGradeClass")));
  }
}

TEST(BoltDataSets, SetWhenAnyNameIsNotBlankAndSameIgnoringCase) {
  RegisterConnectionClasses();
  BoltDataSetClass a(nullptr), b(nullptr);
  EXPECT_FALSE(a.isSet());
  a.setBoltLengthName(QStringLiteral("  "));
  EXPECT_FALSE(a.isSet());
  a.setBoltName(QStringLiteral("M20"));
  EXPECT_TRUE(a.isSet());
  // Setting names on a data set does not mark it as modified, unlike edits to library objects.
  EXPECT_FALSE(a.modified());
  b.setBoltName(QStringLiteral("m20"));
  b.setBoltLengthName(QStringLiteral("  "));
  EXPECT_TRUE(a.IsSameAs(&b));
  // One differing name is enough to break the match: the group name is now set in one data set and
  // still empty in the other.
  b.setBoltGroupName(QStringLiteral("G"));
  EXPECT_FALSE(a.IsSameAs(&b));
}
