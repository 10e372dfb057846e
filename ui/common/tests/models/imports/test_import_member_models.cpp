// The default-model import from another database folder: the models go to
// the default-model library of the job's country with their files and
// pictures; a taken name anywhere in the library asks (overwrite or a new
// name), a name that is no plain file name is asked for again, Cancel puts
// the entries and the folder back byte for byte, and nothing outside the
// destination folder is ever written.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "ImportTestSupport.h"
#include "ModelFormsTestSupport.h"
#include "ModelImportTestSupport.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskImportMemberModels.h"
#include "VeskMemberDetailsViewer.h"
#include "VeskModuleImportRows.h"

namespace import_member_models_tests {

using import_tests::FilesOf;
using import_tests::Names;
using model_import_tests::AnswerNames;
using model_import_tests::Shown;

class ImportMemberModelsTest : public model_forms_test::ModelFormsFixture {
 protected:
  void SetUp() override {
    ModelFormsFixture::SetUp();
    RegisterModuleImportRow(QStringLiteral("VESKcomp"), {&CompModuleLibraryNames(), QStringLiteral(".3NBM"), true});
    ASSERT_TRUE(root.isValid());
    otherFolder = root.path() + QStringLiteral("/other/");
    // Destination: "Beams" holding B1, and "Posts" holding P1.
    beams = AddGroup(QStringLiteral("Beams"));
    AddModel(beams, QStringLiteral("B1"), QStringLiteral("Lintel"));
    posts = AddGroup(QStringLiteral("Posts"));
    AddModel(posts, QStringLiteral("P1"), QStringLiteral("Old post"));
    collection->ReSetModified();
    WriteFile(Folder() + QStringLiteral("P1.3NBM"), "old model");
    WriteFile(Folder() + QStringLiteral("P1.png"), "old picture");
    collection->GetMemberModelByName(QStringLiteral("P1"))->setMemberBitmap(Folder() + QStringLiteral("P1.png"));
    WriteSource(mct_Australia);
  }
  // The other folder's library of that country: "Library" holding P1, N1
  // and "../x", with a sub-group "Sub" holding S1.
  void WriteSource(MaterialCodeTypeSet code) {
    VeskCompCommonModelCollectionClass source(nullptr);
    VeskMemberModelGroupClass* group = source.CreateAndAddModelGroup();
    group->setName(QStringLiteral("Library"));
    const QString folder = CompDefaultModelsFolder(otherFolder, code);
    for (const char* name : {"P1", "N1", "../x"}) {
      VeskMemberModelClass* m = group->CreateAndAddMemberModel();
      m->setName(QLatin1String(name));
      m->setDescription(QStringLiteral("From the other office"));
    }
    VeskMemberModelGroupClass* sub = group->CreateAndAddMemberModelGroup();
    sub->setName(QStringLiteral("Sub"));
    sub->CreateAndAddMemberModel()->setName(QStringLiteral("S1"));
    group->GetMemberModel(1)->setMemberBitmap(QStringLiteral("C:/elsewhere/P1.png"));
    QDir().mkpath(folder);
    source.SaveCollection(otherFolder, code, nullptr);
    for (const char* name : {"P1", "N1", "S1"}) WriteFile(folder + QLatin1String(name) + QStringLiteral(".3NBM"), name);
    WriteFile(folder + QStringLiteral("P1.png"), "new picture");
    // What a "../x" would reach from either folder.
    WriteFile(CompDefaultModelsFolder(otherFolder, code) + QStringLiteral("../x.3NBM"), "outside");
  }
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  std::unique_ptr<TFormVeskImportMemberModels> Open() {
    auto dialog = std::make_unique<TFormVeskImportMemberModels>();
    dialog->InitialiseData(nullptr, jobModel.get(), settings.get());
    EXPECT_TRUE(dialog->OpenSource(otherFolder));
    return dialog;
  }
  static void Tick(TFormVeskImportMemberModels& d, const char* name, bool on = true) {
    const int row = Names(d.StringGridSource).indexOf(QLatin1String(name));
    ASSERT_GE(row, 0) << name;
    d.StringGridSource->item(row, 2)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    d.StringGridSource->setCurrentCell(row, 1);
  }
  // Every file under the test root (the other folder and what lies beside
  // it) and the database files outside the destination's default-model
  // folder, but the marker of a changed library that OK leaves for the
  // next backup.
  QMap<QString, QPair<QByteArray, QDateTime>> Outside() const {
    auto files = FilesOf(root.path());
    const auto db = FilesOf(dataBase.path());
    for (auto it = db.begin(); it != db.end(); ++it)
      if (!it.key().startsWith(Folder()) && !it.key().endsWith(QStringLiteral("VeskCommonDataChange.3sys")))
        files.insert(it.key(), it.value());
    return files;
  }

  QTemporaryDir root;
  QString otherFolder;
  VeskMemberModelGroupClass *beams = nullptr, *posts = nullptr;
};

TEST_F(ImportMemberModelsTest, AModelOfATakenNameInAnotherGroupCountsAsExisting) {
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import default model"));
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"B1"}));
  // Sorted ascending by natural order; nothing ticked as loaded.
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"../x", "N1", "P1"}));
  EXPECT_FALSE(dialog->btnCopyAll->isEnabled());
  Tick(*dialog, "P1");
  Tick(*dialog, "N1");
  // "P1" is not in the chosen group "Beams": yellow, though the library has it.
  EXPECT_EQ(dialog->StringGridSource->item(2, 1)->background().color(), QColor(Qt::yellow));
  // "Copy to" asks to overwrite; No skips only "P1".
  dialog->StringGridSource->setCurrentCell(2, 1);
  VeskHeadlessMessages().queueAnswer(false);
  dialog->btnCopyTo->click();
  EXPECT_TRUE(Shown().contains(
      QStringLiteral("The model name 'P1' already exists in the list.\r\nDo you wish to overwrite model 'P1'?")));
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"B1"}));
  VeskHeadlessMessages().queueAnswer(false);
  dialog->btnCopyAll->click();
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"B1", "N1"}));
  EXPECT_EQ(Read(Folder() + QStringLiteral("N1.3NBM")), QByteArray("N1"));
  EXPECT_EQ(Read(Folder() + QStringLiteral("P1.3NBM")), QByteArray("old model"));
  // "Copy all to new": "N1" and "P1" are both taken now; each is asked.
  AnswerNames(QStringLiteral("Copy current model"), {QString(), QStringLiteral("P2")});
  dialog->btnCopyAllToNew->click();
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"B1", "N1", "P2"}));
  EXPECT_EQ(Read(Folder() + QStringLiteral("P2.3NBM")), QByteArray("P1"));
  EXPECT_EQ(collection->GetMemberModelByName(QStringLiteral("P2"))->description(), QStringLiteral("From the other office"));
}

TEST_F(ImportMemberModelsTest, CopyAllNeedsATickedModelOfTheChosenGroupItself) {
  auto dialog = Open();
  dialog->ChooseSourceGroup(1);  // "Sub"
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"S1"}));
  Tick(*dialog, "S1");
  dialog->ChooseSourceGroup(0);
  EXPECT_FALSE(dialog->btnCopyAll->isEnabled());
  EXPECT_FALSE(dialog->btnCopyAllToNew->isEnabled());
}

TEST_F(ImportMemberModelsTest, ANameThatIsNoFileNameIsAskedForAgainAndNothingOutsideChanges) {
  const auto outside = Outside();
  auto dialog = Open();
  Tick(*dialog, "../x");
  AnswerNames(QStringLiteral("Copy current model"), {QStringLiteral("a/b"), QStringLiteral("X1")});
  dialog->btnCopyAll->click();
  const QString shown = Shown().join(u'|');
  EXPECT_TRUE(shown.contains(QStringLiteral("'../x' is not valid model name."))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("'a/b' is not valid model name."))) << shown.toStdString();
  ASSERT_TRUE(collection->GetMemberModelByName(QStringLiteral("X1")));
  EXPECT_FALSE(collection->GetMemberModelByName(QStringLiteral("../x")));
  // Its file is not looked for outside the other folder either.
  EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("X1.3NBM")));
  dialog->btnOK->click();
  EXPECT_EQ(Outside(), outside);
}

TEST_F(ImportMemberModelsTest, CancelAfterAnOverwritePutsEntryFileAndPictureBack) {
  VeskMemberModelClass* p1 = collection->GetMemberModelByName(QStringLiteral("P1"));
  const QString description = p1->description(), picture = p1->memberBitmap();
  const auto folderBefore = FilesOf(Folder());
  {
    auto dialog = Open();
    dialog->ChooseDestinationGroup(1);  // "Posts"
    Tick(*dialog, "P1");
    VeskHeadlessMessages().queueAnswer(true);
    dialog->btnCopyTo->click();
    p1 = collection->GetMemberModelByName(QStringLiteral("P1"));
    EXPECT_EQ(p1->description(), QStringLiteral("From the other office"));
    EXPECT_EQ(Read(Folder() + QStringLiteral("P1.3NBM")), QByteArray("P1"));
    EXPECT_EQ(Read(Folder() + QStringLiteral("P1.png")), QByteArray("new picture"));
    Tick(*dialog, "N1");
    dialog->btnCopyTo->click();
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("N1.3NBM")));
    dialog->btnCancel->click();
  }
  p1 = collection->GetMemberModelByName(QStringLiteral("P1"));
  ASSERT_TRUE(p1);
  EXPECT_EQ(p1->description(), description);
  EXPECT_EQ(p1->memberBitmap(), picture);
  EXPECT_FALSE(collection->GetMemberModelByName(QStringLiteral("N1")));
  EXPECT_EQ(FilesOf(Folder()), folderBefore);
}

TEST_F(ImportMemberModelsTest, OkWritesTheDefaultModelLibraryOfTheJobsCountry) {
  SetNewZealand();
  WriteSource(mct_NewZealand);
  // The Australian source folder holds another "Z9" only there.
  auto dialog = Open();
  EXPECT_EQ(dialog->sourceModelsFolder(), CompDefaultModelsFolder(otherFolder, mct_NewZealand));
  EXPECT_EQ(dialog->destinationModelsFolder(), Folder());
  EXPECT_TRUE(Folder().contains(QStringLiteral("NewZealand")));
  Tick(*dialog, "N1");
  dialog->btnCopyTo->click();
  dialog->btnOK->click();
  EXPECT_EQ(Read(Folder() + QStringLiteral("N1.3NBM")), QByteArray("N1"));
  EXPECT_FALSE(QFileInfo::exists(CompDefaultModelsFolder(dataBase.path() + u'/', mct_Australia) + QStringLiteral("N1.3NBM")));
  auto saved = LoadCompCommonModelData(nullptr, dataBase.path() + u'/', mct_NewZealand, nullptr);
  ASSERT_TRUE(saved->GetMemberModelByName(QStringLiteral("N1")));
  EXPECT_EQ(saved->GetModelGroup(1)->GetMemberModel(2)->name(), QStringLiteral("N1"));
}

}  // namespace import_member_models_tests

namespace import_member_models_tests {

// A beam/column model file of one mark, as the module writes a default model.
void WriteCompModelFile(const QString& folder, const QString& mark) {
  VeskCompModelClass model(nullptr);
  model.CreateAndAddCompMember(false)->setMarkName(mark);
  QDir().mkpath(folder);
  model.SaveToFile(folder + mark, nullptr);
  ASSERT_TRUE(QFileInfo::exists(folder + mark + QStringLiteral(".3NBM")));
}

TEST_F(ImportMemberModelsTest, EachSideViewsTheFirstMarkOfItsHighlightedModelFile) {
  WriteCompModelFile(CompDefaultModelsFolder(otherFolder, mct_Australia), QStringLiteral("N1"));
  WriteCompModelFile(Folder(), QStringLiteral("B1"));
  const auto outside = Outside();
  {
    auto dialog = Open();
    dialog->StringGridSource->setCurrentCell(int(Names(dialog->StringGridSource).indexOf("N1")), 1);
    dialog->StringGridDestination->setCurrentCell(0, 1);
    ASSERT_TRUE(dialog->btnViewSouDetails->isEnabled());
    dialog->btnViewSouDetails->click();
    dialog->btnViewDesDetails->click();
    TFormVeskMemberDetailsViewer* source = dialog->sourceViewer()->viewer();
    TFormVeskMemberDetailsViewer* destination = dialog->destinationViewer()->viewer();
    ASSERT_TRUE(source && destination);
    // The source viewer is the process's one; the destination's its own.
    EXPECT_EQ(VeskMemberDetailsViewer().data(), source);
    EXPECT_TRUE(source->sourceData);
    EXPECT_FALSE(destination->sourceData);
    ASSERT_TRUE(source->veskMember());
    EXPECT_EQ(source->veskMember()->markName(), QStringLiteral("N1"));
    ASSERT_TRUE(destination->veskMember());
    EXPECT_EQ(destination->veskMember()->markName(), QStringLiteral("B1"));
    dialog->show();
    SaveReviewShot(dialog.get(), "import_models");
    // "P1"'s file is no model: no mark is shown.
    dialog->StringGridSource->setCurrentCell(int(Names(dialog->StringGridSource).indexOf("P1")), 1);
    EXPECT_FALSE(source->veskMember());
    // "Posts" holds P1, whose file is no model either.
    dialog->ChooseDestinationGroup(1);
    EXPECT_FALSE(destination->veskMember());
    dialog->btnViewDesDetails->click();
    EXPECT_FALSE(dialog->destinationViewer()->isOpen());
    dialog->btnCancel->click();
    EXPECT_FALSE(VeskMemberDetailsViewer());
  }
  // Viewing reads only.
  EXPECT_EQ(Outside(), outside);
}

// While the source loads its bar shows the progress; then it is as before.
TEST_F(ImportMemberModelsTest, TheSourceBarIsItselfAgainAfterLoading) {
  TFormVeskImportMemberModels dialog;
  dialog.InitialiseData(nullptr, jobModel.get(), settings.get());
  const auto labels = dialog.sbSource->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(labels.isEmpty());
  const int width = labels.first()->width();
  ASSERT_TRUE(dialog.OpenSource(otherFolder));
  EXPECT_EQ(labels.first()->text(), QStringLiteral("Source database"));
  EXPECT_EQ(labels.first()->width(), width);
  EXPECT_EQ(dialog.lbSourceFolder->text(), otherFolder);
}

}  // namespace import_member_models_tests
