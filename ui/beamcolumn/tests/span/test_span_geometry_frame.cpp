// The span geometry frame on the detailed screen and its dialog, driven as
// a user would on the example job's new B4: typing the span, Undo and Redo
// from the window, the spacing's spin buttons, the focus after a failed
// input check, the buttons' dialogs, and the dialog's OK and Cancel against
// the module's undo stacks.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "EventWaits.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "SpanGeometryTestSupport.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskCompMemberGridEditor.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompSpanGeometryRules.h"
#include "VeskCompVariablesEditor.h"
#include "Variable.h"
#include "VeskEditControls.h"

namespace {

using comp_mark_forms_test::CompMarkFormsFixture;
using span_geometry_test::FocusOn;
using span_geometry_test::TypeInto;

// Every test begins with OpenWindowOnNewB4, so it works on a fresh mark with no span text, no
// spacing and whatever undo steps the making of B4 left. That is why undo counts are compared with
// a number read at the start of a step and not with fixed totals.
class SpanGeometryFrameTest : public CompMarkFormsFixture {
 protected:
  // The window with B4 made through the Marks menu's new-mark form.
  TFrameVeskCompComplexInputEditor* OpenWindowOnNewB4() {
    // A window that fails to open gives null here, and the tests ASSERT on the result before they
    // touch any of its frames.
    TFrameVeskCompComplexInputEditor* editor = OpenWindow();
    if (!editor) return nullptr;
    // The handler has to be in place before the action is triggered below: it is what fills in and
    // closes the new-mark form once that form is up.
    WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
      QTest::keyClicks(form->ebMemberName, QStringLiteral("B4"));
      form->cbDescription->setEditText(QStringLiteral("Lintel over kitchen"));
      form->btnOK->click();
    });
    // A disabled QAction ignores trigger(), so the actions' states are brought up to date first.
    // Without this the form might never appear and B4 would not be made.
    editor->UpdateActions();
    editor->Action(QStringLiteral("ActionAddNewMember"))->trigger();
    // The form has taken the activation from the window. The tests depend on hasFocus() and on
    // boxes being left, and Qt gives keyboard focus only inside the active window.
    window->activateWindow();
    EXPECT_TRUE(WaitActive(window.get()));
    return editor;
  }
  // Looked up by name on each call and not kept as a pointer, so a test that runs an undo or a
  // dialog's Cancel in between asks again for the mark as it now is.
  VeskCompMemberClass* B4() const { return Mark(QStringLiteral("B4")); }
  // The member's whole saved form, so an equality check covers every field that SaveIt writes and
  // not just those a test names. B4 must exist, as the pointer is used unchecked.
  QByteArray B4Bytes() const {
    VeskMemoryStream stream;
    B4()->SaveIt(stream);
    return stream.data();
  }
  static VeskInputCheckSet Codes(std::initializer_list<int> list) {
    VeskInputCheckSet set;
    for (int c : list) set.Include(c);
    return set;
  }
  // Registered for as long as the fixture lives: the tests that call RunCompDialog with
  // SpanGeometry reach the dialog through this entry.
  VeskCompDialogRegistration spanDialog{VeskCompDialogSet::SpanGeometry, CompSpanGeometryLauncher()};
};

TEST_F(SpanGeometryFrameTest, B4TakesItsSpanAndSpacingOneUndoEachFromTheWindow) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  TFrameVeskCompMemberSpanGeometryEditor* frame = editor->spanGeometryEditor;
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->PageControl->currentWidget(), frame->tsComp);
  EXPECT_TRUE(frame->ebXAxis->text().trimmed().isEmpty());
  // Read after B4 is made, so the span's own step is the difference: before + 1 further down.
  const int before = VeskModuleUndoController().undoCount();  // the new mark

  // The text is typed with the focus still in the box. Moving on to the pitch box is the step that
  // ends the entry, and the member is looked at only after it.
  TypeInto(frame->ebXAxis, QStringLiteral("4200"));
  EXPECT_FALSE(frame->ebXAxis->property(VeskErrorStateProperty).toBool());
  FocusOn(frame->ebPitch);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_EQ(span_geometry_test::Spans(*B4()), std::vector<double>{4200});
  // One span has a support at each end, so a text of "4200" must give two supports, both pins by
  // default.
  EXPECT_EQ(span_geometry_test::Supports(*B4()),
            (std::vector<MemberSupportTypeSet>{mst_Pin, mst_Pin}));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), before + 1);
  SaveReviewShot(window.get(), "span_geometry_frame_b4");

  // UndoRedo takes true for Undo and false for Redo. The undo has to clear the text and the span
  // laid out from it, so the count goes from 1 back to 0 and the box is empty again.
  UndoRedo(true);
  EXPECT_TRUE(B4()->BM_lengthXAxis().trimmed().isEmpty());
  EXPECT_EQ(B4()->GetNumberOfMemberXYSpans(true), 0);
  EXPECT_TRUE(frame->ebXAxis->text().trimmed().isEmpty());
  UndoRedo(false);
  EXPECT_EQ(frame->ebXAxis->text(), QStringLiteral("4200"));
  EXPECT_EQ(B4()->GetNumberOfMemberXYSpans(true), 1);

  // Three clicks on the spin's up button, then leaving the box.
  const int afterSpan = VeskModuleUndoController().undoCount();
  FocusOn(frame->sebSpacing);
  // Three steps from 0 reach 150, that is 50 a step. The member takes the value at once, but the
  // undo stack stays as it was until the box is left.
  for (int i = 0; i < 3; ++i) frame->sebSpacing->stepUp();
  EXPECT_EQ(B4()->spacing(), 150);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), afterSpan);
  FocusOn(frame->ebXAxis);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), afterSpan + 1);
  // The three clicks were gathered into one step when the box was left, so one Undo goes from 150
  // straight to 0 and not to 100.
  UndoRedo(true);
  EXPECT_EQ(B4()->spacing(), 0);
  EXPECT_EQ(frame->sebSpacing->value(), 0);
}

TEST_F(SpanGeometryFrameTest, RefusedTextsStayInTheBoxAndNeverReachTheMember) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  TFrameVeskCompMemberSpanGeometryEditor* frame = editor->spanGeometryEditor;
  TypeInto(frame->ebXAxis, QStringLiteral("4200"));
  FocusOn(frame->ebPitch);
  // Taken after the accepted 4200. The same number is expected at the end of the test, so no
  // refused span or pitch may leave a step behind.
  const int commands = VeskModuleUndoController().undoCount();

  // Not a span text ("abc" once left the box silently): told once, kept in
  // the box in the error colours, the member's own text unchanged.
  for (const char* typed : {"10@1000", "abc"}) {
    // Cleared in each round because the check below wants a list of exactly one message. The text
    // left by the round before would otherwise add its own.
    VeskHeadlessMessages().clear();
    TypeInto(frame->ebXAxis, QString::fromLatin1(typed));
    // The box shows its error state and validEntry() turns false while the focus is still in it,
    // before the box is left.
    EXPECT_TRUE(frame->ebXAxis->property(VeskErrorStateProperty).toBool());
    EXPECT_FALSE(frame->validEntry());
    if (QLatin1String(typed) == QLatin1String("abc")) SaveReviewShot(frame, "span_geometry_frame_refused_text");
    FocusOn(frame->ebPitch);
    EXPECT_EQ(VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog),
              QStringList{VeskCompSpanGeometryRules::SpanTextMessage(true, QString::fromLatin1(typed))});
    EXPECT_EQ(frame->refusedEntry(), VeskCompSpanGeometryRules::SpanTextMessage(true, QString::fromLatin1(typed)));
    EXPECT_EQ(frame->ebXAxis->text(), QString::fromLatin1(typed));
    EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
  }

  VeskHeadlessMessages().clear();
  // 1e308 still fits in a double, so it reads as a number and has to be stopped by the limit of
  // 200000 and not as a text that is no span.
  TypeInto(frame->ebXAxis, QStringLiteral("1e308"));
  EXPECT_TRUE(frame->ebXAxis->property(VeskErrorStateProperty).toBool());
  FocusOn(frame->ebPitch);
  EXPECT_EQ(VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog),
            QStringList{QStringLiteral("One of the spans is greater then the maximum allowable span of 200000.\r\n"
                                       "Reduce this spans before continuing.")});
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_EQ(B4()->GetNumberOfMemberXYSpans(true), 1);

  VeskHeadlessMessages().clear();
  // A NaN compares false with both -60 and 60, so a test for "below or above the range" would let
  // it through. The range message is expected all the same, and unlike a refused span text the box
  // goes back to 0.
  TypeInto(frame->ebPitch, QStringLiteral("nan"));
  FocusOn(frame->ebXAxis);
  EXPECT_EQ(VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog),
            QStringList{QStringLiteral("Pitch value must be between -60 and 60 degrees.")});
  EXPECT_EQ(B4()->pitch(), 0);
  EXPECT_EQ(frame->ebPitch->text().toDouble(), 0);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), commands);
}

TEST_F(SpanGeometryFrameTest, AFailedInputCheckFocusesTheBoxOfItsCode) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor);
  TFrameVeskCompMemberSpanGeometryEditor* frame = editor->spanGeometryEditor;
  // A disabled widget cannot take the focus, so the case for code 1 needs the Y box open before
  // the loop starts.
  frame->chbApplySameSpan->click();  // the Y box opens
  ASSERT_TRUE(frame->ebYAxis->isEnabled());
  const struct {
    std::initializer_list<int> codes;
    QWidget* box;
  } cases[] = {{{0}, frame->ebXAxis}, {{1}, frame->ebYAxis}, {{4}, frame->sebSpacing}};
  for (const auto& c : cases) {
    // The focus is parked in a box that is no case's target, so a focus left over from the case
    // before cannot make the check pass.
    FocusOn(frame->ebPitch);
    frame->SetFocusTo(Codes(c.codes));
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.box->hasFocus()) << c.box->objectName().toStdString();
  }
}

TEST_F(SpanGeometryFrameTest, GridOpensItsEditorAndRestraintsWaitForTheirDialog) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor);
  TFrameVeskCompMemberSpanGeometryEditor* frame = editor->spanGeometryEditor;
  TypeInto(frame->ebXAxis, QStringLiteral("4200"));
  FocusOn(frame->ebPitch);
  EXPECT_TRUE(frame->btnSetGrid->isEnabled());
  // No dialog is registered for the restraints or the frame models at this point, so the controls
  // that would open them stay off. The restraints button comes on further down, once a dialog is
  // registered.
  EXPECT_FALSE(frame->btnSetRestraints->isEnabled());
  EXPECT_FALSE(frame->MenuItemEditFrameModels->isEnabled());
  bool gridShown = false;
  // The flag is set only if this form appears with the expected title. Rejecting the form lets the
  // click below return.
  WhenDialogAppears<TFormVeskCompMemberGridEditor>([&](TFormVeskCompMemberGridEditor* grid) {
    gridShown = grid->windowTitle() == QStringLiteral("Member grid editor");
    grid->reject();
  });
  frame->btnSetGrid->click();
  EXPECT_TRUE(gridShown);

  comp_window_test::TestDialog restraints(VeskCompDialogSet::MemberRestraints, true);
  // Set to false so that the last check shows that the button's click defined the restraints, and
  // not that they were defined already.
  B4()->restraintData()->setIsDefined(false);
  editor->ShowCurrentMember(0);
  B4()->setValidToDraw(true);  // as its first drawing leaves it
  // The enabled states are worked out again here, after the dialog is registered and the member is
  // valid to draw.
  frame->RefreshControls();
  ASSERT_TRUE(frame->btnSetRestraints->isEnabled());
  frame->btnSetRestraints->click();
  EXPECT_GE(restraints.opened, 1);
  EXPECT_TRUE(B4()->restraintData()->isDefined());
}

TEST_F(SpanGeometryFrameTest, AFrameMarkShowsItsModelAndViewNamesAFileItWillNotOpen) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  B4()->setMemberType(mt_CompFrame);
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MultiFrame);
  B4()->setFrameModel(fm);
  // The View button stays enabled for this path. The refusal comes on the click, as one message
  // that names the file.
  fm->setSourceFile(QStringLiteral("/tmp/run.sh"));
  TFrameVeskCompMemberSpanGeometryEditor* frame = editor->spanGeometryEditor;
  frame->RefreshControls();
  EXPECT_EQ(frame->PageControl->currentWidget(), frame->tsFrame);
  EXPECT_EQ(frame->cbFrameModels->currentText(), fm->name());
  ASSERT_TRUE(frame->btnView->isEnabled());
  VeskHeadlessMessages().clear();
  frame->btnView->click();
  const QStringList shown = VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog);
  // An ASSERT and not an EXPECT, because first() must not be called on an empty list.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.first().contains(QStringLiteral("/tmp/run.sh")));
  SaveReviewShot(frame, "span_geometry_frame_page");
  B4()->setMemberType(mt_CompAnc);
  // The page follows the member's type when the controls are refreshed: tsComp for the new B4,
  // tsFrame for mt_CompFrame and tsAncillary for mt_CompAnc. Setting the type is therefore
  // followed by a refresh each time.
  frame->RefreshControls();
  EXPECT_EQ(frame->PageControl->currentWidget(), frame->tsAncillary);
}

// The frame model editor's Cancel puts the models back as new objects, as
// its OK may add or delete them: after either the dialog's list of models
// holds only the job's own, none freed.
TEST_F(SpanGeometryFrameTest, TheDialogsListOfFrameModelsFollowsTheFrameModelEditorHoweverItCloses) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  B4()->setMemberType(mt_CompFrame);
  for (int i = 0; i < 2; ++i) model->CreateAndAddFrameModel(fmt_MultiFrame)->setSourceFile(QStringLiteral("run.mfr"));
  // Frame models are counted from 1, so the loops over them run up to and including
  // numberOfFrameModels().
  B4()->setFrameModel(model->GetFrameModel(1));
  const VeskCompDialogRegistration frameModels{
      VeskCompDialogSet::FrameModelEditor, [](TFrameVeskCompInputEditor& e, VeskCompMemberClass*) {
        return RunCompFrameModelEditorOver(&e, e.veskJob(), e.jobModel(), e.settings()) != nullptr;
      }};
  // The Cancel round comes first, so the OK round runs on the models that Cancel put back. Only
  // the inner editor's button changes: the span dialog itself is cancelled in both rounds, hence
  // the false result.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>([&](TFormVeskCompMemberSpanGeometryEditor* d) {
      TFrameVeskCompMemberSpanGeometryEditor* frame = d->FrameSpanGeometry;
      ASSERT_EQ(frame->cbFrameModels->count(), model->numberOfFrameModels());
      // Set before the menu item is triggered, as the frame model editor opens on top of the span
      // dialog and needs its own handler to close it.
      WhenDialogAppears<TFormVeskCompFrameModelEditor>([ok](TFormVeskCompFrameModelEditor* f) {
        (ok ? f->btnOK : f->btnCancel)->click();
      });
      frame->MenuItemEditFrameModels->trigger();
      ASSERT_EQ(frame->cbFrameModels->count(), model->numberOfFrameModels());
      for (int i = 0; i < frame->cbFrameModels->count(); ++i) {
        // The item's pointer is only compared by address and never followed, so an entry for a
        // model that is gone gives a failed check and not a read of freed memory.
        const void* listed = frame->cbFrameModels->itemData(i).value<void*>();
        bool own = false;
        for (int j = 1; j <= model->numberOfFrameModels(); ++j) own |= listed == model->GetFrameModel(j);
        EXPECT_TRUE(own) << "item " << i << " is no model of the job any more";
      }
      d->btnCancel->click();
    });
    EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::SpanGeometry, *editor, B4()));
  }
}

// A refresh of the frame model from its file rewrites or removes the marks
// taken from its spans; picking another model renames it in their
// descriptions. Cancel of the dialog leaves the job byte for byte with
// nothing pointing at a model it replaced; OK keeps the change.
TEST_F(SpanGeometryFrameTest, TheDialogsCancelPutsBackWhatARefreshOrAnotherFrameModelChanged) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  QTemporaryDir dir;
  // Writes over the same path each time, so a model's source file name stays good while the
  // content changes. Truncate keeps the tail of a longer text from staying behind, and the file is
  // closed, and so flushed, before the path is used.
  const auto write = [&dir](const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
  };
  // Spans A and B of 3 m each.
  const QByteArray two = "SPACE GASS\nUNITS LENGTH:m\nNODES\n1,0,0,0\n2,3,0,0\n3,6,0,0\nMEMBERS\n"
                         "A,0,x,x,x,1,2,1\nB,0,x,x,x,2,3,1\nTITLES\n1,\"G\"\n";
  // Node 3 moves from 6 to 7.5, so B grows from 3 m to 4.5 m while A keeps its 3 m.
  const QByteArray longerB = "SPACE GASS\nUNITS LENGTH:m\nNODES\n1,0,0,0\n2,3,0,0\n3,7.5,0,0\nMEMBERS\n"
                             "A,0,x,x,x,1,2,1\nB,0,x,x,x,2,3,1\nTITLES\n1,\"G\"\n";
  // Member B and its end node are both left out, so the mark taken from span B has nothing to be
  // read from after a refresh.
  const QByteArray onlyA = "SPACE GASS\nUNITS LENGTH:m\nNODES\n1,0,0,0\n2,3,0,0\nMEMBERS\nA,0,x,x,x,1,2,1\nTITLES\n1,\"G\"\n";
  // The first model read from its file; the others offered in the list
  // (only a model whose file is there is taken), of either kind.
  VeskCompFrameModelClass* fm[3] = {model->CreateAndAddFrameModel(fmt_SpaceGass),
                                    model->CreateAndAddFrameModel(fmt_MultiFrame),
                                    model->CreateAndAddFrameModel(fmt_SpaceGass)};
  fm[0]->setSourceFile(write("first.txt", two));
  ASSERT_TRUE(fm[0]->LoadDataFromFile(nullptr));
  fm[1]->setSourceFile(write("second.mfr", "not a frame file\n"));
  fm[2]->setSourceFile(write("third.txt", two));
  ASSERT_TRUE(fm[2]->LoadDataFromFile(nullptr));
  B4()->setMemberType(mt_CompFrame);
  B4()->setFrameModel(fm[0]);
  B4()->compData.FrameModelIndex = fm[0]->number();
  for (int i = 1; i <= 2; ++i) {
    // Cleared first so that just one span is selected in each round: span 1 for B4A, span 2 for
    // B4B. Without it the second mark would be filled from both.
    fm[0]->SetSpansSelected(false);
    fm[0]->GetMemberSpan(i)->setSelected(true);
    fm[0]->UpdateSelectedItems();
    VeskCompMemberClass* taken = model->CreateAndAddCompMember(false);
    taken->setMarkName(i == 1 ? QStringLiteral("B4A") : QStringLiteral("B4B"));
    taken->setMemberType(mt_CompFrameAltGeo);
    taken->setSourceMember(B4());
    fm[0]->UpdateMemberData(taken, true);
    // The description starts with the model's name. The cases below use that prefix to see a
    // rename happen and to see Cancel take it back.
    taken->setDescription(fm[0]->name() + QStringLiteral(" span ") + taken->spanList());
  }
  fm[0]->ClearSelectedItems();
  model->setCurrentMember(B4());
  // Names only: a Cancel puts back new model objects.
  const QString names[3] = {fm[0]->name(), fm[1]->name(), fm[2]->name()};
  const QString& firstName = names[0];
  // A read back fills the marks' loads from the load module, which the file
  // does not store: filled once here, as after any undo.
  model->DoAfterRestoreItUndoRedo();

  // Either file or picked drives a case. With a file the dialog refreshes the first model from it;
  // with none, picked is an index into names, where 1 is a model of another kind and 2 one of the
  // same kind as the first.
  struct Case {
    const char* name;
    bool ok;
    const QByteArray* file;  // the first model's file as the dialog finds it; none: another model picked
    int picked = 0;          // that model
  };
  // The OK case has to stay last: it removes B4B for good, and the cases that cancel expect both
  // taken marks to be there.
  const Case cases[] = {{"another model", false, nullptr, 1},
                        {"another model of the same kind", false, nullptr, 2},
                        {"refresh, span B longer", false, &longerB},
                        {"refresh, span B gone", false, &onlyA},
                        {"refresh, span B gone, OK", true, &onlyA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the two-span file back, as the case before may have written another over it. This comes
    // before the job's bytes are recorded.
    write("first.txt", two);
    const QByteArray before = ModelBytes();
    const int marks = model->numberOfMembers();
    WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>([&](TFormVeskCompMemberSpanGeometryEditor* d) {
      TFrameVeskCompMemberSpanGeometryEditor* frame = d->FrameSpanGeometry;
      EXPECT_EQ(frame->PageControl->currentWidget(), frame->tsFrame);
      if (c.file) {
        // Rewritten only once the dialog is up, so the model in memory still holds the old spans
        // until the refresh reads the file.
        write("first.txt", *c.file);
        ASSERT_TRUE(frame->ActionRefreshFrameModel->isEnabled());
        frame->ActionRefreshFrameModel->trigger();
      } else {
        const QString& pickedName = names[c.picked];
        const int i = frame->cbFrameModels->findText(pickedName);
        ASSERT_GE(i, 0);
        frame->cbFrameModels->setCurrentIndex(i);
        // Qt sends activated() only for a user's choice, not for setCurrentIndex(), so the signal
        // is sent by hand to stand for the pick.
        emit frame->cbFrameModels->activated(i);
        EXPECT_EQ(frame->cbFrameModels->currentText(), pickedName);
        ASSERT_TRUE(Mark(QStringLiteral("B4A")));
        EXPECT_TRUE(Mark(QStringLiteral("B4A"))->description().startsWith(pickedName));
      }
      // Shows that the change really reached the job. If it had not, the equal bytes after Cancel
      // would prove nothing.
      EXPECT_TRUE(ModelBytes() != before);
      (c.ok ? d->btnOK : d->btnCancel)->click();
    });
    EXPECT_EQ(RunCompDialog(VeskCompDialogSet::SpanGeometry, *editor, B4()), c.ok);
    if (c.ok) {
      EXPECT_FALSE(Mark(QStringLiteral("B4B")));
      EXPECT_EQ(model->numberOfMembers(), marks - 1);
      continue;
    }
    EXPECT_TRUE(ModelBytes() == before);
    EXPECT_EQ(model->numberOfMembers(), marks);
    ASSERT_TRUE(B4() && Mark(QStringLiteral("B4A")) && Mark(QStringLiteral("B4B")));
    EXPECT_EQ(Mark(QStringLiteral("B4A"))->description(), firstName + QStringLiteral(" span A"));
    // Every link is to a model of the job as it is now.
    auto own = [this](const VeskObjectClass* fmNow) {
      // Compares addresses with the job's present models, so a link to a model that Cancel
      // replaced is found without being followed.
      for (int j = 1; j <= model->numberOfFrameModels(); ++j)
        if (fmNow == model->GetFrameModel(j)) return true;
      return false;
    };
    EXPECT_TRUE(B4()->frameModel() && own(B4()->frameModel()));
    EXPECT_EQ(static_cast<VeskCompFrameModelClass*>(B4()->frameModel())->name(), firstName);
    // Having no current frame model is allowed; pointing at one outside the job is not.
    EXPECT_TRUE(!model->currentFrameModel() || own(model->currentFrameModel()));
    EXPECT_EQ(Mark(QStringLiteral("B4B"))->frameModel(), B4()->frameModel());
    EXPECT_EQ(model->currentMember(), B4());
    // This is the window's own frame, not the dialog's. It outlives the dialog, so its list must
    // have been filled again after the models were replaced.
    TFrameVeskCompMemberSpanGeometryEditor* shown = editor->spanGeometryEditor;
    for (int i = 0; i < shown->cbFrameModels->count(); ++i)
      EXPECT_TRUE(own(static_cast<VeskObjectClass*>(shown->cbFrameModels->itemData(i).value<void*>())))
          << "the window's list, item " << i;
  }
}

TEST_F(SpanGeometryFrameTest, TheDialogsCancelLeavesMemberAndBothStacksAsTheyWereAndItsOkOneUndoAChange) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  // History before the dialog: the span typed on the screen, a spacing
  // typed and undone (a redo waiting).
  TypeInto(editor->spanGeometryEditor->ebXAxis, QStringLiteral("4200"));
  FocusOn(editor->spanGeometryEditor->sebSpacing);
  // One step, leaving the box and then one Undo leave the spacing as it was and a single redo
  // waiting, which the dialog's Cancel must not lose.
  editor->spanGeometryEditor->sebSpacing->stepUp();
  FocusOn(editor->spanGeometryEditor->ebPitch);
  UndoRedo(true);
  ASSERT_EQ(VeskModuleUndoController().redoCount(), 1);
  // The restore fixes the member's library links up (the test libraries
  // lack the supports' grades, which it records as missing): B4 after a
  // Cancel with no change is what a Cancel after changes must give.
  WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>(
      [](TFormVeskCompMemberSpanGeometryEditor* d) { d->btnCancel->click(); });
  EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::SpanGeometry, *editor, B4()));
  const QByteArray unchanged = B4Bytes();
  const auto undoBefore = span_geometry_test::UndoStack();

  // Each text is followed by leaving the box, so the dialog makes two separate changes, two spans
  // and then three, and not one merged change.
  auto twoChanges = [&](TFormVeskCompMemberSpanGeometryEditor* dialog, bool ok) {
    TFrameVeskCompMemberSpanGeometryEditor* frame = dialog->FrameSpanGeometry;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Member span geometry editor"));
    EXPECT_EQ(frame->ebXAxis->text(), QStringLiteral("4200"));
    TypeInto(frame->ebXAxis, QStringLiteral("3000 3000"));
    FocusOn(frame->ebPitch);
    TypeInto(frame->ebXAxis, QStringLiteral("2000 2000 2000"));
    FocusOn(frame->ebPitch);
    EXPECT_EQ(B4()->GetNumberOfMemberXYSpans(true), 3);
    SaveReviewShot(dialog, ok ? "span_geometry_dialog_ok" : "span_geometry_dialog_cancel");
    (ok ? dialog->btnOK : dialog->btnCancel)->click();
  };
  WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>(
      [&](TFormVeskCompMemberSpanGeometryEditor* d) { twoChanges(d, false); });
  EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::SpanGeometry, *editor, B4()));
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_EQ(B4Bytes(), unchanged);
  EXPECT_EQ(span_geometry_test::UndoStack(), undoBefore);
  // New changes on an undo stack usually drop its waiting redo, so this shows that the dialog's
  // two edits left the window's history alone.
  EXPECT_EQ(VeskModuleUndoController().redoCount(), 1);

  WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>(
      [&](TFormVeskCompMemberSpanGeometryEditor* d) { twoChanges(d, true); });
  EXPECT_TRUE(RunCompDialog(VeskCompDialogSet::SpanGeometry, *editor, B4()));
  // OK adds one step for each change made in the dialog. Undo then goes through them in turn:
  // three spans of 2000 back to "3000 3000", and from there to "4200".
  ASSERT_EQ(VeskModuleUndoController().undoCount(), int(undoBefore.size()) + 2);
  UndoRedo(true);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("3000 3000"));
  UndoRedo(true);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
}

TEST_F(SpanGeometryFrameTest, TheDialogsDimensionVariablesLayTheSpanOutAndCancelTakesThemBack) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  // The variable must exist with its value before the span text names it, as the spans are laid
  // out from it below. The restraints are recalculated after the spans they belong to.
  DimensionVariableClass* ls1 = B4()->variables()->CreateAndAddDimensionVariable();
  ls1->setCode(LS1);
  ls1->setUnits(TDimensionUnits::mm_);
  ls1->setValue(4200);
  B4()->setBM_lengthXAxis(QStringLiteral("LS1"));
  B4()->RecalculateSpans(lat_XAxis);
  B4()->RecalculateRestraints();
  editor->ShowCurrentMember(0);
  const QByteArray before = B4Bytes();
  // Gives -1 unless there is exactly one span, so a wrong layout shows up as a failed comparison
  // and not as a read of a span that is not there.
  auto span = [&] { return B4()->GetNumberOfMemberXYSpans(true) == 1 ? B4()->GetMemberXYSpan(true, 1)->baseLength() : -1; };
  auto retype = [&](TFormVeskCompMemberSpanGeometryEditor* d, bool ok) {
    EXPECT_TRUE(d->chbShowVariables->isVisible());
    EXPECT_FALSE(d->PanelVariables->isVisible());
    const int closed = d->height();
    d->chbShowVariables->click();
    EXPECT_TRUE(d->PanelVariables->isVisible());
    EXPECT_GT(d->height(), closed) << "the dialog makes room for the variables";
    TVeskCellGrid* grid = d->FrameVariables->StringGrid;
    EXPECT_EQ(grid->CellText(0, vgc_Code), QStringLiteral("LS1"));
    EXPECT_EQ(grid->CellText(0, vgc_Value), QStringLiteral("4200.00"));
    // The typing helper is given row 1 for the row that CellText reads as row 0. The new value has
    // to move the span to 3600 while the box goes on showing the name LS1.
    comp_loads_test::TypeIntoCell(grid, 1, vgc_Value, QStringLiteral("3600"));
    QCoreApplication::processEvents();
    EXPECT_EQ(span(), 3600) << "the span named LS1 follows its value";
    EXPECT_EQ(d->FrameSpanGeometry->ebXAxis->text(), QStringLiteral("LS1"));
    SaveReviewShot(d, "span_geometry_dialog_variables");
    (ok ? d->btnOK : d->btnCancel)->click();
  };
  // Cancel has to come before OK: retype expects to find 4200.00 in the grid, and OK leaves 3600
  // there.
  WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>(
      [&](TFormVeskCompMemberSpanGeometryEditor* d) { retype(d, false); });
  EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::SpanGeometry, *editor, B4()));
  EXPECT_EQ(span(), 4200);
  EXPECT_DOUBLE_EQ(B4()->variables()->GetDimensionVariable(1)->value(), 4200);
  EXPECT_EQ(B4Bytes(), before);
  WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>(
      [&](TFormVeskCompMemberSpanGeometryEditor* d) { retype(d, true); });
  EXPECT_TRUE(RunCompDialog(VeskCompDialogSet::SpanGeometry, *editor, B4()));
  EXPECT_EQ(span(), 3600);
  EXPECT_DOUBLE_EQ(B4()->variables()->GetDimensionVariable(1)->value(), 3600);
}

}  // namespace

// Repeat counts whose 32-bit sum wraps back to one span: typed key by key
// into the X-Axis box, every keystroke is checked and the text is refused;
// the member keeps its span and the window stays up.
TEST_F(SpanGeometryFrameTest, RepeatCountsThatWouldWrapAreRefusedAsTheyAreTyped) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindowOnNewB4();
  ASSERT_TRUE(editor && B4());
  TFrameVeskCompMemberSpanGeometryEditor* frame = editor->spanGeometryEditor;
  TypeInto(frame->ebXAxis, QStringLiteral("4200"));
  FocusOn(frame->ebPitch);
  const QByteArray before = B4Bytes();
  const int commands = VeskModuleUndoController().undoCount();

  // 2147483647 + 2147483647 + 3 is 4294967297, one more than 2 to the power 32, so a 32-bit count
  // would come out as 1 and look like a single span.
  TypeInto(frame->ebXAxis, QStringLiteral("2147483647@1000 2147483647@1000 3@1000"));
  EXPECT_TRUE(frame->ebXAxis->property(VeskErrorStateProperty).toBool());
  EXPECT_FALSE(frame->validEntry());
  // Leaving the box is where an accepted text would reach the member, so the checks on the member
  // and the undo count come after it.
  FocusOn(frame->ebPitch);
  EXPECT_EQ(B4()->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_EQ(B4()->GetNumberOfMemberXYSpans(true), 1);
  EXPECT_EQ(B4Bytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), commands);
  EXPECT_TRUE(window->isVisible());
}
