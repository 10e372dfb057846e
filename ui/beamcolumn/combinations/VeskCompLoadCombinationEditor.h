#pragma once
// "Load combination editor": the base load cases of one axis of the
// current beam/column mark, the factors of each combination for the design
// cases of the mark's method, the strength and deflection system factors
// and the factor and dimension variable each combination uses. The grids
// edit the mark directly; the snapshot of the mark taken on opening puts it
// back when the dialog closes without OK. View mode only shows.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "CompLoadCombinationRules.h"
#include "VeskBaseEditor.h"
#include "VeskMessages.h"  // VeskDimmerSettings
#include "VeskPendingEditCommand.h"

class TVeskCellGrid;
class VeskCompLoadCaseClass;
class VeskCompMemberClass;
class SystemFactorsClass;

class TFormVeskCompLoadCombinationEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  using B = CompLoadCombinationRules;
  explicit TFormVeskCompLoadCombinationEditor(QWidget* parent = nullptr);
  ~TFormVeskCompLoadCombinationEditor() override;

  // Set before InitialiseData.
  LoadAxisTypeSet loadAxis = lat_XAxis;
  bool showVovevAveva = false;
  bool viewMode = false;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  VeskCompMemberClass* currentMember() const { return p_Member; }
  const CompLoadCombinationRules& rules() const { return *p_Rules; }
  // The grid of a design case's tab.
  TVeskCellGrid* CombinationGrid(CompDesignCase c) const;
  CompDesignCase activeCase() const;
  VeskCompLoadCaseClass* selectedBaseCase() const;
  bool newLoadCase() const { return p_NewLoadCase; }

  void AddBaseCase(bool copy);
  void DeleteBaseCase();
  void AddStrengthFactor(bool copy);
  void DeleteStrengthFactor();
  void AddDeflectionFactor(bool copy);
  void DeleteDeflectionFactor();
  void UpdateActions();
  // The load magnitude pad on a base case's magnitude (a right click on it
  // with the magnitude pad setting on): OK writes the text into the case.
  void OpenMagnitudeEditor(int row);

  QTabWidget *pcMain = nullptr, *pcCombinations = nullptr;
  TVeskCellGrid *StringGridBaseCase = nullptr, *StringGridWS = nullptr, *StringGridLS = nullptr,
                *StringGridLSS = nullptr, *StringGridSFNum = nullptr, *StringGridUseDimension = nullptr,
                *StringGridSF = nullptr, *StringGridDF = nullptr;
  QPushButton *btnAddCase = nullptr, *btnCopyCase = nullptr, *btnDeleteCase = nullptr, *btnAddSF = nullptr,
              *btnCopySF = nullptr, *btnDeleteSF = nullptr, *btnAddDF = nullptr, *btnCopyDF = nullptr,
              *btnDeleteDF = nullptr;
  QCheckBox* chbUseLoopAsSpan = nullptr;
  QLabel *lblBaseCaseNumber = nullptr, *lblFactorsNumber = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillBaseCases();
  void FillBaseRow(int row, VeskCompLoadCaseClass* loadCase);
  void UpdateMagnitudeHeading();
  void FillCombinations();
  void FillCombinationGrid(CompDesignCase c);
  void FillFactorNumbers();
  void FillVariables();
  void FillStrengthFactors();
  void FillDeflectionFactors();
  void FillStrengthRow(int row, SystemFactorsClass* factor);
  bool AskDelete(const QString& what);
  void SizeCombinationGrids();

  VeskCompMemberClass* p_Member = nullptr;
  std::unique_ptr<CompLoadCombinationRules> p_Rules;
  bool p_NewLoadCase = false;
  VeskDimmerSettings p_Dimmer;  // OK records the mark before and after on the module's undo stack.
  VeskPendingEditCommand p_MemberEdit;
};
