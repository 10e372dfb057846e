#pragma once
// "Member restraint editor": the lateral restraints of the current
// beam/column member on four tabs (bending X and Y, column X and Y), each
// with its points grid and span layouts, over the member's elevation and
// cross-section. Every edit is one undo step of the dialog; Cancel puts the
// member back as it was on opening.
#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

#include <array>

#include "CompMemberRestraintSession.h"
#include "VeskBaseEditor.h"

class TFrameVeskCompMemberRestraintEditor;
class TFrameVeskPaintBoxToolBar;
class TVeskCompPaintBoxView;
class VeskCompMemberClass;

class TFormVeskCompMemberRestraintEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberRestraintEditor(QWidget* parent = nullptr);
  ~TFormVeskCompMemberRestraintEditor() override;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  VeskCompMemberClass* member() const { return session.member(); }
  TFrameVeskCompMemberRestraintEditor* frame(int tab) const { return p_Frames[size_t(tab)]; }
  // Every tab shown again from the member.
  void RefreshAll();
  void TabChanged(int tab);
  void ApplyToAllSpansClicked();
  void UndoEdit();
  // A click on the elevation: list 3 a span, 4 to 7 a point of the bending
  // X, bending Y, column X or column Y list (numbers from 1); else none.
  void ElevationClicked(int listIndex, int number);

  CompMemberRestraintSession session;
  QTabWidget* pcMain = nullptr;
  TVeskCompPaintBoxView* pbMain = nullptr;
  TVeskCompPaintBoxView* pbCrossSection = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  QCheckBox* chbApplyToAllSpans = nullptr;
  QAction* ActionUndo = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshDrawing();
  void UpdateOK();
  void PaintElevation();
  void PaintCrossSection();
  void PlaceCrossSection();
  std::array<TFrameVeskCompMemberRestraintEditor*, 4> p_Frames{};
  QSize p_FittedSize;
};

// Opens the dialog on the mark (made current) over the editor; true on OK.
// The caller confirms OK (TFrameVeskCompInputEditor::ConfirmMemberRestraints).
class TFrameVeskCompInputEditor;
class VeskCompModelClass;
bool RunCompMemberRestraintEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
// What an OK of the dialog gives the mark, wherever it opened: its
// alternatives take the restraint definitions, its restraints count as
// defined and the model's member models follow.
void ConfirmCompMemberRestraints(VeskCompMemberClass& mark, VeskCompModelClass* model, VeskSystemDataClass* settings);
// The same over any window without a beam/column editor (the framing
// plan's marks); the caller confirms OK as above. The member's step goes
// onto the module window's undo stack, where a form hosting the dialog
// holds it.
bool RunCompMemberRestraintEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                      VeskSystemDataClass* settings, VeskCompMemberClass* mark);
// Plugs it into the launcher table's MemberRestraints row.
void RegisterCompMemberRestraintEditor();
