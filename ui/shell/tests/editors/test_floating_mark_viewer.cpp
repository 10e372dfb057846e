// The floating mark list as a user sees it: its header rows, its rows, its
// check boxes, a double click, and the widths it keeps.
#include <QTest>

#include "EditorTestSupport.h"
#include "EventWaits.h"
#include "VeskCompSystemData.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskWindowState.h"
#include "WidgetTestApp.h"

using namespace editor_test;

namespace {

// A beam whose size and length the list shows.
class SizedBeamMemberClass : public TestBeamMemberClass {
  VESK_CLASS(SizedBeamMemberClass)
 public:
  using TestBeamMemberClass::TestBeamMemberClass;
  // The caller picks the separator; the list's cell reads "240x45, F17", so it passes a comma and
  // a space.
  QString GetSizeString(const QString& separator) const override {
    return QStringLiteral("240x45") + separator + QStringLiteral("F17");
  }
  // The fraction is there to be dropped: the list shows 3600.
  double memberLength() const override { return 3600.4; }
};
inline VESK_CLASS_IMPL(SizedBeamMemberClass, TestBeamMemberClass)

class FloatingMarkViewer : public EditorFixture {
 protected:
  // The application has to exist before any widget is built, so it comes before everything else.
  void SetUp() override {
    WidgetTestApp();
    EditorFixture::SetUp();
    settings->setApplicationName(QStringLiteral("VESKcomp"));
    list = settings->compSystemData()->floatingMarkViewer();
    list->setShowDate(true);
    list->setShowEngineer(true);
    list->setListWidth(1120);
    list->setListHeight(260);
    // The marks give three kinds of row in this order: B1 with size and length, its geometry
    // alternative B1~G1, and R1, a plain test beam without the sized class's overrides.
    auto* b1 = Sized(QStringLiteral("B1"));
    b1->setDescription(QStringLiteral("Lintel over the garage door"));
    b1->setUserNameCreated(QStringLiteral("Ann"));
    auto* geometry = Sized(QStringLiteral("B1~G1"));
    geometry->setMemberType(mt_CompAltGeo);
    geometry->setSourceMember(b1);
    module->Add(QStringLiteral("R1"));
    module->setCurrentMember(b1);
  }
  // Adds a mark of the sized class, which the module's own Add does not make, and gives it the
  // input index and name by hand. The module owns the mark. Day number 46000 is shown by the list
  // as 09/12/2025.
  VeskMemberClass* Sized(const QString& mark) {
    auto* m = module->AddMember(std::make_unique<SizedBeamMemberClass>(module.get()));
    m->setInputIndex(module->GetNextInputIndex());
    m->memberData.MarkName.Assign(mark);
    m->memberData.DateCreated = m->memberData.DateEdited = 46000;
    return m;
  }
  // The viewer reads the job and settings as they are now, so a test changes those before it calls
  // this. The caller owns the window.
  std::unique_ptr<TFormVeskFloatingMarkViewer> Open() {
    auto viewer = std::make_unique<TFormVeskFloatingMarkViewer>();
    viewer->InitialiseData(nullptr, job.get(), settings.get());
    return viewer;
  }
  // Rows count from 0 and include the header rows. A missing item and an empty one both give an
  // empty string.
  QString Cell(TFormVeskFloatingMarkViewer& v, int row, int column) {
    const QTableWidgetItem* item = v.StringGrid->item(row, column);
    return item ? item->text() : QString();
  }
  // Borrowed from the settings, which outlive each viewer; a check box clicked in the window shows
  // up here.
  VeskFloatingMarkViewerClass* list = nullptr;
};

TEST_F(FloatingMarkViewer, TwoHeaderRowsWithMergedCellsOnlyWithEngineerAndDate) {
  auto viewer = Open();
  EXPECT_EQ(viewer->fixedRows(), 2);
  EXPECT_EQ(Cell(*viewer, 0, 5), QStringLiteral("Created"));
  // "Created" covers columns 5 and 6, the engineer and the date, whose own headings stand in the
  // second header row. The mark heading in column 0 has none below it and spans both rows.
  EXPECT_EQ(viewer->StringGrid->columnSpan(0, 5), 2);
  EXPECT_EQ(viewer->StringGrid->rowSpan(0, 0), 2);
  EXPECT_EQ(Cell(*viewer, 1, 8), QStringLiteral("Date"));
  EXPECT_EQ(Cell(*viewer, 0, 3), QStringLiteral("Reactions applied to"));
  EXPECT_EQ(Cell(*viewer, 2, 0), QStringLiteral("B1"));
  EXPECT_EQ(Cell(*viewer, 2, 1), QStringLiteral("240x45, F17"));
  EXPECT_EQ(Cell(*viewer, 2, 2), QStringLiteral("3600"));
  EXPECT_EQ(Cell(*viewer, 2, 6), QStringLiteral("09/12/2025"));
  EXPECT_EQ(Cell(*viewer, 3, 1), QString());  // a geometry alternative shows no size
  EXPECT_EQ(Cell(*viewer, 4, 2), QStringLiteral("n/a"));
  // Two header rows put B1, the current mark, on row 2.
  EXPECT_EQ(viewer->StringGrid->currentRow(), 2);
  viewer->show();
  EXPECT_TRUE(WaitExposed(viewer.get()));
  SaveReviewShot(viewer.get(), "floating_mark_list_two_rows");

  // Without the engineer no pair is left to group, so one header row goes and B1 moves up from row
  // 2 to row 1. Column 5 is hidden, not removed, so the date keeps column 6.
  viewer->chbShowEngineer->click();
  EXPECT_FALSE(list->showEngineer());
  EXPECT_EQ(viewer->fixedRows(), 1);
  EXPECT_EQ(Cell(*viewer, 0, 5), QStringLiteral("Created by"));
  EXPECT_EQ(viewer->StringGrid->columnSpan(0, 5), 1);
  EXPECT_TRUE(viewer->StringGrid->isColumnHidden(5));
  EXPECT_FALSE(viewer->StringGrid->isColumnHidden(6));
  EXPECT_EQ(Cell(*viewer, 1, 0), QStringLiteral("B1"));
  SaveReviewShot(viewer.get(), "floating_mark_list_one_row");
  viewer->close();
}

TEST_F(FloatingMarkViewer, ADoubleClickMakesTheMarkCurrentAndTheWidthsComeBack) {
  // Qt reports width 0 for a hidden column, so the reactions are shown along with the engineer and
  // date before widths are compared.
  list->setShowReactions(true);
  auto viewer = Open();
  int selects = 0;
  QObject::connect(viewer.get(), &TFormVeskFloatingMarkViewer::onSelectMember, [&] { ++selects; });
  // Row 4 is R1: two header rows, then B1 and B1~G1.
  emit viewer->StringGrid->cellDoubleClicked(4, 0);
  EXPECT_EQ(Current(), QStringLiteral("R1"));
  emit viewer->StringGrid->cellDoubleClicked(0, 0);  // a heading
  EXPECT_EQ(selects, 1);
  // Each column gets a width of its own, such as 75 for column 3, so widths restored to the wrong
  // column would not match.
  for (int c = 0; c < FloatingMarkColumns; ++c) viewer->StringGrid->setColumnWidth(c, 60 + 5 * c);
  viewer->show();
  viewer->close();
  // A second window on the same settings, opened after the first was closed, has to start with the
  // widths the first one had.
  auto again = Open();
  for (int c = 0; c < FloatingMarkColumns; ++c) EXPECT_EQ(again->StringGrid->columnWidth(c), 60 + 5 * c) << c;
}

TEST_F(FloatingMarkViewer, AModelWithoutMarksShowsOneEmptyRow) {
  auto empty = NewBeamModel(job.get());
  job->current = empty.get();
  list->setShowDate(false);
  settings->setApplicationName(QStringLiteral("SomethingElse"));  // the beam/column list serves
  auto viewer = Open();
  EXPECT_EQ(viewer->listSettings(), list);
  // With the date off there is one header row, and one blank row stands in for the marks.
  EXPECT_EQ(viewer->StringGrid->rowCount(), 2);
  EXPECT_EQ(Cell(*viewer, 1, 0), QString());
  viewer->show();
  EXPECT_TRUE(WaitExposed(viewer.get()));
  SaveReviewShot(viewer.get(), "floating_mark_list_empty");
  viewer->close();
  // The empty model dies with this test body while the job lives on into TearDown, so the job must
  // not keep pointing at it.
  job->current = module.get();
}

}  // namespace
