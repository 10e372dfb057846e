#pragma once
// Associating the running program with one of the job or module file
// extensions, so that the desktop opens those files with it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "VeskAssociateAppWithFileExt.h"
#include "VeskBaseEditor.h"

class TFormVeskAssociateAppWithFileExtEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskAssociateAppWithFileExtEditor(QWidget* parent = nullptr);

  QComboBox* cbFileExtension = nullptr;
  QLineEdit* edApplicationName = nullptr;
  QLineEdit* edAssociatedApplication = nullptr;
  QPushButton* btnGetApplication = nullptr;
  QPushButton* btnAssociate = nullptr;

  VeskAssociateAppWithFileExtClass associations;

  void GetApplication();
  void AssociateCurrentApplication();
};
