#pragma once
// "Variable editor": the text of a page text item, one line a text line,
// with references to the page variables inserted from their tree. The text
// reaches the item at once, so the page shows it; Cancel gives the page
// back its items as they were when the dialog opened.
#include <QLineEdit>
#include <QTreeWidget>

#include "VeskBaseEditor.h"

class TVeskAddictSpellRichEdit;
class ZuviVeduvPageTextLineGroupClass;
class ZuviVeduvPageVariableClass;

// The reference a page text makes to the variable: "$(" + its path + ")";
// "$()" for the root, whose path is empty.
QString PageVariableReference(const ZuviVeduvPageVariableClass& variable);

class TFormZuviVeduvPageVariableEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvPageVariableEditor(QWidget* parent = nullptr);

  // The item edited, set before InitialiseData; not owned.
  ZuviVeduvPageTextLineGroupClass* selectedItem = nullptr;

  void InitialiseControls() override;

  QTreeWidget* tvVariables = nullptr;
  QLineEdit* edName = nullptr;
  QLineEdit* edValue = nullptr;
  TVeskAddictSpellRichEdit* reText = nullptr;

  // The variable of a tree node; none for a node without one.
  static ZuviVeduvPageVariableClass* VariableOf(const QTreeWidgetItem* node);
  // The reference of the selected variable into the text and the text
  // into the item.
  void InsertSelectedVariable();
  // The lines of the text box become the item's text lines.
  void StoreText();

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSelectedVariable();
};
