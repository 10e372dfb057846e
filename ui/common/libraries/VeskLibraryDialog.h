#pragma once
// The way every library dialog edits a material library: in memory, on the
// job's copy, under one snapshot that any close but OK puts back (with or
// without a job model); a child dialog's Cancel makes the opener take its
// items again by name; only the outermost dialog given a job model writes
// the library file, and only at its OK; a library that could not be read
// opens for viewing only.
#include <QStatusBar>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskCommonTypes.h"
#include "VeskLibraryOfFamily.h"
#include "VeskNumberEntry.h"

class QAction;
class QComboBox;
class QMenu;
class VeskMaterialCollectionClass;
struct VeskDimmerSettings;

class TFormVeskLibraryDialog : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskLibraryDialog(QWidget* parent = nullptr);

  VeskMaterialCollectionClass* materialCollection = nullptr;
  SpanMaterialTypeSet spanMaterialType = smt_Timber;
  // Set by the library dialog that opens this one: its OK saves, not ours.
  bool openedByLibraryEditor = false;
  // Cancel asks before it throws edits away (when the settings ask too).
  bool asksOnCancel = true;

  QStatusBar* sbStatus = nullptr;

  VeskLibraryOfFamily libraryOfFamily() const { return VeskLibraryOfFamily(materialCollection, spanMaterialType); }
  bool libraryReadOnly() const { return libraryOfFamily().readOnly(); }
  // This dialog writes the library at its OK.
  bool savesAtOK() const;

  // Runs a library dialog from this one: the child is given our job, model
  // and settings, the library's JustModified is kept across it, and after
  // any close but OK our items are taken again (RetakeItems).
  int RunChildDialog(TFormVeskLibraryDialog& child);

  void reject() override;

 protected:
  // Pushes the one snapshot of the holder the kind names; clears the
  // library's JustModified first when asked.
  void TakeSnapshot(int undoKind, bool clearJustModified = true);
  // The status bar: the library's folder (elided in the middle when it does
  // not fit), or for a library that could not be read its file and the
  // reason, with the edits disabled.
  void ShowLibraryState();
  // Read-only libraries: the dialog's editing controls; the base disables
  // the main panel's.
  virtual void DisableEdits();
  // Writes the library when this dialog saves at OK; a failure names the
  // file and the reason and answers false (the dialog stays open).
  bool SaveLibraryAtOK();
  // OK: the field being left is taken, then the library written when this
  // dialog saves; a failed save keeps the dialog open.
  void ActionOKExecute() override;
  // OK of a material editor: a current material that fails its check
  // (validate shows why) asks whether to close anyway; then, as at any OK,
  // the outermost editor given a job model tells it the material data
  // changed and writes a modified library; a failed save keeps it open.
  void AcceptMaterialEdits(const std::function<bool(const VeskDimmerSettings&)>& validate);
  // No button of the dialog is a default one, and a wrong value left while
  // one is being pressed goes back without its message.
  void WatchButtonPresses();
  // The right-click menu of the material list: the three orders (0 name
  // ascending, 1 descending, 2 user order) and the list order editor; it
  // pops up over two materials or more.
  QMenu* BuildMaterialOrderMenu(QComboBox* list, QAction*& ascending, QAction*& descending, QAction*& user,
                                QAction*& editOrder, const std::function<void(int)>& sortBy,
                                const std::function<void()>& editListOrder);
  // A material order chosen in that menu: the setting written at once
  // (Cancel keeps it), its item ticked, the library sorted; false with
  // fewer than two materials.
  bool ApplyMaterialOrder(int order, QAction* ascending, QAction* descending, QAction* user);
  // With ConfirmToDelete set, asks whether "what" (as "the selected
  // material?") goes; true on Yes or without the setting.
  bool ConfirmDeletion(const QString& what);
  // Where a value edit's refusal is told: this dialog, its settings and
  // help, silent while a button is being pressed.
  TVeskEntryTeller EntryTeller() const;
  // Items this dialog holds, taken again from the library after a child
  // was closed without OK.
  virtual void RetakeItems() {}
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString p_StatusText;
  bool p_StatusElided = false;
};

// With the settings' ConfirmToDelete, asks whether "what" (as "the selected
// material?") goes; true on Yes or without the setting.
bool ConfirmLibraryDeletion(QObject* owner, const VeskSystemDataClass* settings, const QString& what);

// The text of the folder elided in the middle to the width in the font.
QString ElideFolderText(const QString& folder, const QFontMetrics& metrics, int width);
