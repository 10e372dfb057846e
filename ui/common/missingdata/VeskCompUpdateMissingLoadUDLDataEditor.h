#pragma once
// The "UDL" tab of the repair form: the UDL list names the loads use.
#include "VeskCompUpdateMissingLoadDataEditor.h"

class TFrameVeskCompUpdateMissingLoadUDLDataEditor : public TFrameVeskCompUpdateMissingLoadDataEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompUpdateMissingLoadUDLDataEditor(bool replaceMode, QWidget* parent = nullptr);

 protected:
  QStringList FillNameList() override;
  QStringList Choices() const override;
  void ActionUpdateLoadDataExecute() override;
};
