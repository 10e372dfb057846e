// The CAD file editor, its layers editor and its PDF export settings driven
// as a user would: saves in the formats that can be written and a refusal
// for those that cannot, pictures at the screen's width, a 1:1 print at the
// drawing's size, layers put back by Cancel, and settings kept by Cancel.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "CADTestFiles.h"
#include "ModalCloser.h"
#include "PDFTestFiles.h"
#include "VeskCADData.h"
#include "VeskCADNavigator.h"
#include "VeskColor.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCADImageEditor.h"
#include "ZuviVeduvCADLayersEditor.h"
#include "ZuviVeduvCustomExportEditor.h"

namespace {

// The darkest pixels' horizontal extent of a rendered page, in pixels.
int InkWidth(const QImage& page) {
  int left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 200) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return right < 0 ? 0 : right - left + 1;
}

// Pixels whose red is well above their green and blue (antialiased red
// lines included).
int CountRed(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() - std::max(c.green(), c.blue()) > 60) ++n;
    }
  return n;
}

QImage Rendered(const TVeskCADDrawing& d) {
  QImage image(400, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  d.Render(painter, QRectF(0, 0, 400, 200));
  return image;
}

class CADEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    plan = dir.filePath(QStringLiteral("plan.dxf"));
    WritePlanDxf(plan);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  std::unique_ptr<TFormZuviVeduvCADImageEditor> Open(const QString& file) {
    auto e = std::make_unique<TFormZuviVeduvCADImageEditor>();
    e->fileName = file;
    e->screenSize = QSize(1920, 1080);
    e->InitialiseData(nullptr, nullptr, nullptr);
    e->resize(1000, 700);
    e->show();
    return e;
  }
  QTemporaryDir dir;
  QString plan;
};

TEST_F(CADEditors, SavesAsDXF2000AndRefusesDXF2007) {
  auto e = Open(plan);
  ASSERT_TRUE(e->cadImage());
  // "plan" in DXF 2000 is plan.dxf, read back through dxflib.
  const QString typed = dir.filePath(QStringLiteral("out/plan"));
  QDir(dir.path()).mkpath(QStringLiteral("out"));
  ASSERT_TRUE(e->SaveTo(typed, *CADSaveEntryOf(CADSaveFormat::DXF2000)));
  const QString saved = typed + QStringLiteral(".dxf");
  TVeskCADImage back(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(back.LoadFromFile(saved));
  // The layer "0" every DXF file has, and the plan's three.
  ASSERT_EQ(back.drawing().layers.size(), 4u);
  EXPECT_TRUE(back.drawing().FindLayer(QStringLiteral("Notes")));
  EXPECT_EQ(back.drawing().layouts[0]->Entities.size(), 6u);
  EXPECT_EQ(back.drawing().Extents(), QRectF(0, 0, 200, 100));
  // DXF 2007 cannot be written here: told, and nothing written.
  const QString other = dir.filePath(QStringLiteral("out/plan2007"));
  EXPECT_FALSE(e->SaveTo(other, *CADSaveEntryOf(CADSaveFormat::DXF2007)));
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QStringLiteral("not available on this system")));
  EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral(".dxf")));
}

TEST_F(CADEditors, APictureIsAsWideAsTheScreenAtTheDrawingsAspect) {
  auto e = Open(plan);
  const QString png = dir.filePath(QStringLiteral("plan.png"));
  ASSERT_TRUE(e->SaveTo(dir.filePath(QStringLiteral("plan")), *CADSaveEntryOf(CADSaveFormat::PNG)));
  // 200 x 100 mm on a 1920 pixel screen: 1920 x 960.
  EXPECT_EQ(QImage(png).size(), QSize(1920, 960));
  const QString jpeg = dir.filePath(QStringLiteral("plan.jpeg"));
  ASSERT_TRUE(e->SaveTo(jpeg, *CADSaveEntryOf(CADSaveFormat::JPEG)));
  EXPECT_EQ(QImage(jpeg).size(), QSize(1920, 960));
}

TEST_F(CADEditors, PDFSettingsCancelledWriteNothingAndOKWritesTheFile) {
  auto e = Open(plan);
  const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
  WhenDialogAppears<TFormZuviVeduvCustomExportEditor>([](TFormZuviVeduvCustomExportEditor* s) {
    s->edTitle->setText(QStringLiteral("Changed"));
    s->btnCancel->click();
  });
  EXPECT_FALSE(e->SaveTo(dir.filePath(QStringLiteral("plan")), *CADSaveEntryOf(CADSaveFormat::PDF)));
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  WhenDialogAppears<TFormZuviVeduvCustomExportEditor>([](TFormZuviVeduvCustomExportEditor* s) {
    s->edTitle->setText(QStringLiteral("Plan"));
    s->btnOK->click();
  });
  ASSERT_TRUE(e->SaveTo(dir.filePath(QStringLiteral("plan")), *CADSaveEntryOf(CADSaveFormat::PDF)));
  EXPECT_EQ(PdfPageSizes(pdf).size(), 1);
  // The window's defaults are not changed by one save.
  EXPECT_TRUE(e->pdfParams.Title.isEmpty());
}

// A 100 mm line printed 1:1 to PDF is 100 mm long on the page: read at
// 288 dpi it is 100 / 25.4 x 288 = 1133.9 pixels (half of it, 566.9, when
// the print was scaled by 0.5). The line's colour 7 prints black on paper.
TEST_F(CADEditors, PrintOneToOneDrawsAHundredMillimetreLineAHundredMillimetresLong) {
  const QString line = dir.filePath(QStringLiteral("line.dxf"));
  WriteTestDxf(line, {{QStringLiteral("Walls"), 7}},
               {{QStringLiteral("Walls"), QLineF(0, 0, 100, 0)}, {QStringLiteral("Walls"), QLineF(0, 0, 0, 10)}});
  auto e = Open(line);
  const double zeroWidth = e->navigator->options.zeroWidth;
  const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  e->PrintTo(printer, true);
  const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
  ASSERT_TRUE(doc);
  const QImage page = doc->page(0)->renderToImage(288, 288);
  EXPECT_NEAR(InkWidth(page), 1133.9, 6);
  // The print's wider hairlines stay the print's.
  EXPECT_EQ(e->navigator->options.zeroWidth, zeroWidth);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

TEST_F(CADEditors, FilesThatCannotBeReadHereAreNamed) {
  for (const char* name : {"plan.dwg", "plan.plt", "broken.dxf", "missing.dxf"}) {
    VeskHeadlessMessages().clear();
    const QString file = dir.filePath(QString::fromLatin1(name));
    if (QString::fromLatin1(name) != QStringLiteral("missing.dxf")) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // A DXF whose line lies far beyond any drawing, and CAD files of
      // formats not read here.
      f.write(QByteArray(name).startsWith("broken")
                  ? "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1e300\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n"
                  : "AC1015 binary");
    }
    auto e = Open(file);
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1) << name;
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(file)) << VeskHeadlessMessages().errors()[0].toStdString();
    EXPECT_FALSE(e->cadImage()) << name;
  }
  const QString dwg = dir.filePath(QStringLiteral("plan.dwg"));
  auto e = Open(dwg);
  EXPECT_TRUE(VeskHeadlessMessages().errors().last().contains(QStringLiteral("cannot be read here")));
  // A file that cannot be read leaves a drawing shown before as it was.
  auto shown = Open(plan);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(shown->LoadFile(dwg));
  EXPECT_TRUE(shown->cadImage());
  EXPECT_EQ(shown->fileName, plan);
}

TEST_F(CADEditors, TheStructureListsTheEntitiesWithTheirProperties) {
  auto e = Open(plan);
  e->pcTabs->setCurrentIndex(1);
  ASSERT_EQ(e->tvStructure->topLevelItemCount(), 6);
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(4));
  QStringList lines;
  for (int i = 0; i < e->lstProperties->count(); ++i) lines << e->lstProperties->item(i)->text();
  EXPECT_TRUE(lines.contains(QStringLiteral("Layer: Doors")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Point: 200.000; 100.000")));
  e->pcTabs->setCurrentIndex(0);
  e->actGrid->trigger();
  SaveReviewShot(e.get(), "cad_file_editor");
  // A picture has no structure.
  const QString png = dir.filePath(QStringLiteral("picture.png"));
  QImage(30, 20, QImage::Format_RGB32).save(png);
  ASSERT_TRUE(e->LoadFile(png));
  EXPECT_FALSE(e->pcTabs->isTabEnabled(1));
  EXPECT_EQ(e->navigator->contentSize(), QSizeF(30, 20));
  EXPECT_FALSE(e->actLayers->isEnabled());
}

TEST_F(CADEditors, TheStructureShowsEachEntitysOwnLinesOfTheFileReadOnly) {
  const QString file = dir.filePath(QStringLiteral("handles.dxf"));
  WriteHandlesDxf(file);
  auto e = Open(file);
  ASSERT_TRUE(e->cadImage());
  e->pcTabs->setCurrentIndex(1);
  ASSERT_EQ(e->tvStructure->topLevelItemCount(), 3);  // line, polyline, circle
  EXPECT_TRUE(e->txtSource->isReadOnly());
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(0));
  EXPECT_TRUE(e->txtSource->toPlainText().startsWith(QStringLiteral("0\nLINE\n5\n2F\n"))) << e->txtSource->toPlainText().toStdString();
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(1));
  EXPECT_TRUE(e->txtSource->toPlainText().contains(QStringLiteral("VERTEX")));
  // The circle has no handle: no text of its own.
  e->tvStructure->setCurrentItem(e->tvStructure->topLevelItem(2));
  EXPECT_EQ(e->txtSource->toPlainText(), QString());
  EXPECT_FALSE(e->lstProperties->count() == 0);
  SaveReviewShot(e.get(), "cad_file_editor_structure_text");
}

TEST_F(CADEditors, LayersSwitchedAndPutBackByCancel) {
  auto e = Open(plan);
  TVeskCADDrawing& d = e->cadImage()->drawing();
  const QImage before = Rendered(d);
  ASSERT_GT(CountRed(before), 0);
  TFormZuviVeduvCADLayersEditor layers;
  int changes = 0;
  layers.image = &d;
  layers.onLayersChanged = [&changes] { ++changes; };
  layers.chooseColour = [](QWidget*, const QColor&) { return QColor(Qt::magenta); };
  layers.InitialiseData(nullptr, nullptr, nullptr);
  layers.show();
  ASSERT_EQ(layers.lvLayers->topLevelItemCount(), 3);
  EXPECT_EQ(layers.lvLayers->topLevelItem(0)->text(0), QStringLiteral("Walls"));
  // Off, and the walls are not drawn; on again, and they are.
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
  EXPECT_FALSE(d.layers[0]->Visible);
  EXPECT_EQ(CountRed(Rendered(d)), 0);
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
  EXPECT_TRUE(d.layers[0]->Visible);
  EXPECT_EQ(Rendered(d), before);
  // The name changes nothing and draws nothing again.
  const int drawn = changes;
  layers.CellClicked(1, TFormZuviVeduvCADLayersEditor::colName);
  EXPECT_EQ(changes, drawn);
  // Three layers changed, then Cancel: all three as they were.
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
  layers.CellClicked(1, TFormZuviVeduvCADLayersEditor::colFreeze);
  layers.CellClicked(2, TFormZuviVeduvCADLayersEditor::colColor);
  layers.CellClicked(2, TFormZuviVeduvCADLayersEditor::colPlot);
  EXPECT_TRUE(d.layers[1]->Frozen);
  EXPECT_EQ(TColorToQColor(d.layers[2]->Color), QColor(Qt::magenta));
  SaveReviewShot(&layers, "cad_layers_editor");
  layers.btnCancel->click();
  EXPECT_TRUE(d.layers[0]->Visible);
  EXPECT_FALSE(d.layers[1]->Frozen);
  EXPECT_TRUE(d.layers[2]->Plot);
  EXPECT_EQ(Rendered(d), before);
}

TEST_F(CADEditors, LayerStatesKeptByOKAreSavedInTheDXF) {
  auto e = Open(plan);
  TVeskCADDrawing& d = e->cadImage()->drawing();
  WhenDialogAppears<TFormZuviVeduvCADLayersEditor>([](TFormZuviVeduvCADLayersEditor* l) {
    l->CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);
    l->CellClicked(1, TFormZuviVeduvCADLayersEditor::colFreeze);
    l->btnOK->click();
  });
  e->actLayers->trigger();
  EXPECT_FALSE(d.layers[0]->Visible);
  const QString saved = dir.filePath(QStringLiteral("states.dxf"));
  ASSERT_TRUE(e->SaveTo(saved, *CADSaveEntryOf(CADSaveFormat::DXF2000)));
  TVeskCADImage back(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(back.LoadFromFile(saved));
  const TVeskCADDrawing& b = back.drawing();
  ASSERT_TRUE(b.FindLayer(QStringLiteral("Walls")) && b.FindLayer(QStringLiteral("Doors")) &&
              b.FindLayer(QStringLiteral("Notes")));
  EXPECT_FALSE(b.FindLayer(QStringLiteral("Walls"))->Visible);
  EXPECT_TRUE(b.FindLayer(QStringLiteral("Doors"))->Frozen);
  EXPECT_TRUE(b.FindLayer(QStringLiteral("Notes"))->Visible && !b.FindLayer(QStringLiteral("Notes"))->Frozen);
}

TEST_F(CADEditors, ADrawingWithoutLayersShowsAnEmptyList) {
  const QString bare = dir.filePath(QStringLiteral("bare.dxf"));
  WriteTestDxf(bare, {}, {{QString(), QLineF(0, 0, 10, 10)}});
  auto e = Open(bare);
  TFormZuviVeduvCADLayersEditor layers;
  layers.image = &e->cadImage()->drawing();
  layers.InitialiseData(nullptr, nullptr, nullptr);
  EXPECT_EQ(layers.lvLayers->topLevelItemCount(), 0);
  layers.CellClicked(0, TFormZuviVeduvCADLayersEditor::colOn);  // no row: nothing
  layers.btnOK->click();
}

class CADExportSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  void Open(TVeskCADPDFExportParams* p) {
    dialog = std::make_unique<TFormZuviVeduvCustomExportEditor>();
    dialog->exportParams = p;
    dialog->InitialiseData(nullptr, nullptr, nullptr);
    dialog->show();
  }
  std::unique_ptr<TFormZuviVeduvCustomExportEditor> dialog;
};

TEST_F(CADExportSettings, QualityIsOneOverTheBarAndOpensFromIt) {
  TVeskCADPDFExportParams p;
  p.Quality = 0.01;
  Open(&p);
  EXPECT_EQ(dialog->tbQuality->value(), 100);
  EXPECT_EQ(dialog->edMargin->text(), QStringLiteral("5.0000"));
  dialog->tbQuality->setValue(40);
  dialog->btnOK->click();
  EXPECT_DOUBLE_EQ(p.Quality, 0.025);
}

TEST_F(CADExportSettings, TheNameBoxFollowsLayoutsByNameButItsTextIsAlwaysWritten) {
  TVeskCADPDFExportParams p;
  Open(&p);
  EXPECT_TRUE(dialog->rbAllAndModel->isChecked());
  EXPECT_FALSE(dialog->edLayoutNames->isEnabled());
  dialog->rbByName->setChecked(true);
  EXPECT_TRUE(dialog->edLayoutNames->isEnabled());
  SaveReviewShot(dialog.get(), "cad_pdf_export_settings");
  dialog->rbModel->setChecked(true);
  EXPECT_FALSE(dialog->edLayoutNames->isEnabled());
  dialog->edLayoutNames->setText(QStringLiteral("Sheet 1"));
  dialog->btnOK->click();
  EXPECT_EQ(p.LayoutExportMode, 0);
  EXPECT_EQ(p.LayoutNameExportMode, QStringLiteral("Sheet 1"));
  // Enabling of the size boxes follows the size choice.
  Open(&p);
  EXPECT_TRUE(dialog->edWidth->isEnabled());
  EXPECT_FALSE(dialog->cbStandard->isEnabled());
  dialog->rbStandard->setChecked(true);
  EXPECT_FALSE(dialog->edWidth->isEnabled());
  EXPECT_TRUE(dialog->cbStandard->isEnabled());
  EXPECT_EQ(dialog->cbStandard->currentText(), QStringLiteral("A4 297 x 210 mm (11.69 x 8.27 \")"));
  EXPECT_EQ(CADStandardPageSizes().size(), 80);
  dialog->btnCancel->click();
}

TEST_F(CADExportSettings, CancelAndARefusedNumberKeepTheParameters) {
  TVeskCADPDFExportParams p;
  p.Title = QStringLiteral("Plan");
  const TVeskCADPDFExportParams before = p;
  Open(&p);
  dialog->edTitle->setText(QStringLiteral("Elevation"));
  dialog->btnCancel->click();
  EXPECT_EQ(p, before);
  for (const char* bad : {"nan", "", "5", "6000"}) {
    VeskHeadlessMessages().clear();
    Open(&p);
    dialog->edTitle->setText(QStringLiteral("Elevation"));
    dialog->edWidth->setText(QString::fromLatin1(bad));
    dialog->btnOK->click();
    EXPECT_TRUE(dialog->isVisible()) << bad;
    EXPECT_EQ(p, before) << bad;
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1) << bad;
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QStringLiteral("Width"))) << bad;
    dialog->btnCancel->click();
  }
  // Without parameters nothing is read or written.
  Open(nullptr);
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

}  // namespace
