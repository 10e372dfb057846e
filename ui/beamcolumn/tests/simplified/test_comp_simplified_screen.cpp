// The simplified screen: its step pictures, what an ancillary mark leaves
// of it, the cross-section's CAD file, and the module window's switch and
// reminder.
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QTimer>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "ModalCloser.h"
#include "MouseChoices.h"
#include "VeskBasePlateTimberData.h"
#include "VeskColor.h"
#include "MemberSpanTimberData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompAxialSupportMaterialDataEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMain.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSimplifiedInputEditor.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;
using Step = TFrameVeskCompSimplifiedInputEditor::Step;

// Tests share one screen that is built on first use, and some go through the module window
// instead. Settings and the current mark are normally put in place before the screen is first
// asked for, since building it already shows the current mark.
class CompSimplifiedScreenTest : public CompWindowFixture {
 protected:
  void TearDown() override {
    // The screen is destroyed while the job and model it was initialised with are still up, then
    // the base fixture takes down the rest.
    simplified.reset();
    CompWindowFixture::TearDown();
  }
  // The first call builds the screen and shows the current mark; later calls return the same
  // object and refresh nothing. A test that changes the mark or the settings afterwards has to
  // call the matching refresh itself, or reset the pointer to get a new screen.
  TFrameVeskCompSimplifiedInputEditor& Screen() {
    if (!simplified) {
      simplified = std::make_unique<TFrameVeskCompSimplifiedInputEditor>();
      simplified->InitialiseData(road->job(), road->model(), Settings());
      simplified->setModuleModel(model);
      simplified->resize(1100, 750);
      simplified->ShowFrame();
      simplified->ShowCurrentMember(0);
    }
    return *simplified;
  }
  std::unique_ptr<TFrameVeskCompSimplifiedInputEditor> simplified;
};

TEST_F(CompSimplifiedScreenTest, ADescribedMarkWithoutSpansFailsTheGeometryStep) {
  VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("B1"));
  m->setDescription(QStringLiteral("  Lintel over the door "));
  model->setCurrentMember(m);
  TFrameVeskCompSimplifiedInputEditor& screen = Screen();
  EXPECT_EQ(screen.MarkLabel->text(), QStringLiteral("Mark : B1"));
  EXPECT_TRUE(screen.StepShown(Step::StepDescription));
  EXPECT_TRUE(screen.StepPassed(Step::StepDescription));
  EXPECT_TRUE(screen.StepShown(Step::StepGeometry));
  EXPECT_FALSE(screen.StepPassed(Step::StepGeometry));
  EXPECT_EQ(screen.ActionSetMemberGeometry->text(), QStringLiteral("Set member &geometry"));
  EXPECT_FALSE(screen.StepPassed(Step::StepCalculate));
  // A blank description does not pass.
  m->setDescription(QStringLiteral("   "));
  // The description was changed on the mark directly, which does not go through the screen, so the
  // steps are worked out again by hand. Three blanks count as no description.
  screen.RefreshSteps();
  EXPECT_FALSE(screen.StepPassed(Step::StepDescription));
}

TEST_F(CompSimplifiedScreenTest, ACalculatedMarkThatFailsACheckFailsOnlyTheCalculateStep) {
  comp_example::AddExampleBeams(*model);
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  model->setCurrentMember(b1);
  // Its materials passed their checks before.
  b1->compData.ValidateMaterials = false;
  b1->setCalculationStatus(cst_CalculationFailed);
  // The status is set on the mark and the engine is made to give the same one, so the mark stays
  // failed even if showing it runs a calculation.
  engine.onCalculate = [](VeskCompMemberClass& m) { m.setCalculationStatus(cst_CalculationFailed); };
  TFrameVeskCompSimplifiedInputEditor& screen = Screen();
  EXPECT_TRUE(screen.StepPassed(Step::StepGeometry));
  EXPECT_EQ(screen.ActionSetMemberGeometry->text(), QStringLiteral("Edit member &geometry"));
  EXPECT_TRUE(screen.StepPassed(Step::StepMaterial));
  EXPECT_TRUE(screen.StepPassed(Step::StepLoads));
  EXPECT_EQ(screen.ActionSetMemberLoads->text(), QStringLiteral("Edit member &loads"));
  EXPECT_TRUE(screen.StepShown(Step::StepCalculate));
  EXPECT_FALSE(screen.StepPassed(Step::StepCalculate));
  // Calculated again with the check passing, the step passes.
  engine.onCalculate = nullptr;
  b1->SetToCalculate();  // as after an edit
  screen.ActionCalculate->trigger();
  EXPECT_TRUE(screen.StepPassed(Step::StepCalculate));
  SaveReviewShot(&screen, "comp_simplified_screen");
}

TEST_F(CompSimplifiedScreenTest, AnAncillaryMarkShowsOnlyDescriptionGeometryAndA2DCadSection) {
  comp_example::AddExampleBeams(*model);
  VeskCompMemberClass* b3 = Mark(QStringLiteral("B3"));  // concrete: transparency would apply
  b3->setMemberType(mt_CompAnc);
  model->setCurrentMember(b3);
  // With 3D asked for, a visible 2D panel below can only come from the mark being ancillary, not
  // from the user's setting.
  Settings()->systemData.Draw2D = false;
  TFrameVeskCompSimplifiedInputEditor& screen = Screen();
  for (QAction* a : {screen.ActionSelectMaterial, screen.ActionSetMemberLoads, screen.ActionCalculate,
                     screen.ActionDrawTransparent})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(screen.StepShown(Step::StepDescription));
  EXPECT_TRUE(screen.StepShown(Step::StepGeometry));
  for (Step s : {Step::StepMaterial, Step::StepLoads, Step::StepCalculate}) EXPECT_FALSE(screen.StepShown(s)) << s;
  EXPECT_FALSE(screen.Panel2D->isHidden());
  EXPECT_TRUE(screen.Panel3D->isHidden());
  // The same concrete beam as a beam mark: 3D, transparency and calculation.
  b3->setMemberType(mt_Comp);
  // The type was changed behind the screen's back, so the mark is shown again for the panels and
  // actions to follow it. Draw2D is still false, which now brings the 3D panel.
  screen.ShowCurrentMember(0);
  EXPECT_TRUE(screen.Panel2D->isHidden());
  EXPECT_TRUE(screen.ActionDrawTransparent->isEnabled());
  EXPECT_TRUE(screen.ActionCalculate->isEnabled());
}

TEST_F(CompSimplifiedScreenTest, DrawingIn2DOr3DWaitsWhileACadFileIsAssigned) {
  comp_example::AddExampleBeams(*model);
  TFrameVeskCompSimplifiedInputEditor& screen = Screen();
  VeskCompMaterialDataClass* m = screen.CrossSectionMaterial();
  ASSERT_TRUE(m);
  EXPECT_TRUE(screen.ActionDraw2D3D->isEnabled());
  EXPECT_FALSE(screen.ActionClearCADFile->isEnabled());
  // A chosen file that is not there is ignored.
  screen.chooseCADFile = [&](QString& file, const QString& mark) {
    EXPECT_EQ(mark, QStringLiteral("B1"));
    file = root.path() + QStringLiteral("/missing.dxf");
    return true;
  };
  screen.ActionSelectCADFile->trigger();
  EXPECT_FALSE(m->hasCrossSectionFile());
  const QString drawing = root.path() + QStringLiteral("/section.dxf");
  {
    // The inner block closes the file before it is chosen, so its contents are on disk by then.
    // The two lines are the end-of-file group of a DXF, a drawing with nothing in it.
    QFile f(drawing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\nEOF\n");
  }
  screen.chooseCADFile = [&](QString& file, const QString&) {
    file = drawing;
    return true;
  };
  screen.ActionSelectCADFile->trigger();
  ASSERT_TRUE(m->hasCrossSectionFile());
  EXPECT_EQ(m->crossSectionName(), QStringLiteral("section.dxf"));
  // The folder is kept with its trailing separator and apart from the name, so path and name join
  // into a full file name without adding anything between them.
  EXPECT_TRUE(m->crossSectionPath().endsWith(QDir::separator()));
  EXPECT_FALSE(screen.ActionDraw2D3D->isEnabled());
  EXPECT_TRUE(screen.ActionClearCADFile->isEnabled());
  // Shown as CAD: the 2D view.
  Settings()->compSystemData()->compData.ShowCrossSectionCAD = true;
  // 3D is asked for on purpose: the 2D panel that shows next is there because of the CAD file
  // alone. Both settings are written directly, hence the explicit refresh.
  Settings()->systemData.Draw2D = false;
  screen.RefreshViewCaptionsAndPanels();
  EXPECT_FALSE(screen.Panel2D->isHidden());
  EXPECT_EQ(screen.ActionShowCrossSectionCAD->text(), QStringLiteral("Hide cross section CAD"));
  screen.ActionClearCADFile->trigger();
  EXPECT_FALSE(m->hasCrossSectionFile());
  EXPECT_TRUE(screen.ActionDraw2D3D->isEnabled());
  // The caption names the view a click would switch to, not the current one. Draw2D is false here,
  // so it offers "Draw 2D"; after the trigger the setting is true and it offers "Draw 3D".
  EXPECT_EQ(screen.ActionDraw2D3D->text(), QStringLiteral("Draw 2D"));
  screen.ActionDraw2D3D->trigger();
  EXPECT_TRUE(Settings()->systemData.Draw2D);
  EXPECT_EQ(screen.ActionDraw2D3D->text(), QStringLiteral("Draw 3D"));
}

TEST_F(CompSimplifiedScreenTest, StepsWaitForTheirDialogs) {
  comp_example::AddExampleBeams(*model);
  TFrameVeskCompSimplifiedInputEditor& screen = Screen();
  // Nothing is registered for these five dialogs yet, so their actions are off even though the
  // example marks are there. Calculating needs no dialog and is on.
  for (QAction* a : {screen.ActionAddNewMark, screen.ActionEditDescription, screen.ActionSetMemberGeometry,
                     screen.ActionSelectMaterial, screen.ActionSetMemberLoads})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(screen.ActionCalculate->isEnabled());
  TestDialog notes(VeskCompDialogSet::ScheduleNotes, true);
  TestDialog geometry(VeskCompDialogSet::SpanGeometry);
  // Registering a dialog does not touch the actions by itself; they are brought up to date by this
  // call. The same holds for the other tests that plug in a launcher after the screen is built.
  screen.UpdateStepActions();
  EXPECT_TRUE(screen.ActionEditDescription->isEnabled());
  screen.ActionEditDescription->trigger();
  screen.ActionSetMemberGeometry->trigger();
  EXPECT_EQ(notes.opened, 1);
  EXPECT_EQ(geometry.opened, 1);
}

TEST_F(CompSimplifiedScreenTest, TheMaterialStepOpensTheMemberSpanMaterialDialog) {
  comp_example::AddExampleBeams(*model);
  TFrameVeskCompSimplifiedInputEditor& screen = Screen();
  VeskCompDialogRegistration row(VeskCompDialogSet::SpanMaterial, &RunCompMemberSpanMaterialEditor);
  screen.UpdateStepActions();
  ASSERT_TRUE(screen.ActionSelectMaterial->isEnabled());
  QString shownSpan;
  // The timer is set before the trigger, which blocks until the dialog closes. It fires inside the
  // dialog's event loop, reads the span shown there and rejects, so the mark is left as it was.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFormVeskCompMemberSpanMaterialEditor*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    shownSpan = d->cbSpan->currentText();
    d->reject();
  });
  screen.ActionSelectMaterial->trigger();
  EXPECT_EQ(shownSpan, screen.currentCompMember()->currentMemberSpan()->name());
}

// A steel column whose base plate has no material fails the material step,
// and its message sends the user to "Axial support material..." in the Set
// menu: the plate chosen there, the step passes at once, as the
// calculation that follows the dialog does.
TEST_F(CompSimplifiedScreenTest, TheMaterialStepPassesOnceTheBasePlateIsSetFromTheSetMenu) {
  WorkAsAUserOnTheExampleLibraries();
  comp_example::AddExampleBeams(*model, Settings());
  VeskCompMemberClass* b2 = Mark(QStringLiteral("B2"));
  ASSERT_TRUE(b2);
  b2->setIsColumn(true);
  ASSERT_TRUE(b2->canApplyBasePlate() && b2->axialMemberSupport());
  // The plate as a job made before plates were given holds it: no material.
  VeskCompAxialSupportMaterialDataClass* plate = b2->axialMemberSupport()->basePlateMaterialData();
  plate->setMaterialType(smt_Timber);
  VeskBasePlateTimberDataClass* t = plate->timber();
  // The loop goes over pointers, so it blanks the plate's own five names and not copies of them.
  // FixUp follows once all are empty, so it sees no half-cleared plate.
  for (auto* name : {&t->timberData.MaterialName, &t->timberData.GradeName, &t->timberData.DepthName,
                     &t->timberData.WidthName, &t->timberData.CodeName})
    name->Assign(QString());
  plate->FixUp();
  // Asks for the materials to be checked anew, so the step is judged on the blanked plate and not
  // on an earlier result.
  b2->compData.ValidateMaterials = true;
  model->setCurrentMember(b2);
  // Set before the first call of Window(), which builds the module window: the flag decides which
  // editor it opens with.
  comp().ShowSimplifiedInput = true;
  VeskCompDialogRegistration plates(VeskCompDialogSet::AxialSupportBasePlate, &RunCompAxialSupportMaterialDataEditor);
  auto* screen = dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(Window().compEditor());
  ASSERT_TRUE(screen);
  screen->ShowCurrentMember(0);
  ASSERT_EQ(screen->currentCompMember(), b2);
  ASSERT_TRUE(screen->StepShown(Step::StepMaterial));
  EXPECT_FALSE(screen->StepPassed(Step::StepMaterial)) << "no plate yet";

  // The menu is updated after the plate launcher is registered and the column is current, as the
  // command is only expected to be enabled with both in place.
  Window().UpdateCompMenuItems();
  QAction* command = Window().CompAction(QStringLiteral("ActionEditAxialSupportMaterial"));
  ASSERT_TRUE(command && command->isEnabled());
  QString chosen;
  // Installed before the command is triggered, since the trigger waits for the dialog. The order
  // inside matters too: steel is clicked first so that the material list holds steel, and the size
  // list is read only after a material is chosen.
  WhenDialogAppears<TFormVeskCompAxialSupportMaterialDataEditor>([&](TFormVeskCompAxialSupportMaterialDataEditor* d) {
    d->rbSteel->click();
    ASSERT_GT(d->cbMaterialList->count(), 0);
    EXPECT_TRUE(ChooseByMouse(d->cbMaterialList, d->cbMaterialList->itemText(0)));
    ASSERT_GT(d->cbSize->count(), 0);
    EXPECT_TRUE(ChooseByMouse(d->cbSize, d->cbSize->itemText(0)));
    chosen = d->cbSize->currentText();
    d->btnOK->click();
  });
  command->trigger();
  QCoreApplication::processEvents();
  // The plate is fetched again from the support instead of using the earlier pointer, so the check
  // holds even if OK put another object in its place.
  plate = b2->axialMemberSupport()->basePlateMaterialData();
  EXPECT_EQ(plate->materialType(), smt_Steel) << chosen.toStdString();
  EXPECT_TRUE(screen->StepPassed(Step::StepMaterial)) << VeskHeadlessMessages().errors().join(u'|').toStdString();
  SaveReviewShot(&Window(), "comp_simplified_base_plate_set");
}

// A mark whose section is not chosen yet has no cross-section to show: its
// panel is an empty panel (the window's colour in a frame, the view hidden),
// in 2D as in 3D, never a panel painted in the drawings' background colour;
// the section chosen, it shows on that colour. Changing the user colours
// paints no empty panel either.
TEST_F(CompSimplifiedScreenTest, ACrossSectionPanelWithNothingToShowIsAnEmptyPanel) {
  WorkAsAUserOnTheExampleLibraries();
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  // A TColor keeps blue in the high byte and red in the low one: 0xFFFF80 is blue 255, green 255,
  // red 128. TColorToQColor turns it round for the comparison with grabbed pixels.
  Settings()->systemData.BackgroundColour = 0xFFFF80;  // the light cyan a new user has
  const QColor cyan = TColorToQColor(Settings()->systemData.BackgroundColour);
  // Each pass sets Draw2D and empties the section before it asks for the screen, checks the empty
  // panel, then chooses a section and checks the same panel again.
  for (bool twoD : {true, false}) {
    SCOPED_TRACE(twoD ? "2D" : "3D");
    Settings()->systemData.Draw2D = twoD;
    b1->materialData()->setSpanMaterialType(smt_Timber);
    b1->materialData()->timberData()->timberData.TimberMaterialName.Assign(QString());
    b1->materialData()->timberData()->FixUp();
    b1->compData.ValidateMaterials = true;
    TFrameVeskCompSimplifiedInputEditor& screen = Screen();
    screen.show();
    screen.ShowCurrentMember(0);
    // This is the path that could paint the background colour on a panel with nothing in it, so it
    // runs before the panel is looked at.
    screen.RefreshOnUserColorsChanged();
    QCoreApplication::processEvents();
    QFrame* panel = twoD ? screen.Panel2D : screen.Panel3D;
    // The two views have different classes, so both are cast to QWidget to give the conditional
    // one type.
    QWidget* view = twoD ? static_cast<QWidget*>(screen.pbCrossSection) : static_cast<QWidget*>(screen.OpenGL3DView);
    ASSERT_FALSE(panel->isHidden());
    EXPECT_TRUE(view->isHidden());
    EXPECT_NE(panel->frameShape(), QFrame::NoFrame);
    const QImage empty = panel->grab().toImage();
    // The centre pixel is read because the frame is drawn at the edges. It must differ from the
    // drawings' colour and also equal the window colour of the surrounding panel; the first check
    // alone would accept a third colour.
    EXPECT_NE(empty.pixelColor(empty.rect().center()), cyan);
    EXPECT_EQ(empty.pixelColor(empty.rect().center()), screen.PanelCrossSection->palette().color(QPalette::Window));
    SaveReviewShot(&screen, twoD ? "comp_simplified_empty_section_2d" : "comp_simplified_empty_section_3d");

    comp_example::ChooseExampleSection(*b1, comp_example::kExampleBeams[0]);
    b1->compData.ValidateMaterials = true;
    screen.ShowCurrentMember(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(panel->palette().color(QPalette::Window), cyan);
    SaveReviewShot(&screen, twoD ? "comp_simplified_section_2d" : "comp_simplified_section_3d");
    // Without this the next pass would get the same screen back from Screen(), already showing a
    // section, instead of a new one built with the other Draw2D value.
    simplified.reset();
  }
}

// A screen whose new-mark form counts its openings and adds nothing.
class AskingScreen : public TFrameVeskCompSimplifiedInputEditor {
 public:
  bool hasNewMemberForm() const override { return true; }
  VeskMemberClass* RunNewMemberForm(VeskMemberClass*) override {
    ++asked;
    // Null is what a cancelled form gives back: no mark was added, and the model stays empty.
    return nullptr;
  }
  int asked = 0;
};

TEST_F(CompSimplifiedScreenTest, AnEmptyModelAsksForAFirstMarkOnce) {
  // Built here and not through Screen(), because the new-mark form has to be overridden. No mark
  // is added first, so the first ShowCurrentMember already finds an empty model and asks.
  AskingScreen screen;
  screen.InitialiseData(road->job(), road->model(), Settings());
  screen.setModuleModel(model);
  screen.ShowCurrentMember(0);
  screen.ShowCurrentMember(0);
  // Nor once more when the screen is shown: the form was cancelled.
  screen.show();
  screen.ShowFrame();
  QCoreApplication::processEvents();
  EXPECT_EQ(screen.asked, 1);
  EXPECT_TRUE(screen.ActionAddNewMark->isEnabled());
  EXPECT_EQ(screen.MarkLabel->text(), QStringLiteral("Mark :"));
  for (int s = 0; s < Step::StepCount; ++s) EXPECT_FALSE(screen.StepShown(Step(s))) << s;
}

TEST_F(CompSimplifiedScreenTest, TheSixthShowingRemindsOfTheDetailedScreen) {
  Add(QStringLiteral("B1"));
  comp().ShowSimplifiedInput = true;
  // The first window takes the count from 4 to 5. The second one starts from 6, gives the reminder
  // and leaves the count at 1, so the counting begins again.
  comp().UsedSimplifiedCount = 4;
  Window();
  ASSERT_TRUE(dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(Window().compEditor()));
  EXPECT_EQ(comp().UsedSimplifiedCount, 5);
  EXPECT_EQ(Window().CompAction(QStringLiteral("ActionViewSimplifiedScreen"))->text(), QStringLiteral("Detailed screen"));
  // Cleared so that the last record read below can only come from the second window.
  VeskHeadlessMessages().clear();
  // Marks the window as closing down before it is destroyed. The next Window() call then builds a
  // new one, which counts as another showing.
  window->CloseDown = true;
  window.reset();
  comp().UsedSimplifiedCount = 6;
  Window();
  ASSERT_FALSE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().records().last().Text.contains(QStringLiteral("\"View Detailed Screen\"")));
  EXPECT_EQ(comp().UsedSimplifiedCount, 1);
}

TEST_F(CompSimplifiedScreenTest, ChoosingAFrameMarkSwitchesToTheDetailedScreen) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("F1"), mt_CompFrame);
  comp().ShowSimplifiedInput = true;
  auto* screen = dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(Window().compEditor());
  ASSERT_TRUE(screen);
  EXPECT_FALSE(Window().CompAction(QStringLiteral("ActionEditFrameModels"))->isEnabled());
  QListWidgetItem* f1 = nullptr;
  // The item is found by the mark's name within its text, as a row may hold more than the name.
  // The texts are collected afterwards only to explain a failed search.
  for (int i = 0; i < screen->lvAvaliableMarks->count(); ++i)
    if (screen->lvAvaliableMarks->item(i)->text().contains(QStringLiteral("F1"))) f1 = screen->lvAvaliableMarks->item(i);
  QStringList listed;
  for (int i = 0; i < screen->lvAvaliableMarks->count(); ++i) listed << screen->lvAvaliableMarks->item(i)->text();
  ASSERT_TRUE(f1) << listed.join(QLatin1Char('|')).toStdString() << " tree "
                   << screen->tvAvaliableMarks->topLevelItemCount() << " "
                   << screen->LabelNumMarks->text().toStdString() << " shown " << screen->isVisible();
  screen->lvAvaliableMarks->setCurrentItem(f1);
  screen->SelectMarkFromList();
  // Lets queued events run before the editor is looked at. From here on the editor is asked for
  // from the window again, as the simplified screen held in the local pointer has been replaced by
  // the detailed one.
  QCoreApplication::processEvents();
  EXPECT_TRUE(dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor()));
  // Choosing the frame mark also turns the user's flag off, so the trigger further down has to
  // turn it on again for the simplified screen to return.
  EXPECT_FALSE(comp().ShowSimplifiedInput);
  EXPECT_EQ(model->currentMember()->markName(), QStringLiteral("F1"));
  EXPECT_EQ(Window().CompAction(QStringLiteral("ActionViewSimplifiedScreen"))->text(), QStringLiteral("Simplified screen"));
  // Back on a beam mark the switch takes the simplified screen again.
  model->setCurrentMember(Mark(QStringLiteral("B1")));
  // The current mark was changed on the model directly, so the menu is updated before the switch
  // is read; it should be enabled again for a beam mark.
  Window().UpdateCompMenuItems();
  QAction* toSimplified = Window().CompAction(QStringLiteral("ActionViewSimplifiedScreen"));
  ASSERT_TRUE(toSimplified->isEnabled());
  toSimplified->trigger();
  EXPECT_TRUE(dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(Window().compEditor()));
  EXPECT_TRUE(comp().ShowSimplifiedInput);
  SaveReviewShot(&Window(), "comp_window_simplified");
}

}  // namespace
