// Live and explicit spell checking in the system's own edits.
#include <QApplication>
#include <QTemporaryDir>

#include "StartUpTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataModule.h"
#include "WidgetTestApp.h"

namespace {
// The fixture does not make the common data module, since the live checker comes with it and one
// test needs its controls to exist first. Each test makes its own and skips when no dictionary is
// loaded.
struct SpellFixture : ::testing::Test {
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
};
}  // namespace

TEST_F(SpellFixture, EditUnderlinesMisspeltWordsUnlessManual) {
  TVeskCommonDataModuleUnit module;
  ASSERT_TRUE(VeskLiveSpellChecker());
  if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  TVeskAddictSpellEdit edit;
  edit.setText(QStringLiteral("Timber beem colour"));
  ASSERT_EQ(edit.underlined().size(), 1);
  // Start and length: "Timber" takes 0 to 5 and the blank 6, so "beem" starts at 7 and has 4
  // letters. Being the only entry, it also shows that "colour" is accepted.
  EXPECT_EQ(edit.underlined().first(), qMakePair(7, 4));
  // Switching to manual drops the underlines at once, without a change of text.
  edit.setManualSpellConfig(true);
  EXPECT_TRUE(edit.underlined().isEmpty());
}

TEST_F(SpellFixture, ControlsMadeBeforeTheCheckerCheckOnceItExists) {
  // With a module already there the controls could not be made before the checker.
  if (VeskCommonDataModule()) GTEST_SKIP() << "a common data module is already there";
  TVeskAddictSpellEdit edit;
  TVeskAddictSpellRichEdit rich;
  edit.setText(QStringLiteral("a beem"));
  rich.setPlainText(QStringLiteral("a beem"));
  EXPECT_TRUE(edit.underlined().isEmpty());
  TVeskCommonDataModuleUnit module;
  if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  // The texts are not set again, so the underlines must come from checking what the controls
  // already hold.
  ActivatePendingSpellControls();
  EXPECT_EQ(edit.underlined().size(), 1);
  EXPECT_EQ(rich.underlined().size(), 1);
}

TEST_F(SpellFixture, PersonalWordsAreKeptAndAccepted) {
  // Declared first so that the folder is removed only after both modules are gone.
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("PersonalWords.dic"));
  SetVeskPersonalWordList(list);
  {
    // The inner block ends this module before the second one is made.
    TVeskCommonDataModuleUnit module;
    if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
    // Refused at first, so the later acceptance can only come from adding the word.
    EXPECT_FALSE(VeskLiveSpellChecker()->CheckWord(QStringLiteral("Zuriplank")));
    AddVeskPersonalWord(QStringLiteral("Zuriplank"));
    EXPECT_TRUE(VeskLiveSpellChecker()->CheckWord(QStringLiteral("Zuriplank")));
  }
  // A new run reads the list again.
  TVeskCommonDataModuleUnit module;
  EXPECT_TRUE(VeskLiveSpellChecker()->CheckWord(QStringLiteral("Zuriplank")));
  SetVeskPersonalWordList(QString());
}

TEST_F(SpellFixture, SequenceCheckOverSeveralTexts) {
  TVeskCommonDataModuleUnit module;
  if (!VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  QStringList asked;
  // The callback stands in for the user: it corrects "beem" each time and ignores any other word
  // for good.
  VeskSpellSequence sequence(VeskLiveSpellChecker(), [&](const QString&, int, const QString& word, const QStringList&) {
    asked << word;
    if (word == QLatin1String("beem")) return VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("beam")};
    return VeskSpellAnswer{VeskSpellAnswer::IgnoreAll, QString()};
  });
  const QStringList texts = {"a beem", "Smithx", "Smithx again", "good", "the beem"};
  QStringList out;
  for (const QString& t : texts) out << sequence.CheckText(t);
  EXPECT_EQ(out, (QStringList{"a beam", "Smithx", "Smithx again", "good", "the beam"}));
  // One ignore list for the whole sequence.
  EXPECT_EQ(asked, (QStringList{"beem", "Smithx", "beem"}));

  VeskSpellSequence cancelled(VeskLiveSpellChecker(), [](const QString&, int, const QString&, const QStringList&) {
    return VeskSpellAnswer{VeskSpellAnswer::Cancel, QString()};
  });
  EXPECT_EQ(cancelled.CheckText(QStringLiteral("a beem")), QStringLiteral("a beem"));
  EXPECT_TRUE(cancelled.cancelled());
  // After a cancel, later texts come back unchanged too.
  EXPECT_EQ(cancelled.CheckText(QStringLiteral("the beem")), QStringLiteral("the beem"));
}

TEST_F(SpellFixture, RichEditColoursAndLabel) {
  QWidget parent;
  TVeskAddictSpellRichEdit rich(&parent);
  rich.setGeometry(100, 100, 200, 60);
  QPalette p = rich.palette();
  p.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
  rich.setPalette(p);
  rich.setEnabled(false);
  // Disabling shows grey in place of the control's own colour, which must return on enabling.
  EXPECT_EQ(rich.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  rich.setEnabled(true);
  EXPECT_EQ(rich.palette().color(QPalette::Active, QPalette::Base), QColor(0x12, 0x34, 0x56));
  rich.setLabelCaption(QStringLiteral("Notes"));
  ASSERT_TRUE(rich.EditLabel());
  rich.setLabelPosition(lpTopLeft);
  // The label sits 4 above the edit, in the parent's coordinates. Its height is read from the
  // label because it depends on the font.
  EXPECT_EQ(rich.EditLabel()->pos(), QPoint(100, 100 - rich.EditLabel()->height() - 4));
  EXPECT_EQ(rich.Version(), QStringLiteral("3.4.5.4"));
}

// With a gap of 4, a label on the left starts at 100 - 30 - 4 = 66 and one above at 50 - 14 - 4 =
// 32. Centring gives 50 + (40 - 14) / 2 = 63 down and 100 + (200 - 30) / 2 = 185 across. The right
// edge counts as 100 + 200 = 300, not QRect::right(), which is 299. The positions ending in a
// second Left take off only the gap, giving 96.
TEST(SpellEditLabel, Positions) {
  const QRect edit(100, 50, 200, 40);
  const QSize label(30, 14);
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
