#pragma once
// The page editor: the list of the edited pages, the page commands, the
// tools the mouse places, the page settings panel and the shown page's
// edit box; or, in preview, the pages to print one at a time. Its edits go
// on its own undo controller; "No" at closing gives the edited pages back
// as they were at opening or at the last save.
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "VeskBaseEmptyEditor.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageItem.h"
#include "ZuviVeduvPageEditing.h"
#include "ZuviVeduvPageEditorRules.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolBar;
class TPrinter;
class VeskSystemDataCollectionClass;
class TVeskSpinEditRecorder;
class TFormZuviVeduvPageDataEditor;
class TZuviVeduvMarginSpinEdit;
class TZuviVeduvPageEditBox;
class ZuviVeduvModelClass;
class ZuviVeduvPageClass;
class ZuviVeduvPageVariableClass;

class TFormZuviVeduvPageEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvPageEditor(QWidget* parent = nullptr);
  ~TFormZuviVeduvPageEditor() override;

  // Set by the opener before InitialiseData.
  bool printPreview = false;
  bool printReports = false;
  QString applicationName;
  // How a module's extra forms are saved: the module window's own save
  // (working folder, read-back, rescue copy). Without it they are not saved
  // here but with the module.
  std::function<bool()> saveModule;
  // The printer unit; the global one when none is given.
  TPrinter* printer = nullptr;
  // Where the toolbars' layout is kept ("VeskToolBarCommonData.3dta"); none
  // keeps nothing.
  QString layoutFolder;
  // Asks for a page name until accept takes it; empty on Cancel. The name
  // dialog unless replaced.
  std::function<QString(const QString& caption, const QString& label, const QString& proposed,
                        const std::function<bool(const QString&)>& accept)>
      askName;

  // Runs the item properties dialog; modal unless replaced.
  std::function<int(TFormZuviVeduvPageDataEditor&)> runProperties;

  void InitialiseControls() override;

  ZuviVeduvPageEditing& editing() { return *p_Editing; }
  ZuviVeduvPageClass* shownPage() const;
  TZuviVeduvPageEditBox* editBox() const { return p_Box.get(); }
  int previewIndex() const { return p_PreviewIndex; }
  // Evaluates the enabling of every action (also run by a timer).
  void UpdateActions();
  // The close question's answer for the window as it stands: mrYes without
  // asking when there is nothing to save.
  int QueryClose();
  bool Save();
  void PrintCurrentPage();
  // The properties of the shown page's first selected item; OK is one
  // command on the editor's own undo.
  void EditProperties();
  // The tool buttons by mode.
  QAbstractButton* toolButton(PageItemTypeSet mode) const;

  QMainWindow* dock = nullptr;
  QToolBar *tbEdit = nullptr, *tbZoom = nullptr;
  QAction *ActionExit = nullptr, *ActionSave = nullptr, *ActionAdd = nullptr, *ActionCopy = nullptr,
          *ActionDelete = nullptr, *ActionRename = nullptr, *ActionPrint = nullptr, *ActionUndo = nullptr,
          *ActionRedo = nullptr, *ActionPrevious = nullptr, *ActionNext = nullptr, *ActionZoomIn = nullptr,
          *ActionZoomOut = nullptr, *ActionZoomRestore = nullptr, *ActionGroup = nullptr, *ActionUngroup = nullptr,
          *ActionBringToFront = nullptr, *ActionSendToBack = nullptr, *ActionLock = nullptr,
          *ActionLockAll = nullptr, *ActionUnlockAll = nullptr, *ActionDeleteItems = nullptr;
  std::array<QAction*, 3> ActionOrder{};  // as entered, alphabetically, date and time (by DisplayInOrder)
  QWidget* panelLeft = nullptr;
  QWidget* panelSettings = nullptr;
  QLabel* lbPageName = nullptr;
  QListWidget* lvForms = nullptr;
  QMenu* pmForms = nullptr;
  QMenu* pmPage = nullptr;
  QScrollArea* sbCentre = nullptr;
  QWidget* sbInner = nullptr;
  QStatusBar* statusBar = nullptr;
  std::array<QLabel*, 2> statusPanels{};
  QButtonGroup* tools = nullptr;
  // The ten switches, by their edit kinds in the panel's order.
  std::array<QCheckBox*, 10> chbSwitches{};
  static const std::array<VeskUndoRedoEditTypeSet, 10>& SwitchKinds();
  QLabel *lbPrinter = nullptr, *lbPaper = nullptr;
  QComboBox *cbPrinter = nullptr, *cbPaper = nullptr;
  QWidget *gbOrientation = nullptr, *gbMargins = nullptr;
  QRadioButton *rbPortrait = nullptr, *rbLandscape = nullptr;
  // Top, bottom, left, right.
  std::array<TZuviVeduvMarginSpinEdit*, 4> seMargins{};
  std::array<QLabel*, 4> lbMarginUnits{};
  static const std::array<VeskUndoRedoEditTypeSet, 4>& MarginKinds();

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  // The window where it was left.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildSettingsPanel();
  void ShowPage(ZuviVeduvPageClass* page);
  void TakeOutBox();
  void PreparePage(ZuviVeduvPageClass& page);
  void FillFormList();
  // The lock item's caption, the list's icons and the panel's enabling.
  void AfterLock();
  void FillSettingsPanel();
  void FillPrinterPart();
  void EnableSettingsPanel();
  void ChooseListedPage();
  void AddPage(bool copy);
  void RenamePage();
  void DeletePage();
  void Exit();
  void MovePreview(int step);
  // The preview of the reports' pages to print, not of the front model's forms.
  bool reportsPreview() const;
  int PreviewCount() const;
  ZuviVeduvPageClass* PreviewPage(int index) const;
  ZuviVeduvModelClass* frontModel() const;
  TPrinter& thePrinter() const;
  // The settings file's printers and their papers.
  const VeskSystemDataCollectionClass* printerSettings() const;
  void MakePagePrinterCurrent(const QString& printerName);
  QString CurrentPrinterName() const;
  void StoreLayout();
  void RestoreLayout();
  void WireBox();

  std::unique_ptr<ZuviVeduvPageEditing> p_Editing;
  std::unique_ptr<TZuviVeduvPageEditBox> p_Box;
  std::unique_ptr<TVeskSpinEditRecorder> p_MarginRecorder;
  // How the window was opened: the row of the openings' table.
  const PageEditorOpeningRow* p_Opening = nullptr;
  ZuviVeduvPageClass* p_PreviewPage = nullptr;
  // The front model's variables before a preview filled them: a preview
  // leaves the model as it found it.
  std::unique_ptr<ZuviVeduvPageVariableClass> p_KeptVariables;
  std::vector<std::pair<ZuviVeduvPageClass*, ZuviVeduvPageDataSaveDataType>> p_KeptPageData;
  int p_PreviewIndex = 1;
  bool p_Filling = false;
  bool p_Closing = false;
  bool p_PlacedOnce = false;
  QTimer* p_Timer = nullptr;
};
