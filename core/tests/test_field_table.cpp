#include <gtest/gtest.h>

#include <cstring>

#include "QtPrinters.h"
#include "VeskCutText.h"
#include "VeskExceptions.h"
#include "VeskFieldTable.h"
#include "VeskXMLWriter.h"

namespace {

enum TestRegionSet : std::uint8_t { trg_A1, trg_A2, trg_B };
std::span<const char* const> VeskEnumNames(TestRegionSet) {
  static const char* const names[] = {"trg_A1", "trg_A2", "trg_B"};
  return names;
}

#define VESK_FIELDS_TestSettings(X)                                   \
  X(bool, ShowMap, false, "ShowMap", Always)                          \
  X(double, Height, 6000.0, "Height", IfChanged)                      \
  X(std::int32_t, Copies, 1, "Copies", IfChanged)                     \
  X(TestRegionSet, Region, trg_A2, "RegionType", IfChanged)           \
  X(str25, Title, str25(QStringLiteral("Wind")), "Title", Always)     \
  X(VeskLinesText<100>, Notes, {}, "Notes", IfChanged)                \
  X(std::int32_t, RunCount, 0, "RunCount", Never)
VESK_RECORD(TestSettingsSaveDataType, VESK_FIELDS_TestSettings)

QStringList Names(const VeskXMLAttributes& a) {
  QStringList n;
  for (const auto& [k, v] : a.items()) n << k;
  return n;
}

TEST(FieldTableTest, DefaultsComeFromTheList) {
  TestSettingsSaveDataType r;
  EXPECT_FALSE(r.ShowMap);
  EXPECT_DOUBLE_EQ(r.Height, 6000.0);
  EXPECT_EQ(r.Region, trg_A2);
  EXPECT_EQ(r.Title.ToString(), QStringLiteral("Wind"));
  const VeskFieldTable& t = TestSettingsSaveDataTypeFields();
  EXPECT_EQ(t.fields().size(), 7u);
  EXPECT_EQ(t.CountWithRule(VeskWriteRule::Always), 2);
  EXPECT_EQ(t.CountWithRule(VeskWriteRule::Never), 1);
}

TEST(FieldTableTest, FreshRecordWritesOnlyTheAlwaysFieldsInOrder) {
  TestSettingsSaveDataType r;
  VeskXMLAttributes a;
  TestSettingsSaveDataTypeFields().SaveAttributes(&r, a);
  EXPECT_EQ(Names(a), QStringList({"ShowMap", "Title"}));
  EXPECT_EQ(a.Value(QStringLiteral("ShowMap")), QStringLiteral("0"));
}

TEST(FieldTableTest, ChangedFieldsAreWrittenAndReadBack) {
  TestSettingsSaveDataType r;
  r.Height = 6000.0000005;  // within 1e-6: still the default
  r.Copies = 3;
  r.Region = trg_B;
  r.Title = QStringLiteral("A & B");
  r.Notes = QStringLiteral("one\r\ntwo");
  r.RunCount = 9;
  VeskXMLAttributes a;
  const VeskFieldTable& t = TestSettingsSaveDataTypeFields();
  t.SaveAttributes(&r, a);
  EXPECT_EQ(Names(a), QStringList({"ShowMap", "Copies", "RegionType", "Title", "Notes"}));
  EXPECT_EQ(a.Value(QStringLiteral("RegionType")), QStringLiteral("trg_B"));
  EXPECT_EQ(a.Value(QStringLiteral("Title")), QStringLiteral("A ^1^ B"));

  TestSettingsSaveDataType back;
  for (const auto& [n, v] : a.items()) EXPECT_TRUE(t.RestoreAttribute(&back, n.toLower(), v)) << n.toStdString();
  EXPECT_EQ(back.Copies, 3);
  EXPECT_EQ(back.Region, trg_B);
  EXPECT_EQ(back.Title.ToString(), QStringLiteral("A & B"));
  EXPECT_EQ(back.Notes.ToString(), QStringLiteral("one\r\ntwo"));
  EXPECT_EQ(back.RunCount, 0);  // never in files
  EXPECT_FALSE(t.RestoreAttribute(&back, QStringLiteral("RunCount"), QStringLiteral("4")));
  EXPECT_FALSE(t.RestoreAttribute(&back, QStringLiteral("Unknown"), QStringLiteral("4")));
}

TEST(FieldTableTest, BadValuesAndUnknownEnumerators) {
  const VeskFieldTable& t = TestSettingsSaveDataTypeFields();
  TestSettingsSaveDataType r;
  EXPECT_TRUE(t.RestoreAttribute(&r, QStringLiteral("RegionType"), QStringLiteral("TRG_a1")));
  EXPECT_EQ(r.Region, trg_A1);
  EXPECT_TRUE(t.RestoreAttribute(&r, QStringLiteral("RegionType"), QStringLiteral("nowhere")));
  EXPECT_EQ(r.Region, trg_A1);
  EXPECT_THROW(t.RestoreAttribute(&r, QStringLiteral("Copies"), QStringLiteral("x")), EConvertError);
  r.recordSize = 77;
  r.Copies = 5;
  t.ResetToDefaults(&r);
  EXPECT_EQ(r.Copies, 1);
  EXPECT_EQ(r.recordSize, 77);
}

// The default bytes' padding reads zero, so records reset from them write
// the same snapshot bytes in every process.
TEST(FieldTableTest, DefaultBytesHaveZeroPadding) {
  using R = TestSettingsSaveDataType;
  const auto* bytes = static_cast<const unsigned char*>(TestSettingsSaveDataTypeFields().defaults());
  const std::pair<std::size_t, std::size_t> gaps[] = {
      {offsetof(R, ShowMap) + sizeof(bool), offsetof(R, Height)},
      {offsetof(R, Region) + sizeof(TestRegionSet), offsetof(R, Title)},
  };
  for (const auto& [from, to] : gaps) {
    ASSERT_LT(from, to);  // the layout has padding there
    for (std::size_t i = from; i < to; ++i) EXPECT_EQ(bytes[i], 0) << i;
  }
}

// A double right after the record's size sits off its alignment in the
// packed record: the twin copies it there and back, with the texts.
#define VESK_FIELDS_TestPacked(X)              \
  X(double, Factor, 1.0, "", Never)            \
  X(str25, Formula, str25(), "", Never)        \
  X(bool, UseFormula, false, "", Never)
VESK_RECORD(TestPackedSaveDataType, VESK_FIELDS_TestPacked)
VESK_MEMORY_RECORD(TestPackedData, TestPackedSaveDataType, VESK_FIELDS_TestPacked)

TEST(FieldTableTest, MemoryTwinCopiesAPackedDoubleAndCutsTexts) {
  static_assert(offsetof(TestPackedSaveDataType, Factor) % alignof(double) != 0);
  TestPackedData twin = TestPackedDataDefaults();
  EXPECT_EQ(twin.Factor, 1.0);
  twin.Factor = 0.85;
  twin.Formula.Assign(QString(30, QLatin1Char('f')));
  twin.UseFormula = true;
  TestPackedSaveDataType record;
  ToSaveRecord(twin, record);
  double factor = 0;
  std::memcpy(&factor, reinterpret_cast<const char*>(&record) + offsetof(TestPackedSaveDataType, Factor), sizeof factor);
  EXPECT_EQ(factor, 0.85);
  EXPECT_EQ(record.Formula.ToString(), QString(25, QLatin1Char('f')));
  EXPECT_TRUE(record.UseFormula);
  TestPackedData back;
  FromSaveRecord(record, back);
  EXPECT_EQ(back.Factor, 0.85);
  EXPECT_EQ(back.Formula, twin.Formula);
  EXPECT_TRUE(back.UseFormula);
}

}  // namespace
