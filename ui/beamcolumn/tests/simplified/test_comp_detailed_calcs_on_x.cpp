// "View detailed calcs" on a real X server without a compositing manager
// (Xvfb, as plain X11 and VNC desktops are): the viewer opens with nothing
// over it. A dimming window would be opaque there, hiding the viewer it
// dims for until Esc.
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompResultsViewer.h"
#include "VeskMessageForm.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class CompDetailedCalcsOnX : public CompWindowFixture {};

TEST_F(CompDetailedCalcsOnX, TheViewerOpensWithNoOpaqueDimmerOverIt) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X";
  comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
  comp_example::AddExampleBeams(*model, Settings());
  VeskCompMemberClass* b2 = Mark(QStringLiteral("B2"));
  model->setCurrentMember(b2);
  model->CalculateMember(nullptr, b2, true, false, Settings(), nullptr);
  ASSERT_TRUE(b2->calculated());
  Settings()->systemData.ShowDimmerForm = true;  // as the options ship
  ASSERT_FALSE(DesktopShowsTranslucentWindows());
  QWidget window;
  auto* frame = new TFrameVeskCompMemberResultsViewer(&window);
  frame->InitialiseData(road->job(), road->model(), Settings());
  frame->RefreshControls();
  window.resize(900, 600);
  window.show();
  ASSERT_TRUE(WaitExposed(&window));
  int dimmers = -1;
  bool viewer = false;
  WhenModal([&](QWidget* w) {
    viewer = qobject_cast<TFormVeskCompResultsViewer*>(w) != nullptr;
    dimmers = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<TFormDimmer*>(top) && top->isVisible()) ++dimmers;
    qobject_cast<QDialog*>(w)->reject();
  });
  frame->btnViewDetailedCalcs->click();
  EXPECT_TRUE(viewer);
  EXPECT_EQ(dimmers, 0);
}

}  // namespace
