// The member picture frame, the full-screen picture and the view options
// window on the example job's beams.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompDrawingTestSupport.h"
#include "CompWindowTestSupport.h"
#include "VeskCompFrameMemberViewer.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskDrawingToolbars.h"
#include "VeskScaleSettingsFrame.h"

using namespace comp_window_test;

namespace {

// Works on mark B1 of the example job. The tests share the settings object, the dialog table and
// b1 itself, so a setting or selection changed early in a test still holds for the frames built
// later in it.
class CompMemberDrawingEditorTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    b1 = Mark(QStringLiteral("B1"));
    // The headings the combinations are named after.
    for (const char* name : {"DL", "BC2"})
      b1->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors()->setName(QLatin1String(name));
  }
  void TearDown() override {
    CompViewerDialogs() = {};
    CompWindowFixture::TearDown();
  }
  // Builds a shown frame in the order the tests rely on: member, options and axis are set first,
  // then InitialiseData reads them. A null member falls back to the X axis. The caller owns the
  // frame even when a parent is given, so the parent has to outlive the returned pointer.
  std::unique_ptr<TFrameVeskCompMemberDrawingEditor> Frame(VeskCompMemberClass* m, QWidget* parent = nullptr,
                                                           MDEditorTypes options = mde_EnableDoubleClick |
                                                                                   mde_EnableSelection |
                                                                                   mde_ViewCrossSection) {
    auto frame = std::make_unique<TFrameVeskCompMemberDrawingEditor>(parent);
    frame->setVeskCompMember(m);
    frame->setEditorOptions(options);
    frame->setLoadAxis(m ? m->currentAxis() : lat_XAxis);
    frame->InitialiseData(road->job(), road->model(), Settings());
    frame->DisplayLoadsSummary(true);
    frame->resize(900, 420);
    frame->show();
    // Lets the pending show, layout and paint events run, so that visibility, sizes and grabbed
    // images are settled when the caller looks.
    QCoreApplication::processEvents();
    return frame;
  }
  void Apply(VeskCompMemberClass* m, std::initializer_list<int> applied) {
    // Combination numbers up to 4 are used by the tests. A failed ASSERT leaves only this helper,
    // not the calling test.
    ASSERT_GE(m->LCCollectionX()->numberOfLoadCombinations(), 4);
    comp_drawing_test::ApplyCombinations(m, applied);
  }
  VeskCompMemberClass* b1 = nullptr;
};

TEST_F(CompMemberDrawingEditorTest, TheTimberBeamShowsATabPerAppliedCombinationAndAMemberWithoutShowsDL) {
  auto frame = Frame(b1);
  ASSERT_EQ(frame->tsLoads->count(), 2) << "DL and DL+BC2 applied";
  // Tabs count from 0 and combinations from 1. As 1 and 2 are the applied ones, tab t shows
  // combination t + 1; with gaps in the applied list this simple shift would not hold.
  for (int t = 0; t < 2; ++t) EXPECT_EQ(frame->tsLoads->tabText(t), b1->GetCombinedHeading(t + 1, lat_XAxis));
  EXPECT_FALSE(frame->tsLoads->tabText(1).isEmpty());
  EXPECT_TRUE(frame->PanelDrawings->isVisible());
  EXPECT_EQ(frame->lblAxis->text(), QStringLiteral("Loads about the X-Axis"));
  EXPECT_TRUE(frame->lblDoubleClick->isVisible());
  EXPECT_TRUE(frame->pbCrossSection->isVisible());
  // The picture draws the member: some of it is not background.
  const QImage shot = frame->pbMember->grab().toImage();
  // Counts the pixels that differ from the top left corner, taken as background. Every second
  // pixel in both directions is enough to tell a drawing from a blank picture.
  int inked = 0;
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) inked += shot.pixelColor(x, y) != shot.pixelColor(0, 0) ? 1 : 0;
  EXPECT_GT(inked, 50);
  EXPECT_GT(frame->tsLoads->height(), 10) << "the tabs are seen";
  SaveReviewShot(frame.get(), "comp_member_drawing_frame");

  // With no combination applied, a new frame still keeps one tab, named DL, rather than an empty
  // tab bar.
  Apply(b1, {});
  auto none = Frame(b1);
  ASSERT_EQ(none->tsLoads->count(), 1);
  EXPECT_EQ(none->tsLoads->tabText(0), QStringLiteral("DL"));
}

TEST_F(CompMemberDrawingEditorTest, TheThirdTabOfCombinationsOneThreeAndFourMakesFourCurrentAndNamesIt) {
  Apply(b1, {1, 3, 4});
  TFormVeskCompMemberDrawingEditor form;
  form.setVeskCompMember(b1);
  form.setLoadAxis(lat_XAxis);
  // The tab is chosen before InitialiseData and has to survive it. Index 2 in the applied list 1,
  // 3, 4 is combination 4, which is what currentLCIndex must hold: the combination's number, not
  // the tab's index.
  form.setCurrentTabIndex(2);
  form.InitialiseData(road->job(), road->model(), Settings());
  // DrawSelected lives in the shared settings, so the form switches it off for as long as it is
  // open and has to put it back on closing, as checked at the end of the test.
  EXPECT_FALSE(Settings()->systemData.DrawSelected) << "the full-screen picture draws nothing selected";
  form.setWindowState(Qt::WindowNoState);
  form.resize(1100, 700);
  form.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(form.FrameMemberDrawing->tsLoads->count(), 3);
  EXPECT_EQ(form.FrameMemberDrawing->currentTabIndex(), 2);
  EXPECT_EQ(b1->compData.currentLCIndex, 4);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Applied loads for ") + b1->GetCombinedHeading(4, lat_XAxis));
  EXPECT_TRUE(form.gbAxes->isHidden()) << "nothing applied about Y";
  // The frame there has no options: the double click is the form's own.
  EXPECT_FALSE(form.FrameMemberDrawing->lblDoubleClick->isVisibleTo(&form));
  // The load text switches swap their captions.
  QAction* base = form.displaySwitches[0];
  // The starting value is read rather than assumed, so the test holds whichever way the setting
  // begins.
  const bool was = Settings()->compSystemData()->compData.ShowBaseLoadCaseString;
  base->trigger();
  EXPECT_EQ(Settings()->compSystemData()->compData.ShowBaseLoadCaseString, !was);
  // The caption names what the next click will do. If the text was shown, the click has hidden it
  // and the entry now offers "Show".
  EXPECT_TRUE(base->text().startsWith(was ? QStringLiteral("Show") : QStringLiteral("Hide")));
  // Going back to tab 0 selects the first applied combination, number 1.
  form.FrameMemberDrawing->setCurrentTabIndex(0);
  EXPECT_EQ(b1->compData.currentLCIndex, 1);
  SaveReviewShot(&form, "comp_member_drawing_full_screen");
  form.reject();
  EXPECT_EQ(form.result(), QDialog::Accepted) << "closing is always OK";
  EXPECT_TRUE(Settings()->systemData.DrawSelected);
}

TEST_F(CompMemberDrawingEditorTest, AClickOnASpanOrSupportOfATwoSpanMarkMakesItCurrent) {
  // One length per span, separated by a space. The text alone changes nothing in the span list
  // until RecalculateSpans has run.
  b1->compData.BM_lengthXAxis = QStringLiteral("2000 2000");
  b1->RecalculateSpans(lat_XAxis);
  ASSERT_EQ(b1->numberOfMemberSpans(), 2);
  auto frame = Frame(b1);
  // The two callbacks bracket a change of span. A click that is turned down must not call them,
  // which is why before is checked again after the click on span 3.
  int before = 0, after = 0;
  frame->onBeforeSpanChange = [&] { ++before; };
  frame->onAfterSpanChange = [&] { ++after; };
  // The first argument tells what was hit and the second its number, from 1: here 3 goes with a
  // span, and 8 further down with a support.
  frame->PictureClicked(3, 2);
  EXPECT_EQ(b1->currentMemberSpan(), b1->GetMemberSpan(2));
  EXPECT_TRUE(b1->GetMemberSpan(2)->selected());
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(frame->currentMenu(), frame->ppm2D);
  frame->PictureClicked(3, 3);
  EXPECT_EQ(b1->currentMemberSpan(), b1->GetMemberSpan(2)) << "span 3 is not there";
  EXPECT_EQ(before, 1);
  // A support click selects the support on the member, stores it as the model's current support
  // and swaps the context menu.
  frame->PictureClicked(8, 2);
  EXPECT_TRUE(b1->GetMemberSupport(2)->selected());
  EXPECT_EQ(model->currentMemberSupport, b1->GetMemberSupport(2));
  EXPECT_EQ(frame->currentMenu(), frame->ppmSupport);
  // A click that hits nothing clears the support selection and brings the general menu back.
  frame->PictureClicked(0, 0);
  EXPECT_FALSE(b1->GetMemberSupport(2)->selected());
  EXPECT_EQ(frame->currentMenu(), frame->ppm2D);

  // Without selection (the full-screen picture) clicks change nothing.
  auto plain = Frame(b1, nullptr, 0);
  // Span 2 is still current from the earlier clicks, so asking for span 1 would show up if the
  // click were acted on.
  plain->PictureClicked(3, 1);
  EXPECT_EQ(b1->currentMemberSpan(), b1->GetMemberSpan(2));
}

TEST_F(CompMemberDrawingEditorTest, TheDoubleClickAsksOnlyInTheBeamColumnModuleAndTheScreensOpenTheFullScreenPicture) {
  auto frame = Frame(b1);
  int asked = 0;
  frame->onDblClickPicture = [&] { ++asked; };
  // The application name in the shared settings decides whether a double click is passed on. It is
  // read at the time of the click, so the same frame changes its behaviour when the name changes.
  Settings()->setApplicationName(QStringLiteral("VESKfoot"));
  frame->PictureDblClick();
  EXPECT_EQ(asked, 0);
  Settings()->setApplicationName(QStringLiteral("veskcomp"));
  frame->PictureDblClick();
  EXPECT_EQ(asked, 1) << "the name in any case";

  // The detailed screen's picture opens the launcher table's row.
  TestDialog drawing(VeskCompDialogSet::MemberDrawing, true);
  TestCompEditor& editor = Editor();
  // Found by object name, since this frame is built by the editor screen and not by the Frame
  // helper.
  auto* screenFrame = editor.findChild<TFrameVeskCompMemberDrawingEditor*>(QStringLiteral("FrameMemberDrawing"));
  ASSERT_TRUE(screenFrame);
  screenFrame->PictureDblClick();
  EXPECT_EQ(drawing.opened, 1);
  Settings()->setApplicationName(QStringLiteral("VESKfoot"));
  screenFrame->PictureDblClick();
  // The count stays at 1 from the double click before, so this one added nothing.
  EXPECT_EQ(drawing.opened, 1) << "another module opens nothing";
}

TEST_F(CompMemberDrawingEditorTest, OneViewOptionsWindowServesTheModuleWindowAndEachBoxChangesItsSettingOnly) {
  // Declared before the frames so that it is destroyed after them. The frames are owned by their
  // unique_ptr, and a parent destroyed first would delete them too.
  QWidget window;
  auto first = Frame(b1, &window);
  auto second = Frame(b1, &window);
  first->SetViewOptions();
  TFormVeskCompViewOptionsEditor* options = CompViewOptionsWindowFor(first.get());
  ASSERT_TRUE(options);
  // Both frames sit in the same window, so the lookup has to lead to one shared options window,
  // whichever frame asks.
  EXPECT_EQ(CompViewOptionsWindowFor(second.get()), options) << "one window per module window";
  EXPECT_EQ(window.findChildren<TFormVeskCompViewOptionsEditor*>().size(), 1);
  EXPECT_EQ(options->windowTitle(), QStringLiteral("View options editor"));
  ASSERT_EQ(options->boxes.size(), 12);
  EXPECT_TRUE(options->isVisible());
  EXPECT_TRUE(first->viewOptionsOpen());

  // c refers to the live settings, while before is a copy taken ahead of any click. Each check
  // compares the two, so a box that touched a neighbouring setting would be noticed.
  VeskCompSystemDataSaveDataType& c = comp();
  const VeskCompSystemDataSaveDataType before = c;
  options->Box(QStringLiteral("Show Reaction Numbers"))->click();
  EXPECT_EQ(c.ShowReactionNumbers, !before.ShowReactionNumbers);
  EXPECT_EQ(c.ShowRestraintNumbers, before.ShowRestraintNumbers);
  EXPECT_EQ(c.ShowMemberNumbers, before.ShowMemberNumbers);
  options->Box(QStringLiteral("Show Restraint Numbers"))->click();
  EXPECT_EQ(c.ShowRestraintNumbers, !before.ShowRestraintNumbers);
  EXPECT_EQ(c.ShowReactionNumbers, !before.ShowReactionNumbers) << "unchanged by the second box";
  EXPECT_EQ(c.ShowSupportNumbers, before.ShowSupportNumbers);
  // A box reopened shows its setting.
  c.ShowSupportsX = !c.ShowSupportsX;
  options->hide();
  options->show();
  EXPECT_EQ(options->Box(QStringLiteral("Show Supports X"))->isChecked(), c.ShowSupportsX);
  options->btnClose->click();
  EXPECT_FALSE(options->isVisible());
  EXPECT_FALSE(first->viewOptionsOpen());

  // A load tab hides the window that is open.
  first->SetViewOptions();
  // Moving to tab 1 is enough to hide the options window; no button is pressed.
  first->setCurrentTabIndex(1);
  EXPECT_FALSE(options->isVisible());
}

TEST_F(CompMemberDrawingEditorTest, TheThreeDMenuEntriesSwapShowAndHideWithTheirSettings) {
  auto frame = Frame(b1);
  VeskCompSystemDataSaveDataType& c = comp();
  // Both settings are fixed to opposite values so that one entry starts as "Show" and the other as
  // "Hide". They are written directly, past the menu, so RefreshControls is needed to bring the
  // captions in line.
  c.ShowMemberNumbers = false;
  c.ShowReactionNumbers = true;
  frame->RefreshControls();
  ASSERT_GE(frame->show3DActions.size(), 13);
  EXPECT_EQ(frame->show3DActions[0]->text(), QStringLiteral("Show Member Numbers"));
  // Entry 1 works on ShowReactionNumbers, although its caption speaks of applied members.
  EXPECT_EQ(frame->show3DActions[1]->text(), QStringLiteral("Hide Applied Members Numbers"));
  frame->show3DActions[0]->trigger();
  EXPECT_TRUE(c.ShowMemberNumbers);
  EXPECT_EQ(frame->show3DActions[0]->text(), QStringLiteral("Hide Member Numbers"));
  frame->show3DActions[1]->trigger();
  EXPECT_FALSE(c.ShowReactionNumbers);
  EXPECT_EQ(frame->show3DActions[1]->text(), QStringLiteral("Show Applied Members Numbers"));
  Settings()->systemData.DrawTransparent = true;
  frame->RefreshControls();
  // The caption offers the opposite of the present state: while the section is drawn transparent,
  // the entry reads "solid".
  EXPECT_EQ(frame->ActionDrawTransparent->text(), QStringLiteral("Draw crossection solid"));
  frame->ActionDrawTransparent->trigger();
  EXPECT_FALSE(Settings()->systemData.DrawTransparent);
  EXPECT_EQ(frame->ActionDrawTransparent->text(), QStringLiteral("Draw crossection transparent"));
}

TEST_F(CompMemberDrawingEditorTest, TheSectionBoxTurnsTheSectionAQuarterForTheYAxis) {
  // B1's timber is deeper than it is wide: upright about X, lying about Y.
  auto inkedBox = [](const QImage& shot) {
    QRect box;
    const QColor background = shot.pixelColor(0, 0);
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
  };
  QRect seen[2];
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    // The axis has to be set before Frame is called, because Frame copies the member's current
    // axis into the new frame.
    b1->setCurrentAxis(axis);
    auto frame = Frame(b1);
    ASSERT_TRUE(frame->pbCrossSection->isVisible());
    // The comparison serves as the index: false, 0, for X and true, 1, for Y.
    seen[axis == lat_YAxis] = inkedBox(frame->pbCrossSection->grab().toImage());
  }
  ASSERT_FALSE(seen[0].isEmpty());
  ASSERT_FALSE(seen[1].isEmpty());
  // Only the proportions are compared, so the test does not depend on the scale of the drawing.
  EXPECT_GT(seen[0].height(), seen[0].width()) << "about X";
  EXPECT_GT(seen[1].width(), seen[1].height()) << "about Y";
  b1->setCurrentAxis(lat_XAxis);
}

TEST_F(CompMemberDrawingEditorTest, TheMemberViewerShowsThePictureAndADoubleClickClosesIt) {
  TFormVeskCompMemberViewer viewer;
  viewer.setVeskCompMember(b1);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  ASSERT_TRUE(viewer.FrameMemberDrawing);
  EXPECT_EQ(viewer.FrameMemberDrawing->tsLoads->count(), 2);
  // mde_EnableDoubleClick is not among the options, yet the double click below still closes the
  // viewer and gives Accepted.
  EXPECT_EQ(viewer.FrameMemberDrawing->editorOptions(), MDEditorTypes(mde_EnableSelection | mde_ViewCrossSection));
  // The viewer keeps no selection of its own: the support picked here is marked on b1, where other
  // windows on the same member can see it.
  viewer.FrameMemberDrawing->PictureClicked(8, 1);
  EXPECT_TRUE(b1->HasSupportSelected()) << "the support click stays on the member";
  viewer.show();
  viewer.FrameMemberDrawing->PictureDblClick();
  EXPECT_EQ(viewer.result(), QDialog::Accepted);
  EXPECT_FALSE(viewer.isVisible());
}

// The picture's heading ("DL about the X-X Axis") in its top left corner
// stands clear of the section box and the tool bar laid over the picture:
// both covered it.
TEST_F(CompMemberDrawingEditorTest, TheHeadingStandsClearOfTheSectionBoxAndTheToolBar) {
  auto frame = Frame(b1);
  ASSERT_TRUE(frame->pbCrossSection->isVisible());
  ASSERT_TRUE(frame->FramePaintBoxToolBar->isVisible());
  // The picture is written only when the environment variable names a folder; an ordinary run
  // leaves no file behind.
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
    frame->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("member_picture.png")));
  // The heading's ink: the picture alone, its first text line from the top.
  const QImage picture = frame->pbMember->grab().toImage();
  // Background is taken from the bottom right corner here, as the heading stands at the top left.
  // The grab covers pbMember without the sibling widgets laid over it, so the heading is found
  // even where one of them would hide it.
  const QColor background = picture.pixelColor(picture.width() - 1, picture.height() - 1);
  // The search is limited to two text lines from the top and the left half of the picture, which
  // keeps the rest of the drawing out of the heading's box. The loop also stops at the picture's
  // own height if that is smaller.
  const int band = 2 * frame->pbMember->fontMetrics().height();
  QRect heading;
  for (int y = 0; y < std::min(band, picture.height()); ++y)
    for (int x = 0; x < picture.width() / 2; ++x)
      if (picture.pixelColor(x, y) != background) heading |= QRect(x, y, 1, 1);
  ASSERT_FALSE(heading.isEmpty()) << "no heading drawn";
  // Half the width of the phrase is enough to show that text was found and not a stray mark, while
  // leaving room for a different font size.
  EXPECT_GE(heading.width(), frame->pbMember->fontMetrics().horizontalAdvance(QStringLiteral("about the X-X Axis")) / 2);
  // Moves the box from the picture's own coordinates into those of its parent, as geometry() of
  // the covering widgets is given in their parent's.
  heading.translate(frame->pbMember->pos());
  for (QWidget* cover : {static_cast<QWidget*>(frame->pbCrossSection), static_cast<QWidget*>(frame->FramePaintBoxToolBar),
                         static_cast<QWidget*>(frame->FrameScaleSettings)})
    if (cover->isVisible())
      EXPECT_FALSE(cover->geometry().intersects(heading))
          << cover->objectName().toStdString() << " at " << cover->geometry().x() << ", " << cover->geometry().y()
          << " " << cover->width() << " x " << cover->height() << " covers the heading at " << heading.x() << ", "
          << heading.y() << " " << heading.width() << " x " << heading.height();
}

}  // namespace
