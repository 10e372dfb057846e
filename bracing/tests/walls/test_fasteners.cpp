// Fastener groups, fasteners and the fasteners placed along walls.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskBracingFastener.h"
#include "VeskBracingWallFastener.h"
#include "VeskFont.h"

using namespace bracing_test;

TEST(Fasteners, NewFastenersTakeTheLowestFreeNumberIgnoringCase) {
  RegisterBracingTestClasses();
  VeskBracingFastenerGroupClass group(nullptr);
  EXPECT_EQ(group.CreateAndAddFastener()->name(), QStringLiteral("Fastener 1"));
  // Renaming the second fastener in lower case still leaves number 2 taken, so the next one
  // becomes 3. A case-sensitive comparison would find "Fastener 2" free and give it out again.
  group.CreateAndAddFastener()->setName(QStringLiteral("fastener 2"));
  EXPECT_EQ(group.CreateAndAddFastener()->name(), QStringLiteral("Fastener 3"));
  // Positions in the group count from 1, so the second fastener created is at 2.
  EXPECT_EQ(group.GetFastenerByName(QStringLiteral("FASTENER 2")), group.GetFastener(2));
}

TEST(Fasteners, CapacitiesChangeOnlyBeyondAMillionthAndPickTheJointGroup) {
  RegisterBracingTestClasses();
  VeskBracingFastenerClass f(nullptr);
  f.setJ2(12.5);
  f.setJD6(3.2);
  // Clears the flag after the first values are set, so the checks below see only the later
  // changes.
  f.ReSetModified();
  // The step is 0.0000004, under the 0.000001 tolerance, so the flag stays clear; 12.6 differs by
  // 0.1 and sets it.
  f.setJ2(12.5000004);
  EXPECT_FALSE(f.modified());
  f.setJ2(12.6);
  EXPECT_TRUE(f.modified());
  EXPECT_DOUBLE_EQ(f.Capacity(ft_J2), 12.6);
  EXPECT_DOUBLE_EQ(f.Capacity(ft_JD6), 3.2);
  // J4 was never set, so its capacity reads 0 rather than borrowing a neighbouring group's value.
  EXPECT_DOUBLE_EQ(f.Capacity(ft_J4), 0);
}

TEST(Fasteners, PastingAGroupReplacesTheTargetsFastenersByCopies) {
  RegisterBracingTestClasses();
  VeskBracingFastenerGroupClass from(nullptr), to(nullptr);
  from.setDescription(QStringLiteral("Rods"));
  VeskBracingFastenerClass* rod = from.CreateAndAddFastener();
  rod->setName(QStringLiteral("M12 rod"));
  rod->setJ4(18.5);
  rod->labelFont()->setSize(14);
  // The target starts with three fasteners, so a count of 1 after the paste proves replacement;
  // appending would give 4.
  for (int i = 0; i < 3; ++i) to.CreateAndAddFastener();
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(to.description(), QStringLiteral("Rods"));
  ASSERT_EQ(to.numberOfFasteners(), 1);
  EXPECT_EQ(to.GetFastener(1)->name(), QStringLiteral("M12 rod"));
  EXPECT_DOUBLE_EQ(to.GetFastener(1)->j4(), 18.5);
  EXPECT_EQ(to.GetFastener(1)->labelFont()->size(), 14);
  // The pasted fastener must belong to the target group, not to the group it was copied from.
  EXPECT_EQ(to.GetFastener(1)->parent(), &to);
}

TEST(Fasteners, AFastenerWritesItsCapacitiesAndFontsAlwaysAndReadsBothFontsBack) {
  RegisterBracingTestClasses();
  VeskBracingFastenerGroupClass group(nullptr);
  VeskBracingFastenerClass* f = group.CreateAndAddFastener();
  f->setJD5(7.25);
  f->labelCADFont()->setSize(20);
  const VeskXMLAttributes written = AttributesOf(*f);
  // Only JD5 was given a value, so the other capacities must be written even when untouched. The
  // width, also untouched, is left out.
  for (const char* name : {"J2", "J3", "J4", "JD4", "JD5", "JD6", "FastenerLabel", "LogoType"})
    EXPECT_FALSE(written.Value(QLatin1String(name)).isNull()) << name;
  EXPECT_EQ(written.Value(QStringLiteral("JD5")), QStringLiteral("7.25"));
  EXPECT_TRUE(written.Value(QStringLiteral("Width")).isNull());
  QString text;
  auto read = ThroughXML<VeskBracingFastenerGroupClass>(group, &text);
  ASSERT_TRUE(read);
  // One fastener writes two font elements under the same tag, so reading must put each back in its
  // own place.
  EXPECT_EQ(text.count(QStringLiteral("<VeskFontClass")), 2);
  ASSERT_EQ(read->numberOfFasteners(), 1);
  EXPECT_DOUBLE_EQ(read->GetFastener(1)->jD5(), 7.25);
  EXPECT_EQ(read->GetFastener(1)->labelCADFont()->size(), 20);
  EXPECT_EQ(read->GetFastener(1)->labelCADFont()->parent(), read->GetFastener(1));
}

TEST(Fasteners, AWallFastenerLinksByNameAndKeepsTheNamesOfAMissingGroup) {
  RegisterBracingTestClasses();
  StubBracingModel model;
  VeskBracingFastenerGroupClass* straps = model.library.CreateAndAddFastenerGroup();
  straps->setName(QStringLiteral("Straps"));
  VeskBracingFastenerClass* strap = straps->CreateAndAddFastener();
  strap->setName(QStringLiteral("Strap 1"));

  VeskBracingWallFastenerClass linked(&model);
  linked.RestoreAttribute(QStringLiteral("FastenerGroupName"), QStringLiteral("STRAPS"));
  linked.RestoreAttribute(QStringLiteral("FastenerName"), QStringLiteral("strap 1"));
  linked.FixUp();
  EXPECT_EQ(linked.fastener(), strap);
  // Saving takes the name from the linked group, so the library's spelling replaces the restored
  // "STRAPS".
  linked.StoreSaveData();
  EXPECT_EQ(linked.fastenerGroupName(), QStringLiteral("Straps"));

  // The group exists here but holds no such fastener: the link stays null and both names are
  // dropped.
  VeskBracingWallFastenerClass gone(&model);
  gone.RestoreAttribute(QStringLiteral("FastenerGroupName"), QStringLiteral("Straps"));
  gone.RestoreAttribute(QStringLiteral("FastenerName"), QStringLiteral("Strap 9"));
  gone.FixUp();
  EXPECT_EQ(gone.fastener(), nullptr);
  EXPECT_TRUE(gone.fastenerGroupName().isEmpty());
  EXPECT_TRUE(gone.fastenerName().isEmpty());

  // Here the group itself is absent from the library, so both names survive although nothing is
  // linked.
  VeskBracingWallFastenerClass missing(&model);
  missing.RestoreAttribute(QStringLiteral("FastenerGroupName"), QStringLiteral("Rods"));
  missing.RestoreAttribute(QStringLiteral("FastenerName"), QStringLiteral("M12"));
  missing.FixUp();
  EXPECT_EQ(missing.fastener(), nullptr);
  EXPECT_EQ(missing.fastenerGroupName(), QStringLiteral("Rods"));
  EXPECT_EQ(missing.fastenerName(), QStringLiteral("M12"));

  // Removing the library fastener clears the link.
  straps->RemoveFastener(strap);
  // The link must clear through the removal alone, with no second FixUp.
  EXPECT_EQ(linked.fastener(), nullptr);
}
