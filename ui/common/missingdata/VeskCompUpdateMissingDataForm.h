#pragma once
// The beam/column repair form: a tree of tabs, one leaf a kind of library
// data the marks name (materials, build-ups, facias, reinforcement by side,
// supports, loads), each leaf's icon telling whether the model still lacks
// names of its kind. In update mode it opens on the first kind missing and
// asks before OK leaves anything missing; in replace mode it swaps names
// that are present. Cancel puts back the members and the libraries' tables
// of chosen replacements as they were when the form opened.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "VeskBaseEditor.h"
#include "VeskMissingDataOpeningState.h"

class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class VeskCompModelClass;
class TFrameVeskCompUpdateMaterialDataEditor;
class TFrameVeskCompUpdateMissingLoadDataEditor;

// One tab of the tree that groups other tabs (top tabs and the side
// families of reinforcement), and one leaf.
struct VeskCompMissingDataGroup {
  const char* sheet;
  const char* caption;
  int parent;  // index of the group that holds it; -1 for the top row
  bool (*test)(const VeskCompModelClass&);
};
struct VeskCompMissingDataLeaf {
  int group;
  const char* sheet;
  const char* caption;
  const char* kind;  // the OK question's "Some of the <kind> are missing."
  bool (*test)(const VeskCompModelClass&);
};
// In tab order within each group; also the order of every search.
const std::vector<VeskCompMissingDataGroup>& CompMissingDataGroups();
const std::vector<VeskCompMissingDataLeaf>& CompMissingDataLeaves();
// The hint of a leaf's tab: the data it repairs, as the OK question names it.
QString LeafHint(const VeskCompMissingDataLeaf& leaf);

class TFormVeskCompUpdateMissingData : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompUpdateMissingData(QWidget* parent = nullptr);
  ~TFormVeskCompUpdateMissingData() override;

  // Set before InitialiseData.
  bool replaceMode() const { return p_ReplaceMode; }
  void setReplaceMode(bool replace) { p_ReplaceMode = replace; }

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  void RefreshTabIcons();
  void RefreshAllFrames();
  void UpdateStatusBar();

  // ---- what the user sees ----
  QTabWidget* pcMain = nullptr;
  QTabWidget* groupPages(int group) const { return p_GroupPages.at(size_t(group)); }
  QWidget* groupSheet(int group) const { return p_GroupSheets.at(size_t(group)); }
  QWidget* leafSheet(int leaf) const { return p_LeafSheets.at(size_t(leaf)); }
  // The leaf shown in front (the active tabs down from the top row).
  int activeLeaf() const;
  // The image of a tab sheet (group or leaf): 3 missing, 1 not, -1 none.
  int imageIndexOf(QWidget* sheet) const;
  TFrameVeskCompUpdateMaterialDataEditor* memberMaterialFrame() const { return leafFrame(leafIndex("tsMemberMaterialData")); }
  TFrameVeskCompUpdateMaterialDataEditor* spanMaterialFrame() const {
    return leafFrame(leafIndex("tsMemberSpanMaterialData"));
  }
  // The repair frame on a leaf; none where the leaf has no frame yet.
  TFrameVeskCompUpdateMaterialDataEditor* leafFrame(int leaf) const;
  static int leafIndex(const char* sheet);
  // The grid frame of a load leaf ("tsLoadUDL", "tsLoadLCHeadings").
  TFrameVeskCompUpdateMissingLoadDataEditor* loadFrame(const char* sheet) const;

  QPushButton* btnTimber = nullptr;
  QPushButton* btnSteel = nullptr;
  QPushButton* btnConcrete = nullptr;
  QPushButton* btnImportMaterials = nullptr;
  QPushButton* btnLoadHeadings = nullptr;
  QPushButton* btnImportLoadHeadings = nullptr;
  QMenu* ppmTimber = nullptr;
  QMenu* ppmSteel = nullptr;
  QMenu* ppmConcrete = nullptr;
  QAction* MenuItemTimberProperties = nullptr;
  QAction* MenuItemSteelProperties = nullptr;
  QAction* MenuItemSteelSupportGrade = nullptr;
  QAction* MenuItemConcreteProperties = nullptr;
  QAction* MenuItemConcreteSupportGrade = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusPath = nullptr;
  QLabel* StatusReference = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildTabs();
  void BuildButtons();
  void CreateLoadFrames();
  VeskCompModelClass* compModel() const;
  bool LeafMissing(int leaf) const;
  bool GroupMissing(int group) const;
  // The first leaf in table order still missing, among the leaves under
  // Group (any group: -1); -1 when none.
  int FirstMissingLeaf(int group) const;
  // Makes the leaf and every tab above it the active ones.
  void ShowLeaf(int leaf);
  void ShowFirstTabOf(int group);
  void MainPageChanged();
  void GroupPageChanged(int group);
  void RunLibraryEditor(int which);
  // The load headings editor or import between the store and fix-up of
  // the names.
  void RunHeadingsDialog(std::unique_ptr<TFormVeskBaseEditor> editor);
  void RunHeadingsDialogOn(VeskCompModelClass& model, TFormVeskBaseEditor& dialog);
  // Runs behind the dimmer on the module model, when there is one.
  void RunDimmed(const std::function<void(VeskCompModelClass&)>& run);
  void SetIcon(QWidget* sheet, bool missing);
  // The members and the match tables as they were on opening.
  void TakeOpeningState();

  bool p_ReplaceMode = false;
  bool p_Navigating = false;
  std::vector<QTabWidget*> p_GroupPages;
  std::vector<QWidget*> p_GroupSheets;
  std::vector<QWidget*> p_LeafSheets;
  std::vector<TFrameVeskCompUpdateMaterialDataEditor*> p_Frames;  // by leaf
  std::vector<TFrameVeskCompUpdateMissingLoadDataEditor*> p_LoadFrames;
  VeskCompModelClass* p_OpenedModel = nullptr;
  // The members, the timber, steel and concrete tables and the OK command.
  VeskMissingDataOpeningState p_Opening;
};

// The byte images the form keeps and puts back on Cancel (tests compare them).
QByteArray CompMembersSnapshot(VeskCompModelClass& model);
QByteArray LibraryMatchTablesSnapshot(VeskCompModelClass& model);
