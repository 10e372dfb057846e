#pragma once
// The report summary editor: the contents of the last printed report as a
// tree (module, report kind, entries) whose titles and page strings the user
// edits before printing the contents again. Edits go into the summary at
// once; OK copies the titles into the report selection, any other close
// puts the titles and page strings back as they were.
#include <QList>
#include <QString>
#include <functional>

#include "VeskBaseEmptyEditor.h"

class QTreeWidget;
class QTreeWidgetItem;
class VeskObjectClass;
class VeskReportSelectClass;
class VeskReportSummaryClass;

class TFormVeskReportSummaryEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskReportSummaryEditor(QWidget* parent = nullptr);
  ~TFormVeskReportSummaryEditor() override;

  // The summary edited and the selection whose print order it follows.
  void SetSummary(VeskReportSummaryClass* summary, VeskReportSelectClass* reportSelect);
  // Called after OK has copied the titles (the report item editor refreshes).
  std::function<void()> onSummaryEdited;

  QTreeWidget* summaryTree() const { return p_Tree; }
  // The object a row stands for.
  VeskObjectClass* RowObject(const QTreeWidgetItem* row) const;
  // Fills the tree from the summary in the selection's print order.
  void ShowSummaryTree();
  // The title column takes the width the other columns leave.
  void FitTitleColumn();

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CellChanged(QTreeWidgetItem* row, int column);
  struct KeptTexts {
    VeskObjectClass* object;
    QString title;
    QString pageString;
  };
  void KeepTexts();
  void RestoreTexts();

  VeskReportSummaryClass* p_Summary = nullptr;
  VeskReportSelectClass* p_ReportSelect = nullptr;
  QTreeWidget* p_Tree = nullptr;
  QList<KeptTexts> p_Kept;
  bool p_Filling = false;
};
