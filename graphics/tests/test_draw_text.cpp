/*
 * Draws marked-up report lines, wrapped paragraphs, cells and rotated notes, then compares the
 * recorded text runs, strokes and CAD entities with positions worked out from the same font
 * metrics. The fixture owns the canvas, text item, column table and rectangle that the drawing
 * calls share. A test fills the item with SetData, draws, and looks the runs up by index or by
 * their first characters. Drawing moves rect.Top down and may set a column, so a second line in
 * the same test depends on the first. The last tests cover the item without the fixture: its
 * setters, its copying, and its width against the ink on an image.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>

#include "RecordingPaintDevice.h"
#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskGraphicsRegistration.h"
#include "VeskPaintBox.h"
#include "VeskStream.h"

namespace {

// Qt allows one application object per process, and fonts need it to be a QGuiApplication. An
// existing one is reused; a plain QCoreApplication cannot be upgraded, so the result is then null
// and callers assert on it.
QGuiApplication* DrawTextGuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  // Has to be set before the constructor below, which picks the platform plugin. A platform chosen
  // in the environment is kept; otherwise "offscreen" lets the tests run without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps a reference to argc and uses argv as long as it exists, so both are
  // static like the application itself.
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// A mark opens a run and the same mark closes it: Sup + "*" + Sup raises the star alone. The marks
// steer the layout and do not appear in the recorded texts.
const QString Sup = QString(SuperscriptMark);
const QString Sub = QString(SubscriptMark);
const QString Alt = QString(AlternateFontMark);

// Sized in pixels, not points, so the size does not depend on a device's resolution and the 80% of
// a raised or lowered run is a whole number: 16 for 20.
QFont PixelFont(const QString& family, int pixels) {
  QFont f(family);
  f.setPixelSize(pixels);
  return f;
}

using TextRun = RecordingPaintEngine::Text;

// Report lines on a recording device of 96 pixels per inch in Liberation
// Sans of 20 pixels; the alternate font is DejaVu Serif.
struct ReportText : testing::Test {
  // Declared before the painter, so it is destroyed after it; a painter must not be left active on
  // a device that is gone.
  RecordingPaintDevice device{96};
  TVeskCanvas canvas;
  QPainter painter;
  VeskDrawTextClass item{nullptr};
  // Carries the columns from one line to the next. GoogleTest builds a new fixture object per
  // test, so a test starts with none set.
  TVeskTextColumns columns;
  TVeskRect rect;

  // A failed assertion here makes GoogleTest skip the test body, but TearDown still runs. The
  // painter must be active before the canvas is attached to it.
  void SetUp() override {
    ASSERT_TRUE(DrawTextGuiApplication());
    ASSERT_TRUE(painter.begin(&device));
    canvas.setFont(PixelFont(QStringLiteral("Liberation Sans"), 20));
    canvas.setBrush(TVeskBrush{clWhite, bsClear});
    canvas.Attach(&painter);
    item.setFontName(QStringLiteral("DejaVu Serif"));
    // Top and Bottom start equal; the drawing calls move Top to where the next line begins, so
    // expected heights are written as 100 plus the advance.
    rect.Create(50, 100, 1000, 100);
  }
  // The canvas lets go of the painter before the painter ends, so it does not keep pointing to an
  // inactive one.
  void TearDown() override {
    canvas.Detach();
    painter.end();
  }

  const std::vector<TextRun>& runs() const { return device.engine.texts; }
  // The width of a text in the test font at a pixel size, as the device measures it.
  int W(const QString& text, int pixels = 20, const QString& family = QStringLiteral("Liberation Sans")) const {
    return int(std::nearbyint(QFontMetricsF(PixelFont(family, pixels), &device).horizontalAdvance(text)));
  }
  // Ascent plus descent without leading. On the canvas this is the full advance of a line that has
  // no lowered run.
  int H(int pixels = 20) const {
    return int(std::nearbyint(QFontMetricsF(PixelFont(QStringLiteral("Liberation Sans"), pixels), &device).height()));
  }
  // With code "|=" a line sets the column of "=", with "=" it aligns to that column, and with no
  // code it is drawn plain. The null last argument selects the canvas instead of CAD output.
  void Line(const QString& text, const QString& code = QString()) {
    item.SetData(text, code);
    DrawTextLine(canvas, columns, rect, item, nullptr);
  }
  // The recorded run whose text starts with the given text.
  const TextRun* Find(const QString& start) const {
    // The first match in drawing order wins. The pointer leads into the engine's vector, so
    // clearing the engine or drawing more text can invalidate it.
    for (const TextRun& r : runs())
      if (r.text.startsWith(start)) return &r;
    return nullptr;
  }
};

// Six marks cut the line into seven runs: "With N", "*", " / ", "f ", "N", "c" and the rest.
// Shifted runs get a one-pixel gap on both sides; the alternate run gets one after it but none
// before.
TEST_F(ReportText, RaisedLoweredAndAlternateRunsOfOneLine) {
  const QString text = QStringLiteral("With N") + Sup + "*" + Sup + " / " + Alt + "f " + Alt + "N" + Sub + "c" + Sub +
                       " <= 0.15, check following";
  // This form of SetData takes no font name and leaves the alternate font given in SetUp in place.
  item.SetData(text, QString());
  DrawTextLineWithFonts(canvas, columns, rect, item);

  // The prefixes are told apart by how a run starts: "N" does not match "With N", and "c" does not
  // match the run that merely contains "check".
  const TextRun* first = Find(QStringLiteral("With N"));
  const TextRun* star = Find(QStringLiteral("*"));
  const TextRun* slash = Find(QStringLiteral(" / "));
  const TextRun* phi = Find(QStringLiteral("f"));
  const TextRun* n = Find(QStringLiteral("N"));
  const TextRun* c = Find(QStringLiteral("c"));
  const TextRun* rest = Find(QStringLiteral(" <= 0.15"));
  ASSERT_TRUE(first && star && slash && phi && n && c && rest);

  EXPECT_EQ(first->baseline.x(), 50);
  EXPECT_EQ(device.TopOf(*first), 100);
  // The star one pixel after the N, in 80% of the size, at the same top.
  EXPECT_EQ(star->baseline.x(), 50 + W("With N") + 1);
  EXPECT_EQ(star->font.pixelSize(), 16);
  EXPECT_EQ(device.TopOf(*star), 100);
  EXPECT_EQ(slash->baseline.x(), star->baseline.x() + W("*", 16) + 1);
  EXPECT_EQ(slash->font.pixelSize(), 20);
  // The f in the alternate font right after the base run.
  EXPECT_EQ(phi->font.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(phi->baseline.x(), slash->baseline.x() + W(" / "));
  // Back in the base font one pixel further on.
  EXPECT_EQ(n->font.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(n->baseline.x(), phi->baseline.x() + W("f ", 20, QStringLiteral("DejaVu Serif")) + 1);
  // The c lowered by half the height of "H", in 80% of the size.
  EXPECT_EQ(c->font.pixelSize(), 16);
  // Integer division drops the half pixel: were H() 23, the c would start at 111.
  EXPECT_EQ(device.TopOf(*c), 100 + H() / 2);
  EXPECT_EQ(c->baseline.x(), n->baseline.x() + W("N") + 1);
  EXPECT_EQ(rest->baseline.x(), c->baseline.x() + W("c", 16) + 1);
  // A subscript without a descender lowers the next line by a fifth of "H".
  EXPECT_EQ(rect.Top, 100 + H() + H() / 5);
  EXPECT_EQ(rect.Bottom, rect.Top);
  EXPECT_EQ(rect.Left, 50);
  // The canvas keeps its font, the item its text.
  EXPECT_EQ(canvas.font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(canvas.font().pixelSize(), 20);
  EXPECT_EQ(item.text(), text);
}

// The tail of the "y" reaches lower than a "c", so the extra advance is H() / 3 instead of H() /
// 5: 7 instead of 4 pixels for a height of 23.
TEST_F(ReportText, DescenderInSubscriptLowersTheNextLineByAThird) {
  Line(QStringLiteral("M") + Sub + "y" + Sub);
  EXPECT_EQ(rect.Top, 100 + H() + H() / 3);
}

// The lone mark still splits the text in two and vanishes from it, but changes neither size nor
// position; even the one-pixel gap of a real raised run is missing.
TEST_F(ReportText, UnclosedMarkLeavesTheRestNormal) {
  Line(QStringLiteral("ab") + Sup + "cd");
  ASSERT_EQ(runs().size(), 2u);
  EXPECT_EQ(runs()[1].text, QStringLiteral("cd"));
  EXPECT_EQ(runs()[1].font.pixelSize(), 20);
  EXPECT_EQ(runs()[1].baseline.x(), 50 + W("ab"));
}

// A positive tab counts pixels, a negative one widths of "H": 7 starts the text at 57, and -3
// starts it three H widths after 50.
TEST_F(ReportText, TabsIndentFromLeft) {
  struct Case {
    int tab;
    int expectedX;
  } cases[] = {{0, 50}, {7, 57}, {-3, 50 + 3 * W("H")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    device.engine.Clear();
    // Rebuilt for each case because drawing moved it. Left and Right start equal, so Right shows
    // where the text ended.
    rect.Create(50, 100, 50, 100);
    rect.p_Tab = c.tab;
    Line(QStringLiteral("Span"));
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0].baseline.x(), c.expectedX);
    EXPECT_EQ(rect.Right, c.expectedX + W("Span"));
    EXPECT_EQ(rect.Top, 100 + H());
  }
}

// Columns are stored relative to rect.Left and include the tab. The line that sets one puts its
// sign there, and later lines with the same sign are split and follow it.
TEST_F(ReportText, ColumnSetByOneLineAlignsTheFollowing) {
  rect.p_Tab = 10;
  Line(QStringLiteral("Span = 4.5 m"), QStringLiteral("|="));
  const int column = W("Span ") + 10;
  Line(QStringLiteral("   Load w = 2.0 kN/m"), QStringLiteral("="));
  Line(QStringLiteral("Ratio: 0.5"), QStringLiteral(":"));  // no ":" column yet: plain

  // Two split lines give two runs each and the plain one gives a single run. Within a split line
  // the part from the sign on is drawn first, so index 0 is the sign part and index 1 the name.
  ASSERT_EQ(runs().size(), 5u);
  // The setting line: "=" and the rest at the column, the name ending there.
  EXPECT_EQ(runs()[0].text, QStringLiteral("= 4.5 m"));
  EXPECT_EQ(runs()[0].baseline.x(), 50 + column);
  EXPECT_EQ(runs()[1].text, QStringLiteral("Span "));
  EXPECT_EQ(runs()[1].baseline.x(), 50 + column - W("Span "));
  // The aligned line without its leading blanks, ending at the column.
  EXPECT_EQ(runs()[2].text, QStringLiteral("= 2.0 kN/m"));
  EXPECT_EQ(runs()[2].baseline.x(), 50 + column);
  EXPECT_EQ(runs()[3].text, QStringLiteral("Load w "));
  EXPECT_EQ(runs()[3].baseline.x(), 50 + column - W("Load w "));
  EXPECT_EQ(runs()[4].text, QStringLiteral("Ratio: 0.5"));
  // Without a column for ":" the line is not split and starts at the left edge plus the tab, 50 +
  // 10.
  EXPECT_EQ(runs()[4].baseline.x(), 60);
  EXPECT_EQ(rect.Top, 100 + 3 * H());
}

TEST_F(ReportText, MarkedLineAlignsItsRuns) {
  Line(QStringLiteral("Span = 4.5 m"), QStringLiteral("|="));
  const int column = W("Span ");
  // Drops the runs of the line that set the column, so Find sees just the marked line.
  device.engine.Clear();
  Line(QStringLiteral("M") + Sup + "*" + Sup + " = 12 kNm", QStringLiteral("="));
  const TextRun* equals = Find(QStringLiteral("= 12"));
  const TextRun* m = Find(QStringLiteral("M"));
  const TextRun* star = Find(QStringLiteral("*"));
  ASSERT_TRUE(equals && m && star);
  EXPECT_EQ(equals->baseline.x(), 50 + column);
  // The left part is measured as drawn, its runs included.
  VeskDrawTextClass leftPart(nullptr);
  // The blank before the sign belongs to the left part, so it must be in the measured text or the
  // M would be expected too far right.
  leftPart.setText(QStringLiteral("M") + Sup + "*" + Sup + " ");
  EXPECT_EQ(m->baseline.x(), 50 + column - MeasureDrawTextWidth(canvas, leftPart));
  EXPECT_EQ(star->font.pixelSize(), 16);
  // The item keeps its own text for the next use.
  EXPECT_EQ(item.text(), QStringLiteral("M") + Sup + "*" + Sup + " = 12 kNm");
}

// The column is set even though the sign is missing. There is no name to measure, so it falls on
// the tab alone: 4, which puts later "=" lines at x 54.
TEST_F(ReportText, ColumnSettingLineWithoutItsCharacterIsDrawnWhole) {
  rect.p_Tab = 4;
  Line(QStringLiteral("No sign here"), QStringLiteral("|="));
  ASSERT_EQ(runs().size(), 1u);
  EXPECT_EQ(runs()[0].text, QStringLiteral("No sign here"));
  EXPECT_EQ(runs()[0].baseline.x(), 54);
  EXPECT_TRUE(columns.IsSet(u'='));
  EXPECT_EQ(columns.Column(u'='), 4);
}

// An empty item still takes up a line, so blank report lines keep their height; Right is left at
// 1000 because nothing was drawn.
TEST_F(ReportText, EmptyItemAdvancesByTheHeightOfH) {
  Line(QString());
  EXPECT_TRUE(runs().empty());
  EXPECT_EQ(rect.Top, 100 + H());
  EXPECT_EQ(rect.Right, 1000);

  VeskCADDataClass cad(nullptr);
  rect.Create(50, 100, 50, 100);
  item.SetData(QString(), QString());
  DrawTextLine(canvas, columns, rect, item, &cad);
  // 0.7 of the font height for the text and 0.2 of twice it between lines.
  EXPECT_EQ(rect.Top, 100 + 14 + 8);
  // The same two parts asked for separately. For CAD the line factor applies to twice the font
  // height, 0.2 * 40 = 8; without CAD output it applies to the measured height itself, so 1.25
  // there gives a complete line advance.
  EXPECT_EQ(GetOutputTextHeight(canvas, QStringLiteral("H"), &cad), 14);
  EXPECT_EQ(GetOutputLineHeight(canvas, QStringLiteral("H"), &cad, 0.2), 8);
  EXPECT_EQ(GetOutputLineHeight(canvas, QStringLiteral("H"), nullptr, 1.25), int(std::nearbyint(1.25 * H())));
}

TEST_F(ReportText, UnderlineRunsUnderTheLineInTheFontColour) {
  // Canvas colours hold red in the lowest byte, so 0x0000FF is red and must arrive as QColor(255,
  // 0, 0).
  canvas.setFontColor(0x0000FF);
  item.setUnderline(true);
  Line(QStringLiteral("Total"));
  ASSERT_EQ(device.engine.lines.size(), 1u);
  const QLineF u = device.engine.lines[0].line;
  // The stroke lies at the bottom of the text, which is also the top of the next line, and spans
  // exactly the drawn width.
  EXPECT_EQ(u.y1(), 100 + H());
  EXPECT_EQ(u.y2(), u.y1());
  EXPECT_EQ(u.x1(), 50);
  EXPECT_EQ(u.x2(), 50 + W("Total"));
  EXPECT_EQ(device.engine.lines[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(canvas.pen().Color, clBlack);  // the pen is put back
}

// Widths and one-pixel gaps come from the canvas font as on screen, while text heights are 0.7 of
// the font size: 14 for 20 pixels. Each entity is placed by the top-left point of its run.
TEST_F(ReportText, CADOutputPlacesEachRunAsAText) {
  VeskCADDataClass cad(nullptr);
  item.SetData(QStringLiteral("N") + Sub + "c" + Sub + " = 5", QString());
  DrawTextLine(canvas, columns, rect, item, &cad);
  EXPECT_TRUE(runs().empty());  // nothing on the canvas
  const auto& entities = cad.CADImage().layouts.front()->Entities;
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(entities[0]->Text, QStringLiteral("N"));
  EXPECT_EQ(entities[0]->Points[0], QPointF(50, 100));
  EXPECT_DOUBLE_EQ(entities[0]->Height, 14);
  EXPECT_EQ(entities[1]->Text, QStringLiteral("c"));
  // Lowered by half the CAD height of "H", 80% of the size.
  EXPECT_EQ(entities[1]->Points[0], QPointF(50 + W("N") + 1, 100 + 7));
  EXPECT_DOUBLE_EQ(entities[1]->Height, 0.7 * 16);
  EXPECT_EQ(entities[2]->Points[0].x(), 50 + W("N") + 1 + W("c", 16) + 1);
  // The extra for the lowered run is still a fifth of the canvas height H(), added to the CAD text
  // height of 14 and line gap of 8.
  EXPECT_EQ(rect.Top, 100 + 14 + 8 + H() / 5);
}

// A column is a number of pixels, meaningful just for the output it was measured on. Going from
// screen to CAD, to a 600 dpi page and back must forget it each time; a line that then finds no
// column is drawn whole.
TEST_F(ReportText, ColumnsAreNeverReusedOnAnotherOutput) {
  Line(QStringLiteral("Span = 4.5 m"), QStringLiteral("|="));
  ASSERT_TRUE(columns.IsSet(u'='));

  // The same run goes to CAD output: the screen column is forgotten.
  VeskCADDataClass cad(nullptr);
  item.SetData(QStringLiteral("Load = 2"), QStringLiteral("="));
  DrawTextLine(canvas, columns, rect, item, &cad);
  ASSERT_EQ(cad.CADImage().layouts.front()->Entities.size(), 1u);
  EXPECT_EQ(cad.CADImage().layouts.front()->Entities[0]->Text, QStringLiteral("Load = 2"));
  EXPECT_FALSE(columns.IsSet(u'='));

  // A 600 dpi page: columns measured there hold there only.
  RecordingPaintDevice page(600);
  QPainter pagePainter(&page);
  TVeskCanvas pageCanvas;
  QFont font(QStringLiteral("Liberation Sans"));
  // Points, not pixels, so the font follows the resolution of the page: 10 / 72 * 600 is about 83
  // pixels against the 20 of the fixture font.
  font.setPointSize(10);
  pageCanvas.setFont(font);
  pageCanvas.Attach(&pagePainter);
  TVeskRect pageRect;
  pageRect.Create(200, 300, 200, 300);
  item.SetData(QStringLiteral("Span = 4.5 m"), QStringLiteral("|="));
  DrawTextLine(pageCanvas, columns, pageRect, item, nullptr);
  const int pageColumn = int(std::nearbyint(QFontMetricsF(font, &page).horizontalAdvance(QStringLiteral("Span "))));
  EXPECT_GT(pageColumn, 3 * W("Span ") / 2);  // 10 points at 600 dpi is about 83 pixels
  EXPECT_EQ(columns.Column(u'='), pageColumn);
  item.SetData(QStringLiteral("Load w = 2"), QStringLiteral("="));
  DrawTextLine(pageCanvas, columns, pageRect, item, nullptr);
  // Two runs from the setting line and two from the aligned one, so index 2 is the sign part of
  // the second line.
  ASSERT_EQ(page.engine.texts.size(), 4u);
  EXPECT_EQ(page.engine.texts[2].text, QStringLiteral("= 2"));
  EXPECT_EQ(page.engine.texts[2].baseline.x(), 200 + pageColumn);
  // Detached before the painter ends, in the same order as in TearDown; the shared columns table
  // lives on and still holds the page's column.
  pageCanvas.Detach();
  pagePainter.end();

  // Back on the screen device the page's column is not used.
  device.engine.Clear();
  Line(QStringLiteral("Load = 2"), QStringLiteral("="));
  // A single run shows that the line was not split at its sign, although the columns table was set
  // on the page just before.
  ASSERT_EQ(runs().size(), 1u);
  EXPECT_EQ(runs()[0].baseline.x(), 50);

  // A new run starts without columns.
  Line(QStringLiteral("Span = 4.5 m"), QStringLiteral("|="));
  columns.Reset();
  EXPECT_FALSE(columns.IsSet(u'='));
}

TEST_F(ReportText, MeasuringLaysTheLineOutWithoutDrawing) {
  rect.p_Tab = 6;
  item.SetData(QStringLiteral("Span = 4.5 m"), QStringLiteral("|="));
  MeasureTextLine(canvas, columns, rect, item);
  EXPECT_TRUE(runs().empty());
  // The column from the drawn width of the name, plus the tab.
  VeskDrawTextClass name(nullptr);
  name.setText(QStringLiteral("Span "));
  EXPECT_EQ(columns.Column(u'='), MeasureDrawTextWidth(canvas, name) + 6);
  // A measured plain text is two pixels wider than its drawn width. The column here is therefore
  // W("Span ") + 2 + 6, two more than drawing the same line with the same tab would set.
  EXPECT_EQ(MeasureDrawTextWidth(canvas, name), W("Span ") + 2);
  EXPECT_EQ(rect.Top, 100 + H());

  // A lowered run moves the next line as drawing does; raised runs are
  // measured at the cut 80% size without gaps.
  TVeskRect measured, drawn;
  measured.Create(0, 0, 0, 0);
  // Both rectangles start from the same zeros, so their ends can be compared directly.
  drawn = measured;
  item.SetData(QStringLiteral("A") + Sup + "2" + Sup + "N" + Sub + "g" + Sub, QString());
  MeasureTextLine(canvas, columns, measured, item);
  DrawTextLine(canvas, columns, drawn, item, nullptr);
  EXPECT_EQ(measured.Top, drawn.Top);
  EXPECT_EQ(measured.Top, H() + H() / 3);
  EXPECT_EQ(measured.Right, W("A") + W("2", 16) + W("N") + W("g", 16));
  // Drawing adds a pixel before and after each of the two shifted runs, the "2" and the "g", which
  // makes four.
  EXPECT_EQ(drawn.Right, measured.Right + 4);
}

// The expected sum is the "a" plus two pixels, the "b" bare in its own font, and the "c" plus two
// pixels. Measuring the "b" in the base font would give a different column.
TEST_F(ReportText, AlternateFontRunsAreMeasuredInTheirFont) {
  item.SetData(QStringLiteral("a") + Alt + "b" + Alt + "c", QString());
  EXPECT_EQ(MeasureDrawTextWidth(canvas, item), W("a") + 2 + W("b", 20, QStringLiteral("DejaVu Serif")) + W("c") + 2);
  item.setFontName(QString());  // blank: "Arial", drawn with its substitute
  EXPECT_EQ(MeasureDrawTextWidth(canvas, item), W("a") + 2 + W("b", 20, QStringLiteral("Arial")) + W("c") + 2);
}

// In lines with an alternate font the column comes from the measured prefix, marks and fonts
// included, and not from the sum of drawn widths.
TEST_F(ReportText, AlternateFontLineAlignsOnItsColumn) {
  rect.p_Tab = 5;
  item.SetData(QStringLiteral("Width ") + Alt + "f" + Alt + " = 3", QStringLiteral("|="));
  DrawTextLineWithFonts(canvas, columns, rect, item);
  VeskDrawTextClass prefix(nullptr);
  prefix.SetData(QStringLiteral("Width ") + Alt + "f" + Alt + " ", QString(), QStringLiteral("DejaVu Serif"));
  const int column = MeasureDrawTextWidth(canvas, prefix) + 5;
  EXPECT_EQ(columns.Column(u'='), column);
  device.engine.Clear();
  item.SetData(QStringLiteral("Depth ") + Alt + "d" + Alt + " = 4", QStringLiteral("="));
  DrawTextLineWithFonts(canvas, columns, rect, item);
  // Three runs, "Depth ", "d" and " = 4": the line is not cut at its sign as in DrawTextLine. It
  // is shifted as a whole, so its first run starts one prefix width left of the column.
  ASSERT_EQ(runs().size(), 3u);
  prefix.setText(QStringLiteral("Depth ") + Alt + "d" + Alt + " ");
  EXPECT_EQ(runs()[0].baseline.x(), 50 + column - MeasureDrawTextWidth(canvas, prefix));
  // The shift must leave no trace: a changed Left, tab or code would displace the line after it.
  EXPECT_EQ(rect.Left, 50);
  EXPECT_EQ(rect.p_Tab, 5);
  EXPECT_EQ(item.alignChr(), QStringLiteral("="));
}

// Wrapped lines: the x of each line's first run and the texts drawn.
struct WrappedText : ReportText {
  // Groups runs by baseline. A full-size run after a raised one sits a few pixels lower because
  // the small font has less ascent; the margin of 5 keeps both on one line. The x is that of the
  // first run recorded, which for a line split at its sign is the sign part, not the leftmost
  // text.
  std::vector<std::pair<int, QString>> Lines() const {
    std::vector<std::pair<int, QString>> lines;
    int top = INT_MIN;
    for (const TextRun& r : runs()) {
      const int t = int(r.baseline.y());
      if (lines.empty() || t > top + 5) {
        lines.emplace_back(int(r.baseline.x()), r.text);
        top = t;
      } else {
        lines.back().second += r.text;
      }
    }
    return lines;
  }
};

// The first line starts at 50 with a limit of 100. The following ones start 20 further right and
// lose those 20 from their limit, so the right edge stays put.
TEST_F(WrappedText, ContinuationLinesAreIndented) {
  item.SetData(QStringLiteral("one two three four five six seven eight nine ten"), QString());
  item.setMaxLength(100);
  item.setIndent(20);
  DrawWrappedText(canvas, columns, rect, item, nullptr);
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  QString all;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].first, i == 0 ? 50 : 70);
    // Each line but the last ends on the blank it broke at and fits its limit.
    if (i + 1 < lines.size()) {
      EXPECT_TRUE(lines[i].second.endsWith(u' '));
      EXPECT_LT(W(lines[i].second.trimmed()), i == 0 ? 100 : 80);
    }
    all += lines[i].second;
  }
  // The joined lines give the text back with its blanks, so wrapping neither drops nor doubles a
  // character.
  EXPECT_EQ(all, item.text());
  // The narrowed limit and the moved left edge stay in the item and the rectangle after the call;
  // a caller that goes on with either has to set them anew.
  EXPECT_EQ(item.maxLength(), 80);
  EXPECT_EQ(rect.Left, 70);
  EXPECT_EQ(rect.Top, 100 + int(lines.size()) * H());
}

TEST_F(WrappedText, OneWrapIndentsTheLastLine) {
  item.SetData(QStringLiteral("alpha beta gamma"), QString());
  // One pixel more than the first two words with their blank, so the break falls before "gamma"
  // and there is a single continuation line.
  item.setMaxLength(W("alpha beta ") + 1);
  item.setIndent(15);
  DrawWrappedText(canvas, columns, rect, item, nullptr);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::make_pair(50, QStringLiteral("alpha beta ")));
  EXPECT_EQ(lines[1], std::make_pair(65, QStringLiteral("gamma")));
}

// The raised state has to cross the break: the closing mark comes later in the text, and without
// carrying the state over "cccc" would be drawn at 20 pixels. It also keeps its one-pixel gap at
// the start of the line, hence 51.
TEST_F(WrappedText, RaisedRunCutByAWrapContinuesOnTheNextLine) {
  item.SetData(QStringLiteral("aa ") + Sup + "bbbb cccc dddd" + Sup + " ee", QString());
  item.setMaxLength(W("aa bbbb cc"));
  DrawWrappedText(canvas, columns, rect, item, nullptr);
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  // The second line opens raised: its first run is small at the line's top.
  const TextRun* cccc = Find(QStringLiteral("cccc"));
  ASSERT_TRUE(cccc);
  EXPECT_EQ(cccc->font.pixelSize(), 16);
  EXPECT_EQ(cccc->baseline.x(), 50 + 1);
  const TextRun* bbbb = Find(QStringLiteral("bbbb"));
  ASSERT_TRUE(bbbb);
  EXPECT_EQ(bbbb->font.pixelSize(), 16);
  const TextRun* ee = Find(QStringLiteral("ee"));
  ASSERT_TRUE(ee);
  // Full size again after the closing mark, although the run was opened on an earlier line.
  EXPECT_EQ(ee->font.pixelSize(), 20);
}

// The code "|=" applies as such to the first line; the others align to the column it set. If each
// line set its own, "M = 3" would have its sign at 50 + W("M ") instead. The item's code and limit
// are put back afterwards.
TEST_F(WrappedText, ForcedBreaksAndColumnSetByTheFirstLine) {
  item.SetData(QStringLiteral("Span = 4.5 m\r\nLoad w = 2 kN/m\r\nM = 3"), QStringLiteral("|="));
  DrawWrappedText(canvas, columns, rect, item, nullptr);
  const int column = W("Span ");
  // Three lines of two runs, with the sign parts at the even indices.
  ASSERT_EQ(runs().size(), 6u);
  EXPECT_EQ(runs()[0].baseline.x(), 50 + column);
  EXPECT_EQ(runs()[2].text, QStringLiteral("= 2 kN/m"));
  EXPECT_EQ(runs()[2].baseline.x(), 50 + column);
  EXPECT_EQ(runs()[4].baseline.x(), 50 + column);
  EXPECT_EQ(rect.Top, 100 + 3 * H());
  EXPECT_EQ(item.alignChr(), QStringLiteral("|="));
  EXPECT_EQ(item.maxLength(), 0);
}

// Unlike an empty item passed to DrawTextLine, a blank wrapped text takes no height at all.
TEST_F(WrappedText, BlankTextDrawsNothing) {
  item.SetData(QStringLiteral("   "), QString());
  DrawWrappedText(canvas, columns, rect, item, nullptr);
  EXPECT_TRUE(runs().empty());
  EXPECT_EQ(rect.Top, 100);
}

// No letter fits into one pixel, so a line takes at least one character regardless: ten letters,
// ten lines. Taking none would loop without end.
TEST_F(WrappedText, WordLongerThanTheLimitStillProgresses) {
  item.SetData(QStringLiteral("abcdefghij"), QString());
  item.setMaxLength(1);
  DrawWrappedText(canvas, columns, rect, item, nullptr);
  EXPECT_EQ(Lines().size(), 10u);
}

// The cell runs from 100 to 300. Right alignment ends the text at 300, centring puts its middle at
// 200 with half the width rounded down. Left and Right stay, unlike in DrawTextLine, so the
// rectangle can serve the next line of the cell.
TEST_F(ReportText, CellsPlaceTheTextByItsAlignment) {
  struct Case {
    TAlignment align;
    int x;
  } cases[] = {{taLeftJustify, 100}, {taRightJustify, 300 - W("Cell")}, {taCenter, 100 + 100 - W("Cell") / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.align));
    device.engine.Clear();
    rect.Create(100, 40, 300, 40);
    item.SetData(QStringLiteral("Cell"), c.align);
    DrawTextInCell(canvas, columns, rect, item, nullptr);
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0].baseline.x(), c.x);
    EXPECT_EQ(rect.Left, 100);
    EXPECT_EQ(rect.Right, 300);
    EXPECT_EQ(rect.Top, 40 + H());
  }
}

TEST_F(ReportText, PaddingFillsTheField) {
  struct Case {
    TAlignment align;
    bool padsBefore, padsAfter;
  } cases[] = {{taLeftJustify, false, true}, {taRightJustify, true, false}, {taCenter, true, true}};
  VeskDrawTextClass measure(nullptr);
  // The item's length counts characters here, not pixels: 11 means a field as wide as eleven pad
  // characters, measured in the canvas font.
  measure.setText(QStringLiteral("..........."));
  const int field = MeasureDrawTextWidth(canvas, measure);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.align));
    item.SetData(QStringLiteral("Span"), c.align);
    item.setPadChr(QStringLiteral("."));
    item.setMaxLength(11);
    const QString padded = PadTextToFieldWidth(canvas, item);
    EXPECT_EQ(item.text(), padded);
    EXPECT_TRUE(padded.contains(QStringLiteral("Span")));
    EXPECT_EQ(padded.startsWith(u'.'), c.padsBefore);
    EXPECT_EQ(padded.endsWith(u'.'), c.padsAfter);
    measure.setText(padded);
    EXPECT_GE(MeasureDrawTextWidth(canvas, measure), field);
    // One character less must fall short of the field, so the padding stops as soon as the width
    // is reached.
    measure.setText(padded.mid(1));
    EXPECT_LT(MeasureDrawTextWidth(canvas, measure), field);
  }
  // A text wider than the field is kept as it is, in the item too.
  item.SetData(QStringLiteral("A very long heading"), taLeftJustify);
  item.setMaxLength(3);
  EXPECT_EQ(PadTextToFieldWidth(canvas, item), QStringLiteral("A very long heading"));
  EXPECT_EQ(item.text(), QStringLiteral("A very long heading"));
}

TEST_F(ReportText, BlankLineOfAGivenSize) {
  QFont font = canvas.font();
  AdvanceBlankLine(canvas, rect, 30);
  QFont big(QStringLiteral("Liberation Sans"));
  // The size argument is in points: 30 at 96 pixels per inch makes a font of 40 pixels. The canvas
  // font must come back unchanged.
  big.setPointSize(30);
  EXPECT_EQ(rect.Top, 100 + int(std::nearbyint(QFontMetricsF(big, &device).height())));
  EXPECT_EQ(canvas.font(), font);
  EXPECT_TRUE(runs().empty());
}

// Alignment shifts a line along the writing direction, line advance moves it at right angles. At
// 90 degrees the text runs up the page, so centring in 200 lowers y by 100 - w / 2 and two lines
// add 2 * h to x. The origin left in the item is free of the alignment shift.
TEST_F(ReportText, RotatedNoteLinesMoveAcrossTheText) {
  struct Case {
    int angle;
    TAlignment align;
    TPoint start;       // first line
    TPoint nextOrigin;  // after two lines
  };
  const int h = H();
  const int w = W("Note");
  const Case cases[] = {
      {0, taLeftJustify, {10, 20}, {10, 20 + 2 * h}},
      {90, taLeftJustify, {10, 20}, {10 + 2 * h, 20}},
      {0, taRightJustify, {10 + 200 - w, 20}, {10, 20 + 2 * h}},
      {90, taCenter, {10, 20 - (100 - w / 2)}, {10 + 2 * h, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    device.engine.Clear();
    item.SetData(QStringLiteral("Note\r\nNote"), c.align);
    item.setTextAngle(c.angle);
    item.setMaxLength(200);
    item.setTextOrigin(TPoint{10, 20});
    DrawNoteText(canvas, item, nullptr);
    ASSERT_EQ(runs().size(), 2u);
    const TextRun& first = runs()[0];
    // Drawn about its top-left corner, turned counter-clockwise on the page.
    const QPointF topLeft = first.transform.map(QPointF(first.baseline.x(), device.TopOf(first)));
    EXPECT_NEAR(topLeft.x(), c.start.X, 1e-9);
    EXPECT_NEAR(topLeft.y(), c.start.Y, 1e-9);
    const QPointF along = first.transform.map(QPointF(first.baseline.x() + 10, device.TopOf(first))) - topLeft;
    EXPECT_NEAR(along.x(), 10 * std::cos(c.angle * M_PI / 180), 1e-9);
    // Negative because y grows downwards on the page: at 90 degrees ten pixels of text lead to (0,
    // -10).
    EXPECT_NEAR(along.y(), -10 * std::sin(c.angle * M_PI / 180), 1e-9);
    EXPECT_EQ(item.textOrigin(), c.nextOrigin);
  }
  // A transform left behind would turn whatever is drawn next.
  EXPECT_TRUE(painter.worldTransform().isIdentity());
}

TEST_F(ReportText, RotatedNoteGoesIntoCADOutputToo) {
  VeskCADDataClass cad(nullptr);
  item.SetData(QStringLiteral("Note"), taLeftJustify);
  item.setTextAngle(90);
  item.setTextOrigin(TPoint{10, 20});
  DrawTextItemAtOrigin(canvas, item, &cad);
  ASSERT_EQ(cad.CADImage().layouts.front()->Entities.size(), 1u);
  const TVeskCADEntity& text = *cad.CADImage().layouts.front()->Entities[0];
  EXPECT_EQ(text.Text, QStringLiteral("Note"));
  EXPECT_EQ(text.Points[0], QPointF(10, 20));
  EXPECT_DOUBLE_EQ(text.Angle, 90);
  // A single line advances by 1.05 times the height of "H", and the angle of 90 degrees turns that
  // step from y into x.
  EXPECT_EQ(item.textOrigin(), (TPoint{10 + int(std::nearbyint(1.05 * H())), 20}));
}

// Too long values are cut, not refused: the font name to 25 characters, the alignment code to 2
// and the text to 1000.
TEST(DrawTextItem, SettersStoreChangesCutToTheirFields) {
  ASSERT_TRUE(DrawTextGuiApplication());
  VeskDrawTextClass item(nullptr);
  EXPECT_EQ(item.textAlign(), taLeftJustify);
  item.setFontName(QStringLiteral("A font name longer than twenty-five"));
  EXPECT_EQ(item.fontName(), QStringLiteral("A font name longer than t"));
  item.setAlignChr(QStringLiteral("|=x"));
  EXPECT_EQ(item.alignChr(), QStringLiteral("|="));
  item.setText(QString(1200, u'x'));
  EXPECT_EQ(item.text().size(), 1000);

  item.setPadChr(QStringLiteral("."));
  item.setTextAngle(45);
  item.setTextOrigin(TPoint{3, 4});
  item.setMaxLength(9);
  item.setUnderline(true);
  item.setIndent(7);
  // Reset is not the same as a new item. It clears the text, code, font name, limit, underline and
  // indent and sets the alignment to centre, where a new item is left-justified; pad character,
  // angle and origin survive.
  item.Reset();
  EXPECT_TRUE(item.text().isEmpty());
  EXPECT_TRUE(item.alignChr().isEmpty());
  EXPECT_TRUE(item.fontName().isEmpty());
  EXPECT_EQ(item.textAlign(), taCenter);
  EXPECT_EQ(item.maxLength(), 0);
  EXPECT_FALSE(item.underline());
  EXPECT_EQ(item.indent(), 0);
  EXPECT_EQ(item.padChr(), QStringLiteral("."));
  EXPECT_EQ(item.textAngle(), 45);
  EXPECT_EQ(item.textOrigin(), (TPoint{3, 4}));
}

// Registration comes before Duplicate. The marks are part of the text and have to come through the
// copy with it.
TEST(DrawTextItem, CopiesThroughASnapshot) {
  RegisterGraphicsClasses();
  RegisterDrawTextClasses();
  VeskDrawTextClass item(nullptr);
  item.SetData(QStringLiteral("Span") + Sup + "2" + Sup, QStringLiteral("|="), QStringLiteral("Symbol"));
  item.setTextOrigin(TPoint{5, 6});
  const auto copy = item.Duplicate(nullptr);
  auto* text = dynamic_cast<VeskDrawTextClass*>(copy.get());
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), item.text());
  EXPECT_EQ(text->alignChr(), QStringLiteral("|="));
  EXPECT_EQ(text->fontName(), QStringLiteral("Symbol"));
  EXPECT_EQ(text->textOrigin(), (TPoint{5, 6}));
}

// Drawn on a 600 dpi image: the measured width is where the ink ends.
TEST(ReportTextOnImage, MeasuredWidthMatchesTheInkOnAPrinterPage) {
  ASSERT_TRUE(DrawTextGuiApplication());
  QImage page(1200, 200, QImage::Format_RGB32);
  // Qt wants dots per metre, and an inch is 0.0254 m: 600 dpi is 23622.
  page.setDotsPerMeterX(int(std::lround(600 / 0.0254)));
  page.setDotsPerMeterY(int(std::lround(600 / 0.0254)));
  page.fill(Qt::white);
  TVeskCanvas canvas;
  canvas.SetDevice(&page);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(10);
  canvas.setFont(font);
  TVeskTextColumns columns;
  VeskDrawTextClass item(nullptr);
  TVeskRect rect;
  rect.Create(20, 20, 20, 20);
  item.SetData(QStringLiteral("HHHH"), QString());
  DrawTextLine(canvas, columns, rect, item, nullptr);
  // Painting on the image has to end before its pixels are read.
  canvas.Release();

  // Start values that a blank page leaves untouched; inkRight then stays -1 and fails the checks
  // below.
  int inkLeft = INT_MAX, inkRight = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
  // Measured after Release, so the canvas must still go by the resolution of the page it drew on;
  // at 96 dpi the font would be about 13 pixels high instead of 83.
  const int width = GetOutputTextWidth(canvas, QStringLiteral("HHHH"));
  EXPECT_EQ(width, int(std::nearbyint(QFontMetricsF(font, &page).horizontalAdvance(QStringLiteral("HHHH")))));
  EXPECT_GT(width, 200);  // 10 points at 600 dpi, not at the screen's resolution
  EXPECT_GE(inkLeft, 20);
  EXPECT_LE(inkRight, 20 + width);
  // Ink may stop short of the measured width by the blank margin of the last letter, but by less
  // than half an H.
  EXPECT_GT(inkRight, 20 + width - GetOutputTextWidth(canvas, QStringLiteral("H")) / 2);
  EXPECT_EQ(rect.Right, 20 + width);
}

}  // namespace
