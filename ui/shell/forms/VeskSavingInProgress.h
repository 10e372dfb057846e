#pragma once
// The one routine through which editors save a job, a shared library, a
// module's common library, the default member models or the settings. It
// saves only what is modified, marks the folder's change marker so that the
// next backup takes the file, and shows a small "Saving in progress" window
// over a dimmed screen while the saver runs.
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStatusBar;
class VeskObjectClass;
class VeskProgressClass;
class VeskSystemDataClass;

// The kinds of save.
enum VeskSaveKind : int {
  svk_Job = 0,
  svk_CommonData = 1,
  svk_MemberModels = 2,
  svk_Timber = 3,
  svk_Steel = 4,
  svk_Concrete = 5,
  svk_Clients = 6,
  svk_Bolts = 11,
  svk_Welds = 12,
  svk_SystemData = 13,
};

class TFormVeskSavingInProgress : public QWidget {
  Q_OBJECT
 public:
  explicit TFormVeskSavingInProgress(QWidget* owner = nullptr);
  ~TFormVeskSavingInProgress() override;
  // Created on first call, the same object afterwards.
  VeskProgressClass* CreateProgress();
  void FreeProgress();
  QStatusBar* StatusBar2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* p_Owner;
  QLabel* p_Message = nullptr;
  QLabel* p_Bar = nullptr;
  std::unique_ptr<VeskProgressClass> p_Progress;
};

// The saving window of the save that runs, none between saves.
TFormVeskSavingInProgress* VeskSavingInProgressWindow();

// The folder of the settings file (with separator), where kind 13 saves and
// marks.
void SetVeskSystemPath(const QString& folder);
QString VeskSystemPath();

// How one kind of save is done, for the kinds whose classes live in the
// libraries above this one (jobs, materials, libraries): whether the object
// counts as modified, and the steps before saving plus the saver.
struct VeskSaveHandler {
  std::function<bool(VeskObjectClass* object)> IsModified;
  std::function<void(VeskObjectClass* object, VeskSystemDataClass* settings, VeskProgressClass* progress)> Save;
};
void RegisterVeskSaveHandler(int kind, VeskSaveHandler handler);

// Saves the object by its kind when it counts as modified; nothing at all
// (no window, no dimming, no file, no marker) otherwise. A saver's failure
// passes to the caller after the windows are gone.
void SaveWithProgress(QWidget* owner, VeskObjectClass* object, VeskSystemDataClass* settings, bool fitWidth,
                      int kind);

