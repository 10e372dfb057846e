// The frame model editor's 3D view on X (Xvfb): the selected model is
// drawn once its file is read, "Show Background" changes the view's
// background after its short wait, and an empty row hides the view. With
// ZURI_KEEP_SCREENSHOTS set the dialog is saved there as a picture.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "CompSettingsTestSupport.h"
#include "EventWaits.h"
#include "FrameModelScene.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskCompModelLoad.h"
#include "VeskJobModules.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_settings_test;

class FrameModelViewTest : public CompSettingsFixture {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view tests";
    CompSettingsFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
    Settings()->systemData.ShowBackground = true;
    Settings()->systemData.BackgroundColour = 0xFFFFFF;
  }
  // The pixels of the view that are not its background colour.
  static int Drawn(const QImage& picture, QRgb background) {
    int n = 0;
    for (int y = 0; y < picture.height(); y += 2)
      for (int x = 0; x < picture.width(); x += 2)
        if ((picture.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++n;
    return n;
  }
};

TEST_F(FrameModelViewTest, TheSelectedModelIsDrawnAndAnEmptyRowHidesTheView) {
  if (!VeskOpenGLContextsAvailable()) GTEST_SKIP() << "no OpenGL widgets on this platform";
  TFormVeskCompFrameModelEditor form;
  form.InitialiseData(road->job(), road->model(), Settings());
  const QString file = FrameFixture("frame_multi.txt");
  form.chooseOpenFile = [&file](const QString&, const QString&) { return file; };
  ASSERT_NE(form.FrameOpenGLViewer, nullptr);
  EXPECT_TRUE(form.FrameOpenGLViewer->isHidden()) << "no model, no view";
  form.btnAdd->click();
  form.ChooseFile(0);
  ASSERT_GT(model->GetFrameModel(1)->numberOfMemberSpans(), 0) << "the fixture loads";
  ASSERT_NE(form.scene(), nullptr);
  EXPECT_EQ(form.scene()->frameModel(), model->GetFrameModel(1));
  form.show();
  ASSERT_TRUE(WaitExposed(&form));
  QCoreApplication::processEvents();
  TVeskOpenGLWidget* view = form.FrameOpenGLViewer->oglMain();
  if (!view->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context for the 3D view";
  EXPECT_TRUE(form.FrameOpenGLViewer->isVisible());
  EXPECT_EQ(form.FrameOpenGLViewer->drawingObject(), form.scene());
  QImage picture = view->grabFramebuffer();
  ASSERT_FALSE(picture.isNull());
  const QRgb white = qRgb(255, 255, 255);
  EXPECT_EQ(picture.pixel(2, 2) & 0xFFFFFF, white & 0xFFFFFF) << "the background set";
  EXPECT_GT(Drawn(picture, white), 20) << "the frame's spans are drawn";
  KeepScreenshot(form, QStringLiteral("frame_model_editor_3d"));

  // The menu's background change reaches the view after its 200 ms wait.
  EXPECT_EQ(form.ActionShowBackground->text(), "Hide Background");
  form.ActionShowBackground->trigger();
  const QRgb window = QApplication::palette().color(QPalette::Window).rgb();
  EXPECT_TRUE(WaitUntil([&] {
    picture = view->grabFramebuffer();
    return (picture.pixel(2, 2) & 0xFFFFFF) == (window & 0xFFFFFF);
  }));
  EXPECT_EQ(picture.pixel(2, 2) & 0xFFFFFF, window & 0xFFFFFF);

  // The only model deleted: an empty row, no view.
  form.btnDelete->click();
  EXPECT_EQ(form.scene(), nullptr);
  EXPECT_EQ(form.FrameOpenGLViewer->drawingObject(), nullptr);
  EXPECT_TRUE(form.FrameOpenGLViewer->isHidden());
  form.reject();
}

// A job's frame model read back from the module's file, as the job is
// opened the next day: its spans keep their nodes, so the editor's view
// draws the model on opening, before any Refresh re-reads the frame file.
TEST_F(FrameModelViewTest, AFrameModelReadFromTheJobFileIsDrawnOnOpening) {
  if (!VeskOpenGLContextsAvailable()) GTEST_SKIP() << "no OpenGL widgets on this platform";
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MultiFrame);
  fm->setSourceFile(FrameFixture("frame_multi.txt"));
  ASSERT_TRUE(fm->LoadDataFromFile(Settings()));
  const int spans = fm->numberOfMemberSpans();
  ASSERT_GT(spans, 0) << "the fixture loads";
  const QString folder = root.path() + QStringLiteral("/job/");
  ASSERT_TRUE(QDir().mkpath(folder));
  model->SaveToFile(folder + QStringLiteral("Frame"), nullptr);
  std::unique_ptr<VeskCompModelClass> read =
      LoadCompModelFile(road->model(), Settings()->dataBaseSystemPath(), folder, QStringLiteral("Frame"), nullptr, Settings());
  ASSERT_TRUE(read);
  model = read.get();
  road->model()->setModuleModel(jm_Comp, std::move(read));
  road->model()->setCurrentModel(model);
  FixUpModuleModelAfterLoading(model, Settings()->dataBaseSystemPath(), nullptr, true, Settings());
  VeskCompFrameModelClass* again = model->GetFrameModel(1);
  ASSERT_TRUE(again);
  ASSERT_EQ(again->numberOfMemberSpans(), spans);
  for (int i = 1; i <= spans; ++i)
    EXPECT_TRUE(again->GetMemberSpan(i)->INode() && again->GetMemberSpan(i)->JNode()) << "span " << i << " has its nodes";

  TFormVeskCompFrameModelEditor form;
  form.InitialiseData(road->job(), road->model(), Settings());
  ASSERT_NE(form.scene(), nullptr);
  EXPECT_EQ(form.scene()->frameModel(), again);
  form.show();
  ASSERT_TRUE(WaitExposed(&form));
  QCoreApplication::processEvents();
  TVeskOpenGLWidget* view = form.FrameOpenGLViewer->oglMain();
  if (!view->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context for the 3D view";
  const QImage picture = view->grabFramebuffer();
  ASSERT_FALSE(picture.isNull());
  EXPECT_GT(Drawn(picture, qRgb(255, 255, 255)), 20) << "the frame's spans are drawn";
  KeepScreenshot(form, QStringLiteral("frame_model_editor_reopened"));
  form.reject();
}

}  // namespace
