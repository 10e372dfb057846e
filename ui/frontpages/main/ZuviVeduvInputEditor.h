#pragma once
// The front module's input screen: which codes, notes and standard forms
// the job's front pages include, the two document lists, the computation
// type, the certifier and the certification date. Every change is one
// front command on the module window's undo controller.
#include <QList>

#include <array>
#include <functional>
#include <memory>

#include "VeskCellGrid.h"
#include "VeskInputEditor.h"
#include "ZuviVeduvInputEditorRules.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormVeskBaseEmptyEditor;
class TVeskCellGrid;
class ZuviVeduvModelClass;

class TFrameZuviVeduvInputEditor : public TFrameVeskInputEditor {
  Q_OBJECT
 public:
  explicit TFrameZuviVeduvInputEditor(QWidget* parent = nullptr);
  ~TFrameZuviVeduvInputEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void RefreshControls() override;
  void DoOnUndoRedo() override;
  // The titles, references and dates of both document lists, checked as
  // one sequence; each list the user corrected is one command.
  void SpellCheck() override;
  ZuviVeduvModelClass* frontModel() const;

  // The library editors and imports; the grids follow after each.
  int EditCodeList();
  int EditNoteList();
  int EditComputationTypeList();
  int EditTemplateList();
  int ImportCodes();
  int ImportFrontNoteses();
  int ImportComputationTypes();
  int ImportPages();
  // The page editor on the library, or its preview of the included forms.
  int EditPage(bool printPreview);
  void SetBuildingSurveyorData();

  // Runs a dialog modally over the dimmer; tests replace it.
  std::function<int(QDialog&)> runDialog;

  // ---- document and choice edits, as the buttons and lists make them ----
  void AddDocument(FrontGrid grid, bool copy);
  void DeleteDocument(FrontGrid grid);
  void ChooseComputationType(const QString& text) { ChooseText(uret_FrontComputationType, text); }
  void ChooseCertifier(const QString& text) { ChooseText(uret_FrontCertifiedBy, text); }
  // The date the date dialog returned, as one command.
  void SetCertificationDate(TDateTime date);
  void SelectCertificationDate();
  void UpdateButtons();

  TVeskCellGrid* grid(FrontGrid which) const { return p_Grids[size_t(which)]; }
  QPushButton* addButton(FrontGrid which) const;
  QPushButton* copyButton(FrontGrid which) const;
  QPushButton* deleteButton(FrontGrid which) const;
  QPushButton* btnAddEditForm = nullptr;
  QPushButton* btnCertificationDate = nullptr;
  QComboBox* cbComputationType = nullptr;
  QComboBox* cbCertifiedBy = nullptr;
  QLineEdit* ebBuildingSurveyor = nullptr;
  QLineEdit* ebCertificationDate = nullptr;

 private:
  void BuildControls();
  void FullRefresh();
  void FillGrid(FrontGrid which);
  void FillChoices();
  // Names shown whole: the code and document title columns widen to their
  // longest text, the grid scrolling sideways when it must.
  void FitTextColumns(FrontGrid which);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The computation type or the certifier; the same text (ignoring case)
  // records nothing.
  void ChooseText(VeskUndoRedoEditTypeSet kind, const QString& text);
  int RunLibraryDialog(std::unique_ptr<TFormVeskBaseEmptyEditor> dialog);
  TVeskCellVerdict CheckCell(FrontGrid which, const TVeskCellEdit& edit);
  const FrontGridRow* CurrentRow(FrontGrid which) const;
  int DocumentGridIndex(FrontGrid which) const;

  std::array<TVeskCellGrid*, 5> p_Grids{};
  std::array<QList<FrontGridRow>, 5> p_Rows;
  // Add, Copy and Delete of the two document grids.
  std::array<std::array<QPushButton*, 3>, 2> p_DocumentButtons{};
  bool p_Filling = false;
};
