#pragma once
// The timber twin of the steel build-up dialog: sawn timber sections and
// rectangular timber pieces placed round the span's section. It has no
// node editor. The timber data keeps no composite second moment of its
// own (the check takes the primary section), so the composite label reads
// "not checked" rather than a number nobody worked out.
#include "VeskCompSectionBuildUpEditor.h"

class QPushButton;
class MemberSpanTimberDataClass;

class TFormVeskCompTimberSectionBuildUpEditor : public TFormVeskCompSectionBuildUpEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompTimberSectionBuildUpEditor(QWidget* parent = nullptr);
  ~TFormVeskCompTimberSectionBuildUpEditor() override;

  MemberSpanTimberDataClass* timberData = nullptr;

  void InitialiseControls() override;
  enum SectionColumn {
    ColMaterial = 1, ColDepth, ColWidth, ColGrade, ColX, ColY, ColFlip, ColRotation, SectionColumnCount
  };
  void ActionAddSectionExecute() { AddSection(false); }
  void ActionCopySectionExecute() { AddSection(true); }
  void ActionDeleteSectionExecute();
  void ActionAddSolidExecute() { AddSolid(false); }
  void ActionCopySolidExecute() { AddSolid(true); }
  void ActionDeleteSolidExecute();
  void UpdateActions() override;
  void FillGrids();

  TVeskCellGrid* StringGridTimberSections = nullptr;
  TVeskCellGrid* StringGridSolidTimberSections = nullptr;
  QPushButton* btnAddSection = nullptr;
  QPushButton* btnCopySection = nullptr;
  QPushButton* btnDeleteSection = nullptr;
  QPushButton* btnAddSolid = nullptr;
  QPushButton* btnCopySolid = nullptr;
  QPushButton* btnDeleteSolid = nullptr;
  QLabel* LabelIxxc = nullptr;

 protected:
  VeskCommonMaterialDataClass* drawnData() const override;
  QString IxxText() const override;
  void ActionOKExecute() override;

 private:
  void FillSectionRow(int row);
  void FillSolidRow(int row);
  void AddSection(bool copy);
  void AddSolid(bool copy);
  TVeskCellVerdict CheckSectionCell(const TVeskCellEdit& edit);
  TVeskCellVerdict CheckSolidCell(const TVeskCellEdit& edit);
};

struct VeskCompDialogHost;
bool RunCompTimberSectionBuildUpEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
