/*
 * Assembles the beam/column window around one replaceable input screen and a table of named
 * commands. The constructor creates the detailed screen and then the menus, and the first showing
 * may exchange that screen for the simplified one according to the stored setting. Menu handlers
 * reach the screen through p_Editor when they run, so they keep working after a switch. Commands
 * made by AddCompAction with a handler end in UpdateCompMenuItems, which recomputes enabled states
 * from the current mark, the model and the plugged-in dialogs. The results grid is shared by the
 * process, so p_ExcelViewerShown records whether this window opened it.
 */
#include "VeskCompMain.h"

#include "VeskCompExcelResultsViewer.h"
#include "VeskCompScheduleViewer.h"
#include "VeskCompMemberDetailsViewer.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QShortcut>
#include <QShowEvent>
#include <QToolBar>

#include <optional>

#include "FormVeskCompAutoSelectEditor.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "CompCombinationDialogs.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "VeskCompSectionDataEditor.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompMarkForms.h"
#include "VeskCompMemberCriticalResultsViewer.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompReactionSummary.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompMemberSupportEditor.h"
#include "VeskCompSupportDialogs.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberModelsEditor.h"
#include "VeskCompModel.h"
#include "VeskCompModelSystemDataEditor.h"
#include "VeskCompSettingsCommands.h"
#include "VeskCompSystemData.h"
#include "VeskCompSimplifiedInputEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCompFloatingMarkViewerForm.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMessageDialogs.h"
#include "VeskModuleLauncher.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "VeskJobModules.h"

namespace {
// One row drives two places: BuildCompMenus makes the menu item from it, and UpdateCompMenuItems
// enables that item by the same name. A new row therefore needs no further code unless its command
// has a condition of its own, as FrameModels and AxialSupportBasePlate have.
struct CompDialogCommand {
  // Object name of the action and its key in p_CompActions, so it must be unique among the
  // window's commands.
  const char* name;
  const char* caption;
  VeskCompDialogSet dialog;
};
// Set-menu commands that open a member dialog through the launcher table.
const CompDialogCommand kSetDialogCommands[] = {
    {"ActionEditFrameModels", "Frame models...", VeskCompDialogSet::FrameModels},
    {"ActionEditMemberRigidData", "Bearing data editor...", VeskCompDialogSet::MemberRigidData},
    {"ActionEditMemberSpanCuttingPlane", "Span end conditions editor...", VeskCompDialogSet::MemberSpanCuttingPlane},
    {"ActionEditMemberSupports", "Support editor...", VeskCompDialogSet::MemberSupports},
    {"ActionSetNaturalFrequencyFactors", "Natural frequency calculation...", VeskCompDialogSet::NaturalFrequency},
    // Also on the drawing's menu of the column's base; here for a column
    // that has no drawing yet (one that was never designed).
    {"ActionEditAxialSupportMaterial", "Axial support material...", VeskCompDialogSet::AxialSupportBasePlate},
};
}  // namespace

// The order matters: BuildCompMenus ends in UpdateCompMenuItems, which dereferences p_Editor, so a
// screen must exist first. The detailed screen is only the starting choice here; the stored
// setting is read in showEvent.
TFormVeskCompMain::TFormVeskCompMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("VESKcomp");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormVeskCompMain"));
  CreateScreen(false);
  BuildCompMenus();
}

// Derived from the type of the screen in use rather than from the setting, so it is right even
// before the setting has been applied. With no screen yet the cast of null gives false.
bool TFormVeskCompMain::simplifiedScreen() const {
  return dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(p_Editor) != nullptr;
}

// Only replaces p_Editor and wires its signals; putting the screen into the window is left to the
// caller. A caller that changes screens on a visible window must go on to embed it, as
// SwitchScreen does.
void TFormVeskCompMain::CreateScreen(bool simplified) {
  // The test of p_Editor is needed for the very first call: with no screen simplifiedScreen() is
  // false, which equals the requested false, and the function would return without creating
  // anything.
  if (p_Editor && simplifiedScreen() == simplified) return;
  // A screen that was never embedded goes now; an embedded one goes when
  // the new one takes its place.
  if (p_Editor && sbMain->widget() != p_Editor) delete p_Editor;
  if (simplified)
    p_Editor = new TFrameVeskCompSimplifiedInputEditor(this);
  else
    p_Editor = new TFrameVeskCompComplexInputEditor(this);
  // Hidden explicitly, because Qt shows a child widget together with its parent unless the child
  // was hidden beforehand.
  p_Editor->hide();
  // The window's module model, as the screen before had it.
  p_Editor->setModuleModel(moduleModel());
  // After every mark operation: the commands, Undo for the edit just
  // recorded, and Save for the job it changed.
  // The results grid follows the screen's mark: another mark, an edit of
  // it and Undo or Redo (asks in a row make one refresh).
  auto refreshResultsGrid = [this] {
    // Both tests are needed: the grid may not exist, or it may exist without having been opened by
    // this window, and then it is left alone.
    if (TFormVeskCompExcelResultsViewer* viewer = VeskCompExcelResultsViewer(); viewer && p_ExcelViewerShown)
      viewer->RefreshDataLater();
  };
  // The grid is refreshed last, after the commands and the run actions have been brought up to
  // date. The connections belong to this one screen, so each new screen gets its own set and the
  // old set ends when the old screen is deleted.
  connect(p_Editor, &TFrameVeskInputEditor::onActivateMDTime, this, [this, refreshResultsGrid] {
    UpdateCompMenuItems();
    UpdateRunActions();
    UpdateActions();
    refreshResultsGrid();
  });
  connect(p_Editor, &TFrameVeskCompInputEditor::onShowMember, this, refreshResultsGrid);
  // Queued: the screen that asks is freed by the switch.
  connect(p_Editor, &TFrameVeskCompInputEditor::onScreenChange, this, [this] { SwitchScreen(false); },
          Qt::QueuedConnection);
}

// A spontaneous show event comes from the window system, for example when a minimised window is
// restored, and is passed straight to the base. A show made by the program runs the whole start
// sequence, so a window hidden and shown again by code goes through it again.
void TFormVeskCompMain::showEvent(QShowEvent* event) {
  const bool first = !event->spontaneous();
  // The screen is chosen before the base handles the event, so the base already finds the right
  // p_Editor. If the setting asks for the detailed screen, CreateScreen returns at once and the
  // one from the constructor stays.
  if (first)
    if (VeskCompSystemDataClass* comp = GetModuleSystemData()) CreateScreen(comp->compData.ShowSimplifiedInput);
  TFormVeskMainApplicationProxy::showEvent(event);
  if (!first) return;
  RefreshInputEditor();
  // With the marks' calculation put off until the first paint, after it.
  if (!calculationOnShowingDue()) DoAfterInputEditorShown();
  UpdateCompMenuItems();
}

// Focus is saved before the old screen goes and restored once the new one is embedded. Can be
// called directly from a toolbar command, which belongs to the window, but a request coming from a
// screen itself has to arrive queued.
void TFormVeskCompMain::SwitchScreen(bool simplified) {
  SaveFocus();
  // Stored before the steps below, because DoAfterInputEditorShown reads this setting, not the
  // screen's type, to decide whether a showing counts towards the reminder.
  if (VeskCompSystemDataClass* comp = GetModuleSystemData()) comp->compData.ShowSimplifiedInput = simplified;
  CreateScreen(simplified);
  EmbedInputEditor();
  RefreshInputEditor();
  DoAfterInputEditorShown();
  DoActivateMeasureDesignTime();
  RestoreFocus();
  UpdateCompMenuItems();
}

// The caption names the screen that a press leads to, not the one in view: on the simplified
// screen it reads "Detailed screen".
void TFormVeskCompMain::RefreshInputEditor() {
  QAction* a = CompAction(QStringLiteral("ActionViewSimplifiedScreen"));
  if (!a) return;
  if (simplifiedScreen()) {
    a->setText(QStringLiteral("Detailed screen"));
    a->setToolTip(QStringLiteral("View detailed screen..."));
  } else {
    a->setText(QStringLiteral("Simplified screen"));
    a->setToolTip(QStringLiteral("View simplified screen..."));
    // Any use of the detailed screen starts the reminder count afresh, so only simplified showings
    // without a detailed one in between add up.
    if (VeskCompSystemDataClass* comp = GetModuleSystemData()) comp->compData.UsedSimplifiedCount = 1;
  }
}

// Counts showings of the simplified screen in the module settings. Starting at 1, five showings
// raise the count to 6 without a message; the sixth finds 6, shows the reminder and sets the count
// back to 1. Without system data, or with the detailed screen set, nothing is counted.
void TFormVeskCompMain::DoAfterInputEditorShown() {
  VeskCompSystemDataClass* comp = GetModuleSystemData();
  if (!comp || !comp->compData.ShowSimplifiedInput) return;
  if (comp->compData.UsedSimplifiedCount < 6) {
    ++comp->compData.UsedSimplifiedCount;
    return;
  }
  ShowMessageDialog(this, nullptr,
                    QStringLiteral("For greater efficiency when entering data, it is recommended to use the Detailed "
                                   "Screen. The advantage of this screen is that all the inputs are in front of you. "
                                   "To use this screen press \"View Detailed Screen\" button located near the top "
                                   "right of the main screen."),
                    QString());
  comp->compData.UsedSimplifiedCount = 1;
}

// Releases the grid while the window is still intact, before the base destructors run and Qt
// deletes the child widgets.
TFormVeskCompMain::~TFormVeskCompMain() { ReleaseVeskCompExcelResultsViewer(this); }

TFrameVeskInputEditor* TFormVeskCompMain::GetInputEditor() const { return p_Editor; }

TFrameVeskCompInputEditor* TFormVeskCompMain::compEditor() const { return p_Editor; }

bool TFormVeskCompMain::CanSaveModel() { return p_Editor->SetLoadHeadings(); }

bool TFormVeskCompMain::GetHasMissingData() const { return p_Editor->GetHasMissingData(); }

// Null when there is no current system data or when that data gives no beam/column part, so
// callers test the result before use. The pointer is writable although the function is const: the
// screen choice, the reminder count and the lay option are all stored through it.
VeskCompSystemDataClass* TFormVeskCompMain::GetModuleSystemData() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? s->compSystemData() : nullptr;
}

VeskApplicationSettingsClass* TFormVeskCompMain::GetApplicationSettings() const {
  VeskCompSystemDataClass* comp = GetModuleSystemData();
  return comp ? comp->applicationSettings() : nullptr;
}

// The base goes first, so the commands are judged after its own handling of the change. The grid
// is refreshed at once here, unlike the deferred refresh used for mark changes.
void TFormVeskCompMain::DoOnModelChanged() {
  TFormVeskMainApplicationProxy::DoOnModelChanged();
  UpdateCompMenuItems();
  if (TFormVeskCompExcelResultsViewer* viewer = VeskCompExcelResultsViewer(); viewer && p_ExcelViewerShown)
    viewer->RefreshData();
}

// Driven by the checked state of "Show Excel mark list...". When the user closes the grid itself,
// the close handler unchecks that command, its toggled signal calls this function with false, and
// the release happens here, so both ways of closing share one path.
void TFormVeskCompMain::ShowExcelResultsViewer(bool show) {
  if (!show) {
    // Cleared before the release, so that the refresh handlers already ignore the grid while it is
    // being taken down.
    p_ExcelViewerShown = false;
    ReleaseVeskCompExcelResultsViewer(this);
    return;
  }
  // A repeated request must stop here, since going on would connect the grid's signals a second
  // time and each choice of a mark would refresh the editor twice.
  if (p_ExcelViewerShown) return;
  TFormVeskCompExcelResultsViewer* viewer =
      OpenVeskCompExcelResultsViewer(this, p_Editor->veskJob(), p_Editor->jobModel(), p_Editor->settings());
  p_ExcelViewerShown = true;
  // A mark chosen there becomes the editor's current mark.
  connect(viewer, &TFormVeskCompExcelResultsViewer::onSelectMember, this, [this] { p_Editor->RefreshData(); });
  // Queued: the grid is released once its own close has returned.
  connect(
      viewer, &TFormVeskCompExcelResultsViewer::onFormClose, this,
      [this] {
        // setChecked emits toggled only when the state really changes, so this does nothing if the
        // command was already unchecked.
        if (QAction* a = CompAction(QStringLiteral("ActionShowExcelMarkList"))) a->setChecked(false);
      },
      Qt::QueuedConnection);
}

void TFormVeskCompMain::DoAfterSave() {
  TFormVeskMainApplicationProxy::DoAfterSave();
  p_Editor->UpdateMarkListIcons();
}

TFormVeskFloatingMarkViewer* TFormVeskCompMain::CreateFloatingMarkViewer() {
  return new TFormVeskCompFloatingMarkViewer(this);
}

void TFormVeskCompMain::DoAfterWorkingSave() {
  TFormVeskMainApplicationProxy::DoAfterWorkingSave();
  p_Editor->UpdateMarkListIcons();
}

// Creates a command owned by the window and registers it by name; inserting a name that is already
// there would replace the earlier entry, and CompAction would no longer find that action. The menu
// may be null for a command that goes on a toolbar only. An empty function leaves triggered
// unconnected, for a command that reacts to another signal.
QAction* TFormVeskCompMain::AddCompAction(QMenu* menu, const QString& name, const QString& caption,
                                          std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (execute) connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      execute();
      UpdateCompMenuItems();
    });
  if (menu) menu->addAction(action);
  p_CompActions.insert(name, action);
  return action;
}

// Gives null for a name that was never registered, which is why callers test the result.
QAction* TFormVeskCompMain::CompAction(const QString& name) const { return p_CompActions.value(name); }

QStringList TFormVeskCompMain::CommandsToCome() {
  return {QStringLiteral("ActionConvertToCompMark"),       QStringLiteral("ActionConvertToCompFrameMark"),
          QStringLiteral("ActionEditWebStiffnerDimensions"),
          QStringLiteral("ActionEditMemberRigidData"),     QStringLiteral("ActionEditMemberSpanCuttingPlane"),
          QStringLiteral("ActionEditMemberSupports"),      QStringLiteral("ActionSetNaturalFrequencyFactors")};
}

void TFormVeskCompMain::BuildCompMenus() {
  // Reads p_Editor at the moment of the call. Capturing the pointer's value instead would leave
  // the conversion commands with a deleted screen after a switch.
  auto editor = [this] { return p_Editor; };
  // The model options and the default model of the current mark are the
  // beam/column forms here.
  if (QAction* options = MenuAction(QStringLiteral("ActionEditModelSystemData"))) {
    // Removes every connection from this command to the window, so that one press does not run an
    // earlier handler as well as the one connected next.
    disconnect(options, &QAction::triggered, this, nullptr);
    connect(options, &QAction::triggered, this, [this] {
      SaveFocus();
      EditCompModelOptions();
      RestoreFocus();
      UpdateMenuItems();
    });
  }
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    disconnect(load, &QAction::triggered, this, nullptr);
    connect(load, &QAction::triggered, this, [this] {
      SaveFocus();
      if (p_Editor) p_Editor->LoadDefaultModelToCurrentMark();
      RestoreFocus();
      UpdateMenuItems();
    });
  }
  // Marks: the conversions (the mark menu itself comes from the editor).
  auto* convert = new QMenu(QStringLiteral("Convert current mark"), this);
  convert->setObjectName(QStringLiteral("menuConvertCurrentMark"));
  AddCompAction(convert, QStringLiteral("ActionConvertToCompMark"), QStringLiteral("To comp mark"),
                [editor] { editor()->ConvertCurrentMemberTo(mt_Comp); });
  AddCompAction(convert, QStringLiteral("ActionConvertToCompFrameMark"), QStringLiteral("To comp frame mark"),
                [editor] { editor()->ConvertCurrentMemberTo(mt_CompFrame); });
  AddCompAction(convert, QStringLiteral("ActionConvertToCompAncMark"), QStringLiteral("To comp ancillary mark"),
                [editor] { editor()->ConvertCurrentMemberTo(mt_CompAnc); });
  // A submenu is represented by its own action. Registering it lets UpdateCompMenuItems enable or
  // disable the whole submenu by name like any other command.
  p_CompActions.insert(QStringLiteral("ActionConvertCurrentMark"), convert->menuAction());
  // The submenu is put in when the menu is about to open, and only if it is not there already, so
  // repeated openings add neither a second separator nor a second entry.
  connect(menuMarks, &QMenu::aboutToShow, this, [this, convert] {
    if (!menuMarks->actions().contains(convert->menuAction())) {
      menuMarks->addSeparator();
      menuMarks->addMenu(convert);
    }
    UpdateCompMenuItems();
  });

  // Materials.
  menuMaterials = new QMenu(QStringLiteral("Materials"), this);
  menuMaterials->setObjectName(QStringLiteral("menuMaterials"));
  // The concrete items are hidden. A schedule item names its material
  // type (0 timber, 1 steel, 2 concrete).
  const struct {
    const char* name;
    const char* caption;
    // Empty for the treatment schedule rows, which open no library editor.
    std::optional<VeskLibraryEditorSet> editor;
    bool concrete;
    // Stays at -1 for rows that open an editor. A row has either an editor or a schedule, so just
    // one of the two assignments to run below applies.
    int schedule = -1;
  } libraries[] = {
      {"ActionTimberMaterialCost", "Timber material costs...", VeskLibraryEditorSet::TimberMaterialCost, false},
      {"ActionTimberMaterialProperties", "Timber material properties...",
       VeskLibraryEditorSet::TimberMaterialProperties, false},
      {"ActionEditTimberTreatments", "Timber treatment list...", VeskLibraryEditorSet::TimberTreatments, false},
      {"ActionViewTimberTreatmentSchedule", "Timber treatment schedule...", {}, false, 0},
      {"ActionSteelMaterialCost", "Steel material costs...", VeskLibraryEditorSet::SteelMaterialCost, false},
      {"ActionSteelMaterialProperties", "Steel material properties...", VeskLibraryEditorSet::SteelMaterialProperties,
       false},
      {"ActionEditSteelTreatments", "Steel treatment list...", VeskLibraryEditorSet::SteelTreatments, false},
      {"ActionViewSteelTreatmentSchedule", "Steel treatment schedule...", {}, false, 1},
      {"ActionSteelSupportGrades", "Steel support grades...", VeskLibraryEditorSet::SteelSupportGrades, false},
      {"ActionConcreteMaterialCost", "Concrete material costs...", VeskLibraryEditorSet::ConcreteMaterialCost, true},
      {"ActionConcreteMaterialProperties", "Concrete material properties...",
       VeskLibraryEditorSet::ConcreteMaterialProperties, true},
      {"ActionEditConcreteTreatments", "Concrete treatment list...", VeskLibraryEditorSet::ConcreteTreatments, true},
      {"ActionViewConcreteTreatmentSchedule", "Concrete treatment schedule...", {}, true, 2},
      {"ActionConcreteSupportGrades", "Concrete support grades...", VeskLibraryEditorSet::ConcreteSupportGrades, true},
  };
  for (const auto& l : libraries) {
    std::function<void()> run;
    if (l.editor) run = [this, which = *l.editor] {
      RunLibraryEditor(which, *p_Editor, this);
      // An edited library may leave names the marks use missing.
      if (which == VeskLibraryEditorSet::TimberMaterialProperties ||
          which == VeskLibraryEditorSet::SteelMaterialProperties ||
          which == VeskLibraryEditorSet::ConcreteMaterialProperties)
        p_Editor->DoOnMaterialsUpdate();
    };
    // Compared with 0 rather than tested for non-zero, because 0 is a valid type: the timber
    // schedule row has an empty editor and schedule 0, and so calls ViewTreatmentSchedule(0).
    if (l.schedule >= 0) run = [this, type = l.schedule] { p_Editor->ViewTreatmentSchedule(type); };
    QAction* a = AddCompAction(menuMaterials, QLatin1String(l.name), QLatin1String(l.caption), run);
    // Marks the item for UpdateCompMenuItems, which enables it according to whether that library
    // editor is available. Schedule rows carry no such property and are skipped there.
    if (l.editor) a->setProperty("libraryEditor", int(*l.editor));
    a->setVisible(!l.concrete);
  }
  menuMaterials->addSeparator();
  AddCompAction(menuMaterials, QStringLiteral("ActionReplaceMaterialProperties"),
                QStringLiteral("Replace material properties..."), [this] { p_Editor->UpdateMissingProperties(true); });
  AddCompAction(menuMaterials, QStringLiteral("ActionUpdateMissingProperties"),
                QStringLiteral("Update missing properties..."), [this] { p_Editor->UpdateMissingProperties(false); });
  // The bearing grids offer the sizes it edits: the screen is shown again.
  AddCompAction(menuMaterials, QStringLiteral("ActionEditWebStiffnerDimensions"),
                QStringLiteral("Web stiffener dimensions..."), [this] {
                  RunCompDialog(VeskCompDialogSet::WebStiffnerDimensions, *p_Editor, p_Editor->currentCompMember());
                  p_Editor->RefreshData();
                });
  menuBar()->insertMenu(menuView->menuAction(), menuMaterials);

  // Set: the member dialogs.
  menuCompSet = menuSet;
  menuSet->addSeparator();
  for (const CompDialogCommand& c : kSetDialogCommands) {
    const VeskCompDialogSet dialog = c.dialog;
    AddCompAction(menuSet, QLatin1String(c.name), QLatin1String(c.caption), [this, dialog] {
      // The mark is looked up when the command runs, not when the menu is built, and is kept for
      // the step after the dialog. A dialog that is not accepted changes no flag and starts no
      // calculation.
      auto* mark = p_Editor->currentCompMember();
      const bool ok = RunCompDialog(dialog, *p_Editor, mark);
      // A material chosen is checked again before the mark is designed.
      if (ok && mark && dialog == VeskCompDialogSet::AxialSupportBasePlate) mark->compData.ValidateMaterials = true;
      if (ok) p_Editor->DoOnCalculate();
    });
  }

  // Set: the module's options, colours and fonts.
  menuSet->addSeparator();
  AddCompAction(menuSet, QStringLiteral("ActionEditCompSystemData"), QStringLiteral("System options..."),
                [this] { EditCompSystemOptions(*p_Editor, this); });
  AddCompAction(menuSet, QStringLiteral("ActionSetCompUserColors"), QStringLiteral("Colors..."),
                [this] { EditCompUserColors(*p_Editor, this); });
  AddCompAction(menuSet, QStringLiteral("ActionSetCompUserFonts"), QStringLiteral("Fonts..."),
                [this] { EditCompUserFonts(*p_Editor, this); });

  // View.
  menuView->addSeparator();
  // Made without a handler because it works through toggled, which fires for a click and also when
  // the code unchecks the item after the grid has closed.
  QAction* excel =
      AddCompAction(menuView, QStringLiteral("ActionShowExcelMarkList"), QStringLiteral("Show Excel mark list..."), {});
  excel->setCheckable(true);
  connect(excel, &QAction::toggled, this, [this](bool on) { ShowExcelResultsViewer(on); });
  tbView = addToolBar(QStringLiteral("View"));
  tbView->setObjectName(QStringLiteral("tbView"));
  tbView->addAction(AddCompAction(nullptr, QStringLiteral("ActionViewSimplifiedScreen"),
                                  QStringLiteral("Simplified screen"), [this] { SwitchScreen(!simplifiedScreen()); }));
  tbView->addAction(AddCompAction(nullptr, QStringLiteral("ActionShowSchedule"), QStringLiteral("Schedule"), [this] {
    RunCompScheduleViewer(this, p_Editor->veskJob(), p_Editor->jobModel(), p_Editor->settings(), false);
  }));
  tbView->addAction(AddCompAction(nullptr, QStringLiteral("ActionShowReactionSummary"),
                                  QStringLiteral("Reaction summary"), [this] { ShowCompReactionSummary(*p_Editor); }));
  if (QAction* a = CompAction(QStringLiteral("ActionViewSimplifiedScreen")))
    a->setToolTip(QStringLiteral("View simplified screen..."));
  if (QAction* a = CompAction(QStringLiteral("ActionShowSchedule"))) a->setToolTip(QStringLiteral("View schedule"));

  // Print: the current mark.
  menuPrint->addSeparator();
  menuPrintCurrent = menuPrint->addMenu(QStringLiteral("Current member"));
  menuPrintCurrent->setObjectName(QStringLiteral("menuPrintCurrent"));
  p_CompActions.insert(QStringLiteral("ActionPrintCurrentMember"), menuPrintCurrent->menuAction());
  // Qt calls slots in the order of connection, so this runs before the UpdateCompMenuItems
  // connected to the same menu at the end of this function, and the print items are enabled by the
  // state it leaves.
  connect(menuPrintCurrent, &QMenu::aboutToShow, this, [this] { DoActivateMeasureDesignTime(); });
  const struct {
    const char* caption;
    // Becomes part of the action names: "CalcSummary" gives ActionPrintCalcSummaryToPrinter and
    // ActionPrintCalcSummaryToPDF. UpdateCompMenuItems spells those names out, so a key changed
    // only here would silently leave its items out of the enabling.
    const char* key;
    ReportTypeSet report;
  } reports[] = {
      {"Calculation summary", "CalcSummary", rt_CompCalculation},
      {"Criticial load combination", "CriticalCombination", rt_CompCriticalCalculation},
      {"All load combinations", "AllCombinations", rt_CompAllCalculation},
  };
  for (const auto& r : reports) {
    QMenu* sub = menuPrintCurrent->addMenu(QLatin1String(r.caption));
    const ReportTypeSet report = r.report;
    AddCompAction(sub, QStringLiteral("ActionPrint%1ToPrinter").arg(QLatin1String(r.key)), QStringLiteral("To Printer"),
                  [this, report] { p_Editor->PrintCurrentMark(report, true); });
    AddCompAction(sub, QStringLiteral("ActionPrint%1ToPDF").arg(QLatin1String(r.key)), QStringLiteral("To PDF"),
                  [this, report] { p_Editor->PrintCurrentMark(report, false); });
  }
  AddCompAction(menuImport, QStringLiteral("ActionImportLoadHeadings"), QStringLiteral("Load headings..."),
                [this] { p_Editor->ImportLoadHeadings(); });

  // Help: the module's topic.
  AddCompAction(menuHelp, QStringLiteral("ActionCompHelp"), QStringLiteral("VESKcomp help..."),
                [] { OpenEditorHelp(QStringLiteral("VESKcomp")); });

  // The extra features: a hidden item whose keys show the "Tilling Timber"
  // menu and the natural frequency item.
  menuTillingTimber = new QMenu(QStringLiteral("Tilling Timber"), this);
  menuTillingTimber->setObjectName(QStringLiteral("menuTillingTimber"));
  // A click flips both the setting and the item's own check mark. UpdateCompMenuItems then sets
  // the check mark from the setting, so the two cannot drift apart, and without system data the
  // mark goes back to unchecked.
  QAction* lay = AddCompAction(menuTillingTimber, QStringLiteral("ActionUseModifiedLay"),
                               QStringLiteral("Use modified lay"), [this] { SetUseModifiedLay(!UseModifiedLay()); });
  lay->setCheckable(true);
  menuBar()->insertMenu(menuHelp->menuAction(), menuTillingTimber)->setVisible(false);
  QAction* features = AddCompAction(menuHelp, QStringLiteral("ActionShowFeatures"), QStringLiteral("Show Features"),
                                    [this] { ShowFeatures(); });
  features->setVisible(false);
  // A hidden item takes no keys: the window's own shortcut stands for it.
  auto* keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F), this);
  connect(keys, &QShortcut::activated, features, &QAction::trigger);
  if (QAction* frequency = CompAction(QStringLiteral("ActionSetNaturalFrequencyFactors"))) frequency->setVisible(false);
  // States are recomputed each time one of these menus opens, so a change that reached none of the
  // other update paths is still seen before the user can choose an item. The marks menu does the
  // same in its own handler.
  for (QMenu* menu : {menuMaterials, menuSet, menuView, menuPrint, menuPrintCurrent, menuImport, menuHelp, menuModels})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCompMenuItems(); });
  UpdateCompMenuItems();
}

bool TFormVeskCompMain::UseModifiedLay() const {
  const VeskCompSystemDataClass* comp = GetModuleSystemData();
  return comp && comp->compData.UseHalfLayEqn;
}

// Only the detailed screen has the display that depends on this option, so on the simplified
// screen the cast gives null and just the setting and the check mark change.
void TFormVeskCompMain::SetUseModifiedLay(bool on) {
  if (VeskCompSystemDataClass* comp = GetModuleSystemData()) comp->compData.UseHalfLayEqn = on;
  if (auto* detailed = dynamic_cast<TFrameVeskCompComplexInputEditor*>(p_Editor)) detailed->SetShowVovevAveva(on);
  UpdateCompMenuItems();
}

// Works in one direction only: nothing here hides the features again, and repeating the call
// changes nothing further. The detailed screen is given the current option, so its display agrees
// with the check mark from the start.
void TFormVeskCompMain::ShowFeatures() {
  p_FeaturesShown = true;
  menuTillingTimber->menuAction()->setVisible(true);
  if (QAction* frequency = CompAction(QStringLiteral("ActionSetNaturalFrequencyFactors"))) frequency->setVisible(true);
  if (auto* detailed = dynamic_cast<TFrameVeskCompComplexInputEditor*>(p_Editor))
    detailed->SetShowVovevAveva(UseModifiedLay());
  UpdateCompMenuItems();
}

// Safe to call often, as it only reads state and sets actions. It needs p_Editor to exist, but
// copes with a missing mark, model or system data.
void TFormVeskCompMain::UpdateCompMenuItems() {
  auto enable = [this](const QString& name, bool on) {
    if (QAction* a = CompAction(name)) a->setEnabled(on);
  };
  const VeskSystemDataClass* s = GetCurrentSystemData();
  VeskCompMemberClass* mark = p_Editor->currentCompMember();
  // With no current mark the kind is -1, so the comparisons with member types below are meant to
  // fail.
  const int kind = mark ? int(mark->memberType()) : -1;
  const bool edit = p_Editor->CanEditMember();
  const bool calculated = mark && mark->calculated();
  // Only a starting state: the names in this list are set again further down, so this loop has to
  // stay ahead of those steps or it would disable commands that had just been enabled.
  for (const QString& name : CommandsToCome()) enable(name, false);
  enable(QStringLiteral("ActionShowExcelMarkList"), moduleModel() != nullptr);
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel")))
    load->setEnabled(edit && mark && p_Editor->hasMemberModelEditor() && !(s && s->openInViewMode()));
  const VeskCompModelClass* model = p_Editor->compModel();
  // Updating needs data that is actually missing, while replacing needs only at least one mark in
  // the model.
  enable(QStringLiteral("ActionUpdateMissingProperties"), model && model->hasMissingData());
  enable(QStringLiteral("ActionReplaceMaterialProperties"), model && model->numberOfMembers() > 0);
  // Needs a current mark and a plugged-in dialog. Frame models are also refused on the simplified
  // screen, and the axial support material is refused for a mark that cannot have a base plate.
  for (const CompDialogCommand& c : kSetDialogCommands)
    enable(QLatin1String(c.name),
           mark && HasCompDialog(c.dialog) &&
               !(c.dialog == VeskCompDialogSet::FrameModels && (kind < 0 || simplifiedScreen())) &&
               !(c.dialog == VeskCompDialogSet::AxialSupportBasePlate && !mark->canApplyBasePlate()));
  enable(QStringLiteral("ActionEditWebStiffnerDimensions"),
         model && model->commonDataCollection() && HasCompDialog(VeskCompDialogSet::WebStiffnerDimensions));
  // The switch is offered for these four kinds only, so on a frame mark (mt_CompFrame) the command
  // is disabled.
  enable(QStringLiteral("ActionViewSimplifiedScreen"),
         kind == mt_Comp || kind == mt_CompAltSize || kind == mt_CompAltGeo || kind == mt_CompAnc);
  enable(QStringLiteral("ActionConvertCurrentMark"), edit && mark->canConvert());
  enable(QStringLiteral("ActionConvertToCompFrameMark"),
         edit && mark->canConvert() && kind == mt_Comp && HasCompDialog(VeskCompDialogSet::FrameModelEditor));
  enable(QStringLiteral("ActionConvertToCompMark"), edit && mark->canConvert() && kind == mt_CompFrame);
  // An alternative mark qualifies even when canConvert() is false; other marks need canConvert()
  // and one of the three listed kinds.
  enable(QStringLiteral("ActionConvertToCompAncMark"),
         edit && ((mark->canConvert() && (kind == mt_Comp || kind == mt_CompFrame || kind == mt_CompDraft)) ||
                  mark->isAlternative()));
  // Tests that the property exists, not its value, because an enumerator equal to 0 is still a
  // valid editor.
  for (QAction* a : p_CompActions)
    if (a->property("libraryEditor").isValid())
      a->setEnabled(HasLibraryEditor(VeskLibraryEditorSet(a->property("libraryEditor").toInt())));
  for (const char* name : {"ActionEditCompSystemData", "ActionSetCompUserColors", "ActionSetCompUserFonts"})
    enable(QLatin1String(name), s != nullptr);
  const bool pdf = s && s->canPrintToPDFPrinter();
  enable(QStringLiteral("ActionCompHelp"), QFileInfo::exists(ProgramPath + QStringLiteral("RODEzavid.odu")));
  if (QAction* lay = CompAction(QStringLiteral("ActionUseModifiedLay"))) lay->setChecked(UseModifiedLay());
  // A mark analysed for loads only offers just the calculation summary: with such a mark
  // calculated and PDF printing available, both summary items are enabled and the other four are
  // disabled.
  const bool critical = calculated && !mark->analyseLoadsOnly();
  enable(QStringLiteral("ActionPrintCurrentMember"), calculated);
  enable(QStringLiteral("ActionPrintCalcSummaryToPrinter"), calculated);
  enable(QStringLiteral("ActionPrintCalcSummaryToPDF"), calculated && pdf);
  enable(QStringLiteral("ActionPrintCriticalCombinationToPrinter"), critical);
  enable(QStringLiteral("ActionPrintCriticalCombinationToPDF"), critical && pdf);
  enable(QStringLiteral("ActionPrintAllCombinationsToPrinter"), critical);
  enable(QStringLiteral("ActionPrintAllCombinationsToPDF"), critical && pdf);
}

// Returns Rejected without opening anything when there is no screen or no system data. The editor
// is refreshed only after an accepted dialog.
int TFormVeskCompMain::EditCompModelOptions() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!p_Editor || !s) return QDialog::Rejected;
  const bool dimmed = ShowDimmer();
  // The shared routine is handed a function that builds the dialog, so the beam/column form,
  // already filled with the job, the model and the system data, is used with the owner that
  // routine chooses.
  const bool ok = EditModelSystemData(*p_Editor, this, [this, s](QWidget* owner) {
    auto dialog = std::make_unique<TFormVeskCompModelSystemDataEditor>(owner);
    dialog->InitialiseData(veskJob, veskModel(), s);
    return std::unique_ptr<QDialog>(std::move(dialog));
  });
  // Released only if ShowDimmer() returned true for this call, and before the refresh, so the
  // editor is redrawn without the dimmer.
  if (dimmed) ReleaseDimmer();
  if (ok) p_Editor->RefreshData();
  return ok ? QDialog::Accepted : QDialog::Rejected;
}

// Has to run before a window is launched: commands such as those in kSetDialogCommands are enabled
// only if HasCompDialog finds their dialog. The window itself is registered as a function, so each
// launch builds a new one.
void RegisterVeskCompWindow() {
  RegisterCompDefaultModelForms();
  RegisterCompFrameModelEditor();
  RegisterCompMarkForms();
  RegisterCompCriticalResultsViewer();
  RegisterCompMemberDrawingEditor();
  RegisterCompMemberRestraintEditor();
  RegisterCompSpanGeometryDialog();
  RegisterCompMemberSupportEditor();
  RegisterCompSupportDialogs();
  RegisterCompCombinationDialogs();
  RegisterCompLoadDialogs();
  RegisterCompSpanMaterialDialog();
  RegisterCompSectionDataDialogs();
  RegisterCompAutoSelectDialogs();
  RegisterCompScheduleDialogs();
  RegisterCompMemberDetailsViewer();
  RegisterModuleWindow(QStringLiteral("VESKcomp"), [] { return std::make_unique<TFormVeskCompMain>(); });
}
