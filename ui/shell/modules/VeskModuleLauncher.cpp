/*
 * Keeps a process-wide table of window factories and runs a chosen module's window modally on
 * behalf of another window. Registration and launch both turn the given name into the module
 * table's spelling, so the two meet on one key. A launch lends the calling window's collection,
 * job and model to the new window, blocks until it closes, then copies back whatever that window
 * holds by then. A guard object undoes the temporary changes on each exit after it is built.
 */
#include "VeskModuleLauncher.h"

#include <QApplication>
#include <QHash>

#include "VeskCommonBaseModel.h"
#include "VeskInputEditorCore.h"
#include "VeskJobModules.h"
#include "VeskMainApplicationProxy.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "ZuriRuvozStartUp.h"

namespace {
// Keyed by the table's own spelling of the name.
QHash<QString, VeskModuleWindowFactory>& ModuleWindowFactories() {
  // Built on first use, so a registration object with static lifetime can register whatever the
  // initialisation order of the source files.
  static QHash<QString, VeskModuleWindowFactory> factories;
  return factories;
}

// Empty for an unknown name and for a row without a window; callers take both as "cannot be
// launched".
QString TableSpelling(const QString& applicationName) {
  const VeskModuleApplicationRow row = FindModuleApplication(applicationName);
  return row.window ? QString::fromLatin1(row.window->name) : QString();
}

// What a launch changed that must be put back however it ends.
struct LaunchRestore {
  TFormVeskMainProxy& from;
  std::int32_t* runningCount = nullptr;
  QIcon icon;
  std::unique_ptr<TFormVeskMainApplicationProxy> window;
  ~LaunchRestore() {
    // A counter left raised would keep the module from ever running again.
    if (runningCount) --*runningCount;
    QApplication::setWindowIcon(icon);
    from.show();
    from.RefreshRecentFilesMenu();
    from.RefreshStatusBars();
    window.reset();
  }
};

void ApplyReturnUpdate(VeskModuleReturnUpdateSet update, VeskModelClass* model, VeskSystemDataClass* settings) {
  if (!model) return;
  switch (update) {
    case mru_RefreshLinkedMembers:
      if (VeskCommonBaseModelClass* bracing = model->bracingModel()) bracing->RefreshCompMembers();
      break;
    case mru_MemberLoads:
      if (VeskCommonBaseModelClass* comp = model->compModel()) comp->UpdateMemberUDLoads(model->loadModel(), settings);
      break;
    case mru_None:
      break;
  }
}
}  // namespace

bool RegisterModuleWindow(const QString& applicationName, VeskModuleWindowFactory factory) {
  const QString name = TableSpelling(applicationName);
  if (name.isEmpty()) return false;
  // A second factory for the same name replaces the first; removing one that was never there still
  // returns true.
  if (factory)
    ModuleWindowFactories().insert(name, std::move(factory));
  else
    ModuleWindowFactories().remove(name);
  return true;
}

bool HasModuleWindow(const QString& applicationName) {
  // An unknown name looks up the empty key, which registration refuses to insert, so the answer is
  // false.
  return ModuleWindowFactories().contains(TableSpelling(applicationName));
}

VeskModuleWindowRegistration::VeskModuleWindowRegistration(QString applicationName, VeskModuleWindowFactory factory)
    : p_Name(std::move(applicationName)) {
  RegisterModuleWindow(p_Name, std::move(factory));
}

// Removal goes by name, so registrations of one module do not stack: ending either leaves it
// without a factory.
VeskModuleWindowRegistration::~VeskModuleWindowRegistration() { RegisterModuleWindow(p_Name, nullptr); }

void RunModule(TFormVeskMainProxy& from, const QString& moduleName) {
  if (from.ButtonDragged) {
    from.ButtonDragged = false;
    return;
  }
  VeskSystemDataClass* settings = from.GetCurrentSystemData();
  if (settings) settings->systemData.MissingDataType = 0;
  const VeskModuleApplicationRow row = FindModuleApplication(moduleName);
  // An unknown name, a row without a window and a module with no factory all give an empty factory
  // here, so past the check below row.window is not null. The factory is a copy, unaffected by
  // later changes to the table.
  const auto factory = row.window ? ModuleWindowFactories().value(QString::fromLatin1(row.window->name))
                                  : VeskModuleWindowFactory();
  VeskModuleUndoController().Clear();
  if (!factory) return;

  // Built before the factory runs, so a factory that returns null or throws still gets the icon
  // and counter put back.
  LaunchRestore restore{from, nullptr, QApplication::windowIcon(), nullptr};
  // The window names itself in the settings while it runs.
  const QString launching = settings ? settings->applicationName() : QString();
  if (settings) {
    settings->systemData.MissingDataType = row.window->missingDataType;
    if (row.window->runningCount) {
      restore.runningCount = &(settings->systemData.*(row.window->runningCount));
      ++*restore.runningCount;
    }
  }
  restore.window = factory();
  TFormVeskMainApplicationProxy* window = restore.window.get();
  if (!window) return;

  window->veskSystemDataCollection = from.veskSystemDataCollection;
  window->jobRoad = from.jobRoad;
  window->veskJob = from.veskJob;
  window->dataBaseSystemPath = from.dataBaseSystemPath;
  window->setVeskModel(from.veskModel());
  if (VeskModelClass* model = window->jobModel()) model->ResetOpenGL();
  from.SaveWindowPosition();
  from.hide();

  const int result = window->ShowModal();
  // The job road owns the job and its model: whatever the window opened or
  // created last is what the launching window works on from now.
  from.veskSystemDataCollection = window->veskSystemDataCollection;
  from.veskJob = window->veskJob;
  from.dataBaseSystemPath = window->dataBaseSystemPath;
  // No window works on the closed module's model any more.
  if (VeskModelClass* model = window->jobModel()) model->setCurrentModel(nullptr);
  from.setVeskModel(window->veskModel());
  // Cancelling skips just this update; the data was already taken back above.
  if (result == QDialog::Accepted)
    ApplyReturnUpdate(row.window->updateOnReturn, window->jobModel(), from.GetCurrentSystemData());
  QApplication::setWindowIcon(restore.icon);
  if (VeskSystemDataClass* s = from.GetCurrentSystemData()) s->setApplicationName(launching);
  // Lowered before the save so the stored settings do not count this run: 0 became 1 at launch and
  // is 0 again here. The null pointer keeps the guard from lowering it a second time.
  if (restore.runningCount) {
    --*restore.runningCount;
    restore.runningCount = nullptr;
  }
  if (from.veskSystemDataCollection) SaveSettingsCollection(*from.veskSystemDataCollection, from.SystemPath);
  // The calling window is still hidden here; the guard shows it after this call, then destroys the
  // module window.
  from.DoAfterModuleReturned();
}
