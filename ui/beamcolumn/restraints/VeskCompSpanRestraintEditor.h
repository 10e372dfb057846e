#pragma once
// The layout of one flange (or one column axis) of the current span of a
// beam/column member: constant centres, defined spacings, unique locations
// or purlin bridging, whole length and point-load flags, the restraining
// mark or member model, and the print flags. Its rules are those of
// CompSpanRestraintLayout; every change that moves points runs onRecalculate.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "CompSpanRestraintLayout.h"
#include "VeskBaseEmptyEditor.h"

class TFrameVeskCompSpanRestraintEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompSpanRestraintEditor(QWidget* parent = nullptr);

  void setVeskCompMember(VeskCompMemberClass* member) { rules.member = member; }
  VeskCompMemberClass* veskCompMember() const { return rules.member; }
  void setListIndex(int list) { rules.listIndex = list; }
  int listIndex() const { return rules.listIndex; }
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  virtual void RefreshRestraintData();

  CompSpanRestraintLayout rules;
  // The frame's change that moves points (the owner lays them out again).
  std::function<void(TFrameVeskCompSpanRestraintEditor*)> onRecalculate;

  QGroupBox* gbMain = nullptr;
  QRadioButton *rbConstant = nullptr, *rbDiscrete = nullptr;
  QWidget *pnConstant = nullptr, *pnDiscrete = nullptr;
  QComboBox* cbSpacing = nullptr;
  QPushButton* btnCrossing = nullptr;
  QRadioButton *rbDefined = nullptr, *rbUnique = nullptr, *rbPurlin = nullptr;
  QGroupBox* gbSpacings = nullptr;
  QLabel* lbSpacing[5] = {};
  QLineEdit* ebSpacing[5] = {};
  QWidget* pnPurlin = nullptr;
  QComboBox* cbBridgingDetails = nullptr;
  QSpinBox* seNumberOfBridging = nullptr;
  QCheckBox* chbSpansLapped = nullptr;
  QGroupBox* gbRestraintMark = nullptr;
  QRadioButton *rbFromMarks = nullptr, *rbFromModels = nullptr;
  QWidget *pnMark = nullptr, *pnModel = nullptr;
  QLabel *lbMark = nullptr, *lbModelGroups = nullptr;
  QComboBox *cbMark = nullptr, *cbModelGroup = nullptr, *cbModel = nullptr;
  QPushButton* btnClear = nullptr;
  QCheckBox *chbApplyToWhole = nullptr, *chbApplyAtPointLoad = nullptr, *chbPrintToComps = nullptr,
            *chbPrintToSched = nullptr;
  QPushButton *btnRecalculate = nullptr, *btnCopy = nullptr, *btnPaste = nullptr;

  // Leaving the spacing box or one of the five spacing edits.
  void SpacingExit();
  void SpacingEditExit(int field);

 protected:
  void Recalculate();
  void Message(const QString& text);
  void EnableControls();
  void FillMarkPanels();
  void FillModels();
};
