#pragma once
// "Member reaction summary": the reactions of every mark of the model, for
// whoever designs the footings, connections and supporting members; shown
// factored or unfactored, the load cases combined or not, and printed by the
// report the job's reports print it with.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "VeskBaseEmptyEditor.h"

class TFrameVeskCompInputEditor;
class VeskCompModelClass;

class TFormVeskCompReactionSummary : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  enum class Print { Factored, Unfactored, Both };

  explicit TFormVeskCompReactionSummary(QWidget* parent = nullptr);
  void InitialiseControls() override;

  void DrawSummary();
  // False when nothing printed (no printer chosen, printer missing, raised).
  bool PrintSummary(Print which, bool toPrinter);

  QPushButton* btnClose = nullptr;
  QPushButton* btnPrint = nullptr;
  QRadioButton *rbFactored = nullptr, *rbUnfactored = nullptr;
  QCheckBox* cbCombine = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbMain = nullptr;
  QMenu* ppmPrint = nullptr;
  QList<QAction*> toPDF;
  QImage ScreenBitMap;
  // How often the screen picture was drawn (tests).
  int drawings = 0;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  VeskCompModelClass* compModel() const;
  QSize p_MinimumSize;
  bool p_Shown = false;
};

// The editor's reaction summary command: calculates every mark first and
// opens the summary only when that succeeded. False when it opened nothing.
bool ShowCompReactionSummary(TFrameVeskCompInputEditor& editor);

// The editor's command that shows the current mark's detailed calculation
// results: the mark's current axis and combination come back afterwards,
// whatever the viewer chose. False without a calculated mark.
bool ShowCompDetailedCalculationResults(TFrameVeskCompInputEditor& editor);
