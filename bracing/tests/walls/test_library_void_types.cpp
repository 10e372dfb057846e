// Bracing panel and opening types of the library, and the void data set.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskBracingCommonVoid.h"
#include "VoidDataSet.h"

using namespace bracing_test;

TEST(LibraryVoidTypes, DefaultsOfASheetAndADiagonalPanelType) {
  RegisterBracingTestClasses();
  // A sheet starts at the least length of nominal bracing (AS 1684.2 Table
  // 8.17, 450) and steps by it; a brace or strap at 45 degrees on the 2400
  // wall (2400 long; at 450 it stood at atan(2400 / 450) = 79 degrees), a
  // timber lining at 450.
  struct Case {
    BracingVoidTypeSet kind;
    std::int32_t lengthIncrement;  // sheets step by their initial length
    std::int32_t lengthInitial, lengthMinimum;
  };
  for (const Case& c : {Case{bvt_Playwood, 450, 450, 450}, Case{bvt_DiagonalLeft, 100, 2400, 400},
                        Case{bvt_DiagonalRight, 100, 2400, 400}, Case{bvt_DiagonalDouble, 100, 2400, 400},
                        Case{bvt_DiagonalTimberWallLining, 100, 450, 400}}) {
    SCOPED_TRACE(int(c.kind));
    // A new object for each kind, so no value can be left over from the kind before it.
    VeskBracingCommonWallBracingClass type(nullptr);
    type.setBracingVoidType(c.kind);
    type.SetDefaults(c.kind);
    EXPECT_EQ(type.lengthMinimum(), c.lengthMinimum);
    // From here on the expected values are the same for all five kinds; only the minimum length,
    // initial length and length step depend on the kind.
    EXPECT_EQ(type.lengthMaximum(), 6000);
    EXPECT_EQ(type.lengthInitial(), c.lengthInitial);
    EXPECT_EQ(type.lengthIncrement(), c.lengthIncrement);
    EXPECT_EQ(type.heightMinimum(), 400);
    EXPECT_EQ(type.heightMaximum(), 3000);
    // Plate to plate at the floor's default wall height; no rating until
    // the user enters the system's: a new type braces nothing.
    EXPECT_EQ(type.heightInitial(), 2400);
    EXPECT_EQ(type.heightIncrement(), 100);
    EXPECT_EQ(type.fastenerSpacing(), 1200);
    EXPECT_DOUBLE_EQ(type.bracingCapacity(), 0);
  }
}

TEST(LibraryVoidTypes, PanelTypesWriteTheirFieldsAlwaysInTheirOwnBooleanForms) {
  RegisterBracingTestClasses();
  VeskBracingCommonWallBracingClass type(nullptr);
  // SetDefaults has not been called, so these are the values a new object starts with. Zeros are
  // written too, as LengthMaximum shows; an opening type leaves out what equals its default.
  VeskXMLAttributes fresh = AttributesOf(type);
  EXPECT_EQ(fresh.Value(QStringLiteral("FrontPosition")), QStringLiteral("False"));
  EXPECT_EQ(fresh.Value(QStringLiteral("AxialCapacity")), QStringLiteral("0"));
  EXPECT_EQ(fresh.Value(QStringLiteral("BracingCapacity")), QStringLiteral("0"));
  EXPECT_EQ(fresh.Value(QStringLiteral("LengthMaximum")), QStringLiteral("0"));
  // The kind a new panel type has before one is chosen. It is written by its enumerator name, not
  // as a number.
  EXPECT_EQ(fresh.Value(QStringLiteral("BracingVoidType")), QStringLiteral("bvt_DiagonalLeft"));
  EXPECT_TRUE(fresh.Value(QStringLiteral("Color")).isEmpty());  // the default colour
  EXPECT_TRUE(fresh.Value(QStringLiteral("Import")).isEmpty());
  type.setFrontPosition(true);
  type.setAxialCapacity(true);
  type.setBracingCapacity(3.4);
  VeskXMLAttributes set = AttributesOf(type);
  EXPECT_EQ(set.Value(QStringLiteral("FrontPosition")), QStringLiteral("True"));
  // The two flags are written differently: FrontPosition as the words True and False,
  // AxialCapacity as -1 and 0. Files depend on each keeping its own form.
  EXPECT_EQ(set.Value(QStringLiteral("AxialCapacity")), QStringLiteral("-1"));
  EXPECT_EQ(set.Value(QStringLiteral("BracingCapacity")), QStringLiteral("3.4"));
  // Either form reads, any non-zero number is true.
  for (const char* text : {"True", "-1", "2", "true"}) {
    VeskBracingCommonWallBracingClass read(nullptr);
    // Both attributes get the same text, so each flag has to accept the other's form as well as
    // its own. The lower-case attribute name shows that case does not matter there either.
    read.RestoreAttribute(QStringLiteral("frontposition"), QLatin1String(text));
    read.RestoreAttribute(QStringLiteral("AxialCapacity"), QLatin1String(text));
    EXPECT_TRUE(read.frontPosition()) << text;
    EXPECT_TRUE(read.axialCapacity()) << text;
  }
}

TEST(LibraryVoidTypes, AnOpeningTypeWritesOnlyWhatDiffersFromItsDefaults) {
  RegisterBracingTestClasses();
  VeskBracingCommonWallOpeningClass door(nullptr);
  door.setBracingVoidType(bvt_Door);
  door.SetDefaults(bvt_Door);
  VeskXMLAttributes fresh = AttributesOf(door);
  // An attribute that was not written reads back as an empty value, which is how its absence is
  // tested.
  for (const char* name : {"FoldCount", "HasCavity", "LeftCavity"})
    EXPECT_TRUE(fresh.Value(QLatin1String(name)).isEmpty()) << name;
  // Each of the three values differs from its default, so all of them are written. LeftCavity is
  // true by default, which is why its False has to appear in the file.
  door.setHasCavity(true);
  door.setLeftCavity(false);
  door.setFoldCount(2);
  VeskXMLAttributes set = AttributesOf(door);
  EXPECT_EQ(set.Value(QStringLiteral("HasCavity")), QStringLiteral("True"));
  EXPECT_EQ(set.Value(QStringLiteral("LeftCavity")), QStringLiteral("False"));
  EXPECT_EQ(set.Value(QStringLiteral("FoldCount")), QStringLiteral("2"));
  VeskBracingCommonWallOpeningClass read(nullptr);
  // The reading object gets no SetDefaults call, so its kind and cavity settings come from the
  // written attributes alone.
  for (const auto& [name, value] : set.items()) read.RestoreAttribute(name, value);
  EXPECT_TRUE(read.hasCavity());
  EXPECT_FALSE(read.leftCavity());
  EXPECT_EQ(read.foldCount(), 2);
  EXPECT_EQ(read.bracingVoidType(), bvt_Door);
}

TEST(LibraryVoidTypes, SettersMarkOnlyRealChangesAndPasteCopiesEveryField) {
  RegisterBracingTestClasses();
  VeskBracingCommonWallBracingClass type(nullptr);
  type.setBracingCapacity(1.5);
  type.ReSetModified();
  // The difference of 5e-7 is within the setter's tolerance, so it is not a change and the flag
  // cleared just above stays clear.
  type.setBracingCapacity(1.5000005);
  EXPECT_FALSE(type.modified());
  type.setImagePath(QString(300, QLatin1Char('x')));
  EXPECT_TRUE(type.modified());
  // The path is cut to 255 characters without an error; the last 45 of the 300 are lost.
  EXPECT_EQ(type.imagePath().size(), 255);
  type.setBracingVoidType(bvt_DiagonalDouble);
  type.SetDefaults(bvt_DiagonalDouble);
  // Set after SetDefaults, because a type fresh from its defaults has a capacity of 0.
  type.setBracingCapacity(0.8);
  type.setNotes(QStringLiteral("M12 rods"));
  type.setImport(true);
  VeskBracingCommonWallBracingClass copy(nullptr);
  type.PastePropertiesTo(&copy, true);
  EXPECT_EQ(copy.bracingVoidType(), bvt_DiagonalDouble);
  EXPECT_EQ(copy.lengthMaximum(), 6000);
  EXPECT_EQ(copy.notes(), QStringLiteral("M12 rods"));
  EXPECT_DOUBLE_EQ(copy.bracingCapacity(), 0.8);
  // The import mark is the exception: it was set on the source but does not travel with the paste.
  EXPECT_FALSE(copy.import());
  EXPECT_EQ(copy.typeString(), QStringLiteral("Diagonal double bracing"));
}

TEST(VoidDataSets, KindsDecideWhatIsSetAndWhatIsTheSame) {
  RegisterBracingTestClasses();
  VoidDataSetClass a(nullptr), b(nullptr);
  // Two empty labels are not the same, so unlabelled items do not match one another. For the type
  // name, two empty values do match.
  EXPECT_FALSE(a.IsSameAs(b, vds_VoidLabel));
  EXPECT_TRUE(a.IsSameAs(b, vds_CommonVoid));
  a.setFastenerName(QStringLiteral("f1"));
  EXPECT_TRUE(a.IsSetFor(vds_Fastener));
  EXPECT_FALSE(a.IsSetFor(vds_CommonVoid));
  // A name against an empty one differs; once both are filled in, f1 and F1 are the same because
  // case is ignored.
  EXPECT_FALSE(a.IsSameAs(b, vds_Fastener));
  b.setFastenerName(QStringLiteral("F1"));
  EXPECT_TRUE(a.IsSameAs(b, vds_Fastener));
  a.setCommonVoidName(QStringLiteral("Sheet"));
  // Each kind compares its own field: the fasteners still match, but "Sheet" against an empty type
  // name does not.
  EXPECT_FALSE(a.IsSameAs(b, vds_CommonVoid));
  a.PastePropertiesTo(&b, true);
  EXPECT_EQ(b.commonVoidName(), QStringLiteral("Sheet"));
  // Although b was changed by its own setter earlier, it ends up unmodified after the paste, so
  // pasting does not count as an edit of the target.
  EXPECT_FALSE(b.modified());
}
