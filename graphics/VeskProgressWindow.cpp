/*
 * Keeps a progress window's state and calls virtual hooks that do nothing here, so a subclass can
 * draw while this class alone runs headless. The setters and WriteStatusLabel end in or pass
 * through Refresh, and closing is final. CreateProgressWindow takes windows from the installed
 * service, or from a built-in headless one when none is installed.
 */
#include "VeskProgressWindow.h"

#include <atomic>

VeskProgressWindow::VeskProgressWindow()
    : p_Progress(std::make_unique<VeskProgressClass>(
          [this](const QString& message, int ratio) { PaintProgressStatus(message, ratio); })) {
  p_Labels.fill(QStringLiteral(" "));
}

VeskProgressWindow::~VeskProgressWindow() = default;

void VeskProgressWindow::setMaxValue(int value) {
  p_MaxValue = value;
  Refresh();
}

void VeskProgressWindow::setPosition(int value) {
  p_Position = value;
  Refresh();
}

QString VeskProgressWindow::statusLabel(int labelNum) const {
  if (labelNum < 1 || labelNum > StatusLabelCount) return QString();
  return p_Labels[static_cast<std::size_t>(labelNum - 1)];
}

void VeskProgressWindow::WriteStatusLabel(const QString& labelString, int labelNum) {
  if (labelNum >= 1 && labelNum <= StatusLabelCount) p_Labels[static_cast<std::size_t>(labelNum - 1)] = labelString;
  Refresh();
  ProcessPendingMessages();
}

void VeskProgressWindow::IncreaseProgress() { setPosition(p_Position + 1); }

// Repaints once, through setPosition; the maximum keeps its value.
void VeskProgressWindow::ResetProgress() {
  p_Labels.fill(QStringLiteral(" "));
  setPosition(0);
}

void VeskProgressWindow::Show() {
  if (p_Closed) return;
  p_Shown = true;
  p_Position = 0;
  ShowWindow();
  ProcessPendingMessages();
}

void VeskProgressWindow::Close() {
  if (p_Closed) return;
  // Set before CloseWindow, so a Close re-entered from that hook returns at once.
  p_Closed = true;
  // Keep the object: model code may still hold it for the running step.
  p_Progress->setPainter(nullptr);
  CloseWindow();
}

void VeskProgressWindow::Cancel() {
  // Set ahead of Close, which returns early on a closed window, so the abort is recorded even
  // then.
  p_UserAbort = true;
  Close();
}

namespace {

class HeadlessProgressWindowService : public VeskProgressWindowService {
 public:
  std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject*) override {
    return std::make_unique<VeskProgressWindow>();
  }
};

HeadlessProgressWindowService& HeadlessService() {
  static HeadlessProgressWindowService service;
  return service;
}

std::atomic<VeskProgressWindowService*> gInstalled{nullptr};

}  // namespace

VeskProgressWindowService* InstallVeskProgressWindowService(VeskProgressWindowService* service) {
  // Swaps and reads the old pointer in one atomic step, so no installation made in between is
  // lost.
  return gInstalled.exchange(service);
}

std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject* owner) {
  VeskProgressWindowService* s = gInstalled.load();
  return (s ? *s : static_cast<VeskProgressWindowService&>(HeadlessService())).CreateProgressWindow(owner);
}
