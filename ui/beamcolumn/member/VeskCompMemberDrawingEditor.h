#pragma once
// The member picture the input screens and the member viewer embed: the
// elevation of the member with its spans, supports, restraints and the
// loads of one combination (a tab per applied combination of the drawn
// axis), the current span's section beside it; clicking a span or support
// makes it current, a double click asks the screen for the full-screen
// picture. The full-screen picture and the view options window live here too.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <functional>
#include <memory>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskBaseEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCompMemberDrawingRules.h"

class IVeskScaleSettings;
class TFrameScaleSettings;
class QTimer;
class TFrameVeskOpenGLViewer;
class TFrameVeskPaintBoxToolBar;
class TVeskCompPaintBoxView;
class VeskSelectableObjectClass;
class VeskCompMemberClass;
class VeskCompModelClass;
struct DrawingSaveDataClass;

enum MDEditorType : unsigned { mde_EnableDoubleClick = 1, mde_EnableSelection = 2, mde_ViewCrossSection = 4 };
using MDEditorTypes = unsigned;

// "View options editor": twelve check boxes, each bound to one display
// setting; one window per module window, shared by its pictures.
class TFormVeskCompViewOptionsEditor : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskCompViewOptionsEditor(QWidget* parent = nullptr);
  void setVeskSystemData(VeskSystemDataClass* settings) { p_Settings = settings; }
  // The boxes take the settings' values without firing.
  void RefreshBoxes();
  QCheckBox* Box(const QString& caption) const;

  std::function<void()> onDataChanged;
  std::function<void()> onFormHidden;
  QPushButton* btnClose = nullptr;
  QList<QCheckBox*> boxes;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  VeskSystemDataClass* p_Settings = nullptr;
};
// The view options window of the module window that holds w (made on
// first use, owned by that window).
TFormVeskCompViewOptionsEditor* CompViewOptionsWindowFor(QWidget* w);

// A display switch's caption: every "Show" read as "Hide" while on, every
// "Hide" as "Show" while off, in any letter case.
QString CompSwitchCaption(const QString& caption, bool on);

class TFrameVeskCompMemberDrawingEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberDrawingEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompMemberDrawingEditor() override;

  // The member shown; none: the beam/column model's current member.
  VeskCompMemberClass* veskCompMember() const;
  void setVeskCompMember(VeskCompMemberClass* member) { p_Member = member; }
  LoadAxisTypeSet loadAxis() const { return p_LoadAxis; }
  void setLoadAxis(LoadAxisTypeSet axis) { p_LoadAxis = axis; }
  MDEditorTypes editorOptions() const { return p_Options; }
  void setEditorOptions(MDEditorTypes options) { p_Options = options; }
  int currentTabIndex() const { return tsLoads->currentIndex(); }
  void setCurrentTabIndex(int index);
  const QList<CompDrawingTab>& tabs() const { return p_Tabs; }

  void RefreshControls() override;
  void ShowFrame() override;
  void CloseFrame() override;
  void DisplayLoadsSummary(bool show);
  void RefreshDrawings();
  void RefreshBackgroundColour();
  void DoOnFontChanged();
  void SetViewOptions();
  // What the 2D picture's click lists reported (list 3 spans, 8 supports,
  // 9 the axial support; 0 nothing).
  void PictureClicked(int listIndex, int number);
  void PictureDblClick();

  std::function<void()> onBeforeSpanChange, onAfterSpanChange, onTabIndexChange, onShowLoadCombinations,
      onDblClickPicture, onRefreshDrawing;

  QWidget* PanelDrawings = nullptr;
  QLabel* lblAxis = nullptr;
  QLabel* lblDoubleClick = nullptr;
  QWidget* PanelLoadDiagram = nullptr;
  TVeskCompPaintBoxView* pbMember = nullptr;
  TVeskCompPaintBoxView* pbCrossSection = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  TFrameScaleSettings* FrameScaleSettings = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  QTabBar* tsLoads = nullptr;
  // The 2D picture's menus: its own (empty here), over a support and over
  // the axial support (the screens fill the last two).
  QMenu* ppm2D = nullptr;
  QMenu* ppmSupport = nullptr;
  QMenu* ppmAxialSupport = nullptr;
  // The menu the picture offers now.
  QMenu* currentMenu() const { return p_CurrentMenu; }
  // The 3D view's menu with its show entries.
  QMenu* ppm3D = nullptr;
  QList<QAction*> show3DActions;
  QAction* ActionDrawTransparent = nullptr;
  QAction* ActionDrawTransparentSM = nullptr;
  QAction* ActionSetViewOptions = nullptr;
  // Set while the view options window is open for this frame.
  bool viewOptionsOpen() const { return p_ViewOptionsOpen; }
  // The copy of the beam/column model the 3D tab draws; none without it.
  VeskCompModelClass* model3D() const { return p_Model3D.get(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTabs();
  void TabChosen(int index, bool byUser = true);
  void PaintMember();
  void PaintCrossSection();
  void LayOutLoadDiagram();
  void RefreshMenuCaptions();
  VeskCompModelClass* compModel() const;
  bool show3DView() const;
  void Create3DCopy();
  void Drop3DCopy();
  void Refresh3DView(bool initialise);

  VeskCompMemberClass* p_Member = nullptr;
  LoadAxisTypeSet p_LoadAxis = lat_XAxis;
  MDEditorTypes p_Options = 0;
  QList<CompDrawingTab> p_Tabs;
  QMenu* p_CurrentMenu = nullptr;
  std::unique_ptr<IVeskScaleSettings> p_ScaleSettings;
  bool p_ViewOptionsOpen = false;
  bool p_Starting = true;
  bool p_Fitted = false;
  std::unique_ptr<VeskCompModelClass> p_Model3D;
  std::unique_ptr<VeskSelectableObjectClass> p_Scene3D;
  QString p_Model3DMark;
  QTimer* p_Refresh3DTimer = nullptr;
};

// The full-screen picture: maximised and modal, the frame without options,
// the axes to choose; its caption names the combination of the tab shown.
class TFormVeskCompMemberDrawingEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberDrawingEditor(QWidget* parent = nullptr);

  VeskCompMemberClass* veskCompMember() const { return p_Member; }
  void setVeskCompMember(VeskCompMemberClass* member) { p_Member = member; }
  LoadAxisTypeSet loadAxis() const { return p_LoadAxis; }
  void setLoadAxis(LoadAxisTypeSet axis) { p_LoadAxis = axis; }
  int currentTabIndex() const { return p_TabIndex; }
  void setCurrentTabIndex(int index) { p_TabIndex = index; }
  // A picture record of the member: its combination's tab.
  void setDrawingSaveData(const DrawingSaveDataClass& entry);
  void InitialiseControls() override;
  void AxisClick(LoadAxisTypeSet axis);
  void UpdateCaption();

  QPushButton* btnClose = nullptr;
  QWidget* gbAxes = nullptr;
  QRadioButton *rbXAxis = nullptr, *rbYAxis = nullptr;
  TFrameVeskCompMemberDrawingEditor* FrameMemberDrawing = nullptr;
  QList<QAction*> displaySwitches;

 protected:
  void done(int result) override;

 private:
  void RefreshSwitches();
  VeskCompMemberClass* p_Member = nullptr;
  LoadAxisTypeSet p_LoadAxis = lat_XAxis;
  int p_TabIndex = -1;
};

// Opens the full-screen picture on the member over owner; the tab shown
// when it closed, -1 when none.
int RunCompMemberDrawingEditor(QWidget* owner, VeskCompMemberClass& member, LoadAxisTypeSet axis, int tab,
                               VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
// Plugs the full-screen picture into the launcher table's MemberDrawing row
// and the results diagrams viewer's load diagrams.
void RegisterCompMemberDrawingEditor();
