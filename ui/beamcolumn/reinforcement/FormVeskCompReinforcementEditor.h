#pragma once
// The longitudinal reinforcement of a concrete span (or of the mark's one
// material, or of a frame member): its bar groups, the bars of each side
// of the selected group, and the section with its bars drawn, a bar picked
// by a click. Any close but OK puts the whole mark back as it was taken on
// opening (the reinforcement and whatever its checks wrote into the
// concrete data), and OK leaves one member step on the module window's
// stack. The display flags of the member pictures are off while it is open.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"
#include "VeskCompReinforcementBarEditor.h"
#include "VeskCompUserReinforcementBarEditor.h"
#include "VeskPendingEditCommand.h"
#include "ReinforcementDiagnostics.h"
#include "ReinforcementNumberBoxes.h"

class LongitudinalBarGroupClass;
class MemberSpanConcreteDataClass;
class TFrameVeskCompInputEditor;
class TFrameVeskOpenGLViewer;
class TVeskPaintBoxView;
class VeskObjectClass;
class VeskCompMemberKeep;
class VeskCompMemberClass;
class VeskCompReinforcementClass;

class TFormVeskCompReinforcementEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompReinforcementEditor(QWidget* parent = nullptr);
  ~TFormVeskCompReinforcementEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  MemberSpanConcreteDataClass* concreteData() const { return p_Concrete; }
  VeskCompReinforcementClass* reinforcement() const;
  LongitudinalBarGroupClass* selectedGroup() const;

  void AddGroup();
  void CopyGroup();
  void DeleteGroup();
  // The group editor on a row's group.
  void EditGroup(int row);
  // A click on the drawing: the side's tab, the group's row and the bar's
  // row; false for a click on no bar.
  bool ClickBar(int listIndex, int clickThing);

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAddGroup = nullptr;
  QPushButton* btnCopyGroup = nullptr;
  QPushButton* btnDeleteGroup = nullptr;
  QGroupBox* gbBars = nullptr;
  QTabWidget* pcBars = nullptr;
  // Bottom, left, top, right; then the user bars.
  std::array<TFrameVeskCompReinforcementBarEditor*, 4> barFrames{};
  TFrameVeskCompUserReinforcementBarEditor* userBarFrame = nullptr;
  QTabWidget* pcDrawing = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  QWidget* Panel3D = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;  // made when "3DView" is first shown

  // The diagnostics page: the neutral-axis routines of the concrete data
  // run on typed values, their results shown line by line.
  QTabWidget* pcDiagnostics = nullptr;
  QLineEdit *edOriginX = nullptr, *edOriginY = nullptr, *edAngle = nullptr, *edDistance = nullptr;
  QCheckBox* cbOnLeft = nullptr;
  QPushButton *Button1 = nullptr, *btnPositiveMoment = nullptr, *btnNegativeMoment = nullptr;
  QList<QLabel*> lblResults;
  QLineEdit *edMomentX = nullptr, *edMomentY = nullptr;
  QPushButton* Button5 = nullptr;
  ReinforcementDiagnostics& diagnostics() { return p_Diagnostics; }

  enum { gc_Number = 0, gc_Name = 1, gc_Properties = 2 };

 protected:
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  void FillGroups();
  void WriteRow(int row);
  void RefreshBarTabs();
  void SelectRow(int row);
  void Redraw();
  TFrameVeskCompReinforcementBarEditor* frameAt(int tab) const;
  QWidget* MakeDiagnosticsPage();
  void ShowDiagnostics(const QStringList& results);

  VeskCompMemberClass* p_Member = nullptr;
  MemberSpanConcreteDataClass* p_Concrete = nullptr;
  VeskObjectClass* p_3DObject = nullptr;
  std::unique_ptr<VeskCompMemberKeep> p_Keep;
  VeskPendingEditCommand p_MemberEdit;
  std::array<bool, 12> p_Flags{};
  bool p_FlagsSaved = false;
  bool p_Filling = false;
  ReinforcementDiagnostics p_Diagnostics;
  ReinforcementNumberBoxes p_DiagnosticBoxes;
};

struct VeskCompDialogHost;
bool RunCompReinforcementEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
