// A deduction item deleted while a survey window holds a quantity of it: the save names the item
// and stores nothing; taken out of the grid, the same survey saves with everything else typed.
#include "FlexGrid.h"
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

template <class Kind>
class SurveyDeletedReference : public SurveySaveTest<Kind> {
protected:
    QLineEdit* editor() const { return this->box("txtGridTextbox"); }

    // Types `quantity` into the first deduction row (Fuel Oil) as the user does.
    void typeFirstQuantity(const QString& quantity)
    {
        QLineEdit* aft = this->box("txtAftStbd");
        aft->setFocus();
        QTest::keyClick(aft, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(this->template child<FlexGrid>("fgrdDeduction")->row(), 0);
        editor()->selectAll();
        if (quantity.isEmpty()) QTest::keyClick(editor(), Qt::Key_Delete);
        else QTest::keyClicks(editor(), quantity);
        QTest::keyClick(editor(), Qt::Key_Down);
        QApplication::processEvents();
    }
};
TYPED_TEST_SUITE(SurveyDeletedReference, SurveyKinds);

TYPED_TEST(SurveyDeletedReference, ADeletedDeductionItemIsNamedAndTheDraftSavesWithoutIt)
{
    this->prepare();
    this->typeFirstQuantity(QStringLiteral("12.5"));
    this->typeFirstQuantity(QString());
    // The second row is Diesel Oil, typed too; Fuel Oil then goes from the file.
    QTest::keyClicks(this->editor(), QStringLiteral("3"));
    QTest::keyClick(this->editor(), Qt::Key_Up);
    QApplication::processEvents();
    this->typeFirstQuantity(QStringLiteral("12.5"));
    this->calculate();
    this->db.exec(QStringLiteral("DELETE FROM DeductionMaster WHERE ItemName = 'Fuel Oil'"));

    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("An internal error has occured while updating draft/s\n"
                                                 "The deduction item \"Fuel Oil\" has been deleted since it was shown here, so "
                                                 "no quantity of it can be stored. Take the quantity out of the deductions grid, "
                                                 "press Calculate and save again."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Wheat"));

    this->typeFirstQuantity(QString());
    this->calculate();
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Record/s updated successfully."));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT group_concat(ItemID || '=' || Quantity) FROM DeductionTrans")).toString(),
              QStringLiteral("3=3.0"));
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Wheat"));
}

}  // namespace
}  // namespace hg::test
