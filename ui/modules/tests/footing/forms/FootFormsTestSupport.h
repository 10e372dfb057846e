/*
 * Builds a small footing job in memory before a test body runs, and gives the tests short ways to
 * add, find and serialise its footings. SetUp first resets the shared message log and undo
 * history, then creates the footing model, hands it to the job model and fills it. Tests then act
 * through forms or the raw pointers, and compare ModelBytes or Shown before and after.
 */
#pragma once
// A job with a footing model of two footings for the footing mark forms:
// F1 a 600 square pad founded at 800 on the job's own soil "Rock" with one
// load set, F2 a plain pad; the database and job folders are temporary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuCommonDataCollection.h"
#include "DodeDizuCommonModelCollection.h"
#include "DodeDizuDefaultModelForms.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "DodeDizuSystemData.h"
#include "ModalCloser.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberModel.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace foot_forms_test {

class FootFormsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    RegisterFootDefaultModelForms();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    // A fatal failure here ends SetUp, and googletest then skips the test body.
    ASSERT_TRUE(dataBase.isValid() && jobs.isValid());
    // The slash is added because paths are joined by plain concatenation, as in jobFolder +
    // "F3.png".
    db = dataBase.path() + u'/';
    jobFolder = jobs.path() + u'/';
    settings->setDataBaseSystemPath(db);
    settings->setApplicationName(QStringLiteral("DODEdizu"));
    // With confirmation and spelling off, no such dialog interrupts a form's OK; a test of
    // spelling turns it on itself.
    settings->systemData.ConfirmToDelete = false;
    settings->systemData.DoSpellCheck = false;
    settings->lastFileDataList.SetLastFileData(settings.get(), jobFolder, QStringLiteral("Job"), 10);
    auto owned = std::make_unique<DodeDizuModelClass>(jobModel.get());
    // The raw pointer is taken before the move below, which leaves owned empty.
    foot = owned.get();
    jobModel->setModuleModel(jm_Foot, std::move(owned));
    jobModel->setCurrentModel(foot);
    foot->setCommonDataCollection(std::make_unique<DodeDizuCommonDataCollectionClass>(foot));
    foot->setCommonModelCollection(std::make_unique<DodeDizuCommonModelCollectionClass>(foot));
    foot->commonModelCollection()->CreateAndAddModelGroup()->setName(QStringLiteral("Pads"));
    foot->soilStrataData()->CreateDefaultData();
    DodeDizuSoilClass* rock = foot->soilStrataData()->CreateAndAddFootSoil();
    rock->setName(QStringLiteral("Rock"));
    foot->CreateDefaultSchedules(settings.get());

    // F2 is added before F1, so the order of creation differs from the order of names.
    f2 = AddFooting(QStringLiteral("F2"), QStringLiteral("Plain pad"));
    f1 = AddFooting(QStringLiteral("F1"), QStringLiteral("Column pad"));
    // Square differs from the circle of a blank footing, so a test can tell copied entries from
    // defaults.
    f1->setFootingType(est_Square);
    f1->setFoundingDepth(800);
    f1->setFootingDepth(400);
    f1->setMinBredth(600);
    f1->setFootSoil(rock);
    // The settings' columns show bearing capacity, so false here reveals whose columns a new
    // footing took.
    f1->setShowBearingCapacity(false);
    f1->setNote(QStringLiteral("Pad under C1"));
    DodeDizuLoadCollectionClass* set = f1->CreateAndAddLoadCollection();
    set->setName(QStringLiteral("Roof"));
    DodeDizuAdditionalLoadClass* load = set->CreateAndAddAdditionalLoad();
    load->setName(QStringLiteral("P1"));
    load->setForce(35);
    // Drops any undo steps left by the setup, so a test can expect a count of exactly 1 after one
    // edit.
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }

  DodeDizuMemberClass* AddFooting(const QString& name, const QString& description) {
    auto* f = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    f->setMarkName(name);
    f->setDescription(description);
    return f;
  }
  // Gives null when no footing has the name, which tests use to check that an undo removed one.
  DodeDizuMemberClass* Mark(const QString& name) const {
    return dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(name));
  }
  QString ModelsFolder(MaterialCodeTypeSet code = mct_Australia) const {
    return ModuleDefaultModelsFolder(FootModuleLibraryNames(), db, code);
  }
  // The footing model as it would be stored: in the model's own order,
  // numbered and its links stored first, as every undo snapshot takes it.
  QByteArray ModelBytes() const {
    // This can change the model even though the method is const, since foot is only a pointer.
    foot->DoBeforeUndoRedo();
    VeskMemoryStream stream;
    foot->SaveIt(stream);
    return stream.data();
  }
  QStringList Shown() const {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
    return texts;
  }

  QTemporaryDir dataBase, jobs;
  QString db, jobFolder;
  std::unique_ptr<VeskModelClass> jobModel = std::make_unique<VeskModelClass>(nullptr);
  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
  // These do not own what they point to: the job model holds the footing model, so they must not
  // be deleted here.
  DodeDizuModelClass* foot = nullptr;
  DodeDizuMemberClass* f1 = nullptr;
  DodeDizuMemberClass* f2 = nullptr;
};

}  // namespace foot_forms_test
