#pragma once
// "Member span geometry editor": the span geometry frame in a dialog, with
// the dimension variables below it once that frame exists. The frame's
// edits go to the module's undo controller one command each; OK keeps them,
// Cancel puts the member back from the snapshot taken on opening and takes
// them off again (VeskHostedFrameCommands).
#include <QCheckBox>

#include "VeskBaseEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskHostedFrameCommands.h"

class TFrameVeskCompMemberSpanGeometryEditor;

class TFormVeskCompMemberSpanGeometryEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberSpanGeometryEditor(QWidget* parent = nullptr);

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  TFrameVeskCompMemberSpanGeometryEditor* FrameSpanGeometry = nullptr;
  // Present but off until the dimension variables frame is part of the build.
  QCheckBox* chbShowVariables = nullptr;
  QWidget* PanelVariables = nullptr;

 protected:
  // A span text refused in its box keeps the dialog open with its message,
  // told once.
  void ActionOKExecute() override;
  // Pressing OK or Cancel leaves the box without a message of its own.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  VeskHostedFrameCommands p_FrameCommands;
};

// Opens the dialog on the editor's current mark; true on OK.
VeskCompDialogLauncher CompSpanGeometryLauncher();
void RegisterCompSpanGeometryDialog();
