#pragma once
// The load grid of one axis of the current beam/column mark, with the
// button row that adds, copies, moves and deletes loads. What a cell shows,
// which cells edit and every change of the loads are the grid rules'
// (CompLoadGridRules.h); this frame shows them on the shared cell grid and
// raises its events.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "CompLoadGridRules.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCellGrid.h"

class IVeskJobModelServices;
class TFrameVeskCompInputEditor;

class TFrameVeskCompLoadGridEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompLoadGridEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompLoadGridEditor() override;

  LoadAxisTypeSet loadAxis() const { return rules.loadAxis(); }
  void setLoadAxis(LoadAxisTypeSet axis) { rules.setLoadAxis(axis); }
  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void ShowFrame() override;

  // Raised after every change of a load.
  std::function<void()> onCalculate;
  // After a change that can alter load values.
  std::function<void()> onMagnitudeChange;
  std::function<void()> onRefreshMember;
  std::function<void()> onUDLChange;
  // After a load was copied or moved to the other axis.
  std::function<void()> onCopyLoad;
  std::function<void()> onCombinationChange;

  // The 1-based data row of the current cell; 0 without one.
  int currentRow() const;
  void SelectCell(int row, int column);
  // What the buttons and menus do, as their actions run them.
  void AddSelfWeight();
  void AddUDLoad(int tag);
  void AddUnitLoad(const QString& loadType, int caseTag);
  // A load of the case and type whose magnitude the reaction editor picks:
  // one command on OK, nothing on Cancel.
  void AddLoadFromReaction(const QString& loadType, int caseTag);
  // The multiple load editor on the grid's axis: the loads its OK added.
  void AddMultipleLoads(const QString& loadType);
  // The reaction from draft editor: the loads of the marks standing on
  // this framing-plan mark's line, of the case and type, as one command.
  void AddDraftLoads(const QString& loadType, int caseTag);
  void CopyLoad(CompLoadCopy copy);
  void DeleteLoad();
  void MoveLoad(bool up);
  void UpdateActions();
  // The Load Selector on the current row's load; true after OK.
  bool OpenUDLoadSelector();
  // A typed magnitude text as the user types it (references checked). A
  // reference prefix typed at the end opens the reaction editor once the
  // cell edit has ended (queued), never while the editor holds the keys.
  void MagnitudeTextEdited(QLineEdit* edit, const QString& text);
  // The reaction editor on a typed prefix (typed: the cell text ending in
  // "R>", "A>" or "M>"): OK stores the typed text and the picks as one
  // command whose undo side is the axis before the editor opened; Cancel
  // leaves the load as it was and records nothing.
  void PickTypedReferences(int row, const QString& typed, ReactionActionType kind);
  // A double click on a magnitude holding references: the reaction editor
  // on them, the picks rebuilding the magnitude. False when the cell holds
  // none (the cell then edits as any other).
  bool ReEditReferences(int row);
  // The load magnitude pad on a row's magnitude: OK stores its text as one
  // command.
  void OpenMagnitudeEditor(int row);
  // The pad 200 ms after a right click on a magnitude or, with the
  // magnitude pad setting on, after any change of the current cell; it
  // opens only if the magnitude of a load is still the current cell.
  void StartMagnitudeTimer();
  bool magnitudeTimerActive() const;
  // With the setting on, a change of the current cell arms the swallow of
  // the next double click (the pad is on its way); true once when armed.
  bool TakeDoubleClickSwallow();
  // The screen the factors editor opens over; none leaves it disabled.
  TFrameVeskCompInputEditor* inputEditor = nullptr;
  // The factors editor without the editor (see VeskCompDialogOver).
  VeskCompDialogOver combinationFactorsOver;
  // The plan whose nodes place the supports of framing-plan marks; none
  // takes the job's own.
  const IVeskJobModelServices* draftPlan = nullptr;

  CompLoadGridRules rules;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnSW = nullptr, *btnUDL = nullptr, *btnAxial = nullptr, *btnMoment = nullptr, *btnPoint = nullptr,
              *btnCopy = nullptr, *btnDelete = nullptr, *btnCombinations = nullptr, *btnUp = nullptr,
              *btnDown = nullptr;
  QMenu *pmUDL = nullptr, *pmPoint = nullptr, *pmAxial = nullptr, *pmMoment = nullptr, *pmCopy = nullptr;
  QAction *ActionCopyToCurrent = nullptr, *ActionCopyToOther = nullptr, *ActionMoveToOther = nullptr;
  // The "... From Draft Reaction" submenus.
  QList<QAction*> referenceActions;
  // The "... From Reaction" and "... From Moment" submenus.
  QList<QAction*> pickActions;
  // The "Add Multiple ..." entries.
  QList<QAction*> multipleActions;
  QMenu* pmGrid = nullptr;
  QAction* ActionUDLoadSelector = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void FillLoadMenu(QMenu* menu, const QString& loadType, const QStringList& entries);
  void FillGrid();
  void FillRow(int row);
  void SizeColumns();
  TVeskCellVerdict CellChanged(const TVeskCellEdit& edit);
  void AfterChange(int row, bool magnitude);
  void AfterAdd();
  void SetMagnitudeHeading();
  // The reaction editor on a row's load; the new magnitude from its answer
  // (kind, items, eccentricity); false on Cancel or without a pick.
  bool RunReferencePick(int row, ReactionActionType kind, const QString& selected,
                        const std::function<QString(ReactionActionType, const QString&, const QString&)>& magnitude);
  bool p_Filling = false;
  bool p_SwallowDoubleClick = false;
  QTimer* p_MagnitudeTimer = nullptr;
  QString p_MagnitudeHeading;
};
