// The slab rows of the imports and the slab mark details viewer: a slab
// mark saved as a default model of another database folder comes back with
// its values through "Models..." and from a job through "Models from
// job...", the viewer shows it, and the other folder's descriptions are
// offered.
#include "ModuleImportTestSupport.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoDefaultModelForms.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoMemberDetailsViewer.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoRegistration.h"

namespace {

// Supplies the slab side of the shared import fixture: the tests call the base's steps, and the
// overrides give them the names, extension, model, sample mark and viewer checks. Fill, Expect and
// ExpectViewer belong together, so a value changed in Fill must change wherever the other two read
// it.
class SlabImportRowsTest : public module_import_test::ModuleImportFixture {
 protected:
  void SetUp() override {
    // Registered before the base sets up, so the slab classes, forms and viewer are already known
    // to whatever it does there.
    RegisterSlabClasses();
    RegisterZudoVevezoDefaultModelForms();
    RegisterZudoVevezoMemberDetailsViewer();
    ModuleImportFixture::SetUp();
  }
  QString App() const override { return QStringLiteral("ZUDOvevezo"); }
  const VeskModuleLibraryNames& Names() const override { return DidudiModuleLibraryNames(); }
  QString Extension() const override { return QStringLiteral(".3BDK"); }
  VeskJobModuleSet Slot() const override { return jm_Didudi; }
  // Builds a slab model, bare or with its data and model libraries. Each library is constructed on
  // the model and then handed over by unique_ptr, so the model owns both.
  std::unique_ptr<VeskCommonBaseModelClass> NewModel(VeskObjectClass* parent, bool libraries) const override {
    auto model = std::make_unique<ZudoVevezoModelClass>(parent);
    if (libraries) {
      model->setCommonDataCollection(std::make_unique<ZudoVevezoCommonDataCollectionClass>(model.get()));
      model->setCommonModelCollection(std::make_unique<ZudoVevezoCommonModelCollectionClass>(model.get()));
    }
    return model;
  }
  // A 150 slab of three 3200 spans in B1, moderate cracking, f'c 32,
  // top bars N12 at 200 with 25 cover.
  void Fill(VeskMemberClass& mark) const override {
    // The cast is unchecked: the mark must come from a slab model, such as one NewModel builds.
    auto& s = static_cast<ZudoVevezoMemberClass&>(mark);
    s.setDensity(2400);
    s.setFc(32);
    s.setFsy(500);
    s.setLambdaS(0.7);
    s.setLambdaL(0.4);
    s.setKcs(2);
    s.setDLTotal(12);
    s.setDLIncremental(8);
    s.setDeadLoad(0.5);
    // Live load 3, depth 150 and three spans of 3200 differ from a new slab's 5, 100 and one span
    // of 3000, so a value lost on the way shows up instead of matching a default.
    s.setLiveLoad(3);
    s.setThickness(150);
    s.setSpanLength(3200);
    s.setNumberOf(3);
    // The editor's list offers only 0.75 and 1.0; the imports have to carry this stored number all
    // the same.
    s.setTbm(1.25);
    s.setEndBearing(100);
    s.setExposureType(ect_B1);
    s.setCrackingType(dct_Moderate);
    s.setInternalBearing(150);
    s.setReoDiameter(12);
    s.setReoCenters(200);
    s.setReoCover(25);
  }
  void Expect(const VeskMemberClass& mark) const override {
    // Here the type is checked, unlike in Fill, and a mark of another class ends the method at the
    // assertion.
    const auto* s = dynamic_cast<const ZudoVevezoMemberClass*>(&mark);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fc(), 32);
    EXPECT_DOUBLE_EQ(s->lambdaS(), 0.7);
    EXPECT_EQ(s->thickness(), 150);
    EXPECT_EQ(s->spanLength(), 3200);
    EXPECT_EQ(s->numberOf(), 3);
    EXPECT_DOUBLE_EQ(s->Tbm(), 1.25);
    EXPECT_EQ(s->exposureType(), ect_B1);
    EXPECT_EQ(s->crackingType(), dct_Moderate);
    EXPECT_EQ(s->reoCenters(), 200);
  }
  const char* ViewerClass() const override { return "TFormZudoVevezoMemberDetailsViewer"; }
  void ExpectViewer(TFormVeskMemberDetailsViewer& shown) const override {
    auto& v = static_cast<TFormZudoVevezoMemberDetailsViewer&>(shown);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Vesk didudi Mark details"));
    EXPECT_EQ(v.ebDensity->text(), QStringLiteral("2400"));
    EXPECT_EQ(v.ebFc->text(), QStringLiteral("32"));
    // Factors and loads show two decimals, so 0.7 reads 0.70 and a live load of 3 reads 3.00,
    // while density and depth read as whole numbers.
    EXPECT_EQ(v.ebLambdaS->text(), QStringLiteral("0.70"));
    EXPECT_EQ(v.ebKcs->text(), QStringLiteral("2.00"));
    EXPECT_EQ(v.ebDLTotal->text(), QStringLiteral("12"));
    EXPECT_EQ(v.ebLiveLoad->text(), QStringLiteral("3.00"));
    EXPECT_EQ(v.ebThickness->text(), QStringLiteral("150"));
    EXPECT_EQ(v.ebNumberOf->text(), QStringLiteral("3"));
    EXPECT_EQ(v.ebTbm->text(), QStringLiteral("1.25"));
    EXPECT_EQ(v.ebExposureType->text(), QStringLiteral("B1"));
    EXPECT_EQ(v.ebCrackingType->text(), QStringLiteral("Moderate"));
    EXPECT_FALSE(v.PanelInternal->isHidden());
    EXPECT_EQ(v.ebReoDiameter->text(), QStringLiteral("12"));
    EXPECT_EQ(v.ebReoCover->text(), QStringLiteral("25"));
  }
};

TEST_F(SlabImportRowsTest, ASlabModelOfAnotherFolderComesBackWithItsValuesAndCancelTakesItBack) {
  EXPECT_TRUE(FindModuleImportRow(QStringLiteral("zudovevezo"))->notes);
  CopyAModelFromAnotherFolder("slab_details");
}

TEST_F(SlabImportRowsTest, ASlabMarkOfAnotherJobBecomesAModelTheSlabReaderOpens) { TurnAMarkOfAJobIntoAModel(); }

TEST_F(SlabImportRowsTest, TheDescriptionImportReadsTheSlabLibraryOfAnotherFolder) {
  ImportADescriptionFromAnotherFolder();
}

// One span hides the internal bearing and top reinforcement.
TEST_F(SlabImportRowsTest, ASlabOfOneSpanHidesTheInternalBearingAndTopBars) {
  ZudoVevezoModelClass model(nullptr);
  auto* slab = static_cast<ZudoVevezoMemberClass*>(model.CreateAndAddMember(false));
  TFormZudoVevezoMemberDetailsViewer viewer;
  viewer.InitialiseData(nullptr, nullptr, settings.get());
  viewer.setVeskMember(slab);
  // The two sides of the limit. One viewer takes both in turn, so RefreshData must show the panel
  // again after hiding it.
  for (const auto& [spans, shown] : {std::pair{1, false}, std::pair{2, true}}) {
    slab->setNumberOf(spans);
    viewer.RefreshData();
    // isHidden reads the panel's own flag; isVisible would be false in both cases, because the
    // viewer itself is never shown.
    EXPECT_EQ(!viewer.PanelInternal->isHidden(), shown) << spans;
  }
}

}  // namespace
