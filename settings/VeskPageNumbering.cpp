#include "VeskPageNumbering.h"

#include "VeskReportSelection.h"

VeskPageModule PageModuleOfReportType(ReportTypeSet type) {
  switch (type) {
    case rt_WindCalculation:
    case rt_WindBayReport:
      return VeskPageModule::Wind;
    case rt_LoadCalculation:
      return VeskPageModule::Load;
    case rt_CompSchedule:
    case rt_CompFrameSummary:
    case rt_CompCalculation:
    case rt_CompCriticalCalculation:
    case rt_CompAllCalculation:
    case rt_CompReactions:
      return VeskPageModule::Comp;
    case rt_BracingFloorLayout:
    case rt_BracingDetails:
    case rt_BracingPlaneLayout:
    case rt_BracingStudDetails:
      return VeskPageModule::Bracing;
    case rt_DidudiCalculation:
      return VeskPageModule::Didudi;
    case rt_FootSchedule:
    case rt_FootCalculation:
    case rt_FootCriticalCalculation:
    case rt_FootAllCalculation:
      return VeskPageModule::Foot;
    case rt_ConnectCalculation:
      return VeskPageModule::Connect;
    case rt_STDStandard:
    case rt_STDExtra:
    case rt_AppendixList:
      return VeskPageModule::Front;
    default:
      return VeskPageModule::None;
  }
}

namespace VeskPageNumbering {

namespace {
IVeskModulePageCounters* ModuleOf(IVeskPrintingCounters& settings, ReportTypeSet type) {
  const VeskPageModule module = PageModuleOfReportType(type);
  return module == VeskPageModule::None ? nullptr : settings.ModulePageCounters(module);
}

IVeskModulePageCounters* ModuleOfCurrentReport(IVeskPrintingCounters& settings) {
  return ModuleOf(settings, settings.currentReportType());
}
}  // namespace

void ResetPrintingCounters(IVeskPrintingCounters& settings) {
  settings.setCurrentPageNumber(settings.startPageNumber() - 1);
  settings.setTotalPageCount(0);
  static constexpr VeskPageModule modules[] = {
      VeskPageModule::Front,   VeskPageModule::Foot, VeskPageModule::Bracing,
      VeskPageModule::Didudi,  VeskPageModule::Connect, VeskPageModule::Wind,
      VeskPageModule::Load,    VeskPageModule::Comp};
  for (VeskPageModule m : modules) {
    IVeskModulePageCounters* counters = settings.ModulePageCounters(m);
    if (!counters) continue;
    counters->setCurrentPageNumber(settings.resetPageNumber() ? counters->startPageNumber() - 1 : 0);
    counters->setTotalPageCount(0);
  }
}

void UpdatePrintingCounters(IVeskPrintingCounters& settings) {
  settings.setCurrentPageNumber(settings.currentPageNumber() + 1);
  settings.setTotalPageCount(settings.totalPageCount() + 1);
  if (IVeskModulePageCounters* counters = ModuleOfCurrentReport(settings))
    counters->UpdatePrintingCounters();
}

void UpdateCurrentPageNumber(IVeskPrintingCounters& settings) {
  settings.setCurrentPageNumber(settings.currentPageNumber() + 1);
}

std::int32_t PageNumber(IVeskPrintingCounters& settings) {
  if (!settings.printingJobSummary() || !settings.resetPageNumber()) return settings.currentPageNumber();
  const IVeskModulePageCounters* counters = ModuleOfCurrentReport(settings);
  return counters ? counters->currentPageNumber() : 0;
}

QString PageString(IVeskPrintingCounters& settings) {
  if (!settings.printingJobSummary()) return QString::number(settings.currentPageNumber());
  if (settings.resetPageNumber()) {
    const IVeskModulePageCounters* counters = ModuleOfCurrentReport(settings);
    return counters ? counters->pageString() : QString();
  }
  return settings.beforePageNumber() + QString::number(settings.currentPageNumber()) +
         settings.afterPageNumber();
}

QString FindBeforePageNumber(IVeskPrintingCounters& settings, ReportTypeSet type) {
  if (!settings.resetPageNumber()) return settings.beforePageNumber();
  const IVeskModulePageCounters* counters = ModuleOf(settings, type);
  return counters ? counters->beforePageNumber() : QString();
}

std::int32_t FindStartPageNumber(IVeskPrintingCounters& settings, ReportTypeSet type) {
  if (!settings.resetPageNumber()) return settings.startPageNumber();
  const IVeskModulePageCounters* counters = ModuleOf(settings, type);
  return counters ? counters->startPageNumber() : 0;
}

std::int32_t ActualTotalPageCount(const IVeskPrintingCounters& settings) {
  return settings.useUserPageCount() ? settings.userPageCount() : settings.totalPageCount();
}

bool HasToPrintReportContents(const VeskReportSelectClass& reportSelect) {
  return reportSelect.ReportItemSelected(rt_ReportContents);
}

}  // namespace VeskPageNumbering
