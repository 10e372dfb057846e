#pragma once
// The small name dialog: one edit under a label, OK and Cancel.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

class VeskSystemDataClass;

class TFormVeskRename : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskRename(QWidget* parent = nullptr);

  QString formCaption;
  QString labelCaption;
  // The proposed text in, the trimmed result out.
  QString newName;
  bool upperCase = false;
  bool doSpellCheck = false;
  VeskSystemDataClass* veskSystemData = nullptr;

  QLabel* lbName = nullptr;
  QLineEdit* ebName = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  int exec() override;

 protected:
  void accept() override;
};

// Asks for a name until Accept takes it or the user cancels; empty on Cancel.
// With DoSpellCheck the dialog shows its spell-check button.
QString AskForName(QWidget* parent, const QString& caption, const QString& label, const QString& proposed,
                   VeskSystemDataClass* settings, const std::function<bool(const QString&)>& accept,
                   bool doSpellCheck = false);
