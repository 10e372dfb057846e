// The member notch editor's picture on the example job's B1 (one 4000 span
// of the default libraries' Seasoned Softwood 290x45 F27): the piece of the
// member round the selected notch with the notch cut in its middle. The
// picture's window is the notch's detail (D = 290, length max(2D, D + w)),
// so the notch is drawn in that frame, not where it lies along the member:
// drawn at 1500, a 200 x 60 notch left the picture empty.
#include <QLineEdit>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberNotchEditor.h"
#include "VeskCompPaintBoxView.h"
#include "VeskColor.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class MemberNotchPictureTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), root.path() + QStringLiteral("/Libraries"), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    b1 = Mark(QStringLiteral("B1"));
    ASSERT_TRUE(b1);
    model->setCurrentMember(b1);
    b1->setApplyMaterialToAllSpans(true);
    ASSERT_TRUE(b1->canApplyNotch()) << "a sawn timber for all spans takes notches";
    ASSERT_NEAR(b1->notchSectionDepth(), 290, 1e-6);
    dialog = std::make_unique<TFormVeskCompMemberNotchEditor>();
    dialog->InitialiseData(road->job(), road->model(), Settings());
    dialog->show();
    QCoreApplication::processEvents();
  }
  // The picture as the user sees it, painted afresh.
  QImage Picture() {
    QCoreApplication::processEvents();
    return dialog->pbMain->grab().toImage();
  }
  // The pixels of the image unlike its corner (the background) in the
  // world rectangle x0..x1, y0..y1 of the picture's frame.
  int Drawn(const QImage& image, double x0, double y0, double x1, double y1) {
    const TPoint a = dialog->pbMain->box().WorldToCanvas(x0, y0), b = dialog->pbMain->box().WorldToCanvas(x1, y1);
    const QRgb background = image.pixel(1, 1);
    int count = 0;
    for (int x = std::max(0, std::min(a.X, b.X)); x <= std::min(image.width() - 1, std::max(a.X, b.X)); ++x)
      for (int y = std::max(0, std::min(a.Y, b.Y)); y <= std::min(image.height() - 1, std::max(a.Y, b.Y)); ++y)
        if (image.pixel(x, y) != background) ++count;
    return count;
  }
  void Leave(QLineEdit* box, const QString& text) {
    box->setText(text);
    dialog->ValueLeft(box);
  }

  void TearDown() override {
    dialog.reset();
    CompWindowFixture::TearDown();
  }

  VeskCompMemberClass* b1 = nullptr;
  std::unique_ptr<TFormVeskCompMemberNotchEditor> dialog;
};

// A mark without notches has no picture to show: the picture's panel is an
// empty panel (the window's colour within a frame, the paint box hidden),
// not a panel painted in the drawings' colour; a notch added, its picture
// shows on that colour.
TEST_F(MemberNotchPictureTest, WithoutANotchThePictureIsAnEmptyPanel) {
  ASSERT_FALSE(dialog->selectedNotch());
  const QColor background = TColorToQColor(Settings()->systemData.BackgroundColour);
  QFrame* panel = dialog->PanelPicture;
  EXPECT_NE(panel->frameShape(), QFrame::NoFrame);
  const QImage empty = panel->grab().toImage();
  EXPECT_NE(empty.pixelColor(empty.rect().center()), background);
  EXPECT_EQ(empty.pixelColor(empty.rect().center()), panel->palette().color(QPalette::Window));
  SaveReviewShot(dialog.get(), "comp_member_notch_none");
  dialog->btnAdd->click();
  ASSERT_TRUE(dialog->selectedNotch());
  EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
  const QImage picture = Picture();
  EXPECT_EQ(picture.pixelColor(1, 1), background);
  dialog->btnCancel->click();
}

TEST_F(MemberNotchPictureTest, ANewNotchShowsTheMemberPieceWithNothingCut) {
  dialog->btnAdd->click();
  VeskCompMemberNotchClass* n = dialog->selectedNotch();
  ASSERT_TRUE(n);
  // Detail length 2D = 580 with nothing cut yet.
  EXPECT_NEAR(n->GetDetailLength(), 580, 1e-6);
  const QImage image = Picture();
  SaveReviewShot(dialog.get(), "comp_member_notch_new");
  ASSERT_FALSE(image.isNull());
  // Both edges of the piece, across its middle fifth.
  EXPECT_GT(Drawn(image, 232, -5, 348, 5), 0) << "the lower edge";
  EXPECT_GT(Drawn(image, 232, 285, 348, 295), 0) << "the upper edge";
  EXPECT_EQ(Drawn(image, 232, 30, 348, 260), 0) << "nothing cut inside the piece";
}

TEST_F(MemberNotchPictureTest, ARectangularNotchAt1500IsDrawnInTheMiddleOfThePiece) {
  dialog->btnAdd->click();
  VeskCompMemberNotchClass* n = dialog->selectedNotch();
  ASSERT_TRUE(n);
  n->setNotchType(nt_Rectangle);
  dialog->SelectRow(1);
  ASSERT_EQ(dialog->pcNotch->currentWidget(), dialog->tsSquare);
  Leave(dialog->ebSquareLength, QStringLiteral("200"));
  Leave(dialog->ebSquareDepth, QStringLiteral("60"));
  Leave(dialog->ebSquareLocation, QStringLiteral("1500"));
  ASSERT_NEAR(n->notchLength(), 200, 1e-6);
  ASSERT_NEAR(n->notchDepth(), 60, 1e-6);
  // Detail length max(2 x 290, 290 + 200) = 580; the notch spans 190..390
  // of it, cut 60 into the face it is on.
  ASSERT_NEAR(n->GetDetailLength(), 580, 1e-6);
  const bool top = n->notchData.ApplyOnTop;
  const double face = top ? 290 : 0, inner = top ? 230 : 60;
  const QImage image = Picture();
  SaveReviewShot(dialog.get(), "comp_member_notch_1500");
  // The notch's sides and its inner edge (a 2 px band round each).
  EXPECT_GT(Drawn(image, 186, std::min(face, inner), 194, std::max(face, inner)), 0) << "the near side";
  EXPECT_GT(Drawn(image, 386, std::min(face, inner), 394, std::max(face, inner)), 0) << "the far side";
  EXPECT_GT(Drawn(image, 200, inner - 4, 380, inner + 4), 0) << "the inner edge";
  // The face is cut away between the sides.
  EXPECT_EQ(Drawn(image, 240, face - 3, 340, face + 3), 0) << "no edge where the notch is";
  dialog->btnCancel->click();
}

}  // namespace
