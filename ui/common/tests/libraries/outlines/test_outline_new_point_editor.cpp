// A new node on an edge by distance or ratio from either end, the refused
// entries with their messages, and an edge without length.
#include "EventWaits.h"
#include "LibraryDialogTestSupport.h"
#include "CommonOutline.h"
#include "VeskOutlineNewPointEditor.h"

namespace {

class OutlineNewPointTest : public LibraryDialogTest {
 protected:
  std::unique_ptr<TFormVeskOutlineNewPointEditor> Open(int edge) {
    auto d = std::make_unique<TFormVeskOutlineNewPointEditor>();
    d->outline = &outline;
    d->setElementNumber(edge);
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  }
  CommonOutlineClass outline{nullptr};
};

TEST_F(OutlineNewPointTest, DistanceAndRatioFromEitherNode) {
  outline.CreateAndAddEdge({0, 0}, {1000, 0}, true);
  // A vertical edge drawn downwards: its bottom node is the second.
  outline.CreateAndAddEdge({2000, 1000}, {2000, 0}, true);
  const OutlineEdgeClass& horizontal = *outline.GetEdge(1);
  const OutlineEdgeClass& vertical = *outline.GetEdge(2);
  const struct {
    const OutlineEdgeClass* edge;
    bool fromLeftBottom, byRatio;
    double value, x, y;
  } cases[] = {
      // 250 from (0,0): (250, 0); from (1000,0): 1000 - 250 = 750.
      {&horizontal, true, false, 250, 250, 0},
      {&horizontal, false, false, 250, 750, 0},
      {&horizontal, true, true, 0.5, 500, 0},
      // The ends themselves by distance.
      {&horizontal, true, false, 0, 0, 0},
      {&horizontal, true, false, 1000, 1000, 0},
      // 300 up from the bottom node (2000, 0).
      {&vertical, true, false, 300, 2000, 300},
      {&vertical, false, true, 0.25, 2000, 750},
  };
  for (const auto& c : cases) {
    TPoint3D p{};
    ASSERT_TRUE(OutlinePointOnEdge(*c.edge, c.fromLeftBottom, c.byRatio, c.value, p)) << c.value;
    EXPECT_DOUBLE_EQ(p.X, c.x) << c.value;
    EXPECT_DOUBLE_EQ(p.Y, c.y) << c.value;
  }
  TPoint3D p{};
  for (double refused : {0.0, 1.0, -0.1, 1.5}) EXPECT_FALSE(OutlinePointOnEdge(horizontal, true, true, refused, p));
  for (double refused : {-1.0, 1001.0, std::nan("")}) EXPECT_FALSE(OutlinePointOnEdge(horizontal, true, false, refused, p));

  auto d = Open(2);
  // "From" names the bottom node, the second of the edge.
  EXPECT_EQ(d->rbFrom->text(), QString::number(vertical.JNode()->number()));
  EXPECT_EQ(d->LabelMargines->text(), QStringLiteral("(0 <= Distance <= 1000)"));
  d->rbRatioClick();
  EXPECT_EQ(d->LabelMargines->text(), QStringLiteral("(0 < Ratio < 1)"));
  EXPECT_EQ(d->ebDistance->text(), QStringLiteral("0.00"));
}

TEST_F(OutlineNewPointTest, RefusedEntriesKeepTheDialogOpenWithTheirMessage) {
  outline.CreateAndAddEdge({0, 0}, {1000, 0}, true);
  const struct {
    bool ratio;
    const char* text;
    const char* message;
  } cases[] = {{true, "0", "Value entered for Ratio is not valid"},
               {true, "1", "Value entered for Ratio is not valid"},
               {false, "1200", "Value entered for Distance is not valid"},
               {false, "abc", "Value entered for Distance is not valid"}};
  for (const auto& c : cases) {
    VeskHeadlessMessages().clear();
    auto d = Open(1);
    if (c.ratio) d->rbRatioClick();
    d->ebDistance->setText(QString::fromLatin1(c.text));
    d->btnOK->click();
    EXPECT_NE(d->result(), QDialog::Accepted) << c.text;
    EXPECT_EQ(Shown(), QStringList{QString::fromLatin1(c.message)}) << c.text;
  }
  // A formula is evaluated: 2*125 = 250 from the first node.
  auto d = Open(1);
  d->ebDistance->setText(QStringLiteral("2*125"));
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(d->startPoint().X, 250);
}

TEST_F(OutlineNewPointTest, AnEdgeWithoutLengthHasNoDistance) {
  // Two nodes 0.4 mm apart cannot be: whole millimetres make a zero-length
  // edge one from a node to the same point.
  outline.CreateAndAddEdge({0, 0}, {1000, 0}, true);
  outline.GetEdge(1)->JNode()->setX(0);
  ASSERT_EQ(outline.GetEdge(1)->edgeLength(), 0);
  TPoint3D p{};
  EXPECT_FALSE(OutlinePointOnEdge(*outline.GetEdge(1), true, false, 0, p));
  auto d = Open(1);
  d->btnOK->click();
  EXPECT_NE(d->result(), QDialog::Accepted);
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("Value entered for Distance is not valid")});
}

TEST_F(OutlineNewPointTest, TheDistanceLabelIsBoldWhileItsBoxHasTheFocus) {
  outline.CreateAndAddEdge({0, 0}, {1000, 0}, true);
  settings.systemData.ShowFocusColor = true;
  auto d = Open(1);
  d->show();
  d->activateWindow();
  if (!WaitActive(d.get())) GTEST_SKIP() << "no active window";
  d->ebDistance->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(d->lbDistance->font().bold());
  d->rbRatio->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(d->lbDistance->font().bold());
  d->reject();
}

}  // namespace
