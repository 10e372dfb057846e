// The data of a member notch: defaults, setters, labels, copies and files.
#include "BeamColumnTestSupport.h"
#include "VeskCompMemberNotch.h"

using namespace beamcolumn_test;

namespace member_notch_test {

class MemberNotchTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test and calls SetUp on it, so RegisterAll runs many
  // times in one process and has to bear being repeated.
  void SetUp() override { RegisterAll(); }
};

// These defaults are also part of the file format. A property at its default is left out when
// written, so changing a default here would change what older files without that attribute mean.
TEST_F(MemberNotchTest, ANewNotchIsAnAppliedBirdsmouthByRatioAndWritesNothing) {
  VeskCompMemberNotchClass n(nullptr);
  EXPECT_TRUE(n.toApply());
  EXPECT_EQ(n.notchType(), nt_Birdsmouth);
  EXPECT_EQ(n.definitionType(), ndt_Ratio);
  EXPECT_EQ(n.HAlignement(), ha_Center);
  EXPECT_EQ(n.ratio(), 0);
  EXPECT_EQ(n.supportNumber(), 1);
  EXPECT_TRUE(n.locationAlong());
  EXPECT_FALSE(n.otherSide());
  EXPECT_FALSE(n.applyOnTop());
  EXPECT_EQ(n.segments(), 2);
  EXPECT_EQ(n.Ex(), 0.94);
  EXPECT_EQ(n.Fbx(), 0.6);
  EXPECT_EQ(n.Fcx(), 1.0);
  EXPECT_EQ(n.Ftx(), 1.0);
  EXPECT_TRUE(n.applyFbx() && n.applyFcx() && n.applyFtx());
  EXPECT_FALSE(n.isWallStud());
  EXPECT_TRUE(Attributes(n).isEmpty());
}

// The display name and the letter follow different words: nt_Circle shows as "Round" but is
// lettered C, and nt_Rectangle shows as "Square" but is lettered R. A value outside the four
// kinds, such as 7, gives an empty name and the letter "n".
TEST_F(MemberNotchTest, KindsHaveTheirNamesAndLetters) {
  const struct {
    NotchTypeSet type;
    const char* name;
    const char* letter;
  } kinds[] = {{nt_Birdsmouth, "Birdsmouth", "B"},
               {nt_Circle, "Round", "C"},
               {nt_Rectangle, "Square", "R"},
               {nt_Taper, "Taper", "T"},
               {NotchTypeSet(7), "", "n"}};
  for (const auto& k : kinds) {
    EXPECT_EQ(NotchTypeDisplayName(k.type), QLatin1String(k.name));
    EXPECT_EQ(NotchTypeLabelLetter(k.type), QLatin1String(k.letter));
  }
}

TEST_F(MemberNotchTest, SettersStoreChangesOnlyAndCutTheTexts) {
  VeskCompMemberNotchClass n(nullptr);
  // Set first, so that the checks below can see whether a setter drops the flag. Setting it does
  // not mark the notch as modified.
  n.setCalculated(true);
  n.setToApply(true);
  n.setSegments(2);
  // The setter compares with a tolerance: a difference of 1e-7 counts as no change, and the stored
  // value stays exactly 0.94.
  n.setEx(0.94 + 1e-7);
  n.setHAlignement(ha_Center);
  n.setLocationStr(QString());
  EXPECT_FALSE(n.modified());
  EXPECT_TRUE(n.calculated());
  EXPECT_EQ(n.Ex(), 0.94);

  // Ten characters go in and the first eight are kept. The cut is silent, and the shortened label
  // still counts as a change.
  n.setNotchLabel(QStringLiteral("LABEL12345"));
  EXPECT_EQ(n.notchLabel(), QStringLiteral("LABEL123"));
  EXPECT_TRUE(n.modified());
  EXPECT_TRUE(n.calculated()) << "a label changes no result";
  // The location has its own limit: 70 characters are cut to 60. Unlike the label it feeds the
  // results, so it clears the calculated flag.
  n.setLocationStr(QString(70, QLatin1Char('7')));
  EXPECT_EQ(n.locationStr(), QString(60, QLatin1Char('7')));
  EXPECT_FALSE(n.calculated()) << "a new location moves the cut";
  // Raised again because the location cleared it; otherwise the check after setDepth would pass
  // without setDepth doing anything.
  n.setCalculated(true);
  // The stored label is "LABEL123" by now, so a comparison that ignored case would see no change
  // and keep the capitals.
  n.setNotchLabel(QStringLiteral("label123"));  // compared with case
  EXPECT_EQ(n.notchLabel(), QStringLiteral("label123"));
  n.setDepth(30);
  EXPECT_FALSE(n.calculated());

  // The properties editor's "Default" button: the wall-stud factors only,
  // without marking anything.
  n.setEx(0.5);
  n.setApplyFtx(false);
  n.setIsWallStud(true);
  // Clears the mark left by the setters above, so that the last check shows that SetDefaults
  // raises none itself. The wall-stud flag is not among the values it restores and stays true.
  n.ReSetModified();
  n.SetDefaults();
  EXPECT_EQ(n.Ex(), 0.94);
  EXPECT_TRUE(n.applyFtx());
  EXPECT_TRUE(n.isWallStud());
  EXPECT_FALSE(n.modified());
}

TEST_F(MemberNotchTest, ABlankLabelGivesTheKindsLetterAndThePlaceInTheList) {
  VeskCompMemberNotchListClass notches;
  notches.Add(std::make_unique<VeskCompMemberNotchClass>(nullptr));
  // The list takes ownership through the unique_ptr and hands back a plain pointer, which is good
  // only while the list holds the notch.
  VeskCompMemberNotchClass* second = notches.Add(std::make_unique<VeskCompMemberNotchClass>(nullptr));
  // GetItem counts from 1, so the loop runs up to and including count(). The numbers are given by
  // hand here, and they become the digits in the labels below.
  for (int i = 1; i <= notches.count(); ++i) notches.GetItem(i)->setNumber(i);
  second->setNotchType(nt_Circle);
  // Two spaces count as blank, so the label is made from the kind and the number: C for nt_Circle
  // and 2 for the second notch.
  second->setNotchLabel(QStringLiteral("  "));
  EXPECT_EQ(notches.GetItem(1)->actualNotchLabel(), QStringLiteral("B1"));
  EXPECT_EQ(second->actualNotchLabel(), QStringLiteral("C2"));
  second->setNotchLabel(QStringLiteral("N4"));
  EXPECT_EQ(second->actualNotchLabel(), QStringLiteral("N4"));
}

// Where the first test lists a default, the value given to the source differs from it, so a
// property that the paste forgets shows up as a default in the target.
TEST_F(MemberNotchTest, PastingLeavesTheTargetsWallStudFactors) {
  VeskCompMemberNotchClass from(nullptr);
  from.setName(QStringLiteral("Notch 1"));
  from.setToApply(false);
  from.setNotchType(nt_Taper);
  from.setHAlignement(ha_Right);
  from.setDepth(40);
  from.setDiameter(20);
  from.setInside(150);
  from.setUserLength(300);
  from.setDefinitionType(ndt_Length);
  from.setRatio(0.25);
  from.setLocationStr(QStringLiteral("L/2"));
  from.setNotchLabel(QStringLiteral("T9"));
  from.setSupportNumber(3);
  from.setLocationAlong(false);
  from.setOtherSide(true);
  from.setApplyOnTop(true);
  from.setSegments(5);
  from.setEx(0.5);
  from.setFbx(0.4);
  from.setFcx(0.3);
  from.setFtx(0.2);
  from.setApplyFbx(false);
  from.setIsWallStud(true);

  VeskCompMemberNotchClass to(nullptr);
  // The object called is the source and the argument is the target.
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(to.name(), QStringLiteral("Notch 1"));
  EXPECT_FALSE(to.toApply());
  EXPECT_EQ(to.notchType(), nt_Taper);
  EXPECT_EQ(to.HAlignement(), ha_Right);
  EXPECT_EQ(to.depth(), 40);
  EXPECT_EQ(to.diameter(), 20);
  EXPECT_EQ(to.inside(), 150);
  EXPECT_EQ(to.userLength(), 300);
  EXPECT_EQ(to.definitionType(), ndt_Length);
  EXPECT_EQ(to.ratio(), 0.25);
  EXPECT_EQ(to.locationStr(), QStringLiteral("L/2"));
  EXPECT_EQ(to.notchLabel(), QStringLiteral("T9"));
  EXPECT_EQ(to.supportNumber(), 3);
  EXPECT_FALSE(to.locationAlong());
  EXPECT_TRUE(to.otherSide());
  EXPECT_TRUE(to.applyOnTop());
  EXPECT_EQ(to.segments(), 5);
  // Not copied.
  EXPECT_EQ(to.Ex(), 0.94);
  EXPECT_EQ(to.Fbx(), 0.6);
  EXPECT_EQ(to.Fcx(), 1.0);
  EXPECT_EQ(to.Ftx(), 1.0);
  EXPECT_TRUE(to.applyFbx());
  EXPECT_FALSE(to.isWallStud());
}

TEST_F(MemberNotchTest, FilesWriteWhatDiffersAndReadTheOlderLengthName) {
  VeskCompMemberNotchClass n(nullptr);
  n.setToApply(false);
  n.setNotchType(nt_Rectangle);
  n.setHAlignement(ha_Left);
  n.setUserLength(250);
  // The less-than sign, the ampersand and the quotes must be escaped in an XML attribute. The text
  // has to come back unchanged below.
  n.setLocationStr(QStringLiteral("a<b & \"c\""));
  n.setOtherSide(true);
  n.setSegments(3);
  n.setFcx(0.8);
  n.setApplyFtx(false);
  const auto a = Attributes(n);
  // Nine properties were changed, so nine attributes are expected. A tenth would mean that an
  // untouched property is being written.
  EXPECT_EQ(a.size(), 9);
  EXPECT_EQ(a.value(QStringLiteral("ToApply")), QStringLiteral("0"));
  EXPECT_EQ(a.value(QStringLiteral("NotchType")), QStringLiteral("nt_Rectangle"));
  EXPECT_EQ(a.value(QStringLiteral("HAlignement")), QStringLiteral("ha_Left"));
  EXPECT_EQ(a.value(QStringLiteral("UserLength")), QStringLiteral("250"));
  // True is written as -1 and false as 0. Each appears only against its default: ToApply starts
  // true and is written as 0, OtherSide starts false and is written as -1.
  EXPECT_EQ(a.value(QStringLiteral("OtherSide")), QStringLiteral("-1"));
  EXPECT_EQ(a.value(QStringLiteral("ApplyFtx")), QStringLiteral("0"));

  const auto read = ReadBack<VeskCompMemberNotchClass>(n);
  const auto copy = SnapshotCopy<VeskCompMemberNotchClass>(n, nullptr);
  // Both ways of copying must give the same notch, so a new property has to be added to the file
  // form and to the snapshot form.
  for (const VeskCompMemberNotchClass* c : {read.get(), copy.get()}) {
    // Stops the test on a null copy before the lines below dereference it.
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->toApply());
    EXPECT_EQ(c->notchType(), nt_Rectangle);
    EXPECT_EQ(c->HAlignement(), ha_Left);
    EXPECT_EQ(c->userLength(), 250);
    EXPECT_EQ(c->locationStr(), QStringLiteral("a<b & \"c\""));
    EXPECT_TRUE(c->otherSide());
    EXPECT_EQ(c->segments(), 3);
    EXPECT_EQ(c->Fcx(), 0.8);
    EXPECT_FALSE(c->applyFtx());
  }

  // Older files: "Length" is the user length, and is written back under
  // its own name.
  const auto old = FromXML<VeskCompMemberNotchClass>(
      QStringLiteral("<VeskCompMemberNotchClass Length=\"300\" "
                     "NotchLabel=\"ABCDEFGHIJ\"/>"));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->userLength(), 300);
  // The limit of eight characters holds for text read from a file too, not just for the setter.
  EXPECT_EQ(old->notchLabel(), QStringLiteral("ABCDEFGH")) << "cut to 8";
  const auto again = Attributes(*old);
  EXPECT_EQ(again.value(QStringLiteral("UserLength")), QStringLiteral("300"));
  EXPECT_FALSE(again.contains(QStringLiteral("Length")));

  // A snapshot record of the wrong size.
  VeskMemoryStream stream;
  n.SaveIt(stream);
  QByteArray bytes = stream.data();
  // Counts back from the end by the size of the save structure, which finds its first byte as long
  // as SaveIt writes that structure last.
  const int at = bytes.size() - int(sizeof(VeskCompMemberNotchSaveDataType));
  materials_test::ExpectDamagedRecordRaises(bytes, at, nullptr, QStringLiteral("VeskCompMemberNotchClass"));
}

}  // namespace member_notch_test
