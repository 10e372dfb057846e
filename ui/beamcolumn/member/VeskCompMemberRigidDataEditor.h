#pragma once
// "Member bearing editor": the bearings and web stiffeners at the support
// points of the current mark, one tab per bending axis ("X Axes", "Y Axes")
// each with its "Down" and "Up" bearing grids. Every edit goes straight into
// the mark; the snapshot taken on opening puts it back on Cancel, and OK
// (checked, with the close-anyway question) rebuilds the fastener holes and
// is one mark step on the module's stack.
#include <QPushButton>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompMemberRigidSingleDataEditor.h"
#include "VeskPendingEditCommand.h"

class TFrameVeskCompMemberRigidDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberRigidDataEditor(QWidget* parent = nullptr);

  bool xSet() const { return p_XSet; }
  void setXSet(bool value);
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void ShowFrame() override;

  QTabWidget* pcMain = nullptr;
  TFrameVeskCompMemberRigidSingleDataEditor* FrameDown = nullptr;
  TFrameVeskCompMemberRigidSingleDataEditor* FrameUp = nullptr;

 private:
  bool p_XSet = true;
};

class TFormVeskCompMemberRigidDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberRigidDataEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  VeskCompMemberClass* currentMember() const { return p_Member; }

  QTabWidget* pcMain = nullptr;
  TFrameVeskCompMemberRigidDataEditor* FrameX = nullptr;
  TFrameVeskCompMemberRigidDataEditor* FrameY = nullptr;
  QPushButton* btnWebStiffnerDimensions = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void btnWebStiffnerDimensionsClick();

  VeskCompMemberClass* p_Member = nullptr;
  VeskPendingEditCommand p_MemberEdit;
};

// The input editor's MemberRigidData row: AutoPopUpEditor off while the
// dialog is open; the mark's materials validated after OK.
bool RunCompMemberRigidDataEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
