// The wind rows of the imports and the wind mark details viewer: a wind
// mark saved as a default model of another database folder comes back with
// its values through "Models...", the viewer shows it by building type, and
// the other folder's descriptions are offered.
#include "ModuleImportTestSupport.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCommonDataCollection.h"
#include "ViviDaviCommonModelCollection.h"
#include "ViviDaviDefaultModelForms.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"
#include "ViviDaviMemberDetailsViewer.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviWallData.h"

namespace {

// Supplies the wind side of the shared import fixture: names, file extension, job slot, models and
// a sample building. Fill and Expect belong together, the one writing the building and the other
// checking what came back, and ExpectViewer checks the same building as the viewer prints it. A
// value changed in Fill has to be changed in the other two.
class WindImportRowsTest : public module_import_test::ModuleImportFixture {
 protected:
  // The wind classes, forms and viewer are registered before the base set-up, so they are known to
  // whatever it creates or opens.
  void SetUp() override {
    RegisterWindClasses();
    RegisterWindDefaultModelForms();
    RegisterWindMemberDetailsViewer();
    ModuleImportFixture::SetUp();
  }
  QString App() const override { return QStringLiteral("VIVIdavi"); }
  const VeskModuleLibraryNames& Names() const override { return WindModuleLibraryNames(); }
  QString Extension() const override { return QStringLiteral(".3WND"); }
  VeskJobModuleSet Slot() const override { return jm_Wind; }
  // The two libraries are added only when asked for. The model owns them, while each keeps the
  // model as its parent, so they cannot outlive it.
  std::unique_ptr<VeskCommonBaseModelClass> NewModel(VeskObjectClass* parent, bool libraries) const override {
    auto model = std::make_unique<ViviDaviModelClass>(parent);
    if (libraries) {
      model->setCommonDataCollection(std::make_unique<ViviDaviCommonDataCollectionClass>(model.get()));
      model->setCommonModelCollection(std::make_unique<ViviDaviCommonModelCollectionClass>(model.get()));
    }
    return model;
  }
  // An elevated 20 × 10 m building with a gable at wall B, region A2,
  // ARI 500 and 20, a dominant opening on wall C.
  void Fill(VeskMemberClass& mark) const override {
    // The cast is unchecked, so Fill must be given a wind mark. Expect uses a checked cast,
    // because what comes back from a file is the thing under test.
    auto& w = static_cast<ViviDaviMemberClass&>(mark);
    w.setBuildingType(bt_Enclosed);
    w.buildingData()->setLength(20000);
    w.buildingData()->setWidth(10000);
    // The fascia depth and the opening position are not compared in Expect. They are covered by
    // the texts "150" and "Side C" in ExpectViewer.
    w.buildingData()->setFaciaDepth(150);
    w.buildingData()->setElevated(true);
    w.buildingData()->setElevatedHeightAB(600);
    w.roofData()->setRoofBType(rt_Gable);
    // Only wall A's pitch is set. It is expected back as 15 in the model and as "15.00" in the
    // viewer.
    w.roofData()->WallData(wt_A)->setPitch(15);
    w.setRegionType(rgt_A2);
    w.setARIStrength(500);
    w.setARIServiceability(20);
    w.setDominantOpeningType(dot_Dominant);
    // Position 2 is what the viewer has to show as "Side C", the wall of the dominant opening.
    w.setOpeningPositionType(OpeningPositionTypeSet(2));
  }
  void Expect(const VeskMemberClass& mark) const override {
    const auto* w = dynamic_cast<const ViviDaviMemberClass*>(&mark);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->buildingType(), bt_Enclosed);
    EXPECT_DOUBLE_EQ(w->buildingData()->length(), 20000);
    EXPECT_DOUBLE_EQ(w->buildingData()->width(), 10000);
    EXPECT_TRUE(w->buildingData()->elevated());
    EXPECT_DOUBLE_EQ(w->buildingData()->elevatedHeightAB(), 600);
    EXPECT_EQ(w->roofData()->roofBType(), rt_Gable);
    EXPECT_DOUBLE_EQ(w->roofData()->WallData(wt_A)->pitch(), 15);
    EXPECT_EQ(w->regionType(), rgt_A2);
    EXPECT_EQ(w->ARIStrength(), 500);
    EXPECT_EQ(w->ARIServiceability(), 20);
    EXPECT_EQ(w->dominantOpeningType(), dot_Dominant);
  }
  const char* ViewerClass() const override { return "TFormViviDaviMemberDetailsViewer"; }
  // Compares displayed texts, so it also fixes the format: lengths without decimals, pitches with
  // two. The viewer must already have been filled with the building from Fill.
  void ExpectViewer(TFormVeskMemberDetailsViewer& shown) const override {
    auto& v = static_cast<TFormViviDaviMemberDetailsViewer&>(shown);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Vesk wind Mark details"));
    EXPECT_EQ(v.ebBuildingType->text(), QStringLiteral("Enclosed"));
    EXPECT_EQ(v.pcBuildingType->currentIndex(), 0);
    EXPECT_EQ(v.Value(QStringLiteral("ebLength"))->text(), QStringLiteral("20000"));
    EXPECT_EQ(v.Value(QStringLiteral("ebFasciaDepth"))->text(), QStringLiteral("150"));
    EXPECT_TRUE(v.chbElevated->isChecked());
    EXPECT_EQ(v.Value(QStringLiteral("ebElevatedHeightAB"))->text(), QStringLiteral("600"));
    // The height can be used because the building is elevated, so the tick and the entry are
    // checked together.
    EXPECT_TRUE(v.Value(QStringLiteral("ebElevatedHeightAB"))->isEnabled());
    EXPECT_EQ(v.Value(QStringLiteral("cbRoofTypeB"))->text(), QStringLiteral("Gable"));
    EXPECT_EQ(v.Value(QStringLiteral("ebPitchA"))->text(), QStringLiteral("15.00"));
    // Wall B's pitch and setback are not its own at a gable; wall D is a hip.
    EXPECT_FALSE(v.Value(QStringLiteral("ebPitchB"))->isEnabled());
    EXPECT_TRUE(v.Value(QStringLiteral("ebPitchD"))->isEnabled());
    EXPECT_FALSE(v.Value(QStringLiteral("ebSetbackB"))->isEnabled());
    // The from-wall caption has no place at a gable. The editor brings its from-wall list up for a
    // skillion.
    EXPECT_TRUE(v.lblFromWall->isHidden());
    EXPECT_EQ(v.Value(QStringLiteral("cbRegion2002"))->text(), QStringLiteral("A2"));
    EXPECT_EQ(v.ebARIStrength->text(), QStringLiteral("500"));
    EXPECT_EQ(v.ebARIServiceability->text(), QStringLiteral("20"));
    EXPECT_EQ(v.lblDominantOpenings->text(), QStringLiteral("Dominant Opening"));
    EXPECT_EQ(v.ebDominantOpenings->text(), QStringLiteral("Dominant openings on one wall"));
    // A dominant opening shows the panel with its position and hides the permeable caption, so the
    // two are checked as alternatives.
    EXPECT_FALSE(v.PanelOpening->isHidden());
    EXPECT_TRUE(v.lblPermeable->isHidden());
    EXPECT_EQ(v.Value(QStringLiteral("cbOpeningPosition2002"))->text(), QStringLiteral("Side C"));
  }
};

TEST_F(WindImportRowsTest, AWindModelOfAnotherFolderComesBackWithItsValuesAndCancelTakesItBack) {
  // The row is looked up in lower case, unlike the name that App() returns. It must exist and
  // offer notes before the import is tried.
  EXPECT_TRUE(FindModuleImportRow(QStringLiteral("vividavi"))->notes);
  CopyAModelFromAnotherFolder("wind_details");
}

TEST_F(WindImportRowsTest, TheDescriptionImportReadsTheWindLibraryOfAnotherFolder) {
  ImportADescriptionFromAnotherFolder();
}

// The viewer's page and openings follow the building type; without a mark
// only "General" is there.
TEST_F(WindImportRowsTest, TheViewerShowsThePageOfTheBuildingType) {
  ViviDaviModelClass model(nullptr);
  auto* mark = static_cast<ViviDaviMemberClass*>(model.CreateAndAddMember(false));
  TFormViviDaviMemberDetailsViewer viewer;
  // The viewer is given the settings alone, without a job. The mark it shows comes from
  // setVeskMember.
  viewer.InitialiseData(nullptr, nullptr, settings.get());
  // A null openings text stands for a type without an openings choice. The loop then expects the
  // field to be hidden and skips the caption.
  const struct {
    BuildingTypeSet type;
    const char* name;
    const char* openings;  // none: no openings choice
  } cases[] = {
      {bt_Enclosed, "Enclosed", "Dominant Opening"}, {bt_Canopy, "Canopy", "Attachment Options"},
      {bt_Free_Roof, "Free roof", nullptr},          {bt_Free_Wall, "Free wall", nullptr},
      {bt_Pole, "Pole", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mark->setBuildingType(c.type);
    // One viewer goes through all the types, so each round also shows that nothing of the previous
    // type's page or openings is left behind.
    viewer.setVeskMember(mark);
    viewer.RefreshData();
    EXPECT_EQ(viewer.ebBuildingType->text(), QLatin1String(c.name));
    // The page index equals the value of the building type, so the order of the viewer's pages has
    // to match the order of BuildingTypeSet.
    EXPECT_EQ(viewer.pcBuildingType->currentIndex(), int(c.type));
    EXPECT_EQ(viewer.ebDominantOpenings->isHidden(), c.openings == nullptr);
    if (c.openings) EXPECT_EQ(viewer.lblDominantOpenings->text(), QLatin1String(c.openings));
    EXPECT_TRUE(viewer.isTabShown(viewer.tsGeometry));
  }
  // 12 × 6 m of free roof: 72.00 m².
  mark->setBuildingType(bt_Free_Roof);
  mark->freeRoofData()->setLength(12000);
  mark->freeRoofData()->setWidth(6000);
  // The sizes are in millimetres and the area in square metres: 12000 x 6000 / 1000000 = 72.00.
  // The mark is changed directly, so the viewer is refreshed before it is read.
  viewer.RefreshData();
  EXPECT_EQ(viewer.ebFreeRoofArea->text(), QStringLiteral("72.00"));
  viewer.setVeskMember(nullptr);
  // Clearing the mark must also take away the tabs that the rounds above had opened, not just
  // leave them empty.
  viewer.RefreshData();
  EXPECT_FALSE(viewer.isTabShown(viewer.tsGeometry));
  EXPECT_FALSE(viewer.isTabShown(viewer.tsLoads));
}

TEST_F(WindImportRowsTest, AWindMarkOfAnotherJobBecomesAModelTheWindReaderOpens) { TurnAMarkOfAJobIntoAModel(); }

}  // namespace
