#pragma once
// The base of the two multi-material size searches: the search of the
// single dialog run once for each ticked library material of the mark's
// kind, the first passing size of each kept as a candidate, sorted by the
// chosen key. The mark is taken before the searches and put back after
// them (results and flags with it), so "Calculate" alone changes nothing;
// the candidates are the dialog's own until OK applies them. The settings
// tabs edit the common library under one snapshot that any close but OK
// puts back.
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <memory>

#include "SteelData.h"
#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"
#include "VeskCompAutoSelectEditor.h"
#include "VeskPendingEditCommand.h"

class VeskCompCommonDataCollectionClass;
class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskMaterialClass;

class TFormVeskCompCommonAutoMultiSelectEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompCommonAutoMultiSelectEditor(QWidget* parent = nullptr);
  ~TFormVeskCompCommonAutoMultiSelectEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  SpanMaterialTypeSet materialKind() const { return p_Kind; }
  // The candidates found by the last "Calculate": 1-based.
  int numberOfCandidates() const;
  // The candidate's family data (timber, steel or concrete) and its text:
  // size description, " $" and the cost with two decimals.
  VeskObjectClass* GetCandidate(int i) const;
  QString candidateText(int i) const;
  // 0 depth, 1 width, 2 grade, 3 number of, 4 price.
  void SortBy(int order);
  // Runs the searches over the ticked materials.
  void Calculate();

  QLabel* lblMaterials = nullptr;
  QLabel* lblSettings = nullptr;
  QListWidget* clbMaterials = nullptr;
  QPushButton* btnSelectAllMaterials = nullptr;
  QPushButton* btnUnselectAllMaterials = nullptr;
  QTabWidget* pcSettings = nullptr;
  // Timber, Timber IB, Timber R, Steel, Concrete.
  std::array<TFrameVeskCompAutoSelectEditor*, 5> settingsFrames{};
  std::array<QRadioButton*, 5> rbSort{};  // by order value
  QPushButton* btnCalculate = nullptr;
  QProgressBar* ProgressBar = nullptr;
  TVeskCellGrid* CandidateGrid = nullptr;

  enum { gc_Number = 0, gc_Size = 1, gc_Select = 2 };

 protected:
  // The derived dialogs' rows: candidate n shown, the grid rebuilt, and
  // whether OK may be pressed.
  virtual void AddCandidateRow(int n) { (void)n; }
  virtual void RefreshCandidates() {}
  virtual bool HasChosenCandidate() const { return false; }
  void UpdateOK();
  // Pastes candidate i onto the family data of the mark's material.
  void ApplyCandidate(int i, VeskCompMemberClass& member) const;

  VeskCompModelClass* p_CompModel = nullptr;
  VeskCompCommonDataCollectionClass* p_Library = nullptr;
  VeskCompMemberClass* p_Member = nullptr;

 private:
  void FillMaterials();
  VeskMaterialClass* materialAt(int row) const;
  void RecordCandidate();
  AutoSelectTypeSet SelectionKindFor(VeskMaterialClass* material) const;

  SpanMaterialTypeSet p_Kind = smt_Timber;
  int p_SortOrder = 0;
  // Holds the candidate lists; never saved.
  std::unique_ptr<VeskCompMaterialDataClass> p_Candidates;
};
