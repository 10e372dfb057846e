// Size texts of timber choices in schedules and reports.
#include "BeamColumnTestSupport.h"
#include "MaterialSizeFormat.h"
#include "TimberScheduleText.h"

using namespace beamcolumn_test;

namespace {

// Builds the size texts in two steps: a schedule record is filled from a material and plain
// strings, then formatted with that material. The format codes of the material decide the full
// text, while the size-only text ignores them. Tests give the material its codes first, since the
// formatting reads them.
class TimberScheduleTextTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  // A material whose display format is the given applied codes.
  TimberMaterialClass* Material(TimberType type, QStringList codes) {
    TimberMaterialClass* m = job.AddTimber(QStringLiteral("MGP Pine"), type);
    // Removes whatever formats the material starts with, so an empty list of codes really means no
    // display format.
    m->ClearSizeFormatLists();
    for (const QString& code : codes) {
      MaterialSizeFormatClass* f = m->CreateAndAddMaterialSizeFormat();
      f->setCode(code);
      f->setApply(true);
    }
    return m;
  }
  TestCompJobClass job;
};

// Without a format, the count is put in front only above 1, and round timber shows no count even
// for 2. A manufactured code replaces the size. With a format, the parts are joined by spaces, and
// only the first <SIZE> is replaced, count included; the second stays as plain text.
TEST_F(TimberScheduleTextTest, SizeTextsWithAndWithoutADisplayFormat) {
  const struct {
    TimberType type;
    QStringList format;
    const char* grade;
    const char* code;
    int numOf;
    const char* size;
    const char* sizeOnly;
  } cases[] = {
      {SST, {}, "MGP10", "", 1, "90x45 MGP10 MGP Pine", "90x45"},
      {SST, {}, "MGP10", "", 2, "2/90x45 MGP10 MGP Pine", "2/90x45"},
      {SST, {}, "mgp pine", "", 1, "90x45 mgp pine", "90x45"},  // grade reads as the material
      {RT, {}, "F8", "", 2, "90-45 F8 MGP Pine", "90-45"},
      {MIB, {}, "", "HJ240", 2, "2/HJ240 MGP Pine", "2/HJ240"},
      {SST, {"<DEPTH>", "x", "<WIDTH>", "<GRADE>"}, "MGP10", "", 1, "90 x 45 MGP10", "90x45"},
      {SST, {"<SIZE>", "<SIZE>", "<MATERIAL_NAME>"}, "MGP10", "", 3, "3/90x45 <SIZE> MGP Pine", "3/90x45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    TimberMaterialClass* m = Material(c.type, c.format);
    SpanScheduleDataRecord record;
    record.NumOf = c.numOf;
    FillTimberScheduleRecord(record, m, QLatin1String(c.grade), QLatin1String(c.code), QStringLiteral("90"),
                             QStringLiteral("45"));
    EXPECT_EQ(record.Material, QStringLiteral("MGP Pine"));
    EXPECT_EQ(TimberSizeString(record, *m), QLatin1String(c.size));
    EXPECT_EQ(TimberSizeOnlyString(record, *m), QLatin1String(c.sizeOnly));
  }
}

TEST_F(TimberScheduleTextTest, ARecordIsFilledOnlyWithAMaterialAndWithBothSizes) {
  SpanScheduleDataRecord record;
  record.Material = QStringLiteral("kept");
  // Without a material the function leaves the record untouched, so the earlier text remains.
  FillTimberScheduleRecord(record, nullptr, QStringLiteral("F8"), QString(), QStringLiteral("90"), QStringLiteral("45"));
  EXPECT_EQ(record.Material, QStringLiteral("kept"));

  TimberMaterialClass* m = Material(SST, {});
  // With the width empty no combined size is made, but the depth and grade are still filled in.
  FillTimberScheduleRecord(record, m, QStringLiteral("F8"), QString(), QStringLiteral("90"), QString());
  EXPECT_TRUE(record.Size.isEmpty());
  EXPECT_EQ(record.SectDepth, QStringLiteral("90"));
  EXPECT_EQ(record.Grade, QStringLiteral("F8"));
}

}  // namespace
