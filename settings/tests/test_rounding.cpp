/*
 * Takes a rounding rule through its whole life: number to text, starting values, XML, snapshot and
 * paste. The fixture registers the classes before the first test, since the parser has to build
 * rule objects from element names. Most tests build a rule with a fixture helper, send it through
 * one path and compare all three values afterwards. The last test turns to the free functions that
 * print a ratio or a per cent against its limit, with or without a rule.
 */
#include <gtest/gtest.h>

#include "VeskReadObject.h"
#include "VeskReportSelection.h"
#include "VeskRounding.h"
#include "VeskXMLWriter.h"

namespace {

class RoundingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterSettingsSelectionClasses();
  }
  // Keeps the order in which the attributes come, so comparing the list checks their sequence as
  // well as their presence.
  static QStringList AttributeNames(VeskObjectClass& object) {
    VeskXMLAttributes attributes;
    object.SaveXMLAttributes(attributes);
    QStringList names;
    for (const auto& [name, value] : attributes.items()) names << name;
    return names;
  }
  static std::unique_ptr<VeskReadObjectClass> Parse(const QString& element) {
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n") + element;
    // QString counts 16-bit units, hence the factor of two for the byte count. The units keep the
    // byte order of the machine. QByteArray copies them, so the bytes do not depend on xml
    // afterwards.
    const QByteArray bytes(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
    return ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  }
  static std::unique_ptr<VeskObjectClass> ThroughXML(VeskObjectClass& object) {
    VeskXMLWriter writer;
    writer.StartDocument();
    object.SaveToXML(writer);
    writer.EndDocument();
    // The reader is a temporary that dies with this statement; TakeTopObject moves the object out
    // of it, so the caller owns the result.
    return ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString())
        ->TakeTopObject();
  }
  // Fills the record directly instead of calling the setters, so a test can start from any values,
  // negative counts included.
  static std::unique_ptr<VeskRoundingClass> Rule(std::int32_t digits1, std::int32_t digits2,
                                                 double roundUpTo) {
    auto rule = std::make_unique<VeskRoundingClass>(nullptr);
    rule->roundingData.SignficantDigits1 = digits1;
    rule->roundingData.SignficantDigits2 = digits2;
    rule->roundingData.RoundUpTo = roundUpTo;
    return rule;
  }
};

// A magnitude below upTo takes d1 decimals, any other takes d2: 12.345 is not below 10, so it gets
// one decimal and reads 12.3. The choice is made before rounding, which is why -9.999 keeps two
// decimals and becomes -10.00 although the printed number has reached the threshold.
TEST_F(RoundingTest, NumbersTakeTheDecimalsOfTheirMagnitude) {
  const struct {
    std::int32_t d1, d2;
    double upTo, value;
    const char* text;
  } cases[] = {
      {2, 1, 10, 3.14159, "3.14"},
      {2, 1, 10, 12.345, "12.3"},
      {2, 1, 10, -12.345, "-12.3"},     // the magnitude decides
      {2, 1, 10, 10, "10.0"},           // the threshold itself takes the large count
      {2, 1, 10, -9.999, "-10.00"},
      {1, 0, 10, 4.56, "4.6"},
      {1, 0, 10, 1234.56, "1235"},      // no decimal point with no decimals
      {2, 0, 0, 123.456, "123.46"},     // 0: the threshold never applies
      {-3, 0, 0, 2.345, "2.3"},         // a negative small count counts as 1
      {2, 1, 10, 0.004, "0.00"},
  };
  for (const auto& c : cases) {
    auto rule = Rule(c.d1, c.d2, c.upTo);
    EXPECT_EQ(rule->GetString(c.value), QLatin1String(c.text))
        << c.d1 << "/" << c.d2 << "/" << c.upTo << " of " << c.value;
  }
}

TEST_F(RoundingTest, TextsAreRoundedOnlyWhenTheyAreNumbers) {
  auto rule = Rule(2, 1, 10);
  EXPECT_EQ(rule->GetString(QStringLiteral("2.5")), QStringLiteral("2.50"));
  EXPECT_EQ(rule->GetString(QStringLiteral("-123.456")), QStringLiteral("-123.5"));
  // Texts that do not parse as a whole come back unchanged: "12 kN" is not cut to its leading
  // number. The words inf and nan, which many number parsers accept, count as plain text too.
  for (const char* text : {"", "abc", "12 kN", "1.2.3", "inf", "nan"})
    EXPECT_EQ(rule->GetString(QLatin1String(text)), QLatin1String(text)) << text;
}

// StressRatio is the one kind here with threshold 0, so it shows two decimals at every size, while
// the others drop a decimal from 10 upwards.
TEST_F(RoundingTest, EachRuleOfTheSettingsStartsFromItsOwnValues) {
  const struct {
    VeskRoundingRule rule;
    std::int32_t d1, d2;
    double upTo;
  } cases[] = {
      {VeskRoundingRule::Force, 2, 1, 10},    {VeskRoundingRule::Moment, 2, 1, 10},
      {VeskRoundingRule::Pressure, 2, 1, 10}, {VeskRoundingRule::Inertia, 2, 1, 10},
      {VeskRoundingRule::Distance, 1, 0, 10}, {VeskRoundingRule::Area, 1, 0, 10},
      {VeskRoundingRule::Stress, 1, 0, 10},   {VeskRoundingRule::Volume, 1, 0, 10},
      {VeskRoundingRule::Angle, 1, 0, 10},    {VeskRoundingRule::StressRatio, 2, 0, 0},
  };
  for (const auto& c : cases) {
    VeskRoundingClass rule(nullptr, c.rule);
    EXPECT_EQ(rule.signficantDigits1(), c.d1) << int(c.rule);
    EXPECT_EQ(rule.signficantDigits2(), c.d2) << int(c.rule);
    EXPECT_EQ(rule.roundUpTo(), c.upTo) << int(c.rule);
  }
  // Without a kind the constructor gives the same 2, 1 and 10 as Force.
  VeskRoundingClass plain(nullptr);
  EXPECT_EQ(plain.signficantDigits1(), 2);
  EXPECT_EQ(plain.signficantDigits2(), 1);
  EXPECT_EQ(plain.roundUpTo(), 10);
}

// Zeros have to be written because a missing value is read as its default: a RoundUpTo of 0 left
// out of the file would come back as 10. Only the name may be absent.
TEST_F(RoundingTest, WritesItsThreeValuesAlways) {
  const struct {
    const char* name;
    std::int32_t d1, d2;
    double upTo;
    QStringList expected;
  } cases[] = {
      {"", 2, 1, 10, {"SignficantDigits1", "SignficantDigits2", "RoundUpTo"}},
      {"", 0, 0, 0, {"SignficantDigits1", "SignficantDigits2", "RoundUpTo"}},
      {"Forces", 3, 2, 100.5, {"Name", "SignficantDigits1", "SignficantDigits2", "RoundUpTo"}},
  };
  for (const auto& c : cases) {
    auto rule = Rule(c.d1, c.d2, c.upTo);
    rule->saveData.Name.Assign(QLatin1String(c.name));
    EXPECT_EQ(AttributeNames(*rule), c.expected) << c.name;
    auto back = ThroughXML(*rule);
    // The cast below is unchecked, so a missing object or one of another class must end the test
    // here.
    ASSERT_TRUE(back && back->IsA(VeskRoundingClass::StaticClassInfo()));
    auto& read = static_cast<VeskRoundingClass&>(*back);
    EXPECT_EQ(read.name(), QLatin1String(c.name));
    EXPECT_EQ(read.signficantDigits1(), c.d1);
    EXPECT_EQ(read.signficantDigits2(), c.d2);
    EXPECT_DOUBLE_EQ(read.roundUpTo(), c.upTo);
  }
}

TEST_F(RoundingTest, ReadingIgnoresLetterCaseAndKeepsDefaultsOfMissingValues) {
  auto reader = Parse(QStringLiteral("<VeskRoundingClass signficantdigits1=\"3\" SIGNFICANTDIGITS2=\"0\" "
                                     "Name=\"Moments\"/>"));
  // topObject leaves ownership with the reader, so the reader has to stay alive as long as rule is
  // used.
  auto& rule = static_cast<VeskRoundingClass&>(*reader->topObject());
  EXPECT_EQ(rule.signficantDigits1(), 3);
  EXPECT_EQ(rule.signficantDigits2(), 0);
  EXPECT_EQ(rule.roundUpTo(), 10);
  EXPECT_EQ(rule.name(), QStringLiteral("Moments"));
  // A value that is present but not a number raises an error; the default of 10 stands in only for
  // a missing one.
  EXPECT_THROW(Parse(QStringLiteral("<VeskRoundingClass RoundUpTo=\"ten\"/>")), EConvertError);
}

TEST_F(RoundingTest, SnapshotCarriesTheRuleAndChecksItsRecordSize) {
  auto rule = Rule(4, 3, 2.5);
  auto copy = rule->Duplicate(nullptr);
  auto& read = static_cast<VeskRoundingClass&>(*copy);
  EXPECT_EQ(read.signficantDigits1(), 4);
  EXPECT_EQ(read.signficantDigits2(), 3);
  EXPECT_DOUBLE_EQ(read.roundUpTo(), 2.5);

  VeskMemoryStream stream;
  rule->SaveIt(stream);
  // Moves back from the end by the size of one record, so that the 7 overwrites the four bytes
  // there. The cast keeps the subtraction signed.
  stream.Seek(stream.size() - qsizetype(sizeof(VeskRoundingSaveDataType)));
  stream.WriteInt32(7);
  // A plain EXPECT_THROW would not show the message, which must name the class whose record did
  // not fit.
  try {
    VeskObjectClass::RestoreFromStream(stream, nullptr, false);
    ADD_FAILURE() << "no error";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("VeskRoundingClass"));
  }
}

TEST_F(RoundingTest, PasteCopiesTheRuleAndMarksOnlyRealChanges) {
  auto source = Rule(0, 3, 1000);
  source->saveData.Name.Assign(QStringLiteral("Distances"));
  VeskRoundingClass target(nullptr);
  source->PastePropertiesTo(&target, true);
  EXPECT_EQ(target.name(), QStringLiteral("Distances"));
  EXPECT_EQ(target.signficantDigits1(), 0);
  EXPECT_EQ(target.signficantDigits2(), 3);
  EXPECT_DOUBLE_EQ(target.roundUpTo(), 1000);
  EXPECT_TRUE(target.modified());

  // Pasting has left the flag set, so it must be cleared before the setters can be judged by it.
  target.ReSetModified();
  // The sum is a different double from 1000, yet the setter treats it as equal; only a change
  // beyond its tolerance, such as 1001, marks the rule.
  target.setRoundUpTo(1000 + 1e-7);
  target.setSignficantDigits1(0);
  EXPECT_FALSE(target.modified());
  target.setRoundUpTo(1001);
  EXPECT_TRUE(target.modified());
}

// A ratio over its limit never reads as the limit: it takes the places it
// needs; one at or below its limit, and any rule's large values, as ever.
TEST_F(RoundingTest, AFailingRatioNeverReadsAsItsLimit) {
  const auto rule = Rule(2, 1, 10);
  // Over the limit, decimals are added until the text differs from the limit: 1.00042 would read
  // 1.00, then 1.000, and stops at 1.0004. 12.04 over 10 already differs with one decimal and
  // stays 12.0, while 10.04 needs a second. Without a rule the text starts from two decimals.
  const struct {
    const VeskRoundingClass* rule;
    double ratio, limit;
    const char* text;
  } rows[] = {
      {rule.get(), 1.0042, 1.0, "1.004"},  {rule.get(), 1.0049, 1.0, "1.005"},
      {rule.get(), 1.00042, 1.0, "1.0004"}, {rule.get(), 1.0, 1.0, "1.00"},
      {rule.get(), 0.9996, 1.0, "1.00"},   {rule.get(), 1.27, 1.0, "1.27"},
      {rule.get(), 0.9504, 0.95, "0.9504"}, {rule.get(), 12.04, 10.0, "12.0"},
      {rule.get(), 10.04, 10.0, "10.04"},  {nullptr, 1.003, 1.0, "1.003"},
      {nullptr, 0.5, 1.0, "0.50"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(CheckRatioText(r.rule, r.ratio, r.limit), QString::fromLatin1(r.text)) << r.ratio << " over " << r.limit;
  // As a per cent of the limit: 1.004 is 100.4 %, 0.85 over 0.9 is 94 %.
  const struct {
    // Per cents start from whole numbers and gain places only over the limit: 0.9004 over 0.9 is
    // 100.044 %, which would read 100, then 100.0, and so ends as 100.04. 0.996 is under its limit
    // and may round up to 100.
    double ratio, limit;
    const char* text;
  } percents[] = {{1.004, 1, "100.4"}, {1.0, 1, "100"}, {0.996, 1, "100"}, {1.27, 1, "127"}, {0.85, 0.9, "94"},
                  {0.9004, 0.9, "100.04"}};
  for (const auto& r : percents) EXPECT_EQ(CheckPercentText(r.ratio, r.limit), QString::fromLatin1(r.text)) << r.ratio;
}

}  // namespace
