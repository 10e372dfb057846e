#pragma once
// "View results": the calculation pages of the current footing mark on
// screen, one load combination at a time, drawn by the routine that prints
// them on a page of the printer page's proportions as wide as the window.
// The first page shown is the critical one (each check under its governing
// combination); a combination button shows that combination's page. With
// two or more applied load sets, "Load groups" opens the critical results
// viewer beside it to pick the set shown. "Print" prints the current, the
// critical or every combination's page.
//
// Opened by the footing input editor: create it, InitialiseData(job, job
// model, settings), exec(); it closes with OK ("Close"), after which the
// editor redraws its result (a load set picked here stays the one shown).
#include <QImage>

#include <array>
#include <memory>

#include "VeskBaseEmptyEditor.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;
class IVeskScaleSettings;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class TFormDodeDizuMemberCriticalResultsViewer;
class TFrameScaleSettings;

class TFormDodeDizuResultsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  static constexpr int kCombinationButtons = 15;
  static constexpr int kTopBarHeight = 58;

  explicit TFormDodeDizuResultsViewer(QWidget* parent = nullptr);
  ~TFormDodeDizuResultsViewer() override;

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;

  // The footing model's current mark; none without one.
  DodeDizuModelClass* footModel() const;
  DodeDizuMemberClass* currentMember() const;

  // The combination buttons: captions, tags and the bold one.
  void RefreshButtons();
  // Draws the page into ScreenBitMap and shows it.
  void DrawPage();
  // The combination button of that place (1 to 15).
  void BCButtonClick(int button);
  // "View critical": back to the governing load set's critical page.
  void btnSetCritLocClick();
  // "Load groups": the critical results viewer beside this window.
  void ActionSelectDynamicLoadsExecute();
  // The critical results viewer's calculate event.
  void CalculateAndRefresh(QObject* sender);
  void RefreshOnScaleChange();
  // Prints the current combination's page (all and critical false), the
  // critical page (critical) or every combination's page (all); false when
  // nothing was printed.
  bool PrintResults(bool toPrinter, bool all, bool critical);
  void Timer1Timer();

  // The critical results viewer once "Load groups" made it.
  TFormDodeDizuMemberCriticalResultsViewer* criticalResultsViewer() const { return p_CriticalResultsViewer; }

  int CurrNum = 1;
  int CritCaseNumber = 0;
  bool ShowCriticial = true;
  bool SetScreen = false;
  bool p_SelectLoads = false;
  QImage ScreenBitMap;

  QWidget* PanelTop = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnPrint = nullptr;
  QScrollArea* sbButtons = nullptr;
  std::array<QPushButton*, kCombinationButtons> combinationButtons{};
  QPushButton* btnSetCritLoc = nullptr;
  QPushButton* btnCriticalLoads = nullptr;
  QAction* ActionSelectDynamicLoads = nullptr;
  TFrameScaleSettings* FrameScaleSettings = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbResults = nullptr;
  QTimer* Timer1 = nullptr;
  QMenu* ppmPrint = nullptr;
  QAction *ActionPrintCurrentCombinationToPrinter = nullptr, *ActionPrintCurrentCombinationToPDF = nullptr,
          *ActionPrintCriticalCombinationToPrinter = nullptr, *ActionPrintCriticalCombinationToPDF = nullptr,
          *ActionPrintAllCombinationsToPrinter = nullptr, *ActionPrintAllCombinationsToPDF = nullptr,
          *MenuItemPrintOptions = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The critical combination of the load set shown, 0 without a result.
  int ShownCriticalCombination() const;
  void UpdateEnabling();
  // The page drawn into an image of that width; Reached the area it used.
  QImage DrawPageImage(int width, int height, QRect& reached);

  TFormDodeDizuMemberCriticalResultsViewer* p_CriticalResultsViewer = nullptr;  // owned as child
  std::unique_ptr<IVeskScaleSettings> p_ScaleSettings;
};
