// The suite window's commands: the eleven buttons and their layouts, the
// job road's dialogs, the parties' libraries, users, backups and restores.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "VeskClientCollection.h"
#include "MAPIMail.h"
#include "VeskAboutViewer.h"
#include "VeskClientDetailsEditor.h"
#include "VeskExceptions.h"
#include "VeskFileEditorLaunchers.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobDetailsEditor.h"
#include "VeskImportClientData.h"
#include "VeskJobFiles.h"
#include "VeskJobModules.h"
#include "VeskModuleLauncher.h"
#include "VeskModulePrinting.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModelSystemDataEditor.h"
#include "VeskProjectTypeEditor.h"
#include "VeskSelectUserEditor.h"
#include "VeskSpellSettings.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskUserListEditor.h"
#include "VeskWindowState.h"
#include "ZuriRuvozSystemDataEditor.h"
#include "VeskModulePrinting.h"
#include "ZuriRuvozMain.h"

#include <string_view>

namespace {
// One row of the button table: the caption with its menu mnemonic, the object name of its action,
// and the place of its window in the job's module table. The & is stripped for the button's face
// and kept for the menu entry.
struct SuiteButtonInfo {
  const char* caption;
  const char* action;
  // The module's window in the job's module table; none for the last two.
  VeskJobModuleSet module;
  int window;
};
// Marks the rows for job details and print, which open no module. Their module field is a filler:
// SuiteButtonModule returns before reading it, and has to, because -1 turned into an array index
// would be a huge number.
constexpr int kNoModuleWindow = -1;
// Layout order.
const SuiteButtonInfo kSuiteButtons[] = {
    {"VESK&Draft", "ActionRunVeskDraft", jm_Bracing, 1},   {"VESK&Wind", "ActionRunViviDavi", jm_Wind, 0},
    {"VESK&Load", "ActionRunVeskLoad", jm_Load, 0},        {"VESK&Comp", "ActionRunVeskComp", jm_Comp, 0},
    {"VESK&Foot", "ActionRunDodeDizu", jm_Foot, 0},        {"VESK&Bracing", "ActionRunVeskBracing", jm_Bracing, 0},
    {"VESKBonde&k", "ActionRunZudoVevezo", jm_Didudi, 0},  {"VESKC&onnect", "ActionRunZoziRuvurur", jm_Connect, 0},
    {"VESKF&ront", "ActionRunZuviVeduv", jm_Front, 0},     {"&Job Details", "ActionRunJobDetails", jm_Front, kNoModuleWindow},
    {"&Print", "ActionRunPrint", jm_Front, kNoModuleWindow},
};

// Gives the name of the module's window, the key that RunModule and HasModuleWindow take. An empty
// string means a row without a window, and callers test for that.
QString SuiteButtonModule(const SuiteButtonInfo& button) {
  if (button.window == kNoModuleWindow) return QString();
  return QString::fromLatin1(JobModuleInfo(button.module).windows[size_t(button.window)].name);
}

// What the button's module or command does, beside its name.
QString SuiteButtonPurpose(int i) {
  // Going through string_view compares the text; == on two char pointers would compare addresses.
  // These two rows have no module name to look up, so their text is written here.
  if (std::string_view(kSuiteButtons[i].action) == "ActionRunJobDetails")
    return QStringLiteral("The job's title, reference, client and the other parties to it");
  if (std::string_view(kSuiteButtons[i].action) == "ActionRunPrint")
    return QStringLiteral("The job's report: every module's calculations, schedules and front pages");
  const VeskModuleApplicationRow row = FindModuleApplication(SuiteButtonModule(kSuiteButtons[i]));
  // A missing window entry or a missing purpose text gives an empty string instead of reading
  // through a null pointer.
  return row.window && row.window->purpose ? QLatin1String(row.window->purpose) : QString();
}

// The files a backup or restore left out, one a line with why; a name
// below Folder is shown in it.
QString LeftOutFilesText(const QList<VeskReadFileLeftOut>& leftOut, const QString& folder) {
  QStringList lines;
  // Each line is a path, a colon and the reason. With an empty folder the name stands as it was
  // given, which BackupProject uses; RestoreProject passes the job's folder so that the user sees
  // the full place.
  for (const VeskReadFileLeftOut& file : leftOut)
    lines << QDir::toNativeSeparators(folder.isEmpty() ? file.file : JobFilePath(folder, file.file)) +
                 QStringLiteral(": ") + file.why;
  return lines.join(QStringLiteral("\r\n"));
}
}  // namespace

// Works out positions and touches no widget. The result has one point for each entry of sizes, in
// the same order; the default case returns custom unchanged, so custom has to hold as many points
// as there are buttons. The wrapping supposes buttons of one size, as BuildSuiteCommands gives
// them, because a new row or column is offset by the size of the button being placed.
QList<QPoint> ArrangeButtonPositions(int alignment, int width, int height, const QList<QSize>& sizes,
                                     const QList<QPoint>& custom) {
  QList<QPoint> at;
  int x = 0, y = 0, w = width, h = height;
  switch (alignment) {
    case ba_Top:
      for (const QSize& s : sizes) {
        // Starts a new row when the button would reach or pass the right edge. At width 400 with
        // buttons 120 wide, x runs 0, 120, 240; the fourth button finds 360 >= 280 and goes to x
        // 0, one row down.
        if (x >= w - s.width()) {
          y += s.height();
          x = 0;
        }
        at << QPoint(x, y);
        x += s.width();
      }
      break;
    case ba_Bottom:
      for (const QSize& s : sizes) {
        if (x >= w - s.width()) {
          // Rows stack upwards: h is the lower edge of the current row and shrinks by one button
          // height at each wrap. With height 600 and buttons 72 high, the first row sits at y 528
          // and the second at 456.
          h -= s.height();
          x = 0;
        }
        at << QPoint(x, h - s.height());
        x += s.width();
      }
      break;
    case ba_Left:
      for (const QSize& s : sizes) {
        // The same walk turned by a quarter: the buttons run down and the next column starts one
        // width to the right. At height 300 with buttons 72 high, y runs 0, 72, 144, 216; the
        // fifth button finds 288 >= 228 and opens a new column.
        if (y >= h - s.height()) {
          y = 0;
          x += s.width();
        }
        at << QPoint(x, y);
        y += s.height();
      }
      break;
    case ba_Right:
      for (const QSize& s : sizes) {
        if (y >= h - s.height()) {
          y = 0;
          // Columns grow leftwards, with w as the right edge of the current one. At width 1000
          // with buttons 120 wide, the first column is at x 880 and the second at 760.
          w -= s.width();
        }
        at << QPoint(w - s.width(), y);
        y += s.height();
      }
      break;
    case ba_Center: {
      // first() may not be called on an empty list, so no buttons means no positions.
      if (sizes.isEmpty()) break;
      const int c = int(sizes.size());
      // Three buttons to a column, rounded up: eleven buttons give 3 full columns and a remainder
      // of 2, so 4 columns.
      const int columns = c / 3 + (c % 3 != 0 ? 1 : 0);
      const int bw = sizes.first().width(), bh = sizes.first().height();
      // Centres the block with gaps of 10 between the buttons; the + 10 takes back the gap after
      // the last column. Four columns of 120 in a width of 1000 give (1000 - 480 - 40 + 10) / 2 =
      // 245, and three rows of 72 in a height of 600 give a top of (600 - 216 - 20) / 2 = 182.
      int left = (width - columns * bw - columns * 10 + 10) / 2;
      int top = (height - 3 * bh - 20) / 2;
      for (int i = 0; i < c; ++i) {
        at << QPoint(left, top);
        // After every third button the next column starts at the top again. With the numbers
        // above, the points are (245, 182), (245, 264), (245, 346) and then (375, 182).
        if ((i + 1) % 3 == 0) {
          top = (height - 3 * sizes[i].height() - 20) / 2;
          left += sizes[i].width() + 10;
        } else {
          top += sizes[i].height() + 10;
        }
      }
      break;
    }
    default:
      at = custom;
  }
  return at;
}

bool IsSameFolder(const QString& folder, const QStringList& others) {
  // cleanPath drops a trailing separator and dot parts, so "/Data/Db/" and "/data/db" count as one
  // folder. An empty entry in others matches nothing. A folder below one of the others does not
  // match either, which lets the "database backup" folder inside the data base folder pass the
  // checks of the backup and restore commands.
  const QString a = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  for (const QString& o : others)
    if (!o.isEmpty() && a.compare(QDir::cleanPath(QFileInfo(o).absoluteFilePath()), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Called once from Build, after the eleven buttons exist. A click on a button triggers the action
// of the same command, so button and menu share one path. The handlers look up the job and the
// settings when they run, because both can be replaced while the window lives.
void TFormZuriRuvozMain::BuildSuiteCommands() {
  chooseFileToOpen = [this](const QString& folder) {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Open job"), folder,
                                        QStringLiteral("Vesk Job files (*.VJB *") + VeskJobClass::Extension() + QLatin1Char(')'));
  };
  chooseFileToSave = [this](const QString& folder, const QString& name) {
    // The proposed name is cut to its last part, so a name that carries a path still lands in the
    // given folder: folder "/jobs" with name "/old/Hall.x" starts the dialog at "/jobs/Hall.x".
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save job as"), QDir(folder).filePath(QFileInfo(name).fileName()),
                                        QStringLiteral("Vesk Job files (*") + VeskJobClass::Extension() + QLatin1Char(')'));
  };
  chooseFolder = [this](const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(this, caption, folder);
  };
  for (int i = 0; i < Buttons.size(); ++i) {
    QPushButton* b = Buttons[i];
    b->setText(QString::fromLatin1(kSuiteButtons[i].caption).remove(u'&'));
    b->setFixedSize(120, 72);
    const QString module = SuiteButtonModule(kSuiteButtons[i]);
    // Job details and print get their actions after the loop. moduleActions therefore holds module
    // actions alone, each with its window name as data, and EnableModules relies on that when it
    // reads the data back.
    if (module.isEmpty()) continue;
    auto* action = new QAction(QString::fromLatin1(kSuiteButtons[i].caption) + QStringLiteral("..."), this);
    action->setObjectName(QLatin1String(kSuiteButtons[i].action));
    action->setData(module);
    action->setStatusTip(SuiteButtonPurpose(i));
    moduleActions << action;
    connect(b, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::triggered, this, [this, module] { RunModule(*this, module); });
  }
  ActionRunJobDetails = new QAction(QStringLiteral("&Job Details"), this);
  ActionRunPrint = new QAction(QStringLiteral("&Print..."), this);
  ActionRunPrint->setStatusTip(QStringLiteral("Opens VESKprint to allow preparation of the final report."));
  connect(Buttons[9], &QPushButton::clicked, ActionRunJobDetails, &QAction::trigger);
  connect(Buttons[10], &QPushButton::clicked, ActionRunPrint, &QAction::trigger);
  connect(ActionRunJobDetails, &QAction::triggered, this, [this] { RunJobDetails(); });
  connect(ActionRunPrint, &QAction::triggered, this, [this] {
    // A trigger that comes while a button drag is marked clears the mark and prints nothing.
    // RunJobDetails starts the same way.
    if (ButtonDragged) {
      ButtonDragged = false;
      return;
    }
    // The window has no road of its own when one was passed to its constructor; the commands that
    // work through p_OwnRoad then do nothing.
    if (!p_OwnRoad || !p_OwnRoad->HasJob()) return;
    ShowDimmer();
    const TReportPrintOutcome outcome = PrintWholeJob(this, *p_OwnRoad);
    FreeStatusProgress();
    ReleaseDimmer();
    // What the print did stays in the status bar once its window is shut.
    if (outcome.printed) StatusBar1->showMessage(PrintOutcomeSummary(outcome));
  });
  connect(ActionEditJobDetails, &QAction::triggered, this, [this] { RunJobDetails(); });
  connect(ActionSaveAs, &QAction::triggered, this, [this] {
    if (!p_OwnRoad || !CanSaveModel()) return;
    SaveFocus();
    // Both save commands go through SaveJobAsTemplate: false asks for an ordinary job file, true
    // in the next handler for a template. There the template timer is started only when the save
    // went through.
    p_OwnRoad->SaveJobAsTemplate(false);
    RunTemplateTimer(false);
    RestoreFocus();
    RefreshRecentFilesMenu();
    RefreshStatusBars();
    UpdateActions();
  });
  ActionSaveAsTemplate = new QAction(QStringLiteral("Save As Template..."), this);
  connect(ActionSaveAsTemplate, &QAction::triggered, this, [this] {
    if (!p_OwnRoad || !CanSaveModel()) return;
    SaveFocus();
    if (p_OwnRoad->SaveJobAsTemplate(true)) RunTemplateTimer(true);
    RestoreFocus();
    RefreshRecentFilesMenu();
  });
  // insertAction and insertMenu put each item in front of the separator, so the File menu shows
  // them in the order of the calls: template, import, print, rescue file, last backup.
  menuFile->insertAction(exitSeparator, ActionSaveAsTemplate);
  auto* restoreRescue = new QAction(QStringLiteral("Restore Project from rescue file"), this);
  auto* restoreBackup = new QAction(QStringLiteral("Restore Project from last backup"), this);
  connect(restoreRescue, &QAction::triggered, this, [this] { RestoreFromBackup(true); });
  connect(restoreBackup, &QAction::triggered, this, [this] { RestoreFromBackup(false); });
  ActionImport = new QMenu(QStringLiteral("Import..."), this);
  ActionImportClients = ActionImport->addAction(QStringLiteral("Clients..."));
  connect(ActionImportClients, &QAction::triggered, this, [this] { ImportClients(); });
  menuFile->insertMenu(exitSeparator, ActionImport);
  menuFile->insertAction(exitSeparator, ActionRunPrint);
  menuFile->insertAction(exitSeparator, restoreRescue);
  menuFile->insertAction(exitSeparator, restoreBackup);

  // The picture never asks for more room than the window gives.
  background->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  menuRun = new QMenu(QStringLiteral("&Run"), this);
  menuBar()->insertMenu(menuHelp->menuAction(), menuRun);
  menuRun->addActions(moduleActions);
  menuRun->addAction(ActionRunPrint);
  menuRun->addSeparator();
  const struct {
    const char* caption;
    VeskFileEditorKind kind;
  } fileEditors[] = {{"Spreadsheet editor...", VeskFileEditorKind::Spreadsheet},
                     {"PDF editor...", VeskFileEditorKind::PDF},
                     {"CAD editor...", VeskFileEditorKind::CAD}};
  for (const auto& e : fileEditors) {
    // Copied because the table is a local array that is gone by the time the menu item is used;
    // the lambda keeps the value. The loops for the parties and the alignments do the same.
    const VeskFileEditorKind kind = e.kind;
    QAction* editor = menuRun->addAction(QLatin1String(e.caption));
    editor->setEnabled(HasVeskFileEditor(kind));
    connect(editor, &QAction::triggered, this, [this, kind] { RunVeskFileEditor(kind, this, GetCurrentSystemData()); });
  }
  menuBackup = new QMenu(QStringLiteral("&Backup"), this);
  menuBar()->insertMenu(menuHelp->menuAction(), menuBackup);
  connect(menuBackup->addAction(QStringLiteral("Backup ZURIruvoz data bases")), &QAction::triggered, this,
          [this] { BackupDataBases(); });
  connect(menuBackup->addAction(QStringLiteral("Backup current project ")), &QAction::triggered, this,
          [this] { BackupProject(); });
  connect(menuBackup->addAction(QStringLiteral("Restore to ZURIruvoz data bases")), &QAction::triggered, this,
          [this] { RestoreDataBases(); });
  connect(menuBackup->addAction(QStringLiteral("Restore to current project")), &QAction::triggered, this,
          [this] { RestoreProject(); });

  ActionSpellingSettings = menuSet->addAction(QStringLiteral("Spelling settings..."));
  connect(ActionSpellingSettings, &QAction::triggered, this, [this] { EditSpellingSettings(); });
  ActionModelSystemOptions = menuSet->addAction(QStringLiteral("Model system options..."));
  connect(ActionModelSystemOptions, &QAction::triggered, this, [this] { EditModelSystemOptions(); });
  const struct {
    const char* caption;
    int kind;
  } parties[] = {{"Architect data...", cdt_Architect},
                 {"Builder data...", cdt_Builder},
                 {"Building surveyor data...", cdt_BuildingSurveyor},
                 {"Client data...", cdt_Client},
                 {"Geologist data...", cdt_Geologist}};
  for (const auto& p : parties) {
    const int kind = p.kind;
    connect(menuSet->addAction(QLatin1String(p.caption)), &QAction::triggered, this, [this, kind] {
      const VeskJobClass* job = p_OwnRoad ? p_OwnRoad->job() : nullptr;
      QString name;
      if (job) {
        // kind is the index into this array, so the order has to match the numbers of the cdt_
        // constants. The name found is the one the editor starts with. Without a job it stays
        // empty, and EditClientData returns before it shows a dialog.
        const VeskClientDataClass* records[] = {job->client(), job->architect(), job->geologist(), job->builder(),
                                                job->buildingSurveyor()};
        name = records[kind]->name();
      }
      EditClientData(name, kind);
    });
  }
  connect(menuSet->addAction(QStringLiteral("Project type...")), &QAction::triggered, this, [this] {
    TFormVeskProjectTypeEditor editor(this);
    editor.InitialiseData(veskJob, veskModel(), GetCurrentSystemData());
    RunDialog(editor);
  });
  ActionSystemOptions = menuSet->addAction(QStringLiteral("System options..."));
  connect(ActionSystemOptions, &QAction::triggered, this, [this] { EditSystemOptions(); });
  ActionUsersListEditor = menuSet->addAction(QStringLiteral("Users list..."));
  connect(ActionUsersListEditor, &QAction::triggered, this, [this] { EditUsersList(); });
  connect(menuSet->addAction(QStringLiteral("Associate application with files")), &QAction::triggered, this,
          [this] { AssociateFileExtensions(); });
  ActionSwitchUser = new QAction(QStringLiteral("Switch user"), this);
  ActionSwitchUser->setObjectName(QStringLiteral("btnSwitchUser"));
  connect(ActionSwitchUser, &QAction::triggered, this, [this] { SwitchUser(); });
  tbEditFunctions->addAction(ActionSwitchUser);

  ActionSendEmail = menuHelp->addAction(QStringLiteral("Send email..."));
  connect(ActionSendEmail, &QAction::triggered, this,
          [this] { SendEnquiryMail(this, GetCurrentSystemData(), ApplicationCaption); });
  ActionSendJobEmail = menuHelp->addAction(QStringLiteral("Send current job email..."));
  connect(ActionSendJobEmail, &QAction::triggered, this, [this] { SendCurrentJobEmail(); });
  ActionAbout = menuHelp->addAction(QStringLiteral("About..."));
  connect(ActionAbout, &QAction::triggered, this, [this] {
    TFormVeskAboutViewer about(this);
    about.applicationName = ApplicationName;
    about.applicationCaption = ApplicationCaption;
    about.onAppDoClose = [this] { OnAppDoCloseProc(); };
    RunDialog(about);
  });

  popupBackground = new QMenu(this);
  const struct {
    const char* caption;
    int align;
  } aligns[] = {{"Align Top", ba_Top},       {"Align Left", ba_Left},     {"Align Bottom", ba_Bottom},
                {"Align Right", ba_Right},   {"Align Center", ba_Center}, {"Align Custom", ba_Custom}};
  for (const auto& a : aligns) {
    QAction* item = popupBackground->addAction(QLatin1String(a.caption));
    item->setCheckable(true);
    // ArrangeButtons compares this number with the current alignment to set the tick.
    item->setData(a.align);
    const int align = a.align;
    connect(item, &QAction::triggered, this, [this, align] { AlignButtons(align); });
    alignActions << item;
  }
  popupBackground->addSeparator();
  ActionShowBackgroundImage = popupBackground->addAction(QStringLiteral("Show Background Image"));
  ActionShowButtons = popupBackground->addAction(QStringLiteral("Show Buttons"));
  connect(ActionShowBackgroundImage, &QAction::triggered, this, [this] {
    ToggleViewOption(ActionShowBackgroundImage, true);
    // The label stays visible even when the picture is turned off, because the buttons are its
    // children and would vanish with it. LoadBackgroundImage empties the label instead.
    background->setVisible(true);
    LoadBackgroundImage();
  });
  connect(ActionShowButtons, &QAction::triggered, this, [this] {
    ToggleViewOption(ActionShowButtons, true);
    // Custom places are stored before ArrangeButtons reads them back; in the other order, buttons
    // that were just dragged would jump to their older stored places.
    StoreButtonPositions();
    ArrangeButtons(currentAlignType);
  });
  popupBackground->addSeparator();
  connect(popupBackground->addAction(QStringLiteral("Select background image")), &QAction::triggered, this, [this] {
    VeskSystemDataClass* s = GetCurrentSystemData();
    if (!s) return;
    // The dialog opens at the present picture while that file exists, otherwise in the program's
    // folder. The filter offers raster formats because LoadBackgroundImage reads no others.
    const QString start = QFileInfo::exists(s->mainFormBMP()) ? s->mainFormBMP() : ProgramPath;
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Select background image"), start,
                                                        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (chosen.isEmpty()) return;
    s->setMainFormBMP(chosen);
    LoadBackgroundImage();
  });
  connect(popupBackground->addAction(QStringLiteral("Clear background image")), &QAction::triggered, this, [this] {
    // With no chosen picture LoadBackgroundImage falls back to the logo, unless the open job has a
    // photo, which comes first in any case.
    if (VeskSystemDataClass* s = GetCurrentSystemData()) s->setMainFormBMP(QString());
    LoadBackgroundImage();
  });
  background->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(background, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popupBackground->popup(background->mapToGlobal(p)); });
}

// The missing module is reported before the missing job, since opening a job would not help there.
// The result is empty just when both are true, which is the condition under which EnableModules
// enables a button.
QString SuiteButtonHint(bool built, bool jobOpen) {
  if (!built) return QStringLiteral("Not available in this version");
  if (!jobOpen) return QStringLiteral("Open or create a job first");
  return QString();
}

// Both parts count. OpenNoJob keeps the window without a job after a start-up that opened none,
// until DoAfterJobOpened clears it; after that the road still has to hold a job. An opening that
// came to nothing therefore enables nothing while the road is empty.
bool TFormZuriRuvozMain::jobOpen() const { return !OpenNoJob && jobRoad && jobRoad->HasJob(); }

// Sets buttons, menus and actions from three sources: whether a job is open, which windows are
// registered, and the user collection. A repeated call with nothing changed gives the same state,
// so the commands that may change the job or its saved state call it afterwards without working
// out what changed.
void TFormZuriRuvozMain::EnableModules() {
  const bool job = jobOpen();
  ActionRunJobDetails->setEnabled(job);
  // A module without a window stays in place, disabled; so does printing
  // while no print window is registered.
  for (QAction* a : moduleActions) a->setEnabled(job && HasModuleWindow(a->data().toString()));
  const bool print = job && HasVeskPrintReportsDialog();
  ActionRunPrint->setEnabled(print);
  for (int i = 0; i < Buttons.size(); ++i) {
    const QString module = SuiteButtonModule(kSuiteButtons[i]);
    // Job details needs no module window and counts as built; print depends on its dialog being
    // registered, the others on their module's window. The empty name has to be tested first
    // because rows 9 and 10 have no module to ask about.
    const bool built = i == 9 || (i == 10 && HasVeskPrintReportsDialog()) || (!module.isEmpty() && HasModuleWindow(module));
    Buttons[i]->setEnabled(job && built);
    // Each button says what its module does; a greyed one also why.
    const QString why = SuiteButtonHint(built, job);
    const QString purpose = SuiteButtonPurpose(i);
    Buttons[i]->setToolTip(why.isEmpty() ? purpose : purpose + QStringLiteral("\n") + why);
    Buttons[i]->setStatusTip(why.isEmpty() ? purpose : why);
  }
  if (veskSystemDataCollection) {
    currentAlignType = veskSystemDataCollection->collectionData.ButtonsAlignType;
    // With false, ToggleViewOption changes no setting; it brings the two captions in line with the
    // stored flags.
    ToggleViewOption(ActionShowButtons, false);
    ToggleViewOption(ActionShowBackgroundImage, false);
    ArrangeButtons(currentAlignType);
  }
  menuJob->setEnabled(job);
  menuSet->setEnabled(job);
  menuRun->setEnabled(job);
  menuBackup->setEnabled(job);
  const VeskSystemDataCollectionClass* c = veskSystemDataCollection;
  ActionSwitchUser->setVisible(c && c->numberOfUsers() >= 2);
  UpdateActions();
  // Set after UpdateActions so that this condition is the one that holds: a job is open, its model
  // has changes, and the user's settings are not in view mode.
  ActionSave->setEnabled(job && IsModelModified() && !(GetCurrentSystemData() && GetCurrentSystemData()->openInViewMode()));
  ActionSaveAsTemplate->setEnabled(job);
  ActionEditJobDetails->setEnabled(job);
  ActionImport->setEnabled(job);
  ActionImportClients->setEnabled(job);
  ActionSystemOptions->setEnabled(GetCurrentSystemData() != nullptr);
  ActionSendJobEmail->setEnabled(job);
}

void TFormZuriRuvozMain::ArrangeButtons(int alignment) {
  // The ticks are set before the early return below, so the menu shows the alignment even while
  // the buttons are hidden.
  for (QAction* a : alignActions) a->setChecked(a->data().toInt() == alignment);
  const VeskSystemDataCollectionClass* c = veskSystemDataCollection;
  const bool job = jobOpen();
  // Without a collection, with the buttons switched off or with no job open, the buttons are
  // hidden and keep their places.
  if (!c || !c->collectionData.ShowButtons || !job) {
    for (QPushButton* b : Buttons) b->hide();
    return;
  }
  QList<QSize> sizes;
  QList<QPoint> custom;
  for (QPushButton* b : Buttons) {
    sizes << b->size();
    const VeskButtonPositionClass* p = c->FindVeskButtonPosition(b->objectName());
    // A button with no stored place stays where it is, so the custom alignment works before
    // anything was ever dragged.
    custom << (p ? QPoint(p->btnLeft(), p->btnTop()) : b->pos());
  }
  const QList<QPoint> at = ArrangeButtonPositions(alignment, sbMain->width(), sbMain->height(), sizes, custom);
  for (int i = 0; i < Buttons.size(); ++i) {
    // value gives the point (0, 0) where the list is too short, instead of reading past its end.
    Buttons[i]->move(at.value(i));
    Buttons[i]->show();
  }
}

// Does nothing unless the stored alignment is custom: places worked out by another alignment must
// not overwrite the user's own. The object name is the key, and an entry is added the first time a
// button is stored.
void TFormZuriRuvozMain::StoreButtonPositions() {
  VeskSystemDataCollectionClass* c = veskSystemDataCollection;
  if (!c || c->collectionData.ButtonsAlignType != ba_Custom) return;
  for (QPushButton* b : Buttons) {
    VeskButtonPositionClass* p = c->FindVeskButtonPosition(b->objectName());
    if (!p) p = c->CreateAndAddVeskButtonPosition();
    p->setBtnName(b->objectName());
    p->setBtnLeft(b->x());
    p->setBtnTop(b->y());
  }
}

// The stored alignment changes last, so StoreButtonPositions still sees the old one. Going from
// custom to top saves the dragged places first; going from top to custom saves nothing, and
// ArrangeButtons brings back the places stored earlier. currentAlignType is the copy that
// resizeEvent works from.
void TFormZuriRuvozMain::AlignButtons(int alignment) {
  currentAlignType = alignment;
  StoreButtonPositions();
  ArrangeButtons(alignment);
  if (veskSystemDataCollection)
    veskSystemDataCollection->collectionData.ButtonsAlignType = ButtonsAlignementTypeSet(alignment);
}

void TFormZuriRuvozMain::ToggleViewOption(QAction* item, bool toggle) {
  VeskSystemDataCollectionClass* c = veskSystemDataCollection;
  if (!c || !item) return;
  // A reference, so that the toggle below writes into the collection itself. An item other than
  // ActionShowButtons is taken for the background image, so a further view option would need a
  // case of its own here.
  bool& flag = item == ActionShowButtons ? c->collectionData.ShowButtons : c->collectionData.ShowBackgroundImage;
  if (toggle) flag = !flag;
  QString caption = item->text();
  // The caption names what the next click does: while the buttons are shown it reads "Hide
  // Buttons". Replacing a word that is not in the text changes nothing, so a call that leaves the
  // flag alone is harmless.
  if (flag)
    caption.replace(QStringLiteral("Show"), QStringLiteral("Hide"));
  else
    caption.replace(QStringLiteral("Hide"), QStringLiteral("Show"));
  item->setText(caption);
}

// Called from eventFilter; true consumes the event, so the button never sees it. A drag needs the
// stored alignment to be custom and Ctrl held at the press; otherwise the press goes on to the
// button and makes an ordinary click. ButtonDragged and p_DragStart carry the drag from one event
// to the next.
bool TFormZuriRuvozMain::DragButton(QPushButton* button, QMouseEvent* event) {
  const bool custom = veskSystemDataCollection && veskSystemDataCollection->collectionData.ButtonsAlignType == ba_Custom;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      ButtonDragged = custom && (event->modifiers() & Qt::ControlModifier);
      if (ButtonDragged) {
        p_DragStart = event->globalPosition().toPoint();
        return true;
      }
      return false;
    case QEvent::MouseMove:
      if (!ButtonDragged) return false;
      {
        setCursor(Qt::SizeAllCursor);
        const QPoint now = event->globalPosition().toPoint();
        // Adds the distance since the last move event, which is why p_DragStart is brought up to
        // date below. Global coordinates are needed because the button itself moves, and local
        // ones would shift along with it.
        const QPoint moved = button->pos() + (now - p_DragStart);
        // Keeps the whole button inside the area: at width 1000 a button 120 wide can go from x 0
        // to 880. The inner max covers an area smaller than the button, since std::clamp requires
        // that the upper bound is not below the lower one.
        button->move(std::clamp(moved.x(), 0, std::max(0, sbMain->width() - button->width())),
                     std::clamp(moved.y(), 0, std::max(0, sbMain->height() - button->height())));
        p_DragStart = now;
      }
      return true;
    case QEvent::MouseButtonRelease:
      if (!ButtonDragged) return false;
      unsetCursor();
      // The click this release would make starts nothing.
      ButtonDragged = false;
      return true;
    default:
      return false;
  }
}

// ---- the job road's dialogs ------------------------------------------------------

QString TFormZuriRuvozMain::ChooseJobFileToOpen(const QString& startFolder) { return chooseFileToOpen(startFolder); }

QString TFormZuriRuvozMain::ChooseJobFileToSave(const QString& startFolder, const QString& fileName) {
  return chooseFileToSave(startFolder, fileName);
}

bool TFormZuriRuvozMain::RunJobDetailsEditor(VeskJobClass& job, bool newJob) {
  TFormVeskJobDetailsEditor editor(this);
  editor.newJob = newJob;
  // The job extension is added to the proposed name here. The dialog itself is the same
  // replaceable function that the Save as path uses through ChooseJobFileToSave.
  editor.chooseJobFile = [this](const QString& folder, const QString& name) {
    return chooseFileToSave(folder, name + VeskJobClass::Extension());
  };
  editor.InitialiseData(&job, veskModel(), GetCurrentSystemData());
  return RunDialog(editor) == QDialog::Accepted;
}

// The road may have put another job and model in place of the old ones, so the window's own
// pointers are taken afresh before anything reads them. OpenNoJob has to be cleared before
// EnableModules, which would otherwise keep the modules disabled through jobOpen. When the road
// still holds the same job, the call is a plain refresh.
void TFormZuriRuvozMain::DoAfterJobOpened() {
  veskJob = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  if (p_OwnRoad) setVeskModel(p_OwnRoad->model());
  OpenNoJob = false;
  RunTemplateTimer(!TemplateBannerText().isEmpty());
  EnableModules();
  LoadBackgroundImage();
  RefreshRecentFilesMenu();
  RefreshStatusBars();
}

void TFormZuriRuvozMain::DoAfterNewJob() { DoAfterJobOpened(); }

void TFormZuriRuvozMain::DoAfterModuleReturned() {
  // The module window may have opened another job on the road.
  if (p_OwnRoad) {
    DoAfterJobOpened();
    return;
  }
  // DoAfterJobOpened would set veskJob to null here, since the road was passed in and is not the
  // window's own; only the states and the picture are refreshed.
  EnableModules();
  LoadBackgroundImage();
}

void TFormZuriRuvozMain::DoAfterJobDetailsChanged() {
  veskJob = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  LoadBackgroundImage();
  RefreshStatusBars();
}

// The close is queued so that the caller can finish first. CloseDown is set at once, which makes
// closeEvent accept without asking about changes and without saving position, layout or settings.
void TFormZuriRuvozMain::CloseWindow() {
  CloseDown = true;
  QTimer::singleShot(0, this, &QWidget::close);
}

void TFormZuriRuvozMain::CreateNewJob() {
  TFormVeskMainProxy::CreateNewJob();
  // Runs whatever came of the call above, which gives no result to test. OpenJobWithDialog and
  // OpenRecentJob end the same way.
  DoAfterJobOpened();
}

void TFormZuriRuvozMain::OpenJobWithDialog() {
  QuerySaveChanges();
  TFormVeskMainProxy::OpenJobWithDialog();
  DoAfterJobOpened();
}

void TFormZuriRuvozMain::OpenRecentJob(int index) {
  TFormVeskMainProxy::OpenRecentJob(index);
  DoAfterJobOpened();
}

void TFormZuriRuvozMain::SaveJob() {
  TFormVeskMainProxy::SaveJob();
  // Saving can change whether the model counts as modified, and EnableModules works out the save
  // action from that.
  EnableModules();
}

void TFormZuriRuvozMain::RunJobDetails() {
  if (ButtonDragged) {
    ButtonDragged = false;
    return;
  }
  if (!p_OwnRoad || !p_OwnRoad->job()) return;
  const bool dimmed = ShowDimmer();
  const bool ok = p_OwnRoad->EditJobDetails(false);
  if (dimmed) ReleaseDimmer();
  // The job's photo is the first choice in LoadBackgroundImage, so accepted details can mean
  // another picture.
  if (ok) LoadBackgroundImage();
  FreeStatusProgress();
  EnableModules();
}

// ---- parties and users ---------------------------------------------------------

bool TFormZuriRuvozMain::EditClientData(const QString& name, int kind) {
  VeskJobClass* job = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  // The parties are edited in the job's own collection. Without a job or a collection the result
  // is false, the same as for a cancelled dialog.
  if (!job || !job->clientCollection()) return false;
  TFormVeskClientDetailsEditor editor(this);
  editor.initialName = name;
  editor.clientCollection = job->clientCollection();
  editor.clientDataType = kind;
  editor.InitialiseData(job, veskModel(), GetCurrentSystemData());
  return RunDialog(editor) == QDialog::Accepted;
}

// SystemPath has to end with a separator, since the name is simply appended. The file is the same
// for all users; the name from SpellConfigUser, empty while no settings are loaded, tells them
// apart when reading and writing.
QString TFormZuriRuvozMain::SpellConfigFileName() const { return SystemPath + QStringLiteral("Spell.cfg"); }

QString TFormZuriRuvozMain::SpellConfigUser() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? s->userName() : QString();
}

// RunStartUp passes false, because the dictionary has to wait until the start-up menu is answered.
// SwitchUser takes the default.
void TFormZuriRuvozMain::ApplyUserSpellSettings(bool readInBackground) {
  ApplySpellConfig(ReadSpellConfig(SpellConfigFileName(), SpellConfigUser()), readInBackground);
}

bool TFormZuriRuvozMain::EditSpellingSettings() {
  TFormVeskSpellSettings dialog(this);
  dialog.config = ReadSpellConfig(SpellConfigFileName(), SpellConfigUser());
  dialog.InitialiseData(veskJob, veskModel(), GetCurrentSystemData());
  if (RunDialog(dialog) != QDialog::Accepted) return false;
  // Applied before it is written, so the new settings hold for this session even when the file
  // cannot be written. In that case the reason is shown and the result is false.
  ApplySpellConfig(dialog.config);
  try {
    QDir().mkpath(SystemPath);
    WriteSpellConfig(SpellConfigFileName(), SpellConfigUser(), dialog.config);
  } catch (const std::exception& e) {
    ShowMessageNoDimmer(QString::fromStdString(e.what()));
    return false;
  }
  return true;
}

bool TFormZuriRuvozMain::ImportClients() {
  VeskJobClass* job = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!job || !job->clientCollection() || !s) return false;
  VeskMemoryStream before;
  // The collection is written to memory before and after the dialog and the bytes are compared, so
  // an import that changes nothing leaves the library files alone. The first copy has to be taken
  // before the dialog runs, because the dialog works on the job's own collection.
  job->clientCollection()->SaveIt(before);
  TFormVeskImportClientData dialog(this);
  dialog.programPath = ProgramPath;
  if (chooseFolder)
    dialog.chooseFolder = [this](const QString& start) {
      return chooseFolder(QStringLiteral("Select directory"), start);
    };
  dialog.p_ClientCollection = job->clientCollection();
  dialog.InitialiseData(job, veskModel(), s);
  if (RunDialog(dialog) != QDialog::Accepted) return false;
  VeskMemoryStream after;
  job->clientCollection()->SaveIt(after);
  if (after.data() != before.data()) SaveClientLibrary();
  return true;
}

// Writes the libraries through the open job into the current user's data base folder. A failure is
// shown here and goes no further, and the progress display is freed on both paths.
void TFormZuriRuvozMain::SaveClientLibrary() {
  VeskJobClass* job = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!job || !s) return;
  const QString db = FolderWithSeparator(s->dataBaseSystemPath());
  MarkCommonDataForBackup(db);
  try {
    job->SaveCommonCollections(db, GetStatusProgress());
  } catch (const std::exception& e) {
    ShowMessageNoDimmer(QString::fromStdString(e.what()));
  }
  FreeStatusProgress();
}

bool TFormZuriRuvozMain::EditModelSystemOptions() {
  VeskModelClass* model = p_OwnRoad ? p_OwnRoad->model() : nullptr;
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!model || !s) return false;
  // Noted before the editor runs, because the editor works on the model itself. The libraries are
  // loaded again only when the dialog was accepted and the code is a different one.
  const MaterialCodeTypeSet before = model->materialCodeType();
  TFormVeskModelSystemDataEditor editor(this);
  editor.InitialiseData(veskJob, model, s);
  const bool ok = RunDialog(editor) == QDialog::Accepted;
  if (ok && model->materialCodeType() != before) {
    // The libraries of the new code replace the old ones; loading them
    // finds the members' materials again in them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model->LoadJobLibraries(FolderWithSeparator(s->dataBaseSystemPath()), true, s, GetStatusProgress());
    QApplication::restoreOverrideCursor();
  }
  FreeStatusProgress();
  return ok;
}

void TFormZuriRuvozMain::EditUsersList() {
  if (!veskSystemDataCollection) return;
  if (EditUserList(*veskSystemDataCollection)) {
    veskSystemDataCollection->UpdateSystemDataList(CompanyNamesOf(*veskSystemDataCollection));
    // The edit may have taken the number of users across two in either direction. SwitchUser
    // returns at once when fewer than two are left.
    ActionSwitchUser->setVisible(veskSystemDataCollection->numberOfUsers() >= 2);
    SwitchUser();
  }
}

// Hands the open job from one user's settings to another's without closing it. Folder, name and
// view mode are read before SelectUser, while the old user's settings are still the current ones.
// A cancelled selection returns before anything of the job is touched.
void TFormZuriRuvozMain::SwitchUser() {
  VeskSystemDataCollectionClass* c = veskSystemDataCollection;
  if (!c || c->numberOfUsers() < 2) return;
  VeskSystemDataClass* before = GetCurrentSystemData();
  const QString folder = before ? before->lastDataPath() : QString(), name = before ? before->lastFileName() : QString();
  const bool viewOnly = before && before->openInViewMode();
  if (!SelectUser(*c)) return;
  // The lock held under the old user is released before the settings change, and the new one is
  // written at the very end, once the new settings know the job's folder and name. For a job in
  // view mode both steps are left out.
  if (p_OwnRoad && p_OwnRoad->job() && !viewOnly) p_OwnRoad->ReleaseJobLock(folder, name);
  SelectCurrentUserSettings(*c);
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s) return;
  s->SetCurrentCompanyData();
  ApplyUserSpellSettings();
  s->systemData.JobInUse = viewOnly;
  if (p_OwnRoad && p_OwnRoad->model()) p_OwnRoad->model()->setCurrentUserName(JobLockUserName(*s));
  // BackupProject, RestoreProject and SendCurrentJobEmail find the job through lastDataPath and
  // lastFileName of the current settings, so the new user's settings have to point at the open
  // job. With an empty name they keep their own last file.
  if (!name.isEmpty()) s->SetLastFileData(folder, name);
  BuildRecentFilesMenu();
  if (p_OwnRoad && p_OwnRoad->job() && !viewOnly) WriteJobLock(*s);
}

bool TFormZuriRuvozMain::AssociateFileExtensions() {
  QString error;
  if (RegisterSystemFileTypes(QCoreApplication::applicationFilePath(), associationOptions, &error)) return true;
  ShowMessageNoDimmer(error);
  return false;
}

// ---- backups ---------------------------------------------------------------------

void TFormZuriRuvozMain::BackupDataBases() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s) return;
  const QString db = FolderWithSeparator(s->dataBaseSystemPath());
  const QString start = db + QStringLiteral("database backup/");
  // Made beforehand so that the chooser can open there. BackupProject differs: it creates no
  // folder until the user has chosen one.
  CreateFolder(start);
  QString chosen = chooseFolder(QStringLiteral("Backup ZURIruvoz data bases"), start);
  if (chosen.isEmpty()) return;
  chosen = FolderWithSeparator(chosen);
  if (IsSameFolder(chosen, {db, ProgramPath, SystemPath})) {
    ShowMessageNoDimmer(QStringLiteral(
        "You can not backup the Data Base into the ZURIRuvoz directory or the DataBase Directory."));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The :: reaches the free function. Without it the name would mean this method, which takes no
  // arguments, and the call would not compile.
  const bool done = ::BackupDataBases(chosen, *s);
  QApplication::restoreOverrideCursor();
  if (done) ShowMessageNoDimmer(QStringLiteral("Data Base has now been backed up at \r\n") + chosen);
}

void TFormZuriRuvozMain::BackupProject() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  VeskJobClass* job = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  if (!s || !job) return;
  const QString folder = s->lastDataPath(), name = s->lastFileName();
  // The chooser opens where the last backup went, else on the job's own
  // backup folder where it is there; it makes no folder the user did not
  // choose.
  QString start = folder + name + QStringLiteral("(user backup)/");
  if (!p_LastProjectBackup.isEmpty() && QDir(p_LastProjectBackup).exists()) start = p_LastProjectBackup;
  else if (!QDir(start).exists()) start = folder;
  QString chosen = chooseFolder(QStringLiteral("Backup current project"), start);
  if (chosen.isEmpty()) return;
  chosen = FolderWithSeparator(chosen);
  if (IsSameFolder(chosen, {folder})) {
    ShowMessageNoDimmer(QStringLiteral("You can not backup the Project Data into the current Project directory."));
    return;
  }
  CreateFolder(chosen);
  // The job's own files go first, because the list this call returns is an input to the copying of
  // the outside files. Whether the files are zipped follows the open job's setting; RestoreProject
  // takes it from the backup instead.
  const QStringList jobFiles = BackupJob(folder, name, chosen, job->zipJobFiles());
  const VeskReadFilesCopy read = BackupJobReadFiles(JobReadFiles(), chosen, name, jobFiles);
  // Remembered for this session also when some outside files were left out, so that the next
  // backup or restore opens there.
  p_LastProjectBackup = chosen;
  if (read.leftOut.isEmpty()) {
    ShowMessageNoDimmer(QStringLiteral("Project Data has now been backed up."));
    return;
  }
  // A file left out would come back as another one, or not at all.
  ShowMessageNoDimmer(QStringLiteral("Project Data has now been backed up, without these files it prints (rename them "
                                     "to keep them):\r\n") +
                      LeftOutFilesText(read.leftOut, QString()));
}

QStringList TFormZuriRuvozMain::JobReadFiles() const {
  const VeskModelClass* model = p_OwnRoad ? p_OwnRoad->model() : nullptr;
  return model ? model->JobReadFiles() : QStringList();
}

void TFormZuriRuvozMain::RestoreDataBases() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  VeskJobClass* job = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  if (!s || !job) return;
  const QString db = FolderWithSeparator(s->dataBaseSystemPath());
  const QString backups = db + QStringLiteral("database backup/");
  QString chosen = chooseFolder(QStringLiteral("Restore to ZURIruvoz data bases"), QDir(backups).exists() ? backups : db);
  if (chosen.isEmpty()) return;
  chosen = FolderWithSeparator(chosen);
  if (IsSameFolder(chosen, {db, ProgramPath, SystemPath})) {
    ShowMessageNoDimmer(QStringLiteral(
        "You can not restore the Data Base from the ZURIRuvoz directory or the Database directory."));
    return;
  }
  // A folder without a backup would give empty libraries in place of the
  // user's: it is refused before anything changes.
  if (!FolderHoldsDataBaseBackup(chosen)) {
    ShowMessageNoDimmer(QStringLiteral("The folder \"") + chosen +
                        QStringLiteral("\" holds no backup of the ZURIruvoz data bases.\r\nNothing has been restored."));
    return;
  }
  TFormVeskMainProxy::QuerySaveChanges();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // An archive is unpacked aside: nothing is written into the chosen folder.
  QTemporaryDir unpacked;
  QString source = chosen;
  bool failed = false;
  // An archive in the folder is used in preference to loose files beside it. If the temporary
  // folder cannot be made or the unpacking fails, the updates are skipped and the libraries stay
  // as they were.
  if (QFileInfo::exists(chosen + QStringLiteral("VeskCommonFiles.zip"))) {
    source = FolderWithSeparator(unpacked.path());
    failed = !unpacked.isValid() || !ExtractCommonFilesZip(chosen, source);
  }
  try {
    if (!failed) {
      // The job and the model are updated separately from the same source, and there may be no
      // model. The mark after them is reached only when neither update threw.
      job->UpdateCommonCollections(nullptr, source, *s, GetStatusProgress());
      if (p_OwnRoad->model()) p_OwnRoad->model()->UpdateCommonCollections(nullptr, source, s, GetStatusProgress());
      MarkCommonDataForBackup(db);
    }
  } catch (const EVeskException&) {
    failed = true;
  }
  QApplication::restoreOverrideCursor();
  FreeStatusProgress();
  if (failed) {
    ShowMessageNoDimmer(QStringLiteral("Program failed to restore the Data Base."));
    // One of the two updates may have gone through before the other failed, so the program does
    // not carry on with mixed libraries. CloseWindow also keeps closeEvent from asking about
    // changes.
    CloseWindow();
    return;
  }
  ShowMessageNoDimmer(QStringLiteral("Data Base has now been restored."));
}

void TFormZuriRuvozMain::RestoreProject() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_OwnRoad || !p_OwnRoad->job()) return;
  const QString folder = s->lastDataPath(), name = s->lastFileName();
  const QString db = FolderWithSeparator(s->dataBaseSystemPath());
  // It opens where the last backup went, else on the job's own backup folder.
  QString start = folder + name + QStringLiteral("(user backup)/");
  if (!p_LastProjectBackup.isEmpty() && QDir(p_LastProjectBackup).exists()) start = p_LastProjectBackup;
  else if (!QDir(start).exists()) start = db;
  QString chosen = chooseFolder(QStringLiteral("Restore to current project"), start);
  if (chosen.isEmpty()) return;
  chosen = FolderWithSeparator(chosen);
  if (IsSameFolder(chosen, {db})) {
    ShowMessageNoDimmer(QStringLiteral("You can not restore the Project Data from the Database directory."));
    return;
  }
  // The backup has to be one of the open job, matched by file name: for a job "Hall" the folder
  // must hold "Hall" with the job extension. Otherwise the command ends here with nothing changed.
  if (!QFileInfo::exists(chosen + name + VeskJobClass::Extension())) return;
  TFormVeskMainProxy::QuerySaveChanges();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  VeskReadFilesCopy restored;
  try {
    // The backup must be readable before anything of the job is replaced.
    const std::unique_ptr<VeskJobClass> backup = LoadJobFile(db, chosen, name, s, nullptr);
    // The zip setting comes from the backup, because it describes how those files were stored; the
    // open job's setting may have changed since.
    CopyJobFiles(chosen, name, folder, backup->zipJobFiles());
    // Loaded before JobReadFiles is asked, since that list comes from the model and has to be the
    // restored job's, not the replaced one's. The second load below is needed only when files were
    // copied in, so that the job picks them up.
    p_OwnRoad->LoadJobAndModel(true, false);
    // The files it reads from outside the job, missing where they were, come
    // from the backup into the job's folder, where opening it finds them.
    // Nothing there is replaced; what is left out is named.
    restored = RestoreJobReadFiles(JobReadFiles(), chosen, folder);
    if (!restored.copied.isEmpty()) p_OwnRoad->LoadJobAndModel(true, false);
  } catch (const EVeskException&) {
    QApplication::restoreOverrideCursor();
    ShowMessageNoDimmer(QStringLiteral("Program failed to open existing job."));
    CloseWindow();
    return;
  }
  QApplication::restoreOverrideCursor();
  // The window's job and model pointers still refer to what was loaded before, so they are renewed
  // before the closing message is shown.
  DoAfterJobOpened();
  if (restored.leftOut.isEmpty()) {
    ShowMessageNoDimmer(QStringLiteral("Project Data has now been restored."));
    return;
  }
  ShowMessageNoDimmer(QStringLiteral("Project Data has now been restored, without these files it prints, which were "
                                     "not copied into the job's folder:\r\n") +
                      LeftOutFilesText(restored.leftOut, folder));
}

void TFormZuriRuvozMain::RestoreFromBackup(bool fromRescue) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_OwnRoad || !p_OwnRoad->model()) return;
  const QString kind = fromRescue ? QStringLiteral("rescue") : QStringLiteral("last backup (Backup 1)");
  const QString text = QStringLiteral("WARNING\r\nYou are about to reload from the ") + kind +
                       QStringLiteral(" file.\r\nAll current project data will be replaced with data from this file."
                                      "\r\n(It is advised that you check that this data is as expected before\r\n"
                                      "explicitly saving the project data)\r\n\r\nDo you wish to load the ") +
                       kind + QStringLiteral(" file?");
  if (MessageDialog(text, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  const bool dimmed = ShowDimmer();
  // The two commands differ just in this folder and in the wording of the question. The file name
  // is that of the open job in both cases.
  const QString folder = fromRescue ? GetRescueDirectory() : GetLastBackupDirectory();
  try {
    p_OwnRoad->model()->RestoreModels(true, s->dataBaseSystemPath(), s, GetStatusProgress(), s->lastFileName(), folder);
    // Marks the reloaded data as unsaved, in line with the advice in the warning to check it
    // before saving. When RestoreModels throws, the mark is skipped, the message is shown, and the
    // refresh below still runs.
    p_OwnRoad->model()->SetModified();
  } catch (const EVeskException& e) {
    ShowMessageNoDimmer(e.message());
  }
  DoAfterJobOpened();
  FreeStatusProgress();
  if (dimmed) ReleaseDimmer();
}

// ---- options, mail and about ---------------------------------------------------

bool TFormZuriRuvozMain::EditSystemOptions() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s) return false;
  // Taken before the editor runs, because the editor works on these settings themselves. The
  // comparison adds the separator on both sides and ignores case, so a change from "/Data/Db" to
  // "/data/db/" does not open the job again.
  const QString dataBaseBefore = FolderWithSeparator(s->dataBaseSystemPath());
  TFormZuriRuvozSystemDataEditor editor(this);
  editor.InitialiseData(veskJob, veskModel(), s);
  editor.setWindowTitle(editor.windowTitle() + QStringLiteral("  ( Current User : ") + s->currentUserName() +
                        QStringLiteral(" )"));
  if (RunDialog(editor) != QDialog::Accepted) return false;
  ApplyUserFontsAndColors(false, false);
  dataBaseSystemPath = s->dataBaseSystemPath();
  if (FolderWithSeparator(dataBaseSystemPath).compare(dataBaseBefore, Qt::CaseInsensitive) != 0 && p_OwnRoad &&
      p_OwnRoad->job()) {
    // The job's libraries come from the new folder: the job is opened again,
    // its changes saved first when the user wants.
    QuerySaveChanges();
    p_OwnRoad->OpenLastJobChecked(false);
    DoAfterJobOpened();
  }
  LoadBackgroundImage();
  BuildRecentFilesMenu();
  RefreshStatusBars();
  ResetTimers();
  FreeStatusProgress();
  return true;
}

bool TFormZuriRuvozMain::SendCurrentJobEmail() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  // The mail is put together from the folder and name of the last file, which stand for the open
  // job, so one has to be open. False is also the answer when there are no settings or no job.
  if (!s || !p_OwnRoad || !p_OwnRoad->job()) return false;
  return SendJobFilesMail(s->lastDataPath(), CrashJobDir, s->lastFileName());
}
