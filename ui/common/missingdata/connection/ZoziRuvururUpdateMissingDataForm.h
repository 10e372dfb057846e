#pragma once
// The connection repair form: eighteen tabs in rows, one a kind of library
// data the connection marks name (the members' column steel, the joints'
// haunch, rafter and cleat steel, their bolts and their welds), each tab's icon
// telling whether the model still lacks names of its kind. In update mode
// it opens on the first kind missing; OK asks before it leaves anything
// missing; in replace mode it swaps names that are present. Cancel puts
// the connection members and the libraries' tables of chosen replacements
// back as they were when the form opened; OK is one command on the
// connection window's undo stack.
#include <functional>
#include <memory>
#include <vector>

#include "ConnectionPartTypes.h"
#include "VeskBaseEditor.h"
#include "VeskMissingDataOpeningState.h"

class QLabel;
class QStatusBar;
class QTabWidget;
class TFrameVeskConnectUpdateDataEditor;
class TVeskMissingDataTabRows;
struct VeskConnectUpdateDescriptor;
class ZoziRuvururModelClass;

// One tab: its sheet and caption, its frame, its kind (none for the
// member column) and the kind the OK question names.
struct VeskConnectMissingDataTab {
  const char* sheet;
  const char* caption;
  const char* frame;
  bool memberColumn;
  JointElementTypeSet kind;
  const char* question;
  const VeskConnectUpdateDescriptor& (*descriptor)(JointElementTypeSet);
};
// In tab order, which is also the order of every search.
const std::vector<VeskConnectMissingDataTab>& ConnectMissingDataTabs();

class TFormZoziRuvururUpdateMissingData : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururUpdateMissingData(QWidget* parent = nullptr);
  ~TFormZoziRuvururUpdateMissingData() override;

  // Set before InitialiseData.
  bool replaceMode() const { return p_ReplaceMode; }
  void setReplaceMode(bool replace) { p_ReplaceMode = replace; }

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  void RefreshTabIcons();
  // Every frame, after a library dialog closed.
  void RefreshAllFrames();
  void UpdateStatusBar();

  // ---- what the user sees ----
  // The pages; their tabs show in rows above them.
  QTabWidget* pcMain = nullptr;
  TVeskMissingDataTabRows* tabRows() const { return p_TabRows; }
  QWidget* tabSheet(int tab) const { return p_Sheets.at(size_t(tab)); }
  TFrameVeskConnectUpdateDataEditor* frame(int tab) const { return p_Frames.at(size_t(tab)); }
  static int tabIndex(const char* sheet);
  // The image of a tab: 3 missing, 1 not, -1 none (replace mode).
  int imageIndexOf(int tab) const;
  QPushButton* btnSteelProperties = nullptr;
  QPushButton* btnBoltProperties = nullptr;
  QPushButton* btnImportMaterials = nullptr;
  QPushButton* btnImportBolts = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusPath = nullptr;
  QLabel* StatusReference = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ZoziRuvururModelClass* connectModel() const;
  bool TabMissing(int tab) const;
  int FirstMissingTab() const;
  void RefreshFrames(bool (*which)(const VeskConnectMissingDataTab&));
  void RunSteelProperties();
  void RunBoltProperties();
  void RunImportMaterials();
  void RunImportBolts();
  void TakeOpeningState();

  bool p_ReplaceMode = false;
  TVeskMissingDataTabRows* p_TabRows = nullptr;
  std::vector<QWidget*> p_Sheets;
  std::vector<TFrameVeskConnectUpdateDataEditor*> p_Frames;
  VeskMissingDataOpeningState p_Opening;
};

// The form registered as the sequence's connection step.
void RegisterConnectMissingDataForm();
// Opens the form over Owner for the connection window, in update or replace
// mode; true on OK.
bool RunConnectUpdateMissingData(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                 VeskSystemDataClass* settings, bool replaceMode);
