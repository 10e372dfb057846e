// The beam/column new-mark and copy-mark forms, driven as a user would in
// the example job's window: the new mark with its defaults and one undo
// step, the mark-name rule, the kinds and copy boxes, copying with
// alternatives, and a default model whose file cannot be read.
#include <QClipboard>
#include <QDir>
#include <QFile>

#include "CompMarkFormsTestSupport.h"
#include "EventWaits.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCopyCurrentMember.h"
#include "VeskCompCreateNewMember.h"
#include "VeskMemberModelPictures.h"
#include "VeskExceptions.h"
#include "VeskMemberModel.h"

namespace {

using namespace comp_mark_forms_test;

// Fills in the new-mark and copy-mark forms and checks the marks they make, the messages for
// refused entries and the undo history. A form is reached in one of two ways: through an editor
// action, where a callback registered beforehand answers it while the action runs, or built
// directly and shown without blocking, so the test can go on pressing its buttons. Refusals are
// checked by comparing the model's saved bytes before and after, which would reveal a half-made
// mark. Two further fixtures supply a job that has no marks and a B1 with two alternative sizes.
const QStringList kDefaultHeadings = {"DL",   "BC2",  "BC3",  "BC4",  "BC5",  "BC6",  "BC7", "BC8",
                                      "BC9",  "BC10", "BC11", "BC12", "BC13", "BC14", "BC15"};

class CompMarkFormsTest : public CompMarkFormsFixture {
 protected:
  // The create form over the detailed screen, opened from the Marks menu
  // and answered by Fill.
  void AddMarkThroughMenu(TFrameVeskCompComplexInputEditor* editor,
                          std::function<void(TFormVeskCompCreateNewMember*)> fill) {
    // Registered before the trigger, because the trigger returns only after the form has been
    // answered and closed.
    WhenDialogAppears<TFormVeskCompCreateNewMember>(std::move(fill));
    QAction* add = editor->Action(QStringLiteral("ActionAddNewMember"));
    ASSERT_TRUE(add);
    // The enabled state is brought up to date first, so the check below tells whether a user could
    // pick the action now.
    editor->UpdateActions();
    ASSERT_TRUE(add->isEnabled());
    add->trigger();
  }
  // A create form on its own over the editor, B3 the last mark.
  std::unique_ptr<TFormVeskCompCreateNewMember> CreateForm(MemberTypeSet kind = mt_Comp,
                                                           VeskMemberClass* last = nullptr) {
    // The last mark and the kind have to be set before InitialiseData, which prepares the boxes
    // from them. Without a last mark the copy boxes are disabled. The caller owns the form, which
    // is shown without blocking.
    auto form = std::make_unique<TFormVeskCompCreateNewMember>();
    form->editor = &Editor();
    form->setLastVeskMember(last);
    form->setMemberType(kind);
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    return form;
  }
};

TEST_F(CompMarkFormsTest, ANewBeamIsTheFourthMarkAndOneUndoTakesItAway) {
  auto* editor = OpenWindow();
  ASSERT_TRUE(editor);
  AddMarkThroughMenu(editor, [](TFormVeskCompCreateNewMember* form) {
    // Typed key by key, so the name goes through the field's own input handling; many other tests
    // set the text directly.
    QTest::keyClicks(form->ebMemberName, QStringLiteral("B4"));
    form->cbDescription->setEditText(QStringLiteral("Lintel over kitchen"));
    EXPECT_TRUE(form->rbComp->isChecked());
    EXPECT_TRUE(form->rbBeam->isChecked());
    SaveReviewShot(form, "comp_create_new_mark");
    form->btnOK->click();
  });
  EXPECT_EQ(editor->LabelNumMarks->text(), QStringLiteral("4 Marks In Current Job"));
  auto* b4 = dynamic_cast<VeskCompMemberClass*>(model->currentMember());
  ASSERT_TRUE(b4);
  EXPECT_EQ(b4->markName(), QStringLiteral("B4"));
  EXPECT_EQ(b4->description(), QStringLiteral("Lintel over kitchen"));
  EXPECT_EQ(b4->memberType(), mt_Comp);
  EXPECT_EQ(b4->markDesignMethod(), dmt_LimitState);
  EXPECT_EQ(Headings(*b4), kDefaultHeadings);
  EXPECT_EQ(Lists(*b4), (QStringList{"NONE", "UDL1", "UDL2"}));
  // The load list is checked before its first load is fetched; loads are numbered from 1. The self
  // weight is the only load a new beam starts with.
  ASSERT_EQ(XLoads(*b4), QStringList{"SW 'self weight"});
  EXPECT_EQ(b4->memberLoadsX()->GetMemberLoad(1)->loadAngleStr(), QStringLiteral("pch"));
  EXPECT_EQ(b4->memberLoadsX()->GetMemberLoad(1)->loadHeightType(), lht_Center);
  EXPECT_EQ(b4->userNameCreated(), Settings()->currentUserName());
  SaveReviewShot(window.get(), "comp_window_after_new_mark");

  // Making the mark, giving it its defaults and adding the self weight count as one step, so a
  // single undo has to take all of it away.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  UndoRedo(true);
  EXPECT_FALSE(Mark(QStringLiteral("B4")));
  EXPECT_EQ(model->numberOfMembers(), 3);
  EXPECT_EQ(model->currentMember()->markName(), QStringLiteral("B1"));
  UndoRedo(false);
  // The mark is looked up by name again and b4 is not used after the undo, because the object it
  // pointed to need not be the one that redo brings back.
  ASSERT_TRUE(Mark(QStringLiteral("B4")));
  EXPECT_EQ(model->currentMember()->markName(), QStringLiteral("B4"));
  EXPECT_EQ(XLoads(*Mark(QStringLiteral("B4"))), QStringList{"SW 'self weight"});
}

TEST_F(CompMarkFormsTest, AColumnCarriesItsSelfWeightAlongTheSpan) {
  auto* editor = OpenWindow();
  AddMarkThroughMenu(editor, [](TFormVeskCompCreateNewMember* form) {
    form->ebMemberName->setText(QStringLiteral("C1"));
    form->cbDescription->setEditText(QStringLiteral("Post at the stair"));
    // click is used so that the form reacts as it does to a user. The choice decides the load
    // text: SW*spn for a column where a beam gets plain SW.
    form->rbColumn->click();
    form->btnOK->click();
  });
  VeskCompMemberClass* c1 = Mark(QStringLiteral("C1"));
  ASSERT_TRUE(c1);
  EXPECT_TRUE(c1->isColumn());
  EXPECT_EQ(XLoads(*c1), QStringList{"SW*spn 'Col Self Weight"});
}

TEST_F(CompMarkFormsTest, EveryRefusalKeepsTheFormOpenAndCancelChangesNothing) {
  // A to Y makes 25 letters, the longest name the field takes. It is needed for the typed case
  // further down.
  Add(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
  VeskCompMemberClass* gone = Add(QStringLiteral("D1"));
  // D1 leaves the job but stays on the deleted list, where its name still counts as taken.
  model->DeleteMember(gone, true);
  auto form = CreateForm();
  // Taken once the extra marks are in place and the form is open, so only what the form does can
  // make a difference.
  const QByteArray before = ModelBytes();
  struct Case {
    const char* name;
    const char* description;
    const char* message;
  };
  // Spaces alone count as no entry, and names are compared without regard to case, so b1 collides
  // with B1 while the message quotes the name as typed. The last entry has a free name, so that
  // the check gets as far as the description.
  const Case cases[] = {
      {"", "Beam", "No mark name has been entered"},
      {"  ", "Beam", "No mark name has been entered"},
      {"b1", "Beam", "The mark name 'b1' already exists."},
      {"D1", "Beam",
       "The mark name 'D1' already exists (as is in Deleted list).\nYou should erase this mark from Deleted list if "
       "you wish to reuse.\nEnter a new mark name before continuing."},
      // The hyphen comes before the brackets in the order of the characters.
      {"B(4)-1", "Beam",
       "The character '-' is not allowed to be in the mark name.\nEnter a new mark name without this character."},
      {"B4", "   ", "No description has been entered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the comparison below also proves that one press gives exactly one
    // message.
    VeskHeadlessMessages().clear();
    form->ebMemberName->setText(QString::fromUtf8(c.name));
    form->cbDescription->setEditText(QString::fromUtf8(c.description));
    form->btnOK->click();
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(form->isVisible());
  }
  // Typed, the 26th letter is not taken: the name as stored is refused.
  VeskHeadlessMessages().clear();
  form->ebMemberName->clear();
  // The field drops the final 1. Had it kept it, the name would be free and OK would make a mark
  // instead of refusing.
  QTest::keyClicks(form->ebMemberName, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY1"));
  EXPECT_EQ(form->ebMemberName->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
  form->cbDescription->setEditText(QStringLiteral("Beam"));
  form->btnOK->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The mark name 'ABCDEFGHIJKLMNOPQRSTUVWXY' already exists.")});
  EXPECT_TRUE(form->isVisible());
  form->btnCancel->click();
  EXPECT_EQ(form->result(), int(QDialog::Rejected));
  EXPECT_EQ(ModelBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  // The copy form follows the same rule and Cancel leaves the job alike.
  TFormVeskCompCopyCurrentMember copy;
  copy.setVeskMember(Mark(QStringLiteral("B2")));
  copy.InitialiseData(road->job(), road->model(), Settings());
  copy.show();
  VeskHeadlessMessages().clear();
  // Lower case again, this time against D1 on the deleted list, so that list is compared without
  // regard to case as well.
  copy.ebMemberName->setText(QStringLiteral("d1"));
  copy.btnOK->click();
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs()[0].startsWith(QStringLiteral("The mark name 'd1' already exists (as")));
  copy.btnCancel->click();
  EXPECT_EQ(ModelBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

// A 192-character name pasted into the name field keeps its first 25
// characters, in capitals when the settings save marks so, and the form
// says both; the next plain entry takes the notice away.
TEST_F(CompMarkFormsTest, ANameCutToItsLimitOrPutInCapitalsIsSaidSo) {
  Settings()->systemData.SaveMarkNameInUC = true;
  auto form = CreateForm();
  QString pasted;
  // Each piece is lintel plus two digits, 8 characters, and 24 pieces make 192. The first 25
  // characters are three whole pieces and the l of the fourth.
  for (int i = 0; i < 24; ++i) pasted += QStringLiteral("lintel%1").arg(i % 10, 2, 10, QLatin1Char('0'));
  ASSERT_EQ(pasted.size(), 192);
  QApplication::clipboard()->setText(pasted);
  form->ebMemberName->setFocus();
  // Pasted with the keyboard shortcut, so the field is given the whole text at once and can report
  // the 192 characters it was offered.
  QTest::keyClick(form->ebMemberName, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form->ebMemberName->text(), pasted.left(25).toUpper());
  EXPECT_TRUE(form->lblMarkNameNotice->isVisible());
  EXPECT_EQ(form->lblMarkNameNotice->text(),
            QStringLiteral("A mark name holds at most 25 characters: the 192 entered were cut to the first 25. Mark "
                           "names are saved in upper case (\"Save mark name in upper case\" in the preferences)."));
  SaveReviewShot(form.get(), "comp_mark_name_cut");
  form->ebMemberName->clear();
  // Two characters, already in capitals: nothing is cut or changed, so there is nothing left to
  // tell.
  QTest::keyClicks(form->ebMemberName, QStringLiteral("B4"));
  EXPECT_FALSE(form->lblMarkNameNotice->isVisible());
  // Changed while the form is open: the field follows the setting at the next key, so the a stays
  // small and B4 becomes B4a.
  Settings()->systemData.SaveMarkNameInUC = false;
  QTest::keyClicks(form->ebMemberName, QStringLiteral("a"));
  EXPECT_EQ(form->ebMemberName->text(), QStringLiteral("B4a"));
  EXPECT_FALSE(form->lblMarkNameNotice->isVisible());
  form->btnCancel->click();
}

TEST_F(CompMarkFormsTest, TheCopyBoxesNameTheLastMarkAndCopyingItsCombinationsIgnoresTheTemplate) {
  {
    // Made without a last mark, so the three boxes have nothing to copy from and their captions
    // name no mark.
    auto first = CreateForm();
    for (QCheckBox* box : {first->chbCopyMaterial, first->chbFrameCopyMaterial, first->chbCopyLoadCombination})
      EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(first->chbCopyLoadCombination->text(), QStringLiteral("Copy load combination data from last mark"));
    EXPECT_EQ(first->chbCopyMaterial->text(), QStringLiteral("Copy material data from last mark"));
    first->close();
  }
  VeskCompMemberClass* b3 = Mark(QStringLiteral("B3"));
  // Combinations are numbered from 1 and the headings list from 0, so this name is looked for at
  // index 1 below.
  b3->LCFactorsCollection()->GetLoadCombinationFactors(2)->setName(QStringLiteral("WIND"));
  b3->GetMemberUDLoad(2)->setDescription(QStringLiteral("Roof sheeting"));
  // The library has to be in place before the form is made, since the template box offers what it
  // holds.
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  auto* library = model->compCommonDataCollection();
  ASSERT_TRUE(library);
  VeskCompLCFactorsCollectionTemplateClass* pattern = library->CreateAndAddLCFactorsTemplate();
  pattern->setName(QStringLiteral("Floors"));
  // The defaults go in before the second heading is renamed, so that the new name is put on top of
  // them.
  pattern->SetDefaultsLC();
  pattern->GetLoadCombinationFactors(2)->setName(QStringLiteral("FLOOR"));
  auto form = CreateForm(mt_Comp, b3);
  EXPECT_TRUE(form->chbCopyLoadCombination->isEnabled());
  EXPECT_EQ(form->chbCopyLoadCombination->text(), QStringLiteral("Copy load combination data from last mark (B3)"));
  EXPECT_EQ(form->chbCopyMaterial->text(), QStringLiteral("Copy material data from last mark (B3)"));
  EXPECT_EQ(form->chbFrameCopyMaterial->text(), QStringLiteral("Copy material data from last mark (B3)"));
  form->cbTemplate->setCurrentIndex(form->cbTemplate->findText(QStringLiteral("Floors")));
  // Floors is already chosen when this box is ticked. The two sources give different second
  // headings, FLOOR and WIND, so the result shows which one was used.
  form->chbCopyLoadCombination->click();
  EXPECT_FALSE(form->cbTemplate->isEnabled());
  form->ebMemberName->setText(QStringLiteral("B4"));
  form->cbDescription->setEditText(QStringLiteral("Beam over the deck"));
  form->btnOK->click();
  EXPECT_EQ(form->result(), int(QDialog::Accepted));
  VeskCompMemberClass* b4 = Mark(QStringLiteral("B4"));
  ASSERT_TRUE(b4);
  EXPECT_EQ(Headings(*b4), Headings(*b3));
  EXPECT_EQ(Headings(*b4)[1], QStringLiteral("WIND"));
  EXPECT_EQ(b4->GetMemberUDLoad(2)->description(), QStringLiteral("Roof sheeting"));

  // The template alone gives its headings.
  auto second = CreateForm(mt_Comp, b3);
  // The last mark is B3 again but the copy box stays unticked, so this time the template supplies
  // the headings.
  second->cbTemplate->setCurrentIndex(second->cbTemplate->findText(QStringLiteral("Floors")));
  second->ebMemberName->setText(QStringLiteral("B5"));
  second->cbDescription->setEditText(QStringLiteral("Beam"));
  second->btnOK->click();
  ASSERT_TRUE(Mark(QStringLiteral("B5")));
  EXPECT_EQ(Headings(*Mark(QStringLiteral("B5")))[1], QStringLiteral("FLOOR"));
}

TEST_F(CompMarkFormsTest, AncillaryMarksHaveNoLoadAndAPlanCallerFixesTheKind) {
  auto form = CreateForm(mt_Comp, Mark(QStringLiteral("B1")));
  form->rbAncillary->click();
  // The choice also turns the form to its third page, counted from 0.
  EXPECT_EQ(form->pcKind->currentIndex(), 2);
  form->ebMemberName->setText(QStringLiteral("A1"));
  form->cbDescription->setEditText(QStringLiteral("Trimmer"));
  form->btnOK->click();
  ASSERT_TRUE(Mark(QStringLiteral("A1")));
  EXPECT_EQ(Mark(QStringLiteral("A1"))->memberType(), mt_CompAnc);
  EXPECT_TRUE(XLoads(*Mark(QStringLiteral("A1"))).isEmpty());

  // The caller's kind cannot be changed on this form, as both panels that offer a choice are
  // hidden. Unlike the ancillary mark, this one does get the beam's self weight.
  auto plan = CreateForm(mt_CompDraft, Mark(QStringLiteral("B1")));
  EXPECT_FALSE(plan->PanelKind->isVisible());
  EXPECT_FALSE(plan->PanelBeamColumn->isVisible());
  plan->ebMemberName->setText(QStringLiteral("P1"));
  plan->cbDescription->setEditText(QStringLiteral("Plan beam"));
  plan->btnOK->click();
  ASSERT_TRUE(Mark(QStringLiteral("P1")));
  EXPECT_EQ(Mark(QStringLiteral("P1"))->memberType(), mt_CompDraft);
  EXPECT_EQ(XLoads(*Mark(QStringLiteral("P1"))), QStringList{"SW 'self weight"});
}

TEST_F(CompMarkFormsTest, ADefaultModelFileThatCannotBeReadIsToldAndChangesNothing) {
  const QString folder = DefaultModelsFolder(QStringLiteral("VESKcomp"), Settings()->dataBaseSystemPath(), mct_Australia);
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = QDir(folder).absoluteFilePath(QStringLiteral("Lintel.3NBM"));
  {
    // The inner block closes the file at its end, so the bytes are on disk before the form looks
    // for them.
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<?xml version=\"1.0\"?><VeskCompModel");
  }
  // The reader raises on a file it cannot read.
  QString read;
  // Stands in for the real reader: it notes the path it is asked for and then throws, so the test
  // can check both which file was chosen and that the exception's text reaches the user.
  Editor().loadCompModelFile = [&read](const QString& name) -> std::unique_ptr<VeskCompModelClass> {
    read = name;
    throw EReadError(QStringLiteral("Unexpected end of the file"));
  };
  VeskMemberModelClass lintel(nullptr);
  // The file is found by this name, so it has to match the base name of Lintel.3NBM written above.
  lintel.setName(QStringLiteral("Lintel"));
  lintel.setDescription(QStringLiteral("Lintel from the library"));
  auto form = CreateForm(mt_Comp, Mark(QStringLiteral("B1")));
  const QByteArray before = ModelBytes();
  // The description comes from the library entry itself, so it appears even though the file is
  // damaged.
  form->setDefaultMemberModel(&lintel);
  EXPECT_EQ(form->cbDescription->currentText(), QStringLiteral("Lintel from the library"));
  form->ebMemberName->setText(QStringLiteral("B4"));
  VeskHeadlessMessages().clear();
  form->btnOK->click();
  EXPECT_TRUE(form->isVisible());
  const QStringList told = VeskHeadlessMessages().dialogs();
  ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
  // The message is checked in three parts: its opening words, the path with the platform's
  // separators, and the reader's own text at the end.
  EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(file))) << told[0].toStdString();
  EXPECT_TRUE(told[0].startsWith(QStringLiteral("The default model file"))) << told[0].toStdString();
  EXPECT_TRUE(told[0].endsWith(QStringLiteral("Unexpected end of the file"))) << told[0].toStdString();
  // Compared as files and not as strings, so a different spelling of the same path does not
  // matter.
  EXPECT_EQ(QFileInfo(read), QFileInfo(file));
  EXPECT_EQ(ModelBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  form->btnCancel->click();
}

// Without a reader plugged in, the module's own reader reads the default
// model's file: a damaged one is named and the mark is not made.
TEST_F(CompMarkFormsTest, TheModulesOwnReaderReadsADefaultModelsFile) {
  const QString folder = DefaultModelsFolder(QStringLiteral("VESKcomp"), Settings()->dataBaseSystemPath(), mct_Australia);
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = QDir(folder).absoluteFilePath(QStringLiteral("Lintel.3NBM"));
  {
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<?xml version=\"1.0\"?><VeskCompModel");
  }
  // The test only means something if no replacement reader is set, because one would be used
  // instead of the module's own.
  ASSERT_FALSE(Editor().loadCompModelFile);
  VeskMemberModelClass lintel(nullptr);
  lintel.setName(QStringLiteral("Lintel"));
  lintel.setDescription(QStringLiteral("Lintel from the library"));
  auto form = CreateForm(mt_Comp, Mark(QStringLiteral("B1")));
  const QByteArray before = ModelBytes();
  form->setDefaultMemberModel(&lintel);
  form->ebMemberName->setText(QStringLiteral("B4"));
  VeskHeadlessMessages().clear();
  form->btnOK->click();
  EXPECT_TRUE(form->isVisible()) << "the damaged file stops the new mark";
  // The module's reader may report through either list, so both are searched. The wording is left
  // open as long as the file's path or the model's name appears.
  const QStringList told = VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors();
  ASSERT_FALSE(told.isEmpty());
  EXPECT_TRUE(told.join(u'|').contains(QDir::toNativeSeparators(file)) || told.join(u'|').contains(QStringLiteral("Lintel")))
      << told.join(u'|').toStdString();
  EXPECT_EQ(ModelBytes(), before);
  form->btnCancel->click();
}

TEST_F(CompMarkFormsTest, ADescriptionAddedToTheListStaysWhenTheFormIsCancelled) {
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  VeskCommonDataCollectionClass* library = model->commonDataCollection();
  library->CreateAndAddDescription()->setDescription(QStringLiteral("Beam"));
  // The flag is cleared after the first description is added, so a change seen from here on comes
  // from the form.
  library->ReSetModified();
  auto form = CreateForm();
  EXPECT_TRUE(form->btnAddDescription->isEnabled());
  // The shortcut notes editor is there for a form with a job model.
  EXPECT_TRUE(form->btnInsertNote->isEnabled());
  EXPECT_FALSE(form->btnLoadDefaultModel->isEnabled());
  struct Case {
    const char* text;
    const char* message;  // empty: added
  };
  // Blank text and a description differing only in case are refused; only the last entry is added.
  const Case cases[] = {
      {"  ", "No description has been entered"},
      {"beam", "The description 'beam' already exists in the list."},
      {"Lintel over kitchen", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    VeskHeadlessMessages().clear();
    form->cbDescription->setEditText(QString::fromUtf8(c.text));
    form->btnAddDescription->click();
    // Joining an empty list gives an empty string, so this one comparison serves the refusals and
    // the silent success alike.
    EXPECT_EQ(VeskHeadlessMessages().dialogs().join(u'|'), QString::fromUtf8(c.message));
  }
  ASSERT_EQ(library->numberOfDescriptions(), 2);
  EXPECT_EQ(library->GetDescription(2)->description(), QStringLiteral("Lintel over kitchen"));
  // Cancel gives up the new mark but not the description, which went into the library when the add
  // button was pressed.
  form->btnCancel->click();
  // Closing saved the library: it is no longer waiting to be written.
  EXPECT_EQ(library->numberOfDescriptions(), 2);
  EXPECT_FALSE(library->modified());
}

class CompEmptyJobTest : public CompWindowFixture {
 protected:
  void TearDown() override {
    if (window) window->CloseDown = true;
    // The window shows the fixture's job, so it has to be gone before the base class takes that
    // down. The check above covers a test that ended before the window was made.
    window.reset();
    CompWindowFixture::TearDown();
  }
  // The registration makes the new-mark form available to the window. It is declared before the
  // window and so outlives it when the members are destroyed.
  VeskCompDialogRegistration newForm{VeskCompDialogSet::NewMember, CompNewMemberLauncher()};
  std::unique_ptr<TFormVeskCompMain> window;
};

TEST_F(CompEmptyJobTest, AJobWithoutMarksStartsWithTheNewMarkForm) {
  Settings()->systemData.DoSpellCheck = false;
  int opened = 0;
  // Registered before the window exists, because the form opens by itself and not through an
  // action of the test. The counter shows that it opens only once.
  WhenDialogAppears<TFormVeskCompCreateNewMember>([&opened](TFormVeskCompCreateNewMember* form) {
    ++opened;
    EXPECT_FALSE(form->chbCopyLoadCombination->isEnabled());
    form->ebMemberName->setText(QStringLiteral("B1"));
    form->cbDescription->setEditText(QStringLiteral("First beam"));
    form->btnOK->click();
  });
  window = std::make_unique<TFormVeskCompMain>();
  window->CrashJobDir = work;
  Hand(*window);
  window->show();
  // The form comes up through the event loop after show, so the test waits for the mark and does
  // not expect it at once.
  EXPECT_TRUE(WaitUntil([this] { return model->numberOfMembers() > 0; }));
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(model->numberOfMembers(), 1);
  EXPECT_EQ(model->currentMember()->markName(), QStringLiteral("B1"));
}

class CompCopyMarkTest : public CompMarkFormsTest {
 protected:
  void SetUp() override {
    CompMarkFormsTest::SetUp();
    b1 = Mark(QStringLiteral("B1"));
    s1 = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    s2 = Add(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
    // Called once both alternatives are attached to B1, so that both are covered.
    model->UpdateAlternativeIndexes(b1);
  }
  VeskCompMemberClass* b1 = nullptr;
  VeskCompMemberClass* s1 = nullptr;
  VeskCompMemberClass* s2 = nullptr;
};

TEST_F(CompCopyMarkTest, TheFormStartsFromTheSourceAndAnAlternativeCopiesAsABeam) {
  auto* schedule = model->CreateAndAddMemberSchedule();
  schedule->setName(QStringLiteral("FIRST FLOOR"));
  // Only the alternative is put in the schedule, so finding it in the second form shows that the
  // value came from the mark being copied.
  s1->setMemberSchedule(schedule);
  {
    TFormVeskCompCopyCurrentMember form;
    form.setVeskMember(b1);
    form.InitialiseData(road->job(), road->model(), Settings());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Copy current mark editor"));
    EXPECT_TRUE(form.ebMemberName->text().isEmpty());
    EXPECT_EQ(form.cbDescription->currentText(), b1->description());
    // Row 0 stands for no schedule, so it is expected when B1 has none; otherwise the row with its
    // schedule's name is.
    EXPECT_EQ(form.cbSchedule->currentIndex(), b1->memberSchedule() ? form.cbSchedule->findText(b1->memberSchedule()->name()) : 0);
    EXPECT_TRUE(form.chbCopyAlternatives->isEnabled());
  }
  TFormVeskCompCopyCurrentMember form;
  form.setVeskMember(s1);
  form.InitialiseData(road->job(), road->model(), Settings());
  form.show();
  EXPECT_EQ(form.cbSchedule->currentText(), QStringLiteral("FIRST FLOOR"));
  // An alternative size has no alternatives of its own, so there is nothing for the box to offer.
  EXPECT_FALSE(form.chbCopyAlternatives->isEnabled());
  form.ebMemberName->setText(QStringLiteral("B6"));
  form.btnOK->click();
  VeskCompMemberClass* b6 = Mark(QStringLiteral("B6"));
  ASSERT_TRUE(b6);
  // The copy is a mark in its own right: its kind changes from alternative size to beam and it has
  // no source mark, while description and schedule are kept.
  EXPECT_EQ(b6->memberType(), mt_Comp);
  EXPECT_EQ(b6->sourceMember(), nullptr);
  EXPECT_EQ(b6->description(), s1->description());
  EXPECT_EQ(b6->memberSchedule(), schedule);
}

TEST_F(CompCopyMarkTest, CopyingWithItsAlternativesGivesTheNewMarksAlternatives) {
  auto* editor = OpenWindow();
  model->setCurrentMember(b1);
  // B1 is made current in the model and selected in the editor's list as well, so both agree on
  // the mark to copy.
  editor->SelectMarkInList(b1);
  WhenDialogAppears<TFormVeskCompCopyCurrentMember>([](TFormVeskCompCopyCurrentMember* form) {
    form->ebMemberName->setText(QStringLiteral("B5"));
    form->chbCopyAlternatives->setChecked(true);
    SaveReviewShot(form, "comp_copy_current_mark");
    form->btnOK->click();
  });
  QAction* copy = editor->Action(QStringLiteral("ActionCopyCurrentMember"));
  editor->UpdateActions();
  ASSERT_TRUE(copy->isEnabled());
  copy->trigger();
  VeskCompMemberClass* b5 = Mark(QStringLiteral("B5"));
  ASSERT_TRUE(b5);
  // The part after the tilde is kept under the new name, so B1~S1 becomes B5~S1. The source must
  // be B5, not the B1 it was copied from.
  for (const char* name : {"B5~S1", "B5~S2"}) {
    SCOPED_TRACE(name);
    VeskCompMemberClass* a = Mark(QLatin1String(name));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->sourceMember(), b5);
    EXPECT_EQ(a->memberType(), mt_CompAltSize);
  }
  // The copy is current, not the last alternative made with it.
  EXPECT_EQ(model->currentMember(), b5);
  // The alternatives go first, then the copy.
  UndoRedo(true);
  EXPECT_FALSE(Mark(QStringLiteral("B5~S1")));
  EXPECT_TRUE(Mark(QStringLiteral("B5")));
  UndoRedo(true);
  EXPECT_FALSE(Mark(QStringLiteral("B5")));
  EXPECT_EQ(model->numberOfMembers(), 5);
}

}  // namespace
