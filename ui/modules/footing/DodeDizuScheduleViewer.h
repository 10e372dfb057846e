#pragma once
// "Schedule viewer" of the footing module: the footing schedules drawn as
// they print; a right click on a footing's picture chooses its drawing
// file, on its description opens the menu of its notes and schedule
// options.
#include <functional>

#include "VeskScheduleViewer.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;

class TFormDodeDizuScheduleViewer : public TFormVeskScheduleViewer {
  Q_OBJECT
 public:
  explicit TFormDodeDizuScheduleViewer(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  TFormVeskScheduleViewOptionsEditor* CreateViewOptionsEditor() override;
  VeskSystemCommonDataClass* GetModuleSettings() override;
  void PrintSchedules(bool toPrinter, bool allSchedules) override;
  void DrawSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData, VeskMemberScheduleClass* schedule,
                        TVeskRect& rect) override;
  QString GetCADLayerPrefix() const override { return QStringLiteral("foot_sch_"); }
  VeskApplicationSettingsClass* GetScheduleWindowSettings() override;

  // A right click at a point of the shown page.
  void pbScheduleViewerMouseDown(const QPoint& point);
  void MenuItemEditMemberNotesClick();
  void MenuItemEditMemberScheduleOptionsClick();

  // The file chosen for a footing's picture; tests answer it. False:
  // cancelled.
  std::function<bool(const QString& current, const QString& markName, QString& chosen)> chooseCADFile;

  DodeDizuModelClass* footModel() const { return p_Foot; }
  DodeDizuMemberClass* currentMark = nullptr;

  QMenu* ppmEdit = nullptr;
  QAction* MenuItemEditMemberNotes = nullptr;
  QAction* MenuItemEditMemberScheduleOptions = nullptr;

 protected:
  void PageRightClicked(const QPoint& point) override;
  bool PageItemAt(const QPoint& point) const override;

 private:
  DodeDizuModelClass* p_Foot = nullptr;
};

// Opens the viewer modally on the job model's footing model. forJobSummary
// shows the footings ticked for the job's report (PrintingJobSummary, set
// while it is open); without any it says so and opens nothing. The
// dialog's result.
int RunFootScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings,
                          bool forJobSummary);
