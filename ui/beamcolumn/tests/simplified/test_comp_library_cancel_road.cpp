// A library editor opened from the material step and cancelled puts its
// library back as new objects: the mark's links (its section, its copes,
// everything a snapshot of it saves) are taken again by name, so the next
// dialog's snapshot of the mark reads no freed library object. Driven on the
// simplified screen as a user does, for the timber, steel and concrete
// editors, each followed by the member loads editor.
#include <QTest>

#include "CompCombinationDialogs.h"
#include "EventWaits.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "ModalCloser.h"
#include "RestraintEditorTestSupport.h"
#include "SpanGeometryTestSupport.h"
#include "SpanMaterialFrameTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "ConcreteMaterial.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompCope.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompMarkForms.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompSimplifiedInputEditor.h"
#include "VeskCompSpanLibraryEditors.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTimberMaterialEditor.h"
#include "VeskXMLWriter.h"

namespace {

using namespace comp_window_test;

// Walks one mark through the simplified screen's steps and checks that the mark's pointers into
// the material libraries survive a cancelled library editor. MakeB1Over4000 comes first, because
// the other helpers look up the mark it creates. CancelPropertiesOf then compares the mark's saved
// text before and after the editor, and ExpectLinksInLibraries compares addresses, which that text
// cannot show. OpenAndCloseMemberLoads follows each round, so that a further dialog works on the
// relinked mark. Handlers for dialogs are set before the action that opens them, since a modal
// dialog holds the caller until it closes.
class CompLibraryCancelRoadTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
    Settings()->systemData.NumberOfUndoRedoCopies = 20;
    Settings()->systemData.DoSpellCheck = false;
    comp_example::AddExampleLibraries(*road->model(), root.path() + QStringLiteral("/Libraries"), Settings());
    comp().ShowSimplifiedInput = true;
    comp().UsedSimplifiedCount = 0;
    // The fixture's members, libraryRows among them, are constructed before SetUp runs, so the
    // editors registered here come after those empty rows.
    RegisterCompSpanLibraryEditors();
  }
  // Null when the window shows another editor. MakeB1Over4000 asserts it once, and the later
  // helpers rely on that and dereference the result directly.
  TFrameVeskCompSimplifiedInputEditor* Screen() {
    return dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(Window().compEditor());
  }
  // Looked up by name on each call, so no helper keeps a pointer to the mark while a dialog is
  // open.
  VeskCompMemberClass* B1() const { return Mark(QStringLiteral("B1")); }
  // Text of the whole mark, for comparing its content before and after a dialog. Two library
  // objects with the same values would read alike here, so equal text does not prove that a link
  // points at the present library.
  QString B1Xml() const {
    VeskXMLWriter w;
    B1()->SaveToXML(w);
    return w.text();
  }
  VeskMaterialCollectionClass* Libraries() const {
    return road->model()->materialLibraries();
  }
  // B1 over 4000, its top flange restrained at 1200.
  void MakeB1Over4000() {
    // Set before Screen() is first called: nothing else between here and the check for B1 creates
    // the mark, so the form has to appear in that stretch.
    WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
      form->ebMemberName->setText(QStringLiteral("B1"));
      form->cbDescription->setEditText(QStringLiteral("Timber lintel over the kitchen window"));
      form->btnOK->click();
      // An OK that is refused leaves the form open; Cancel then ends it, so the test fails at a
      // later check and does not hang.
      if (form->isVisible()) form->btnCancel->click();
    });
    ASSERT_TRUE(Screen());
    Window().resize(1280, 1000);
    QCoreApplication::processEvents();
    ASSERT_TRUE(B1());
    int restraints = 0;
    // Waits alongside the span geometry handler below. No action here opens the restraint editor
    // directly; it follows from the new span, so its handler must be in place before the geometry
    // step is triggered.
    WhenDialogAppears<TFormVeskCompMemberRestraintEditor>([&](TFormVeskCompMemberRestraintEditor* d) {
      ++restraints;
      restraint_editor_test::TypeSpacing(restraint_editor_test::TopFrame(d, 0), QStringLiteral("1200"));
      d->btnOK->click();
    });
    bool shown = false;
    WhenDialogAppears<TFormVeskCompMemberSpanGeometryEditor>([&](TFormVeskCompMemberSpanGeometryEditor* d) {
      shown = true;
      span_geometry_test::TypeInto(d->FrameSpanGeometry->ebXAxis, QStringLiteral("4000"));
      d->btnOK->click();
      if (d->isVisible()) d->btnCancel->click();
    });
    // QAction::trigger does nothing on a disabled action, so the steps' states are brought up to
    // date first; if the dialog still stays away, shown remains false and the helper stops.
    Screen()->UpdateStepActions();
    Screen()->ActionSetMemberGeometry->trigger();
    ASSERT_TRUE(shown);
    // The restraint editor may come only after trigger() has returned, so events are run until its
    // handler has counted it.
    EXPECT_TRUE(WaitUntil([&] { return restraints; }));
    ASSERT_EQ(span_geometry_test::Spans(*B1()), std::vector<double>{4000});
  }
  // The material step: the family and material chosen, its "Properties"
  // opened and cancelled, then OK.
  template <class LibraryEditor>
  void CancelPropertiesOf(QRadioButton* TFrameVeskCompMemberSpanMaterialEditor::*family, const QString& material,
                          const QString& size) {
    int editors = 0;
    QString beforeEditor;
    WhenDialogAppears<TFormVeskCompMemberSpanMaterialEditor>([&](TFormVeskCompMemberSpanMaterialEditor* d) {
      TFrameVeskCompMemberSpanMaterialEditor& f = *d->frame;
      (f.*family)->click();
      span_material_test::Choose(f.cbMaterialList, material);
      if (!size.isEmpty()) {
        // Any family but steel takes the concrete size list. Timber passes an empty size and never
        // gets here.
        QComboBox* sizes = family == &TFrameVeskCompMemberSpanMaterialEditor::rbSteel ? f.cbSteelSizes
                                                                                       : f.cbConcreteSizes;
        span_material_test::Choose(sizes, size);
      }
      // The frame's timer has to run out before the buttons are looked up, so that work still
      // pending from the choices above does not change the page under them.
      EXPECT_TRUE(WaitUntil([&] { return !f.Timer1->isActive(); }));
      QCoreApplication::processEvents();
      QPushButton* properties = nullptr;
      // More than one page can have a button with this caption; the visible one belongs to the
      // page on show.
      for (QPushButton* b : f.PageButtons(QStringLiteral("Properties")))
        if (b->isVisible()) properties = b;
      ASSERT_TRUE(properties && properties->isEnabled());
      // The span's left cope in the library's first timber and steel, as
      // the default cope materials give it.
      LinkCopeToLibraries();
      // Taken after the material is chosen and the cope linked, so that neither change counts as a
      // difference. What the comparison at the end covers is the editor's Cancel and the material
      // dialog's OK.
      beforeEditor = B1Xml();
      // Nested in the outer handler because click() on Properties returns only once the library
      // editor has closed. An editor of another type would leave the count at 0.
      WhenDialogAppears<LibraryEditor>([&](LibraryEditor* e) {
        ++editors;
        e->btnCancel->click();
      });
      properties->click();
      QCoreApplication::processEvents();
      d->btnOK->click();
      if (d->isVisible()) d->btnCancel->click();
    });
    Screen()->UpdateStepActions();
    ASSERT_TRUE(Screen()->ActionSelectMaterial->isEnabled());
    Screen()->ActionSelectMaterial->trigger();
    ASSERT_EQ(editors, 1);
    // Cancel of the library editor changed nothing of the mark.
    EXPECT_EQ(B1Xml(), beforeEditor);
  }
  // Runs anew in each round, looking the materials up by name, because the Cancel of the round
  // before may have replaced the objects. Grade and size are taken from the material just found,
  // so all the links lead into one library. Spans, sizes and grades are counted from 1.
  void LinkCopeToLibraries() {
    VeskCompCopeClass* cope = B1()->GetMemberSpan(1)->copeLeft();
    ASSERT_TRUE(cope);
    TimberMaterialClass* timber = Libraries()->timberCollection()->GetMaterialByName(QStringLiteral("Seasoned Softwood"));
    SteelMaterialClass* steel = Libraries()->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
    ASSERT_TRUE(timber && steel && steel->GetSize(1));
    cope->setTimberMaterial(timber);
    cope->setTimberGrade(timber->GetGrade(1));
    cope->setSteelMaterial(steel);
    cope->setSteelMaterialSize(steel->GetSize(1));
    cope->setSteelMaterialGrade(steel->GetSize(1)->GetGrade(1));
  }
  // The loads step opened and closed: its snapshot saves the whole mark.
  void OpenAndCloseMemberLoads() {
    // Closed with OK and no edits, so the links checked afterwards should be the same as those
    // checked before.
    bool shown = false;
    WhenDialogAppears<TFormVeskCompMemberLoadEditor>([&](TFormVeskCompMemberLoadEditor* d) {
      shown = true;
      d->btnOK->click();
      if (d->isVisible()) d->btnCancel->click();
    });
    Screen()->UpdateStepActions();
    ASSERT_TRUE(Screen()->ActionSetMemberLoads->isEnabled());
    Screen()->ActionSetMemberLoads->trigger();
    EXPECT_TRUE(shown);
  }
  // Every link of the span and its copes is an object of the library now.
  void ExpectLinksInLibraries() {
    // Each link is followed to its name, the name is looked up in the present collection, and the
    // two addresses must match. For "Seasoned Softwood", a link still held to a replaced object
    // could carry the right name and yet differ from the pointer the lookup returns.
    VeskMaterialCollectionClass* libraries = Libraries();
    const VeskCompMemberSpanClass* span = B1()->GetMemberSpan(1);
    const VeskCompMaterialDataClass* d = span->materialData();
    // A family the span has no data for, or no material in, gives null and is skipped; every
    // family present is checked, not just the one in use.
    if (const TimberMaterialClass* t = d->timberData() ? d->timberData()->material() : nullptr)
      EXPECT_EQ(libraries->timberCollection()->GetMaterialByName(t->name()), t);
    if (const SteelMaterialClass* s = d->steelData() ? d->steelData()->material() : nullptr)
      EXPECT_EQ(libraries->steelCollection()->GetMaterialByName(s->name()), s);
    if (const ConcreteMaterialClass* c = d->concreteData() ? d->concreteData()->material() : nullptr)
      EXPECT_EQ(libraries->concreteCollection()->GetMaterialByName(c->name()), c);
    // The cope links are checked apart from the span's own, since a cope keeps its timber and
    // steel whatever the span is made of. Only the left cope is linked by this fixture; the right
    // one may have none.
    for (const VeskCompCopeClass* cope : {span->copeLeft(), span->copeRight()}) {
      if (!cope) continue;
      if (const TimberMaterialClass* t = cope->timberMaterial())
        EXPECT_EQ(libraries->timberCollection()->GetMaterialByName(t->name()), t);
      if (const SteelMaterialClass* s = cope->steelMaterial())
        EXPECT_EQ(libraries->steelCollection()->GetMaterialByName(s->name()), s);
    }
  }

  // Each registration lasts as long as the fixture object, which GoogleTest creates anew for every
  // test.
  VeskCompDialogRegistration newForm{VeskCompDialogSet::NewMember, CompNewMemberLauncher()};
  VeskCompDialogRegistration spanDialog{VeskCompDialogSet::SpanGeometry, CompSpanGeometryLauncher()};
  VeskCompDialogRegistration materialDialog{VeskCompDialogSet::SpanMaterial, RunCompMemberSpanMaterialEditor};
  VeskCompDialogRegistration restraintDialog{VeskCompDialogSet::MemberRestraints, RunCompMemberRestraintEditor};
  VeskCompDialogRegistration loadsDialog{VeskCompDialogSet::MemberLoads, RunCompMemberLoadEditor};
  VeskCompDialogRegistration factorsDialog{VeskCompDialogSet::LoadCombinationFactors,
                                           CompLoadCombinationFactorsLauncher()};
  // The library editors' rows, put back empty after the test.
  VeskCompDialogRegistration libraryRows[3] = {{VeskCompDialogSet::TimberMaterialEditor, {}},
                                               {VeskCompDialogSet::SteelMaterialEditor, {}},
                                               {VeskCompDialogSet::ConcreteMaterialEditor, {}}};
};

// The three rounds run on the same mark in turn, so the steel and concrete rounds start from a
// span that already had another material.
TEST_F(CompLibraryCancelRoadTest, EachLibraryEditorCancelledLeavesTheMarkLinkedToTheLibraryPutBack) {
  MakeB1Over4000();
  // An ASSERT in a helper returns from that helper only, so the test asks for itself whether to go
  // on.
  ASSERT_FALSE(HasFatalFailure());
  RegisterCompSpanLibraryEditors();

  // Seasoned Softwood F27, its timber library editor cancelled, then the
  // member loads editor: the road that ended the suite.
  CancelPropertiesOf<TFormVeskTimberMaterialEditor>(&TFrameVeskCompMemberSpanMaterialEditor::rbTimber,
                                                    QStringLiteral("Seasoned Softwood"), QString());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(B1()->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Timber);
  ExpectLinksInLibraries();
  OpenAndCloseMemberLoads();
  ExpectLinksInLibraries();

  // The same for the steel library editor.
  CancelPropertiesOf<TFormVeskSteelMaterialEditor>(&TFrameVeskCompMemberSpanMaterialEditor::rbSteel,
                                                   QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"));
  ASSERT_FALSE(HasFatalFailure());
  // An ASSERT, because the next line dereferences the steel data and its size.
  ASSERT_EQ(B1()->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Steel);
  EXPECT_EQ(B1()->GetMemberSpan(1)->materialData()->steelData()->materialSize()->name(), QStringLiteral("310UB40.4"));
  ExpectLinksInLibraries();
  OpenAndCloseMemberLoads();
  ExpectLinksInLibraries();

  // And the concrete one, on the first concrete material of the library.
  const VeskConcreteMaterialCollectionClass* concrete = Libraries()->concreteCollection();
  // GetMaterial(1) below needs at least one concrete material in the library.
  ASSERT_TRUE(concrete && concrete->numberOfMaterials() > 0);
  CancelPropertiesOf<TFormVeskConcreteMaterialEditor>(&TFrameVeskCompMemberSpanMaterialEditor::rbConcrete,
                                                      concrete->GetMaterial(1)->name(), QString());
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(B1()->GetMemberSpan(1)->materialData()->spanMaterialType(), smt_Concrete);
  ExpectLinksInLibraries();
  OpenAndCloseMemberLoads();
  ExpectLinksInLibraries();
  SaveReviewShot(&Window(), "comp_library_cancel_road");
}

}  // namespace
