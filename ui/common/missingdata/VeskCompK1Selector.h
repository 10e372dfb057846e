#pragma once
// "Select K1 value": the duration factors K1 of the job's material code for
// the beam and its joints, listed by load duration, or typed by the user
// (never below the list's first value).
#include <QString>

#include <vector>

#include "VeskBaseEditor.h"
#include "VeskCommonTypes.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

struct VeskCompK1Choice {
  QString caption;
  double beam;
  double joint;
};
// The durations of the code, in list order (the first is the least K1 a
// typed value may take).
std::vector<VeskCompK1Choice> CompK1Choices(MaterialCodeTypeSet code, bool workingStress);

class TFormVeskCompK1Selector : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompK1Selector(QWidget* parent = nullptr);

  // Set before InitialiseData; the values are read after OK.
  bool p_WorkingStress = false;
  double p_K1Beam = 0;
  double p_K1Joint = 0;

  void InitialiseControls() override;
  // A click on item i of the list, as the user makes it.
  void ChooseItem(int i);
  // Leaving an edit: a value below the least is refused and set to it.
  void LeaveEdit(bool beam);

  QListWidget* chkListBox = nullptr;
  QLineEdit* ebK1Beam = nullptr;
  QLineEdit* ebK1Joint = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  std::vector<VeskCompK1Choice> p_Choices;
};
