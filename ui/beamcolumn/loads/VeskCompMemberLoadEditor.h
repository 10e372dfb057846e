#pragma once
// "Member Load Editor": the loads tab of the current beam/column mark on its
// own, opened by the simplified screen's loads step. Nothing is calculated
// while it is open. The frame's edits go onto the module's undo controller
// as on the screen: OK keeps them, one Undo each; Cancel puts the mark back
// from the snapshot taken on opening and takes them off unrun.
#include "VeskBaseEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskHostedFrameCommands.h"

class TFormVeskCompMemberLoadEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberLoadEditor(QWidget* parent = nullptr);
  ~TFormVeskCompMemberLoadEditor() override;

  LoadAxisTypeSet loadAxis = lat_XAxis;
  bool showVovevAveva = false;

  // Hands the axis and the flag to the frame and initialises it first.
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  TFrameVeskCompLoadEditor* FrameLoadEditor = nullptr;

 private:
  VeskHostedFrameCommands p_FrameCommands;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Plugs the member load editor and the natural frequency factors editor
// into their rows of the launcher table.
void RegisterCompLoadDialogs();
// Opens the member load editor on the current mark over the screen; true
// when it closed with OK.
bool RunCompMemberLoadEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
// The same over any window without a beam/column editor (the framing
// plan's marks), on the job model's current mark, of the mark's current
// axis. The load combination factors open over the owner, the wind data
// over the form; the caller calculates the mark after OK.
bool RunCompMemberLoadEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                 VeskSystemDataClass* settings, VeskCompMemberClass* mark);
