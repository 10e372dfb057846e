#pragma once
// The span geometry frame: the current beam/column mark's span texts of both
// axes, "Apply same span", spacing, pitch and beam or column; a frame mark
// shows its frame model instead and an ancillary mark its cross-section
// text. Its rules are VeskCompSpanGeometryRules; every edit is one command
// on the module's undo controller. The host wires the events; none fires
// while the controls are being refreshed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompSpanGeometryRules.h"

class QAction;
class TFrameVeskCompInputEditor;
class VeskProgressClass;

class TFrameVeskCompMemberSpanGeometryEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberSpanGeometryEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompMemberSpanGeometryEditor() override;

  void InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  // Focuses the control the input-check codes point to (the calculation's
  // codes when none are given).
  void SetFocusTo();
  void SetFocusTo(const VeskInputCheckSet& codes);
  VeskCompSpanGeometryRules* rules() const { return p_Rules.get(); }
  // The message of the span box whose text was refused on leaving and is
  // still in it; empty when every box holds a text the member took.
  QString refusedEntry() const { return p_Refused; }

  VeskProgressClass* progress = nullptr;
  std::function<void()> onCalculate, onApplySameSpan, onRefreshMember, onCreateProgress, onFreeProgress;

  QStackedWidget* PageControl = nullptr;
  QWidget *tsComp = nullptr, *tsFrame = nullptr, *tsAncillary = nullptr;
  QLabel* lbCaption = nullptr;
  QLineEdit *ebXAxis = nullptr, *ebYAxis = nullptr, *ebPitch = nullptr, *ebCrossSectionSize = nullptr;
  QSpinBox* sebSpacing = nullptr;
  QCheckBox* chbApplySameSpan = nullptr;
  QRadioButton *rbBeam = nullptr, *rbColumn = nullptr;
  // Buttons of their actions: they follow the actions' enabled state.
  QToolButton *btnSetGrid = nullptr, *btnSetRestraints = nullptr, *btnView = nullptr, *btnRefresh = nullptr;
  QComboBox* cbFrameModels = nullptr;
  QAction *ActionSetRestraints = nullptr, *ActionSetMemberGrid = nullptr, *ActionViewFrameModel = nullptr,
          *ActionRefreshFrameModel = nullptr, *MenuItemEditFrameModels = nullptr;

  // The editor whose launcher table opens the restraint and frame-model
  // dialogs; without it, or without their rows, their commands stay off.
  TFrameVeskCompInputEditor* inputEditor = nullptr;
  // Without the editor (see VeskCompDialogOver): the restraints and the
  // frame models. An OK of the restraints is confirmed here either way.
  VeskCompDialogOver restraintsOver, frameModelsOver;
  // Raised before the frame changes the job's frame models or the marks
  // they feed (the frame-model dialog opens, the model is refreshed from its
  // file, another model is picked), which a hosting dialog's Cancel must put
  // back.
  std::function<void()> onChangeFrameModels;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Raise(const std::function<void()>& event) const;
  void SpanTextEdited(QLineEdit* box);
  void SpanBoxExit(QLineEdit* box);
  void PitchExit();
  void ApplySameSpanClick();
  void BeamColumnClick();
  void FrameModelChange(int index);
  void RefreshFrameModel();
  void ViewFrameModel();
  void SetRestraints();
  void SetMemberGrid();
  void EditFrameModels();
  void FillFrameModels();
  void UpdateActions();
  void ShowPitch(double pitch);
  void Tell(const QString& message);

  std::unique_ptr<VeskCompSpanGeometryRules> p_Rules;
  QString p_Refused;
};
