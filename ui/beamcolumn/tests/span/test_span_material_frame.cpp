// The span material frame as the detailed screen and the member span
// material dialog hold it: its pages, its events and its edit protocol.
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QMap>
#include <QTest>

#include "Dimension.h"
#include "EventWaits.h"
#include "TimberCrossLamCode.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialLists.h"
#include "VeskCompMemberGridElement.h"
#include "VeskConcreteMaterialCollection.h"
#include "MemberSpanConcreteData.h"
#include "ConcreteMaterial.h"
#include "VeskDimensionsCollection.h"
#include "VeskCompSupportMaterial.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberLamination.h"

#include "SpanMaterialFrameTestSupport.h"
#include "WidgetTestApp.h"

namespace span_material_test {

TEST_F(SpanMaterialFrameFixture, ATimberSpanShowsTheTimberPageWithItsButtonsPresentAndDisabled) {
  Add(QStringLiteral("B4"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsTimber);
  EXPECT_TRUE(f.rbTimber->isChecked());
  EXPECT_FALSE(f.rbConcrete->isVisible());
  EXPECT_GT(f.cbMaterialList->count(), 1);
  for (const char* caption : {"Lamination", "Crossing data", "Facia data", "Properties", "Dynamics", "Member notch",
                              "Curved beam", "Treatment", "Taper", "Holes", "Haunch", "Cope", "Design factors",
                              "Reinforcement", "Concrete data"}) {
    SCOPED_TRACE(caption);
    const QList<QPushButton*> buttons = f.PageButtons(QString::fromLatin1(caption));
    ASSERT_FALSE(buttons.isEmpty());
    for (QPushButton* b : buttons) EXPECT_FALSE(b->isEnabled());
  }
  EXPECT_EQ(f.pcMain->count(), 6);
}

}  // namespace span_material_test

namespace span_material_test {

// B4: two 90 x 45 MGP10 side by side over 4,200 mm. Every choice is one
// command, the spin click one on leaving; Undo walks back to the default
// material one step at a time and Redo forward again.
TEST_F(SpanMaterialFrameFixture, B4TwoMgp10PiecesSideBySideUndoneAndRedoneOneStepAtATime) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  MemberSpanTimberDataClass* t = TimberOf(b4);
  const QString defaultSection = t->materialMGDWName();
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  ASSERT_TRUE(f.rbTimber->isChecked());
  QStringList steps{defaultSection};
  auto step = [&](int undos) {
    EXPECT_EQ(Undos(), undos);
    steps << t->materialMGDWName() + QStringLiteral(" x%1").arg(t->numberOf());
  };
  Choose(f.cbMaterialList, QStringLiteral("MGP Pine"));
  step(1);
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsTimber);
  Choose(f.cbTimberDepth, QStringLiteral("90"));
  step(2);
  Choose(f.cbTimberWidth, QStringLiteral("45"));
  step(3);
  Choose(f.cbTimberGrade, QStringLiteral("MGP10"));
  step(4);
  Enter(f.sebTimberNumberOf);
  f.sebTimberNumberOf->stepUp();
  EXPECT_EQ(t->numberOf(), 2);
  EXPECT_EQ(Undos(), 4);  // the click itself records nothing
  Leave(f.sebTimberNumberOf);
  step(5);
  Settle();
  EXPECT_EQ(t->material()->name(), QStringLiteral("MGP Pine"));
  EXPECT_EQ(t->materialGrade()->name(), QStringLiteral("MGP10"));
  EXPECT_DOUBLE_EQ(t->materialDepth()->size(), 90);
  EXPECT_DOUBLE_EQ(t->materialWidth()->size(), 45);
  // Two pieces side by side: 2 x 45 wide, 90 deep.
  VeskCompMaterialDataClass* m = b4->GetMemberSpan(1)->materialData();
  EXPECT_DOUBLE_EQ(m->actualWidth(), 90);
  EXPECT_DOUBLE_EQ(m->actualDepth(), 90);
  EXPECT_GE(validations, 1);

  for (int i = 4; i >= 0; --i) {
    Undo();
    SCOPED_TRACE(i);
    if (i == 0)
      EXPECT_EQ(t->materialMGDWName(), steps[0]);
    else
      EXPECT_EQ(t->materialMGDWName() + QStringLiteral(" x%1").arg(t->numberOf()), steps[i]);
  }
  EXPECT_EQ(t->numberOf(), 1);
  for (int i = 1; i <= 5; ++i) {
    Redo();
    EXPECT_EQ(t->materialMGDWName() + QStringLiteral(" x%1").arg(t->numberOf()), steps[i]) << i;
  }
  EXPECT_EQ(f.sebTimberNumberOf->value(), 2);
  EXPECT_EQ(f.cbTimberGrade->currentText(), QStringLiteral("MGP10"));
}

TEST_F(SpanMaterialFrameFixture, ClicksChangeTheDataAtOnceAndLeavingRecordsOneCommandAndNoSecondRefresh) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  MemberSpanTimberDataClass* t = TimberOf(b4);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  Settle();
  validations = 0;
  Enter(f.sebTimberNumberOf);
  for (int i = 0; i < 3; ++i) f.sebTimberNumberOf->stepUp();
  EXPECT_EQ(t->numberOf(), 4);
  EXPECT_EQ(Undos(), 0);
  Settle();
  EXPECT_EQ(validations, 1);  // the burst armed the timer once
  Leave(f.sebTimberNumberOf);
  EXPECT_EQ(Undos(), 1);
  EXPECT_FALSE(f.Timer1->isActive());
  Undo();
  EXPECT_EQ(t->numberOf(), 1);
}

TEST_F(SpanMaterialFrameFixture, TimberToSteelAndBackRestoresTheTimberChoice) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  Choose(f.cbMaterialList, QStringLiteral("MGP Pine"));
  Choose(f.cbTimberGrade, QStringLiteral("MGP12"));
  const QString timber = TimberOf(b4)->materialMGDWName();
  f.rbSteel->click();
  EXPECT_EQ(b4->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Steel);
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsSteel);
  EXPECT_GT(f.cbSteelSizes->count(), 0);
  f.rbTimber->click();
  EXPECT_EQ(b4->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Timber);
  EXPECT_EQ(TimberOf(b4)->materialMGDWName(), timber);
  EXPECT_EQ(f.cbTimberGrade->currentText(), QStringLiteral("MGP12"));
  EXPECT_EQ(f.cbMaterialList->currentText(), QStringLiteral("MGP Pine"));
  Undo();
  EXPECT_EQ(b4->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Steel);
}

// A timber mark switched to steel: where the settings name no span steel,
// as fresh settings do, a column takes their column section (310UC96.8,
// grade 300) and a beam their beam section (310UB40.4, grade 300), never
// the library's first size (a 26.9 mm CHS); a span steel the settings name
// holds for a column and a beam alike.
TEST_F(SpanMaterialFrameFixture, ATimberMarkSwitchedToSteelTakesTheSettingsSectionOfItsKind) {
  const struct {
    bool column;
    const char* spanSteel;  // the settings' span steel size, "" for none
    const char* material;
    const char* size;
  } cases[] = {
      {true, "", "Universal Columns", "310UC96.8"},
      {false, "", "Universal Beams", "310UB40.4"},
      {true, "410UB59.7", "Universal Beams", "410UB59.7"},
      {false, "410UB59.7", "Universal Beams", "410UB59.7"},
  };
  VeskMaterialSystemDataClass* defaults = Settings()->materialSystemData();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.column ? "column " : "beam ") << c.spanSteel);
    defaults->setSteelMaterialName(*c.spanSteel ? QStringLiteral("Universal Beams") : QString());
    defaults->setSteelMaterialSizeName(QLatin1String(c.spanSteel));
    VeskCompMemberClass* m = AddSpanMark(QStringLiteral("C%1").arg(++n), QStringLiteral("2400"));
    m->setIsColumn(c.column);
    model->setCurrentMember(m);
    TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
    f.RefreshData();
    ASSERT_EQ(m->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Timber);
    f.rbSteel->click();
    const MemberSpanSteelDataClass* steel = m->GetMemberSpan(1)->materialData()->steelData();
    ASSERT_TRUE(steel && steel->isSet());
    EXPECT_EQ(steel->material()->name(), QLatin1String(c.material));
    EXPECT_EQ(steel->materialSize()->name(), QLatin1String(c.size));
    EXPECT_EQ(steel->materialGrade()->name(), QStringLiteral("300"));
    EXPECT_EQ(f.cbSteelSizes->currentText(), QLatin1String(c.size));
    if (n == 1) SaveReviewShot(&f, "timber-column-switched-to-steel");
  }
}

// A new mark stands on the default timber pads; switched to steel, its
// supports take the default steel support material, never the pads of the
// section it replaced, and one Undo puts span and supports back.
TEST_F(SpanMaterialFrameFixture, SwitchedToSteelTheSupportsTakeTheDefaultSteelSupportMaterial) {
  VeskMaterialSystemDataClass* defaults = Settings()->materialSystemData();
  defaults->setDefaultSupportMaterialType(smt_Timber);
  const VeskSteelMaterialCollectionClass* steel = Libraries().steelCollection();
  ASSERT_TRUE(steel && steel->numberOfSupportGrades() > 0);
  const QString steelGrade = steel->GetSupportGrade(steel->numberOfSupportGrades())->name();
  defaults->setSuppSteelGradeName(steelGrade);
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"), QStringLiteral("3000 3000"));
  b4->UpdateDefaultSupportMaterialData(Settings());
  const int supports = b4->GetNumberOfMemberXYSupports(true);
  ASSERT_EQ(supports, 3);
  for (int i = 1; i <= supports; ++i)
    ASSERT_EQ(b4->GetMemberXYSupport(true, i)->material()->materialType(), smt_Timber) << i;
  // A wall the user chose under the last support stays.
  VeskCompSupportMaterialClass* wall = b4->GetMemberXYSupport(true, 3)->material();
  wall->setMaterialType(smt_Concrete);
  const auto family = [&](int i) { return b4->GetMemberXYSupport(true, i)->material()->materialType(); };

  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  VeskModuleUndoController().Clear();
  f.rbSteel->click();
  // Span 1 alone is steel: support 1 bears on it only; support 2 still
  // carries timber span 2 and keeps its pad.
  EXPECT_EQ(family(1), smt_Steel);
  EXPECT_EQ(b4->GetMemberXYSupport(true, 1)->material()->steelGradeName(), steelGrade);
  ASSERT_TRUE(b4->GetMemberXYSupport(true, 1)->material()->steelGrade());
  EXPECT_EQ(family(2), smt_Timber);
  EXPECT_EQ(family(3), smt_Concrete);
  EXPECT_EQ(Undos(), 1);

  b4->setCurrentMemberSpan(b4->GetMemberSpan(2));
  f.RefreshData();
  f.rbSteel->click();
  EXPECT_EQ(family(2), smt_Steel) << "no timber span bears on it now";
  EXPECT_EQ(family(3), smt_Concrete);
  Undo();
  EXPECT_EQ(family(2), smt_Timber);
  EXPECT_EQ(b4->GetMemberSpan(2)->materialData()->spanMaterialType(), smt_Timber);
  Undo();
  EXPECT_EQ(family(1), smt_Timber);
  EXPECT_EQ(b4->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Timber);

  // An older library without steel support grades: the pads stay rather
  // than leave the mark on a support of no grade.
  defaults->setSuppSteelGradeName(QString());
  VeskSteelMaterialCollectionClass* library = Libraries().steelCollection();
  while (library->numberOfSupportGrades() > 0) library->RemoveGrade(library->GetSupportGrade(1));
  b4->setCurrentMemberSpan(b4->GetMemberSpan(1));
  f.RefreshData();
  f.rbSteel->click();
  EXPECT_EQ(b4->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Steel);
  EXPECT_EQ(family(1), smt_Timber);
}

TEST_F(SpanMaterialFrameFixture, ALockedMarkDisablesEveryEditAndAnAncillaryMarkShowsOnlyThePreview) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  b4->setLocked(true);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  for (QWidget* w : QList<QWidget*>{f.rbTimber, f.rbSteel, f.cbMaterialList, f.sebRotateSection,
                                    f.chbApplyMaterialToAllSpans, f.chbLaminateHorizontally})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  for (QWidget* w : PageEdits()) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  b4->setLocked(false);
  f.RefreshData();
  EXPECT_TRUE(f.cbMaterialList->isEnabled());
  EXPECT_TRUE(f.cbTimberGrade->isEnabled());

  b4->setMemberType(mt_CompAnc);
  f.RefreshData();
  EXPECT_TRUE(f.Panel2D->isVisible());
  for (QWidget* w : QList<QWidget*>{f.pcMain, f.cbMaterialList, f.chbLaminateHorizontally,
                                    f.chbApplyMaterialToAllSpans, f.MaterialTypePanel, f.sebRotateSection,
                                    f.btnAutoSelect})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(SpanMaterialFrameFixture, ApplyToAllSpansNeedsTwoSpansTheSameSpansAndNoGeometryAlternative) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  b4->compData.ApplySameSpan = true;
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  EXPECT_FALSE(f.chbApplyMaterialToAllSpans->isEnabled());  // one span
  b4->compData.BM_lengthXAxis = QStringLiteral("2000 2200");
  b4->RecalculateSpans(lat_XAxis);
  b4->setCurrentMemberSpan(b4->GetMemberSpan(1));
  f.RefreshData();
  EXPECT_TRUE(f.chbApplyMaterialToAllSpans->isEnabled());
  b4->compData.ApplySameSpan = false;
  f.RefreshData();
  EXPECT_FALSE(f.chbApplyMaterialToAllSpans->isEnabled());
  b4->compData.ApplySameSpan = true;
  Add(QStringLiteral("B4a"), mt_CompAltGeo, b4);
  model->setCurrentMember(b4);
  f.RefreshData();
  EXPECT_FALSE(f.chbApplyMaterialToAllSpans->isEnabled());
}

}  // namespace span_material_test

namespace span_material_test {

// Materials of the job's libraries the default ones lack.
class SpanMaterialPagesFixture : public SpanMaterialFrameFixture {
 protected:
  // Sawn timber: depths 90 (preferred, 45 its preferred width) and 140 (not
  // preferred); width 45; grades "DRY" (moisture 15) and "WET" (16).
  TimberMaterialClass* AddSawn() {
    TimberMaterialClass* m = Libraries().timberCollection()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Test Sawn"));
    m->setTypeOfTimber(SST);
    VeskDimensionsCollectionClass* dims = m->dimensionsCollection();
    DepthDimensionClass* d90 = dims->CreateAndAddDepth();
    d90->setSize(90);
    d90->setPreference(true);
    DepthDimensionClass* d140 = dims->CreateAndAddDepth();
    d140->setSize(140);
    d140->setPreference(false);
    WidthDimensionClass* w45 = dims->CreateAndAddWidth();
    w45->setSize(45);
    w45->setPreference(true);
    d90->AddPreferredWidth(w45);
    for (auto [name, moisture] : {std::pair{"DRY", 15}, std::pair{"WET", 16}}) {
      TimberGradeClass* g = m->CreateAndAddGrade();
      g->setName(QString::fromLatin1(name));
      g->setMoisture(moisture);
      g->setPreference(true);
    }
    return m;
  }
  TimberMaterialClass* AddCrossLaminated() {
    TimberMaterialClass* m = Libraries().timberCollection()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Test CLT"));
    m->setTypeOfTimber(MCL);
    m->CreateAndAddCrossLamCode()->setName(QStringLiteral("CLT 5"));
    return m;
  }
  // Steel of that kind with sizes "S1" .. each with grade "300".
  SteelMaterialClass* AddSteel(const QString& name, SteelType kind, int sizes) {
    SteelMaterialClass* m = Libraries().steelCollection()->CreateAndAddMaterial();
    m->setName(name);
    m->setTypeOfSteel(kind);
    for (int i = 1; i <= sizes; ++i) {
      SteelMaterialSizeClass* s = m->CreateAndAddSize();
      s->setName(QStringLiteral("S%1").arg(i));
      s->setDepth(50.0 * i);
      s->GetGrade(1)->setName(QStringLiteral("300"));
    }
    return m;
  }
  // The current span's data of the mark set to the material by name.
  void Use(VeskCompMemberClass* m, SpanMaterialTypeSet type, const QString& material, int numberOf = 1) {
    VeskCompMaterialDataClass* data = m->GetMemberSpan(1)->materialData();
    data->setSpanMaterialType(type);
    if (type == smt_Timber) {
      data->timberData()->setMaterial(Libraries().timberCollection()->GetMaterialByName(material));
      data->timberData()->setNumberOf(numberOf);
    } else {
      data->steelData()->setMaterial(Libraries().steelCollection()->GetMaterialByName(material));
      data->steelData()->setNumberOf(numberOf);
    }
  }
  QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
};

TEST_F(SpanMaterialPagesFixture, ANonPreferredDepthInUseStaysListedUntilAPreferredOneIsChosen) {
  Settings()->systemData.ShowPreferredDimensions = true;
  AddSawn();
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  Use(b4, smt_Timber, QStringLiteral("Test Sawn"));
  MemberSpanTimberDataClass* t = TimberOf(b4);
  t->setMaterialDepthName(QStringLiteral("140"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  EXPECT_EQ(Items(f.cbTimberDepth), (QStringList{QStringLiteral("90"), QStringLiteral("140")}));
  EXPECT_EQ(f.cbTimberDepth->currentText(), QStringLiteral("140"));
  Choose(f.cbTimberDepth, QStringLiteral("90"));
  EXPECT_EQ(Items(f.cbTimberDepth), QStringList{QStringLiteral("90")});
  EXPECT_EQ(Items(f.cbTimberWidth), QStringList{QStringLiteral("45")});
  Settings()->systemData.ShowPreferredDimensions = false;
  f.RefreshData();
  EXPECT_EQ(Items(f.cbTimberDepth), (QStringList{QStringLiteral("90"), QStringLiteral("140")}));
}

TEST_F(SpanMaterialPagesFixture, ADryGradeAsksForTheMoistureContentAGreenOneWhetherItStaysGreen) {
  AddSawn();
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  Use(b4, smt_Timber, QStringLiteral("Test Sawn"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  Choose(f.cbTimberGrade, QStringLiteral("DRY"));
  EXPECT_TRUE(f.PanelEMC->isVisible());
  EXPECT_FALSE(f.PanelTimberGreen->isVisible());
  Choose(f.cbTimberGrade, QStringLiteral("WET"));
  EXPECT_FALSE(f.PanelEMC->isVisible());
  EXPECT_TRUE(f.PanelTimberGreen->isVisible());
  EXPECT_TRUE(b4->compData.ValidateMaterials);
}

TEST_F(SpanMaterialPagesFixture, CrossLaminatedTimberIsOnePanelClampedByOneUndoableCommand) {
  AddCrossLaminated();
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  Use(b4, smt_Timber, QStringLiteral("Test CLT"), 3);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsTimberCLTBeam);
  EXPECT_EQ(TimberOf(b4)->numberOf(), 1);
  EXPECT_EQ(Undos(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(TimberOf(b4)->numberOf(), 3);
}

// Only a finite number from 100 to 5000 is a width: Qt reads "nan" as a
// number, which is neither below 100 nor above 5000.
TEST_F(SpanMaterialPagesFixture, TheCrossLaminatedWidthKeepsTheStoredWidthUnlessItIsFrom100To5000) {
  AddCrossLaminated();
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  Use(b4, smt_Timber, QStringLiteral("Test CLT"));
  TimberOf(b4)->setUserWidth(1200);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  ASSERT_EQ(f.pcMain->currentWidget(), f.tsTimberCLTBeam);
  const QString message = QStringLiteral("The value for width must be between 100 and 5000.");
  for (const char* refused : {"99", "5001", "abc", "nan"}) {
    SCOPED_TRACE(refused);
    VeskHeadlessMessages().clear();
    Enter(f.ebUserWidthCLT);
    f.ebUserWidthCLT->setText(QString::fromLatin1(refused));
    Leave(f.ebUserWidthCLT);
    EXPECT_DOUBLE_EQ(TimberOf(b4)->userWidth(), 1200);
    EXPECT_EQ(f.ebUserWidthCLT->text(), QStringLiteral("1200"));
    ASSERT_EQ(VeskHeadlessMessages().records().size(), 1);
    EXPECT_EQ(VeskHeadlessMessages().records().first().Text, message);
  }
  for (double accepted : {100.0, 5000.0}) {
    VeskHeadlessMessages().clear();
    Enter(f.ebUserWidthCLT);
    f.ebUserWidthCLT->setText(QString::number(accepted));
    Leave(f.ebUserWidthCLT);
    EXPECT_DOUBLE_EQ(TimberOf(b4)->userWidth(), accepted);
    EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  }
}

TEST_F(SpanMaterialPagesFixture, NailedMembersHaveNoSpacingLooseOrCompositeOnesHave) {
  AddSawn();
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  Use(b4, smt_Timber, QStringLiteral("Test Sawn"), 2);
  VeskTimberLaminationClass* lamination = Libraries().timberCollection()->CreateAndAddLamination();
  TimberOf(b4)->setLamination(lamination);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  for (auto [type, enabled] : {std::pair{lt_Nailed, false}, std::pair{lt_None, true}, std::pair{lt_Composite, true}}) {
    lamination->setLaminationType(type);
    f.RefreshData();
    EXPECT_EQ(f.sebTimberSpacing->isEnabled(), enabled) << int(type);
  }
}

// A joist of one piece has no spacing between pieces: the greyed spacing
// says so, and the page says where k9's load-sharing system is given (SPC
// and the grid lines on the span geometry) until the mark has two grid
// lines; glued-laminated timber, whose k9 is 1, is told nothing.
TEST_F(SpanMaterialPagesFixture, AJoistWithoutItsSystemIsToldWhereToGiveIt) {
  AddSawn();
  TimberMaterialClass* glulam = AddSawn();
  glulam->setName(QStringLiteral("Test Glulam"));
  glulam->setTypeOfTimber(GLB);
  VeskCompMemberClass* j1 = AddSpanMark(QStringLiteral("J1"));
  j1->setSpacing(450);
  Use(j1, smt_Timber, QStringLiteral("Test Sawn"), 1);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  f.RefreshData();
  EXPECT_FALSE(f.sebTimberSpacing->isEnabled());
  EXPECT_TRUE(f.sebTimberSpacing->toolTip().contains(QLatin1String("with one piece there is none")))
      << f.sebTimberSpacing->toolTip().toStdString();
  const struct {
    int lines;
    const char* material;
    bool told;
  } cases[] = {{0, "Test Sawn", true}, {1, "Test Sawn", true}, {2, "Test Sawn", false}, {0, "Test Glulam", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.material);
    while (j1->numberOfGridElements() > c.lines) j1->RemoveGridElement(j1->GetGridElement(1));
    while (j1->numberOfGridElements() < c.lines) j1->CreateAndAddGridElement()->setDistance(450);
    Use(j1, smt_Timber, QLatin1String(c.material), 1);
    f.RefreshData();
    EXPECT_EQ(f.lbTimberSystemNote->isVisibleTo(&f), c.told);
    if (!c.told) continue;
    const QString told = f.lbTimberSystemNote->text() + u'\n' + f.lbTimberSystemNote->toolTip();
    for (const char* expected : {"k9", "AS 1720.1 Cl 2.4.5.3", "\"Set grid\"", "SPC"})
      EXPECT_TRUE(told.contains(QLatin1String(expected))) << expected << "\n" << told.toStdString();
    if (c.lines == 0) SaveReviewShot(&f, "timber-joist-without-its-system");
  }
  // Two pieces side by side have a spacing between them.
  j1->RemoveGridElement(j1->GetGridElement(1));
  Use(j1, smt_Timber, QStringLiteral("Test Sawn"), 2);
  f.RefreshData();
  EXPECT_TRUE(f.sebTimberSpacing->isEnabled());
  EXPECT_FALSE(f.sebTimberSpacing->toolTip().contains(QLatin1String("with one piece")));
}

TEST_F(SpanMaterialPagesFixture, AnAngleIsClampedToTwoByOneCommandAndAHaunchKeepsOne) {
  AddSteel(QStringLiteral("Test Angles"), EA, 2);
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  Use(b4, smt_Steel, QStringLiteral("Test Angles"), 3);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsSteel);
  MemberSpanSteelDataClass* steel = b4->GetMemberSpan(1)->materialData()->steelData();
  EXPECT_EQ(steel->numberOf(), 2);
  EXPECT_EQ(f.sebSteelNumberOf->maximum(), 2);
  EXPECT_EQ(Undos(), 1);
  b4->GetMemberSpan(1)->haunchLeft()->setApply(true);
  f.RefreshData();
  EXPECT_EQ(steel->numberOf(), 1);
  EXPECT_EQ(f.sebSteelNumberOf->maximum(), 1);
  EXPECT_EQ(Undos(), 2);
}

// The menu's entries are made with the first steel page shown: on a frame
// opened on the steel span and on one that showed a timber span first (where
// the order chosen is the one in force already, and keeps its tick).
TEST_F(SpanMaterialPagesFixture, TheSizeSortMenuFollowsTheKindAndSortsByTheChosenOrder) {
  SteelMaterialClass* angles = AddSteel(QStringLiteral("Test Angles"), EA, 3);
  AddSteel(QStringLiteral("Test One"), UB, 1);
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  for (const bool timberFirst : {false, true}) {
    SCOPED_TRACE(timberFirst ? "timber first" : "steel at once");
    frame.reset();
    if (timberFirst) {
      Use(b4, smt_Timber, QStringLiteral("Seasoned Softwood"));
      EXPECT_EQ(Frame().pcMain->currentWidget(), Frame().tsTimber);
      Use(b4, smt_Steel, QStringLiteral("Test Angles"));
      Frame().RefreshData();
    } else {
      Use(b4, smt_Steel, QStringLiteral("Test Angles"));
    }
    TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
    EXPECT_EQ(f.pcMain->currentWidget(), f.tsSteel);
    EXPECT_EQ(f.cbSteelSizes->contextMenuPolicy(), Qt::CustomContextMenu);
    QMap<QString, QMenu*> entries;
    QStringList axisCaptions;
    for (QAction* a : f.ppmSizes->actions())
      if (QMenu* sub = a->menu()) {
        entries[a->text()] = sub;
        if (a->text().contains(QLatin1String("axis"))) axisCaptions << a->text();
      }
    // Both axis groups read "(N-P axis)"; the Y group and the others the
    // angle lacks are hidden.
    EXPECT_EQ(axisCaptions.size(), 10);
    for (const QString& c : axisCaptions) EXPECT_TRUE(c.endsWith(QLatin1String("(N-P axis)"))) << c.toStdString();
    int hidden = 0;
    for (QAction* a : f.ppmSizes->actions()) hidden += a->isVisible() ? 0 : 1;
    EXPECT_GE(hidden, 8);
    QMenu* rw = entries.value(QStringLiteral("Sort by Rw"));
    ASSERT_NE(rw, nullptr);
    rw->actions().at(1)->trigger();  // "Descending"
    EXPECT_EQ(angles->displaySizeInOrder(), 51);
    EXPECT_TRUE(rw->menuAction()->isChecked());
    EXPECT_TRUE(rw->actions().at(1)->isChecked());

    Use(b4, smt_Steel, QStringLiteral("Test One"));
    f.RefreshData();
    EXPECT_NE(f.cbSteelSizes->contextMenuPolicy(), Qt::CustomContextMenu);
    for (QAction* a : f.ppmSizes->actions())
      if (a->menu()) EXPECT_FALSE(a->menu()->isEnabled()) << a->text().toStdString();
  }
}

}  // namespace span_material_test

namespace span_material_test {
using comp_window_test::TestCompEditor;

// The detailed screen holds the frame beside the mark list: an edit there is
// validated and the mark recalculated once after the burst.
TEST_F(SpanMaterialFrameFixture, TheDetailedScreensMaterialSlotRecalculatesTheMarkAfterAnEdit) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  TestCompEditor& screen = Editor();
  screen.show();
  QApplication::processEvents();
  TFrameVeskCompMemberSpanMaterialEditor* f = screen.materialEditor;
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->cbMaterialList->currentText(), QStringLiteral("Seasoned Softwood"));
  // A new material refills the page, which validates at once.
  int before = engine.calculations.value(QStringLiteral("B4"));
  Choose(f->cbMaterialList, QStringLiteral("MGP Pine"));
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B4")), before + 1);
  // Choices in a burst: one calculation after the timer.
  before = engine.calculations.value(QStringLiteral("B4"));
  Choose(f->cbTimberDepth, QStringLiteral("90"));
  Choose(f->cbTimberGrade, QStringLiteral("MGP10"));
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B4")), before);
  EXPECT_TRUE(WaitUntil([&] { return !f->Timer1->isActive(); }));
  QApplication::processEvents();
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B4")), before + 1);
  EXPECT_EQ(TimberOf(b4)->materialGrade()->name(), QStringLiteral("MGP10"));
  // The screen's refresh after the calculation shows the new choice.
  EXPECT_EQ(f->cbTimberGrade->currentText(), QStringLiteral("MGP10"));
  SaveReviewShot(&screen, "span_material_detailed_screen");
}

}  // namespace span_material_test

namespace span_material_test {

TEST_F(SpanMaterialFrameFixture, RotatingRecordsOneMemberCommandPerFocus) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  Enter(f.sebRotateSection);
  f.sebRotateSection->stepUp();
  f.sebRotateSection->stepUp();
  EXPECT_DOUBLE_EQ(b4->memberRotation(), 10);
  EXPECT_EQ(Undos(), 0);
  Leave(f.sebRotateSection);
  EXPECT_EQ(Undos(), 1);
  Undo();
  EXPECT_DOUBLE_EQ(b4->memberRotation(), 0);
  Redo();
  EXPECT_DOUBLE_EQ(b4->memberRotation(), 10);
}

TEST_F(SpanMaterialFrameFixture, WithOneMaterialForAllSpansChangingTheSpanDoesNotRefresh) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"), QStringLiteral("2000 2200"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  Choose(f.cbMaterialList, QStringLiteral("MGP Pine"));
  // Span 1 is MGP Pine, span 2 still the default.
  b4->setCurrentMemberSpan(b4->GetMemberSpan(2));
  f.RefreshOnAfterSpanChange();
  EXPECT_EQ(f.cbMaterialList->currentText(), QStringLiteral("Seasoned Softwood"));
  b4->compData.ApplyMaterialToAllSpans = true;
  b4->setCurrentMemberSpan(b4->GetMemberSpan(1));
  f.RefreshOnAfterSpanChange();
  EXPECT_EQ(f.cbMaterialList->currentText(), QStringLiteral("Seasoned Softwood"));
}

TEST_F(SpanMaterialFrameFixture, TheMaterialSortMenuChecksTheOrderInForceAndSortsTheList) {
  AddSpanMark(QStringLiteral("B4"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  ASSERT_TRUE(f.MenuItemSortAscending->isEnabled());
  auto items = [&f] {
    QStringList texts;
    for (int i = 0; i < f.cbMaterialList->count(); ++i) texts << f.cbMaterialList->itemText(i);
    return texts;
  };
  f.MenuItemSortAscending->trigger();
  const QStringList ascending = items();
  f.MenuItemSortDescending->trigger();
  EXPECT_EQ(Settings()->systemData.DisplayMaterialInOrder, 1);
  EXPECT_FALSE(f.MenuItemSortAscending->isChecked());
  EXPECT_TRUE(f.MenuItemSortDescending->isChecked());
  EXPECT_FALSE(f.MenuItemSortUserOrder->isChecked());
  QStringList reversed(ascending.rbegin(), ascending.rend());
  EXPECT_EQ(items(), reversed);
  // The span's material stays chosen and nothing was recorded.
  EXPECT_EQ(f.cbMaterialList->currentText(), QStringLiteral("Seasoned Softwood"));
  EXPECT_EQ(Undos(), 0);
}

}  // namespace span_material_test

namespace span_material_test {

TEST_F(SpanMaterialFrameFixture, WithoutAMarkEveryEditIsDisabledAndEmpty) {
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  for (QComboBox* box : f.findChildren<QComboBox*>()) {
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
  }
  for (QSpinBox* spin : f.findChildren<QSpinBox*>()) {
    EXPECT_FALSE(spin->isEnabled()) << spin->objectName().toStdString();
    EXPECT_EQ(spin->text(), QStringLiteral("0")) << spin->objectName().toStdString();
  }
  EXPECT_FALSE(f.rbTimber->isEnabled());
  EXPECT_FALSE(f.sebRotateSection->isEnabled());
}

TEST_F(SpanMaterialFrameFixture, AConcreteSpanShowsItsPageThoughConcreteIsNotOffered) {
  VeskCompMemberClass* b3 = AddSpanMark(QStringLiteral("B3"));
  VeskCompMaterialDataClass* data = b3->GetMemberSpan(1)->materialData();
  data->setSpanMaterialType(smt_Concrete);
  data->concreteData()->setMaterial(Libraries().concreteCollection()->GetMaterialByName(QStringLiteral("Precast")));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsConcrete);
  EXPECT_TRUE(f.rbConcrete->isChecked());
  EXPECT_FALSE(f.rbConcrete->isVisible());
  EXPECT_EQ(f.cbMaterialList->currentText(), QStringLiteral("Precast"));
  EXPECT_EQ(f.cbConcreteSizes->findText(QStringLiteral("600x300")), 0);
  Choose(f.cbConcreteSizes, QStringLiteral("600x300"));
  EXPECT_EQ(f.cbConcreteGrade->findText(QStringLiteral("N32")), 0);
  EXPECT_EQ(Undos(), 1);
}

}  // namespace span_material_test

namespace span_material_test {

// The host changes the span while a spin edit has the focus: its command is
// recorded on the old span, and undo finds that span again.
TEST_F(SpanMaterialFrameFixture, ASpinEditLeftByASpanChangeRecordsItsCommandOnTheOldSpan) {
  VeskCompMemberClass* b4 = AddSpanMark(QStringLiteral("B4"), QStringLiteral("2000 2200"));
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  Enter(f.sebTimberNumberOf);
  f.sebTimberNumberOf->stepUp();
  f.RefreshOnBeforeSpanChange();
  b4->setCurrentMemberSpan(b4->GetMemberSpan(2));
  f.RefreshOnAfterSpanChange();
  EXPECT_EQ(Undos(), 1);
  EXPECT_EQ(TimberOf(b4, 1)->numberOf(), 2);
  EXPECT_EQ(TimberOf(b4, 2)->numberOf(), 1);
  EXPECT_EQ(f.sebTimberNumberOf->value(), 1);
  Undo();
  EXPECT_EQ(TimberOf(b4, 1)->numberOf(), 1);
  EXPECT_EQ(b4->currentMemberSpan(), b4->GetMemberSpan(1));
}

}  // namespace span_material_test

namespace span_material_test {

// What the frame shows: every named control it shows, with its state.
QStringList Shown(const TFrameVeskCompMemberSpanMaterialEditor& f) {
  QStringList shown{f.pcMain->currentWidget()->objectName()};
  for (QWidget* w : f.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisibleTo(&f)) continue;
    QString state = w->objectName() + (w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < box->count(); ++i) state += u' ' + box->itemText(i);
      state += QStringLiteral(" @%1").arg(box->currentIndex());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
      state += u' ' + spin->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      state += button->isChecked() ? QStringLiteral(" checked") : QString();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      state += u' ' + edit->text();
    }
    shown << state;
  }
  return shown;
}

// A mark of four spans: a 410UB59.7, the default 290 x 45 F27, and two
// sawn timbers whose lists read alike but hold other library objects.
// Changing spans as the host does shows each span as a new frame on it
// does, the selected items being the span's own objects and its controls
// alike pixel for pixel; a list whose items did not change is not filled
// again; nothing is recorded or validated.
TEST_F(SpanMaterialPagesFixture, ChangingSpansShowsEachSpanAsANewFrameOnItDoes) {
  TimberMaterialClass* sawn = AddSawn();
  TimberMaterialClass* twin = AddSawn();
  twin->setName(QStringLiteral("Test Sawn Twin"));
  VeskCompMemberClass* b1 = AddSpanMark(QStringLiteral("B1"), QStringLiteral("4000 4000 4000 4000"));
  VeskCompMaterialDataClass* ub = b1->GetMemberSpan(1)->materialData();
  ub->setSpanMaterialType(smt_Steel);
  ub->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("410UB59.7"),
                                      QStringLiteral("300"));
  b1->FixUpMaterialProperties();
  for (auto [span, material] : {std::pair{3, sawn}, std::pair{4, twin}}) {
    MemberSpanTimberDataClass* t = TimberOf(b1, span);
    t->setMaterial(material);
    VeskDimensionsCollectionClass* dims = material->dimensionsCollection();
    t->setMaterialDepth(dims->GetDepth(1));
    t->setMaterialWidth(dims->GetWidth(1));
    t->setMaterialGrade(material->GetGrade(1));
  }
  ASSERT_NE(TimberOf(b1, 3)->materialDepth(), TimberOf(b1, 4)->materialDepth());
  ASSERT_EQ(TimberOf(b1, 3)->materialDepth()->size(), TimberOf(b1, 4)->materialDepth()->size());

  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  validations = 0;
  int gradeRefills = 0;
  QObject::connect(f.cbTimberGrade->model(), &QAbstractItemModel::rowsRemoved, &f, [&gradeRefills] { ++gradeRefills; });
  auto change = [&](int span) {
    f.RefreshOnBeforeSpanChange();
    b1->setCurrentMemberSpan(b1->GetMemberSpan(span));
    f.RefreshOnAfterSpanChange();
    QApplication::processEvents();
  };
  QMap<int, QStringList> seen;
  // What the frame painted on each span's last visit: its controls draw
  // from pictures kept over the visits before.
  QMap<int, QImage> pictures;
  int lastTimberSpan = 0;
  for (int span : {1, 2, 3, 4, 2, 1, 2, 4, 3, 1, 4}) {
    SCOPED_TRACE(span);
    const int refillsBefore = gradeRefills;
    change(span);
    if (span == 1) {
      EXPECT_EQ(f.pcMain->currentWidget(), f.tsSteel);
      EXPECT_EQ(SelectedItem<SteelMaterialSizeClass>(f.cbSteelSizes), ub->steelData()->materialSize());
      EXPECT_EQ(f.cbSteelSizes->currentText(), QStringLiteral("410UB59.7"));
      EXPECT_EQ(SelectedItem<SteelMaterialGradeClass>(f.cbSteelGrade), ub->steelData()->materialGrade());
    } else {
      MemberSpanTimberDataClass* t = TimberOf(b1, span);
      EXPECT_EQ(f.pcMain->currentWidget(), f.tsTimber);
      EXPECT_EQ(SelectedItem<VeskMaterialClass>(f.cbMaterialList), t->material());
      EXPECT_EQ(SelectedItem<DepthDimensionClass>(f.cbTimberDepth), t->materialDepth());
      EXPECT_EQ(SelectedItem<WidthDimensionClass>(f.cbTimberWidth), t->materialWidth());
      EXPECT_EQ(SelectedItem<TimberGradeClass>(f.cbTimberGrade), t->materialGrade());
    }
    if (seen.contains(span)) EXPECT_EQ(Shown(f), seen[span]);
    // Back on a timber span from the steel span: its lists are as it left
    // them.
    if (span == lastTimberSpan) EXPECT_EQ(gradeRefills, refillsBefore);
    if (span != 1) lastTimberSpan = span;
    seen[span] = Shown(f);
    pictures[span] = f.grab().toImage();
    if (span == 1) SaveReviewShot(&f, "span_material_frame_ub_span");
    if (span == 2) SaveReviewShot(&f, "span_material_frame_timber_span");
  }
  EXPECT_EQ(Undos(), 0);
  EXPECT_EQ(validations, 0);

  for (int span = 1; span <= 4; ++span) {
    SCOPED_TRACE(span);
    b1->setCurrentMemberSpan(b1->GetMemberSpan(span));
    TFrameVeskCompMemberSpanMaterialEditor fresh;
    fresh.InitialiseData(road->job(), road->model(), Settings());
    fresh.resize(230, 560);
    fresh.show();
    QApplication::processEvents();
    EXPECT_EQ(Shown(fresh), seen[span]);
    fresh.resize(f.size());
    QApplication::processEvents();
    // The controls below the preview, whose drawing is not kept.
    const int top = fresh.Panel2D->mapTo(&fresh, QPoint(0, fresh.Panel2D->height())).y();
    const QImage controls = fresh.grab().toImage();
    const QRect below(0, top, controls.width(), controls.height() - top);
    EXPECT_TRUE(controls.copy(below) == pictures[span].copy(below))
        << "the frame's controls do not look as a new frame's on the span";
  }
}

// Warnings of painting started again from inside a paint event.
QStringList g_PaintWarnings;
void CollectPaintWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && (message.contains(QLatin1String("Recursive repaint")) ||
                               message.contains(QLatin1String("paintEngine")) ||
                               message.contains(QLatin1String("Paint device returned engine"))))
    g_PaintWarnings << message;
}

// A new frame's first paint shows its labels' texts (what the window holds
// after it, read back without painting again), no label paints from inside
// its own paint event, and each label looks as a plain label of its text
// does.
TEST_F(SpanMaterialFrameFixture, TheFirstPaintShowsTheLabelsTexts) {
  AddSpanMark(QStringLiteral("B1"));
  g_PaintWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(CollectPaintWarnings);
  TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
  qInstallMessageHandler(previous);
  EXPECT_TRUE(g_PaintWarnings.isEmpty()) << g_PaintWarnings.join(u'\n').toStdString();
  const QImage shown = f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  int labels = 0;
  for (QLabel* label : f.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().trimmed().isEmpty() || !label->pixmap().isNull()) continue;
    SCOPED_TRACE(label->text().toStdString());
    ++labels;
    const QRect place(label->mapTo(&f, QPoint(0, 0)), label->size());
    int dark = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x)
        if (shown.rect().contains(x, y) && qGray(shown.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 5);
    QLabel twin(label->text(), label->parentWidget());
    twin.setGeometry(label->geometry());
    twin.setAlignment(label->alignment());
    twin.setBuddy(label->buddy());
    EXPECT_TRUE(twin.grab().toImage() == label->grab().toImage());
  }
  EXPECT_GE(labels, 5);
}

}  // namespace span_material_test
