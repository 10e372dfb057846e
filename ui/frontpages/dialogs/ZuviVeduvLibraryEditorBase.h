#pragma once
// What the editors and imports of the front-page library share: the
// library of the job's front model, snapshotted when the dialog opens and
// put back, order included, on any close but OK; OK writes the library
// file when the library is modified and, when the dialog changed it,
// leaves one step on the module window's undo stack.
#include "VeskBaseEditor.h"

class ZuviVeduvCommonDataCollectionClass;
class ZuviVeduvLibraryCommand;
class ZuviVeduvModelClass;

class ZuviVeduvLibraryDialogUndo {
 public:
  static ZuviVeduvModelClass* FrontModelOf(IVeskJobModel* model);
  // On opening, after the dialog's controller was cleared.
  void Take(TFormVeskBaseEmptyEditor& dialog);
  // Writes the library when it is modified; a failure is told with the
  // file and the reason and answers false, the dialog staying open.
  bool Save(TFormVeskBaseEmptyEditor& dialog);
  // After the dialog closed (and any Cancel put the library back).
  void Finish(TFormVeskBaseEmptyEditor& dialog, int result);

 private:
  ZuviVeduvLibraryCommand* p_Opening = nullptr;  // on the dialog's controller
  bool p_MarkedAtSave = false;
};

class TFormZuviVeduvLibraryEditorBase : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  ZuviVeduvCommonDataCollectionClass* library() const { return p_Library; }
  ZuviVeduvModelClass* frontModel() const { return ZuviVeduvLibraryDialogUndo::FrontModelOf(veskModel()); }

 protected:
  explicit TFormZuviVeduvLibraryEditorBase(QWidget* parent);
  bool SaveLibrary() { return p_Undo.Save(*this); }
  void done(int result) override;
  // Asks the delete question when the settings want it; true to go on.
  bool ConfirmDelete(const QString& question);
  void TellRefusal(const QString& message);

 private:
  ZuviVeduvCommonDataCollectionClass* p_Library = nullptr;
  ZuviVeduvLibraryDialogUndo p_Undo;
};
