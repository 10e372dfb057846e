#pragma once
// The progress window of long operations: six status lines, a progress bar,
// Cancel and a status bar driven by the window's progress object.
#include <QDialog>
#include <QPointer>

#include <array>

#include "VeskProgressWindow.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

class TFormVeskProgress : public QDialog, public VeskProgressWindow {
  Q_OBJECT
 public:
  // owner: the window the progress window is centred over (not its parent:
  // the caller releases the window).
  explicit TFormVeskProgress(QObject* owner = nullptr);
  ~TFormVeskProgress() override;

  QFrame* PanelMain = nullptr;
  std::array<QLabel*, StatusLabelCount> Labels{};  // Label1 .. Label6
  QProgressBar* ProgressBar = nullptr;
  QPushButton* btnCancel = nullptr;
  QStatusBar* StatusBar2 = nullptr;
  QTimer* TimerAutoRun = nullptr;

 public slots:
  // Escape acts as Cancel while cancelling is offered.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  void ShowWindow() override;
  void CloseWindow() override;
  void Refresh() override;
  void ProcessPendingMessages() override;
  void PaintProgressStatus(const QString& message, int ratio) override;

 private:
  void FormCreate();
  void btnCancelClick();
  void TimerAutoRunTimer();

  QPointer<QObject> p_Owner;
  QLabel* p_MessagePanel = nullptr;
  QProgressBar* p_ProgressPanel = nullptr;
};

// Creates TFormVeskProgress windows.
class VeskWidgetProgressWindowService : public VeskProgressWindowService {
 public:
  std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject* owner) override;
};
