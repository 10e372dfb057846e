#pragma once
// "Timber reinforcement data editor": plies fixed to the faces of a
// manufactured timber span, their strengths, stiffness, nailing and the
// factors of the timber check. Everything but "Apply reinforcement" is
// open only while reinforcement is applied.
#include <QCheckBox>
#include <QSpinBox>

#include "VeskCompSectionDataEditor.h"

class VeskCompTimberReinforcementDataClass;

class TFormVeskCompTimberReinforcementDataEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompTimberReinforcementDataEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;
  void ActionOKExecute() override;
  VeskCompTimberReinforcementDataClass* reinforcementData() const { return p_Data; }

  void chbClick();
  void sebExit();

  QCheckBox* chbToApply = nullptr;
  QSpinBox* sebNumberOf = nullptr;

 private:
  void ApplyEnabling();
  VeskCompTimberReinforcementDataClass* p_Data = nullptr;
  QList<QWidget*> p_Controls;
};

struct VeskCompDialogHost;
bool RunCompTimberReinforcementDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
