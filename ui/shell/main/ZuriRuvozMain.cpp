/*
 * Builds the suite window, runs its start-up after the first paint, keeps the background picture
 * fitted and decides how closing goes. The application-wide event filter set in Build catches the
 * first paint and queues RunStartUp, which steers the start-up object; that object calls back into
 * this window for its dialogs. CloseDown links start and end: once it is set, closeEvent accepts
 * without asking or saving. Initialize holds back the resize work until RunStartUp has the
 * settings and layout in place. Build has to run first, since it creates the start-up object, the
 * buttons and the commands.
 */
#include "ZuriRuvozMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMouseEvent>
#include <QTimer>

#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskIntroductionViewer.h"
#include "VeskJob.h"
#include "VeskJobRoad.h"
#include "VeskLibraryFile.h"
#include "VeskSystemDataCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "VeskSavingInProgress.h"
#include "VeskSelectUserEditor.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskUserListEditor.h"
#include "ZuriRuvozSelectRecentJob.h"
#include "ZuriRuvozStartUpMenuEditor.h"

TFormZuriRuvozMain::TFormZuriRuvozMain(VeskSuitePaths paths, IVeskJobRoad& jobs, QWidget* parent)
    : TFormVeskMainProxy(parent) {
  Build(std::move(paths), jobs);
}

TFormZuriRuvozMain::TFormZuriRuvozMain(VeskSuitePaths paths, QWidget* parent) : TFormVeskMainProxy(parent) {
  // The road is made before Build because Build takes a reference to it. Its settings come through
  // a callback, since none are loaded yet; the callback looks up the current ones at each call.
  p_OwnRoad = std::make_unique<VeskJobRoadClass>(*this, [this] { return GetCurrentSystemData(); }, paths.CrashJobDir);
  p_OwnRoad->programFolder = paths.SystemPath;
  Build(std::move(paths), *p_OwnRoad);
}

void TFormZuriRuvozMain::Build(VeskSuitePaths paths, IVeskJobRoad& jobs) {
  ApplicationName = QString::fromLatin1(ZuriRuvozApplicationName);
  ApplicationCaption = ApplicationName;
  setWindowTitle(ApplicationCaption);
  SystemPath = paths.SystemPath;
  CrashJobDir = paths.CrashJobDir;
  ProgramPath = paths.ProgramPath;
  SetVeskSystemPath(SystemPath);
  jobRoad = &jobs;
  p_StartUp = std::make_unique<ZuriRuvozStartUpClass>(paths, *this, jobs);

  background = new QLabel(sbMain);
  background->setAlignment(Qt::AlignCenter);
  sbMain->setWidget(background);
  // The order has to match kSuiteButtons: BuildSuiteCommands and EnableModules pair the two by
  // index and take 9 as job details and 10 as print. The object names are also the keys under
  // which custom button places are stored.
  const char* names[] = {"btnVeskDraft",   "btnViviDavi",    "btnVeskLoad",   "btnVeskComp",
                         "btnDodeDizu",    "btnVeskBracing", "btnZudoVevezo", "btnZoziRuvurur",
                         "btnZuviVeduv",   "btnJobDetails",  "btnPrint"};
  for (const char* name : names) {
    auto* b = new QPushButton(background);
    b->setObjectName(QLatin1String(name));
    b->hide();
    b->installEventFilter(this);
    Buttons << b;
  }
  BuildSuiteCommands();
  tbDesignTime->hide();
  setMinimumSize(640, 480);
  resize(1000, 700);
  qApp->installEventFilter(this);
}

TFormZuriRuvozMain::~TFormZuriRuvozMain() {
  // Takes the filter off while the window is still whole. Where the first paint has already
  // removed it, Qt ignores the request.
  qApp->removeEventFilter(this);
  // The start-up and the road refer to each other and to this window.
  p_StartUp.reset();
  p_OwnRoad.reset();
}

// Null until RunStartUp has taken over the collection, so a caller has to test the result.
VeskApplicationSettingsClass* TFormZuriRuvozMain::GetApplicationSettings() const {
  return veskSystemDataCollection ? veskSystemDataCollection->applicationSettings() : nullptr;
}

bool TFormZuriRuvozMain::eventFilter(QObject* watched, QEvent* event) {
  // Build also puts this filter on each button itself, so dragging still works after the
  // application-wide filter is gone.
  if (auto* button = qobject_cast<QPushButton*>(watched); button && Buttons.contains(button)) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
        event->type() == QEvent::MouseButtonRelease)
      return DragButton(button, static_cast<QMouseEvent*>(event));
    return false;
  }
  if (event->type() == QEvent::Paint && StartUp && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // Cleared before any dialog can appear, so a repaint under a dialog
    // does not start it again; the dialogs run once this paint is done.
    StartUp = false;
    qApp->removeEventFilter(this);
    QTimer::singleShot(0, this, &TFormZuriRuvozMain::RunStartUp);
  }
  return TFormVeskMainProxy::eventFilter(watched, event);
}

void TFormZuriRuvozMain::RunStartUp() {
  ZuriRuvozStartUpClass& s = *p_StartUp;
  const bool loaded = s.LoadSettings();
  if (!loaded) {
    // Set before close so that closeEvent accepts at once: no settings were loaded, so there is
    // nothing to ask about or save.
    CloseDown = true;
    if (onStartUpFinished) onStartUpFinished(false);
    close();
    return;
  }
  veskSystemDataCollection = s.collection();
  if (veskSystemDataCollection->collectionData.ShowBackgroundImage) background->show();
  RestoreWindowPosition();
  RestoreLayout();
  const bool dimmed = ShowDimmer();
  s.SetStartFile(startArgument);
  s.CheckUsers();
  // The dictionary is read once the start-up menu is answered: read beside
  // the menu, it took more processor time than the whole first screen.
  if (!s.CloseDown) ApplyUserSpellSettings(false);
  s.ShowIntroduction();
  if (!s.CloseDown) {
    LoadBackgroundImage();
    ResetTimers();
  }
  s.CheckDataBaseFolder();
  dataBaseSystemPath = s.dataBaseSystemPath;
  s.PreselectStartFile();
  if (dimmed) ReleaseDimmer();
  s.StartUpMenuLoop();
  // No menu was shown: the dictionary's turn has come all the same.
  if (!s.CloseDown)
    if (TVeskSpellChecker* checker = VeskLiveSpellChecker()) checker->LoadInBackground();
  // A job that could not be opened leaves no loading progress behind.
  FreeStatusProgress();
  // Copied after the menu loop, so the flags hold the outcome of the user's choice there.
  // EnableModules reads OpenNoJob through jobOpen and therefore has to follow.
  CloseDown = s.CloseDown;
  OpenNoJob = s.OpenNoJob;
  ToContinue = s.ToContinue;
  if (!CloseDown) {
    startTimerCounter.Reset();
    if (!OpenNoJob) TimerOnStart.start();
    TimerHint.start();
    if (VeskSystemDataClass* settings = GetCurrentSystemData())
      settings->setApplicationSettings(veskSystemDataCollection->applicationSettings());
    EnableModules();
  }
  s.Finish();
  // From here on resizeEvent redraws the picture and places the buttons.
  Initialize = false;
  if (CloseDown) {
    if (onStartUpFinished) onStartUpFinished(false);
    close();
    return;
  }
  setWindowTitle(ApplicationCaption + VeskVersionCaption());
  LabelProgress->hide();
  BuildRecentFilesMenu();
  RefreshStatusBars();
  UpdateActions();
  // The module of the start file starts once the module windows exist.
  if (onStartUpFinished) onStartUpFinished(true);
}

void TFormZuriRuvozMain::LoadBackgroundImage() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (veskSystemDataCollection && !veskSystemDataCollection->collectionData.ShowBackgroundImage) {
    background->setPixmap(QPixmap());
    return;
  }
  QImage image;
  // The job's photo first, then the chosen picture, then the logo.
  const VeskJobClass* job = p_OwnRoad ? p_OwnRoad->job() : nullptr;
  // Each a raster picture only: an SVG one would open whatever it names.
  if (job) image = ReadRasterPicture(job->photoPath());
  if (image.isNull() && s) image = ReadRasterPicture(s->mainFormBMP());
  if (image.isNull()) image = VeskBackgroundLogo(sbMain->viewport()->size());
  // Expanding scales by the larger ratio so that no edge stays bare: a 400 by 300 picture in a
  // 1000 by 700 view grows by 2.5 to 1000 by 750, which is 50 more than the height has room for.
  background->setPixmap(QPixmap::fromImage(image.scaled(sbMain->viewport()->size(), Qt::KeepAspectRatioByExpanding,
                                                        Qt::SmoothTransformation)));
}

void TFormZuriRuvozMain::resizeEvent(QResizeEvent* event) {
  TFormVeskMainProxy::resizeEvent(event);
  if (!Initialize && GetCurrentSystemData()) LoadBackgroundImage();
  // Custom places are the user's and stay put; the other alignments depend on the window's size
  // and are worked out again.
  if (!Initialize && veskSystemDataCollection && currentAlignType != ba_Custom) ArrangeButtons(currentAlignType);
}


void TFormZuriRuvozMain::RefreshRecentFiles() {
  BuildRecentFilesMenu();
}

bool TFormZuriRuvozMain::EditUserList(VeskSystemDataCollectionClass& collection) {
  TFormVeskUserListEditor editor(this);
  editor.veskSystemDataCollection = &collection;
  editor.InitialiseData(veskJob, veskModel(), collection.currentSystemData());
  return editor.exec() == QDialog::Accepted;
}

bool TFormZuriRuvozMain::SelectUser(VeskSystemDataCollectionClass& collection) {
  TFormVeskSelectUserEditor editor(this);
  editor.veskSystemDataCollection = &collection;
  editor.InitialiseData(veskJob, veskModel(), collection.currentSystemData());
  return editor.exec() == QDialog::Accepted;
}

void TFormZuriRuvozMain::ShowIntroduction(VeskSystemDataClass& settings) {
  TFormVeskIntroductionViewer viewer(this);
  viewer.InitialiseData(veskJob, veskModel(), &settings);
  viewer.exec();
}

QString TFormZuriRuvozMain::ChooseDataBaseFolder(const QString& startFolder) {
  return QFileDialog::getExistingDirectory(this, QStringLiteral("Select DataBase directory"), startFolder);
}

// Gives the index of the chosen entry, or -1 when the menu was dismissed. SelectRecentJob gives 0
// in that case, so the two results need different tests.
int TFormZuriRuvozMain::StartUpMenu(VeskSystemDataClass& settings) {
  TFormZuriRuvozStartUpMenuEditor menu(this);
  menu.InitialiseData(veskJob, veskModel(), &settings);
  const int choice = menu.exec() == QDialog::Accepted ? menu.selectionIndex : -1;
  // The start-up left the dictionary to be read now, beside the job the
  // choice opens.
  if (TVeskSpellChecker* checker = VeskLiveSpellChecker()) checker->LoadInBackground();
  return choice;
}

int TFormZuriRuvozMain::SelectRecentJob(VeskSystemDataClass& settings) {
  TFormZuriRuvozSelectRecentJob dialog(this);
  dialog.InitialiseData(veskJob, veskModel(), &settings);
  return RunDialog(dialog) == QDialog::Accepted ? dialog.selectionIndex : 0;
}

void TFormZuriRuvozMain::SaveWindowPosition() { TFormVeskMainProxy::SaveWindowPosition(); }

void TFormZuriRuvozMain::BringToFront() {
  // raise and activateWindow do not restore a minimised window, and activateWindow needs a visible
  // one, hence the order of these calls.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void TFormZuriRuvozMain::closeEvent(QCloseEvent* event) {
  // Either the decision to close has already been made, or the start-up never got a collection to
  // save.
  if (CloseDown || !p_StartUp->collection()) {
    event->accept();
    return;
  }
  if (QuerySaveChanges() == mrCancel) {
    event->ignore();
    return;
  }
  // Reached when the user has not cancelled; a further close event now passes straight through.
  // Position and layout are saved before ShutDown so that it finds them up to date.
  CloseDown = true;
  SaveWindowPosition();
  SaveLayout();
  p_StartUp->ShutDown();
  event->accept();
}
