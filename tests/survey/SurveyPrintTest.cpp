// Print Preview and Print of the main window on either kind of survey window.
#include <QPrinterInfo>

#include "RecordingReportOutput.h"
#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

template <class Kind>
class SurveyPrint : public SurveySaveTest<Kind> {
protected:
    // Print as the main window sends it: RPrint with false.
    void print() { QMetaObject::invokeMethod(this->form, "RPrint", Qt::DirectConnection, Q_ARG(bool, false)); }

    static QString caption(const Report& r, const char* label) { return r.caption(1, QString::fromLatin1(label)); }

    RecordingReportOutput output;
};
TYPED_TEST_SUITE(SurveyPrint, SurveyKinds);

TYPED_TEST(SurveyPrint, TheDraftOnShowIsCalculatedThenTheSurveyIsReported)
{
    this->open();
    this->typeHeader();
    this->typeReadings();  // Calculate not pressed

    ASSERT_TRUE(this->frame.command("RPrint"));
    EXPECT_EQ(this->msgs.count(), 0);
    EXPECT_EQ(this->box("txtTrueMeanDraft")->text(), QStringLiteral("7.55373913"));
    ASSERT_EQ(this->output.previews.size(), 1u);
    EXPECT_TRUE(this->output.prints.empty());

    const struct {
        const char* label;
        QString text;
    } expected[] = {
        {"lblReportTitle", TypeParam::reportTitle()},
        {"lblShipName", QStringLiteral("MV EXAMPLE")},
        {"lblVoyageID", QStringLiteral("V1")},
        {"lblPortName", QStringLiteral("Rotterdam, Netherlands")},
        {"lblCargo", QStringLiteral("Wheat")},
        {"lblInitMidPortDraft", QStringLiteral("7.52 m")},
        {"lblInitTrueMeanDraft", QStringLiteral("7.55373913 m")},
        {"lblInitNGDisp", QStringLiteral("20482.10853 MT")},
        // The loading constant comes from the initial draft, the discharging one from the final.
        {"lblConstant", TypeParam::kConstantFromInitialDraft ? QStringLiteral("15482.10853 MT") : QString()},
        {"lblFinNGDisp", QStringLiteral("0 MT")},
        {"lblTotCargoLoaded", QString()},
    };
    for (const auto& e : expected)
        EXPECT_EQ(this->caption(this->output.previews[0], e.label), e.text) << e.label;

    this->print();
    ASSERT_EQ(this->output.prints.size(), 1u);
    EXPECT_EQ(this->output.previews.size(), 1u);
    EXPECT_EQ(this->caption(this->output.prints[0], "lblInitNGDisp"), QStringLiteral("20482.10853 MT"));
    EXPECT_EQ(this->msgs.count(), 0);
}

TYPED_TEST(SurveyPrint, IncompleteReadingsAreReportedAndNothingIsPrinted)
{
    this->open();
    this->typeHeader();
    for (const bool preview : {true, false}) {
        this->msgs.clear();
        if (preview) ASSERT_TRUE(this->frame.command("RPrint"));
        else this->print();
        ASSERT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("Incomplete data.\n\nPlease enter value for Density."));
    }
    EXPECT_TRUE(this->output.previews.empty());
    EXPECT_TRUE(this->output.prints.empty());
}

// A missing printer is something the user can mend: both windows say so in plain words, and
// nothing claims the report was printed.
TYPED_TEST(SurveyPrint, PrintWithoutAPrinterSaysSoInPlainWords)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty() && !QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    setReportOutput(nullptr);  // the program's own output
    this->open();
    this->typeHeader();
    this->typeReadings();
    this->print();

    ASSERT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->msgs.last().prompt, QStringLiteral("No printer is installed, so the report cannot be printed.\n\n"
                                                       "Install a printer, or use Print Preview to see the report."));
    EXPECT_EQ(this->msgs.last().style, vbExclamation);
    EXPECT_EQ(this->msgs.last().title, QStringLiteral("HullGaugeVex"));
}

}  // namespace
}  // namespace hg::test
