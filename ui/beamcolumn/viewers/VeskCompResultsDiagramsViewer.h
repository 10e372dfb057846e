#pragma once
// "Results diagrams viewer": one action (moment, shear, deflection or
// axial) of the current beam/column mark for the load combinations ticked,
// with a movable check-point marker and the list of check-point locations.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "DrawingSaveData.h"
#include "MemberDiagrams.h"  // CombinationSet
#include "VeskBaseEmptyEditor.h"

class TFrameVeskPaintBoxToolBar;
class TVeskCompPaintBoxView;
class VeskCompBasicCheckPointClass;
class VeskCompMemberClass;

// The text of each check point in the locations list: its distance rounded
// to a whole number, " (L)" for an inner point at the same distance as the
// next, " (R)" for one at the same distance as the one before.
QStringList CompCheckPointLocationTexts(const QList<double>& distances);

class TFormVeskCompResultsDiagramsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  static constexpr int kCombinationBoxes = 16;
  // The tag of "Show all": every applied combination.
  static constexpr int kShowAllTag = 16;

  explicit TFormVeskCompResultsDiagramsViewer(QWidget* parent = nullptr);
  ~TFormVeskCompResultsDiagramsViewer() override;

  VeskCompMemberClass* veskCompMember() const { return p_Member; }
  void setVeskCompMember(VeskCompMemberClass* member) { p_Member = member; }
  const DrawingSaveDataClass* drawingSaveData() const { return p_Entry; }
  void setDrawingSaveData(const DrawingSaveDataClass* entry) { p_Entry = entry; }
  void InitialiseControls() override;

  void FitResults();
  void FillCombinationBoxes();
  void FillLocations();
  void UpdateAxialChoice();
  // The marker to a point of the picture (pixels); snap takes the closest
  // check point, else the one exactly there (none when none is).
  void SelectCheckPointAt(int x, int y, bool snap);
  void RecalculateAndRefresh();
  void LCCheckBoxClick(QCheckBox* box);
  void SetActionType(ActionTypeSet type);
  void AxisClick(LoadAxisTypeSet axis);
  void cbLocationsChange(int index);

  ActionTypeSet p_ActionType = at_Moment;
  LoadAxisTypeSet p_LoadAxis = lat_XAxis;
  CombinationSet toDraw = 0;
  const VeskCompBasicCheckPointClass* cpX = nullptr;

  QPushButton* btnClose = nullptr;
  QPushButton* btnCriticalLoads = nullptr;
  QGroupBox* gbAxisSelect = nullptr;
  QRadioButton* rbXAxis = nullptr;
  QRadioButton* rbYAxis = nullptr;
  QScrollArea* sbButtons = nullptr;
  QCheckBox* CheckBoxes[kCombinationBoxes] = {};
  QComboBox* cbLocations = nullptr;
  QGroupBox* gbResults = nullptr;
  QRadioButton* rbMoment = nullptr;
  QRadioButton* rbShear = nullptr;
  QRadioButton* rbDeflection = nullptr;
  QRadioButton* rbAxial = nullptr;
  TVeskCompPaintBoxView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  QMenu* ppm2DView = nullptr;
  QAction* MenuItemShowBearings = nullptr;
  QAction* MenuItemShowSupports = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void pbMainPaint();
  void pbMainMouse(int x, int y, bool ctrl);
  void MenuItemShowClick(QAction* item, bool* option);
  void SetShowCaption(QAction* item, bool on);
  void btnCloseClick();
  // The member's check-point marker; (-1, -1) takes it away.
  void SetMarker(const QPointF& point);
  VeskCompMemberClass* p_Member = nullptr;
  const DrawingSaveDataClass* p_Entry = nullptr;
  bool p_Filling = false;
};
