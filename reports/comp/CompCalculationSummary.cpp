/*
 * Prints a calculation summary member by member, with text and diagrams sharing the top or lower
 * half of a page. A member is calculated first; each of its axis blocks is then measured, moved if
 * it needs more room, and drawn. A running half count carries the layout from one member to the
 * next: odd opens a page at its top half, even means the lower half is taken. The shared settings
 * that steer the drawing are changed for the run and put back at its end.
 */
#include "CompCalculationSummary.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "CompCalculationPages.h"
#include "CompReportCalculation.h"
#include "CompReportDrawers.h"
#include "CompSummaryText.h"
#include "MemberDiagrams.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskFont.h"
#include "VeskPageBorder.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"

namespace {

class SummaryReport {
 public:
  SummaryReport(TReportRun& run, VeskCompModelClass& model)
      : p_Run(run), p_Model(model), p_Canvas(*run.canvas), p_Settings(*run.settings), p_Sd(run.settings->systemData) {
    // A one-pixel image gives the scratch canvas a device for text sizes when the run brings no
    // measuring canvas.
    p_ScratchImage = QImage(1, 1, QImage::Format_ARGB32);
    p_Scratch.SetDevice(&p_ScratchImage);
  }

  void Print(VeskCompMemberClass* only) {
    TReportCanvasState keep(p_Canvas);
    QFont font = p_Canvas.font();
    if (p_Settings.systemFont()) p_Settings.systemFont()->PasteDataTo(font);
    p_Canvas.setFont(font);
    p_SystemPoints = font.pointSizeF();
    if (p_Sd.PrintToPrinter && !p_Sd.PrintColor) p_Canvas.setFontColor(0);
    // These switches live in the shared settings, so the values found are kept and written back
    // after the last member; a return added in between would leave them changed for whatever
    // prints next.
    VeskCompSystemDataClass* comp = p_Settings.compSystemData();
    const bool compacted = comp ? comp->compData.DrawCompactedLoads : false;
    if (comp) comp->compData.DrawCompactedLoads = true;
    const bool minimumScale = p_Sd.UseMinimumScale;
    p_Sd.UseMinimumScale = true;
    const bool moveDown = p_Sd.MoveDrawingsDown;
    p_H6 = p_Canvas.TextHeight(QStringLiteral("H")) / 6;
    if (only) {
      PrintMember(*only);
    } else {
      for (int k = 1; k <= p_Model.numberOfMembers(); ++k) {
        auto* m = dynamic_cast<VeskCompMemberClass*>(p_Model.GetMember(k));
        if (m && CompMemberPrints(*m, p_Settings)) PrintMember(*m);
      }
    }
    p_Sd.UseMinimumScale = minimumScale;
    p_Sd.MoveDrawingsDown = moveDown;
    if (comp) comp->compData.DrawCompactedLoads = compacted;
  }

 private:
  void SetPointSize(TVeskCanvas& c, double points) {
    QFont f = c.font();
    f.setPointSizeF(points);
    c.setFont(f);
  }

  bool FormsAround(const VeskCompMemberClass& m, bool before) const {
    const VeskReportSTDSelectionCollectionClass* forms = m.STDSelection();
    if (!forms) return false;
    return (before ? forms->GetNumberOfReportToPrintBefore(rt_CompCalculation)
                   : forms->GetNumberOfReportToPrintAfter(rt_CompCalculation)) > 0;
  }

  void PrintForms(const VeskCompMemberClass& m, bool before) {
    if (p_Sd.PrintingJobSummary && m.currPrintToComps())
      PrintStandardForms(p_Run, rt_CompCalculation, before, m.STDSelection());
  }

  void StartSummaryPage() {
    StartReportPage(p_Run, rt_CompCalculation, true);
    DrawReportPageBorder(p_Run, p_Drawing);
  }

  int DrawingHeight() const { return p_Drawing.Bottom - p_Drawing.Top; }
  int DrawingWidth() const { return p_Drawing.Right - p_Drawing.Left; }

  // The lower half starts below the middle, or below the previous text if that ran further: with a
  // drawing from 0 to 1000, p_H6 at 5 and text ending at 530, it starts at 540 rather than 510.
  void SetSummaryMemberArea() {
    p_Area.Left = p_Drawing.Left;
    p_Area.Right = p_Drawing.Right;
    if (p_Half % 2 == 1) {
      p_Area.Top = p_Drawing.Top;
      p_Area.Bottom = p_Drawing.Top + DrawingHeight() / 2;
    } else {
      p_Area.Top = std::max(p_Last.Bottom + 2 * p_H6, p_Drawing.Top + DrawingHeight() / 2 + 2 * p_H6);
      p_Area.Bottom = p_Drawing.Bottom - 15;
    }
  }

  // Text wider than three fifths of the drawing puts the diagrams below it.
  bool TooWideForBeside(const TVeskRect& extent) const {
    // With a drawing 1000 wide and a W of 10 the limit is 3 * 1020 / 5 = 612.
    const int W = p_Canvas.TextWidth(QStringLiteral("W"));
    return extent.Right - extent.Left > int(std::lround(3.0 * (DrawingWidth() + 2 * W) / 5));
  }

  // From a top half the block keeps its area and claims the lower half as well; from a lower half
  // it moves to the top of a new page. Both ways p_Half ends even, so the next member starts a
  // page.
  void MoveSummaryToNextHalf(const TVeskRect& extent) {
    if (p_Half % 2 == 1) {
      ++p_Half;
    } else {
      StartNextReportPage(p_Run);
      DrawReportPageBorder(p_Run, p_Drawing);
      SetPointSize(p_Canvas, p_BasePoints);
      p_Half = 2;
      p_Area.Left = p_Drawing.Left;
      p_Area.Right = p_Drawing.Right;
      p_Area.Top = p_Drawing.Top;
      p_Area.Bottom = p_Drawing.Top + DrawingHeight() / 2 - 10;
    }
    p_Sd.MoveDrawingsDown = TooWideForBeside(extent);
    p_Beside = !p_Sd.MoveDrawingsDown;
    if (p_Sd.MoveDrawingsDown) p_Half = 2;
  }

  // Diagrams below the text start one line under it, a column's being at most half the drawing
  // width high. Beside it they take what the text leaves, up to half the width: of 1000, text 600
  // wide leaves 400, text 300 wide gives 500.
  QRect SummaryDiagramRect(const VeskCompMemberClass& m, const TVeskRect& extent) const {
    const int H = p_Canvas.TextHeight(QStringLiteral("H"));
    const int textHeight = extent.Bottom - p_Area.Top;
    const int textWidth = extent.Right - extent.Left;
    if (p_Sd.MoveDrawingsDown || m.isColumn()) {
      const int top = p_Area.Top + textHeight + H;
      const int bottom = m.isColumn() ? top + DrawingWidth() / 2 : p_Drawing.Bottom;
      return QRect(QPoint(p_Area.Left, top), QPoint(p_Area.Right, std::min(bottom, p_Drawing.Bottom)));
    }
    const int dw = DrawingWidth();
    const int right = p_Area.Right;
    const int left = right - std::min(dw / 2, dw - std::min(dw, textWidth));
    return QRect(QPoint(left, p_Area.Top), QPoint(right, p_Area.Bottom));
  }

  // Runs the same text writer as the final print to fill extent. The flag handed over is a copy,
  // so measuring cannot change p_Passes.
  void Measure(LoadAxisTypeSet axis, const CompSummaryParts& parts, VeskCompMemberClass& m, TVeskRect& extent) {
    TVeskCanvas& measure = p_Run.measureCanvas ? *p_Run.measureCanvas : p_Scratch;
    measure.setFont(p_Canvas.font());
    TReportCursor rc(measure);
    bool passes = p_Passes;
    const bool dummy = p_Sd.PrintToDummyCanvas;
    p_Sd.PrintToDummyCanvas = true;
    DrawCompSummaryText(rc, p_Area, axis, extent, p_Settings, passes, parts, m);
    p_Sd.PrintToDummyCanvas = dummy;
  }

  // Needs p_Area set beforehand. The member's current axis is switched for the block and restored
  // at the end.
  void PrintAxis(int critical, LoadAxisTypeSet axis, const CompSummaryParts& parts, VeskCompMemberClass& m) {
    if (critical <= 0) critical = 1;
    const LoadAxisTypeSet saved = m.currentAxis();
    m.setCurrentAxis(axis);
    p_Sd.MoveDrawingsDown = false;
    SetPointSize(p_Canvas, p_BasePoints);
    TVeskRect extent;
    Measure(axis, parts, m, extent);
    // Each round takes the font one step down and measures again, until the text fits or the
    // minimum size is reached.
    if (p_Sd.PrintToFit) {
      while ((extent.Right > p_Area.Right || extent.Bottom > p_Area.Bottom) &&
             p_Canvas.font().pointSizeF() > p_Sd.MinimumFontSize) {
        p_Canvas.setFont(ResizedReportFont(p_Canvas, p_Canvas.font(), -1));
        Measure(axis, parts, m, extent);
      }
    }
    const double fitted = p_Canvas.font().pointSizeF();
    const bool shrunk = !p_Sd.PrintToFit || fitted <= p_Sd.MinimumFontSize;
    // A column claims the extra room even if its text fits, since its diagrams go below.
    if (m.isColumn() || (extent.Bottom > p_Area.Bottom && shrunk) || extent.Right > p_Area.Right) {
      p_Beside = false;
      MoveSummaryToNextHalf(extent);
    } else {
      p_Sd.MoveDrawingsDown = TooWideForBeside(extent);
      p_Beside = !p_Sd.MoveDrawingsDown;
      if (p_Sd.MoveDrawingsDown) {
        MoveSummaryToNextHalf(extent);
        p_Half = 2;
      }
    }
    // A page started by the move puts the font back to the base size, so the fitted size is set
    // again before measuring.
    SetPointSize(p_Canvas, fitted);
    // The text again where it now stands, for the diagrams' place.
    Measure(axis, parts, m, extent);
    const QRect area = SummaryDiagramRect(m, extent);
    // A member without results has no diagrams to show.
    if (QPainter* painter = p_Canvas.painter();
        painter && area.width() > 0 && area.height() > 0 && m.calculated() && m.GetHasResults(axis)) {
      std::unique_ptr<TVeskPaintBox> box = CreateReportPaintBox(p_Run.measureCanvas, p_Canvas);
      const CompDiagramPainter memberPainter = CompMemberPainter(m, p_Settings, axis);
      const CompDiagramWorld world = GatherCompDiagramWorld(p_Canvas.font(), *box, axis, area, p_Settings, m);
      DrawCompDiagrams(*painter, *box, axis, critical, m.GetMatchingLCIndex(axis, critical), world, area, p_Settings,
                       m, memberPainter);
    }
    TReportCursor rc(p_Canvas);
    // The drawn extent is kept in p_Last, which tells the next block how far down this one
    // reached.
    DrawCompSummaryText(rc, p_Area, axis, p_Last, p_Settings, p_Passes, parts, m);
    m.setCurrentAxis(saved);
  }

  void PrintMember(VeskCompMemberClass& m) {
    // The previous member may have left the canvas with a shrunken font.
    SetPointSize(p_Canvas, p_SystemPoints);
    const CompReportCalculation calculation = CalculateMemberForReport(p_Run, p_Model, m);
    // The check-point results the diagrams and lines read, freed again once
    // printed.
    const VeskCompDetailResultsHold hold(m, p_Run.settings);
    const bool X = m.calculated() && m.GetHasResults(lat_XAxis);
    const bool Y = m.calculated() && m.GetHasResults(lat_YAxis);
    if (p_Run.progress) p_Run.progress->WriteStatusLabel(QStringLiteral("member : ") + m.markName(), 2);
    QCoreApplication::processEvents();
    // An even count here becomes odd below, so the member starts a new page after its forms.
    if (p_Half > 0 && FormsAround(m, true)) p_Half = 2;
    PrintForms(m, true);
    p_BasePoints = p_Canvas.font().pointSizeF();
    ++p_Half;
    // Coming from 1, a member with one axis gets 2 and the lower half; one with both axes is
    // pushed on to 3 and starts a page.
    if (p_Half % 2 == 1 || (X && Y)) {
      if (X && Y && p_Half % 2 == 0) ++p_Half;
      StartSummaryPage();
    }
    SetSummaryMemberArea();
    VeskReportSummaryItemClass* entry =
        p_Run.summary ? p_Run.summary->CreateAndAddSummaryItem(p_Run.settings, &m) : nullptr;
    if (!calculation.calculated) MarkEntryNotCalculated(entry);
    MarkEntryVerdict(entry, MemberVerdict(m, calculation.calculated));
    p_Passes = true;
    const VeskCompCalculationDataClass* dx = m.calculationDataX();
    const VeskCompCalculationDataClass* dy = m.calculationDataY();
    const int critX = dx ? dx->criticalComb() : 0, critY = dy ? dy->criticalComb() : 0;
    // The second flag is set for one block per member: the only one, or Y's when both axes print.
    // Without results a single X block carries the reason.
    if (!X && !Y) PrintAxis(critX, lat_XAxis, {false, true, true, calculation.reason}, m);
    if (X) PrintAxis(critX, lat_XAxis, {true, !Y, true, QString()}, m);
    if (Y) {
      // Y takes the lower half if X's text stayed within its area with the diagrams beside it;
      // otherwise it gets a new page.
      if (X) {
        if (p_Sd.MoveDrawingsDown || p_Last.Bottom > p_Area.Bottom) {
          ++p_Half;
          StartSummaryPage();
          SetSummaryMemberArea();
        } else {
          p_Area.Top = p_Drawing.Top + DrawingHeight() / 2 + 10;
          p_Area.Bottom = p_Drawing.Bottom - 10;
          p_Half = 2;
        }
      }
      PrintAxis(critY, lat_YAxis, {true, true, critX == 0, QString()}, m);
    }
    // This waits until the blocks are printed, as they may have started further pages.
    if (entry) entry->UpdatePageCount(p_Run.settings);
    if (FormsAround(m, false)) p_Half = 2;
    PrintForms(m, false);
    if (p_Run.progress) p_Run.progress->IncreaseProgress();
    QCoreApplication::processEvents();
    // A beam alone in the top half with its diagrams beside: a rule under it.
    if (!m.isColumn() && p_Beside && p_Half % 2 == 1 && p_Canvas.painter()) {
      TReportCanvasState keep(p_Canvas);
      TVeskPen pen = p_Canvas.pen();
      pen.Color = 0;
      pen.Width = ScaleByResolution(3, p_Canvas.pixelsPerInch());
      p_Canvas.setPen(pen);
      const int y = std::max(p_Area.Bottom, p_Last.Bottom);
      p_Canvas.MoveTo(p_Drawing.Left, y);
      p_Canvas.LineTo(p_Drawing.Right, y);
    }
    // Another mark's results go with the hold; the current one keeps all
    // but its drawing points.
    if (&m == p_Model.currentMember()) m.FreeDrawingResults();
  }

  TReportRun& p_Run;
  VeskCompModelClass& p_Model;
  TVeskCanvas& p_Canvas;
  VeskSystemDataClass& p_Settings;
  VeskSystemDataSaveDataType& p_Sd;
  // Declared before p_Scratch so that it is destroyed after the canvas that has it as its device.
  QImage p_ScratchImage;
  TVeskCanvas p_Scratch;
  int p_Half = 0;  // odd: the member holds a top half; even: the lower half is taken
  int p_H6 = 0;
  double p_SystemPoints = 10, p_BasePoints = 10;
  bool p_Passes = true, p_Beside = true;
  TVeskRect p_Drawing{}, p_Area{}, p_Last{};
};

}  // namespace

void PrintCompCalculationSummary(TReportRun& run, VeskCompModelClass& model, VeskCompMemberClass* only) {
  if (!run.canvas || !run.settings) return;
  SummaryReport(run, model).Print(only);
}
