/*
 * Prints the connection calculation of each chosen member, one joint to a page, and draws the same
 * check table and notes into a given area for a single joint. A registered drawer asks its source
 * for the members, and the print object then frames the pages, draws sections, picture and table,
 * and moves to a new page when the space runs out. The table is built in two passes: a label pass
 * records the top of every row, and each load case is then drawn as a column on those rows. The
 * same table code runs on a measuring canvas first, so that a column's place is known before it is
 * drawn. The text functions at the end are shared by both outputs, which keeps figures, red marks
 * and verdict lines alike.
 */
#include "ConnectReportDrawers.h"

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "ReportTextPrimitives.h"
#include "VeskDesignVerdict.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"

namespace {

// Measures the text as a draw item, the way report lines are handled, because the texts carry
// marks such as "mm^2^" whose carets belong to the markup.
int TextWidth(const TVeskCanvas& canvas, const QString& text) {
  VeskDrawTextClass item(nullptr);
  item.SetData(text, QString(), QString());
  return MeasureDrawTextWidth(canvas, item);
}

// The widths of "W" and "H" serve as layout units, so margins and gaps follow the canvas's current
// font. They have to be asked for after the font is set.
int W(const TVeskCanvas& canvas) { return GetOutputTextWidth(canvas, QStringLiteral("W")); }
int H(const TVeskCanvas& canvas) { return GetOutputTextWidth(canvas, QStringLiteral("H")); }
int LineHeight(const TVeskCanvas& canvas) { return GetOutputTextHeight(canvas, QStringLiteral("H"), nullptr); }

// The width of the text before the alignment character; a text without one
// ends at the column.
int PrefixWidth(const TVeskCanvas& canvas, const QString& text, QChar align) {
  // With "=" as the character, "CSA = 5210" gives the width of "CSA ", so the "=" itself starts at
  // the shared column. A text without the character gives its whole width.
  const qsizetype at = text.indexOf(align);
  return TextWidth(canvas, at < 0 ? text : text.left(at));
}

// Lines drawn one below the other from (x, top), aligned on a character.
struct AlignedLines {
  QStringList texts;
  QChar align = QLatin1Char('=');
  // The shared column lies at the widest prefix, counted only over texts that hold the character.
  // A long text without it, such as "not checked" among decimals, does not push the column to the
  // right.
  int Offset(const TVeskCanvas& canvas) const {
    int widest = 0;
    for (const QString& t : texts)
      if (t.contains(align)) widest = std::max(widest, PrefixWidth(canvas, t, align));
    return widest;
  }
};

// These types print ZyyL and ZyyR in place of Zyy and Syy, and leave the Sxx line blank.
bool SlotSection(const QString& type) {
  return type == QLatin1String("ZPR") || type == QLatin1String("CPR") || type == QLatin1String("LSB") ||
         type == QLatin1String("TH");
}

// A job summary print follows the member's choice for the current print; otherwise its own print
// choice applies.
bool MemberPrints(const ConnectReportMember& m, const VeskSystemDataClass& st) {
  return st.systemData.PrintingJobSummary ? m.currPrintToComps : m.printToComps;
}

// Draws or measures one joint's table on whichever canvas it is given, which is how a probe and
// the real table come to agree. It holds references only, so the canvas, member, joint and
// settings must outlive it.
class ConnectTable {
 public:
  ConnectTable(TVeskCanvas& canvas, ConnectReportMember& member, const ConnectReportJoint& joint,
               const VeskSystemDataClass& settings)
      : canvas(canvas), m(member), j(joint), st(settings) {}

  // One column from the top left; in label mode rowTops is filled, in case
  // mode the values go to its rows. Gives the column's extent.
  TVeskRect Column(int left, int top, QList<int>& rowTops, bool labelMode, int designCase, bool clicks) {
    // The label pass has to come first, since it fills rowTops for the case passes. The cursor
    // belongs to this call, so the caller moves on by the extent it gets back.
    TReportCursor rc(canvas);
    rc.rect.Left = left;
    rc.rect.Top = rc.rect.Bottom = top;
    TVeskRect extent;
    extent.Left = extent.Right = left;
    extent.Top = top;
    const int lh = LineHeight(canvas);
    if (labelMode) {
      rowTops.clear();
      // The order here, action labels and then the checks, must match the order of the case cells
      // below, because label and value are paired by index alone.
      AlignedLines lines{ConnectDesignActionLabels(), QLatin1Char('=')};
      for (const ConnectReportRow& r : j.checks) lines.texts << Shortened(r.label, lines.align);
      const int column = lines.Offset(canvas);
      for (const QString& t : lines.texts) {
        // The top is noted before the row is drawn, as drawing moves the cursor down.
        rowTops << rc.rect.Top;
        // With the widest prefix at 80 and this label's prefix at 50, the label starts 30 to the
        // right and its "=" falls at 80. A label without "=" starts at the left edge.
        const int x = left + (t.contains(lines.align) ? column - PrefixWidth(canvas, t, lines.align) : 0);
        if (t.isEmpty())
          DrawBlankReportLine(rc);
        else
          DrawReportTextAt(rc, x, rc.rect.Top, t);
        extent.Right = std::max(extent.Right, x + TextWidth(canvas, t));
      }
      extent.Bottom = rc.rect.Top;
      return extent;
    }
    // designCase counts from 0 and must be an index into the joint's cases; it is not checked
    // here.
    const ConnectReportCase& c = j.cases[designCase];
    // Keeps the canvas state so that the bold of a critical case and the red of a failing cell
    // stay within this column.
    TReportCanvasState keep(canvas);
    // Bold is set before the widths are measured, so a critical column is aligned and sized by its
    // bold text.
    if (c.critical) canvas.setFont(WithReportStyles(canvas.font(), kStyleBold));
    // Kept so that a cell after a red one returns to the column's own colour.
    const TColor colour = canvas.fontColor();
    struct Cell {
      QString text;
      bool red = false;
      ConnectResultTypeSet kind = kConnectNoCheck;
    };
    // One cell for each row of the label pass. The design actions come first, are not coloured red
    // and carry no check to click on.
    QList<Cell> cells;
    for (const QString& t : ConnectDesignActionValues(c)) cells.append({t, false, kConnectNoCheck});
    for (const ConnectReportRow& r : j.checks) {
      // A row without a value for this case was not checked for it.
      const ConnectReportCell cell = designCase < r.cells.size() ? r.cells[designCase] : ConnectReportCell{};
      cells.append({CellText(cell), ConnectCheckValueFails(cell, m.allowableStress), cell.kind});
    }
    // Values align on the decimal point, and "-.-" falls in with them. "fail" has no point and
    // ends where the points stand.
    AlignedLines lines{{}, QLatin1Char('.')};
    for (const Cell& cell : cells) lines.texts << cell.text;
    const int column = lines.Offset(canvas);
    int bottom = top;
    // Stops at the shorter of the two lists. With no row tops from a label pass nothing is drawn
    // and the extent ends at its own top.
    for (qsizetype i = 0; i < cells.size() && i < rowTops.size(); ++i) {
      const Cell& cell = cells[i];
      // Taken before the empty cells are skipped, so a blank last row still counts towards the
      // height.
      bottom = rowTops[i] + lh;
      if (cell.text.isEmpty()) continue;
      const int x = left + column - PrefixWidth(canvas, cell.text, lines.align);
      canvas.setFontColor(cell.red ? ReportColour(st, kReportRed) : colour);
      DrawReportTextAt(rc, x, rowTops[i], cell.text);
      const int w = TextWidth(canvas, cell.text);
      extent.Right = std::max(extent.Right, x + w);
      // The click area is the drawn text's width and one line high. Only check rows get one, and
      // the case is handed on counted from 1.
      if (clicks && cell.kind != kConnectNoCheck && m.addClickResult) {
        TVeskRect r;
        r.Left = x;
        r.Top = rowTops[i];
        r.Right = x + w;
        r.Bottom = rowTops[i] + lh;
        m.addClickResult(r, cell.kind, int(designCase) + 1);
      }
    }
    extent.Bottom = bottom;
    return extent;
  }

  // The widest label, 0 for any: a longer one is cut with "...", its part
  // before the "=" it aligns on and its part from there each to their share,
  // so that the ratio columns stay in view.
  void LimitLabels(int width) {
    // With a width of 300 and tails of up to 60, the tails get 60 and the heads 240. Tails of 150
    // are held to a third, 100, and the heads get 200.
    int tails = 0;
    for (const ConnectReportRow& r : j.checks) tails = std::max(tails, TailWidth(r.label));
    maxTail = std::min(width / 3, tails);
    maxHead = width - maxTail;
  }
  // The width the case columns take, each after its gap.
  int CaseColumnsWidth(int gap) const {
    // Sums a gap and the widest text for each case, with actions and checks both counted. A row
    // that has no cell for a case is measured as the default cell, just as Column shows it.
    int total = 0;
    for (qsizetype c = 0; c < j.cases.size(); ++c) {
      int widest = 0;
      for (const QString& t : ConnectDesignActionValues(j.cases[c])) widest = std::max(widest, TextWidth(canvas, t));
      for (const ConnectReportRow& r : j.checks) {
        const ConnectReportCell cell = c < r.cells.size() ? r.cells[c] : ConnectReportCell{};
        widest = std::max(widest, TextWidth(canvas, CellText(cell)));
      }
      total += gap + widest;
    }
    return total;
  }

 private:
  TVeskCanvas& canvas;
  ConnectReportMember& m;
  const ConnectReportJoint& j;
  const VeskSystemDataClass& st;

  // Zero for maxHead means labels are left whole, which is how the printed pages use the table, as
  // they do not call LimitLabels.
  int maxHead = 0, maxTail = 0;

  QString CellText(const ConnectReportCell& cell) const {
    // A value that does not count is given an infinite limit, so it is not lengthened with
    // decimals to show that it lies above the allowable.
    return ConnectCheckValueText(cell.value, cell.minimum, cell.counts ? m.allowableStress : HUGE_VAL);
  }

  int TailWidth(const QString& label) const {
    // The tail includes the "=" itself; a label without one has no tail and may use the head's
    // share.
    const qsizetype at = label.indexOf(QLatin1Char('='));
    return at < 0 ? 0 : TextWidth(canvas, label.mid(at));
  }
  // The text cut at its end to the width with "...", what it ends with kept.
  QString Cut(QString text, int width, const QString& end) const {
    // The ending is part of the measured width, so the result fits with it. At least one character
    // of the text stays, even where the width is too small for that.
    const QString dots = QStringLiteral("...");
    if (TextWidth(canvas, text + end) <= width) return text + end;
    while (text.size() > 1 && TextWidth(canvas, text + dots + end) > width) text.chop(1);
    return text + dots + end;
  }
  QString Shortened(const QString& label, QChar align) const {
    // Head and tail are cut separately so that the "=" survives and the label still aligns with
    // the others. A label without "=" is cut as one piece to the head's width.
    if (maxHead <= 0) return label;
    const qsizetype at = label.indexOf(align);
    if (at < 0) return Cut(label, maxHead, QString());
    const QString head = label.left(at), tail = label.mid(at);
    // A label ending in its "=" keeps it.
    const QString shortHead = TextWidth(canvas, head) <= maxHead ? head : Cut(head.trimmed(), maxHead, QStringLiteral(" "));
    const QString shortTail = tail.trimmed() == QLatin1String("=") || TextWidth(canvas, tail) <= maxTail
                                  ? tail
                                  : Cut(tail, maxTail, QString());
    return shortHead + shortTail;
  }
};

// The check's name in a verdict line: its row label without the trailing
// "=" or "f/F" markers.
QString CheckName(const QString& label) {
  // Each marker is tried once, in this order, and the name is trimmed after each. "Bolt tension
  // f/F =" loses "=" first and then "f/F", leaving "Bolt tension"; tried the other way round,
  // "f/F" would not yet be at the end.
  QString name = label.simplified();
  for (const char* tail : {"=>", "=", "- f/Ft", "f/Fw", "f/F"})
    if (name.endsWith(QLatin1String(tail))) name = name.left(name.size() - qsizetype(qstrlen(tail))).trimmed();
  return name;
}

// Explains the "#" that ConnectCheckValueText puts on a ratio. An action is named once if any case
// used its minimum, and the text is empty when none did, which leaves the key out of the notes.
QString MinimumKey(const ConnectReportJoint& j) {
  bool moment = false, shear = false, axial = false;
  for (const ConnectReportCase& c : j.cases) {
    moment |= c.minMoment;
    shear |= c.minShear;
    axial |= c.minAxial;
  }
  if (!moment && !shear && !axial) return {};
  QStringList actions;
  if (moment) actions << QStringLiteral("Moment");
  if (shear) actions << QStringLiteral("Shear");
  if (axial) actions << QStringLiteral("Axial");
  return QStringLiteral("# = Min Design values for ") + actions.join(QStringLiteral(", ")) +
         QStringLiteral(" used for connection check");
}

// Points are a change to the current size and 0 leaves it, as colour 0 leaves the canvas colour.
// The state is kept line by line, so a large red headline does not affect the line under it.
void DrawNoteLines(TReportCursor& rc, const VeskSystemDataClass& st, const QList<ConnectNoteLine>& lines) {
  for (const ConnectNoteLine& l : lines) {
    TReportCanvasState keep(rc.canvas);
    QFont f = rc.canvas.font();
    if (l.points != 0) f = ResizedReportFont(rc.canvas, f, l.points);
    rc.canvas.setFont(WithReportStyles(f, l.bold ? kStyleBold : 0));
    if (l.colour != 0) rc.canvas.setFontColor(ReportColour(st, l.colour));
    if (l.text.isEmpty())
      DrawBlankReportLine(rc);
    else
      DrawReportLine(rc, l.text);
  }
}

// A joint without a design says so, and why where its checks or its design
// said: the reason, line by line, in red.
void DrawNotDesigned(TReportCursor& rc, const VeskSystemDataClass& st, const ConnectReportMember& m,
                     const ConnectReportJoint& j) {
  // A reason is split at runs of line breaks, so blank lines in it are dropped. With no reason
  // only this first line prints.
  DrawReportLine(rc, QStringLiteral("Connect joint ") + j.name + QStringLiteral(" NOT designed."));
  QList<ConnectNoteLine> reason;
  for (const QString& line : m.notDesignedReason.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
    reason.append({line.trimmed(), 0, false, kReportRed});
  if (!reason.isEmpty()) DrawNoteLines(rc, st, reason);
}

// Carries one print through its members. The area, cursor and usable bottom describe the current
// page and are set by Frame, so a page must be framed before anything is laid out on it. The run's
// canvas and settings must not be null, as the constructor dereferences both.
class ConnectPrintRun {
 public:
  explicit ConnectPrintRun(TReportRun& run)
      : run(run), canvas(*run.canvas), st(*run.settings), sd(run.settings->systemData) {
    // A one pixel image gives the spare canvas a device to measure text on. It is used only when
    // the run brings no measuring canvas of its own.
    scratchImage = QImage(1, 1, QImage::Format_ARGB32);
    scratch.SetDevice(&scratchImage);
    CopySystemFont(st, canvas);
    // This comes before the copy to the measuring canvas, which thus starts with the font and
    // colour the pages use.
    if (sd.PrintToPrinter && !sd.PrintColor) canvas.setFontColor(0);
    CopyCanvasSettings(canvas, measure());
  }

  void PrintMember(ConnectReportMember& m) {
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Member : ") + m.mark, 2);
    // The standard forms go around a member only in a job summary print: the first call comes
    // before its first page, the second after its last.
    const bool jobReport = sd.PrintingJobSummary && m.currPrintToComps;
    if (jobReport) PrintStandardForms(run, rt_ConnectCalculation, true, m.forms);
    StartReportPage(run, rt_ConnectCalculation, true);
    Frame();
    VeskReportSummaryItemClass* entry =
        run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, m.mark, m.description) : nullptr;
    // A held member counts as not designed whatever its joints say. Otherwise one joint without a
    // calculation is enough, and each such joint is named.
    bool designed = !m.held;
    QStringList notDesigned;
    for (const ConnectReportJoint& j : m.joints) {
      designed = designed && j.calculated;
      if (!j.calculated) notDesigned << j.name;
    }
    // Listed as not calculated and named once in the print's closing
    // message, as every other module's marks are (a design that failed on
    // the way here has named it already).
    const bool named = run.notCalculated && std::any_of(run.notCalculated->cbegin(), run.notCalculated->cend(),
                                                        [&m](const QString& l) { return l.startsWith(m.mark + u':'); });
    // The match includes the colon, so a line for "B10: ..." does not pass for mark B1. A mark
    // already listed only has its contents entry marked, which avoids naming it twice.
    if (!designed && named) MarkEntryNotCalculated(entry);
    else if (!designed)
      ReportMarkNotCalculated(run, entry, m.mark,
                              notDesigned.isEmpty() ? QStringLiteral("not designed")
                                                    : notDesigned.join(QStringLiteral(", ")) + QStringLiteral(" NOT designed"));
    // The first joint uses the page framed above; each later joint starts its own.
    for (qsizetype i = 0; i < m.joints.size(); ++i) {
      if (i > 0) NextPage();
      JointPage(m, m.joints[i]);
    }
    // Set only on a designed member, so that it does not replace the not calculated mark given
    // above.
    if (designed && m.notFullyChecked) MarkEntryVerdict(entry, VeskVerdict::NotFullyChecked);
    // Comes after the last joint, when the pages its table ran on to exist, and before the closing
    // forms.
    if (entry) entry->UpdatePageCount(run.settings);
    if (jobReport) PrintStandardForms(run, rt_ConnectCalculation, false, m.forms);
    if (run.progress) run.progress->IncreaseProgress();
  }

 private:
  TReportRun& run;
  TVeskCanvas& canvas;
  const VeskSystemDataClass& st;
  VeskSystemDataSaveDataType& sd;
  QImage scratchImage;
  TVeskCanvas scratch;
  TVeskRect area;
  TVeskRect cursor;
  int usableBottom = 0;

  TVeskCanvas& measure() { return run.measureCanvas ? *run.measureCanvas : scratch; }

  void Frame() {
    // The border call gives back the area inside it, which the lines below depend on. The usable
    // bottom is held 15 units above the area's end.
    DrawReportPageBorder(run, area);
    usableBottom = area.Bottom - 15;
    cursor = TVeskRect{};
    cursor.Left = area.Left + W(canvas);
    cursor.Right = area.Right;
    cursor.Top = cursor.Bottom = area.Top;
  }
  // Replaces the cursor, so a caller holding a top from the old page has to read it again.
  void NextPage() {
    StartNextReportPage(run);
    Frame();
  }

  // Lays out the page from top to bottom: heading, sections in pairs, picture box, then the check
  // table or the reason there is none.
  void JointPage(ConnectReportMember& m, const ConnectReportJoint& j) {
    TReportCursor rc(canvas);
    rc.rect = cursor;
    {
      TReportCanvasState keep(canvas);
      canvas.setFont(WithReportStyles(ResizedReportFont(canvas, canvas.font(), 2), kStyleBold));
      QString heading = QStringLiteral("Mark: ") + m.mark;
      if (!m.description.trimmed().isEmpty()) heading += QStringLiteral("   [") + m.description + QStringLiteral("]");
      DrawReportLine(rc, heading + QStringLiteral("   Joint: ") + j.name);
    }
    DrawBlankReportLine(rc);
    const int half = (area.Right - area.Left) / 2;
    // Two sections share a row, the second starting half the area's width across. Three sections
    // give a row of two and a row of one, and the next row starts below the taller of a pair.
    for (qsizetype i = 0; i < j.sections.size(); i += 2) {
      const int top = rc.rect.Top;
      int bottom = DrawSectionProperties(j.sections[i], rc.rect.Left, top);
      if (i + 1 < j.sections.size())
        bottom = std::max(bottom, DrawSectionProperties(j.sections[i + 1], rc.rect.Left + half, top));
      rc.rect.Top = rc.rect.Bottom = bottom;
      DrawBlankReportLine(rc);
    }
    const int w = W(canvas);
    TVeskRect box;
    box.Left = area.Left + w;
    box.Right = area.Right - w;
    box.Top = rc.rect.Top;
    // The box is half as high as the area is wide, whether or not there is a picture, so the table
    // starts at the same distance below the sections.
    box.Bottom = box.Top + (area.Right - area.Left) / 2;
    if (j.picture) {
      // The picture stays inside its box.
      canvas.SetClipRect(TRect{box.Left, box.Top, box.Right, box.Bottom});
      j.picture(canvas, box);
      canvas.ClearClip();
    }
    // The frame is drawn after the picture and with the clipping lifted, so its lines lie over the
    // picture's edge and are not cut.
    canvas.MoveTo(box.Left, box.Top);
    canvas.LineTo(box.Right, box.Top);
    canvas.LineTo(box.Right, box.Bottom);
    canvas.LineTo(box.Left, box.Bottom);
    canvas.LineTo(box.Left, box.Top);
    rc.rect.Top = rc.rect.Bottom = box.Bottom;
    DrawBlankReportLine(rc);
    // CheckTable starts from the member cursor, not from this local one, so the height used has to
    // be handed over first.
    cursor.Top = rc.rect.Top;
    if (!j.calculated || m.held) {
      DrawNotDesigned(rc, st, m, j);
      return;
    }
    CheckTable(m, j);
  }

  // The section's picture, its heading and its two columns of properties;
  // gives the bottom reached.
  int DrawSectionProperties(const ConnectReportSection& s, int left, int top) {
    // A cursor of its own lets two sections be drawn side by side from the same top.
    TReportCursor rc(canvas);
    rc.rect.Left = left;
    rc.rect.Top = rc.rect.Bottom = top;
    DrawReportLine(rc, s.heading);
    const int h = H(canvas), lh = LineHeight(canvas), y0 = rc.rect.Top;
    TVeskRect pic;
    pic.Left = left;
    pic.Top = y0;
    pic.Right = left + 7 * h;
    pic.Bottom = y0 + 5 * lh;
    if (s.crossSection) s.crossSection(canvas, pic);
    const int x1 = pic.Right + h;
    {
      TReportCanvasState keep(canvas);
      canvas.setFont(WithReportStyles(canvas.font(), kStyleBold));
      DrawReportTextAt(rc, x1, y0, QStringLiteral("Section Properties"));
    }
    // Both property columns start here, just below their bold heading.
    const int linesTop = rc.rect.Top;
    int x = x1, bottom = linesTop;
    // The second column begins four "H" widths after the widest line of the first. An empty line
    // draws nothing but still takes its row, which keeps the two columns level.
    for (int column = 1; column <= 2; ++column) {
      AlignedLines lines{ConnectSectionPropertyLines(s, st, column), QLatin1Char('=')};
      const int offset = lines.Offset(canvas);
      int widest = 0, y = linesTop;
      for (const QString& t : lines.texts) {
        if (!t.isEmpty()) {
          const int lx = x + offset - PrefixWidth(canvas, t, lines.align);
          DrawReportTextAt(rc, lx, y, t);
          widest = std::max(widest, lx + TextWidth(canvas, t) - x);
        }
        y += lh;
      }
      bottom = std::max(bottom, y);
      x += widest + 4 * h;
    }
    // A short list still reserves the picture's full height.
    return std::max(bottom, pic.Bottom);
  }

  // The label pass alone gives the table's height, as the cases sit on its rows. The settings are
  // copied again so that the measure uses the font the canvas has now.
  bool TableFits(const ConnectReportJoint& j, ConnectReportMember& m, int top) {
    QList<int> rows;
    CopyCanvasSettings(canvas, measure());
    ConnectTable probe(measure(), m, j, st);
    return probe.Column(cursor.Left, top, rows, true, 0, false).Bottom <= usableBottom;
  }

  // Draws the cases side by side in bands, each band with its own label column. Every case is
  // measured by the probe before the table draws it.
  void CheckTable(ConnectReportMember& m, const ConnectReportJoint& j) {
    ConnectTable table(canvas, m, j, st);
    CopyCanvasSettings(canvas, measure());
    ConnectTable probe(measure(), m, j, st);
    const int gap = GetOutputTextWidth(canvas, QStringLiteral("WW"));
    int top = cursor.Top;
    if (!TableFits(j, m, top)) {
      NextPage();
      top = cursor.Top;
    }
    QList<int> rows;
    TVeskRect band = table.Column(cursor.Left, top, rows, true, 0, false);
    int x = band.Right, inBand = 0;
    for (qsizetype c = 0; c < j.cases.size(); ++c) {
      QList<int> probeRows = rows;
      const TVeskRect measured = probe.Column(x + gap, top, probeRows, false, int(c), false);
      // With the area ending at 500, labels ending at 200, a gap of 20 and cases 110 wide, two
      // cases end at 330 and 460. The third would end at 590 and opens a new band. The inBand test
      // lets a case too wide for any band be drawn beside the labels instead of opening one band
      // after another.
      if (measured.Right > area.Right && inBand > 0) {
        // The next band below, with the labels again.
        top = band.Bottom + LineHeight(canvas);
        if (!TableFits(j, m, top)) {
          NextPage();
          top = cursor.Top;
        }
        // Refills the row tops for the new band; the case drawn next relies on them.
        band = table.Column(cursor.Left, top, rows, true, 0, false);
        x = band.Right;
        inBand = 0;
      }
      const TVeskRect drawn = table.Column(x + gap, top, rows, false, int(c), false);
      x = drawn.Right;
      ++inBand;
      // A band's bottom is its lowest column, and the next band or the notes start from it.
      band.Bottom = std::max(band.Bottom, drawn.Bottom);
    }
    // The verdict and what the ratios rest on, on the next page when they
    // do not fit under the table.
    const QList<ConnectNoteLine> notes = ConnectJointNoteLines(m, j);
    TReportCursor rc(canvas);
    rc.rect = cursor;
    rc.rect.Top = rc.rect.Bottom = band.Bottom;
    // Allows one line height for each note and two more, one of them for the blank line drawn
    // before the notes.
    const int needed = (int(notes.size()) + 2) * LineHeight(canvas);
    if (rc.rect.Top + needed > usableBottom) {
      NextPage();
      rc.rect = cursor;
    }
    DrawBlankReportLine(rc);
    DrawNoteLines(rc, st, notes);
  }
};

}  // namespace

namespace {

// A note line broken at spaces into lines the page's width takes, each on
// the first's indent and the rest under it.
QStringList WrappedNote(const QString& text, const QString& indent) {
  // The limit counts characters, not measured width, and includes the indent.
  constexpr qsizetype kWidth = 130;
  QStringList out;
  QString rest = indent + text;
  qsizetype lead = 0;
  while (lead < text.size() && text.at(lead) == u' ') ++lead;
  // Later lines stand four spaces further in than the text's own leading spaces, so they read as
  // part of the same note.
  const QString more = indent + QString(lead + 4, u' ');
  while (rest.size() > kWidth) {
    // Looks backwards from the limit for a space. One found only within the indent would give a
    // line without words and make no headway, so the first space after the limit is used instead
    // and the long word stays whole. With no space left, the rest goes out as it is.
    qsizetype cut = rest.lastIndexOf(u' ', kWidth);
    if (cut <= more.size()) cut = rest.indexOf(u' ', kWidth);
    if (cut < 0) break;
    out << rest.left(cut);
    rest = more + rest.mid(cut + 1).trimmed();
  }
  out << rest;
  return out;
}

}  // namespace

QString ConnectRatioText(double value, double allowableStress) {
  // Two decimals below 10, one from there on. Against a limit of 1, 1.0004 passes through "1.00"
  // and "1.000" to "1.0004"; the search ends at six decimals.
  int decimals = std::fabs(value) < 10 ? 2 : 1;
  // A ratio over the limit never reads as the limit: 1.004 is "1.004".
  while (decimals < 6 && value > allowableStress && DecimalsText(decimals, value).toDouble() <= allowableStress)
    ++decimals;
  return DecimalsText(decimals, value);
}

QString ConnectCheckValueText(double value, bool minimum, double allowableStress) {
  // The order of the tests matters: a value that is not finite must be caught before the
  // comparisons. Below 0.000001 in size reads "-.-" and from 999 up "fail"; only a number or
  // "fail" can carry the "#" for minimum actions.
  if (!std::isfinite(value)) return QStringLiteral("not checked");
  const double a = std::fabs(value);
  if (a < 1e-6) return QStringLiteral("-.-");
  QString text = a >= 999 ? QStringLiteral("fail") : ConnectRatioText(value, allowableStress);
  if (minimum) text += QStringLiteral("^#^");
  return text;
}

bool ConnectCheckValueFails(double value, double allowableStress) {
  // Not finite is tested on its own because a NaN compares false with any limit and would
  // otherwise pass.
  return !std::isfinite(value) || value > allowableStress;
}

bool ConnectCheckValueFails(const ConnectReportCell& cell, double allowableStress) {
  // A row of information is not red for being above the limit, but it is red when its value could
  // not be worked out.
  return ConnectCheckValueFails(cell.value, allowableStress) && (cell.counts || !std::isfinite(cell.value));
}

QString ConnectActionText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("not checked");
  // The size picks the decimals and the sign is kept: 85.5 is given two decimals, -1234.5 one.
  return DecimalsText(std::fabs(value) < 1000 ? 2 : 1, value);
}

QStringList ConnectSectionPropertyLines(const ConnectReportSection& s, const VeskSystemDataClass& st, int column) {
  // A property that is not finite is printed as zero.
  auto r = [&](VeskRoundingRule rule, double v) { return RoundedText(st, rule, std::isfinite(v) ? v : 0); };
  using R = VeskRoundingRule;
  const bool slot = SlotSection(s.steelType);
  // Aligned on its "=" as the property lines are.
  if (!s.known) return column == 1 ? QStringList{QStringLiteral("Properties = not known"), s.unknownWhy} : QStringList{};
  // The stored values are in plain millimetre units and are divided to suit the power printed
  // beside them: an Ixx of 45200000 becomes 45.2 x10^6 mm^4.
  if (column == 1)
    return {QStringLiteral("CSA = ") + r(R::Area, s.area) + QStringLiteral(" mm^2^"),
            QStringLiteral("Ixx = ") + r(R::Inertia, s.Ixx / 1e6) + QStringLiteral("x10^6^ mm^4^"),
            QStringLiteral("Zxx = ") + r(R::Inertia, s.Zxx / 1e3) + QStringLiteral("x10^3^ mm^3^"),
            slot ? QString() : QStringLiteral("Sxx = ") + r(R::Inertia, s.Sxx / 1e3) + QStringLiteral("x10^3^ mm^3^"),
            QStringLiteral("Rxx = ") + r(R::Distance, s.Rxx) + QStringLiteral(" mm"),
            // A torsion constant is a fourth power of length, a warping
            // constant a sixth.
            QStringLiteral("J = ") + r(R::Inertia, s.J / 1e3) + QStringLiteral("x10^3^ mm^4^"),
            QStringLiteral("Iw = ") + r(R::Inertia, s.Iw / 1e9) + QStringLiteral("x10^9^ mm^6^")};
  return {QStringLiteral("E = ") + r(R::Stress, s.E) + QStringLiteral(" MPa"),
          QStringLiteral("Iyy = ") + r(R::Inertia, s.Iyy / 1e6) + QStringLiteral("x10^6^ mm^4^"),
          slot ? QStringLiteral("ZyyL = ") + r(R::Inertia, s.ZyyL / 1e3) + QStringLiteral("x10^3^ mm^3^")
               : QStringLiteral("Zyy = ") + r(R::Inertia, s.Zyy / 1e3) + QStringLiteral("x10^3^ mm^3^"),
          slot ? QStringLiteral("ZyyR = ") + r(R::Inertia, s.ZyyR / 1e3) + QStringLiteral("x10^3^ mm^3^")
               : QStringLiteral("Syy = ") + r(R::Inertia, s.Syy / 1e3) + QStringLiteral("x10^3^ mm^3^"),
          QStringLiteral("Ryy = ") + r(R::Distance, s.Ryy) + QStringLiteral(" mm"),
          QStringLiteral("Fy = ") + r(R::Stress, s.Fy) + QStringLiteral(" MPa")};
}

QStringList ConnectDesignActionLabels() {
  // These must stay equal in number and order to ConnectDesignActionValues, blanks included, since
  // the table pairs them by position. The second blank is level with the case's name.
  return {QString(),
          QString(),
          QString(),
          QStringLiteral("Axial"),
          QStringLiteral("Shear (Fx kN)"),
          QStringLiteral("Shear (Fy kN)"),
          QStringLiteral("Moment (Mx kNm)"),
          QStringLiteral("Moment (My kNm)"),
          QString()};
}

QStringList ConnectDesignActionValues(const ConnectReportCase& c) {
  return {QString(),
          c.name,
          QString(),
          ConnectActionText(c.axial),
          ConnectActionText(c.shearX),
          ConnectActionText(c.shearY),
          ConnectActionText(c.momentX),
          ConnectActionText(c.momentY),
          QString()};
}

// Builds the text under the table for both the printed page and the joint summary: the verdict,
// what to change, the key to "#", the edge distance note for bolted joints, and the figures of
// each case. A joint that is not designed gets none of it.
QList<ConnectNoteLine> ConnectJointNoteLines(const ConnectReportMember& m, const ConnectReportJoint& j) {
  QList<ConnectNoteLine> out;
  if (!j.calculated || m.held) return out;
  const double limit = m.allowableStress;
  const QString of = QStringLiteral("Joint ") + j.name + QStringLiteral(" of ") + m.mark;
  QStringList fails, notChecked;
  // A ratio of 1.004 for bolt tension against a limit of 1 reads "fails Bolt tension f/F = 1.004 >
  // 1.00".
  const auto fail = [&](const QString& check, double ratio) {
    return QStringLiteral("fails ") + check + QStringLiteral("f/F = ") +
           (ratio >= 999 ? QStringLiteral("fail") : ConnectRatioText(ratio, limit)) + QStringLiteral(" > ") +
           DecimalsText(2, limit);
  };
  // The verdict follows the ratios that decide the joint, as its status
  // does; a row of information fails nothing.
  for (const ConnectReportRow& row : j.checks) {
    // The worst ratio is taken by size over the counting cells. One cell that is not finite puts
    // the row among those not checked, and the same row can also fail through another case.
    double worst = 0;
    bool made = true;
    for (const ConnectReportCell& c : row.cells) {
      if (!std::isfinite(c.value))
        made = false;
      else if (c.counts)
        worst = std::max(worst, std::fabs(c.value));
    }
    if (!made) notChecked << CheckName(row.label);
    if (worst > limit) fails << fail(CheckName(row.label) + u' ', worst);
  }
  // When no row explains it, a governing ratio above the limit still fails the joint, with no
  // check named.
  if (fails.isEmpty() && j.maximumRatio > limit) fails << fail(QString(), j.maximumRatio);
  for (const VeskVerdictLine& line : VerdictLines(DecideVerdict(true, !fails.isEmpty(), notChecked), of, fails, notChecked))
    out.append({line.text, line.headline ? 3 : 0, line.bold, line.adopt ? kReportGreen : kReportRed});
  // Which entries to change, where a check fails or a form does not apply.
  for (const QString& c : j.changes)
    for (const QString& l : WrappedNote(QStringLiteral("To change: ") + c, QString())) out.append({l});
  if (const QString key = MinimumKey(j); !key.isEmpty()) {
    out.append({QString()});
    out.append({key});
  }
  // The edge distance floor the entry checks hold, and what it takes of
  // the fabricator.
  if (j.bolted) {
    out.append({QString()});
    out.append({QStringLiteral("Bolt edge distances are at least 1.5 df (AS 4100 Table 9.6.2): for machine flame cut,")});
    out.append({QStringLiteral("sawn or planed edges; a sheared or hand flame cut edge needs 1.75 df.")});
  }
  for (const ConnectReportCase& c : j.cases) {
    out.append({QString()});
    out.append({QStringLiteral("Design actions") + (c.name.isEmpty() ? QString() : QStringLiteral(" of ") + c.name) +
                    (c.critical && j.cases.size() > 1 ? QStringLiteral(" (critical)") : QString()) + QStringLiteral(":"),
                0, true});
    out.append({QStringLiteral("M* = ") + DecimalsText(2, c.designMoment) + QStringLiteral(" kNm") +
                (c.minMoment ? QStringLiteral(" (minimum to Cl 9.1.4)") : QString()) + QStringLiteral(",  V* = ") +
                DecimalsText(2, c.designShear) + QStringLiteral(" kN") +
                (c.minShear ? QStringLiteral(" (minimum to Cl 9.1.4)") : QString()) + QStringLiteral(",  N* = ") +
                DecimalsText(2, c.designAxial) + QStringLiteral(" kN") +
                (c.minAxial ? QStringLiteral(" (minimum to Cl 9.1.4)") : QString())});
    // Ze is printed as it stands, already in thousands of cubic millimetres, unlike the section
    // properties, which are divided first.
    QString basis = QStringLiteral("Ze = ") + DecimalsText(1, j.Ze) + QStringLiteral(" x10^3^ mm^3^,  flange force NTF = ") +
                    DecimalsText(2, c.flangeForce) + QStringLiteral(" kN");
    if (c.pryingFactor > 0) basis += QStringLiteral(",  prying factor = ") + DecimalsText(2, c.pryingFactor);
    out.append({basis});
    // What the bolt tension ratio took, closing with its own numbers: the
    // group's tension from NTF over the bolts' lever, the prying factor, the
    // bolts and one bolt's capacity.
    if (c.boltsInTension > 0) {
      // The lever part is shown only with a lever above zero. With NTF 200, dp 300 and L 280 the
      // group takes 214.29 kN; a prying factor of 1.20 over 4 bolts then gives 64.29 kN a bolt.
      // The count above zero, tested before, also guards that division.
      QString bolts = QStringLiteral("bolt tension = ");
      if (c.boltLever > 0)
        bolts += QStringLiteral("NTF x dp / L = ") + DecimalsText(2, std::fabs(c.flangeForce)) + QStringLiteral(" x ") +
                 DecimalsText(1, c.boltLeverDepth) + QStringLiteral(" / ") + DecimalsText(1, c.boltLever) +
                 QStringLiteral(" = ");
      bolts += DecimalsText(2, c.boltGroupTension) + QStringLiteral(" kN,  x ") + DecimalsText(2, c.pryingFactor) +
               QStringLiteral(" / ") + QString::number(c.boltsInTension) + QStringLiteral(" bolts = ") +
               DecimalsText(2, c.boltGroupTension * c.pryingFactor / c.boltsInTension) +
               QStringLiteral(" kN a bolt on PhiNtf = ") + DecimalsText(2, c.boltCapacity) + QStringLiteral(" kN: ") +
               DecimalsText(2, c.boltRatio);
      out.append({bolts});
    }
  }
  return out;
}

QString ConnectNotDesignedMessage(const QStringList& marks) {
  return QStringLiteral("The report is printed, but these marks could not be designed and are printed as not "
                        "designed:\r\n") +
         marks.join(QStringLiteral("\r\n"));
}

void PrintConnectCalculation(TReportRun& run, QList<ConnectReportMember>& members) {
  // Without a canvas or settings nothing is printed; the print object relies on both.
  if (!run.canvas || !run.settings) return;
  // Setting up the print changes the canvas's font and perhaps its colour; the caller's state is
  // kept around the whole print.
  TReportCanvasState keep(*run.canvas);
  ConnectPrintRun printing(run);
  for (ConnectReportMember& m : members)
    if (MemberPrints(m, *run.settings)) printing.PrintMember(m);
}

// Draws one joint's table and notes into an area without paging or bands, and registers the click
// areas. The extent used goes out through reached, also for a joint that is not designed.
void DrawConnectJointSummary(TVeskCanvas& canvas, ConnectReportMember& member, const ConnectReportJoint& joint,
                             TVeskRect& reached, const TVeskRect& area, const VeskSystemDataClass& settings) {
  TReportCanvasState keep(canvas);
  TReportCursor rc(canvas);
  rc.rect.Left = area.Left + W(canvas);
  rc.rect.Top = rc.rect.Bottom = area.Top;
  reached = rc.rect;
  if (!joint.calculated || member.held) {
    DrawNotDesigned(rc, settings, member, joint);
    reached = rc.rect;
    return;
  }
  ConnectTable table(canvas, member, joint, settings);
  QList<int> rows;
  const int gap = GetOutputTextWidth(canvas, QStringLiteral("WW"));
  // Labels too long for the area beside the case columns are cut, never the
  // ratios pushed out of view; a third of the area stays the labels' least.
  const int room = area.Right - rc.rect.Left - table.CaseColumnsWidth(gap);
  // In an area 900 wide with 390 left beside the cases and a space of 5, labels may take 385. If
  // only 190 were left, they would still get 300, a third of the area.
  table.LimitLabels(std::max((area.Right - area.Left) / 3, room - TextWidth(canvas, QStringLiteral(" "))));
  TVeskRect extent = table.Column(rc.rect.Left, area.Top, rows, true, 0, true);
  // The cases follow one another in a single row, each starting a gap after the last one's right
  // edge.
  for (qsizetype c = 0; c < joint.cases.size(); ++c) {
    const TVeskRect drawn = table.Column(extent.Right + gap, area.Top, rows, false, int(c), true);
    extent.Right = drawn.Right;
    extent.Bottom = std::max(extent.Bottom, drawn.Bottom);
  }
  rc.rect.Top = rc.rect.Bottom = extent.Bottom;
  DrawBlankReportLine(rc);
  const QList<ConnectNoteLine> notes = ConnectJointNoteLines(member, joint);
  DrawNoteLines(rc, settings, notes);
  for (const ConnectNoteLine& l : notes) extent.Right = std::max(extent.Right, rc.rect.Left + TextWidth(canvas, l.text));
  reached = rc.rect;
  // The right edge covers the wider of the table and the notes, while the bottom is where the
  // notes end.
  reached.Right = std::max(reached.Right, extent.Right);
}

// An empty source clears the drawer for this report. Otherwise the source is kept in the drawer
// and asked again at each print; the members it returns live until that print is done.
void RegisterConnectReportDrawers(TReportDispatchTable& table, TConnectReportSource source) {
  if (!source) {
    table.SetDrawer(rt_ConnectCalculation, nullptr);
    return;
  }
  table.SetDrawer(rt_ConnectCalculation, [source](TReportRun& run, VeskReportSelectItemClass&) {
    QList<ConnectReportMember> members = source(run);
    PrintConnectCalculation(run, members);
  });
}
