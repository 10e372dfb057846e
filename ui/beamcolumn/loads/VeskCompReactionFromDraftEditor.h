#pragma once
// The reaction from draft editor: adds to a framing-plan mark the loads of
// the marks whose supports stand on its plan line (gravity and lateral
// reactions or moments, axial loads), each where that support stands and
// scaled per combination by its row's multipliers. What is listed and
// added is CompReactionRules; OK adds the loads as one command of the
// grid's axis, Cancel adds nothing.
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "CompReactionRules.h"
#include "VeskBaseEditor.h"

class IVeskJobModelServices;

// One tab: the marks of one kind of result on the line, with their boxes
// and the multipliers of the row.
class TFrameVeskCompReactionFromDraftEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TFrameVeskCompReactionFromDraftEditor(QWidget* parent = nullptr);

  // The axis whose results are listed and the kind of result.
  LoadAxisTypeSet loadAxis = lat_XAxis;
  ReactionActionType actionType = rat_Reaction;

  // The job, model and settings the member viewer opens with.
  VeskObjectClass* job = nullptr;
  IVeskJobModel* jobModel = nullptr;
  VeskSystemDataClass* settings = nullptr;

  void RefreshData(VeskCompModelClass* model, VeskCompMemberClass* current, const IVeskJobModelServices* plan);
  QList<CompReactionPick> Ticked() const;
  // The loads of the ticked boxes, one per ticked support.
  QList<CompLoadGridRules::NewReference> Loads(const QString& loadCase, const QString& loadType) const;
  // The box of a mark's reaction number (0: its axial box); none without.
  QTableWidgetItem* Box(const QString& mark, int number) const;
  int RowCount() const { return int(p_Rows.size()); }

  QLabel* ReactionLabel = nullptr;
  QTableWidget* StringGrid = nullptr;
  QLineEdit* ebSearch = nullptr;
  QLabel* lblCurrent = nullptr;
  QLineEdit* ebReactMult[CompReactionRules::Combinations] = {};
  QLabel* lblMult[CompReactionRules::Combinations] = {};
  // The results under the mouse: the hovered box's mark per combination.
  QLabel* lblSelection = nullptr;
  QLabel* lblValue[CompReactionRules::Combinations] = {};
  QPushButton* btnMember = nullptr;
  QString helpKeyword;

  // What hovering over a cell shows; row and column of the grid.
  void HoverCell(int row, int column);
  void ClearHover();
  // "Member": the current row's mark in the member viewer with its ticked
  // supports selected; nothing is read back.
  void ShowMember();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CompReactionRules Rules() const;
  void BoxChanged(QTableWidgetItem* item);
  void UpdateMultipliers();
  void MultiplierLeft(int i);
  int CurrentRow() const;

  VeskCompModelClass* p_Model = nullptr;
  VeskCompMemberClass* p_Current = nullptr;
  const IVeskJobModelServices* p_Plan = nullptr;
  QList<CompDraftRow> p_Rows;
  bool p_Filling = false;
};

class TFormVeskCompReactionFromDraftEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompReactionFromDraftEditor(QWidget* parent = nullptr);

  // Set before InitialiseData: the grid's axis the loads join, the kind
  // (rat_Moment lists moments and hides the axial tab; anything else but
  // rat_Axial lists reactions), the new loads' case and type.
  LoadAxisTypeSet loadAxis = lat_XAxis;
  ReactionActionType actionType = rat_Reaction;
  QString loadCase = QStringLiteral("A");
  QString loadType = QStringLiteral("P");
  // The plan whose nodes place the supports (the job's own when none).
  void setPlan(const IVeskJobModelServices* plan) { p_Plan = plan; }

  void InitialiseControls() override;
  // The loads OK added.
  int added = 0;

  QTabWidget* pcMain = nullptr;
  TFrameVeskCompReactionFromDraftEditor *FrameGravity = nullptr, *FrameLateral = nullptr, *FrameAxial = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  const IVeskJobModelServices* p_Plan = nullptr;
};
