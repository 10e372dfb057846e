// The member picture's 3D tab on X (Xvfb): the tab, the copy it draws,
// the 2D tools it hides and brings back, and the job it leaves untouched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompModel.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSystemData.h"
#include "VeskDrawingToolbars.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskScaleSettingsFrame.h"

using namespace comp_window_test;

namespace {

class CompMember3DTabTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view tests";
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    b1 = Mark(QStringLiteral("B1"));
    for (const char* name : {"DL", "BC2"})
      b1->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors()->setName(QLatin1String(name));
  }
  std::unique_ptr<TFrameVeskCompMemberDrawingEditor> Frame(VeskCompMemberClass* m) {
    auto frame = std::make_unique<TFrameVeskCompMemberDrawingEditor>();
    frame->setVeskCompMember(m);
    frame->setEditorOptions(mde_EnableDoubleClick | mde_EnableSelection | mde_ViewCrossSection);
    frame->setLoadAxis(m->currentAxis());
    frame->InitialiseData(road->job(), road->model(), Settings());
    frame->DisplayLoadsSummary(true);
    frame->resize(900, 420);
    frame->show();
    QCoreApplication::processEvents();
    return frame;
  }
  VeskCompMemberClass* b1 = nullptr;
};

TEST_F(CompMember3DTabTest, TheThreeDTabHidesTheTwoDToolsAndTouchesNothingInTheJob) {
  Settings()->compSystemData()->setShow3DView(true);
  auto* job = dynamic_cast<VeskObjectClass*>(road->model());
  ASSERT_TRUE(job);
  auto frame = Frame(b1);
  if (!WaitExposed(frame.get())) GTEST_SKIP() << "no window";
  ASSERT_EQ(frame->tsLoads->count(), 3) << "DL, DL+BC2 and the 3D view";
  EXPECT_EQ(frame->tsLoads->tabText(2), QStringLiteral("3D View"));
  ASSERT_TRUE(frame->model3D()) << "the copy the 3D tab draws";
  frame->SetViewOptions();
  frame->setCurrentTabIndex(0);
  // From here on the 3D tab and back change nothing in the job.
  job->ReSetModified();
  model->ReSetModified();
  VeskMemoryStream before;
  model->SaveIt(before);
  TFormVeskCompViewOptionsEditor* options = CompViewOptionsWindowFor(frame.get());
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->isVisible()) << "a load tab hides the open window";

  frame->setCurrentTabIndex(2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->FrameOpenGLViewer->isVisible());
  EXPECT_FALSE(frame->pbMember->isVisible());
  EXPECT_FALSE(frame->FrameScaleSettings->isVisible());
  EXPECT_FALSE(frame->FramePaintBoxToolBar->isVisible());
  EXPECT_FALSE(frame->pbCrossSection->isVisible());
  EXPECT_TRUE(options->isVisible()) << "the window that was open comes back";
  options->hide();
  if (frame->FrameOpenGLViewer->oglMain()->HasUsableContext()) {
    QCoreApplication::processEvents();
    SaveReviewShot(frame.get(), "comp_member_drawing_3d_tab");
    // The beam is drawn: the view is not one colour.
    const QImage picture = frame->FrameOpenGLViewer->oglMain()->grabFramebuffer();
    // The body of the 90 wide beam, not only its axes and labels: a solid
    // area of one shade that is neither background nor line colour.
    int body = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        body += c.saturation() > 60 && c.red() > 60 && c.green() > 60 && c.blue() < 80;
      }
    EXPECT_GT(body, 2000) << "the beam's body shows in 3D";
  }
  options->show();
  EXPECT_EQ(b1->compData.currentLCIndex, 1) << "the 3D tab makes no combination current";
  ASSERT_GE(frame->model3D()->numberOfMembers(), 1);
  EXPECT_EQ(frame->model3D()->GetMember(1)->markName(), QStringLiteral("B1"));
  // The 3D menu's switches change the setting the copy is drawn with.
  const bool numbers = comp().ShowMemberNumbers;
  frame->show3DActions[0]->trigger();
  EXPECT_EQ(comp().ShowMemberNumbers, !numbers);

  frame->setCurrentTabIndex(0);
  EXPECT_FALSE(frame->FrameOpenGLViewer->isVisible());
  EXPECT_TRUE(frame->pbMember->isVisible());
  EXPECT_TRUE(frame->FrameScaleSettings->isVisible());
  EXPECT_TRUE(frame->pbCrossSection->isVisible());
  EXPECT_FALSE(options->isVisible());

  frame->CloseFrame();
  EXPECT_FALSE(frame->model3D());
  VeskMemoryStream after;
  model->SaveIt(after);
  EXPECT_EQ(after.data(), before.data()) << "the beam/column model byte for byte";
  EXPECT_FALSE(job->modified());
  EXPECT_FALSE(model->modified());

  // Without the setting there is no 3D tab and no copy.
  Settings()->compSystemData()->setShow3DView(false);
  auto plain = Frame(b1);
  EXPECT_EQ(plain->tsLoads->count(), 2);
  EXPECT_FALSE(plain->model3D());
}

}  // namespace
