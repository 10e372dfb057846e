// Every dialog of the beam/column window, opened on a mark of the example
// job, fits a 1280 x 1024 screen with its title bar and buttons: where a
// Part lays a dialog out wider, its pages scroll. At the size it opens at,
// what a dialog shows is not cut: panels, tabs, columns and headings.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <memory>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "VeskCompCopyCurrentMember.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompMemberActionKeyViewer.h"
#include "VeskCompMemberGridEditor.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompBearingGridRules.h"
#include "VeskCompMemberRigidDataEditor.h"
#include "VeskCompMemberRigidSingleDataEditor.h"
#include "VeskCompSpanRestraintEditor.h"
#include "VeskDrawingToolbars.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompMemberSupportEditor.h"
#include "VeskCompPasteMemberPropertiesEditor.h"
#include "VeskCompPasteMemberSpanPropertiesEditor.h"
#include "VeskCompPasteMemberSupportPropertiesEditor.h"
#include "VeskCompResultsDiagramsViewer.h"
#include "VeskCompResultsViewer.h"
#include "VeskCompSetUserColors.h"
#include "VeskCompSetUserFonts.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskCompSystemDataEditor.h"
#include "VeskDeletedMarksEditor.h"
#include "VeskJobDetailsEditor.h"
#include "VeskSystemPrintDataEditor.h"
#include "FormVeskCompCopeEditor.h"
#include "FormVeskCompHaunchEditor.h"
#include "VeskCompCrossingDataEditor.h"
#include "VeskCompCurvedBeamDataEditor.h"
#include "VeskCompMaterialDataTreatmentEditor.h"
#include "VeskCompMemberNotchEditor.h"
#include "VeskCompMemberSpanConcreteDataEditor.h"
#include "VeskCompSteelUserDefinedFactorsEditor.h"
#include "VeskCompTimberReinforcementDataEditor.h"
#include "VeskTimberLaminationEditor.h"
#include "VeskCompMemberHoleEditor.h"
#include "FormVeskCompAutoSelectEditor.h"
#include "FormVeskCompAutoMultiSelectEditor.h"
#include "FormVeskCompReinforcementEditor.h"
#include "VeskCompDeflectionProfilesEditor.h"
#include "VeskCompLoadCalculator.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMultipleLoadEditor.h"
#include "VeskCompNaturalFrequencyFactorsEditor.h"
#include "VeskCompReactionEditor.h"
#include "VeskCompWindDataEditor.h"
#include "VeskCompMemberUDLoadSelect.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompSupportEditRules.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCellGrid.h"
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace comp_window_test;

// What a 1280 x 1024 screen leaves a dialog inside its frame: the title
// bar and borders of a window manager, and a panel along one edge.
constexpr int kRoomWidth = 1280 - 16;
constexpr int kRoomHeight = 1024 - 40 - 32;

struct DialogRow {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

class CompDialogSizesTest : public CompWindowFixture {
 protected:
  // Each dialog made, at the size it opens at (never below what its layout
  // needs), inside the room.
  template <std::size_t N>
  static void ExpectEachFits(const DialogRow (&dialogs)[N]) {
    for (const DialogRow& d : dialogs) {
      SCOPED_TRACE(d.name);
      std::unique_ptr<QWidget> dialog = d.make();
      ASSERT_TRUE(dialog);
      const QSize opens = dialog->size().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
      EXPECT_LE(opens.width(), kRoomWidth) << opens.width() << " x " << opens.height();
      EXPECT_LE(opens.height(), kRoomHeight) << opens.width() << " x " << opens.height();
    }
  }
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    model->setCurrentMember(Mark(QStringLiteral("B2")));
    model->CalculateMember(nullptr, Mark(QStringLiteral("B2")), true, false, Settings(), nullptr);
  }
  template <class D>
  std::function<std::unique_ptr<QWidget>()> Plain() {
    return [this] {
      auto d = std::make_unique<D>();
      d->InitialiseData(road->job(), road->model(), Settings());
      return std::unique_ptr<QWidget>(std::move(d));
    };
  }
  template <class D>
  std::function<std::unique_ptr<QWidget>()> OnMark() {
    return [this] {
      auto d = std::make_unique<D>();
      d->setVeskCompMember(Mark(QStringLiteral("B2")));
      d->InitialiseData(road->job(), road->model(), Settings());
      return std::unique_ptr<QWidget>(std::move(d));
    };
  }
};

TEST_F(CompDialogSizesTest, EveryDialogFitsA1280By1024Screen) {
  const DialogRow dialogs[] = {
      {"member restraint editor", Plain<TFormVeskCompMemberRestraintEditor>()},
      {"member span material editor", Plain<TFormVeskCompMemberSpanMaterialEditor>()},
      {"member span geometry editor", Plain<TFormVeskCompMemberSpanGeometryEditor>()},
      {"member load editor", Plain<TFormVeskCompMemberLoadEditor>()},
      {"member supports editor", Plain<TFormVeskCompMemberSupportEditor>()},
      {"load combination editor", Plain<TFormVeskCompLoadCombinationEditor>()},
      {"load combination factors editor", Plain<TFormVeskCompLoadCombinationFactorsEditor>()},
      {"member grid editor", Plain<TFormVeskCompMemberGridEditor>()},
      {"new mark", Plain<TFormVeskCompCreateNewMember>()},
      {"copy mark", Plain<TFormVeskCompCopyCurrentMember>()},
      {"deleted marks", Plain<TFormVeskDeletedMarksEditor>()},
      {"paste member properties", Plain<TFormVeskCompPasteMemberPropertiesEditor>()},
      {"paste span properties", Plain<TFormVeskCompPasteMemberSpanPropertiesEditor>()},
      {"paste support properties", Plain<TFormVeskCompPasteMemberSupportPropertiesEditor>()},
      {"settings editor", Plain<TFormVeskCompSystemDataEditor>()},
      {"print options", Plain<TFormVeskSystemPrintDataEditor>()},
      {"colours", Plain<TFormVeskCompSetUserColors>()},
      {"fonts", Plain<TFormVeskCompSetUserFonts>()},
      {"action key", Plain<TFormVeskCompMemberActionKeyViewer>()},
      {"stress diagrams", OnMark<TFormVeskCompStressDiagramsViewer>()},
      {"results diagrams", OnMark<TFormVeskCompResultsDiagramsViewer>()},
      {"detailed results", OnMark<TFormVeskCompResultsViewer>()},
  };
  ExpectEachFits(dialogs);
}

// The dialogs of the member loads, combinations and factors and of the span
// material frame's buttons, each on the example's B2.
TEST_F(CompDialogSizesTest, EveryLoadAndSpanMaterialDialogFitsA1280By1024Screen) {
  const DialogRow dialogs[] = {
      {"cope and taper editor", Plain<TFormVeskCompCopeEditor>()},
      {"haunch editor", Plain<TFormVeskCompHaunchEditor>()},
      {"crossing data editor", Plain<TFormVeskCompCrossingDataEditor>()},
      {"curved beam editor", Plain<TFormVeskCompCurvedBeamDataEditor>()},
      {"treatments editor", Plain<TFormVeskCompMaterialDataTreatmentEditor>()},
      {"notch editor", Plain<TFormVeskCompMemberNotchEditor>()},
      {"span concrete data editor", Plain<TFormVeskCompMemberSpanConcreteDataEditor>()},
      {"steel design factors editor", Plain<TFormVeskCompSteelUserDefinedFactorsEditor>()},
      {"timber reinforcement editor", Plain<TFormVeskCompTimberReinforcementDataEditor>()},
      {"lamination editor", Plain<TFormVeskTimberLaminationEditor>()},
      {"holes editor", Plain<TFormVeskCompMemberHoleEditor>()},
      {"automatic selection", Plain<TFormVeskCompAutoSelectEditor>()},
      {"automatic multiple selection", Plain<TFormVeskCompAutoMultiSelectEditor>()},
      {"concrete reinforcement editor", Plain<TFormVeskCompReinforcementEditor>()},
      {"deflection profiles", Plain<TFormVeskCompDeflectionProfilesEditor>()},
      {"load calculator", Plain<TFormVeskCompLoadCalculator>()},
      {"combination templates", Plain<TFormVeskCompLoadCombinationFactorsTemplateEditor>()},
      {"multiple loads", Plain<TFormVeskCompMultipleLoadEditor>()},
      {"natural frequency", Plain<TFormVeskCompNaturalFrequencyFactorsEditor>()},
      {"reactions", Plain<TFormVeskCompReactionEditor>()},
      {"wind data", Plain<TFormVeskCompWindDataEditor>()},
      {"UD load lists", Plain<TFormVeskCompMemberUDLoadSelect>()},
      {"load headings library", Plain<TFormVeskCompLoadHeadingsEditor>()},
  };
  ExpectEachFits(dialogs);
}

}  // namespace

// ---- what each dialog shows at the size it opens at is not cut

namespace {

// A screenshot in ZURI_SCREENSHOT_DIR when set, to look at.
void Shoot(QWidget& w, const QString& name) {
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
    w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

// Shown at the size it opens at, its events run.
void ShowAsOpened(QWidget& d) {
  d.resize(d.size().expandedTo(d.minimumSizeHint()));
  d.show();
  QCoreApplication::processEvents();
}

// No part of the widget clipped by its parents or scrolled out of view.
bool WhollyShown(const QWidget& w) {
  return w.isVisible() && w.visibleRegion().boundingRect() == w.rect();
}

QGroupBox* GroupTitled(QWidget& parent, const QString& title) {
  for (QGroupBox* g : parent.findChildren<QGroupBox*>())
    if (g->title() == title && g->isVisibleTo(&parent)) return g;
  return nullptr;
}

// A header section wide enough for its text and the header's margins.
int HeadingNeeds(const QTableWidget& grid, int column) {
  const QHeaderView& header = *grid.horizontalHeader();
  const QTableWidgetItem* item = grid.horizontalHeaderItem(column);
  const int margin = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  return item ? header.fontMetrics().horizontalAdvance(item->text().trimmed()) + margin : 0;
}

// The column lies within the grid's viewport, not past its right edge.
bool ColumnInView(const QTableWidget& grid, int column) {
  return grid.columnViewportPosition(column) >= 0 &&
         grid.columnViewportPosition(column) + grid.columnWidth(column) <= grid.viewport()->width();
}

}  // namespace

// Each page: its restraint panels (top and bottom for bending, the one of
// a column) and the member's settings, without scrolling.
TEST_F(CompDialogSizesTest, RestraintEditorShowsEveryPanelOfEachPage) {
  auto d = std::make_unique<TFormVeskCompMemberRestraintEditor>();
  d->InitialiseData(road->job(), road->model(), Settings());
  ShowAsOpened(*d);
  const std::pair<const char*, int> panels[] = {{"Bending X", 2}, {"Bending Y", 2}, {"Column X", 1}, {"Column Y", 1}};
  for (int tab = 0; tab < d->pcMain->count(); ++tab) {
    SCOPED_TRACE(d->pcMain->tabText(tab).toStdString());
    EXPECT_EQ(d->pcMain->tabText(tab), panels[tab].first);
    d->pcMain->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    Shoot(*d, QStringLiteral("restraint_editor_%1").arg(tab));
    QWidget& page = *d->pcMain->currentWidget();
    const QList<TFrameVeskCompSpanRestraintEditor*> frames = page.findChildren<TFrameVeskCompSpanRestraintEditor*>();
    ASSERT_EQ(frames.size(), panels[tab].second);
    for (TFrameVeskCompSpanRestraintEditor* f : frames)
      EXPECT_TRUE(WhollyShown(*f->gbMain)) << f->gbMain->title().toStdString() << " shows "
                                           << f->gbMain->visibleRegion().boundingRect().width() << " of "
                                           << f->gbMain->width() << " px";
    QWidget* settings = page.findChild<QWidget*>(QStringLiteral("pnSettings"));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(WhollyShown(*settings));
  }
  if (GroupTitled(*d->pcMain->widget(0), QStringLiteral(" Bottom restraint ")) == nullptr)
    ADD_FAILURE() << "no \" Bottom restraint \" panel on the first page";
  // The picture's heading ("About the X-X Axis") on its first line, below
  // it the section box and the tool bar laid over the picture.
  QImage picture(d->pbMain->size(), QImage::Format_RGB32);
  d->pbMain->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const QColor background = picture.pixelColor(picture.width() - 1, picture.height() - 1);
  int inkBottom = -1;
  for (int y = 0; y < std::min(2 * d->pbMain->fontMetrics().height(), picture.height()); ++y)
    for (int x = 0; x < picture.width() / 2; ++x)
      if (picture.pixelColor(x, y) != background) inkBottom = y;
  ASSERT_GE(inkBottom, 0) << "no heading drawn";
  EXPECT_GT(d->pbCrossSection->y(), inkBottom);
  EXPECT_GT(d->FramePaintBoxToolBar->y(), inkBottom);
}

TEST_F(CompDialogSizesTest, ReinforcementEditorShowsEveryBarTab) {
  auto d = std::make_unique<TFormVeskCompReinforcementEditor>();
  d->InitialiseData(road->job(), road->model(), Settings());
  ShowAsOpened(*d);
  Shoot(*d, QStringLiteral("reinforcement_editor"));
  QTabBar* tabs = d->pcBars->tabBar();
  ASSERT_EQ(tabs->count(), 5);
  EXPECT_EQ(tabs->tabText(4), " User bars ");
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
  for (QToolButton* arrow : tabs->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
}

TEST_F(CompDialogSizesTest, TreatmentsGridShowsItsApplyColumn) {
  auto d = std::make_unique<TFormVeskCompMaterialDataTreatmentEditor>();
  d->InitialiseData(road->job(), road->model(), Settings());
  ShowAsOpened(*d);
  Shoot(*d, QStringLiteral("treatments_editor"));
  QTableWidget& grid = *d->StringGrid;
  for (int column : {1, 2}) {
    EXPECT_TRUE(ColumnInView(grid, column)) << column;
    EXPECT_GE(grid.columnWidth(column), HeadingNeeds(grid, column)) << column;
  }
}

namespace {

// The headings and cell texts of a grid cut by their columns, and columns
// past the grid's right edge.
QStringList CutTexts(const QTableWidget& grid) {
  QStringList cut;
  const QHeaderView& header = *grid.horizontalHeader();
  const int cellMargin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  for (int c = 0; c < grid.columnCount(); ++c) {
    if (grid.isColumnHidden(c)) continue;
    if (!ColumnInView(grid, c)) cut << QStringLiteral("column %1 out of view").arg(c);
    if (const QTableWidgetItem* h = grid.horizontalHeaderItem(c))
      for (const QString& line : h->text().split(QRegularExpression(QStringLiteral("[\\r\\n]"))))
        if (header.fontMetrics().horizontalAdvance(line.trimmed()) +
                2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) >
            grid.columnWidth(c))
          cut << QStringLiteral("heading ") + line.trimmed();
    for (int r = 0; r < grid.rowCount(); ++r) {
      const QString text = grid.model()->index(r, c).data(Qt::DisplayRole).toString();
      if (!text.isEmpty() && grid.fontMetrics().horizontalAdvance(text) + cellMargin > grid.columnWidth(c))
        cut << QStringLiteral("cell ") + text;
    }
  }
  return cut;
}

}  // namespace

// B2's supports on the bearing grid: each point's "Support" or "User
// defined", each heading ("Thickness" of the stiffener) whole.
TEST_F(CompDialogSizesTest, BearingGridShowsItsTypesAndHeadingsWhole) {
  VeskCompMemberClass* b2 = Mark(QStringLiteral("B2"));
  ASSERT_TRUE(b2);
  // A point the user adds at 3000 is "User defined".
  VeskCompBearingGridRules rules(b2, true, false);
  QString message;
  ASSERT_TRUE(rules.SetDistance(rules.Add(Settings()), QStringLiteral("3000"), message)) << message.toStdString();
  auto d = std::make_unique<TFormVeskCompMemberRigidDataEditor>();
  d->InitialiseData(road->job(), road->model(), Settings());
  ShowAsOpened(*d);
  Shoot(*d, QStringLiteral("bearing_editor"));
  int grids = 0;
  for (TFrameVeskCompMemberRigidSingleDataEditor* f : d->findChildren<TFrameVeskCompMemberRigidSingleDataEditor*>()) {
    if (!f->isVisible()) continue;
    ++grids;
    const QStringList cut = CutTexts(*f->StringGrid);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
    const QString types = f->StringGrid->CellText(0, 2) + QLatin1Char('/') +
                          f->StringGrid->CellText(f->StringGrid->rowCount() - 1, 2);
    EXPECT_TRUE(types.contains(QStringLiteral("User defined"))) << types.toStdString();
  }
  EXPECT_GE(grids, 1);
}

// ---- the new user's road at 1280 x 1024: each dialog reads whole as it
// opens, with what the step shows in it

namespace {

// The widget's ink: pixels unlike its bottom right corner.
int InkOf(QWidget& w) {
  const QImage image = w.grab().toImage();
  if (image.isNull()) return 0;
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) ++ink;
  return ink;
}

// A label's text laid out in its width takes no more height than it has.
bool TextWhole(const QLabel& label) {
  const QRect needs = label.fontMetrics().boundingRect(QRect(0, 0, label.contentsRect().width(), 10000),
                                                       int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0),
                                                       label.text());
  return needs.width() <= label.contentsRect().width() && needs.height() <= label.contentsRect().height();
}

// Opened inside the room, shown, and its events run.
template <class D>
void ExpectOpensInTheRoom(D& d) {
  ShowAsOpened(d);
  EXPECT_LE(d.width(), kRoomWidth) << d.width() << " x " << d.height();
  EXPECT_LE(d.height(), kRoomHeight) << d.width() << " x " << d.height();
}

}  // namespace

// A new notch on the timber lintel B1: the picture shows the member piece
// (it was empty), wholly in view.
TEST_F(CompDialogSizesTest, NotchEditorShowsTheNewNotchsPictureWhole) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1);
  model->setCurrentMember(b1);
  b1->setApplyMaterialToAllSpans(true);
  auto d = std::make_unique<TFormVeskCompMemberNotchEditor>();
  d->InitialiseData(road->job(), road->model(), Settings());
  ExpectOpensInTheRoom(*d);
  d->btnAdd->click();
  QCoreApplication::processEvents();
  Shoot(*d, QStringLiteral("notch_editor_new_notch"));
  EXPECT_TRUE(WhollyShown(*d->pbMain));
  EXPECT_GT(InkOf(*d->pbMain), 200) << "the picture is empty";
}

// A 192-character mark name pasted into the new mark form: the notice of
// the cut reads whole under the name, inside the form.
TEST_F(CompDialogSizesTest, NewMarkFormShowsTheLongNameNoticeWhole) {
  auto d = std::make_unique<TFormVeskCompCreateNewMember>();
  d->InitialiseData(road->job(), road->model(), Settings());
  ExpectOpensInTheRoom(*d);
  QString pasted;
  for (int i = 0; i < 24; ++i) pasted += QStringLiteral("lintel%1").arg(i % 10, 2, 10, QLatin1Char('0'));
  QApplication::clipboard()->setText(pasted);
  d->ebMemberName->setFocus();
  QTest::keyClick(d->ebMemberName, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  Shoot(*d, QStringLiteral("new_mark_long_name"));
  ASSERT_EQ(d->ebMemberName->text().size(), 25);
  ASSERT_TRUE(d->lblMarkNameNotice->isVisible());
  EXPECT_TRUE(d->lblMarkNameNotice->text().contains(QStringLiteral("the 192 entered were cut to the first 25")));
  EXPECT_TRUE(WhollyShown(*d->lblMarkNameNotice));
  EXPECT_TRUE(TextWhole(*d->lblMarkNameNotice)) << d->lblMarkNameNotice->width() << " x "
                                                << d->lblMarkNameNotice->height();
  EXPECT_LE(d->width(), kRoomWidth);
}

// B2's far support typed as "1e3" and "2,5": the shared number reader
// takes the first (1000 mm) and refuses the second with the field's
// message; the grid reads whole throughout.
TEST_F(CompDialogSizesTest, SupportsEditorReadsTypedDistancesAndStaysWhole) {
  auto d = std::make_unique<TFormVeskCompMemberSupportEditor>();
  d->InitialiseData(road->job(), road->model(), Settings());
  ExpectOpensInTheRoom(*d);
  TVeskCellGrid* grid = d->FrameX->StringGrid;
  const auto type = [&](const QString& text) {
    grid->SelectCell(1, sc_Distance);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(1, sc_Distance)));
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  VeskHeadlessMessages().clear();
  type(QStringLiteral("1e3"));
  EXPECT_EQ(grid->CellText(1, sc_Distance), "1000");
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
  type(QStringLiteral("2,5"));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList({"The value for Distance must be between 0 and 200000."}));
  EXPECT_EQ(grid->CellText(1, sc_Distance), "1000");
  if (QWidget* editor = grid->indexWidget(grid->model()->index(1, sc_Distance))) QTest::keyClick(editor, Qt::Key_Escape);
  Shoot(*d, QStringLiteral("supports_editor_distance"));
  const QStringList cut = CutTexts(*grid);
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
  d->btnCancel->click();
}

// The module window at the room's size: the member picture's heading
// stands clear of its section box and tool bar, in view.
TEST_F(CompDialogSizesTest, MemberPictureHeadingStandsClearOfItsToolBar) {
  // The headings B2's combinations are named after, as a job's library has them.
  for (const char* name : {"DL", "BC2"})
    Mark(QStringLiteral("B2"))->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors()->setName(
        QLatin1String(name));
  TFormVeskCompMain& w = Window();
  w.resize(kRoomWidth, kRoomHeight);
  w.show();
  QCoreApplication::processEvents();
  auto* editor = dynamic_cast<TFrameVeskCompComplexInputEditor*>(w.compEditor());
  ASSERT_TRUE(editor);
  TFrameVeskCompMemberDrawingEditor* frame = editor->drawingFrame;
  ASSERT_TRUE(frame && frame->isVisible());
  Shoot(w, QStringLiteral("window_member_picture"));
  const QImage picture = frame->pbMember->grab().toImage();
  const QColor background = picture.pixelColor(picture.width() - 1, picture.height() - 1);
  QRect heading;
  for (int y = 0; y < std::min(2 * frame->pbMember->fontMetrics().height(), picture.height()); ++y)
    for (int x = 0; x < picture.width() / 2; ++x)
      if (picture.pixelColor(x, y) != background) heading |= QRect(x, y, 1, 1);
  ASSERT_FALSE(heading.isEmpty()) << "no heading drawn";
  heading.translate(frame->pbMember->pos());
  for (QWidget* cover : {static_cast<QWidget*>(frame->pbCrossSection), static_cast<QWidget*>(frame->FramePaintBoxToolBar)})
    if (cover->isVisible()) EXPECT_FALSE(cover->geometry().intersects(heading)) << cover->objectName().toStdString();
  EXPECT_TRUE(WhollyShown(*frame->FramePaintBoxToolBar));
  // The combinations' tabs under the picture, each in view.
  ASSERT_GT(frame->tsLoads->count(), 0);
  EXPECT_TRUE(WhollyShown(*frame->tsLoads)) << frame->tsLoads->visibleRegion().boundingRect().height() << " of "
                                            << frame->tsLoads->height() << " px";
  for (int i = 0; i < frame->tsLoads->count(); ++i) {
    EXPECT_FALSE(frame->tsLoads->tabText(i).isEmpty()) << i;
    EXPECT_TRUE(frame->tsLoads->rect().contains(frame->tsLoads->tabRect(i))) << frame->tsLoads->tabText(i).toStdString();
  }
}
