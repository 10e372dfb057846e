#pragma once
// The load combination templates of the beam/column common library: the
// template the factors editor saves the mark's headings into or loads them
// from. In save mode the list can grow, be copied from and shrink, and OK
// copies the headings into the chosen template before the one save of the
// library. Cancel puts the library back as it opened.
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"

class VeskCompCommonDataCollectionClass;
class VeskCompLCFactorsCollectionClass;
class VeskCompLCFactorsCollectionTemplateClass;
class VeskCompModelClass;

// The template list's rules, without a window.
struct CompTemplateListRules {
  // The message refusing a template's new name; empty when it may be
  // stored (trimmed).
  static QString NameRefusal(const VeskCompCommonDataCollectionClass& library,
                             const VeskCompLCFactorsCollectionTemplateClass* named, const QString& text);
  // "LC template" and the first free number, default headings.
  static VeskCompLCFactorsCollectionTemplateClass* Add(VeskCompCommonDataCollectionClass& library);
  // The source's headings under its name and the first free number.
  static VeskCompLCFactorsCollectionTemplateClass* Copy(VeskCompCommonDataCollectionClass& library,
                                                        VeskCompLCFactorsCollectionTemplateClass& source);
};

// Saves the beam/column common library when it is modified; false after
// telling the user which file failed and why.
bool SaveCompCommonLibrary(QWidget* owner, VeskCompModelClass* model, VeskSystemDataClass* settings);
// The delete question of a list ("the selected template?") while the
// settings' ConfirmToDelete is set; true to go on.
bool AskCompListDelete(QWidget* owner, const VeskSystemDataClass* settings, const QString& what);

class TFormVeskCompLoadCombinationFactorsTemplateEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompLoadCombinationFactorsTemplateEditor(QWidget* parent = nullptr);

  // Set before InitialiseData.
  bool saveMode = false;
  VeskCompLCFactorsCollectionClass* LCFactorsCollection = nullptr;

  void InitialiseControls() override;
  VeskCompCommonDataCollectionClass* library() const;
  VeskCompLCFactorsCollectionTemplateClass* TemplateOfRow(int row) const;  // 1-based
  VeskCompLCFactorsCollectionTemplateClass* selectedTemplate() const;
  void SelectRow(int row);
  void AddTemplate();
  void CopyTemplate();
  void DeleteTemplate();
  void Sort(bool ascending);
  void UpdateActions();
  // The names through the spell checker, each written back into its
  // template unless the name rule refuses the corrected text.
  void SpellCheckNames();

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnSortUp = nullptr,
              *btnSortDown = nullptr, *btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  VeskCompModelClass* compModel() const;
  void FillGrid();
  void AfterNew(VeskCompLCFactorsCollectionTemplateClass* added);
  bool p_Filling = false;
};
