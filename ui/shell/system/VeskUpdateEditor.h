#pragma once
// Shows the installed and the offered version. "Update" opens the offer's
// download page in the browser; the program never downloads or installs
// anything itself.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

class TFormVeskUpdateEditor : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskUpdateEditor(QWidget* parent = nullptr);

  QString curVersionInfo;
  QString newVersionInfo;
  QUrl downloadPage;

  QLabel* lbYourVersion = nullptr;
  QLabel* lbCurrentVersion = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnUpdate = nullptr;

  // Opens the download page; false (with a message) when nothing could.
  bool btnUpdateClick();

 protected:
  void showEvent(QShowEvent* event) override;
};
