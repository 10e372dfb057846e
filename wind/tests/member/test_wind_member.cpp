/*
 * Builds one wind mark in a fresh model for each test, changes it through its parts and compares
 * what the mark derives from them: roof heights and depths, validation messages, size texts, view
 * bounds and copies. The expected numbers rest on the default building, 10000 long, 8000 wide and
 * one storey of 2400, with overhangs of 600 and hip pitches of 22.5 degrees, so a changed default
 * breaks many tests at once. Parts hold the input and the mark combines them, which is why a test
 * sets a wall's pitch but asks the mark for the height. Lengths are in millimetres, except in the
 * bounding volume and the height in metres.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "WindTestSupport.h"

namespace {

using wind_test::ModelWithMark;

class WindMemberTest : public wind_test::WindTest {
 protected:
  // Gives a reference into the mark's own roof data, so a setter called on it changes what the
  // mark computes next.
  ViviDaviWallDataClass& Wall(WallTypeSet w) { return *m.mark->roofData()->WallData(w); }
  ModelWithMark m;
};

TEST_F(WindMemberTest, ANewMarkTakesTheRegionOfItsModelsSettings) {
  EXPECT_EQ(m.mark->regionType(), rgt_A1);
  EXPECT_EQ(m.mark->memberType(), mt_Wind);
  // The settings must change before the second mark is made, because a mark takes its region at
  // creation and does not follow the model afterwards.
  m.model->windModelSystemData()->setRegionType(rgt_C);
  auto* second = static_cast<ViviDaviMemberClass*>(m.model->CreateAndAddMember(false));
  EXPECT_EQ(second->regionType(), rgt_C);
  EXPECT_EQ(m.mark->regionType(), rgt_A1);  // the region of a mark made before stays
  EXPECT_EQ(m.model->currentMember(), second);
  EXPECT_EQ(second->inputIndex(), m.mark->inputIndex() + 1);
  // A new mark is complete: its nine directions and its ground storey.
  EXPECT_EQ(second->terraindData()->numberOfDirectionData(), 9);
  ASSERT_EQ(second->buildingData()->numberOfLevelData(), 1);
  EXPECT_EQ(second->buildingData()->totalHeight(), 2400);
  EXPECT_TRUE(second->buildingData()->Validate(false));
}

TEST_F(WindMemberTest, EqualPitchesPutTheRidgeMidway) {
  for (WallTypeSet w : {wt_A, wt_C}) Wall(w).setPitch(20);
  // 8000 (tan 20 + tan 20) / 4 = 4000 tan 20 = 1455.88 mm; the ridge 4000 from A.
  EXPECT_NEAR(m.mark->RoofHeight(), 1455.88, 0.01);
  // The ridge lies at the width times tan C / (tan A + tan C) from A; with equal pitches that is
  // 8000 / 2 = 4000.
  EXPECT_NEAR(m.mark->RoofWidthA(), 4000, 1e-9);
  EXPECT_NEAR(m.mark->roofHeight_m(), 1.45588, 1e-5);
}

TEST_F(WindMemberTest, UnequalPitchesTakeTheMeanTangent) {
  Wall(wt_A).setPitch(30);
  Wall(wt_C).setPitch(10);
  // 8000 (0.57735 + 0.17633) / 4 = 1507.35; the ridge 8000 x 0.17633 / 0.75368 = 1871.64 from A.
  EXPECT_NEAR(m.mark->RoofHeight(), 1507.35, 0.01);
  EXPECT_NEAR(m.mark->RoofWidthA(), 1871.64, 0.01);
  // One level side is enough to make the roof flat: C still has its 10 degrees, yet the height
  // drops to 0.
  Wall(wt_A).setPitch(0);
  EXPECT_TRUE(m.mark->hasFlatRoof());
  EXPECT_EQ(m.mark->RoofHeight(), 0);
}

TEST_F(WindMemberTest, AHipEndOfAlmostNoPitchIsFlatAndSpansTheWholeRoof) {
  Wall(wt_B).setCantilever(500);
  // Written straight into the wall's data, since the value is too small to arrive through the
  // setter. Walls A and C keep their pitch, so the flat result comes from end B alone.
  Wall(wt_B).wallData.Pitch = 0.0000005;  // below the setter's step
  EXPECT_TRUE(m.mark->hasFlatRoof());
  EXPECT_EQ(m.mark->RoofDepthB(), m.mark->RoofDepth());
  // The length of 10000 plus B's cantilever of 500.
  EXPECT_EQ(m.mark->RoofDepth(), 10500);
  EXPECT_EQ(m.mark->OverhangAngle(), 0);
}

TEST_F(WindMemberTest, ASkillionRisesFromItsWall) {
  m.mark->roofData()->setRoofBType(rt_Skillion);
  m.mark->roofData()->setFromWall(wt_C);
  Wall(wt_C).setPitch(10);
  // The cantilever at the high side lengthens the slope's run from 8000 to 9000, which raises the
  // roof as well.
  Wall(wt_A).setCantilever(1000);
  // 9000 tan 10 = 1586.94; the high edge lies at A.
  EXPECT_NEAR(m.mark->RoofHeight(), 1586.94, 0.01);
  EXPECT_EQ(m.mark->RoofWidthA(), 0);
  // The angle is the pitch of the wall the skillion rises from, here C, and the overhang of 600 at
  // A rises by its tangent, about 105.8 mm.
  EXPECT_EQ(m.mark->OverhangAngle(), 10);
  EXPECT_NEAR(m.mark->OverhangAHeight(), 600 * 0.176327, 0.001);
  EXPECT_EQ(m.mark->RoofDepthB(), 0);
}

TEST_F(WindMemberTest, TheDutchGableEndsTakeTheirSetbacks) {
  ViviDaviRoofDataClass& roof = *m.mark->roofData();
  roof.setRoofBType(rt_D_Gable);
  Wall(wt_B).setSetBack(1000);
  // Hip pitches of 22.5: RoofHeight = 4000 tan 22.5 = 1656.85, the ridge midway.
  const double height = 4000 * 0.414213562;
  // For a Dutch gable the plain depth is the whole length of 10000, while the current depth is
  // only the part up to the setback.
  EXPECT_EQ(m.mark->RoofDepthB(), 10000);
  EXPECT_EQ(m.mark->CurrentRoofDepthB(), 1000);
  EXPECT_NEAR(m.mark->CurrentRoofSetbackBHeight(), 414.2136, 1e-4);  // tan 22.5 x 1000
  EXPECT_EQ(m.mark->CurrentRoofSetbackB(), 1000);
  // The gable's share of the ridge distance: tan 22.5 x 1000 x 4000 / (4000 tan 22.5).
  EXPECT_NEAR(m.mark->RoofSetbackBWidthA(), 1000, 1e-6);
  // End D is a hip: its own depth 1656.85 / tan 22.5 = 4000, its setback the
  // share of B's gable height.
  EXPECT_NEAR(m.mark->CurrentRoofSetbackDHeight(), 414.2136, 1e-4);
  EXPECT_NEAR(m.mark->CurrentRoofSetbackD(), 4000 * 414.2136 / height, 1e-3);
  EXPECT_NEAR(m.mark->RoofSetbackDWidthA(), m.mark->RoofSetbackBWidthA(), 1e-9);
  // atan((10000 + 600) / (4000 + 600)) = 66.54 degrees, overhangs B and A included.
  EXPECT_NEAR(m.mark->RoofAngleBA(), 66.54, 0.01);
  // Unlike the angle at B above, the expected value leaves the overhangs out: it takes only end
  // D's depth and the ridge distance of 4000. A gable at D has no such corner and gives 0.
  EXPECT_EQ(m.mark->RoofAngleDA(), AngleOfVector(m.mark->RoofDepthD(), 4000));
  roof.setRoofDType(rt_Gable);
  EXPECT_EQ(m.mark->RoofAngleDA(), 0);
}

TEST_F(WindMemberTest, TheRoofEndsAreCheckedAgainstTheLength) {
  // A hip end B of 10 degrees: 1656.85 / tan 10 = 9396 mm, beyond 10000 - 4000
  // of end D; it needs atan(1656.85 / 6000) = 15.44 degrees.
  Wall(wt_B).setPitch(10);
  EXPECT_FALSE(m.mark->Validate(nullptr, nullptr, true));
  EXPECT_EQ(Shown(), QStringList{"Value for Pitch B NOT valid: it should be >= 15.44"});
  EXPECT_TRUE(Halted());
  Wall(wt_B).setPitch(22.5);
  // At 22.5 degrees end B needs 4000, which fits in the 6000 that end D leaves.
  EXPECT_TRUE(m.mark->Validate(nullptr, nullptr, true));
  // A Dutch gable end B set back beyond the whole roof.
  m.mark->roofData()->setRoofBType(rt_D_Gable);
  // With a gable at D that end takes nothing from the length, so the limit for B's setback is the
  // full 10000.
  m.mark->roofData()->setRoofDType(rt_Gable);
  Wall(wt_B).setSetBack(11000);
  // The last argument decides whether a failure is shown. This call fails silently, which the
  // count of two messages below confirms: one for the pitch and one for the setback.
  EXPECT_FALSE(m.mark->Validate(nullptr, nullptr, false));
  EXPECT_FALSE(m.mark->Validate(nullptr, nullptr, true));
  EXPECT_EQ(Shown().last(), QStringLiteral("Value for Setback B NOT valid: it should be <= 10000.00"));
  EXPECT_EQ(Shown().size(), 2);
  // The setback of 11000 is still in place, so passing here shows that the roof check is skipped
  // and not that the roof has become valid.
  m.mark->setBuildingType(bt_Free_Wall);  // only an enclosed building is checked
  EXPECT_TRUE(m.mark->Validate(nullptr, nullptr, true));
}

TEST_F(WindMemberTest, TheKindOfStructureKeepsAnOpeningCaseItOffers) {
  m.mark->setDominantOpeningType(dot_Sealed);
  m.mark->setBuildingType(bt_Canopy);
  // A canopy does not offer the sealed case, so the change of kind replaces it; two walls, set
  // next, is offered by the enclosed building too and survives the change back.
  EXPECT_EQ(m.mark->dominantOpeningType(), dot_FreeUnder);
  m.mark->setDominantOpeningType(dot_TwoWalls);
  m.mark->setBuildingType(bt_Enclosed);
  EXPECT_EQ(m.mark->dominantOpeningType(), dot_TwoWalls);
  m.mark->setDominantOpeningType(dot_AllWalls);
  m.mark->setBuildingType(bt_Free_Wall);
  EXPECT_EQ(m.mark->dominantOpeningType(), dot_AllWalls);
  // A free wall offers no opening cases at all. The stored case is then left alone instead of
  // being replaced, so an empty set must not be treated as "not offered".
  EXPECT_TRUE(m.mark->dominantOpeningSet().empty());
  m.mark->setAreaRatioType(art_1_5);
  EXPECT_EQ(m.mark->areaRatio(), 1.5);
}

TEST_F(WindMemberTest, OneWallKeepsTheFirstPermeableWall) {
  m.mark->setDominantOpeningType(dot_TwoWalls);
  Wall(wt_B).setPermeable(true);
  Wall(wt_D).setPermeable(true);
  // Changing the case prunes the permeable walls: B comes first and stays, D is cleared.
  m.mark->setDominantOpeningType(dot_OneWall);
  EXPECT_TRUE(m.mark->IsPermeableWall(wt_B));
  EXPECT_FALSE(m.mark->IsPermeableWall(wt_D));
  // The wall's own setter does not look at the opening case, so two walls can be permeable under
  // the one-wall case until the case next changes.
  Wall(wt_D).setPermeable(true);
  m.mark->setDominantOpeningType(dot_OneWall);  // no change: nothing happens
  EXPECT_TRUE(m.mark->IsPermeableWall(wt_D));
  m.mark->setOpeningPositionType(opt_SideC);
  EXPECT_TRUE(m.mark->IsOpeningPositionType(wt_C));
  EXPECT_FALSE(m.mark->IsOpeningPositionType(wt_A));
}

TEST_F(WindMemberTest, TheSizeTextOfEachKindWritesAPointWhateverTheLocale) {
  // Taken before the default is replaced, because the default locale belongs to the whole process
  // and later tests would otherwise run with the German one. The checks in the loop do not end the
  // test on failure, so the restore at the end is still reached.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  m.mark->buildingData()->setLength(10000.5);
  struct Row {
    BuildingTypeSet type;
    const char* text;
  };
  // Each kind reads its own part: the length of 10000.5 set on the building shows only in the
  // enclosed text, while the free roof and free wall keep their 10000.
  for (const Row& r : {Row{bt_Enclosed, "10000.5 x 8000 x 2400"}, Row{bt_Canopy, "8000 x 2400"},
                       Row{bt_Free_Roof, "10000 x 6000 x 300"}, Row{bt_Free_Wall, "10000 x 2400"}, Row{bt_Pole, ""}}) {
    m.mark->setBuildingType(r.type);
    EXPECT_EQ(m.mark->GetSizeString(), QString::fromLatin1(r.text));
  }
  QLocale::setDefault(before);
}

TEST_F(WindMemberTest, TheViewsHoldTheStructureCentredOnTheOrigin) {
  // Plan: half the width 4000 plus the overhang 600 each side, half the
  // length 5000 plus 600.
  const TVeskRectF plan = m.mark->boundingRectPW();
  EXPECT_EQ(plan.Top, 4600);
  EXPECT_EQ(plan.Bottom, -4600);
  EXPECT_EQ(plan.Left, -5600);
  EXPECT_EQ(plan.Right, 5600);
  // End view: (1656.85 + 2400) / 2 above and below.
  const TVeskRectF end = m.mark->boundingRectEW();
  EXPECT_NEAR(end.Top, 2028.43, 0.01);
  EXPECT_NEAR(end.Bottom, -2028.43, 0.01);
  // The volume is in metres and stands on the ground instead of being centred in height: 1656.85 +
  // 2400 gives a top of 4.05685 and a bottom of 0.
  const TVeskVolumeF volume = m.mark->boundingVolume();
  EXPECT_NEAR(volume.Top, 4.05685, 1e-4);
  EXPECT_NEAR(volume.Right, 5.6, 1e-6);
  EXPECT_NEAR(volume.Back, 4.6, 1e-6);
  EXPECT_EQ(volume.Bottom, 0);

  m.mark->setBuildingType(bt_Free_Roof);
  m.mark->freeRoofData()->setCantileverB(1000);
  // Half the free roof's length, 5000, plus the cantilever of 1000 at B, which lies on the left in
  // plan.
  EXPECT_EQ(m.mark->boundingRectPW().Left, -6000);
  // Pitched: (4000 + 3000 tan 15) / 2 = 2401.92.
  EXPECT_NEAR(m.mark->boundingRectSW().Top, 2401.92, 0.01);
  EXPECT_NEAR(m.mark->boundingVolume().Top, 4.80384, 1e-4);
  EXPECT_NEAR(m.mark->boundingVolume().Back, -10, 1e-6);
  m.mark->setBuildingType(bt_Canopy);
  EXPECT_NEAR(m.mark->boundingRectPW().Top, 0.1, 1e-6);
  EXPECT_EQ(m.mark->boundingRectSW().Top, 1200);  // half the eaves height
}

TEST_F(WindMemberTest, APaintBoxIsFramedForTheViewWithRoomForItsTexts) {
  ASSERT_NE(wind_test::GuiApplication(), nullptr);
  VeskSystemDataClass settings(nullptr);
  TVeskPaintBox box;
  box.SetBounds(0, 0, 400, 300);
  m.mark->SetPaintBoxPW(box, &settings, 2.0);
  EXPECT_TRUE(box.applyMargine());
  // The last argument of the call scales the framed rectangle: 2 x 5600 across and 2 x 4600 up.
  EXPECT_EQ(box.worldRect().Right, 11200);
  EXPECT_EQ(box.worldRect().Top, 9200);
  EXPECT_EQ(box.userMargine().Left, 520);

  // With results in view the box applies no margin; the world rectangle itself is widened to leave
  // the room.
  settings.systemData.ViewResults = true;
  TVeskPaintBox results;
  results.SetBounds(0, 0, 400, 300);
  m.mark->SetPaintBoxPW(results, &settings, 1.0);
  EXPECT_FALSE(results.applyMargine());
  // A box of the same size, framed on the bare plan without margins, turns 120 canvas units into a
  // world distance. Its scale has to match the one used for the results box, so bounds and margin
  // setting must stay the same as there.
  TVeskPaintBox plain;
  plain.SetBounds(0, 0, 400, 300);
  plain.setApplyMargine(false);
  plain.setWorldRect(m.mark->boundingRectPW());
  const double room = std::fabs(plain.CanvasToWorldDistanceX(120));
  EXPECT_NEAR(results.worldRect().Right, 5600 + room, 0.5);
  EXPECT_NEAR(results.worldRect().Bottom, -4600 - room, 0.5);
}

TEST_F(WindMemberTest, ACopyTakesEveryPartAndTheSettingsThroughItsSetters) {
  m.mark->buildingData()->CreateAndAddLevelData()->setHeight(3000);
  m.mark->bayCollectionH()->CreateAndAddWindBay()->setDistance(4000);
  m.mark->terraindData()->setUseSingleTC(false);
  m.mark->freeWallData()->setSolidity(0.6);
  m.mark->setARIStrength(1000);
  m.mark->setRegionType(rgt_D);
  m.mark->setDominantOpeningType(dot_Sealed);
  m.mark->setBuildingType(bt_Canopy);  // sealed is no canopy's case: free underneath
  auto* copy = static_cast<ViviDaviMemberClass*>(m.model->CreateAndAddMember(false));
  m.mark->PastePropertiesTo(copy, false);
  // 2400 + 3000. The copy already had a ground storey of its own, so 7800 here would mean that
  // storeys were added to it instead of replacing it.
  EXPECT_EQ(copy->buildingData()->totalHeight(), 5400);
  EXPECT_EQ(copy->bayCollectionH()->numberOfWindBays(), 1);
  EXPECT_FALSE(copy->terraindData()->useSingleTC());
  EXPECT_EQ(copy->freeWallData()->solidity(), 0.6);
  EXPECT_EQ(copy->ARIStrength(), 1000);
  EXPECT_EQ(copy->regionType(), rgt_D);
  EXPECT_EQ(copy->buildingType(), bt_Canopy);
  EXPECT_EQ(copy->dominantOpeningType(), dot_FreeUnder);
}

TEST_F(WindMemberTest, ASnapshotCopyIsTheMarkAsTaken) {
  m.mark->setMarkName(QStringLiteral("W1"));
  m.mark->roofData()->setRoofDType(rt_Gable);
  m.mark->bayCollectionV()->CreateAndAddWindBay()->setDistance(2500);
  m.mark->calculationDataList().Add(std::make_unique<ViviDaviCalculationDataClass>(m.mark))->setHeight_z(5);
  std::unique_ptr<VeskObjectClass> copy = m.mark->Duplicate(m.model.get());
  // Only a typed view of the copy: the unique_ptr keeps ownership and must outlive it.
  auto* back = dynamic_cast<ViviDaviMemberClass*>(copy.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->markName(), QStringLiteral("W1"));
  EXPECT_EQ(back->roofData()->roofDType(), rt_Gable);
  // A copied part has to point at the new mark; one still pointing at the source would read its
  // settings from there.
  EXPECT_EQ(back->roofData()->parent(), back);
  EXPECT_EQ(back->bayCollectionV()->GetWindBay(1)->distance(), 2500);
  EXPECT_EQ(back->terraindData()->numberOfDirectionData(), 9);
  ASSERT_NE(back->GetCalculationData(1), nullptr);
  EXPECT_EQ(back->GetCalculationData(1)->height_z(), 5);
  EXPECT_EQ(back->buildingData()->numberOfLevelData(), 1);
  // Comparing the saved XML also covers values that the checks above do not name.
  EXPECT_EQ(wind_test::XmlOf(*m.mark), wind_test::XmlOf(*back));
}

}  // namespace
