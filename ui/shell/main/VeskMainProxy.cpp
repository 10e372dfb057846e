/*
 * Builds the frame of a main window (menus, tool bars, four status bars, scroll box, timers) and
 * passes its job commands on to jobRoad, which does the file work. A command runs from its action
 * to a method here, then to the road, and ends by freeing the status progress and calling
 * UpdateActions, whatever the road answered. Settings are fetched through GetCurrentSystemData at
 * each use and may be null, so nearly every method has a branch for running without them. The road
 * may be null too, which counts as having no job. Window place and tool bar layout are kept apart:
 * the first in the application settings, the second in an ini file under SystemPath.
 */
#include "VeskMainProxy.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskBaseEmptyEditor.h"
#include "VeskHintWindow.h"
#include "VeskJob.h"
#include "VeskJobRoad.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "VeskRecentFiles.h"
#include "VeskStatusBarProgress.h"
#include "VeskStockIconEngine.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskUserDetailsViewer.h"
#include "VeskWindowPlacement.h"
#include "VeskWindowState.h"

namespace {
// One template banner: the text in red at size 9, from the left in the top
// banner and from the right in the bottom one, hidden while it blinks off.
class TVeskTemplateBanner : public QWidget {
 public:
  // The banner holds no text or position of its own. Each paint reads them from the window, so a
  // change there shows only after update() is called on the banner.
  TVeskTemplateBanner(TFormVeskMainProxy* window, bool fromRight, QWidget* parent)
      : QWidget(parent), p_Window(window), p_FromRight(fromRight) {
    setMinimumHeight(QFontMetrics(BannerFont()).height() + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!p_Window->ShowTemplateLabel) return;
    const QString text = p_Window->TemplateBannerText();
    if (text.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(BannerFont());
    painter.setPen(Qt::red);
    const int width = painter.fontMetrics().horizontalAdvance(text);
    // Both banners share one TemplateLabelPos but move in opposite directions. With a banner 1000
    // wide, a text 200 wide and a position of 50, the top text starts at 50 and the bottom one at
    // 1000 - 50 - 200 = 750.
    const int x = p_FromRight ? this->width() - p_Window->TemplateLabelPos - width : p_Window->TemplateLabelPos;
    painter.drawText(QRect(x, 0, width, height()), Qt::AlignVCenter | Qt::AlignLeft, text);
  }

 private:
  // Used for the minimum height as well as for painting, so the room reserved always fits the font
  // drawn.
  QFont BannerFont() const {
    QFont f = font();
    f.setPointSize(9);
    return f;
  }
  TFormVeskMainProxy* p_Window;
  bool p_FromRight;
};

// Fills both entries of panels, so the caller's array must hold two. The first label takes the
// spare width (stretch 1), the second only what it needs. The bar belongs to parent and the labels
// to the bar, so the caller deletes neither.
QStatusBar* MakeStatusBar(QWidget* parent, QLabel* panels[2]) {
  auto* bar = new QStatusBar(parent);
  bar->setSizeGripEnabled(false);
  for (int i = 0; i < 2; ++i) {
    panels[i] = new QLabel(bar);
    bar->addWidget(panels[i], i == 0 ? 1 : 0);
  }
  return bar;
}

}  // namespace

// Decoded once per style for the process: reading them again took a tenth
// of opening a module window.
QIcon StockIcon(const QStyle* style, QStyle::StandardPixmap which) {
  // Allocated once and never freed, so no icon is destroyed at process exit after the application
  // object has gone. The key joins style name and pixmap number, which keeps the icons of two
  // styles apart. The table has no lock: call this from the GUI thread only.
  static auto* icons = new QHash<QString, QIcon>;
  const QString key = style->name() + QLatin1Char('/') + QString::number(int(which));
  auto it = icons->find(key);
  if (it == icons->end()) it = icons->insert(key, VeskStandardIcon(style, which));
  return *it;
}

namespace {
// Edits wait to be saved; a job open view-only is never saved.
bool SaveWanted(const TFormVeskMainProxy& window) {
  // Without settings the job counts as not view-only. The test is IsModelModified, not
  // HasChangesToSave, so Save can be enabled where QuerySaveChanges finds nothing to ask about.
  const VeskSystemDataClass* s = window.GetCurrentSystemData();
  return window.IsModelModified() && !(s && s->openInViewMode());
}
}  // namespace

// Creates the widgets first, then the actions, then the menus and tool bars that show them.
// UpdateActions comes last because it touches actions made throughout the constructor. Of the
// timers only the save rule is started here; the others just get their intervals and handlers.
TFormVeskMainProxy::TFormVeskMainProxy(QWidget* parent) : QMainWindow(parent) {
  const VeskSuitePaths paths = VeskSuitePaths::Standard();
  SystemPath = paths.SystemPath;
  CrashJobDir = paths.CrashJobDir;
  ProgramPath = paths.ProgramPath;

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Only takes the label pointers of the two template bars, and the second call overwrites those
  // of the first. The labels themselves live on as children of their bars.
  QLabel* unused[2];
  sbTopTemplate = MakeStatusBar(central, unused);
  sbMain = new QScrollArea(central);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  sbMain->setWidgetResizable(true);
  sbMain->setFrameShape(QFrame::NoFrame);
  LabelProgress = new QLabel(QStringLiteral("Please wait. Loading data..."), sbMain);
  LabelProgress->setAlignment(Qt::AlignCenter);
  // LabelProgress is a child of the scroll box but in no layout, so its position comes from
  // eventFilter, which needs this call to see the resizes.
  sbMain->installEventFilter(this);
  sbBottomTemplate = MakeStatusBar(central, unused);
  StatusBar2 = MakeStatusBar(central, StatusBar2Panels);
  layout->addWidget(sbTopTemplate);
  layout->addWidget(sbMain, 1);
  layout->addWidget(sbBottomTemplate);
  layout->addWidget(StatusBar2);
  TemplateBanners[0] = new TVeskTemplateBanner(this, false, sbTopTemplate);
  TemplateBanners[1] = new TVeskTemplateBanner(this, true, sbBottomTemplate);
  sbTopTemplate->addWidget(TemplateBanners[0], 1);
  sbBottomTemplate->addWidget(TemplateBanners[1], 1);
  sbTopTemplate->hide();
  sbBottomTemplate->hide();
  // Each tick flips the text, so it shows for two seconds and is gone for two. RunTemplateTimer
  // starts and stops the timer.
  TimerTemplate.setInterval(2000);
  connect(&TimerTemplate, &QTimer::timeout, this, [this] { TemplateTimerTick(); });
  setCentralWidget(central);
  StatusBar1 = MakeStatusBar(this, StatusBar1Panels);
  setStatusBar(StatusBar1);

  QStyle* s = style();
  ActionCreateNewJob = new QAction(StockIcon(s, QStyle::SP_FileIcon), QStringLiteral("New..."), this);
  ActionCreateNewJob->setStatusTip(QStringLiteral("Create new job"));
  ActionOpenExistingJob = new QAction(StockIcon(s, QStyle::SP_DialogOpenButton), QStringLiteral("Open..."), this);
  ActionOpenExistingJob->setStatusTip(QStringLiteral("Open existing job"));
  ActionSave = new QAction(StockIcon(s, QStyle::SP_DialogSaveButton), QStringLiteral("Save"), this);
  ActionSave->setStatusTip(QStringLiteral("Save current job"));
  ActionSave->setShortcut(QKeySequence::Save);
  ActionSaveAs = new QAction(QStringLiteral("Save As..."), this);
  ActionExit = new QAction(StockIcon(s, QStyle::SP_DialogCloseButton), QStringLiteral("Exit"), this);
  ActionExit->setStatusTip(QStringLiteral("Exit the program"));
  ActionHelp = new QAction(StockIcon(s, QStyle::SP_DialogHelpButton), QStringLiteral("Help"), this);
  ActionEditJobDetails = new QAction(QStringLiteral("Edit job details..."), this);
  ActionCompanyDetails = new QAction(QStringLiteral("Company details..."), this);
  // An action without a status tip gets its menu text as tool tip, as "Save As..." does.
  for (QAction* a : {ActionCreateNewJob, ActionOpenExistingJob, ActionSave, ActionSaveAs, ActionExit, ActionHelp,
                     ActionEditJobDetails, ActionCompanyDetails})
    a->setToolTip(a->statusTip().isEmpty() ? a->text() : a->statusTip());
  connect(ActionCreateNewJob, &QAction::triggered, this, [this] { CreateNewJob(); });
  connect(ActionOpenExistingJob, &QAction::triggered, this, [this] { OpenJobWithDialog(); });
  // What the window's model must hold to be saved (a module's gate) holds
  // for the tool button and its shortcut as for the close question.
  connect(ActionSave, &QAction::triggered, this, [this] {
    if (CanSaveModel()) SaveJob();
  });
  connect(ActionExit, &QAction::triggered, this, &QWidget::close);
  connect(ActionCompanyDetails, &QAction::triggered, this, [this] {
    TFormVeskUserDetailsViewer viewer(this);
    viewer.setVeskSystemData(GetCurrentSystemData());
    RunDialog(viewer);
  });

  menuFile = menuBar()->addMenu(QStringLiteral("&File"));
  menuFile->addAction(ActionCreateNewJob);
  menuFile->addAction(ActionOpenExistingJob);
  menuFile->addAction(ActionSave);
  menuFile->addAction(ActionSaveAs);
  // Kept as a member because the recent files are inserted in front of it and its visibility
  // follows them.
  exitSeparator = menuFile->addSeparator();
  menuFile->addAction(ActionExit);
  // Save follows the job's edits: set when the menu opens, and on an idle
  // beat for its tool button, as the other update rules are.
  connect(menuFile, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
  auto* saveRule = new QTimer(this);
  // Up to half a second can pass between an edit and the tool button following it; opening the
  // File menu updates it at once.
  saveRule->setInterval(500);
  connect(saveRule, &QTimer::timeout, this, [this] {
    // Not under a dialog; a module window runs application-modal itself.
    const QWidget* modal = QApplication::activeModalWidget();
    if (isVisible() && (!modal || modal == this)) ActionSave->setEnabled(SaveWanted(*this));
  });
  saveRule->start();
  menuJob = menuBar()->addMenu(QStringLiteral("&Job"));
  menuJob->addAction(ActionEditJobDetails);
  menuSet = menuBar()->addMenu(QStringLiteral("&Set"));
  menuSet->addAction(ActionCompanyDetails);
  menuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  menuHelp->addAction(ActionHelp);

  tbEditFunctions = addToolBar(QStringLiteral("Edit functions"));
  // saveState and restoreState recognise a tool bar by its object name. Renaming one makes layouts
  // already stored lose its place.
  tbEditFunctions->setObjectName(QStringLiteral("tbEditFunctions"));
  for (QAction* a : {ActionCreateNewJob, ActionOpenExistingJob, ActionSave, ActionExit, ActionHelp})
    tbEditFunctions->addAction(a);
  tbDesignTime = addToolBar(QStringLiteral("Design time"));
  tbDesignTime->setObjectName(QStringLiteral("tbDesignTime"));
  LabelDesignTime = new QLabel(QStringLiteral("Design time 000:00:00"), tbDesignTime);
  tbDesignTime->addWidget(LabelDesignTime);
  tbDesignTime->hide();

  MenuItemHint = new TVeskMenuItemHint(this);
  new VeskPopupMenuHintHook(MenuItemHint, this);

  TimerOnStart.setInterval(100);
  TimerHint.setInterval(100);
  TimerResize.setInterval(100);
  TimerMeasureDesignTime.setInterval(1000);
  TimerHint.setSingleShot(true);
  TimerResize.setSingleShot(true);
  connect(&TimerOnStart, &QTimer::timeout, this, [this] {
    // The timer repeats every 100 ms until the counter says the start is due. It is stopped before
    // DoOnStart so that an event loop run in there, by a dialog for instance, cannot start the
    // window a second time.
    if (!startTimerCounter.Tick()) return;
    TimerOnStart.stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DoOnStart();
    FreeStatusProgress();
    QApplication::restoreOverrideCursor();
  });
  connect(&TimerHint, &QTimer::timeout, this, [this] {
    ApplyUserFontsAndColors(true, true);
    update();
  });
  // Runs out when no edit has restarted it for the length of the break, and then stops the design
  // time as well. With a break of 300 s and edits at 0 s and 400 s, about the first 300 s are
  // counted and the 100 s after them are not.
  connect(&TimerCheckBreakTime, &QTimer::timeout, this, [this] {
    TimerCheckBreakTime.stop();
    TimerMeasureDesignTime.stop();
  });
  connect(&TimerMeasureDesignTime, &QTimer::timeout, this, [this] {
    if (!veskJob) return;
    // The total is in days: each one-second tick adds 1/86400, so 3600 ticks make 1/24, one hour.
    // It counts ticks and not clock time.
    designTimeTotal += 1.0 / 86400.0;
  });
  // The signal comes from the application, so a focused widget of any of its windows puts its
  // status tip here, with line breaks turned into commas. When the focus leaves the program there
  // is no focus widget and the last text stays. Passing this as context ends the connection with
  // the window.
  connect(qApp, &QApplication::focusChanged, this, [this] {
    if (QWidget* w = QApplication::focusWidget()) StatusBar1Panels[0]->setText(w->statusTip().replace(u'\n', QStringLiteral(", ")));
  });
  QPalette hint = StatusBar1Panels[0]->palette();
  hint.setColor(QPalette::WindowText, Qt::blue);
  StatusBar1Panels[0]->setPalette(hint);
  UpdateActions();
}

TFormVeskMainProxy::~TFormVeskMainProxy() = default;

// DoOnModelChanged runs on every call, also for null or for the model already set.
void TFormVeskMainProxy::setVeskModel(IVeskJobModel* model) {
  p_Model = model;
  DoOnModelChanged();
}

void TFormVeskMainProxy::ApplyUserFontsAndColors(bool, bool) {}

// Null when there is no collection. Callers must test the result, and should not keep it, since
// the current settings can change.
VeskSystemDataClass* TFormVeskMainProxy::GetCurrentSystemData() const {
  return veskSystemDataCollection ? veskSystemDataCollection->currentSystemData() : nullptr;
}

bool TFormVeskMainProxy::IsModelModified() const { return jobRoad && jobRoad->IsModelModified(); }

// Returns mrYes without asking when there is nothing to save: a view-only job, no road, no job or
// no changes. Otherwise the result is the user's answer, not whether the save succeeded. It asks
// HasChangesToSave because looking at marks or printing can leave the models modified with no
// change for the files.
int TFormVeskMainProxy::QuerySaveChanges() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if ((s && s->openInViewMode()) || !jobRoad || !jobRoad->HasJob() || !jobRoad->HasChangesToSave()) return mrYes;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  const int answer = MessageDialogDimmed(
      this, &dimmer,
      QStringLiteral("REMINDER\r\nChanges to the current job have not been saved recently.\r\nDo you wish to save changes now?"),
      VeskMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, QStringLiteral("Remind_To_Save"));
  if (answer == mrYes && CanSaveModel()) jobRoad->SaveJob(this);
  return answer;
}

// True only when this very call created the dimmer. The caller that gets true is the one to call
// ReleaseDimmer; a nested caller gets false and must leave the dimmer alone.
bool TFormVeskMainProxy::ShowDimmer() {
  if (p_Dimmer) return false;
  const VeskDimmerSettings d = DimmerSettingsOf(GetCurrentSystemData());
  p_Dimmer = CreateDimmerForm(this, GetCurrentSystemData() ? &d : nullptr);
  return p_Dimmer != nullptr;
}

void TFormVeskMainProxy::ReleaseDimmer() { p_Dimmer.reset(); }

// The local struct releases the dimmer on every way out, an exception included. If a dialog opens
// another through here, the inner call finds the dimmer present, gets false and leaves it up until
// the outer dialog closes.
int TFormVeskMainProxy::RunDialog(QDialog& dialog) {
  const bool dimmed = ShowDimmer();
  struct Release {
    TFormVeskMainProxy* w;
    bool dimmed;
    ~Release() {
      if (dimmed) w->ReleaseDimmer();
    }
  } release{this, dimmed};
  return dialog.exec();
}

// Moving the focus to the scroll box makes the focused editor lose it, so handlers tied to that,
// such as QLineEdit's editingFinished, run before the job is saved or replaced. Pair it with
// RestoreFocus.
void TFormVeskMainProxy::SaveFocus() {
  p_Focus = QApplication::focusWidget();
  if (sbMain->focusPolicy() != Qt::NoFocus) sbMain->setFocus();
}

// Forgets the widget afterwards, so a second call without a new SaveFocus does nothing.
void TFormVeskMainProxy::RestoreFocus() {
  if (p_Focus) p_Focus->setFocus();
  p_Focus = nullptr;
}

// Made on first use and then shared until FreeStatusProgress, after which the pointer returned
// here is no longer valid. The first panel is widened to half the bar for as long as the progress
// uses it.
VeskProgressClass* TFormVeskMainProxy::GetStatusProgress() {
  if (!p_StatusProgress) {
    StatusBar2Panels[0]->setMinimumWidth(StatusBar2->width() / 2);
    p_StatusProgress = std::make_unique<VeskStatusBarProgress>(StatusBar2, StatusBar2Panels[0], StatusBar2Panels[1]);
  }
  return p_StatusProgress.get();
}

// The progress goes first, because RefreshStatusBars then writes the path and job texts into the
// same two labels. Without a progress it only refreshes them, so it can be called after any
// command.
void TFormVeskMainProxy::FreeStatusProgress() {
  p_StatusProgress.reset();
  StatusBar2Panels[0]->setMinimumWidth(0);
  RefreshStatusBars();
}

QString TFormVeskMainProxy::GetLastDataPath() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? s->lastDataPath() : QString();
}

// The name without its folder. With settings but no last job it is the bare extension, so a
// non-empty result does not prove that there is a job.
QString TFormVeskMainProxy::GetJobFileName() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? s->lastFileName() + VeskJobClass::Extension() : QString();
}

QString TFormVeskMainProxy::GetRescueDirectory() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? JobRescueFolder(s->lastDataPath(), s->lastFileName()) : QString();
}

QString TFormVeskMainProxy::GetLastBackupDirectory() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? JobLastBackupFolder(s->lastDataPath(), s->lastFileName()) : QString();
}

// The case with both flags must be tested first, or one of the single texts would hide it. An
// empty result means no banner text.
QString TemplateBannerText(bool useAsTemplate, bool viewOnly) {
  if (useAsTemplate && viewOnly) return QStringLiteral("This is Template Job and it is opened in View Only Mode");
  if (useAsTemplate) return QStringLiteral("This is Template Job");
  if (viewOnly) return QStringLiteral("This Job is opened in View Only Mode");
  return QString();
}

QString TFormVeskMainProxy::TemplateBannerText() const {
  const auto* job = dynamic_cast<const VeskJobClass*>(veskJob);
  const VeskSystemDataClass* s = GetCurrentSystemData();
  // The leading :: picks the free function; without it the member of the same name hides it. A
  // veskJob that is null or no VeskJobClass fails the cast and counts as no template.
  return ::TemplateBannerText(job && job->useAsTemplate(), s && s->openInViewMode());
}

// Visibility and position are reset both ways, so each run begins with the text shown at the edge,
// even if the last one stopped while it was blinked off.
void TFormVeskMainProxy::RunTemplateTimer(bool run) {
  ShowTemplateLabel = true;
  TemplateLabelPos = 0;
  sbTopTemplate->setVisible(run);
  sbBottomTemplate->setVisible(run);
  if (run)
    TimerTemplate.start();
  else
    TimerTemplate.stop();
}

void TFormVeskMainProxy::TemplateTimerTick() {
  ShowTemplateLabel = !ShowTemplateLabel;
  TemplateLabelPos += 50;
  // In a window 1000 wide the position runs 0, 50, up to 1000; the next step, 1050, goes back to
  // 0. That makes 21 positions, an odd number, so a text shown at 0 and 100 on one pass is shown
  // at 50 and 150 on the next.
  if (TemplateLabelPos > width()) TemplateLabelPos = 0;
  for (QWidget* banner : TemplateBanners) banner->update();
}

// Applies the timer plan of the current settings, so it has to run again when they change or when
// a job is opened view-only or normally. The save timers and the break timer are stopped first and
// started again only if the plan says so.
void TFormVeskMainProxy::ResetTimers() {
  TimerAutomaticSaveRec.stop();
  TimerAutomaticSaveRem.stop();
  TimerCheckBreakTime.stop();
  const VeskTimerPlan plan = TimerPlanFor(GetCurrentSystemData(), ApplicationName);
  // A QTimer with interval 0 fires on every pass of the event loop, so the interval is kept at 1
  // or more. The tests for more than 0 below then keep a timer with no time set from being started
  // here.
  TimerAutomaticSaveRec.setInterval(std::max(1, plan.RecoverySavingMs));
  TimerAutomaticSaveRem.setInterval(std::max(1, plan.RemindSavingMs));
  TimerCheckBreakTime.setInterval(std::max(1, plan.BreakMs));
  // The suite window has nothing to rescue or remind of: module windows
  // handle those ticks. A job open view-only is never saved.
  const bool viewOnly = GetCurrentSystemData() && GetCurrentSystemData()->openInViewMode();
  if (!viewOnly && plan.RecoverySavingRuns && plan.RecoverySavingMs > 0) TimerAutomaticSaveRec.start();
  if (!viewOnly && plan.RemindSavingRuns && plan.RemindSavingMs > 0) TimerAutomaticSaveRem.start();
  // TimerMeasureDesignTime is not among the timers stopped above; it is either started or stopped
  // here.
  if (plan.DesignTimeRuns) {
    TimerMeasureDesignTime.start();
    if (plan.BreakMs > 0) TimerCheckBreakTime.start();
  } else {
    TimerMeasureDesignTime.stop();
  }
  tbDesignTime->setVisible(plan.DesignTimeToolbarShown);
}

// Starts again the timers that an edit should wake. Does nothing without settings or in the window
// running under ZuriRuvozApplicationName.
void TFormVeskMainProxy::DoActivateMeasureDesignTime() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || ApplicationName == QLatin1String(ZuriRuvozApplicationName)) return;
  // The timed backup and the reminder run again after an edit whether or
  // not the design time is measured: without it the backup stopped after
  // its first save.
  if (!s->openInViewMode()) {
    // Started only when idle, because start() on a running QTimer begins its interval anew: a
    // steady run of edits would then put the backup and the reminder off without end.
    if (!TimerAutomaticSaveRec.isActive() && s->systemData.AutomaticSaveRecovery) TimerAutomaticSaveRec.start();
    if (!TimerAutomaticSaveRem.isActive() && s->systemData.AutomaticSaveRemind) TimerAutomaticSaveRem.start();
  }
  if (!s->systemData.MeasureDesignTime) return;
  // Here the restart is wanted: each call begins the break interval anew, so the design time stops
  // only after a whole interval without one.
  TimerCheckBreakTime.start();
  TimerMeasureDesignTime.start();
}

// Both flags must be set before close(), which sends the close event at once, so that its handling
// already sees them.
void TFormVeskMainProxy::OnAppDoCloseProc() {
  AppDoClose = true;
  CloseDown = true;
  close();
}

void TFormVeskMainProxy::SaveWindowPosition() {
  VeskApplicationSettingsClass* a = GetApplicationSettings();
  if (!a || !a->lastScreenPosition()) return;
  VeskStoreWindowPlace(*this, *a->lastScreenPosition());
}

// Works in three steps: find the screen the stored rectangle belongs to, decide whether the
// rectangle can be used, then set geometry and window state. maximiseUnplaced is for windows that
// open maximised when no place was ever stored. Without application settings the window is left as
// it is.
void TFormVeskMainProxy::RestoreWindowPosition(bool maximiseUnplaced) {
  VeskApplicationSettingsClass* a = GetApplicationSettings();
  if (!a || !a->lastScreenPosition()) return;
  const VeskLastScreenPositionClass* p = a->lastScreenPosition();
  QRect wanted(p->formLeft(), p->formTop(), p->formWidth(), p->formHeight());
  QList<QRect> monitors;
  for (QScreen* screen : QGuiApplication::screens()) monitors << screen->geometry();
  // The screen is looked up by full geometry, while the fitting below uses its work area. A
  // negative index, meaning that no screen matched, becomes the first screen; with no screens at
  // all a work area of 1280 x 1024 is assumed.
  const int monitor = std::max(0, MonitorOfRect(monitors, wanted));
  QScreen* screen = QGuiApplication::screens().value(monitor);
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  // A module window opens inside its screen's work area.
  const bool inside = maximiseUnplaced && isWindow();
  // A rectangle smaller than the window's own least size is the record's
  // default, never a size the user left it at. A module window's own least
  // size is no measure before its screen is in it: it needs the room of
  // its content, as far as its screen has it.
  QSize least = minimumSizeHint().expandedTo(minimumSize());
  // The bound keeps the least size from exceeding the screen: on a work area 1000 wide, a least
  // opening width of 1200 would count as 1000.
  if (inside) least = least.expandedTo(kVeskLeastOpeningSize.boundedTo(work.size()));
  const bool unplaced = VeskNeverPlaced(*p);
  // Left smaller (or kept from before that was saved), it opens where it
  // was at that least size.
  if (inside && !unplaced) wanted.setSize(wanted.size().expandedTo(least));
  const bool maximise = maximiseUnplaced && unplaced;
  // For an inside window with a stored place this holds on size, as wanted has just been enlarged
  // to least. For the others a rectangle that is too small is refused, and the window keeps its
  // present geometry.
  const bool usable = !unplaced && wanted.width() >= least.width() && wanted.height() >= least.height();
  if (SetFormDimensions && !maximise && usable && (FixedFormSize || !p->formMaximized())) {
    // Saved on a larger screen, it is moved and cut to this one's work
    // area, every edge on it.
    setGeometry(VeskFitIntoWorkArea(wanted, work));
  } else if (SetFormDimensions && inside && !FixedFormSize) {
    // Maximised: the rectangle it goes back to when restored, and all it
    // has where no window manager maximises it (its own size hint made the
    // beam/column window a strip of 538 x 208).
    setGeometry(usable ? VeskFitIntoWorkArea(wanted, work) : VeskLargeOpeningRect(work));
  }
  // The state is set after the geometry, so a maximised window has a normal rectangle to go back
  // to. A window as large as the work area in just one direction is maximised too: 1920 x 600 on a
  // work area of 1920 x 1040 is. One of fixed size never is.
  if (FixedFormSize) {
    setWindowState(Qt::WindowNoState);
  } else if (p->formMaximized() || maximise || wanted.width() >= work.width() || wanted.height() >= work.height()) {
    setWindowState(Qt::WindowMaximized);
  } else {
    setWindowState(Qt::WindowNoState);
  }
}

void TFormVeskMainProxy::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Descendants add their menus after this constructor; the bar is complete
  // by the first show.
  if (!p_MenuHintInstalled) InstallMenuItemHint(menuBar(), MenuItemHint);
  p_MenuHintInstalled = true;
}

bool TFormVeskMainProxy::eventFilter(QObject* watched, QEvent* event) {
  // Every path hands the event on to the base class; returning true for the resize would keep it
  // from the scroll box, whose content would not follow.
  if (watched != sbMain || event->type() != QEvent::Resize) return QMainWindow::eventFilter(watched, event);
  // The loading label stays in the middle of the scroll box.
  LabelProgress->adjustSize();
  // adjustSize must come first, as the centre is worked out from the label's size: a label of 200
  // x 20 in a box of 800 x 600 goes to 300, 290. raise() keeps it above content added to the box
  // later.
  LabelProgress->move((sbMain->width() - LabelProgress->width()) / 2, (sbMain->height() - LabelProgress->height()) / 2);
  LabelProgress->raise();
  return QMainWindow::eventFilter(watched, event);
}

void TFormVeskMainProxy::changeEvent(QEvent* event) {
  // While Initialize is set, state changes are not stored, so those made during start-up, as by
  // RestoreWindowPosition, do not overwrite the record being restored.
  if (event->type() == QEvent::WindowStateChange && !Initialize) SaveWindowPosition();
  QMainWindow::changeEvent(event);
}

QString TFormVeskMainProxy::LayoutFileName() const { return VeskWindowLayoutFile(SystemPath); }

// The entry is named after ApplicationName, so windows running under different names share the
// file without overwriting each other. An empty file name means that no layout is kept.
void TFormVeskMainProxy::SaveLayout() {
  if (LayoutFileName().isEmpty()) return;
  QDir().mkpath(SystemPath);
  QSettings ini(LayoutFileName(), QSettings::IniFormat);
  ini.setValue(ApplicationName + QStringLiteral("/WindowState"), saveState());
}

// Call it once the tool bars exist: restoreState can place only those it finds by object name.
// With no stored state the default layout stays.
void TFormVeskMainProxy::RestoreLayout() {
  if (LayoutFileName().isEmpty()) return;
  QSettings ini(LayoutFileName(), QSettings::IniFormat);
  const QByteArray state = ini.value(ApplicationName + QStringLiteral("/WindowState")).toByteArray();
  if (!state.isEmpty()) restoreState(state);
}

void TFormVeskMainProxy::RefreshStatusBars() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  QString path;
  if (s && !s->lastFileName().isEmpty()) path = s->lastDataPath() + s->lastFileName() + VeskJobClass::Extension();
  // The path is shortened in its middle, so the drive or root and the file name stay readable. A
  // bar 1000 wide leaves it 495 pixels; on a very narrow one it still gets 50.
  StatusBar2Panels[0]->setText(
      StatusBar2Panels[0]->fontMetrics().elidedText(path, Qt::ElideMiddle, std::max(50, StatusBar2->width() / 2 - 5)));
  const auto* job = dynamic_cast<const VeskJobClass*>(veskJob);
  // The job's panels keep the width the settings give them, the path the rest.
  const int dataWidth = job && s ? std::clamp(int(s->systemData.StatusBarDataWidth), 0, width() / 2) : 0;
  for (QLabel* panel : {StatusBar1Panels[1], StatusBar2Panels[1]}) panel->setMinimumWidth(dataWidth);
  if (!job || !s) {
    StatusBar2Panels[1]->clear();
    StatusBar1Panels[1]->clear();
    return;
  }
  StatusBar2Panels[1]->setText(QStringLiteral("Reference : ") + job->refNo());
  const QString client = job->client() ? job->client()->name() : QString();
  switch (s->systemData.StatusBarDataType) {
    case sbd_JobTitle:
      StatusBar1Panels[1]->setText(QStringLiteral("Job title : ") + job->name());
      break;
    case sbd_ClientJobTitle:
      StatusBar1Panels[1]->setText(QStringLiteral("Client (Job title) : ") + client + QStringLiteral(" (") +
                                   job->name() + QStringLiteral(")"));
      break;
    default:
      StatusBar1Panels[1]->setText(QStringLiteral("Client : ") + client);
  }
}

// Makes one action for each slot the settings can hold, tagged from 1, and leaves it to
// RefreshRecentFilesMenu to fill and hide them. Needed again only when the number of slots
// changes; for changed names the refresh is enough. Each one goes in directly before the
// separator, so tag 1 ends up on top.
void TFormVeskMainProxy::BuildRecentFilesMenu() {
  for (QAction* a : recentFileActions) {
    menuFile->removeAction(a);
    delete a;
  }
  recentFileActions.clear();
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const int count = s ? s->lastFileCount() : 0;
  for (int tag = 1; tag <= count; ++tag) {
    auto* a = new QAction(this);
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { OpenRecentJob(tag); });
    menuFile->insertAction(exitSeparator, a);
    recentFileActions << a;
  }
  RefreshRecentFilesMenu();
}

void TFormVeskMainProxy::RefreshRecentFilesMenu() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  bool first = false;
  for (QAction* a : recentFileActions) {
    const int tag = a->data().toInt();
    // With ten actions and a numberOfLastFiles of 4, tags 1 to 4 are shown and the rest hidden.
    // Without settings all are hidden.
    const bool visible = s && tag <= s->numberOfLastFiles();
    a->setVisible(visible);
    if (!visible) continue;
    const VeskFileDataClass* f = s->GetLastFile(tag);
    const VeskRecentFileCaption c = RecentFileCaption(tag, f->lastDataPath(), f->lastFileName(), s->lastDataPath());
    a->setText(c.Caption);
    a->setStatusTip(c.Hint);
    a->setToolTip(c.Hint);
    if (tag == 1) first = true;
  }
  exitSeparator->setVisible(true);
  // The separator before Exit shows with the first recent file.
  if (!first && !recentFileActions.isEmpty()) exitSeparator->setVisible(false);
}

// Has to be called after anything that changes the job, the settings or OpenNoJob, since only Save
// has a timer of its own. Open is not touched and so stays enabled. Help depends on its file being
// on disk, which is looked up at each call.
void TFormVeskMainProxy::UpdateActions() {
  const bool settings = GetCurrentSystemData() != nullptr;
  const bool job = jobRoad && jobRoad->HasJob();
  ActionCreateNewJob->setEnabled(settings);
  ActionSave->setEnabled(SaveWanted(*this));
  ActionSaveAs->setEnabled(job && !OpenNoJob);
  ActionHelp->setEnabled(QFileInfo::exists(ProgramPath + QStringLiteral("RODEzavid.odu")));
  ActionEditJobDetails->setEnabled(job && settings);
  ActionCompanyDetails->setEnabled(settings);
}

// index is the action's tag, counted from 1. OpenNoJob is cleared only on success; a refused or
// cancelled opening leaves it as it was.
void TFormVeskMainProxy::OpenRecentJob(int index) {
  if (jobRoad && jobRoad->OpenRecentJob(this, index)) OpenNoJob = false;
  // Opened or not, the loading progress leaves the status bar.
  FreeStatusProgress();
  UpdateActions();
}

void TFormVeskMainProxy::CreateNewJob() {
  if (jobRoad && jobRoad->CreateNewJob(this)) OpenNoJob = false;
  FreeStatusProgress();
  UpdateActions();
}

// The focus is restored only after the progress has gone, and on failure as well as on success.
void TFormVeskMainProxy::OpenJobWithDialog() {
  SaveFocus();
  if (jobRoad && jobRoad->OpenJobWithDialog(this)) OpenNoJob = false;
  FreeStatusProgress();
  RestoreFocus();
  UpdateActions();
}

// Does not ask CanSaveModel itself: the Save action does so before calling, and any other caller
// has to. DoAfterSave runs only when the road reports the job saved.
void TFormVeskMainProxy::SaveJob() {
  SaveFocus();
  if (jobRoad && jobRoad->SaveJob(this)) DoAfterSave();
  FreeStatusProgress();
  RestoreFocus();
  UpdateActions();
}
