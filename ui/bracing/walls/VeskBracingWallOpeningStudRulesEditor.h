#pragma once
// "Wall opening stud rules editor": the framing around one opening on one
// wall face (jacks, head, sill, lintel, the noggings above and below) and
// its copy to the opening's other faces. Cancel puts the opening's rules
// of every face back as they were when it opened.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <memory>

#include "VeskBaseEditor.h"

class TFrameVeskBracingNoggingRulesEditor;
class VeskBracingWallDataClass;
class VeskBracingWallOpeningClass;
class VeskBracingWallOpeningStudRulesClass;
class VeskStudRulesSnapshot;

class TFormVeskBracingWallOpeningStudRulesEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallOpeningStudRulesEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingWallOpeningStudRulesEditor() override;

  VeskBracingWallDataClass* wallData() const { return p_Wall; }
  void setWallData(VeskBracingWallDataClass* wall) { p_Wall = wall; }
  VeskBracingWallOpeningClass* wallOpening() const { return p_Opening; }
  void setWallOpening(VeskBracingWallOpeningClass* opening) { p_Opening = opening; }
  VeskBracingWallOpeningStudRulesClass* wallStudRules() const { return p_Rules; }
  void setWallStudRules(VeskBracingWallOpeningStudRulesClass* rules) { p_Rules = rules; }
  bool copyStudRules() const { return p_Copied; }

  void InitialiseControls() override;
  void done(int result) override;
  void CopyTo(WallPlaneTypeSet face);

  QTabWidget* pcRules = nullptr;
  QCheckBox* chbApply = nullptr;
  QLineEdit* ebSpacing = nullptr;
  QLabel* lbSpacingUnit = nullptr;
  QWidget* gbNumberOf = nullptr;
  QRadioButton* rbFillIn = nullptr;
  QRadioButton* rbUser = nullptr;
  QSpinBox* sebNumberOf = nullptr;
  QCheckBox* chbEqualSpacing = nullptr;
  QCheckBox* chbApplyTopJack = nullptr;
  QCheckBox* chbApplyBottomJack = nullptr;
  QCheckBox* chbApplyHead = nullptr;
  QCheckBox* chbApplySill = nullptr;
  QCheckBox* chbApplyLintel = nullptr;
  QRadioButton* rbHead = nullptr;
  QRadioButton* rbTopPlate = nullptr;
  QLineEdit* ebLintelDistance = nullptr;
  QLabel* lbLintelDistanceUnit = nullptr;
  QCheckBox* chbExtendLintelLeft = nullptr;
  QCheckBox* chbExtendLintelRight = nullptr;
  TFrameVeskBracingNoggingRulesEditor* FrameTopNogging = nullptr;
  TFrameVeskBracingNoggingRulesEditor* FrameBottomNogging = nullptr;
  QPushButton* btnCopyTo = nullptr;
  QMenu* ppmCopyTo = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillControls();
  void EnableControls();
  void LeaveWhole(QLineEdit* edit, bool spacing);
  VeskBracingWallDataClass* p_Wall = nullptr;
  VeskBracingWallOpeningClass* p_Opening = nullptr;
  VeskBracingWallOpeningStudRulesClass* p_Rules = nullptr;
  bool p_Copied = false;
  QWidget* p_RelativeTo = nullptr;
  std::unique_ptr<VeskStudRulesSnapshot> p_Snapshot;
};
