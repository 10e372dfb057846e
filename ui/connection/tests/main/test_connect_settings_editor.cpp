// The connection's program options as a user drives them, over the job's
// default bolt and weld libraries: the factors and the clearance keep their
// ranges and messages and are written only at OK, the default bolt lists
// follow the library, and Cancel leaves the settings byte for byte.
#include "ConnectWindowTestSupport.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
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
