#pragma once
// The suite window: the application's main window. Its first paint runs
// the start-up (settings, users, database folder, start-up menu); closing
// it saves the settings and the layout and ends the program.
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "VeskMainProxy.h"
#include "ZuriRuvozStartUp.h"

class TFormZuriRuvozMain : public TFormVeskMainProxy, public IZuriRuvozStartUpView {
  Q_OBJECT
 public:
  // The paths and the job road are the program's; tests pass their own.
  TFormZuriRuvozMain(VeskSuitePaths paths, IVeskJobRoad& jobs, QWidget* parent = nullptr);
  ~TFormZuriRuvozMain() override;

  // The first command-line argument.
  QString startArgument;
  bool StartUp = true;
  ZuriRuvozStartUpClass& startUp() { return *p_StartUp; }
  // Called once the start-up has finished (the window runs or closes).
  std::function<void(bool running)> onStartUpFinished;

  // The eleven big buttons, in layout order (hidden while no module can run).
  QList<QPushButton*> Buttons;
  QLabel* background = nullptr;

  // ---- IZuriRuvozStartUpView ----
  bool EditUserList(VeskSystemDataCollectionClass& collection) override;
  bool SelectUser(VeskSystemDataCollectionClass& collection) override;
  void ShowIntroduction(VeskSystemDataClass& settings) override;
  QString ChooseDataBaseFolder(const QString& startFolder) override;
  int StartUpMenu(VeskSystemDataClass& settings) override;
  int SelectRecentJob(VeskSystemDataClass& settings) override;
  void RefreshRecentFiles() override;

  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void SaveWindowPosition() override;
  // Brings the window to the front (a second start asks for it).
  void BringToFront();

 protected:
  // The first paint of any part of the window starts the start-up.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RunStartUp();
  void LoadBackgroundImage();
  void EnableModules();
  std::unique_ptr<ZuriRuvozStartUpClass> p_StartUp;
};
