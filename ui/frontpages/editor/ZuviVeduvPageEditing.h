#pragma once
// What the page editor does to the edited pages, without a window: page
// commands, settings switches, printer, paper and margins, and the item
// edits of the mouse and the keys, each one command on the editor's own
// undo controller; and the snapshot of the edited pages a closing "No"
// goes back to. The edited pages are the library while the front model is
// current, else the current module's extra forms; the shown page is their
// current page.
#include <QString>

#include <functional>

#include "VeskUndoRedo.h"

class IVeskJobModel;
class VeskPaperSizeClass;
class VeskSystemDataClass;
class ZuviVeduvEditObjectCommand;
class ZuviVeduvPageClass;
class ZuviVeduvPageCollectionClass;
class ZuviVeduvPageDataClass;

// The edited pages as they were, put back in place by Reverse; it has no redo.
class ZuviVeduvPageCollectionSnapshot : public TCommand {
 public:
  explicit ZuviVeduvPageCollectionSnapshot(IVeskJobModel* model);
  void Reverse(IVeskJobModel* model) override;

 private:
  VeskMemoryStream p_Stream;
};

class ZuviVeduvPageEditing {
 public:
  ZuviVeduvPageEditing(IVeskJobModel* model, VeskSystemDataClass* settings);

  IVeskJobModel* model() const { return p_Model; }
  VeskSystemDataClass* settings() const { return p_Settings; }
  TController& undo() { return p_Undo; }
  ZuviVeduvPageCollectionClass* pages() const;
  bool frontModelCurrent() const;
  ZuviVeduvPageClass* shownPage() const;
  bool shownPageLocked() const;
  // The edited pages hold changes no save has written.
  bool modified() const;

  // Called before the page's items or the pages themselves are replaced,
  // so that the window lets go of what it shows; and after, to show again.
  std::function<void()> onBeforeChange, onAfterChange;
  // Prepares a page for showing (border page, variables, grid defaults).
  std::function<void(ZuviVeduvPageClass&)> onPreparePage;

  // ---- pages ----
  // Refusal of the name, or empty after the page was added (a copy of the
  // shown page with copy) and made current.
  QString AddPage(const QString& name, bool copy, const QString& applicationName);
  QString RenamePage(const QString& name);
  void DeletePage();
  void ShowPage(ZuviVeduvPageClass* page);
  // Lock switches record no command.
  void ToggleLock();
  void LockAll(bool locked);
  // 0 as entered, 1 alphabetically, 2 by date and time, newest first.
  void SortPages(int displayInOrder);

  // ---- the settings panel ----
  // A switch of the panel by its edit kind; nothing when the panel does not
  // let it change on the shown page or it holds that value.
  void SetSwitch(VeskUndoRedoEditTypeSet kind, bool value);
  bool Switch(VeskUndoRedoEditTypeSet kind) const;
  void SetPortrait(bool portrait);
  // Nothing when the name is the stored one (letter case counts).
  void SetPrinter(const QString& name);
  // The paper name with its size, as one command of the page data so that
  // undo gives back name and size together; a paper without a size (not
  // in the settings) changes the name only.
  void SetPaper(const QString& name, const VeskPaperSizeClass* size);
  // Margins (mm, 0 to 100): an arrow click writes without a command, and
  // leaving records one whose undo value is the margin at entering.
  static bool IsMarginKind(VeskUndoRedoEditTypeSet kind);
  int Margin(VeskUndoRedoEditTypeSet kind) const;
  void WriteMargin(VeskUndoRedoEditTypeSet kind, int value);
  void RecordMargin(VeskUndoRedoEditTypeSet kind, int undoValue, int value);

  // ---- items ----
  // The mouse: an edit started before the first move, ended at the release.
  void StartItemEdit();
  void EndItemEdit();
  bool itemEditPending() const { return p_PendingItemEdit != nullptr; }
  // One command each; nothing on a locked page or without what they need.
  void GroupSelected();
  void UngroupSelected();
  void DeleteSelectedItems();
  void BringToFront();
  void SendToBack();

  void Undo();
  void Redo();

  // ---- opening and saving ----
  // The snapshot goes on the given controller (the window's own).
  void TakeOpeningSnapshot(TController& controller);
  // After a save: the local undo and the snapshot start again.
  void AfterSave(TController& controller);

 private:
  // One page-data command around edit; nothing on a locked page.
  void EditPageData(const std::function<bool(ZuviVeduvPageDataClass&)>& canEdit,
                    const std::function<void(ZuviVeduvPageDataClass&)>& edit);
  void Before() const;
  void After() const;
  int limit() const;

  IVeskJobModel* p_Model;
  VeskSystemDataClass* p_Settings;
  TController p_Undo;
  ZuviVeduvEditObjectCommand* p_PendingItemEdit = nullptr;
};
