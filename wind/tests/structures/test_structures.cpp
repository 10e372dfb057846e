/*
 * Checks the canopy, free roof and free wall data classes: default sizes, range and geometry
 * checks, attribute output, copying and loading from an older record. A typical test builds an
 * object with its defaults, edits it through setters, then runs Validate and compares the text
 * collected by Shown() with the exact message expected. Those messages outlive the object that
 * raised them, so a test that validates several objects in turn clears them in between. Attribute
 * lists hold just the values that differ from the defaults, which lets them stand in for an
 * object's changed state.
 */
#include <gtest/gtest.h>

#include "TWindInputData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "WindTestSupport.h"

namespace {

using wind_test::AttributesOf;

class StructuresTest : public wind_test::WindTest {
 protected:
  // The message of a free roof's check, empty when it passes.
  QString FreeRoofMessage(const ViviDaviFreeRoofDataClass& roof) {
    // Tests call this helper repeatedly, so a message left from an earlier roof would make a valid
    // one look rejected.
    VeskHeadlessMessages().clear();
    const bool valid = roof.Validate(nullptr, nullptr, true);
    const QStringList shown = Shown();
    // The return value and the messages must agree: a roof is valid exactly when nothing was
    // shown.
    EXPECT_EQ(valid, shown.isEmpty());
    return shown.isEmpty() ? QString() : shown.last();
  }
};

TEST_F(StructuresTest, EachKindHasItsOwnDefaultSizes) {
  struct Row {
    std::unique_ptr<ViviDaviCommonDataClass> object;
    double length, width, height;
  };
  // Row holds a unique_ptr and so cannot be copied; that is why this is a plain array, walked by
  // reference.
  Row rows[] = {{std::make_unique<ViviDaviCommonDataClass>(nullptr), 10000, 8000, 2400},
                {std::make_unique<ViviDaviCanopyDataClass>(nullptr), 2400, 8000, 2400},
                {std::make_unique<ViviDaviFreeRoofDataClass>(nullptr), 10000, 6000, 4000},
                {std::make_unique<ViviDaviFreeWallDataClass>(nullptr), 10000, 8000, 2400}};
  for (Row& r : rows) {
    SCOPED_TRACE(r.object->ClassName().toStdString());
    EXPECT_EQ(r.object->length(), r.length);
    EXPECT_EQ(r.object->width(), r.width);
    EXPECT_EQ(r.object->height(), r.height);
    EXPECT_FALSE(r.object->hasChanged());
    EXPECT_EQ(AttributesOf(*r.object), QStringList());
    // One above the default is sure to count as a change: 2400 becomes 2401 and is written as
    // "Height=2401".
    r.object->setHeight(r.height + 1);
    EXPECT_TRUE(r.object->hasChanged());
    EXPECT_EQ(AttributesOf(*r.object), QStringList{QStringLiteral("Height=%1").arg(r.height + 1)});
  }
}

TEST_F(StructuresTest, ACanopyMayNotStandAboveTheEavesItHangsFrom) {
  ViviDaviCanopyDataClass canopy(nullptr);
  EXPECT_EQ(canopy.eavesHeight(), 2400);
  EXPECT_TRUE(canopy.Validate(true));
  // Eaves height and length are one stored value, so this also moves length(). The default pair,
  // 2400 and 2400, passed because equality is allowed; 2399 is the first whole number to fail.
  canopy.setEavesHeight(2399);
  EXPECT_EQ(canopy.length(), 2399);
  EXPECT_FALSE(canopy.Validate(true));
  EXPECT_EQ(Shown(), QStringList{"The attached building Eaves Height must be at least equalt to the Canopy Height."});
  EXPECT_TRUE(Halted());
}

TEST_F(StructuresTest, ACanopyReportsOnlyItsFirstRangeProblem) {
  struct Row {
    double height, eaves, width;
    const char* message;
  };
  // The first row breaks all three ranges yet expects the height message alone, which fixes height
  // as the first check. The other rows have one fault each and keep the eaves at or above the
  // height, so the eaves rule stays out of the way.
  const Row rows[] = {{50, 50000, 50, "The value for Canopy Height must be between 100 and 10000."},
                      {2400, 10001, 8000, "The value for Canopy Eaves Height must be between 100 and 10000."},
                      {2400, 2400, 100001, "The value for Canopy Width must be between 100 and 100000."}};
  for (const Row& r : rows) {
    VeskHeadlessMessages().clear();
    ViviDaviCanopyDataClass canopy(nullptr);
    canopy.setHeight(r.height);
    canopy.setEavesHeight(r.eaves);
    canopy.setWidth(r.width);
    EXPECT_FALSE(canopy.Validate(true));
    EXPECT_EQ(Shown(), QStringList{QString::fromLatin1(r.message)});
  }
}

TEST_F(StructuresTest, AFreeWallIsRangedAndWrittenOnlyWhenChanged) {
  struct Row {
    // A plain function pointer is enough because the lambdas below capture nothing; one with a
    // capture would not convert.
    void (*edit)(ViviDaviFreeWallDataClass&);
    const char* message;
  };
  const Row rows[] = {
      {[](ViviDaviFreeWallDataClass& w) { w.setLength(999); },
       "The value for Free Wall Length must be between 1000 and 100000."},
      {[](ViviDaviFreeWallDataClass& w) { w.setHeight(150); },
       "The value for Free Wall Height must be between 200.00 and 10000."},
      {[](ViviDaviFreeWallDataClass& w) { w.setSolidity(1.2); },
       "The value for Free Wall Solidity must be between 0.00 and 1."},
      {[](ViviDaviFreeWallDataClass& w) { w.setHeightAboveGround(-10); },
       "The value for Free Wall Height Above Ground must be between 0.00 and 100000."},
  };
  for (const Row& r : rows) {
    VeskHeadlessMessages().clear();
    ViviDaviFreeWallDataClass wall(nullptr);
    // The untouched wall must pass first, so the failure after the edit can come from that edit
    // alone.
    EXPECT_TRUE(wall.Validate(true));
    r.edit(wall);
    EXPECT_FALSE(wall.Validate(true));
    EXPECT_EQ(Shown(), QStringList{QString::fromLatin1(r.message)});
  }
  ViviDaviFreeWallDataClass wall(nullptr);
  wall.setSolidity(0.7);
  EXPECT_TRUE(wall.hasChanged());
  EXPECT_EQ(AttributesOf(wall), QStringList{"Solidity=0.7"});
}

TEST_F(StructuresTest, AFreeRoofsPitchMustLeaveSomeOfItsHeight) {
  ViviDaviFreeRoofDataClass pitched(nullptr);
  // At the default height of 4000 the 1154.7 drop below would stay under 0.9 x 4000 = 3600 and
  // pass, hence the lower roof.
  pitched.setHeight(1000);
  pitched.setPitch(30);
  EXPECT_EQ(FreeRoofMessage(pitched), QString());  // no cantilever: no drop
  // 2000 tan 30 = 1154.7 > 0.9 x 1000; the limit is atan(900 / 2000) = 24.2, cut to 24.
  pitched.setCantileverA(2000);
  EXPECT_EQ(FreeRoofMessage(pitched),
            QStringLiteral("Site Height must be at least 10% of Height entered.\r\nTo achieve that Roof pitch value "
                           "must be less than 24deg."));
  pitched.setPitch(24);  // 2000 tan 24 = 890.5 <= 900
  EXPECT_EQ(FreeRoofMessage(pitched), QString());

  // A new object brings back the height of 4000 and drops the cantilever. The run here is half the
  // 6000 width.
  ViviDaviFreeRoofDataClass troughed(nullptr);
  troughed.setRoofType(frt_Troughed);
  troughed.setPitch(45);
  // 3000 tan 45 = 3000 > 0.7 x 4000 = 2800; atan(2800 / 3000) = 43.03, cut to 43.
  EXPECT_EQ(FreeRoofMessage(troughed),
            QStringLiteral("Bottom end of roof must be at least 30% of Height entered.\r\nTo achieve that Roof pitch "
                           "value must be less than 43."));

  // The run is now the full width. Cutting the limit down matters: 30.96 rounded to 31 would give
  // 6000 tan 31 = 3605, still over 3600.
  ViviDaviFreeRoofDataClass monoslope(nullptr);
  monoslope.setRoofType(frt_Monoslope);
  monoslope.setPitch(35);
  // (6000 + 0) tan 35 = 4201 > 3600; atan(3600 / 6000) = 30.96, cut to 30.
  EXPECT_EQ(FreeRoofMessage(monoslope),
            QStringLiteral("Right site Height must be at least 10% of Height entered.\r\nTo achieve that Roof pitch "
                           "value must be less than 30deg."));
  EXPECT_TRUE(Halted());
}

TEST_F(StructuresTest, ASinglePostCarriesOnlyAMonoslope) {
  ViviDaviFreeRoofDataClass roof(nullptr);
  roof.setSinglePost(true);
  EXPECT_EQ(FreeRoofMessage(roof), QStringLiteral("Single post could be applied only for Monoslope roof type."));
  roof.setRoofType(frt_Monoslope);
  EXPECT_EQ(FreeRoofMessage(roof), QString());
  // 6000 tan 61 = 10824 would break the height rule too, but the range message is the last one
  // shown.
  roof.setPitch(61);
  EXPECT_EQ(FreeRoofMessage(roof), QStringLiteral("The value for Free Roof Pitch must be between 0 and 60."));
}

TEST_F(StructuresTest, AFreeRoofsAreasAndItsAttributes) {
  ViviDaviFreeRoofDataClass roof(nullptr);
  // Cantilever A widens the roof and B lengthens it. Unequal values tell them apart: swapped, the
  // area would be 7000 x 10500 x 1e-6 = 73.5.
  roof.setCantileverA(500);
  roof.setCantileverB(1000);
  // (6000 + 500) x (10000 + 1000) x 1e-6 = 71.5 m^2; the plan alone 60.
  EXPECT_DOUBLE_EQ(roof.RoofSurfaceArea(), 71.5);
  EXPECT_DOUBLE_EQ(roof.area(), 60);
  roof.setBlockedUnder(false);
  roof.setCladding(ct_Ribs);
  // Cladding was set after BlockedUnder but comes first, so the order is the writer's and not that
  // of the calls. The parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(AttributesOf(roof),
            (QStringList{"Cladding=ct_Ribs", "BlockedUnder=0", "CantileverA=500", "CantileverB=1000"}));
  ViviDaviFreeRoofDataClass copy(nullptr);
  // The copy starts from defaults, so equal lists mean all four changed values came across.
  roof.PastePropertiesTo(&copy, true);
  EXPECT_EQ(AttributesOf(copy), AttributesOf(roof));
}

TEST_F(StructuresTest, AnOld1989RecordGivesTheSizesAndTheFreeRoofsShape) {
  struct Row {
    const char* roofType;
    FreeRoofTypeSet type;
  };
  // The match is case-sensitive, and text that is not recognised, blank included, falls back to
  // monoslope.
  for (const Row& r : {Row{"Pitched", frt_Pitched}, Row{"T", frt_Troughed}, Row{"Mono", frt_Monoslope},
                       Row{"  ", frt_Monoslope}, Row{"pitched", frt_Monoslope}}) {
    TWindInputData record;
    record.depth = 12000;
    record.bredth = 5000;
    record.wall_height = 3500;
    record.InputRecord1989.Roof_type = QString::fromLatin1(r.roofType);
    record.InputRecord1989.PitchSkil = 12;
    record.InputRecord1989.WhereisOpening = 2;
    ViviDaviFreeRoofDataClass roof(nullptr);
    roof.SetPropertiesFromRecord(record);
    EXPECT_EQ(roof.roofType(), r.type) << r.roofType;
    EXPECT_EQ(roof.length(), 12000);
    EXPECT_EQ(roof.pitch(), 12);
    EXPECT_EQ(roof.cladding(), ct_Ribs);
    ViviDaviCanopyDataClass canopy(nullptr);
    // Loading does not clamp: 12000 is kept although Validate limits the eaves height to 10000.
    canopy.SetPropertiesFromRecord(record);
    EXPECT_EQ(canopy.eavesHeight(), 12000);  // the old depth becomes the eaves height
    EXPECT_EQ(canopy.height(), 3500);
  }
}

}  // namespace
