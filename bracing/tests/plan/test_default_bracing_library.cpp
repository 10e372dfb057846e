// The bracing library a new database folder starts with: what it holds, the
// source each entry names, its file round trip and the folders it leaves alone.
#include <gtest/gtest.h>

#include <vector>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "DefaultBracingLibrary.h"
#include "FolderInUse.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskExceptions.h"
#include "VeskModel.h"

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
  // The nominal bracing and the structural types of the data
  // (materials/data/bracing/bracing_types.csv), each naming its table and
  // row; every type starts at the floor's wall height, a sheet at the least
  // length its row allows, a brace at 45 degrees on that wall. The plywood
  // row of 6.0 kN/m is left out: its fixings could not be sourced here.
  const struct {
    const char* name;
    BracingVoidTypeSet kind;
    double capacity;
    const char* source;
    int minimum, initial;
  } bracings[] = {{"Nominal, lined one side", bvt_Playwood, 0.45, "Table 8.17 (a)", 450, 450},
                  {"Nominal, lined both sides", bvt_Playwood, 0.75, "Table 8.17 (b)", 450, 450},
                  {"Timber braces", bvt_DiagonalLeft, 0.8, "Table 8.18 (a)", 400, 2400},
                  {"Metal angle braces", bvt_DiagonalLeft, 0.8, "Table 8.18 (b)", 400, 2400},
                  {"Metal straps, tensioned", bvt_DiagonalDouble, 1.5, "Table 8.18 (c)", 400, 2400},
                  {"Structural plywood, 3.4 kN/m", bvt_Playwood, 3.4, "Table 8.18 (g)", 900, 900}};
  ASSERT_EQ(library->numberOfWallBracings(), 6);
  EXPECT_FALSE(library->GetWallBracingByName(QStringLiteral("Structural plywood, 6.0 kN/m")));
  for (const auto& b : bracings) {
    SCOPED_TRACE(b.name);
    const VeskBracingCommonWallBracingClass* t = library->GetWallBracingByName(QLatin1String(b.name));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->bracingVoidType(), b.kind);
    EXPECT_DOUBLE_EQ(t->bracingCapacity(), b.capacity);
    EXPECT_FALSE(t->axialCapacity());
    EXPECT_TRUE(t->notes().startsWith(QStringLiteral("AS 1684.2 ") + QLatin1String(b.source))) << t->notes().toStdString();
    EXPECT_EQ(t->heightInitial(), 2400);
    EXPECT_EQ(t->lengthMinimum(), b.minimum);
    EXPECT_EQ(t->lengthInitial(), b.initial);
    if (b.kind == bvt_Playwood) {
      EXPECT_EQ(t->lengthIncrement(), b.initial) << "sheets step by a whole sheet";
      EXPECT_TRUE(t->notes().contains(QStringLiteral("at least %1 long").arg(b.minimum)));
    }
  }
  // Each structural row names the fixings its rating assumes: the
  // plywood's nails and their spacing; the braces and straps how they are
  // fixed, their sizes and nails left to the row they name (not copied
  // here), which the note says to confirm. The nominal lining needs none.
  const struct {
    const char* name;
    std::vector<const char*> fixings;
  } fixed[] = {
      {"Structural plywood, 3.4 kN/m",
       {"30 x 2.8 mm galvanised flat-head nails", "50 mm centres to the plates", "150 mm to the sheet edges",
        "300 mm to the studs between"}},
      {"Timber braces", {"fixings: each brace let into the studs and nailed to every stud and to both plates",
                         "confirm them from the table"}},
      {"Metal angle braces", {"fixings: each angle let into the studs and nailed to every stud and to both plates",
                              "confirm them from the table"}},
      {"Metal straps, tensioned", {"fixings: each strap tensioned and nailed to every stud and to both plates",
                                   "nails and tensioner as the row gives them", "confirm them from the table"}},
  };
  for (const auto& f : fixed) {
    const QString notes = library->GetWallBracingByName(QLatin1String(f.name))->notes();
    for (const char* fixing : f.fixings)
      EXPECT_TRUE(notes.contains(QLatin1String(fixing))) << f.name << ": " << fixing << "\n" << notes.toStdString();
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
  EXPECT_EQ(group->GetFastener(1)->name(), QStringLiteral("Panel end tie-down"));
  for (int j = ft_J2; j <= ft_JD6; ++j) EXPECT_EQ(group->GetFastener(1)->Capacity(FastenerTypeSet(j)), 0);
  EXPECT_TRUE(group->description().contains(QStringLiteral("Not rated")));
}

TEST_F(DefaultBracingLibrary, ANewFolderGetsTheFileWhichReadsBackByteForByte) {
  EXPECT_EQ(CreateDefaultBracingLibraryFile(dir.path()), QStringList{QStringLiteral("VeskBracingCommonData.3dta")});
  const QByteArray first = ReadFileBytes(Path(QStringLiteral("VeskBracingCommonData.3dta")));
  auto read = LoadBracingCommonData(nullptr, dir.path(), nullptr, true);
  ASSERT_TRUE(read->loaded());
  EXPECT_EQ(read->numberOfWallBracings(), 6);
  // The rows' fixings come back with their notes.
  for (const char* name : {"Timber braces", "Metal angle braces", "Metal straps, tensioned"})
    EXPECT_TRUE(read->GetWallBracingByName(QLatin1String(name))->notes().contains(QStringLiteral("fixings: "))) << name;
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

// A job made over a new database folder takes its plywood row from the
// file the first start wrote. A 6000 mm east-west wall 2400 high (the
// rating's 2700 or less: taken whole) with two Table 8.18 (g) panels 1200
// and 900 long: 3.4 x 1.2 = 4.08 kN and 3.4 x 0.9 = 3.06 kN, 7.14 kN in the
// floor's sum. 8 kN needed east-west is short by 0.86 kN; 7 kN is met with
// 0.14 kN to spare. A panel 600 long is shorter than its row allows and is
// told.
TEST_F(DefaultBracingLibrary, PlywoodPanelsOfANewDatabaseBraceTheirFloorByHand) {
  ASSERT_FALSE(CreateDefaultBracingLibraryFile(dir.path()).isEmpty());
  QTemporaryDir jobs;
  std::unique_ptr<VeskModelClass> job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"),
                                                    FolderWithSeparator(jobs.path()), Folder());
  auto* plan = dynamic_cast<VeskBracingModelClass*>(job->bracingModel());
  ASSERT_TRUE(plan && plan->bracingLibrary() && plan->bracingLibrary()->loaded());
  VeskBracingCommonWallBracingClass* g = plan->bracingLibrary()->GetWallBracingByName(QStringLiteral("Structural plywood, 3.4 kN/m"));
  ASSERT_TRUE(g);
  VeskBracingFloorDataClass* floor = plan->CreateAndAddFloorData();
  floor->setName(QStringLiteral("Ground"));
  VeskBracingWallDataClass* wall = plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {6000, 0, 0}), nullptr);
  ASSERT_TRUE(wall);
  const auto panel = [&](VeskBracingCommonWallBracingClass* type, std::int32_t at, std::int32_t length) {
    VeskBracingWallBracingClass* p = wall->CreateAndAddWallBracing();
    p->setCommonVoid(type);
    p->setPositionX(at);
    p->setLength(length);
    p->setHeight(2400);
    p->setFullHeight(true);
    // The library's one tie-down, as the panels must name one.
    VeskBracingFastenerGroupClass* tieDown = plan->bracingLibrary()->GetFastenerGroup(1);
    p->setFastenerGroup(tieDown);
    p->setFastener(tieDown->GetFastener(1));
    return p;
  };
  VeskBracingWallBracingClass* pg = panel(g, 100, 1200);
  VeskBracingWallBracingClass* ph = panel(g, 3000, 900);
  EXPECT_NEAR(pg->rating(), 4.08, 1e-9);
  EXPECT_NEAR(ph->rating(), 3.06, 1e-9);
  EXPECT_NEAR(wall->totalRating(), 7.14, 1e-9);
  for (const auto& [needed, short_] : {std::pair{8.0, 0.86}, std::pair{7.0, -0.14}}) {
    floor->setBracingRequiredEW(needed);
    floor->Calculate(nullptr);
    EXPECT_NEAR(floor->forceRequiredEW(), short_, 1e-9) << needed;
    EXPECT_TRUE(std::isfinite(floor->forceRequiredNS()));
  }
  QStringList errors;
  EXPECT_TRUE(ph->Validate(&errors));
  ph->setLength(600);
  EXPECT_FALSE(ph->Validate(&errors));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors.first().endsWith(QStringLiteral("is shorter than its type Structural plywood, 3.4 kN/m allows: "
                                                     "Length should be >= 900 mm")))
      << errors.first().toStdString();
}

}  // namespace
