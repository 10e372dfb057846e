// The bracing library a new database folder starts with: what it holds, the
// source each entry names, its file round trip and the folders it leaves alone.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "DefaultBracingLibrary.h"
#include "FolderInUse.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskExceptions.h"

using namespace bracing_test;

namespace {

class DefaultBracingLibrary : public BracingFolderTest {};

TEST_F(DefaultBracingLibrary, HoldsSourcedDefinitionsBracingTypesDoorsAndATieDown) {
  auto library = BuildDefaultBracingLibrary(nullptr);
  // Stud walls: brick 110 + cavity 40 + studs and 10 plasterboard, or the
  // studs lined both sides.
  const struct {
    const char* name;
    int out, gap, in;
  } definitions[] = {{"External brick veneer, 90 stud", 110, 40, 100},
                     {"External brick veneer, 70 stud", 110, 40, 80},
                     {"Internal, 90 stud", 0, 0, 110},
                     {"Internal, 70 stud", 0, 0, 90}};
  ASSERT_EQ(library->numberOfWallDefinitions(), 4);
  for (const auto& d : definitions) {
    SCOPED_TRACE(d.name);
    const VeskBracingWallDefinitionClass* w = library->GetWallDefinitionByName(QLatin1String(d.name));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->outThickness(), d.out);
    EXPECT_EQ(w->gapThickness(), d.gap);
    EXPECT_EQ(w->inThickness(), d.in);
    EXPECT_TRUE(w->notes().contains(QStringLiteral("plasterboard")));
  }
  // The nominal bracing and the structural types, each naming its table and
  // row; every type starts at the floor's wall height.
  const struct {
    const char* name;
    BracingVoidTypeSet kind;
    double capacity;
    const char* source;
  } bracings[] = {{"Nominal, lined one side", bvt_Playwood, 0.45, "Table 8.17 (a)"},
                  {"Nominal, lined both sides", bvt_Playwood, 0.75, "Table 8.17 (b)"},
                  {"Timber braces", bvt_DiagonalLeft, 0.8, "Table 8.18 (a)"},
                  {"Metal angle braces", bvt_DiagonalLeft, 0.8, "Table 8.18 (b)"},
                  {"Metal straps, tensioned", bvt_DiagonalDouble, 1.5, "Table 8.18 (c)"}};
  ASSERT_EQ(library->numberOfWallBracings(), 5);
  for (const auto& b : bracings) {
    SCOPED_TRACE(b.name);
    const VeskBracingCommonWallBracingClass* t = library->GetWallBracingByName(QLatin1String(b.name));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->bracingVoidType(), b.kind);
    EXPECT_DOUBLE_EQ(t->bracingCapacity(), b.capacity);
    EXPECT_FALSE(t->axialCapacity());
    EXPECT_TRUE(t->notes().startsWith(QStringLiteral("AS 1684.2 ") + QLatin1String(b.source))) << t->notes().toStdString();
    EXPECT_EQ(t->heightInitial(), 2400);
  }
  // Doors of the standard 2040 leaf.
  ASSERT_EQ(library->numberOfWallOpenings(), 4);
  for (int i = 1; i <= 4; ++i) {
    const VeskBracingCommonWallOpeningClass* door = library->GetWallOpening(i);
    EXPECT_EQ(door->bracingVoidType(), bvt_Door);
    EXPECT_EQ(door->heightInitial(), 2040);
    EXPECT_TRUE(door->notes().contains(QStringLiteral("AS 2688")));
  }
  EXPECT_EQ(library->GetWallOpeningByName(QStringLiteral("Door 820"))->lengthInitial(), 820);
  // One tie-down the panels can name; it claims no capacity.
  ASSERT_EQ(library->numberOfFastenerGroups(), 1);
  const VeskBracingFastenerGroupClass* group = library->GetFastenerGroup(1);
  ASSERT_EQ(group->numberOfFasteners(), 1);
  for (int j = ft_J2; j <= ft_JD6; ++j) EXPECT_EQ(group->GetFastener(1)->Capacity(FastenerTypeSet(j)), 0);
  EXPECT_TRUE(group->description().contains(QStringLiteral("Not rated")));
}

TEST_F(DefaultBracingLibrary, ANewFolderGetsTheFileWhichReadsBackByteForByte) {
  EXPECT_EQ(CreateDefaultBracingLibraryFile(dir.path()), QStringList{QStringLiteral("VeskBracingCommonData.3dta")});
  const QByteArray first = ReadFileBytes(Path(QStringLiteral("VeskBracingCommonData.3dta")));
  auto read = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
  ASSERT_TRUE(read->loaded());
  EXPECT_EQ(read->numberOfWallBracings(), 5);
  read->FixUp();
  EXPECT_TRUE(read->SaveToBytes() == first);
  EXPECT_TRUE(RecordedMessages().isEmpty());
  // A second start writes nothing.
  EXPECT_EQ(CreateDefaultBracingLibraryFile(dir.path()), QStringList());
}

TEST_F(DefaultBracingLibrary, AFolderWithItsOwnOrOlderLibraryIsLeftAlone) {
  ExpectFoldersInUseLeftAlone({"VeskBracingCommonData.3dta", "FASTENERS.DTA", "voidinitialdata.vid"},
                              CreateDefaultBracingLibraryFile);
}

}  // namespace
