// The bracing repair form as a user drives it: the tab it opens on, its
// icons, the OK question, replace mode, the library buttons, Cancel putting
// every wall and void back and OK recorded as one command.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "BracingRepairTestSupport.h"
#include "VeskBracingEditObjectCommand.h"
#include "VeskBracingUpdateDataEditor.h"
#include "VeskBracingUpdateMissingDataForm.h"
#include "VeskBracingWallDefinitionEditor.h"
#include "VeskCommonDataModule.h"
#include "VeskInputEditorCore.h"
#include "VeskJob.h"
#include "VeskRecentFiles.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_repair_test;

// The values double as tab indexes, for frame(), for currentIndex() and for the icons, so their
// order must match the order of the form's tabs.
enum Tab { tDefinitions, tBracings, tOpenings, tBracingFasteners, tOpeningFasteners, tWallFasteners };

// Drives the real form on the fixture's plan. The undo controller is shared by the tests, so it is
// cleared before and after each one for undoCount() to start from zero.
class BracingUpdateMissingDataFormTest : public BracingRepairFixture {
 protected:
  // The base fixture comes first, because it supplies the walls, the group and the rod used below.
  // A test then makes faulty just what it needs.
  void SetUp() override {
    BracingRepairFixture::SetUp();
    VeskModuleUndoController().Clear();
    // The program's image lists give the tabs and lists their icons.
    if (!VeskCommonDataModule()) dataModule = std::make_unique<TVeskCommonDataModuleUnit>();
    // Every wall and opening fastens with the library's rods: nothing missing.
    for (VeskBracingWallDataClass* w : {west, east, south, north}) {
      w->setFastenerGroup(group);
      w->setFastener(rod);
    }
    north->GetWallOpening(1)->setFastenerGroup(group);
    // Each test relies on a plan without faults. If the fixture ever leaves something missing,
    // this stops here and names it, before icons or tabs fail in less obvious ways.
    ASSERT_FALSE(bracing->hasMissingData()) << bracing->MissingDataDescriptions().join('\n').toStdString();
  }
  void TearDown() override {
    // The form goes first, while the image lists and the plan it shows still exist. The base
    // fixture's data goes last.
    form.reset();
    dataModule.reset();
    VeskModuleUndoController().Clear();
    BracingRepairFixture::TearDown();
  }
  // The mode is set before InitialiseData, which fills the frames. A second call replaces the
  // form, so a reference from an earlier call must not be used afterwards.
  TFormVeskBracingUpdateMissingData& Form(bool replace) {
    form = std::make_unique<TFormVeskBracingUpdateMissingData>();
    form->setReplaceMode(replace);
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
    form->show();
    QApplication::processEvents();
    return *form;
  }
  // Laid out first: the shot shows what the user sees.
  static void Shot(QWidget* w, const char* name) {
    QApplication::processEvents();
    SaveReviewShot(w, name);
  }
  // Takes the complete set of tabs with missing data: image 3 is expected on those and image 1 on
  // all others. ExpectIcons({}) therefore says that nothing at all is missing.
  void ExpectIcons(std::initializer_list<int> missing) {
    for (int t = 0; t < int(BracingMissingDataTabs().size()); ++t) {
      const bool m = std::find(missing.begin(), missing.end(), t) != missing.end();
      EXPECT_EQ(form->imageIndexOf(t), m ? 3 : 1) << BracingMissingDataTabs()[size_t(t)].caption;
      EXPECT_FALSE(form->pcMain->tabIcon(t).isNull());
    }
  }
  // Chooses the entry of that name in the frame's list as a user does.
  static void Pick(TFrameVeskBracingUpdateDataEditor& f, int level, const char* name) {
    QComboBox* box = f.lists[level];
    const int i = box->findText(QLatin1String(name));
    ASSERT_GE(i, 0) << name;
    box->setCurrentIndex(i);
    // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so the signal
    // is sent by hand.
    emit box->activated(i);
  }
  // Serialises the whole plan, so that two states can be compared byte by byte instead of field by
  // field.
  QByteArray PlanBytes() const {
    VeskMemoryStream s;
    VeskBracingEditObjectCommand::TakePlan(*bracing, s);
    return s.data();
  }
  // Narrower than PlanBytes: only what the plan saves of its walls for undo and redo.
  QByteArray WallBytes() const {
    VeskMemoryStream s;
    bracing->SaveItUndoRedoWalls(s);
    return s.data();
  }
  // Declared before the form so that the form is destroyed first. It stays empty when a data
  // module already exists, and TearDown then leaves that one alone.
  std::unique_ptr<TVeskCommonDataModuleUnit> dataModule;
  std::unique_ptr<TFormVeskBracingUpdateMissingData> form;
};

// With nothing missing no tab has a reason to come to the front, and the form ends up on the last
// one, index 5.
TEST_F(BracingUpdateMissingDataFormTest, NothingMissingShowsImageOneStaysOnWallFastenersAndClosesAtOnce) {
  TFormVeskBracingUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Update Bracing missing properties"));
  ASSERT_EQ(f.pcMain->count(), 6);
  const QStringList captions{"Wall definitions",       "Wall bracings",         "Wall openings",
                             "Wall bracing fasteners", "Wall opening fasteners", "Wall fasteners"};
  for (int t = 0; t < 6; ++t) EXPECT_EQ(f.pcMain->tabText(t), captions[t]);
  ExpectIcons({});
  EXPECT_EQ(f.pcMain->currentIndex(), int(tWallFasteners));
  EXPECT_EQ(f.frame(tDefinitions)->labelNumMarks->text(), QStringLiteral("0 faulty walls in current job"));
  EXPECT_EQ(f.frame(tDefinitions)->labelCurrentWall->text(), QStringLiteral("No walls"));
  EXPECT_FALSE(f.frame(tDefinitions)->btnUpdate->isEnabled());
  for (QPushButton* b : {f.btnWallDefinitions, f.btnWallBracing, f.btnWallOpenings}) EXPECT_TRUE(b->isEnabled());
  Shot(&f, "bracing_nothing_missing");
  // No answer is queued, as no question is expected. The empty dialog list below confirms it.
  f.btnOK->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
}

TEST_F(BracingUpdateMissingDataFormTest, OnlyBracingFastenersMissingOpensThatTabAndOkAsks) {
  MissVoidFastener(east->GetWallBracing(1), QStringLiteral("Bolts"), QStringLiteral("M10"));
  TFormVeskBracingUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.pcMain->currentIndex(), int(tBracingFasteners));
  ExpectIcons({tBracingFasteners});
  TFrameVeskBracingUpdateDataEditor* frame = f.frame(tBracingFasteners);
  EXPECT_EQ(frame->lvAvaliable->count(), 1);
  EXPECT_EQ(frame->edits[0]->text(), QStringLiteral("Bolts"));
  EXPECT_EQ(frame->LabelOf(frame->edits[0])->text(), QStringLiteral("Missing bracing fastener group name"));
  Shot(&f, "bracing_fasteners_missing");
  // Moves away from the faulty tab first, so that finding it in front after the No shows that the
  // form switched back by itself.
  f.pcMain->setCurrentIndex(tDefinitions);
  // The answer has to be queued before the click, because the question is asked while the click is
  // being handled.
  VeskHeadlessMessages().queueResult(mrNo);
  f.btnOK->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral(
                "Some of the wall bracing fastener data are missing. Are you sure you wish to continue?")});
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.pcMain->currentIndex(), int(tBracingFasteners)) << "the kind missing is put in front";
  // Repaired in the frame, the icon goes to 1 and OK asks nothing more.
  Pick(*frame, 0, "Rods");
  // The group had to be picked first: the fastener list is filled from the chosen group, and "M16
  // rod" would not be found before that.
  Pick(*frame, 1, "M16 rod");
  frame->btnUpdate->click();
  EXPECT_EQ(east->GetWallBracing(1)->fastener(), m16);
  ExpectIcons({});
  EXPECT_EQ(frame->LabelOf(frame->edits[0])->text(), QStringLiteral("Bracing fastener group name"))
      << "nothing left to repair: no missing caption stays";
  // Drops the question recorded above, so that the empty list at the end speaks for the second OK
  // alone.
  VeskHeadlessMessages().clear();
  f.btnOK->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
}

TEST_F(BracingUpdateMissingDataFormTest, SeveralKindsMissingNameTheFirstInTabOrder) {
  // A wall that does not apply a fastener does not count as missing one, so the flag is set before
  // the names are taken away.
  west->setApplyFastener(true);
  MissWallFastener(west, QStringLiteral("Ties"), QStringLiteral("T1"));
  MissVoidType(north->GetWallOpening(1), QStringLiteral("Garage door"));
  TFormVeskBracingUpdateMissingData& f = Form(false);
  // The wall fastener was made faulty first, but openings come earlier in tab order (2 before 5)
  // and so decide both the tab and the question.
  EXPECT_EQ(f.pcMain->currentIndex(), int(tOpenings));
  ExpectIcons({tOpenings, tWallFasteners});
  VeskHeadlessMessages().queueResult(mrYes);
  f.btnOK->click();
  // One question is asked for the two kinds missing, and it names just the first.
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Some of the wall opening data are missing. Are you sure you wish to continue?")});
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(bracing->hasMissingData()) << "Yes closes with the rest still missing";
}

TEST_F(BracingUpdateMissingDataFormTest, ReplaceModeHasItsCaptionNoIconsAndOpensOnWallDefinitions) {
  TFormVeskBracingUpdateMissingData& f = Form(true);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Replace wall properties"));
  EXPECT_EQ(f.pcMain->currentIndex(), int(tDefinitions));
  for (int t = 0; t < 6; ++t) {
    // In replace mode the tabs have no image at all, -1, rather than the image for complete data.
    EXPECT_EQ(f.imageIndexOf(t), -1);
    EXPECT_TRUE(f.pcMain->tabIcon(t).isNull());
  }
  TFrameVeskBracingUpdateDataEditor* frame = f.frame(tDefinitions);
  EXPECT_EQ(frame->labelNumMarks->text(), QStringLiteral("4 walls in current job"));
  EXPECT_TRUE(frame->ticks[0]->isVisible());
  // The list opens only through its tick, so the tick is clicked before Pick, as a user would have
  // to do.
  EXPECT_FALSE(frame->lists[0]->isEnabled());
  frame->ticks[0]->click();
  EXPECT_TRUE(frame->lists[0]->isEnabled());
  Pick(*frame, 0, "Stud");
  EXPECT_TRUE(frame->btnUpdate->isEnabled());
  Shot(&f, "bracing_replace_mode");
  frame->btnUpdate->click();
  EXPECT_EQ(west->wallDefinition(), stud);
  // OK still asks when the plan misses names.
  MissDefinition(east, QStringLiteral("Timber"));
  // East lost its definition while the form was already open, so a question now shows that OK
  // looks at the plan when it is clicked, not when the form opened.
  VeskHeadlessMessages().queueResult(mrNo);
  f.btnOK->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_NE(f.result(), QDialog::Accepted);
}

TEST_F(BracingUpdateMissingDataFormTest, CancelAfterUpdatesPutsBackEveryWallAndVoidOfALargePlan) {
  // 350 walls: more than a member snapshot ever took.
  for (int i = 0; i < 346; ++i) {
    // Lays the walls out in rows of 20, each 2000 long with a gap of 1000. Wall i = 0 runs from x
    // 10000 to 12000 at y 0, i = 20 starts the next row at y -3000, and i = 345 starts at x 25000,
    // y -51000.
    VeskBracingWallDataClass* w = Wall(float(10000 + 3000 * (i % 20)), float(-3000 * (i / 20)),
                                       float(12000 + 3000 * (i % 20)), float(-3000 * (i / 20)), brick);
    ASSERT_TRUE(w);
    w->setFastenerGroup(group);
    w->setFastener(rod);
    VeskBracingWallBracingClass* panel = w->CreateAndAddWallBracing();
    panel->setCommonVoid(sheet);
    panel->setFastenerGroup(group);
    // All new walls miss the same names, so a single Update in a frame can repair the 346 of them
    // together.
    MissDefinition(w, QStringLiteral("Block"));
    MissVoidFastener(panel, QStringLiteral("Bolts"), QStringLiteral("M10"));
  }
  Renumber();
  // As the plan editor leaves them: every panel and opening labelled.
  bracing->RestoreVoidLabelLists();
  // The four walls of the fixture plus the 346 added here.
  ASSERT_EQ(bracing->numberOfWallData(), 350);
  jobModel->setCurrentModel(bracing);
  // Both snapshots are taken after numbering and labelling, since either step done later could
  // change the bytes and spoil the comparison.
  const QByteArray walls = WallBytes();
  const QByteArray plan = PlanBytes();
  const bool modified = bracing->modified();
  TFormVeskBracingUpdateMissingData& f = Form(false);
  TFrameVeskBracingUpdateDataEditor* definitions = f.frame(tDefinitions);
  EXPECT_EQ(definitions->labelNumMarks->text(), QStringLiteral("346 faulty walls in current job"));
  Pick(*definitions, 0, "Stud");
  definitions->btnUpdate->click();
  EXPECT_FALSE(bracing->hasMissingWallDefinition());
  TFrameVeskBracingUpdateDataEditor* fasteners = f.frame(tBracingFasteners);
  Pick(*fasteners, 0, "Rods");
  Pick(*fasteners, 1, "M12 rod");
  fasteners->btnUpdate->click();
  EXPECT_FALSE(bracing->hasMissingWallBracingFastenerData());
  // Without a real change, the comparison after Cancel would hold even if Cancel did nothing.
  ASSERT_NE(WallBytes(), walls);
  f.btnCancel->click();
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(WallBytes(), walls);
  EXPECT_EQ(PlanBytes(), plan) << "the whole plan is as it was";
  // Cancel must put back the modified flag as well, whatever it was before the form opened.
  EXPECT_EQ(bracing->modified(), modified);
  EXPECT_TRUE(bracing->hasMissingWallDefinition());
  // Walls count from 1, so this is the last one added. It is fetched from the plan again rather
  // than through a pointer kept from before Cancel.
  EXPECT_EQ(bracing->GetWallData(350)->wallDefinition(), nullptr);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  ExpectLinksIntoLibrary();
}

TEST_F(BracingUpdateMissingDataFormTest, OkPushesOneCommandOnThePlanWindowsStackThatUndoesTheRepair) {
  MissDefinition(east, QStringLiteral("Timber"));
  MissDefinition(south, QStringLiteral("Timber"));
  // Makes the plan the current model, the condition under which OK records a command; the next
  // test shows the other case.
  jobModel->setCurrentModel(bracing);
  TFormVeskBracingUpdateMissingData& f = Form(false);
  TFrameVeskBracingUpdateDataEditor* frame = f.frame(tDefinitions);
  Pick(*frame, 0, "Stud");
  frame->btnUpdate->click();
  f.btnOK->click();
  ASSERT_EQ(f.result(), QDialog::Accepted);
  // Two walls were repaired, yet there is one command, so a single Undo takes back the whole visit
  // to the form.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(east->wallDefinition(), stud);
  // The form is gone before the undo runs, so none of its frames is still showing the plan while
  // its walls are put back.
  form.reset();
  VeskModuleUndoController().Undo(jobModel.get());
  EXPECT_TRUE(bracing->hasMissingWallDefinition());
  // East's pointer is not used after the undo. The wall is looked up by its number, as the undo
  // may have put another object in its place.
  ASSERT_TRUE(bracing->GetWallData(2));
  EXPECT_EQ(bracing->GetWallData(2)->missingData()->wallDefinitionName(), QStringLiteral("Timber"));
  ExpectLinksIntoLibrary();
}

// Checks the two conditions for a command one at a time: first the right model without a change,
// then a change without the right model.
TEST_F(BracingUpdateMissingDataFormTest, OkWithoutAChangeOrFromAnotherWindowPushesNothing) {
  jobModel->setCurrentModel(bracing);
  Form(false).btnOK->click();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "nothing repaired";
  MissDefinition(east, QStringLiteral("Timber"));
  // With no current model the repair itself still goes through, but OK has no stack of this plan
  // to record it on.
  jobModel->setCurrentModel(nullptr);
  TFormVeskBracingUpdateMissingData& f = Form(false);
  Pick(*f.frame(tDefinitions), 0, "Stud");
  f.frame(tDefinitions)->btnUpdate->click();
  f.btnOK->click();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "the plan is not this window's model";
}

// A library editor's Cancel puts the library back as new objects: every
// frame, the fastener frames too, must take the new ones.
TEST_F(BracingUpdateMissingDataFormTest, AfterALibraryEditorEveryFrameOffersTheLibraryAsItIsNow) {
  MissVoidFastener(east->GetWallBracing(1), QStringLiteral("Bolts"), QStringLiteral("M10"));
  MissDefinition(west, QStringLiteral("Timber"));
  TFormVeskBracingUpdateMissingData& f = Form(false);
  TFrameVeskBracingUpdateDataEditor* fasteners = f.frame(tBracingFasteners);
  EXPECT_EQ(fasteners->lists[1]->count(), 0) << "no group is near \"Bolts\"";
  Pick(*fasteners, 0, "Rods");
  int shown = 0;
  // Stands in for showing the editor: the form hands over the editor it made and takes the
  // returned value as the dialog's result. Rejecting runs the editor's Cancel without anyone at
  // the screen.
  f.runLibraryEditor = [&](TFormVeskBaseEditor& editor) {
    ++shown;
    // Checks that the wall definitions button opened the editor of that kind.
    EXPECT_TRUE(dynamic_cast<TFormVeskBracingWallDefinitionEditor*>(&editor));
    editor.reject();
    return int(QDialog::Rejected);
  };
  f.btnWallDefinitions->click();
  ASSERT_EQ(shown, 1);
  // Fetched after the editor closed, because the fixture's own pointer may name the group from
  // before Cancel.
  VeskBracingFastenerGroupClass* rods = library()->GetFastenerGroup(1);
  // The group picked earlier must stay chosen, but as the new object.
  EXPECT_EQ(fasteners->presenter().list(BP::lvItem).object(), rods);
  // Compares the objects and not the names: a list still holding the old objects would show the
  // same names.
  EXPECT_EQ(f.frame(tDefinitions)->presenter().list(BP::lvItem).objects,
            (std::vector<VeskObjectClass*>{library()->GetWallDefinition(1), library()->GetWallDefinition(2)}));
  Pick(*fasteners, 1, "M16 rod");
  fasteners->btnUpdate->click();
  EXPECT_EQ(east->GetWallBracing(1)->fastenerGroup(), rods);
  // The fastener is repaired, so only west's missing definition is left to mark a tab.
  ExpectIcons({tDefinitions});
  ExpectLinksIntoLibrary();
}

// The helper Form() passes no job, so the form is built here by hand to give it one with a
// reference.
TEST_F(BracingUpdateMissingDataFormTest, TheStatusBarShowsTheJobsPathShortenedAndItsReference) {
  VeskFileDataClass* last = settings->CreateAndAddFileData();
  // A folder name of 200 letters makes the path too wide for its label, which forces the
  // shortening.
  last->setLastDataPath(QStringLiteral("/srv/jobs/") + QString(200, QLatin1Char('x')) + QStringLiteral("/"));
  last->setLastFileName(QStringLiteral("Warehouse"));
  VeskJobClass job(nullptr);
  job.setRefNo(QStringLiteral("J-118"));
  form = std::make_unique<TFormVeskBracingUpdateMissingData>();
  form->InitialiseData(&job, jobModel.get(), settings.get());
  form->show();
  // Lets the layout run, so that the label has its real width before the text is measured against
  // it.
  QApplication::processEvents();
  EXPECT_EQ(form->StatusReference->text(), QStringLiteral("Reference : J-118"));
  // The file name must survive the shortening, so the cut has to fall before it in the text.
  EXPECT_TRUE(form->StatusPath->text().contains(QStringLiteral("Warehouse.3VJB")));
  EXPECT_LT(form->StatusPath->fontMetrics().horizontalAdvance(form->StatusPath->text()), form->StatusPath->width());
  EXPECT_TRUE(form->StatusPath->text().contains(QChar(0x2026))) << "shortened in its middle";
}

}  // namespace
