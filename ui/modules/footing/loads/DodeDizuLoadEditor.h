#pragma once
// The loads of one load group of the current footing mark (the mark's
// current load group, set by the opener): beam/column reactions on one
// tab, loads typed in on the other. Changes go straight to the group; the
// mark is snapshot as the dialog opens, so Cancel puts back everything
// done here and in the dialogs opened from here.
#include <QLabel>

#include <array>
#include <functional>
#include <memory>

#include "DodeDizuLoadCollection.h"
#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"
#include "VeskPendingEditCommand.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;
class QGroupBox;
class QTabWidget;
class VeskCompMemberClass;
class VeskCompModelClass;

class TFormDodeDizuLoadEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuLoadEditor(QWidget* parent = nullptr);
  ~TFormDodeDizuLoadEditor() override;

  // Set before InitialiseData: the tab shown first, and whether one load
  // is added at once when the dialog shows (only to a tab without loads).
  LoadEditorTypeSet editorType = let_Member;
  bool addOnShow = false;
  // On OK the mark's change is one step on the module window's stack;
  // off when an owning dialog keeps the step itself.
  bool recordOnModuleStack = true;

  void InitialiseControls() override;

  enum MemberColumn { mc_Mark = 1, mc_Description, mc_Reaction, mc_Fx, mc_Mx, mc_Fy, mc_My, mc_Fa, mc_Count };
  enum AdditionalColumn { ac_Name = 1, ac_Description, ac_Force, ac_Fx, ac_Mx, ac_Fy, ac_My, ac_Count };

  QTabWidget* PageControl = nullptr;
  QWidget* tsMemberLoads = nullptr;
  QWidget* tsAdditionalLoads = nullptr;
  TVeskCellGrid* sgMemberLoads = nullptr;
  TVeskCellGrid* sgAdditionalLoads = nullptr;
  QPushButton* btnAddMember = nullptr;
  QPushButton* btnAddMF = nullptr;
  QPushButton* btnCopyMember = nullptr;
  QPushButton* btnDeleteMember = nullptr;
  QPushButton* btnMember = nullptr;
  QPushButton* btnAddAdditional = nullptr;
  QPushButton* btnCopyAdditional = nullptr;
  QPushButton* btnDeleteAdditional = nullptr;
  QPushButton* btnDurationFactors = nullptr;
  QGroupBox* gbReactions = nullptr;
  QLabel* lblReactionHeader = nullptr;
  std::array<QLabel*, 15> lblReactions{};

  void ActionAddMemberExecute() { AddMemberLoad(false); }
  void ActionCopyMemberExecute() { AddMemberLoad(true); }
  void ActionDeleteMemberExecute();
  void ActionAddMFExecute();
  void ActionMemberExecute();
  void ActionAddAdditionalExecute() { AddAdditionalLoad(false); }
  void ActionCopyAdditionalExecute() { AddAdditionalLoad(true); }
  void ActionDeleteAdditionalExecute();
  void ActionDurationFactorsExecute();
  void UpdateActions();

  // The reactions of the member-load cell under the mouse (0-based row).
  void ShowReactionsAt(int row, int column);
  void ClearReactions();

  DodeDizuMemberClass* footing() const;
  DodeDizuLoadCollectionClass* loadGroup() const;
  VeskCompModelClass* compModel() const;
  DodeDizuMemberLoadClass* MemberLoadOfRow(int row) const;
  DodeDizuAdditionalLoadClass* AdditionalLoadOfRow(int row) const;
  // The marks a member load may name, in the order listed.
  const QList<VeskCompMemberClass*>& markList() const { return p_Marks; }
  void FillMemberGrid();
  void FillAdditionalGrid();

  // The dialogs opened from here, each run modally over this one; a
  // missing one leaves its button disabled. The member-loads-from-frame
  // dialog leaves its picks in the group's loads for nodes.
  std::function<int(TFormDodeDizuLoadEditor& owner)> runMemberLoadsFromFrame;
  std::function<int(TFormDodeDizuLoadEditor& owner)> runDurationFactors;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddMemberLoad(bool copy);
  void AddAdditionalLoad(bool copy);
  void FillMemberRow(int row);
  void FillAdditionalRow(int row);
  void TakeSnapshot();
  TVeskCellVerdict CheckMemberCell(const TVeskCellEdit& edit);
  TVeskCellVerdict CheckAdditionalCell(const TVeskCellEdit& edit);
  bool ConfirmDelete(const QString& subject);
  QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent);

  QList<VeskCompMemberClass*> p_Marks;
  QStringList p_MarkNames;
  bool p_Shown = false;
  VeskPendingEditCommand p_ModuleStep;
};

// The beam/column member viewer belongs to the beam/column windows; they
// plug it in here. The runner shows it modally on the member and returns
// its result; without one "Member" stays disabled.
using TFootCompMemberViewerRunner = std::function<int(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings, VeskCompMemberClass* member)>;
void RegisterFootCompMemberViewer(TFootCompMemberViewerRunner runner);
bool HasFootCompMemberViewer();
