#pragma once
// The one container of shared non-visual components that the program creates
// before the suite window and keeps until it ends: the spell checker for
// notes, the zip archiver for job archives, the image readers and writers,
// the web-update component, the PDF document, the standard file, folder,
// font, colour, picture and print dialogs, and three image lists. Windows
// reach it through VeskCommonDataModule().
#include <QColor>
#include <QColorDialog>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "VeskPDFDocument.h"

class QFileDialog;
class QFontDialog;
class QPrintDialog;
class QPrinter;

// ---------------------------------------------------------------------------
// Spell checking of notes.

enum VeskSpellOption : std::uint16_t {
  so_LiveSpelling = 1u << 0,
  so_LiveCorrection = 1u << 1,
  so_IgnoreUpperCase = 1u << 2,     // words in capitals are not checked
  so_IgnoreNumberWords = 1u << 3,   // words with digits are not checked
  so_IgnoreHTML = 1u << 4,          // text between < and > is not checked
  so_IgnoreInternet = 1u << 5,      // web and mail addresses are not checked
  so_IgnoreQuoted = 1u << 6,        // lines beginning with > are not checked
  so_AllowAbbreviations = 1u << 7,  // a word followed by a full stop may be an abbreviation
  so_PrimaryOnly = 1u << 8,         // no custom words
  so_RepeatedWords = 1u << 9,       // a word written twice in a row is reported
  so_DoubledCapitals = 1u << 10,    // "THe" is reported
};
using VeskSpellOptions = std::uint16_t;
// Words of letters and digits ("R1", "C1", "MGP10") are mark names, sizes
// and grades, never misspelt: they are not checked unless the user asks.
inline constexpr VeskSpellOptions kDefaultSpellOptions = so_LiveSpelling | so_LiveCorrection | so_IgnoreInternet |
                                                         so_AllowAbbreviations | so_RepeatedWords | so_DoubledCapitals |
                                                         so_IgnoreNumberWords;

enum class VeskSpellLanguage : std::uint8_t { enAU, enNZ };

enum class VeskSpellProblem : std::uint8_t { Misspelt, Repeated, DoubledCapitals };

struct VeskSpellError {
  int Position = 0;  // in the checked text
  int Length = 0;
  QString Word;
  VeskSpellProblem Problem = VeskSpellProblem::Misspelt;
};

// Reading a dictionary takes longer than the suite's first paint, so the
// checker loads the requested one when a word is first checked, or on a
// worker thread started by LoadInBackground, which that first check joins.
class TVeskSpellChecker {
 public:
  TVeskSpellChecker();
  ~TVeskSpellChecker();
  TVeskSpellChecker(const TVeskSpellChecker&) = delete;
  TVeskSpellChecker& operator=(const TVeskSpellChecker&) = delete;

  VeskSpellOptions options() const { return p_Options; }
  void setOptions(VeskSpellOptions value) { p_Options = value; }
  // Searched in order for the dictionary files, then the system's folder.
  QStringList dictionaryFolders;
  QString interfaceFontName = QStringLiteral("Tahoma");

  // Loads the dictionary of a language now. New Zealand English takes the
  // en_NZ dictionary where one is installed, else en_GB. False when none is
  // found.
  bool LoadDictionary(VeskSpellLanguage language);
  // The dictionary of a language with the words of a word list (one a line),
  // loaded when first needed; any dictionary in use is dropped.
  void RequestDictionary(VeskSpellLanguage language, const QString& wordList = QString());
  // Starts loading the requested dictionary on a worker thread.
  void LoadInBackground();
  // A worker thread was started and its dictionary not yet taken.
  bool loadingInBackground() const { return p_Loading.valid(); }
  bool loaded() const;
  // The file name of the loaded dictionary without extension ("en_AU").
  QString dictionaryName() const;

  // True for a word the dictionary knows or the options exclude; true also
  // without a dictionary (nothing can be checked).
  bool CheckWord(const QString& word) const;
  QStringList Suggest(const QString& word) const;
  // Every problem of a text, in order.
  QList<VeskSpellError> CheckText(const QString& text) const;
  // Words accepted for this run.
  void AddWord(const QString& word);

 private:
  struct Dictionary;
  struct DictionaryRequest {
    VeskSpellLanguage Language = VeskSpellLanguage::enAU;
    QStringList Folders;
    QString WordList;
  };
  // Runs on the worker thread too: it touches nothing but its request.
  static std::unique_ptr<Dictionary> ReadDictionary(const DictionaryRequest& request);
  bool Ignored(const QString& word) const;
  // Waits for or runs the requested load; none is left pending after it.
  void Settle() const;
  mutable std::unique_ptr<Dictionary> p_Dictionary;
  mutable std::optional<DictionaryRequest> p_Request;
  mutable std::future<std::unique_ptr<Dictionary>> p_Loading;
  VeskSpellOptions p_Options = kDefaultSpellOptions;
};

// ---------------------------------------------------------------------------
// Zip archives of job files.

class TVeskZipArchiver {
 public:
  // Writes files (stored under their file names) into a new archive; an
  // archive already there is replaced only when the new one is complete.
  bool PackFiles(const QString& zipFile, const QStringList& files, QString* reason = nullptr) const;
  // The entries matching mask into folder (see ExtractZipArchive).
  bool Extract(const QString& zipFile, const QString& folder, const QString& mask = QStringLiteral("*.*"),
               QString* reason = nullptr) const;
};

// ---------------------------------------------------------------------------
// Image reading and writing.

class TVeskImageIO {
 public:
  QString previewFontName = QStringLiteral("Tahoma");
  // The bitmap read into and written from (not owned); none uses its own.
  QImage* attachedBitmap() const { return p_Attached; }
  void AttachBitmap(QImage* bitmap) { p_Attached = bitmap; }
  QImage& bitmap() { return p_Attached ? *p_Attached : p_Own; }

  bool LoadFromFile(const QString& fileName);
  // The format follows the name's extension. A failed save leaves any
  // previous file as it was.
  bool SaveToFile(const QString& fileName);

 private:
  QImage* p_Attached = nullptr;
  QImage p_Own;
};

// ---------------------------------------------------------------------------
// The web update; its behaviour comes with the shell.

class TVeskWebUpdate {
 public:
  // Nothing updates itself: a check only points the user at the download page.
  bool silentSelfUpdate = false;
  QString agent = QStringLiteral("TWebUpdate");
  QString signature = QStringLiteral("WebUpdate");
  QString logFileName = QStringLiteral("WUPDATE.LOG");
  bool postUpdateInfo = false;
  QString updateControlFile;
  // Status text and code of each step of an update.
  std::function<void(TVeskWebUpdate* sender, const QString& status, int statusCode)> OnStatus;
};

// ---------------------------------------------------------------------------
// Image lists.

// The images are drawn when first asked for, not while the program starts.
class TVeskImageList {
 public:
  TVeskImageList(int width, int height) : p_Width(width), p_Height(height) {}
  int width() const { return p_Width; }
  int height() const { return p_Height; }
  bool transparent = false;
  QColor blendColor;
  QColor backgroundColor = Qt::transparent;
  int count() const { return int(Images().size()); }
  const QImage& image(int index) const { return Images().at(index); }
  void Add(const QImage& image) { p_Images.push_back(image); }
  // Images drawn on first use, after those added.
  void AddOnFirstUse(std::function<QList<QImage>()> draw) { p_Draw = std::move(draw); }

 private:
  const QList<QImage>& Images() const {
    if (p_Draw) p_Images += std::exchange(p_Draw, {})();
    return p_Images;
  }
  int p_Width;
  int p_Height;
  mutable QList<QImage> p_Images;
  mutable std::function<QList<QImage>()> p_Draw;
};

// The colour dialog, centred on the suite window when shown.
class TVeskColorDialog : public QColorDialog {
  Q_OBJECT
 public:
  explicit TVeskColorDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

class TVeskCommonDataModuleUnit : public QObject {
  Q_OBJECT
 public:
  explicit TVeskCommonDataModuleUnit(QObject* owner = nullptr);
  ~TVeskCommonDataModuleUnit() override;

  TVeskSpellChecker AddictSpell;
  TVeskZipArchiver VeskZipForge;
  TVeskImageIO ImageEnIO;
  TVeskImageIO ImageEnIOLogo;
  TVeskWebUpdate WebUpdate;
  TVeskPDFDocument VeskPDFDocument;
  TVeskImageList ilStateImages{16, 16};
  TVeskImageList ilMarkCalculationStatus{16, 16};
  TVeskImageList ilNorthPoint{64, 64};

  // Dialogs, made on first use and kept (with their folders) for the run.
  QFileDialog* dlgSaveImageEn();
  QFileDialog* dlgOpenImageEn();
  QFontDialog* VeskFontDialog();
  QFileDialog* dlgFolder();
  QFileDialog* dlgOpen();
  QFileDialog* dlgSave();
  TVeskColorDialog* VeskColorDialog();
  QPrintDialog* dlgPrint();
  QFileDialog* dlgOpenPic();
  QFileDialog* dlgSavePic();

  // The screen bitmaps the image reader works on.
  QImage* screenBitMap() { return &p_ScreenBitMap; }
  QImage* screenIEBitMap() { return &p_ScreenIEBitMap; }
  QString helpFile() const { return p_HelpFile; }

  // Shows the message of a missing update control file (status code 2).
  void WebUpdateStatus(TVeskWebUpdate* sender, const QString& status, int statusCode);

 private:
  void DataModuleCreate();
  void FillImageLists();
  QImage p_ScreenBitMap;
  QImage p_ScreenIEBitMap;
  QString p_HelpFile;
  std::unique_ptr<QFileDialog> p_SaveImage, p_OpenImage, p_Folder, p_Open, p_Save, p_OpenPic, p_SavePic;
  std::unique_ptr<QFontDialog> p_FontDialog;
  std::unique_ptr<TVeskColorDialog> p_ColorDialog;
  std::unique_ptr<QPrinter> p_Printer;
  std::unique_ptr<QPrintDialog> p_PrintDialog;
};

// The module of the running program; none before it is made or after it ends.
TVeskCommonDataModuleUnit* VeskCommonDataModule();

// Filters of the image dialogs; index 3 (1-based) is JPEG.
QStringList VeskImageSaveFilters();
QStringList VeskImageOpenFilters();
