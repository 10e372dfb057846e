#pragma once
// "Frame model editor": the frame models of the beam/column model, each the
// results file of an outside frame analysis that frame marks take their
// geometry and actions from. Adds, copies, renames and deletes them, picks
// each one's file (kept only when its reader accepts it), copies a file
// into the project folder and answers the selected model. Cancel puts the
// frame models back as they were; OK leaves one step of them on the
// module's undo stack. The selected model shows in a 3D view where OpenGL
// can be shown; the rest works without it.
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>

#include <functional>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskCompFrameModel.h"

class FrameModelScene;
class TFrameVeskOpenGLViewer;
class VeskCompModelClass;
class VeskCompFrameModelsCommand;

class TFormVeskCompFrameModelEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompFrameModelEditor(QWidget* parent = nullptr);
  ~TFormVeskCompFrameModelEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  // The model of the selected row (after OK: the one chosen).
  VeskCompFrameModelClass* frameModel() const { return p_FrameModel; }
  FrameModelTypeSet modelType() const { return p_ModelType; }

  // The file dialogs, replaceable by tests: the chosen path or empty.
  std::function<QString(const QString& filter, const QString& start)> chooseOpenFile;
  std::function<QString(const QString& filter, const QString& start)> chooseSaveFile;

  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSaveAt = nullptr;
  QTableWidget* StringGrid = nullptr;
  QRadioButton* rbMultiFrame = nullptr;
  QRadioButton* rbSpaceGass = nullptr;
  QRadioButton* rbMicroStran = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* sbCaption = nullptr;
  QLabel* sbFile = nullptr;
  // None where no OpenGL widget can be shown (offscreen, minimal).
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  QMenu* pmView = nullptr;
  QAction* ActionShowBackground = nullptr;
  // The view takes the new background a moment after the menu closed.
  QTimer* tmBackground = nullptr;
  // What the view draws: the selected model, none for an empty row.
  FrameModelScene* scene() const { return p_Scene.get(); }

  void AddModel(bool copy);
  void DeleteModel();
  // The typed name of the row's model; a refusal is shown, the old name stays.
  bool RenameModel(int row, const QString& text);
  // The "..." of a row's file cell.
  void ChooseFile(int row);
  void ShowProperties(int row);
  void SaveAt();
  void SelectRow(int row);
  VeskCompFrameModelClass* ModelOfRow(int row) const;
  void UpdateActions();
  void ShowBackgroundClick();
  void Refresh3DView();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillRows();
  void FillRow(int row, VeskCompFrameModelClass* fm);
  int RowOfCellWidget(const QWidget* widget, int column) const;
  void ShowStatus();
  void ShowFileType();
  void Tell(const QString& message);
  bool Ask(const QString& question);
  // The view lets go of the scene before the model under it changes.
  void DropScene();
  void ShowModelIn3D();
  void CaptionShowBackground();
  // Gives back the drawing settings the dialog took; once.
  void RestoreDrawingSettings();

  VeskCompModelClass* p_CompModel = nullptr;
  VeskCompFrameModelClass* p_FrameModel = nullptr;
  FrameModelTypeSet p_ModelType = fmt_MultiFrame;
  bool p_Filling = false;
  std::unique_ptr<VeskCompFrameModelsCommand> p_Step;
  // The current frame model's place when the step was taken (0: none); the
  // models put back on Cancel are new objects.
  int p_TakenCurrentFrameModel = 0;
  std::unique_ptr<FrameModelScene> p_Scene;
  bool p_TookDrawings = false;
  bool p_KeptFrameSolid = true;
};

// The launcher rows of the editor: converting a mark to a frame mark
// ("To comp frame mark", the model chosen becomes the mark's) and editing
// the frame models (the Set menu, the span geometry).
void RegisterCompFrameModelEditor();
// The editor over any window without a beam/column editor (the framing
// plan's marks), on the job model's current model, the beam/column one;
// the model chosen on OK, none otherwise. Its OK leaves its step on the
// module window's undo stack, for a form hosting it to hold.
VeskCompFrameModelClass* RunCompFrameModelEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                     VeskSystemDataClass* settings);
