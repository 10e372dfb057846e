// The joint drawing of the connection window on X: nothing without a
// member, the joint's two views once its entries pass, the member in 3D
// refitted once and kept afterwards, the 3D view's part switches.
// Screenshots go to ZURI_SCREENSHOT_DIR when it is set.
#include "ColumnEndPlateData.h"
#include "ConnectJointDrawing.h"
#include "ConnectWindowTestSupport.h"
#include "BoltTopData.h"
#include "BoltBottomData.h"
#include <QScreen>
#include <QTest>

#include "EventWaits.h"
#include "VeskColor.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBoxView.h"
#include "VeskSelectableObject.h"
#include "WeldData.h"
#include "ZoziRuvururViewOptionsEditor.h"
#include "ZoziRuvururMemberDrawingWindow.h"
#include "ModalCloser.h"

namespace {

class ConnectWindowDrawingTest : public connect_window_test::ConnectWindowFixture {
 protected:
  static int Inked(const QImage& picture, QRgb background) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) inked += (picture.pixel(x, y) & 0xFFFFFF) != background ? 1 : 0;
    return inked;
  }
};

TEST_F(ConnectWindowDrawingTest, TheDrawingShowsTheCheckedJointIn2DAnd3D) {
  TFrameZoziRuvururInputEditor& e = Editor();
  TFrameZoziRuvururMemberDrawingEditor* d = e.FrameZoziRuvururMemberDrawingEditor;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->currentMember(), nullptr);
  EXPECT_EQ(d->currentJoint(), nullptr);

  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  e.RefreshMarkList();
  e.ShowCurrentMember(0);
  e.btnAddJoint->click();
  ZoziRuvururJointClass* base = c1->GetConnectJoint(1);
  ASSERT_TRUE(base);
  EXPECT_EQ(d->currentJoint(), base);
  for (WeldDataClass* w : std::initializer_list<WeldDataClass*>{c1->columnSteelData()->flangeWeldData(), c1->columnSteelData()->webWeldData()}) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(6);
  }
  base->boltTopData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  base->boltBottomData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  // A new joint is fitted to its sections and draws at once.
  e.CalculateMember();
  EXPECT_TRUE(base->validToDraw());
  // A base plate narrower than the column: the quiet check leaves the joint
  // undrawn until "Auto fix up" corrects it.
  base->columnEndPlateData()->setWidth(150);
  e.CalculateMember();
  EXPECT_FALSE(base->validToDraw());
  QStringList corrections;
  c1->setValidateEntries(true);
  ValidateConnectEntries(nullptr, c1, Settings(), false, true, &corrections);
  EXPECT_FALSE(corrections.isEmpty());
  e.CalculateMember();
  QStringList codes;
  for (int k = 0; k < 72; ++k)
    if (InputValidationCodes.Contains(k)) codes << QString::number(k);
  EXPECT_TRUE(base->validToDraw()) << corrections.join(QLatin1Char('|')).toStdString() << " codes "
                                   << codes.join(QLatin1Char(',')).toStdString();
  d->setCurrentTabIndex(0);
  QCoreApplication::processEvents();
  SaveReviewShot(&Window(), "connect_window_base_2d");
  const QImage twoD = d->pbMain->grab().toImage();
  EXPECT_GT(Inked(twoD, TColorToQColor(Settings()->systemData.BackgroundColour).rgb() & 0xFFFFFF), 500)
      << "the joint's views draw";
  d->setCurrentTabIndex(1);
  EXPECT_FALSE(d->refitPending()) << "refitted once";
  d->RefreshDrawings();
  EXPECT_FALSE(d->refitPending());
  QCoreApplication::processEvents();
  SaveReviewShot(&Window(), "connect_window_base_3d");
  TVeskOpenGLWidget* view = d->FrameOpenGLViewer->oglMain();
  if (!view->HasUsableContext()) GTEST_SKIP() << "no OpenGL 2.1 context";
  const QRgb background = view->grabFramebuffer().pixel(3, view->height() - 3) & 0xFFFFFF;
  const int member = Inked(view->grabFramebuffer(), background);
  EXPECT_GT(member, 500) << "the member draws in 3D";
  if (const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
    view->grabFramebuffer().save(dir + QStringLiteral("/connect_window_base_3d_view.png"));

  // "Hide Column" flips the setting and its caption and takes the column
  // out of the 3D picture 10 ms later; the 2D views stay whole.
  QAction* column = d->ppmOpenGL->actions().value(0);
  ASSERT_TRUE(column);
  EXPECT_EQ(column->text(), QStringLiteral("Hide Column"));
  d->MenuItemShowClick(column);
  EXPECT_EQ(column->text(), QStringLiteral("Show Column"));
  EXPECT_FALSE(Settings()->connectSystemData()->connectData.ShowColumn);
  EXPECT_TRUE(WaitUntil([&] { return Inked(view->grabFramebuffer(), background) < member; }));
  d->setCurrentTabIndex(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(d->pbMain->grab().toImage(), twoD);
}

// The view options window: one in the process, on top, each tick written
// to its setting and drawn at once; Close only hides it.
// The fixture's bolted joint on C1, designed in the window: every note
// of its 2D picture (the end views' plate, bolt and weld notes, the member
// table) lies inside the picture at the window's size, as on the page,
// measured as the picture draws it.
TEST_F(ConnectWindowDrawingTest, TheEndViewsNotesLieInsideThePicture) {
  ZoziRuvururMemberClass* c1 = nullptr;
  ZoziRuvururJointClass* j = DesignedJoint(c1);
  ASSERT_TRUE(j);
  ASSERT_TRUE(j->validToDraw());
  TFrameZoziRuvururMemberDrawingEditor* d = Editor().FrameZoziRuvururMemberDrawingEditor;
  d->setCurrentTabIndex(0);
  QCoreApplication::processEvents();
  SaveReviewShot(&Window(), "connect_end_view_notes");
  TVeskPaintBox& box = d->pbMain->box();
  ASSERT_GT(box.width(), 0);

  ConnectDrawRecord record;
  DrawConnectJoint(box, VeskDrawSettingsFrom(Settings()), c1, j, nullptr, &record);
  ASSERT_FALSE(record.notes.isEmpty());
  ASSERT_EQ(record.notes.size(), qsizetype(record.notePoints.size()));
  for (qsizetype i = 0; i < record.notes.size(); ++i) {
    const QPointF p = record.notePoints[size_t(i)];
    const double end = p.x() + box.DTextWidth(record.notes[i]);
    SCOPED_TRACE(record.notes[i].toStdString());
    EXPECT_GE(box.WorldToCanvasX(p.x()), 0);
    EXPECT_LE(box.WorldToCanvasX(end), box.width());
    const TPoint at = box.WorldToCanvas(p.x(), p.y());
    EXPECT_GE(at.Y, 0);
    EXPECT_LE(at.Y, box.height());
  }
}

TEST_F(ConnectWindowDrawingTest, TheViewOptionsWindowRedrawsAtOnceAndHidesOnClose) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  for (WeldDataClass* w : std::initializer_list<WeldDataClass*>{c1->columnSteelData()->flangeWeldData(),
                                                                c1->columnSteelData()->webWeldData()}) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(6);
  }
  TFrameZoziRuvururInputEditor& e = Editor();
  e.btnAddJoint->click();
  ZoziRuvururJointClass* base = c1->GetConnectJoint(1);
  ASSERT_TRUE(base);
  base->boltTopData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  base->boltBottomData()->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  c1->setValidateEntries(true);
  QStringList corrections;
  ValidateConnectEntries(nullptr, c1, Settings(), false, true, &corrections);
  e.CalculateMember();
  TFrameZoziRuvururMemberDrawingEditor* d = e.FrameZoziRuvururMemberDrawingEditor;
  d->setCurrentTabIndex(1);
  QCoreApplication::processEvents();

  d->ShowViewOptionsEditor();
  auto* options = d->findChild<TFormZoziRuvururViewOptionsEditor*>();
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->isVisible());
  EXPECT_TRUE(options->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(d->viewOptionsShown());
  EXPECT_TRUE(options->Check(QStringLiteral("Show Cleat"))->isChecked());
  SaveReviewShot(options, "connect_view_options");

  TVeskOpenGLWidget* view = d->FrameOpenGLViewer->oglMain();
  const bool gl = view->HasUsableContext();
  const QRgb background = gl ? view->grabFramebuffer().pixel(3, view->height() - 3) & 0xFFFFFF : 0;
  const int whole = gl ? Inked(view->grabFramebuffer(), background) : 0;
  options->Check(QStringLiteral("Show Cleat"))->click();
  EXPECT_FALSE(Settings()->connectSystemData()->connectData.ShowCleat);
  options->Check(QStringLiteral("Show Column"))->click();
  EXPECT_FALSE(Settings()->connectSystemData()->connectData.ShowColumn);
  // The pop-up menu follows: "Show Column" again.
  EXPECT_EQ(d->ppmOpenGL->actions().value(0)->text(), QStringLiteral("Show Column"));
  if (gl) EXPECT_LT(Inked(view->grabFramebuffer(), background), whole) << "drawn at once, no timer";

  options->btnClose->click();
  EXPECT_FALSE(options->isVisible());
  EXPECT_FALSE(d->viewOptionsShown());
  d->ShowViewOptionsEditor();
  EXPECT_EQ(d->findChildren<TFormZoziRuvururViewOptionsEditor*>().size(), 1) << "the same window again";
  EXPECT_FALSE(options->Check(QStringLiteral("Show Column"))->isChecked());
  options->btnClose->click();
}

// A double click on the editor's drawing opens it in a window of its own on
// the same page; a double click there closes it and its page comes back.
TEST_F(ConnectWindowDrawingTest, ADoubleClickOpensTheDrawingWindowAndADoubleClickThereClosesIt) {
  Add(QStringLiteral("C1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  e.btnAddJoint->click();
  TFrameZoziRuvururMemberDrawingEditor* d = e.FrameZoziRuvururMemberDrawingEditor;
  d->setCurrentTabIndex(1);
  struct Seen {
    int opened = 0;
    int page = -1;
    bool maximised = false;
  } seen;
  WhenDialogAppears<TFormZoziRuvururMemberDrawingEditor>([&](TFormZoziRuvururMemberDrawingEditor* w) {
    ++seen.opened;
    seen.page = w->currentTabIndex();
    seen.maximised = w->windowState() & Qt::WindowMaximized;
    EXPECT_FALSE(Settings()->systemData.DrawSelected);
    w->setCurrentTabIndex(0);
    QCoreApplication::processEvents();
    const QSize half = w->screen()->availableGeometry().size() / 2;
    EXPECT_GE(w->width(), half.width());
    EXPECT_GE(w->height(), half.height());
    SaveReviewShot(w, "connect_drawing_window");
    w->FrameDrawing->onDblClickPicture();
  });
  d->onDblClickPicture();
  EXPECT_EQ(seen.opened, 1);
  EXPECT_EQ(seen.page, 1);
  EXPECT_TRUE(seen.maximised);
  EXPECT_EQ(d->currentTabIndex(), 0) << "the window's page came back";
  EXPECT_TRUE(Settings()->systemData.DrawSelected);
}

}  // namespace
