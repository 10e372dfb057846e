// The load window's options and colours: the load-type colours are written
// on OK only and then colour the point marks of the lists; Cancel leaves the
// settings byte for byte; the options have no schedule pages.
#include <QListWidget>
#include <QTabWidget>

#include "LoadWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskColor.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadInputEditor.h"
#include "VeskLoadMain.h"
#include "VeskLoadMember.h"
#include "VeskLoadSetUserColors.h"
#include "VeskLoadSystemData.h"
#include "VeskLoadSystemDataEditor.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

using namespace load_window_test;

// Both tests here follow one pattern: build the window, take the settings as bytes, answer a modal
// dialog from a handler and compare. The window is made by Window() and not in SetUp, so a test
// can first fill the load that the window will show.
class LoadSettingsTest : public LoadWindowFixture {
 protected:
  void SetUp() override {
    LoadWindowFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("VESKload"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.DoSpellCheck = false;
  }
  void TearDown() override {
    // The pointer is null when a test never asked for the window. The flag has to be set while the
    // object still exists, so before reset().
    if (window) window->CloseDown = true;
    window.reset();
    VeskModuleUndoController().Clear();
    LoadWindowFixture::TearDown();
  }
  // The first call builds and shows the window, later calls return the same one. A failed wait is
  // recorded but does not stop the test.
  TFormVeskLoadMain& Window() {
    if (!window) {
      window = std::make_unique<TFormVeskLoadMain>();
      window->CrashJobDir = work;
      Hand(*window);
      window->show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    }
    return *window;
  }
  QByteArray SettingsBytes() {
    VeskMemoryStream s;
    Settings()->SaveIt(s);
    // Cut to the stream's reported size, so bytes beyond it cannot make two equal settings compare
    // as different.
    return s.data().left(s.size());
  }
  std::unique_ptr<TFormVeskLoadMain> window;
};

TEST_F(LoadSettingsTest, APointColourIsKeptOnlyOnOkAndThenColoursThePointMarks) {
  VeskLoadMemberClass* r1 = load->CreateAndAddLoadMember();
  r1->setMarkName(QStringLiteral("R1"));
  VeskLoadMemberClass* p1 = load->CreateAndAddLoadMember();
  p1->setMarkName(QStringLiteral("P1"));
  p1->setLoadType(QStringLiteral("P"));
  // With R1 current, P1 in row 1 is free to show its load type colour, while row 0 shows the
  // colour of the current mark.
  load->setCurrentMember(r1);
  TFormVeskLoadMain& w = Window();
  const QByteArray before = SettingsBytes();
  // The handler is set up before EditLoadSettings opens the dialog, and it must close the dialog
  // itself by a button, which decides the result checked below.
  WhenDialogAppears<TFormVeskLoadSetUserColors>([](TFormVeskLoadSetUserColors* d) {
    EXPECT_EQ(d->StringGridLT->rowCount(), 3);
    EXPECT_EQ(d->StringGridLT->item(1, 0)->text(), QStringLiteral("Point load type color"));
    // Only the middle byte is set (0xAA = 170 green), so the value reads the same with red and
    // blue swapped.
    TFormVeskLoadSetUserColors::SetCellColour(d->StringGridLT, 1, 0x00AA00);
    d->btnCancel->click();
  });
  EXPECT_EQ(w.EditLoadSettings(true), int(QDialog::Rejected));
  EXPECT_EQ(SettingsBytes(), before) << "Cancel leaves the settings as they were";

  WhenDialogAppears<TFormVeskLoadSetUserColors>([](TFormVeskLoadSetUserColors* d) {
    TFormVeskLoadSetUserColors::SetCellColour(d->StringGridLT, 1, 0x00AA00);
    d->pcMain->setCurrentWidget(d->tsLoadType);
    SaveReviewShot(d, "load_colours_load_type");
    d->btnOK->click();
  });
  EXPECT_EQ(w.EditLoadSettings(true), int(QDialog::Accepted));
  EXPECT_EQ(Settings()->loadSystemData()->loadData.PointLoadTypeColor, TColor(0x00AA00));
  QListWidget* roofs = w.loadEditor()->lvRoofMarks;
  // Stops the test on a wrong count, since item() returns null past the last row and the lines
  // below dereference it.
  ASSERT_EQ(roofs->count(), 2);
  EXPECT_EQ(roofs->item(1)->text(), QStringLiteral("P1"));
  EXPECT_EQ(roofs->item(1)->foreground().color(), TColorToQColor(0x00AA00));
  EXPECT_EQ(roofs->item(0)->foreground().color(), QColor(Qt::red)) << "the current mark stays red";
}

TEST_F(LoadSettingsTest, TheOptionsHaveNoSchedulePagesAndCancelChangesNothing) {
  TFormVeskLoadMain& w = Window();
  const QByteArray before = SettingsBytes();
  WhenDialogAppears<TFormVeskLoadSystemDataEditor>([](TFormVeskLoadSystemDataEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("VESKload system data editor"));
    // True for a hidden page and for one absent from the tabs: indexOf then gives -1, which counts
    // as not visible.
    EXPECT_FALSE(d->pcMain->isTabVisible(d->pcMain->indexOf(d->tsSchedule)));
    EXPECT_FALSE(d->orders.tabs->isTabVisible(1)) << "no schedule order";
    SaveReviewShot(d, "load_system_data_editor");
    d->btnCancel->click();
  });
  // False opens the options editor, true the colours dialog of the test above.
  EXPECT_EQ(w.EditLoadSettings(false), int(QDialog::Rejected));
  // Nothing was edited, so this shows that merely opening and cancelling writes nothing.
  EXPECT_EQ(SettingsBytes(), before);
}

}  // namespace
