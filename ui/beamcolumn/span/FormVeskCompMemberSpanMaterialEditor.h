#pragma once
// The modal "Member span material editor": the span material frame on one
// member with the list of its spans, outside the detailed screen. The
// member comes back as it was on Cancel, and the frame's commands leave the
// window's undo and redo stacks as they were; OK keeps them, one Undo each.
#include <QComboBox>

#include "VeskBaseEditor.h"
#include "VeskCompMemberSpanMaterialEditor.h"
#include "VeskHostedFrameCommands.h"

class TFormVeskCompMemberSpanMaterialEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberSpanMaterialEditor(QWidget* parent = nullptr);
  ~TFormVeskCompMemberSpanMaterialEditor() override;

  // Set before InitialiseData: the member edited.
  VeskCompMemberClass* veskCompMember = nullptr;
  // The frame first, then the dialog.
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  void cbSpanChange();
  // The span chosen in the list; none without spans.
  VeskCompMemberSpanClass* currentSpan() const { return p_CurrentSpan; }

  QWidget* PanelTop = nullptr;
  QComboBox* cbSpan = nullptr;
  TFrameVeskCompMemberSpanMaterialEditor* frame = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillSpanList();
  VeskCompMemberSpanClass* p_CurrentSpan = nullptr;
  VeskHostedFrameCommands p_HostedCommands;
};

// The dialog over the editor on the mark (made current); true after OK.
bool RunCompMemberSpanMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
// The same over any window without a beam/column editor (the framing
// plan's marks): the section dialogs open over the form, but those that
// write a library file at their own OK, which stay disabled.
bool RunCompMemberSpanMaterialEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                         VeskSystemDataClass* settings, VeskCompMemberClass* mark);
// Plugs it into the launcher table's SpanMaterial row.
void RegisterCompSpanMaterialDialog();
