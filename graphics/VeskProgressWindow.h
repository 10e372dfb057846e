#pragma once
// The progress window that long operations on the user-interface thread
// (calculating all members, printing, schedules, library updates) show while
// they run: six status lines, a bar, a Cancel button and a progress object
// that the operation passes on to the model code.
//
// The operation polls userAbort() after each step; Cancel sets it. There are
// no worker threads: the window stays responsive because WriteStatusLabel and
// the callers let pending messages through.
//
// This class is also the headless window used until the suite installs the
// real one (and in tests): it keeps the same state and shows nothing.
#include <QString>

#include <array>
#include <memory>

#include "VeskProgress.h"

class QObject;

class VeskProgressWindow {
 public:
  static constexpr int StatusLabelCount = 6;

  VeskProgressWindow();
  virtual ~VeskProgressWindow();
  VeskProgressWindow(const VeskProgressWindow&) = delete;
  VeskProgressWindow& operator=(const VeskProgressWindow&) = delete;

  // Offer cancelling; true after creation. Clear it before Show().
  bool canAbort() const { return p_CanAbort; }
  void setCanAbort(bool value) { p_CanAbort = value; }
  // Set when the user pressed Cancel.
  bool userAbort() const { return p_UserAbort; }
  int maxValue() const { return p_MaxValue; }
  void setMaxValue(int value);
  int position() const { return p_Position; }
  void setPosition(int value);

  // The progress object bound to the window's status line; none once the
  // window closed. The object itself lives until the window is destroyed, so
  // a step still holding it finishes safely; after the close it shows nothing.
  VeskProgressClass* progress() const { return p_Closed ? nullptr : p_Progress.get(); }

  // Text of status line 1..6 (one blank when unset); empty for other numbers.
  QString statusLabel(int labelNum) const;
  // Writes status line 1..6 (other numbers write nothing), then repaints and
  // lets pending messages through so that a Cancel click is seen.
  void WriteStatusLabel(const QString& labelString, int labelNum);
  void IncreaseProgress();
  // Every status line one blank, position 0.
  void ResetProgress();

  // Shows the window (non-modal) and lets pending messages through.
  void Show();
  bool isShown() const { return p_Shown && !p_Closed; }
  // The caller's close; progress() is none afterwards.
  void Close();
  // The Cancel button: sets userAbort and closes.
  void Cancel();

 protected:
  // What the real window does on top of the state kept here.
  virtual void ShowWindow() {}
  virtual void CloseWindow() {}
  virtual void Refresh() {}
  virtual void ProcessPendingMessages() {}
  virtual void PaintProgressStatus(const QString& /*message*/, int /*ratio*/) {}

 private:
  std::array<QString, StatusLabelCount> p_Labels;
  std::unique_ptr<VeskProgressClass> p_Progress;
  bool p_CanAbort = true;
  bool p_UserAbort = false;
  bool p_Shown = false;
  bool p_Closed = false;
  int p_MaxValue = 100;
  int p_Position = 0;
};

class VeskProgressWindowService {
 public:
  virtual ~VeskProgressWindowService() = default;
  // A new progress window for owner (a window or component, may be none).
  virtual std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject* owner) = 0;
};

// Installs a service (not owned; it must outlive its installation) and
// returns the one installed before; nullptr restores the headless default.
VeskProgressWindowService* InstallVeskProgressWindowService(VeskProgressWindowService* service);

// A progress window from the service in force (the headless one by default).
std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject* owner);
