#pragma once
// The program options as the suite window shows them: the options without
// module pages, and the background picture of the suite window.
#include <QLineEdit>
#include <QPushButton>

#include "VeskSystemDataEditor.h"

class TFormZuriRuvozSystemDataEditor : public TFormVeskSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormZuriRuvozSystemDataEditor(QWidget* parent = nullptr);

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void DoOnSystemOptionsChanged() override;

  // "Main form background logo file name" on the "View options " page.
  QLineEdit* edMainFormBMP = nullptr;
  QPushButton* btnMainFormBMP = nullptr;

  // Where the picture dialog starts: the folder of the chosen picture when
  // it exists, else the program folder.
  QString MainFormPictureFolder() const;
  // The help keyword of the page shown.
  QString PageHelpKeyword() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
