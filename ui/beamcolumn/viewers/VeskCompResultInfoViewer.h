#pragma once
// "Result info viewer": the notes the calculation recorded for one result
// of a beam/column mark, at the check point where that result governs.
#include <QDialog>
#include <QPushButton>
#include <QTextEdit>

#include "VeskCommonTypes.h"

class VeskCompMemberClass;

class TFormVeskCompResultInfoViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskCompResultInfoViewer(QWidget* parent = nullptr);

  VeskCompMemberClass* veskCompMember = nullptr;
  int loadCombination = 0;
  ActionTypeSet resultType = at_Axial;
  // Fills the notes; none when no check point governs.
  void FillNotes();

  QTextEdit* rebNotes = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnHelp = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};
