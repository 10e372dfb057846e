#pragma once
// "Timber lamination": how several timber members side by side are joined,
// chosen among the timber library's laminations. The dialog changes no
// data: the frame applies the chosen entry after OK.
#include <QComboBox>
#include <QPlainTextEdit>

#include "VeskCompSectionDataEditor.h"

class VeskTimberLaminationClass;

class TFormVeskTimberLaminationEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskTimberLaminationEditor(QWidget* parent = nullptr);

  // In: the timber data's lamination; out: the one chosen.
  VeskTimberLaminationClass* lamination = nullptr;
  void InitialiseControls() override;
  void cbLaminationClick();
  // The list and notes texts of a lamination type.
  static QString ListText(int laminationType);
  static QString NotesText(int laminationType);

  QComboBox* cbLamination = nullptr;
  QLineEdit* ebLaminationValue = nullptr;
  QPlainTextEdit* rebNotes = nullptr;
};

struct VeskCompDialogHost;
bool RunTimberLaminationEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
