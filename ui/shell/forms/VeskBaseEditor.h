#pragma once
// The dialog base with a main panel above a row of OK, Cancel and Help
// buttons at the bottom right.
#include <QFrame>
#include <QPushButton>

#include "VeskBaseEmptyEditor.h"

class TFormVeskBaseEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBaseEditor(QWidget* parent = nullptr);

  QFrame* PanelMain = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;
  bool validEntry = true;

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  // After the dialog's data failed their check at OK: "Do you want to
  // close this editor anyway?". True closes; No keeps the dialog open and
  // lets its fields tell their refusals again.
  bool CloseAnyway();

 protected:
  // OK first takes the focus, so that the field being left is checked
  // before the dialog closes; a check that fails keeps it open.
  virtual void ActionOKExecute();
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateDefaultButton();
};
