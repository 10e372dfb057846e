/*
 * Saves one object by its kind behind a dimmed screen and a small progress window.
 * SaveWithProgress first asks IsModified, then puts up the windows, marks the folder for backup
 * and runs the saver. The settings are saved here directly, while the other kinds go through
 * handlers that must be registered beforehand. The handlers, the settings folder and the pointer
 * to the current window are shared by the whole process and have no locking.
 */
#include "VeskSavingInProgress.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QStatusBar>

#include "VeskExceptions.h"
#include "VeskJobFiles.h"
#include "VeskMessageForm.h"
#include "VeskStatusBarProgress.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

namespace {
// Not an owner: SaveWithProgress holds the window and resets this pointer when the save ends.
TFormVeskSavingInProgress* gSavingWindow = nullptr;
QString gSystemPath;

QMap<int, VeskSaveHandler>& Handlers() {
  // Built on first use, so a handler can be registered even from another file's static
  // initialisation.
  static QMap<int, VeskSaveHandler> handlers;
  return handlers;
}

}  // namespace

TFormVeskSavingInProgress* VeskSavingInProgressWindow() { return gSavingWindow; }
void SetVeskSystemPath(const QString& folder) { gSystemPath = folder; }
QString VeskSystemPath() { return gSystemPath; }
// A second registration for the same kind replaces the first.
void RegisterVeskSaveHandler(int kind, VeskSaveHandler handler) { Handlers().insert(kind, std::move(handler)); }

TFormVeskSavingInProgress::TFormVeskSavingInProgress(QWidget* owner)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      p_Owner(owner) {
  setWindowTitle(QStringLiteral("Saving in progress"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  StatusBar2 = new QStatusBar(this);
  StatusBar2->setSizeGripEnabled(false);
  p_Message = new QLabel(StatusBar2);
  p_Bar = new QLabel(StatusBar2);
  p_Message->setMinimumWidth(200);
  p_Bar->setMinimumWidth(200);
  StatusBar2->addWidget(p_Message);
  StatusBar2->addWidget(p_Bar, 1);
  layout->addWidget(StatusBar2);
  resize(444, std::max(17, StatusBar2->sizeHint().height()));
}

// The progress works on the status bar and its labels, so it goes while they still exist.
TFormVeskSavingInProgress::~TFormVeskSavingInProgress() { FreeProgress(); }

VeskProgressClass* TFormVeskSavingInProgress::CreateProgress() {
  if (!p_Progress) {
    // Half of the width at the first call, so the window must have its final size by then: at 444
    // pixels the message gets 222.
    p_Message->setMinimumWidth(StatusBar2->width() / 2);
    p_Progress = std::make_unique<VeskStatusBarProgress>(StatusBar2, p_Message, p_Bar);
  }
  return p_Progress.get();
}

void TFormVeskSavingInProgress::FreeProgress() { p_Progress.reset(); }

void TFormVeskSavingInProgress::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 7, Qt::WindowNoState, p_Owner);
}

namespace {
bool IsSpecifiedSaveKind(int kind) {
  switch (kind) {
    case svk_Job: case svk_CommonData: case svk_MemberModels: case svk_Timber: case svk_Steel: case svk_Concrete:
    case svk_Clients: case svk_Bolts: case svk_Welds: case svk_SystemData:
      return true;
    default:
      return false;
  }
}

// The settings count as modified on every call. A listed kind without a complete handler throws,
// which happens before a window or the dimmer is up; an unlisted kind without a handler counts as
// unmodified and is skipped silently.
bool IsModified(VeskObjectClass* object, int kind) {
  if (!object) return false;
  if (kind == svk_SystemData) return true;
  const auto h = Handlers().constFind(kind);
  // An edit that believes itself saved while nothing was written is lost.
  if (IsSpecifiedSaveKind(kind) && (h == Handlers().constEnd() || !h->IsModified || !h->Save))
    throw EVeskException(QStringLiteral("This kind of data (%1) cannot be saved in this build of ZURIruvoz: "
                                        "nothing has been written.")
                             .arg(kind));
  return h != Handlers().constEnd() && h->IsModified && h->IsModified(object);
}

// The libraries' kinds stamp the database folder's change marker, so the
// next opening backs the library up.
void MarkLibrarySaved(int kind, const VeskSystemDataClass* settings) {
  // Jobs get no marker here, and the settings mark their own folder in SaveWithProgress.
  if (kind == svk_Job || kind == svk_SystemData || !settings) return;
  const QString folder = settings->dataBaseSystemPath1();
  if (!folder.isEmpty() && QDir(folder).exists()) MarkCommonDataForBackup(folder);
}
}  // namespace

void SaveWithProgress(QWidget* owner, VeskObjectClass* object, VeskSystemDataClass* settings, bool fitWidth,
                      int kind) {
  if (!IsModified(object, kind)) return;
  const VeskDimmerSettings dimmerSettings = [&] {
    VeskDimmerSettings d;
    if (settings) {
      d.ShowDimmerForm = settings->systemData.ShowDimmerForm;
      d.DimmerFormColor = settings->systemData.DimmerFormColor;
      d.DimmerAlphaBlendValue = settings->systemData.DimmerAlphaBlendValue;
    }
    return d;
  }();
  std::unique_ptr<TFormDimmer> dimmer = CreateDimmerForm(owner, settings ? &dimmerSettings : nullptr);
  auto window = std::make_unique<TFormVeskSavingInProgress>(owner);
  gSavingWindow = window.get();
  // Takes everything down on each way out, early returns and exceptions included. Declared after
  // window and dimmer, it is destroyed before them, so its references still hold. The progress
  // goes before the window whose labels it uses, and the dimmer goes last.
  struct Cleanup {
    std::unique_ptr<TFormVeskSavingInProgress>& window;
    std::unique_ptr<TFormDimmer>& dimmer;
    QWidget* owner;
    ~Cleanup() {
      window->FreeProgress();
      window->hide();
      window.reset();
      gSavingWindow = nullptr;
      if (owner) owner->update();
      dimmer.reset();
    }
  } cleanup{window, dimmer, owner};
  if (owner) owner->update();
  if (dimmer) dimmer->update();
  // Before CreateProgress, which divides the width it finds.
  if (fitWidth && owner) window->resize(owner->width(), window->height());
  window->show();
  VeskProgressClass* progress = window->CreateProgress();
  if (kind == svk_SystemData) {
    auto* collection = dynamic_cast<VeskSystemDataCollectionClass*>(object);
    // An object of another class is left unsaved, without a message.
    if (!collection) return;
    // The folder has to exist before the marker and the file can be written into it.
    QDir().mkpath(gSystemPath);
    MarkSystemDataForBackup(gSystemPath);
    collection->SaveCollection(gSystemPath, progress);
    return;
  }
  // Stamped before the saver runs, so the marker stays even when the saver throws.
  MarkLibrarySaved(kind, settings);
  // For the listed kinds IsModified has already made sure that Save is set.
  Handlers().value(kind).Save(object, settings, progress);
}
