#pragma once
// The results tab of the beam/column screens: the design summary of the
// current mark about one axis as a picture, the axis switch, continuity,
// "View all f/F", printing the mark, and beside the picture the mark's
// alternatives with their critical f/F.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>

#include <functional>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskBaseEmptyEditor.h"

class VeskCompMemberClass;
class VeskMemberClass;
class VeskSystemDataClass;

// The f/F text of a check ratio: "fail" above 900 (a check that could not
// be made), else two decimals; with the percentage shown, the whole-number
// percentage of the allowable stress ratio and " %".
QString CompRatioText(double ratio, bool percentage, double allowableStress);
// The text of a mark's first critical factor in the alternatives list:
// empty without one, a deflection in mm, else the ratio text.
QString CompCriticalFactorText(const VeskCompMemberClass& mark, const VeskSystemDataClass& settings);

// The group of the "X Axis" and "Y Axis" buttons the results viewers share;
// a click tells the axis chosen.
QGroupBox* CreateCompAxisSelect(const QString& caption, QWidget* parent, QRadioButton*& x, QRadioButton*& y,
                                std::function<void(LoadAxisTypeSet)> click);

class TFrameVeskCompMemberResultsViewer : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberResultsViewer(QWidget* parent = nullptr);
  ~TFrameVeskCompMemberResultsViewer() override;

  // The beam/column model's current mark; none without a job or model.
  VeskCompMemberClass* CurrentMember() const;
  void RefreshControls() override;
  void ShowFrame() override;
  void DrawResultsBitmap();
  // Prints the current mark's results pages through the host.
  void PrintCurrentMember(bool toPrinter);
  // "Load and stress diagrams" on the current mark, modally.
  void ViewStressDiagrams();
  // "View detailed calcs": the calculation page viewer on the mark; after
  // it the axis buttons and pictures follow a changed axis or combination.
  void ViewDetailedCalcs();
  // The key of the action codes, modally, for a calculated mark.
  void ViewActionKey();
  // The notes of the result drawn at Point of the picture, modally; false
  // when no result was drawn there.
  bool ViewResultInfo(const QPoint& point);

  bool showVovevAveva = false;
  bool p_CriticalFactorsOrder = false;
  // The host's printing of the current mark; false when nothing printed.
  std::function<bool(bool toPrinter)> printCurrent;

  QGroupBox* gbAxisSelect = nullptr;
  QRadioButton* rbXAxis = nullptr;
  QRadioButton* rbYAxis = nullptr;
  QPushButton* btnPrintCurrent = nullptr;
  QPushButton* btnViewStressDiagram = nullptr;
  QPushButton* btnViewDetailedCalcs = nullptr;
  QCheckBox* chbContinuesBeam = nullptr;
  QCheckBox* chbViewAllf_F = nullptr;
  QLabel* LoadAboutOtherAxisLabel = nullptr;
  QWidget* PanelButtons = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbResults = nullptr;
  QWidget* PanelGrids = nullptr;
  QTableWidget* StringGridMembers = nullptr;
  QMenu* ppmMainResults = nullptr;
  // The alternatives list as in the main list or in critical-factor order.
  QMenu* ppmMembers = nullptr;
  QImage ScreenBitMap;

 signals:
  void onAxisChange(QObject* sender);
  void onRefreshDrawing(QObject* sender);
  void onUpdateSelection(QObject* sender);
  void onStartPrinting(QObject* sender);
  void onEndPrinting(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AxisClick(int axis);
  void ContinuesBeamClick();
  void FillMembersGrid(VeskCompMemberClass& mark);
  void MembersGridSelect();
  void SetOtherAxisLabel(const VeskCompMemberClass& mark);
  bool p_IgnoreNotifyEvent = false;
};
