#pragma once
// The about window of every main window: the program's picture, name,
// version and build, and Close.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <functional>

// "Version 3.20 (Build 5247)": the version with two decimals and the build.
QString VeskAboutVersionText();

class TFormVeskAboutViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskAboutViewer(QWidget* parent = nullptr);

  QString applicationName;
  QString applicationCaption;
  // Called when the program has to end (an update asks for it).
  std::function<void()> onAppDoClose;

  QLabel* imgPicture = nullptr;
  QLabel* lbProductName = nullptr;
  QLabel* lbRelease = nullptr;
  QLabel* lbVersion = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
