// Saving a mark as a default model and editing a model: the name is one
// file name in the country's folder, the model file and picture follow the
// name exactly (the folder is case-sensitive), a model moved to another
// group keeps its own data, and a file step that fails changes no entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTimer>

#include "CompModelEditorTestForm.h"
#include "VeskMemberModelGroupEditor.h"

namespace {

using model_forms_test::ModelFormsFixture;
using model_forms_test::TestCompMemberModelEditor;

// Runs the editor against two groups and one current mark. Tests either save that mark through
// SaveAs or call Open with a model to edit, then compare the collection in memory with the files
// on disk.
class MemberModelEditorTest : public ModelFormsFixture {
 protected:
  void SetUp() override {
    // The base set-up must run first, because the lines below already use what it prepares, such
    // as module and the collection.
    ModelFormsFixture::SetUp();
    lintels = AddGroup(QStringLiteral("Lintels"));
    rafters = AddGroup(QStringLiteral("Rafters"));
    mark = module->Add(QStringLiteral("B1"));
    mark->memberData.Description.Assign(QStringLiteral("Door head"));
    // A save in create mode takes its data from the current mark, which is how "Door head" becomes
    // a model's description.
    module->setCurrentMember(mark);
  }
  // Mode and model are set before InitialiseData, and every test that opens a form keeps that
  // order. Without a model the form gets null, as for a new one.
  void Open(FormEditModeTypeSet mode, VeskMemberModelClass* model = nullptr) {
    // Each call replaces the former form, so result() speaks only of the latest one.
    form = std::make_unique<TestCompMemberModelEditor>();
    form->setEditModeType(mode);
    form->setVeskMemberModel(model);
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
  }
  // Saves the current mark as Name in Group.
  void SaveAs(const QString& name, VeskMemberModelGroupClass* group) {
    // A new form is opened for each save, so a refused save leaves no typed name or result behind
    // for the next.
    Open(fem_Create);
    form->SelectGroup(group);
    form->ebModelName->setText(name);
    form->Ok();
  }
  // Lists the names group by group in collection order. Only top-level groups are visited, so a
  // model in a sub-group would not appear.
  QStringList ModelNames() const {
    QStringList names;
    // Groups and models are numbered from 1 up to and including the count.
    for (int g = 1; g <= collection->numberOfModelGroups(); ++g)
      for (int i = 1; i <= collection->GetModelGroup(g)->numberOfMemberModels(); ++i)
        names << collection->GetModelGroup(g)->GetMemberModel(i)->name();
    return names;
  }
  // An ASSERT needs a function that returns void, and a failure here leaves only this helper, not
  // the calling test.
  void WritePicture(const QString& path) const {
    // Saving an image makes no folders, so missing parents are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path, "BMP"));
  }

  // These pointers own nothing and hold only while the collection keeps its objects; the cancel of
  // the group editor in the last test replaces them.
  VeskMemberModelGroupClass* lintels = nullptr;
  VeskMemberModelGroupClass* rafters = nullptr;
  VeskMemberClass* mark = nullptr;
  std::unique_ptr<TestCompMemberModelEditor> form;
};

TEST_F(MemberModelEditorTest, SavingAMarkWritesItsModelFileAndTheCollectionOfTheCountry) {
  SaveAs(QStringLiteral("Beam 1"), lintels);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  const QString australia = dataBase.path() + QStringLiteral("/VeskCompDefaultModels/Australia/");
  // The whole folder is compared, so a stray or left-over file would fail the test as well as a
  // missing one.
  EXPECT_EQ(FilesIn(australia), QStringList({"Beam 1.3NBM", "VeskCompCommonModelData.3dta"}));
  ASSERT_EQ(lintels->numberOfMemberModels(), 1);
  EXPECT_EQ(lintels->GetMemberModel(1)->description(), QStringLiteral("Door head")) << "taken from the mark";
  EXPECT_TRUE(dynamic_cast<VeskCompMemberModelClass*>(lintels->GetMemberModel(1)));

  SetNewZealand();
  // With Australia's folder removed, only the next save could bring it back.
  QDir(australia).removeRecursively();
  SaveAs(QStringLiteral("Beam 2"), lintels);
  EXPECT_FALSE(QFileInfo::exists(australia)) << "a New Zealand job writes only its own folder";
  EXPECT_EQ(FilesIn(dataBase.path() + QStringLiteral("/VeskCompDefaultModels/NewZealand/")),
            QStringList({"Beam 2.3NBM", "VeskCompCommonModelDataNZ.3dta"}));
}

// The first two names hold the same two bad characters in opposite order, so the message must go
// by position in the name: '?' for "A?B/C", '/' for "A/B?C". Two dots have no single character to
// blame, so that message ends after its first line.
TEST_F(MemberModelEditorTest, ANameAFileCannotHoldIsRefusedNamingItsFirstBadCharacter) {
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"A?B/C", "'A?B/C' is not valid model name.\nIt contain invalid character '?'."},
      {"A/B?C", "'A/B?C' is not valid model name.\nIt contain invalid character '/'."},
      {"..", "'..' is not valid model name."},
      {"  ", "No name has been entered"},
  };
  for (const Case& c : cases) {
    // The list of dialogs is compared as a whole, so messages of the case before must go first.
    VeskHeadlessMessages().clear();
    SaveAs(QLatin1String(c.name), lintels);
    EXPECT_NE(form->result(), QDialog::Accepted) << c.name;
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QLatin1String(c.message)}) << c.name;
  }
  EXPECT_EQ(ModelNames(), QStringList());
  // Refusal comes before any file step: not even the folder has been made.
  EXPECT_FALSE(QFileInfo::exists(Folder()));
}

TEST_F(MemberModelEditorTest, OverwritingAModelOfAnotherCaseLeavesOneEntryAndOneFile) {
  // The first model goes to Rafters and the second to Lintels, so the search for an existing name
  // must cover all groups and ignore case.
  SaveAs(QStringLiteral("BEAM 1"), rafters);
  ASSERT_EQ(FilesIn(Folder()), QStringList({"BEAM 1.3NBM", "VeskCompCommonModelData.3dta"}));
  VeskHeadlessMessages().clear();
  // The answer is queued before the save, because the question is asked and answered inside Ok.
  VeskHeadlessMessages().queueAnswer(false);
  SaveAs(QStringLiteral("Beam 1"), lintels);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{"The name 'Beam 1' already exists.\nDo you wish to overwrite existing model?"});
  EXPECT_NE(form->result(), QDialog::Accepted) << "No keeps the dialog open";
  EXPECT_EQ(ModelNames(), QStringList({"BEAM 1"}));

  VeskHeadlessMessages().queueAnswer(true);
  SaveAs(QStringLiteral("Beam 1"), lintels);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  // Overwriting takes the old entry out of Rafters and leaves the new spelling in Lintels, so the
  // two groups together hold one model.
  EXPECT_EQ(ModelNames(), QStringList({"Beam 1"}));
  EXPECT_EQ(lintels->numberOfMemberModels(), 1);
  EXPECT_EQ(FilesIn(Folder()), QStringList({"Beam 1.3NBM", "VeskCompCommonModelData.3dta"}))
      << "the replaced model's own file goes";
}

TEST_F(MemberModelEditorTest, AModelFileThatCannotBeWrittenAddsNoEntry) {
  // A plain file where the module's folder should be: the folder cannot be made.
  TouchFile(dataBase.path() + QStringLiteral("/VeskCompDefaultModels"));
  VeskHeadlessMessages().clear();
  SaveAs(QStringLiteral("Beam 1"), lintels);
  EXPECT_NE(form->result(), QDialog::Accepted);
  EXPECT_EQ(ModelNames(), QStringList());
  // The size is asserted before first() is called, since an empty list has no first entry.
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().first().startsWith(QStringLiteral("Cannot create Directory: ")));
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().first().contains(QStringLiteral("Australia")));
}

// A module editor that writes no model file of its own (the shared base's
// step): saving a new model is refused and no entry names a missing file.
class NoFileModelEditor : public TestCompMemberModelEditor {
 protected:
  // The qualified call goes straight to the shared base and passes over the step of the module's
  // editor in between.
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override {
    return TFormVeskMemberModelEditor::SaveMemberAsModelFile(name, problem);
  }
};

TEST_F(MemberModelEditorTest, WithoutAModuleFileWriterANewModelIsRefusedNotReportedSaved) {
  // Repeats the steps of Open and SaveAs by hand, since those build the ordinary test editor.
  auto noFile = std::make_unique<NoFileModelEditor>();
  noFile->setEditModeType(fem_Create);
  noFile->InitialiseData(nullptr, jobModel.get(), settings.get());
  noFile->SelectGroup(lintels);
  noFile->ebModelName->setText(QStringLiteral("Beam 1"));
  VeskHeadlessMessages().clear();
  noFile->Ok();
  EXPECT_NE(noFile->result(), QDialog::Accepted);
  // The entry may be added only after the file step has succeeded, or the list would name a model
  // without a file.
  EXPECT_EQ(ModelNames(), QStringList());
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().first().contains(QStringLiteral("was not saved")));
}

TEST_F(MemberModelEditorTest, RenamingMovesTheModelFileAndPictureOnAnyChangeOfTheName) {
  SaveAs(QStringLiteral("L1"), lintels);
  VeskMemberModelClass* model = lintels->GetMemberModel(1);
  // Saving the mark leaves no picture in the folder, so one is placed there under the model's name
  // and the model is pointed to it.
  WritePicture(Folder() + QStringLiteral("L1.bmp"));
  model->setMemberBitmap(Folder() + QStringLiteral("L1.bmp"));

  Open(fem_Edit, model);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Edit default model"));
  EXPECT_EQ(form->selectedGroup(), lintels);
  // Checked before the rename, as the picture is expected to follow the name with this box ticked.
  ASSERT_TRUE(form->chbSaveBitmapToDatabaseDir->isChecked());
  form->ebModelName->setText(QStringLiteral("L2"));
  form->Ok();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(FilesIn(Folder()), QStringList({"L2.3NBM", "L2.bmp", "VeskCompCommonModelData.3dta"}));
  // The path stored in the model must follow the file, or the model would point to the L1.bmp that
  // is gone.
  EXPECT_EQ(model->memberBitmap(), Folder() + QStringLiteral("L2.bmp"));

  Open(fem_Edit, model);
  // In a folder that tells case apart, L2 and l2 are two names; a comparison ignoring case would
  // see no change and leave the files under the old one.
  form->ebModelName->setText(QStringLiteral("l2"));
  form->Ok();
  EXPECT_EQ(model->name(), QStringLiteral("l2"));
  // The expected order follows character codes, in which capital V comes before small l.
  EXPECT_EQ(FilesIn(Folder()), QStringList({"VeskCompCommonModelData.3dta", "l2.3NBM", "l2.bmp"}))
      << "a change of case only renames the files too";
}

TEST_F(MemberModelEditorTest, AFailedRenameKeepsTheOldName) {
  SaveAs(QStringLiteral("L1"), lintels);
  // The collection has no L2, so no question about overwriting is asked and the clash shows up
  // only at the file step.
  TouchFile(Folder() + QStringLiteral("L2.3NBM"));  // left by another program
  VeskMemberModelClass* model = lintels->GetMemberModel(1);
  Open(fem_Edit, model);
  VeskHeadlessMessages().clear();
  form->ebModelName->setText(QStringLiteral("L2"));
  form->Ok();
  EXPECT_NE(form->result(), QDialog::Accepted);
  // The file has to move before the entry changes: with the order reversed, the model would be
  // called L2 while its data still lay in L1.3NBM.
  EXPECT_EQ(model->name(), QStringLiteral("L1"));
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().first().contains(QStringLiteral("L1.3NBM")));
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().first().contains(QStringLiteral("already exists")));
}

TEST_F(MemberModelEditorTest, MovingToAnotherGroupKeepsTheModelsOwnData) {
  // A static_cast checks nothing, so this relies on AddModel making models of the module's own
  // class.
  auto* model = static_cast<VeskCompMemberModelClass*>(AddModel(lintels, QStringLiteral("L2"), QStringLiteral("Lintel")));
  model->setNumberOfSpans(2);
  // Only the left side is set, so swapped sides would show in the two checks at the end.
  model->setIsCantileverLeft(true);
  model->setMemberBitmapOrg(QStringLiteral("door"));
  Open(fem_Edit, model);
  form->SelectGroup(rafters);
  form->Ok();
  ASSERT_EQ(rafters->numberOfMemberModels(), 1);
  EXPECT_EQ(lintels->numberOfMemberModels(), 0);
  // The same object must turn up in the other group, not a copy, so pointers to it stay good and
  // its module data needs no copying.
  EXPECT_EQ(rafters->GetMemberModel(1), model) << "the model itself moves";
  // The parent has to change along with the lists, or the model would still lead back to Lintels.
  EXPECT_EQ(model->parent(), rafters);
  EXPECT_EQ(model->numberOfSpans(), 2);
  EXPECT_TRUE(model->isCantileverLeft());
  EXPECT_FALSE(model->isCantileverRight());
  EXPECT_EQ(model->memberBitmapOrg(), QStringLiteral("door"));
}

TEST_F(MemberModelEditorTest, OkNeedsAGroupAndSpellCheckAModelBeingEdited) {
  Open(fem_Create);
  EXPECT_TRUE(form->btnOK->isEnabled());
  EXPECT_FALSE(form->btnSpellCheck->isEnabled()) << "create mode";
  // A group is already chosen when the form opens, so the test has to take it away to see OK
  // disabled.
  form->SelectGroup(nullptr);
  EXPECT_FALSE(form->btnOK->isEnabled());
  form->ebModelName->setText(QStringLiteral("Beam 1"));
  // Ok is called directly, past the disabled button, so it has to refuse a missing group itself.
  form->Ok();
  EXPECT_EQ(ModelNames(), QStringList());
  Open(fem_Edit, AddModel(lintels, QStringLiteral("L1")));
  EXPECT_TRUE(form->btnSpellCheck->isEnabled());
}

TEST_F(MemberModelEditorTest, UntickedPictureLeavesTheFolderAndTheOldPictureGoes) {
  SaveAs(QStringLiteral("L1"), lintels);
  VeskMemberModelClass* model = lintels->GetMemberModel(1);
  WritePicture(Folder() + QStringLiteral("L1.bmp"));
  model->setMemberBitmap(Folder() + QStringLiteral("L1.bmp"));
  QTemporaryDir elsewhere;
  const QString picked = elsewhere.filePath(QStringLiteral("door.bmp"));
  WritePicture(picked);
  Open(fem_Edit, model);
  // Unticked, the box means the model keeps the picked path itself and no copy is put in the
  // folder.
  form->chbSaveBitmapToDatabaseDir->setChecked(false);
  form->PickPicture(picked);
  form->Ok();
  EXPECT_EQ(model->memberBitmap(), picked);
  // L1.bmp was the model's own picture in the folder and nothing refers to it after the change, so
  // it goes.
  EXPECT_EQ(FilesIn(Folder()), QStringList({"L1.3NBM", "VeskCompCommonModelData.3dta"}));

  // The model's picture now lies elsewhere: a picture of its name in the
  // folder is another model's and stays, whatever the model does next.
  WritePicture(Folder() + QStringLiteral("door.bmp"));
  const QString other = elsewhere.filePath(QStringLiteral("window.bmp"));
  WritePicture(other);
  Open(fem_Edit, model);
  form->chbSaveBitmapToDatabaseDir->setChecked(false);
  // The old picture is door.bmp in the other folder, and the default folder holds a door.bmp too.
  // Deciding by file name alone would delete the wrong one; the full path tells them apart.
  form->PickPicture(other);
  form->Ok();
  Open(fem_Edit, model);
  form->ebModelName->setText(QStringLiteral("L3"));
  form->Ok();
  // After the rename the folder has no L3.bmp and no window.bmp: only the model file took the new
  // name.
  EXPECT_EQ(FilesIn(Folder()), QStringList({"L3.3NBM", "VeskCompCommonModelData.3dta", "door.bmp"}));
  EXPECT_TRUE(QFileInfo::exists(picked)) << "the user's own files are never moved or deleted";
}

}  // namespace

namespace {

TEST_F(MemberModelEditorTest, AfterTheGroupEditorsCancelTheEditedModelIsFoundAgainByName) {
  VeskMemberModelClass* model = AddModel(lintels, QStringLiteral("L1"), QStringLiteral("Lintel"));
  Open(fem_Edit, model);
  bool told = false;
  form->onModelGroupsCancel = [&] { told = true; };
  // The group editor adds a group and is cancelled: the collection is read
  // back from its snapshot, as new objects.
  QTimer::singleShot(0, [] {
    // The timer is set before the group editor opens, and its event loop then runs this code.
    // Opening blocks the test, so a plain call placed after it would come too late.
    auto* groups = qobject_cast<TFormVeskMemberModelGroupEditor*>(QApplication::activeModalWidget());
    ASSERT_TRUE(groups);
    groups->AddOnSameLevel();
    // Rejecting ends the dialog and lets the blocked call below return.
    groups->reject();
  });
  // Returns only after the group editor has closed, so the checks below see the collection already
  // read back.
  form->btnModelGroupClick();
  EXPECT_TRUE(told);
  // The group added in the dialog is gone: two were there at the start, and two are left.
  ASSERT_EQ(collection->numberOfModelGroups(), 2);
  // From here on model, lintels and rafters are not used, since they point to objects from before
  // the collection was read back.
  VeskMemberModelClass* found = collection->GetMemberModelByName(QStringLiteral("L1"));
  ASSERT_TRUE(found);
  EXPECT_EQ(form->veskMemberModel(), found);
  EXPECT_EQ(form->selectedGroup(), collection->GetModelGroup(1)) << "the model's group again";
  form->ebModelDescription->setText(QStringLiteral("Door head"));
  form->Ok();
  // The edit must land in the object now in the collection; a form still holding the old one would
  // write to a model that is no longer listed.
  EXPECT_EQ(found->description(), QStringLiteral("Door head"));
}

}  // namespace
