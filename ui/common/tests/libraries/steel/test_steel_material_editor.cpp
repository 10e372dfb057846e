// The steel material editor over the default steel library: a user section
// made, calculated and saved; the commands, orders and the protocol.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "EventWaits.h"
#include "SteelEditorTestSupport.h"
#include "LibraryDialogTestSupport.h"
#include "ModalCloser.h"
#include "SteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskColor.h"
#include "VeskCreateNewMaterial.h"
#include "VeskCreateNewSteelMaterialSize.h"
#include "VeskFileWriter.h"
#include "VeskSteelSizeFields.h"
#include "VeskStream.h"
#include "VeskInputCheck.h"
#include "VeskLabel.h"
#include "VeskMaterialDynamicFactorsEditor.h"
#include "VeskMaterialSizeFormatEditor.h"
#include "VeskOutlineView.h"
#include "VeskSectionEditorParts.h"
#include "VeskSteelMaterialEditor.h"

namespace {

using F = VeskSteelField;

// Follows a new section through to the file: the two dialogs create the material and its size, the
// typed fields and grade cells fill it, Calculate derives the properties, and OK writes the
// library, which is then loaded again from disk.
TEST_F(SteelMaterialEditorTest, AUserTubeIsMadeCalculatedAndSavedOnceAtOk) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->show();
  AddMaterial(*d, QStringLiteral("User SHS"), SHS, QStringLiteral("100x100x5"));
  ASSERT_TRUE(d->material);
  EXPECT_EQ(d->material->name(), QStringLiteral("User SHS"));
  ASSERT_TRUE(d->materialSize);
  EXPECT_EQ(d->materialSize->name(), QStringLiteral("100x100x5"));
  EXPECT_FALSE(d->field(F::Width)->isVisible()) << "a square tube has one side";
  Type(*d, F::Depth, QStringLiteral("100"));
  Type(*d, F::FlangeThk, QStringLiteral("5"));
  Type(*d, F::Density, QStringLiteral("7850"));
  // Row 0 of the grid takes the grade's name and row 1 its yield stress. Slot 1 is model column 2,
  // because CommitGrade adds one to the slot.
  CommitGrade(*d, 0, 1, QStringLiteral("C450"));
  CommitGrade(*d, 1, 1, QStringLiteral("450"));
  EXPECT_EQ(d->materialSize->GetGrade(1)->gradeValues(), 450);
  d->btnCalculate->click();
  // A = 1900 - (4 - pi)(12.5^2 - 7.5^2) = 1814.2 mm2 (hand check beside the rules' test).
  EXPECT_NEAR(d->materialSize->csa(), 1814.16, 0.05);
  // The mass follows from the area: 0.00181416 m2 times 7850 kg/m3 is 14.241 kg/m.
  EXPECT_EQ(FormatFloatDecimals(2, 2, d->materialSize->mass(), 0), QStringLiteral("14.24"));
  // In units of 10^6 mm4. With sharp corners the tube would have (100^4 - 90^4) / 12 = 2.87; the
  // rounded corners bring it down to 2.66.
  EXPECT_EQ(FormatFloatDecimals(2, 2, d->materialSize->Ixx(), 0), QStringLiteral("2.66"));
  EXPECT_EQ(FormatFloatDecimals(0, 0, d->materialSize->Jxy(), 0), QStringLiteral("4420"));
  EXPECT_TRUE(d->field(F::Csa)->text().startsWith(QStringLiteral("1814"))) << d->field(F::Csa)->text().toStdString();
  // Read after the edits and Calculate, so a difference found below can come from OK alone.
  const QByteArray before = FileBytes(SteelFile());
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_NE(FileBytes(SteelFile()), before);
  // A second collection is loaded from the folder, so the checks below see what reached the disk
  // and not the objects the editor worked on.
  auto reloaded = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  SteelMaterialClass* user = reloaded->steelCollection()->GetMaterialByName(QStringLiteral("User SHS"));
  ASSERT_TRUE(user);
  ASSERT_TRUE(user->GetSizeByName(QStringLiteral("100x100x5")));
  EXPECT_NEAR(user->GetSizeByName(QStringLiteral("100x100x5"))->csa(), 1814.16, 0.05);
}

// Cancelling the size dialog must undo the material that was already added for it: the name is
// gone from the collection, the earlier material is selected again, and after the editor's own
// Cancel the XML equals the one taken at the start.
TEST_F(SteelMaterialEditorTest, CancellingTheFirstSizeTakesTheNewMaterialOutAndReselectsThePreviousOne) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  // Opening sorts the materials by the setting: the library as an editor
  // opened and cancelled at once leaves it.
  Open(holder, true)->btnCancel->click();
  const QByteArray xml = XmlOf(holder->steelCollection());
  auto d = Open(holder, true);
  d->show();
  SteelMaterialClass* previous = d->material;
  ASSERT_TRUE(previous);
  // The name is copied while the material is surely there; the comparison after the cancelled
  // dialog uses this copy and not the pointer.
  const QString previousName = previous->name();
  // A null string, not just an empty one, makes the helper press Cancel in the size dialog, since
  // it tests isNull.
  AddMaterial(*d, QStringLiteral("User SHS"), SHS, QString());
  ASSERT_TRUE(d->material);
  EXPECT_EQ(d->material->name(), previousName);
  EXPECT_EQ(holder->steelCollection()->GetMaterialByName(QStringLiteral("User SHS")), nullptr);
  d->btnCancel->click();
  EXPECT_EQ(XmlOf(holder->steelCollection()), xml);
}

// Cancel after edits of every kind leaves the library byte for byte: its
// undo snapshot and its file.
TEST_F(SteelMaterialEditorTest, CancelAfterEditsLeavesTheLibrarySnapshotAndFileByteForByte) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  Open(holder, true)->btnCancel->click();
  // Writes the undo form of the steel materials to memory, so that the state before and after the
  // edits can be compared byte by byte, next to the XML comparison.
  const auto snapshot = [&] {
    VeskMemoryStream s;
    holder->steelCollection()->SaveItUndoRedoMaterials(s);
    return s.data();
  };
  const auto bytes = snapshot();
  const QByteArray xml = XmlOf(holder->steelCollection());
  auto d = Open(holder, true);
  d->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(d->materialSize);
  Type(*d, F::Density, QStringLiteral("7000"));
  CommitGrade(*d, 1, 1, QStringLiteral("321"));
  // Picks an order that differs from the present one: 1 becomes 0, and everything else becomes 1.
  // Asking for the current order again could leave nothing for Cancel to restore.
  d->SortSizesBy(d->material->displaySizeInOrder() == 1 ? 0 : 1);
  d->SelectMaterial(holder->steelCollection()->GetMaterial(2));
  AddMaterial(*d, QStringLiteral("User SHS"), SHS, QStringLiteral("100x100x5"));
  QCoreApplication::processEvents();
  // Proves that the edits did change the library. Without this check the equality after Cancel
  // would also hold if none of them had taken effect.
  ASSERT_FALSE(snapshot() == bytes);
  d->btnCancel->click();
  EXPECT_TRUE(snapshot() == bytes);
  EXPECT_EQ(XmlOf(holder->steelCollection()), xml);
}

// Opening a child editor and cancelling it must not lose the place in the parent. Material and
// size are compared by name, and the material pointer is then checked against the collection, so a
// stale object would be noticed.
TEST_F(SteelMaterialEditorTest, AChildsCancelSelectsTheSameMaterialAndSizeAgain) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->show();
  SteelMaterialClass* second = holder->steelCollection()->GetMaterial(2);
  // The selection starts from a material and a size that are both second in their lists, so
  // falling back to the first ones would show up in the name checks.
  d->material = nullptr;
  d->materialSize = second->GetSize(2);
  d->SelectMaterial(second);
  // Read after SelectMaterial, so the test expects back what was really selected.
  const QString materialName = d->material->name();
  const QString sizeName = d->materialSize->name();
  // The closer is armed before the call that opens the child. The checks after that call count on
  // the child being closed again.
  WhenDialogAppears<TFormVeskMaterialSizeFormatEditor>([](TFormVeskMaterialSizeFormatEditor* f) { f->btnCancel->click(); });
  d->EditSizeFormat();
  ASSERT_TRUE(d->material && d->materialSize);
  EXPECT_EQ(d->material->name(), materialName);
  EXPECT_EQ(d->materialSize->name(), sizeName);
  EXPECT_EQ(d->cbMaterialSize->currentText(), sizeName);
  // The objects held are the library's own after the restore.
  EXPECT_EQ(d->material, holder->steelCollection()->GetMaterialByName(materialName));
  d->btnCancel->click();
}

// Walks one material from a single size to two and watches the commands that need at least two
// sizes, then checks how a chosen sort order is numbered and ticked, and which new size names are
// accepted.
TEST_F(SteelMaterialEditorTest, CommandsFollowTheSelection) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, false);
  d->show();
  // The first material is shown: it may take an import, and the library
  // has materials to export.
  EXPECT_TRUE(d->btnImport->isEnabled());
  EXPECT_TRUE(d->btnExport->isEnabled());
  AddMaterial(*d, QStringLiteral("Lone"), UB, QStringLiteral("1000UB"));
  EXPECT_FALSE(d->btnDeleteSize->isEnabled()) << "a material keeps one size";
  EXPECT_FALSE(d->btnSortSizes->isEnabled());
  // Each sort key has two actions, one for each direction, and with a single size none of them may
  // be enabled.
  for (int k = 0; k < kSteelSortKeyCount; ++k)
    for (int dir = 0; dir < 2; ++dir) EXPECT_FALSE(d->sortActions[k][dir]->isEnabled());
  WhenDialogAppears<TFormVeskCreateNewSteelMaterialSize>([](TFormVeskCreateNewSteelMaterialSize* s) {
    s->ebNewName->setText(QStringLiteral("200UB"));
    s->btnOK->click();
  });
  // The second size is what turns deleting and sorting on. The handler above has to be in place
  // first, as it fills in the name and presses OK.
  ASSERT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create));
  EXPECT_TRUE(d->btnDeleteSize->isEnabled());
  EXPECT_TRUE(d->sortActions[0][0]->isEnabled());
  d->sortActions[0][0]->trigger();
  // 1000UB was created first, so finding 200UB in place 1 shows that the sort moved it. Plain
  // ascending text order would have kept 1000UB in front, because "1" sorts before "2".
  EXPECT_EQ(d->material->GetSize(1)->name(), QStringLiteral("200UB"));
  d->sortActions[25][1]->trigger();
  // The stored number combines key and direction as 2 * key + direction: 2 * 25 + 1 = 51.
  EXPECT_EQ(d->material->displaySizeInOrder(), 51);
  // The tick belongs to the key and to one of its two directions, so the other direction must stay
  // unticked.
  EXPECT_TRUE(d->sortItems[25]->isChecked());
  EXPECT_TRUE(d->sortActions[25][1]->isChecked());
  EXPECT_FALSE(d->sortActions[25][0]->isChecked());
  // A duplicate size name is refused; another letter case is not.
  EXPECT_FALSE(TFormVeskCreateNewSteelMaterialSize::CheckNewSizeName(*d->material, QStringLiteral(" 200UB ")).isEmpty());
  // The check returns the message to show, and an empty one means the name is accepted. The
  // refused name above had blanks around it, so blanks do not make a name different, while letter
  // case does.
  EXPECT_TRUE(TFormVeskCreateNewSteelMaterialSize::CheckNewSizeName(*d->material, QStringLiteral("200ub")).isEmpty());
  d->btnCancel->click();
}

// Sorting changes both the stored order number and the sequence of the sizes, so both are recorded
// before the editor opens and compared after Cancel.
TEST_F(SteelMaterialEditorTest, CancelRestoresTheSizeOrderAndItsNumber) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  // Takes the first material with more than two sizes; the loop ends as soon as one is found.
  // Materials and sizes are numbered from 1, so the loops run up to and including the count.
  SteelMaterialClass* m = nullptr;
  for (int i = 1; i <= holder->steelCollection()->numberOfMaterials() && !m; ++i)
    if (holder->steelCollection()->GetMaterial(i)->numberOfSizes() > 2) m = holder->steelCollection()->GetMaterial(i);
  ASSERT_TRUE(m);
  const QString name = m->name();
  const int order = m->displaySizeInOrder();
  QStringList sizes;
  for (int i = 1; i <= m->numberOfSizes(); ++i) sizes << m->GetSize(i)->name();
  auto d = Open(holder, true);
  d->SelectMaterial(m);
  d->SortSizesBy(order == 1 ? 0 : 1);
  d->btnCancel->click();
  // The material is looked up by name again, and the pointer from before Cancel is not used any
  // more.
  SteelMaterialClass* back = holder->steelCollection()->GetMaterialByName(name);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->displaySizeInOrder(), order);
  QStringList after;
  for (int i = 1; i <= back->numberOfSizes(); ++i) after << back->GetSize(i)->name();
  EXPECT_EQ(after, sizes);
}

// Tries the lower limit of the density from both sides: 1999.99 is refused and leaves the stored
// value alone, while 2000 itself is stored.
TEST_F(SteelMaterialEditorTest, AWrongValueIsRefusedWithItsMessageAndTheFieldShowsTheStoredOne) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  ASSERT_TRUE(d->materialSize);
  const double density = d->materialSize->density();
  // Messages collect in a shared list. It is emptied here so that the last entry checked below
  // comes from this edit.
  VeskHeadlessMessages().clear();
  Type(*d, F::Density, QStringLiteral("1999.99"));
  EXPECT_DOUBLE_EQ(d->materialSize->density(), density);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown().last(), QStringLiteral("The value for Density must be between 2000 and 10000."));
  // Not a number compares false with both limits, so a test for "below 2000 or above 10000" alone
  // would let it through. It has to be refused like a value out of range.
  Type(*d, F::Density, QStringLiteral("nan"));
  EXPECT_DOUBLE_EQ(d->materialSize->density(), density);
  Type(*d, F::Density, QStringLiteral("2000"));
  EXPECT_DOUBLE_EQ(d->materialSize->density(), 2000);
  d->btnCancel->click();
}

// With the code set, showing the editor is enough to bring up the dynamic factors editor. The
// handler notes when it came and cancels it, so that the test can go on.
TEST_F(SteelMaterialEditorTest, WithCode25TheDynamicFactorsOpenSoonAfterTheEditorShows) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  InputValidationCodes.Include(icc_SteelDynamicFactors);
  bool opened = false;
  // Stays -1 if the dialog never appears, which also fails the lower bound below.
  qint64 openedAfter = -1;
  QElapsedTimer shown;
  WhenDialogAppears<TFormVeskMaterialDynamicFactorsEditor>([&](TFormVeskMaterialDynamicFactorsEditor* f) {
    opened = true;
    openedAfter = shown.elapsed();
    f->btnCancel->click();
  });
  // Started before the editor exists, because the handler reads the clock and elapsed() is
  // undefined on a timer that was never started.
  shown.start();
  auto d = Open(holder, true);
  d->show();
  // A loaded machine may wait longer, never less: the delay is a lower bound.
  EXPECT_TRUE(WaitUntil([&] { return opened; }));
  EXPECT_TRUE(opened);
  EXPECT_GE(openedAfter, 100) << "not before 100 ms";
  // The set of codes is shared and outlives this test, so the code is taken out again. SetUp does
  // the same for a test that ended before reaching its last lines.
  InputValidationCodes.Exclude(icc_SteelDynamicFactors);
  d->btnCancel->click();
}

// The density edit on a full disk: OK names the reason and stays open with
// the edit; once there is room, OK again writes it.
TEST_F(SteelMaterialEditorTest, AnEditAFullDiskRefusedIsWrittenByTheNextOk) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->show();
  ASSERT_TRUE(d->material && d->materialSize);
  const QString material = d->material->name(), size = d->materialSize->name();
  // The library must not hold 7800 already, or typing it would be no edit and the final check
  // would prove nothing.
  ASSERT_NE(VeskSteelSizeFields::Value(F::Density, *d->materialSize), 7800);
  Type(*d, F::Density, QStringLiteral("7800"));
  const QByteArray before = FileBytes(SteelFile());
  {
    // While this object lives, saving goes through the given function, which writes nothing and
    // returns the reason as text. The block ends before the last OK, which therefore reaches the
    // real file again.
    const VeskFileWriterInUse full([](const QString&, const QByteArray&) { return QStringLiteral("No space left on device"); });
    VeskHeadlessMessages().clear();
    d->btnOK->click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_EQ(Shown().last(), QStringLiteral("Cannot save file \"%1\": No space left on device").arg(SteelFile()));
    EXPECT_EQ(FileBytes(SteelFile()), before);
    EXPECT_EQ(d->field(F::Density)->text(), QStringLiteral("7800")) << "the editor keeps the edit on screen";
    EXPECT_TRUE(d->grab().save(QDir::temp().filePath(QStringLiteral("steel_editor_after_full_disk.png"))));
    // A folder that stays unwritable says so again on every OK.
    VeskHeadlessMessages().clear();
    // The second OK must try to save again. If the failed attempt had counted as saved, the editor
    // would close here and the edit would be lost.
    d->btnOK->click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_EQ(Shown().last(), QStringLiteral("Cannot save file \"%1\": No space left on device").arg(SteelFile()));
  }
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  // The disk copy is read into a new collection, and the names kept from before the save find the
  // edited size in it.
  auto reloaded = LoadMaterialCollection(nullptr, folder, LoadMaterialCollectionRecord{}, nullptr);
  SteelMaterialClass* m = reloaded->steelCollection()->GetMaterialByName(material);
  ASSERT_TRUE(m && m->GetSizeByName(size));
  EXPECT_EQ(VeskSteelSizeFields::Value(F::Density, *m->GetSizeByName(size)), 7800);
}

// Two cases in which OK must leave the file alone: an editor opened without a model, where an edit
// is accepted but not written, and a library file that cannot be read, which must not be replaced
// by whatever was loaded from it.
TEST_F(SteelMaterialEditorTest, WithoutAJobModelOrOnAReadOnlyLibraryOkWritesNothing) {
  {
    // The file is read before the editor opens, so a write at any later step, not just at OK,
    // would show as a difference.
    VeskMaterialCollectionClass* holder = LoneLibraries();
    const QByteArray file = FileBytes(SteelFile());
    auto d = Open(holder, false);
    Type(*d, F::Density, QStringLiteral("7800"));
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(FileBytes(SteelFile()), file);
  }
  {
    // The inner block closes the file and so flushes the text before it is read back below. The
    // damage must also be on disk before JobLibraries is called for the second case.
    QFile f(SteelFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<?xml version=\"1.0\"?><VeskSteelMaterialCollectionClass><broken");
  }
  const QByteArray damaged = FileBytes(SteelFile());
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  EXPECT_FALSE(d->btnAddMaterial->isEnabled());
  d->btnOK->click();
  EXPECT_EQ(FileBytes(SteelFile()), damaged);
}

}  // namespace

namespace {

// Gives the entries in the order the list shows them, which lets a test compare whole orders.
QStringList ListTexts(const QComboBox* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

}  // namespace

// Adds one material of each listed kind to the same editor and checks the headings and the button
// picture after each. The editor is shown first, because isVisible is false for the children of a
// hidden window.
TEST_F(SteelMaterialEditorTest, TheAxisHeadingsAndTheCalculatePictureFollowTheKind) {
  auto d = Open(JobLibraries(), true);
  d->show();
  struct Case {
    SteelType kind;
    QString x, y, n, p;
    bool subHeadings;
  };
  // An empty text means that the heading must be hidden. The last column tells whether the first
  // two column headings show, which is the case for ZPR alone in this table.
  const Case cases[] = {
      {UB, " X axis", " Y axis", "", "", false},       {SHS, " X-Y axis", "", "", "", false},
      {CHS, " X-Y axis", "", "", "", false},           {EA, " X axis", " Y axis", " N-P axis", "", false},
      {UA, " X axis", " Y axis", " N axis", " P axis", false}, {ZPR, " X axis", " Y axis", "", "", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives each material its own name, "Kind 1" to "Kind 6", as they all end up in
    // one library.
    AddMaterial(*d, QStringLiteral("Kind %1").arg(++n), c.kind, QStringLiteral("S1"));
    ASSERT_TRUE(d->material);
    ASSERT_EQ(d->material->typeOfSteel(), c.kind);
    // Same order as axisHeadings: X, Y, N, P, at indexes 0 to 3.
    const QString texts[] = {c.x, c.y, c.n, c.p};
    for (int a = 0; a < 4; ++a) {
      EXPECT_EQ(d->axisHeadings[a]->isVisible(), !texts[a].isEmpty()) << int(c.kind) << " axis " << a;
      if (!texts[a].isEmpty()) EXPECT_EQ(d->axisHeadings[a]->text(), texts[a]) << int(c.kind);
    }
    EXPECT_EQ(d->columnHeadings[1]->isVisible(), c.subHeadings) << int(c.kind);
    EXPECT_EQ(d->columnHeadings[0]->isVisible(), c.subHeadings) << int(c.kind);
    // The button carries the shape of its kind.
    const QImage shown = d->btnCalculate->icon().pixmap(24, 24).toImage();
    // Icons have no comparison of their own, so both are drawn at 24 x 24 and compared as images.
    EXPECT_EQ(shown, SectionShapePicture(VeskSteelSizeFields::CalculatePicture(c.kind)).pixmap(24, 24).toImage());
  }
  // Nine shapes, each its own drawing; no picture outside them.
  for (int a = 0; a < 9; ++a)
    for (int b = a + 1; b < 9; ++b)
      EXPECT_NE(SectionShapePicture(a).pixmap(24, 24).toImage(), SectionShapePicture(b).pixmap(24, 24).toImage())
          << a << " " << b;
  // Valid shapes run from 0 to 8, so -1 and 9 are the nearest numbers outside. The loops above
  // compare each of the 36 pairs once, as b starts after a.
  EXPECT_TRUE(SectionShapePicture(-1).isNull());
  EXPECT_TRUE(SectionShapePicture(9).isNull());
  d->btnCancel->click();
}

// Moves the focus through four fields and checks after each move that the labels of the new field
// are bold and those of the one before are not. ZPR is used because it shows the column headings
// as well.
TEST_F(SteelMaterialEditorTest, AFocusedFieldBoldsItsLabelsAndAnAxisFieldItsRowColumnAndAxis) {
  settings.systemData.ShowFocusColor = true;
  auto d = Open(JobLibraries(), true);
  d->show();
  AddMaterial(*d, QStringLiteral("Purlin"), ZPR, QStringLiteral("Z1"));
  auto bold = [](const QLabel* l) { return l && l->font().bold(); };
  QLineEdit* focused = nullptr;
  // Sends the focus events straight to the fields, so the test does not depend on the window being
  // active. The previous field gets its FocusOut first, as a real change of focus would do.
  // sendEvent returns after the event is handled, so the fonts can be checked at once.
  auto enter = [&](F f) {
    if (focused) {
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(focused, &out);
    }
    focused = d->field(f);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(focused, &in);
  };
  // Finds a row label by its exact text, marks for raised digits included. The cast gives both
  // returns the same type, which a lambda without a declared return type needs. No match gives
  // null, which the assertion below catches.
  auto rowCaption = [&](const char* text) {
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->text() == QLatin1String(text)) return l;
    return static_cast<QLabel*>(nullptr);
  };
  QLabel* iRow = rowCaption("I (10/p6/n mm/p4/n)");
  QLabel* zRow = rowCaption("Z (10/p3/n mm/p3/n)");
  ASSERT_TRUE(iRow && zRow);
  // The Y effective flange-side modulus: the Z row, "Effective right", the Y axis.
  enter(F::ZeyR);
  EXPECT_TRUE(bold(zRow));
  EXPECT_FALSE(bold(iRow));
  EXPECT_TRUE(bold(d->columnHeadings[6]));
  EXPECT_TRUE(bold(d->axisHeadings[1]));
  EXPECT_FALSE(bold(d->axisHeadings[0]));
  enter(F::Iefx);
  EXPECT_TRUE(bold(iRow));
  EXPECT_FALSE(bold(zRow));
  EXPECT_TRUE(bold(d->columnHeadings[1]));
  EXPECT_FALSE(bold(d->columnHeadings[6]));
  EXPECT_TRUE(bold(d->axisHeadings[0]));
  EXPECT_FALSE(bold(d->axisHeadings[1]));
  // A left-column field: its unit only; a right-column one: caption and unit.
  enter(F::Density);
  EXPECT_TRUE(bold(d->units[int(F::Density)]));
  EXPECT_FALSE(bold(d->captions[int(F::Density)]));
  EXPECT_FALSE(bold(iRow));
  enter(F::Jxy);
  EXPECT_TRUE(bold(d->units[int(F::Jxy)]));
  EXPECT_TRUE(bold(d->captions[int(F::Jxy)]));
  EXPECT_FALSE(bold(d->units[int(F::Density)]));
  d->btnCancel->click();
}

// The order of the materials belongs to the settings and not to the library, so Cancel, which
// restores the library, must leave it as last chosen.
TEST_F(SteelMaterialEditorTest, TheMaterialOrderIsASettingAndNonPreferredSizesShowOnTheirColour) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->show();
  // With fewer than two materials a list equals its own reverse, and the comparison below could
  // not fail.
  ASSERT_GT(d->cbMaterialName->count(), 1);
  ASSERT_TRUE(d->MenuItemSortAscending->isEnabled());
  d->MenuItemSortAscending->trigger();
  const QStringList ascending = ListTexts(d->cbMaterialName);
  d->MenuItemSortDescending->trigger();
  QStringList reversed = ascending;
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(ListTexts(d->cbMaterialName), reversed);
  EXPECT_TRUE(d->MenuItemSortDescending->isChecked());
  EXPECT_FALSE(d->MenuItemSortAscending->isChecked());
  // A size made non-preferred shows on the settings' colour in both lists.
  ASSERT_TRUE(d->materialSize);
  // Clicks only if the size starts out non-preferred, so the next click surely goes from preferred
  // to non-preferred.
  if (!d->materialSize->preference()) d->chbPreference->click();
  ASSERT_TRUE(d->materialSize->preference());
  const int shown = d->cbMaterialSize->currentIndex();
  // A preferred size carries no background at all, so the colour found later must come from the
  // click.
  EXPECT_FALSE(d->cbMaterialSize->itemData(shown, Qt::BackgroundRole).isValid());
  d->chbPreference->click();
  EXPECT_FALSE(d->materialSize->preference());
  const QColor colour = TColorToQColor(settings.systemData.NonPreferredSizeColor);
  EXPECT_EQ(d->cbMaterialSize->itemData(shown, Qt::BackgroundRole).value<QColor>(), colour);
  // The same row is read in both lists, which holds because they show the sizes in the same order.
  EXPECT_EQ(d->cbDefaultMaterialSize->itemData(shown, Qt::BackgroundRole).value<QColor>(), colour);
  d->btnCancel->click();
  EXPECT_EQ(settings.systemData.DisplayMaterialInOrder, 1) << "a setting survives Cancel";
}

// Checks first the size selected at opening and then a new size, whose preview has no grade until
// one is named.
TEST_F(SteelMaterialEditorTest, ThePreviewDrawsTheSizeWithItsFirstNamedGradeAndItsSizeText) {
  settings.systemData.Draw2D = true;
  auto d = Open(JobLibraries(), true);
  d->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(d->materialSize);
  ASSERT_TRUE(d->previewData());
  EXPECT_EQ(d->previewData()->materialSize(), d->materialSize);
  EXPECT_TRUE(d->pbCrossSection->isVisible());
  EXPECT_EQ(d->MenuItemDraw2D3D->text(), QStringLiteral("Draw 3D"));
  EXPECT_FALSE(d->ebSizeFormat->text().isEmpty());
  // The drawn section inks the surface.
  const QImage empty = [&] {
    // A blank picture of the same size in the surface's own background colour. The grabbed picture
    // is converted to the same format below, because images of different formats count as unequal
    // even if they look alike.
    QImage blank(d->pbCrossSection->size(), QImage::Format_RGB32);
    blank.fill(d->pbCrossSection->grab().toImage().pixel(0, 0));
    return blank;
  }();
  EXPECT_NE(d->pbCrossSection->grab().toImage().convertToFormat(QImage::Format_RGB32), empty);
  // A new size without a named grade draws nothing yet; naming slot 2 draws it.
  AddMaterial(*d, QStringLiteral("User SHS"), SHS, QStringLiteral("100x100x5"));
  Type(*d, F::Depth, QStringLiteral("100"));
  Type(*d, F::FlangeThk, QStringLiteral("5"));
  Type(*d, F::Density, QStringLiteral("7850"));
  ASSERT_TRUE(d->previewData());
  EXPECT_EQ(d->previewData()->materialGrade(), nullptr);
  // Slot 1 is left without a name on purpose: the preview must take the first named grade, which
  // is not always the first slot.
  CommitGrade(*d, 0, 2, QStringLiteral("C350"));
  QCoreApplication::processEvents();
  ASSERT_TRUE(d->previewData());
  EXPECT_EQ(d->previewData()->materialGrade(), d->materialSize->GetGrade(2));
  SaveReviewShot(d.get(), "steel_material_editor_2d");
  d->btnCancel->click();
  EXPECT_TRUE(settings.systemData.Draw2D);
}

// Covers the marks shown while the user types, before anything is stored, and the colours of a
// grade whose yield stress is still lacking.
TEST_F(SteelMaterialEditorTest, TypingMarksABrokenRuleAndAGradeValueNotAbove0ShowsTheErrorColours) {
  auto d = Open(JobLibraries(), true);
  d->show();
  AddMaterial(*d, QStringLiteral("Pipe"), CHS, QStringLiteral("100x5"));
  Type(*d, F::Depth, QStringLiteral("100"));
  Type(*d, F::WebThk, QStringLiteral("5"));
  // The thread root of a 100 x 5 tube lies from 95 to 100; each keystroke is checked.
  auto typed = [&](F f, const char* text) {
    // setText does not send textEdited, which Qt keeps for input by the user, so the signal is
    // sent by hand. LeaveField is not called, and so the value is checked but not stored.
    d->field(f)->setText(QString::fromLatin1(text));
    emit d->field(f)->textEdited(d->field(f)->text());
    return d->FieldMarkedWrong(f);
  };
  // For this kind the Width field holds the thread root. Its lower limit is the depth less one
  // wall, 100 - 5 = 95, so 94.9 is marked and 95 is not.
  EXPECT_TRUE(typed(F::Width, "94.9"));
  EXPECT_FALSE(typed(F::Width, "95"));
  EXPECT_TRUE(typed(F::Density, "1999.99"));
  EXPECT_TRUE(typed(F::Density, "nan"));
  EXPECT_FALSE(typed(F::Density, "2000"));
  EXPECT_NE(d->materialSize->density(), 2000) << "typing stores nothing";
  // Slot 1 named with no yield stress: aqua, as Calculate of a tube needs it.
  CommitGrade(*d, 0, 1, QStringLiteral("C350"));
  QCoreApplication::processEvents();
  const int column = 2;  // slot 1
  EXPECT_EQ(d->StringGridGrade->CellBackground(1, column), QColor(Qt::cyan));
  // With a value above 0 the cell must show neither the aqua nor the error colour of the settings.
  CommitGrade(*d, 1, 1, QStringLiteral("350"));
  QCoreApplication::processEvents();
  EXPECT_NE(d->StringGridGrade->CellBackground(1, column), QColor(Qt::cyan));
  EXPECT_NE(d->StringGridGrade->CellBackground(1, column), TColorToQColor(settings.systemData.ErrorColor));
  d->btnCancel->click();
}

// Row 2 of the grid holds the web yield stress. Here it gets the error colour of the settings and
// not the aqua of row 1, and the tube in the first test was calculated with this row left
// unfilled.
TEST_F(SteelMaterialEditorTest, AWebYieldStressNotAbove0ShowsTheSettingsErrorColour) {
  auto d = Open(JobLibraries(), true);
  d->show();
  AddMaterial(*d, QStringLiteral("User SHS"), SHS, QStringLiteral("100x100x5"));
  CommitGrade(*d, 0, 1, QStringLiteral("C450"));
  CommitGrade(*d, 1, 1, QStringLiteral("450"));
  QCoreApplication::processEvents();
  EXPECT_EQ(d->StringGridGrade->CellBackground(2, 2), TColorToQColor(settings.systemData.ErrorColor));
  // Filling the web value is the one change between the two checks, so it alone accounts for the
  // colour going away.
  CommitGrade(*d, 2, 1, QStringLiteral("450"));
  QCoreApplication::processEvents();
  EXPECT_NE(d->StringGridGrade->CellBackground(2, 2), TColorToQColor(settings.systemData.ErrorColor));
  d->btnCancel->click();
}
