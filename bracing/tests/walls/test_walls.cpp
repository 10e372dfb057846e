// Walls: their make-up, panels and openings by name, moves by the arrow
// keys, the proposed nogging row, and the wall's file and snapshot forms.
#include <gtest/gtest.h>

#include "BracingWallFixture.h"
#include "VeskExceptions.h"
#include "VeskLegacyIniFile.h"
#include "VeskWallDefinition.h"

using namespace bracing_test;

// The wall reads thickness and type through the linked definition at each call. The definition is
// linked once, before the loop, and its later changes still show up in the wall's answers.
TEST(Walls, ThicknessAndTypeFollowTheDefinition) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  // Without definition: 10 + 10 + 10.
  EXPECT_EQ(wall->outThickness(), 10);
  EXPECT_EQ(wall->inThickness(), 10);
  EXPECT_EQ(wall->gapThickness(), 10);
  EXPECT_EQ(wall->wallThickness(), 30);
  EXPECT_EQ(wall->wallType(), wt_Full);
  struct Case {
    std::int32_t out, gap, in;
    WallTypeSet type;
    std::int32_t thickness;
  };
  VeskBracingWallDefinitionClass* definition = f.model.library.CreateAndAddWallDefinition();
  wall->setWallDefinition(definition);
  // Total thickness is the plain sum of the three parts: 90 + 20 + 70 = 180. With just one leaf
  // above zero the wall counts as one-sided. With both leaves at zero, as in the 0/40/0 case, it
  // is wt_Full, the same as with both leaves present.
  for (const Case& c : {Case{0, 0, 90, wt_Inside, 90}, Case{90, 0, 0, wt_Outside, 90}, Case{0, 40, 0, wt_Full, 40},
                        Case{90, 20, 70, wt_Full, 180}}) {
    definition->setOutThickness(c.out);
    definition->setGapThickness(c.gap);
    definition->setInThickness(c.in);
    EXPECT_EQ(wall->wallType(), c.type) << c.out << "/" << c.in;
    EXPECT_EQ(wall->wallThickness(), c.thickness) << c.out << "/" << c.in;
  }
  definition->setName(QStringLiteral("Stud 90"));
  // StoreSaveData brings the linked definition's name into wallData. The saved name is therefore
  // checked after this call, both when a definition is set and when it has been cleared.
  wall->StoreSaveData();
  EXPECT_EQ(wall->wallData.WallDefinitionName.ToString(), QStringLiteral("Stud 90"));
  // Cleared by the user: the saved name goes too, or a later link would
  // bring the definition back.
  wall->setWallDefinition(nullptr);
  wall->StoreSaveData();
  EXPECT_TRUE(wall->wallData.WallDefinitionName.ToString().isEmpty());
  EXPECT_EQ(wall->wallThickness(), 30);
}

TEST(Walls, PanelsTakeTheLowestFreeNumberWhateverTheCase) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  // Numbers 1, 3 and 4 are taken, one of them in lower case, which leaves 2 as the lowest gap. A
  // search that respected case would miss "bracing 3" and offer that number again once 2 was used.
  for (const char* name : {"Bracing 1", "bracing 3", "Bracing 4"})
    wall->CreateAndAddWallBracing()->setName(QLatin1String(name));
  // Asking for the next name does not reserve it: the create call that follows still gets "Bracing
  // 2". With 1 to 4 then in use, the next proposal is 5.
  EXPECT_EQ(wall->GetNextWallBracingName(QStringLiteral("Bracing")), QStringLiteral("Bracing 2"));
  EXPECT_EQ(wall->CreateAndAddWallBracing()->name(), QStringLiteral("Bracing 2"));
  EXPECT_EQ(wall->GetNextWallBracingName(QStringLiteral("Bracing")), QStringLiteral("Bracing 5"));
  EXPECT_TRUE(wall->WallBracingNameAlreadyExists(QStringLiteral("BRACING 3"), nullptr));
  EXPECT_EQ(wall->CreateAndAddWallOpening()->name(), QStringLiteral("Opening 1"));
  EXPECT_EQ(wall->numberOfWallBracings(), 4);
  // An element's number is its 1-based place in the list and does not follow its name: the fourth
  // panel is the one called "Bracing 2".
  EXPECT_EQ(wall->GetWallBracing(4)->number(), 4);
}

TEST(Walls, ArrowKeysMoveSelectedUnlockedElementsBy100) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(6000);
  VeskBracingWallBracingClass* moved = wall->CreateAndAddWallBracing();
  VeskBracingWallBracingClass* locked = wall->CreateAndAddWallBracing();
  VeskBracingWallBracingClass* idle = wall->CreateAndAddWallBracing();
  VeskBracingWallOpeningClass* opening = wall->CreateAndAddWallOpening();
  // The list type is spelled out because panels and openings are different pointer types, and the
  // loop needs their common base.
  for (VeskBracingVoidClass* v : std::initializer_list<VeskBracingVoidClass*>{moved, locked, idle, opening}) {
    v->setLength(600);
    v->setHeight(900);
    v->setPositionX(50);
  }
  // Each of the other three elements fails exactly one condition for moving: one is selected but
  // locked, one is not selected, and the opening is selected but not of the kind passed to the
  // move.
  moved->setSelected(true);
  locked->setSelected(true);
  locked->setLocked(true);
  opening->setSelected(true);
  wall->MoveSelectedElements(Qt::Key_Right, wdet_Bracing);
  wall->MoveSelectedElements(Qt::Key_Up, wdet_Bracing);
  EXPECT_EQ(moved->positionX(), 150);
  EXPECT_EQ(moved->positionY(), 100);
  EXPECT_EQ(locked->positionX(), 50);
  EXPECT_EQ(idle->positionX(), 50);
  EXPECT_EQ(opening->positionX(), 50);  // another kind
  // Two steps left would make PositionX negative: the second is refused.
  wall->MoveSelectedElements(Qt::Key_Left, wdet_Bracing);
  // From 150 the first step left gives 50. The second would give -50, so the position stays at 50
  // and is not clamped to 0.
  wall->MoveSelectedElements(Qt::Key_Left, wdet_Bracing);
  EXPECT_EQ(moved->positionX(), 50);
  wall->MoveSelectedElements(Qt::Key_Down, wdet_Bracing);
  // Height follows the same rule: 100 goes to 0, and a further step down to -100 is refused.
  wall->MoveSelectedElements(Qt::Key_Down, wdet_Bracing);
  EXPECT_EQ(moved->positionY(), 0);
  // A key other than the four arrows must leave the selected panel where it is.
  wall->MoveSelectedElements(Qt::Key_Home, wdet_Bracing);
  EXPECT_EQ(moved->positionX(), 50);
  // Next positions: past the last panel; 0 beyond the wall's end.
  EXPECT_EQ(wall->GetNextWallBracingPositionX(), 650);
  // The panel now ends at 5800 + 600 = 6400, past the 6000 long wall, so the proposal falls back
  // to 0 and does not point outside the wall.
  idle->setPositionX(5800);
  EXPECT_EQ(wall->GetNextWallBracingPositionX(), 0);
}

TEST(Walls, TheNextNoggingRowIsHalfwayUpTheWallsFace) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  // The stud rules are looked up after FixUp, and the assertion on their count stops the test
  // before the lookup result is dereferenced.
  wall->FixUp();
  ASSERT_EQ(wall->numberOfStudRules(), 4);
  VeskBracingWallNoggingRulesClass* nogging = wall->FindStudRules(wpt_BackIn)->noggingRules();
  // 0 + (2400 - 0) div 2 = 1200, then 1200 + (2400 - 1200) div 2 = 1800.
  EXPECT_EQ(nogging->NextNoggingRowDistance(), 1200);
  // NextNoggingRowDistance only proposes a value. The row has to be added at that distance before
  // the next call halves what remains between it and the top.
  nogging->CreateAndAddNoggingRow()->setDistance(1200);
  EXPECT_EQ(nogging->NextNoggingRowDistance(), 1800);
}

TEST(Walls, ADefaultWallWritesAllSixteenAttributesAndReadsBack) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  const QStringList expected{"LoadBearing",     "INodeIndex",    "JNodeIndex",     "WallWeight",
                             "RoofAndFloorLoad", "ApplyFastener", "FastenerGroupName", "FastenerName",
                             "FastenerSpacing", "IsSupportWall", "Transparent",    "PlasterType",
                             "FastenerType",    "WallDefinitionName", "Description", "WallPlaneType"};
  // A wall with no parent, definition or nodes shows the bare defaults, so the list compared below
  // does not depend on the fixture.
  VeskBracingWallDataClass plain(nullptr);
  QStringList names;
  const VeskXMLAttributes attributes = AttributesOf(plain);
  // Name is left out of the comparison. The remaining names are compared as a list, so their order
  // in the file counts as well as their presence.
  for (const auto& [name, value] : attributes.items())
    if (name != QLatin1String("Name")) names << name;
  EXPECT_EQ(names, expected);
  // Enumerations are written by name and not by number, so renaming an enumerator would change the
  // file format.
  EXPECT_EQ(AttributesOf(plain).Value(QStringLiteral("FastenerType")), QStringLiteral("ft_J4"));
  EXPECT_EQ(AttributesOf(plain).Value(QStringLiteral("WallPlaneType")), QStringLiteral("wpt_BackIn"));

  wall->wallData.PlasterType = pt_BothSides;
  wall->wallData.WallWeight = 0.35;
  // The angle brackets and the ampersand have a meaning in XML, so this text survives the round
  // trip only if it is escaped on writing and unescaped on reading.
  wall->setDescription(QStringLiteral("North <wall> & more"));
  wall->CreateAndAddWallBracing()->setLength(1200);
  wall->CreateAndAddWallOpening()->setLength(900);
  // topWallEdge() gives the edge of the leaf that the wall's current face belongs to, here the
  // inner one because the face is wpt_BackIn. After reading back, the inner top starts at 2700
  // while the outer keeps 2400.
  wall->topWallEdge()->setStartHeight(2700);
  auto back = ThroughXML<VeskBracingWallDataClass>(*wall);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->wallData.PlasterType, pt_BothSides);
  EXPECT_DOUBLE_EQ(back->wallData.WallWeight, 0.35);
  EXPECT_EQ(back->description(), QStringLiteral("North <wall> & more"));
  EXPECT_EQ(back->wallData.INodeIndex, 1);
  EXPECT_EQ(back->wallData.JNodeIndex, 2);
  ASSERT_EQ(back->numberOfWallBracings(), 1);
  EXPECT_EQ(back->GetWallBracing(1)->length(), 1200);
  ASSERT_EQ(back->numberOfWallOpenings(), 1);
  EXPECT_EQ(back->inWallHeight()->topEdge()->startHeight(), 2700);
  EXPECT_EQ(back->outWallHeight()->topEdge()->startHeight(), 2400);
}

TEST(Walls, OlderFilesGiveOneHeightToBothLeaves) {
  RegisterBracingTestClasses();
  VeskBracingWallDataClass wall(nullptr);
  // The attribute name is given in lower case on purpose: names are matched without regard to
  // case, as the mixed-case one after it shows.
  wall.RestoreAttribute(QStringLiteral("startwallheight"), QStringLiteral("2700"));
  wall.RestoreAttribute(QStringLiteral("EndWallHeight"), QStringLiteral("2550"));
  auto point = std::make_unique<VeskWallPointClass>(nullptr);
  point->pointData.X = 1000;
  point->pointData.Y = 2900;
  // Ownership of the point passes to the wall here, and the local pointer is empty afterwards.
  // This one restored point has to turn up on the top edge of both leaves.
  wall.RestoreObject(std::move(point));
  for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(wall.outWallHeight()),
                                        static_cast<VeskBracingWallHeightClass*>(wall.inWallHeight())}) {
    EXPECT_EQ(h->topEdge()->startHeight(), 2700);
    EXPECT_EQ(h->topEdge()->endHeight(), 2550);
    ASSERT_EQ(h->topEdge()->numberOfPoints(), 1);
    EXPECT_EQ(h->topEdge()->GetPoint(1)->Y(), 2900);
  }
}

TEST(Walls, AnOldIniWallMakesOpeningsOfTheOpeningKinds) {
  RegisterBracingTestClasses();
  const TLegacyIniFile ini = TLegacyIniFile::FromText(QStringLiteral(
      "[W11CSObjectClass]\nName=Front\n"
      "[W1WallDataClass]\nApplyPlasterInside=1\nWallWeight=0.4\nRoofAndFloorLoad=oops\n"
      "IWallPointNumber=3\nJWallPointNumber=4\nNumberOfWallVoids=3\nFastenerType=4\n"
      "[WDW11WallVoidClass]\nWallVoidType=0\nLength=1200\n"
      "[WDW12WallVoidClass]\nWallVoidType=6\nLength=900\n"
      "[WDW13WallVoidClass]\nWallVoidType=4\nFastenerGroupIndex=2\n"));
  VeskBracingWallDataClass wall(nullptr);
  // The number is set before loading because it is part of the section names: prefix W and number
  // 1 lead to [W1WallDataClass], and the voids follow in [WDW11WallVoidClass] to
  // [WDW13WallVoidClass].
  wall.setNumber(1);
  wall.LoadFromIniFile(ini, QStringLiteral("W"));
  EXPECT_EQ(wall.name(), QStringLiteral("Front"));
  EXPECT_EQ(wall.wallData.PlasterType, pt_Inside);
  EXPECT_DOUBLE_EQ(wall.wallData.WallWeight, 0.4);
  // Text that is not a number reads as 0 and does not stop the load, so the values after it still
  // arrive.
  EXPECT_DOUBLE_EQ(wall.wallData.RoofAndFloorLoad, 0);
  EXPECT_EQ(wall.wallData.INodeIndex, 3);
  // The old file stores the fastener type as an ordinal, 4 here. Reordering the enumerators would
  // change what old files load as.
  EXPECT_EQ(wall.wallData.FastenerType, ft_JD5);
  // Void types 0 and 4 become panels and type 6 becomes an opening, so the file's single list of
  // three voids splits into two lists.
  ASSERT_EQ(wall.numberOfWallBracings(), 2);
  ASSERT_EQ(wall.numberOfWallOpenings(), 1);
  EXPECT_EQ(wall.GetWallBracing(1)->length(), 1200);
  EXPECT_EQ(wall.GetWallOpening(1)->length(), 900);
  // The opening is first in its own list but keeps number 2, its place among all the voids of the
  // file. Index and number therefore differ after an old load.
  EXPECT_EQ(wall.GetWallOpening(1)->number(), 2);
  // The old format refers to a fastener group by index. The index is kept as text in the group
  // name, so 2 becomes "2".
  EXPECT_EQ(wall.GetWallBracing(2)->fastenerGroupName(), QStringLiteral("2"));
  // The third void has no Height entry, and a missing height loads as 1, not 0.
  EXPECT_EQ(wall.GetWallBracing(2)->height(), 1);
}

TEST(Walls, ASnapshotCopiesTheWholeWallAndRefusesAnotherRecordSize) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  wall->setDescription(QStringLiteral("Hall"));
  wall->CreateAndAddWallBracing()->setLength(1200);
  wall->CreateAndAddWallOpening()->setLength(800);
  wall->CreateAndAddWallFastener()->setDistance(300);
  wall->inWallHeight()->bottomEdge()->CreateAndAddPoint()->setX(500);
  wall->inWall()->setShowSolidWall(true);
  wall->outWall()->CreateAndAddSolidLine()->setName(QStringLiteral("Edge"));
  // FixUp runs before the copy is taken so that the wall and its opening have their stud rules.
  // The counts of 4 checked in the copy rely on it.
  wall->FixUp();
  std::unique_ptr<VeskObjectClass> copy = wall->Duplicate(nullptr, false);
  // The unique pointer keeps ownership of the copy. This cast only gives typed access to it and
  // yields null for any other class, which the assertion catches before use.
  auto* w = dynamic_cast<VeskBracingWallDataClass*>(copy.get());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->description(), QStringLiteral("Hall"));
  EXPECT_EQ(w->numberOfWallBracings(), 1);
  EXPECT_EQ(w->numberOfWallOpenings(), 1);
  EXPECT_EQ(w->GetWallOpening(1)->numberOfStudRules(), 4);
  EXPECT_EQ(w->numberOfWallFasteners(), 1);
  EXPECT_EQ(w->numberOfStudRules(), 4);
  EXPECT_EQ(w->inWallHeight()->bottomEdge()->numberOfPoints(), 1);
  EXPECT_TRUE(w->inWall()->showSolidWall());
  ASSERT_EQ(w->outWall()->numberOfSolidLines(), 1);
  EXPECT_TRUE(w->outWall()->GetSolidLine(1)->IsA(VeskBracingOutWallSolidLineClass::StaticClassInfo()));
  // A child of the copy must point to the copy as its parent. Pointing to the source would leave
  // it dangling once the source is deleted.
  EXPECT_EQ(w->outWall()->parent(), w);

  VeskBracingWallDataClass plain(nullptr);
  VeskMemoryStream s;
  plain.SaveIt(s);
  QByteArray bytes = s.data();
  // The save record is the last thing in the stream and begins with its own size, so stepping back
  // by the size of the record from the end lands on that field. Writing anything after the record
  // would break this offset.
  auto* size = reinterpret_cast<std::int32_t*>(bytes.data() + bytes.size() - sizeof(VeskBracingWallDataSaveDataType));
  *size -= 4;
  VeskMemoryStream damaged(bytes);
  try {
    VeskObjectClass::RestoreFromStream(damaged, nullptr, false);
    // Reached only if the restore accepts the altered size. A size that is off by 4 has to be
    // refused with an error whose message names the class.
    FAIL();
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), "VeskBracingWallDataClass");
  }
}

TEST(Walls, OpeningsAreFoundAlongAndAboveOneAnother) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(6000);
  const auto opening = [&](std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t height) {
    VeskBracingWallOpeningClass* o = wall->CreateAndAddWallOpening();
    o->setLength(length);
    o->setHeight(height);
    o->setPositionX(x);
    // The height above the floor goes straight into the record, while the other three values go
    // through their setters.
    o->voidData.PositionY = y;
    return o;
  };
  // A door 1000..1900 up to 2100, a window over it 1200..1800 at 2200 and
  // a vent 1300..1500 at 2300, gaps 100 and 200 above the door.
  VeskBracingWallOpeningClass* door = opening(1000, 0, 900, 2100);
  VeskBracingWallOpeningClass* window = opening(1200, 2200, 600, 100);
  // As coded, the vent runs from 2400 to 2500 and the window from 2200 to 2300. The vent is thus
  // 100 above the window's top and 300 above the door's.
  VeskBracingWallOpeningClass* vent = opening(1300, 2400, 200, 100);
  // The end of an opening still counts as inside it: the door ends at 1000 + 900 = 1900 and is
  // found there, while 2000 finds nothing.
  EXPECT_EQ(wall->FindWallOpeningOnDistanceX(1900), door);
  EXPECT_EQ(wall->FindWallOpeningOnDistanceX(2000), nullptr);
  // The height picks the opening among those that cross the stretch 1100 to 1300: 2250 lies within
  // the window, above the door's top at 2100 and below the vent's bottom at 2400.
  EXPECT_EQ(wall->FindWallOpeningOnRegionX(1100, 1300, 2250), window);
  // Both the window and the vent cross 1400 above the door, and the nearer one is returned. At
  // 1100 the door has nothing over it, since the window starts at 1200, so the answer there is
  // null.
  EXPECT_EQ(wall->FindClosestWallOpeningAboveOnDistanceX(door, 1400), window);
  EXPECT_EQ(wall->FindClosestWallOpeningAboveOnDistanceX(window, 1400), vent);
  EXPECT_EQ(wall->FindClosestWallOpeningAboveOnDistanceX(door, 1100), nullptr);
  EXPECT_EQ(wall->FindClosestWallOpeningBelowOnDistanceX(vent, 1400), window);
  // Overlapping part of the stretch is enough. The window ends at 1800 and drops out, while the
  // door reaches 1900 and covers half of 1850 to 1950.
  EXPECT_EQ(wall->FindClosestWallOpeningBelowOnRegionX(vent, 1850, 1950), door);
  EXPECT_EQ(wall->FindClosestWallOpeningAboveOnRegionX(door, 1450, 1550), vent);
  // Pasting at half the length: 2400 x 0.5 = 1200.
  VeskBracingWallOpeningClass probe(nullptr);
  probe.setPositionX(2400);
  probe.voidData.PositionY = 2200;
  // The probe is never added to the wall; it only carries the position to look for. With a ratio
  // of 1.0 the same probe looks at 2400, where no opening starts.
  EXPECT_EQ(wall->FindVoidOnSamePosition(&probe, 0.5), window);
  EXPECT_EQ(wall->FindVoidOnSamePosition(&probe, 1.0), nullptr);

  VeskBracingWallFastenerClass* far = wall->CreateAndAddWallFastener();
  far->setDistance(3000);
  VeskBracingWallFastenerClass* near = wall->CreateAndAddWallFastener();
  near->setDistance(600);
  // The farther fastener was added first, so finding the nearer one at place 1 shows that sorting
  // is by rising distance.
  wall->SortWallFasteners();
  EXPECT_EQ(wall->GetWallFastener(1), near);
  EXPECT_EQ(wall->FindWallFastener(3000, wft_Bracing, nullptr), far);
  // A fastener is matched on its kind as well as its distance: the one at 3000 is not found as a
  // door fastener.
  EXPECT_EQ(wall->FindWallFastener(3000, wft_Door, nullptr), nullptr);
  // The result is not the number of fasteners left, which is 1. The removed fastener stood second
  // after the sort.
  EXPECT_EQ(wall->RemoveWallFastener(far), 2);
  EXPECT_EQ(wall->numberOfWallFasteners(), 1);
}

TEST(WallGeometry, BothLeavesLieOnOneSideAtTheirThicknesses) {
  WallFixture f;
  VeskBracingWallDefinitionClass definition(nullptr);
  definition.setOutThickness(90);
  definition.setGapThickness(20);
  definition.setInThickness(70);
  // I at (0, 0), J at (3000, 0) on plan: turned -90 degrees from east is
  // south, which is +Z.
  VeskBracingWallDataClass* wall = f.AddWall(0, 0, 3000, 0);
  wall->setWallDefinition(&definition);
  const auto& out = wall->baseRectangleOut();
  const auto& in = wall->baseRectangleIn();
  // P1 at I, P2 at J on the near face; P3 at J, P4 at I on the far face.
  EXPECT_EQ(out[0], (TPoint3D{0, 0, 0}));
  EXPECT_EQ(out[1], (TPoint3D{3000, 0, 0}));
  EXPECT_EQ(out[2], (TPoint3D{3000, 0, 90}));
  EXPECT_EQ(out[3], (TPoint3D{0, 0, 90}));
  // The inner leaf starts behind the outer leaf and the gap, 90 + 20 = 110, and ends 70 further on
  // at 180.
  EXPECT_EQ(in[0], (TPoint3D{0, 0, 110}));
  EXPECT_EQ(in[2], (TPoint3D{3000, 0, 180}));
  EXPECT_EQ(wall->wallRectangleIn(), in);
  // Untrimmed, the wall is usable over its whole length.
  EXPECT_EQ(wall->startX(), 0);
  EXPECT_EQ(wall->endX(), 3000);

  // An outer leaf only: the inner footprint is the outer far face.
  definition.setInThickness(0);
  // The definition was changed after it was linked, so the footprints are rebuilt before they are
  // read. With no inner leaf the gap of 20 is not added: both faces of the inner footprint fall on
  // 90.
  wall->SetBaseRectangle();
  EXPECT_EQ(wall->baseRectangleIn()[0], (TPoint3D{0, 0, 90}));
  EXPECT_EQ(wall->baseRectangleIn()[2], (TPoint3D{3000, 0, 90}));

  EXPECT_EQ(wall->CalcMidCoordinate(), (TPoint3D{1500, 0, 0}));
  // With false the fraction is measured from the J end: 3000 - 0.25 x 3000 = 2250.
  EXPECT_EQ(wall->GetPoint3DOnWall(false, 0.25), (TPoint3D{2250, 0, 0}));
  // The last argument is a tolerance: 0.5 off the line passes with 1, while a point 2 beyond the J
  // end does not.
  EXPECT_TRUE(wall->IsPointOnWall({1000, 0, 0.5f}, 1));
  EXPECT_FALSE(wall->IsPointOnWall({3002, 0, 0}, 1));
}

TEST(WallGeometry, PlanAnglesRunToThreeSixtyNotZero) {
  WallFixture f;
  // I lies in +X from J: J to I points east, 360 rather than 0; I to J 180.
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  EXPECT_DOUBLE_EQ(wall->wallAngle1(), 360);
  EXPECT_DOUBLE_EQ(wall->wallAngle2(), 180);
  // J north of I (-Z): J to I points south, 270 counter-clockwise; I to J
  // 90. Its bearing from I to J is north, 0: a north-south wall.
  VeskBracingWallDataClass* ns = f.AddWall(0, 0, 0, -3000);
  EXPECT_DOUBLE_EQ(ns->wallAngle1(), 270);
  EXPECT_DOUBLE_EQ(ns->wallAngle2(), 90);
  EXPECT_DOUBLE_EQ(ns->wallAngle(), 0);
  EXPECT_DOUBLE_EQ(wall->wallAngle(), 270);
}

TEST(WallPaste, PanelsKeepTheirPlaceInProportionAndAreNotDuplicated) {
  WallFixture f;
  VeskBracingCommonWallBracingClass* sheet = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  VeskBracingWallDataClass* source = f.AddWall(3000);
  VeskBracingWallDataClass* target = f.AddWall(0, 2000, 6000, 2000);
  for (const std::int32_t x : {0, 1200}) {
    VeskBracingWallBracingClass* p = source->CreateAndAddWallBracing();
    p->setCommonVoid(sheet);
    p->setLength(1200);
    p->setPositionX(x);
  }
  source->setDescription(QStringLiteral("North"));
  // Twice as long: 0 and 2400; pasting again finds them in place.
  source->PasteWallPropertiesTo(target, {pwdt_Bracing});
  ASSERT_EQ(target->numberOfWallBracings(), 2);
  EXPECT_EQ(target->GetWallBracing(1)->positionX(), 0);
  EXPECT_EQ(target->GetWallBracing(2)->positionX(), 2400);
  EXPECT_EQ(target->GetWallBracing(2)->length(), 1200);
  EXPECT_TRUE(target->description().isEmpty());  // geometry was not asked for
  source->PasteWallPropertiesTo(target, {pwdt_Bracing, pwdt_Geometry});
  EXPECT_EQ(target->numberOfWallBracings(), 2);
  EXPECT_EQ(target->description(), QStringLiteral("North"));
  // Studs and plates alone change nothing here.
  VeskBracingWallDataClass* other = f.AddWall(0, 4000, 3000, 4000);
  source->PasteWallPropertiesTo(other, {pwdt_Stud, pwdt_Plate});
  EXPECT_EQ(other->numberOfWallBracings(), 0);

  // From a wall of no length no ratio can be formed: nothing is pasted.
  VeskBracingWallDataClass* point = f.AddWall(0, 6000, 0, 6000);
  VeskBracingWallBracingClass* lone = point->CreateAndAddWallBracing();
  lone->setCommonVoid(sheet);
  lone->setLength(1200);
  point->setDescription(QStringLiteral("Point"));
  // The target is still empty at this point, so anything pasted by either call would show. Even
  // the description, which needs no ratio, is held back.
  point->PasteWallPropertiesTo(other, {pwdt_Bracing, pwdt_Geometry});
  point->PastePropertiesTo(other, false);
  EXPECT_EQ(other->numberOfWallBracings(), 0);
  EXPECT_TRUE(other->description().isEmpty());

  // The general paste copies the make-up and the elements.
  source->PastePropertiesTo(other, false);
  EXPECT_EQ(other->numberOfWallBracings(), 2);
  EXPECT_EQ(other->description(), QStringLiteral("North"));
}

TEST(WallPaste, TheWallEditorPastesOnlyWhatItChangedAndUndoRelinksTheNodes) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  VeskBracingWallDataClass* source = AddModelWall(model, 0, 0, 3000, 0);
  VeskBracingWallDataClass* target = AddModelWall(model, 0, -2000, 3000, -2000);
  source->setFastenerSpacing(900);
  source->setWallWeight(0.5);
  source->setLoadBearing(true);
  // Only values whose change mark is set are carried over. Two marks are set and two values
  // arrive, while the wall weight was given a new value without a mark and stays 0 in the target.
  source->SetDataChanged(6, true);
  source->SetDataChanged(11, true);
  source->PasteSelectedWallPropertiesTo(target);
  EXPECT_EQ(target->fastenerSpacing(), 900);
  EXPECT_TRUE(target->loadBearing());
  EXPECT_EQ(target->wallWeight(), 0);  // not marked changed

  // Undo takes the source's nodes by number.
  source->PastePropertiesToUndoRedo(target);
  EXPECT_EQ(target->INode(), source->INode());
  EXPECT_EQ(target->JNode(), source->JNode());
  EXPECT_DOUBLE_EQ(target->wallWeight(), 0.5);

  // Selecting a wall selects its panels; labels go with the fasteners.
  VeskBracingWallBracingClass* panel = source->CreateAndAddWallBracing();
  source->SetSelectedState(true);
  EXPECT_TRUE(panel->selected());
  source->ClearSelected();
  EXPECT_FALSE(panel->selected());
}

TEST(WallGeometry, TheTopMeetsTheCurrentPlaneOnlyAboveBothCorners) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  VeskBracingWallDataClass* wall = AddModelWall(model, 0, 0, 3000, 0);
  VeskDrawingPlaneClass* floor = model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  EXPECT_TRUE(wall->IsWallOnPlane(floor, 2));
  // Looking down on plan the wall runs from I to J east: 0 degrees.
  EXPECT_NEAR(wall->GetWallAngleOnPlane(*floor), 0, 1e-6);
  VeskDraftNodeClass* far = model.GetNode(2);
  // Distances on a face are counted from J towards I, so node 2 at the J end gives 0 and node 1
  // gives the full 3000.
  EXPECT_EQ(wall->GetDraftNodeDistance(*far, wpt_FrontOut), 0);
  EXPECT_EQ(wall->GetDraftNodeDistance(*model.GetNode(1), wpt_FrontOut), 3000);

  // A break point is added so that its survival in the refused case, and its removal in the
  // accepted one, can be seen.
  wall->outWallHeight()->topEdge()->CreateAndAddPoint();
  // A current plane below the base: nothing changes.
  floor->setOrigin({0, -100, 0});
  // The height is taken from the model's current drawing plane, not from an argument, so the plane
  // has to be made current before the call.
  model.setCurrentDrawingPlane(floor);
  EXPECT_FALSE(wall->SetTopWallHeightToPlane(wpt_FrontOut));
  EXPECT_EQ(wall->outWallHeight()->topEdge()->numberOfPoints(), 1);
  EXPECT_EQ(wall->outWallHeight()->topEdge()->startHeight(), 2400);
  // A plane 2700 up: the top meets it and loses its break points.
  floor->setOrigin({0, 2700, 0});
  EXPECT_TRUE(wall->SetTopWallHeightToPlane(wpt_FrontOut));
  EXPECT_EQ(wall->outWallHeight()->topEdge()->numberOfPoints(), 0);
  EXPECT_EQ(wall->outWallHeight()->topEdge()->startHeight(), 2700);
  EXPECT_EQ(wall->outWallHeight()->topEdge()->endHeight(), 2700);
  // The face argument limits the change to its own leaf: the outer top moves to 2700 and the inner
  // one stays at 2400.
  EXPECT_EQ(wall->inWallHeight()->topEdge()->startHeight(), 2400);
}

TEST(Walls, ADefinitionWithoutAnOuterLeafSwitchesOffTheFrontFacesRules) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  VeskBracingWallOpeningClass* opening = wall->CreateAndAddWallOpening();
  opening->FixUp();
  wall->FixUp();
  // All rules are switched on first, so the ones found off afterwards were switched off by linking
  // the definition.
  for (int i = 1; i <= wall->numberOfStudRules(); ++i) wall->GetStudRules(i)->setApply(true);
  for (int i = 1; i <= opening->numberOfStudRules(); ++i) opening->GetStudRules(i)->setApply(true);
  VeskBracingWallDefinitionClass inner(nullptr);
  inner.setOutThickness(0);
  inner.setInThickness(90);
  // Linking a definition has a side effect on the rules of the wall and of its openings. With an
  // outer thickness of 0 the front faces lose their apply flag, and the back faces checked below
  // keep theirs.
  wall->setWallDefinition(&inner);
  EXPECT_FALSE(wall->FindStudRules(wpt_FrontOut)->apply());
  EXPECT_FALSE(wall->FindStudRules(wpt_FrontIn)->apply());
  EXPECT_TRUE(wall->FindStudRules(wpt_BackIn)->apply());
  EXPECT_FALSE(opening->FindStudRules(wpt_FrontOut)->apply());
  EXPECT_TRUE(opening->FindStudRules(wpt_BackOut)->apply());
}

TEST(WallGeometry, AFacePlaneRunsAlongTheWallFromJAndUp) {
  WallFixture f;
  // East, north and west walls: on the front face plane I lies 3000 along
  // x from J, and up is y.
  for (const auto& [ix, iz, jx, jz] : {std::array<float, 4>{3000, 0, 0, 0}, std::array<float, 4>{0, -3000, 0, 0},
                                      std::array<float, 4>{0, 0, 3000, 0}}) {
    VeskBracingWallDataClass* wall = f.AddWall(ix, iz, jx, jz);
    // The wall has one drawing plane, which is set to the requested face here. It is fetched and
    // used for conversion only after this update.
    wall->UpdateDrawingPlane(wpt_FrontOut);
    VeskDrawingPlaneClass* plane = wall->drawingPlane();
    const TPointF i = plane->GlobalToLocal(wall->INode()->point());
    const TPointF j = plane->GlobalToLocal(wall->JNode()->point());
    const TPointF up = plane->GlobalToLocal(TPoint3D{jx, 1000, jz});
    EXPECT_NEAR(i.X, 3000, 1e-2);
    EXPECT_NEAR(i.Y, 0, 1e-2);
    EXPECT_NEAR(j.X, 0, 1e-2);
    EXPECT_NEAR(up.Y, 1000, 1e-2);
    EXPECT_NEAR(up.X, 0, 1e-2);
  }
  // Within the face: a node 1200 along and 1000 up; not one above the top
  // (2400) nor one beyond the I end.
  VeskBracingWallDataClass* wall = f.walls.GetItem(1);
  VeskNodeClass inside(nullptr), above(nullptr), beyond(nullptr);
  inside.setPoint({1200, 1000, 0});
  above.setPoint({1200, 2600, 0});
  beyond.setPoint({3500, 1000, 0});
  EXPECT_TRUE(wall->IsDraftNodeInsideWall(inside, wpt_FrontOut));
  EXPECT_FALSE(wall->IsDraftNodeInsideWall(above, wpt_FrontOut));
  EXPECT_FALSE(wall->IsDraftNodeInsideWall(beyond, wpt_FrontOut));
  // The checks were made for wpt_FrontOut, yet the wall's own face must not be left changed,
  // because calls such as topWallEdge() depend on it.
  EXPECT_EQ(wall->wallPlaneType(), wpt_BackIn);  // the wall's own face again
  // On plan, a point in the footprint: 10 thick without a definition, on
  // the side turned clockwise from I to J (west), so north of the line.
  std::unique_ptr<VeskDrawingPlaneClass> floor = VeskDrawingPlaneClass::CreatePlane(nullptr);
  // Five to the north falls within the 10 thick leaf. Fifty lies beyond even the whole default
  // make-up of 30.
  EXPECT_TRUE(wall->IsPointOnWallArea(*floor, {1500, 0, -5}));
  EXPECT_FALSE(wall->IsPointOnWallArea(*floor, {1500, 0, -50}));
}
