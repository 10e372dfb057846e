#pragma once
// The footing calculation pages: per footing mark one page per load
// combination, or one page with each check under its own governing
// combination; the text on the left, the section drawing on the right.
#include <QImage>

#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"
#include "VeskReportDispatcher.h"
#include "VeskSystemData.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;
class TVeskCanvas;
class VeskSystemDataClass;

// Whether a mark prints: chosen for this print of the job, or (from the
// module) for the calculations.
bool FootMemberPrints(const DodeDizuMemberClass& member, const VeskSystemDataClass& settings);

// The pages of one footing mark, each started through the run's page start.
void PrintFootMemberReport(TReportRun& run, DodeDizuMemberClass& member, bool critical);

// Every printed mark of the model, or the one mark. Each is calculated
// first (after its reactions were re-read by the caller).
void PrintFootCalculations(TReportRun& run, DodeDizuModelClass& model, DodeDizuMemberClass* only, bool critical);

// The page's text alone, laid out from the frame's top left; gives the
// rectangle reached.
TVeskRect LayoutFootPageText(TVeskCanvas& canvas, const VeskSystemDataClass& settings, DodeDizuMemberClass& member,
                             const TVeskRect& frame, int combination, bool critical);
// With PrintToFit, the canvas font one point smaller at a time, never below
// MinimumFontSize, until the text laid out on the measuring canvas keeps
// within 0.6 of the frame's width and above its bottom.
void FitFootPageFont(TVeskCanvas& canvas, TVeskCanvas& measure, VeskSystemDataClass& settings,
                     DodeDizuMemberClass& member, const TVeskRect& frame, int combination, bool critical);
// One page: its text and, for a calculated mark, the section drawing and
// the mark's picture in the right half; gives the rectangle reached.
void DrawFootCalculationPage(TVeskCanvas& canvas, const VeskSystemDataClass& settings, DodeDizuMemberClass& member,
                             const TVeskRect& frame, int combination, bool critical, TVeskRect& reached);

// The footing's section drawing (section set) or its plan with the loads of
// its governing set fitted into the rectangle of the canvas.
void DrawFootDrawing(TVeskCanvas& canvas, const TVeskRect& rect, const VeskSystemDataClass& settings,
                     DodeDizuMemberClass& member, bool section = true);
// The section drawing in the right half of the frame and the mark's
// picture below it; gives the bottom reached.
int DrawFootPictures(TVeskCanvas& canvas, const TVeskRect& frame, const VeskSystemDataClass& settings,
                     DodeDizuMemberClass& member);

// What the footing print runs share: the run's canvas in the system font
// (black on a printer without colour) and a measuring canvas.
class FootReportRun {
 public:
  explicit FootReportRun(TReportRun& run);
  void Setup();
  // The run's measuring canvas, else one of its own.
  TVeskCanvas& measure() { return run.measureCanvas ? *run.measureCanvas : scratch; }

 protected:
  TReportRun& run;
  TVeskCanvas& canvas;
  const VeskSystemDataClass& st;
  VeskSystemDataSaveDataType& sd;

 private:
  QImage scratchImage;
  TVeskCanvas scratch;
};

void RegisterFootReportDrawers(TReportDispatchTable& table = ReportDispatchTable());
