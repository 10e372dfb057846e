// Picking frame spans in the frame member editor's 3D view on X (Xvfb):
// a click on a span selects it alone, Shift adds, empty space clears. With
// ZURI_SCREENSHOT_DIR set the editor is saved there as a picture.
#include <QDir>
#include <QImage>

#include <cstdlib>
#include <QCheckBox>
#include <QTest>

#include "EventWaits.h"
#include "FrameEditorTestSupport.h"
#include "FrameModelScene.h"
#include "ModalCloser.h"
#include "VeskCompPasteMemberPropertiesEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"

namespace {

using namespace frame_editor_test;

class FramePickingTest : public FrameEditorFixture {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view tests";
    FrameEditorFixture::SetUp();
  }
  // The editor shown on a frame of four spans; false without a context.
  bool ShowEditor() {
    BuildFrame();
    Settings()->systemData.ShowBackground = true;
    Settings()->systemData.BackgroundColour = 0xFFFFFF;
    Frame().resize(1100, 650);
    Frame().RefreshControls();
    Frame().show();
    if (!WaitExposed(&Frame())) return false;
    Frame().ShowFrame();
    QCoreApplication::processEvents();
    return Frame().FrameOpenGLViewer->oglMain()->HasUsableContext();
  }
  void Click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(Frame().FrameOpenGLViewer->oglMain(), Qt::LeftButton, keys, at);
    QCoreApplication::processEvents();
  }
  int SelectedCount() const { return fm->numberOfSelectedMemberSpans(); }
};

TEST_F(FramePickingTest, AClickSelectsTheSpanUnderItAndEmptySpaceClears) {
  if (!ShowEditor()) GTEST_SKIP() << "no OpenGL 2.1 context for the 3D view";
  TVeskOpenGLWidget* view = Frame().FrameOpenGLViewer->oglMain();
  const int row = view->height() / 2;
  // Along the middle row, where the frame's line is drawn, the first pick
  // that lands on a span selects it alone.
  QPoint hit;
  for (int x = view->width() / 8; x < view->width() * 7 / 8 && hit.isNull(); x += 6) {
    Click({x, row});
    if (SelectedCount() == 1) hit = {x, row};
  }
  ASSERT_FALSE(hit.isNull()) << "no span was picked along the middle row";
  VeskCompFrameMemberSpanClass* first = fm->selectedMemberSpan();
  ASSERT_NE(first, nullptr);
  // Another span with Shift joins it: tried on the line's own pixels far
  // from the first pick, as the view shows the frame at an angle.
  const QImage picture = view->grabFramebuffer();
  QPoint other;
  for (int y = 0; y < picture.height() && other.isNull(); y += 3)
    for (int x = 0; x < picture.width() && other.isNull(); x += 3) {
      const QRgb c = picture.pixel(x, y);
      if (!(qBlue(c) > 100 && qRed(c) < 90 && qGreen(c) < 90) || std::abs(x - hit.x()) < 150) continue;
      Click({x, y}, Qt::ShiftModifier);
      if (SelectedCount() == 2) other = {x, y};
      else if (SelectedCount() == 0) Click(hit, Qt::ShiftModifier);  // took the first away: back
    }
  ASSERT_FALSE(other.isNull());
  EXPECT_TRUE(first->selected());
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty()) {
    // Spans 1 to 3 designed as one member, span 4 picked.
    Select({1, 2, 3});
    Frame().CreateMember();
    Select({4});
    fm->ResetOpenGL();
    Frame().RefreshDrawings();
    QCoreApplication::processEvents();
    Frame().grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("frame_member_editor.png")));
  }
  // Empty space without Shift clears the selection.
  Click({5, 5});
  EXPECT_EQ(SelectedCount(), 0);
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FramePickingTest, TheDetailedScreenMakesItsFramePageWhenShown) {
  BuildFrame();
  Editor().show();
  QTabWidget* pages = Editor().pcMain;
  QWidget* page = Editor().Page(QStringLiteral("Imported &Frame "));
  ASSERT_TRUE(pages->isTabEnabled(pages->indexOf(page)));
  pages->setCurrentWidget(page);
  ASSERT_NE(Editor().frameMemberEditor, nullptr);
  EXPECT_TRUE(Editor().frameMemberEditor->btnCreateMember->isEnabled());
  fm->GetMemberSpan(1)->setSelected(true);
  fm->UpdateSelectedItems();
  Editor().frameMemberEditor->btnCreateMember->click();
  EXPECT_EQ(Alternatives().size(), 1);
  // The page's refresh of the new current member went through the screen.
  EXPECT_EQ(Editor().lbMarkName->text(), QStringLiteral("Mark : ") + Alternatives().front()->markName());
}

}  // namespace

namespace {

using namespace frame_editor_test;

// The member paste dialog as the user sees it after "Select all": every
// box it offers ticked but "Add load data", which "Replace load data"
// excludes; its picture saved when a folder for pictures is given.
TEST_F(FramePickingTest, ThePasteDialogAfterSelectAll) {
  VeskCompMemberClass* from = Add(QStringLiteral("B1"));
  model->setCurrentMember(Add(QStringLiteral("B2")));
  model->setCopyFromMember(from);
  TFormVeskCompPasteMemberPropertiesEditor dialog;
  dialog.InitialiseData(road->job(), road->model(), Settings());
  dialog.show();
  ASSERT_TRUE(WaitExposed(&dialog));
  dialog.btnSelectAll->click();
  QCoreApplication::processEvents();
  int ticked = 0;
  for (const QCheckBox* box : dialog.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^cbKind")))) {
    if (box->text() == QStringLiteral("Add load data")) {
      EXPECT_FALSE(box->isChecked());
      EXPECT_FALSE(box->isEnabled());
    } else if (box->isEnabled()) {
      EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
      ++ticked;
    }
  }
  EXPECT_GT(ticked, 0);
  SaveReviewShot(&dialog, "paste_member");
}

}  // namespace

namespace {

using namespace frame_editor_test;

TEST_F(FramePickingTest, ADoubleClickOpensTheWindowWithThePagesCameraAndTakesItBack) {
  BuildFrame();
  Editor().show();
  Editor().pcMain->setCurrentWidget(Editor().Page(QStringLiteral("Imported &Frame ")));
  TFrameVeskCompFrameMemberEditor* page = Editor().frameMemberEditor;
  ASSERT_NE(page, nullptr);
  page->FrameOpenGLViewer->setCameraMoveType(mInOut);
  MoveModeType seen = mNone;
  WhenDialogAppears<TFormVeskCompFrameMemberEditor>([&seen](TFormVeskCompFrameMemberEditor* w) {
    seen = w->frame->FrameOpenGLViewer->cameraMoveType();
    w->frame->FrameOpenGLViewer->setCameraMoveType(mSpin);
    w->btnOK->click();
  });
  ASSERT_TRUE(page->onDoubleClick);
  page->onDoubleClick();
  EXPECT_EQ(seen, mInOut);
  EXPECT_EQ(page->FrameOpenGLViewer->cameraMoveType(), mSpin);
}

}  // namespace
