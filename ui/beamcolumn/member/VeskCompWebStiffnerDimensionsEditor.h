#pragma once
// "Web stiffener dimensions editor": the web stiffener sizes of the
// beam/column common library, one tab for timber and one for steel
// stiffeners (widths as the collection's depths, thicknesses as its
// widths, with preferred pairs). Edits go straight into the library;
// Cancel puts both lists back as they opened, OK saves the library file
// and is one library step on the module's stack.
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "VeskBaseEditor.h"

class TFrameVeskDimensionsCollectionEditor;
class VeskCommonEditObjectCommand;
class VeskCompCommonDataCollectionClass;
class VeskDimensionsCollectionClass;

class TFormVeskCompWebStiffnerDimensionsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompWebStiffnerDimensionsEditor(QWidget* parent = nullptr);
  ~TFormVeskCompWebStiffnerDimensionsEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCompCommonDataCollectionClass* library() const { return p_Library; }
  // The collection of the tab shown.
  VeskDimensionsCollectionClass* activeCollection() const;
  // Preferences need a width and a thickness to pair.
  static bool CanEditPreferences(const VeskDimensionsCollectionClass* collection);

  void btnDefaultClick();
  void ActionPreferencesExecute();
  void UpdateActions();

  QTabWidget* pcMain = nullptr;
  TFrameVeskDimensionsCollectionEditor* FrameTimber = nullptr;
  TFrameVeskDimensionsCollectionEditor* FrameSteel = nullptr;
  QPushButton* btnDefault = nullptr;
  QPushButton* btnPreferences = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void GiveFramesTheLibrary();

  VeskCompCommonDataCollectionClass* p_Library = nullptr;
  std::unique_ptr<VeskCommonEditObjectCommand> p_LibraryCommand;
};

// The input editor's WebStiffnerDimensions row.
bool RunCompWebStiffnerDimensionsEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
