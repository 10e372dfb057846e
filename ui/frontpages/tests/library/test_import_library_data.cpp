// The four imports of the front-page library from another database folder:
// the empty source, the row colours, Copy all with its name questions,
// Cancel putting the library back, OK writing it, and the other folder
// left exactly as it was.
#include <QDir>
#include <QTest>

#include "../FrontLibraryTestSupport.h"
#include "ImportTestSupport.h"
#include "ZuviVeduvImportLibraryData.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageRectangle.h"

namespace {

using import_tests::FilesOf;
using import_tests::Names;

// Two libraries face each other: the job's own, held in memory, and one saved to a file in the
// "other" folder. The source names cover three cases: "SITE" clashes with the job's "Site" once
// case is ignored, "General" is new, and "Sité" differs by an accented letter. Tests open an
// import form on a folder, press its buttons, then compare the library and the source folder with
// what was there before.
class FrontLibraryImports : public FrontLibraryTest {
 protected:
  void SetUp() override {
    FrontLibraryTest::SetUp();
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on a missing
    // temporary folder.
    ASSERT_TRUE(other.isValid() && empty.isValid());
    // The slash is added here because the file name is appended straight to this string below.
    otherFolder = other.path() + u'/';
    // The job's library: the note "Site" and the code "AS 4100".
    AddNote("Site", {"Check levels"});
    AddCode("AS 4100", "Steel structures");
    library().CreateAndAddComputationType()->setName(QStringLiteral("Design"));
    library().CreateAndAddPage()->setName(QStringLiteral("Cover"));
    Settle();
    // The other folder's: a clash in another case, a new item and one
    // that differs only in an accented letter, in each list.
    ZuviVeduvCommonDataCollectionClass source(nullptr);
    // "Sité" holds a two-byte UTF-8 letter, so names go through fromUtf8; a Latin-1 conversion
    // would give two wrong characters in place of é.
    for (const char* name : {"SITE", "General", "Sité"}) {
      ZuviVeduvNoteClass* note = source.CreateAndAddFrontNote();
      note->setName(QString::fromUtf8(name));
      // The line's text repeats the source name, so a note copied under another name can still be
      // traced to where it came from.
      note->CreateAndAddNoteLine()->setDescription(QStringLiteral("From ") + QString::fromUtf8(name));
    }
    for (const char* name : {"as 4100", "AS 1170.2"}) {
      ZuviVeduvCodeClass* code = source.CreateAndAddCode();
      code->setName(QString::fromUtf8(name));
      code->setDescription(QStringLiteral("About ") + QString::fromUtf8(name));
    }
    for (const char* name : {"DESIGN", "Review"}) source.CreateAndAddComputationType()->setName(QString::fromUtf8(name));
    for (const char* name : {"cover", "Certificate"}) source.CreateAndAddPage()->setName(QString::fromUtf8(name));
    source.FixUp();
    for (int i = 1; i <= source.numberOfPages(); ++i) {
      ZuviVeduvPageLayerClass* layer = source.GetPage(i)->pageData()->activeLayer();
      // Each source page gets an item, so a copy that carried over only the page's name would
      // show.
      layer->AddChild(new ZuviVeduvPageRectangleClass(layer));
    }
    // The source collection is local to SetUp; only this file outlives it, and the forms read the
    // library from there.
    source.SaveToFile(otherFolder + FrontLibraryFileName(), nullptr);
    // Taken after the save, this record of bytes and times is what later tests compare with to
    // show that an import left the source alone.
    sourceFiles = FilesOf(otherFolder);
    ASSERT_EQ(sourceFiles.size(), 1);
  }
  template <class T>
  std::unique_ptr<T> Open(const QString& folder) {
    auto form = std::make_unique<T>();
    form->InitialiseData(nullptr, &job, &settings);
    form->chooseFolder = [folder](const QString&) { return folder; };
    form->show();
    form->btnOpenSource->click();
    QCoreApplication::processEvents();
    return form;
  }
  // Column 1 holds the name. The cell must exist, as its pointer is used unchecked.
  static QColor RowColour(QTableWidget* grid, int row) { return grid->item(row, 1)->background().color(); }

  QTemporaryDir other, empty;
  QString otherFolder;
  QMap<QString, QPair<QByteArray, QDateTime>> sourceFiles;
};

TEST_F(FrontLibraryImports, AFolderWithoutALibraryGivesOneBlankRowAndNoSourceActions) {
  // The form is passed by value, so each window is destroyed before the next one opens. A failed
  // ASSERT leaves only this lambda, and the other forms are still checked.
  const auto check = [this](auto form, const char* caption) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(form->windowTitle(), QString::fromLatin1(caption));
    ASSERT_EQ(form->StringGridSource->rowCount(), 1);
    EXPECT_EQ(form->StringGridSource->item(0, 1)->text(), QString());
    for (QPushButton* b : {form->btnCopyAll, form->btnCopyToNew, form->btnTickAll, form->btnUntickAll,
                           form->btnSortAscSource, form->btnSortDesSource})
      EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    form->btnCancel->click();
  };
  check(Open<TFormZuviVeduvImportNoteData>(empty.path()), "Import note");
  check(Open<TFormZuviVeduvImportComputationTypeData>(empty.path()), "Import computation type");
  check(Open<TFormZuviVeduvImportCodeData>(empty.path()), "Import code");
  check(Open<TFormZuviVeduvImportPageData>(empty.path()), "Import page");
  EXPECT_TRUE(QDir(empty.path()).isEmpty()) << "nothing is written into the source folder";
}

TEST_F(FrontLibraryImports, CopyAllAsksANameForEachClashAndTakesTheLines) {
  const QByteArray before = Stored();
  auto form = Open<TFormZuviVeduvImportNoteData>(other.path());
  // The source list is shown sorted without regard to case, not in the file's order of SITE,
  // General, Sité.
  ASSERT_EQ(Names(form->StringGridSource), (QStringList{"General", "SITE", "Sité"}));
  EXPECT_EQ(RowColour(form->StringGridSource, 0), QColor(Qt::yellow));
  EXPECT_EQ(RowColour(form->StringGridSource, 1), form->palette().color(QPalette::Base)) << "a clash: white";
  EXPECT_EQ(RowColour(form->StringGridSource, 2), QColor(Qt::yellow)) << "é is no letter a to z";
  // Unticked, "Sité" is grey and never copied.
  form->StringGridSource->item(2, 2)->setCheckState(Qt::Unchecked);  // its "Import" box
  EXPECT_EQ(RowColour(form->StringGridSource, 2), QColor(128, 128, 128));
  QStringList captions;
  // A refused name comes back as typed.
  AnswerNames({{"SITE", "SITE"}, {"SITE", "   "}, {"", "Site notes"}}, &captions);
  form->btnCopyAll->click();
  // All three questions belong to the one clash: "SITE" is refused as taken, the blank name as no
  // name, and "Site notes" is accepted. "General" is free and is copied without a question.
  EXPECT_EQ(captions, QStringList(3, QStringLiteral("Copy current note")));
  EXPECT_EQ(Shown(), (QStringList{"The name 'SITE' already exists in the list.", "No name has been entered"}));
  EXPECT_EQ(Names(form->StringGridDestination), (QStringList{"Site", "General", "Site notes"}));
  ZuviVeduvNoteClass* copied = library().GetFrontNoteByName(QStringLiteral("Site notes"));
  ASSERT_TRUE(copied && copied->numberOfNoteLines() == 1);
  // Only the name changes in a renamed copy; its line still reads as in the source note "SITE".
  EXPECT_EQ(copied->GetNoteLine(1)->description(), QStringLiteral("From SITE"));
  EXPECT_EQ(RowColour(form->StringGridSource, 0), form->palette().color(QPalette::Base)) << "copied: now a clash";
  EXPECT_FALSE(library().GetFrontNoteByName(QStringLiteral("Sité")));
  // Copy to new asks even for a free name, with its own words.
  captions.clear();
  // A null answer ends the question after one try, whereas the blank name above was refused and
  // asked again.
  AnswerNames({{"General", QString()}}, &captions);
  form->StringGridSource->setCurrentCell(0, 1);
  form->btnCopyToNew->click();
  EXPECT_EQ(captions, QStringList{"Copy current notes"});
  // Sorting changes the order of the job's list, which gives Cancel an order to restore as well as
  // copies to remove.
  form->btnSortDesDestination->click();
  SaveReviewShot(form.get(), "front_import_notes");
  form->btnCancel->click();
  EXPECT_EQ(Stored(), before) << "copies and sorts taken back, order included";
  EXPECT_EQ(FilesOf(otherFolder), sourceFiles) << "the source keeps every byte and time";
  EXPECT_FALSE(QFile::exists(LibraryFile()));
}

TEST_F(FrontLibraryImports, EachListCopiesWhatItsItemsHoldAndOkWritesTheLibrary) {
  // Each source list has exactly one clash, hence one question. For codes, "as 4100" is proposed
  // and answered with "AS 4100 (old)", while "AS 1170.2" goes in unasked.
  const auto copyAll = [this](auto form, const QString& clash, const QString& proposal, const char* shot = nullptr) {
    QStringList captions;
    AnswerNames({{proposal, clash}}, &captions);
    form->btnCopyAll->click();
    EXPECT_EQ(captions.size(), 1);
    if (shot) SaveReviewShot(form.get(), shot);
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
  };
  copyAll(Open<TFormZuviVeduvImportCodeData>(other.path()), QStringLiteral("AS 4100 (old)"), QStringLiteral("as 4100"),
          "front_import_codes");
  copyAll(Open<TFormZuviVeduvImportComputationTypeData>(other.path()), QStringLiteral("Design 2"),
          QStringLiteral("DESIGN"));
  copyAll(Open<TFormZuviVeduvImportPageData>(other.path()), QStringLiteral("Cover 2"), QStringLiteral("cover"),
          "front_import_pages");
  // The library is read again from the database folder, so the checks below see what OK wrote and
  // not the copy in memory.
  auto reopened = LoadFrontCommonData(nullptr, dbFolder, nullptr, &settings, false);
  ASSERT_TRUE(reopened);
  reopened->FixUp();
  ZuviVeduvCodeClass* code = reopened->GetCodeByName(QStringLiteral("AS 4100 (old)"));
  ASSERT_TRUE(code);
  EXPECT_EQ(code->description(), QStringLiteral("About as 4100"));
  EXPECT_TRUE(reopened->GetCodeByName(QStringLiteral("AS 1170.2")));
  // The job's own code keeps its description; the clashing one arrived beside it, not over it.
  EXPECT_EQ(reopened->GetCodeByName(QStringLiteral("AS 4100"))->description(), QStringLiteral("Steel structures"));
  EXPECT_TRUE(reopened->GetComputationTypeByName(QStringLiteral("Design 2")));
  EXPECT_TRUE(reopened->GetComputationTypeByName(QStringLiteral("Review")));
  ZuviVeduvPageClass* page = reopened->GetPageByName(QStringLiteral("Certificate"));
  ASSERT_TRUE(page);
  auto from = LoadFrontCommonData(nullptr, otherFolder, nullptr, &settings, false);
  from->FixUp();
  const int items = from->GetPageByName(QStringLiteral("Certificate"))->pageData()->activeLayer()->numberOfChildren();
  // Without this, two empty pages would pass the comparison below as 0 equal to 0.
  EXPECT_GT(items, 0);
  EXPECT_EQ(page->pageData()->activeLayer()->numberOfChildren(), items) << "the page's items come along";
  EXPECT_TRUE(reopened->GetPageByName(QStringLiteral("Cover 2")));
  // Three forms were closed with OK, and each counts once however many items it copied.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 3) << "each import one step of the module window";
  EXPECT_EQ(FilesOf(otherFolder), sourceFiles);
}

TEST_F(FrontLibraryImports, ALibraryFileThatCannotBeReadIsNamedAndChangesNothing) {
  QFile bad(empty.path() + u'/' + FrontLibraryFileName());
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a library");
  bad.close();
  // Recorded after the file is closed, when its bytes are on disk.
  const auto files = FilesOf(empty.path());
  const QByteArray before = Stored();
  auto form = Open<TFormZuviVeduvImportNoteData>(empty.path());
  // This must stop the test when it fails, because first() on an empty list is not allowed.
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().first().contains(FrontLibraryFileName())) << Shown().first().toStdString();
  ASSERT_EQ(form->StringGridSource->rowCount(), 1);
  EXPECT_FALSE(form->btnCopyAll->isEnabled());
  form->btnOK->click();
  EXPECT_EQ(Stored(), before);
  EXPECT_FALSE(QFile::exists(LibraryFile()));
  EXPECT_EQ(FilesOf(empty.path()), files);
}

TEST_F(FrontLibraryImports, ALongSourceFolderIsShortenedInTheMiddleWithTheWholePathAsItsHint) {
  const QString deep = empty.path() + QStringLiteral("/") + QString(120, u'a') + QStringLiteral("/last folder");
  ASSERT_TRUE(QDir().mkpath(deep));
  // The folder is given without a closing slash; the label and the hint both show it with one.
  auto form = Open<TFormZuviVeduvImportNoteData>(deep);
  const QString shown = form->lbSourceFolder->text();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith(QDir::toNativeSeparators(empty.path()).left(4)));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("last folder") + QDir::separator()));
  EXPECT_EQ(form->lbSourceFolder->toolTip(), QDir::toNativeSeparators(deep + u'/'));
  form->btnCancel->click();
}

TEST_F(FrontLibraryImports, AJobWithoutFrontPagesTakesNoCopy) {
  // The form is set up by hand because Open() would pass the fixture's job, which has front pages.
  VeskModelClass bare(nullptr);
  TFormZuviVeduvImportPageData form;
  form.InitialiseData(nullptr, &bare, &settings);
  form.chooseFolder = [this](const QString&) { return other.path(); };
  form.show();
  form.btnOpenSource->click();
  EXPECT_FALSE(form.btnCopyAll->isEnabled());
  EXPECT_FALSE(form.btnCopyToNew->isEnabled());
  // OK still closes the form as accepted, although there was nothing to copy or write.
  form.btnOK->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(LibraryFile()));
  EXPECT_EQ(FilesOf(otherFolder), sourceFiles);
}

TEST_F(FrontLibraryImports, OkWithoutACopyWritesNoFile) {
  auto form = Open<TFormZuviVeduvImportCodeData>(other.path());
  // Sorting the source list only changes the view, so it must not count as an edit: no file and no
  // undo step follow.
  form->btnSortDesSource->click();
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(LibraryFile()));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
