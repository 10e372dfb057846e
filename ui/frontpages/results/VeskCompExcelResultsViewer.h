#pragma once
// The beam/column results grid: a small window on top of the others that
// lists the job's beam/column marks and shows, for the chosen mark and
// axis, one column per applied load combination, for copying into a
// spreadsheet. The process has at most one; its opener owns it.
#include <QDialog>
#include <QPointer>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompExcelResultsRules.h"

class QLabel;
class QListWidget;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QGroupBox;
class IVeskJobModel;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskObjectClass;
class QVariant;
class VeskSystemDataClass;

class TFormVeskCompExcelResultsViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskCompExcelResultsViewer(QWidget* parent = nullptr);
  ~TFormVeskCompExcelResultsViewer() override;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  // The model's current mark again, after it changed or a job was loaded.
  void RefreshData();
  // RefreshData once the events in hand are done: the beam/column window
  // asks when its mark changed, also from inside this window's own choice,
  // and several asks in a row make one refresh.
  void RefreshDataLater();
  // The mark the grid was last filled for; empty for none.
  QString shownMark() const { return p_ShownMark; }
  // The window's place into the beam/column settings.
  void SaveFormProperties();

  // The model's current mark: the one the grid shows.
  VeskCompMemberClass* currentMember() const;
  // The selected mark's name, description, state and sizes.
  QString markHint() const { return p_MarkHint; }
  LoadAxisTypeSet loadAxis() const { return p_LoadAxis; }
  const CompResultsGrid& shownGrid() const { return p_Grid; }
  // Shows a mark as the list's choice does.
  void SelectMember(VeskCompMemberClass* member);
  void SelectAxis(LoadAxisTypeSet axis);
  // The selected cells as tab-separated text onto the clipboard.
  void CopySelection();

  QLabel* lblMarkCount = nullptr;
  QLabel* lblMark = nullptr;
  QLabel* lblAxis = nullptr;
  QGroupBox* gbAxis = nullptr;
  QRadioButton* rbXAxis = nullptr;
  QRadioButton* rbYAxis = nullptr;
  QTreeWidget* tvMarks = nullptr;
  QListWidget* lbMarks = nullptr;
  QTableWidget* sgResults = nullptr;

 signals:
  void onSelectMember(QObject* sender);
  void onFormClose(QObject* sender);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitialiseControls();
  // Calculates the marks waiting for it, the chosen one staying current.
  void CalculatePendingMarks();
  void ShowAxisSelection();
  void FillMarkLists();
  void FillResultsGrid();
  void TakeChoice(VeskCompMemberClass* member);
  void UpdateStateIcons();
  void UpdateMarkLooks();
  void UpdateMarkHint();
  // The beam/column model as the job model holds it now: snapshots and
  // loads replace members, so the window keeps mark names, not members.
  VeskCompModelClass* compModel() const;
  VeskCompMemberClass* MemberNamed(const QVariant& mark) const;

  VeskObjectClass* p_Job = nullptr;
  IVeskJobModel* p_Model = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  LoadAxisTypeSet p_LoadAxis = lat_XAxis;
  CompResultsGrid p_Grid;
  QString p_MarkHint;
  QString p_ShownMark;
  bool p_Filling = false;
  bool p_RefreshPending = false;
  bool p_Calculating = false;
};

// ---- the one window of the process ----
// The open window, none while closed.
TFormVeskCompExcelResultsViewer* VeskCompExcelResultsViewer();
// The window for user: the open one, or a new one that user owns, given
// the job's data and shown.
TFormVeskCompExcelResultsViewer* OpenVeskCompExcelResultsViewer(QObject* user, VeskObjectClass* job,
                                                                IVeskJobModel* model, VeskSystemDataClass* settings);
// A user is done with the window: its owner releases it, any other user
// only drops the events it connected.
void ReleaseVeskCompExcelResultsViewer(QObject* user);
