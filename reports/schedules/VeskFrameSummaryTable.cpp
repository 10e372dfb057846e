/*
 * Lays out a table of captions, values and small symbols and draws it on a page that carries its
 * own cursor. The drawer measures the columns, divides grouped columns into parts that fit the
 * width, sets the rows of a long part in side-by-side blocks and cuts those into page ranges.
 * Measuring has to come first, since the widths, line height and caption count it leaves in the
 * drawer steer the later steps. Drawing moves the page's top down, and TurnPage replaces the area
 * and resets the cursor.
 */
#include "VeskFrameSummaryTable.h"

#include <QFont>

#include <algorithm>
#include <cmath>

#include "VeskColor.h"
#include "VeskMessages.h"
#include "VeskPaintBox.h"

namespace {

constexpr QChar kSuperscript = QLatin1Char('^');

QFont SizedFont(const QFont& base, int size, bool bold, bool italic) {
  QFont f = base;
  // A size of 0 keeps the base size; marked rows use this to change weight and slant alone.
  if (size > 0) f.setPointSize(size);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// A text with superscript runs between two "^": its width and its drawing.
int MarkedWidth(TVeskCanvas& canvas, const QString& text) {
  if (!text.contains(kSuperscript)) return canvas.TextWidth(text);
  const QFont keep = canvas.font();
  QFont small = keep;
  small.setPointSizeF(std::max(1.0, keep.pointSizeF() * 0.6));
  int width = 0;
  const QStringList runs = text.split(kSuperscript);
  // Splitting leaves plain runs at even places and raised ones at odd places: "x^2^y" gives x, 2,
  // y. DrawMarked must split and size in the same way, or the measured width will not match the
  // drawing.
  for (int i = 0; i < runs.size(); ++i) {
    canvas.setFont(i % 2 ? small : keep);
    width += canvas.TextWidth(runs[i]);
  }
  canvas.setFont(keep);
  return width;
}

void DrawMarked(TVeskCanvas& canvas, int x, int y, const QString& text) {
  if (!text.contains(kSuperscript)) {
    canvas.TextOut(x, y, text);
    return;
  }
  const QFont keep = canvas.font();
  QFont small = keep;
  small.setPointSizeF(std::max(1.0, keep.pointSizeF() * 0.6));
  const QStringList runs = text.split(kSuperscript);
  for (int i = 0; i < runs.size(); ++i) {
    canvas.setFont(i % 2 ? small : keep);
    if (!runs[i].isEmpty()) canvas.TextOut(x, y, runs[i]);
    // Measured while the run's own font is still set, since a raised run advances by its smaller
    // width.
    x += canvas.TextWidth(runs[i]);
  }
  canvas.setFont(keep);
}

void Segment(TVeskCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// A number split at its decimal point; a text that is no number is all
// integer part, so it lines up on the left of the number column.
std::pair<QString, QString> SplitNumber(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('.'));
  if (at < 0) return {text, QString()};
  // The point stays with the fraction: "-12.5" becomes "-12" and ".5".
  return {text.left(at), text.mid(at)};
}

// Pixel sizes of one column. The width leaves out the gap between columns, which is added wherever
// columns are summed or placed.
struct TColumnLayout {
  int width = 0;
  int captionWidth = 0;
  int offset = 0;  // where values start, from the column's left
  int intWidth = 0, fracWidth = 0;
};

class TTableDrawer {
 public:
  TTableDrawer(TFrameSummaryPage& page, const TFrameSummaryTable& table) : p(page), t(table) {}

  void Run() {
    TVeskCanvas& m = Measuring();
    const QFont base = SizedFont(p.canvas->font(), p.baseSize, false, false);
    m.setFont(base);
    gap = std::max(1, p.WWidth() / 2);
    lineH = p.LineHeight();
    rowH = lineH + 2;
    // With no rows there is no grid, just the heading and the empty text.
    if (t.rows.empty()) {
      Heading(t.reserveLines);
      p.Line(t.emptyText, false, p.baseSize);
      return;
    }
    Measure(m);
    // One caption line is enough unless a column has a second caption or stands under a group
    // heading.
    captionLines = 1;
    for (const TFrameTableColumn& c : t.columns)
      if (!c.caption2.isEmpty() || !GroupHeadingOf(c).isEmpty()) captionLines = 2;
    int fixedWidth = 0;
    std::vector<int> groupWidths(size_t(t.groupHeadings.size()), 0);
    for (size_t i = 0; i < t.columns.size(); ++i) {
      const int w = layout[i].width + gap;
      // Fixed columns, with a negative group, count towards the width of every part. A column
      // whose group number has no heading entry is not counted, and no part shows it.
      if (t.columns[i].group < 0) fixedWidth += w;
      else if (size_t(t.columns[i].group) < groupWidths.size()) groupWidths[size_t(t.columns[i].group)] += w;
    }
    const int available = p.area.Right - p.left;
    // Without groups there is still one part, holding the fixed columns.
    const std::vector<std::vector<int>> parts =
        groupWidths.empty() ? std::vector<std::vector<int>>{{}} : FrameTableParts(fixedWidth, groupWidths, available);
    for (const std::vector<int>& groups : parts) {
      std::vector<int> shown;
      for (size_t i = 0; i < t.columns.size(); ++i) {
        const int g = t.columns[i].group;
        if (g < 0 || std::find(groups.begin(), groups.end(), g) != groups.end()) shown.push_back(int(i));
      }
      Part(shown);
    }
    if (!t.note.isEmpty()) p.Line(t.note, false, p.baseSize);
  }

 private:
  TVeskCanvas& Measuring() const { return p.measure ? *p.measure : *p.canvas; }
  // The heading of the column's group; empty for a fixed column.
  QString GroupHeadingOf(const TFrameTableColumn& c) const { return c.group >= 0 ? t.groupHeadings.value(c.group) : QString(); }

  void Measure(TVeskCanvas& m) {
    layout.assign(t.columns.size(), {});
    const QFont base = m.font();
    for (size_t i = 0; i < t.columns.size(); ++i) {
      const TFrameTableColumn& c = t.columns[i];
      TColumnLayout& l = layout[i];
      l.captionWidth = std::max(m.TextWidth(c.caption1), m.TextWidth(c.caption2));
      int valueWidth = 0;
      for (const TFrameTableRow& r : t.rows) {
        const QString v = i < size_t(r.cells.size()) ? r.cells[int(i)] : QString();
        // Marked rows are drawn bold and italic, so they are measured that way; otherwise their
        // text could run over the column's edge.
        m.setFont(SizedFont(base, 0, r.marked, r.marked));
        if (c.kind == TFrameCell::Number) {
          const auto [whole, frac] = SplitNumber(v);
          // The two sides of the point are maximised separately: for 100.5 and 7.25 the column
          // needs the width of "100" plus that of ".25", more than either number takes alone.
          l.intWidth = std::max(l.intWidth, m.TextWidth(whole));
          l.fracWidth = std::max(l.fracWidth, m.TextWidth(frac));
        } else if (c.kind == TFrameCell::Symbol && IsFrameSymbol(v)) {
          valueWidth = std::max(valueWidth, lineH);
        } else {
          valueWidth = std::max(valueWidth, MarkedWidth(m, v));
        }
      }
      m.setFont(base);
      if (c.kind == TFrameCell::Number) valueWidth = l.intWidth + l.fracWidth;
      // Sets the values a number of H widths left of the caption's middle: a caption of 60, 2
      // widths and an H of 8 start them at 30 - 16 = 14. A negative result becomes 0.
      if (c.startBeforeMiddle >= 0)
        l.offset = std::max(0, l.captionWidth / 2 - c.startBeforeMiddle * p.HWidth());
      l.width = std::max(l.captionWidth, l.offset + valueWidth);
    }
    // A group heading wider than its sub-columns widens the last of them.
    for (int g = 0; g < t.groupHeadings.size(); ++g) {
      // Starts at minus one gap because n columns have n - 1 gaps between them. Columns of 20 and
      // 30 with a gap of 4 sum to 54, so a heading of 60 widens the last column to 36. Run adds up
      // the group widths after this.
      int sum = -gap, last = -1;
      for (size_t i = 0; i < t.columns.size(); ++i)
        if (t.columns[i].group == g) {
          sum += layout[i].width + gap;
          last = int(i);
        }
      const int need = m.TextWidth(t.groupHeadings[g]);
      if (last >= 0 && need > sum) layout[size_t(last)].width += need - sum;
    }
  }

  int HeadingHeight(bool withEmptyLine) const {
    return (withEmptyLine ? lineH : 0) + lineH + (t.subtitle.isEmpty() ? 0 : lineH);
  }

  // Turns the page first when the heading, the captions and the reserve
  // would end lower than the page bottom less 2 pixels.
  void Heading(int reserve) {
    if (p.paged) {
      // The empty line counts only when one will be drawn. After a page turn the cursor is at the
      // top, and the line is left out.
      const int need = HeadingHeight(!p.atPageTop) + reserve * lineH;
      if (p.top + need > p.area.Bottom - 2) p.TurnPage();
    }
    if (!p.atPageTop) p.EmptyLine();
    p.Line(t.title, true, p.paged ? p.baseSize + 2 : p.baseSize);
    if (!t.subtitle.isEmpty()) p.Line(t.subtitle, false, p.baseSize);
  }

  int CaptionHeight() const { return captionLines * rowH; }

  // The rows of each page, found before anything is drawn: the first page
  // holds what fits under the heading, each later one the repeated heading
  // and captions and what fits under them.
  std::vector<std::pair<int, int>> Breaks(int blockRows) const {
    std::vector<std::pair<int, int>> pages;
    // Reads the cursor as the heading left it, so Heading must run before Breaks.
    int top = p.top + CaptionHeight();
    int first = 0;
    while (first < blockRows) {
      int fit = blockRows - first;
      if (p.paged) {
        // With a bottom of 800, a top of 100 and rows of 18 this gives 698 / 18 = 38 rows. At
        // least one row is taken even if none fits, or the loop would never end.
        fit = std::clamp((p.area.Bottom - 2 - top) / std::max(1, rowH), 1, blockRows - first);
      }
      pages.push_back({first, first + fit});
      first += fit;
      // Later pages are reckoned with the current page's area, without the empty line, as they
      // start at the top.
      top = p.area.Top + HeadingHeight(false) + CaptionHeight();
    }
    return pages;
  }

  void Part(const std::vector<int>& shown) {
    Heading(t.reserveLines);
    int blockWidth = 0;
    for (int i : shown) blockWidth += layout[size_t(i)].width + gap;
    int blocks = 1;
    // Side-by-side blocks are used only when the row count exceeds a positive singleBlockRows, and
    // there are never more blocks than rows.
    if (t.singleBlockRows > 0 && int(t.rows.size()) > t.singleBlockRows)
      blocks = std::min<int>(FrameTableBlockCount(p.area.Right - p.left, blockWidth, p.WWidth()), int(t.rows.size()));
    const int perBlock = FrameTableRowsPerBlock(int(t.rows.size()), blocks);
    const auto pages = Breaks(perBlock);
    for (size_t k = 0; k < pages.size(); ++k) {
      if (k > 0) {
        p.TurnPage();
        p.Line(t.title, true, p.paged ? p.baseSize + 2 : p.baseSize);
        if (!t.subtitle.isEmpty()) p.Line(t.subtitle, false, p.baseSize);
      }
      int bottom = p.top;
      for (int b = 0; b < blocks; ++b) {
        // Blocks stand two W widths apart, while FrameTableBlockCount allows for three, so the
        // last one stays within the width.
        const int x = p.left + b * (blockWidth + 2 * p.WWidth());
        // Rows run down one block and on into the next, and a page range applies to each block
        // alike. Ten rows in 3 blocks make 4 per block; with ranges 0-3 and 3-4 the first page
        // shows rows 0-2, 4-6 and 8-9, the second rows 3 and 7. A block with nothing left is
        // skipped.
        const int from = b * perBlock + pages[k].first;
        const int to = std::min<int>(b * perBlock + pages[k].second, int(t.rows.size()));
        if (from >= to) continue;
        bottom = std::max(bottom, Block(shown, x, p.top, from, to));
      }
      // The cursor moves after the last block, since all blocks on a page share one top.
      p.top = bottom;
      p.atPageTop = false;
    }
  }

  // One block of rows from..to at x, y; gives its bottom.
  int Block(const std::vector<int>& shown, int x, int y, int from, int to) {
    TVeskCanvas& c = *p.canvas;
    const QFont base = SizedFont(c.font(), p.baseSize, false, false);
    c.setFont(base);
    const int bottom = y + CaptionHeight() + (to - from) * rowH;
    const int left = x;
    int cx = x + gap / 2;
    int right = left;
    // Group headings over their sub-columns.
    for (int g = 0; g < t.groupHeadings.size(); ++g) {
      // Left edge of the group's first shown column and right edge of its last; -1 means this part
      // shows none of them. The heading is centred between the two, so a group's columns should be
      // adjacent.
      int gx = -1, gr = -1;
      int at = cx;
      for (int i : shown) {
        if (t.columns[size_t(i)].group == g) {
          if (gx < 0) gx = at;
          gr = at + layout[size_t(i)].width;
        }
        at += layout[size_t(i)].width + gap;
      }
      if (gx < 0 || t.groupHeadings[g].isEmpty()) continue;
      const int w = c.TextWidth(t.groupHeadings[g]);
      c.TextOut(gx + (gr - gx - w) / 2, y + 1, t.groupHeadings[g]);
      Segment(c, gx - gap / 2, y + rowH, gr + gap / 2, y + rowH);
    }
    for (int i : shown) {
      const TFrameTableColumn& col = t.columns[size_t(i)];
      const TColumnLayout& l = layout[size_t(i)];
      Segment(c, cx - gap / 2, y, cx - gap / 2, bottom);
      // A column without a heading starts on the upper caption line. Under a heading that line is
      // taken, so a single caption moves to the second one.
      if (GroupHeadingOf(col).isEmpty()) {
        c.TextOut(cx, y + 1, col.caption1);
        if (!col.caption2.isEmpty()) c.TextOut(cx, y + 1 + rowH, col.caption2);
      } else {
        c.TextOut(cx, y + 1 + rowH, col.caption2.isEmpty() ? col.caption1 : col.caption2);
      }
      int ry = y + CaptionHeight();
      for (int r = from; r < to; ++r, ry += rowH) {
        const TFrameTableRow& row = t.rows[size_t(r)];
        // A row may have fewer cells than there are columns; the rest print empty.
        const QString v = i < row.cells.size() ? row.cells[i] : QString();
        c.setFont(SizedFont(base, 0, row.marked, row.marked));
        const TColor keep = c.fontColor();
        if (row.marked && row.coloured) c.setFontColor(row.colour);
        if (col.kind == TFrameCell::Number) {
          const auto [whole, frac] = SplitNumber(v);
          // Moves the text so that its decimal point falls at the same x in each row: with an
          // integer width of 30, a "7" that is 8 wide starts 22 further right.
          c.TextOut(cx + l.offset + l.intWidth - c.TextWidth(whole), ry + 1, v);
        } else if (col.kind == TFrameCell::Symbol && IsFrameSymbol(v)) {
          DrawFrameSymbol(c, v, TRect{cx + l.offset, ry + 1, cx + l.offset + lineH, ry + 1 + lineH});
        } else {
          DrawMarked(c, cx + l.offset, ry + 1, v);
        }
        // Restored after each cell so that a marked row's colour and font do not carry over to the
        // next row or caption.
        c.setFontColor(keep);
        c.setFont(base);
      }
      cx += l.width + gap;
      right = cx - gap / 2;
    }
    // A line under the captions and under every row, and the outline.
    for (int ry = y + CaptionHeight(); ry < bottom; ry += rowH) Segment(c, left, ry, right, ry);
    Segment(c, left, y, right, y);
    Segment(c, right, y, right, bottom);
    Segment(c, left, bottom, right, bottom);
    Segment(c, left, y, left, bottom);
    p.Reach(right);
    return bottom;
  }

  TFrameSummaryPage& p;
  const TFrameSummaryTable& t;
  std::vector<TColumnLayout> layout;
  int gap = 1, lineH = 1, rowH = 3, captionLines = 1;
};

}  // namespace

namespace {

// A measure of the base font at size S on the measuring canvas, at least 1.
template <class F>
int AtBaseSize(const TFrameSummaryPage& page, F measureOf) {
  TVeskCanvas& c = page.measure ? *page.measure : *page.canvas;
  const QFont keep = c.font();
  c.setFont(SizedFont(keep, page.baseSize, false, false));
  // The minimum of 1 keeps divisors and steps built from these measures above zero.
  const int v = std::max(1, measureOf(c));
  c.setFont(keep);
  return v;
}

}  // namespace

int TFrameSummaryPage::LineHeight() const {
  return AtBaseSize(*this, [](TVeskCanvas& c) { return c.TextHeight(QStringLiteral("H")); });
}

int TFrameSummaryPage::WWidth() const {
  return AtBaseSize(*this, [](TVeskCanvas& c) { return c.TextWidth(QStringLiteral("W")); });
}

int TFrameSummaryPage::HWidth() const {
  return AtBaseSize(*this, [](TVeskCanvas& c) { return c.TextWidth(QStringLiteral("H")); });
}

void TFrameSummaryPage::Line(const QString& text, bool bold, int size) {
  const QFont keep = canvas->font();
  canvas->setFont(SizedFont(keep, size, bold, false));
  // A title may be larger than the base font, so the taller of the two heights moves the cursor.
  const int h = std::max(LineHeight(), canvas->TextHeight(QStringLiteral("H")));
  // At the top of a page no turn is made, as a line too tall for the page would only leave an
  // empty one behind.
  if (paged && top + h > area.Bottom - 2 && !atPageTop) TurnPage();
  if (!text.isEmpty()) {
    DrawMarked(*canvas, left, top, text);
    Reach(left + MarkedWidth(*canvas, text));
  }
  canvas->setFont(keep);
  top += h;
  atPageTop = false;
}

void TFrameSummaryPage::EmptyLine() {
  top += LineHeight();
  atPageTop = false;
}

void TFrameSummaryPage::TurnPage() {
  // Unpaged output, or a page without a callback, keeps its area and runs on downwards.
  if (!paged || !newPage) return;
  area = newPage();
  left = area.Left;
  top = area.Top;
  atPageTop = true;
}

int FrameTableBlockCount(int available, int blockWidth, int wWidth) {
  // With 500 available, blocks of 100 and a W of 10 the step is 130, so 400 / 130 + 1 gives 4
  // blocks.
  const int step = blockWidth + 3 * wWidth;
  if (step <= 0 || available <= blockWidth) return 1;
  return (available - blockWidth) / step + 1;
}

int FrameTableRowsPerBlock(int rows, int blocks) {
  if (blocks <= 0) return rows;
  // Rounds up so that no row is lost: 10 rows in 3 blocks give 4 each, and the last block holds 2.
  return (rows + blocks - 1) / blocks;
}

std::vector<std::vector<int>> FrameTableParts(int fixedWidth, const std::vector<int>& groupWidths, int available) {
  std::vector<std::vector<int>> parts;
  int used = fixedWidth;
  for (int g = 0; g < int(groupWidths.size()); ++g) {
    const int w = groupWidths[size_t(g)];
    // Groups are added in order while they fit. Fixed columns of 100 and three groups of 80 in a
    // width of 300 give the parts {0, 1} and {2}. A group too wide by itself still gets its own
    // part.
    if (parts.empty() || (used + w > available && !parts.back().empty())) {
      parts.push_back({});
      used = fixedWidth;
    }
    parts.back().push_back(g);
    used += w;
  }
  if (parts.empty()) parts.push_back({});
  return parts;
}

bool IsFrameSymbol(const QString& name) {
  static const QStringList names{QStringLiteral("ArrowLeft"), QStringLiteral("ArrowRight"), QStringLiteral("ArrowUp"),
                                 QStringLiteral("ArrowDown"), QStringLiteral("MomentLeft"), QStringLiteral("MomentRight")};
  return names.contains(name);
}

bool DrawFrameSymbol(TVeskCanvas& canvas, const QString& name, const TRect& s) {
  // Names match exactly, including case; any other text draws nothing and returns false.
  if (!IsFrameSymbol(name)) return false;
  const int w = std::max(4, s.Right - s.Left), h = std::max(4, s.Bottom - s.Top);
  const int cx = s.Left + w / 2, cy = s.Top + h / 2;
  const int head = std::max(2, w / 4);
  const TVeskBrush keep = canvas.brush();
  // Heads are filled in the pen's colour so that they match their shafts; the caller's brush is
  // put back at the end.
  canvas.setBrush(TVeskBrush{canvas.pen().Color, bsSolid});
  const auto arrow = [&](TPoint tail, TPoint tip, TPoint side1, TPoint side2) {
    canvas.Polyline(TPointArray{tail, tip});
    canvas.Polygon(TPointArray{tip, side1, side2});
  };
  if (name == QLatin1String("ArrowLeft"))
    arrow({s.Left + w - 1, cy}, {s.Left, cy}, {s.Left + head, cy - head}, {s.Left + head, cy + head});
  else if (name == QLatin1String("ArrowRight"))
    arrow({s.Left, cy}, {s.Left + w - 1, cy}, {s.Left + w - 1 - head, cy - head}, {s.Left + w - 1 - head, cy + head});
  else if (name == QLatin1String("ArrowUp"))
    arrow({cx, s.Top + h - 1}, {cx, s.Top}, {cx - head, s.Top + head}, {cx + head, s.Top + head});
  else if (name == QLatin1String("ArrowDown"))
    arrow({cx, s.Top}, {cx, s.Top + h - 1}, {cx - head, s.Top + h - 1 - head}, {cx + head, s.Top + h - 1 - head});
  else {
    // Three quarters of a circle with the head at its open end: anticlockwise
    // for MomentLeft, clockwise for MomentRight.
    const bool left = name == QLatin1String("MomentLeft");
    const int r = std::max(2, std::min(w, h) / 2 - 1);
    TPointArray arc;
    for (int k = 0; k <= 12; ++k) {
      // Thirteen points 22.5 degrees apart: MomentLeft runs from 45 to 315 degrees, MomentRight
      // from -45 to -315. The sine is subtracted because y grows downwards on the canvas.
      const double a = (left ? 1 : -1) * (0.25 + 1.5 * k / 12.0) * 3.14159265358979;
      arc.append(TPoint{cx + int(r * std::cos(a)), cy - int(r * std::sin(a))});
    }
    canvas.Polyline(arc);
    const TPoint tip = arc.back();
    canvas.Polygon(TPointArray{tip, {tip.X - head / 2, tip.Y - head}, {tip.X + head / 2, tip.Y - head}});
  }
  canvas.setBrush(keep);
  return true;
}

void PrintFrameSummaryTable(TFrameSummaryPage& page, const TFrameSummaryTable& table) {
  // A drawing canvas is required, whereas a missing measuring canvas is replaced by the drawing
  // one.
  if (!page.canvas) return;
  TTableDrawer(page, table).Run();
}
