#pragma once
// The properties of the first selected item of a page: pen, rectangle,
// text and font, pictures and their files, grid sizes, the data source and
// the border. Every control writes into the page at once under one
// snapshot of the page data; Cancel puts the snapshot back, OK leaves the
// edits and one command of them for the page editor.
#include <QList>

#include <functional>

#include "VeskBaseEditor.h"
#include "ZuviVeduvPageEditorRules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class ZuviVeduvEditObjectCommand;
class ZuviVeduvPageClass;
class ZuviVeduvPageImageClass;
class ZuviVeduvPageItemClass;
class ZuviVeduvPageTableDataSourceClass;
class ZuviVeduvPenClass;

class TFormZuviVeduvPageDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvPageDataEditor(QWidget* parent = nullptr);
  ~TFormZuviVeduvPageDataEditor() override;

  // The page whose first selected item is edited; set before InitialiseData.
  void setVeskPage(ZuviVeduvPageClass* page);
  ZuviVeduvPageClass* veskPage() const { return p_Page; }
  // The item shown, found again by its place under the page's root.
  ZuviVeduvPageItemClass* selectedItem() const;
  ZuviVeduvPageTableDataSourceClass* dataSource() const { return p_DataSource; }
  // The snapshot of the page data taken at opening; OK hands it on.
  const ZuviVeduvEditObjectCommand* openingSnapshot() const;

  void InitialiseControls() override;
  // "Save at" on the tab of the item's kind.
  void SaveFileAt();
  // "..." beside the file name: a file chosen with the tab's filter.
  void ChooseFile();
  // The file dialog: a file from the folder, through the filter's entries
  // with one preselected; empty when cancelled.
  std::function<QString(const QString& folder, const QStringList& filters, const QString& preselected)> chooseFile;
  // The spell checker's question at a name clash: replace the file there?
  std::function<bool(const QString& target)> askReplace;
  // Picks a colour starting from one; false when cancelled.
  std::function<bool(QColor& colour)> pickColour;
  // Picks a font (family, size in points, style); false when cancelled.
  std::function<bool(QFont& font)> pickFont;

  QTabWidget* pcTabs = nullptr;
  QWidget* tabLines = nullptr;
  QWidget* tabText = nullptr;
  QWidget* tabFile = nullptr;
  QWidget* tabGrid = nullptr;
  QWidget* tabSource = nullptr;
  QWidget* tabBorder = nullptr;
  // Colours and lines.
  QPushButton* btnLineColour = nullptr;
  QLineEdit* edThickness = nullptr;
  QComboBox* cbStyle = nullptr;
  QGroupBox* gbRectangle = nullptr;
  QCheckBox* chbRoundCorners = nullptr;
  QLineEdit* edRadius = nullptr;
  QLineEdit* edRectangleRotation = nullptr;
  QGroupBox* gbTable = nullptr;
  QCheckBox *chbHorLines = nullptr, *chbVerLines = nullptr;
  QLineEdit* edLineSpacing = nullptr;
  // Text.
  QPushButton* btnFont = nullptr;
  QLineEdit *edFontName = nullptr, *edFontSize = nullptr, *edFontStyle = nullptr;
  QComboBox* cbAlignment = nullptr;
  QPlainTextEdit* meText = nullptr;
  QLineEdit* edTextRotation = nullptr;
  QPushButton* btnInsertVariable = nullptr;
  QPushButton* btnSpellCheck = nullptr;
  // Files (one tab, captioned by kind).
  QLineEdit* edFileName = nullptr;
  QCheckBox* chbKeepProportions = nullptr;
  QLineEdit* edPictureRotation = nullptr;
  QPushButton *btnSaveAt = nullptr, *btnViewer = nullptr, *btnEditor = nullptr, *btnBrowse = nullptr;
  // A CAD item's note of what its drawing holds that is not drawn.
  QLabel* lblNotDrawn = nullptr;
  // Grid.
  QLineEdit *edColumns = nullptr, *edRows = nullptr, *edColumnWidth = nullptr, *edRowHeight = nullptr;
  QRadioButton *rbRowsAll = nullptr, *rbRowsNew = nullptr, *rbColumnsAll = nullptr, *rbColumnsNew = nullptr;
  QCheckBox* chbShowPageCount = nullptr;
  // Data source.
  QListWidget* lvSources = nullptr;
  // Border.
  QCheckBox* chbShowBorder = nullptr;
  QPushButton* btnBorderColour = nullptr;
  QLineEdit* edBorderThickness = nullptr;
  QComboBox* cbBorderStyle = nullptr;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ShowItemProperties();
  void ShowTabs();
  void FillPen(QPushButton* swatch, QLineEdit* thickness, QComboBox* style, const ZuviVeduvPenClass& pen);
  void FillFont();
  void WireNumber(QLineEdit* edit, const QString& quantity, double low, double high, bool whole,
                  std::function<double()> stored, std::function<void(double)> store);
  void WirePen(QPushButton* swatch, QLineEdit* thickness, QComboBox* style,
               std::function<ZuviVeduvPenClass*()> pen);
  void InsertVariable();
  void StoreText();
  void ApplyDefaultSizes();
  ZuviVeduvPageImageClass* image() const;
  void RefreshPage() const;

  QWidget* p_Unused = nullptr;
  ZuviVeduvPageClass* p_Page = nullptr;
  QList<int> p_ItemPath;
  ZuviVeduvPageTableDataSourceClass* p_DataSource = nullptr;
  int p_OpenRows = 0, p_OpenColumns = 0;
  bool p_Filling = false;
};

// After OK: the dialog's edits as one page-data command on the page
// editor's own controller, undone to the page data at opening.
void PushPageDataEdit(const TFormZuviVeduvPageDataEditor& dialog, IVeskJobModel* model, TController& editorUndo,
                      int limit);
