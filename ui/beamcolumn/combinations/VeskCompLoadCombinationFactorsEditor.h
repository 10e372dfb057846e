#pragma once
// "Load combination factors editor": the load combination headings of the
// current beam/column mark, one row per heading, with the factors of the
// design case chosen by the radio buttons. The grid edits the headings
// directly; the snapshot of the headings taken on opening puts them back
// when the dialog closes without OK.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

#include "CompCombinationFactorsRules.h"
#include "VeskBaseEditor.h"
#include "VeskMessages.h"  // VeskDimmerSettings
#include "VeskPendingEditCommand.h"

class TFrameVeskCompInputEditor;
class TVeskCellGrid;
class VeskCompCommonDataCollectionClass;
class VeskCompLoadCombinationFactorsClass;
class VeskCompMemberClass;

class TFormVeskCompLoadCombinationFactorsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  using C = CompCombinationFactorsRules;
  explicit TFormVeskCompLoadCombinationFactorsEditor(QWidget* parent = nullptr);
  ~TFormVeskCompLoadCombinationFactorsEditor() override;

  // Takes the beam/column model's current member and its common library.
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  VeskCompMemberClass* currentMember() const { return p_Member; }
  const CompCombinationFactorsRules& rules() const { return *p_Rules; }
  // The heading a grid row shows (rows from 0); none on the empty row.
  VeskCompLoadCombinationFactorsClass* HeadingOfRow(int row) const;
  // The selected row's heading.
  VeskCompLoadCombinationFactorsClass* selectedHeading() const;
  // The heading "Set headings" names with a heading it adds.
  VeskCompLoadCombinationFactorsClass* HeadingToName() const;

  void ChooseDesignCase(CompDesignCase c);
  void ResetSelectedToDefault();
  void ChooseColour(int row);
  void UpdateActions();
  // "Save" and "Load": the template editor in that mode; Load then copies
  // the chosen template onto the mark's headings. True after OK.
  bool OpenTemplates(bool save);

  // The editor that opens the headings library behind "Set headings";
  // without it the library opens over this dialog. Without its launcher
  // the button stays disabled.
  TFrameVeskCompInputEditor* editor = nullptr;
  // Why the editor opened, above the grid (the heading gate's message);
  // hidden when empty. Set before InitialiseData.
  QString gateMessage;
  QLabel* lblGateMessage = nullptr;
  // The colour dialog; tests answer it.
  std::function<QColor(const QColor& current)> askColour;

  TVeskCellGrid* StringGrid = nullptr;
  QGroupBox* gbFactors = nullptr;
  QRadioButton *rbWorkingStress = nullptr, *rbLimitStateStrength = nullptr, *rbLimitStateServiceability = nullptr;
  QLabel *lblNote1 = nullptr, *lblNote2 = nullptr, *lblNote3 = nullptr, *lblNote4 = nullptr;
  QPushButton *btnDefault = nullptr, *btnSetHeadings = nullptr, *btnSave = nullptr, *btnLoad = nullptr;

 private:
  void BuildGrid();
  void FillGrid();
  void FillRow(int row, VeskCompLoadCombinationFactorsClass* heading);
  // The heading cell's drop-down: the library names no other heading has.
  void FillHeadingChoices(int row, VeskCompLoadCombinationFactorsClass* heading);
  QColor CaseColour(CompDesignCase c) const;
  void PaintRadioButtons();
  void SetHeadings();
  bool CanSetHeadings() const;

  VeskCompMemberClass* p_Member = nullptr;
  VeskCompCommonDataCollectionClass* p_Library = nullptr;
  std::unique_ptr<CompCombinationFactorsRules> p_Rules;
  QColor p_FactorColour;
  VeskDimmerSettings p_Dimmer;  // OK records the mark before and after on the module's undo stack.
  VeskPendingEditCommand p_MemberEdit;
};
