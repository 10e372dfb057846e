// The beam/column default models in a database folder of the test's own:
// a mark saved as a model file of its country, its spans kept in the model
// and read back by the module's reader, names that are no file name in
// the folder refused, file failures changing nothing, the select filter,
// deletions on OK only, a chosen model becoming the new or the current
// mark, and the new-mark form keeping its model through a cancelled second
// look at the models.
#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "CompSettingsTestSupport.h"
#include "ModalCloser.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompMain.h"
#include "VeskCompMemberModel.h"
#include "VeskCompMemberModelEditor.h"
#include "VeskCompMemberModelsEditor.h"
#include "VeskCompModelLoad.h"
#include "VeskInputEditorCore.h"
#include "VeskLibraryLaunchers.h"
#include "VeskModelSystemData.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_settings_test;

// Each test starts from the same state: a database folder of its own, a library with one empty
// group "Lintels", and the mark B1 as the current mark. The helpers drive the forms directly,
// without opening them modally, and give back the form or its result for the test to judge.
class CompDefaultModelFormsTest : public CompSettingsFixture {
 protected:
  void SetUp() override {
    // The base goes first because the lines below already use its settings and its model.
    CompSettingsFixture::SetUp();
    ASSERT_TRUE(dataBase.isValid());
    // QTemporaryDir gives its path without a closing slash, so one is added for the setting.
    // Folder() starts its own part with a slash and so takes the bare path.
    Settings()->setDataBaseSystemPath(dataBase.path() + u'/');
    // The deletion test queues no answer to a question, so it relies on the confirmation being
    // off.
    Settings()->systemData.ConfirmToDelete = false;
    Settings()->systemData.DoSpellCheck = false;
    // The model takes ownership of the collection, so the test asks for it back as a plain
    // pointer. That pointer stays usable when a form is cancelled; the groups and models inside it
    // do not.
    model->setCommonModelCollection(std::make_unique<VeskCompCommonModelCollectionClass>(model));
    collection = model->commonModelCollection();
    lintels = AddGroup(QStringLiteral("Lintels"));
    // A left cantilever of 1200 and a span of 3000.
    mark = Add(QStringLiteral("B1"));
    // The lengths are set as text, so the spans have to be worked out again before the mark is
    // used. The two numbers make two spans, a count the first test checks before it saves
    // anything.
    mark->compData.BM_lengthXAxis = QStringLiteral("-1200 3000");
    mark->RecalculateSpans(lat_XAxis);
    model->setCurrentMember(mark);
    // The undo steps are reached through a global accessor, not through the fixture. Clearing them
    // last lets a test compare undoCount() with a plain number.
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    // Cleared before the base is torn down, so that no step outlives the model it was recorded on.
    VeskModuleUndoController().Clear();
    CompSettingsFixture::TearDown();
  }
  // A code other than New Zealand gives the Australian folder. The path ends in a slash, so a test
  // appends the file name directly.
  QString Folder(MaterialCodeTypeSet code = mct_Australia) const {
    return dataBase.path() + (code == mct_NewZealand ? QStringLiteral("/VeskCompDefaultModels/NewZealand/")
                                                     : QStringLiteral("/VeskCompDefaultModels/Australia/"));
  }
  // Every file and folder under the database folder.
  QStringList Tree() const {
    QStringList all;
    // Hidden entries are listed too, so a leftover file with a dot name would show up in a
    // comparison.
    QDirIterator it(dataBase.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) all << QDir(dataBase.path()).relativeFilePath(it.next());
    // QDirIterator promises no order, so two lists can be compared only after sorting. The
    // comparison covers names and places, not what the files contain.
    all.sort();
    return all;
  }
  // Without a parent the group goes to the top level of the library, with one it is nested inside
  // that group. The pointer returned is borrowed.
  VeskMemberModelGroupClass* AddGroup(const QString& name, VeskMemberModelGroupClass* parent = nullptr) {
    VeskMemberModelGroupClass* g = parent ? parent->CreateAndAddMemberModelGroup() : collection->CreateAndAddModelGroup();
    g->setName(name);
    return g;
  }
  // Makes an entry in the library for the tests of the list. A test that also needs the entry's
  // file makes one with Touch().
  VeskCompMemberModelClass* AddModel(VeskMemberModelGroupClass* group, const QString& name, int spans, bool left,
                                     bool right) {
    auto* m = dynamic_cast<VeskCompMemberModelClass*>(group->CreateAndAddMemberModel());
    m->setName(name);
    m->setNumberOfSpans(spans);
    m->setIsCantileverLeft(left);
    m->setIsCantileverRight(right);
    return m;
  }
  // The mode and the edited model are set before InitialiseData(), so the form has both when it
  // fills itself. Creating needs no edited model, hence the null default.
  std::unique_ptr<TFormVeskCompMemberModelEditor> OpenEditor(FormEditModeTypeSet mode,
                                                             VeskMemberModelClass* edited = nullptr) {
    auto form = std::make_unique<TFormVeskCompMemberModelEditor>();
    form->setEditModeType(mode);
    form->setVeskMemberModel(edited);
    form->InitialiseData(road->job(), road->model(), Settings());
    return form;
  }
  // The current mark saved as Name in the lintels; the form's result.
  int SaveAs(const QString& name) {
    // The result of a QDialog starts as Rejected, so an Ok() that refuses the name and leaves the
    // form open does not read as Accepted.
    auto form = OpenEditor(fem_Create);
    form->SelectGroup(lintels);
    form->ebModelName->setText(name);
    form->Ok();
    return form->result();
  }
  // Goes the same way as SaveAs(), but picks no group, since the edited model already stands in
  // one.
  int Rename(VeskMemberModelClass* edited, const QString& name) {
    auto form = OpenEditor(fem_Edit, edited);
    form->ebModelName->setText(name);
    form->Ok();
    return form->result();
  }
  // The caller has to end the form itself, by reject() or by a click on OK, because the library
  // and the files are settled at that point.
  std::unique_ptr<TFormVeskCompMemberModelsEditor> OpenModels(FormEditModeTypeSet mode) {
    auto form = std::make_unique<TFormVeskCompMemberModelsEditor>();
    form->setEditModeType(mode);
    form->InitialiseData(road->job(), road->model(), Settings());
    return form;
  }
  void Touch(const QString& path) const {
    // QFile::open() creates a file but no folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte is enough: the tests using such a file ask whether it exists and do not read it as
    // a model.
    file.write("x");
  }

  // Removed from the disk with the fixture object. GoogleTest makes a new fixture for each test,
  // so no files pass from one test to the next.
  QTemporaryDir dataBase;
  VeskCommonModelCollectionClass* collection = nullptr;
  // Owned by the library. A cancelled models form rebuilds the groups as new objects, so this
  // pointer must not be used after such a Cancel.
  VeskMemberModelGroupClass* lintels = nullptr;
  VeskCompMemberClass* mark = nullptr;
};

TEST_F(CompDefaultModelFormsTest, ASavedMarkIsAModelFileOfItsCountryWithItsSpans) {
  ASSERT_EQ(mark->numberOfMemberSpans(), 2);
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 2")), QDialog::Accepted);
  EXPECT_TRUE(QFileInfo(Folder() + QStringLiteral("Lintel 2.3NBM")).isFile());
  // With the code the fixture starts with, even the folder of the other country is not created.
  EXPECT_FALSE(QFileInfo::exists(Folder(mct_NewZealand)));
  auto* saved = dynamic_cast<VeskCompMemberModelClass*>(collection->GetMemberModelByName(QStringLiteral("Lintel 2")));
  ASSERT_NE(saved, nullptr);
  // "-1200 3000": a left cantilever and one span, two spans in all.
  EXPECT_EQ(saved->numberOfSpans(), 2);
  EXPECT_TRUE(saved->isCantileverLeft());
  EXPECT_FALSE(saved->isCantileverRight());

  // The module's own reader gives the mark back.
  auto loaded = LoadCompModelFile(nullptr, Settings()->dataBaseSystemPath(), Folder(), QStringLiteral("Lintel 2"),
                                  nullptr, Settings());
  // The file holds the one mark it was saved from. Members are counted from 1, so that mark is
  // GetMember(1).
  ASSERT_EQ(loaded->numberOfMembers(), 1);
  auto* back = dynamic_cast<VeskCompMemberClass*>(loaded->GetMember(1));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->compData.BM_lengthXAxis.ToString(), "-1200 3000");
  EXPECT_EQ(back->numberOfMemberSpans(), 2);
  EXPECT_EQ(back->memberType(), mt_Comp);

  // A New Zealand job writes its own folder only.
  road->model()->modelSystemData()->setMaterialCodeType(mct_NewZealand);
  // The same current mark is saved again, so the country code is what moves the file to the other
  // folder.
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 3")), QDialog::Accepted);
  EXPECT_TRUE(QFileInfo(Folder(mct_NewZealand) + QStringLiteral("Lintel 3.3NBM")).isFile());
  EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("Lintel 3.3NBM")));
}

TEST_F(CompDefaultModelFormsTest, RenamingAModelRenamesItsFileInTheFolderOfTheJobsCode) {
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 2")), QDialog::Accepted);
  VeskMemberModelClass* saved = collection->GetMemberModelByName(QStringLiteral("Lintel 2"));
  ASSERT_EQ(Rename(saved, QStringLiteral("Lintel B")), QDialog::Accepted);
  // The edit form renames the entry in place, so the pointer taken before the rename can still be
  // asked.
  EXPECT_EQ(saved->name(), "Lintel B");
  EXPECT_TRUE(QFileInfo(Folder() + QStringLiteral("Lintel B.3NBM")).isFile());
  EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("Lintel 2.3NBM")));
}

TEST_F(CompDefaultModelFormsTest, ANameThatIsNoFileNameInTheFolderIsRefusedAndTheDiskStaysAsItWas) {
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 2")), QDialog::Accepted);
  VeskMemberModelClass* saved = collection->GetMemberModelByName(QStringLiteral("Lintel 2"));
  const QStringList before = Tree();
  // The names cover a way out of the folder, a subfolder, a control character and the parent
  // folder itself. The third is written as two literals because a hex escape runs on through hex
  // digits: "\x01b" would be the one character 0x1b, not 0x01 followed by a "b".
  for (const QString& name : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a\x01" "b"),
                              QStringLiteral("..")}) {
    SCOPED_TRACE(name.toStdString());
    VeskHeadlessMessages().clear();
    EXPECT_NE(SaveAs(name), QDialog::Accepted);
    // Exactly one dialog is expected, so the log is cleared before each attempt. value(0) gives an
    // empty string if there was none, and the next check then fails without reading past the end.
    EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
    EXPECT_TRUE(VeskHeadlessMessages().dialogs().value(0).contains(QStringLiteral("is not valid model name")));
    VeskHeadlessMessages().clear();
    EXPECT_NE(Rename(saved, name), QDialog::Accepted);
    EXPECT_EQ(saved->name(), "Lintel 2");
    // Compared after both the save and the rename, so one snapshot covers the two refusals of this
    // name.
    EXPECT_EQ(Tree(), before);
  }
  // The four refused saves left no entry behind; the one counted is "Lintel 2".
  EXPECT_EQ(lintels->numberOfMemberModels(), 1);
}

TEST_F(CompDefaultModelFormsTest, AFolderInTheFilesPlaceFailsTheSaveAndTheRenameNamingTheFile) {
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 2")), QDialog::Accepted);
  VeskMemberModelClass* saved = collection->GetMemberModelByName(QStringLiteral("Lintel 2"));
  // A folder of that name makes it impossible to write the file, whatever rights the user running
  // the tests has. It is made before the snapshot and so belongs to the expected state.
  ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("Lintel 4.3NBM")));
  const QStringList before = Tree();
  VeskHeadlessMessages().clear();
  EXPECT_NE(SaveAs(QStringLiteral("Lintel 4")), QDialog::Accepted);
  // Dialogs and errors are joined, so the test asks that the user is told and not by which of the
  // two ways.
  const QString told = (VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors()).join(u'|');
  EXPECT_TRUE(told.contains(QStringLiteral("Lintel 4.3NBM"))) << told.toStdString();
  EXPECT_EQ(collection->GetMemberModelByName(QStringLiteral("Lintel 4")), nullptr) << "no entry without its file";
  EXPECT_EQ(lintels->numberOfMemberModels(), 1);

  VeskHeadlessMessages().clear();
  Rename(saved, QStringLiteral("Lintel 4"));
  const QString renamed = (VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors()).join(u'|');
  // A failed rename names the file that could not be moved, "Lintel 2.3NBM", where the failed save
  // named the file it could not write.
  EXPECT_TRUE(renamed.contains(QStringLiteral("Lintel 2.3NBM"))) << renamed.toStdString();
  EXPECT_EQ(saved->name(), "Lintel 2") << "the old name stays with its file";
  EXPECT_EQ(Tree(), before);
}

// The library has three shapes for the filter: a group with a matching and a non-matching model, a
// group with no match, and a match two groups deep under "Beams" and "Steel".
TEST_F(CompDefaultModelFormsTest, SelectModeListsOnlyTheModelsOfTheSpansAndCantileversAsked) {
  VeskMemberModelClass* two = AddModel(lintels, QStringLiteral("Two"), 2, false, false);
  VeskMemberModelClass* twoLeft = AddModel(lintels, QStringLiteral("Two left"), 2, true, false);
  VeskMemberModelGroupClass* rafters = AddGroup(QStringLiteral("Rafters"));
  VeskMemberModelClass* one = AddModel(rafters, QStringLiteral("One"), 1, false, false);
  VeskMemberModelGroupClass* beams = AddGroup(QStringLiteral("Beams"));
  VeskMemberModelGroupClass* steel = AddGroup(QStringLiteral("Steel"), beams);
  VeskMemberModelClass* deep = AddModel(steel, QStringLiteral("Deep"), 2, false, false);

  auto form = OpenModels(fem_Select);
  EXPECT_EQ(form->windowTitle(), "Select default models");
  EXPECT_FALSE(form->PanelSelect->isHidden());
  form->sebSpans->setValue(2);
  form->tvMain->expandAll();
  KeepScreenshot(*form, QStringLiteral("select_default_models"));
  // The list type is spelled out because the elements are pointers to different classes, from
  // which no common type can be deduced.
  for (const VeskObjectClass* listed : std::initializer_list<const VeskObjectClass*>{lintels, two, beams, steel, deep})
    EXPECT_NE(form->NodeOf(listed), nullptr);
  // "Two left" has the right number of spans but a cantilever that was not asked for, so the
  // cantilevers must match exactly. "Rafters" holds just a one-span model and disappears with it.
  for (const VeskObjectClass* hidden : std::initializer_list<const VeskObjectClass*>{twoLeft, rafters, one})
    EXPECT_EQ(form->NodeOf(hidden), nullptr) << "a group without such a model at any depth goes";
  // The filter now asks for two spans and a left cantilever. Only "Two left" fits, so "Beams" goes
  // as well, because "Deep" below it has no cantilever.
  form->chbCantileverLeft->click();
  EXPECT_NE(form->NodeOf(twoLeft), nullptr);
  EXPECT_EQ(form->NodeOf(two), nullptr);
  EXPECT_EQ(form->NodeOf(beams), nullptr);

  // Showing everything overrides the filter, and the fields of the filter are disabled with it.
  form->chbShowAllModels->click();
  for (const VeskObjectClass* all :
       std::initializer_list<const VeskObjectClass*>{lintels, two, twoLeft, rafters, one, beams, steel, deep})
    EXPECT_NE(form->NodeOf(all), nullptr);
  EXPECT_FALSE(form->sebSpans->isEnabled());
  EXPECT_FALSE(form->chbCantileverLeft->isEnabled());
  // From here on the model and group pointers taken above are stale, which is why the check below
  // finds "One" by its name.
  form->reject();

  // Cancel put the library back as new objects.
  auto edit = OpenModels(fem_Edit);
  EXPECT_TRUE(edit->PanelSelect->isHidden()) << "edit mode lists everything";
  EXPECT_NE(edit->NodeOf(collection->GetMemberModelByName(QStringLiteral("One"))), nullptr);
}

TEST_F(CompDefaultModelFormsTest, ADeletedModelsFileGoesOnOkAndStaysOnCancel) {
  VeskMemberModelClass* two = AddModel(lintels, QStringLiteral("Two"), 2, false, false);
  AddModel(lintels, QStringLiteral("Other"), 1, false, false);
  Touch(Folder() + QStringLiteral("Two.3NBM"));
  Touch(Folder() + QStringLiteral("Other.3NBM"));
  // Cancel comes first because it leaves the library and the files as they were for the second
  // round. After OK there would be no "Two" left to delete.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    auto form = OpenModels(fem_Edit);
    // Looked up in each round, since the Cancel of the first one replaced the object behind the
    // old pointer.
    two = collection->GetMemberModelByName(QStringLiteral("Two"));
    ASSERT_NE(two, nullptr);
    form->Highlight(two);
    form->ToggleNodeState(form->NodeOf(two));
    form->ActionDeleteExecute();
    // The deletion is so far just a name on this list. The file is expected to go when the form is
    // closed with OK.
    EXPECT_EQ(form->deleteList(), QStringList({"Two"}));
    if (ok)
      form->btnOK->click();
    else
      form->reject();
    // One condition serves both rounds: after Cancel the file and the entry exist, after OK
    // neither does.
    EXPECT_EQ(QFileInfo::exists(Folder() + QStringLiteral("Two.3NBM")), !ok);
    EXPECT_EQ(collection->GetMemberModelByName(QStringLiteral("Two")) != nullptr, !ok);
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("Other.3NBM")));
  }
}

TEST_F(CompDefaultModelFormsTest, AModelChosenInTheNewMarkFormBecomesTheNewMark) {
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 2")), QDialog::Accepted);
  TFormVeskCompCreateNewMember form;
  form.editor = &Editor();
  form.InitialiseData(road->job(), road->model(), Settings());
  ASSERT_TRUE(form.btnLoadDefaultModel->isEnabled());
  // The handler is set before the click, because the click does not return until the chooser is
  // closed.
  WhenDialogAppears<TFormVeskCompMemberModelsEditor>([](TFormVeskCompMemberModelsEditor* select) {
    // Two spans and a left cantilever are what "-1200 3000" amounts to, so the saved model passes
    // the filter and is the one child of the first group.
    select->sebSpans->setValue(2);
    select->chbCantileverLeft->click();
    QTreeWidgetItem* node = select->tvMain->topLevelItem(0);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->childCount(), 1);
    select->ToggleNodeState(node->child(0));
    select->btnOK->click();
  });
  form.btnLoadDefaultModel->click();
  form.ebMemberName->setText(QStringLiteral("B9"));
  form.btnOK->click();
  ASSERT_EQ(form.result(), QDialog::Accepted);
  VeskCompMemberClass* made = Mark(QStringLiteral("B9"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->compData.BM_lengthXAxis.ToString(), "-1200 3000");
  EXPECT_EQ(made->numberOfMemberSpans(), 2);
}

// A second look at the models after one was chosen: Cancel puts the
// library back as new objects, so the form takes its model again by name
// (before, OK built the mark from the freed model); OK on another model
// replaces it.
TEST_F(CompDefaultModelFormsTest, ASecondLookAtTheModelsKeepsTheChosenOneOnCancelAndTakesANewOneOnOk) {
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 2")), QDialog::Accepted);
  // The second model is saved from a mark of another length. B2 has the single span "4000", so the
  // spans of the finished mark tell which of the two models it was built from. SaveAs() saves the
  // current mark, hence the switch to B2 and back.
  model->setCurrentMember(Add(QStringLiteral("B2")));
  ASSERT_EQ(SaveAs(QStringLiteral("Plain")), QDialog::Accepted);
  model->setCurrentMember(mark);
  // The model checked in the chooser and OK clicked; none for Cancel.
  auto choose = [this](TFormVeskCompCreateNewMember& form, const QString& name) {
    WhenDialogAppears<TFormVeskCompMemberModelsEditor>([this, name](TFormVeskCompMemberModelsEditor* select) {
      if (name.isEmpty()) {
        select->btnCancel->click();
        return;
      }
      select->chbShowAllModels->click();
      // The node is looked up after all models are shown, because a model the filter leaves out
      // has no node.
      QTreeWidgetItem* node = select->NodeOf(collection->GetMemberModelByName(name));
      ASSERT_NE(node, nullptr);
      select->ToggleNodeState(node);
      select->btnOK->click();
    });
    ASSERT_TRUE(form.btnLoadDefaultModel->isEnabled());
    QTest::mouseClick(form.btnLoadDefaultModel, Qt::LeftButton);
  };
  struct Case {
    const char* second;  // the model of the second look, "" for Cancel
    const char* kept;
    const char* spans;
    int numberOfSpans;
    const char* description;
  };
  const Case cases[] = {
      {"", "Lintel 2", "-1200 3000", 2, "Beam B1"},
      {"Plain", "Plain", "4000", 1, "Beam B2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.second ? c.second : "Cancel");
    TFormVeskCompCreateNewMember form;
    form.editor = &Editor();
    form.InitialiseData(road->job(), road->model(), Settings());
    form.show();
    choose(form, QStringLiteral("Lintel 2"));
    // The library is asked at this moment and the pointers are compared, so a model kept from
    // before a Cancel would not pass even with the right name.
    ASSERT_EQ(form.defaultMemberModel(), collection->GetMemberModelByName(QStringLiteral("Lintel 2")));
    EXPECT_EQ(form.cbDescription->currentText(), "Beam B1") << "the model's description";
    choose(form, QLatin1String(c.second));
    ASSERT_NE(form.defaultMemberModel(), nullptr);
    EXPECT_EQ(form.defaultMemberModel(), collection->GetMemberModelByName(QLatin1String(c.kept)))
        << "the model of the library as it is now";
    EXPECT_EQ(form.cbDescription->currentText(), QLatin1String(c.description));
    KeepScreenshot(form, QStringLiteral("new_mark_after_second_look"));
    // Each round adds a mark, so a name made from the count is new in the second round too.
    const QString name = QStringLiteral("B") + QString::number(model->numberOfMembers() + 1);
    form.ebMemberName->setText(name);
    form.btnOK->click();
    ASSERT_EQ(form.result(), QDialog::Accepted);
    VeskCompMemberClass* made = Mark(name);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->compData.BM_lengthXAxis.ToString(), c.spans);
    EXPECT_EQ(made->numberOfMemberSpans(), c.numberOfSpans);
  }
}

TEST_F(CompDefaultModelFormsTest, LoadingAModelToTheCurrentMarkIsOneUndoStep) {
  ASSERT_EQ(SaveAs(QStringLiteral("Lintel 2")), QDialog::Accepted);
  // Added after the save, so "Lintel 2" holds B1's lengths while B2 still has "4000".
  VeskCompMemberClass* other = Add(QStringLiteral("B2"));
  model->setCurrentMember(other);
  ASSERT_EQ(other->compData.BM_lengthXAxis.ToString(), "4000");
  WhenDialogAppears<TFormVeskCompMemberModelsEditor>([](TFormVeskCompMemberModelsEditor* select) {
    // All models are shown because the model has two spans and the current mark one; the test does
    // not depend on the filter the form opens with.
    select->chbShowAllModels->click();
    QTreeWidgetItem* node = select->tvMain->topLevelItem(0);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->childCount(), 1);
    select->ToggleNodeState(node->child(0));
    select->btnOK->click();
  });
  EXPECT_TRUE(Editor().LoadDefaultModelToCurrentMark());
  EXPECT_EQ(other->markName(), "B2") << "the mark keeps its name";
  EXPECT_EQ(other->compData.BM_lengthXAxis.ToString(), "-1200 3000");
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  // The single step has to bring the old length back. The mark is looked up again by name, so the
  // check does not rest on Undo keeping the object.
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Mark(QStringLiteral("B2"))->compData.BM_lengthXAxis.ToString(), "4000");
}

}  // namespace

namespace {

// The window's Models menu on a mark of a model with its library: every
// entry offered, "Save current mark as default model" writing the model
// file, "Edit/Delete a default models..." opening the beam/column editor.
TEST_F(CompDefaultModelFormsTest, TheWindowsModelsMenuOffersTheBeamColumnForms) {
  // The registration is global and outlasts the test, so the end of the test puts empty entries in
  // its place.
  RegisterCompDefaultModelForms();
  QMenu* models = Window().findChild<QMenu*>(QStringLiteral("menuModels"));
  ASSERT_NE(models, nullptr);
  // The menu is never opened here, so its signal is sent by hand before the state of the entries
  // is read.
  emit models->aboutToShow();
  for (const char* name : {"ActionSaveCurrentMemberAsDefaultModel", "ActionDeleteDefaultModel",
                           "ActionEditModelGroups", "ActionLoadDefaultModel"}) {
    QAction* action = Window().findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(action, nullptr) << name;
    EXPECT_TRUE(action->isEnabled()) << name;
  }
  WhenDialogAppears<TFormVeskCompMemberModelEditor>([this](TFormVeskCompMemberModelEditor* form) {
    // Groups are counted from 1, so this is "Lintels".
    form->SelectGroup(collection->GetModelGroup(1));
    form->ebModelName->setText(QStringLiteral("Lintel 5"));
    form->Ok();
  });
  Window().findChild<QAction*>(QStringLiteral("ActionSaveCurrentMemberAsDefaultModel"))->trigger();
  EXPECT_TRUE(QFileInfo(Folder() + QStringLiteral("Lintel 5.3NBM")).isFile());
  EXPECT_NE(collection->GetMemberModelByName(QStringLiteral("Lintel 5")), nullptr);

  QString title;
  WhenDialogAppears<TFormVeskCompMemberModelsEditor>([&title](TFormVeskCompMemberModelsEditor* form) {
    // The title is copied out because the form is closed before trigger() returns. If no such form
    // appeared, the text would stay empty and the check after it would fail.
    title = form->windowTitle();
    form->reject();
  });
  Window().findChild<QAction*>(QStringLiteral("ActionDeleteDefaultModel"))->trigger();
  EXPECT_EQ(title, "Edit/Delete default models");
  RegisterDefaultModelForm(VeskDefaultModelFormSet::EditModels, QStringLiteral("VESKcomp"), {});
  RegisterDefaultModelForm(VeskDefaultModelFormSet::ModelGroups, QStringLiteral("VESKcomp"), {});
}

}  // namespace
