// Live and explicit spell checking in the system's own edits, and each
// user's spelling settings in the suite.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "EventWaits.h"
#include "StartUpTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskMessageForm.h"
#include "VeskModelRegistration.h"
#include "VeskSelectUserEditor.h"
#include "VeskSpellSettings.h"
#include "WidgetTestApp.h"
#include "ZuriRuvozMain.h"
#include "ZuriRuvozStartUpMenuEditor.h"

namespace {
// The application must exist before a test makes a widget. Messages are shared by the whole run,
// so each test starts with none.
struct SpellFixture : ::testing::Test {
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
};

// Answers every modal dialog of type T with Action until destroyed.
template <class T>
class AnswerModalsOf {
 public:
  // A modal dialog blocks the code that opened it, but its own event loop still runs timers, so a
  // timer made beforehand can answer it. Each tick calls the action again while the dialog is up,
  // so the action must bear repeating. Dialogs of other types are left alone.
  explicit AnswerModalsOf(std::function<void(T*)> action) {
    QObject::connect(&p_Timer, &QTimer::timeout, [this, action] {
      if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) action(d);
    });
    p_Timer.start(10);
  }

 private:
  // Its connection ends with it, so the answering stops when this object goes out of scope.
  QTimer p_Timer;
};

// Shows the suite window and answers its start-up menu with "Open with no
// job" (after atTheMenu) until its start-up has finished.
bool StartWithNoJob(TFormZuriRuvozMain& window, const std::function<void()>& atTheMenu = {}) {
  // Must be in place before the window is shown, since the menu may come up during the start-up
  // and hold it until it is answered.
  AnswerModalsOf<TFormZuriRuvozStartUpMenuEditor> menu([&atTheMenu](TFormZuriRuvozStartUpMenuEditor* d) {
    // Runs before the clicks, while the menu is still open; after OK the start-up moves on and
    // there would be nothing left to observe. It can run on more than one tick.
    if (atTheMenu) atTheMenu();
    d->choice(suc_NoJob)->click();
    d->btnOK->click();
  });
  bool finished = false;
  // Set before show, so that a start-up that finishes quickly is not missed.
  window.onStartUpFinished = [&finished](bool) { finished = true; };
  window.show();
  return WaitUntil([&finished] { return finished; });
}

// Spelling dialogs: the words asked, "beem" changed to "beam".
struct BeemAnswers {
  // Declared ahead of the answerer, whose action appends to it: it is made first and destroyed
  // last. The action also holds this object's address, so the object must stay where it was made.
  QStringList asked;
  AnswerModalsOf<TVeskSpellDialog> answerer{[this](TVeskSpellDialog* d) {
    const QString text = d->findChild<QLabel*>()->text();
    // Takes the word out of the label's marked-up text. Cut at the closing angle brackets, the
    // third piece from the end begins with the word when two tags follow it; what stands before
    // the next opening bracket is the word alone.
    asked << text.section(u'>', -3, -3).section(u'<', 0, 0);
    // The brackets around "beem" make it match as a whole marked word and not as part of the
    // sentence shown. Other words are passed over, so the check runs on to its end.
    d->answer = text.contains(QStringLiteral(">beem<")) ? VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("beam")}
                                                         : VeskSpellAnswer{VeskSpellAnswer::Ignore, QString()};
    d->accept();
  }};
};
}  // namespace

TEST_F(SpellFixture, EditUnderlinesMisspeltWordsUnlessManual) {
  // The checker used by the edits comes with the common data module, so the module is made before
  // the edit.
  TVeskCommonDataModuleUnit module;
  ASSERT_TRUE(VeskLiveSpellChecker());
  if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  TVeskAddictSpellEdit edit;
  edit.setText(QStringLiteral("Timber beem colour"));
  ASSERT_EQ(edit.underlined().size(), 1);
  // Start and length: "Timber " takes 7 characters, so "beem" starts at 7 and is 4 long. "colour"
  // is right in Australian spelling and is not marked.
  EXPECT_EQ(edit.underlined().first(), qMakePair(7, 4));
  // Switching to manual removes the underlines already there, not just those of text typed later.
  edit.setManualSpellConfig(true);
  EXPECT_TRUE(edit.underlined().isEmpty());
}

TEST_F(SpellFixture, ControlsMadeBeforeTheCheckerCheckOnceItExists) {
  // The test is about controls that find no checker, so a module left by other code would make it
  // meaningless.
  if (VeskCommonDataModule()) GTEST_SKIP() << "a common data module is already there";
  TVeskAddictSpellEdit edit;
  TVeskAddictSpellRichEdit rich;
  edit.setText(QStringLiteral("a beem"));
  rich.setPlainText(QStringLiteral("a beem"));
  EXPECT_TRUE(edit.underlined().isEmpty());
  TVeskCommonDataModuleUnit module;
  if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  // The two edits were made and filled with no checker to ask. This call has them check the text
  // they already hold, without its being set again.
  ActivatePendingSpellControls();
  EXPECT_EQ(edit.underlined().size(), 1);
  EXPECT_EQ(rich.underlined().size(), 1);
}

TEST_F(SpellFixture, PersonalWordsAreKeptAndAccepted) {
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("PersonalWords.dic"));
  SetVeskPersonalWordList(list);
  {
    // The inner block ends this module's life, so the module made after it can know the word only
    // from the list.
    TVeskCommonDataModuleUnit module;
    if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
    // Shows that the dictionary does not know the word by itself; otherwise its acceptance below
    // would prove nothing.
    EXPECT_FALSE(VeskLiveSpellChecker()->CheckWord(QStringLiteral("Zuriplank")));
    AddVeskPersonalWord(QStringLiteral("Zuriplank"));
    EXPECT_TRUE(VeskLiveSpellChecker()->CheckWord(QStringLiteral("Zuriplank")));
  }
  // A new run reads the list again.
  TVeskCommonDataModuleUnit module;
  EXPECT_TRUE(VeskLiveSpellChecker()->CheckWord(QStringLiteral("Zuriplank")));
  // The list's path outlasts the module, so it is dropped here before the temporary folder and the
  // file in it are deleted.
  SetVeskPersonalWordList(QString());
}

TEST_F(SpellFixture, SequenceCheckOverSeveralTexts) {
  TVeskCommonDataModuleUnit module;
  if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  QStringList asked;
  // Called for each word in doubt; the answer decides what happens to the text. The words are
  // noted, so that the test can also tell which ones were not asked about.
  VeskSpellSequence sequence(VeskLiveSpellChecker(), [&](const QString&, int, const QString& word, const QStringList&) {
    asked << word;
    if (word == QLatin1String("beem")) return VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("beam")};
    return VeskSpellAnswer{VeskSpellAnswer::IgnoreAll, QString()};
  });
  const QStringList texts = {"a beem", "Smithx", "Smithx again", "good", "the beem"};
  QStringList out;
  for (const QString& t : texts) out << sequence.CheckText(t);
  // A change applies to the one place asked about, so "beem" is asked in the first text and again
  // in the fifth. "Smithx" is ignored throughout after its first answer, so the third text asks
  // nothing.
  EXPECT_EQ(out, (QStringList{"a beam", "Smithx", "Smithx again", "good", "the beam"}));
  // One ignore list for the whole sequence.
  EXPECT_EQ(asked, (QStringList{"beem", "Smithx", "beem"}));

  VeskSpellSequence cancelled(VeskLiveSpellChecker(), [](const QString&, int, const QString&, const QStringList&) {
    return VeskSpellAnswer{VeskSpellAnswer::Cancel, QString()};
  });
  EXPECT_EQ(cancelled.CheckText(QStringLiteral("a beem")), QStringLiteral("a beem"));
  EXPECT_TRUE(cancelled.cancelled());
  // Cancelling holds for the rest of the sequence: later texts come back as they were, misspelt
  // words included.
  EXPECT_EQ(cancelled.CheckText(QStringLiteral("the beem")), QStringLiteral("the beem"));
}

TEST_F(SpellFixture, RichEditColoursAndLabel) {
  // The label is placed in the parent's coordinates, next to the edit, so the edit needs a parent
  // and a known position.
  QWidget parent;
  TVeskAddictSpellRichEdit rich(&parent);
  rich.setGeometry(100, 100, 200, 60);
  // A base colour of its own, so that enabling again is seen to restore the control's colour and
  // not a standard one. While disabled it is grey.
  QPalette p = rich.palette();
  p.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
  rich.setPalette(p);
  rich.setEnabled(false);
  EXPECT_EQ(rich.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  rich.setEnabled(true);
  EXPECT_EQ(rich.palette().color(QPalette::Active, QPalette::Base), QColor(0x12, 0x34, 0x56));
  rich.setLabelCaption(QStringLiteral("Notes"));
  ASSERT_TRUE(rich.EditLabel());
  rich.setLabelPosition(lpTopLeft);
  // The label's lower edge stands 4 above the edit's top, and their left edges line up.
  EXPECT_EQ(rich.EditLabel()->pos(), QPoint(100, 100 - rich.EditLabel()->height() - 4));
  EXPECT_EQ(rich.Version(), QStringLiteral("3.4.5.4"));
}

TEST(SpellEditLabel, Positions) {
  // The edit covers 100 to 300 across and 50 to 90 down. With a gap of 4, a label on the left
  // starts at 100 - 30 - 4 = 66 and one on the right at 304; one above starts at 50 - 14 - 4 = 32
  // and one below at 94. Centred, it starts at 50 + (40 - 14) / 2 = 63 down or 100 + (200 - 30) /
  // 2 = 185 across.
  const QRect edit(100, 50, 200, 40);
  const QSize label(30, 14);
  // The three positions ending in a second Left start at 96: the gap is taken off, but not the
  // label's width.
  const struct {
    TLabelPosition pos;
    QPoint at;
  } cases[] = {{lpLeftTop, {66, 50}},     {lpLeftCenter, {66, 63}},      {lpLeftBottom, {66, 76}},
               {lpTopLeft, {100, 32}},    {lpBottomLeft, {100, 94}},     {lpLeftTopLeft, {96, 50}},
               {lpLeftCenterLeft, {96, 63}}, {lpLeftBottomLeft, {96, 76}}, {lpTopCenter, {185, 32}},
               {lpBottomCenter, {185, 94}}, {lpRightTop, {304, 50}},    {lpRightCenter, {304, 63}},
               {lpRighBottom, {304, 76}},  {lpTopRight, {270, 32}},     {lpBottomRight, {270, 94}}};
  for (const auto& c : cases) EXPECT_EQ(SpellEditLabelPosition(c.pos, edit, label, 4), c.at) << int(c.pos);
}

// The program starts without reading the dictionary; the first check of a
// dialog reads it (or waits for the reading begun with the user's
// settings) with the user's words, and finds the misspelt word.
TEST_F(SpellFixture, FirstCheckInADialogFindsTheMisspeltWord) {
  if (VeskCommonDataModule()) GTEST_SKIP() << "a common data module is already there";
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("PersonalWords.dic"));
  QFile words(list);
  ASSERT_TRUE(words.open(QIODevice::WriteOnly));
  words.write("Zuriplank\n");
  words.close();
  // Each round makes a new module, so the second does not profit from a dictionary read in the
  // first.
  for (const bool inBackground : {false, true}) {
    SCOPED_TRACE(inBackground ? "read on a worker thread" : "read on first use");
    TVeskCommonDataModuleUnit module;
    SetVeskPersonalWordList(list);
    ActivatePendingSpellControls();
    if (inBackground) ApplySpellConfig(VeskSpellConfig{});
    QWidget owner;
    // Made before the check starts, because the check waits in its dialog until something answers
    // it.
    BeemAnswers answers;
    const QStringList checked =
        SpellCheckTexts(&owner, {QStringLiteral("Zuriplank beem"), QStringLiteral("a beem")}, false);
    // Asked only after the check: before it the dictionary may not have been read yet, and the
    // test would be skipped for nothing.
    if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
    EXPECT_EQ(checked, (QStringList{"Zuriplank beam", "a beam"}));
    // "Zuriplank" was not asked about, so the user's words were in place by the first check,
    // however the dictionary was read.
    EXPECT_EQ(answers.asked, (QStringList{"beem", "beem"}));
  }
  SetVeskPersonalWordList(QString());
}

// The start-up takes the user's spelling settings before its menu, but reads
// the dictionary only once the menu is answered: read beside the menu it
// took more processor time than the whole first screen.
TEST_F(SpellFixture, TheStartUpReadsTheDictionaryOnceItsMenuIsAnswered) {
  if (VeskCommonDataModule()) GTEST_SKIP() << "a common data module is already there";
  RegisterModelClasses();
  QTemporaryDir root;
  const VeskSuitePaths paths = VeskSuitePaths::Below(root.path());
  SaveSettingsWithUsers(paths.SystemPath, {QStringLiteral("Jane")});
  // These differ from the default options, so finding them during the menu shows that Jane's entry
  // was read by then.
  const VeskSpellConfig janes{so_LiveSpelling | so_IgnoreUpperCase, VeskSpellLanguage::enAU};
  WriteSpellConfig(paths.SystemPath + QStringLiteral("Spell.cfg"), QStringLiteral("Jane"), janes);

  TVeskCommonDataModuleUnit module;
  TFormZuriRuvozMain window(paths);
  SetVeskMainWindow(&window);
  TVeskSpellChecker* checker = VeskLiveSpellChecker();
  ASSERT_TRUE(checker);
  int menus = 0;
  bool readDuringTheMenu = false;
  // Starts from the default, so the comparison below fails if the menu never came up or Jane's
  // options were not yet in force.
  VeskSpellOptions optionsDuringTheMenu = kDefaultSpellOptions;
  ASSERT_TRUE(StartWithNoJob(window, [&] {
    ++menus;
    // Kept once true: a later tick of the answering timer must not wipe out an early reading seen
    // by a former one.
    readDuringTheMenu = readDuringTheMenu || checker->loadingInBackground();
    optionsDuringTheMenu = checker->options();
  }));
  // At least one, not exactly one, because the timer may answer the same menu more than once.
  EXPECT_GE(menus, 1);
  EXPECT_FALSE(readDuringTheMenu);
  EXPECT_EQ(optionsDuringTheMenu, janes.options);
  EXPECT_TRUE(checker->loadingInBackground()) << "the dictionary was not started after the menu";
  window.close();
  // The window is local to the test, so the shared pointer to it is cleared before it is
  // destroyed.
  SetVeskMainWindow(nullptr);
}

// After "Switch user" the new user's spelling settings apply at once.
TEST_F(SpellFixture, SwitchUserAppliesTheNewUsersSpellingSettings) {
  if (VeskCommonDataModule()) GTEST_SKIP() << "a common data module is already there";
  RegisterModelClasses();
  QTemporaryDir root;
  const VeskSuitePaths paths = VeskSuitePaths::Below(root.path());
  SaveSettingsWithUsers(paths.SystemPath, {QStringLiteral("Jane"), QStringLiteral("Tom")});
  // Tom differs from the defaults in both options and language, and only he gets an entry. Jane,
  // who has none, must come out with the default options and Australian English.
  const VeskSpellConfig toms{so_LiveSpelling | so_IgnoreUpperCase, VeskSpellLanguage::enNZ};
  WriteSpellConfig(paths.SystemPath + QStringLiteral("Spell.cfg"), QStringLiteral("Tom"), toms);

  TVeskCommonDataModuleUnit module;
  TFormZuriRuvozMain window(paths);
  SetVeskMainWindow(&window);
  // The answering action refers to this variable, so changing it before a switch changes whom the
  // next user dialog picks.
  QString pick = QStringLiteral("Jane");
  AnswerModalsOf<TFormVeskSelectUserEditor> users([&pick](TFormVeskSelectUserEditor* d) {
    for (QAbstractButton* b : d->buttons->buttons()) b->setChecked(b->text() == pick);
    d->btnOK->click();
  });
  ASSERT_TRUE(StartWithNoJob(window));
  SaveReviewShot(&window, "suite_window_no_job");

  TVeskSpellChecker* checker = VeskLiveSpellChecker();
  ASSERT_TRUE(checker);
  EXPECT_EQ(checker->options(), kDefaultSpellOptions);
  EXPECT_EQ(VeskSpellLanguageInUse(), VeskSpellLanguage::enAU);

  pick = QStringLiteral("Tom");
  // Comes back once the user dialog has been answered, so the new settings can be checked straight
  // away, with no further wait.
  window.SwitchUser();
  EXPECT_EQ(window.SpellConfigUser(), QStringLiteral("Tom"));
  EXPECT_EQ(checker->options(), toms.options);
  EXPECT_EQ(VeskSpellLanguageInUse(), VeskSpellLanguage::enNZ);
  // Options and language are checked whether or not a dictionary could be read; what follows needs
  // one. British English is accepted for New Zealand, for machines without that dictionary.
  if (checker->loaded()) {
    EXPECT_TRUE(checker->dictionaryName() == "en_NZ" || checker->dictionaryName() == "en_GB");
    EXPECT_TRUE(checker->CheckText(QStringLiteral("BEEM")).isEmpty());  // capitals are Tom's to skip
  }

  // Going back shows that Tom's settings do not stick to a user who has none stored.
  pick = QStringLiteral("Jane");
  window.SwitchUser();
  EXPECT_EQ(checker->options(), kDefaultSpellOptions);
  EXPECT_EQ(VeskSpellLanguageInUse(), VeskSpellLanguage::enAU);
  if (checker->loaded()) {
    EXPECT_EQ(checker->dictionaryName(), "en_AU");
    // The same word that Tom's options skipped is now reported, so the options change the checking
    // itself and not just the stored value.
    EXPECT_EQ(checker->CheckText(QStringLiteral("BEEM")).size(), 1);
  }
  window.close();
  SetVeskMainWindow(nullptr);
}
