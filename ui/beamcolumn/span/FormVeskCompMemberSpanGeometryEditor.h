#pragma once
// "Member span geometry editor": the span geometry frame in a dialog, with
// the mark's dimension variables below it on demand. The frames'
// edits go to the module's undo controller one command each; OK keeps them,
// Cancel puts the member back from the snapshot taken on opening and takes
// them off again (VeskHostedFrameCommands). The frame models, which the
// frame changes beyond the member (its frame-model dialog, a refresh from
// the model's file, another model picked), are taken with the marks they
// feed before the first such change and put back by Cancel too.
#include <QCheckBox>

#include <memory>
#include <utility>
#include <vector>

#include "VeskBaseEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskHostedFrameCommands.h"
#include "VeskStream.h"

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
  // Whether Cancel put back frame models the dialog had changed: they are
  // new objects, which the screens must be shown again on.
  bool frameModelsPutBack() const { return p_FrameModelsPutBack; }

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
  // Once, before the frame first changes them.
  void TakeFrameModels();
  void PutFrameModelsBack();
  VeskHostedFrameCommands p_FrameCommands;
  std::unique_ptr<VeskCompFrameModelsCommand> p_FrameModels;
  // The marks as they were with the models, each by itself, and the place
  // of the model's current frame model.
  std::vector<std::pair<QString, VeskMemoryStream>> p_TakenMarks;
  int p_TakenCurrentFrameModel = 0;
  bool p_FrameModelsPutBack = false;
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
