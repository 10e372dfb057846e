/*
 * Prints a footing schedule as a table with one row per mark, the mark's size options stacked
 * inside the row, and a block of notes below. PrintFootSchedule sets up the table layouter and a
 * FootScheduleDrawer, and passes the layouter a callback that lays out a row either to measure it
 * or to draw it. The row code therefore moves its column cursors in both cases and holds back only
 * the pictures, rules and click areas when measuring. Rows follow the order of the members in the
 * model, so sorting has to come before printing. The concrete total is gathered separately, just
 * before the notes.
 */
#include "PrintFootSchedule.h"
#include "PrintMemberSchedules.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DodeDizuCombinationData.h"
#include "DodeDizuFailedChecks.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSystemData.h"
#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskProgressWindow.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskRounding.h"
#include "VeskScheduleTableLayouter.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskViewData.h"
#include "VeskWindowState.h"

namespace foot_schedule {

// Keeps "Option" and its number together when the text is wrapped.
constexpr QChar kNbsp = QChar(0x00A0);
constexpr TColor kBlack = 0;
// Red sits in the low byte of a TColor.
constexpr TColor kRed = 0x0000FF;

// The order is that of the widths and captions given to the table in PrintFootSchedule. A hidden
// column keeps its place with width 0, so these indexes stay valid.
enum Column { cMark, cSection, cRevision, cSize, cDescription };

// In a print from the job summary the choice made for that print counts; otherwise, and without
// settings, the member's own flag does.
bool PrintFlag(const VeskMemberClass& m, const VeskSystemDataClass* settings) {
  return settings && settings->printingJobSummary() ? m.currPrintToSched() : m.printToSched();
}

// The mark and its printed size options, in model order.
std::vector<DodeDizuMemberClass*> RowOf(const DodeDizuModelClass& model, DodeDizuMemberClass& mark,
                                        const VeskSystemDataClass* settings) {
  // The mark itself always comes first, and Row relies on that when it takes the front entry as
  // the mark. The row is therefore never empty, even if the mark has no options.
  std::vector<DodeDizuMemberClass*> row{&mark};
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<DodeDizuMemberClass*>(model.GetMember(i));
    if (m && m != &mark && m->isAlternative() && m->sourceMember() == &mark && PrintFlag(*m, settings))
      row.push_back(m);
  }
  return row;
}

// One drawer serves all rows of a schedule. Its font fields and pen are set once before the first
// row, while canvas, CAD target and drawing flag are set anew by each call of Row for the private
// helpers. It keeps references to the call, the table and the view data, so the view data must
// exist before it is built.
class FootScheduleDrawer {
 public:
  FootScheduleDrawer(const TFootScheduleCall& call, VeskScheduleTableLayouter& table)
      : c(call), t(table), p_View(*call.schedule->viewData()) {}

  int baseSize = 8;
  QFont baseFont;
  TColor fontColour = kBlack;
  bool monochrome = false;  // printing without colour

  // Each column's text rectangle serves as a cursor whose Top moves down as things are placed. The
  // columns are references into cols, so the caller sees the final positions, and the lowest of
  // the five tops is the bottom of the row.
  TScheduleBlockResult Row(TVeskCanvas& canvas, VeskCADDataClass* CADData, std::vector<TScheduleColumn>& cols,
                           const std::vector<DodeDizuMemberClass*>& row, bool drawing) {
    const QFont saved = canvas.font();
    p_Canvas = &canvas;
    p_CAD = CADData;
    p_Drawing = drawing;
    const bool record = c.recordClickAreas && drawing;
    DodeDizuMemberClass& mark = *row.front();

    SetFont(2, true);
    Line(cols[cMark].text, mark.markName());
    SetFont(0, false);

    TVeskRect& size = cols[cSize].text;
    TVeskRect& section = cols[cSection].text;
    TVeskRect& revision = cols[cRevision].text;
    const bool sections = p_View.showCrossSections();
    for (size_t k = 0; k < row.size(); ++k) {
      DodeDizuMemberClass& option = *row[k];
      const bool last = k + 1 == row.size();
      SetFont(0, true);
      Wrapped(size, option, FootScheduleSizeText(option, c.schedule));
      // A footing that fails a check is never scheduled as one to build.
      if (const QString failed = FootingFailedChecksText(option); !failed.isEmpty()) {
        SetFont(0, true);
        // The colour has to be set after SetFont, which puts the normal colour back. The SetFont
        // after the text ends the red in the same way. Without colour printing only the words mark
        // the failure.
        p_Canvas->setFontColor(monochrome ? fontColour : kRed);
        Wrapped(size, option, QStringLiteral("NOT ADEQUATE: fails ") + failed);
        SetFont(0, false);
      }
      if (sections) Picture(section, option, record);
      if (p_View.showRevisions() && !option.revisionName().isEmpty()) {
        SetFont(0, false);
        Line(revision, option.revisionName());
      }
      // Brings picture and size text level again before the next option. With a letter height of
      // 20, a picture ending at 300 and text ending at 260, the picture column moves to 305, and
      // both continue from there.
      if (sections) {
        section.Top += HHeight() / 4;
        if (!last) section.Top = size.Top = std::max(section.Top, size.Top);
        revision.Top = std::max(revision.Top, section.Top);
      }
      // The rule runs from the section column to the start of the description, leaving mark and
      // description undivided. The smaller font is set outside the drawing test because it also
      // determines the space below the rule: a letter height of 15 gives 4. That space has to be
      // the same when measuring.
      if (!last) {
        // The next size is ruled off from this one.
        SetFont(-2, false);
        if (drawing) {
          const TVeskPen keep = canvas.pen();
          canvas.setPen(p_HorizontalPen);
          const int y = size.Top;
          if (CADData)
            CADData->AddLine(canvas, QPointF(cols[cSection].cell.Left, y), QPointF(cols[cDescription].cell.Left, y));
          else if (canvas.painter()) {
            canvas.MoveTo(cols[cSection].cell.Left, y);
            canvas.LineTo(cols[cDescription].cell.Left, y);
          }
          canvas.setPen(keep);
        }
        size.Top += int(0.3 * HHeight());
        section.Top = revision.Top = size.Top;
        SetFont(0, false);
      }
    }

    TVeskRect& desc = cols[cDescription].text;
    SetFont(0, false);
    int areaTop = desc.Top;
    Wrapped(desc, mark, mark.description());
    SetFont(-2, false);
    for (DodeDizuMemberClass* option : row) {
      const bool isOption = option != &mark;
      // An option's click area starts at its own note. The mark's area starts higher, above the
      // description, and so takes in both the description and the mark's note.
      if (isOption) areaTop = desc.Top;
      const QString note = option->GetScheduleNote(c.schedule, c.settings);
      if (isOption && !note.trimmed().isEmpty()) {
        // The heading appears only above an option that has a note. It never goes below 5 points:
        // a base size of 6 gives 5 here, not 4.
        SetFont(-2, false, 5);
        Line(desc, QStringLiteral("(Size Option") + kNbsp + QString::number(option->alternativeIndex()) + u')');
        SetFont(-2, false);
      }
      Note(desc, *option, note);
      if (record) option->setDescRect(QRectF(QPointF(desc.Left, areaTop), QPointF(desc.Right, desc.Top)));
    }
    // Both are overwritten by each call, so after PlaceBlock they describe the last layout of the
    // row, whether measured or drawn.
    lastPage = t.pageCounter();
    lastDrawn = drawing;
    canvas.setFont(saved);
    TScheduleBlockResult result;
    int bottom = 0;
    for (int k : {cMark, cSection, cRevision, cSize, cDescription}) bottom = std::max(bottom, cols[size_t(k)].text.Top);
    result.entryBottoms.push_back(bottom);
    return result;
  }

  TVeskPen p_HorizontalPen;
  // The page of the row's last layout, and whether it was drawn.
  int lastPage = 0;
  bool lastDrawn = false;

 private:
  // style: the schedule font's own, or bold.
  void SetFont(int add, bool bold, int minimum = 1) {
    // Sizes are relative to the schedule's base size, so 8 gives 10 for the mark and 6 for the
    // notes. Bold is only ever added, so a schedule font that is bold already stays bold in all
    // the texts.
    QFont f = baseFont;
    f.setPointSize(std::max(minimum, baseSize + add));
    if (bold) f.setBold(true);
    p_Canvas->setFont(f);
    p_Canvas->setFontColor(fontColour);
  }
  // Depends on the font set last, so the spacing taken from it changes with the order of the
  // SetFont calls.
  int HHeight() const { return GetOutputTextHeight(*p_Canvas, QStringLiteral("H"), p_CAD); }

  void Line(TVeskRect& box, const QString& text) { ScheduleLine(*p_Canvas, p_Columns, box, text, p_CAD); }
  void Wrapped(TVeskRect& box, const VeskMemberClass& owner, const QString& text) {
    ScheduleWrapped(*p_Canvas, p_Columns, box, owner, text, p_CAD);
  }
  void Note(TVeskRect& box, const VeskMemberClass& owner, const QString& text) {
    ScheduleNote(*p_Canvas, p_Columns, box, owner, text, p_CAD);
  }

  // A square box at the column's top: the footing's picture or drawing
  // file, else (no such file) its own section drawn.
  void Picture(TVeskRect& box, DodeDizuMemberClass& footing, bool record) {
    // A column without width gets no picture and its cursor stays put. Otherwise the box is two
    // units less high than wide, 118 for a width of 120, and the cursor moves below it even when
    // only measuring.
    const int w = box.Right - box.Left;
    if (w <= 0) return;
    const TRect pict{box.Left, box.Top, box.Right, box.Top + std::max(0, w - 2)};
    if (p_Drawing) {
      const QString file = footing.crossSectionFile();
      const QFileInfo info(file);
      if (!footing.crossSectionName().trimmed().isEmpty() && info.isFile()) {
        // Only a dxf file can be taken into the CAD output. Other picture files are drawn on the
        // canvas alone, and only if it has a painter, whereas the footing's own section below is
        // handed both targets.
        if (p_CAD && info.suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0) {
          try {
            p_CAD->ImportCADFile(pict, file);
          } catch (const std::exception&) {
            // a damaged drawing leaves its box empty in the CAD file
          }
        }
        if (p_Canvas->painter()) footing.DrawCrossSectionToCanvas(*p_Canvas, pict);
      } else {
        footing.DrawCrossSection(*p_Canvas, pict, p_CAD);
      }
      if (record) footing.setPictRect(QRectF(QPointF(pict.Left, pict.Top), QPointF(pict.Right, pict.Bottom)));
    }
    box.Top = pict.Bottom;
  }

  const TFootScheduleCall& c;
  VeskScheduleTableLayouter& t;
  VeskScheduleViewDataClass& p_View;
  TVeskCanvas* p_Canvas = nullptr;
  VeskCADDataClass* p_CAD = nullptr;
  bool p_Drawing = false;
  TVeskTextColumns p_Columns;
};

DodeDizuModelClass* FootModelOf(VeskModelClass* model) {
  return model ? dynamic_cast<DodeDizuModelClass*>(model->footModel()) : nullptr;
}

// Leaves font and colour as they came in when the footing settings or their schedule font do not
// exist.
void ApplyScheduleFont(const VeskSystemDataClass& settings, QFont& font, TColor& colour) {
  const DodeDizuSystemDataClass* foot = settings.footSystemData();
  if (const VeskScheduleFontClass* f = foot ? foot->scheduleFont() : nullptr) {
    f->PasteDataTo(font);
    colour = f->color();
  }
}

// The notes block: the standard notes, the concrete of this schedule's
// footings and the schedule's own note. Gives the bottom reached.
int DrawNotes(TVeskCanvas& on, VeskCADDataClass* cad, TVeskRect& r, const QFont& base, int tableWidth,
              const TFootScheduleTotals& totals, const QString& note, VeskSystemDataClass& settings) {
  const QFont keep = on.font();
  on.setFont(base);
  TVeskTextColumns cols;
  VeskDrawTextClass item(nullptr);
  AdvanceBlankLine(on, r, base.pointSize());
  // Each line starts from a copy of the block's rectangle, so the indent does not build up from
  // line to line; only the new top is carried back. The indent used below is the width of "NOTE:
  // ", which sets the later lines under the first one's text.
  auto line = [&](const QString& text, int indent) {
    TVeskRect l = r;
    l.Left += indent;
    l.Bottom = l.Top;
    item.SetData(text, taLeftJustify);
    DrawTextLine(on, cols, l, item, cad);
    r.Top = l.Top;
  };
  const int label = GetOutputTextWidth(on, QStringLiteral("NOTE: "));
  line(QStringLiteral("NOTE: Refer to Soil report for founding conditions & expected founding depth"), 0);
  line(QStringLiteral("W = width, L = length, D = depth, Dia = Diameter"), label);
  if (totals.showVolume) {
    const VeskRoundingClass* rule = settings.inertiaRound();
    // A total is shown only if each footing contributed to it and the sum is a finite number. In
    // other cases the line stays, but says "not checked" instead of giving too small a figure.
    const bool known = totals.complete && std::isfinite(totals.volume);
    // Concrete of a footing never sized is not there to add: no total.
    const QString value = !known ? QStringLiteral("not checked")
                          : (rule ? rule->GetString(totals.volume) : FormatFloatDecimals(2, 2, totals.volume, 0)) +
                                QStringLiteral(" m^3^ Approx (Builder to check)");
    line(QStringLiteral("Total Volume of Concrete = ") + value, label);
  }
  if (totals.showNGL) line(QStringLiteral("NGL = Natural Ground Level"), label);
  if (!note.trimmed().isEmpty()) {
    TVeskRect n = r;
    n.Left += label;
    n.Bottom = n.Top;
    item.SetData(note, taLeftJustify);
    // The wrapping width leaves out the indent and one letter as a margin: 600 less 50 and 10
    // gives 540. It is kept at 1 or more for a very narrow table.
    item.setMaxLength(std::max(1, tableWidth - label - GetOutputTextWidth(on, QStringLiteral("H"))));
    DrawWrappedText(on, cols, n, item, cad);
    r.Top = n.Top;
  }
  on.setFont(keep);
  return r.Top;
}

}  // namespace foot_schedule

namespace fs = foot_schedule;

QString FootScheduleSizeText(const DodeDizuMemberClass& footing, const VeskMemberScheduleClass* schedule) {
  QString text = footing.GetScheduleSizeString(schedule);
  // Option 2 of a footing gets "(Option 2)" after its size, which tells it from the mark's own
  // size in the same column.
  if (footing.isAlternative())
    text += QStringLiteral(" ^(Option") + fs::kNbsp + QString::number(footing.alternativeIndex()) + QStringLiteral(")^");
  return text;
}

TFootScheduleTotals FootScheduleTotals(const DodeDizuModelClass& model, const VeskMemberScheduleClass& schedule,
                                       VeskSystemDataClass* settings) {
  TFootScheduleTotals totals;
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<const DodeDizuMemberClass*>(model.GetMember(i));
    if (!m || !model.MemberBelongsToSchedule(m, &schedule, settings)) continue;
    // The member's volume is already numberOf times that of one footing; a
    // footing never sized has no concrete yet, not none.
    const DodeDizuCombinationDataClass* result = m->currentCombinationData();
    // Nor is the concrete of a footing that fails a check the concrete to order.
    if (result && result->resultData.VolumeOfConcrete > 0 && FootingFailedChecksText(*m).isEmpty())
      totals.volume += m->volumeOfConcrete();
    else
      totals.complete = false;
    // One footing that asks for the volume or the founding depth is enough to bring that line into
    // the notes of the whole schedule.
    totals.showVolume = totals.showVolume || m->showVolumeOfConcrete();
    totals.showNGL = totals.showNGL || m->showFoundingDepth();
  }
  if (!std::isfinite(totals.volume)) totals.complete = false;
  return totals;
}

// Without a footing model, schedule, view data, settings or either canvas it returns an empty
// result and leaves the cursor alone. These tests come before the first change to the canvas, so
// only the path to the end has to restore font, pen, brush and colour.
TFootScheduleResult PrintFootSchedule(const TFootScheduleCall& call, TVeskRect& cursor) {
  TFootScheduleResult result;
  DodeDizuModelClass* model = fs::FootModelOf(call.model);
  if (!model || !call.schedule || !call.canvas || !call.measureCanvas || !call.settings) return result;
  VeskMemberScheduleClass& schedule = *call.schedule;
  VeskScheduleViewDataClass* view = schedule.viewData();
  if (!view) return result;
  VeskSystemDataClass& settings = *call.settings;
  const auto& sd = settings.systemData;
  TVeskCanvas& canvas = *call.canvas;

  const QFont savedFont = canvas.font();
  const TVeskPen savedPen = canvas.pen();
  const TVeskBrush savedBrush = canvas.brush();
  const TColor savedColour = canvas.fontColor();
  QFont base = canvas.font();
  TColor colour = canvas.fontColor();
  fs::ApplyScheduleFont(settings, base, colour);
  // Applies only to a printer with colour switched off; a preview keeps its colours. It overrides
  // the colour of the schedule font, the table's pens and the rule between options, and suppresses
  // the red of failed checks.
  const bool monochrome = sd.PrintToPrinter && !sd.PrintColor;
  if (monochrome) colour = fs::kBlack;
  canvas.setFont(base);
  canvas.setFontColor(colour);
  model->SetToRedraw();
  model->ResetScheduleDrawingProperties();
  if (call.CADData) {
    call.CADData->CreateAndAddStyle(canvas);
    call.CADData->CreateDefaultLineTypes();
  }

  VeskScheduleTableLayouter table(ScheduleTargetOf(call));
  const bool sections = view->showCrossSections(), revisions = view->showRevisions();
  table.SetColumns({view->firstColWidth(), sections ? view->secondColWidth() : 0.0,
                    revisions ? view->thirdColWidth() : 0.0, view->fourtColWidth()},
                   view->totalWidth());
  table.SetHeading(schedule.name(),
                   {schedule.captionMark(), schedule.captionSection(), schedule.captionRevision(),
                    schedule.captionSize(), schedule.captionDescription()},
                   schedule.captionAlignment());
  table.SetHeadingSizes(4, 2);
  table.SetPens(*view);
  // Has to follow SetPens, which would otherwise bring the view's pen colours back.
  if (monochrome) table.SetPensBlack();
  // Qt gives -1 as the point size of a font set in pixels, and 8 is used then. Table and drawer
  // both get this figure, so headings and rows scale from the same size.
  const int baseSize = base.pointSize() > 0 ? base.pointSize() : 8;
  table.SetBaseFontSize(baseSize);
  // The orientation is settled here, before the schedule's first page.
  table.Prepare();

  fs::FootScheduleDrawer drawer(call, table);
  drawer.baseSize = baseSize;
  drawer.baseFont = base;
  drawer.fontColour = colour;
  drawer.monochrome = monochrome;
  drawer.p_HorizontalPen = VeskScheduleTableLayouter::PenOf(view->horizontalLinePen());
  if (monochrome) drawer.p_HorizontalPen.Color = fs::kBlack;

  for (int i = 1; i <= model->numberOfMembers() && !table.stopped(); ++i) {
    auto* mark = dynamic_cast<DodeDizuMemberClass*>(model->GetMember(i));
    if (!mark || !model->MemberBelongsToSchedule(mark, &schedule, &settings)) continue;
    if (call.progress) call.progress->WriteStatusLabel(QStringLiteral("Member : ") + mark->markName(), 3);
    canvas.setBrush(TVeskBrush{canvas.brush().Color, bsClear});
    // Collected once per mark, so measuring and drawing work on the same options, and the page
    // number below goes to each of them as well as to the mark.
    const std::vector<DodeDizuMemberClass*> row = fs::RowOf(*model, *mark, &settings);
    // The volume line of the note needs a line more above the page bottom.
    table.SetBottomMargin(mark->showVolumeOfConcrete() ? 4 : 3);
    const bool placed =
        table.PlaceBlock(mark->markName(), 1, false,
                         [&](TVeskCanvas& on, VeskCADDataClass* cad, std::vector<TScheduleColumn>& cols, int, int,
                             bool drawing) { return drawer.Row(on, cad, cols, row, drawing); });
    // A row only measured before a preview stopped is on no page shown.
    if (placed || drawer.lastDrawn)
      for (DodeDizuMemberClass* m : row) m->setPageIndex(drawer.lastPage);
    if (call.progress) call.progress->IncreaseProgress();
  }
  table.Finish();

  // The totals are worked out once, outside the callback, and go over the members again instead of
  // being summed while rows are drawn. A stopped preview gets no notes.
  if (view->showScheduleNote() && !table.stopped()) {
    const TFootScheduleTotals totals = FootScheduleTotals(*model, schedule, &settings);
    const QString note = schedule.GetDecodedNotes(schedule.note());
    table.PlaceNote([&](TVeskCanvas& on, VeskCADDataClass* cad, TVeskRect& r, bool) {
      return fs::DrawNotes(on, cad, r, base, table.tableWidth(), totals, note, settings);
    });
  }

  result = table.Result(cursor);
  canvas.setFont(savedFont);
  canvas.setPen(savedPen);
  canvas.setBrush(savedBrush);
  canvas.setFontColor(savedColour);
  return result;
}

// Returns true even when there is no footing model or no settings, so having nothing to print does
// not count as a failure. Each schedule starts with a fresh cursor at the run's page rectangle.
// Members are printed in the order they have; sorting is left to the caller.
bool PrintAllFootSchedules(TReportRun& run) {
  DodeDizuModelClass* model = fs::FootModelOf(run.model);
  if (!model || !run.settings) return true;
  const DodeDizuSystemDataClass* foot = run.settings->footSystemData();
  PrintMemberSchedules(run, *model, rt_FootSchedule, foot ? foot->scheduleFont() : nullptr,
                       [&run](const TMemberScheduleCall& call, VeskMemberScheduleClass&) {
                         TVeskRect cursor = run.PageRect();
                         PrintFootSchedule(call, cursor);
                       });
  return true;
}

// Sorts only when the order set in the application settings differs from the one last used, so
// repeated prints leave the list alone. Without those settings the present order stays.
void SortFootingsForSchedules(DodeDizuModelClass& model, const VeskSystemDataClass& settings) {
  const DodeDizuSystemDataClass* foot = settings.footSystemData();
  const VeskApplicationSettingsClass* app = foot ? foot->applicationSettings() : nullptr;
  if (app && model.lastSortingIndex() != app->scheduleInOrder()) model.SortMemberList(app->scheduleInOrder());
}

void RegisterFootScheduleDrawer(TReportDispatchTable& table) {
  // The sorting has to come first, because rows, size options and page numbers all follow the
  // model's member order.
  table.SetDrawer(rt_FootSchedule, [](TReportRun& run, VeskReportSelectItemClass&) {
    if (DodeDizuModelClass* model = fs::FootModelOf(run.model); model && run.settings)
      SortFootingsForSchedules(*model, *run.settings);
    PrintAllFootSchedules(run);
  });
}
