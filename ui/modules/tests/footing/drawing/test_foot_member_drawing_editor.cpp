// The footing picture frame driven as the footing editor drives it: the 2D
// section in the settings' footing colours, the 3D view fitted afresh only
// for another mark, the 3D menu's switches and the double click.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabBar>
#include <QToolButton>
#include <QTest>

#include <memory>

#include "DodeDizuCombinationData.h"
#include "DodeDizuCalculationData.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberDrawingEditor.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "DodeDizuSystemData.h"
#include "EventWaits.h"
#include "VeskColor.h"
#include "VeskDrawingToolbars.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace foot_drawing_test {

// A job with two calculated-looking footings: F1 a 1200 x 2000 rectangle
// founded at 800 with a 500 deep base, F2 a 600 circle founded at 400.
class FootDrawingEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<DodeDizuModelClass>(job.get());
    foot = owned.get();
    foot->soilStrataData()->CreateDefaultData();
    job->setModuleModel(jm_Foot, std::move(owned));
    job->setCurrentModel(foot);
    f1 = Add("F1", est_Rectangle, 1200, 2000, 800, 500);
    f2 = Add("F2", est_Circle, 600, 600, 400, 300);
    foot->setCurrentMember(f1);
    frame = std::make_unique<TFrameDodeDizuMemberDrawingEditor>();
    frame->resize(640, 420);
    frame->InitialiseData(nullptr, job.get(), &settings);
    frame->show();
    ASSERT_TRUE(WaitExposed(frame.get()));
  }
  void TearDown() override { frame.reset(); }
  DodeDizuMemberClass* Add(const char* mark, ElementShapeTypeSet type, double width, double bredth, double founding,
                           double depth) {
    auto* m = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    m->setMarkName(QLatin1String(mark));
    m->setFootingType(type);
    m->setFoundingDepth(founding);
    m->setFootingDepth(depth);
    Size(*m, width, bredth);
    m->setValidToDraw(true);
    return m;
  }
  static void Size(DodeDizuMemberClass& m, double width, double bredth) {
    m.calculationData()->ClearCombinationData();
    DodeDizuCombinationDataClass* r = m.calculationData()->CreateAndAddCombinationData();
    m.setCurrentCombinationData(r);
    r->resultData.RectangleWidth = width;
    r->resultData.Bredth = bredth;
    r->resultData.Diameter = width;
    m.SetToRedraw();
    m.UpdateDrawingPoints();
  }
  // The pixels of the 2D surface that have the colour.
  int PixelsOf(TColor colour) {
    frame->RefreshDrawings();
    const QImage image = frame->pbMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = TColorToQColor(colour).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == wanted;
    return n;
  }
  DodeDizuSystemDataSaveDataType& footSettings() { return settings.footSystemData()->footData; }

  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> job;
  DodeDizuModelClass* foot = nullptr;
  DodeDizuMemberClass* f1 = nullptr;
  DodeDizuMemberClass* f2 = nullptr;
  std::unique_ptr<TFrameDodeDizuMemberDrawingEditor> frame;
};

TEST_F(FootDrawingEditorTest, TheFirstFillShowsThe2DTabAndTheSwitchesAsTheSettingsHaveThem) {
  ASSERT_EQ(frame->pcDrawings->count(), 2);
  EXPECT_EQ(frame->pcDrawings->tabText(0), QStringLiteral("2D view "));
  EXPECT_EQ(frame->pcDrawings->tabText(1), QStringLiteral("3D view "));
  // Above the drawing, where the window's page shows them without scrolling.
  EXPECT_EQ(frame->pcDrawings->tabPosition(), QTabWidget::North);
  EXPECT_EQ(frame->currentTabIndex(), 0);
  EXPECT_TRUE(frame->initialize3DView());
  // Every switch is on by default.
  EXPECT_EQ(frame->MenuItemShowGlobalCSystem->text(), QStringLiteral("Hide Global Coordinate System"));
  EXPECT_EQ(frame->MenuItemShowDimensions->text(), QStringLiteral("Hide Dimensions"));
  EXPECT_EQ(frame->MenuItemShowBackground->text(), QStringLiteral("Hide Background"));
  // Select, spin, in/out, reset and select window; spinning moves the camera.
  TFrameVeskOpenGLToolBar* bar = frame->FrameOpenGLViewer->FrameOpenGLToolBar();
  for (OpenGLModeType mode : {mt_Select, mt_Spin, mt_InOut, mt_Reset, mt_SelectWindow})
    EXPECT_FALSE(bar->button(mode)->isHidden()) << int(mode);
  for (OpenGLModeType mode : {mt_InOutFast, mt_Translate}) EXPECT_TRUE(bar->button(mode)->isHidden()) << int(mode);
  EXPECT_EQ(frame->FrameOpenGLViewer->cameraMoveType(), mSpin);

  // Filled again with the dimensions off: the caption follows without a flip.
  footSettings().ShowDimensions = false;
  frame->RefreshControls();
  EXPECT_EQ(frame->MenuItemShowDimensions->text(), QStringLiteral("Show Dimensions"));
  EXPECT_FALSE(footSettings().ShowDimensions);
}

// The section is filled in the settings' footing colour; a mark whose
// reactions were not found draws nothing.
TEST_F(FootDrawingEditorTest, The2DSectionTakesTheFootingColourAndAnInvalidMarkDrawsNothing) {
  constexpr TColor kGreen = 0x00FF00;
  EXPECT_EQ(PixelsOf(kGreen), 0);
  SaveReviewShot(frame.get(), "foot_drawing_2d_default");
  footSettings().FootingColor = kGreen;
  footSettings().FootingBrushStyle = bsSolid;
  const int filled = PixelsOf(kGreen);
  EXPECT_GT(filled, 500);
  SaveReviewShot(frame.get(), "foot_drawing_2d");

  f1->setValidToDraw(false);
  EXPECT_EQ(PixelsOf(kGreen), 0);
  // No footing model: nothing to draw, nothing fails.
  f1->setValidToDraw(true);
  VeskModelClass empty(nullptr);
  frame->InitialiseData(nullptr, &empty, &settings);
  EXPECT_EQ(frame->currentMark(), nullptr);
  EXPECT_EQ(PixelsOf(kGreen), 0);
  frame->setCurrentTabIndex(1);
  EXPECT_EQ(frame->FrameOpenGLViewer->drawingObject(), nullptr);
}

// The 3D view fits its camera to the mark (the diagonal it keeps) only for
// another mark than it showed last, or when the tab is set.
TEST_F(FootDrawingEditorTest, The3DViewIsRebuiltForAnotherMarkAndOnlyUpdatedForTheSame) {
  QTest::mouseClick(frame->pcDrawings->tabBar(), Qt::LeftButton, {},
                    frame->pcDrawings->tabBar()->tabRect(1).center());
  ASSERT_EQ(frame->currentTabIndex(), 1);
  EXPECT_FALSE(frame->initialize3DView());
  EXPECT_EQ(foot->currentMemberName(), QStringLiteral("F1"));
  ASSERT_NE(frame->FrameOpenGLViewer->drawingObject(), nullptr);
  EXPECT_EQ(frame->FrameOpenGLViewer->drawingObject()->name(), QStringLiteral("F1"));
  const double first = frame->FrameOpenGLViewer->objectDiagonal();
  EXPECT_GT(first, 0);
  SaveReviewShot(frame.get(), "foot_drawing_3d");

  // F1 grows: the same mark, the camera is not fitted again.
  Size(*f1, 2400, 4000);
  frame->RefreshDrawings();
  EXPECT_DOUBLE_EQ(frame->FrameOpenGLViewer->objectDiagonal(), first);

  // Another mark: fitted afresh; the name is compared ignoring case.
  foot->setCurrentMember(f2);
  frame->RefreshDrawings();
  const double second = frame->FrameOpenGLViewer->objectDiagonal();
  EXPECT_NE(second, first);
  EXPECT_EQ(foot->currentMemberName(), QStringLiteral("F2"));
  foot->setCurrentMemberName(QStringLiteral("f2"));
  Size(*f2, 1500, 1500);
  frame->RefreshDrawings();
  EXPECT_DOUBLE_EQ(frame->FrameOpenGLViewer->objectDiagonal(), second);

  // Setting the tab always fits afresh.
  frame->setCurrentTabIndex(1);
  EXPECT_NE(frame->FrameOpenGLViewer->objectDiagonal(), second);
  EXPECT_FALSE(frame->initialize3DView());

  // A mark freed while shown leaves the view nothing to draw from.
  foot->RemoveMember(f2, false);
  EXPECT_EQ(frame->FrameOpenGLViewer->drawingObject()->name(), QString());
  frame->FrameOpenGLViewer->repaint();
}

TEST_F(FootDrawingEditorTest, EachSwitchFlipsItsSettingAndItsCaptionAndRedrawsLater) {
  struct Case {
    QAction* item;
    bool* flag;
    const char *off, *on;
  };
  const Case cases[] = {
      {frame->MenuItemShowGlobalCSystem, &footSettings().ShowGlobalCSystem, "Show Global Coordinate System",
       "Hide Global Coordinate System"},
      {frame->MenuItemShowDimensions, &footSettings().ShowDimensions, "Show Dimensions", "Hide Dimensions"},
      {frame->MenuItemShowBackground, &settings.systemData.ShowBackground, "Show Background", "Hide Background"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.off);
    c.item->trigger();
    EXPECT_FALSE(*c.flag);
    EXPECT_EQ(c.item->text(), QLatin1String(c.off));
    EXPECT_TRUE(frame->Timer1->isActive());
    EXPECT_EQ(frame->Timer1->interval(), 200);
    frame->Timer1Timer();
    EXPECT_FALSE(frame->Timer1->isActive());
    c.item->trigger();
    EXPECT_TRUE(*c.flag);
    EXPECT_EQ(c.item->text(), QLatin1String(c.on));
  }
  // The dimensions' choice goes with the footing settings.
  frame->MenuItemShowDimensions->trigger();
  VeskXMLWriter writer;
  settings.footSystemData()->SaveToXML(writer);
  EXPECT_TRUE(writer.text().contains(QStringLiteral("ShowDimensions=\"0\"")));
}

TEST_F(FootDrawingEditorTest, ADoubleClickOnThePictureRaisesTheEventWhenItIsSet) {
  QTest::mouseDClick(frame->pbMain, Qt::LeftButton, {}, frame->pbMain->rect().center());  // unset: nothing
  int raised = 0;
  frame->p_OnDblClickPicture = [&](TFrameDodeDizuMemberDrawingEditor* sender) {
    EXPECT_EQ(sender, frame.get());
    ++raised;
  };
  QTest::mouseDClick(frame->pbMain, Qt::LeftButton, {}, frame->pbMain->rect().center());
  EXPECT_EQ(raised, 1);
  // The 3D view's double click (no GL context offscreen: its handler run).
  frame->setCurrentTabIndex(1);
  frame->FrameOpenGLViewer->oglMain()->OnDblClick();
  EXPECT_EQ(raised, 2);
}

TEST_F(FootDrawingEditorTest, TheBackgroundColourGoesToThe2DSurfaceAndBothPanels) {
  constexpr TColor kPale = 0xE0F0FF;
  settings.systemData.BackgroundColour = kPale;
  frame->RefreshBackgroundColour();
  EXPECT_EQ(frame->pbMain->box().color(), kPale);
  for (QWidget* panel : {frame->Panel2DDrawing, frame->Panel3DDrawing})
    EXPECT_EQ(panel->palette().color(QPalette::Window), TColorToQColor(kPale));
  EXPECT_GT(PixelsOf(kPale), 1000);
}

TEST_F(FootDrawingEditorTest, TheTabUnderThePointerLendsItsHintToThePages) {
  QTabBar* tabs = frame->pcDrawings->tabBar();
  tabs->setTabToolTip(0, QStringLiteral("The section"));
  tabs->setTabToolTip(1, QStringLiteral("The 3D view"));
  QTest::mouseMove(tabs, tabs->tabRect(1).center());
  EXPECT_EQ(frame->pcDrawings->toolTip(), QStringLiteral("The 3D view"));
  QTest::mouseMove(tabs, tabs->tabRect(0).center());
  EXPECT_EQ(frame->pcDrawings->toolTip(), QStringLiteral("The section"));
}

}  // namespace foot_drawing_test
