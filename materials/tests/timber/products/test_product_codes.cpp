/*
 * Tests two products made of other timbers: cross-laminated panels, whose layers link to lamella
 * timber, and webbed beams, whose flanges and blocking link to LVL and whose web links to a
 * plywood panel. Parts are assigned by name, FixUp turns the names into links, and a recalculation
 * then fills the results that validation reads. Panels have to be calculated before the beams that
 * use them, since a beam takes web values from its panel. The tests follow this chain through
 * drawing, XML, snapshots and the removal of a part that others still link to.
 */
#include <cmath>
#include <functional>

#include "Dimension.h"
#include "MaterialsTestSupport.h"
#include "TimberCrossLamCode.h"
#include "TimberGrade.h"
#include "TimberWebbedBeamCode.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskFace.h"
#include "VeskInputCheck.h"

using namespace materials_test;

namespace {

// A library with lamella timber, flange LVL, a plywood material holding a
// 3 x 5 mm panel 1200 wide and a webbed-beam material.
class ProductCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
    lamella = library.AddMaterial(QStringLiteral("Lamella"), SST, {35, 5}, {100});
    TimberGradeClass* f17 = lamella->GetGradeByName(QStringLiteral("F17"));
    // These values come back in the checks below: E as the stiffness of a panel's top layer and of
    // a beam's web, G as the web's shear modulus.
    f17->setE(10000);
    f17->setG(500);
    f17->setGr(50);
    f17->limitStateSW()->setFs(4);
    flange = library.AddMaterial(QStringLiteral("Flange LVL"), LVL, {45}, {90});
    // Gives the two flanges 90 x 45 x 600 x 2 / 1e6 = 4.86 kg/m of the beam's 10.26; the webs add
    // the other 5.4.
    flange->GetGradeByName(QStringLiteral("F17"))->setDensity(600);
    plywood = library.AddMaterial(QStringLiteral("Plywood"), MCL);
    web = plywood->CreateAndAddCrossLamCode();
    web->setName(QStringLiteral("P15"));
    web->setWidth(1200);
    // The middle layer runs across. Three layers of 5 make the 15 mm web thickness the beam tests
    // expect.
    for (int i = 0; i < 3; ++i) AddLayer(*web, QStringLiteral("5"), i != 1);
    web->RecalculateWith(clpnmt_SAM);  // as the library does before its webbed beams
    webbed = library.AddMaterial(QStringLiteral("Webbed"), PWB);
  }
  // Builds a layer and links it by name: FixUp must come last, as it looks up the four names in
  // the library. The panel keeps the layer, the caller just borrows it.
  TimberCrossLamCodeLayerClass* AddLayer(TimberCrossLamCodeClass& panel, const QString& depth, bool longways) {
    TimberCrossLamCodeLayerClass* layer = panel.CreateAndAddLayer();
    layer->setName(panel.GetNextLayerName(QStringLiteral("Layer")));
    layer->timberData.MaterialName.Assign(QStringLiteral("Lamella"));
    layer->timberData.GradeName.Assign(QStringLiteral("F17"));
    layer->timberData.DepthName.Assign(depth);
    layer->timberData.WidthName.Assign(QStringLiteral("100"));
    layer->setLaminateLongways(longways);
    layer->FixUp();
    return layer;
  }
  // 300 deep, 90 x 45 LVL flanges, the plywood web on both sides.
  TimberWebbedBeamCodeClass* Beam() {
    // Every call adds one more beam named WB300 to the same material, so a test that calls this in
    // a loop removes its beam at the end of each pass.
    TimberWebbedBeamCodeClass* code = webbed->CreateAndAddWebbedBeamCode();
    code->setName(QStringLiteral("WB300"));
    code->setDepth(300);
    code->setBaseLength(6000);
    // The casts give the braced list one element type, without which the compiler could not deduce
    // it from parts of different classes.
    for (VeskCommonTimberDataClass* part : {static_cast<VeskCommonTimberDataClass*>(code->topFlange()),
                                            static_cast<VeskCommonTimberDataClass*>(code->bottomFlange()),
                                            static_cast<VeskCommonTimberDataClass*>(code->blocking())}) {
      part->timberData.MaterialName.Assign(QStringLiteral("Flange LVL"));
      part->timberData.GradeName.Assign(QStringLiteral("F17"));
      part->timberData.DepthName.Assign(QStringLiteral("45"));
      part->timberData.WidthName.Assign(QStringLiteral("90"));
    }
    // Unlike the flanges, the web names a product code of its material instead of a grade, depth
    // and width.
    code->web()->timberData.MaterialName.Assign(QStringLiteral("Plywood"));
    code->web()->timberData.CodeName.Assign(QStringLiteral("P15"));
    code->FixUp();
    return code;
  }
  TestTimberLibrary library;
  // Plain pointers to objects the library keeps. They are not cleared when a test removes such an
  // object.
  TimberMaterialClass* lamella = nullptr;
  TimberMaterialClass* flange = nullptr;
  TimberMaterialClass* plywood = nullptr;
  TimberMaterialClass* webbed = nullptr;
  TimberCrossLamCodeClass* web = nullptr;
};

// ---- cross-laminated panels ----

TEST_F(ProductCodes, NewPanelNeedsThreeLayers) {
  TimberCrossLamCodeClass* panel = plywood->CreateAndAddCrossLamCode();
  panel->setName(QStringLiteral("P0"));
  EXPECT_EQ(panel->width(), 1000);
  EXPECT_EQ(panel->baseLength(), 6000);
  EXPECT_EQ(panel->PNMethodType(), clpnmt_SAM);
  EXPECT_EQ(panel->PAMethodType(), clpamt_Simple);
  EXPECT_EQ(panel->CheckPositiveValues(), QStringLiteral("Cross lam must have at least 3 layers."));
  EXPECT_FALSE(panel->Validate(nullptr, nullptr, true));
  EXPECT_EQ(LastMessage(), QStringLiteral("Cross lam code P0 - Cross lam must have at least 3 layers."));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_ManufacturedCode));
  // A layer whose timber is missing is named in the message.
  for (int i = 0; i < 3; ++i) AddLayer(*panel, QStringLiteral("35"), true);
  // With three layers the count is accepted, and the next check to fail is the self weight, which
  // stays 0 until RecalculateWith has run.
  EXPECT_EQ(panel->CheckPositiveValues(), QStringLiteral("The value for self weight must be greater than 0."));
  panel->RecalculateWith(clpnmt_SAM);
  EXPECT_TRUE(panel->Validate(nullptr, nullptr, false)) << panel->CheckPositiveValues().toStdString();
  EXPECT_FALSE(InputValidationCodes.Contains(icc_ManufacturedCode));
  // Drops just the link to the depth; the material's name stays, which is how the message can
  // still say 'Lamella'.
  panel->GetLayer(2)->setMaterialDepth(nullptr);
  EXPECT_EQ(panel->CheckPositiveValues(), QStringLiteral("Layer 2 - No depth for 'Lamella' has been selected."));
}

TEST_F(ProductCodes, PanelCalculatesFromItsLayersTimber) {
  TimberCrossLamCodeClass* panel = plywood->CreateAndAddCrossLamCode();
  for (int i = 0; i < 3; ++i) AddLayer(*panel, QStringLiteral("35"), i != 1);
  EXPECT_EQ(panel->actualDepth(), 105);
  EXPECT_EQ(panel->glueGap(), 4);  // Round(0.04 x 105)
  // k1 = 1 - (29/30)(35/105)^3 = 0.964198; EI = 10000 k1 1000 105^3 / 12 = 9.3015e11
  panel->RecalculateWith(clpnmt_K);
  EXPECT_NEAR(double(panel->results()->resultsData.EI_K_Method), 9.3015e11, 1e7);
  // EI_x holds the stiffness by the method asked for, so after a K calculation it equals the K
  // figure.
  EXPECT_NEAR(double(panel->results()->resultsData.EI_x), 9.3015e11, 1e7);
  EXPECT_EQ(double(panel->results()->resultsData.ETopLam), 10000);
  EXPECT_EQ(double(panel->results()->resultsData.DesignThickness), 105);
  // Laid on edge a layer is as thick as its lamella is wide.
  panel->GetLayer(2)->setLaminateHorizontally(false);
  // 35 + 100 + 35 = 170: the middle layer now counts with its lamella width of 100.
  EXPECT_EQ(panel->actualDepth(), 170);
}

// The second argument of MoveLayer is true for up and false for down.
TEST_F(ProductCodes, PanelLayersMoveAndAreNamed) {
  TimberCrossLamCodeLayerClass* first = web->GetLayer(1);
  web->ReSetModified();
  web->MoveLayer(first, true);
  EXPECT_EQ(web->GetLayer(1), first);
  // The top layer cannot go higher and the order stays as it was, but the call still marks the
  // panel as modified.
  EXPECT_TRUE(web->modified());
  web->MoveLayer(first, false);
  EXPECT_EQ(web->GetLayer(2), first);
  EXPECT_EQ(web->GetNextLayerName(QStringLiteral("Layer")), QStringLiteral("Layer 4"));
  EXPECT_TRUE(web->LayerNameAlreadyExists(QStringLiteral("Layer 1"), nullptr));
  // The second argument is the layer to leave out of the search, so that a layer may keep its own
  // name. The next check shows that names differing in case count as different.
  EXPECT_FALSE(web->LayerNameAlreadyExists(QStringLiteral("Layer 1"), first));
  EXPECT_FALSE(web->LayerNameAlreadyExists(QStringLiteral("layer 1"), nullptr));
}

TEST_F(ProductCodes, PanelDrawsLamellasWithGlueLinesOnTop) {
  TimberCrossLamCodeClass* panel = plywood->CreateAndAddCrossLamCode();
  panel->setWidth(300);
  for (int i = 0; i < 3; ++i) AddLayer(*panel, QStringLiteral("35"), i != 1);
  ASSERT_TRUE(panel->UpdateDrawingPoints());
  // Longways layers: 3 lamellas of 100 and 2 joints each; the cross layer
  // one face; a glue line below layers 1 and 2.
  int lamellas = 0, glue = 0;
  // Later faces are painted over earlier ones, so a lamella after a glue line would cover it. The
  // flag catches one such face anywhere in the list.
  bool glueSeen = false, lamellaAfterGlue = false;
  for (const auto& f : panel->faceList()) {
    if (f->faceMaterialType() == fmt_GlueGap) {
      ++glue;
      glueSeen = true;
    } else {
      ++lamellas;
      lamellaAfterGlue = lamellaAfterGlue || glueSeen;
    }
  }
  // 3 + 1 + 3 = 7 lamella faces. The glue is 2 joints in each of the two longways layers plus the
  // 2 lines between layers, 6 in all.
  EXPECT_EQ(lamellas, 7);
  EXPECT_EQ(glue, 6);
  EXPECT_FALSE(lamellaAfterGlue);
}

TEST_F(ProductCodes, PanelRoundTripsThroughXMLAndSnapshots) {
  web->setPNMethodType(clpnmt_K);
  web->GetLayer(2)->setColor(255);
  web->StoreSaveData();
  const QStringList names = AttributeNames(*web);
  EXPECT_TRUE(names.contains(QStringLiteral("Width")));
  EXPECT_FALSE(names.contains(QStringLiteral("BaseLength")));
  EXPECT_EQ(AttributeValue(*web, QStringLiteral("PNMethodType")), QStringLiteral("clpnmt_K"));
  EXPECT_EQ(AttributeValue(*web->GetLayer(2), QStringLiteral("LaminateLongways")), QStringLiteral("0"));
  // The cross layer writes 0, while a longways layer leaves the attribute out: a value equal to
  // the default is not written.
  EXPECT_FALSE(AttributeNames(*web->GetLayer(1)).contains(QStringLiteral("LaminateLongways")));

  // Both ways of copying must pass the same checks, so a property added to one of them and
  // forgotten in the other fails here.
  for (const bool xml : {true, false}) {
    SCOPED_TRACE(xml ? "XML" : "snapshot");
    std::unique_ptr<TimberCrossLamCodeClass> read =
        xml ? XMLRoundTrip<TimberCrossLamCodeClass>(*web, plywood) : Copy<TimberCrossLamCodeClass>(*web, plywood);
    ASSERT_TRUE(read);
    // What was read knows its timber by name. The total depth of 15 checked below needs the links
    // that FixUp restores.
    read->FixUp();
    EXPECT_EQ(read->width(), 1200);
    EXPECT_EQ(read->PNMethodType(), clpnmt_K);
    ASSERT_EQ(read->numberOfLayers(), 3);
    EXPECT_FALSE(read->GetLayer(2)->laminateLongways());
    EXPECT_EQ(read->GetLayer(2)->color(), 255);
    EXPECT_EQ(read->GetLayer(3)->name(), QStringLiteral("Layer 3"));
    EXPECT_TRUE(read->GetLayer(1)->HasSameMaterial(*web->GetLayer(1)));
    EXPECT_EQ(read->actualDepth(), 15);
  }
}

// ---- webbed beams ----

TEST_F(ProductCodes, NewWebbedBeamAndBlockingSpacing) {
  TimberWebbedBeamCodeClass* code = webbed->CreateAndAddWebbedBeamCode();
  code->setBaseLength(2400);
  EXPECT_EQ(code->webType(), wbwt_BothSides);
  EXPECT_EQ(code->spacing(), QStringLiteral("SPN"));
  EXPECT_FALSE(code->web()->glued());
  EXPECT_TRUE(code->web()->nailed());
  EXPECT_EQ(code->web()->nailDiameter(), 3.15);
  EXPECT_EQ(code->web()->nailSpacing(), 75);
  // -1 means no blocking, and spaces around the word are ignored.
  EXPECT_EQ(code->GetWebbedBeamBlockingSpacing(QStringLiteral(" none ")), -1);
  EXPECT_EQ(code->GetWebbedBeamBlockingSpacing(QStringLiteral("SPN")), 2400);
  EXPECT_EQ(code->GetWebbedBeamBlockingSpacing(QStringLiteral("600")), 2400);
  // The text is cut to eight characters without an error.
  code->setSpacing(QStringLiteral("NONE but longer"));
  EXPECT_EQ(code->spacing(), QStringLiteral("NONE but"));
  // The parts default to the kinds they accept.
  EXPECT_EQ(code->topFlange()->GetDefaultMaterial(), flange);
  // LVL is offered as the web's default but is not valid there: the "web kind" case further down
  // puts it on the web and expects a refusal.
  EXPECT_EQ(code->web()->GetDefaultMaterial(), flange);
}

// Follows the beam's figures back to its parts: widths and depths from the flange timber,
// thickness, stiffness and plies from the plywood panel. FixUp in Beam made the links, but the
// results are filled by RecalculateProperties.
TEST_F(ProductCodes, WebbedBeamTakesItsGeometryFromItsParts) {
  TimberWebbedBeamCodeClass* code = Beam();
  ASSERT_TRUE(code->Validate(nullptr, nullptr, true)) << LastMessage().toStdString();
  code->RecalculateProperties(nullptr);
  const TimberWebbedBeamResultsSaveDataType& R = code->limitStateResults()->resultsData;
  EXPECT_EQ(code->flangeWidth(), 90);
  EXPECT_EQ(code->flangeDepthTop(), 45);
  EXPECT_EQ(code->webThick(), 15);
  EXPECT_EQ(code->actualWidth(), 120);  // 90 + two 15 mm webs
  // hw = 300 - 45 - 45 = 210; Ixf = (300^3 - 210^3) x 90 / 12 = 133.0425e6
  EXPECT_NEAR(double(R.Ixf), 133.0425e6, 1);
  // Self weight = (90 x 45 x 600 x 2 + 2 x 300 x 15 x 600) / 1e6 = 10.26 kg/m
  EXPECT_NEAR(double(R.SelfWeight), 10.26, 1e-9);
  EXPECT_EQ(double(R.Ew), 10000);  // the panel's top layer
  EXPECT_EQ(R.WebPlys, 3);
  EXPECT_EQ(double(R.WebG), 500);
  EXPECT_EQ(code->limitStateResults()->webGradeName(), QStringLiteral("F17"));
  EXPECT_GT(double(R.ShearMax), 0);
  // Torsional stiffness needs a glued web; with nails alone it stays 0, so the same beam is
  // calculated again with glue.
  EXPECT_EQ(double(R.GJ), 0);  // nailed only
  code->web()->setGlued(true);
  code->RecalculateProperties(nullptr);
  // J = 2 t (W + t)^2 (D - FDT) = 2 x 15 x 105^2 x 255; GJ = J x Ew / 1e12
  EXPECT_NEAR(double(code->limitStateResults()->resultsData.GJ), 2.0 * 15 * 105 * 105 * 255 * 10000 / 1e12, 1e-12);
}

// Each case starts from a valid beam and breaks one thing, chosen so that the checks before the
// expected one still pass. The order of the checks in Validate therefore matters to these cases.
TEST_F(ProductCodes, WebbedBeamValidationMessages) {
  struct Case {
    const char* name;
    std::function<void(TimberWebbedBeamCodeClass&)> change;
    // Null means that the text comes from WebbedBeamWebNotPlywoodMessage instead of this table.
    const char* message;
  } cases[] = {
      {"flange", [](TimberWebbedBeamCodeClass& c) { c.topFlange()->setMaterialGrade(nullptr); },
       "No timber grade has been selected."},
      {"widths",
       [this](TimberWebbedBeamCodeClass& c) {
         // The new width stays in the flange material for the later cases; they are not affected,
         // since Beam picks its width by the name 90.
         flange->dimensionsCollection()->CreateAndAddWidth()->setSize(70);
         c.bottomFlange()->setMaterialWidth(flange->GetWidthBySize(QStringLiteral("70")));
       },
       "The width for Top and Bottom flange must be same."},
      {"web depth", [](TimberWebbedBeamCodeClass& c) { c.setDepth(1300); },
       "The Web depth(width) must be greater or equal to nominal depth."},
      {"nails", [](TimberWebbedBeamCodeClass& c) { c.web()->setNailDiameter(7); },
       "The value for Nail diameter must be between 2 and 6."},
      {"flanges", [](TimberWebbedBeamCodeClass& c) { c.setDepth(80); },
       "The Web depth must be greater or equal to total depth of flanges."},
      {"web kind",
       [this](TimberWebbedBeamCodeClass& c) {
         c.web()->setMaterial(flange);
         // 90 is exactly the two flanges, 45 + 45, which is still accepted, and a web 200 deep
         // covers it. Both depth checks pass and the kind of the web is left to fail.
         c.setDepth(80 + 10);
         flange->dimensionsCollection()->CreateAndAddDepth()->setSize(200);
         c.web()->setMaterialDepth(flange->GetDepthBySize(QStringLiteral("200")));
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimberWebbedBeamCodeClass* code = Beam();
    // Fills in real capacities first. Without them the zeros checked after the change would prove
    // nothing.
    code->RecalculateProperties(nullptr);
    ASSERT_GT(double(code->limitStateResults()->resultsData.MomentMax), 0);
    c.change(*code);
    // Removes what earlier cases left, so that LastMessage belongs to this Validate.
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(code->Validate(nullptr, nullptr, true));
    const QString expected = c.message ? QString::fromLatin1(c.message) : WebbedBeamWebNotPlywoodMessage();
    EXPECT_EQ(LastMessage(), QStringLiteral("Webbed beam code WB300 - ") + expected);
    EXPECT_TRUE(InputValidationCodes.Contains(icc_ManufacturedCode));
    // Recalculating never leaves capacities of the earlier parts behind.
    code->RecalculateProperties(nullptr);
    EXPECT_EQ(double(code->limitStateResults()->resultsData.MomentMax), 0);
    EXPECT_EQ(double(code->workingStressResults()->resultsData.ShearMax), 0);
    // Ends the pass without the beam, as the next one adds another of the same name.
    webbed->RemoveCode(code);
  }
  // With nailing off, nail values outside their ranges pass.
  TimberWebbedBeamCodeClass* code = Beam();
  code->web()->setNailed(false);
  code->web()->setNailDiameter(9);
  code->web()->setNailSpacing(500);
  EXPECT_TRUE(code->Validate(nullptr, nullptr, false));
}

TEST_F(ProductCodes, WebbedBeamRoundTripsThroughXMLAndSnapshots) {
  TimberWebbedBeamCodeClass* code = Beam();
  // This and the next three settings differ from a new beam's defaults (both sides, SPN, not
  // glued, 75), so a value lost on the way would show up as its default.
  code->setWebType(wbwt_Left);
  code->setSpacing(QStringLiteral("none"));
  code->web()->setGlued(true);
  code->web()->setNailSpacing(100);
  code->RecalculateProperties(nullptr);
  code->StoreSaveData();
  EXPECT_EQ(AttributeValue(*code, QStringLiteral("WebType")), QStringLiteral("wbwt_Left"));
  // True is written as -1. Nailed, which is true by default, is left out.
  EXPECT_EQ(AttributeValue(*code->web(), QStringLiteral("Glued")), QStringLiteral("-1"));
  EXPECT_FALSE(AttributeNames(*code->web()).contains(QStringLiteral("Nailed")));

  for (const bool xml : {true, false}) {
    SCOPED_TRACE(xml ? "XML" : "snapshot");
    std::unique_ptr<TimberWebbedBeamCodeClass> read =
        xml ? XMLRoundTrip<TimberWebbedBeamCodeClass>(*code, webbed) : Copy<TimberWebbedBeamCodeClass>(*code, webbed);
    ASSERT_TRUE(read);
    read->FixUp();
    EXPECT_EQ(read->webType(), wbwt_Left);
    EXPECT_EQ(read->spacing(), QStringLiteral("none"));
    EXPECT_TRUE(read->web()->glued());
    EXPECT_EQ(read->web()->nailSpacing(), 100);
    // The links lead back to the library's own objects; the copy brings no panel or flange of its
    // own.
    EXPECT_EQ(read->web()->materialCode(), web);
    EXPECT_EQ(read->topFlange()->material(), flange);
    // The parts must belong to the new beam and not to the one they were copied from.
    EXPECT_EQ(read->bottomFlange()->parent(), read.get());
    // Results travel in snapshots only.
    EXPECT_EQ(double(read->limitStateResults()->resultsData.Ixf) > 0, !xml);
  }
}

TEST_F(ProductCodes, WebbedBeamSectionOutline) {
  TimberWebbedBeamCodeClass* code = Beam();
  // A central web splits the flanges and the blocking in two. At one side they stay whole, which
  // leaves 1 blocking, 2 flanges and the web, 4 faces.
  code->setWebType(wbwt_Center);
  ASSERT_TRUE(code->UpdateDrawingPoints());
  EXPECT_EQ(code->numberOfFaces(), 7);  // 2 blocking, 4 flange halves, web
  code->setWebType(wbwt_Right);
  ASSERT_TRUE(code->UpdateDrawingPoints());
  ASSERT_EQ(code->numberOfFaces(), 4);
  // The web sits right of the 90 wide flanges.
  EXPECT_EQ(code->GetFace(4)->GetFacePoint(1)->point().X, 90);
  EXPECT_EQ(code->GetFace(4)->faceMaterialType(), plywood->GetfaceMaterialType());
}

TEST_F(ProductCodes, DrawnBlockingSpansTheClearHeight) {
  TimberWebbedBeamBlockingElementClass element(nullptr);
  // Without a beam the update still succeeds, with nothing to draw.
  EXPECT_TRUE(element.UpdateDrawingPoints());
  EXPECT_EQ(element.faceList().count(), 0);
  {
    // The pointer lives in this inner block because RemoveCode ends the beam's life, while the
    // element goes on and is checked afterwards.
    TimberWebbedBeamCodeClass* code = Beam();
    element.setMaterialCode(code);
    ASSERT_TRUE(element.UpdateDrawingPoints());
    ASSERT_EQ(element.faceList().count(), 1);
    EXPECT_EQ(element.length(), 300 - 45 - 45);
    EXPECT_EQ(element.faceList().GetItem(1)->GetFacePoint(3)->point().X, 90);  // the blocking's width
    webbed->RemoveCode(code);
  }
  EXPECT_EQ(element.materialCode(), nullptr);  // never left pointing at a freed code
}

TEST_F(ProductCodes, RemovingThePanelLeavesTheWebUnlinked) {
  TimberWebbedBeamCodeClass* code = Beam();
  ASSERT_EQ(code->web()->materialCode(), web);
  // Removes the panel while the beam still links to it. The link must become null by itself, and
  // from here on the fixture's web pointer is stale.
  plywood->RemoveCode(web);
  EXPECT_EQ(code->web()->materialCode(), nullptr);
  EXPECT_FALSE(code->Validate(nullptr, nullptr, false));
  code->FixUp();
  // FixUp finds no panel of that name any more and keeps the name as missing data, so it is still
  // known what the beam used.
  EXPECT_EQ(code->web()->missingData()->materialCodeName(), QStringLiteral("P15"));
}

}  // namespace

namespace {

// The real library: a webbed beam read back from the library file links its
// parts, and the library's recalculation gives capacities only while the web
// is a plywood panel.
TEST_F(ProductCodes, WebbedBeamInALoadedLibrary) {
  VeskTimberMaterialCollectionClass collection(nullptr);
  for (TimberMaterialClass* m : {lamella, flange, plywood, webbed})
    m->PastePropertiesTo(collection.CreateAndAddMaterial(), true);
  TimberMaterialClass* copiedWebbed = collection.GetMaterialByName(QStringLiteral("Webbed"));
  // Beam is called after the loop has copied the webbed material, so the copy holds this one beam
  // and GetCode(1) finds it below.
  Beam()->PastePropertiesTo(copiedWebbed->CreateAndAddWebbedBeamCode(), true);
  // Run once all materials are in, since a name can refer to any of them.
  collection.FixUp();

  auto loaded = XMLRoundTrip<VeskTimberMaterialCollectionClass>(collection);
  ASSERT_TRUE(loaded);
  loaded->FixUp();
  LoadMaterialCollectionRecord record;
  // One method is given for the library's panels; the beam's Ixf depends on its flanges and depth
  // alone and is the same as before.
  record.CrossLamPNMethodType = clpnmt_Gamma;
  loaded->RecalculateProperties(record);
  // The lower-case name finds "Webbed": looking up a material ignores case, unlike the check of
  // layer names.
  auto* code = dynamic_cast<TimberWebbedBeamCodeClass*>(loaded->GetMaterialByName(QStringLiteral("webbed"))->GetCode(1));
  ASSERT_NE(code, nullptr);
  // The web must link to the panel inside the loaded library, not to the one in the collection it
  // was written from.
  EXPECT_EQ(code->web()->materialCode(), loaded->GetMaterialByName(QStringLiteral("Plywood"))->GetCode(1));
  EXPECT_FALSE(code->web()->hasMissingData());
  EXPECT_NEAR(double(code->limitStateResults()->resultsData.Ixf), 133.0425e6, 1);

  // The web's panel is removed from the library: the next load recalculates
  // nothing from the old web.
  loaded->GetMaterialByName(QStringLiteral("Plywood"))->RemoveCode(code->web()->materialCode());
  EXPECT_EQ(code->web()->materialCode(), nullptr);
  loaded->RecalculateProperties(record);
  // Ixf was 133.0425e6 before the panel went, so 0 shows that the old results are cleared and not
  // just left alone.
  EXPECT_EQ(double(code->limitStateResults()->resultsData.Ixf), 0);
  EXPECT_EQ(double(code->limitStateResults()->resultsData.MomentMax), 0);
}

}  // namespace
