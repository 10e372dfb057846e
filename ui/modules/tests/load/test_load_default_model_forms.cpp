// The load module's default-model forms on a job model without a window:
// the country's folder, a mark saved as a one-mark ".3NLD" model the load
// reader opens again, and a rename of a model whose file is missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DeadLoad.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMember.h"
#include "VeskLoadMemberModelEditorForm.h"
#include "VeskLoadMemberModelsEditorForm.h"
#include "VeskLoadModel.h"
#include "VeskLoadRegistration.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "../../../common/tests/libraries/imports/ImportTestSupport.h"

namespace {

// Exposes the file steps the generic form calls.
class ModelEditor : public TFormVeskLoadMemberModelEditor {
 public:
  using TFormVeskLoadMemberModelEditor::TFormVeskLoadMemberModelEditor;
  using TFormVeskLoadMemberModelEditor::GetDefaultModelFolder;
  using TFormVeskLoadMemberModelEditor::RenameModelFile;
  using TFormVeskLoadMemberModelEditor::SaveMemberAsModelFile;
};

// A job model whose load model has the wall mark "W1", type "U", with two
// dead loads; W1 current.
class LoadDefaultModelForms : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterLoadClasses();
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(dataBase.isValid());
    db = dataBase.path() + u'/';
    settings->setDataBaseSystemPath(db);
    auto owned = std::make_unique<VeskLoadModelClass>(jobModel.get());
    load = owned.get();
    load->LoadCommonCollections(load, db, false, nullptr, nullptr);
    jobModel->setModuleModel(jm_Load, std::move(owned));
    jobModel->setCurrentModel(load);
    VeskLoadMemberClass* w1 = load->CreateAndAddLoadMember();
    w1->setMarkName(QStringLiteral("W1"));
    w1->setLocationType(lt_Wall);
    w1->setLoadType(QStringLiteral("U"));
    for (auto [text, magnitude] : {std::pair{"Studs", 0.1}, std::pair{"Lining", 0.12}}) {
      DeadLoadClass* d = w1->CreateAndAddDeadLoad();
      d->setDescription(QLatin1String(text));
      d->setMagnitude(magnitude);
    }
    load->setCurrentMember(w1);
  }
  std::unique_ptr<ModelEditor> Editor() {
    auto editor = std::make_unique<ModelEditor>();
    editor->InitialiseData(nullptr, jobModel.get(), settings.get());
    return editor;
  }

  QTemporaryDir dataBase;
  QString db;
  std::unique_ptr<VeskModelClass> jobModel = std::make_unique<VeskModelClass>(nullptr);
  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
  VeskLoadModelClass* load = nullptr;
};

// "Roof A" of an Australian job lies under "Australia/", of a New Zealand
// job under "NewZealand/"; saving makes the missing folder and writes one
// mark the load reader opens again with its dead loads.
TEST_F(LoadDefaultModelForms, AMarkIsSavedIntoTheFolderOfTheJobsCountry) {
  const QString australia = db + QStringLiteral("VeskLoadDefaultModels/Australia/");
  EXPECT_EQ(Editor()->GetDefaultModelFolder(), australia);
  EXPECT_EQ(Editor()->files().ModelFile(QStringLiteral("Roof A")), australia + QStringLiteral("Roof A.3NLD"));
  jobModel->modelSystemData()->setMaterialCodeType(mct_NewZealand);
  const QString newZealand = db + QStringLiteral("VeskLoadDefaultModels/NewZealand/");
  auto editor = Editor();
  EXPECT_EQ(editor->GetDefaultModelFolder(), newZealand);
  ASSERT_TRUE(QDir(newZealand).removeRecursively());
  QString problem;
  ASSERT_TRUE(editor->SaveMemberAsModelFile(QStringLiteral("Roof A"), problem)) << problem.toStdString();
  const QString file = newZealand + QStringLiteral("Roof A.3NLD");
  ASSERT_TRUE(QFileInfo(file).isFile());
  std::unique_ptr<VeskCommonBaseModelClass> read = ReadModuleModelFile(LoadModuleLibraryNames(), file, nullptr, nullptr);
  auto* model = dynamic_cast<VeskLoadModelClass*>(read.get());
  ASSERT_TRUE(model);
  ASSERT_EQ(model->numberOfMembers(), 1);
  auto* mark = dynamic_cast<VeskLoadMemberClass*>(model->GetMember(1));
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->locationType(), lt_Wall);
  ASSERT_EQ(mark->numberOfDeadLoads(), 2);
  EXPECT_EQ(mark->GetDeadLoad(2)->description(), QStringLiteral("Lining"));
  EXPECT_DOUBLE_EQ(mark->GetDeadLoad(2)->magnitude(), 0.12);
  // A name that is no single file name in the folder is refused.
  EXPECT_FALSE(editor->SaveMemberAsModelFile(QStringLiteral("../Roof B"), problem));
  EXPECT_FALSE(QFileInfo::exists(db + QStringLiteral("VeskLoadDefaultModels/Roof B.3NLD")));
}

// Renaming a model whose file is missing changes no file of the folder.
TEST_F(LoadDefaultModelForms, RenamingAModelWithoutItsFileChangesNoFile) {
  auto editor = Editor();
  QString problem;
  ASSERT_TRUE(editor->SaveMemberAsModelFile(QStringLiteral("Wall A"), problem)) << problem.toStdString();
  const auto before = import_tests::FilesOf(editor->GetDefaultModelFolder());
  editor->RenameModelFile(QStringLiteral("Gone"), QStringLiteral("Wall B"), problem);
  EXPECT_EQ(import_tests::FilesOf(editor->GetDefaultModelFolder()), before);
  EXPECT_FALSE(QFileInfo::exists(editor->GetDefaultModelFolder() + QStringLiteral("Wall B.3NLD")));
}

}  // namespace
