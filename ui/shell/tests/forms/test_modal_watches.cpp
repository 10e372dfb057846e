// A watch for a dialog takes only a dialog that opened after it was armed.
// A watch armed inside a dialog of its own kind (the nested watch of a gate
// that opens its editor again until it is answered) once took the editor
// still open for the one to come, when the machine let 50 ms pass before
// it closed: it answered the wrong editor, and the one the gate opened
// next waited for ever.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "WidgetTestApp.h"

namespace {

struct ShownModal : QDialog {
  ShownModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
  }
};

TEST(ModalWatches, ADialogCountsWhenShownAfterTheWatch) {
  WidgetTestApp();
  ShownModal before;
  const WindowsShownSince since;
  EXPECT_EQ(ModalShownSince<QDialog>(since), nullptr) << "the dialog open when the watch was armed";
  {
    ShownModal after;
    EXPECT_EQ(ModalShownSince<QDialog>(since), &after);
  }
  EXPECT_EQ(ModalShownSince<QDialog>(since), nullptr) << "the dialog open before, on top again";
  before.hide();
  before.show();
  EXPECT_EQ(ModalShownSince<QDialog>(since), &before) << "shown again after the watch was armed";
}

// A gate that opens its editor until the editor is accepted (three at the
// most): Cancel in the first, and the watch armed in it accepts the second.
TEST(ModalWatches, AWatchArmedInsideADialogOfItsKindAnswersTheNextOne) {
  WidgetTestApp();
  int opened = 0;
  std::vector<int> accepted;
  WhenDialogAppears<QDialog>([&](QDialog* first) {
    WhenDialogAppears<QDialog>([&](QDialog* next) {
      accepted.push_back(opened);
      next->accept();
    });
    // The first editor stays up while the new watch looks: a timer of the
    // watch's period started after it has run, so the watch has too.
    QTimer probe;
    int probed = 0;
    QObject::connect(&probe, &QTimer::timeout, [&probed] { ++probed; });
    probe.start(50);
    EXPECT_TRUE(WaitUntil([&probed] { return probed >= 2; }));
    EXPECT_TRUE(accepted.empty()) << "the watch took the editor open when it was armed";
    first->reject();
  });
  for (bool done = false; !done && opened < 3;) {
    QDialog editor;
    ++opened;
    done = editor.exec() == QDialog::Accepted;
  }
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(accepted, std::vector<int>{2});
}

}  // namespace
