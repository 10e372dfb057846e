#pragma once
// "CAD file editor": views a CAD drawing (DXF, SVG) or a picture with zoom,
// layouts, layers, colour modes, a grid, and for a model space a 3D orbit
// and axes, lists the drawing's entities,
// prints it, and saves it under another name as a picture, SVG, PDF or
// DXF. It changes files on disk only, never the job.
#include <QElapsedTimer>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"
#include "VeskCADEditorRules.h"
#include "VeskCADPDFExport.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class TVeskCADImage;
class TVeskCADNavigator;

// The open and save dialogs of the CAD file editor; a test replaces them.
// Save answers the file and the entry chosen (an index of CADSaveEntries).
struct VeskCADFileDialogs {
  std::function<QString(QWidget* owner, const QString& folder)> open;
  std::function<QString(QWidget* owner, const QString& proposed, int& entry)> save;
};
VeskCADFileDialogs SetVeskCADFileDialogs(VeskCADFileDialogs dialogs);

class TFormZuviVeduvCADImageEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvCADImageEditor(QWidget* parent = nullptr);
  ~TFormZuviVeduvCADImageEditor() override;

  // The file given or opened; empty: none.
  QString fileName;
  // The screen a picture is written for (the primary screen's size).
  QSize screenSize;

  void InitialiseControls() override;
  // Loads a file; a file that cannot be read here is named in a message and
  // the window stays as it was.
  bool LoadFile(const QString& file);
  void Open();
  void SaveAs();
  // Saves in the entry's format; false with the reason told.
  bool SaveTo(const QString& typed, const CADSaveEntry& entry);
  // The two print commands, to the printer given (the print dialog has run).
  void PrintTo(QPrinter& printer, bool oneToOne);
  void ShowLayers();
  // "Circle parsing parts" and "Spline parsing parts": the parts the next
  // drawing read cuts its curves into; a drawing shown is read again with
  // them, its layers and layout kept.
  void SetCurveParts(int circle, int spline);
  void ChooseLayout(int index);
  // "Drawing box": on, only the current layout's box (its limits, else its
  // extent) is shown and written as a picture; off, the whole layout.
  void SetDrawingBox(bool on);
  void ShowStructure();

  // Closing while a file loads stops the load first.
  void reject() override;

  TVeskCADImage* cadImage() const { return p_Image.get(); }
  TVeskCADNavigator* navigator = nullptr;
  // The PDF parameters the export settings open with.
  TVeskCADPDFExportParams pdfParams;

  QToolBar* toolBar = nullptr;
  QAction *actExit = nullptr, *actOpen = nullptr, *actSaveAs = nullptr, *actPrint = nullptr, *actPrintOneToOne = nullptr,
          *actZoomIn = nullptr, *actZoomOut = nullptr, *actScaleOne = nullptr, *actZoomPrevious = nullptr,
          *actFit = nullptr, *actLayers = nullptr, *actAllColours = nullptr, *actBlackWhite = nullptr,
          *actWhiteBackground = nullptr, *actBlackBackground = nullptr, *actDrawingBox = nullptr, *actOrbit = nullptr, *actAxes = nullptr,
          *actGrid = nullptr;
  QComboBox* cbLayouts = nullptr;
  QSpinBox *seColumns = nullptr, *seCircleParts = nullptr, *seSplineParts = nullptr;
  QTabWidget* pcTabs = nullptr;
  QTreeWidget* tvStructure = nullptr;
  QPlainTextEdit* txtSource = nullptr;
  QListWidget* lstProperties = nullptr;
  QLabel *lblFile = nullptr, *lblTime = nullptr, *lblSize = nullptr, *lblCursor = nullptr;
  // The kinds of entity the drawing holds that are not drawn, named once.
  QLabel* lblNotDrawn = nullptr;
  QProgressBar* pbProgress = nullptr;
  // "Loading...", shown over the window while a drawing loads.
  QDialog* breakBox = nullptr;
  QPushButton* btnBreakLoading = nullptr;
  // "Saving...", shown over the window while a drawing is converted to a
  // later DXF version off the window's thread: what it converts, a busy
  // bar and Cancel.
  QDialog* convertBox = nullptr;
  QLabel* lblConversion = nullptr;
  QPushButton* btnCancelConversion = nullptr;

 private:
  void ClearWindow();
  void UpdateEnabling();
  // The orbit and the axes off, and offered by the current layout's space.
  void SetThreeDAvailable();
  void ShowSize();
  void RunPrint(bool oneToOne);
  bool WriteRaster(const QString& file, const CADSaveEntry& entry, QString& error);
  // An EMF or WMF of the picture's size, its lines and texts as vectors; a
  // failed write raises EFileWriteError.
  bool WriteMetafile(const QString& file, const CADSaveEntry& entry);
  // Reads a drawing with the break box shown; raises ECADLoadStopped when
  // the user stopped it.
  bool LoadDrawing(TVeskCADImage& image, const QString& file);
  // The same, every outcome caught: false with the reason, or with none
  // when the user stopped it (told here).
  bool ReadDrawing(TVeskCADImage& image, const QString& file, QString& error);
  // Saves the drawing as DXF of a later version on a thread of its own, the
  // conversion box shown; the file is replaced only when it was written
  // whole. False with the reason, or with cancelled set when the user
  // cancelled it.
  bool SaveConverted(const QString& file, TVeskDXFVersion version, QString& error, bool& cancelled);

  std::unique_ptr<TVeskCADImage> p_Image;
  bool p_StructureBuilt = false;
  bool p_ThreeDAvailable = false;
  QHash<int, QStringList> p_Sources;
  QString p_SourceRefusal;
  QElapsedTimer p_Loading;
  bool p_LoadingNow = false, p_Break = false, p_CloseAfterLoad = false;
  std::atomic<bool> p_CancelConversion{false};
};
