// A three-span member whose spans have their own materials, in the 3D
// viewer frame on X (Xvfb): a UB, two 90 x 45 timber pieces and an I-beam,
// each with a hole, each span's pieces at its own place.
#include "SpanViewerPictureTest.h"

namespace span_pieces_picture_test {

using SpanPiecesPictureTest = span_viewer_picture_test::SpanViewerPictureTest;

TEST_F(SpanPiecesPictureTest, EachSpanShowsItsOwnPiecesInPlace) {
  auto m = Beam({0, 3000, 7000, 10000});
  m->setApplyMaterialToAllSpans(false);
  UseSteel(m->GetMemberSpan(1)->materialData(), UB310());
  UseSawn(*m->GetMemberSpan(2), 2);
  UseIBeam(*m->GetMemberSpan(3), IBeam300());
  for (double x : {1500.0, 8500.0}) {
    VeskCompMemberHoleClass* h = Hole(*m, x, 150, ht_AlongZ);
    h->setShapeType(est_Circle);
    h->setPositionY(150);
  }
  HoleInTimber(*m, 5000);
  m->UpdateDrawingPoints();
  if (const QString why = ShowInViewer(m.get()); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  const QString dir = ScreenshotDir();
  // The fitted view, then turned to look more from the side; each saved
  // whole and cut to what is drawn, enlarged, for a person to look at.
  for (const char* name : {"span_pieces_3d", "span_pieces_3d_side"}) {
    const QImage picture = frame->oglMain()->grabFramebuffer();
    QRect inked;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) inked |= QRect(x, y, 1, 1);
    EXPECT_GT(inked.width(), 100) << name << ": the member draws over the background";
    picture.save(dir + u'/' + QLatin1String(name) + QStringLiteral(".png"));
    picture.copy(inked.adjusted(-10, -10, 10, 10))
        .scaled(inked.width() * 3, inked.height() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(dir + u'/' + QLatin1String(name) + QStringLiteral("_close.png"));
    frame->oglMain()->view().TurnCamera(35, false);
    frame->oglMain()->view().TurnCamera(-20, true);
  }
  SaveReviewShot(frame.get(), "span_pieces_3d_viewer");
}

}  // namespace span_pieces_picture_test
