// The connection's program options as a user drives them, over the job's
// default bolt and weld libraries: the factors and the clearance keep their
// ranges and messages and are written only at OK, the default bolt lists
// follow the library, and Cancel leaves the settings byte for byte.
#include <set>

#include "ConnectWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
#include "VeskDefaultSteelMaterialEditor.h"
#include "VeskMaterialSystemData.h"
#include "ZoziRuvururSetUserColors.h"
#include "ZoziRuvururSystemDataEditor.h"

namespace {

class ConnectSettingsEditorTest : public connect_window_test::ConnectWindowFixture {
 protected:
  ZoziRuvururSystemDataClass* Connect() const { return Settings()->connectSystemData(); }
  std::unique_ptr<TFormZoziRuvururSystemDataEditor> Open() { return OpenDialog<TFormZoziRuvururSystemDataEditor>(); }
  static QString Leave(TFormZoziRuvururSystemDataEditor& form, QLineEdit* edit, const QString& text) {
    return LeaveEntry(form, edit, text);
  }
  QByteArray Bytes() const { return ConnectWindowFixture::Bytes(*Connect()); }
  // The first group of the library with a bolt that has lengths.
  const VeskBoltClass* SomeBolt(QString& group) const {
    auto* bolts = dynamic_cast<VeskBoltCollectionClass*>(road->model()->boltCollection());
    for (int g = 1; bolts && g <= bolts->numberOfBoltGroups(); ++g)
      for (int b = 1; b <= bolts->GetBoltGroup(g)->numberOfBolts(); ++b)
        if (bolts->GetBoltGroup(g)->GetBolt(b)->numberOfBoltLengths() > 1) {
          group = bolts->GetBoltGroup(g)->name();
          return bolts->GetBoltGroup(g)->GetBolt(b);
        }
    return nullptr;
  }
};

TEST_F(ConnectSettingsEditorTest, TheFactorsKeepTheirRangesAndAreWrittenOnlyAtOk) {
  const QByteArray before = Bytes();
  {
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZOZIruvurur system data editor"));
    EXPECT_EQ(form->pcMain->currentWidget(), form->tsConnectDesign);
    struct Case {
      QLineEdit* edit;
      const char* taken;
      const char* refused;
      const char* message;
    };
    const Case cases[] = {
        {form->ebBoltClearance, "5", "5.01", "The value for Bolt clearance must be between 0 and 5."},
        {form->ebBoltClearance, "0", "-0.01", "The value for Bolt clearance must be between 0 and 5."},
        {form->ebEndEdgeDistanceFactor, "0.5", "0.49", "The value for End edge distance factor must be between 0.5 and 10."},
        {form->ebSideEdgeDistanceFactor, "10", "10.01", "The value for Side edge distance factor must be between 0.5 and 10."},
        {form->ebMinimumBoltSpacingFactor, "2.5", "nan", "The value for Minimum bolt spacing factor must be between 0.5 and 10."},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.taken);
      EXPECT_EQ(Leave(*form, c.edit, QLatin1String(c.taken)), QString());
      double typed = 0;
      ASSERT_TRUE(ReadVeskNumber(QLatin1String(c.taken), typed));
      EXPECT_EQ(c.edit->text(), QString::number(typed, 'f', 2));
      EXPECT_EQ(Leave(*form, c.edit, QLatin1String(c.refused)), QLatin1String(c.message));
      EXPECT_EQ(c.edit->text(), QString::number(typed, 'f', 2)) << "the value held comes back";
    }
    form->sebRoundingAccuracy->setValue(7);
    EXPECT_EQ(Bytes(), before) << "nothing is written before OK";
    form->show();
    QCoreApplication::processEvents();
    SaveReviewShot(form.get(), "connect_settings_editor");
    form->reject();
  }
  EXPECT_EQ(Bytes(), before) << "Cancel leaves the settings byte for byte";

  // OK writes them; a changed rounding accuracy asks for every mark again.
  Settings()->systemData.RecalculateAll = false;
  {
    auto form = Open();
    Leave(*form, form->ebBoltClearance, QStringLiteral("5"));
    form->sebRoundingAccuracy->setValue(7);
    form->btnOK->click();
  }
  EXPECT_DOUBLE_EQ(Connect()->connectData.BoltClearance, 5);
  EXPECT_EQ(Connect()->connectData.RoundingAccuracy, 7);
  EXPECT_TRUE(Settings()->systemData.RecalculateAll);
  // Nothing changed: no recalculation asked.
  Settings()->systemData.RecalculateAll = false;
  {
    auto form = Open();
    form->btnOK->click();
  }
  EXPECT_FALSE(Settings()->systemData.RecalculateAll);
}

TEST_F(ConnectSettingsEditorTest, TheDefaultBoltListsFollowTheLibrary) {
  QString group;
  const VeskBoltClass* bolt = SomeBolt(group);
  ASSERT_NE(bolt, nullptr);
  // A stored length that matches none selects the closest one.
  const int shortest = bolt->GetBoltLength(1)->size();
  Connect()->setBottomBoltGroupName(group);
  Connect()->setBottomBoltName(bolt->name());
  Connect()->setBottomBoltLengthName(QString::number(shortest + 1));
  // A top group the library lacks: no selection, no bolts, no lengths.
  Connect()->setTopBoltGroupName(QStringLiteral("No such group"));
  Connect()->setTopBoltName(QStringLiteral("M99"));
  Connect()->setTopBoltLengthName(QStringLiteral("45"));
  auto form = Open();
  EXPECT_EQ(form->cbBottomBoltGroup->currentText(), group);
  EXPECT_EQ(form->cbBottomBolt->currentText(), bolt->name());
  EXPECT_EQ(form->cbBottomBoltLength->currentText(),
            QString::number(bolt->GetClosestLength(std::int32_t(shortest + 1))->size()));
  EXPECT_EQ(form->cbTopBoltGroup->currentIndex(), -1);
  EXPECT_EQ(form->cbTopBolt->count(), 0);
  EXPECT_EQ(form->cbTopBoltLength->count(), 0);
  EXPECT_GT(form->cbWeld->count(), 0);
  form->btnOK->click();
  EXPECT_EQ(Connect()->topBoltGroupName(), QStringLiteral("No such group")) << "OK keeps the stored names";
  EXPECT_EQ(Connect()->topBoltName(), QStringLiteral("M99"));
  EXPECT_EQ(Connect()->topBoltLengthName(), QStringLiteral("45"));
}

// The default steel new joints take: the column, the rafter and cleats,
// each page offering only the library materials of its kind, the stored
// choice shown, written at OK, Cancel leaving the settings.
TEST_F(ConnectSettingsEditorTest, TheDefaultSteelPagesOfferTheirKindsAndAreWrittenAtOk) {
  VeskMaterialSystemDataClass* m = Settings()->materialSystemData();
  const QStringList column = LibrarySection("Universal Columns", "310UC96.8").split(QStringLiteral(", "));
  ASSERT_EQ(column.size(), 3);
  m->columnMaterial()->setMaterialName(column[0]);
  m->columnMaterial()->setMaterialSizeName(column[1]);
  m->columnMaterial()->setMaterialGradeName(column[2]);
  // The default library has no angles: one as a user adds it.
  VeskSteelMaterialCollectionClass* steel = road->model()->materialLibraries()->steelCollection();
  SteelMaterialClass* angles = steel->CreateAndAddMaterial();
  angles->setName(QStringLiteral("Equal Angles"));
  angles->setTypeOfSteel(EA);
  SteelMaterialSizeClass* angle = angles->CreateAndAddSize();
  angle->setName(QStringLiteral("90x90x8EA"));
  angle->CreateAndAddGrade()->setName(QStringLiteral("300"));
  const QByteArray materialsBefore = ConnectWindowFixture::Bytes(*m), connectBefore = Bytes();
  auto form = Open();
  EXPECT_EQ(VisibleTabs(form->pcMaterial),
            (QStringList{"Primary", "Secondary", "Cleat", "Bolt ", "Weld"}));
  EXPECT_EQ(form->pcMaterial->currentWidget(), form->tsPrimary);
  EXPECT_EQ(form->pcMaterial->tabToolTip(0), QStringLiteral("Select the default material for the Primary or Main member"));
  EXPECT_EQ(form->pcMaterial->tabToolTip(2), QStringLiteral("Select the default material for Cleats"));

  // Each page lists every library material of its kind and no other.
  const std::set<SteelType> members{UB, UC, CH, CHS, RHS, SHS, IT, MSF, TFB}, cleats{EA, UA, MSF};
  struct Page {
    TFrameVeskDefaultSteelMaterialEditor* frame;
    const std::set<SteelType>* kinds;
  };
  for (const Page& p : {Page{form->FramePrimary, &members}, Page{form->FrameSecondary, &members},
                        Page{form->FrameCleat, &cleats}}) {
    SCOPED_TRACE(p.frame->objectName().toStdString());
    QStringList listed, expected;
    for (int i = 0; i < p.frame->cbMaterial->count(); ++i) listed << p.frame->cbMaterial->itemText(i);
    for (int i = 1; i <= steel->numberOfMaterials(); ++i)
      if (p.kinds->count(steel->GetMaterial(i)->typeOfSteel())) expected << steel->GetMaterial(i)->name();
    listed.sort();
    expected.sort();
    EXPECT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed, expected);
  }
  EXPECT_EQ(form->FramePrimary->cbMaterial->currentText(), column[0]);
  EXPECT_EQ(form->FramePrimary->cbSize->currentText(), column[1]);
  EXPECT_EQ(form->FramePrimary->cbGrade->currentText(), column[2]);

  // Another size chosen and the dialog cancelled: nothing written.
  const QStringList beam = LibrarySection("Universal Beams", "310UB40.4").split(QStringLiteral(", "));
  auto choose = [](TFrameVeskDefaultSteelMaterialEditor* f, const QStringList& section) {
    f->cbMaterial->setCurrentIndex(f->cbMaterial->findText(section[0]));
    f->cbSize->setCurrentIndex(f->cbSize->findText(section[1]));
    f->cbGrade->setCurrentIndex(f->cbGrade->findText(section[2]));
  };
  choose(form->FramePrimary, beam);
  EXPECT_EQ(form->FramePrimary->cbSize->currentText(), beam[1]);
  form->pcMain->setCurrentWidget(form->tsMaterialSettings);
  form->show();
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "connect_settings_default_steel");
  form->reject();
  EXPECT_EQ(ConnectWindowFixture::Bytes(*m), materialsBefore) << "Cancel leaves the default materials byte for byte";
  EXPECT_EQ(Bytes(), connectBefore);

  // At OK the chosen material, size and grade become the defaults.
  auto ok = Open();
  choose(ok->FrameSecondary, beam);
  ok->btnOK->click();
  EXPECT_EQ(m->rafterMaterial()->materialName(), beam[0]);
  EXPECT_EQ(m->rafterMaterial()->materialSizeName(), beam[1]);
  EXPECT_EQ(m->rafterMaterial()->materialGradeName(), beam[2]);
  EXPECT_EQ(m->columnMaterial()->materialSizeName(), column[1]) << "an untouched page keeps its default";
}

// A default column size the job's library no longer has: its page says so,
// and an OK for another change keeps the stored size and grade.
TEST_F(ConnectSettingsEditorTest, AStoredSizeTheLibraryLacksIsShownAndKeptByAnOkForAnotherChange) {
  VeskDefaultSteelMaterialClass* column = Settings()->materialSystemData()->columnMaterial();
  const QStringList section = LibrarySection("Universal Columns", "310UC96.8").split(QStringLiteral(", "));
  ASSERT_EQ(section.size(), 3);
  column->setMaterialName(section[0]);
  column->setMaterialSizeName(QStringLiteral("310UC999"));
  column->setMaterialGradeName(section[2]);
  auto form = Open();
  EXPECT_EQ(form->FramePrimary->cbMaterial->currentText(), section[0]);
  EXPECT_EQ(form->FramePrimary->cbSize->currentIndex(), -1);
  EXPECT_EQ(form->FramePrimary->cbSize->placeholderText(), QStringLiteral("\"310UC999\" is not in the steel library"));
  EXPECT_EQ(form->FramePrimary->cbGrade->placeholderText(), section[2]);
  Leave(*form, form->ebBoltClearance, QStringLiteral("3"));
  form->pcMain->setCurrentWidget(form->tsMaterialSettings);
  form->show();
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "connect_settings_missing_default_size");
  form->btnOK->click();
  EXPECT_DOUBLE_EQ(Connect()->connectData.BoltClearance, 3);
  EXPECT_EQ(column->materialName(), section[0]);
  EXPECT_EQ(column->materialSizeName(), QStringLiteral("310UC999"));
  EXPECT_EQ(column->materialGradeName(), section[2]);
}

// From the window: OK with a changed rounding accuracy designs every mark
// again; OK with nothing changed designs none.
TEST_F(ConnectSettingsEditorTest, AChangedRoundingAccuracyDesignsEveryMarkAfterOk) {
  ZoziRuvururMemberClass* c1 = nullptr;
  DesignedJoint(c1);
  ZoziRuvururMemberClass* c2 = Add(QStringLiteral("C2"));
  FlangeJoint(c2, ct_EndPlate);
  QAction* options = Window().ConnectAction(QStringLiteral("ActionEditConnectSystemData"));
  ASSERT_NE(options, nullptr);
  for (int step : {0, 1}) {
    SCOPED_TRACE(step);
    for (ZoziRuvururMemberClass* m : {c1, c2}) m->setCalculationStatus(cst_CalculationQuery);
    WhenModal([step](QWidget* w) {
      auto* form = qobject_cast<TFormZoziRuvururSystemDataEditor*>(w);
      ASSERT_NE(form, nullptr);
      form->sebRoundingAccuracy->setValue(form->sebRoundingAccuracy->value() + step);
      form->btnOK->click();
    });
    options->trigger();
    for (ZoziRuvururMemberClass* m : {c1, c2})
      EXPECT_EQ(m->calculationStatus() != cst_CalculationQuery, step == 1) << m->markName().toStdString();
  }
}

// The joints' colours: the six rows from the settings, a colour changed in
// the grid written only at OK, Cancel leaving them.
TEST_F(ConnectSettingsEditorTest, TheJointColoursAreWrittenAtOk) {
  Connect()->connectData.BoltColor = 255;
  const QByteArray before = Bytes();
  auto cancel = OpenDialog<TFormZoziRuvururSetUserColors>();
  ASSERT_EQ(cancel->StringGridJ->rowCount(), 6);
  EXPECT_EQ(cancel->StringGridJ->item(4, 0)->text(), QStringLiteral("Bolt color"));
  EXPECT_EQ(TFormVeskSetUserColors::CellColour(cancel->StringGridJ, 4), TColor(255));
  TFormVeskSetUserColors::SetCellColour(cancel->StringGridJ, 4, TColor(65280));
  cancel->reject();
  EXPECT_EQ(Bytes(), before);
  auto ok = OpenDialog<TFormZoziRuvururSetUserColors>();
  TFormVeskSetUserColors::SetCellColour(ok->StringGridJ, 4, TColor(65280));
  ok->btnOK->click();
  EXPECT_EQ(Connect()->connectData.BoltColor, TColor(65280));
}

}  // namespace
