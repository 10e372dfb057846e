// The load headings editor on the beam/column library of headings, and the
// K1 selector it opens.
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

#include "UpdateMaterialDataTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompHeadingsSnapshot.h"
#include "VeskCompK1Selector.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

using namespace update_material_test;

// Each test works on a fresh library of two headings, "DL" and "Floor live", and opens either the
// editor or the K1 selector on the job. The editor changes the library while it is open; Cancel
// has to put the old content back and OK writes it to the database folder. Edits go through the
// grid's commit method and the form's own methods, and the tests read the outcome from the library
// through Names() and Content(), or from the selector's result fields.
class LoadHeadingsEditorTest : public UpdateMaterialDataTest {
 protected:
  void SetUp() override {
    UpdateMaterialDataTest::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    settings.systemData.ConfirmToDelete = false;
    ASSERT_TRUE(database.isValid());
    settings.setDataBaseSystemPath(database.path() + QLatin1Char('/'));
    comp->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(comp));
    // Points into the collection just installed, so it must be fetched after that call. The tests
    // keep using it after Cancel, which therefore has to restore this same object.
    headings = comp->compCommonDataCollection()->LCFactorsCollection();
    for (const char* name : {"DL", "Floor live"})
      headings->CreateAndAddLoadCombinationFactors()->setName(QString::fromLatin1(name));
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  std::unique_ptr<TFormVeskCompLoadHeadingsEditor> Open() {
    auto d = std::make_unique<TFormVeskCompLoadHeadingsEditor>();
    d->InitialiseData(nullptr, job.get(), &settings);
    return d;
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= headings->numberOfLoadCombinationFactors(); ++i)
      names << headings->GetLoadCombinationFactors(i)->name();
    return names;
  }
  // Every heading as the library keeps it (the in-memory modified flags aside).
  QStringList Content() const {
    // One string per heading: name, number and colour, four values for each of three factor sets,
    // three deflection values and three flags. QString::number keeps six significant digits, so a
    // smaller difference would not show.
    QStringList rows;
    for (int i = 1; i <= headings->numberOfLoadCombinationFactors(); ++i) {
      VeskCompLoadCombinationFactorsClass* h = headings->GetLoadCombinationFactors(i);
      QStringList row{h->name(), QString::number(h->number()), QString::number(h->color())};
      for (VeskCompFactorsClass* f :
           std::initializer_list<VeskCompFactorsClass*>{h->workingStress(), h->lSStrength(), h->lSServiceability()})
        for (double v : {f->deadLoad(), f->liveLoad(), f->k1Beam(), f->k1Joint()}) row << QString::number(v);
      const VeskCompLoadCombinationFactorsSaveDataType d = h->headingData;
      for (double v : {d.DeflLimit, d.DeflRatio, d.DeflLimitCan}) row << QString::number(v);
      row << QString::number(d.ApplyToOther) << QString::number(d.ModifyByPitch) << QString::number(d.DeadLoadOnly);
      rows << row.join(u' ');
    }
    return rows;
  }
  std::unique_ptr<TFormVeskCompK1Selector> Selector(MaterialCodeTypeSet code, bool workingStress) {
    // The code is stored on the job and the method on the form before InitialiseData runs. The
    // code stays on the job until the next call changes it.
    job->modelSystemData()->modelSystemData.MaterialCodeType = code;
    auto s = std::make_unique<TFormVeskCompK1Selector>();
    s->p_WorkingStress = workingStress;
    s->InitialiseData(nullptr, job.get(), &settings);
    return s;
  }
  // Finds the row by its whole caption, or gives -1. The captions therefore have to match the
  // list's wording exactly.
  static int Item(TFormVeskCompK1Selector& s, const char* caption) {
    const auto found = s.chkListBox->findItems(QString::fromLatin1(caption), Qt::MatchExactly);
    return found.isEmpty() ? -1 : s.chkListBox->row(found.first());
  }

  QTemporaryDir database;
  VeskCompLCFactorsCollectionClass* headings = nullptr;
};

// Every column heading and every group heading fits its columns: none is
// clipped, the long ones ("Apply load normal to member", "Deflection limit
// for cantilever", the group "Combination factors") included, and the
// window is wide enough to show them all.
TEST_F(LoadHeadingsEditorTest, EveryHeadingFitsItsColumns) {
  auto d = Open();
  // The window is shown and its pending events handled before measuring, so the widths are those
  // of the finished layout.
  d->show();
  QApplication::processEvents();
  TVeskCellGrid& grid = *d->StringGrid;
  const QFontMetrics fm = grid.horizontalHeader()->fontMetrics();
  int shown = 0;
  for (int c = 1; c < grid.columnCount(); ++c) {
    const QString text = grid.horizontalHeaderItem(c)->text();
    if (text.isEmpty()) continue;
    ++shown;
    EXPECT_GE(grid.columnWidth(c), fm.horizontalAdvance(text)) << text.toStdString();
  }
  // Blank headings are skipped above, so without this count a grid that had lost its texts would
  // pass.
  EXPECT_EQ(shown, 12);
  struct Group {
    int first, last;
    const char* text;
  };
  // A group heading spans two neighbouring columns, so it is measured against their widths
  // together.
  for (const Group& g : {Group{7, 8, "Combination factors"}, Group{10, 11, "K1 values"}, Group{13, 14, "Deflection"}})
    EXPECT_GE(grid.columnWidth(g.first) + grid.columnWidth(g.last), fm.horizontalAdvance(QString::fromLatin1(g.text)))
        << g.text;
  // The last column ends inside the grid: nothing to scroll to.
  const int last = grid.columnCount() - 1;
  EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), grid.viewport()->width());
  EXPECT_GE(grid.columnWidth(1), fm.horizontalAdvance(QStringLiteral("Heading")));
  SaveReviewShot(d.get(), "load_headings_editor");
}

TEST_F(LoadHeadingsEditorTest, AddNamesHeadingWithTwoBlanksAndCopyNumbersTheCopiedName) {
  auto d = Open();
  // No current member: the limit-state factors are shown.
  EXPECT_TRUE(d->rbLimitStateStrength->isChecked());
  // With false a new heading is made; with true, further down, the selected one is copied.
  d->AddHeading(false);
  d->AddHeading(false);
  EXPECT_EQ(Names().mid(2), (QStringList{"Heading  1", "Heading  2"}));
  // A new heading's K1 is the least of the code's durations (AS 1720.1:2010
  // Table 2.3: 0.57 for permanent loads; working stress 1.0), never 0.
  VeskCompLoadCombinationFactorsClass* added = headings->GetLoadCombinationFactors(3);
  // The 0.57 and 1.0 below belong to the Australian code, so the test stops here if the job uses
  // another.
  ASSERT_EQ(job->materialCodeType(), mct_Australia);
  EXPECT_DOUBLE_EQ(added->lSStrength()->k1Beam(), 0.57);
  EXPECT_DOUBLE_EQ(added->lSStrength()->k1Joint(), 0.57);
  EXPECT_DOUBLE_EQ(added->workingStress()->k1Beam(), 1.0);
  d->StringGrid->SelectCell(0, 1);  // "DL", sorted first
  d->AddHeading(true);
  // Selected again so that the second copy is also made from "DL", whichever row the first one
  // left current.
  d->StringGrid->SelectCell(0, 1);
  d->AddHeading(true);
  // Skips the two headings from SetUp and the two new ones. "DL 1" is taken by the first copy, so
  // the second becomes "DL 2".
  EXPECT_EQ(Names().mid(4), (QStringList{"DL 1", "DL 2"}));
  // The copy keeps its own number.
  EXPECT_EQ(headings->GetLoadCombinationFactors(6)->number(), 6);
}

TEST_F(LoadHeadingsEditorTest, CellsRefuseBlankOrTakenNamesAndValuesOutOfRangeWithTheirMessages) {
  auto d = Open();
  struct Case {
    int column;
    const char* text;
    const char* message;  // empty: accepted
  };
  // Columns 7, 8 and 10 need a finite number above 0; column 14 takes a ratio up to and including
  // 2000. Row 0 is "DL", so "floor LIVE" clashes with the other heading despite its case.
  const Case cases[] = {
      {1, "  ", "No description has been entered"},
      {1, "floor LIVE", "The heading 'floor LIVE' already exists."},
      {7, "0", "The value entered must be greater than 0."},
      {7, "-1.2", "The value entered must be greater than 0."},
      {8, "nan", "The value entered must be greater than 0."},
      {10, "inf", "The value entered must be greater than 0."},
      {14, "2500", "The value for Deflection Ratio must be between 0 and 2000."},
      {14, "nan", "The value for Deflection Ratio must be between 0 and 2000."},
      {14, "2000", ""},
      {7, "1.2", ""},
      {1, "Roof", ""},
  };
  // Qt reads "nan" and "inf" as numbers. NaN fails every ordered comparison, so a check written as
  // "refuse if v <= 0" or "refuse if v > 2000" would let it through; these cases guard against
  // that.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << " " << c.text);
    EXPECT_EQ(d->ValidateHeadingCell(c.column, 0, QString::fromLatin1(c.text)), QString::fromLatin1(c.message));
  }
}

TEST_F(LoadHeadingsEditorTest, TypedValuesAreStoredForTheShownMethodAndARatioIsRoundedToAWholeNumber) {
  auto d = Open();
  VeskCompLoadCombinationFactorsClass* dl = headings->GetLoadCombinationFactors(1);
  // Kept from before the edits, to show that typing a limit-state factor leaves the working stress
  // one alone.
  const double ws = dl->workingStress()->deadLoad();
  // Row 0 of the grid and heading 1 of the library are both "DL" here, so each commit can be
  // checked on dl.
  auto commit = [&](int column, const char* text) {
    d->StringGrid->CommitFromEditor(d->StringGrid->model()->index(0, column), QString::fromLatin1(text), -1);
  };
  // 360.4 becomes 360 in the stored value as well as in the cell, so the rounding is not just a
  // display format.
  commit(14, "360.4");
  const double ratio = dl->headingData.DeflRatio;
  EXPECT_DOUBLE_EQ(ratio, 360);
  EXPECT_EQ(d->StringGrid->CellText(0, 14), QStringLiteral("360"));
  commit(7, "1.35");
  EXPECT_DOUBLE_EQ(dl->lSStrength()->deadLoad(), 1.35);
  EXPECT_DOUBLE_EQ(dl->workingStress()->deadLoad(), ws);
  commit(7, "0");  // refused: the stored factor stays
  EXPECT_DOUBLE_EQ(dl->lSStrength()->deadLoad(), 1.35);
  // The same column now shows the other method's factor, with two decimals: the untouched value
  // and not 1.35.
  d->rbWorkingStress->setChecked(true);
  EXPECT_EQ(d->StringGrid->CellText(0, 7), QString::number(ws, 'f', 2));
}

TEST_F(LoadHeadingsEditorTest, CancelLeavesTheLibraryAsItWasAndOkWritesIt) {
  // Content() is compared as well as the names, since a changed factor or number would not show in
  // the names.
  const QStringList before = Content();
  {
    auto d = Open();
    d->AddHeading(false);
    d->StringGrid->SelectCell(0, 1);
    d->DeleteHeading();
    d->StringGrid->CommitFromEditor(d->StringGrid->model()->index(0, 1), QStringLiteral("Live"), -1);
    // Without this check the test would also pass if the edits had done nothing and Cancel had
    // nothing to reverse.
    ASSERT_NE(Content(), before);
    d->btnCancel->click();
  }
  EXPECT_EQ(Content(), before);
  EXPECT_EQ(Names(), (QStringList{"DL", "Floor live"}));
  auto d = Open();
  d->AddHeading(false);
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(QFileInfo::exists(database.filePath(QStringLiteral("VeskCompCommonData.3dta"))));
  // The number starts at 1 again because the heading added in the cancelled editor is gone.
  EXPECT_EQ(Names().last(), QStringLiteral("Heading  1"));
}

// AS 1720.1:2010 Table 2.3 for the limit states; the Australian working
// stress beam column and NZS 3603's three durations as tabled.
TEST_F(LoadHeadingsEditorTest, TheK1SelectorOffersTheCodesDurationsAndRefusesTypedValuesBelowTheLeast) {
  auto au = Selector(mct_Australia, true);
  // Six tabled durations and "User defined", which sits last at row 6 and is checked at the start.
  ASSERT_EQ(au->chkListBox->count(), 7);
  EXPECT_EQ(au->chkListBox->item(6)->text(), QStringLiteral("User defined"));
  EXPECT_EQ(au->chkListBox->item(6)->checkState(), Qt::Checked);
  au->ChooseItem(Item(*au, "Medium Term, 5 days"));
  // A tabled duration fixes both values, so the beam field is locked; choosing row 6 below opens
  // it for typing.
  EXPECT_FALSE(au->ebK1Beam->isEnabled());
  au->btnOK->click();
  // One duration gives different values for beam and joint, so the two results are checked
  // separately.
  EXPECT_DOUBLE_EQ(au->p_K1Beam, 1.65);
  EXPECT_DOUBLE_EQ(au->p_K1Joint, 0.77);

  auto typed = Selector(mct_Australia, true);
  typed->ChooseItem(6);
  ASSERT_TRUE(typed->ebK1Beam->isEnabled());
  typed->ebK1Beam->setText(QStringLiteral("0.9"));
  // Runs the check made on leaving the beam field. 0.9 is below the working stress least of 1, so
  // the message appears and the text goes back to 1.00.
  typed->LeaveEdit(true);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("K1 beam value must be greater then or equal to 1.")});
  EXPECT_EQ(typed->ebK1Beam->text(), QStringLiteral("1.00"));

  auto nz = Selector(mct_NewZealand, false);
  // Three durations and "User defined".
  ASSERT_EQ(nz->chkListBox->count(), 4);
  nz->ChooseItem(Item(*nz, "Brief"));
  nz->btnOK->click();
  EXPECT_DOUBLE_EQ(nz->p_K1Beam, 1.0);
  EXPECT_DOUBLE_EQ(nz->p_K1Joint, 1.0);
  // Limit states start on the least: 0.57 for an Australian beam and joint.
  auto ls = Selector(mct_Australia, false);
  // With the same code as the first selector but the other method, the least beam value is 0.57
  // instead of 1, so the method must reach the selector as well as the code.
  EXPECT_EQ(ls->ebK1Beam->text(), QStringLiteral("0.57"));
  EXPECT_EQ(ls->ebK1Joint->text(), QStringLiteral("0.57"));
}

}  // namespace
