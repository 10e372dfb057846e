#pragma once
// Choosing the current user: one radio button per user.
#include <QButtonGroup>
#include <QGroupBox>

#include "VeskBaseEditor.h"

class VeskSystemDataCollectionClass;

class TFormVeskSelectUserEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSelectUserEditor(QWidget* parent = nullptr);
  VeskSystemDataCollectionClass* veskSystemDataCollection = nullptr;
  void InitialiseControls() override;

  QGroupBox* box = nullptr;
  QButtonGroup* buttons = nullptr;
  // The box's height for a number of users.
  static int BoxHeightFor(int users);

 protected:
  void ActionOKExecute() override;
};
