// What the discharging window stores and shows differently when saving and in its daily lists.
#include "../survey/SurveySaveFixture.h"

namespace hg::test {
namespace {

using HGDispatchSave = SurveySaveTest<DischargingSurvey>;

TEST_F(HGDispatchSave, TheUndeterminedConstantIsStoredAsNinesUntilTheWindowHasOne)
{
    prepare();
    save();
    const QString constant = QStringLiteral("SELECT Constant FROM DraftParticulars WHERE RecordID = 1");
    EXPECT_DOUBLE_EQ(db.scalar(constant).toDouble(), 99999.9999);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT IsLoading FROM DraftParticulars")).toInt(), 0);

    type(box("txtCargo"), QStringLiteral("Maize"));
    save();
    EXPECT_DOUBLE_EQ(db.scalar(constant).toDouble(), 99999.9999);

    form->setConstant(Decimal(1234));
    type(box("txtCargo"), QStringLiteral("Oats"));
    save();
    EXPECT_DOUBLE_EQ(db.scalar(constant).toDouble(), 1234);
}

// The constant is unknown until the final draft, so no net displacement is refused for its sign.
TEST_F(HGDispatchSave, ADraftOfAnyNetDisplacementIsSaved)
{
    open();
    typeHeader();
    // An even keel at 7.5 m in water of 1.025: a true displacement of 20600.
    for (const char* name : {"txtDensity", "txtFwdPort", "txtFwdStbd", "txtMidShipPort", "txtMidshipStbd", "txtAftPort", "txtAftStbd"}) {
        type(box(name), QString::fromLatin1(name == std::string("txtDensity") ? "1.025" : "7.5"));
        tab();
    }
    QLineEdit* deduction = box("txtGridTextbox");
    for (const auto& [quantity, net] : {std::pair{"20600", 0.0}, std::pair{"20700", -100.0}, std::pair{"100", 20500.0}}) {
        SCOPED_TRACE(quantity);
        type(deduction, QString::fromLatin1(quantity));
        QTest::keyClick(deduction, Qt::Key_Return);
        QTest::keyClick(deduction, Qt::Key_Up);
        calculate();
        msgs.clear();
        save();
        EXPECT_EQ(lastPrompt(), QStringLiteral("Record/s updated successfully."));
        EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT NetDisplacement FROM DraftDetails")).toDouble(), net);
    }
}

TEST_F(HGDispatchSave, TheCargoDischargedSinceAnEarlierDraftIsMeasuredFromTheInitialDraft)
{
    const int id = storeSurvey(2, QStringLiteral("V2"));
    storeDraft(201, id, 2, 200501050900LL, 12000);
    storeDraft(202, id, 2, 200501051000LL, 0);  // stored without a result
    SaveSetting(AppName(), section(), QStringLiteral("RecordID"), QStringLiteral("2"));
    open();
    selectTab(1);
    auto* earlier = child<QComboBox>("cmbDailyDateTime");
    ASSERT_EQ(earlier->count(), 3);
    // A pick in the list, as the user makes it.
    const auto pick = [earlier](int index) {
        earlier->setCurrentIndex(index);
        emit earlier->activated(index);
    };
    pick(0);
    EXPECT_EQ(box("txtPrevDischargedCargo")->text(), QStringLiteral("0"));
    pick(1);
    const Decimal expected = *form->oInitDraft().NetDisplacement() - Decimal(12000);
    EXPECT_EQ(box("txtPrevDischargedCargo")->text(), expected.toString());
    pick(2);
    EXPECT_EQ(box("txtPrevDischargedCargo")->text(), expected.toString());
}

}  // namespace
}  // namespace hg::test
