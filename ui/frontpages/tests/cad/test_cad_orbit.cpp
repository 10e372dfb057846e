// The CAD file editor's 3D orbit and axes driven as a user would: a line
// standing in a model space is a point in plan and stands after a drag, the
// axes are drawn in the corner, and a paper layout offers neither.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

#include "CADEditorTestFixture.h"
#include "CADTestFiles.h"
#include "VeskCADData.h"
#include "VeskCADEditorRules.h"
#include "VeskCADNavigator.h"
#include "ZuviVeduvCADImageEditor.h"

namespace {

// The smallest rectangle holding the pixels of a colour (antialiased ones
// included) and how many there are.
struct Found {
  QRect bounds;
  int count = 0;
};
Found Pixels(const QImage& image, const std::function<bool(const QColor&)>& is, const QRect& within = {}) {
  Found f;
  const QRect area = within.isNull() ? image.rect() : within & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (is(image.pixelColor(x, y))) {
        f.bounds |= QRect(x, y, 1, 1);
        ++f.count;
      }
  return f;
}
bool Reddish(const QColor& c) { return c.red() - std::max(c.green(), c.blue()) > 60; }
bool Greenish(const QColor& c) { return c.green() - std::max(c.red(), c.blue()) > 60; }
bool Bluish(const QColor& c) { return c.blue() - std::max(c.red(), c.green()) > 60; }

void Drag(QWidget* w, QPoint from, QPoint to) {
  QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  // In steps, as a hand moves.
  for (int i = 1; i <= 10; ++i) {
    const QPoint at = from + (to - from) * i / 10;
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  }
  QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

class CADOrbit : public CADEditorTest {
 protected:
  void SetUp() override {
    CADEditorTest::SetUp();
    // A 1000 x 1000 floor outline in black, a red post 1000 high at its
    // centre, and on the paper a title line.
    file = dir.filePath(QStringLiteral("post.dxf"));
    ASSERT_TRUE(WriteTestFile(file,
                              "0\nSECTION\n2\nENTITIES\n"
                              "0\nLWPOLYLINE\n8\n0\n62\n7\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1000\n20\n0\n10\n1000\n20\n"
                              "1000\n10\n0\n20\n1000\n"
                              "0\nLINE\n8\n0\n62\n1\n10\n500\n20\n500\n30\n0\n11\n500\n21\n500\n31\n1000\n"
                              "0\nLINE\n8\n0\n67\n1\n62\n5\n10\n0\n20\n0\n11\n420\n21\n0\n"
                              "0\nENDSEC\n0\nEOF\n"));
  }
  QString file;
};

// Plan: the post is a dot at the floor's centre. After a drag of 120 pixels
// down with the orbit on (half a degree a pixel: tilted 60 degrees) it
// stands 1000 sin 60 = 866 high against the floor's 1000 x cos 60 = 500
// deep: far taller than wide. Orbit off, the plan comes back pixel for pixel.
TEST_F(CADOrbit, APostIsADotInPlanAndStandsWhenOrbited) {
  auto e = Open(file);
  ASSERT_TRUE(e->cadImage());
  EXPECT_EQ(e->lblSize->text(), QStringLiteral("1000.000 x 1000.000 x 1000.000"));
  ASSERT_TRUE(e->actOrbit->isEnabled());
  ASSERT_TRUE(e->actAxes->isEnabled());
  EXPECT_FALSE(e->actOrbit->isChecked());
  TVeskCADNavigator* nav = e->navigator;
  const QImage plan = nav->grab().toImage();
  // A line of no length in plan is at most a dot.
  const Found dot = Pixels(plan, Reddish);
  EXPECT_LE(dot.bounds.width(), 4);
  EXPECT_LE(dot.bounds.height(), 4);

  // Without the orbit a drag moves the drawing: the post stays a dot.
  Drag(nav, QPoint(500, 300), QPoint(500, 420));
  EXPECT_LE(Pixels(nav->grab().toImage(), Reddish).bounds.height(), 4);
  e->actFit->trigger();

  e->actOrbit->trigger();
  EXPECT_TRUE(e->actOrbit->isChecked());
  EXPECT_EQ(nav->grab().toImage(), plan);  // not yet turned
  Drag(nav, QPoint(500, 300), QPoint(500, 420));
  EXPECT_DOUBLE_EQ(nav->view().tilt, 60);
  EXPECT_DOUBLE_EQ(nav->view().turn, 0);
  const QImage orbited = nav->grab().toImage();
  const Found post = Pixels(orbited, Reddish);
  EXPECT_GT(post.bounds.height(), 200);
  EXPECT_LE(post.bounds.width(), 4);
  EXPECT_TRUE(e->lblCursor->text().isEmpty());
  SaveReviewShot(e.get(), "cad_file_editor_orbit");

  // A picture saved meanwhile is the plan, as printing is.
  const QString png = dir.filePath(QStringLiteral("post.png"));
  ASSERT_TRUE(e->SaveTo(png, *CADSaveEntryOf(CADSaveFormat::PNG)));
  EXPECT_EQ(QImage(png).size(), QSize(1080, 1080));
  EXPECT_LE(Pixels(QImage(png), Reddish).bounds.height(), 6);

  // A drag across turns it about z; the post still stands.
  Drag(nav, QPoint(400, 300), QPoint(460, 300));
  EXPECT_DOUBLE_EQ(nav->view().turn, 30);
  EXPECT_GT(Pixels(nav->grab().toImage(), Reddish).bounds.height(), 200);

  e->actOrbit->trigger();
  EXPECT_TRUE(nav->view().IsPlan());
  EXPECT_EQ(nav->grab().toImage(), plan);
}

// The axes in the lower left corner: X red to the right, Y green upward and
// Z blue toward the viewer (a dot) in plan; from the orbit's tilt of 60
// degrees Z points up the screen.
TEST_F(CADOrbit, TheAxesAreDrawnInTheCornerAsTheViewTurns) {
  auto e = Open(file);
  TVeskCADNavigator* nav = e->navigator;
  const int l = TVeskCADNavigator::kAxesLength;
  const QRect corner(nav->axesOrigin() - QPoint(l + 12, l + 12), QSize(2 * l + 24, 2 * l + 24));
  const auto red = [&](const QImage& image) { return Pixels(image, Reddish, corner); };
  EXPECT_EQ(red(nav->grab().toImage()).count, 0);
  e->actAxes->trigger();
  ASSERT_TRUE(e->actAxes->isChecked());
  const QImage plan = nav->grab().toImage();
  const QPoint o = nav->axesOrigin();
  const Found x = red(plan), y = Pixels(plan, Greenish, corner), z = Pixels(plan, Bluish, corner);
  EXPECT_GE(x.bounds.right(), o.x() + l - 2);  // to the right
  EXPECT_LE(x.bounds.height(), 16);            // the line and its letter
  EXPECT_LE(y.bounds.top(), o.y() - l + 2);    // upward
  EXPECT_GT(z.count, 0);                       // a dot and its letter
  EXPECT_LE(z.bounds.height(), 24);
  SaveReviewShot(e.get(), "cad_file_editor_axes_plan");

  e->actOrbit->trigger();
  Drag(nav, QPoint(500, 300), QPoint(500, 420));
  const Found zTurned = Pixels(nav->grab().toImage(), Bluish, corner);
  EXPECT_LE(zTurned.bounds.top(), o.y() - int(l * 0.8));  // z up the screen: 40 sin 60 = 35
  SaveReviewShot(e.get(), "cad_file_editor_axes_orbit");
}

// The model space offers the orbit and the axes, the paper layout neither;
// each change of layout and each file switches both off, and the drawing box
// switches the orbit off.
TEST_F(CADOrbit, TheLayoutsSpaceOffersTheOrbitAndTheAxes) {
  auto e = Open(file);
  ASSERT_EQ(e->cbLayouts->count(), 2);
  e->actOrbit->trigger();
  e->actAxes->trigger();
  ASSERT_TRUE(e->actOrbit->isChecked() && e->actAxes->isChecked());

  e->ChooseLayout(1);
  EXPECT_FALSE(e->actOrbit->isEnabled());
  EXPECT_FALSE(e->actAxes->isEnabled());
  EXPECT_FALSE(e->actOrbit->isChecked());
  EXPECT_FALSE(e->actAxes->isChecked());
  EXPECT_FALSE(e->navigator->orbit());
  EXPECT_FALSE(e->navigator->axes);

  e->ChooseLayout(0);
  EXPECT_TRUE(e->actOrbit->isEnabled());
  EXPECT_TRUE(e->actAxes->isEnabled());
  EXPECT_FALSE(e->actOrbit->isChecked());
  EXPECT_FALSE(e->actAxes->isChecked());

  e->actOrbit->trigger();
  Drag(e->navigator, QPoint(500, 300), QPoint(500, 360));
  EXPECT_FALSE(e->navigator->view().IsPlan());
  e->actDrawingBox->trigger();
  EXPECT_FALSE(e->actOrbit->isChecked());
  EXPECT_TRUE(e->navigator->view().IsPlan());
  e->actDrawingBox->trigger();

  // A drawing only on paper opens in its paper layout: nothing in space.
  const QString paper = dir.filePath(QStringLiteral("sheet.dxf"));
  ASSERT_TRUE(WriteTestFile(paper, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n67\n1\n10\n0\n20\n0\n11\n420\n21\n0\n"
                                   "0\nENDSEC\n0\nEOF\n"));
  e->actAxes->trigger();
  ASSERT_TRUE(e->LoadFile(paper));
  EXPECT_EQ(e->cadImage()->drawing().currentLayout, 1);
  EXPECT_FALSE(e->actOrbit->isEnabled());
  EXPECT_FALSE(e->actAxes->isEnabled());
  EXPECT_FALSE(e->actAxes->isChecked());

  // A picture has no space either.
  const QString png = dir.filePath(QStringLiteral("picture.png"));
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::white);
  ASSERT_TRUE(picture.save(png));
  ASSERT_TRUE(e->LoadFile(file));
  EXPECT_TRUE(e->actOrbit->isEnabled());
  ASSERT_TRUE(e->LoadFile(png));
  EXPECT_FALSE(e->actOrbit->isEnabled());
  EXPECT_FALSE(e->actAxes->isEnabled());
}

}  // namespace
