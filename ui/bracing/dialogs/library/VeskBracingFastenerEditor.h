#pragma once
// "Fasteners editor": the fastener groups of the bracing library and the
// fasteners of the current group with their capacities per joint group.
// Every change goes into the library at once; OK writes the library when
// it changed, any other close puts the whole library back. In select mode
// the capacities show against a tie-down force and a double click on a
// fastener picks it, but for one on a capacity it can edit, which opens it.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskCommonTypes.h"

class TVeskCellGrid;
class VeskBracingCommonDataCollectionClass;
class VeskBracingFastenerClass;
class VeskBracingFastenerGroupClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;
namespace bracing_library_editing {
class TVeskPictureBox;
}

class TFormVeskBracingFastenerEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingFastenerEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  // Set by the opener before InitialiseData; read after OK.
  VeskBracingFastenerGroupClass* fastenerGroup() const;
  void setFastenerGroup(VeskBracingFastenerGroupClass* value) { p_StartGroup = value; }
  VeskBracingFastenerClass* fastener() const;
  void setFastener(VeskBracingFastenerClass* value) { p_StartFastener = value; }
  bool selectMode = false;
  double tieDownForce = 0;
  FastenerTypeSet fastenerType = ft_J2;

  TVeskCellGrid* GroupsGrid = nullptr;
  TVeskCellGrid* FastenersGrid = nullptr;
  QGroupBox* gbFasteners = nullptr;
  bracing_library_editing::TVeskPictureBox* pbPicture = nullptr;
  // The picture box shows the group's picture ("show bmp") or its CAD
  // drawing ("show CAD").
  QRadioButton* rbShowBmp = nullptr;
  QRadioButton* rbShowCAD = nullptr;
  QPushButton* btnAddGroup = nullptr;
  QPushButton* btnCopyGroup = nullptr;
  QPushButton* btnDeleteGroup = nullptr;
  QPushButton* btnSortGroupsAsc = nullptr;
  QPushButton* btnSortGroupsDes = nullptr;
  QPushButton* btnAddFastener = nullptr;
  QPushButton* btnCopyFastener = nullptr;
  QPushButton* btnDeleteFastener = nullptr;
  QPushButton* btnSortFastenersAsc = nullptr;
  QPushButton* btnSortFastenersDes = nullptr;

  void AddGroup(bool copy);
  void DeleteGroup();
  void SortGroups(int sortIndex);
  void AddFastener(bool copy);
  void DeleteFastener();
  void SortFasteners(int sortIndex);
  // Picks the picture file of the current group (tests answer in its place).
  std::function<QString()> choosePicture;
  // Picks the CAD file of the current group (tests answer in its place).
  std::function<QString()> chooseCADFile;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGroups(VeskBracingFastenerGroupClass* select);
  void FillGroupRow(int row, VeskBracingFastenerGroupClass* group);
  void FillFasteners(VeskBracingFastenerClass* select);
  void FillFastenerRow(int row, VeskBracingFastenerClass* fastener);
  void GroupChanged();
  void UpdateActions();
  void LoadPicture();
  void ChoosePicture();
  void ChooseCADFile();
  bool Confirm(const QString& subject);
  TVeskCellVerdict GroupCellChanged(const TVeskCellEdit& edit);
  TVeskCellVerdict FastenerCellChanged(const TVeskCellEdit& edit);
  bool editable() const;

  VeskBracingCommonDataCollectionClass* p_Library = nullptr;
  VeskBracingFastenerGroupClass* p_StartGroup = nullptr;
  VeskBracingFastenerClass* p_StartFastener = nullptr;
};
