// The beam/column window's mark commands as a user reaches them: the
// tool bar's "Hold calculation" and "Re-analyze all of the marks", the
// hidden extra features, the help topic, the materials menu, and the
// floating list of marks with its dependency column.
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "CompLoadGridRules.h"
#include "CompLoadsTestSupport.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"
#include "VeskCompFloatingMarkViewerForm.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompLoadGridEditor.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskInputEditorCore.h"
#include "VeskWindowState.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class CompWindowCommandsTest : public CompWindowFixture {
 protected:
  TFrameVeskCompComplexInputEditor& Screen() {
    auto* screen = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
    EXPECT_TRUE(screen);
    return *screen;
  }
  QToolButton* Button(const char* name) {
    auto* button = Window().tbModule->findChild<QToolButton*>(QLatin1String(name));
    EXPECT_TRUE(button) << name;
    return button;
  }
  int Calculations(const char* mark) const { return engine.calculations.value(QLatin1String(mark)); }
};

// Held, two load edits calculate nothing and hold the mark; let up, the
// mark is calculated once.
TEST_F(CompWindowCommandsTest, HoldCalculationHoldsTwoLoadEditsAndLettingGoCalculatesOnce) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  TFrameVeskCompComplexInputEditor& screen = Screen();
  ASSERT_TRUE(b1->calculated());
  QToolButton* hold = Button("btnHoldCalculation");
  ASSERT_TRUE(hold && hold->isEnabled() && hold->isCheckable());
  QTest::mouseClick(hold, Qt::LeftButton);
  EXPECT_TRUE(hold->isChecked());
  EXPECT_TRUE(Settings()->systemData.HoldCalculation);

  const int before = Calculations("B1");
  TFrameVeskCompLoadGridEditor& x = *screen.loadEditor->FrameXGrid;
  x.AddUDLoad(1);
  const int loads = b1->memberLoadsX()->numberOfMemberLoads();
  ASSERT_GE(loads, 1);
  comp_loads_test::TypeIntoCell(x.StringGrid, loads, lgc_Magnitude, QStringLiteral("2.5"));
  EXPECT_EQ(b1->memberLoadsX()->GetMemberLoad(loads)->magnitude(), QStringLiteral("2.5"));
  EXPECT_EQ(Calculations("B1"), before) << "held: no calculation";
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(b1->calculated());
  SaveReviewShot(&Window(), "comp_hold_calculation_down");

  QTest::mouseClick(hold, Qt::LeftButton);
  EXPECT_FALSE(hold->isChecked());
  EXPECT_FALSE(Settings()->systemData.HoldCalculation);
  EXPECT_EQ(Calculations("B1"), before + 1);
  EXPECT_TRUE(b1->calculated());
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationPass);
  SaveReviewShot(&Window(), "comp_hold_calculation_up");
}

// A mark chosen lets the hold go: the button rises and the chosen mark is
// calculated by its choosing alone.
TEST_F(CompWindowCommandsTest, ChoosingAMarkLetsTheHoldGo) {
  Add(QStringLiteral("B1"));
  VeskCompMemberClass* b2 = Add(QStringLiteral("B2"));
  TFrameVeskCompComplexInputEditor& screen = Screen();
  Window().ActionHoldCalculation->trigger();
  ASSERT_TRUE(Settings()->systemData.HoldCalculation);
  b2->SetToCalculate();
  const int before = Calculations("B2");
  screen.lvAvaliableMarks->setCurrentRow(1);
  ASSERT_EQ(model->currentMember(), b2);
  EXPECT_FALSE(Settings()->systemData.HoldCalculation);
  EXPECT_FALSE(Window().ActionHoldCalculation->isChecked());
  EXPECT_EQ(Calculations("B2"), before + 1);
}

// "Re-analyze all of the marks" asks first; No changes nothing, Yes
// calculates every mark again, calculated ones too.
TEST_F(CompWindowCommandsTest, ReanalyzeAllAsksAndRecalculatesEveryMark) {
  for (const char* mark : {"B1", "B2", "B3"}) Add(QLatin1String(mark));
  Screen();
  QToolButton* calculate = Button("btnCalculate");
  ASSERT_TRUE(calculate && calculate->isEnabled());
  EXPECT_EQ(Window().ActionCalculate->text(), QStringLiteral("Re-analyze all of the marks"));
  for (int i = 1; i <= model->numberOfMembers(); ++i) ASSERT_TRUE(model->GetMember(i)->calculated());
  const QHash<QString, int> before = engine.calculations;

  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueResult(mrNo);
  QTest::mouseClick(calculate, Qt::LeftButton);
  ASSERT_EQ(VeskHeadlessMessages().records().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records()[0].Request.Text,
            QStringLiteral("Do you wish to re-analyse all of the marks?"));
  EXPECT_EQ(engine.calculations, before);

  VeskHeadlessMessages().queueResult(mrYes);
  QTest::mouseClick(calculate, Qt::LeftButton);
  for (const char* mark : {"B1", "B2", "B3"}) {
    EXPECT_EQ(Calculations(mark), before.value(QLatin1String(mark)) + 1) << mark;
    EXPECT_TRUE(Mark(QLatin1String(mark))->calculated()) << mark;
  }
  SaveReviewShot(&Window(), "comp_reanalyze_all");
}

// A mark Design refuses (B2) does not stop "Re-analyze all of the marks":
// B1 and B3 after it are designed, B2 is held, shown and named with why.
TEST_F(CompWindowCommandsTest, ReanalyzeAllGoesOnPastAMarkThatCannotBeDesignedNamingIt) {
  for (const char* mark : {"B1", "B2", "B3"}) Add(QLatin1String(mark));
  Mark(QStringLiteral("B2"))->validateInput = [](VeskCompMemberClass&) { return false; };
  Screen();
  const QHash<QString, int> before = engine.calculations;
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueResult(mrYes);
  QTest::mouseClick(Button("btnCalculate"), Qt::LeftButton);
  for (const char* mark : {"B1", "B3"}) {
    EXPECT_EQ(Calculations(mark), before.value(QLatin1String(mark)) + 1) << mark;
    EXPECT_TRUE(Mark(QLatin1String(mark))->calculated()) << mark;
  }
  VeskCompMemberClass* b2 = Mark(QStringLiteral("B2"));
  EXPECT_FALSE(b2->calculated());
  EXPECT_EQ(b2->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(model->currentMember(), b2) << "the mark not designed is the one shown";
  EXPECT_TRUE(VeskHeadlessMessages().informations().contains(
      QStringLiteral("Full calculation not completed.\r\nThese marks could not be designed:\r\nB2: Its entries do "
                     "not pass the checks of its design.")))
      << VeskHeadlessMessages().informations().join(u'|').toStdString();
}

// "Axial support material..." is on the Set menu too: a steel column that
// has no drawing yet (never designed) reaches it; a beam cannot take a
// base plate. Its OK has the column's materials checked again.
TEST_F(CompWindowCommandsTest, TheAxialSupportMaterialCommandIsOnTheSetMenuForASteelColumn) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  VeskCompMemberClass* c1 = Add(QStringLiteral("C1"));
  c1->setIsColumn(true);
  c1->materialData()->setSpanMaterialType(smt_Steel);
  ASSERT_TRUE(c1->canApplyBasePlate());
  TestDialog plate(VeskCompDialogSet::AxialSupportBasePlate, true);
  Screen();
  QAction* command = Window().CompAction(QStringLiteral("ActionEditAxialSupportMaterial"));
  ASSERT_TRUE(command);
  EXPECT_EQ(command->text(), QStringLiteral("Axial support material..."));
  EXPECT_TRUE(Window().menuSet->actions().contains(command));
  model->setCurrentMember(b1);
  Window().UpdateCompMenuItems();
  EXPECT_FALSE(command->isEnabled()) << "a beam has no base plate";
  model->setCurrentMember(c1);
  Window().UpdateCompMenuItems();
  ASSERT_TRUE(command->isEnabled());
  c1->compData.ValidateMaterials = false;
  command->trigger();
  EXPECT_EQ(plate.opened, 1);
  EXPECT_TRUE(c1->compData.ValidateMaterials);
}

// The tool bar holds the mark commands in their order; those whose forms
// are not part of this build are there, disabled.
TEST_F(CompWindowCommandsTest, TheMarkToolBarHoldsTheCommandsInOrder) {
  Add(QStringLiteral("B1"));
  Screen();
  QStringList buttons;
  for (QAction* a : Window().tbModule->actions())
    if (QWidget* w = Window().tbModule->widgetForAction(a)) buttons << w->objectName();
  EXPECT_EQ(buttons, (QStringList{"btnAddMark", "btnCopyMark", "btnDeleteMark", "btnSpellCheck", "btnUndo", "btnRedo",
                                  "btnCalculate", "btnAddAlternativeGeometry", "btnAddAlternativeSize",
                                  "btnExcelEditor", "btnHoldCalculation"}));
  EXPECT_TRUE(Button("btnSpellCheck")->isEnabled());
  EXPECT_FALSE(Button("btnExcelEditor")->isEnabled());
  EXPECT_FALSE(Window().ActionSaveCurrentMemberAsDefaultModel->isEnabled());
  EXPECT_TRUE(Window().menuModels->actions().contains(Window().ActionSaveCurrentMemberAsDefaultModel));
  // The mark menu's two options items, the beam/column captions, both
  // open on the current mark.
  QStringList captions;
  for (QAction* a : Window().menuMarks->actions())
    if (a->objectName().endsWith(QStringLiteral("ViewOptions"))) {
      EXPECT_TRUE(a->isVisible());
      EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
      captions << a->text();
    }
  EXPECT_EQ(captions, (QStringList{"Mark Computation && schedule options", "Project Computation && schedule options..."}));
}

// Ctrl+Shift+Alt+F shows the "Tilling Timber" menu and the natural
// frequency item; "Use modified lay" switches the lay equation, and the
// loads tab offers the deflection profiles with it.
TEST_F(CompWindowCommandsTest, TheHiddenFeaturesOpenWithTheirKeys) {
  Add(QStringLiteral("B1"));
  TFrameVeskCompComplexInputEditor& screen = Screen();
  QAction* tilling = Window().menuTillingTimber->menuAction();
  QAction* frequency = Window().CompAction(QStringLiteral("ActionSetNaturalFrequencyFactors"));
  EXPECT_FALSE(tilling->isVisible());
  EXPECT_FALSE(frequency->isVisible());
  EXPECT_FALSE(Window().CompAction(QStringLiteral("ActionShowFeatures"))->isVisible());
  Window().activateWindow();
  (void)WaitActive(&Window());
  QTest::keyClick(&Window(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_TRUE(Window().featuresShown());
  EXPECT_TRUE(tilling->isVisible());
  EXPECT_TRUE(frequency->isVisible());

  comp().UseHalfLayEqn = false;
  QAction* lay = Window().CompAction(QStringLiteral("ActionUseModifiedLay"));
  lay->trigger();
  EXPECT_TRUE(comp().UseHalfLayEqn);
  EXPECT_TRUE(lay->isChecked());
  EXPECT_TRUE(screen.showVovevAveva);
  EXPECT_FALSE(screen.loadEditor->btnDeflectionProfiles->isHidden());
  lay->trigger();
  EXPECT_FALSE(comp().UseHalfLayEqn);
  EXPECT_FALSE(lay->isChecked());
  EXPECT_TRUE(screen.loadEditor->btnDeflectionProfiles->isHidden());
}

// Help opens the module's topic; the treatment lists and schedules wait
// for their editors, disabled; the concrete items are hidden.
TEST_F(CompWindowCommandsTest, HelpAndTheMaterialsMenu) {
  Add(QStringLiteral("B1"));
  Screen();
  QString topic;
  SetEditorHelpHandler([&topic](const QString& keyword) { topic = keyword; });
  Window().UpdateCompMenuItems();
  QAction* help = Window().CompAction(QStringLiteral("ActionCompHelp"));
  ASSERT_TRUE(help && Window().menuHelp->actions().contains(help));
  EXPECT_EQ(help->text(), QStringLiteral("VESKcomp help..."));
  EXPECT_EQ(help->isEnabled(), QFileInfo::exists(Window().ProgramPath + QStringLiteral("RODEzavid.odu")));
  help->setEnabled(true);
  help->trigger();
  EXPECT_EQ(topic, QStringLiteral("VESKcomp"));
  SetEditorHelpHandler({});

  QStringList shown;
  for (QAction* a : Window().menuMaterials->actions())
    if (!a->isSeparator() && a->isVisible()) shown << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" -"));
  // The treatment schedules open their viewer.
  for (const char* item : {"Timber treatment list... -", "Timber treatment schedule...", "Steel treatment list... -",
                           "Steel treatment schedule..."})
    EXPECT_TRUE(shown.contains(QLatin1String(item))) << item << "\n" << shown.join(u'|').toStdString();
  for (const QString& item : shown) EXPECT_FALSE(item.startsWith(QStringLiteral("Concrete"))) << item.toStdString();
  // Each family's lists after its properties.
  auto at = [&shown](const char* start) {
    for (int i = 0; i < shown.size(); ++i)
      if (shown[i].startsWith(QLatin1String(start))) return i;
    return -1;
  };
  EXPECT_LT(at("Timber material properties"), at("Timber treatment list"));
  EXPECT_LT(at("Timber treatment schedule"), at("Steel material costs"));
  EXPECT_LT(at("Steel treatment schedule"), at("Steel support grades"));
}

// The beam/column floating list: B2 takes B1's reaction. "Reactions
// applied to" lists B2 on B1's row, "Mark dependent on" B1 on B2's; the
// " Show " group follows "Show reactions applied to", which also shows
// the column.
TEST_F(CompWindowCommandsTest, TheFloatingListShowsWhatTakesAMarksReactionsAndWhatAMarkTakes) {
  Add(QStringLiteral("B1"));
  VeskCompMemberClass* b2 = Add(QStringLiteral("B2"));
  VeskCompMemberLoadClass* load = b2->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadType(QStringLiteral("P"));
  load->setMagnitude(QStringLiteral("R>1B1"));
  load->setLocation(QStringLiteral("2000"));
  VeskFloatingMarkViewerClass* settings = Settings()->compSystemData()->floatingMarkViewer();
  settings->setShowReactions(false);
  settings->setDependencyType(0);
  Screen();
  QAction* show = Window().MenuAction(QStringLiteral("ActionShowFloatingMarkList"));
  ASSERT_TRUE(show && show->isEnabled());
  show->trigger();
  auto* list = dynamic_cast<TFormVeskCompFloatingMarkViewer*>(Window().floatingMarkViewer());
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->gbShow->isEnabled());
  EXPECT_TRUE(list->StringGrid->isColumnHidden(3));
  auto cell = [&list](int row, int column) {
    const QTableWidgetItem* item = list->StringGrid->item(list->fixedRows() + row, column);
    return item ? item->text() : QString();
  };
  ASSERT_EQ(cell(0, 0), QStringLiteral("B1"));
  EXPECT_EQ(cell(0, 3), QStringLiteral("B2"));
  EXPECT_EQ(cell(1, 3), QString());

  // Opened at its least width, every caption shows whole.
  ASSERT_TRUE(WaitExposed(list));
  const QList<QAbstractButton*> captioned{list->chbShowReactions, list->chbShowFrameSets, list->rbReactionsApplied,
                                          list->rbMarkDependentOn};
  for (QAbstractButton* b : captioned) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
  QTest::mouseClick(list->chbShowReactions, Qt::LeftButton);
  EXPECT_TRUE(settings->showReactions());
  EXPECT_TRUE(list->gbShow->isEnabled());
  EXPECT_FALSE(list->StringGrid->isColumnHidden(3));
  list->rbMarkDependentOn->click();
  EXPECT_EQ(settings->dependencyType(), 1);
  EXPECT_EQ(cell(0, 3), QString());
  EXPECT_EQ(cell(1, 3), QStringLiteral("B1"));
  EXPECT_EQ(list->StringGrid->item(0, 3)->text(), QStringLiteral("Mark dependent on"));
  QTest::mouseClick(list->chbShowFrameSets, Qt::LeftButton);
  EXPECT_TRUE(settings->showFrameSets());
  list->resize(900, 500);
  SaveReviewShot(list, "comp_floating_mark_list");

  // Opened again, the boxes read the settings.
  show->trigger();
  show->trigger();
  list = dynamic_cast<TFormVeskCompFloatingMarkViewer*>(Window().floatingMarkViewer());
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->chbShowReactions->isChecked());
  EXPECT_TRUE(list->chbShowFrameSets->isChecked());
  EXPECT_TRUE(list->rbMarkDependentOn->isChecked());
  EXPECT_EQ(cell(1, 3), QStringLiteral("B1"));
}

}  // namespace
