// The reinforcement editor's "3DView" on X (Xvfb): made when first shown,
// it draws the mark with its bars.
#include <QTest>
#include <QToolButton>

#include "../ConcreteSpanTestSupport.h"
#include "EventWaits.h"
#include "FormVeskCompReinforcementEditor.h"
#include "LongitudinalBarGroup.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementData.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "WidgetTestApp.h"

namespace {

// Opens the reinforcement editor on the concrete mark, gives it one line of bars and switches to
// the 3D page, where the view must come into being and draw the mark. The picture is judged by
// counting pixels that differ from a white background. Where a display, an exposed window or a
// usable OpenGL context is lacking, the test skips instead of failing.
class Reinforcement3DViewTest : public concrete_span_test::ConcreteSpanFixture {
 protected:
  void SetUp() override {
    // The skip leaves SetUp at once and the test body does not run, so no window is asked for on
    // an xcb platform without a display.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the 3D view";
    ConcreteSpanFixture::SetUp();
    // A plain white background is what Inked counts against; with another colour every background
    // pixel would count as drawn.
    Settings()->systemData.BackgroundColour = 0xFFFFFF;
    Settings()->systemData.ShowBackground = true;
  }
  // The mask drops the alpha byte: 0xFFFFFFFF counts as background, 0xFF808080 as one drawn pixel.
  static int Inked(const QImage& picture) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return inked;
  }
};

}  // namespace

TEST_F(Reinforcement3DViewTest, TheViewIsMadeWhenFirstShownAndDrawsTheMark) {
  TFormVeskCompReinforcementEditor form;
  form.InitialiseData(road->job(), road->model(), Settings());
  form.show();
  if (!WaitExposed(&form)) GTEST_SKIP() << "no window";
  form.btnAddGroup->click();
  LongitudinalBarGroupClass* g = form.reinforcement()->GetBarGroup(1);
  g->setShapeType(bgt_Line);
  g->setGroupPositionType(gpt_CoverPoints);
  g->setCoverPointBL({50, 50});
  g->setCoverPointTR({50, 50});
  VeskCompReinforcementDataClass* line = g->bottomReinforcementData();
  line->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Bars"));
  line->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N20"));
  line->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
  // FixUp comes after all three names are set, as it works from them; the bars are recalculated
  // only once count and distance are in, and the list is updated last.
  line->FixUp();
  line->setBarCount(4);
  line->setBarDistance(60);
  g->RecalculateBars();
  form.reinforcement()->UpdateBarList();
  EXPECT_EQ(form.OpenGL3DView, nullptr) << "no 3D view until it is shown";
  form.pcDrawing->setCurrentIndex(1);
  QApplication::processEvents();
  ASSERT_NE(form.OpenGL3DView, nullptr);
  EXPECT_EQ(form.OpenGL3DView->drawingObject(), beam) << "the mark's one material on all spans";
  // Its tool bar offers select, spin, in/out, reset and select window only.
  for (int m = 0; m < NumberOfOpenGLModeTypes; ++m)
    EXPECT_EQ(form.OpenGL3DView->FrameOpenGLToolBar()->button(OpenGLModeType(m))->isHidden(),
              m == mt_InOutFast || m == mt_Translate)
        << m;
  // The context is tested this late so that the checks on creation and tool bar still run on a
  // machine without OpenGL.
  if (!form.OpenGL3DView->oglMain()->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  form.OpenGL3DView->Refresh3DView(true);
  const QImage solid = form.OpenGL3DView->oglMain()->grabFramebuffer();
  EXPECT_GT(Inked(solid), 500) << "the mark renders over the background";
  solid.save(qEnvironmentVariable("ZURI_SCREENSHOT_DIR", QStringLiteral("/tmp")) +
             QStringLiteral("/reinforcement_editor_3d.png"));
  SaveReviewShot(&form, "comp_reinforcement_editor_3d");
  form.btnCancel->click();
}
