#pragma once
// The bracing repair form: six tabs, one a kind of library data the walls
// of the plan name (wall definitions, wall bracings, wall openings, the
// fasteners of panels, of openings and of walls), each tab's icon telling
// whether the plan still lacks names of its kind. In update mode it opens
// on the first kind missing; OK asks before it leaves anything missing; in
// replace mode it swaps names that are present. Cancel puts every wall
// with its panels and openings back as it was when the form opened; OK is
// one command on the plan window's undo stack.
#include <functional>
#include <memory>
#include <vector>

#include "VeskBaseEditor.h"

class QLabel;
class QStatusBar;
class QTabWidget;
class TFrameVeskBracingUpdateDataEditor;
class VeskBracingEditObjectCommand;
class VeskBracingModelClass;

// One tab: its sheet and caption, its frame, the plan's test and the
// kind the OK question names.
struct VeskBracingMissingDataTab {
  const char* sheet;
  const char* caption;
  const char* frame;
  bool (VeskBracingModelClass::*test)() const;
  const char* kind;
};
// In tab order, which is also the order of every search.
const std::vector<VeskBracingMissingDataTab>& BracingMissingDataTabs();

class TFormVeskBracingUpdateMissingData : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingUpdateMissingData(QWidget* parent = nullptr);
  ~TFormVeskBracingUpdateMissingData() override;

  // Set before InitialiseData.
  bool replaceMode() const { return p_ReplaceMode; }
  void setReplaceMode(bool replace) { p_ReplaceMode = replace; }
  // OK pushes the repair as one command on the plan window's stack, when
  // the plan is the window's model; an opener that records the dialog
  // itself (the plan editor) turns this off.
  bool recordOnOK = true;
  // Runs a library editor behind a button; a test answers in its place.
  std::function<int(TFormVeskBaseEditor&)> runLibraryEditor;

  void InitialiseControls() override;
  void RefreshTabIcons();
  // Every frame and the icons, after a library editor closed.
  void RefreshAllFrames();
  void UpdateStatusBar();

  // ---- what the user sees ----
  QTabWidget* pcMain = nullptr;
  QWidget* tabSheet(int tab) const { return p_Sheets.at(size_t(tab)); }
  TFrameVeskBracingUpdateDataEditor* frame(int tab) const { return p_Frames.at(size_t(tab)); }
  // The image of a tab: 3 missing, 1 not, -1 none (replace mode).
  int imageIndexOf(int tab) const;
  QPushButton* btnWallDefinitions = nullptr;
  QPushButton* btnWallBracing = nullptr;
  QPushButton* btnWallOpenings = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusPath = nullptr;
  QLabel* StatusReference = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VeskBracingModelClass* plan() const;
  bool TabMissing(int tab) const;
  int FirstMissingTab() const;
  // The wall definitions (-1) or the wall bracings (1) or openings (0) editor.
  void RunLibraryEditor(int which);
  void TakeOpeningState();

  bool p_ReplaceMode = false;
  std::vector<QWidget*> p_Sheets;
  std::vector<TFrameVeskBracingUpdateDataEditor*> p_Frames;
  VeskBracingModelClass* p_OpenedPlan = nullptr;
  std::unique_ptr<VeskBracingEditObjectCommand> p_OkCommand;
};

// The form registered as the sequence's bracing step.
void RegisterBracingMissingDataForm();
// Opens the form over Owner for the plan editor, in update or replace mode;
// true on OK (the editor records the edit).
bool RunBracingUpdateMissingData(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                 VeskSystemDataClass* settings, bool replaceMode);
