#pragma once
// "Wall stud rules editor": the framing rules of one face of a wall (common
// studs, plates, start and end studs, noggings, junctions) and their copy
// to the wall's other faces. Cancel puts the rules of every face, and the
// plan's default rules, back as they were when it opened.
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
class TVeskCellGrid;
class VeskBracingModelClass;
class VeskBracingWallDataClass;
class VeskBracingWallStudRulesClass;
class VeskStudRulesSnapshot;
class VeskMemoryStream;

class TFormVeskBracingWallStudRulesEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallStudRulesEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingWallStudRulesEditor() override;

  VeskBracingWallDataClass* wallData() const { return p_Wall; }
  void setWallData(VeskBracingWallDataClass* wall) { p_Wall = wall; }
  VeskBracingWallStudRulesClass* wallStudRules() const { return p_Rules; }
  void setWallStudRules(VeskBracingWallStudRulesClass* rules) { p_Rules = rules; }
  // The rules were copied to another face here.
  bool copyStudRules() const { return p_Copied; }

  void InitialiseControls() override;
  void done(int result) override;
  // The "Copy to" entry of the face: copies the rules there.
  void CopyTo(WallPlaneTypeSet face);

  QTabWidget* pcRules = nullptr;
  QCheckBox* chbApply = nullptr;
  QCheckBox* chbApplyGeneral = nullptr;
  QCheckBox* chbApplyTopPlate = nullptr;
  QCheckBox* chbApplyBottomPlate = nullptr;
  QLineEdit* ebStartDistance = nullptr;
  QLineEdit* ebSpacing = nullptr;
  QLabel* lbStartDistanceUnit = nullptr;
  QLabel* lbSpacingUnit = nullptr;
  QWidget* gbNumberOf = nullptr;
  QRadioButton* rbFillIn = nullptr;
  QRadioButton* rbUser = nullptr;
  QSpinBox* sebNumberOf = nullptr;
  QCheckBox* chbAddStartItem = nullptr;
  QCheckBox* chbAddEndItem = nullptr;
  QCheckBox* chbEqualCommonStuds = nullptr;
  TFrameVeskBracingNoggingRulesEditor* FrameNogging = nullptr;
  TVeskCellGrid* sgJunctions = nullptr;
  QPushButton* btnCopyTo = nullptr;
  QMenu* ppmCopyTo = nullptr;
  QPushButton* btnSaveDefaults = nullptr;
  QPushButton* btnLoadDefaults = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  VeskBracingModelClass* model() const;
  void FillControls();
  void EnableControls();
  void FillJunctions();
  void LeaveSpacing();
  void LeaveStartDistance();
  void SaveDefaults();
  void LoadDefaults();
  VeskBracingWallDataClass* p_Wall = nullptr;
  VeskBracingWallStudRulesClass* p_Rules = nullptr;
  bool p_Copied = false;
  std::unique_ptr<VeskStudRulesSnapshot> p_Snapshot;
  std::unique_ptr<VeskMemoryStream> p_Defaults;
  bool p_DefaultsSet = false;
};
