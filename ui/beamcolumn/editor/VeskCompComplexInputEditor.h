#pragma once
// The detailed beam/column screen: the mark list on the left, the page
// control with the member frames and the results tab on the right, and the
// member's diagrams below it. Pages whose frames are not part of this build
// are present but disabled; the screen opens on the loads tab.
#include <QTabWidget>
#include <QTimer>

#include "VeskCompInputEditor.h"
#include "VeskMember.h"
#include "VeskObjectLink.h"

class QMenu;
class TFrameVeskCompDraftMemberEditor;
class TFrameVeskCompMemberPrintingPropertiesEditor;
class TVeskAddictSpellRichEdit;
class VeskCompCopyPasteActions;
class TFrameVeskCompFrameMemberEditor;
class TFrameVeskCompLoadEditor;
class TFrameVeskCompLoadAreaEquationField;
class TFrameVeskCompVariablesEditor;
class TFrameVeskCompMemberResultsViewer;
class TFrameVeskCompMemberSpanGeometryEditor;
class TFrameVeskCompMemberDrawingEditor;
class TFrameVeskCompMemberSpanMaterialEditor;

class TFrameVeskCompComplexInputEditor : public TFrameVeskCompInputEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompComplexInputEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompComplexInputEditor() override;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void ShowCurrentMember(int flag) override;
  void RefreshLoadsSummary() override;
  void DoAfterLoadCombinationsEdited() override;
  void RefreshDrawings() override;
  void ShowFrame() override;
  void CloseFrame() override;
  void DoOnAxisChanged() override;
  void DoAfterCalculateAll() override;
  // A failed input check of the spans or spacing puts the focus there.
  void CalculateMember() override;
  void ShowFrameModelsAnew() override;
  void ShowEditorForInputCodes() override;
  void EnableControls() override;
  void RefreshOnSystemOptionsChanged() override;
  void RefreshOnUserColorsChanged() override;
  void UpdateDescriptionList() override;
  // The notes in one spell-check sequence, kept as the mark's note.
  void SpellCheck() override;
  // The line goes below the current mark's notes and is stored at once.
  void InsertNoteLine(const QString& line) override;
  // The load and results tabs follow the extra features' switch.
  void SetShowVovevAveva(bool on);
  // The notes left: when their text differs from the mark's note (letter
  // case counts) it becomes the note, one command.
  void NotesLeft();
  // The page control's page of that caption ("&Results "); none when absent.
  QWidget* Page(const QString& caption) const;

  // The "&Results " page's frame: made when its page is first shown or it
  // is first asked for, with the data this screen has.
  TFrameVeskCompMemberResultsViewer* ResultsViewer();

  QLabel* lbMarkName = nullptr;
  QTabWidget* pcMain = nullptr;
  // The "&Loads " page, on which the screen opens.
  TFrameVeskCompLoadEditor* loadEditor = nullptr;
  // The "Dimension &Variables " and "Load Variables" pages.
  TFrameVeskCompVariablesEditor* dimensionVariablesEditor = nullptr;
  TFrameVeskCompVariablesEditor* loadVariablesEditor = nullptr;
  // Under the dimension variables: the load area equation and its pad.
  TFrameVeskCompLoadAreaEquationField* loadAreaEquation = nullptr;
  // Below the pages: the member picture with its load tabs, cross-section
  // and 3D view.
  TFrameVeskCompMemberDrawingEditor* drawingFrame = nullptr;
  // The display switches of the drawing menu ("Show Base Load Case String"
  // ... "Show actual Cross Section"), each toggling its beam/column setting.
  QList<QAction*> displaySwitches;
  // Their captions ("Show" while off, "Hide" while on) and states; the three
  // load strings of a frame alternative geometry only while its loads are
  // not drawn combined.
  void RefreshDisplaySwitches();
  // Redraws the picture once after the switches were clicked (50 ms).
  QTimer Timer1;
  // Above the pages: the current mark's spans, spacing, pitch, beam or column.
  TFrameVeskCompMemberSpanGeometryEditor* spanGeometryEditor = nullptr;
  // The copy and paste commands of marks, spans and supports.
  VeskCompCopyPasteActions* copyPaste = nullptr;
  // Made when their page is first shown.
  TFrameVeskCompFrameMemberEditor* frameMemberEditor = nullptr;
  TFrameVeskCompDraftMemberEditor* draftMemberEditor = nullptr;
  // The material slot beside the mark list.
  QWidget* PanelSpanMaterial = nullptr;
  TFrameVeskCompMemberSpanMaterialEditor* materialEditor = nullptr;
  // The mark's schedule and description, under its name.
  TFrameVeskCompMemberPrintingPropertiesEditor* printingProperties = nullptr;
  // The member notes under the span material frame.
  QLabel* lbNotes = nullptr;
  TVeskAddictSpellRichEdit* rebNotes = nullptr;
  QMenu* ppmNotes = nullptr;
  // The drawing and support pop-ups' commands.
  QAction *ActionBearingLengths = nullptr, *ActionSpanEndConditions = nullptr, *ActionRestraints = nullptr,
          *ActionSupportsData = nullptr, *ActionSupportBearingLengths = nullptr, *ActionSupports = nullptr,
          *ActionSupportMaterial = nullptr, *ActionAxialSupportMaterial = nullptr;
  // "Top To Top", "Center To Center", "Bottom To Bottom".
  QAction* ActionSpanAlignment[3] = {};
  // The current span's alignment; the drawings are drawn again.
  void SetSpanAlignment(int alignment);
  // Enables the pop-ups' commands by the mark and the dialogs plugged in.
  void UpdateDrawingMenus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame pages are open for a frame mark and for a job with a plan.
  void RefreshFramePages();
  void EnsureFramePage(bool draft);
  void OpenFrameWindow(bool draft);
  void BuildNotesPanel(QWidget* parent);
  void BuildDrawingMenus();
  void LoadNotes();
  // A member dialog from a pop-up, then the calculation road after OK.
  void RunMemberDialog(int dialog);
  // The mark whose notes the panel shows; cleared when it is freed.
  VeskObjectLink<VeskMemberClass> p_NotesMark;
  // Set while the notes are written: a spelling dialog may take the focus.
  bool p_WritingNotes = false;
  TFrameVeskCompMemberResultsViewer* p_ResultsViewer = nullptr;
};
