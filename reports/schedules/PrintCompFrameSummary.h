#pragma once
// The results summary of a frame model imported from a frame-analysis file:
// title block, picture, nodes, member sizes, applied and joint loads (group
// 1), member actions at nodes (group 2), node deflections and reactions per
// load and per combination (group 3). The printer gets it on framed pages;
// a viewer gets one section group at a time.
#include <QString>
#include <functional>
#include <vector>

#include "VeskFrameSummaryTable.h"
#include "VeskGeometryTypes.h"

class TPrinter;
class TVeskCanvas;
class VeskCompFrameModelClass;
class VeskJobClass;
class VeskModelClass;
class VeskProgressWindow;
class VeskSystemDataClass;
class TReportDispatchTable;
struct TReportRun;

struct TFrameSummaryCall {
  TPrinter* printer = nullptr;
  TVeskCanvas* canvas = nullptr;
  TVeskCanvas* measureCanvas = nullptr;
  // -1: every group; n: the n-th group that has something to print.
  int sectionGroup = -1;
  VeskSystemDataClass* settings = nullptr;
  const VeskJobClass* job = nullptr;
  VeskModelClass* model = nullptr;
  VeskCompFrameModelClass* frame = nullptr;
  // On paper: draws the frame of the current page and gives its drawing
  // area; none leaves the page rectangle as it is.
  std::function<TVeskRect()> drawBorder;
  // On paper: counts and turns to the next page (its border not yet drawn).
  std::function<void()> startNextPage;
};

// Draws one frame model's summary. The rectangle comes in with the page's
// size in Right and Bottom and the start in Left and Top; it goes out with
// Left and Top as given, Right the largest right edge drawn and Bottom the
// last position.
void PrintCompFrameSummary(const TFrameSummaryCall& call, TVeskRect& rect);

// The call that prints a frame model on the run's framed pages.
TFrameSummaryCall FrameSummaryCallOf(TReportRun& run, VeskCompFrameModelClass* frame);
// Every frame model of the beam/column model one after the other, each from
// a new page, whatever its print flags.
void PrintAllCompFrameSummaries(TReportRun& run);

// The type of a member load by its code as the design takes it: 3 "A",
// 4, 14 and 24 "U", 13 and 23 "P", 15 and 25 "M" (by the code's absolute
// value), "*" after it for a negative code, a load in the frame's own axes
// (gravity); "Unknown" for a code the design passes over.
QString FrameMemberLoadType(int code);

// The section groups of the frame model that have something to print
// (1 inputs, 2 actions at nodes, 3 results).
std::vector<int> FrameSummaryGroups(const VeskCompFrameModelClass& frame);

// The tables of a group as they are printed (for the "Member Sizes" table
// the list column wraps at listWidth pixels on the canvas).
TFrameSummaryTable FrameSizesTable(const VeskCompFrameModelClass& frame, TVeskCanvas& canvas, int listWidth);
TFrameSummaryTable FrameAppliedLoadsTable(const VeskCompFrameModelClass& frame, const VeskSystemDataClass& settings,
                                          TVeskCanvas& canvas, int listWidth);
TFrameSummaryTable FrameJointLoadsTable(const VeskCompFrameModelClass& frame, const VeskSystemDataClass& settings,
                                        TVeskCanvas& canvas, int listWidth);
// kind 0 linear deflections, 1 nonlinear deflections, 2 linear reactions,
// 3 nonlinear reactions, 4 combination deflections, 5 combination reactions.
TFrameSummaryTable FrameResultTable(VeskCompFrameModelClass& frame, const VeskSystemDataClass& settings, int kind);
TFrameSummaryTable FrameActionsTable(const VeskCompFrameModelClass& frame, const VeskSystemDataClass& settings,
                                     bool nonlinear);

// The dispatcher's row: the summary of each frame model marked for the
// current report, each from a page of its own with its contents entry.
bool PrintCompFrameSummaries(TReportRun& run);
void RegisterCompFrameSummaryDrawer(TReportDispatchTable& table);
