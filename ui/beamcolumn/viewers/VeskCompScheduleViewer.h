#pragma once
// "Member schedule viewer": the beam/column member schedules drawn as they
// print, a right click on a section picture or a description to edit it,
// and the summary of an imported frame model in its own mode.
#include "VeskScheduleViewer.h"

class VeskCompFrameModelClass;
class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompModelClass;

class TFormVeskCompScheduleViewer : public TFormVeskScheduleViewer {
  Q_OBJECT
 public:
  explicit TFormVeskCompScheduleViewer(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  TFormVeskScheduleViewOptionsEditor* CreateViewOptionsEditor() override;
  VeskSystemCommonDataClass* GetModuleSettings() override;
  void PrintSchedules(bool toPrinter, bool allSchedules) override;
  void RefreshView() override;
  void DrawSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData, VeskMemberScheduleClass* schedule,
                        TVeskRect& rect) override;
  QString GetCADLayerPrefix() const override { return QStringLiteral("comp_sch_"); }
  VeskApplicationSettingsClass* GetScheduleWindowSettings() override;

  // The frame model of the current mark (or of the frame mark an
  // alternative comes from); none otherwise.
  VeskCompFrameModelClass* frameModel() const;
  void btnSetPropertiesClick();
  // Every frame model or the current one, to the printer or the PDF printer.
  void PrintFrameSummaries(bool toPrinter, bool allFrameModels);

  // A right click at a point of the shown page.
  void pbScheduleViewerMouseDown(const QPoint& point);
  void MenuItemEditMemberNotesClick();
  void MenuItemEditMemberScheduleOptionsClick();

  // The file chosen for a section picture; tests answer it. False: cancelled.
  std::function<bool(const QString& current, const QString& markName, QString& chosen)> chooseCADFile;

  VeskCompModelClass* compModel() const { return p_Comp; }
  VeskCompMemberClass* currentMark = nullptr;
  VeskCompMaterialDataClass* currentMaterial = nullptr;
  bool showFrameSummary = false;
  int pageCount() const override;

  QWidget* PanelFrame = nullptr;
  QPushButton* btnClose2 = nullptr;
  QPushButton* btnPrint2 = nullptr;
  QPushButton* btnSetProperties = nullptr;
  QPushButton* btnHelp2 = nullptr;
  QPushButton* btnPreviousPage2 = nullptr;
  QPushButton* btnNextPage2 = nullptr;
  QMenu* ppmFramePrint = nullptr;
  QMenu* ppmEdit = nullptr;
  QAction* MenuItemEditMemberNotes = nullptr;
  QAction* MenuItemEditMemberScheduleOptions = nullptr;

 protected:
  void PageRightClicked(const QPoint& point) override;
  bool PageItemAt(const QPoint& point) const override;

 private:
  void RefreshFrameSummary();
  // The mark whose (or whose span's) section picture is at the point.
  VeskCompMemberClass* MarkOfPictureAt(const QPoint& point) const;
  VeskCompModelClass* p_Comp = nullptr;
  int p_FramePages = 0;
};

// Opens the viewer modally: the schedules, or with frameSummary the current
// frame mark's summary. forJobSummary shows the marks ticked for the job's
// report (the settings' PrintingJobSummary, set while it is open); without
// any it says so and opens nothing. The dialog's result.
int RunCompScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings,
                          bool forJobSummary, bool frameSummary = false);

// The simplified screen's description step: the notes editor on the mark.
void RegisterCompScheduleDialogs();
