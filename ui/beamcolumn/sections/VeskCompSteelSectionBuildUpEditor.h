#pragma once
// A steel span's section built up from its library section, further
// library sections and mild-steel flats, with the composite Ixx below and
// the node editor to align pieces.
#include "VeskCompSectionBuildUpEditor.h"

class QPushButton;
class MemberSpanSteelDataClass;

class TFormVeskCompSteelSectionBuildUpEditor : public TFormVeskCompSectionBuildUpEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSteelSectionBuildUpEditor(QWidget* parent = nullptr);
  ~TFormVeskCompSteelSectionBuildUpEditor() override;

  // Set before InitialiseData; else the current span's (or frame member's).
  MemberSpanSteelDataClass* steelData = nullptr;

  void InitialiseControls() override;
  // Section piece grid columns.
  enum SectionColumn { ColMaterial = 1, ColSize, ColGrade, ColX, ColY, ColFlip, ColRotation, SectionColumnCount };

  void ActionAddSectionExecute() { AddSection(false); }
  void ActionCopySectionExecute() { AddSection(true); }
  void ActionDeleteSectionExecute();
  void ActionAddMSFlatSteelSectionExecute() { AddFlat(false); }
  void ActionCopyMSFlatSteelSectionExecute() { AddFlat(true); }
  void ActionDeleteMSFlatSteelSectionExecute();
  void ActionEditNodeExecute();
  void UpdateActions() override;
  void FillGrids();

  TVeskCellGrid* StringGridSteelSections = nullptr;
  TVeskCellGrid* StringGridMSFlatSections = nullptr;
  QPushButton* btnAddSection = nullptr;
  QPushButton* btnCopySection = nullptr;
  QPushButton* btnDeleteSection = nullptr;
  QPushButton* btnEditNode = nullptr;
  QPushButton* btnAddFlat = nullptr;
  QPushButton* btnCopyFlat = nullptr;
  QPushButton* btnDeleteFlat = nullptr;

 protected:
  VeskCommonMaterialDataClass* drawnData() const override;
  QString IxxText() const override;
  void ActionOKExecute() override;

 private:
  void FillSectionRow(int row);
  void FillFlatRow(int row);
  void AddSection(bool copy);
  void AddFlat(bool copy);
  TVeskCellVerdict CheckSectionCell(const TVeskCellEdit& edit);
  TVeskCellVerdict CheckFlatCell(const TVeskCellEdit& edit);
};

struct VeskCompDialogHost;
bool RunCompSteelSectionBuildUpEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
