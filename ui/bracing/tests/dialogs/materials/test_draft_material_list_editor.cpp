// The span material and flooring material lists of the bracing library as
// a user drives them: new names from the lowest free number, copies named
// after their source, names typed in the grid refused when empty or
// another's in any case, the last row deleted leaving a grey row, Cancel
// putting list, names and order back, OK writing the file only on a change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "VeskCellGrid.h"
#include "VeskDraftMaterialListEditor.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::TypeInCell;
using wall_editor_test::WallEditorFixture;

namespace {

namespace dgr = draft_group_rules;

// Drives the list editors of span and flooring materials through buttons and grid cells, and reads
// the result from the bracing library they edit. Most tests run the same steps for both kinds:
// Empty clears one list, Open shows the matching editor through its common base class, and Names
// gives the library's order for comparison. The dialog works on the library directly, so changes
// are visible there before OK or Cancel. The library file goes to a temporary folder that each
// test has to itself.
class MaterialListEditorTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    // Stops here if the temporary folder could not be made, since the path of the library file is
    // built from it on the next line.
    ASSERT_TRUE(database.isValid());
    Settings()->setDataBaseSystemPath(database.path() + QLatin1Char('/'));
    VeskHeadlessMessages().clear();
  }
  VeskBracingCommonDataCollectionClass* library() { return plan->bracingLibrary(); }
  int Count(dgr::DraftList list) {
    return list == dgr::DraftList::FlooringMaterial ? library()->numberOfFlooringMaterialData()
                                                     : library()->numberOfSpanMaterialData();
  }
  // Names come in the library's own order, which lets one comparison check contents and order
  // together. The library counts from 1, while grid rows count from 0.
  QStringList Names(dgr::DraftList list) {
    QStringList names;
    for (int i = 1; i <= Count(list); ++i)
      names << (list == dgr::DraftList::FlooringMaterial ? library()->GetFlooringMaterialData(i)->name()
                                                         : library()->GetSpanMaterialData(i)->name());
    return names;
  }
  // The list emptied, as a new library's.
  void Empty(dgr::DraftList list) {
    // Removing the first entry until none is left avoids stepping over entries as the rest move
    // up.
    while (Count(list) > 0)
      if (list == dgr::DraftList::FlooringMaterial)
        library()->RemoveFlooringMaterialData(library()->GetFlooringMaterialData(1));
      else
        library()->RemoveSpanMaterialData(library()->GetSpanMaterialData(1));
  }
  // The base class pointer lets one test body serve both kinds. The dialog is shown, not executed,
  // so the test itself presses the buttons and closes it.
  std::unique_ptr<TFormVeskDraftMaterialListEditor> Open(dgr::DraftList list) {
    std::unique_ptr<TFormVeskDraftMaterialListEditor> d;
    if (list == dgr::DraftList::FlooringMaterial)
      d = std::make_unique<TFormVeskDraftFlooringMaterialDataEditor>();
    else
      d = std::make_unique<TFormVeskDraftSpanMaterialDataEditor>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  QString LibraryFile() { return database.filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName)); }
  QTemporaryDir database;
};

// The stem is both the start of a new material's name and the wording used in the refusal
// messages, so each kind is checked with its own text.
const struct Kind {
  dgr::DraftList list;
  const char* stem;
} kKinds[] = {{dgr::DraftList::SpanMaterial, "Span material"}, {dgr::DraftList::FlooringMaterial, "Flooring material"}};

}  // namespace

TEST_F(MaterialListEditorTest, NewNamesTakeTheLowestFreeNumberAndCopiesTheirSourcesName) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.stem);
    Empty(k.list);
    const QString stem = QString::fromLatin1(k.stem);
    auto d = Open(k.list);
    EXPECT_EQ(d->StringGrid->DataRowCount(), 0);
    EXPECT_EQ(d->StringGrid->rowCount(), 1) << "one blank row";
    EXPECT_FALSE(d->btnCopy->isEnabled());
    d->btnAdd->click();
    d->btnAdd->click();
    EXPECT_EQ(Names(k.list), (QStringList{stem + " 1", stem + " 2"}));
    // Row 0 holds number 1. Once it is deleted only number 2 is left, and the next Add takes the
    // free 1 rather than 3, but places it at the end: the names read 2, 1.
    d->StringGrid->SelectCell(0, 1);
    d->btnDelete->click();
    d->btnAdd->click();
    EXPECT_EQ(Names(k.list), (QStringList{stem + " 2", stem + " 1"}));
    // Row 1 is now the material numbered 1. Its copy adds a number to the whole source name,
    // giving "1 1", and the copy of that gives "1 1 1". Two materials and two copies make the four
    // rows.
    d->StringGrid->SelectCell(1, 1);
    d->btnCopy->click();
    EXPECT_EQ(Names(k.list).last(), stem + " 1 1");
    d->btnCopy->click();  // the copy is selected: its copy
    EXPECT_EQ(Names(k.list).last(), stem + " 1 1 1");
    EXPECT_EQ(d->StringGrid->DataRowCount(), 4);
    d->reject();
  }
}

TEST_F(MaterialListEditorTest, NamesTypedInTheGridAreTrimmedNotEmptyAndNotAnothersInAnyCase) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.stem);
    Empty(k.list);
    const QString stem = QString::fromLatin1(k.stem);
    auto d = Open(k.list);
    d->btnAdd->click();
    d->btnAdd->click();
    // The second row's name in capitals, so the refusal shows that case is ignored when names are
    // compared.
    const QString other = (stem + " 2").toUpper(), empty = "No " + stem + " name has been entered";
    const struct {
      QString typed, stored, refusal;
    } cases[] = {
        {"   ", stem + " 1", empty},
        {"", stem + " 1", empty},
        {other, stem + " 1", "The " + stem + " name '" + other + "' already exists in the list."},
        {"  Joists  ", "Joists", ""},
        {"JOISTS", "JOISTS", ""},  // its own name in another case
    };
    for (const auto& c : cases) {
      VeskHeadlessMessages().clear();
      TypeInCell(d->StringGrid, 0, 1, c.typed);
      EXPECT_EQ(Names(k.list).first(), c.stored) << c.typed.toStdString();
      const QStringList told = bracing_test::RecordedMessages();
      if (c.refusal.isEmpty())
        EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
      else
        EXPECT_EQ(told, QStringList{c.refusal});
    }
    d->reject();
  }
}

TEST_F(MaterialListEditorTest, DeletingTheLastLeavesOneGreyRowAndCancelPutsTheListBack) {
  // No question is asked before a delete, so the three clicks further down go straight through.
  Settings()->systemData.ConfirmToDelete = false;
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.stem);
    Empty(k.list);
    // Each name is added in an editor of its own and accepted, so the library file is written and
    // the three stand as the saved state that Cancel must bring back.
    for (const char* name : {"Beta", "Alpha 10", "Alpha 9"}) {
      auto d = Open(k.list);
      d->btnAdd->click();
      TypeInCell(d->StringGrid, d->StringGrid->DataRowCount() - 1, 1, QString::fromLatin1(name));
      d->btnOK->click();
    }
    const QStringList before = Names(k.list);
    ASSERT_EQ(before, (QStringList{"Beta", "Alpha 10", "Alpha 9"}));
    const QByteArray file = [&] {
      QFile f(LibraryFile());
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(file.isEmpty());
    auto d = Open(k.list);
    d->btnSortAsc->click();
    // Numbers inside names are compared as numbers: 9 comes before 10, where plain text order
    // would put "Alpha 10" first. The sort reorders the library at once.
    EXPECT_EQ(Names(k.list), (QStringList{"Alpha 9", "Alpha 10", "Beta"})) << "natural order";
    // Row 2 is "Beta" after the sort. With a changed order, a new name and the deletions that
    // follow, Cancel has all three to put back.
    TypeInCell(d->StringGrid, 2, 1, QStringLiteral("Gamma"));
    // Nothing is selected again between the clicks, so each delete has to leave a remaining row
    // selected for the next one.
    for (int i = 0; i < 3; ++i) d->btnDelete->click();
    EXPECT_EQ(Count(k.list), 0);
    EXPECT_EQ(d->StringGrid->DataRowCount(), 0);
    EXPECT_EQ(d->StringGrid->rowCount(), 1) << "one blank row stays";
    EXPECT_EQ(d->StringGrid->item(0, 1)->background().color(), d->palette().color(QPalette::Button));
    for (QPushButton* b : {d->btnCopy, d->btnDelete, d->btnEdit, d->btnSortAsc}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(d->btnAdd->isEnabled());
    d->reject();
    EXPECT_EQ(Names(k.list), before) << "list, names and order back";
    // OK without a change writes nothing.
    ASSERT_TRUE(QFile::remove(LibraryFile()));
    // The file was just removed, so finding it again after OK could only mean that an unchanged
    // list had been written.
    auto again = Open(k.list);
    again->btnOK->click();
    EXPECT_FALSE(QFile::exists(LibraryFile()));
  }
}

TEST_F(MaterialListEditorTest, EditOpensTheDetailsOfTheSelectedMaterialMadeCurrent) {
  Empty(dgr::DraftList::SpanMaterial);
  auto& details = TFormVeskDraftMaterialListEditor::Details(dgr::DraftList::SpanMaterial);
  // The slot for the details editor is shared by the lists, so its content is kept here and put
  // back before the test ends.
  const auto before = details;
  {
    auto plain = Open(dgr::DraftList::SpanMaterial);
    plain->btnAdd->click();
    EXPECT_FALSE(plain->btnEdit->isEnabled()) << "no details editor plugged in";
    plain->reject();
  }
  VeskCompMaterialDataClass* opened = nullptr;
  // Stands in for the details dialog: it notes which material it was given, changes the name and
  // reports OK, so the grid must pick up a name that was not typed in it.
  details = [&](TFormVeskDraftMaterialListEditor&, VeskCompMaterialDataClass* m) {
    opened = m;
    m->setName(QStringLiteral("Renamed in details"));
    return int(QDialog::Accepted);
  };
  auto d = Open(dgr::DraftList::SpanMaterial);
  d->btnAdd->click();
  d->StringGrid->SelectCell(0, 1);
  ASSERT_TRUE(d->btnEdit->isEnabled());
  d->btnEdit->click();
  EXPECT_EQ(opened, library()->GetSpanMaterialData(1));
  EXPECT_EQ(library()->currentSpanMaterialData(), opened);
  EXPECT_EQ(d->StringGrid->item(0, 1)->text(), QStringLiteral("Renamed in details"));
  details = before;
  d->reject();
  // The list was emptied at the start, so zero means that both the added material and its new name
  // are gone.
  EXPECT_EQ(library()->numberOfSpanMaterialData(), 0) << "Cancel undoes the details editor's edits too";
}
