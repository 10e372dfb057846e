#pragma once
// "Member span geometry editor": the span geometry frame in a dialog, with
// the mark's dimension variables below it on demand. The frames'
// edits go to the module's undo controller one command each; OK keeps them,
// Cancel puts the member back from the snapshot taken on opening and takes
// them off again (VeskHostedFrameCommands). The frame models, which the
// frame-model dialog opened from here changes beyond the member, are taken
// before it first opens and put back by Cancel too.
#include <QCheckBox>

#include <memory>

#include "VeskBaseEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskHostedFrameCommands.h"

class TFrameVeskCompMemberSpanGeometryEditor;
class VeskCompFrameModelsCommand;
class TFrameVeskCompVariablesEditor;

class TFormVeskCompMemberSpanGeometryEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberSpanGeometryEditor(QWidget* parent = nullptr);
  ~TFormVeskCompMemberSpanGeometryEditor() override;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  TFrameVeskCompMemberSpanGeometryEditor* FrameSpanGeometry = nullptr;
  QCheckBox* chbShowVariables = nullptr;
  QWidget* PanelVariables = nullptr;
  TFrameVeskCompVariablesEditor* FrameVariables = nullptr;
  static constexpr int kVariablesHeight = 220;

 protected:
  // A span text refused in its box keeps the dialog open with its message,
  // told once.
  void ActionOKExecute() override;
  // Pressing OK or Cancel leaves the box without a message of its own.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowVariables(bool shown);
  VeskHostedFrameCommands p_FrameCommands;
  std::unique_ptr<VeskCompFrameModelsCommand> p_FrameModels;
};

// Opens the dialog on the editor's current mark; true on OK.
VeskCompDialogLauncher CompSpanGeometryLauncher();
// The same over any window without a beam/column editor (the framing
// plan's marks), on the job model's current mark; the restraints and the
// frame models open over the owner, their OK kept or dropped with the
// form's. True on OK.
bool RunCompSpanGeometryEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                   VeskSystemDataClass* settings);
void RegisterCompSpanGeometryDialog();
