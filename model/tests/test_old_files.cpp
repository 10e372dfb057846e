/*
 * Feeds short XML texts of older and newer versions to the model reader and checks the objects
 * that come out. The version number on the top element decides whether the file is read or
 * refused. Old element and attribute names have to land in the present properties.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "VeskCommonDataCollection.h"

// The module reader base translating older files into the real member,
// schedule and library classes.
namespace {

// The declared encoding matches the Utf16 conversion that the tests apply to the whole text.
const QString kHead = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n");

TEST(OldFilesTest, MembersOfAnOldLibraryGoToTheGroupOfTheirLocation) {
  RegisterModelTestClasses();
  const QString xml = kHead + QStringLiteral(
      "<VeskCommonDataCollectionClass VersionNumber=\"3010\">"
      "<VeskMemberClass Name=\"Rafter\" LocationType=\"lt_Roof\"/>"
      "<VeskMemberClass Name=\"Stud\" LocationType=\"lt_Wall\"/>"
      "</VeskCommonDataCollectionClass>");
  auto reader = ParseModelStream(Utf16(xml), &VeskMakeReader<VeskReadBaseModelClass>, nullptr, nullptr, nullptr,
                                 QString());
  // The caller owns the top object from here on, and the library pointer below is valid as long as
  // this owner lives.
  auto top = reader->TakeTopObject();
  auto* library = dynamic_cast<VeskCommonDataCollectionClass*>(top.get());
  ASSERT_TRUE(library);
  ASSERT_EQ(library->numberOfMembers(), 2);
  // The library's default group stands in for locations it has no group of.
  EXPECT_EQ(library->GetMember(1)->modelGroupName(), "Group");
  EXPECT_EQ(library->GetMember(2)->modelGroupName(), "Group");
  // The fix-up empties a version 3010 library of its members, so their groups have to be checked
  // before it.
  library->FixUpAfterLoad(QString(), nullptr, false, nullptr);
  EXPECT_EQ(library->numberOfMembers(), 0);
}

TEST(OldFilesTest, OldScheduleNamesAndCADAttributesReadIntoTheSchedule) {
  RegisterModelTestClasses();
  const QString xml = kHead + QStringLiteral(
      "<TestBeamModelClass VersionNumber=\"3001\">"
      "<VeskCompMemberScheduleClass Name=\"S\" SaveToDXF=\"0\" DXFFileName=\"beams\"/>"
      "</TestBeamModelClass>");
  auto model = ReadBack<TestBeamModelClass>(Utf16(xml));
  ASSERT_TRUE(model);
  ASSERT_EQ(model->numberOfMemberSchedules(), 1);
  // SaveToDXF and DXFFileName are the old names of these two properties.
  EXPECT_FALSE(model->GetMemberSchedule(1)->saveToCAD());
  EXPECT_EQ(model->GetMemberSchedule(1)->CADFileName(), "beams");
}

TEST(OldFilesTest, NewerModelFilesAreRefused) {
  RegisterModelTestClasses();
  // 3065 is one above the 3064 that the models write. The reader throws instead of returning the
  // part it could read.
  const QString xml = kHead + QStringLiteral(
      "<TestBeamModelClass VersionNumber=\"3065\"><TestBeamMemberClass MarkName=\"B1\"/></TestBeamModelClass>");
  EXPECT_THROW(ParseModelStream(Utf16(xml), &VeskMakeReader<VeskReadBaseModelClass>, nullptr, nullptr, nullptr,
                                QString()),
               EWrongVersionNumberException);
}

}  // namespace
