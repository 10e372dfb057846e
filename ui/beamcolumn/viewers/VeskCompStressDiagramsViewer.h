#pragma once
// "Load and stress diagrams": one page of small diagrams of the current
// beam/column mark about its viewed axis, one group per applied load
// combination (its load diagram, then each internal action that is not
// zero). A double click enlarges a diagram; the print menu prints one
// combination's calculation pages.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

#include <functional>
#include <memory>

class QVBoxLayout;

#include "DrawingSaveData.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskBaseEmptyEditor.h"

class QAction;
class TFrameScaleSettings;
class IVeskScaleSettings;
class VeskCompCalculationDataClass;
class VeskCompMemberClass;

// ---- what both diagram viewers read of the member's axes ----
VeskCompCalculationDataClass* CompAxisData(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// The applied combinations of the axis, in order (at most 31).
QList<int> CompAppliedCombinations(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// The member's current axis, or the other one when it has no check points.
LoadAxisTypeSet CompViewedAxis(const VeskCompMemberClass& member);
inline LoadAxisTypeSet OtherAxis(LoadAxisTypeSet axis) { return axis == lat_XAxis ? lat_YAxis : lat_XAxis; }

// Where the page's cells go. available: the page area before the picture
// scale; applied: the applied combinations; mostKinds: the most non-zero
// action kinds of a combination (K).
struct CompStressPageLayout {
  bool column = false;
  int cellsAlong = 3;  // k: K, or 3 when no combination has an action
  int cellWidth = 0, cellHeight = 0;
  QSize page;  // what the bitmap must hold
  QRect LoadCell(int index) const;
  QRect FirstResultCell(int index) const;
  QPoint resultStep;  // to the next result cell
};
CompStressPageLayout LayOutCompStressPage(const QSize& available, int applied, int mostKinds, bool column,
                                          double pictureScale);

// The dialogs the page opens on a double click and its "Dynamic loads"
// button; none until their editors are there (the button then stays
// disabled and a load diagram's double click opens nothing).
struct VeskCompViewerDialogs {
  // The member picture dialog on a load diagram.
  std::function<void(QWidget* owner, VeskCompMemberClass& member, LoadAxisTypeSet axis,
                     const DrawingSaveDataClass& entry)>
      memberDrawing;
  // Shows the shared critical results viewer next to the owner (not
  // modally); calculate is its recalculation of the owner.
  std::function<void(QWidget* owner, VeskCompMemberClass& member, std::function<void()> calculate)> criticalResults;
  // Releases the shared critical results viewer.
  std::function<void()> releaseCriticalResults;
};
VeskCompViewerDialogs& CompViewerDialogs();
// The drawing sizes of the user's settings as the viewers' scale frame
// edits them.
std::unique_ptr<IVeskScaleSettings> CompViewerScaleSettingsOf(VeskSystemDataClass& settings);
// A viewer's page: the picture label in a scroll area that takes the keys,
// both watched by the viewer; the area is added to the layout.
QLabel* AddCompViewerPage(QWidget& viewer, QVBoxLayout& layout, QScrollArea*& area);
// What the viewers' drawing leaves in the settings, given back on closing.
void ReleaseCompViewerSettings(VeskSystemDataClass* settings);
// Whether "Dynamic loads" applies to the member: a frame alternative
// geometry or a design group of studs, without the dynamic-load structure.
bool CompDynamicLoadsApply(const VeskCompMemberClass& member);

class TFormVeskCompStressDiagramsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompStressDiagramsViewer(QWidget* parent = nullptr);
  ~TFormVeskCompStressDiagramsViewer() override;

  VeskCompMemberClass* veskCompMember() const { return p_Member; }
  void setVeskCompMember(VeskCompMemberClass* member) { p_Member = member; }
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;

  void DrawDiagrams();
  // Prints the calculation pages of the combination; false when nothing
  // printed.
  bool PrintCombination(int combination, bool toPrinter);
  void BuildPrintMenu();
  // A double click at the last mouse-down point of the page.
  void pbResultsDblClick();
  void SetCursorPoint(const QPoint& p) { p_cursorPoint = p; }
  void AxisClick(LoadAxisTypeSet axis);
  void CalculateAndRefresh();

  const DrawingSaveDataList& drawingSaveData() const { return p_Drawn; }
  int critCombNumber = 1;
  bool SetScreen = false;
  QImage ScreenBitMap;

  QPushButton* btnClose = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnCriticalLoads = nullptr;
  QGroupBox* gbAxisSelect = nullptr;
  QRadioButton* rbXAxis = nullptr;
  QRadioButton* rbYAxis = nullptr;
  QWidget* PanelTop = nullptr;
  TFrameScaleSettings* FrameScaleSettings = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbResults = nullptr;
  QMenu* ppmMain = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  // Opens the results diagrams viewer on a result diagram; its result.
  virtual int OpenResultsDiagrams(const DrawingSaveDataClass& entry);
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetAxisButtons();
  void UpdateDynamicLoads();
  VeskCompMemberClass* p_Member = nullptr;
  DrawingSaveDataList p_Drawn;
  QPoint p_cursorPoint{-1, -1};
  std::unique_ptr<IVeskScaleSettings> p_ScaleSettings;
};
