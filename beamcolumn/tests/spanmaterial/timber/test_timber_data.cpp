// The timber choice of an element: names, links and what it stores.
#include "BeamColumnTestSupport.h"
#include "TimberData.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace {

// Takes a timber choice through linking to the library, saving, comparing, checking and building
// its size texts. Tests put names straight into timberData and, where links matter, call FixUp
// before asserting, since that is the step that matches the names against the job's materials. The
// fixture owns the job and registers the classes before each test. Choices are locals holding a
// pointer to that job, so they are gone before it is.
class TimberDataTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  TestCompJobClass job;
};

TEST_F(TimberDataTest, AMaterialNoLongerInTheLibraryRecordsEveryPartAndKeepsItsNames) {
  job.AddTimber(QStringLiteral("Radiata"), SST);
  TimberDataClass choice(&job);
  // The job holds only Radiata, so FixUp finds no match for this name and has to fill the
  // missing-data record instead.
  choice.timberData.TimberMaterialName.Assign(QStringLiteral("Old species"));
  choice.timberData.TimberGradeName.Assign(QStringLiteral("F17"));
  choice.timberData.DepthDimensionName.Assign(QStringLiteral("90"));
  choice.FixUp();
  const MaterialDataSetClass& missing = *choice.missingData();
  EXPECT_EQ(missing.materialName(), QStringLiteral("Old species"));
  EXPECT_EQ(missing.gradeName(), QStringLiteral("F17"));
  EXPECT_EQ(missing.depthDimensionName(), QStringLiteral("90"));
  // Width and code were never assigned; the record gives parts without a name this placeholder
  // text.
  EXPECT_EQ(missing.widthDimensionName(), QStringLiteral("not defined"));
  EXPECT_EQ(missing.materialCodeName(), QStringLiteral("not defined"));

  choice.StoreSaveData();
  auto read = ReadBack<TimberDataClass>(choice);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->timberData.TimberMaterialName.ToString(), QStringLiteral("Old species"));
  EXPECT_EQ(read->timberData.DepthDimensionName.ToString(), QStringLiteral("90"));
  // The placeholder belongs to the missing-data record only: the unset width leaves no attribute
  // in the saved data.
  EXPECT_FALSE(Attributes(*read).contains(QStringLiteral("WidthDimensionName")));
}

TEST_F(TimberDataTest, StructuralApplicationReadsAsAtLeastOneAndIsWrittenWhenNotOne) {
  TimberDataClass choice(&job);
  EXPECT_EQ(choice.structuralApplication(), 1);
  // The stored value starts at 0 and is written as such, although the getter above already reports
  // 1.
  EXPECT_EQ(Attributes(choice).value(QStringLiteral("StructuralApplication")), QStringLiteral("0"));
  choice.timberData.StructuralApplication = 1;
  // A stored 1 is the value that is left out, as are names that are empty.
  EXPECT_FALSE(Attributes(choice).contains(QStringLiteral("StructuralApplication")));
  EXPECT_FALSE(Attributes(choice).contains(QStringLiteral("TimberMaterialName")));
  // Pins the size of the save record, so a change to its fields that alters the layout fails here.
  EXPECT_EQ(sizeof(TimberDataSaveDataType), 1304u);
}

TEST_F(TimberDataTest, ManufacturedChoicesCompareTheirCodesAndLinkWithoutGradeOrSizes) {
  // Both codes belong to one material, so the comparisons below can differ only through the code.
  TimberMaterialClass* webbed = job.AddTimber(QStringLiteral("Webbed"), MIB);
  webbed->CreateAndAddIBeamCode()->setName(QStringLiteral("W240"));
  webbed->CreateAndAddIBeamCode()->setName(QStringLiteral("W300"));
  TimberDataClass a(&job), b(&job);
  // The first entry is spelled out as std::pair because the list's element type is deduced from
  // it; the second, a bare brace list, could not supply one.
  for (auto [choice, code] : {std::pair{&a, "W240"}, {&b, "W300"}}) {
    choice->timberData.TimberMaterialName.Assign(QStringLiteral("Webbed"));
    choice->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    choice->timberData.ManufacturedCodeName.Assign(QLatin1String(code));
    choice->FixUp();
    EXPECT_FALSE(choice->hasMissingData());
    // F17 was assigned just above, so it is FixUp that empties the grade.
    EXPECT_TRUE(choice->timberData.TimberGradeName.ToString().isEmpty()) << "products have no grade";
  }
  EXPECT_FALSE(a.HasSameMaterial(b));
  b.timberData.ManufacturedCodeName.Assign(QStringLiteral("W240"));
  // Links b again after the name change, so that both choices point to W240 when compared.
  b.FixUp();
  EXPECT_TRUE(a.HasSameMaterial(b));
}

}  // namespace

namespace {

TEST_F(TimberDataTest, ChecksNameTheFirstMissingPartOfTheChoice) {
  job.AddTimber(QStringLiteral("Radiata"), SST);
  job.AddTimber(QStringLiteral("Poles"), RT);
  job.AddTimber(QStringLiteral("Joists"), MIB);
  // Rows leave out one or more parts, and the message shows which is reported first. Sawn timber
  // is checked for grade, depth, then width; Poles for both diameters before the grade, so the row
  // lacking grade and left diameter names the diameter. Joists need only a code, whatever sizes
  // are given. An empty message means the choice is complete.
  const struct {
    const char* material;
    const char* grade;
    const char* depth;
    const char* width;
    const char* message;
  } cases[] = {
      {"", "F17", "90", "45", "No timber has been selected."},
      {"Radiata", "", "90", "45", "No grade for 'Radiata' has been selected."},
      {"Radiata", "F17", "", "45", "No depth for 'Radiata' has been selected."},
      {"Radiata", "F17", "90", "", "No width for 'Radiata' has been selected."},
      {"Radiata", "F17", "90", "45", ""},
      {"Poles", "", "", "45", "No left end diameter for 'Poles' has been selected."},
      {"Poles", "", "90", "", "No right end diameter for 'Poles' has been selected."},
      {"Poles", "", "90", "45", "No grade for 'Poles' has been selected."},
      {"Joists", "F17", "90", "45", "No size code for 'Joists' has been selected."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TimberDataClass choice(&job);
    choice.timberData.TimberMaterialName.Assign(QLatin1String(c.material));
    choice.timberData.TimberGradeName.Assign(QLatin1String(c.grade));
    choice.timberData.DepthDimensionName.Assign(QLatin1String(c.depth));
    choice.timberData.WidthDimensionName.Assign(QLatin1String(c.width));
    choice.FixUp();
    EXPECT_EQ(choice.GetValidationText(), QLatin1String(c.message));
    // Messages pile up in a shared list; without clearing it, the count of 1 below would include
    // those of earlier rows.
    VeskHeadlessMessages().clear();
    EXPECT_EQ(choice.Validate(nullptr, nullptr, QStringLiteral("Member B1 - "), true), QLatin1String(c.message).isEmpty());
    // The first character is the terminator for the complete row, which has no message to look up.
    if (*c.message) {
      ASSERT_EQ(VeskHeadlessMessages().count(), 1);
      EXPECT_EQ(VeskHeadlessMessages().records().first().Text, QStringLiteral("Member B1 - ") + QLatin1String(c.message));
    }
  }
}

}  // namespace

namespace {

TEST_F(TimberDataTest, SizeTextsUseARecordAsGivenOrFillAnEmptyOneFromTheChoice) {
  TimberMaterialClass* m = job.AddTimber(QStringLiteral("Radiata"), SST);
  // Drops the material's own size formats, so the texts below follow the plain depth x width form.
  m->ClearSizeFormatLists();
  TimberDataClass choice(&job);
  choice.timberData.TimberMaterialName.Assign(QStringLiteral("Radiata"));
  choice.timberData.TimberGradeName.Assign(QStringLiteral("F17"));
  choice.timberData.DepthDimensionName.Assign(QStringLiteral("90"));
  choice.timberData.WidthDimensionName.Assign(QStringLiteral("45"));
  choice.FixUp();
  SpanScheduleDataRecord empty;
  // Only the count is set; the sizes, grade and material in the texts come from the choice.
  empty.NumOf = 2;
  EXPECT_EQ(choice.GetSizeString(empty), QStringLiteral("2/90x45 F17 Radiata"));
  EXPECT_EQ(choice.GetSizeOnlyString(empty), QStringLiteral("2/90x45"));
  SpanScheduleDataRecord given;
  given.Material = QStringLiteral("Other");
  given.Grade = QStringLiteral("MGP10");
  given.SectDepth = QStringLiteral("140");
  given.SectWidth = QStringLiteral("35");
  // Nothing of Radiata shows through a filled record, and with NumOf left untouched the text has
  // no count in front.
  EXPECT_EQ(choice.GetSizeString(given), QStringLiteral("140x35 MGP10 Other"));
}

}  // namespace
