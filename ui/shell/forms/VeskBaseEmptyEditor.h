#pragma once
// The bases of every dialog and every embedded editor frame: one way of
// receiving the job, the job model and the current settings, of styling the
// edit controls from the settings, of dimming the screen behind a child
// dialog, and, for dialogs, an undo controller of their own so that closing
// without OK takes the dialog's edits back.
#include <QDialog>
#include <QFrame>
#include <QString>

#include <functional>
#include <memory>

#include "VeskUndoRedo.h"

class IVeskJobModel;
class QScrollArea;
class TFormDimmer;
class TVeskMenuItemHint;
class VeskPopupMenuHintHook;
class VeskObjectClass;
class VeskSystemDataClass;

class TFormVeskBaseEmptyEditor : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskBaseEmptyEditor(QWidget* parent = nullptr);
  ~TFormVeskBaseEmptyEditor() override;

  VeskObjectClass* veskJob() const { return p_Job; }
  IVeskJobModel* veskModel() const { return p_Model; }
  VeskSystemDataClass* veskSystemData() const { return p_SystemData; }
  virtual void setVeskJob(VeskObjectClass* job) { p_Job = job; }
  virtual void setVeskModel(IVeskJobModel* model) { p_Model = model; }
  // Stores the settings and styles the controls.
  virtual void setVeskSystemData(VeskSystemDataClass* settings);
  virtual void DoOnIgnoreValidateChanged() {}
  // Clears the undo controller; editors call the base first, push their
  // one snapshot command, then fill their controls.
  virtual void InitialiseControls();
  // Any close but OK reverses the dialog's one command.
  virtual void UndoUnconfirmedChanges();
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);

  // A dimming window over the screen behind a child dialog (kept once).
  void ShowDimmer();
  void ReleaseDimmer();
  bool hasDimmer() const { return p_Dimmer != nullptr; }

  TController& undoController() { return p_Undo; }
  int undoLimit() const;
  // Shows the hints of the pop-up menus opened while the dialog is shown.
  TVeskMenuItemHint* menuItemHint() const { return p_MenuItemHint; }

  bool Initialising = true;
  bool SizeWithAspect = false;
  double AspectWidth = 1.62;
  double AspectHeight = 1.0;
  bool ignoreValidate = false;
  QString helpKeyword;
  QString programPath;

  // The help is there when its file is in the program folder.
  bool helpAvailable() const;
  // Button press guard: a field left by pressing a button shows no message.
  void btnMouseActivate();
  void btnMouseUp();

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  // A dialog shown maximised is first given most of its owner's screen: where
  // no window manager maximises it, that is the size it shows at.
  void setVisible(bool visible) override;
  // Page Up and Page Down pressed on a scrolled page move it a page; true
  // when the event was one of them.
  static bool PageScrollKey(QScrollArea* area, QEvent* event);
  // Commands that need no job model (the settings dialogs) are undone also
  // without one.
  bool p_UndoWithoutModel = false;

 private:
  VeskObjectClass* p_Job = nullptr;
  IVeskJobModel* p_Model = nullptr;
  VeskSystemDataClass* p_SystemData = nullptr;
  TController p_Undo;
  std::unique_ptr<TFormDimmer> p_Dimmer;
  TVeskMenuItemHint* p_MenuItemHint = nullptr;  // owned as child
  std::unique_ptr<VeskPopupMenuHintHook> p_MenuHintHook;
};

class TFrameVeskBaseEmptyEditor : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskBaseEmptyEditor(QWidget* parent = nullptr);
  ~TFrameVeskBaseEmptyEditor() override;

  VeskObjectClass* veskJob() const { return p_Job; }
  IVeskJobModel* veskModel() const { return p_Model; }
  VeskSystemDataClass* veskSystemData() const { return p_SystemData; }
  virtual void setVeskJob(VeskObjectClass* job) { p_Job = job; }
  virtual void setVeskModel(IVeskJobModel* model) { p_Model = model; }
  virtual void setVeskSystemData(VeskSystemDataClass* settings) { p_SystemData = settings; }
  // Styles the controls; editors call the base, then fill the controls and
  // clear MuteChangeEvents.
  virtual void RefreshControls();
  virtual void ShowFrame() {}
  virtual void CloseFrame() {}
  virtual void RefreshData();
  virtual void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  virtual void InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  // As InitialiseData, leaving the controls to be filled by the owner's
  // refresh that follows.
  void InitialiseDataForOwnerRefresh(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  virtual void DoOnShow();
  virtual void DoOnClose() {}

  void ShowDimmer();
  void ReleaseDimmer();
  void RepaintDimmer();
  bool hasDimmer() const { return p_Dimmer != nullptr; }

  bool Initialising = true;
  bool ignoreValidate = false;
  bool MuteChangeEvents = false;
  bool RefreshingData = false;
  QString helpKeyword;
  QString programPath;
  bool validEntry() const { return p_ValidEntry; }

 protected:
  bool p_ValidEntry = true;

 private:
  VeskObjectClass* p_Job = nullptr;
  IVeskJobModel* p_Model = nullptr;
  VeskSystemDataClass* p_SystemData = nullptr;
  std::unique_ptr<TFormDimmer> p_Dimmer;
};

// Opens the help at a dialog's keyword; nothing without a handler.
void SetEditorHelpHandler(std::function<void(const QString& keyword)> handler);
void OpenEditorHelp(const QString& keyword);

// Styles the edit controls below a widget from the settings: Return moves
// to the next field when ReturnIsTab is set, focus colours when asked for.
void StyleEditControls(QWidget* root, const VeskSystemDataClass* settings);
// The dimming settings of the user's settings.
struct VeskDimmerSettings;
VeskDimmerSettings DimmerSettingsOf(const VeskSystemDataClass* settings);
