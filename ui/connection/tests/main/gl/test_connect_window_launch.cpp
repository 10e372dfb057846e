// The connection window run from the launcher as a user runs it, on X:
// C1 with a knee joint, its Column page, the knee's Joint items page and
// the base joint's drawings in 2D and 3D. Screenshots go to
// ZURI_SCREENSHOT_DIR when it is set.
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ConnectWindowTestSupport.h"
#include "WeldData.h"

namespace {

// Arms a polling timer before handing control to the launcher, because RunModule does not return
// until the window has closed. A tick that finds no visible connection window leaves the timer
// running for another try. The tick that finds one drives the whole session inside the callback,
// copies what it reads into a local struct and closes the window, and the expectations check that
// struct once RunModule is back.
class ConnectWindowLaunchTest : public connect_window_test::ConnectWindowFixture {};

TEST_F(ConnectWindowLaunchTest, TheLauncherRunsTheWindowOnC1) {
  RegisterZoziRuvururWindow();
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  for (WeldDataClass* w : std::initializer_list<WeldDataClass*>{c1->columnSteelData()->flangeWeldData(),
                                                                c1->columnSteelData()->webWeldData()}) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(6);
  }
  // Starts with empty strings and false flags, so every expectation below fails if the callback
  // never gets to drive a window.
  struct Seen {
    QString title, mark, count;
    bool rafter = false, jointItems = false, drawn = false;
  } seen;
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* w = qobject_cast<TFormZoziRuvururMain*>(top);
      if (!w || !w->isVisible()) continue;
      // The timer stops first because processEvents() below delivers timer events too: still
      // active, it could enter this callback again in the middle of the session.
      timer->stop();
      timer->deleteLater();
      w->resize(1274, 940);
      QCoreApplication::processEvents();
      TFrameZoziRuvururInputEditor& e = *w->connectEditor();
      seen.title = w->windowTitle();
      seen.count = e.NumMarksLabel->text();
      SaveReviewShot(w, "connect_launch_column_page");
      // A base joint, checked and corrected as "Auto fix up" does.
      e.btnAddJoint->click();
      // Joints count from 1, grid rows from 0. With no joint here, drawn stays false and the test
      // reports a failure rather than reading through null.
      ZoziRuvururJointClass* base = c1->GetConnectJoint(1);
      if (base) {
        base->boltTopData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
        base->boltBottomData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
        c1->setValidateEntries(true);
        QStringList corrections;
        ValidateConnectEntries(nullptr, c1, Settings(), false, true, &corrections);
        e.CalculateMember();
        seen.drawn = base->validToDraw();
      }
      e.FrameZoziRuvururMemberDrawingEditor->setCurrentTabIndex(0);
      QCoreApplication::processEvents();
      SaveReviewShot(w, "connect_launch_base_2d");
      e.FrameZoziRuvururMemberDrawingEditor->setCurrentTabIndex(1);
      QCoreApplication::processEvents();
      SaveReviewShot(w, "connect_launch_base_3d");
      if (const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
        e.FrameZoziRuvururMemberDrawingEditor->FrameOpenGLViewer->oglMain()->grabFramebuffer().save(
            dir + QStringLiteral("/connect_launch_base_3d_view.png"));
      // A second joint made a knee in the grid.
      e.btnAddJoint->click();
      // Row 1 is the second joint and column 1 its type. Qt emits activated() only when a user
      // picks an entry, not on setCurrentIndex(), so the signal is sent by hand. The enum value
      // serves as the index, so the entries must keep the order of the joint types.
      if (auto* type = qobject_cast<QComboBox*>(e.StringGridJoints->cellWidget(1, 1))) {
        type->setCurrentIndex(int(jt_Flange));
        emit type->activated(int(jt_Flange));
      }
      seen.mark = e.lbCurentMark->text();
      seen.rafter = e.pcMain->isTabVisible(e.pcMain->indexOf(e.tsRafterData));
      seen.jointItems = e.pcMain->isTabVisible(e.pcMain->indexOf(e.tsJointElemens));
      e.pcMain->setCurrentWidget(e.tsJointElemens);
      QCoreApplication::processEvents();
      SaveReviewShot(w, "connect_launch_knee_joint_items");
      // Queued before close(), so that the answer is already waiting if closing asks a question.
      VeskHeadlessMessages().queueResult(mrNo);
      w->close();
      return;
    }
  });
  timer->start(50);
  launcher->show();
  RunModule(*launcher, QStringLiteral("ZOZIruvurur"));
  EXPECT_EQ(seen.title, QStringLiteral("ZOZIruvurur - Steel connections: joint design to AS 4100"));
  EXPECT_EQ(seen.count, QStringLiteral("1 Mark In Current Job"));
  EXPECT_TRUE(seen.drawn);
  EXPECT_EQ(seen.mark, QStringLiteral("C1 - Connection joint 2"));
  EXPECT_TRUE(seen.rafter);
  EXPECT_TRUE(seen.jointItems);
  RegisterModuleWindow(QStringLiteral("ZOZIruvurur"), nullptr);
}

}  // namespace
