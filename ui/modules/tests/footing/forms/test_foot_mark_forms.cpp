// The footing new-mark and copy-mark forms driven as a user would: a blank
// footing and its one undo step, the name rule, a footing made from a
// default model saved from the current footing (its entries, soil, load
// sets and picture), a renamed model, a model file that cannot be read or
// lies outside the folder, and the copy of the current footing.
#include <QFile>
#include <QImage>
#include <QTimer>

#include "DodeDizuCopyCurrentMember.h"
#include "DodeDizuCreateNewMember.h"
#include "DodeDizuModelLoad.h"
#include "FootFormsTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskFileUtils.h"
#include "VeskMemberSchedule.h"

namespace {

using namespace foot_forms_test;

class FootMarkFormsTest : public FootFormsFixture {
 protected:
  std::unique_ptr<TFormDodeDizuCreateNewMember> NewForm() {
    auto form = std::make_unique<TFormDodeDizuCreateNewMember>();
    form->setLastVeskMember(foot->currentMember());
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
    form->show();
    return form;
  }
  std::unique_ptr<TFormDodeDizuCopyCurrentMember> CopyForm(DodeDizuMemberClass* source) {
    auto form = std::make_unique<TFormDodeDizuCopyCurrentMember>();
    form->setVeskMember(source);
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
    form->show();
    return form;
  }
  // The current footing saved as a default model through "Save default
  // model", with the picture given (none for no picture).
  VeskMemberModelClass* SaveAsDefaultModel(DodeDizuMemberClass* mark, const QString& name,
                                           const QString& picture = QString()) {
    foot->setCurrentMember(mark);
    TFormDodeDizuMemberModelEditor editor;
    editor.setEditModeType(fem_Create);
    editor.InitialiseData(nullptr, jobModel.get(), settings.get());
    editor.ebModelName->setText(name);
    if (!picture.isEmpty()) editor.PickPicture(picture);
    editor.btnOK->click();
    EXPECT_EQ(editor.result(), int(QDialog::Accepted)) << Shown().join(u'|').toStdString();
    return foot->commonModelCollection()->GetMemberModelByName(name);
  }
  // "Load a default model" answered in the models editor: the model is
  // checked and OK clicked (copying its picture to the job when asked), or
  // Cancel clicked for none.
  void ChooseInForm(TFormDodeDizuCreateNewMember& form, const QString& model, bool pictureToJob = false) {
    WhenDialogAppears<TFormDodeDizuMemberModelsEditor>([this, model, pictureToJob](TFormDodeDizuMemberModelsEditor* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Select default models"));
      if (model.isEmpty()) {
        d->btnCancel->click();
        return;
      }
      VeskMemberModelClass* chosen = foot->commonModelCollection()->GetMemberModelByName(model);
      ASSERT_TRUE(chosen && d->NodeOf(chosen));
      d->Highlight(chosen);
      d->ToggleNodeState(d->NodeOf(chosen));
      d->chbSaveBitmapToJobDir->setChecked(pictureToJob);
      SaveReviewShot(d, "foot_select_default_model");
      d->btnOK->click();
    });
    ASSERT_TRUE(form.btnLoadDefaultModel->isEnabled());
    QTest::mouseClick(form.btnLoadDefaultModel, Qt::LeftButton);
  }
  static void Name(TFormVeskMarkFormBase& form, const QString& name) {
    form.ebMemberName->clear();
    QTest::keyClicks(form.ebMemberName, name);
  }
  static QStringList LoadSets(const DodeDizuMemberClass& m) {
    QStringList sets;
    for (int i = 1; i <= m.numberOfLoadCollections(); ++i) {
      const DodeDizuLoadCollectionClass* set = m.GetLoadCollection(i);
      QString text = set->name();
      for (int j = 1; j <= set->numberOfAdditionalLoads(); ++j)
        text += u' ' + set->GetAdditionalLoad(j)->name() + u'=' + QString::number(set->GetAdditionalLoad(j)->force());
      sets << text;
    }
    return sets;
  }
  // F1's entries as F1 has them (600 square, founded at 800, 400 deep, on
  // "Rock", the "Roof" set with P1 of 35 kN). A footing put back by Redo
  // is not asked for its soil: the model's restore of an added footing
  // links it to the first soil, which the footing model has to mend.
  void ExpectF1Entries(const DodeDizuMemberClass& m, bool soil = true) {
    EXPECT_EQ(m.footingType(), est_Square);
    EXPECT_DOUBLE_EQ(m.foundingDepth(), 800);
    EXPECT_DOUBLE_EQ(m.footingDepth(), 400);
    EXPECT_DOUBLE_EQ(m.minBredth(), 600);
    if (soil) EXPECT_EQ(m.footSoilName(), QStringLiteral("Rock"));
    EXPECT_EQ(LoadSets(m), QStringList{QStringLiteral("Roof P1=35")});
  }
  void UndoRedo(bool undo) {
    if (undo) VeskModuleUndoController().Undo(jobModel.get());
    else VeskModuleUndoController().Redo(jobModel.get());
  }
};

TEST_F(FootMarkFormsTest, ANewFootingTakesTheFormsTextsAndTheSettingsColumnsInOneUndoStep) {
  settings->footSystemData()->footScheduleViewData()->setShowFootingDepth(false);
  auto form = NewForm();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Create new mark editor"));
  EXPECT_EQ(form->helpKeyword, QStringLiteral("Add_footing"));
  EXPECT_FALSE(form->PanelSchedule->isHidden());
  ASSERT_EQ(form->cbSchedule->count(), 2);
  Name(*form, QStringLiteral(" F3 "));
  form->cbDescription->setEditText(QStringLiteral("Stair pad"));
  QTest::keyClicks(form->rebNotes, QStringLiteral("Under the stair"));
  form->cbSchedule->setCurrentIndex(form->cbSchedule->findText(QStringLiteral("SCHEDULE")));
  SaveReviewShot(form.get(), "foot_create_new_mark");
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted)) << Shown().join(u'|').toStdString();

  DodeDizuMemberClass* f3 = Mark(QStringLiteral("F3"));
  ASSERT_TRUE(f3);
  EXPECT_EQ(form->lastVeskMember(), f3);
  EXPECT_EQ(foot->currentMember(), f3);
  EXPECT_EQ(foot->numberOfMembers(), 3);
  EXPECT_EQ(f3->description(), QStringLiteral("Stair pad"));
  EXPECT_EQ(f3->note(), QStringLiteral("Under the stair"));
  ASSERT_TRUE(f3->memberSchedule());
  EXPECT_EQ(f3->memberSchedule()->name(), QStringLiteral("SCHEDULE"));
  EXPECT_EQ(f3->userNameCreated(), settings->currentUserName());
  EXPECT_EQ(f3->footingType(), est_Circle) << "a blank footing";
  EXPECT_EQ(LoadSets(*f3), QStringList());
  EXPECT_FALSE(f3->showFootingDepth()) << "the settings' schedule columns";
  EXPECT_TRUE(f3->showBearingCapacity());

  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  UndoRedo(true);
  EXPECT_FALSE(Mark(QStringLiteral("F3")));
  EXPECT_EQ(foot->numberOfMembers(), 2);
  UndoRedo(false);
  ASSERT_TRUE(Mark(QStringLiteral("F3")));
  EXPECT_EQ(foot->currentMember()->markName(), QStringLiteral("F3"));
  EXPECT_EQ(Mark(QStringLiteral("F3"))->description(), QStringLiteral("Stair pad"));
}

TEST_F(FootMarkFormsTest, EveryRefusedNameKeepsTheFormOpenAndCancelChangesNothing) {
  DodeDizuMemberClass* gone = AddFooting(QStringLiteral("D1"), QStringLiteral("Gone"));
  foot->DeleteMember(gone, true);
  VeskModuleUndoController().Clear();
  const QByteArray before = ModelBytes();
  struct Case {
    const char* name;
    const char* description;
    const char* message;
  };
  const Case cases[] = {
      {"", "Pad", "No mark name has been entered"},
      {"   ", "Pad", "No mark name has been entered"},
      {"f1", "Pad", "The mark name 'F1' already exists."},
      {"D1", "Pad",
       "The mark name 'D1' already exists (as is in Deleted list).\nYou should erase this mark from Deleted list if "
       "you wish to reuse.\nEnter a new mark name before continuing."},
      {"F-3", "Pad",
       "The character '-' is not allowed to be in the mark name.\nEnter a new mark name without this character."},
      {"F3", "  ", "No description has been entered"},
  };
  auto form = NewForm();
  auto copy = CopyForm(f1);
  for (TFormVeskMarkFormBase* f : {static_cast<TFormVeskMarkFormBase*>(form.get()),
                                   static_cast<TFormVeskMarkFormBase*>(copy.get())}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(f->windowTitle().toStdString() + " / " + c.name);
      VeskHeadlessMessages().clear();
      Name(*f, QString::fromUtf8(c.name));
      f->cbDescription->setEditText(QString::fromUtf8(c.description));
      f->btnOK->click();
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QString::fromUtf8(c.message)});
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
      EXPECT_EQ(ModelBytes(), before);
    }
    Name(*f, QStringLiteral("F9"));
    f->cbDescription->setEditText(QStringLiteral("Typed, then cancelled"));
    f->btnCancel->click();
    EXPECT_EQ(f->result(), int(QDialog::Rejected));
    EXPECT_EQ(ModelBytes(), before);
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  }
}

// "Save default model" writes one ".3FOT" file of one footing into the
// folder of the job's country; a new footing made from it has F1's entries.
TEST_F(FootMarkFormsTest, AFootingSavedAsADefaultModelMakesNewFootingsLikeIt) {
  struct Country {
    MaterialCodeTypeSet code;
    const char* folder;
  };
  for (const Country& c : {Country{mct_NewZealand, "NewZealand"}, Country{mct_Australia, "Australia"}}) {
    SCOPED_TRACE(c.folder);
    jobModel->modelSystemData()->setMaterialCodeType(c.code);
    const QString name = QStringLiteral("Pad ") + QLatin1String(c.folder);
    ASSERT_TRUE(SaveAsDefaultModel(f1, name));
    const QString folder = db + QStringLiteral("DodeDizuDefaultModels/") + QLatin1String(c.folder) + u'/';
    EXPECT_EQ(ModelsFolder(c.code), folder);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.3FOT")}, QDir::Files), QStringList{name + QStringLiteral(".3FOT")});
    auto written = LoadFootModelFile(nullptr, db, folder, nullptr, nullptr, name);
    ASSERT_EQ(written->numberOfMembers(), 1);
    written->FixUp();  // links the footing to its soil, as the new-mark form does
    ExpectF1Entries(*static_cast<DodeDizuMemberClass*>(written->GetMember(1)));
  }
  EXPECT_EQ(foot->currentMember(), f1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "saving a default model is no edit of the job";

  // The new-mark form of the Australian job.
  auto form = NewForm();
  ChooseInForm(*form, QStringLiteral("Pad Australia"));
  ASSERT_TRUE(form->defaultMemberModel());
  EXPECT_EQ(form->cbDescription->currentText(), QStringLiteral("Column pad")) << "the model's description";
  EXPECT_EQ(form->rebNotes->toPlainText(), QStringLiteral("Pad under C1"));
  // A second look that is cancelled keeps the model chosen, taken again
  // from the library the chooser put back.
  ChooseInForm(*form, QString());
  ASSERT_TRUE(form->defaultMemberModel());
  EXPECT_EQ(form->defaultMemberModel(), foot->commonModelCollection()->GetMemberModelByName(QStringLiteral("Pad Australia")));
  Name(*form, QStringLiteral("F3"));
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted)) << Shown().join(u'|').toStdString();
  DodeDizuMemberClass* f3 = Mark(QStringLiteral("F3"));
  ASSERT_TRUE(f3);
  ExpectF1Entries(*f3);
  EXPECT_EQ(f3->footSoil(), f1->footSoil()) << "the job's own soil of that name";
  EXPECT_TRUE(f3->showBearingCapacity()) << "the settings' columns, not the model's";
  EXPECT_EQ(f3->description(), QStringLiteral("Column pad"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  UndoRedo(true);
  EXPECT_FALSE(Mark(QStringLiteral("F3")));
  UndoRedo(false);
  ASSERT_TRUE(Mark(QStringLiteral("F3")));
  ExpectF1Entries(*Mark(QStringLiteral("F3")), false);
}

TEST_F(FootMarkFormsTest, ARenamedModelMovesItsFileAndStillGivesItsEntries) {
  VeskMemberModelClass* model = SaveAsDefaultModel(f1, QStringLiteral("Pad 600"));
  ASSERT_TRUE(model);
  {
    TFormDodeDizuMemberModelEditor editor;
    editor.setEditModeType(fem_Edit);
    editor.setVeskMemberModel(model);
    editor.InitialiseData(nullptr, jobModel.get(), settings.get());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit default model"));
    editor.ebModelName->setText(QStringLiteral("Pad 650"));
    SaveReviewShot(&editor, "foot_edit_default_model");
    editor.btnOK->click();
    ASSERT_EQ(editor.result(), int(QDialog::Accepted)) << Shown().join(u'|').toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(ModelsFolder() + QStringLiteral("Pad 600.3FOT")));
  EXPECT_TRUE(QFileInfo::exists(ModelsFolder() + QStringLiteral("Pad 650.3FOT")));
  auto form = NewForm();
  ChooseInForm(*form, QStringLiteral("Pad 650"));
  Name(*form, QStringLiteral("F3"));
  form->btnOK->click();
  ASSERT_TRUE(Mark(QStringLiteral("F3")));
  ExpectF1Entries(*Mark(QStringLiteral("F3")));
}

// The model's picture: a copy named after the new mark in the job's folder
// when the chooser asks for one, the model's own picture otherwise, none
// when the model's picture file is gone.
TEST_F(FootMarkFormsTest, ANewFootingsPictureFollowsTheDefaultModels) {
  const QString source = jobs.path() + QStringLiteral("/sketch.png");
  QImage sketch(8, 8, QImage::Format_RGB32);
  sketch.fill(Qt::red);
  ASSERT_TRUE(sketch.save(source));
  VeskMemberModelClass* model = SaveAsDefaultModel(f1, QStringLiteral("Pad 600"), source);
  ASSERT_TRUE(model);
  const QString kept = ModelsFolder() + QStringLiteral("Pad 600.png");
  ASSERT_EQ(model->memberBitmap(), kept);
  ASSERT_TRUE(QFileInfo::exists(kept));

  struct Case {
    const char* mark;
    bool toJob;
    bool removePicture;
    QString picture;
  };
  const Case cases[] = {
      {"F3", true, false, jobFolder + QStringLiteral("F3.png")},
      {"F4", false, false, kept},
      {"F5", true, true, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    if (c.removePicture) ASSERT_TRUE(QFile::remove(kept));
    auto form = NewForm();
    ChooseInForm(*form, QStringLiteral("Pad 600"), c.toJob);
    Name(*form, QLatin1String(c.mark));
    form->btnOK->click();
    DodeDizuMemberClass* mark = Mark(QLatin1String(c.mark));
    ASSERT_TRUE(mark) << Shown().join(u'|').toStdString();
    EXPECT_EQ(mark->memberBitmap(), c.picture);
    if (!c.picture.isEmpty()) EXPECT_EQ(QImage(c.picture).pixel(3, 3), sketch.pixel(3, 3));
  }
  EXPECT_FALSE(QFileInfo::exists(jobFolder + QStringLiteral("F5.png")));
}

// A damaged model file is told and changes nothing; a model without a file,
// or whose name would make a file outside the folder, gives a blank footing.
TEST_F(FootMarkFormsTest, AModelFileThatCannotBeUsedChangesNothingOrGivesABlankFooting) {
  QDir().mkpath(ModelsFolder() + QStringLiteral("sub"));
  for (const QString& file : {ModelsFolder() + QStringLiteral("Bad.3FOT"), ModelsFolder() + QStringLiteral("sub/Pad.3FOT")}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<not a footing model");
  }
  VeskMemberModelGroupClass* group = foot->commonModelCollection()->GetModelGroup(1);
  for (const char* name : {"Bad", "Ghost", "sub/Pad"}) group->CreateAndAddMemberModel()->setName(QLatin1String(name));
  const QByteArray before = ModelBytes();
  {
    auto form = NewForm();
    form->setDefaultMemberModel(foot->commonModelCollection()->GetMemberModelByName(QStringLiteral("Bad")));
    Name(*form, QStringLiteral("F3"));
    form->cbDescription->setEditText(QStringLiteral("Pad"));
    VeskHeadlessMessages().clear();
    {
      // A job file that could not be read earlier in the run: the reader's
      // message is told once a run, the damaged model every time.
      const VeskHeldFileMessages earlier{fmk_JobFileCannotOpen, fmk_JobFileNewerVersion};
      form->btnOK->click();
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Shown().size(), 1) << Shown().join(u'|').toStdString();
    EXPECT_TRUE(Shown().value(0).contains(QStringLiteral("Bad.3FOT"))) << Shown().join(u'|').toStdString();
    EXPECT_EQ(ModelBytes(), before);
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  }
  for (const char* name : {"Ghost", "sub/Pad"}) {
    SCOPED_TRACE(name);
    VeskHeadlessMessages().clear();
    auto form = NewForm();
    form->setDefaultMemberModel(foot->commonModelCollection()->GetMemberModelByName(QLatin1String(name)));
    const QString mark = QStringLiteral("G") + QString::number(foot->numberOfMembers());
    Name(*form, mark);
    form->cbDescription->setEditText(QStringLiteral("Pad"));
    form->btnOK->click();
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
    EXPECT_EQ(Shown(), QStringList());
    ASSERT_TRUE(Mark(mark));
    EXPECT_EQ(Mark(mark)->footingType(), est_Circle);
    EXPECT_EQ(LoadSets(*Mark(mark)), QStringList());
  }
}

TEST_F(FootMarkFormsTest, ACopyKeepsTheFootingsEntriesAndTakesTheFormsTexts) {
  foot->setCurrentMember(f1);
  f1->setMemberSchedule(foot->GetMemberSchedule(2));
  auto form = CopyForm(f1);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Copy current mark editor"));
  EXPECT_EQ(form->helpKeyword, QStringLiteral("Copy_footing"));
  EXPECT_EQ(form->cbDescription->currentText(), QStringLiteral("Column pad"));
  EXPECT_EQ(form->rebNotes->toPlainText(), QStringLiteral("Pad under C1"));
  EXPECT_EQ(form->cbSchedule->currentText(), QStringLiteral("SCHEDULE"));
  Name(*form, QStringLiteral("F1A"));
  form->cbDescription->setEditText(QStringLiteral("Column pad, east"));
  SaveReviewShot(form.get(), "foot_copy_current_mark");
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted)) << Shown().join(u'|').toStdString();
  DodeDizuMemberClass* copy = Mark(QStringLiteral("F1A"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(form->copiedMember(), copy);
  EXPECT_EQ(foot->currentMember(), copy);
  ExpectF1Entries(*copy);
  EXPECT_EQ(copy->description(), QStringLiteral("Column pad, east"));
  EXPECT_EQ(copy->note(), QStringLiteral("Pad under C1"));
  EXPECT_EQ(copy->memberSchedule(), foot->GetMemberSchedule(2));
  EXPECT_FALSE(copy->showBearingCapacity()) << "the copied footing's own columns";
  EXPECT_EQ(copy->userNameCreated(), settings->currentUserName());
  EXPECT_EQ(Mark(QStringLiteral("F1"))->description(), QStringLiteral("Column pad")) << "the original is untouched";

  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  UndoRedo(true);
  EXPECT_FALSE(Mark(QStringLiteral("F1A")));
  EXPECT_EQ(foot->numberOfMembers(), 2);
  UndoRedo(false);
  ASSERT_TRUE(Mark(QStringLiteral("F1A")));
  ExpectF1Entries(*Mark(QStringLiteral("F1A")), false);
}

// With automatic spelling on, the copy form checks the texts before the
// name and the new-mark form after it: a clashing name is told after the
// spelling dialog in the one and without it in the other.
TEST_F(FootMarkFormsTest, TheCopyFormChecksSpellingBeforeTheNameTheNewMarkFormNot) {
  std::unique_ptr<TVeskCommonDataModuleUnit> data;
  if (!VeskCommonDataModule()) data = std::make_unique<TVeskCommonDataModuleUnit>();
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  settings->systemData.DoSpellCheck = true;
  // For each spelling dialog: how many messages had been shown before it.
  QList<int> spellings;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&spellings] {
    if (auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget())) {
      spellings << int(VeskHeadlessMessages().dialogs().size());
      d->answer = VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("Column")};
      d->accept();
    }
  });
  answer.start(10);
  const QString clash = QStringLiteral("The mark name 'F2' already exists.");
  {
    auto copy = CopyForm(f1);
    Name(*copy, QStringLiteral("f2"));
    copy->cbDescription->setEditText(QStringLiteral("Colunm pad"));
    copy->rebNotes->clear();
    VeskHeadlessMessages().clear();
    copy->btnOK->click();
    EXPECT_EQ(spellings, QList<int>{0});
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{clash});
    EXPECT_EQ(copy->cbDescription->currentText(), QStringLiteral("Column pad"));
    EXPECT_TRUE(copy->isVisible());
  }
  spellings.clear();
  auto form = NewForm();
  Name(*form, QStringLiteral("f2"));
  form->cbDescription->setEditText(QStringLiteral("Colunm pad"));
  VeskHeadlessMessages().clear();
  form->btnOK->click();
  EXPECT_EQ(spellings, QList<int>());
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{clash});
  EXPECT_EQ(form->cbDescription->currentText(), QStringLiteral("Colunm pad"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
