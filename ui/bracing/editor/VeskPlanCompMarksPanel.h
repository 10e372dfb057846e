#pragma once
// The marks panel of the plan editor's "Comp" tab: the beam/column marks
// made from the plan's framing spans, as a list or as a tree of primaries
// and their alternatives, each with its calculation-state picture; picking
// one selects its spans on the plan. The creations and the calculation of
// every mark run through the window-free rules (VeskPlanCompMarks).
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

#include <functional>
#include <utility>
#include <vector>

#include "VeskBaseEmptyEditor.h"
#include "VeskPlanCompMarks.h"

class VeskApplicationSettingsClass;
class VeskCompMemberClass;
class VeskModelClass;

// The beam/column forms the panel opens are the beam/column module's own;
// the suite plugs them in. Each opens over owner on the mark (the new-mark
// form: the mark its boxes copy from) and answers the mark it made or
// edited, none on Cancel. Until plugged in their entries stay disabled.
enum class PlanCompMarkForm { NewMark, Description, Geometry, Load, Material };
using PlanCompMarkFormOpener = std::function<VeskCompMemberClass*(
    QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings, VeskCompMemberClass* mark)>;
void RegisterPlanCompMarkForm(PlanCompMarkForm form, PlanCompMarkFormOpener opener);
bool HasPlanCompMarkForm(PlanCompMarkForm form);

class TFrameVeskBracingCompMemberEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingCompMemberEditor(TController& undo, QWidget* parent = nullptr);

  // Asks the plan editor to redraw the plan.
  std::function<void()> onRefreshDrawing;

  VeskPlanCompMarks& marks() { return p_Marks; }
  void setUndoDepth(int depth) { p_Marks.setUndoDepth(depth); }
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void ShowFrame() override;
  // The heading, list and tree from the model, the given mark current
  // (none: the model's last edited one).
  void FillMarks(VeskCompMemberClass* current = nullptr);
  void UpdateMarkListIcons();
  // The current mark's name, description, state and sizes; empty without one.
  QString hint() const { return p_Hint; }
  bool treeShown() const;

  // The "comp member" commands; the list follows and the plan is redrawn.
  void CreateNewCompPrimaryMember();
  void CreateNewAlternativeGeometryMember();
  void CreateNewMultipleAlternativeGeometryMember(bool newMember, bool continuous);
  // Every mark behind the progress window.
  bool CalculateAllMarks();
  // The mark becomes current and its spans the plan's selection.
  void ChooseMark(VeskCompMemberClass* mark);
  // One of the beam/column forms on the current mark with the job's
  // current model the beam/column one, back to the plan however it closes.
  VeskCompMemberClass* OpenForm(PlanCompMarkForm form, VeskCompMemberClass* mark);
  // A form of the pop-up menu on the current mark; its OK one command
  // and the mark calculated again, Cancel none. True on OK.
  bool EditCurrentMark(PlanCompMarkForm form);
  // "Mark order": the setting and the model's order; the list follows.
  void SetDisplayInOrder(int value);
  // The pop-up menu's entries enabled and checked by the marks and settings.
  void UpdateMenu();

  QLabel* lbMarks = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QTreeWidget* tvAvaliableMarks = nullptr;
  QMenu* ppmMarks = nullptr;
  QMenu* mnuMarkOrder = nullptr;

 private:
  void BuildMenu();
  VeskApplicationSettingsClass* applicationSettings() const;
  int displayInOrder() const;
  VeskModelClass* job() const;
  VeskCompMemberClass* MarkOf(const QVariant& data) const;
  void AfterCreation(bool made);
  // A creation that raises is told; it left nothing behind.
  bool Created(const std::function<bool()>& create);
  void UpdateHint();
  bool CalculateBehindWindow();
  // The tree's first row in sight (its first node when none is).
  QTreeWidgetItem* TopNode() const;

  VeskPlanCompMarks p_Marks;
  std::vector<std::pair<QAction*, PlanCompMarkForm>> p_FormActions;
  std::vector<std::pair<QAction*, int>> p_OrderActions;
  QMenu* p_ScheduleOrder = nullptr;
  bool p_Filling = false;
  bool p_InitialShow = true;
  QString p_Hint;
};
