#pragma once
// The about window of every main window: the program's or module's logo,
// name, version and build, the maker's web site and, in the suite window
// only, the update check.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <functional>

class VeskSystemDataClass;

// "Version 3.20 (Build 5247)": the version with two decimals and the build.
QString VeskAboutVersionText();
// The logo of an application name ("VESKcomp" -> "VeskCompLogo"); empty for
// any other name.
QString VeskAboutLogoName(const QString& applicationName);
// That logo drawn at the size; a null image for an unknown name.
QImage VeskAboutLogo(const QString& applicationName, const QSize& size);

class TFormVeskAboutViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskAboutViewer(QWidget* parent = nullptr);

  QString applicationName;
  QString applicationCaption;
  // Left empty by the callers, so messages show without the dimmer.
  VeskSystemDataClass* veskSystemData = nullptr;
  // Kept for the callers; the update check never closes the program.
  std::function<void()> onAppDoClose;

  QLabel* imgPicture = nullptr;
  QLabel* lbProductName = nullptr;
  QLabel* lbRelease = nullptr;
  QLabel* lbVersion = nullptr;
  QLabel* lbWebSite = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnCheckForUpdates = nullptr;

  // "Check for &updates...": the update dialog when a newer version is
  // offered, otherwise a message saying why there is none.
  void CheckForUpdates();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
