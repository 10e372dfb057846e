/*
 * Fills the class registry and the report dispatch table in one call. The graphics and job model
 * classes go in first, then the four classes of the report summary, then the modules, a module's
 * classes ahead of the drawers that print them. Calls after the first return at once.
 */
#include "VeskReportsRegistration.h"

#include "BracingRegistration.h"
#include "BracingReportDrawers.h"
#include "BracingReportModel.h"
#include "CompReportDrawers.h"
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "DidudiReportDrawers.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuReportPages.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskConnectionRegistration.h"
#include "VeskGraphicsRegistration.h"
#include "VeskLoadRegistration.h"
#include "VeskLoadingSummary.h"
#include "VeskModelRegistration.h"
#include "VeskReportSummary.h"
#include "ViviDaviRegistration.h"
#include "ViviDaviReportPages.h"
#include "PrintCompFrameSummary.h"
#include "PrintCompSchedule.h"
#include "PrintFootSchedule.h"
#include "PrintRevisionSchedule.h"
#include "PrintTreatmentSchedule.h"
#include "ZudoVevezoRegistration.h"
#include "ZuviVeduvFormReportDrawers.h"

void RegisterReportsClasses() {
  // The flag goes up before the work starts, so a call that comes back here from one of the
  // functions below returns instead of running the list again.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGraphicsClasses();
  // The report summary is a child of the job model.
  RegisterModelClasses();
  VeskObjectClass::RegisterClass(VeskReportSummaryClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReportSummaryGroupClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReportApplicationSummaryClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReportSummaryItemClass::StaticClassInfo());
  // The module drawers plug into the dispatcher once its classes are known.
  RegisterBeamColumnClasses();
  RegisterCompReportDrawers();
  RegisterCompScheduleDrawer(ReportDispatchTable());
  RegisterCompFrameSummaryDrawer(ReportDispatchTable());
  RegisterSlabClasses();
  RegisterDidudiReportDrawers();
  RegisterFootingClasses();
  RegisterFootReportDrawers();
  RegisterFootScheduleDrawer(ReportDispatchTable());
  RegisterLoadClasses();
  RegisterLoadReportDrawers();
  RegisterWindClasses();
  RegisterWindReportDrawers();
  RegisterConnectionClasses();
  RegisterConnectReportDrawers(ReportDispatchTable(), ConnectReportModelViews);
  RegisterBracingClasses();
  // BracingReportModelViews is kept inside the drawers and called on each print, so the views are
  // fetched then and not at registration.
  RegisterBracingReportDrawers(ReportDispatchTable(), BracingReportModelViews);
  RegisterRevisionScheduleDrawer(ReportDispatchTable());
  RegisterTreatmentScheduleDrawers(ReportDispatchTable());
  RegisterFrontReportDrawers(ReportDispatchTable());
}
