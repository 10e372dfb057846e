/*
 * Gives each test its own timber library and settings, builds sample materials in it and opens
 * dialogs on them. A builder creates a material through timber(), fills in names and sizes, lets
 * FixUp run over the library, makes the material current and returns a plain pointer to it.
 * OpenCodeDialog then hands a dialog that material together with the fixture's holder and
 * settings, so what the dialog changes can be read back from the fixture. Message boxes are
 * recorded in a store outside the fixture, which is why it is cleared on both sides of a test and
 * read through Shown.
 */
#pragma once
// Manufactured timber materials built in code in a holder of their own:
// an I-beam material with three codes, a ZorIred material with one code,
// and the settings the dialogs read.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "Dimension.h"
#include "ManufacturedCode.h"
#include "TimberCrossLamCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "TimberZorIredCode.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "WidgetTestApp.h"

class TimberCodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterMaterialsClasses();
    VeskHeadlessMessages().clear();
    // Tests click Delete and Cancel without queueing an answer, so the confirmations are off from
    // the start.
    settings.systemData.ConfirmToDelete = false;
    settings.systemData.ConfirmToCancel = false;
    settings.systemData.DoSpellCheck = false;
  }
  // GoogleTest runs this even when SetUp skipped or failed, so it must not depend on anything
  // SetUp built.
  void TearDown() override { VeskHeadlessMessages().clear(); }

  // Asked of the holder on each call and not kept, so the fixture holds no second pointer to the
  // library.
  VeskTimberMaterialCollectionClass* timber() const { return holder.timberCollection(); }

  // An I-beam material whose codes are valid on both design methods.
  TimberMaterialClass* IBeamMaterial(int codes = 3) {
    TimberMaterialClass* m = timber()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Test I-beams"));
    m->setTypeOfTimber(MIB);
    // Counts from 1: the default three codes are IB100, IB200 and IB300 with depths 240, 280 and
    // 320. Zero gives a material without codes.
    for (int i = 1; i <= codes; ++i)
      FillCode(m->CreateAndAddIBeamCode(), QStringLiteral("IB%1").arg(i * 100), 200 + 40 * i);
    timber()->FixUp();  // as a loaded library stands
    timber()->currentMaterial = m;
    return m;
  }
  TimberMaterialClass* ZorIredMaterial() {
    TimberMaterialClass* m = timber()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Test ZorIred"));
    m->setTypeOfTimber(MTB);
    auto* code = m->CreateAndAddZorIredCode();
    // Must come before the setters below, which replace some of its values: the flange depths go
    // from 35 to 45 and the web from 10 to 1.0, while the flange width and stiffnesses stay.
    FillCode(code, QStringLiteral("ZR300"), 300);
    code->setBaseLength(1000);
    code->setFlangeDepthTop(45);
    code->setFlangeDepthBottom(45);
    code->setWebThick(1.0);
    code->setHoleApply(false);
    timber()->FixUp();  // as a loaded library stands
    timber()->currentMaterial = m;
    return m;
  }
  // Solid lamella timber 35 x 100 (F17: E 10000, G 500) and a
  // cross-laminated material with one panel of the layers asked for
  // (outer layers along the span, the middle ones across).
  TimberMaterialClass* CrossLamMaterial(int layers = 3) {
    // The layers refer to this timber by text only, so its name and sizes must match the strings
    // AddLayers assigns: Lamella, F17, 35 and 100.
    TimberMaterialClass* lamella = timber()->CreateAndAddMaterial();
    lamella->setName(QStringLiteral("Lamella"));
    lamella->setTypeOfTimber(SST);
    lamella->dimensionsCollection()->CreateAndAddDepth()->setSize(35);
    lamella->dimensionsCollection()->CreateAndAddWidth()->setSize(100);
    // No F17 is created here. The material must already have one, otherwise these values are
    // silently not set.
    if (TimberGradeClass* f17 = lamella->GetGradeByName(QStringLiteral("F17"))) {
      f17->setE(10000);
      f17->setG(500);
      f17->setGr(50);
    }
    TimberMaterialClass* m = timber()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Test CLT"));
    m->setTypeOfTimber(MCL);
    auto* panel = m->CreateAndAddCrossLamCode();
    panel->setName(QStringLiteral("CLT105"));
    // Three layers of 35 make the 105 in the panel's name; another count keeps the name, and 0
    // leaves the panel empty.
    AddLayers(panel, layers, QStringLiteral("35"));
    timber()->FixUp();
    // Uses whichever method the panel holds, and only after FixUp, because the layers were given
    // just names.
    panel->RecalculateWith(panel->PNMethodType());
    timber()->currentMaterial = m;
    return m;
  }
  // A webbed-beam material with code WB300: 300 deep, 6000 long, 90 x 45
  // LVL flanges and blocking, a 3 x 5 mm plywood panel as its web (the
  // cross-laminated material "Plywood"), both sides.
  TimberMaterialClass* WebbedBeamMaterial() {
    // This lamella is 5 deep, not 35 as in CrossLamMaterial, yet has the same name. Calling both
    // builders in one test would put two materials called Lamella in the library.
    TimberMaterialClass* lamella = timber()->CreateAndAddMaterial();
    lamella->setName(QStringLiteral("Lamella"));
    lamella->setTypeOfTimber(SST);
    lamella->dimensionsCollection()->CreateAndAddDepth()->setSize(5);
    lamella->dimensionsCollection()->CreateAndAddWidth()->setSize(100);
    TimberMaterialClass* flange = timber()->CreateAndAddMaterial();
    flange->setName(QStringLiteral("Flange LVL"));
    flange->setTypeOfTimber(LVL);
    flange->dimensionsCollection()->CreateAndAddDepth()->setSize(45);
    flange->dimensionsCollection()->CreateAndAddWidth()->setSize(90);
    // A second width that none of the parts below uses; they all name 90.
    flange->dimensionsCollection()->CreateAndAddWidth()->setSize(70);
    TimberMaterialClass* plywood = timber()->CreateAndAddMaterial();
    plywood->setName(QStringLiteral("Plywood"));
    plywood->setTypeOfTimber(MCL);
    auto* panel = plywood->CreateAndAddCrossLamCode();
    panel->setName(QStringLiteral("P15"));
    panel->setWidth(1200);
    AddLayers(panel, 3, QStringLiteral("5"));
    TimberMaterialClass* m = timber()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Test webbed"));
    m->setTypeOfTimber(PWB);
    auto* code = m->CreateAndAddWebbedBeamCode();
    code->setName(QStringLiteral("WB300"));
    code->setDepth(300);
    code->setBaseLength(6000);
    code->setWebType(wbwt_BothSides);
    // A braced list needs one element type, hence the casts to the shared base class.
    for (VeskCommonTimberDataClass* part : {static_cast<VeskCommonTimberDataClass*>(code->topFlange()),
                                            static_cast<VeskCommonTimberDataClass*>(code->bottomFlange()),
                                            static_cast<VeskCommonTimberDataClass*>(code->blocking())}) {
      part->timberData.MaterialName.Assign(QStringLiteral("Flange LVL"));
      part->timberData.GradeName.Assign(QStringLiteral("F17"));
      part->timberData.DepthName.Assign(QStringLiteral("45"));
      part->timberData.WidthName.Assign(QStringLiteral("90"));
    }
    // The web is found by material and code name, unlike the flanges, which name a grade, a depth
    // and a width.
    code->web()->timberData.MaterialName.Assign(QStringLiteral("Plywood"));
    code->web()->timberData.CodeName.Assign(QStringLiteral("P15"));
    timber()->FixUp();
    panel->RecalculateWith(clpnmt_SAM);
    timber()->currentMaterial = m;
    return m;
  }
  static void FillCode(CommonManufacturedCodeClass* c, const QString& name, int depth) {
    c->setName(name);
    c->setDepth(depth);
    c->setWeight(3.5);
    c->setFlangeWidth(45);
    c->setFlangeDepthTop(35);
    c->setFlangeDepthBottom(35);
    c->setWebThick(10);
    c->setEI(500);
    c->setGJ(10);
    c->setGAW(20);
    c->setY_Mod(13200);
    c->setBaseLength(1000);
    ManufacturedPropertiesRecord r;
    r.MomentMax = 12.5;
    r.ShearMax = 8;
    r.EndReactMax = 7;
    r.InterReactMaxNoStiff = 11;
    r.InterReactMaxStiff = 14;
    r.F_B = 18;
    c->setWorkingStressData(r);
    // The same record is passed again with only the moment changed, 12.5 for working stress and
    // 20.5 for limit state, so the moment is the figure that tells the two design methods apart.
    r.MomentMax = 20.5;
    c->setLimitStateData(r);
  }
  // A code dialog opened on the material and its first code, shown.
  template <class Dialog>
  std::unique_ptr<Dialog> OpenCodeDialog(TimberMaterialClass* m, DesignMethodTypeSet method,
                                         ManufacturedCodeClass* code = nullptr) {
    auto d = std::make_unique<Dialog>();
    // The dialog gets addresses of fixture members, so it must not outlive the test. All these
    // fields are set before InitialiseData is called.
    d->materialCollection = &holder;
    d->material = m;
    // Codes are numbered from 1, so without an explicit code the material must have at least one.
    d->materialCode = code ? code : m->GetCode(1);
    d->markDesignMethod = method;
    d->InitialiseData(nullptr, nullptr, &settings);
    d->show();
    return d;
  }
  // Layers of lamella timber of the depth, outer ones along the span.
  static void AddLayers(TimberCrossLamCodeClass* panel, int count, const QString& depth) {
    for (int i = 0; i < count; ++i) {
      TimberCrossLamCodeLayerClass* layer = panel->CreateAndAddLayer();
      layer->setName(panel->GetNextLayerName(QStringLiteral("Layer")));
      layer->timberData.MaterialName.Assign(QStringLiteral("Lamella"));
      layer->timberData.GradeName.Assign(QStringLiteral("F17"));
      layer->timberData.DepthName.Assign(depth);
      layer->timberData.WidthName.Assign(QStringLiteral("100"));
      // Three layers give along, across, along. With one or two layers every layer is an outer one
      // and none runs across.
      layer->setLaminateLongways(i == 0 || i == count - 1);
    }
  }
  static QStringList Shown() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }
  // The whole library as bytes, for comparing its state before and after an edit.
  QByteArray LibraryXml() { return timber()->SaveToBytes(nullptr); }

  VeskSystemDataClass settings{nullptr};
  VeskMaterialCollectionClass holder{nullptr};
};
