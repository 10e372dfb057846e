#pragma once
// The wind calculation report: per wind mark the mark line, the wind load
// parameters, the structure geometry with the plan and the direction
// diagram, then for enclosed buildings and free roofs one block per wind
// direction (its elevation, calculated parameters and pressure table), and
// for canopies and free walls one page of parameters and pressures. The
// building and bay views also serve the wind window's previews.
#include <functional>

#include "VeskGeometryTypes.h"
#include "VeskReportDispatcher.h"
#include "ViviDaviConstants.h"

class TVeskCanvas;
class ViviDaviBayClass;
class ViviDaviMemberClass;
class ViviDaviModelClass;
class VeskSystemDataClass;
struct ViviDaviSelectRec;

// Every printed mark of the model, or the one mark; each page is started
// through the run's page start.
void PrintWindCalculations(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only);

// The marks a wind report prints (the one mark, else every mark whose print
// flag is set and that `prints` accepts), each calculated, on a page of its
// own of the page type started through the run, drawn into the page's area
// in the report font (black when a printer prints without colour).
using TWindPageDrawer = std::function<void(TVeskCanvas& canvas, TVeskCanvas& measure, ViviDaviMemberClass& mark,
                                           const TVeskRect& area)>;
void PrintWindMarkPages(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only,
                        const TWindPageDrawer& draw, ReportTypeSet pageType = rt_WindCalculation,
                        const std::function<bool(ViviDaviMemberClass&)>& prints = {});
// The bay report's page of one mark: its heading, "Wind bay : " and the
// bay's name, and the bay's view in a square below.
void PrintWindBayPage(TVeskCanvas& canvas, TVeskCanvas& measure, VeskSystemDataClass& settings,
                      ViviDaviMemberClass& member, const TVeskRect& area, const ViviDaviSelectRec& select,
                      ViviDaviBayClass* bay, TVeskRect& reached);

// One mark's report from the top of the area; reached is where it ended.
// With a run (printing), the directions of enclosed buildings and free
// roofs start their own pages as they need; without one they follow on.
void PrintWindBuildingReport(TVeskCanvas& canvas, TVeskCanvas& measure, const VeskSystemDataClass& settings,
                             ViviDaviMemberClass& member, const TVeskRect& area, TVeskRect& reached,
                             TReportRun* run = nullptr);

// The plan (plan set) or the elevation for the wind on the wall, fitted
// into the rectangle of the canvas.
void PrintWindBuildingView(TVeskCanvas& canvas, const TVeskRect& rect, bool plan, WallTypeSet wall,
                           VeskSystemDataClass& settings, ViviDaviMemberClass& member);
// The end or side elevation (select.DrawSideView) of one bay.
void PrintWindBayView(TVeskCanvas& canvas, const TVeskRect& rect, const ViviDaviSelectRec& select,
                      ViviDaviBayClass* bay, VeskSystemDataClass& settings, ViviDaviMemberClass& member);
// The arrow towards north by the terrain's wall orientation.
void DrawWindDirectionDiagram(TVeskCanvas& canvas, const TVeskRect& rect, const VeskSystemDataClass& settings,
                              const ViviDaviMemberClass& member);

void RegisterWindReportDrawers(TReportDispatchTable& table = ReportDispatchTable());
