#pragma once
// "Code editor", "Computation type editor" and "Template editor": one list
// of the front-page library in a grid with Add, Copy, Delete, the two
// sorts and a spell check, each acting on the library at once. The
// template editor also stores the front model's choices into a template
// ("Save") and gives them back from one ("Load", which closes the dialog
// with OK and writes nothing).
#include <QPushButton>

#include "ZuviVeduvLibraryEditorBase.h"
#include "ZuviVeduvLibraryList.h"

class TVeskCellGrid;
class VeskObjectClass;
class ZuviVeduvTemplateClass;

class TFormZuviVeduvLibraryListEditor : public TFormZuviVeduvLibraryEditorBase {
  Q_OBJECT
 public:
  TFormZuviVeduvLibraryListEditor(ZuviVeduvLibraryList::Kind kind, QWidget* parent = nullptr);

  void InitialiseControls() override;
  ZuviVeduvLibraryList list() const { return ZuviVeduvLibraryList(library(), p_Kind); }
  // The 1-based item of the current row; 0 on the empty row.
  int currentItem() const;

  void ActionAddExecute(bool copy);
  void ActionDeleteExecute();
  void ActionSortExecute(bool ascending);
  void SpellCheck(bool explicitCheck);
  void ActionSaveTemplateExecute();
  void ActionLoadTemplateExecute();
  void UpdateActions();

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnSortAsc = nullptr,
              *btnSortDes = nullptr, *btnSpellCheck = nullptr;
  // The template editor's only.
  QPushButton *btnSave = nullptr, *btnLoad = nullptr;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int lastColumn() const;
  // The selected template once the user said Yes to the question; none
  // otherwise.
  ZuviVeduvTemplateClass* ConfirmedTemplate(const QString& question);
  void FillGrid();
  void FillRow(int row, int i);
  void ClearRow(int row);
  ZuviVeduvLibraryList::Kind p_Kind;
};
