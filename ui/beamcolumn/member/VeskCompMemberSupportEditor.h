#pragma once
// "Member supports editor": the supports of the current beam/column member
// along each bending axis, one frame per axis on the tabs "X Axes" and
// "Y Axes". Every edit goes straight into the member; the snapshot taken on
// opening puts the whole member back on Cancel, and OK rebuilds the span
// text of each axis whose supports changed.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompSupportEditRules.h"
#include "VeskPendingEditCommand.h"

class TFrameVeskCompInputEditor;
class VeskCompMemberClass;
class VeskCompMemberSupportClass;

class TFrameVeskCompMemberSupportEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberSupportEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompMemberSupportEditor() override;

  // The frame's axis: true X, false Y.
  bool xSet = true;
  // The frame of the other axis (apply-to-all rebuilds its rows at once).
  TFrameVeskCompMemberSupportEditor* otherFrame = nullptr;
  // The editor whose launcher table opens the material and base-plate
  // dialogs; without it their buttons stay disabled.
  TFrameVeskCompInputEditor* inputEditor = nullptr;

  void setVeskModel(IVeskJobModel* model) override;
  void RefreshControls() override;
  void ShowFrame() override;

  VeskCompMemberClass* currentMember() const { return p_Member; }
  VeskCompSupportEditRules& rules() { return *p_Rules; }
  bool supportChaged() const { return p_Rules->supportChanged(); }
  // The support of a grid row; none on the empty row.
  VeskCompMemberSupportClass* SupportOfRow(int row) const;
  VeskCompMemberSupportClass* CurrentSupport() const;
  void RebuildRows();
  void UpdateActions();

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnInsert = nullptr,
              *btnClear = nullptr, *btnBasePlate = nullptr;
  QAction *ActionAddNew = nullptr, *ActionCopyCurrent = nullptr, *ActionDeleteCurrent = nullptr,
          *ActionInsertNew = nullptr, *ActionClearAll = nullptr, *ActionApplySameValueToAll1 = nullptr,
          *ActionApplySameValueToAll2 = nullptr, *ActionAxialSupportBasePlate = nullptr;
  QMenu* PopupMenu = nullptr;

 private:
  void FillRow(int row, VeskCompMemberSupportClass* support);
  TVeskCellVerdict CellCommitted(const TVeskCellEdit& edit);
  void ButtonPressed(int row, int column);
  void ActionAddNewExecute();
  void ActionCopyCurrentExecute();
  void ActionInsertNewExecute();
  void ActionDeleteCurrentExecute();
  void ActionClearAllExecute();
  void ApplySameValueToAll(bool ownAxis);
  void ActionAxialSupportBasePlateExecute();
  // Fills a new row with its support and makes its Distance cell current.
  void FocusDistance(int row, VeskCompMemberSupportClass* support);
  bool Confirm(const QString& subject);

  VeskCompMemberClass* p_Member = nullptr;
  std::unique_ptr<VeskCompSupportEditRules> p_Rules;
};

class TFormVeskCompMemberSupportEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberSupportEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;
  // OK records the member before and after on the module's undo stack.
  void UndoUnconfirmedChanges() override;
  void setInputEditor(TFrameVeskCompInputEditor* editor);

  VeskCompMemberClass* currentMember() const { return p_Member; }

  QTabWidget* pcMain = nullptr;
  TFrameVeskCompMemberSupportEditor* FrameX = nullptr;
  TFrameVeskCompMemberSupportEditor* FrameY = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  VeskCompMemberClass* p_Member = nullptr;
  VeskPendingEditCommand p_MemberEdit;
};

// The editor's launcher of the MemberSupports row: after Cancel the
// current mark is shown again with no input dialog popping up.
VeskCompDialogLauncher CompMemberSupportsLauncher();
void RegisterCompMemberSupportEditor();
