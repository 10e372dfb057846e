// The missing-data sequence: which module forms it shows, the save
// question after a form closed with OK, and its answers.
#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include <QComboBox>

#include "BracingRegistration.h"
#include "ModelTestSupport.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingUpdateDataEditor.h"
#include "VeskBracingUpdateMissingDataForm.h"
#include "VeskBracingWallData.h"
#include "UpdateMaterialDataTestSupport.h"
#include "VeskMessages.h"
#include "VeskBasePlateSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompSupport.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskUpdateMissingDataForm.h"
#include "WidgetTestApp.h"
#include "MissingDataNotesView.h"
#include "VeskWindowPlacement.h"
#include <QScrollBar>
#include "ZoziRuvururUpdateMissingDataForm.h"

namespace {

using namespace update_material_test;

// A module form that closes itself with the result given, recording its run.
class StandInForm : public TFormVeskBaseEmptyEditor {
 public:
  // The run list is held by reference and the name as a bare pointer, so both must outlive the
  // form. A null model is allowed and means that nothing is marked as changed.
  StandInForm(bool ok, VeskCommonBaseModelClass* modify, QStringList& runs, const char* name)
      : p_Ok(ok), p_Modify(modify), p_Runs(runs), p_Name(name) {}

 protected:
  // The name is recorded on showing and not on construction, so an entry in the run list proves
  // that the sequence showed the form, in the order of showing.
  void showEvent(QShowEvent* e) override {
    TFormVeskBaseEmptyEditor::showEvent(e);
    p_Runs << QLatin1String(p_Name);
    // Closing waits for the next turn of the event loop. By then the form has finished showing,
    // and a modal loop started for it is running and can be ended. With the form as context, the
    // timer is dropped if the form dies first.
    QTimer::singleShot(0, this, [this] {
      // The model is marked before closing and for both results, so a form closed with Cancel also
      // leaves a modified model behind. The Cancel test below needs that.
      if (p_Modify) p_Modify->SetModified();
      p_Ok ? accept() : reject();
    });
  }

 private:
  bool p_Ok;
  VeskCommonBaseModelClass* p_Modify;
  QStringList& p_Runs;
  const char* p_Name;
};

// A module model that reports names its libraries lack.
class MissingModel : public TestBeamModelClass {
 public:
  using TestBeamModelClass::TestBeamModelClass;
  // Stays true after a form has run, so one model can serve several runs of the sequence in a
  // test.
  bool hasMissingData() const override { return true; }
};

class UpdateMissingDataSequenceTest : public UpdateMaterialDataTest {
 protected:
  void SetUp() override {
    UpdateMaterialDataTest::SetUp();
    WidgetTestApp();
    RegisterModelTestClasses();
    VeskHeadlessMessages().clear();
    // The application name decides which save questions come up. Under this one each modified
    // model is asked about; a test that plays a module's own window assigns another name after
    // SetUp().
    settings.systemData.ApplicationName.Assign(QStringLiteral("ZURIruvoz"));
  }
  void TearDown() override {
    // The built-in forms come back for the tests that follow.
    RegisterMissingDataForm(jm_Bracing, {});
    RegisterMissingDataForm(jm_Comp, [](QWidget* owner) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<TFormVeskCompUpdateMissingData>(owner);
    });
    RegisterConnectMissingDataForm();
    VeskHeadlessMessages().clear();
  }
  // The model is looked up when the form is created, not here. A test may therefore register the
  // form first and put the module's model in, or swap it, afterwards.
  void StandIn(VeskJobModuleSet module, bool ok, const char* name) {
    RegisterMissingDataForm(module, [=, this](QWidget*) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<StandInForm>(ok, job->moduleModel(module), runs, name);
    });
  }
  // The job takes ownership, and the new model takes the place of one the module had before.
  void AddMissingModel(VeskJobModuleSet module) {
    job->setModuleModel(module, std::make_unique<MissingModel>(job.get()));
  }
  // OK on the sequence dialog; the saves asked for, by module.
  void RunSequence(int missingDataType) {
    settings.systemData.MissingDataType = missingDataType;
    TFormVeskUpdateMissingData dialog;
    // Only records the request and reports success, so no test here covers a save that fails.
    dialog.saveModule = [this](VeskJobModuleSet m) {
      saved << int(m);
      return true;
    };
    dialog.InitialiseData(nullptr, job.get(), &settings);
    dialog.show();
    // The click returns after the module forms and their save questions are done. Timers that
    // drive a real form, and queued answers, must therefore be set up before RunSequence() is
    // called.
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "OK closes whatever the forms returned";
    shown = dialog.shownModules;
  }
  // Takes the module's short name as the question shows it, such as "Comp", not the application
  // name "VESKcomp".
  static QString SaveQuestion(const char* module) {
    return QStringLiteral("Changes to the current %1 model have not been saved.\r\nDo you wish to save changes now?")
        .arg(QLatin1String(module));
  }
  // Runs and saves pile up over several RunSequence() calls in one test, so a test that compares
  // them again clears them in between. The list of shown modules is replaced by each call.
  QStringList runs;
  QList<int> saved;
  QList<VeskJobModuleSet> shown;
};

// The beam/column model lacks names and has a form ready, so the type 0 alone is what keeps the
// form from opening. The title and the notes are checked before InitialiseData(), so they are
// there from construction.
TEST_F(UpdateMissingDataSequenceTest, TheDialogExplainsInRedAndAnEmptyTypeOpensNothing) {
  TwoRadiataMembers();
  StandIn(jm_Comp, true, "comp");
  TFormVeskUpdateMissingData dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update missing Data"));
  EXPECT_TRUE(dialog.rebNotes->toPlainText().startsWith(
      QStringLiteral("While importing the current project, ZURIruvoz has determined that some data ")));
  // The colour is looked for in the HTML, because the plain text carries no formatting.
  EXPECT_TRUE(dialog.rebNotes->toHtml().contains(QStringLiteral("#ff0000")));
  EXPECT_TRUE(dialog.rebNotes->isReadOnly());
  RunSequence(0);
  EXPECT_TRUE(runs.isEmpty());
}

// The notes end with what OK would update: the beam/column marks naming a
// timber the library lacks, another module by name; nothing when nothing
// is missing or its kind is not asked for.
TEST_F(UpdateMissingDataSequenceTest, TheNotesSayWhichDataWouldBeUpdated) {
  StandIn(jm_Comp, true, "comp");
  StandIn(jm_Connect, true, "connect");
  // Returns the text from the heading "Data to update:" to the end, or an empty string if the
  // heading is absent. The dialog need not be shown for this.
  const auto notes = [this](int missingDataType) {
    settings.systemData.MissingDataType = missingDataType;
    TFormVeskUpdateMissingData dialog;
    dialog.InitialiseData(nullptr, job.get(), &settings);
    const QString text = dialog.rebNotes->toPlainText();
    const qsizetype at = text.indexOf(QStringLiteral("Data to update:"));
    EXPECT_TRUE(dialog.rebNotes->toHtml().contains(QStringLiteral("#ff0000")));
    return at < 0 ? QString() : text.mid(at).trimmed();
  };
  EXPECT_EQ(notes(7), QString()) << "nothing missing";
  TwoRadiataMembers();
  EXPECT_EQ(notes(7), QStringLiteral("Data to update:\nVESKcomp: B1 (%1 material); B2 (%1 material)")
                          .arg(Member(1)->GetMemberSpan(1)->name()));
  // Each mark names what it lacks: a steel column's base plate of a plate
  // the library lacks.
  VeskCompMemberClass* c1 = AddMember(QStringLiteral("C1"), 1, false);
  c1->setIsColumn(true);
  // C1 gets a steel section that the library holds, so its own material is not missing. The two
  // assertions after it make sure that only the base plate can bring C1 into the notes.
  NameSteel(c1->materialData(), "Universal Beams", "250UB31.4", "300");
  ASSERT_FALSE(c1->hasMissingMaterialData());
  ASSERT_TRUE(c1->canApplyBasePlate());
  VeskCompAxialSupportMaterialDataClass* plate = c1->axialMemberSupport()->basePlate();
  plate->setMaterialType(smt_Steel);
  plate->steel()->steelData.MaterialName.Assign(QStringLiteral("Base plates"));
  plate->steel()->steelData.MaterialSizeName.Assign(QStringLiteral("20PL"));
  // Called after the type and both names are set, so that it works from the new names.
  plate->FixUp();
  const QString marks = QStringLiteral("B1 (%1 material); B2 (%1 material); C1 (axial support base plate)")
                            .arg(Member(1)->GetMemberSpan(1)->name());
  EXPECT_EQ(notes(7), QStringLiteral("Data to update:\nVESKcomp: ") + marks);
  AddMissingModel(jm_Connect);
  EXPECT_EQ(notes(7), QStringLiteral("Data to update:\nVESKcomp: ") + marks +
                          QStringLiteral("\nZOZIruvurur: its marks' library data"));
  // umd_Connect is a bit position, so it is shifted to make the mask. The beam/column marks still
  // lack their timber, but their bit is clear and their line goes away.
  EXPECT_EQ(notes(1 << umd_Connect), QStringLiteral("Data to update:\nZOZIruvurur: its marks' library data"));
}

// The box opens tall enough for its notes and the marks they name, as far
// as the screen holds it; a job naming more than that scrolls to them in
// an area that stays read-only, enabled and red.
TEST_F(UpdateMissingDataSequenceTest, TheNotesShowTheMarksTheyNameOrScrollToThem) {
  settings.systemData.MissingDataType = 7;
  StandIn(jm_Comp, true, "comp");
  // Fills the job up to the given number of marks and returns whether the notes need scrolling.
  // Counting starts after the members already there: the call with 2 adds none, the call with 400
  // adds B3 to B400.
  const auto shown = [this](int marks, const QString& lastMark) {
    for (int n = comp->numberOfCompMembers() + 1; n <= marks; ++n) {
      VeskCompMemberClass* m = AddMember(QStringLiteral("B%1").arg(n), 1, true);
      NameTimber(m->GetMemberSpan(1)->materialData(), "Radiata Pine", "MGP10", "90", "45");
    }
    TFormVeskUpdateMissingData dialog;
    dialog.InitialiseData(nullptr, job.get(), &settings);
    dialog.show();
    // The scroll range and the visible lines are only meaningful once the pending show and layout
    // events have been handled.
    QApplication::processEvents();
    QTextEdit* notes = dialog.rebNotes;
    EXPECT_TRUE(notes->isEnabled());
    EXPECT_TRUE(notes->isReadOnly());
    EXPECT_TRUE(notes->toHtml().contains(QStringLiteral("#ff0000")));
    // The frame height includes the title bar, so the whole window has to fit the work area, not
    // just its contents.
    EXPECT_LE(dialog.frameGeometry().height(), VeskWorkAreaFor(&dialog).height());
    const QStringList first = missing_data_test::VisibleNoteLines(*notes);
    EXPECT_TRUE(first.contains(
        QStringLiteral("While importing the current project, ZURIruvoz has determined that some data ")));
    // The opening line is read before this scroll and the last mark after it. With two marks the
    // maximum is 0, the view does not move, and both must be visible at once.
    notes->verticalScrollBar()->setValue(notes->verticalScrollBar()->maximum());
    const QStringList last = missing_data_test::VisibleNoteLines(*notes);
    EXPECT_TRUE(!last.isEmpty() && last.last().endsWith(lastMark)) << last.join(u'|').toStdString();
    return notes->verticalScrollBar()->maximum() > 0;
  };
  TwoRadiataMembers();
  // Each mark's one span, named as every first span is.
  const QString material = QStringLiteral(" (%1 material)").arg(Member(2)->GetMemberSpan(1)->name());
  EXPECT_FALSE(shown(2, QStringLiteral("B2") + material)) << "two marks fit without scrolling";
  EXPECT_TRUE(shown(400, QStringLiteral("B400") + material)) << "four hundred marks scroll";
}

// Three conditions are needed for a form: the module's bit, a model in the job, and missing names
// in that model. Each is taken away in turn while the forms stay registered.
TEST_F(UpdateMissingDataSequenceTest, OnlyModelsThatTheJobHasAndThatLackNamesGetTheirForms) {
  TwoRadiataMembers();
  StandIn(jm_Bracing, true, "bracing");
  StandIn(jm_Comp, true, "comp");
  StandIn(jm_Connect, true, "connect");
  // The job has no bracing model and a connection model lacking nothing.
  job->setModuleModel(jm_Connect, NewBeamModel(job.get()));
  RunSequence(7);
  EXPECT_EQ(runs, QStringList{QStringLiteral("comp")});
  // The bit decides as well.
  runs.clear();
  AddMissingModel(jm_Connect);
  // 3 is 1 + 2, so the connection bit 4 is clear and its form stays away although its model now
  // lacks names. The run with 7 on the same job then shows it.
  RunSequence(3);
  EXPECT_EQ(runs, QStringList{QStringLiteral("comp")});
  runs.clear();
  RunSequence(7);
  EXPECT_EQ(runs, (QStringList{QStringLiteral("comp"), QStringLiteral("connect")}));
}

// Bracing has its bit and a model with missing names, but no form. It comes before beam/column, so
// the "comp" run also shows that the gap does not end the sequence.
TEST_F(UpdateMissingDataSequenceTest, AModuleWithoutItsFormIsSkipped) {
  AddMissingModel(jm_Bracing);
  TwoRadiataMembers();
  StandIn(jm_Comp, true, "comp");
  ASSERT_FALSE(HasMissingDataForm(jm_Bracing));
  RunSequence(7);
  EXPECT_EQ(runs, QStringList{QStringLiteral("comp")});
}

TEST_F(UpdateMissingDataSequenceTest, FromTheSuiteAModifiedModelIsOfferedToSaveAndYesSavesIt) {
  TwoRadiataMembers();
  AddMissingModel(jm_Connect);
  StandIn(jm_Comp, true, "comp");
  StandIn(jm_Connect, true, "connect");
  // Answers are used in the order of the questions: Yes goes to beam/column and No to connections,
  // so only the first is saved.
  VeskHeadlessMessages().queueResult(mrYes);
  VeskHeadlessMessages().queueResult(mrNo);
  RunSequence(7);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), (QStringList{SaveQuestion("Comp"), SaveQuestion("Connect")}));
  EXPECT_EQ(saved, QList<int>{jm_Comp});
}

TEST_F(UpdateMissingDataSequenceTest, CancelOfTheSaveQuestionSavesNothingAndTheNextStepStillRuns) {
  TwoRadiataMembers();
  AddMissingModel(jm_Connect);
  StandIn(jm_Comp, true, "comp");
  StandIn(jm_Connect, true, "connect");
  // Two answers are queued because Cancel ends only its own question. The connection form still
  // runs and its question takes the second one.
  VeskHeadlessMessages().queueResult(mrCancel);
  VeskHeadlessMessages().queueResult(mrCancel);
  RunSequence(7);
  EXPECT_EQ(runs, (QStringList{QStringLiteral("comp"), QStringLiteral("connect")}));
  EXPECT_TRUE(saved.isEmpty());
}

TEST_F(UpdateMissingDataSequenceTest, AFormClosedWithCancelAsksNothingAndTheNextFormStillShows) {
  TwoRadiataMembers();
  AddMissingModel(jm_Connect);
  // This form marks its model as modified and then rejects. If a question came up all the same, it
  // would use the single Yes queued below, and the save list would name beam/column instead of
  // connections.
  StandIn(jm_Comp, false, "comp");
  StandIn(jm_Connect, true, "connect");
  VeskHeadlessMessages().queueResult(mrYes);
  RunSequence(7);
  EXPECT_EQ(runs, (QStringList{QStringLiteral("comp"), QStringLiteral("connect")}));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{SaveQuestion("Connect")});
  EXPECT_EQ(saved, QList<int>{jm_Connect});
}

TEST_F(UpdateMissingDataSequenceTest, TheRunningModuleIsNotAskedAboutItsOwnModel) {
  TwoRadiataMembers();
  AddMissingModel(jm_Connect);
  StandIn(jm_Comp, true, "comp");
  StandIn(jm_Connect, true, "connect");
  settings.systemData.ApplicationName.Assign(QStringLiteral("veskcomp"));  // case ignored
  // One answer is enough, as only the connection model is asked about; the beam/column model is
  // modified too but belongs to the running application.
  VeskHeadlessMessages().queueResult(mrYes);
  RunSequence(7);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{SaveQuestion("Connect")});
  EXPECT_EQ(saved, QList<int>{jm_Connect});
}

TEST_F(UpdateMissingDataSequenceTest, TheRealBeamColumnFormRunsInTheSequence) {
  TwoRadiataMembers();
  // Queued before RunSequence(), whose click does not return until the form is closed. The timer
  // fires inside the form's own event loop, when it is the active modal widget.
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<TFormVeskCompUpdateMissingData*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Update Comp missing properties"));
    form->btnCancel->click();
  });
  RunSequence(2);
  EXPECT_EQ(shown, QList<VeskJobModuleSet>{jm_Comp});
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
}

// The bracing step with its own form: a plan whose only wall misses its
// wall definition, and a library holding "Brick".
class BracingMissingDataSequenceTest : public UpdateMissingDataSequenceTest {
 protected:
  // Registers the real bracing form on top of the common setup; the inherited TearDown() takes it
  // away again.
  void SetUp() override {
    UpdateMissingDataSequenceTest::SetUp();
    RegisterBracingClasses();
    RegisterBracingMissingDataForm();
  }
  // The wall asks for "Timber" while the library has only "Brick", so FixUp() finds no definition
  // for it. The job owns the plan; the pointer returned holds until another bracing model is put
  // in.
  VeskBracingModelClass* AddPlanMissingADefinition() {
    auto owned = std::make_unique<VeskBracingModelClass>(job.get());
    VeskBracingModelClass* plan = owned.get();
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("Brick"));
    job->setModuleModel(jm_Bracing, std::move(owned));
    CreateNewItemDataType line;
    line.StartPoint = {0, 0, 0};
    line.EndPoint = {4000, 0, 0};
    VeskBracingWallDataClass* wall = plan->CreateAndAddWallData(line, nullptr);
    wall->wallData.WallDefinitionName.Assign(QStringLiteral("Timber"));
    wall->FixUp();
    // Building the plan marks it as changed. The flag is cleared so that a later save question can
    // only come from the repair.
    plan->ReSetModified();
    EXPECT_TRUE(plan->hasMissingData());
    return plan;
  }
  // The bracing form, when it shows, maps the wall onto "Brick" and closes with OK.
  void RepairInTheBracingForm() {
    // Must be queued before RunSequence(). The real form does not write to the run list, so this
    // step does it.
    QTimer::singleShot(0, [this] {
      auto* form = qobject_cast<TFormVeskBracingUpdateMissingData*>(QApplication::activeModalWidget());
      ASSERT_TRUE(form);
      runs << QStringLiteral("bracing");
      EXPECT_EQ(form->windowTitle(), QStringLiteral("Update Bracing missing properties"));
      TFrameVeskBracingUpdateDataEditor* frame = form->frame(0);
      const int brick = frame->lists[0]->findText(QStringLiteral("Brick"));
      frame->lists[0]->setCurrentIndex(brick);
      // QComboBox sends activated() only for a choice made by the user, not for setCurrentIndex(),
      // so it is emitted by hand.
      emit frame->lists[0]->activated(brick);
      // Update applies the chosen definition to the wall; OK only closes the form, so it comes
      // second.
      frame->btnUpdate->click();
      form->btnOK->click();
    });
  }
};

TEST_F(BracingMissingDataSequenceTest, AllThreeStepsShowTheBracingFormBeforeTheBeamColumnForm) {
  TwoRadiataMembers();
  VeskBracingModelClass* plan = AddPlanMissingADefinition();
  StandIn(jm_Comp, true, "comp");
  RepairInTheBracingForm();
  RunSequence(7);
  EXPECT_EQ(shown, (QList<VeskJobModuleSet>{jm_Bracing, jm_Comp}));
  EXPECT_EQ(runs, (QStringList{QStringLiteral("bracing"), QStringLiteral("comp")}));
  // The job still owns the repaired plan, so the pointer is valid after the dialog has gone.
  EXPECT_FALSE(plan->hasMissingData());
  // The plan was repaired: from the suite it is offered to save.
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0), SaveQuestion("Bracing"));
}

TEST_F(BracingMissingDataSequenceTest, AJobWithoutBracingSkipsTheBracingStep) {
  TwoRadiataMembers();
  StandIn(jm_Comp, true, "comp");
  // Here the form is registered and the model is absent, the reverse of
  // AModuleWithoutItsFormIsSkipped. The assertion keeps the test from passing merely for want of a
  // form.
  ASSERT_TRUE(HasMissingDataForm(jm_Bracing));
  RunSequence(7);
  EXPECT_EQ(shown, QList<VeskJobModuleSet>{jm_Comp});
}

// The framing-plan window shares the bracing model but is not the bracing
// window: its bracing step asks to save; the bracing window's does not.
TEST_F(BracingMissingDataSequenceTest, TheFramingPlanWindowIsAskedToSaveTheBracingModel) {
  const struct {
    const char* application;
    bool asked;
  } cases[] = {{"VESKdraft", true}, {"VESKbracing", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.application);
    // Each round needs a new plan, since the round before has repaired its own.
    AddPlanMissingADefinition();
    settings.systemData.ApplicationName.Assign(QLatin1String(c.application));
    VeskHeadlessMessages().clear();
    // In the second round no question comes up and this answer stays unused; clearing the messages
    // at the start of a round keeps leftovers out of the comparison.
    VeskHeadlessMessages().queueResult(mrNo);
    RepairInTheBracingForm();
    RunSequence(1);
    EXPECT_EQ(shown, QList<VeskJobModuleSet>{jm_Bracing});
    EXPECT_EQ(VeskHeadlessMessages().dialogs(),
              c.asked ? QStringList{SaveQuestion("Bracing")} : QStringList{});
    EXPECT_TRUE(saved.isEmpty()) << "No saves nothing";
  }
}

}  // namespace
