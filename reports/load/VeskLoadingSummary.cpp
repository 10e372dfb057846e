/*
 * Draws each load mark as a block of text: heading, load type, dead loads with totals, live loads.
 * DrawLoadMemberSummary draws one block at the caller's cursor and moves the cursor below it.
 * Printing calls it twice for a mark, first on a measuring canvas with a copy of the cursor to
 * learn whether the block fits, then on the page, in up to two columns. The print, the picture
 * with its hot rectangles and the list of marks share one walk by location group, so their order
 * agrees.
 */
#include "VeskLoadingSummary.h"

#include <QImage>
#include <algorithm>

#include "ReportTextPrimitives.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace loading_summary {

// A mark whose location is missing from this list is neither drawn nor listed, so a new location
// type needs a place here.
constexpr LocationTypeSet kGroupOrder[] = {lt_Roof, lt_Wall, lt_Lintel, lt_Floor, lt_Special};

// Every mark of the model, by location group, in model order within one.
template <class F>
void ForEachMarkByLocation(const VeskLoadModelClass& model, F f) {
  // One pass over the members for each group, counted from 1: floor mark A, roof mark B and floor
  // mark C come out as B, A, C.
  for (LocationTypeSet where : kGroupOrder)
    for (int i = 1; i <= model.numberOfMembers(); ++i)
      if (VeskLoadMemberClass* m = model.GetLoadMemberAt(i); m && m->locationType() == where) f(*m);
}

// Works on its own copy of the cursor and writes the caller's at the end of Draw. An object serves
// one drawing, since the unit chosen for the load type stays set.
class MemberBlock {
 public:
  MemberBlock(TVeskCanvas& canvas, TVeskRect& cursor, const VeskLoadMemberClass& member,
              const VeskSystemDataClass& settings)
      : rc(canvas), cursor(cursor), m(member), st(settings) {
    rc.rect = cursor;
  }

  // Draws the block; gives the hot rectangle.
  TRect Draw() {
    const int start = rc.rect.Left;
    // The lines drawn below push Right outwards again, so it starts from 0 to give this block's
    // own right edge to the rules and the hot rectangle.
    rc.rect.Right = 0;
    const TPoint corner{start - 5, rc.rect.Top - 2};
    DrawTextWithStyle(rc, m.markName() + QStringLiteral(" - ") + m.description() + QStringLiteral(":-"),
                      kStyleHeading);
    rc.rect.p_Tab = -3;
    LoadTypeLine();
    DeadLoads();
    rc.rect.Left = start;
    LiveLoads(start);
    const int lastBottom = rc.rect.Top;
    const TRect hot{corner.X, corner.Y, rc.rect.Right + 5, lastBottom + 2};
    DrawBlankReportLine(rc);
    rc.rect.p_Tab = 0;
    rc.rect.Left = start;
    cursor = rc.rect;
    return hot;
  }

 private:
  TReportCursor rc;
  TVeskRect& cursor;
  const VeskLoadMemberClass& m;
  const VeskSystemDataClass& st;
  // LoadTypeLine may replace this, so it has to run before the sums and live loads are drawn.
  QString unit = QStringLiteral(" kPa");

  int H() const { return GetOutputTextHeight(rc.canvas, QStringLiteral("H"), nullptr); }
  int W() const { return GetOutputTextWidth(rc.canvas, QStringLiteral("W")); }
  // Gives the left edge of text drawn with p_Tab at -3, so the 3 here and the -3 in Draw must
  // change together.
  int TabX(int left) const { return left + 3 * GetOutputTextWidth(rc.canvas, QStringLiteral("H")); }
  // With a text height of 14 the gap is 3.5, rounded to 4. Each column of a table has to take the
  // same gaps, or its rows drift apart.
  void QuarterGap() { rc.rect.Top = rc.rect.Bottom = rc.rect.Top + qRound(H() / 4.0); }
  void Line(const QString& text) { DrawReportLine(rc, text); }
  void Bold(const QString& text) { DrawTextWithStyle(rc, text, kStyleBold); }
  void EmptyLines(int n) {
    for (int i = 0; i < n; ++i) DrawBlankReportLine(rc);
  }
  QString Magnitude(double v) const {
    return st.pressureRound() ? st.pressureRound()->GetString(v) : DecimalsText(2, v);
  }
  // A sum that could not be made has no unit.
  QString WithUnit(const QString& sum) const {
    return sum == VeskLoadMemberClass::InvalidSumText() ? sum : sum + unit;
  }

  void LoadTypeLine() {
    const QString type = m.loadType();
    QString kind = QStringLiteral("Weight load");
    if (type.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) {
      kind = QStringLiteral("Point load");
      unit = QStringLiteral(" kN");
    } else if (type.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0) {
      kind = QStringLiteral("Moment load");
      unit = QStringLiteral(" kNm");
    }
    Line(QStringLiteral("Load type : ") + kind);
  }

  // Draws the table in three passes from the same top: labels, equals signs, values. The labels
  // come first because the widest one places the other columns. The passes must take the same
  // steps: a roof with two pitched loads and one plan load takes two rows, a total, a gap, one
  // row, a total, a gap and the grand total.
  void DeadLoads() {
    QuarterGap();
    DrawTextWithStyle(rc, QStringLiteral("Dead Loads"), kStyleUnderline);
    std::vector<const DeadLoadClass*> pitched, plan;
    // The pitch flag counts on roof marks alone; elsewhere the loads all go to the plan list and
    // pitched stays empty.
    for (int i = 1; i <= m.numberOfDeadLoads(); ++i)
      (m.GetDeadLoad(i)->modifyByPitch() && m.locationType() == lt_Roof ? pitched : plan).push_back(m.GetDeadLoad(i));
    const bool roof = m.locationType() == lt_Roof;
    const bool hasPitched = !pitched.empty(), hasPlan = !plan.empty();
    const int firstTop = rc.rect.Top;
    const int labelX = TabX(rc.rect.Left);
    int labelWidth = 0;
    auto label = [&](const QString& text) {
      labelWidth = std::max(labelWidth, ReportTextWidth(rc.canvas, text));
      Line(text);
    };
    int pitchedRuleTop = 0, planRuleTop = 0;
    if (hasPitched) {
      for (const DeadLoadClass* d : pitched) label(d->description());
      pitchedRuleTop = rc.rect.Top;
      label(QStringLiteral("Total (@ ") + DecimalsText(1, m.pitch()) + QStringLiteral("°)"));
    }
    if (hasPlan) {
      if (hasPitched) QuarterGap();
      for (const DeadLoadClass* d : plan) label(d->description());
      planRuleTop = rc.rect.Top;
      if (roof) label(QStringLiteral("Total (Plan Area)"));
    }
    QuarterGap();
    label(roof                                ? QStringLiteral("Total Roof Dead Load")
          : m.locationType() == lt_Wall ? QStringLiteral("Total Wall Dead Load")
                                              : QStringLiteral("Total Floor Dead Load"));
    const int labelsBottom = rc.rect.Top;

    // The "=" column.
    rc.rect.Left = labelX + labelWidth + W();
    // labelX already includes the tab, which would otherwise shift this column twice. With labelX
    // 30, a widest label of 120 and a W of 10, the signs stand at 160 and the values at 170.
    rc.rect.p_Tab = 0;
    rc.rect.Top = rc.rect.Bottom = firstTop;
    if (hasPitched) {
      EmptyLines(int(pitched.size()));
      Bold(QStringLiteral("="));
    }
    if (hasPlan) {
      if (hasPitched) QuarterGap();
      EmptyLines(int(plan.size()));
      if (roof) Bold(QStringLiteral("="));
    }
    QuarterGap();
    Line(QStringLiteral("="));

    // The values.
    rc.rect.Left = labelX + labelWidth + 2 * W();
    rc.rect.Top = rc.rect.Bottom = firstTop;
    if (hasPitched) {
      for (const DeadLoadClass* d : pitched) Line(Magnitude(d->magnitude()));
      Bold(WithUnit(m.GetSumPitchDLString(const_cast<VeskSystemDataClass*>(&st))));
    }
    if (hasPlan) {
      if (hasPitched) QuarterGap();
      for (const DeadLoadClass* d : plan) Line(Magnitude(d->magnitude()));
      if (roof) Bold(WithUnit(m.GetSumPlanDLString(const_cast<VeskSystemDataClass*>(&st))));
    }
    QuarterGap();
    Bold(WithUnit(m.GetSumDLString(const_cast<VeskSystemDataClass*>(&st), true)));
    QuarterGap();
    rc.rect.Top = rc.rect.Bottom = std::max(rc.rect.Top, labelsBottom);

    // The rules above the totals.
    TReportCanvasState keep(rc.canvas);
    TVeskPen pen = rc.canvas.pen();
    pen.Width = 1;
    pen.Color = rc.canvas.fontColor();
    rc.canvas.setPen(pen);
    // The rules run to Right, which is known once the values are drawn, so this step comes last.
    for (auto [present, top] : {std::pair{hasPitched, pitchedRuleTop}, std::pair{hasPlan, planRuleTop}})
      if (present) {
        rc.canvas.MoveTo(labelX, top);
        rc.canvas.LineTo(rc.rect.Right, top);
      }
  }

  void LiveLoads(int start) {
    if (m.liveLoadAdd().isEmpty() && m.numberOfLiveLoads() == 0) return;
    QuarterGap();
    rc.rect.p_Tab = -3;
    DrawTextWithStyle(rc, QStringLiteral("Live Loads"), kStyleUnderline);
    const bool wall = m.locationType() == lt_Wall;
    const int firstTop = rc.rect.Top;
    int widest = 0;
    auto label = [&](const QString& text) {
      widest = std::max(widest, ReportTextWidth(rc.canvas, text + QLatin1Char(' ')));
      rc.rect.p_Tab = -3;
      Line(text);
    };
    if (!wall) label(QStringLiteral("UDL"));
    for (int n = 1; n <= m.numberOfLiveLoads(); ++n) {
      // Base case 2 is the UDL row, so the numbering of the others starts at BC 3 for n = 1.
      const QString bc = QStringLiteral("BC ") + QString::number(n + 2);
      label(bc + QStringLiteral(" (mag)"));
      label(bc + QStringLiteral(" (loc)"));
    }
    // Labels and values are both drawn with the tab at -3, so moving Left by the widest label, its
    // trailing space included, is enough to clear them.
    rc.rect.Left = start + widest;
    rc.rect.Top = rc.rect.Bottom = firstTop;
    // Every value begins with its "=", at one left edge: they line up.
    auto value = [&](const QString& text) {
      rc.rect.p_Tab = -3;
      Line(text);
    };
    if (!wall) {
      const QString add = m.liveLoadAdd().trimmed();
      // A blank base case 2 still fills its line, so that each value
      // stays beside its label.
      if (add == QLatin1String("RLL"))
        value(QStringLiteral("= RLL = max(1.8/A+0.12,0.25)") + unit);
      else
        value(QStringLiteral("= ") + (add.isEmpty() ? QStringLiteral("0") : add) + unit);
    }
    for (int n = 1; n <= m.numberOfLiveLoads(); ++n) {
      const LiveLoadClass* l = m.GetLiveLoad(n);
      const QString mag = l->magnitude().trimmed(), loc = l->location().trimmed();
      value(QStringLiteral("= ") + (mag.isEmpty() ? QStringLiteral("0") : mag) + unit);
      value(QStringLiteral("= ") + (loc.isEmpty() ? QStringLiteral("0") : loc) + QStringLiteral(" mm"));
    }
  }
};

class SummaryPrinting {
 public:
  // The run must have a canvas and settings. The one-pixel image gives the spare canvas a device
  // to measure text on when the run brings no measuring canvas.
  SummaryPrinting(TReportRun& run) : run(run), canvas(*run.canvas), st(*run.settings) {
    scratchImage = QImage(1, 1, QImage::Format_ARGB32);
    scratch.SetDevice(&scratchImage);
  }

  void Print(const VeskLoadModelClass& model) {
    TReportCanvasState keep(canvas);
    QFont font = canvas.font();
    if (st.systemFont()) st.systemFont()->PasteDataTo(font);
    canvas.setFont(font);
    if (st.systemData.PrintToPrinter && !st.systemData.PrintColor) canvas.setFontColor(0);
    TVeskPen pen = canvas.pen();
    pen.Color = canvas.fontColor();
    canvas.setPen(pen);
    TVeskCanvas& measure = run.measureCanvas ? *run.measureCanvas : scratch;
    // Comes after the font is set and before the larger title font: with another font the measured
    // line heights would differ from the printed ones.
    CopyCanvasSettings(canvas, measure);

    StartReportPage(run, rt_LoadCalculation, true);
    StartPage();
    {
      TReportCursor rc(canvas);
      rc.rect = cursor;
      DrawBlankReportLine(rc);
      {
        TReportCanvasState title(canvas);
        canvas.setFont(WithReportStyles(ResizedReportFont(canvas, canvas.font(), 2), kStyleHeading));
        DrawReportLine(rc, QStringLiteral("LOADING SUMMARY"));
      }
      DrawBlankReportLine(rc);
      DrawBlankReportLine(rc);
      cursor = rc.rect;
      columnTop = cursor.Top;
    }
    int number = 1;
    TSelectRectList none;
    ForEachMarkByLocation(model, [&](const VeskLoadMemberClass& m) {
      if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Member : ") + m.markName(), 2);
      TVeskRect measured = cursor;
      int ignored = 0;
      DrawLoadMemberSummary(measure, measured, m, st, ignored, none, false);
      // One text height is kept free at the foot: with a bottom of 1000 and a height of 20, a
      // block ending at 979 stays and one ending at 980 moves. It goes to the right half if its
      // right edge lies left of the middle; a wider block, or one already in the right half,
      // starts a new page.
      if (measured.Top < area.Bottom - GetOutputTextHeight(canvas, QStringLiteral("H"), nullptr)) {
        // Fits below.
      } else if (measured.Right < area.Left + area.Width() / 2) {
        cursor.Left = area.Left + area.Width() / 2 + GetOutputTextWidth(canvas, QStringLiteral("W"));
        cursor.Top = cursor.Bottom = columnTop;
      } else {
        StartNextReportPage(run);
        StartPage();
        // The title stands on the first page alone, so on later pages the right column starts at
        // the top.
        columnTop = cursor.Top;
      }
      // The entry starts on the page the mark is drawn on.
      VeskReportSummaryItemClass* entry = run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, &m) : nullptr;
      cursor.Right = 0;
      DrawLoadMemberSummary(canvas, cursor, m, st, number, none, false);
      TReportCursor rc(canvas);
      rc.rect = cursor;
      DrawBlankReportLine(rc);
      DrawBlankReportLine(rc);
      cursor = rc.rect;
      if (run.progress) run.progress->IncreaseProgress();
      if (entry) entry->UpdatePageCount(run.settings);
    });
  }

 private:
  TReportRun& run;
  TVeskCanvas& canvas;
  const VeskSystemDataClass& st;
  // Declared before scratch, so that it is destroyed after the canvas that uses it as its device.
  QImage scratchImage;
  TVeskCanvas scratch;
  TVeskRect area, cursor;
  int columnTop = 0;

  void StartPage() {
    DrawReportPageBorder(run, area);
    const int W = GetOutputTextWidth(canvas, QStringLiteral("W"));
    cursor = TVeskRect{};
    cursor.Left = area.Left + W;
    cursor.Top = cursor.Bottom = area.Top + W;
  }
};

// A run with a model looks there and nowhere else; without one, the member's parents are climbed
// until a load model turns up. Null means there is nothing to print.
const VeskLoadModelClass* LoadModelOf(const TReportRun& run) {
  if (run.model) return dynamic_cast<const VeskLoadModelClass*>(run.model->loadModel());
  for (VeskObjectClass* p = run.member ? run.member->parent() : nullptr; p; p = p->parent())
    if (auto* loads = dynamic_cast<const VeskLoadModelClass*>(p)) return loads;
  return nullptr;
}

}  // namespace loading_summary

void DrawLoadMemberSummary(TVeskCanvas& canvas, TVeskRect& cursor, const VeskLoadMemberClass& member,
                           const VeskSystemDataClass& settings, int& runningNumber, TSelectRectList& hotRects,
                           bool record) {
  loading_summary::MemberBlock block(canvas, cursor, member, settings);
  const TRect hot = block.Draw();
  if (record) AddHotRect(hot, runningNumber, QString(), hotRects);
  ++runningNumber;
}

// Takes its upper left corner from extent and returns there the cursor below the last mark. Marks
// run down a single column without page breaks, and the rectangles of an earlier drawing are freed
// first.
void DrawLoadResultsPicture(TVeskCanvas& canvas, const VeskLoadModelClass& model, const VeskSystemDataClass& settings,
                            TSelectRectList& hotRects, TVeskRect& extent) {
  FreeHotRects(hotRects);
  TReportCanvasState keep(canvas);
  QFont font = canvas.font();
  if (settings.systemFont()) settings.systemFont()->PasteDataTo(font);
  canvas.setFont(font);
  TVeskPen pen = canvas.pen();
  pen.Color = canvas.fontColor();
  canvas.setPen(pen);
  TVeskRect cursor;
  cursor.Left = extent.Left;
  cursor.Top = cursor.Bottom = extent.Top;
  int number = 1;
  loading_summary::ForEachMarkByLocation(model, [&](const VeskLoadMemberClass& m) {
    DrawLoadMemberSummary(canvas, cursor, m, settings, number, hotRects, true);
  });
  extent = cursor;
}

// Index 0 here is the mark numbered 1 in the picture's hot rectangles, index 1 the one numbered 2,
// and so on, because both use the same walk.
QList<VeskLoadMemberClass*> LoadMarksInSummaryOrder(const VeskLoadModelClass& model) {
  QList<VeskLoadMemberClass*> marks;
  loading_summary::ForEachMarkByLocation(
      model, [&](VeskLoadMemberClass& m) { marks << &m; });
  return marks;
}

void PrintLoadingSummary(TReportRun& run, const VeskLoadModelClass& model) {
  // The constructor of SummaryPrinting dereferences both, so this check must come before it.
  if (!run.canvas || !run.settings) return;
  loading_summary::SummaryPrinting(run).Print(model);
}

void RegisterLoadReportDrawers(TReportDispatchTable& table) {
  table.SetDrawer(rt_LoadCalculation, [](TReportRun& run, VeskReportSelectItemClass&) {
    if (const VeskLoadModelClass* model = loading_summary::LoadModelOf(run)) PrintLoadingSummary(run, *model);
  });
}
