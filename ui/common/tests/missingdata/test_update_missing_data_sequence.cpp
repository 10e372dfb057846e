// The missing-data sequence: which module forms it shows, the save
// question after a form closed with OK, and its answers.
#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include "ModelTestSupport.h"
#include "UpdateMaterialDataTestSupport.h"
#include "VeskMessages.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskUpdateMissingDataForm.h"
#include "WidgetTestApp.h"

namespace {

using namespace update_material_test;

// A module form that closes itself with the result given, recording its run.
class StandInForm : public TFormVeskBaseEmptyEditor {
 public:
  StandInForm(bool ok, VeskCommonBaseModelClass* modify, QStringList& runs, const char* name)
      : p_Ok(ok), p_Modify(modify), p_Runs(runs), p_Name(name) {}

 protected:
  void showEvent(QShowEvent* e) override {
    TFormVeskBaseEmptyEditor::showEvent(e);
    p_Runs << QLatin1String(p_Name);
    QTimer::singleShot(0, this, [this] {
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
  bool hasMissingData() const override { return true; }
};

class UpdateMissingDataSequenceTest : public UpdateMaterialDataTest {
 protected:
  void SetUp() override {
    UpdateMaterialDataTest::SetUp();
    WidgetTestApp();
    RegisterModelTestClasses();
    VeskHeadlessMessages().clear();
    settings.systemData.ApplicationName.Assign(QStringLiteral("ZURIruvoz"));
  }
  void TearDown() override {
    for (VeskJobModuleSet m : {jm_Bracing, jm_Connect}) RegisterMissingDataForm(m, {});
    RegisterMissingDataForm(jm_Comp, [](QWidget* owner) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<TFormVeskCompUpdateMissingData>(owner);
    });
    VeskHeadlessMessages().clear();
  }
  void StandIn(VeskJobModuleSet module, bool ok, const char* name) {
    RegisterMissingDataForm(module, [=, this](QWidget*) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
      return std::make_unique<StandInForm>(ok, job->moduleModel(module), runs, name);
    });
  }
  void AddMissingModel(VeskJobModuleSet module) {
    job->setModuleModel(module, std::make_unique<MissingModel>(job.get()));
  }
  // OK on the sequence dialog; the saves asked for, by module.
  void RunSequence(int missingDataType) {
    settings.systemData.MissingDataType = missingDataType;
    TFormVeskUpdateMissingData dialog;
    dialog.saveModule = [this](VeskJobModuleSet m) {
      saved << int(m);
      return true;
    };
    dialog.InitialiseData(nullptr, job.get(), &settings);
    dialog.show();
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "OK closes whatever the forms returned";
    shown = dialog.shownModules;
  }
  static QString SaveQuestion(const char* module) {
    return QStringLiteral("Changes to the current %1 model have not been saved.\r\nDo you wish to save changes now?")
        .arg(QLatin1String(module));
  }
  QStringList runs;
  QList<int> saved;
  QList<VeskJobModuleSet> shown;
};

TEST_F(UpdateMissingDataSequenceTest, TheDialogExplainsInRedAndAnEmptyTypeOpensNothing) {
  TwoRadiataMembers();
  StandIn(jm_Comp, true, "comp");
  TFormVeskUpdateMissingData dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update missing Data"));
  EXPECT_TRUE(dialog.rebNotes->toPlainText().startsWith(
      QStringLiteral("While importing the current project, ZURIruvoz has determined that some data ")));
  EXPECT_TRUE(dialog.rebNotes->toHtml().contains(QStringLiteral("#ff0000")));
  EXPECT_TRUE(dialog.rebNotes->isReadOnly());
  RunSequence(0);
  EXPECT_TRUE(runs.isEmpty());
}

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
  RunSequence(3);
  EXPECT_EQ(runs, QStringList{QStringLiteral("comp")});
  runs.clear();
  RunSequence(7);
  EXPECT_EQ(runs, (QStringList{QStringLiteral("comp"), QStringLiteral("connect")}));
}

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
  VeskHeadlessMessages().queueResult(mrCancel);
  VeskHeadlessMessages().queueResult(mrCancel);
  RunSequence(7);
  EXPECT_EQ(runs, (QStringList{QStringLiteral("comp"), QStringLiteral("connect")}));
  EXPECT_TRUE(saved.isEmpty());
}

TEST_F(UpdateMissingDataSequenceTest, AFormClosedWithCancelAsksNothingAndTheNextFormStillShows) {
  TwoRadiataMembers();
  AddMissingModel(jm_Connect);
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
  VeskHeadlessMessages().queueResult(mrYes);
  RunSequence(7);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{SaveQuestion("Connect")});
  EXPECT_EQ(saved, QList<int>{jm_Connect});
}

TEST_F(UpdateMissingDataSequenceTest, TheRealBeamColumnFormRunsInTheSequence) {
  TwoRadiataMembers();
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

}  // namespace
