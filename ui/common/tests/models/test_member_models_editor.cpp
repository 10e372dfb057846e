// The default models dialog: select mode lets exactly one model be chosen,
// edit mode checks whole groups, and deleting takes effect in memory at
// once but reaches the library file and the model files only on OK; any
// other close brings the deleted models back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "CompModelEditorTestForm.h"
#include "VeskCompSystemData.h"
#include "VeskDefaultModelFiles.h"
#include "VeskDetailsPanel.h"
#include "VeskMemberDetailsViewer.h"
#include "VeskMemberModelGroupEditor.h"
#include "VeskMemberModelsEditor.h"
#include "VeskSystemCommonData.h"

namespace {

using model_forms_test::ModelFormsFixture;

// The beam/column folder and model files, and a one-mark model file for
// the details viewer named after the model.
class TestCompMemberModelsEditor : public TFormVeskMemberModelsEditor {
 public:
  using TFormVeskMemberModelsEditor::TFormVeskMemberModelsEditor;
  // Runs the OK action itself, so a test can accept the dialog without a click on btnOK.
  void Ok() { ActionOKExecute(); }

 protected:
  // DeleteRemovedModelFiles takes its folder from here. It has to be the folder where SetUp puts
  // the model files, or the file checks would look at the wrong place.
  QString GetDefaultModelFolder() override {
    return model_forms_test::CompFolderOf(veskModel(), veskSystemData());
  }
  // Turns each deleted name into a file of that folder, so B1 becomes B1.3NBM. The problem text is
  // not looked at: a deletion that failed shows only in the folder listing that the tests compare.
  void DeleteRemovedModelFiles() override {
    const VeskDefaultModelFiles files(GetDefaultModelFolder(), QStringLiteral(".3NBM"));
    QString problem;
    for (const QString& name : deleteList()) files.DeleteModelFile(name, problem);
  }
  std::unique_ptr<TFormVeskMemberModelEditor> CreateMemberModelEditor() override {
    return std::make_unique<model_forms_test::TestCompMemberModelEditor>(this);
  }
  // No file is read, so the model files on disk may hold anything. The one mark carries the
  // model's name: B1 gives "B1 mark", which the details viewer test looks for.
  std::unique_ptr<VeskCommonBaseModelClass> LoadModelFile(VeskMemberModelClass* model) override {
    auto file = NewBeamModel(nullptr);
    file->Add(model->name() + QStringLiteral(" mark"));
    return file;
  }
};

// Builds the tree the tests count on: Beams holds B1 and the subgroup Steel with S1, and Posts
// holds P1. Every model also has a file, so a test can see which files go and which stay.
class MemberModelsEditorTest : public ModelFormsFixture {
 protected:
  void SetUp() override {
    ModelFormsFixture::SetUp();
    beams = AddGroup(QStringLiteral("Beams"));
    b1 = AddModel(beams, QStringLiteral("B1"), QStringLiteral("Lintel"));
    steel = AddGroup(QStringLiteral("Steel"), beams);
    s1 = AddModel(steel, QStringLiteral("S1"), QStringLiteral("Universal beam"));
    posts = AddGroup(QStringLiteral("Posts"));
    p1 = AddModel(posts, QStringLiteral("P1"));
    for (const char* name : {"B1", "S1", "P1"}) TouchFile(Folder() + QLatin1String(name) + QStringLiteral(".3NBM"));
  }
  // The mode is set before InitialiseData, so the form already knows it while it takes in the job
  // and the settings.
  void Open(FormEditModeTypeSet mode) {
    form = std::make_unique<TestCompMemberModelsEditor>();
    form->setEditModeType(mode);
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
  }
  // Highlights the object and then turns its check mark, which is why a test that wants another
  // object highlighted calls Highlight afterwards. A failed ASSERT leaves only this helper; the
  // test itself goes on.
  void Toggle(const VeskObjectClass* object) {
    QTreeWidgetItem* node = form->NodeOf(object);
    ASSERT_TRUE(node);
    form->Highlight(object);
    form->ToggleNodeState(node);
  }
  // Walks the library depth first, a group's own models before its subgroups, with indexes that
  // start at 1. The untouched tree gives B1, S1, P1, so the result checks the order as well as the
  // contents.
  QStringList ModelNames() const {
    QStringList names;
    std::function<void(VeskMemberModelGroupClass*)> walk = [&](VeskMemberModelGroupClass* g) {
      for (int i = 1; i <= g->numberOfMemberModels(); ++i) names << g->GetMemberModel(i)->name();
      for (int i = 1; i <= g->numberOfMemberModelGroups(); ++i) walk(g->GetMemberModelGroup(i));
    };
    for (int i = 1; i <= collection->numberOfModelGroups(); ++i) walk(collection->GetModelGroup(i));
    return names;
  }
  // Deletes P1, then runs Edit on S1 with the model editor handed to Drive.
  void EditS1AfterDeletingP1(std::function<void(TFormVeskMemberModelEditor*)> drive) {
    Open(fem_Edit);
    Toggle(p1);
    form->ActionDeleteExecute();
    form->Highlight(s1);
    // Has to be queued before ActionEditExecute, which does not return while the modal editor is
    // open. The zero timer fires inside the editor's own event loop, when activeModalWidget() is
    // that editor.
    QTimer::singleShot(0, [drive] {
      auto* editor = qobject_cast<TFormVeskMemberModelEditor*>(QApplication::activeModalWidget());
      ASSERT_TRUE(editor);
      drive(editor);
    });
    form->ActionEditExecute();
  }
  VeskMemberModelGroupClass *beams = nullptr, *steel = nullptr, *posts = nullptr;
  VeskMemberModelClass *b1 = nullptr, *s1 = nullptr, *p1 = nullptr;
  // Destroyed before the base fixture's members, so the job and settings given to the form outlive
  // it.
  std::unique_ptr<TestCompMemberModelsEditor> form;
};

TEST_F(MemberModelsEditorTest, SelectModeChoosesOneModelAndOkOnlyWithIt) {
  Open(fem_Select);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Select default models"));
  EXPECT_FALSE(form->PanelNote->isHidden());
  EXPECT_FALSE(form->btnOK->isEnabled());
  EXPECT_FALSE(form->NodeOf(beams)->flags() & Qt::ItemIsUserCheckable) << "groups have no check mark here";
  Toggle(b1);
  EXPECT_EQ(form->veskMemberModel(), b1);
  EXPECT_TRUE(form->btnOK->isEnabled());
  // Moves the choice from B1 to S1 in one step; OK needs no separate uncheck first.
  Toggle(s1);
  EXPECT_EQ(form->veskMemberModel(), s1);
  EXPECT_FALSE(b1->selected()) << "a second model unchecks the first";
  EXPECT_EQ(form->NodeOf(b1)->checkState(0), Qt::Unchecked);
  // A second toggle of the chosen model clears the choice, which leaves veskMemberModel() null and
  // OK disabled again.
  Toggle(s1);
  EXPECT_EQ(form->veskMemberModel(), nullptr);
  EXPECT_FALSE(form->btnOK->isEnabled());
  Toggle(p1);
  form->chbSaveBitmapToJobDir->setChecked(true);
  form->Ok();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  // The choice is read from the form after it closes, because the selected flags are already
  // cleared by then.
  EXPECT_EQ(form->veskMemberModel(), p1);
  EXPECT_TRUE(p1->saveBitmap());
  EXPECT_FALSE(p1->selected()) << "no check mark outlives the dialog";
}

TEST_F(MemberModelsEditorTest, CheckingAGroupChecksEverythingBelowIt) {
  Open(fem_Edit);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Edit/Delete default models"));
  EXPECT_FALSE(form->btnDelete->isEnabled());
  // A click on the group's check mark, as the view makes it.
  form->NodeOf(beams)->setCheckState(0, Qt::Checked);
  // Lets anything the form queued in answer to the check mark run before the flags are read.
  QCoreApplication::processEvents();
  // The casts give the braced list one element type. S1 lies two levels below Beams, so the check
  // must pass through Steel and not stop at the direct children.
  for (const VeskObjectClass* o : {static_cast<VeskObjectClass*>(b1), static_cast<VeskObjectClass*>(steel),
                                   static_cast<VeskObjectClass*>(s1)}) {
    EXPECT_TRUE(o->selected()) << o->name().toStdString();
    EXPECT_EQ(form->NodeOf(o)->checkState(0), Qt::Checked) << o->name().toStdString();
  }
  EXPECT_FALSE(p1->selected());
  EXPECT_TRUE(form->btnDelete->isEnabled());
}

TEST_F(MemberModelsEditorTest, DeleteThenCancelKeepsEntriesAndFiles) {
  Open(fem_Edit);
  Toggle(beams);
  form->ActionDeleteExecute();
  // Only model names are listed. The subgroup Steel went too but has no file of its own.
  EXPECT_EQ(form->deleteList(), QStringList({"B1", "S1"}));
  EXPECT_EQ(ModelNames(), QStringList({"P1"})) << "removed in memory at once";
  form->reject();
  // The models come back in their old places, ahead of P1, and are not appended at the end.
  EXPECT_EQ(ModelNames(), QStringList({"B1", "S1", "P1"}));
  // No library file is in the list, so neither the deletion nor the cancel wrote one.
  EXPECT_EQ(FilesIn(Folder()), QStringList({"B1.3NBM", "P1.3NBM", "S1.3NBM"}));
}

TEST_F(MemberModelsEditorTest, DeleteThenOkDeletesExactlyTheDeletedModelsFiles) {
  TouchFile(Folder() + QStringLiteral("B10.3NBM"));  // no model of this name
  Open(fem_Edit);
  Toggle(s1);
  Toggle(p1);
  form->ActionDeleteExecute();
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(ModelNames(), QStringList({"B1"}));
  // S1 and P1 lose their files, B10 stays although no model has that name, and the library file
  // appears because OK writes it.
  EXPECT_EQ(FilesIn(Folder()), QStringList({"B1.3NBM", "B10.3NBM", "VeskCompCommonModelData.3dta"}));
}

TEST_F(MemberModelsEditorTest, NodeTextFollowsTheTitleSetting) {
  AddModel(posts, QStringLiteral("P2"));  // no description
  Open(fem_Edit);
  struct Case {
    int title;
    const char* b1;
    // Title 1 shows the name, 2 the name and description, 3 the description alone. Without a
    // description, title 2 still puts the comma and space after P2, and title 3 leaves the text
    // empty.
    const char* p2;
  } cases[] = {{1, "B1", "P2"}, {2, "B1, Lintel", "P2, "}, {3, "Lintel", ""}};
  for (const Case& c : cases) {
    // Changes the nodes that are already there; the form is not opened again between cases.
    form->SetMemberModelTitle(c.title);
    EXPECT_EQ(form->NodeOf(b1)->text(0), QLatin1String(c.b1)) << c.title;
    EXPECT_EQ(form->NodeOf(collection->GetMemberModelByName(QStringLiteral("P2")))->text(0), QLatin1String(c.p2))
        << c.title;
  }
  // The loop ended on title 3, and both the menu item and the stored setting must show it.
  EXPECT_TRUE(form->miShowDescription->isChecked());
  EXPECT_EQ(settings->compSystemData()->memberModelTitle(), 3) << "kept in the module's settings";
}

TEST_F(MemberModelsEditorTest, HighlightedModelStaysHighlightedAfterDelete) {
  Open(fem_Edit);
  Toggle(p1);
  // Comes after Toggle, which highlighted P1. Delete goes by check marks, so it takes P1 and
  // leaves the highlighted S1.
  form->Highlight(s1);
  form->ActionDeleteExecute();
  EXPECT_EQ(form->highlightedObject(), s1);
}

TEST_F(MemberModelsEditorTest, DetailsViewerShowsTheHighlightedModelsMarkAndTellsWhenClosed) {
  Open(fem_Edit);
  form->Highlight(b1);
  form->ToggleDetailsViewer();
  ASSERT_TRUE(form->viewMemDetails());
  // The function hands out the one open viewer, or null when there is none. The pointer kept here
  // must not be used once the form has been rejected below.
  TFormVeskMemberDetailsViewer* viewer = VeskMemberDetailsViewer();
  ASSERT_TRUE(viewer);
  EXPECT_TRUE(viewer->sourceData);
  EXPECT_EQ(viewer->panel->ebMarkName->text(), QStringLiteral("B1 mark"));
  form->Highlight(beams);
  EXPECT_EQ(viewer->veskMember(), nullptr) << "a group gives the viewer no mark";
  EXPECT_EQ(viewer->panel->ebMarkName->text(), QString());
  // Closing the viewer from its own side must reach the form too, or its viewMemDetails state
  // would still say the viewer is shown.
  viewer->close();  // its own close button
  EXPECT_FALSE(form->viewMemDetails());
  form->reject();
  EXPECT_FALSE(VeskMemberDetailsViewer()) << "released with the dialog";
}

TEST_F(MemberModelsEditorTest, EditRenamesTheModelAndKeepsItHighlighted) {
  EditS1AfterDeletingP1([](TFormVeskMemberModelEditor* editor) {
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit default model"));
    editor->ebModelName->setText(QStringLiteral("S2"));
    editor->btnOK->click();
  });
  EXPECT_EQ(s1->name(), QStringLiteral("S2"));
  EXPECT_EQ(form->NodeOf(s1)->text(0), QStringLiteral("S2"));
  EXPECT_EQ(form->highlightedObject(), s1);
  EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("S2.3NBM")));
  // The editor's OK wrote the library: Cancel now keeps what the disk has.
  form->reject();
  EXPECT_EQ(ModelNames(), QStringList({"B1", "S2"}));
  // S1.3NBM is missing from the list as well: the rename moved the file to S2.3NBM and left no
  // copy under the old name.
  EXPECT_EQ(FilesIn(Folder()), QStringList({"B1.3NBM", "S2.3NBM", "VeskCompCommonModelData.3dta"}))
      << "P1 left the file with that write, and its model file with it";
}

TEST_F(MemberModelsEditorTest, AGroupEditorOkInsideEditAlsoKeepsWhatItWrote) {
  EditS1AfterDeletingP1([](TFormVeskMemberModelEditor* editor) {
    // Queued before btnModelGroupClick opens a second modal dialog, so that when it fires the
    // active modal widget is the group editor and no longer the model editor.
    QTimer::singleShot(0, [] {
      auto* groups = qobject_cast<TFormVeskMemberModelGroupEditor*>(QApplication::activeModalWidget());
      ASSERT_TRUE(groups);
      groups->AddOnSameLevel();
      groups->btnOK->click();
    });
    editor->btnModelGroupClick();
    // The model editor is cancelled, so what is kept below can only come from the group editor's
    // OK.
    editor->reject();
  });
  form->reject();
  EXPECT_EQ(ModelNames(), QStringList({"B1", "S1"})) << "as the group editor's OK wrote it";
  // Beams, Posts and the added group. Steel is not counted, as it lies under Beams.
  EXPECT_EQ(collection->numberOfModelGroups(), 3);
  EXPECT_EQ(FilesIn(Folder()), QStringList({"B1.3NBM", "S1.3NBM", "VeskCompCommonModelData.3dta"}));
}

}  // namespace
