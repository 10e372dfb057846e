// The program options editor and the suite's variant of it, driven as a user
// would: fill, edit, leave fields, OK or Cancel.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cmath>

#include "../../../../graphics/tests/SvgDisguisedPictures.h"
#include "EventWaits.h"
#include "StartUpTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskIntroductionViewer.h"
#include "VeskRounding.h"
#include "VeskSavingInProgress.h"
#include "WidgetTestApp.h"
#include "ZuriRuvozSystemDataEditor.h"

namespace {
struct OptionsEditorFixture : OptionsSettingsFixture {
  // Types text into the stress ratio and leaves the field.
  static void EnterStressRatio(TFormVeskSystemDataEditor& editor, const QString& text) {
    editor.ebMaxStressRatio->setText(text);
    emit editor.ebMaxStressRatio->editingFinished();
  }
};
}  // namespace

TEST(OptionsEditorRules, RangesLabelsAndMessages) {
  // Both ends of the range belong to it. NAN has a row because every ordered comparison with it is
  // false: a test written as "below 0.01 or above 2" would let it through.
  const struct {
    double value;
    bool accepted;
  } ratios[] = {{0.01, true}, {2.0, true}, {1.2, true}, {2.001, false}, {0.0099, false}, {0, false}, {NAN, false}};
  for (const auto& r : ratios) EXPECT_EQ(VeskStressRatioInRange(r.value), r.accepted) << r.value;
  EXPECT_EQ(VeskStressRatioRangeMessage(), "The value for Maximum stress ratio must be between 0.01 and 2.");

  EXPECT_EQ(VeskIntervalUnitLabel(1, true), "Minute");
  EXPECT_EQ(VeskIntervalUnitLabel(2, true), "Minutes");
  EXPECT_EQ(VeskIntervalUnitLabel(1, false), "Entry");
  EXPECT_EQ(VeskIntervalUnitLabel(15, false), "Entries");

  // The first argument is the grid column: 0 holds significant digits, 1 the value to round to,
  // and 2 the digits of that value. An empty string means the entry is accepted, and 18 itself
  // still is.
  EXPECT_EQ(VeskRoundingDigitsError(0, 18), QString());
  EXPECT_EQ(VeskRoundingDigitsError(0, 19), "The number of significant digits must be less or equal to 18.");
  EXPECT_EQ(VeskRoundingDigitsError(2, 19),
            "The number of round to number of significant digits must be less or equal to 18.");
  EXPECT_EQ(VeskRoundingDigitsError(1, 500), QString()) << "the value column has no digit limit";

  EXPECT_EQ(VeskDataBaseFolderQuestion(QStringLiteral("/srv/db/")),
            "DataBase directory \"/srv/db/\" cannot be found.\n"
            "Do you want to create new DataBase directory \"/srv/db/\"?");
}

TEST_F(OptionsEditorFixture, FillsFromTheSettingsAndUnitLabelsFollowTheirSpinEdits) {
  // The settings are changed before InitialiseData, which copies them into the controls. An
  // interval of 1 gives the singular label, and the focus colour starts off so that the click
  // further down turns it on.
  settings()->systemData.BreakInterval = 1;
  settings()->systemData.NumberOfUndoRedoCopies = 0;
  settings()->systemData.StatusBarDataType = sbd_ClientJobTitle;
  settings()->systemData.ShowFocusColor = false;
  settings()->systemData.RecalculateAll = true;
  TFormVeskSystemDataEditor editor;
  editor.InitialiseData(nullptr, nullptr, settings());
  // Starting from false means that a true value seen later comes from an edit made in this editor.
  EXPECT_FALSE(settings()->systemData.RecalculateAll) << "cleared on opening";
  EXPECT_EQ(editor.pcMain->tabText(editor.pcMain->currentIndex()), "General ");
  EXPECT_EQ(editor.edDataBasePath->text(), dataBase);
  EXPECT_EQ(editor.ebMaxStressRatio->text(), "1.00");
  EXPECT_EQ(editor.cbMaterialCodeType->currentText(), "Australian code");
  EXPECT_EQ(editor.sebNumberOfUndoRedoCopies->value(), 0);
  EXPECT_TRUE(editor.rbStatusBarClientJobTitle->isChecked());
  // Qt takes a single "&" in a button text as the mark of a shortcut key, so it is doubled to show
  // one.
  EXPECT_EQ(editor.rbStatusBarClientJobTitle->text(), "Client && Job title");
  EXPECT_FALSE(editor.chbShowFocusBorder->isEnabled()) << "only while focus colour is ticked";

  EXPECT_EQ(editor.lbBreakIntervalUnit->text(), "Minute");
  editor.sebBreakInterval->setValue(2);
  EXPECT_EQ(editor.lbBreakIntervalUnit->text(), "Minutes");
  EXPECT_EQ(editor.lbLastFileCountUnit->text(), "Entries");

  QTest::mouseClick(editor.chbShowFocusColor, Qt::LeftButton);
  EXPECT_TRUE(editor.chbShowFocusBorder->isEnabled());
  EXPECT_EQ(editor.pcPreferences->tabToolTip(1), "Sets the number of back ups created");

  // The unit label is highlighted while its spin edit has the focus, when
  // the settings show focus.
  for (const bool showFocus : {false, true}) {
    // The setting changes after the editor was filled, so the highlight must look at the settings
    // when the focus arrives and not at a copy made on opening.
    settings()->systemData.ShowFocusColor = showFocus;
    QFocusEvent in(QEvent::FocusIn);
    // The event goes straight to the spin edit, so the test does not depend on the window system
    // giving the focus to a window.
    QApplication::sendEvent(editor.sebBreakInterval, &in);
    EXPECT_EQ(editor.lbBreakIntervalUnit->font().bold(), showFocus);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(editor.sebBreakInterval, &out);
    EXPECT_FALSE(editor.lbBreakIntervalUnit->font().bold());
  }

  // Rounding rows in their order: force 2/10/1, stress ratio 2/0/0.
  EXPECT_EQ(editor.sgRounding->verticalHeaderItem(0)->text(), "Force (kN)");
  EXPECT_EQ(editor.sgRounding->item(0, 0)->text(), "2");
  EXPECT_EQ(editor.sgRounding->item(0, 1)->text(), "10");
  EXPECT_EQ(editor.sgRounding->verticalHeaderItem(6)->text(), "Stress ratio");
  EXPECT_EQ(editor.sgRounding->item(6, 1)->text(), "0");
}

TEST_F(OptionsEditorFixture, MaximumStressRatioIsStoredAtOnceOnlyWhenInRangeAndChanged) {
  // An accepted entry stays as typed, so "2" is not turned into "2.00", while a refused one goes
  // back to the stored value with two decimals. 1.0000005 differs from 1.0 by 0.0000005, less than
  // a millionth, so it counts as unchanged: nothing is stored, recalculated or reported. In "1,2"
  // the comma is read as a decimal point, giving 1.2.
  const struct {
    const char* name;
    const char* typed;
    double stored;
    bool recalculate;
    bool message;
    const char* shown;
  } cases[] = {{"lowest", "0.01", 0.01, true, false, "0.01"},
               {"highest", "2", 2.0, true, false, "2"},
               {"above", "2.001", 1.0, false, true, "1.00"},
               {"not a number", "abc", 1.0, false, true, "1.00"},
               {"within a millionth", "1.0000005", 1.0, false, false, "1.0000005"},
               {"old decimal comma", "1,2", 1.2, true, false, "1,2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskHeadlessMessages().clear();
    // The settings outlive each round's editor, so the ratio is put back to 1.0 here.
    // RecalculateAll needs no such line, because opening the next editor clears it.
    settings()->systemData.AllowableStress = 1.0;
    TFormVeskSystemDataEditor editor;
    editor.InitialiseData(nullptr, nullptr, settings());
    EnterStressRatio(editor, QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(settings()->systemData.AllowableStress, c.stored);
    EXPECT_EQ(settings()->systemData.RecalculateAll, c.recalculate);
    EXPECT_EQ(VeskHeadlessMessages().count() > 0, c.message);
    if (c.message)
      EXPECT_EQ(VeskHeadlessMessages().informations().value(0) + VeskHeadlessMessages().dialogs().value(0),
                VeskStressRatioRangeMessage());
    EXPECT_EQ(editor.ebMaxStressRatio->text(), c.shown);
  }
}

TEST_F(OptionsEditorFixture, OKWritesTheControlsAndSavesTheSettingsFile) {
  // Taken before the editor opens, to compare with after OK.
  const QString storedFolder = settings()->dataBaseSystemPath();
  TFormVeskSystemDataEditor editor;
  editor.InitialiseData(nullptr, nullptr, settings());
  editor.show();
  editor.chbConfirmToDelete->setChecked(false);
  editor.sebNumberOfUndoRedoCopies->setValue(0);
  editor.sebLastFileCount->setValue(3);
  editor.rbStatusBarJobTitle->setChecked(true);
  editor.cbHintStyle->setCurrentIndex(1);
  // Row 3, column 0 ends up in signficantDigits1 and column 1 in roundUpTo of the distance
  // rounding. The cells are set directly, without passing through a cell editor.
  editor.sgRounding->item(3, 0)->setText(QStringLiteral("3"));  // distance
  editor.sgRounding->item(3, 1)->setText(QStringLiteral("25.5"));
  editor.edDataBasePath->setText(QStringLiteral("   "));  // empty keeps the folder
  QTest::mouseClick(editor.btnOK, Qt::LeftButton);

  EXPECT_EQ(editor.result(), QDialog::Accepted);
  const auto& d = settings()->systemData;
  EXPECT_FALSE(d.ConfirmToDelete);
  EXPECT_EQ(d.NumberOfUndoRedoCopies, 0);
  EXPECT_EQ(d.LastFileCount, 3);
  EXPECT_EQ(d.StatusBarDataType, sbd_JobTitle);
  EXPECT_EQ(d.HintStyle, hsRounded);
  EXPECT_EQ(d.DimmerFormColor, -16777201) << "the system colour of the default stays as stored";
  EXPECT_EQ(settings()->distanceRound()->signficantDigits1(), 3);
  EXPECT_DOUBLE_EQ(settings()->distanceRound()->roundUpTo(), 25.5);
  EXPECT_EQ(settings()->dataBaseSystemPath(), storedFolder);
  // The flag stays false because the folder did not change. The test of the missing folder sees it
  // become true.
  EXPECT_FALSE(d.DBSystemPathChanged);
  EXPECT_TRUE(QFileInfo::exists(settingsFile()));
}

TEST_F(OptionsEditorFixture, AMissingDatabaseFolderIsMadeOnYesAndKeepsTheDialogOpenOtherwise) {
  const QString missing = dir.filePath(QStringLiteral("newdb"));
  // No has to come first. It leaves neither folder nor settings file behind, so the Yes round
  // starts from the same state. The other way round, the folder would already exist and no
  // question would be asked.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    VeskHeadlessMessages().clear();
    TFormVeskSystemDataEditor editor;
    editor.InitialiseData(nullptr, nullptr, settings());
    editor.show();
    // Starts on another page, so that the return to the General page after No can be seen. The
    // folder field is on that page.
    editor.pcMain->setCurrentWidget(editor.tsRounding);
    editor.edDataBasePath->setText(missing);
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    VeskHeadlessMessages().queueResult(yes ? mrYes : mrNo);
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    // The path was typed without a closing slash. The editor adds one before it asks, and also
    // stores it that way.
    ASSERT_EQ(VeskHeadlessMessages().dialogs().value(0), VeskDataBaseFolderQuestion(missing + u'/'));
    EXPECT_EQ(QFileInfo(missing).isDir(), yes);
    EXPECT_EQ(editor.isVisible(), !yes);
    EXPECT_EQ(QFileInfo::exists(settingsFile()), yes) << "nothing saved while the dialog stays";
    if (!yes) {
      EXPECT_EQ(editor.pcMain->currentWidget(), editor.tsGeneral);
      // The refused OK left the editor open, so it is closed here.
      editor.reject();
    } else {
      EXPECT_EQ(settings()->dataBaseSystemPath(), missing + u'/');
      EXPECT_TRUE(settings()->systemData.DBSystemPathChanged);
    }
  }
}

TEST_F(OptionsEditorFixture, CancelKeepsEveryOptionIncludingTheOnesStoredAtOnce) {
  TFormVeskSystemDataEditor editor;
  editor.InitialiseData(nullptr, nullptr, settings());
  editor.show();
  EnterStressRatio(editor, QStringLiteral("1.2"));
  editor.cbMaterialCodeType->setCurrentIndex(1);
  // These two options reach the settings while the editor is still open, whereas the tick box
  // below is written only on OK. Without these checks, the ones after Cancel would also pass if
  // nothing had ever been stored.
  ASSERT_DOUBLE_EQ(settings()->systemData.AllowableStress, 1.2);
  ASSERT_EQ(settings()->systemData.MaterialCodeType, mct_NewZealand);
  editor.chbConfirmToDelete->setChecked(false);
  QTest::mouseClick(editor.btnCancel, Qt::LeftButton);

  EXPECT_DOUBLE_EQ(settings()->systemData.AllowableStress, 1.0);
  EXPECT_EQ(settings()->systemData.MaterialCodeType, mct_Australia);
  // The edit of the ratio had set this flag, so Cancel must take it back along with the values.
  EXPECT_FALSE(settings()->systemData.RecalculateAll);
  EXPECT_TRUE(settings()->systemData.ConfirmToDelete);
  EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

TEST_F(OptionsEditorFixture, RoundingDigitsAboveEighteenAreRefusedInTheCell) {
  TFormVeskSystemDataEditor editor;
  editor.InitialiseData(nullptr, nullptr, settings());
  editor.show();
  editor.pcMain->setCurrentWidget(editor.tsRounding);
  ASSERT_TRUE(WaitExposed(&editor));
  // The rounds share one editor, so each starts from what the last one left. Column 0 keeps its
  // "2" when 19 is refused and then takes 18. Column 1 is a value and not a digit count, so 19 is
  // fine there.
  const struct {
    int column;
    const char* typed;
    const char* kept;
    bool message;
  } cases[] = {{0, "19", "2", true}, {2, "25", "1", true}, {0, "18", "18", false}, {1, "19", "19", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    VeskHeadlessMessages().clear();
    QTableWidget* grid = editor.sgRounding;
    const QModelIndex index = grid->model()->index(1, c.column);  // moment
    grid->setCurrentIndex(index);
    grid->edit(index);
    QLineEdit* edit = nullptr;
    // Qt hides a finished cell editor and deletes it later, so an old one may still be found here.
    // Only the visible one is in use.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) edit = e;
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromLatin1(c.typed));
    QTest::keyClick(edit, Qt::Key_Return);  // commits through a queued call
    const auto openEditor = [grid]() -> QLineEdit* {
      QLineEdit* found = nullptr;
      for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) found = e;
      return found;
    };
    // The queued commit and a refusal's reopened editor come late on a busy machine.
    EXPECT_TRUE(WaitQuiet(&editor));
    // A message and an open cell editor belong together: a refusal brings both, an accepted entry
    // neither. Waiting for the two to agree avoids checking between the message and the reopening.
    EXPECT_TRUE(WaitUntil([&] { return (VeskHeadlessMessages().count() > 0) == (openEditor() != nullptr); }));
    // The item holds the old text even while the refused cell is open again.
    EXPECT_EQ(grid->item(1, c.column)->text(), c.kept);
    EXPECT_EQ(VeskHeadlessMessages().count() > 0, c.message);
    QLineEdit* open = openEditor();
    EXPECT_EQ(open != nullptr, c.message) << "a refused cell stays in edit";
    // Leaves the refused cell without committing, so the next round does not begin with an editor
    // already open.
    if (open) QTest::keyClick(open, Qt::Key_Escape);
    EXPECT_TRUE(WaitQuiet(&editor));
  }
}

// The introduction shows the background picture only as a raster
// picture: an SVG picture under a raster name shows the logo and opens
// nothing it names outside its folder nor the FIFO beside it.
TEST_F(OptionsEditorFixture, TheIntroductionShowsTheBackgroundPictureOnlyAsARasterPicture) {
  TSvgDisguisedPictures pictures;
  ASSERT_TRUE(pictures.made);
  // The good picture is added last, and it is the only one that may be shown.
  const QStringList files = pictures.hostile() << pictures.good();
  for (const QString& file : files) {
    settings()->setMainFormBMP(file);
    TFormVeskIntroductionViewer viewer;
    viewer.InitialiseData(nullptr, nullptr, settings());
    // The good picture is known by its size of 8 by 6 and a red pixel at (4, 3). The size is
    // tested first, so the pixel is never read outside a smaller image. Comparing with the file
    // name checks both ways: the good one must show and the others must not.
    EXPECT_EQ(viewer.image().size() == QSize(8, 6) && viewer.image().pixelColor(4, 3) == QColor(Qt::red),
              file == pictures.good())
        << file.toStdString();
  }
  // Asked after all the files have gone through a viewer, so one check covers every round.
  EXPECT_FALSE(pictures.opened());
}

TEST_F(OptionsEditorFixture, SuiteEditorShowsTheBackgroundPictureAndNamesTheHelpOfEachPage) {
  const QString picture = dir.filePath(QStringLiteral("pictures/logo.bmp"));
  // QFile does not create missing folders, so this one is made first. The picture itself can stay
  // empty, since only its path is looked at here.
  QDir().mkpath(QFileInfo(picture).path());
  {
    QFile f(picture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  settings()->setMainFormBMP(picture);
  TFormZuriRuvozSystemDataEditor editor;
  EXPECT_EQ(editor.helpKeyword, "System_Management");
  editor.InitialiseData(nullptr, nullptr, settings());
  EXPECT_EQ(editor.moduleSystemData, settings()->compSystemData());
  EXPECT_EQ(editor.edMainFormBMP->text(), picture);
  EXPECT_EQ(editor.MainFormPictureFolder(), QFileInfo(picture).absolutePath());
  editor.edMainFormBMP->setText(dir.filePath(QStringLiteral("gone.bmp")));
  // The folder of gone.bmp exists but the file does not, so it is the missing file that sends the
  // choice back to the program folder.
  EXPECT_EQ(editor.MainFormPictureFolder(), editor.programPath);

  // The keyword must follow both the outer pages and the pages inside the preferences. The
  // rounding page has none, so moving there must also clear the keyword of the page before.
  const struct {
    QWidget* page;
    QWidget* subPage;
    const char* keyword;
  } pages[] = {{editor.tsRounding, nullptr, ""},
               {editor.tsGeneral, nullptr, "CC_SystemOptions_General"},
               {editor.tsPreferences, editor.tsDesign, "CC_System_Preferences_Design"},
               {editor.tsPreferences, editor.tsPreferencesGeneral, "CC_SystemOptions_Pref_General"},
               {editor.tsPreferences, editor.tsFileManagement, "CC_SystemOptions_Pref_File_Managment"},
               {editor.tsPreferences, editor.tsViewOptions, "CC_SystemOptions_Pref_View_options"}};
  for (const auto& p : pages) {
    editor.pcMain->setCurrentWidget(p.page);
    if (p.subPage) editor.pcPreferences->setCurrentWidget(p.subPage);
    EXPECT_EQ(editor.helpKeyword, QString::fromLatin1(p.keyword));
  }

  editor.show();
  ASSERT_TRUE(WaitExposed(&editor));
  // The hover event makes the tool tip show the whole path, which helps when it is longer than the
  // field.
  editor.edMainFormBMP->setText(dir.filePath(QStringLiteral("a/very/long/folder/name/background.bmp")));
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(editor.edMainFormBMP, &enter);
  EXPECT_EQ(editor.edMainFormBMP->toolTip(), editor.edMainFormBMP->text());
  editor.grab().save(QStringLiteral("/tmp/s1rest/suite_options_view.png"));
  editor.pcMain->setCurrentWidget(editor.tsPreferences);
  editor.pcPreferences->setCurrentWidget(editor.tsPreferencesGeneral);
  editor.grab().save(QStringLiteral("/tmp/s1rest/suite_options_general.png"));
  editor.pcMain->setCurrentWidget(editor.tsRounding);
  editor.grab().save(QStringLiteral("/tmp/s1rest/suite_options_rounding.png"));
  editor.pcMain->setCurrentWidget(editor.tsGeneral);
  editor.grab().save(QStringLiteral("/tmp/s1rest/suite_options_path.png"));

  QTest::mouseClick(editor.btnOK, Qt::LeftButton);
  // The path is stored on OK although no such picture exists.
  EXPECT_EQ(settings()->mainFormBMP(), dir.filePath(QStringLiteral("a/very/long/folder/name/background.bmp")));
  EXPECT_TRUE(QFileInfo::exists(settingsFile()));
}
