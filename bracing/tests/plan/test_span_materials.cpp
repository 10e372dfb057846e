// Span and flooring materials of the bracing library.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskDraftSpanMaterialData.h"

using namespace bracing_test;

// A null value means the attribute was not written, while an empty one means it was written with
// no text. The fresh material has to give null for both alignments and the rotation, but an empty
// Description.
TEST(SpanMaterials, ANewMaterialWritesOnlyItsDescriptionOfItsOwnFields) {
  RegisterBracingTestClasses();
  auto span = VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(nullptr);
  EXPECT_EQ(span->spanMaterialType(), smt_Timber);
  ASSERT_NE(span->timberData(), nullptr);
  EXPECT_FALSE(span->modified());
  const VeskXMLAttributes fresh = AttributesOf(*span);
  EXPECT_TRUE(fresh.Value(QStringLiteral("HAlignementType")).isNull());
  EXPECT_TRUE(fresh.Value(QStringLiteral("VAlignementType")).isNull());
  EXPECT_TRUE(fresh.Value(QStringLiteral("SpanRotation")).isNull());
  EXPECT_FALSE(fresh.Value(QStringLiteral("Description")).isNull());
  EXPECT_TRUE(fresh.Value(QStringLiteral("Description")).isEmpty());
  // Once set, the alignment is written under its enumerator's name. The attributes are gathered
  // again because the earlier set was taken before this change.
  span->setHAlignementType(ha_Left);
  EXPECT_EQ(AttributesOf(*span).Value(QStringLiteral("HAlignementType")), QStringLiteral("ha_Left"));
}

TEST(SpanMaterials, ARotationWithinAMillionthOfADegreeIsNone) {
  RegisterBracingTestClasses();
  auto span = VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(nullptr);
  // Half a millionth of a degree is under the limit, so it reads back as 0 and writes no
  // attribute.
  span->setSpanRotation(0.0000005);
  EXPECT_TRUE(AttributesOf(*span).Value(QStringLiteral("SpanRotation")).isNull());
  EXPECT_DOUBLE_EQ(span->spanRotation(), 0);
  span->setSpanRotation(90);
  EXPECT_TRUE(span->modified());
  // The flag is cleared so that the next check sees the effect of the next setter alone.
  span->ReSetModified();
  // This differs from 90 by a ten-millionth of a degree, so it counts as the same angle: the flag
  // stays clear and the text stays "90".
  span->setSpanRotation(90.0000001);
  EXPECT_FALSE(span->modified());
  EXPECT_EQ(AttributesOf(*span).Value(QStringLiteral("SpanRotation")), QStringLiteral("90"));
  // NaN must leave the stored angle at 90.
  span->setSpanRotation(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(span->spanRotation(), 90);

  auto copy = VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(nullptr);
  span->setDescription(QStringLiteral("Joist 240x45"));
  span->setVAlignementType(va_Bottom);
  span->PastePropertiesTo(copy.get(), true);
  EXPECT_DOUBLE_EQ(copy->spanRotation(), 90);
  EXPECT_EQ(copy->VAlignementType(), va_Bottom);
  EXPECT_EQ(copy->description(), QStringLiteral("Joist 240x45"));
}

TEST(SpanMaterials, AFlooringMaterialWritesItsTextsAlwaysAndCutsThem) {
  RegisterBracingTestClasses();
  auto floor = VeskDraftFlooringMaterialDataClass::CreateFlooringMaterialData(nullptr);
  const VeskXMLAttributes fresh = AttributesOf(*floor);
  EXPECT_FALSE(fresh.Value(QStringLiteral("Description")).isNull());
  EXPECT_FALSE(fresh.Value(QStringLiteral("TextureImage")).isNull());
  // The attribute name is matched without regard to case. The 300 characters are cut to 255 here,
  // and the 100 of the description below to 80.
  floor->RestoreAttribute(QStringLiteral("textureimage"), QString(300, QLatin1Char('t')));
  floor->RestoreAttribute(QStringLiteral("Description"), QString(100, QLatin1Char('d')));
  EXPECT_EQ(floor->textureImage().size(), 255);
  EXPECT_EQ(floor->description().size(), 80);
}
