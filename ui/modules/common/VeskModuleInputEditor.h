#pragma once
// The input editor of a module window with a mark column: the count label
// over the list and the tree of marks, their pop-up menu and handlers, the
// current mark picked out in the list and the views' background.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include <functional>

#include "VeskInputEditor.h"

class QScrollArea;
class TVeskCanvas;
struct TVeskRect;
struct TReportRun;

class TFrameVeskModuleInputEditor : public TFrameVeskInputEditor {
  Q_OBJECT
 public:
  using TFrameVeskInputEditor::TFrameVeskInputEditor;

  // Chooses the mark the list or tree has selected (one undoable step).
  virtual void ApplyMarkSelection() = 0;
  // The selected mark's name, description and state as the views' tooltip.
  virtual void RefreshMarkHint() = 0;
  // The views filled afresh with `mark` (the first undeleted one when none)
  // made current.
  void SelectMarkInList(VeskMemberClass* mark) override;
  void RefreshMarkList() override;
  void ShowMarksAsList() override;
  void ShowMarksAsTree() override;

  // Whether the PDF printer can be printed to: the suite's own PDF file
  // needs no installed queue.
  bool CanPrintToPDF() const;
  // "1 Mark In Current Job", else the count and " Marks In Current Job".
  QString MarksCountText() const;
  // The selected mark's name, description and state, the views' tooltip.
  QString markHint() const { return p_MarkHint; }

  QLabel* lblMarkName = nullptr;
  QLabel* NumMarksLabel = nullptr;
  QListWidget* lvAvaliableMarks = nullptr;
  QTreeWidget* tvAvaliableMarks = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbResults = nullptr;
  QImage ScreenBitMap;

 protected:
  // The module's new-mark form, modal: the mark it made, none on Cancel.
  template <class Form>
  VeskMemberClass* RunNewMarkForm(VeskMemberClass* lastMember) {
    Form form(this);
    form.setLastVeskMember(lastMember);
    form.InitialiseData(veskJob(), jobModel(), settings());
    if (form.exec() != QDialog::Accepted) return nullptr;
    return form.lastVeskMember();
  }
  // The results picture: blank (nothing to show), or just big enough for
  // what draw puts on the canvas.
  void ShowBlankResults();
  void ShowFittedResults(const std::function<void(TVeskCanvas& canvas, TVeskRect& extent)>& draw);
  // The window's printer set for an A4 portrait module report, `measure` at
  // its resolution and `run` told of the printer, the settings, the job and
  // the model; false, after saying so, when the printer cannot be set.
  bool PrepareReportRun(TReportRun& run, TVeskCanvas& measure);
  // The count, the list and the tree from the module model.
  virtual void FillViews() = 0;
  // The column of the count, the list and the tree, made in `panel`.
  QWidget* BuildMarkColumn(QWidget* panel);
  // The settings' mark list colour; a model without marks shows its empty
  // views grey.
  void ColourMarkViews();
  // The mark of the item the list or the tree shown has selected; none.
  VeskMemberClass* SelectedListedMark() const;
  // Every item's state icon, the current mark's name in red.
  void ShowMarkStateIcons();
  // The selected mark's hint (with more after its state) on the views.
  void ShowMarkHint(const QString& more = QString());
  // The chosen mark made current as one undoable step and shown; false
  // for none or the current one.
  bool ChooseMarkAsCommand(VeskMemberClass* chosen);
  // The description or the (encoded) notes left: one command when they
  // changed; whether they did.
  bool LeaveDescription(const QString& text);
  bool LeaveNotes(const QString& encodedNotes);
  // Every mark calculated under the progress window: 1 when all went.
  int CalculateAllMarksWithProgress();
  // A default model's picture on the mark it was applied to: none when the
  // model's file is gone, the model's own, or the mark's copy in the job's
  // folder when the model keeps its pictures with the jobs.
  void ApplyModelPicture(VeskMemberClass& mark, const class VeskMemberModelClass& memberModel);
  // One spelling sequence over the description and the notes, the corrected
  // texts shown in their boxes; false without a current mark.
  bool CheckDescriptionAndNotesSpelling(class QComboBox* description, class QTextEdit* notes);
  // A short-cut note inserted at the caret of the notes and kept in the
  // current mark.
  void InsertNoteAtCaret(class QTextEdit* notes, const QString& line);
  QString p_MarkHint;
  // Set while the views are filled, so their signals choose nothing.
  bool p_FillingViews = false;
};
