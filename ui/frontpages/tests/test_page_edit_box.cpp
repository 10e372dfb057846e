// The page edit box driven with the mouse as a user would: picking a line
// by distance, Shift taking one of several out, dragging a selection
// together, placing on the grid, a right press placing a default item, a
// locked page and the print preview ignoring presses, and the screen
// picture of the sheet with its handles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <poppler-qt6.h>

#include "VeskPrinters.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageEditBox.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageMode.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvRegistration.h"

namespace {

class PageEditBox : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFrontPagesClasses();
    page = std::make_unique<ZuviVeduvPageClass>(nullptr);
    page->FixUp();
    box = TZuviVeduvPageEditBox::CreateEditBox(*page);
    box->pageData()->SetScreenDpi(96, 96);
    box->FixUp();
  }
  ZuviVeduvPageDataClass& data() const { return *page->pageData(); }
  ZuviVeduvPageLayerClass& layer() const { return *data().activeLayer(); }
  // The pixel of a page point.
  QPointF Pixel(double x, double y) const {
    data().TransformToPageScreen(x, y);
    return QPointF(x, y);
  }
  void Send(QEvent::Type type, Qt::MouseButton button, double x, double y,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at = Pixel(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, box->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      modifiers);
    QApplication::sendEvent(box.get(), &event);
  }
  void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Send(QEvent::MouseButtonPress, Qt::LeftButton, x, y, modifiers);
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, x, y, modifiers);
  }
  void Drag(double x1, double y1, double x2, double y2) {
    Send(QEvent::MouseButtonPress, Qt::LeftButton, x1, y1);
    Send(QEvent::MouseMove, Qt::LeftButton, (x1 + x2) / 2, (y1 + y2) / 2);
    Send(QEvent::MouseMove, Qt::LeftButton, x2, y2);
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, x2, y2);
  }
  ZuviVeduvPageRectangleClass* AddBox(double x, double y) {
    auto* r = static_cast<ZuviVeduvPageRectangleClass*>(
        layer().AddChild(new ZuviVeduvPageRectangleClass(&layer())));
    r->SetBounds(x, y, 40, 40);
    r->UpdateHandles();
    return r;
  }
  static TPointF Corner(ZuviVeduvPageRectangleClass& item) {
    const ZEZRect b = item.GetLocalBounds();
    return item.TransformLocalToWorld(TPointF{float(b.X), float(b.Y)});
  }
  std::unique_ptr<ZuviVeduvPageClass> page;
  std::unique_ptr<TZuviVeduvPageEditBox> box;
};

}  // namespace

// 96 dpi, zoom 1: a page point lies at (p + margin corner + canvas border)
// x 96 / 72 pixels; the select mode picks within a squared distance of 5 pt².
TEST_F(PageEditBox, AClickTwoPointsFromALineSelectsItThreeDoNot) {
  auto* line = static_cast<ZuviVeduvPageLineClass*>(layer().AddChild(new ZuviVeduvPageLineClass(&layer())));
  line->InitNewObject(TPointF{100, 100});
  line->DoMove(TPointF{200, 100}, 0, line->GetNewObjectDefaultHandle());
  int accepted = 0;
  box->onLeftMouseDown = [&](TZuviVeduvPageEditBox*) { ++accepted; };
  struct Case {
    double offset;
    bool selected;
  } cases[] = {{2, true}, {3, false}};  // 2² = 4 < 5; 3² = 9 is not
  for (const Case& c : cases) {
    data().ClearSelectedItems();
    Click(150, 100 + c.offset);
    EXPECT_EQ(data().IsItemSelected(line), c.selected) << c.offset;
  }
  EXPECT_EQ(accepted, 2);
  EXPECT_FALSE(box->leftButtonDown());
}

TEST_F(PageEditBox, ShiftTakesOneOutAndADragMovesAllThree) {
  ZuviVeduvPageRectangleClass* boxes[] = {AddBox(100, 100), AddBox(200, 100), AddBox(300, 100)};
  for (double x : {110.0, 210.0, 310.0}) Click(x, 100, Qt::ShiftModifier);  // on each top edge
  ASSERT_EQ(data().numberOfSelectedItems(), 3);
  // The middle one's edge, dragged 15 right and 5 down: all three move.
  Drag(210, 100, 225, 105);
  ASSERT_EQ(data().numberOfSelectedItems(), 3);
  const double xs[] = {115, 215, 315};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Corner(*boxes[i]).X, xs[i], 1e-3) << i;
    EXPECT_NEAR(Corner(*boxes[i]).Y, 105, 1e-3) << i;
  }
  Click(225, 105, Qt::ShiftModifier);
  EXPECT_EQ(data().numberOfSelectedItems(), 2);
  EXPECT_FALSE(data().IsItemSelected(boxes[1]));
}

// Grid 10: a rectangle dragged from (103, 98) to (147, 151) has its corners
// at (100, 100) and (150, 150).
TEST_F(PageEditBox, APlacedRectangleHasBothCornersOnTheGrid) {
  data().setSnapToGrid(true);
  const int before = layer().numberOfChildren();
  int changes = 0;
  box->onModeChange = [&](TZuviVeduvPageEditBox*) { ++changes; };
  box->setMode(pit_Rect);
  EXPECT_EQ(box->mode(), pit_Rect);
  EXPECT_EQ(changes, 1);
  Drag(103, 98, 147, 151);
  ASSERT_EQ(layer().numberOfChildren(), before + 1);
  auto* placed = dynamic_cast<ZuviVeduvPageRectangleClass*>(layer().GetChild(layer().numberOfChildren()));
  ASSERT_TRUE(placed);
  const ZEZRect b = placed->GetLocalBounds();
  const TPointF near = placed->TransformLocalToWorld(TPointF{float(b.X), float(b.Y)});
  const TPointF far = placed->TransformLocalToWorld(TPointF{float(b.X + b.Width), float(b.Y + b.Height)});
  EXPECT_NEAR(near.X, 100, 1e-3);
  EXPECT_NEAR(near.Y, 100, 1e-3);
  EXPECT_NEAR(far.X, 150, 1e-3);
  EXPECT_NEAR(far.Y, 150, 1e-3);
}

TEST_F(PageEditBox, ARightPressInPlaceModePlacesADefaultItemAndReturnsToSelect) {
  const int before = layer().numberOfChildren();
  box->setMode(pit_Line);
  EXPECT_EQ(box->mode(), pit_Line);
  Send(QEvent::MouseButtonPress, Qt::RightButton, 120, 80);
  Send(QEvent::MouseButtonRelease, Qt::RightButton, 120, 80);
  EXPECT_EQ(layer().numberOfChildren(), before + 1);
  EXPECT_TRUE(dynamic_cast<ZuviVeduvPageLineClass*>(layer().GetChild(layer().numberOfChildren())));
  EXPECT_EQ(box->mode(), pit_Select);
}

// A locked page, and the print preview, take no press; nothing is raised.
TEST_F(PageEditBox, ALockedPageAndThePreviewIgnorePresses) {
  auto* line = static_cast<ZuviVeduvPageLineClass*>(layer().AddChild(new ZuviVeduvPageLineClass(&layer())));
  line->InitNewObject(TPointF{100, 100});
  line->DoMove(TPointF{200, 100}, 0, line->GetNewObjectDefaultHandle());
  int accepted = 0;
  box->onLeftMouseDown = [&](TZuviVeduvPageEditBox*) { ++accepted; };
  page->setLocked(true);
  Click(150, 100);
  EXPECT_EQ(data().numberOfSelectedItems(), 0);
  page->setLocked(false);
  box->setPrintPreview(true);
  EXPECT_FALSE(data().showFieldNames());
  Click(150, 100);
  EXPECT_EQ(data().numberOfSelectedItems(), 0);
  EXPECT_EQ(accepted, 0);
  box->setPrintPreview(false);
  Click(150, 100);
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(data().IsItemSelected(line));
}

// The sheet on screen: paper, margins and shadow, a text and a selected
// rectangle with its handles; the box is twice the sheet's pixels.
TEST_F(PageEditBox, TheSheetIsPaintedWithItsItemsAndHandles) {
  auto text = ZuviVeduvPageTextClass::CreateFormItem(&layer());
  text->SetText({QStringLiteral("Calculation front page")});
  layer().AddChild(std::move(text));
  ZuviVeduvPageRectangleClass* r = AddBox(100, 200);
  data().AddSelectedItem(r);
  data().setShowFieldNames(false);
  // A4 at 96 dpi: 595 x 842 pt become 793 x 1123 px, plus the canvas border.
  EXPECT_GE(box->width(), 2 * 793);
  EXPECT_GE(box->height(), 2 * 1123);
  box->resize(box->size());
  const QImage shot = box->grab(QRect(0, 0, 900, 1200)).toImage();
  SaveReviewShot(box.get(), "page_edit_box");
  // A handle square (6 pt, 8 px) centred on the rectangle's corner, filled
  // navy: 2 px up and left of the corner lies inside it, off the outline.
  const QPointF corner = Pixel(100, 200);
  const QColor fill = shot.pixelColor(QPoint(int(corner.x()) - 2, int(corner.y()) - 2));
  EXPECT_GT(fill.blue(), 100) << "the handle is drawn";
  EXPECT_LT(fill.red(), 60);
  // Paper white inside the margins, away from the items.
  const QPointF blank = Pixel(400, 700);
  EXPECT_EQ(shot.pixelColor(blank.toPoint()), QColor(Qt::white));
}

// A double click on a line opens its properties; zooming resizes the box.
TEST_F(PageEditBox, ADoubleClickOpensPropertiesAndZoomResizesTheBox) {
  auto* line = static_cast<ZuviVeduvPageLineClass*>(layer().AddChild(new ZuviVeduvPageLineClass(&layer())));
  line->InitNewObject(TPointF{100, 100});
  line->DoMove(TPointF{200, 100}, 0, line->GetNewObjectDefaultHandle());
  ZuviVeduvPageDataClass* asked = nullptr;
  box->onEditProperties = [&](TZuviVeduvPageEditBox*, ZuviVeduvPageDataClass* d) { asked = d; };
  // Qt's order: press, release, double click, release.
  Click(150, 100);
  Send(QEvent::MouseButtonDblClick, Qt::LeftButton, 150, 100);
  Send(QEvent::MouseButtonRelease, Qt::LeftButton, 150, 100);
  EXPECT_EQ(asked, &data());
  const int width = box->width();
  data().ZoomByFactor(0.5);
  EXPECT_NEAR(box->width(), 1.5 * width, 4);
}

namespace {
// No printers: the page goes to the suite's PDF file.
class NoPrinters : public TPrinterSource {
 public:
  QStringList PrinterNames() const override { return {}; }
  QString DefaultPrinterName() const override { return {}; }
  std::optional<TPrinterDevice> Device(const QString&) const override { return std::nullopt; }
  QList<TPaperSizeInfo> PaperSizes(const QString&) const override { return {}; }
  bool IsAvailable(const QString&) const override { return false; }
};
}  // namespace

// The box prints its page alone, with the page's border over the items.
TEST_F(PageEditBox, TheBoxPrintsItsPageWithTheBorder) {
  auto text = ZuviVeduvPageTextClass::CreateFormItem(&layer());
  text->SetText({QStringLiteral("Cover")});
  layer().AddChild(std::move(text));
  data().setShowFieldNames(false);
  int borders = 0;
  box->onBkGndPaint = [&](TZuviVeduvPageEditBox*, ZuviVeduvDeviceContextClass&) { ++borders; };
  QTemporaryDir dir;
  TPrinter printer(std::make_unique<NoPrinters>());
  printer.SetPDFFileName(dir.filePath(QStringLiteral("page.pdf")));
  box->Print(printer);
  EXPECT_EQ(borders, 1);
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(dir.filePath(QStringLiteral("page.pdf")));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->numPages(), 1);
  EXPECT_TRUE(doc->page(0)->text(QRectF()).contains(QStringLiteral("Cover")));
}
