// The connection editor after a calculation, driven in its window: the
// design cases taken from beam/column members beside the results, a
// picked case designed alone, and the bolt group editor opened on a held
// calculation whose library group fails its own check.
#include <QFocusEvent>
#include <QSplitter>
#include <QTimer>
#include <cmath>

#include "../main/ConnectWindowTestSupport.h"
#include "JointSteelDataFromComp.h"
#include "RafterCapPlateData.h"
#include "ConnectInputEditorRules.h"
#include "ModalCloser.h"
#include "ReactioData.h"
#include "SteelDataFromComp.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGroup.h"
#include "VeskBoltGroupEditor.h"
#include "VeskInputCheck.h"
#include "VeskLibraryServices.h"
#include "ZoziRuvururBoltDataEditor.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururJointEntryEditors.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskLabel.h"

namespace {

class ConnectEditorResultsTest : public connect_window_test::ConnectWindowFixture {
 protected:
  // An entry of beam/column data for the joint: column C1, rafter B1 with
  // one reaction of that moment (kN m) and shear (kN).
  void AddCase(ZoziRuvururMemberClass* m, ZoziRuvururJointClass* j, bool apply, double moment) {
    JointSteelDataFromCompClass* e = m->CreateAndAddDataFromComp();
    e->columnSteelData()->setMarkName(QStringLiteral("C1"));
    RafterSteelDataFromCompClass* link = e->FindRafterSteelDataForJoint(j);
    if (!link) {
      link = e->CreateAndAddRafterSteelData();
      link->setConnectJoint(j);
    }
    link->setMarkName(QStringLiteral("B1"));
    link->setToApply(apply);
    ReactioDataClass* r = link->CreateAndAddReactioData();
    r->setMomentX(moment);
    r->setShearX(100);
  }
  static QString Cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
  }
};

// J1 (310UB40.4 on the 310UC96.8 flange, 230 x 20 plate of grade 250)
// designed on the beam/column cases alone, its end plate by hand as the
// printed joint's: the flange force NTF = M / (d - tf), the plate in
// flexure as its two T-stubs (EN 1993-1-8 Table 6.6) at the least of Table
// 6.2's modes: the pair outside the flange 0.5 bp = 115 over mx = 40 - 0.8 x
// 5 (the default fillet) = 36, n 40, in mode 2, (0.45 x 250 x 20^2 x 115 +
// 40 x 325.36e3) / 76 = 239.33 kN; the pair inside it alpha m = 4.45 m (the
// chart's least curve), n = 1.25 m, in mode 2, 269.76 kN: 509.09 kN. Entry 2
// at 120 kN m: NTF = 120e6 / (304 - 10.2) = 408.44 kN, 0.802; entry 3 at
// 100 kN m: 340.37 kN, 0.669. Entry 1 is not applied to the joint: two
// rows. The 5 mm flange fillet fails both (the joint fails); the larger
// moment is critical.
TEST_F(ConnectEditorResultsTest, TheDesignCasesAreListedAndAPickedCaseIsDesignedAlone) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j1 = FlangeJoint(c1, ct_EndPlate);
  j1->setApplyAddLoads(false);
  TFrameZoziRuvururInputEditor& e = Editor();
  // Without entries for the joint the panel stays hidden.
  e.ShowCurrentMember(0);
  e.CalculateMember();
  EXPECT_FALSE(e.PanelMultiResult->isVisible());
  AddCase(c1, j1, false, 400);
  AddCase(c1, j1, true, 120);
  AddCase(c1, j1, true, 100);
  c1->SetToCalculate();
  e.CalculateMember();
  ASSERT_TRUE(c1->calculated()) << VeskHeadlessMessages().dialogs().join(QStringLiteral(" | ")).toStdString();
  ASSERT_TRUE(e.PanelMultiResult->isVisible());
  QTableWidget* grid = e.StringGrid;
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("JC & (f/F)"));
  EXPECT_TRUE(grid->horizontalHeaderItem(2)->text().endsWith(QStringLiteral(" mark")));
  ASSERT_EQ(j1->numberOfCriticalStressFactors(), 2);
  const double ratio1 = j1->GetCriticalStressFactor(1)->stressRatio();
  const double ratio2 = j1->GetCriticalStressFactor(2)->stressRatio();
  ASSERT_TRUE(std::isfinite(ratio1) && std::isfinite(ratio2));
  EXPECT_GT(ratio1, 1.0) << "the flange fillet fails";
  EXPECT_GT(ratio1, ratio2);
  EXPECT_EQ(j1->criticalCase(), 1);
  EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral("*"));
  EXPECT_EQ(Cell(grid, 1, 0), QString());
  EXPECT_EQ(Cell(grid, 0, 1), QStringLiteral("1, (%1)").arg(ratio1, 0, 'f', 2));
  EXPECT_EQ(Cell(grid, 1, 1), QStringLiteral("2, (%1)").arg(ratio2, 0, 'f', 2));
  EXPECT_EQ(Cell(grid, 1, 2), QStringLiteral("C1"));
  EXPECT_EQ(Cell(grid, 1, 3), QStringLiteral("B1"));
  EXPECT_EQ(grid->currentRow(), 0) << "the case shown";
  const auto& shown = j1->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(shown.EndPlateFlexure, 408.44 / 509.09, 0.001);
  EXPECT_FALSE(e.Timer2->isActive()) << "filling the grid picks nothing";
  SaveReviewShot(&Window(), "connect_design_cases");

  // The second case picked: designed 100 ms later, alone.
  grid->setCurrentCell(1, 1);
  ASSERT_TRUE(e.Timer2->isActive());
  EXPECT_EQ(e.Timer2->interval(), 100);
  e.Timer2Timer();
  EXPECT_FALSE(e.Timer2->isActive());
  EXPECT_EQ(j1->currentCriticalCase(), 2);
  ASSERT_GE(j1->calculationData()->numberOfData(), 1);
  const auto& picked = j1->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(picked.DesignMoment / 1e6, 100, 1e-9);
  EXPECT_NEAR(picked.EndPlateFlexure, 340.37 / 509.09, 0.001);
  EXPECT_TRUE(std::isfinite(picked.FlangeWeld));
}

// A held calculation whose top bolt group fails its own check (codes 40
// and 37) opens the bolt group editor on that group: its OK designs again,
// a group still failing only shows its page; Cancel designs nothing.
TEST_F(ConnectEditorResultsTest, AHeldCalculationOpensTheFailingBoltGroup) {
  VeskLibraryDialogs::InstallLibraryServices();
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j1 = FlangeJoint(c1, ct_EndPlate);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  e.CalculateMember();
  VeskBoltGroupClass* group = j1->boltTopData()->boltGroup();
  ASSERT_NE(group, nullptr);
  const double ratio = group->headDiameterRatio();
  group->setHeadDiameterRatio(8);  // 1 to 7
  int opened = 0;
  WhenModal([&](QWidget* w) {
    auto* editor = qobject_cast<TFormVeskBoltGroupEditor*>(w);
    ASSERT_NE(editor, nullptr);
    ++opened;
    EXPECT_EQ(editor->boltGroup, group);
    EXPECT_TRUE(InputValidationCodes.Contains(40));
    EXPECT_TRUE(InputValidationCodes.Contains(37));
    editor->reject();
  });
  c1->SetToCalculate();
  e.CalculateMember();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld) << "Cancel designs nothing";

  WhenModal([&](QWidget* w) {
    auto* editor = qobject_cast<TFormVeskBoltGroupEditor*>(w);
    ASSERT_NE(editor, nullptr);
    ++opened;
    editor->boltGroup->setHeadDiameterRatio(ratio);
    editor->accept();
  });
  c1->SetToCalculate();
  e.CalculateMember();
  EXPECT_EQ(opened, 2);
  EXPECT_NE(c1->calculationStatus(), cst_CalculationHeld) << "designed after the group was mended";
  EXPECT_FALSE(InputValidationCodes.Contains(37));

  // Held by the settings: no check ran, nothing opens. (The editor's
  // Cancel put the library back as new objects.)
  group = j1->boltTopData()->boltGroup();
  ASSERT_NE(group, nullptr);
  group->setHeadDiameterRatio(8);
  Settings()->systemData.HoldCalculation = true;
  c1->SetToCalculate();
  e.CalculateMember();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld);
  Settings()->systemData.HoldCalculation = false;
  group->setHeadDiameterRatio(ratio);
}

// A failed check brings its own page forward in the window: the first main
// code picks the page, the codes after it the sub-page.
TEST_F(ConnectEditorResultsTest, AFailedCheckOpensItsPageAndSubPage) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* knee = FlangeJoint(c1, ct_EndPlate);
  knee->setPositionType(pt_Top);
  knee->rafterCapPlateData()->setToApply(true);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  struct Case {
    std::initializer_list<int> codes;
    QWidget* page;
    QTabWidget* tabs;
    QWidget* sub;
    QTabWidget* subTabs;
    QWidget* subSub;
  };
  const Case cases[] = {
      {{30, 35}, e.tsColumnData, e.pcColumn, e.tsColumnHaunch, nullptr, nullptr},
      {{59, 41}, e.tsJointElemens, e.pcJointItems, e.tsBolts, e.pcBolts, e.tsBottomBolt},
      {{31, 63, 65}, e.tsRafterData, e.pcRafter, e.tsRafterCapBolt, e.pcCapBolt, e.tsCapRafterBolt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.codes.begin());
    e.pcMain->setCurrentWidget(e.tsJointDesign);
    VeskInputCheckSet codes;
    for (int code : c.codes) codes.Include(code);
    e.ShowFailedPage(ConnectFailedPage(codes));
    EXPECT_EQ(e.pcMain->currentWidget(), c.page);
    EXPECT_EQ(c.tabs->currentWidget(), c.sub);
    if (c.subTabs) EXPECT_EQ(c.subTabs->currentWidget(), c.subSub);
  }
}

// "Auto fix" with nothing to correct (the joint's rafter has no section,
// which no correction supplies) tells nothing and designs the mark again.
TEST_F(ConnectEditorResultsTest, AutoFixWithNothingToCorrectTellsNothingAndRecalculates) {
  Settings()->systemData.ShowValidationError = false;
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = c1->CreateAndAddConnectJoint();
  j->setName(QStringLiteral("Connection joint 1"));
  j->setJointType(jt_Flange);
  j->setPositionType(pt_Top);
  c1->setCurrentConnectJoint(j);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  e.CalculateMember();
  ASSERT_EQ(c1->calculationStatus(), cst_CalculationHeld);
  ASSERT_TRUE(e.btnAutoFixUp->isEnabled());
  c1->SetToCalculate();
  c1->setCalculationStatus(cst_CalculationQuery);
  VeskHeadlessMessages().clear();
  const int steps = VeskModuleUndoController().undoCount();
  e.btnAutoFixUp->click();
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld) << "designed again, and held again";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), steps);
  // A mark without a joint: the button is off.
  connect->setCurrentMember(Add(QStringLiteral("C2")));
  e.ShowCurrentMember(0);
  EXPECT_FALSE(e.btnAutoFixUp->isEnabled());
}

// The focus highlight: while the settings show it, an entry with the focus
// turns its label bold: the load edits their symbol (in the symbol
// markup), the support's thickness and embedment their "mm", f'c both its
// symbol and its "MPa", the notes their caption. Leaving, or the setting
// off, leaves them plain.
TEST_F(ConnectEditorResultsTest, AFocusedEntryTurnsItsLabelBold) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  FlangeJoint(c1, ct_EndPlate);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  TFrameZoziRuvururJointDesignEditor* d = e.FrameZoziRuvururJointDesignEditor;
  TFrameZoziRuvururAdditionalLoadsEditor* l = e.FrameZoziRuvururAdditionalLoadsEditor;
  const struct {
    QWidget* box;
    std::vector<QLabel*> bold;
    const char* symbol;  // the first label's markup, when it has one
  } cases[] = {
      {l->ebAddGravityForce, {l->lbAddGravityForce}, "F/bg/n"},
      {l->ebAddLateralForce, {l->lbAddLateralForce}, "F/bl/n"},
      {l->ebAddAxialForce, {l->lbAddAxialForce}, "F/ba/n"},
      {l->ebAddGravityMoment, {l->lbAddGravityMoment}, "M/bg/n"},
      {l->ebAddLateralMoment, {l->lbAddLateralMoment}, "M/bl/n"},
      {d->ebTimberThicknes, {d->lbTimberUnit}, nullptr},
      {d->ebSteelThicknes, {d->lbSteelUnit}, nullptr},
      {d->ebEmbedment, {d->lbEmbedmentUnit}, nullptr},
      {d->ebConcreteFc, {d->lbConcreteFc, d->lbConcreteFcUnit}, "F'/bc/n"},
      {e.rebNotes, {e.lbNotes}, nullptr},
  };
  auto focus = [](QWidget* box, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &event);
  };
  for (const bool shown : {true, false}) {
    Settings()->systemData.ShowFocusColor = shown;
    for (const auto& c : cases) {
      const QString name = c.box->objectName();
      if (c.symbol) {
        auto* symbol = qobject_cast<TVeskLabel*>(c.bold.front());
        ASSERT_NE(symbol, nullptr) << name.toStdString();
        EXPECT_TRUE(symbol->mixedSymbols());
        EXPECT_EQ(symbol->text(), QLatin1String(c.symbol));
      }
      focus(c.box, QEvent::FocusIn);
      for (QLabel* label : c.bold) EXPECT_EQ(label->font().bold(), shown) << name.toStdString() << " " << shown;
      focus(c.box, QEvent::FocusOut);
      for (QLabel* label : c.bold) EXPECT_FALSE(label->font().bold()) << name.toStdString();
    }
  }
  EXPECT_EQ(d->lbEmbedmentUnit->text(), QStringLiteral("mm"));
  EXPECT_EQ(d->lbConcreteFcUnit->text(), QStringLiteral("MPa"));
  SaveReviewShot(l, "connect_additional_loads");
}

}  // namespace
