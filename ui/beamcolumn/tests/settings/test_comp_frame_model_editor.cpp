// The frame model editor on the beam/column model with the readers' own
// fixtures: rows, names, files kept only when read, deletion of a model in
// use, Cancel, "Save at" and the conversion of a mark to a frame mark.
#include <QApplication>
#include <QFile>

#include "CompFrameModelRules.h"
#include "CompSettingsTestSupport.h"
#include "FrameModelScene.h"
#include "ModalCloser.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskCompInputEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_settings_test;

// Each test gets an existing project folder that the settings know as the place of the last file.
// The two file choosers of the form are replaced by functions that return what the test has put in
// chosen and saveAs, and that record what the form asked for.
class CompFrameModelEditorTest : public CompSettingsFixture {
 protected:
  void SetUp() override {
    CompSettingsFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
    project = root.path() + QStringLiteral("/project/");
    // The folder is made before the settings are told about it, so that "Save at" has an existing
    // target.
    QDir().mkpath(project);
    Settings()->lastFileDataList.SetLastFileData(Settings(), project, QStringLiteral("Job"), 10);
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    CompSettingsFixture::TearDown();
  }
  std::unique_ptr<TFormVeskCompFrameModelEditor> Open() {
    auto form = std::make_unique<TFormVeskCompFrameModelEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    // The function reads the member when it is called, not when it is set. A test can therefore
    // change chosen between two calls on the same open form.
    form->chooseOpenFile = [this](const QString& filter, const QString&) {
      filters << filter;
      return chosen;
    };
    form->chooseSaveFile = [this](const QString&, const QString& start) {
      saveStart = start;
      return saveAs;
    };
    // Cleared last, so the log holds only what happens after the form is open.
    VeskHeadlessMessages().clear();
    return form;
  }
  // Writes the frame models in the form used for undo. Equal bytes mean equal saved content, even
  // where Cancel or Undo has replaced the objects themselves.
  QByteArray FrameBytes() const {
    VeskMemoryStream stream;
    model->SaveItUndoRedoFrameModels(stream);
    return stream.data();
  }
  // With bytes at -1 the whole file is copied; 200 keeps its first 200 bytes, which gives a file
  // broken off in the middle. A file already at the target is overwritten. The checks are EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  QString Copy(const QString& from, const QString& to, qint64 bytes = -1) const {
    QFile in(from);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray data = in.readAll();
    if (bytes >= 0) data.truncate(bytes);
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile out(to);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
    return to;
  }

  // Ends in a slash and is written in small letters; the test on letter case sets a "Project"
  // beside it.
  QString project;
  QString chosen;
  QString saveAs;
  // The name the form proposed when it last asked where to save.
  QString saveStart;
  QStringList filters;
};

TEST_F(CompFrameModelEditorTest, RowsAndNamesOfNewModels) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Frame model editor");
  EXPECT_EQ(form->StringGrid->rowCount(), 1) << "one empty row without models";
  EXPECT_EQ(form->StringGrid->item(0, 1)->text(), "");
  EXPECT_FALSE(form->btnOK->isEnabled());
  EXPECT_FALSE(form->btnDelete->isEnabled());
  form->btnAdd->click();
  form->btnAdd->click();
  ASSERT_EQ(model->numberOfFrameModels(), 2);
  // Rows are counted from 0 and models from 1, so row 0 shows GetFrameModel(1). The tests below
  // cross between the two counts all the time.
  EXPECT_EQ(model->GetFrameModel(1)->name(), "MultiFrame model 1");
  EXPECT_EQ(model->GetFrameModel(2)->name(), "MultiFrame model 2");
  EXPECT_EQ(form->StringGrid->rowCount(), 2);
  EXPECT_EQ(form->StringGrid->currentRow(), 1) << "the new row is selected";
  EXPECT_TRUE(form->btnOK->isEnabled());

  // The kind of new models follows the clicked radio button only.
  form->rbSpaceGass->click();
  form->btnAdd->click();
  EXPECT_EQ(model->GetFrameModel(3)->modelType(), fmt_SpaceGass);
  // New names are numbered within their kind: this is the third model, but the first of SpaceGass.
  EXPECT_EQ(model->GetFrameModel(3)->name(), "SpaceGass model 1");
  form->SelectRow(0);
  EXPECT_TRUE(form->rbMultiFrame->isChecked()) << "the buttons show the selected model";
  // Selecting row 0 has just checked the MultiFrame button, yet the new model is again SpaceGass.
  // A selection changes what the buttons show, not the kind of the next model.
  form->btnAdd->click();
  EXPECT_EQ(model->GetFrameModel(4)->modelType(), fmt_SpaceGass);

  // The first name differs from "MultiFrame model 1" in letter case alone, so names are compared
  // without regard to case. The third is nothing but spaces and counts as empty.
  const struct {
    const char* typed;
    const char* message;
  } refusals[] = {
      {"multiframe model 1", "The frame model name 'multiframe model 1' already exists."},
      {"", "No frame model name has been entered."},
      {"   ", "No frame model name has been entered."},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.typed);
    VeskHeadlessMessages().clear();
    // Row 1 is the second model. A refused name has to leave both the model and the cell on the
    // old one.
    EXPECT_FALSE(form->RenameModel(1, QString::fromLatin1(r.typed)));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QString::fromLatin1(r.message)});
    EXPECT_EQ(model->GetFrameModel(2)->name(), "MultiFrame model 2");
    EXPECT_EQ(form->StringGrid->item(1, 1)->text(), "MultiFrame model 2") << "the old name comes back";
  }
  // Spaces around an accepted name are dropped, so the model is called "Portal".
  EXPECT_TRUE(form->RenameModel(1, QStringLiteral("  Portal  ")));
  EXPECT_EQ(model->GetFrameModel(2)->name(), "Portal");

  // Deleting every model leaves the one empty row without its buttons.
  while (model->numberOfFrameModels() > 0) form->btnDelete->click();
  EXPECT_EQ(form->StringGrid->rowCount(), 1);
  // Columns 2 and 3 carry the buttons of a model's row. The placeholder row has no model, so
  // neither of them may stay behind.
  EXPECT_EQ(form->StringGrid->cellWidget(0, 2), nullptr);
  EXPECT_EQ(form->StringGrid->cellWidget(0, 3), nullptr);
  EXPECT_FALSE(form->btnOK->isEnabled());
  form->reject();
}

TEST_F(CompFrameModelEditorTest, TheDialogHoldsTheDrawingsAndShowsTheSelectedModel) {
  // These start values are the opposite of what the open dialog needs, so taking them over and
  // giving them back both show as a change.
  Settings()->compSystemData()->compData.ShowFrameSolid = true;
  Settings()->systemData.LockDrawings = false;
  Settings()->systemData.ShowBackground = true;
  model->CreateAndAddFrameModel(fmt_MultiFrame);
  model->CreateAndAddFrameModel(fmt_SpaceGass);
  // Rejected has to come first. Cancel brings back the model deleted in the round, so the second
  // round again has two; after an OK there would be just one, and no second row to select.
  for (int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
    SCOPED_TRACE(result);
    // Cancel rebuilds the models: each round takes them afresh.
    VeskCompFrameModelClass* first = model->GetFrameModel(1);
    first->SetSelectedState(true);
    auto form = Open();
    // No OpenGL widget where none can be shown; the rest works.
    EXPECT_EQ(form->FrameOpenGLViewer, nullptr) << "offscreen";
    EXPECT_TRUE(Settings()->systemData.LockDrawings);
    EXPECT_FALSE(Settings()->compSystemData()->compData.ShowFrameSolid) << "frames as lines while open";
    EXPECT_FALSE(first->selected()) << "selections cleared";
    ASSERT_NE(form->scene(), nullptr);
    EXPECT_EQ(form->scene()->frameModel(), first);
    // Moves the scene from the first model to the second, which makes the second the one deleted
    // further down.
    form->SelectRow(1);
    EXPECT_EQ(form->scene()->frameModel(), model->GetFrameModel(2));

    // "Show Background" tells what a click does and flips the setting.
    EXPECT_EQ(form->ActionShowBackground->text(), "Hide Background");
    form->ActionShowBackground->trigger();
    EXPECT_FALSE(Settings()->systemData.ShowBackground);
    EXPECT_EQ(form->ActionShowBackground->text(), "Show Background");
    EXPECT_TRUE(form->tmBackground->isActive());
    EXPECT_EQ(form->tmBackground->interval(), 200);
    // The second trigger sets the background back on, so the next round starts with the same
    // setting and the same menu text.
    form->ActionShowBackground->trigger();
    EXPECT_TRUE(Settings()->systemData.ShowBackground);

    // Deleting the shown model leaves the scene on none, then the next one.
    form->btnDelete->click();
    // The selected row 1 was deleted, which leaves the first model as the one the scene can show.
    ASSERT_NE(form->scene(), nullptr);
    EXPECT_EQ(form->scene()->frameModel(), model->GetFrameModel(1));
    if (result == QDialog::Accepted)
      form->btnOK->click();
    else
      form->btnCancel->click();
    // The form object still exists here. The scene is gone and the settings are back because the
    // form was closed, not because it was destroyed.
    EXPECT_EQ(form->scene(), nullptr);
    EXPECT_FALSE(Settings()->systemData.LockDrawings) << "given back on close";
    EXPECT_TRUE(Settings()->compSystemData()->compData.ShowFrameSolid);
  }
  // An empty row shows nothing.
  while (model->numberOfFrameModels() > 0) model->RemoveFrameModel(model->GetFrameModel(1));
  auto form = Open();
  EXPECT_EQ(form->scene(), nullptr);
  // Destroys the form without reject() or OK, so the settings have to come back through the
  // destructor.
  form.reset();
  EXPECT_FALSE(Settings()->systemData.LockDrawings) << "a dialog destroyed unclosed gives them back too";
  EXPECT_TRUE(Settings()->compSystemData()->compData.ShowFrameSolid);
}

TEST_F(CompFrameModelEditorTest, AFileIsTheModelsSourceOnlyWhenItsReaderAcceptsIt) {
  auto form = Open();
  form->btnAdd->click();
  VeskCompFrameModelClass* fm = model->GetFrameModel(1);
  chosen = FrameFixture("frame_multi.txt");
  form->ChooseFile(0);
  // The filter follows the kind of the model, which is MultiFrame because no other button was
  // clicked.
  EXPECT_EQ(filters.value(0), "Multi Frame text file (*.TXT *.txt)");
  EXPECT_EQ(fm->sourceFile(), chosen);
  ASSERT_GT(fm->numberOfMemberSpans(), 0) << "the fixture loads";
  // The cell shows the bare file name; the full path is found in the tooltip.
  EXPECT_EQ(form->StringGrid->item(0, 2)->text(), "frame_multi.txt");
  EXPECT_EQ(form->sbFile->toolTip(), QDir::toNativeSeparators(chosen));
  KeepScreenshot(*form, QStringLiteral("frame_models"));
  const int spans = fm->numberOfMemberSpans();
  // The model's saved bytes are kept, to be compared after the refused file. This catches a reader
  // that changes part of the model before it gives up.
  VeskMemoryStream before;
  fm->SaveIt(before);

  // The same file cut short: refused, the model keeps its file and data.
  chosen = Copy(FrameFixture("frame_multi.txt"), root.path() + QStringLiteral("/cut/frame_multi.txt"), 200);
  // The file now chosen has the same name but ends after 200 bytes. Because the names are equal,
  // the cell below could not tell the two apart; sourceFile() and the tooltip with the full path
  // do.
  form->ChooseFile(0);
  EXPECT_FALSE(VeskHeadlessMessages().records().isEmpty()) << "the reader tells why";
  EXPECT_EQ(fm->sourceFile(), FrameFixture("frame_multi.txt"));
  EXPECT_EQ(fm->numberOfMemberSpans(), spans);
  VeskMemoryStream after;
  fm->SaveIt(after);
  EXPECT_EQ(after.data(), before.data());
  EXPECT_EQ(form->StringGrid->item(0, 2)->text(), "frame_multi.txt");
  EXPECT_EQ(form->sbFile->toolTip(), QDir::toNativeSeparators(FrameFixture("frame_multi.txt")));
  form->reject();
}

TEST_F(CompFrameModelEditorTest, AModelInUseStaysAndCancelPutsTheModelsBack) {
  VeskCompFrameModelClass* used = model->CreateAndAddFrameModel(fmt_MultiFrame);
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  // The link from this mark is what makes the model one in use.
  frame->setFrameModel(used);
  const QByteArray before = FrameBytes();
  {
    auto form = Open();
    form->SelectRow(0);
    form->btnDelete->click();
    EXPECT_EQ(VeskHeadlessMessages().dialogs(),
              QStringList{"The selected frame model is used by some frame members and can not be deleted."});
    EXPECT_EQ(model->numberOfFrameModels(), 1);
    // Gives Cancel something to take back: two models are added and the last of them, selected and
    // unused, is deleted, so two of three remain.
    form->btnAdd->click();
    form->btnAdd->click();
    form->btnDelete->click();
    EXPECT_EQ(model->numberOfFrameModels(), 2);
    form->reject();
  }
  EXPECT_EQ(FrameBytes(), before);
  ASSERT_EQ(model->numberOfFrameModels(), 1);
  // Cancel has rebuilt the models, so the pointer in used no longer counts. The mark must point at
  // the new object in the old place.
  EXPECT_EQ(Mark(QStringLiteral("F1"))->frameModel(), model->GetFrameModel(1)) << "the frame mark finds its model";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  // OK leaves one step that takes the models back.
  {
    auto form = Open();
    form->btnAdd->click();
    form->btnOK->click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
  }
  ASSERT_EQ(model->numberOfFrameModels(), 2);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(FrameBytes(), before);
}

// Cancel puts back new model objects: the current model is the one at the
// place it had, whatever rows were picked and added meanwhile.
TEST_F(CompFrameModelEditorTest, CancelGivesTheCurrentFrameModelBackByItsPlace) {
  // Models are counted from 1 here, and place 0 stands for no current model at all.
  model->CreateAndAddFrameModel(fmt_MultiFrame);
  model->CreateAndAddFrameModel(fmt_SpaceGass);
  for (int place : {2, 1, 0}) {
    SCOPED_TRACE(place);
    model->setCurrentFrameModel(model->GetFrameModel(place));
    {
      auto form = Open();
      form->btnAdd->click();
      // The row picked is always another model than the current one: place 1 is row 0, so row 1 is
      // taken, and places 2 and 0 take row 0. Without that, Cancel would have nothing to put
      // right.
      form->SelectRow(place == 1 ? 1 : 0);
      form->reject();
    }
    ASSERT_EQ(model->numberOfFrameModels(), 2);
    // The object and the number are both checked, since a pointer to a model of before the Cancel
    // could still report a plausible place.
    EXPECT_EQ(model->currentFrameModel(), model->GetFrameModel(place));
    EXPECT_EQ(model->currentFrameModelPlace(), place);
  }
}

// The OK's one step: Undo gives the models back with the current one the
// model had before the dialog, Redo the one picked in it; none stays none.
TEST_F(CompFrameModelEditorTest, UndoAndRedoOfItsStepGiveTheCurrentFrameModelBack) {
  model->CreateAndAddFrameModel(fmt_MultiFrame);
  model->CreateAndAddFrameModel(fmt_SpaceGass);
  // In the first case the added model stays selected: the current place goes from 2 to 3, and Undo
  // brings 2 back. In the second, row 1 is place 2, and Undo gives 1. In the third, none becomes
  // place 1, and Undo gives none again.
  const struct {
    int before;  // the model's current place on opening
    int picked;  // the row picked before OK (-1: the new one added)
  } rows[] = {{2, -1}, {1, 1}, {0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.before);
    // Each round starts with no steps and with the first two models, since the Redo of the round
    // before left three.
    VeskModuleUndoController().Clear();
    while (model->numberOfFrameModels() > 2) model->RemoveFrameModel(model->GetFrameModel(3));
    model->setCurrentFrameModel(model->GetFrameModel(r.before));
    const int undo = VeskModuleUndoController().undoCount();
    {
      auto form = Open();
      form->btnAdd->click();
      if (r.picked >= 0) form->SelectRow(r.picked);
      form->btnOK->click();
      ASSERT_EQ(form->result(), QDialog::Accepted);
    }
    ASSERT_EQ(model->numberOfFrameModels(), 3);
    const int after = model->currentFrameModelPlace();
    // A picked row r is place r + 1. Without a pick it is the third model, which the form selected
    // when it was added.
    EXPECT_EQ(after, r.picked >= 0 ? r.picked + 1 : 3);
    ASSERT_EQ(VeskModuleUndoController().undoCount(), undo + 1);
    VeskModuleUndoController().Undo(road->model());
    ASSERT_EQ(model->numberOfFrameModels(), 2);
    EXPECT_EQ(model->currentFrameModelPlace(), r.before) << "Undo";
    EXPECT_EQ(model->currentFrameModel(), model->GetFrameModel(r.before));
    VeskModuleUndoController().Redo(road->model());
    ASSERT_EQ(model->numberOfFrameModels(), 3);
    EXPECT_EQ(model->currentFrameModelPlace(), after) << "Redo";
    EXPECT_EQ(model->currentFrameModel(), model->GetFrameModel(after));
  }
}
TEST_F(CompFrameModelEditorTest, SaveAtCopiesIntoTheProjectFolderAndAsksBeforeReplacing) {
  // The source lies outside the project folder, so there is something for "Save at" to copy.
  const QString source = Copy(FrameFixture("frame_multi.txt"), root.path() + QStringLiteral("/elsewhere/frame_multi.txt"));
  auto form = Open();
  form->btnAdd->click();
  VeskCompFrameModelClass* fm = model->GetFrameModel(1);
  EXPECT_FALSE(form->btnSaveAt->isEnabled()) << "no file";
  chosen = source;
  form->ChooseFile(0);
  ASSERT_EQ(fm->sourceFile(), source);
  EXPECT_TRUE(form->btnSaveAt->isEnabled());

  // None there: copied, the model points at the copy, which lies in the
  // project folder and so has nothing more to save.
  form->btnSaveAt->click();
  EXPECT_EQ(fm->sourceFile(), QDir(project).filePath(QStringLiteral("frame_multi.txt")));
  EXPECT_TRUE(QFileInfo(fm->sourceFile()).isFile());
  EXPECT_FALSE(form->btnSaveAt->isEnabled());
  EXPECT_EQ(SaveAtChoiceOf(fm->sourceFile(), project), CompSaveAtChoice::Disabled);

  // One of the same name and size: asked, No keeps the model on its file.
  fm->setSourceFile(source);
  // The source was changed behind the form's back. Selecting the row again brings the button up to
  // date, which was disabled after the copy.
  form->SelectRow(0);
  ASSERT_EQ(SaveAtChoiceOf(source, project), CompSaveAtChoice::AskReplace);
  VeskHeadlessMessages().clear();
  // The answer has to be queued before the click, because the question is asked and answered
  // within it.
  VeskHeadlessMessages().queueAnswer(false);
  form->btnSaveAt->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{"File with same name already exists on project directory.\r\nDo you wish to replace it?"});
  EXPECT_EQ(fm->sourceFile(), source);
  VeskHeadlessMessages().queueAnswer(true);
  form->btnSaveAt->click();
  EXPECT_EQ(fm->sourceFile(), QDir(project).filePath(QStringLiteral("frame_multi.txt")));

  // Another size: asked, then saved under the name the user gives.
  fm->setSourceFile(source);
  // Overwrites the copy in the project with its first 100 bytes. The same name with another size
  // is what turns the choice from replacing into asking for another name.
  Copy(FrameFixture("frame_multi.txt"), QDir(project).filePath(QStringLiteral("frame_multi.txt")), 100);
  ASSERT_EQ(SaveAtChoiceOf(source, project), CompSaveAtChoice::AskOtherName);
  saveAs = QDir(project).filePath(QStringLiteral("frame_multi_2.txt"));
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);
  form->SelectRow(0);
  form->btnSaveAt->click();
  // The chooser starts from the name already taken in the project folder; the test answers with a
  // different one.
  EXPECT_EQ(saveStart, QDir(project).filePath(QStringLiteral("frame_multi.txt")));
  EXPECT_EQ(fm->sourceFile(), saveAs);
  EXPECT_EQ(QFileInfo(saveAs).size(), QFileInfo(source).size());
  EXPECT_EQ(QFileInfo(QDir(project).filePath(QStringLiteral("frame_multi.txt"))).size(), 100) << "left as it was";
  form->reject();
}

TEST_F(CompFrameModelEditorTest, SaveAtTellsFoldersApartByLetterCase) {
  // "Project" and "project" are two folders where the file system tells letter case apart, and the
  // test counts on that.
  const QString upper = root.path() + QStringLiteral("/Project/");
  QDir().mkpath(upper);
  const QString file = Copy(FrameFixture("frame_multi.txt"), upper + QStringLiteral("frame_multi.txt"));
  EXPECT_EQ(SaveAtChoiceOf(file, upper), CompSaveAtChoice::Disabled);
  EXPECT_EQ(SaveAtChoiceOf(file, project), CompSaveAtChoice::Copy) << "\"project\" is another folder here";
  QString problem;
  // Source and target are the same file, so the copy is refused. The message names the file
  // without its folder.
  EXPECT_FALSE(CopyFrameModelFile(file, file, problem)) << "never onto itself";
  EXPECT_EQ(problem, "Can not copy File: frame_multi.txt");

  // A copy that fails leaves the file already at the target as it was; one
  // that succeeds replaces it whole.
  const QString kept = Copy(FrameFixture("frame_multi.txt"), project + QStringLiteral("frame_multi.txt"), 100);
  problem.clear();
  // A folder as the source makes the copy fail while a target already exists. The target must keep
  // its 100 bytes, so it may not be emptied before the source is known to be readable.
  EXPECT_FALSE(CopyFrameModelFile(root.path() + QStringLiteral("/Project"), kept, problem)) << "a folder is no file";
  EXPECT_EQ(problem, "Can not copy File: Project");
  EXPECT_EQ(QFileInfo(kept).size(), 100);
  EXPECT_TRUE(CopyFrameModelFile(file, kept, problem));
  EXPECT_EQ(QFileInfo(kept).size(), QFileInfo(file).size());
  // One file in the folder after a failed and a successful copy shows that neither left a helper
  // file behind.
  EXPECT_EQ(QDir(project).entryList(QDir::Files), QStringList{"frame_multi.txt"}) << "nothing left aside";
}

TEST_F(CompFrameModelEditorTest, ToCompFrameMarkTakesTheChosenModelAndCancelChangesNothing) {
  RegisterCompFrameModelEditor();
  VeskCompMemberClass* b3 = Add(QStringLiteral("B3"));
  model->setCurrentMember(b3);
  TFrameVeskCompInputEditor& editor = Editor();
  // A model is added before Cancel, so the test also shows that it goes away again and that the
  // mark does not take it.
  WhenDialogAppears<TFormVeskCompFrameModelEditor>([](TFormVeskCompFrameModelEditor* form) {
    form->btnAdd->click();
    form->btnCancel->click();
  });
  editor.ConvertCurrentMemberTo(mt_CompFrame);
  // Cancel only asks for a redraw.
  EXPECT_EQ(model->numberOfFrameModels(), 0);
  EXPECT_EQ(b3->memberType(), mt_Comp);
  EXPECT_EQ(b3->compData.BM_lengthXAxis.ToString(), "4000");
  EXPECT_EQ(b3->numberOfMemberSpans(), 1);
  EXPECT_EQ(b3->frameModel(), nullptr);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  // The added model is the selected row when OK is clicked, so it is the one the mark receives.
  WhenDialogAppears<TFormVeskCompFrameModelEditor>([](TFormVeskCompFrameModelEditor* form) {
    form->btnAdd->click();
    form->btnOK->click();
  });
  editor.ConvertCurrentMemberTo(mt_CompFrame);
  // Looked up by name again, so the checks do not depend on the conversion keeping the object.
  VeskCompMemberClass* converted = Mark(QStringLiteral("B3"));
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->memberType(), mt_CompFrame);
  ASSERT_EQ(model->numberOfFrameModels(), 1);
  EXPECT_EQ(converted->frameModel(), model->GetFrameModel(1));
  // The editor was registered for the whole program at the start of the test; empty entries take
  // its place for the tests that follow.
  RegisterCompDialog(VeskCompDialogSet::FrameModelEditor, {});
  RegisterCompDialog(VeskCompDialogSet::FrameModels, {});
}

// "To comp frame mark" makes B3 a frame mark after the editor's OK left
// its step, and leaves a step of its own: the first Undo gives B3 back as
// the beam it was, the second the models; Redo and Redo again make it a
// frame mark on the model of its name, wherever that model stands.
TEST_F(CompFrameModelEditorTest, AMarkMadeAFrameMarkAfterTheStepKeepsTheModelOfItsName) {
  RegisterCompFrameModelEditor();
  model->CreateAndAddFrameModel(fmt_MultiFrame);
  // Row 0 is the model that existed before the editor was opened, row 1 the one added in it. The
  // second case matters most: Undo takes that model away, and the mark has to find it again after
  // Redo.
  const struct {
    int picked;  // the row chosen before OK, after a model was added
    const char* redone;
  } rows[] = {{0, "MultiFrame model 1"}, {1, "MultiFrame model 2"}};
  // B3's kind and model and the number of models after each of the steps.
  const auto seen = [this](const VeskCompMemberClass* b3) {
    const VeskObjectClass* on = b3->frameModel();
    // The arg() call with two texts fills %1 and %2 at once, which leaves %3 for the number. A
    // result reads "frame on MultiFrame model 2 of 2" or "beam on none of 1".
    return QStringLiteral("%1 on %2 of %3")
        .arg(b3->memberType() == mt_CompFrame ? QStringLiteral("frame") : QStringLiteral("beam"),
             on ? on->name() : QStringLiteral("none"))
        .arg(model->numberOfFrameModels())
        .toStdString();
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.picked);
    // Steps and added models of the round before are dropped, so both rounds start with one model
    // and an undo count of 0.
    VeskModuleUndoController().Clear();
    while (model->numberOfFrameModels() > 1) model->RemoveFrameModel(model->GetFrameModel(2));
    VeskCompMemberClass* b3 = Add(QStringLiteral("B3"));
    model->setCurrentMember(b3);
    WhenDialogAppears<TFormVeskCompFrameModelEditor>([&r](TFormVeskCompFrameModelEditor* form) {
      form->btnAdd->click();
      form->SelectRow(r.picked);
      form->btnOK->click();
    });
    Editor().ConvertCurrentMemberTo(mt_CompFrame);
    ASSERT_EQ(b3->memberType(), mt_CompFrame);
    // The picked row is counted from 0 and the models from 1, hence the + 1.
    ASSERT_EQ(b3->frameModel(), model->GetFrameModel(r.picked + 1));
    ASSERT_EQ(VeskModuleUndoController().undoCount(), 2) << "the editor's OK and the conversion";
    const std::string frame = std::string("frame on ") + r.redone + " of 2";
    // The first Undo takes back the conversion and the second the added model, down to one. Two
    // Redos bring back the model and then the frame mark. The last pair goes over the conversion
    // once more, to show that a redone step can be undone and redone again.
    const struct {
      bool undo;
      std::string want;
    } steps[] = {{true, "beam on none of 2"}, {true, "beam on none of 1"}, {false, "beam on none of 2"},
                 {false, frame},              {true, "beam on none of 2"}, {false, frame}};
    for (const auto& step : steps) {
      if (step.undo)
        VeskModuleUndoController().Undo(road->model());
      else
        VeskModuleUndoController().Redo(road->model());
      // Undo and Redo fill the existing mark instead of making a new one, so b3 can be used
      // through the whole list of steps.
      ASSERT_EQ(Mark(QStringLiteral("B3")), b3) << "read back in place";
      EXPECT_EQ(seen(b3), step.want) << (step.undo ? "Undo" : "Redo");
      // The mark also keeps the number of its model. It has to agree with the place of the model
      // that was found by name.
      if (const VeskObjectClass* on = b3->frameModel()) EXPECT_EQ(b3->frameModelIndex(), on->number());
    }
    // Makes room for the next round, which adds a mark of the same name.
    model->RemoveMember(b3, false);
  }
  RegisterCompDialog(VeskCompDialogSet::FrameModelEditor, {});
  RegisterCompDialog(VeskCompDialogSet::FrameModels, {});
}

}  // namespace
