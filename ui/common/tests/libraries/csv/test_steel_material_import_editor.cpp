// The spreadsheet import and export dialogs opened from the steel material
// editor over the default steel library: an exported beam file comes back
// with OK, the editor's Cancel puts the library back, and the file and its
// folder are only read.
#include <QClipboard>
#include <QDateTime>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "../../../../../graphics/tests/SvgDisguisedPictures.h"
#include "LibraryDialogTestSupport.h"
#include "ModalCloser.h"
#include "SteelMaterial.h"
#include "VeskCellGrid.h"
#include "SteelMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskSectionProperties.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskSteelMaterialExportEditor.h"
#include "VeskSteelMaterialImportEditor.h"

namespace {

class SteelMaterialImportTest : public LibraryDialogTest {
 protected:
  void SetUp() override {
    LibraryDialogTest::SetUp();
    InputValidationCodes.Exclude(icc_SteelDynamicFactors);
    ASSERT_TRUE(csvFolder.isValid());
  }
  std::unique_ptr<TFormVeskSteelMaterialEditor> OpenOnBeams(VeskMaterialCollectionClass* holder) {
    auto d = std::make_unique<TFormVeskSteelMaterialEditor>();
    d->materialCollection = holder;
    d->material = holder->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
    d->InitialiseData(nullptr, &model, &settings);
    d->show();
    return d;
  }
  // Every file of the folder with its bytes and modification time.
  QStringList FolderState() const {
    QStringList out;
    const QDir dir(csvFolder.path());
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
      QFile file(f.filePath());
      out << f.fileName() + u' ' + f.lastModified().toString(Qt::ISODateWithMs) + u' ' +
                 QString::fromLatin1((file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).toBase64());
    }
    return out;
  }
  // Runs the import from the editor: the file, "Auto", "&Import", then OK
  // with the linkage question answered.
  void ImportThroughEditor(TFormVeskSteelMaterialEditor& d, const QString& csv, bool saveLinkage,
                           const QString& screenshot = QString()) {
    TFormVeskSteelMaterialEditor* editor = &d;
    WhenDialogAppears<TFormVeskSteelMaterialImportEditor>([=](TFormVeskSteelMaterialImportEditor* i) {
      EXPECT_TRUE(i->OpenSourceFile(csv));
      i->btnAuto->click();
      i->btnImportData->click();
      EXPECT_EQ(i->preview().size(), editor->material->numberOfSizes());
      if (!screenshot.isEmpty()) EXPECT_TRUE(i->grab().save(screenshot));
      VeskHeadlessMessages().queueAnswer(saveLinkage);
      i->btnOK->click();
      EXPECT_EQ(i->result(), QDialog::Accepted) << VeskHeadlessMessages().errors().join(u'\n').toStdString();
    });
    d.btnImport->click();
  }
  // The import dialog from the editor on a file of these bytes, linked by
  // "Auto": check drives it, then it is cancelled; the library must be as
  // it was.
  void RefusedImport(const QString& name, const QByteArray& bytes,
                     const std::function<void(TFormVeskSteelMaterialImportEditor*)>& check) {
    VeskMaterialCollectionClass* holder = JobLibraries();
    const QString csv = QDir(csvFolder.path()).filePath(name);
    {
      QFile f(csv);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    auto d = OpenOnBeams(holder);
    QByteArray xml;
    WhenDialogAppears<TFormVeskSteelMaterialImportEditor>([=, &xml](TFormVeskSteelMaterialImportEditor* i) {
      xml = XmlOf(holder->steelCollection());
      ASSERT_TRUE(i->OpenSourceFile(csv));
      i->AutoLink();
      check(i);
      EXPECT_EQ(XmlOf(holder->steelCollection()), xml);
      i->btnCancel->click();
    });
    d->btnImport->click();
    EXPECT_EQ(XmlOf(holder->steelCollection()), xml);
    d->btnCancel->click();
  }
  QTemporaryDir csvFolder;
};

TEST_F(SteelMaterialImportTest, AnExportedBeamFileComesBackAndTheEditorsCancelPutsTheLibraryBack) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  // Opening sorts the materials: the library as an editor opened and
  // cancelled at once leaves it.
  OpenOnBeams(holder)->btnCancel->click();
  const QByteArray untouched = XmlOf(holder->steelCollection());
  const QByteArray fileBefore = FileBytes(SteelFile());
  const QString csv = QDir(csvFolder.path()).filePath(QStringLiteral("beams.csv"));

  auto d = OpenOnBeams(holder);
  ASSERT_TRUE(d->material);
  const int sizes = d->material->numberOfSizes();
  auto exportBeams = [&] {
    WhenDialogAppears<TFormVeskSteelMaterialExportEditor>([=](TFormVeskSteelMaterialExportEditor* e) {
      EXPECT_EQ(e->ebSectionCode->text(), QStringLiteral("UB"));
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Export Steel Data - 'Universal Beams'"));
      EXPECT_TRUE(e->SaveToFile(csv));
      e->btnOK->click();
    });
    d->btnExport->click();
  };
  exportBeams();
  // The library as the editor holds it now (its selection stored).
  const QByteArray xml = XmlOf(holder->steelCollection());
  exportBeams();
  EXPECT_EQ(XmlOf(holder->steelCollection()), xml) << "the export changes nothing";
  const QStringList folderBefore = FolderState();
  ASSERT_EQ(folderBefore.size(), 1);

  ImportThroughEditor(*d, csv, false, QDir::temp().filePath(QStringLiteral("steel_import_dialog.png")));
  EXPECT_EQ(d->material->numberOfSizes(), sizes);
  // The values came back rounded (four significant digits at least): the
  // library differs, its file does not yet.
  EXPECT_NE(XmlOf(holder->steelCollection()), xml);
  EXPECT_EQ(FileBytes(SteelFile()), fileBefore);
  EXPECT_EQ(FolderState(), folderBefore);
  d->btnCancel->click();
  EXPECT_EQ(XmlOf(holder->steelCollection()), untouched);
  EXPECT_EQ(FileBytes(SteelFile()), fileBefore);

  // Again, with the linkage saved and the editor's OK: the library file is
  // written; the spreadsheet keeps its bytes and time.
  d = OpenOnBeams(holder);
  ImportThroughEditor(*d, csv, true);
  EXPECT_EQ(FileBytes(SteelFile()), fileBefore) << "the import leaves the saving to the editor";
  const QStringList folderAfter = FolderState();
  ASSERT_EQ(folderAfter.size(), 2);
  EXPECT_TRUE(folderAfter[0].startsWith(QStringLiteral("beams.csv")));
  EXPECT_EQ(folderAfter[0], folderBefore[0]);
  EXPECT_TRUE(folderAfter[1].startsWith(QStringLiteral("beams.lin ")));
  EXPECT_EQ(d->p_SaveInitialData.FileName, QStringLiteral("beams.csv"));
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_NE(FileBytes(SteelFile()), fileBefore);
  auto reloaded = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  SteelMaterialClass* beams = reloaded->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
  ASSERT_TRUE(beams);
  EXPECT_EQ(beams->numberOfSizes(), sizes);
  // 310UB40.4 (published mass 40.4 kg/m, computed from the dimensions).
  const SteelMaterialSizeClass* size = beams->GetSizeByName(QStringLiteral("310UB40.4"));
  ASSERT_TRUE(size);
  EXPECT_NEAR(size->mass(), 40.4, 0.5);
}

TEST_F(SteelMaterialImportTest, ABadFileIsRefusedAndChangesNothing) {
  RefusedImport(QStringLiteral("bad.csv"), "Member Size,Mass (kg/m)\r\n310UB40.4,41\r\nNEW1,abc\r\n",
                [](TFormVeskSteelMaterialImportEditor* i) {
                  VeskHeadlessMessages().clear();
                  i->ImportData();
                  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
                  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(
                      QStringLiteral("Line 3, column 'Mass (kg/m)': 'abc'")));
                  EXPECT_TRUE(i->preview().isEmpty());
                  // "Save" with no file chosen writes nothing anywhere.
                  i->ebSourceFileName->clear();
                  EXPECT_FALSE(i->SaveLinkage());
                });
  EXPECT_EQ(QDir(csvFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("bad.csv")});
}

// The picture beside the spreadsheet (its name with ".bmp") shows only when
// it is a raster picture: an SVG picture shows nothing and opens nothing it
// names outside the folder, nor the FIFO beside it.
TEST_F(SteelMaterialImportTest, ThePictureBesideTheFileShowsOnlyAsARasterPicture) {
  TSvgDisguisedPictures pictures;
  ASSERT_TRUE(pictures.made);
  const struct {
    const char* picture;
    bool shown;
  } cases[] = {{"photo.bmp", false}, {"photo.png", false}, {"packed.png", false},
               {"to-pipe.png", false}, {"good.png", true}};
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = OpenOnBeams(holder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    const QString base = pictures.picture(QStringLiteral("beams-") + QFileInfo(QString::fromLatin1(c.picture)).baseName());
    QFile::remove(base + QStringLiteral(".bmp"));
    ASSERT_TRUE(QFile::copy(pictures.picture(QString::fromLatin1(c.picture)), base + QStringLiteral(".bmp")));
    QFile csv(base + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Member Size,Mass (kg/m)\r\n310UB40.4,41\r\n");
    csv.close();
    bool shown = !c.shown;
    WhenDialogAppears<TFormVeskSteelMaterialImportEditor>([&](TFormVeskSteelMaterialImportEditor* i) {
      EXPECT_TRUE(i->OpenSourceFile(csv.fileName()));
      shown = !i->imgSection->isHidden() && !i->imgSection->pixmap().isNull();
      EXPECT_EQ(i->lblPicture->text().isEmpty(), !c.shown);
      i->btnCancel->click();
    });
    d->btnImport->click();
    EXPECT_EQ(shown, c.shown);
  }
  EXPECT_FALSE(pictures.opened());
  d->btnCancel->click();
}

// A value the size editor's field refuses (a mass of -40) reads as a number
// but is refused at OK, naming its line and column; the dialog stays open
// and the library is as it was.
TEST_F(SteelMaterialImportTest, AValueTheSizeFieldRefusesIsRefusedAtOkAndChangesNothing) {
  RefusedImport(
      QStringLiteral("negative.csv"),
      "Member Size,Mass (kg/m),Depth (mm)\r\n310UB40.4,41,304\r\nNEW1,-40,200\r\nNEW2,20,0\r\n",
      [](TFormVeskSteelMaterialImportEditor* i) {
        i->ImportData();
        ASSERT_EQ(i->preview().size(), 3);
        VeskHeadlessMessages().clear();
        i->btnOK->click();
        EXPECT_NE(i->result(), QDialog::Accepted);
        ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
        const QString error = VeskHeadlessMessages().errors()[0];
        EXPECT_TRUE(error.contains(
            QStringLiteral("Line 3, column 'Mass (kg/m)': '-40.00': The value for Mass must be greater than 0")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(
            QStringLiteral("Line 4, column 'Depth (mm)': '0.00': The value for depth must be greater than 0.")))
            << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("Line 2"))) << error.toStdString();
      });
}

// The linkage by dragging a source field onto a row's source cell, the
// Delete key clearing the rows of the selected cells, and the preview's
// copy and paste keeping its rows and columns.
TEST_F(SteelMaterialImportTest, DragDeleteCopyAndPasteWorkAsTheButtonsDo) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  const QString csv = QDir(csvFolder.path()).filePath(QStringLiteral("two.csv"));
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Member Size,Mass (kg/m)\r\n310UB40.4,41\r\n360UB44.7,45\r\n");
  }
  auto d = OpenOnBeams(holder);
  WhenDialogAppears<TFormVeskSteelMaterialImportEditor>([=](TFormVeskSteelMaterialImportEditor* i) {
    ASSERT_TRUE(i->OpenSourceFile(csv));
    EXPECT_FALSE(i->PageControl->tabToolTip(0).isEmpty());
    TVeskCellGrid* dest = i->StringGridDest;
    int massRow = -1;
    for (int r = 0; r < dest->rowCount(); ++r)
      if (dest->CellText(r, 1).startsWith(QStringLiteral("Mass"))) massRow = r;
    ASSERT_GE(massRow, 0);
    auto dropOn = [&](int row, int column, int entry) {
      auto* data = new QMimeData;
      data->setData(QLatin1String(TFormVeskSectionImportEditor::kSourceEntryMime), QByteArray::number(entry));
      const QPoint at = dest->visualRect(dest->model()->index(row, column)).center();
      QDragEnterEvent enter(at, Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(dest->viewport(), &enter);
      QDropEvent drop(at, Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(dest->viewport(), &drop);
      delete data;
    };
    dest->scrollTo(dest->model()->index(massRow, 2));
    dropOn(massRow, 1, 1);
    EXPECT_TRUE(dest->CellText(massRow, 2).isEmpty()) << "a drop off the source column links nothing";
    dropOn(massRow, 2, 1);
    EXPECT_EQ(dest->CellText(massRow, 2).trimmed(), i->StringGridSource->CellText(1, 1).trimmed());
    EXPECT_FALSE(dest->CellText(massRow, 2).isEmpty());
    dest->setFocus();
    dest->SelectCell(massRow, 1);
    QTest::keyClick(dest, Qt::Key_Delete);
    EXPECT_TRUE(dest->CellText(massRow, 2).isEmpty()) << "Delete clears the selected row's link";

    i->AutoLink();
    i->ImportData();
    ASSERT_EQ(i->preview().size(), 2);
    QAbstractItemModel* preview = i->StringGridData->model();
    int massColumn = -1;
    for (int c = 0; c < preview->columnCount(); ++c)
      if (preview->headerData(c, Qt::Horizontal).toString().startsWith(QStringLiteral("Mass"))) massColumn = c;
    ASSERT_GE(massColumn, 0);
    i->StringGridData->setFocus();
    i->StringGridData->selectionModel()->setCurrentIndex(preview->index(0, massColumn), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(i->StringGridData, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toDouble(), 41);
    i->StringGridData->selectionModel()->setCurrentIndex(preview->index(1, massColumn), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(i->StringGridData, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(preview->data(preview->index(1, massColumn)).toString().toDouble(), 41);
    // A block larger than the grid is cut to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("50\t1\t2\n60\t3\t4\n70\t5\t6\n"));
    QTest::keyClick(i->StringGridData, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(preview->rowCount(), 2);
    EXPECT_EQ(preview->data(preview->index(1, massColumn)).toString().toDouble(), 50);
    i->btnCancel->click();
  });
  d->btnImport->click();
  d->btnCancel->click();
}

}  // namespace
