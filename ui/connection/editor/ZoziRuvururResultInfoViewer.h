#pragma once
// The lines the joint design wrote to explain one result of one design
// case, opened by a click on the result in the results picture.
#include <QDialog>

#include "ConnectResultTypes.h"

class QTextEdit;
class ZoziRuvururMemberClass;

// The explanation lines of the member's current joint for the 1-based
// design case and the result kind, in record order; none without them.
QStringList ConnectResultInfoLines(const ZoziRuvururMemberClass* member, int loadCombination,
                                   ConnectResultTypeSet resultType);

class TFormZoziRuvururResultInfoViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururResultInfoViewer(QWidget* parent = nullptr);

  ZoziRuvururMemberClass* zoziRuvururMember = nullptr;
  int loadCombination = 1;
  ConnectResultTypeSet resultType = crt_None;
  QTextEdit* rebNotes = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};
