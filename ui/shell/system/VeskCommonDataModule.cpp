/*
 * Supplies services shared by the program: spell checking with Hunspell, zip archives through
 * libzip, picture reading and writing, drawn icon lists, and dialogs made on first use and then
 * kept. TVeskCommonDataModuleUnit sets them up and publishes itself through gModule, so
 * VeskCommonDataModule() is null before the module is built and after it is destroyed. Spell
 * checking loads late: RequestDictionary notes what is wanted, LoadInBackground may start reading
 * it on a thread, and Settle collects it or reads it on the spot. Even a plain query may therefore
 * wait for a dictionary.
 */
#include "VeskCommonDataModule.h"

#include <hunspell/hunspell.hxx>
#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QImageWriter>
#include <QLibrary>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include <mutex>
#include <system_error>

#include "VeskCADData.h"
#include "VeskLibraryFile.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "VeskTradeWords.h"
#include "VeskZip.h"

namespace {

TVeskCommonDataModuleUnit* gModule = nullptr;

const QString kSystemDictionaryFolder = QStringLiteral("/usr/share/hunspell");

bool IsInternetAddress(const QString& token) {
  static const QRegularExpression address(
      QStringLiteral(R"(^(\w+://|www\.)\S+$|^[\w.+-]+@[\w-]+(\.[\w-]+)+$)"), QRegularExpression::CaseInsensitiveOption);
  return address.match(token).hasMatch();
}

// Blanks out the parts of a text the options exclude, keeping positions.
QString MaskExcluded(QString text, VeskSpellOptions options) {
  // Line ends are kept because the pattern for quoted text works line by line and must still see
  // where lines start.
  auto blank = [&text](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
      if (text[i] != QLatin1Char('\n')) text[i] = QLatin1Char(' ');
  };
  // Tags are blanked before quoted lines are sought. Otherwise the closing bracket of a tag that
  // runs on to a new line would pass for a quote mark. The match iterator holds its own shared
  // copy of the text, so blanking does not disturb later matches.
  if (options & so_IgnoreHTML) {
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    for (auto it = tag.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      blank(m.capturedStart(), m.capturedEnd());
    }
  }
  if (options & so_IgnoreQuoted) {
    static const QRegularExpression quoted(QStringLiteral("^[ \\t]*>.*$"), QRegularExpression::MultilineOption);
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      blank(m.capturedStart(), m.capturedEnd());
    }
  }
  if (options & so_IgnoreInternet) {
    static const QRegularExpression token(QStringLiteral("\\S+"));
    for (auto it = token.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      // Closing punctuation is cut off for the test only; when the rest is an address, the whole
      // token is blanked.
      QString t = m.captured();
      while (!t.isEmpty() && QStringLiteral(".,;:!?)\"'").contains(t.back())) t.chop(1);
      if (IsInternetAddress(t)) blank(m.capturedStart(), m.capturedEnd());
    }
  }
  return text;
}

// "THe" counts; "THE" does not, since its third letter is a capital, and "OK" is too short.
bool HasDoubledCapitals(const QString& word) {
  return word.size() > 2 && word[0].isUpper() && word[1].isUpper() && word[2].isLower();
}

QImage Filled(int w, int h, const QColor& colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {
// Hunspell counts its users of a shared character table without a lock,
// so dictionaries are made and freed one at a time across threads.
std::mutex& HunspellLifeLock() {
  static std::mutex lock;
  return lock;
}
}  // namespace

// Because the deleter takes the lock, resetting or replacing a dictionary anywhere is covered. The
// mutex is not recursive, so a dictionary must never be freed while the same thread holds the
// lock.
struct VeskHunspellDeleter {
  void operator()(Hunspell* speller) const {
    const std::lock_guard<std::mutex> hold(HunspellLifeLock());
    delete speller;
  }
};

struct TVeskSpellChecker::Dictionary {
  std::unique_ptr<Hunspell, VeskHunspellDeleter> Speller;
  bool Latin1 = false;
  QString Name;
  // Hunspell takes and returns bytes in the dictionary's own encoding, so words pass through
  // Encode on the way in and Decode on the way out.
  std::string Encode(const QString& word) const { return Latin1 ? word.toLatin1().toStdString() : word.toStdString(); }
  QString Decode(const std::string& word) const {
    return Latin1 ? QString::fromLatin1(word.c_str()) : QString::fromStdString(word);
  }
};

// Works from the request alone and touches no member of a checker, which is what lets it run on
// another thread. Returns null when no complete dictionary is found.
std::unique_ptr<TVeskSpellChecker::Dictionary> TVeskSpellChecker::ReadDictionary(const DictionaryRequest& request) {
  const QStringList names = request.Language == VeskSpellLanguage::enAU
                                ? QStringList{QStringLiteral("en_AU")}
                                : QStringList{QStringLiteral("en_NZ"), QStringLiteral("en_GB")};
  QStringList folders = request.Folders;
  folders << kSystemDictionaryFolder;
  // The name outranks the folder: en_NZ in the system folder is taken before en_GB in the
  // program's own folder. Within one name, the request's folders come before the system folder.
  for (const QString& name : names) {
    for (const QString& folder : folders) {
      const QString aff = QDir(folder).filePath(name + QStringLiteral(".aff"));
      const QString dic = QDir(folder).filePath(name + QStringLiteral(".dic"));
      if (!QFileInfo::exists(aff) || !QFileInfo::exists(dic)) continue;
      auto d = std::make_unique<Dictionary>();
      {
        const std::lock_guard<std::mutex> hold(HunspellLifeLock());
        // Speller is still empty, so this reset does not run the deleter, which would wait for the
        // lock already held here.
        d->Speller.reset(new Hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData()));
      }
      // Any encoding other than UTF-8 is handled as Latin-1.
      d->Latin1 = QString::fromStdString(d->Speller->get_dict_encoding()).compare(QStringLiteral("UTF-8"),
                                                                                  Qt::CaseInsensitive) != 0;
      d->Name = name;
      // Hunspell's add changes the dictionary in memory, not its files, so these words are added
      // again at each load.
      for (const QString& word : VeskTradeWords()) d->Speller->add(d->Encode(word));
      // The user's own words belong to every dictionary the user loads.
      QFile words(request.WordList);
      // One word a line, in UTF-8. Blank lines are skipped, and a list that cannot be opened is
      // passed over without failing the load.
      if (!request.WordList.isEmpty() && words.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& line : words.readAll().split('\n')) {
          const QString word = QString::fromUtf8(line).trimmed();
          if (!word.isEmpty()) d->Speller->add(d->Encode(word));
        }
      }
      return d;
    }
  }
  return nullptr;
}

TVeskSpellChecker::TVeskSpellChecker() = default;

TVeskSpellChecker::~TVeskSpellChecker() {
  // Unlike get, wait does not rethrow what the loader threw, so nothing escapes the destructor.
  if (p_Loading.valid()) p_Loading.wait();
}

// The blocking way: the dictionary is read before this returns, and false means none could be
// loaded.
bool TVeskSpellChecker::LoadDictionary(VeskSpellLanguage language) {
  RequestDictionary(language);
  Settle();
  return p_Dictionary != nullptr;
}

void TVeskSpellChecker::RequestDictionary(VeskSpellLanguage language, const QString& wordList) {
  // A load under way is finished first: only one thread makes or frees a
  // dictionary at a time.
  if (p_Loading.valid()) {
    try {
      // The result is thrown away, and so is a failure, since a new request replaces it. get also
      // leaves p_Loading invalid, ready for the next load.
      p_Loading.get();
    } catch (...) {
    }
  }
  // The old dictionary goes at once, but the new one is not read here. The request copies the
  // folders, so changing dictionaryFolders afterwards does not affect it.
  p_Dictionary.reset();
  p_Request = DictionaryRequest{language, dictionaryFolders, wordList};
}

void TVeskSpellChecker::LoadInBackground() {
  // Does nothing without a request or while a load runs. The call is optional: without it Settle
  // reads the dictionary itself.
  if (!p_Request || p_Loading.valid()) return;
  try {
    // The task gets its own copy of the request, so it does not depend on the checker's members
    // while it runs. p_Request is kept until Settle has the result.
    p_Loading = std::async(std::launch::async, [request = *p_Request] { return ReadDictionary(request); });
  } catch (const std::system_error&) {
    // No thread to be had: the first check loads it.
  }
}

// Brings the checker to rest before p_Dictionary is used: afterwards no load and no request is
// pending. Every method that reads p_Dictionary to answer a query must call this first.
void TVeskSpellChecker::Settle() const {
  if (p_Loading.valid()) {
    try {
      p_Dictionary = p_Loading.get();
    } catch (...) {
      p_Dictionary.reset();
    }
    // Cleared even when nothing was found, so a missing dictionary is not searched for again at
    // every word.
    p_Request.reset();
  } else if (p_Request) {
    p_Dictionary = ReadDictionary(*p_Request);
    p_Request.reset();
  }
}

bool TVeskSpellChecker::loaded() const {
  Settle();
  return p_Dictionary != nullptr;
}

QString TVeskSpellChecker::dictionaryName() const {
  Settle();
  return p_Dictionary ? p_Dictionary->Name : QString();
}

bool TVeskSpellChecker::Ignored(const QString& word) const {
  if (word.isEmpty()) return true;
  // "ABC" and "A4" are skipped as upper case. The comparison with the lower-case form leaves out
  // "123", which has no case and is dealt with at the end.
  if ((p_Options & so_IgnoreUpperCase) && word == word.toUpper() && word != word.toLower()) return true;
  if (p_Options & so_IgnoreNumberWords) {
    for (QChar c : word)
      if (c.isDigit()) return true;
  }
  bool letters = false;
  for (QChar c : word) letters = letters || c.isLetter();
  return !letters;  // plain numbers are never misspelt
}

bool TVeskSpellChecker::CheckWord(const QString& word) const {
  // Tested before Settle, so an ignored word does not wait for a dictionary. With no dictionary at
  // all, every word passes.
  if (Ignored(word)) return true;
  Settle();
  return !p_Dictionary || p_Dictionary->Speller->spell(p_Dictionary->Encode(word));
}

QStringList TVeskSpellChecker::Suggest(const QString& word) const {
  QStringList out;
  Settle();
  if (!p_Dictionary) return out;
  for (const std::string& s : p_Dictionary->Speller->suggest(p_Dictionary->Encode(word)))
    out << p_Dictionary->Decode(s);
  return out;
}

void TVeskSpellChecker::AddWord(const QString& word) {
  Settle();
  // The word lasts as long as the loaded dictionary. It is dropped without notice when there is
  // none or when so_PrimaryOnly is set.
  if (p_Dictionary && !(p_Options & so_PrimaryOnly)) p_Dictionary->Speller->add(p_Dictionary->Encode(word));
}

// Reports at most one problem for a word, the first that fits: repeated, doubled capitals,
// misspelt. "The the" gives one Repeated error at position 4 with length 3.
QList<VeskSpellError> TVeskSpellChecker::CheckText(const QString& text) const {
  QList<VeskSpellError> errors;
  // An apostrophe, straight or curly, belongs to a word only when letters follow: "don't" is one
  // word, while "boys'" gives "boys".
  static const QRegularExpression wordPattern(QStringLiteral("[\\p{L}\\p{N}]+(?:['\\x{2019}][\\p{L}]+)*"));
  // Masking keeps the length, so positions found in the masked text hold for the original. Masked
  // parts count as blanks: with HTML ignored, "the <b>the" is a repetition, whereas "the, the" is
  // not.
  const QString masked = MaskExcluded(text, p_Options);
  QString previous;
  qsizetype previousEnd = -1;
  for (auto it = wordPattern.globalMatch(masked); it.hasNext();) {
    const auto m = it.next();
    const QString word = m.captured();
    const int pos = int(m.capturedStart());
    // Only blanks between the two words make a repetition.
    const bool adjacent =
        previousEnd >= 0 && masked.mid(previousEnd, pos - previousEnd).trimmed().isEmpty();
    if ((p_Options & so_RepeatedWords) && adjacent && word.compare(previous, Qt::CaseInsensitive) == 0 &&
        !Ignored(word))
      errors.append({pos, int(word.size()), word, VeskSpellProblem::Repeated});
    else if ((p_Options & so_DoubledCapitals) && HasDoubledCapitals(word))
      errors.append({pos, int(word.size()), word, VeskSpellProblem::DoubledCapitals});
    else if (!CheckWord(word))
      errors.append({pos, int(word.size()), word, VeskSpellProblem::Misspelt});
    // Updated for reported words too, so "the the the" gives two errors.
    previous = word;
    previousEnd = m.capturedEnd();
  }
  return errors;
}

// ---------------------------------------------------------------------------

bool TVeskZipArchiver::PackFiles(const QString& zipFile, const QStringList& files, QString* reason) const {
  auto fail = [reason](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  // All files are checked before the archive is opened, so a missing one leaves an existing
  // archive as it was.
  for (const QString& f : files)
    if (!QFileInfo(f).isFile()) return fail(QStringLiteral("File not found: ") + f);
  int error = 0;
  // libzip writes into a temporary file and renames it over the archive only
  // on a successful close.
  zip_t* archive = zip_open(QFile::encodeName(zipFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) {
    // There is no archive to ask for its last error, so the text is made from the code that
    // zip_open gave back.
    zip_error_t ze;
    zip_error_init_with_code(&ze, error);
    const QString why = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return fail(why);
  }
  for (const QString& f : files) {
    // This only names the file; libzip reads the contents in zip_close, so the files must stay in
    // place until then.
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(f).constData(), 0, -1);
    // Entries are stored without their folder. Since adding overwrites, "a/x.txt" and "b/x.txt"
    // end as a single "x.txt" holding the second file.
    const QByteArray name = QFileInfo(f).fileName().toUtf8();
    if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) < 0) {
      // The archive owns the source only once zip_file_add succeeds; after a failure it must be
      // freed here.
      if (source) zip_source_free(source);
      // The message belongs to the archive, so it is copied before zip_discard frees it.
      const QString why = QString::fromUtf8(zip_strerror(archive));
      zip_discard(archive);
      return fail(why);
    }
  }
  if (zip_close(archive) != 0) {
    const QString why = QString::fromUtf8(zip_strerror(archive));
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    return fail(why);
  }
  return true;
}

bool TVeskZipArchiver::Extract(const QString& zipFile, const QString& folder, const QString& mask,
                               QString* reason) const {
  return ExtractZipArchive(zipFile, folder, mask, reason);
}

// ---------------------------------------------------------------------------

bool TVeskImageIO::LoadFromFile(const QString& fileName) {
  // The open dialog offers SVG pictures: one by its name is drawn reading
  // only what it links from its folder; any other file is read as a raster
  // picture by what it holds.
  QImage image = VeskSameText(QFileInfo(fileName).suffix(), u"svg")
                     ? ReadPictureImage(fileName, kRasterPictureAllocationLimitMb)
                     : ReadRasterPicture(fileName);
  // On failure the present bitmap is left as it was.
  if (image.isNull()) return false;
  bitmap() = std::move(image);
  return true;
}

bool TVeskImageIO::SaveToFile(const QString& fileName) {
  const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
  // The format comes from the file's extension and is checked before the file is opened, so an
  // unsupported one creates nothing.
  if (!QImageWriter::supportedImageFormats().contains(format)) return false;
  if (bitmap().isNull()) return false;
  // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
  // keeps the old picture.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (!writer.write(bitmap())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------

TVeskColorDialog::TVeskColorDialog(QWidget* parent) : QColorDialog(parent) {
  // A native dialog would be placed by the platform, out of reach of the centring in showEvent.
  setOption(QColorDialog::DontUseNativeDialog);
}

void TVeskColorDialog::showEvent(QShowEvent* event) {
  QColorDialog::showEvent(event);
  if (QWidget* main = VeskMainWindow()) CentreDialogOnForm(main, this);
}

// ---------------------------------------------------------------------------

QStringList VeskImageSaveFilters() {
  return {QStringLiteral("All images (*.bmp *.jpg *.jpeg *.png *.tif *.tiff *.gif *.svg)"),
          QStringLiteral("Bitmap (*.bmp)"),
          QStringLiteral("JPEG (*.jpg *.jpeg *.jpe)"),
          QStringLiteral("PNG (*.png)"),
          QStringLiteral("TIFF (*.tif *.tiff)")};
}

QStringList VeskImageOpenFilters() {
  return {QStringLiteral("All images (*.bmp *.jpg *.jpeg *.png *.tif *.tiff *.gif *.svg *.ico)"),
          QStringLiteral("Bitmap (*.bmp)"),
          QStringLiteral("JPEG (*.jpg *.jpeg *.jpe)"),
          QStringLiteral("PNG (*.png)"),
          QStringLiteral("TIFF (*.tif *.tiff)"),
          QStringLiteral("GIF (*.gif)"),
          QStringLiteral("SVG (*.svg)"),
          QStringLiteral("Icon (*.ico)")};
}

TVeskCommonDataModuleUnit::TVeskCommonDataModuleUnit(QObject* owner) : QObject(owner) {
  WebUpdate.OnStatus = [this](TVeskWebUpdate* sender, const QString& status, int code) {
    WebUpdateStatus(sender, status, code);
  };
  ilStateImages.transparent = true;
  ilStateImages.blendColor = QColor(0, 255, 255);  // aqua
  ilMarkCalculationStatus.transparent = true;
  // Must be set before DataModuleCreate: FillImageLists copies this colour into the callback that
  // draws the north points, so a later change would not show in them.
  ilNorthPoint.backgroundColor = QColor(212, 208, 200);
  DataModuleCreate();
  // Published last, when the lists and folders are in place. Of two modules, the later one is
  // returned.
  gModule = this;
}

TVeskCommonDataModuleUnit::~TVeskCommonDataModuleUnit() {
  // A module that has since been replaced by a later one must not clear the pointer to it.
  if (gModule == this) gModule = nullptr;
}

TVeskCommonDataModuleUnit* VeskCommonDataModule() { return gModule; }

void TVeskCommonDataModuleUnit::DataModuleCreate() {
  const QString exeFolder = QCoreApplication::applicationDirPath();
  AddictSpell.dictionaryFolders = {exeFolder + QStringLiteral("/Dictionaries/")};
  p_HelpFile = exeFolder + QStringLiteral("/RODEzavid.odu");
  p_ScreenBitMap = QImage(1, 1, QImage::Format_RGB888);
  p_ScreenIEBitMap = QImage(1, 1, QImage::Format_RGB888);
  // The reader works on the image library's bitmap; the platform bitmap is
  // kept beside it for code that draws on the screen copy.
  ImageEnIO.AttachBitmap(&p_ScreenIEBitMap);
  FillImageLists();
}

// Only registers the callbacks; the pictures are drawn when a list is first used. Their order is
// their index in the list, so it must not change.
void TVeskCommonDataModuleUnit::FillImageLists() {
  // State images: unchecked, checked, partly checked.
  ilStateImages.AddOnFirstUse([] {
    QList<QImage> images;
    for (int state = 0; state < 3; ++state) {
      QImage image = Filled(16, 16, Qt::transparent);
      QPainter p(&image);
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawRect(2, 2, 11, 11);
      if (state == 1) {
        p.setPen(QPen(Qt::black, 2));
        p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
      } else if (state == 2) {
        p.fillRect(5, 5, 6, 6, Qt::gray);
      }
      // Painting is ended before the image goes into the list, so the list shares a finished
      // picture.
      p.end();
      images << image;
    }
    return images;
  });
  // Calculation status: not calculated, passed, failed, warning.
  ilMarkCalculationStatus.AddOnFirstUse([] {
    QList<QImage> images;
    for (const QColor& colour : {QColor(Qt::gray), QColor(Qt::darkGreen), QColor(Qt::red), QColor(255, 165, 0)}) {
      QImage image = Filled(16, 16, Qt::transparent);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::black);
      p.setBrush(colour);
      p.drawEllipse(2, 2, 11, 11);
      p.end();
      images << image;
    }
    return images;
  });
  // North points turned in steps of 45 degrees.
  ilNorthPoint.AddOnFirstUse([background = ilNorthPoint.backgroundColor] {
    QList<QImage> images;
    for (int step = 0; step < 8; ++step) {
      QImage image = Filled(64, 64, background);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      // The arrow is drawn around the origin, so the origin is moved to the centre before turning;
      // the other way round, it would swing about the corner. At step 2, 90 degrees, the tip at
      // (0, -26) lands at (58, 32), pointing right.
      p.translate(32, 32);
      p.rotate(step * 45.0);
      p.setPen(Qt::black);
      p.setBrush(Qt::black);
      p.drawPolygon(QPolygon({QPoint(0, -26), QPoint(8, 14), QPoint(0, 8), QPoint(-8, 14)}));
      p.end();
      images << image;
    }
    return images;
  });
}

void TVeskCommonDataModuleUnit::WebUpdateStatus(TVeskWebUpdate*, const QString&, int statusCode) {
  // Other status codes pass without a message.
  if (statusCode != 2) return;
  ShowMessageDialog(nullptr, nullptr,
                    QStringLiteral("Update control file cannot be found!") + QLatin1Char('\r') +
                        QStringLiteral("Update process will be discontinued."),
                    QString(), pmAuto);
}

namespace {

// The dialog gets no parent, so the unique_ptr is its sole owner. Without filters, Qt's own
// default stays in force.
std::unique_ptr<QFileDialog> MakeFileDialog(QFileDialog::AcceptMode mode, const QStringList& filters) {
  auto dialog = std::make_unique<QFileDialog>();
  dialog->setAcceptMode(mode);
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  return dialog;
}

}  // namespace

QFileDialog* TVeskCommonDataModuleUnit::dlgSaveImageEn() {
  // One dialog serves all callers, here and in the getters below. Folder, filter and options set
  // by one caller are still there for the next, and callers must not delete it.
  if (!p_SaveImage) p_SaveImage = MakeFileDialog(QFileDialog::AcceptSave, VeskImageSaveFilters());
  return p_SaveImage.get();
}

QFileDialog* TVeskCommonDataModuleUnit::dlgOpenImageEn() {
  if (!p_OpenImage) {
    p_OpenImage = MakeFileDialog(QFileDialog::AcceptOpen, VeskImageOpenFilters());
    p_OpenImage->setFileMode(QFileDialog::ExistingFile);
  }
  return p_OpenImage.get();
}

QFontDialog* TVeskCommonDataModuleUnit::VeskFontDialog() {
  if (!p_FontDialog) {
    p_FontDialog = std::make_unique<QFontDialog>(QFont(QStringLiteral("Arial")));
    p_FontDialog->setOption(QFontDialog::ScalableFonts);
  }
  return p_FontDialog.get();
}

QFileDialog* TVeskCommonDataModuleUnit::dlgFolder() {
  if (!p_Folder) {
    p_Folder = MakeFileDialog(QFileDialog::AcceptOpen, {});
    p_Folder->setFileMode(QFileDialog::Directory);
    // Qt honours this option only in Directory mode, which is set just above.
    p_Folder->setOption(QFileDialog::ShowDirsOnly);
  }
  return p_Folder.get();
}

QFileDialog* TVeskCommonDataModuleUnit::dlgOpen() {
  if (!p_Open) p_Open = MakeFileDialog(QFileDialog::AcceptOpen, {});
  return p_Open.get();
}

QFileDialog* TVeskCommonDataModuleUnit::dlgSave() {
  if (!p_Save) {
    p_Save = MakeFileDialog(QFileDialog::AcceptSave, {});
    p_Save->setFileMode(QFileDialog::AnyFile);  // the folder must exist
    // Keeps Qt's question before an existing file is chosen.
    p_Save->setOption(QFileDialog::DontConfirmOverwrite, false);
  }
  return p_Save.get();
}

TVeskColorDialog* TVeskCommonDataModuleUnit::VeskColorDialog() {
  if (!p_ColorDialog) p_ColorDialog = std::make_unique<TVeskColorDialog>();
  return p_ColorDialog.get();
}

QPrintDialog* TVeskCommonDataModuleUnit::dlgPrint() {
  if (!p_PrintDialog) {
    // The print dialog keeps a pointer to the printer, so the printer is made first and must
    // outlive it.
    p_Printer = std::make_unique<QPrinter>();
    p_PrintDialog = std::make_unique<QPrintDialog>(p_Printer.get());
  }
  return p_PrintDialog.get();
}

// Only the picture formats this platform can read and write are offered.
QFileDialog* TVeskCommonDataModuleUnit::dlgOpenPic() {
  if (!p_OpenPic) {
    p_OpenPic = MakeFileDialog(QFileDialog::AcceptOpen, {QStringLiteral("All pictures (*.bmp *.ico)"),
                                                          QStringLiteral("Bitmaps (*.bmp)"),
                                                          QStringLiteral("Icons (*.ico)")});
    p_OpenPic->setFileMode(QFileDialog::ExistingFile);
  }
  return p_OpenPic.get();
}

QFileDialog* TVeskCommonDataModuleUnit::dlgSavePic() {
  if (!p_SavePic)
    p_SavePic = MakeFileDialog(QFileDialog::AcceptSave,
                               {QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("JPEG images (*.jpg *.jpeg)")});
  return p_SavePic.get();
}
