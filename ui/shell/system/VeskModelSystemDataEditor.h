#pragma once
// The options the whole job shares: the material code (which material
// libraries and default models the job uses) and the maximum stress ratio
// the design checks accept. Module dialogs add pages of their own.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "VeskBaseEditor.h"

class VeskCommonModelSystemDataClass;
class VeskModelSystemDataClass;

class TFormVeskModelSystemDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskModelSystemDataEditor(QWidget* parent = nullptr);

  // Takes the job model's settings and those of the module model in use.
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  virtual void ebEnter(QObject* sender);
  virtual void ebExit(QObject* sender);
  virtual void ebValueValidate(QLineEdit* edit, const QString& text, bool& valid);
  // Called with the box and true when a box takes the focus.
  virtual void DoOnEditChanged(QLineEdit* /*edit*/, bool /*focused*/) {}

  VeskModelSystemDataClass* p_ModelSystemData = nullptr;
  VeskCommonModelSystemDataClass* p_CommonModelSystemData = nullptr;

  QTabWidget* pcMain = nullptr;
  QWidget* tsGeneral = nullptr;
  QComboBox* cbMaterialCode = nullptr;
  QLineEdit* ebStressRatio = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowStressRatio();
  void MarkStressRatio();
};
