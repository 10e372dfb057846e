#pragma once
// The start-up menu: what to do with a job. Shown again and again by the
// start-up until a choice succeeds.
#include <QButtonGroup>
#include <QRadioButton>

#include "VeskBaseEditor.h"

class TFormZuriRuvozStartUpMenuEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuriRuvozStartUpMenuEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;
  // The choice, 0 while none.
  int selectionIndex = 0;
  QRadioButton* choice(int index) const { return p_Choices[index]; }

 protected:
  void done(int result) override;

 private:
  QButtonGroup* p_Group = nullptr;
  QRadioButton* p_Choices[7] = {};
};
