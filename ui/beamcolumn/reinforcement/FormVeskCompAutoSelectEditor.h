#pragma once
// The automatic size selection dialog of the current mark: which section
// properties are varied, in which order and within which limits (the
// settings of the module's common library for the kind of the mark's
// first span), and on OK the search for the first combination that passes
// the mark's design checks. The settings are edited in place under one
// snapshot of the common library, which any close but OK puts back; the
// library is saved on OK when modified. The mark keeps a passing size (one
// step on the module window's stack); when none passes, or the search is
// cancelled, it is put back as it was.
#include <QProgressBar>
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskCompAutoSelectEditor.h"
#include "VeskCompAutoSizeSearch.h"
#include "VeskPendingEditCommand.h"

struct VeskCompDialogHost;
class VeskCompAutoSelectClass;
class VeskCompCommonDataCollectionClass;
class VeskCompMemberClass;
class VeskCompModelClass;

class TFormVeskCompAutoSelectEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompAutoSelectEditor(QWidget* parent = nullptr);
  ~TFormVeskCompAutoSelectEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  // The settings edited; none when the library has none of the kind.
  VeskCompAutoSelectClass* autoSelect() const { return p_Setup; }
  AutoSelectTypeSet kind() const { return p_Kind; }
  bool searching() const { return p_Search != nullptr; }
  VeskCompAutoSizeSearch::Outcome outcome() const { return p_Outcome; }
  // Combinations the last search visited.
  int combinationsVisited() const { return p_Visited; }

  TFrameVeskCompAutoSelectEditor* Frame = nullptr;
  QProgressBar* ProgressBar = nullptr;

 public slots:
  void reject() override;

 protected:
  void ActionOKExecute() override;
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  void EnableControls();

  VeskCompModelClass* p_CompModel = nullptr;
  VeskCompCommonDataCollectionClass* p_Library = nullptr;
  VeskCompMemberClass* p_Member = nullptr;
  VeskCompAutoSelectClass* p_Setup = nullptr;
  AutoSelectTypeSet p_Kind = ast_None;
  VeskCompAutoSizeSearch* p_Search = nullptr;
  VeskCompAutoSizeSearch::Outcome p_Outcome = VeskCompAutoSizeSearch::aso_NotSearched;
  int p_Visited = 0;
  bool p_KeepsSize = false;
  VeskPendingEditCommand p_MemberEdit;
};

// The mark's largest number of pieces of its first span's kind.
int CompAutoSelectMaxNumberOf(const VeskCompMemberClass* member);

// Over the module window or over a form opened from another window alike.
bool RunCompAutoSelectEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
// Plugs the automatic size selection dialogs into the launcher table.
void RegisterCompAutoSelectDialogs();
