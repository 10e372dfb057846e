#pragma once
// Choosing one of the recent jobs of the settings.
#include <QTableWidget>

#include "VeskBaseEditor.h"

class TFormZuriRuvozSelectRecentJob : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuriRuvozSelectRecentJob(QWidget* parent = nullptr);
  void InitialiseControls() override;
  // The chosen recent file, 1-based.
  int selectionIndex = 1;
  QTableWidget* grid = nullptr;

 protected:
  void ActionOKExecute() override;
};
