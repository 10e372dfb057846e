#pragma once
// Edits the bolt library of the database folder: its bolt groups, the bolts
// of each group with the lengths they come in, and the grade each group
// uses; the current bolt is drawn in 3D or as a side view. Cancel puts the
// whole library back; OK checks the current group and saves the library.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <memory>

#include "VeskCellGrid.h"
#include "VeskConnectionLibraryDialog.h"

class TFrameVeskOpenGLViewer;
class TVeskPaintBoxView;
class VeskBoltClass;
class VeskBoltGroupClass;
class VeskBoltLengthClass;
class VeskBoltPictureClass;

class TFormVeskBoltGroupEditor : public TFormVeskConnectionLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskBoltGroupEditor(QWidget* parent = nullptr);
  ~TFormVeskBoltGroupEditor() override;

  // Written before InitialiseData: the group and bolt shown on opening;
  // read after closing: the current ones.
  VeskBoltGroupClass* boltGroup = nullptr;
  VeskBoltClass* bolt = nullptr;

  // The eight number edits, in the order of their rules.
  enum NumberEdit {
    ne_HeadDiameter,
    ne_HeadThickness,
    ne_NutDiameter,
    ne_NutThickness,
    ne_ThreadLength,
    ne_ThreadPitch,
    ne_ThreadAngle,
    ne_HoleOversize,
    ne_Count
  };

  void InitialiseControls() override;
  // Any close but OK: the library's items are new objects, so the picture
  // lets go of the bolt and the group and bolt read none.
  void UndoUnconfirmedChanges() override;
  void SelectBoltGroup(VeskBoltGroupClass* group, VeskBoltClass* selected);
  void SelectBolt(VeskBoltClass* selected);
  void AddOrCopyBoltGroup(bool copy);
  void DeleteBoltGroup();
  void RenameBoltGroup();
  void AddOrCopyBolt(bool copy);
  void DeleteBolt();
  void AddLength();
  void DeleteLength();
  // The length grid's check of one edited cell.
  TVeskCellVerdict CheckLengthCell(const TVeskCellEdit& edit);
  void FillLengthGrid();
  // Leaving a number edit: true when its value was taken.
  bool LeaveNumberEdit(int which);
  void SetDiameter(int index);
  // 0 by name ascending, 1 descending, 2 in the user's order.
  void SortBoltGroups(int order);
  void SortBolts(int order);
  void SortBoltGrades(int order);
  void EditBoltGroupListOrder();
  void EditBoltListOrder();
  void EditBoltGradeListOrder();
  // "Properties": the bolt grade editor on the current group's grade.
  void EditBoltGradeProperties();
  void ToggleDraw2D();
  void UpdateActions();

  QComboBox *cbBoltGroupName = nullptr, *cbBoltGradeName = nullptr, *cbBolt = nullptr, *cbDefaultBolt = nullptr,
            *cbDiameter = nullptr;
  QLineEdit* numberEdits[ne_Count] = {};
  QLabel* unitLabels[ne_Count] = {};
  QCheckBox *chbFullThreadLength = nullptr, *chbPreference = nullptr;
  QGroupBox *gbBolts = nullptr, *gbLengths = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnRename = nullptr,
              *btnGradeProperties = nullptr, *btnAddBolt = nullptr, *btnCopyBolt = nullptr, *btnDeleteBolt = nullptr,
              *btnSortBolts = nullptr, *btnAddLength = nullptr, *btnDeleteLength = nullptr;
  QMenu *ppmBoltGroupSort = nullptr, *ppmBoltSort = nullptr, *ppmBoltGradeSort = nullptr, *ppmView = nullptr;
  QAction *groupSortActions[3] = {}, *boltSortActions[3] = {}, *gradeSortActions[3] = {};
  QAction *ActionEditBoltGroupListOrder = nullptr, *ActionEditBoltListOrder = nullptr,
          *ActionEditBoltGradeListOrder = nullptr, *MenuItemDraw2D3D = nullptr;
  QWidget* PanelView = nullptr;
  TVeskPaintBoxView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QStatusBar* sbFileName = nullptr;
  // Timer1 shows an edited length in its sorted place; Timer2 opens the
  // grade editor after a bolt grade failed its check.
  QTimer Timer1, Timer2;
  VeskBoltLengthClass* lastEditedLength() const { return p_LastEditedLength; }

 protected:
  void ActionOKExecute() override;
  void RetakeItems() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillGroupList();
  void FillGradeList();
  void RefreshBoltGroupControls();
  void RefreshBoltControls();
  void RedrawBolt();
  void PaintSideView();
  void UpdateDrawMode();
  void SetSortTicks();
  void FitLengthColumns();
  VeskBoltLengthClass* LengthOfRow(int row) const;
  bool CheckBoltGroupName(const QString& name, const VeskBoltGroupClass* except);
  bool CheckBoltName(const QString& name, const VeskBoltClass* except);
  // Asks until check takes the name; empty on Cancel.
  QString AskName(const QString& caption, const QString& label, const QString& proposed,
                  const std::function<bool(const QString&)>& check);
  // Remembers the names of the items held across a child dialog.
  void HoldNames();
  double StoredValue(int which) const;
  bool p_Filling = false;
  VeskBoltLengthClass* p_LastEditedLength = nullptr;
  QString p_HeldGroup, p_HeldBolt;
  std::unique_ptr<VeskBoltPictureClass> p_Picture;
};
