/*
 * Prints the contents pages of a report: a centred title, then for each selected report kind its
 * headings and one line per item, with a dot leader running to a right-aligned page number. Print
 * sets the page, fonts and columns up once and hands each non-empty group to DrawGroup, which
 * passes the entries on to DrawContentsLine. Headings and entries are first laid out on the
 * measuring canvas with a copy of the cursor, and a new page is started when the trial passes the
 * foot. The items' selected flags serve as "already listed" marks during the run.
 */
#include "VeskReportContents.h"

#include <QFont>
#include <algorithm>

#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskPageBorder.h"
#include "VeskPageFrame.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskSystemData.h"

namespace {

// Limit for one line's leader: with dots 20 pixels wide it stops after 4000 pixels, even when the
// page column lies further right.
constexpr int kMaxLeaderDots = 200;

bool IsAlternative(MemberTypeSet t) {
  return t == mt_CompAltSize || t == mt_CompAltGeo || t == mt_CompDraftAltSize || t == mt_CompDraftAltGeo ||
         t == mt_FootAltSize || t == mt_WindAltSize;
}

bool IsPrimary(MemberTypeSet t) {
  return t == mt_Comp || t == mt_CompFrame || t == mt_CompDraft || t == mt_Foot || t == mt_Wind || t == mt_Didudi ||
         t == mt_Connect;
}

// Report types whose groups are never listed on their own: the reaction
// reports are listed under their summary, the module headings have no
// entries and the contents do not list themselves.
bool SkippedType(ReportTypeSet t) {
  // The first test is a range over the enumeration's order, so a report type inserted between its
  // two ends is skipped as well.
  return (t >= rt_CompReactionsF && t <= rt_CompReactionsUFC) || t == rt_STD || t == rt_Report ||
         t == rt_ReportContents || t == rt_None;
}

class ContentsWriter {
 public:
  explicit ContentsWriter(TReportRun& run) : r(run), sd(run.settings->systemData) {}

  void Print() {
    VeskSystemDataClass& settings = *r.settings;
    // Must come before the odd/even test: sd refers to the settings' own data, so the page number
    // tested is the one left by this call.
    settings.UpdatePrintingCounters();
    // Printed on both sides, the contents begin on a front (odd) page; the
    // back page before them says it is left blank.
    if (settings.printBothSideOfPage() && sd.CurrentPageNumber % 2 == 0) {
      PrintTextPage(r, QStringLiteral("Intentionally blank"));
      NewContentsPage();
    } else {
      StartContentsPage();
    }
    gap = LetterHeightAt(5);
    r.canvas->setBrush(TVeskBrush{clWhite, bsClear});

    // Title.
    SetFont(settings.summaryTitleFont());
    const QString title = settings.summaryTitle();
    // Centres the title: in an area from 200 to 4800 a title 1000 wide starts at 2500 - 500 =
    // 2000.
    line.Left = (area.Left + area.Right) / 2 - GetOutputTextWidth(*r.canvas, title) / 2;
    DrawAt(*r.canvas, line, title);
    line.Left = area.Left;
    line.Top += gap;

    VeskReportSummaryClass* summary = r.summary;
    if (!summary) return;
    // Page strings are brought up to date before their widths are taken below, and the selected
    // marks are cleared so that no item counts as listed yet.
    summary->UpdatePageStrings(&settings);
    summary->SetSelectState(false);
    SetFont(settings.itemTitleFont());

    const VeskReportSelectClass* select = settings.reportSelect();
    // Takes the widest page string over all groups, in the item font, so that the leaders end at
    // the same column throughout the contents.
    for (int i = 1; i <= select->numberOfReportSummaryItems(); ++i) {
      VeskReportSummaryGroupClass* group = GroupOf(select->GetReportSummaryItem(i));
      for (int j = 1; group && j <= group->numberOfSummaryItems(); ++j)
        widestPage = std::max(widestPage, GetOutputTextWidth(*r.canvas, group->GetSummaryItem(j)->pageString()));
    }
    const int ppi = r.canvas->pixelsPerInch();
    auto mm = [ppi](int v) { return MillimetresToPixels(v, ppi); };
    leftMargin = mm(sd.SummaryLeftMargin);
    rightMargin = mm(sd.SummaryRightMargin);
    indent = mm(sd.SummaryIndentation);
    // Each heading level shown moves the next level in by one indentation. With area.Left 100,
    // margin 200 and indentation 100 the columns are 300, 400 and 500; without module headings
    // they are 300, 300 and 400.
    appColumn = area.Left + leftMargin;
    reportColumn = appColumn + (sd.ShowAppHeaders ? indent : 0);
    itemColumn = reportColumn + (sd.ShowReportHeaders ? indent : 0);

    const VeskReportApplicationSummaryClass* lastApp = nullptr;
    for (int i = 1; i <= select->numberOfReportSummaryItems(); ++i) {
      const VeskReportSelectItemClass* selectItem = select->GetReportSummaryItem(i);
      VeskReportSummaryGroupClass* group = GroupOf(selectItem);
      // DrawGroup reads item 1 without a check, so empty groups must not get past here.
      if (!group || group->numberOfSummaryItems() == 0) continue;
      VeskReportApplicationSummaryClass* app = summary->FindApplicationSummaryGroup(selectItem->reportType());
      DrawGroup(app, group, lastApp);
    }
  }

 private:
  VeskReportSummaryGroupClass* GroupOf(const VeskReportSelectItemClass* item) const {
    if (!item || SkippedType(item->reportType())) return nullptr;
    VeskReportApplicationSummaryClass* app = r.summary->FindApplicationSummaryGroup(item->reportType());
    return app ? app->FindSummaryGroup(item->reportType()) : nullptr;
  }

  // Sets both canvases alike, since trial measurements only predict the page when the fonts agree.
  // A null font keeps the current one, and size 0 keeps the font's own size.
  void SetFont(const VeskFontClass* font, int size = 0) {
    QFont f = r.canvas->font();
    if (font) font->PasteDataTo(f);
    if (size > 0) f.setPointSize(size);
    r.canvas->setFont(f);
    r.measureCanvas->setFont(f);
  }

  int LetterHeightAt(int size) {
    const QFont kept = r.canvas->font();
    QFont f = kept;
    f.setPointSize(size);
    r.canvas->setFont(f);
    const int h = r.canvas->TextHeight(QStringLiteral("H"));
    r.canvas->setFont(kept);
    return h;
  }

  // Takes the measuring or the drawing path by comparing canvas addresses, which lets the same
  // layout code serve the trial and the real output.
  void DrawAt(TVeskCanvas& canvas, TVeskRect& cursor, const QString& text) {
    item.Reset();
    item.SetData(text, QString());
    item.setTextAlign(taLeftJustify);
    cursor.p_Tab = 0;
    if (&canvas == r.measureCanvas)
      MeasureTextLine(canvas, columns, cursor, item);
    else
      DrawTextLine(canvas, columns, cursor, item, nullptr);
  }

  void StartContentsPage() {
    DrawReportPageBorder(r, area);
    area.Top += r.canvas->TextWidth(QStringLiteral("W"));
    line.Create(area.Left, area.Top, area.Left, area.Top);
  }

  void NewContentsPage() {
    r.settings->UpdatePrintingCounters();
    // While the run is only counting, no page is ejected, but the counters and the page start are
    // still handled.
    if (r.printer && !r.counting()) r.printer->NewPage();
    StartContentsPage();
  }

  // Keeps one letter height free above the area's bottom: with bottom 6600 and letters 100 high,
  // 6500 still fits and 6501 does not.
  bool PastFoot(int bottom) const { return bottom > area.Bottom - r.canvas->TextHeight(QStringLiteral("H")); }

  void Heading(TVeskCanvas& canvas, TVeskRect& cursor, const VeskFontClass* font, int column,
               const QString& text) {
    const QFont kept = canvas.font();
    QFont f = kept;
    if (font) font->PasteDataTo(f);
    canvas.setFont(f);
    cursor.Left = column;
    DrawAt(canvas, cursor, text);
    cursor.Top += gap / 2;
    cursor.Bottom = cursor.Top;
    canvas.setFont(kept);
  }

  void DrawHeadings(TVeskCanvas& canvas, TVeskRect& cursor, const VeskReportApplicationSummaryClass* app,
                    const VeskReportSummaryGroupClass* group, bool newApp) {
    if (newApp && sd.ShowAppHeaders) Heading(canvas, cursor, r.settings->appTitleFont(), appColumn, app->title());
    if (sd.ShowReportHeaders)
      Heading(canvas, cursor, r.settings->reportTitleFont(), reportColumn, group->title());
  }

  void DrawGroup(const VeskReportApplicationSummaryClass* app, VeskReportSummaryGroupClass* group,
                 const VeskReportApplicationSummaryClass*& lastApp) {
    // A module heading is due whenever the module differs from that of the group drawn just
    // before.
    const bool newApp = app != lastApp;
    // Headings never stand alone at the foot of a page.
    TVeskRect fit = line;
    DrawHeadings(*r.measureCanvas, fit, app, group, newApp);
    // Provisional width for the trial line only; the real one is worked out after the headings.
    widestTitle = GetOutputTextWidth(*r.measureCanvas, group->GetSummaryItem(1)->title());
    DrawContentsLine(*r.measureCanvas, fit, group->GetSummaryItem(1), false);
    if (PastFoot(fit.Bottom)) NewContentsPage();
    if (newApp) lastApp = app;
    DrawHeadings(*r.canvas, line, app, group, newApp);

    SetFont(r.settings->itemTitleFont());
    widestTitle = 0;
    for (int j = 1; j <= group->numberOfSummaryItems(); ++j) {
      const VeskReportSummaryItemClass* it = group->GetSummaryItem(j);
      const MemberTypeSet t = it->memberType();
      if (IsAlternative(t) && !sd.ShowAlternativeItems) continue;
      if (t == mt_CompFrameAltGeo && !sd.ShowImportedItems) continue;
      int width = GetOutputTextWidth(*r.canvas, it->title());
      // An alternative listed under its primary starts one indentation further right, so a title
      // 300 wide with an indentation of 100 counts as 400.
      if (IsAlternative(t) && group->HasPrimaryMember(it)) width += indent;
      widestTitle = std::max(widestTitle, width);
    }
    if (sd.ShowItemHeaders) {
      for (int j = 1; j <= group->numberOfSummaryItems(); ++j) {
        VeskReportSummaryItemClass* it = group->GetSummaryItem(j);
        if (it->selected()) continue;
        const MemberTypeSet t = it->memberType();
        if (t == mt_Load || t == mt_None) {
          DrawContentsEntry(it, false);
        } else if (IsPrimary(t)) {
          DrawContentsEntry(it, false);
          for (int k = 1; k <= group->numberOfSummaryItems(); ++k) {
            VeskReportSummaryItemClass* alt = group->GetSummaryItem(k);
            if (alt->selected() || !VeskSameText(alt->sourceTitle(), it->title())) continue;
            // Marked before the visibility test, so a hidden alternative also counts as dealt
            // with.
            alt->setSelected(true);
            const MemberTypeSet at = alt->memberType();
            if ((IsAlternative(at) && sd.ShowAlternativeItems) || (at == mt_CompFrameAltGeo && sd.ShowImportedItems))
              DrawContentsEntry(alt, true);
          }
        } else if (IsAlternative(t) && !group->HasPrimaryMember(it)) {
          DrawContentsEntry(it, false);
        }
      }
    }
    // The gap before the next group.
    const QFont kept = r.canvas->font();
    QFont f = kept;
    f.setPointSize(5);
    r.canvas->setFont(f);
    DrawAt(*r.canvas, line, QString());
    r.canvas->setFont(kept);
  }

  void DrawContentsEntry(VeskReportSummaryItemClass* it, bool indented) {
    TVeskRect measure = line;
    DrawContentsLine(*r.measureCanvas, measure, it, indented);
    if (PastFoot(measure.Bottom)) NewContentsPage();
    // Marking the entry here also keeps a primary item from matching itself in the search for its
    // alternatives.
    it->setSelected(true);
    DrawContentsLine(*r.canvas, line, it, indented);
  }

  void DrawContentsLine(TVeskCanvas& canvas, TVeskRect& cursor, const VeskReportSummaryItemClass* it,
                        bool indented) {
    // Title, description, dots and page number all start from this top, whatever drawing one part
    // does to its own cursor.
    const int top = cursor.Top;
    TVeskRect text = cursor;
    text.Left = indented ? itemColumn + indent : itemColumn;
    DrawAt(canvas, text, it->title());
    // Starts after the group's widest title, not this one, so descriptions and leaders line up:
    // column 500, widest title 900 and a space of 20 give 1420 on each line of the group.
    int x = itemColumn + widestTitle + GetOutputTextWidth(canvas, QStringLiteral(" "));
    const int widthW = canvas.TextWidth(QStringLiteral("W"));
    auto drawPart = [&](const QString& s) {
      TVeskRect part = cursor;
      part.Top = top;
      part.Left = x;
      DrawAt(canvas, part, s);
      x += GetOutputTextWidth(canvas, s);
      text.Bottom = std::max(text.Bottom, part.Bottom);
    };
    if (sd.ShowItemDescription && !it->description().trimmed().isEmpty()) {
      drawPart(QStringLiteral("- ") + it->description());
      x += widthW;
    }
    // With a right edge of 4800, page strings up to 100 wide, a margin of 200 and a W of 60, dots
    // start only left of 4440.
    const int leaderEnd = area.Right - widestPage - rightMargin - widthW;
    const int dotWidth = GetOutputTextWidth(canvas, QStringLiteral("."));
    for (int n = 0; n < kMaxLeaderDots && x < leaderEnd && dotWidth > 0; ++n) drawPart(QStringLiteral("."));
    // Without page numbers a blank takes their place; the leader is drawn all the same.
    const QString page = sd.PrintPageNumbers ? it->pageString() : QStringLiteral(" ");
    x = area.Right - GetOutputTextWidth(canvas, page) - rightMargin;
    drawPart(page);
    // Moves below the lowest part, so a description taller than the title pushes the next entry
    // down.
    cursor.Top = std::max(text.Top, text.Bottom);
    cursor.Bottom = cursor.Top;
  }

  TReportRun& r;
  VeskSystemDataSaveDataType& sd;
  TVeskRect area;
  TVeskRect line;
  TVeskTextColumns columns;
  VeskDrawTextClass item{nullptr};
  int gap = 0;
  int widestPage = 0;
  int widestTitle = 0;
  int leftMargin = 0, rightMargin = 0, indent = 0;
  int appColumn = 0, reportColumn = 0, itemColumn = 0;
};

}  // namespace

// Does nothing without canvases or settings. The printer and the summary may be missing: no page
// is then ejected, or only the title is printed.
void PrintReportContents(TReportRun& run) {
  if (!run.canvas || !run.measureCanvas || !run.settings) return;
  ContentsWriter(run).Print();
}
