// Writing floors, planes and wall details as CAD files into a job folder:
// names, the overwrite question and its answers, the closing message, and
// names or writes that must leave every other file alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <stdexcept>

#include "../../../../graphics/tests/VectorFileReadBack.h"
#include "BracingFloorFixture.h"
#include "BracingReportModel.h"
#include "VeskBracingCADBatch.h"
#include "VeskBracingModel.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"
#include "VeskDrawingPlane.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// A file that cannot be opened reads as empty. The tests expect contents that are not empty, so a
// missing file still fails them.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// Returns void because ASSERT_TRUE can only be used in such a function; a failure ends this
// function but not its caller. The QFile closes on return, so the bytes are on disk before the
// next step reads them.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Runs the batch against a real folder with scripted answers in place of dialogs. Each test gets a
// new fixture, so counts, messages and files start empty; a test that loops over cases has to
// reset them itself.
struct BracingCADBatch : ::testing::Test {
  bracing_test::FloorFixture f;
  VeskBracingFloorDataClass* first = nullptr;
  // Deletes the folder and all that is in it when the fixture goes.
  QTemporaryDir root;
  QString folder;
  // The answers to the overwrite question, used up from the front.
  std::vector<BracingCADAnswer> answers;
  int questions = 0;
  QStringList errors, informed, written;

  BracingCADBatch() {
    // A second floor 2700 mm up with one wall of its own.
    first = f.model.CreateAndAddFloorData();
    first->setName(QStringLiteral("First"));
    first->setFloorLevel(2700);
    f.model.CreateAndAddWallData(bracing_test::DrawnLine({0, 2700, 0}, {6000, 2700, 0}), nullptr);
    // Requests with all = false are about the current floor, so it is set explicitly to Ground
    // after First was added.
    f.model.setCurrentFloorData(f.floor);
    // The job folder sits inside root, so that root holds files outside it.
    QDir(root.path()).mkdir(QStringLiteral("job"));
    folder = root.filePath(QStringLiteral("job"));
  }
  // The defaults shared by the tests. Job file name and module make up the start of each file
  // name, "J1001_BRACING_".
  BracingCADRequest Request(BracingCadLayout layout, bool all, CADExportTypeSet format = cet_DXF) const {
    BracingCADRequest r;
    r.layout = layout;
    r.all = all;
    r.format = format;
    r.folder = folder;
    r.jobFileName = QStringLiteral("J1001");
    r.module = QStringLiteral("BRACING");
    return r;
  }
  // Prompts that answer from the script and record what the user would have seen. They hold this,
  // so they must not outlive the fixture. saveAs is left unset; the test that answers No sets it.
  BracingCADPrompts Prompts() {
    BracingCADPrompts p;
    p.ask = [this](const QString&) {
      ++questions;
      // With no answers left the batch gets Cancel, so an unexpected question cannot repeat
      // without end, and it still shows in the count.
      if (answers.empty()) return BracingCADAnswer::Cancel;
      const BracingCADAnswer a = answers.front();
      answers.erase(answers.begin());
      return a;
    };
    p.error = [this](const QString& m) { errors << m; };
    p.inform = [this](const QString& m) { informed << m; };
    return p;
  }
  // Stands in for the drawing code: notes the item and writes a text with its name, so a test can
  // tell from a file's contents whether it was written anew. The path it receives is the batch's
  // temporary file, not the final name.
  BracingCADWriter Writer() {
    return [this](const BracingCADItem& item, const QString& path, const QString&) {
      written << item.name;
      Write(path, "drawing of " + item.name.toUtf8());
    };
  }
  BracingCADOutcome Run(BracingCadLayout layout, bool all, CADExportTypeSet format = cet_DXF) {
    // The items are read from the model at each call, so marks and names changed just before a run
    // take effect.
    return RunBracingCADBatch(Request(layout, all, format), BracingCADItemsOf(f.model, layout), Prompts(), Writer());
  }
  QString InFolder(const QString& name) const { return QDir(folder).filePath(name); }
};

TEST_F(BracingCADBatch, FileNamesJoinJobModuleAndTheItemsPart) {
  struct Case {
    BracingCadLayout layout;
    CADExportTypeSet format;
    // Only the floor layout uses the CAD file name. The wall details take the floor's own name, so
    // "GF" must not appear in the first two results.
    const char* cadName;  // the floor's CAD file name; blank: its name
    const char* expected;
  };
  const Case cases[] = {
      {BracingCadLayout::WallPanelDetails, cet_DXF, "GF", "J1001_BRACING_Ground_Wall_Panel_Details.dxf"},
      {BracingCadLayout::WallStudDetails, cet_PDF, "GF", "J1001_BRACING_Ground_Wall_Stud_Details.pdf"},
      {BracingCadLayout::FloorLayout, cet_DXF, "", "J1001_BRACING_Ground.dxf"},
      {BracingCadLayout::FloorLayout, cet_SVG, "GF", "J1001_BRACING_GF.svg"},
  };
  for (const Case& c : cases) {
    f.floor->setCADFileName(QString::fromUtf8(c.cadName));
    const QList<BracingCADItem> items = BracingCADItemsOf(f.model, c.layout);
    // One item for each floor, Ground first; the tests use items[0] and items[1] for Ground and
    // First.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(BracingCADFileName(Request(c.layout, false, c.format), items[0]), QString::fromUtf8(c.expected));
  }
}

TEST_F(BracingCADBatch, ItemsQualifyByTheirMarkTheirContentAndTheirDrawing) {
  // Ground has walls with panels, First a bare wall: no panel details.
  QList<BracingCADItem> items = BracingCADItemsOf(f.model, BracingCadLayout::WallPanelDetails);
  EXPECT_TRUE(BracingCADQualifies(Request(BracingCadLayout::WallPanelDetails, true), items[0]));
  EXPECT_FALSE(BracingCADQualifies(Request(BracingCadLayout::WallPanelDetails, true), items[1]));
  items = BracingCADItemsOf(f.model, BracingCadLayout::FloorLayout);
  EXPECT_TRUE(BracingCADQualifies(Request(BracingCadLayout::FloorLayout, true), items[1]));
  // The same item qualified one line above with all = true; here it falls out because Ground is
  // the current floor.
  EXPECT_FALSE(BracingCADQualifies(Request(BracingCadLayout::FloorLayout, false), items[1])) << "not current";

  struct Case {
    // For all floors one mark anywhere is enough. For the current floor only its own mark counts:
    // in the second case First is marked and the request is still turned down. An empty message
    // means the batch may go on.
    bool all, groundMarked, firstMarked;
    const char* message;
  };
  const Case cases[] = {
      {true, false, false, "No floor has been marked to be saved as CAD."},
      {false, false, true, "Current floor is not marked to be saved as CAD."},
      {true, false, true, ""},
      {false, true, false, ""},
  };
  for (const Case& c : cases) {
    f.floor->setSaveToCAD(c.groundMarked);
    first->setSaveToCAD(c.firstMarked);
    EXPECT_EQ(BracingCADPreCheck(Request(BracingCadLayout::FloorLayout, c.all),
                                 BracingCADItemsOf(f.model, BracingCadLayout::FloorLayout)),
              QString::fromUtf8(c.message));
  }
  // Marked nowhere: the message, and nothing is written.
  f.floor->setSaveToCAD(false);
  // The last case left Ground marked, so both marks have to be cleared for this run.
  first->setSaveToCAD(false);
  const BracingCADOutcome out = Run(BracingCadLayout::FloorLayout, true);
  EXPECT_EQ(informed, QStringList{QStringLiteral("No floor has been marked to be saved as CAD.")});
  EXPECT_TRUE(out.saved.isEmpty());
  // The batch stops at the check, before a file, even a temporary one, is made.
  EXPECT_TRUE(QDir(folder).isEmpty());
  // Planes speak of planes.
  EXPECT_EQ(BracingCADPreCheck(Request(BracingCadLayout::PlaneLayout, true), {}),
            QStringLiteral("No plane has been marked to be saved as CAD."));
}

TEST_F(BracingCADBatch, TheOverwriteAnswersDecideWhatIsWrittenAndTheClosingMessage) {
  const QString ground = InFolder(QStringLiteral("J1001_BRACING_Ground.dxf"));
  const QString upper = InFolder(QStringLiteral("J1001_BRACING_First.dxf"));
  struct Case {
    // Ground's file exists in each case, First's only where upperExists is set, so questions
    // counts how many existing files were really asked about.
    std::vector<BracingCADAnswer> answers;
    bool upperExists;
    int questions;
    QStringList written;
    QString message;
  };
  // Ignore skips one file and goes on: First does not exist, so it is written without a question
  // and is the only path in the message. Cancel ends the whole batch, so First is not written
  // although nothing stood in its way.
  const Case cases[] = {
      // Yes to all on the first: the second existing file is not asked about.
      {{BracingCADAnswer::YesToAll}, true, 1, {"Ground", "First"},
       "All marked floors have been saved.\r" + ground + "\r" + upper},
      // Yes on the first only: the second is asked about again.
      {{BracingCADAnswer::Yes, BracingCADAnswer::Yes}, true, 2, {"Ground", "First"},
       "All marked floors have been saved.\r" + ground + "\r" + upper},
      {{BracingCADAnswer::Ignore}, false, 1, {"First"}, "Next marked floors have been saved:\r" + upper},
      {{BracingCADAnswer::Cancel}, false, 1, {}, "No marked floor have been saved."},
  };
  for (const Case& c : cases) {
    // The folder is emptied for each case; a drawing left by an earlier one would raise a question
    // the case does not count.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    Write(ground, "old ground");
    if (c.upperExists) Write(upper, "old first");
    answers = c.answers;
    questions = 0;
    written.clear();
    informed.clear();
    const BracingCADOutcome out = Run(BracingCadLayout::FloorLayout, true);
    EXPECT_EQ(questions, c.questions) << c.message.toStdString();
    EXPECT_EQ(written, c.written) << c.message.toStdString();
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(informed, QStringList{c.message});
    // The contents show which way it went: the writer's text after a yes, the old bytes after
    // Ignore or Cancel.
    EXPECT_EQ(Read(ground), c.written.contains("Ground") ? QByteArray("drawing of Ground") : QByteArray("old ground"));
    // Written through a private temporary file, the drawing is readable
    // by others as the file it replaced was.
    if (c.written.contains("First"))
      EXPECT_TRUE(QFile::permissions(upper) & QFileDevice::ReadOther) << c.message.toStdString();
  }
  // The question names the file.
  Write(ground, "old ground");
  QString asked;
  BracingCADPrompts prompts = Prompts();
  // Replaces just the question, to catch its text; the other prompts keep recording in the
  // fixture.
  prompts.ask = [&](const QString& q) {
    asked = q;
    return BracingCADAnswer::Cancel;
  };
  RunBracingCADBatch(Request(BracingCadLayout::FloorLayout, false), BracingCADItemsOf(f.model, BracingCadLayout::FloorLayout),
                     prompts, Writer());
  EXPECT_EQ(asked, "The file \"" + ground + "\" already exists. Do you wish to overwrite this file?");
  // informed still holds the message of the last case, so the newest entry is read.
  EXPECT_EQ(informed.last(), QStringLiteral("Current floor has Not been saved."));
}

TEST_F(BracingCADBatch, NoOffersTheSaveDialogUntilANewNameIsChosen) {
  const QString ground = InFolder(QStringLiteral("J1001_BRACING_Ground.dxf"));
  const QString other = InFolder(QStringLiteral("other.dxf"));
  Write(ground, "old ground");
  // One No for each time the question is put: the first dialog is cancelled, the question comes
  // back, and the second dialog gives a name.
  answers = {BracingCADAnswer::No, BracingCADAnswer::No};
  QStringList proposed;
  BracingCADPrompts prompts = Prompts();
  int dialogs = 0;
  // Takes the place of the save dialog and checks what it is offered: the file types, the
  // extension of the requested format, the job folder and the proposed path.
  prompts.saveAs = [&](const QString& filter, const QString& extension, const QString& dir, const QString& path) {
    EXPECT_TRUE(filter.startsWith(QStringLiteral("AutoCAD® DXF (*.dxf)|*.dxf|AutoCAD® DWG (*.dwg)|*.dwg|")));
    EXPECT_EQ(extension, QStringLiteral("dxf"));
    EXPECT_EQ(dir, folder);
    proposed << path;
    // Cancelled first: the question comes back; then a new name.
    return ++dialogs == 1 ? QString() : other;
  };
  const BracingCADOutcome out = RunBracingCADBatch(Request(BracingCadLayout::FloorLayout, false),
                                                   BracingCADItemsOf(f.model, BracingCadLayout::FloorLayout), prompts,
                                                   Writer());
  // The name chosen in the dialog does not exist yet, so it raises no third question.
  EXPECT_EQ(questions, 2);
  // The cancelled dialog changed nothing: the second one proposes the same path again.
  EXPECT_EQ(proposed, (QStringList{ground, ground}));
  EXPECT_EQ(out.saved, QStringList{other});
  // The file the user said No to keeps its old contents.
  EXPECT_EQ(Read(ground), QByteArray("old ground"));
  // The message says where the drawing went.
  EXPECT_EQ(out.message, QStringLiteral("Current floor has been saved.\r") + other);
}

TEST_F(BracingCADBatch, NamesThatLeaveTheJobFolderWriteNothingAndAreReported) {
  // Outside the job folder, where "../x" would land.
  const QString outside = root.filePath(QStringLiteral("x_Wall_Panel_Details.dxf"));
  // A file that must survive: a name escaping the job folder would show as a change here or as
  // another file beside it.
  Write(outside, "keep me");
  for (const char* name : {"../x", "a\\b", "a/b"}) {
    // Cleared once for each name, not for each layout, so the checks below look at the last error.
    errors.clear();
    written.clear();
    f.floor->setName(QString::fromUtf8(name));
    f.floor->setCADFileName(QStringLiteral("GF"));
    for (BracingCadLayout layout : {BracingCadLayout::WallPanelDetails, BracingCadLayout::FloorLayout}) {
      // The bad name is put where the layout takes its file name from: the CAD file name for the
      // floor layout, the floor's name for the panel details, which get a harmless "GF" here.
      f.floor->setCADFileName(layout == BracingCadLayout::FloorLayout ? QString::fromUtf8(name) : QStringLiteral("GF"));
      // Ground's bad name does not end the batch, so First's floor layout is still written the
      // first time round. For the later names that file exists, no answer is queued and the
      // question gets Cancel, which leaves it as it is.
      const BracingCADOutcome out = Run(layout, true);
      EXPECT_TRUE(out.saved.filter(QStringLiteral("Ground")).isEmpty()) << name;
      ASSERT_FALSE(errors.isEmpty()) << name;
      EXPECT_TRUE(errors.last().contains(QStringLiteral("File name for floor ") + QString::fromUtf8(name))) << name;
      EXPECT_FALSE(written.contains(QString::fromUtf8(name))) << name;
      // The skip is not reported as all saved.
      EXPECT_FALSE(out.message.startsWith(QStringLiteral("All marked floors have been saved."))) << name;
    }
  }
  EXPECT_EQ(Read(outside), QByteArray("keep me"));
  // QDir::Files leaves out the job folder itself, so the file written above is the one entry
  // expected.
  EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("x_Wall_Panel_Details.dxf")});
  // Only the first floor's layout was written, inside the folder.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("J1001_BRACING_First.dxf")});
}

TEST_F(BracingCADBatch, AFailedWriteKeepsTheOldFileAndNamesTheReason) {
  const QString ground = InFolder(QStringLiteral("J1001_BRACING_Ground.dxf"));
  Write(ground, "old ground");
  answers = {BracingCADAnswer::Yes};
  // Fails halfway: some bytes are written before the throw. They go to the path the batch passed
  // in, so the existing drawing is replaced only once a writer has finished.
  const BracingCADWriter failing = [](const BracingCADItem&, const QString& path, const QString&) {
    Write(path, "half a draw");
    throw std::runtime_error("disk full");
  };
  const BracingCADOutcome out = RunBracingCADBatch(Request(BracingCadLayout::FloorLayout, false),
                                                   BracingCADItemsOf(f.model, BracingCadLayout::FloorLayout),
                                                   Prompts(), failing);
  // Yes was answered, yet the old drawing stays, because the new one never became complete.
  EXPECT_EQ(Read(ground), QByteArray("old ground"));
  ASSERT_EQ(errors.size(), 1);
  // The message joins the file asked for and the text of the exception, on two lines.
  EXPECT_EQ(errors[0], "Cannot write file \"" + ground + "\"\ndisk full");
  EXPECT_EQ(out.message, QStringLiteral("Current floor has Not been saved."));
  // No temporary file is left behind.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(ground).fileName()});
}

// The drawing is written through a temporary file beside its own: a failure
// names the file the user asked for and never the temporary one.
TEST_F(BracingCADBatch, AFailedWriteNamesOnlyTheFileAskedFor) {
  // The file does not exist in this test, so no question comes up and no answers are needed.
  const QString ground = InFolder(QStringLiteral("J1001_BRACING_Ground.dxf"));
  const struct {
    const char* what;
    BracingCADWriter write;
    QString error;
  } cases[] = {
      {"the CAD writer refuses a number",
       [](const BracingCADItem&, const QString& path, const QString& title) {
         VeskCADDataClass cad(nullptr);
         TVeskCanvas pen;
         // The coordinate 1e300 is finite but more than the CAD writer accepts, so SaveToFile
         // throws; the message shows it as 1e+300.
         cad.AddLine(pen, QPointF(0, 0), QPointF(5, 5))->Points[0].setX(1e300);
         cad.setFileName(path);
         cad.setTitle(title);
         cad.SaveToFile();
       },
       "Cannot save file \"" + ground + "\": the drawing holds a number CAD files cannot hold (1e+300)."},
      {"a reason naming the temporary file by its name",
       [](const BracingCADItem&, const QString& path, const QString&) {
         // The writer knows only the temporary path, so its reason carries that name. The expected
         // text has the final file name in the same place, so the batch must exchange the one for
         // the other.
         throw std::runtime_error(("'" + QFileInfo(path).fileName() + "' is read-only").toStdString());
       },
       "Cannot write file \"" + ground + "\"\n'J1001_BRACING_Ground.dxf' is read-only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    errors.clear();
    const BracingCADOutcome out = RunBracingCADBatch(Request(BracingCadLayout::FloorLayout, false),
                                                     BracingCADItemsOf(f.model, BracingCadLayout::FloorLayout),
                                                     Prompts(), c.write);
    EXPECT_TRUE(out.saved.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], c.error);
    // Hidden files are listed too, so a leftover temporary file would be found even under a name
    // starting with a dot.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no temporary file is left";
  }
}

TEST_F(BracingCADBatch, AFormatTheWriterLacksWritesNothing) {
  for (CADExportTypeSet format : {cet_DWG}) {
    informed.clear();
    const BracingCADOutcome out = Run(BracingCadLayout::FloorLayout, true, format);
    ASSERT_EQ(informed.size(), 1);
    // Only the end of the message is compared, as its beginning may depend on the format.
    EXPECT_TRUE(informed[0].endsWith(QStringLiteral("format not available")));
    EXPECT_TRUE(out.saved.isEmpty());
  }
  // The writer was not called even once, so the format is checked before drawing starts and not
  // after a failed write.
  EXPECT_TRUE(written.isEmpty());
  EXPECT_TRUE(QDir(folder).isEmpty());
}

// The drawing goes through a temporary file beside its own: an SVG or PDF
// file still carries its own name as its title; HP-GL/2, CGM and SWF read
// back with the layout's lines and texts.
TEST_F(BracingCADBatch, TheCurrentPlaneLayoutInEveryFormatReadsBackWithItsLinesAndTexts) {
  WidgetTestApp();  // the layout's texts need the application's fonts
  VeskSystemDataClass settings(nullptr);
  // The image the canvas draws on. It is declared before the canvas and so destroyed after it.
  QImage image(800, 600, QImage::Format_ARGB32);
  image.fill(Qt::white);
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  // Holds plain pointers to the settings and the canvas above, so these must live until the last
  // format is written. One canvas serves both for drawing and for measuring texts.
  TReportRun run;
  run.settings = &settings;
  run.canvas = &canvas;
  run.measureCanvas = &canvas;
  // The floor plane at ground level, where the fixture's walls stand.
  VeskDrawingPlaneClass* plane = f.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  plane->setName(QStringLiteral("Ground plan"));
  // The request below is for the current plane alone, so this choice decides what is drawn.
  f.model.setCurrentDrawingPlane(plane);
  // Makes sure there is something to draw, so that a failure further down is about a format and
  // not about an empty plane.
  ASSERT_TRUE(f.model.HasItemOnPlane(plane));
  // The report's view of the model, plane and all.
  BracingModelView view = BracingReportModelView(f.model, settings);
  // Menu tag 86 is the current plane's layout as SVG, as the next lines assert. Layout and scope
  // are taken from it for the whole loop, while the format is replaced in each round.
  const BracingCadEntry entry = DecodeBracingCadTag(86);
  ASSERT_EQ(entry.layout, BracingCadLayout::PlaneLayout);
  ASSERT_FALSE(entry.all);
  ASSERT_EQ(entry.format, cet_SVG);
  // Job, module and plane name: the file name without its extension, and also the title expected
  // inside the SVG and PDF files.
  const QString title = QStringLiteral("J1001_BRACING_Ground plan");
  for (const CADExportTypeSet format : {cet_SVG, cet_PDF, cet_HPGL, cet_CGM, cet_SWF}) {
    SCOPED_TRACE(GetExportFileExtension(format).toStdString());
    const BracingCADOutcome out = RunBracingCADBatch(
        Request(entry.layout, entry.all, format), BracingCADItemsOf(f.model, entry.layout), Prompts(),
        [&](const BracingCADItem& item, const QString& path, const QString& name) {
          WriteBracingCADDrawing(run, view, entry.layout, item.index, format, path, name);
        });
    // The errors are printed with a failure, as they hold the reason a format was not saved.
    ASSERT_EQ(out.saved.size(), 1) << errors.join(u'\n').toStdString();
    // A blank CAD file name is the plane's name.
    EXPECT_EQ(out.saved[0], InFolder(title + GetExportFileExtension(format)));
    const QByteArray bytes = Read(out.saved[0]);
    if (format == cet_SVG) {
      EXPECT_TRUE(QSvgRenderer(out.saved[0]).isValid());
      EXPECT_TRUE(bytes.contains("<title>" + title.toUtf8() + "</title>")) << bytes.left(400).toStdString();
    } else if (format == cet_PDF) {
      EXPECT_TRUE(bytes.startsWith("%PDF"));
      // The information dictionary's title: UTF-16 big-endian after its mark.
      QByteArray text("/Title (\xfe\xff");
      // High byte first: "J" is U+004A and gives the bytes 00 and 4A. The title has no brackets or
      // backslashes, which a PDF string would have to escape.
      for (const QChar c : title) text += char(c.unicode() >> 8), text += char(c.unicode() & 0xff);
      EXPECT_TRUE(bytes.contains(text + ")"));
    } else if (format == cet_SWF) {
      // The layout's walls as lines and its labels as texts.
      const vector_readback::Drawn d = vector_readback::ReadSwf(bytes);
      ASSERT_TRUE(d.ok);
      // Lower bounds, not exact counts: enough to show that lines and texts got through, without
      // tying the test to the details of the layout.
      EXPECT_GE(d.lines.size(), 2u);
      EXPECT_FALSE(d.texts.empty());
    } else {
      // Read back as a drawing: the layout's lines and its texts.
      auto image = LoadCADImageFile(out.saved[0]);
      // The result is checked before use, as a file that is not recognised or not readable must
      // fail here and not at the null pointer.
      ASSERT_TRUE(image && image->LoadFromFile(out.saved[0]));
      int lines = 0, texts = 0;
      for (const auto& e : image->drawing().layouts.front()->Entities) {
        // A comparison adds 1 when it holds and 0 otherwise. Blank texts are not counted below, so
        // a format that loses the characters fails the test.
        lines += e->Kind == cek_Polyline;
        texts += e->Kind == cek_Text && !e->Text.trimmed().isEmpty();
      }
      EXPECT_GE(lines, 2);
      EXPECT_GT(texts, 0);
    }
  }
}

}  // namespace
