// The framing-plan member editor's 3D view on a real framing plan (Xvfb):
// the plan's spans are drawn, and a click on one selects that span, as its
// drawing is named by its number. With ZURI_SCREENSHOT_DIR set the editor
// is saved there as a picture.
#include <QDir>
#include <QImage>
#include <QTest>

#include "DraftPlanTestSupport.h"
#include "EventWaits.h"
#include "VeskBracingSystemData.h"
#include "VeskCompDraftMemberEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"

namespace {

class DraftPickingTest : public draft_plan_test::RealPlanFixture {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view tests";
    RealPlanFixture::SetUp();
  }
  // Joists 4000 long at 1200 centres on a bearer across their ends, at the
  // first floor's level.
  void BuildFloorFraming() {
    auto span = [&](TPoint3D a, TPoint3D b, const char* description) {
      CreateNewItemDataType r;
      r.StartPoint = a;
      r.EndPoint = b;
      VeskDraftSpanClass* s = real->CreateAndAddDraftSpan(r);
      s->setDescription(QString::fromLatin1(description));
      return s;
    };
    for (int k = 0; k < 4; ++k)
      joists.push_back(span({0, 2700, -1200.0f * float(k)}, {4000, 2700, -1200.0f * float(k)}, "Joist"));
    span({4000, 2700, 0}, {4000, 2700, -3600}, "Bearer");
    real->CheckValidToDraw();
  }
  // The editor shown; false without a usable context.
  bool ShowEditor() {
    Settings()->systemData.ShowBackground = true;
    Settings()->systemData.BackgroundColour = 0xFFFFFF;
    Draft().resize(1100, 650);
    Draft().RefreshControls();
    Draft().show();
    if (!WaitExposed(&Draft())) return false;
    Draft().ShowFrame();
    Draft().RefreshDrawings();
    QCoreApplication::processEvents();
    return Draft().FrameOpenGLViewer->oglMain()->HasUsableContext();
  }
  int SelectedSpans() const {
    int n = 0;
    for (int i = 1; i <= real->numberOfDraftSpans(); ++i) n += real->DraftSpanSelected(i);
    return n;
  }
  void Click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(Draft().FrameOpenGLViewer->oglMain(), Qt::LeftButton, keys, at);
    QCoreApplication::processEvents();
  }

  std::vector<VeskDraftSpanClass*> joists;
};

TEST_F(DraftPickingTest, ThePlansSpansAreDrawnAndAClickSelectsTheSpanUnderIt) {
  BuildFloorFraming();
  if (!ShowEditor()) GTEST_SKIP() << "no OpenGL 2.1 context for the 3D view";
  TVeskOpenGLWidget* view = Draft().FrameOpenGLViewer->oglMain();
  const QImage picture = view->grabFramebuffer();
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
    Draft().grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("draft_member_editor.png")));
  // The spans' lines stand out of the white background.
  int drawn = 0;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) {
      const QRgb c = picture.pixel(x, y);
      drawn += qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200;
    }
  ASSERT_GT(drawn, 50) << "nothing of the plan was drawn";
  // Clicked on their own pixels, the first pick that lands selects one span
  // alone and shows its description.
  QPoint hit;
  for (int y = 0; y < picture.height() && hit.isNull(); y += 3)
    for (int x = 0; x < picture.width() && hit.isNull(); x += 3) {
      const QRgb c = picture.pixel(x, y);
      if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200) continue;
      Click({x, y});
      if (SelectedSpans() == 1) hit = {x, y};
    }
  ASSERT_FALSE(hit.isNull()) << "no span was picked on the drawn pixels";
  int picked = 0;
  for (int i = 1; i <= real->numberOfDraftSpans(); ++i)
    if (real->DraftSpanSelected(i)) picked = i;
  EXPECT_EQ(Draft().hint(), real->GetDraftSpan(picked)->description());
  // The span under the click is the one selected: it is drawn there in
  // the selection colour (0x0080FF stored blue-green-red: orange).
  QCoreApplication::processEvents();
  const QImage after = view->grabFramebuffer();
  bool orange = false;
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx) {
      const QPoint q = hit + QPoint(dx, dy);
      if (!after.rect().contains(q)) continue;
      const QRgb c = after.pixel(q);
      orange = orange || (qRed(c) > 200 && qGreen(c) > 70 && qGreen(c) < 190 && qBlue(c) < 90);
    }
  EXPECT_TRUE(orange) << "the selected span is not the one under the click";
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
    Draft().grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("draft_member_picked.png")));
  // Empty space clears it again (no current member).
  Click({3, 3});
  EXPECT_EQ(SelectedSpans(), 0);
}

}  // namespace
