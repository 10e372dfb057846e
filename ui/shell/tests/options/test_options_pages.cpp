// The Print, Hot key and Schedule pages of the program options editor, the
// print options dialog, and the colours and fonts dialogs, driven as a user
// would; Cancel must leave the settings as they were.
#include <QColorDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QTest>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskApplyAsBorderEditor.h"
#include "VeskFormPages.h"
#include "StartUpTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskFont.h"
#include "VeskFontEditor.h"
#include "VeskHotKey.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"
#include "VeskSetUserColors.h"
#include "VeskSavingInProgress.h"
#include "VeskSetUserFonts.h"
#include "VeskSystemDataEditor.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskViewData.h"
#include "WidgetTestApp.h"

namespace {
// Works the options dialogs through their real widgets and compares the settings before and after
// the dialog closes. OptionsPagesFixture installs a fixed printer list, and its Editor() opens the
// options editor on a chosen page; the border test uses an in-memory page library instead. Tests
// that loop over {false, true} make a Cancel pass and then an OK pass on the same settings. That
// order matters: OK changes the values, and the Cancel pass needs the starting ones. The printer
// list functions and the pen frame are checked without the fixture.
class OptionsFakePrinters : public IVeskInstalledPrinters {
 public:
  explicit OptionsFakePrinters(QStringList names) : p_Names(std::move(names)) {}
  QStringList PrinterNames() const override { return p_Names; }
  QList<Paper> PaperSizes(const QString&) const override { return {}; }
  // True even for a name that is not in p_Names, so a printer counts as gone through the name list
  // alone.
  bool IsAvailable(const QString&) const override { return true; }

 private:
  QStringList p_Names;
};

// A border form of the tests: only what the border choice reads.
struct OptionsBorderPage : IVeskFormPage {
  QString name, paper = QStringLiteral("A4");
  bool border = true, portrait = true, applied = false;
  // An A4 sheet in millimetres, height first; the border dialog shows these two as "297 x 210".
  int height = 297, width = 210;
  QString pageName() const override { return name; }
  bool printAsNewPage() const override { return false; }
  int pageMarginLeft() const override { return 0; }
  int pageMarginRight() const override { return 0; }
  int pageMarginTop() const override { return 0; }
  int pageMarginBottom() const override { return 0; }
  QRectF workingArea(bool) const override { return {}; }
  void Prepare(VeskSystemDataClass&, const VeskJobClass*) override {}
  void PrintToCanvas(TVeskCanvas&, const TVeskRect&) override {}
  void PrintToPrinter(TPrinter&, TDevMode*) override {}
  void SetPrinterPaperProperties(TDevMode&) const override {}
  void ClearImages() override {}
  bool useAsBorder() const override { return border; }
  bool pagePortrait() const override { return portrait; }
  QString paperSize() const override { return paper; }
  int pageHeight() const override { return height; }
  int pageWidth() const override { return width; }
  bool applyAsBorder() const override { return applied; }
  void setApplyAsBorder(bool value) override { applied = value; }
};

// One object plays both parts: as the source it hands out itself as the front library, so a test
// has a single thing to build. The frame and dialog get a raw pointer to it, so it must outlive
// them.
struct OptionsBorderLibrary : IVeskFormPageCollection, IVeskFormPageSource {
  // Pages are held by pointer, so a reference returned by Add() stays valid when a later Add()
  // makes the vector grow.
  std::vector<std::unique_ptr<OptionsBorderPage>> pages;
  // Returns the new page so that a test can change one default in the same statement, as in
  // Add(name).border = false.
  OptionsBorderPage& Add(const QString& name) {
    pages.push_back(std::make_unique<OptionsBorderPage>());
    pages.back()->name = name;
    return *pages.back();
  }
  // Neither lookup finds a page whatever the library holds, so code under test has to walk the
  // pages by number.
  IVeskFormPage* GetPageBySize(int, int, bool, double) override { return nullptr; }
  IVeskFormPage* GetPageByName(const QString&) override { return nullptr; }
  int numberOfFormPages() const override { return int(pages.size()); }
  // Form numbers start at 1 while the vector starts at 0: with three pages, 1 gives pages[0], 3
  // gives pages[2], and 0 or 4 gives null.
  IVeskFormPage* GetFormPage(int i) const override {
    return i >= 1 && i <= numberOfFormPages() ? pages[std::size_t(i - 1)].get() : nullptr;
  }
  IVeskFormPageCollection* FrontLibrary() override { return this; }
  IVeskFormPageCollection* ModuleForms(ReportTypeSet) override { return nullptr; }
};

QStringList ComboTexts(const QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

struct OptionsPagesFixture : OptionsSettingsFixture {
  void SetUp() override {
    OptionsSettingsFixture::SetUp();
    settings()->UpdateHotKeys();
    // The names mix letter cases and include printers that are neither PDF nor Acrobat ones, so
    // the print page has something to leave out of its PDF list.
    SetVeskInstalledPrinters(std::make_unique<OptionsFakePrinters>(
        QStringList{QStringLiteral("HP LaserJet 4"), QStringLiteral("cute Pdf writer"),
                    QStringLiteral("Adobe ACROBAT"), QStringLiteral("Office")}));
  }
  void TearDown() override {
    // Taken out again so that the fake names do not reach tests that run later in the same
    // process.
    SetVeskInstalledPrinters(nullptr);
    OptionsSettingsFixture::TearDown();
  }
  // Serves as the sign that OK saved. The file stays once written, so a Cancel pass that expects
  // it to be absent has to come before the OK pass.
  bool settingsFileWritten() const { return QFileInfo::exists(settingsFile()); }
  // The options editor of the beam/column module, shown on a page.
  std::unique_ptr<TFormVeskSystemDataEditor> Editor(QWidget* TFormVeskSystemDataEditor::*page) {
    auto editor = std::make_unique<TFormVeskSystemDataEditor>();
    // Has to be set before InitialiseData(): an editor without module settings gets no hot key
    // rows and hides its Schedule tab, as a test below shows.
    editor->moduleSystemData = settings()->compSystemData();
    editor->InitialiseData(nullptr, nullptr, settings());
    editor->show();
    // The argument is a pointer to a member, so it picks the page widget of this very editor.
    editor->pcMain->setCurrentWidget((*editor).*page);
    // An ASSERT_ macro would not compile here because it returns without a value, so a window that
    // fails to appear is reported and the test goes on.
    EXPECT_TRUE(WaitExposed(editor.get()));
    return editor;
  }
};
}  // namespace

TEST(OptionsPrinterLists, PdfQueuesInAnyLetterCaseAreListedInBothLists) {
  const QStringList installed{QStringLiteral("HP LaserJet 4"), QStringLiteral("Adobe ACROBAT"),
                              QStringLiteral("cute Pdf writer"), QStringLiteral("Office"),
                              QStringLiteral("pdfcreator")};
  // The hard copy list keeps the installed order behind its own first entry, and PDF printers stay
  // in it.
  EXPECT_EQ(VeskHardCopyPrinterList(installed),
            (QStringList{"Default Printer", "HP LaserJet 4", "Adobe ACROBAT", "cute Pdf writer", "Office",
                         "pdfcreator"}));
  // The suite's own PDF file first, then the PDF names, then the Acrobat ones.
  EXPECT_EQ(VeskPDFPrinterList(installed),
            (QStringList{"PDF file", "cute Pdf writer", "pdfcreator", "Adobe ACROBAT"}));
  // With nothing installed the user can still choose the file output, so the list is not empty.
  EXPECT_EQ(VeskPDFPrinterList({}), QStringList{"PDF file"});
}

TEST_F(OptionsPagesFixture, PrintPageShowsTheDefaultsAndStoresTheChosenPrintersOnOK) {
  // Set before the editor opens, because the frame reads it when it fills its lists. The name is
  // not among the fake printers, so the box must fall back to its first entry.
  settings()->setSelectedPrinterName(QStringLiteral("Gone printer"));
  auto editor = Editor(&TFormVeskSystemDataEditor::tsPrint);
  TFrameVeskSystemPrintDataEditor* frame = editor->FrameSystemPrintDataEditor;
  SaveReviewShot(editor.get(), "options_print_page");
  const struct {
    QSpinBox* edit;
    int value;
  } defaults[] = {{frame->sebLeftMargin, 20},
                  {frame->sebRightMargin, 5},
                  {frame->sebTopMargin, 5},
                  {frame->sebBottomMargin, 5},
                  {frame->sebMinimumFontSize, 5}};
  for (const auto& d : defaults) EXPECT_EQ(d.edit->value(), d.value);
  EXPECT_EQ(frame->sebLeftMargin->maximum(), 50);
  EXPECT_EQ(frame->sebMinimumFontSize->minimum(), 4);
  EXPECT_TRUE(ComboTexts(frame->cbSelectedPrinter).contains("cute Pdf writer"));
  EXPECT_TRUE(ComboTexts(frame->cbSelectedPrinter).contains("Adobe ACROBAT"));
  EXPECT_EQ(ComboTexts(frame->cbSelectedPDFPrinter),
            (QStringList{"PDF file", "cute Pdf writer", "Adobe ACROBAT"}));
  EXPECT_EQ(frame->cbSelectedPrinter->currentText(), "Default Printer") << "a printer no longer installed";
  // No PDF printer has been chosen yet, and the box shows that as no selection instead of quietly
  // taking the first entry.
  EXPECT_EQ(frame->cbSelectedPDFPrinter->currentIndex(), -1);
  // No front-page library: the border buttons stay off even when asked for.
  frame->chbPrintSTDFormAsBorder->click();
  EXPECT_FALSE(frame->btnPortraitBorder->isEnabled());
  EXPECT_FALSE(frame->btnLandscapeBorder->isEnabled());

  frame->cbSelectedPDFPrinter->setCurrentText(QStringLiteral("cute Pdf writer"));
  frame->sebLeftMargin->setValue(25);
  QTest::mouseClick(editor->btnOK, Qt::LeftButton);
  EXPECT_EQ(settings()->selectedPDFPrinterName(), "cute Pdf writer");
  EXPECT_EQ(settings()->systemData.LeftMargin, 25);
  // This tick comes from the click made for the border button check above, and OK stores it with
  // the rest.
  EXPECT_TRUE(settings()->systemData.PrintSTDFormAsBorder);
  EXPECT_TRUE(settingsFileWritten());
}

TEST_F(OptionsPagesFixture, PrintOptionsDialogChangesNothingUntilOK) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    // A new dialog for each pass, so its widgets load from the settings and not from what the
    // Cancel pass left in them.
    TFormVeskSystemPrintDataEditor dialog;
    dialog.InitialiseData(nullptr, nullptr, settings());
    dialog.show();
    dialog.FrameSystemPrintDataEditor->sebTopMargin->setValue(12);
    dialog.FrameSystemPrintDataEditor->chbPrintColor->click();
    QTest::mouseClick(ok ? dialog.btnOK : dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(settings()->systemData.TopMargin, ok ? 12 : 5);
    // Colour printing starts off, so the one click means on: after Cancel false is expected, after
    // OK true.
    EXPECT_EQ(settings()->systemData.PrintColor, ok);
    EXPECT_EQ(settingsFileWritten(), ok);
  }
}

TEST_F(OptionsPagesFixture, AHotKeyTakesALetterOnlyWithAModifierAndIsStoredOnlyOnOK) {
  VeskHotKeyClass* add = settings()->FindHotKey(hkt_Add);
  ASSERT_NE(add, nullptr);
  // Gives the key a known start, CTRL+A, in the settings themselves, before an editor copies it
  // into its grid.
  add->setKey('A');
  add->setCtrl(true);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    auto editor = Editor(&TFormVeskSystemDataEditor::tsHotKey);
    QTableWidget* grid = editor->sgHotKey;
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 1)->text(), "Add member");
    EXPECT_EQ(grid->item(0, 2)->text(), "CTRL+A");
    grid->setFocus();
    // Column 2 holds the key text. The presses below go to the grid, and the row of its current
    // cell is the one expected to change.
    grid->setCurrentCell(0, 2);
    QTest::keyClick(grid, Qt::Key_D);
    EXPECT_EQ(grid->item(0, 2)->text(), "CTRL+A") << "a letter alone changes nothing";
    QTest::keyClick(grid, Qt::Key_D, Qt::ShiftModifier | Qt::ControlModifier);
    // The text has a fixed order, SHIFT before CTRL, since combined modifier flags carry no order
    // of their own.
    EXPECT_EQ(grid->item(0, 2)->text(), "SHIFT+CTRL+D");
    SaveReviewShot(editor.get(), "options_hot_key_page");
    // Here the grid already reads SHIFT+CTRL+D while the settings object still has the old key, so
    // the two must not share their data while the editor is open.
    EXPECT_EQ(add->hotKey(), "CTRL+A") << "the settings wait for OK";
    QTest::mouseClick(ok ? editor->btnOK : editor->btnCancel, Qt::LeftButton);
    EXPECT_EQ(add->hotKey(), ok ? "SHIFT+CTRL+D" : "CTRL+A");
    // FindHotKey() is asked by this type, so writing back a new key must leave it alone.
    EXPECT_EQ(add->keyType(), hkt_Add);
  }
}

TEST_F(OptionsPagesFixture, SchedulePensAndSwitchesChangeOnlyOnOK) {
  VeskScheduleViewDataClass* view = settings()->compSystemData()->scheduleViewData();
  ASSERT_NE(view, nullptr);
  VeskPenClass* outside = view->outsideLinePen();
  // Read before the loop, since the OK pass changes the pen itself. Taking the width from the
  // settings also keeps the test free of a fixed default.
  const int width = outside->width();
  const bool weights = view->showWeights();
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    auto editor = Editor(&TFormVeskSystemDataEditor::tsSchedule);
    editor->pcSchedule->setCurrentWidget(editor->tsScheduleOptions);
    EXPECT_EQ(editor->FrameOutsidePen->sebThickness->value(), width);
    // A spin box cuts a value above its maximum, so the starting width plus 4 must fit its range
    // or the check after OK fails.
    editor->FrameOutsidePen->sebThickness->setValue(width + 4);
    // The list index doubles as the pen style, so the order of the entries must match the order of
    // the ps constants.
    editor->FrameOutsidePen->cbPenStyle->setCurrentIndex(psDash);
    SaveReviewShot(editor.get(), "options_schedule_pens");
    editor->chbShowWeights->click();
    EXPECT_EQ(outside->width(), width) << "the pen waits for OK";
    QTest::mouseClick(ok ? editor->btnOK : editor->btnCancel, Qt::LeftButton);
    EXPECT_EQ(outside->width(), ok ? width + 4 : width);
    EXPECT_EQ(outside->style(), ok ? psDash : psSolid);
    EXPECT_EQ(view->showWeights(), ok ? !weights : weights);
  }
}

TEST_F(OptionsPagesFixture, ModuleSettingsWithoutScheduleOrHotKeysLeaveThosePagesEmpty) {
  TFormVeskSystemDataEditor editor;  // the base chooses no module settings
  editor.InitialiseData(nullptr, nullptr, settings());
  EXPECT_EQ(editor.sgHotKey->rowCount(), 0);
  EXPECT_FALSE(editor.pcMain->isTabVisible(editor.pcMain->indexOf(editor.tsSchedule)));
  // A hidden tab keeps its index and text in a QTabWidget, which is why "Schedule" is still
  // expected in this list. The trailing blanks are part of the texts.
  QStringList tabs;
  for (int i = 0; i < editor.pcMain->count(); ++i) tabs << editor.pcMain->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"General ", "Preferences ", "Print      ", "Rounding ", "Hot key ", "Schedule"}));
}

TEST_F(OptionsPagesFixture, AFontChosenAndCancelledLeavesTheSettingsFont) {
  VeskFontClass* font = settings()->systemFont();
  const QString face = font->name();
  const int size = font->size();
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    TFormVeskSetUserFonts dialog;
    dialog.InitialiseData(nullptr, nullptr, settings());
    dialog.show();
    // The answer is set up before the click because the font dialog is modal: the click does not
    // return until that dialog closes.
    WhenModal([](QWidget* w) {
      auto* fonts = qobject_cast<QFontDialog*>(w);
      // Inside a lambda a failed ASSERT_ leaves the lambda and not the test, so the checks after
      // the click still run.
      ASSERT_NE(fonts, nullptr);
      QFont chosen(QStringLiteral("DejaVu Serif"));
      chosen.setPointSize(17);
      fonts->setCurrentFont(chosen);
      fonts->accept();
    });
    QTest::mouseClick(dialog.FrameSystemFont->btnSelectFont, Qt::LeftButton);
    // The frame already shows 17 while the settings' font keeps its size, so the dialog must work
    // on a copy of the font.
    EXPECT_EQ(dialog.FrameSystemFont->LabelFontSize->text(), "17");
    SaveReviewShot(&dialog, "options_fonts");
    EXPECT_EQ(font->size(), size) << "the settings' font waits for OK";
    QTest::mouseClick(ok ? dialog.btnOK : dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(font->size(), ok ? 17 : size);
    EXPECT_EQ(font->name(), ok ? QStringLiteral("DejaVu Serif") : face);
  }
}

TEST_F(OptionsPagesFixture, ColoursPickedLiveInTheGridUntilOK) {
  const TColor error = settings()->systemData.ErrorColor;
  const TColor hint = settings()->systemData.HintBackgroundColour;
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    TFormVeskSetUserColors dialog;
    dialog.InitialiseData(nullptr, nullptr, settings());
    dialog.show();
    ASSERT_TRUE(WaitExposed(&dialog));
    QTableWidget* grid = dialog.StringGridE;
    ASSERT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->item(6, 0)->text(), "Error color");
    EXPECT_EQ(grid->item(6, 1)->toolTip(), "Double click to select Error color...");
    WhenModal([](QWidget* w) {
      auto* colours = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(colours, nullptr);
      colours->setCurrentColor(QColor(0x10, 0x20, 0x30));
      colours->accept();
    });
    // The clicks go to a point in the viewport. A row scrolled out of sight has its rectangle
    // outside it, and the double click would miss the cell.
    grid->scrollToItem(grid->item(6, 1));
    const QRect cell = grid->visualItemRect(grid->item(6, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    SaveReviewShot(&dialog, "options_colours");
    // Accepting the colour dialog changes just the grid; the settings take the colour when OK is
    // pressed in the outer dialog.
    EXPECT_EQ(settings()->systemData.ErrorColor, error);
    QTest::mouseClick(ok ? dialog.btnOK : dialog.btnCancel, Qt::LeftButton);
    // 0x00BBGGRR of (0x10, 0x20, 0x30).
    EXPECT_EQ(settings()->systemData.ErrorColor, ok ? 0x302010 : error);
    EXPECT_EQ(settings()->systemData.HintBackgroundColour, hint) << "an unpicked system colour stays";
    EXPECT_EQ(settingsFileWritten(), ok);
  }
}

TEST(OptionsPenFrame, EveryChangeGoesIntoThePenItWasGiven) {
  WidgetTestApp();
  VeskPenClass pen(nullptr);
  TFrameVeskPenEditor frame;
  // The frame keeps a raw pointer, so the pen is declared first and destroyed last. It must be set
  // before DoOnShow(), which loads the pen's values into the widgets.
  frame.linePen = &pen;
  frame.DoOnShow();
  EXPECT_EQ(frame.sebThickness->value(), 1);
  EXPECT_EQ(frame.sebThickness->minimum(), 1);
  EXPECT_EQ(frame.sebThickness->maximum(), 20);
  // There is no OK step here: the pen changes along with the widget. A caller that wants to be
  // able to cancel has to hand over a copy.
  frame.sebThickness->setValue(3);
  frame.cbPenStyle->setCurrentIndex(psDot);
  EXPECT_EQ(pen.width(), 3);
  EXPECT_EQ(pen.style(), psDot);
}

TEST_F(OptionsPagesFixture, BorderButtonsFollowTheLibraryAndCancelledTicksAreTakenBack) {
  OptionsBorderLibrary library;
  // Not a border form, so the dialog lists two of the three pages, and grid row 0 stands for
  // pages[1], not pages[0].
  library.Add(QStringLiteral("Cover")).border = false;
  library.Add(QStringLiteral("A4 border"));
  // Starts ticked, unlike the A4 form, so that taking back a cleared tick can be told apart from
  // leaving everything unticked.
  library.Add(QStringLiteral("A3 border")).applied = true;
  TFrameVeskSystemPrintDataEditor frame;
  frame.formPageSource = &library;
  settings()->systemData.PrintSTDFormAsBorder = true;
  frame.InitialiseData(nullptr, nullptr, settings());
  EXPECT_TRUE(frame.btnPortraitBorder->isEnabled());
  EXPECT_FALSE(frame.btnLandscapeBorder->isEnabled()) << "no landscape border form";
  // The setting was on when the frame loaded, so this click turns it off and the portrait button
  // must follow at once.
  frame.chbPrintSTDFormAsBorder->click();
  EXPECT_FALSE(frame.btnPortraitBorder->isEnabled());

  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    TFormVeskApplyAsBorderEditor dialog;
    dialog.library = &library;
    dialog.pagePortrait = true;
    dialog.InitialiseData(nullptr, nullptr, settings());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Apply As Portrait Border editor");
    ASSERT_EQ(dialog.StringGrid->rowCount(), 2);
    EXPECT_EQ(dialog.StringGrid->item(0, 1)->text(), "A4 border");
    EXPECT_EQ(dialog.StringGrid->item(0, 3)->text(), "297 x 210");
    dialog.StringGrid->item(0, 4)->setCheckState(Qt::Checked);
    EXPECT_TRUE(library.pages[1]->applied) << "a tick is written at once";
    // Clears both rows, the tick just made and the one the A3 form started with. Both changes are
    // in the library before OK or Cancel.
    QTest::mouseClick(dialog.btnUnselectAll, Qt::LeftButton);
    EXPECT_FALSE(library.pages[2]->applied);
    SaveReviewShot(&dialog, "options_apply_as_border");
    QTest::mouseClick(ok ? dialog.btnOK : dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(library.pages[1]->applied, false);
    // Cancel puts the A3 tick back to true, which also gives the OK pass the same start; OK leaves
    // it cleared. The A4 form ends unticked either way, because it began so.
    EXPECT_EQ(library.pages[2]->applied, !ok);
  }
}
