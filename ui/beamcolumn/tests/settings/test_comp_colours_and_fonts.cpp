// The beam/column colours and fonts dialogs: rows read and written back one
// for one, the hidden concrete page left as it was, Cancel for the fonts.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "CompSettingsTestSupport.h"
#include "VeskCompSetUserColors.h"
#include "VeskCompMain.h"
#include "VeskCompSetUserFonts.h"
#include "VeskFont.h"
#include "VeskFontEditor.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_settings_test;

// Checks that the colours and fonts dialogs show the stored settings and write them back only on
// OK. Each test changes settings, builds a dialog on the same Settings() object, works its grids
// or font frames and then reads the settings again. The colours come from three separate stores
// (user, beam/column and material data), so a save is checked against copies of all three. The
// last test reaches the dialogs through the main window's commands.
class CompColoursTest : public CompSettingsFixture {};

TEST_F(CompColoursTest, PagesAndRowsFollowTheSettings) {
  // One colour is set in each of the three stores, all with different values, so a row bound to
  // the wrong store or field shows up in the cell checks below.
  Settings()->systemData.PreferredWidthSizeColor = 0x123456;
  comp().HoleBoltColor = 0x00ff00;
  Settings()->materialSystemData()->materialData.UASteelColor = 0x0000aa;
  TFormVeskCompSetUserColors form;
  form.InitialiseData(road->job(), road->model(), Settings());
  EXPECT_EQ(form.windowTitle(), "Colors ");
  // The counts guard the fixed row numbers used below: with 10 rows in StringGridE and 16 in
  // StringGridS, rows 9 and 15 are the last ones.
  const std::pair<QTableWidget*, int> counts[] = {{form.StringGridE, 10}, {form.StringGridG, 14},
                                                  {form.StringGridR, 5},  {form.StringGridT, 14},
                                                  {form.StringGridS, 16}, {form.StringGridC, 13},
                                                  {form.StringGridF, 6}};
  for (const auto& [grid, rows] : counts) EXPECT_EQ(grid->rowCount(), rows) << grid->objectName().toStdString();
  EXPECT_EQ(form.StringGridE->item(9, 0)->text(), "Preferred width size color");
  EXPECT_EQ(TFormVeskCompSetUserColors::CellColour(form.StringGridE, 9), 0x123456);
  EXPECT_EQ(form.StringGridG->item(9, 0)->text(), "Notch hole bolt color");
  EXPECT_EQ(TFormVeskCompSetUserColors::CellColour(form.StringGridG, 9), 0x00ff00);
  EXPECT_EQ(form.StringGridS->item(15, 0)->text(), "Unequal Angle (UEA) steel color");
  EXPECT_EQ(TFormVeskCompSetUserColors::CellColour(form.StringGridS, 15), 0x0000aa);
  EXPECT_EQ(form.StringGridS->item(15, 1)->toolTip(), "Double click to select Unequal Angle (UEA) steel color...");
  EXPECT_FALSE(form.pcMain->isTabVisible(form.pcMain->indexOf(form.tsConcrete)));
  // A double click on a caption opens nothing (a colour cell would ask the
  // colour dialog, which the offscreen tests cannot answer).
  emit form.StringGridG->cellDoubleClicked(0, 0);
  EXPECT_EQ(TFormVeskCompSetUserColors::CellColour(form.StringGridG, 0), comp().WSEditorColor);
}

TEST_F(CompColoursTest, OKChangesOnlyThePickedColourAndLeavesTheConcreteColours) {
  Settings()->systemData.NonPreferredSizeColor = 0x111111;
  // These are copies by value, taken before the dialog exists, because OK writes into the live
  // structures.
  const VeskSystemDataSaveDataType userBefore = Settings()->systemData;
  const VeskCompSystemDataSaveDataType compBefore = comp();
  const VeskMaterialSystemDataSaveDataType materialBefore = Settings()->materialSystemData()->materialData;
  TFormVeskCompSetUserColors form;
  form.InitialiseData(road->job(), road->model(), Settings());
  // The row is picked by number, so its caption is checked first; a moved row stops the test
  // before the wrong colour is changed.
  ASSERT_EQ(form.StringGridE->item(7, 0)->text(), "Error font color");
  TFormVeskCompSetUserColors::SetCellColour(form.StringGridE, 7, 0x00abcd);
  form.btnOK->click();
  EXPECT_EQ(Settings()->systemData.ErrorFontColor, 0x00abcd);
  // The expected state is the old copy with the one picked colour replaced. Comparing whole
  // structures also catches a change to a field that has no row in the dialog.
  VeskSystemDataSaveDataType expected = userBefore;
  expected.ErrorFontColor = 0x00abcd;
  EXPECT_EQ(0, std::memcmp(&expected, &Settings()->systemData, sizeof expected));
  EXPECT_EQ(Settings()->systemData.NonPreferredSizeColor, 0x111111);
  EXPECT_EQ(0, std::memcmp(&compBefore, &comp(), sizeof compBefore));
  EXPECT_EQ(0, std::memcmp(&materialBefore, &Settings()->materialSystemData()->materialData, sizeof materialBefore));
}

TEST_F(CompColoursTest, FrameFontsChangeOnOKOnly) {
  VeskFontClass* span = Settings()->compSystemData()->frameSpanFont();
  ASSERT_TRUE(span);
  const int size = span->size();
  // Cancel has to come first: it must leave the size alone, so the OK pass starts from the same
  // value. With a size of 10, Cancel leaves 10 and OK gives 15.
  for (const bool ok : {false, true}) {
    TFormVeskCompSetUserFonts form;
    form.InitialiseData(road->job(), road->model(), Settings());
    EXPECT_EQ(form.pcMain->tabText(1), "Frame ");
    ASSERT_TRUE(form.FrameSpanFont->font);
    EXPECT_NE(form.FrameSpanFont->font, span) << "the frame edits a copy";
    form.FrameSpanFont->font->setSize(size + 5);
    if (ok)
      form.btnOK->click();
    else
      form.reject();
    EXPECT_EQ(span->size(), ok ? size + 5 : size);
  }
}

TEST_F(CompColoursTest, TheWindowsSetMenuOpensTheBeamColumnDialogs) {
  Add(QStringLiteral("B1"));
  TFormVeskCompMain window;
  window.CrashJobDir = work;
  Hand(window);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(module_test::WaitShownAndCalculated(window));
  window.UpdateCompMenuItems();
  const struct {
    const char* action;
    const char* caption;
  } commands[] = {{"ActionSetCompUserColors", "Colors "},
                  {"ActionSetCompUserFonts", "Fonts"},
                  {"ActionEditCompSystemData", "VESKcomp system data editor"}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.action);
    QAction* command = window.CompAction(QLatin1String(c.action));
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->isEnabled());
    QString seen;
    // The timer is queued before the trigger because the command blocks in the dialog's own event
    // loop. The callback runs inside that loop, notes the caption and rejects the dialog, which
    // lets trigger() return. Without a dialog, seen stays empty and the caption check fails.
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        seen = dialog->windowTitle();
        dialog->reject();
      }
    });
    command->trigger();
    EXPECT_EQ(seen, QString::fromLatin1(c.caption));
  }
  window.CloseDown = true;
}

}  // namespace
