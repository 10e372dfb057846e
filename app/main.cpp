// The suite: registers every library's classes, installs the widget message
// services and shows the suite window, whose first paint runs the start-up.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "BracingRegistration.h"
#include "DodeDizuDefaultModelForms.h"
#include "ExitAfterFirstPaint.h"
#include "DodeDizuLoadEditor.h"
#include "DodeDizuMemberLoadsFromFrameEditor.h"
#include "DodeDizuMain.h"
#include "ZuviVeduvMain.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuMemberDetailsViewer.h"
#include "DodeDizuScheduleViewer.h"
#include "VeskAddictSpellEdit.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskBracingMain.h"
#include "VeskCommonDataModule.h"
#include "ConnectCompMemberViewing.h"
#include "VeskCompFrameMemberSpanViewer.h"
#include "VeskCompFrameMemberViewer.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMain.h"
#include "VeskCompScheduleViewer.h"
#include "VeskConnectionRegistration.h"
#include "VeskGraphicsRegistration.h"
#include "VeskJobRoad.h"
#include "VeskLibraryServices.h"
#include "VeskLoadMain.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMemory.h"
#include "VeskMessageForm.h"
#include "VeskModelRegistration.h"
#include "VeskObject.h"
#include "VeskPrintReportsForm.h"
#include "VeskPrinters.h"
#include "VeskReportItemEditor.h"
#include "VeskReportsRegistration.h"
#include "VeskRevisionScheduleViewer.h"
#include "VeskRevisionSelector.h"
#include "VeskSettingsRegistration.h"
#include "VeskShellServices.h"
#include "VeskSingleInstance.h"
#include "VeskTreatmentScheduleViewer.h"
#include "ViviDaviDefaultModelForms.h"
#include "ViviDaviMain.h"
#include "ZoziRuvururMain.h"
#include "ViviDaviRegistration.h"
#include "ZudoVevezoDefaultModelForms.h"
#include "ZudoVevezoMain.h"
#include "ZudoVevezoRegistration.h"
#include "ZuriRuvozMain.h"
#include "ZuviVeduvFileEditorOpeners.h"
#include "ZuviVeduvPageEditorOpeners.h"
#include "ZuviVeduvRegistration.h"
// The module mark details viewers and import rows.
#include "VeskLoadMemberDetailsViewer.h"
#include "VeskLoadMemberModelsEditorForm.h"
#include "ViviDaviMemberDetailsViewer.h"
#include "ZudoVevezoMemberDetailsViewer.h"
#include "ZoziRuvururImportRow.h"
#include "ZoziRuvururMemberDetailsViewer.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "VeskCompMarkForms.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompSectionBuildUpEditor.h"
#include "VeskDraftMaterialDetailsEditor.h"
#include "VeskPlanCompMarksPanel.h"

namespace {
// The beam/column member viewer, for the windows that may not link it.
int RunCompMemberViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings,
                        VeskCompMemberClass* member) {
  TFormVeskCompMemberViewer viewer(owner);
  viewer.setVeskCompMember(member);
  viewer.InitialiseData(job, model, settings);
  return viewer.exec();
}

void RegisterAllClasses() {
  RegisterCoreClasses();
  RegisterSettingsClasses();
  RegisterGraphicsClasses();
  RegisterMaterialsClasses();
  RegisterModelClasses();
  // Before the modules: their models take their page collections by name.
  RegisterFrontPagesClasses();
  RegisterBeamColumnClasses();
  RegisterBracingClasses();
  RegisterConnectionClasses();
  RegisterSlabClasses();
  RegisterWindClasses();
  RegisterFootingClasses();
  RegisterReportsClasses();
}

// ---- Library services ----
// The one place where the libraries' services are connected to the
// program (printers, job road, ...), after the application exists.
void InstallLibraryServices() {
  InstallVeskPrinterServices();
  RegisterPrintReportsDialog();
  RegisterPageEditorOpeners();
  RegisterFrontFileEditors();
  RegisterVeskCompWindow();
  RegisterDodeDizuWindow();
  RegisterZoziRuvururWindow();
  RegisterZuviVeduvWindow();
  RegisterVeskBracingWindows();
  RegisterZudoVevezoWindow();
  RegisterViviDaviWindow();
  RegisterVeskLoadWindow();
  SetReportScheduleConfigure(rt_CompSchedule, [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                 VeskSystemDataClass* settings) {
    RunCompScheduleViewer(owner, job, model, settings, true);
  });
  RegisterFootMemberDetailsViewer();
  // The footing load dialogs show beam/column members through the
  // beam/column windows, which the footing windows may not link.
  RegisterFootCompMemberViewer(RunCompMemberViewer);
  // The connection dialogs show beam/column members through the same viewer.
  RegisterConnectCompMemberViewer(RunCompMemberViewer);
  // The framing plan's marks panel makes its marks with the beam/column new-mark form.
  RegisterPlanCompMarkForm(PlanCompMarkForm::NewMark, [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                         VeskSystemDataClass* settings, VeskCompMemberClass* last) {
    return RunCompCreateNewMemberFormOver(owner, job, model, settings, last, mt_CompDraft);
  });
  // ... and edits their geometry, loads and materials with the beam/column forms.
  RegisterPlanCompMarkForm(PlanCompMarkForm::Geometry, [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                          VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
    return RunCompSpanGeometryEditorOver(owner, job, model, settings) ? mark : nullptr;
  });
  RegisterPlanCompMarkForm(PlanCompMarkForm::Load, [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
    return RunCompMemberLoadEditorOver(owner, job, model, settings, mark) ? mark : nullptr;
  });
  RegisterPlanCompMarkForm(PlanCompMarkForm::Material, [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                          VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
    return RunCompMemberSpanMaterialEditorOver(owner, job, model, settings, mark) ? mark : nullptr;
  });
  // The framing plan's span and flooring materials build up their sections
  // with the beam/column build-up editors.
  RegisterDraftSectionBuildUpEditor(RunCompSectionBuildUpEditorOver);
  SetFootFrameMemberSpanViewerOpener([](QWidget* owner, VeskCompFrameModelClass* frame, VeskObjectClass* job,
                                        IVeskJobModel* model, VeskSystemDataClass* settings) {
    if (!frame || frame->numberOfSelectedMemberSpans() != 1) return;
    TFormVeskCompFrameMemberSpanViewer viewer(owner);
    viewer.frameModel = frame;
    viewer.frameMemberSpan = frame->selectedMemberSpan();
    viewer.InitialiseData(job, model, settings);
    viewer.exec();
  });
  RegisterFootDefaultModelForms();
  RegisterZudoVevezoDefaultModelForms();
  RegisterWindDefaultModelForms();
  // The wind, load, slab and connection mark details viewers and the load
  // and connection import rows.
  RegisterWindMemberDetailsViewer();
  RegisterLoadMemberDetailsViewer();
  RegisterLoadImportRow();
  RegisterZudoVevezoMemberDetailsViewer();
  RegisterZoziRuvururImportRow();
  RegisterZoziRuvururMemberDetailsViewer();
  SetReportScheduleConfigure(rt_FootSchedule, [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                 VeskSystemDataClass* settings) {
    RunFootScheduleViewer(owner, job, model, settings, true);
  });
  SetReportScheduleConfigure(rt_RevisionsSchedule, [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings) {
    RunRevisionScheduleViewer(owner, job, model, settings, true);
  });
  for (const auto& row : {std::pair{rt_TimberTreatmentSchedule, 0}, std::pair{rt_SteelTreatmentSchedule, 1}}) {
    const int material = row.second;
    SetReportScheduleConfigure(row.first, [material](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                     VeskSystemDataClass* settings) {
      RunTreatmentScheduleViewer(owner, job, model, settings, material, true);
    });
  }
  SetReportRevisionSelector(RunRevisionSelector);
  VeskLibraryDialogs::InstallLibraryServices();
}
}  // namespace

int main(int argc, char* argv[]) {
  VeskTuneAllocator();
  RegisterAllClasses();

  // No Qt::AA_ShareOpenGLContexts: it makes a GL context before the first
  // window. The 3D views share their display lists through the context the
  // first view makes (VeskOpenGLWidget.cpp).
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZURIruvoz"));
  QApplication::setApplicationDisplayName(QStringLiteral("ZURIruvoz"));

  VeskSingleInstance instance(VeskSingleInstance::StandardFolder());
  if (!instance.TryToBeFirst()) return 0;

  InstallWidgetMessageServices();
  InstallLibraryServices();
  TVeskCommonDataModuleUnit dataModule;

  const VeskSuitePaths paths = VeskSuitePaths::Standard();
  SetVeskPersonalWordList(paths.SystemPath + QStringLiteral("PersonalWords.dic"));
  ActivatePendingSpellControls();

  TFormZuriRuvozMain window(paths);
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) window.startArgument = args.at(1);
  SetVeskMainWindow(&window);
  instance.onActivate = [&window] { window.BringToFront(); };

  // Start-up timing: with ZURI_EXIT_AFTER_FIRST_PAINT set the program prints
  // the moment the first screen the user acts on has painted once (the
  // start-up menu the suite window's first paint opens, or the suite window
  // when no dialog comes first) and ends (the start-up benchmark, which
  // counts to that moment: ending is no part of starting).
  if (qEnvironmentVariableIsSet("ZURI_EXIT_AFTER_FIRST_PAINT")) {
    auto* watch = new ExitAfterFirstPaint;
    watch->window = &window;
    watch->starting = [&window] { return window.Initialize; };
    watch->setParent(&window);
    app.installEventFilter(watch);
  }

  window.show();
  const int result = app.exec();
  SetVeskMainWindow(nullptr);
  RemoveWidgetMessageServices();
  return result;
}
