// A stored survey holds only what its own window showed and worked out: the drafts of the
// survey fetched, the ship and port named in the lists, figures of exactly the readings and the
// ship stored beside them, and every value checked by its box before a command acts on it.
#include <QCheckBox>

#include "SurveySaveFixture.h"

namespace hg::test {
namespace {

const QString kIncomplete =
    QStringLiteral("Incomplete data...!\n\nPlease enter all the details and press calculate before saving.");
const QString kSaved = QStringLiteral("Record/s updated successfully.");

template <class Kind>
class SurveyOwnFigures : public SurveySaveTest<Kind> {
protected:
    DataCombo* list(const char* name) const { return this->template child<DataCombo>(name); }
    // Replaces the text of a list as the user does; the focus stays in the list.
    void retype(const char* name, const QString& text)
    {
        DataCombo* l = list(name);
        l->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        l->lineEdit()->selectAll();
        QTest::keyClicks(l, text);
    }
    void press(const char* button)
    {
        QTest::mouseClick(this->template child<QPushButton>(button), Qt::LeftButton);
        QApplication::processEvents();
    }
    void tick(const char* box)
    {
        QTest::mouseClick(this->template child<QCheckBox>(box), Qt::LeftButton);
        QApplication::processEvents();
    }
    QTabBar* tabs() const { return this->template child<QTabBar>("sstHullGauge"); }
    // A tab clicked with the mouse.
    void clickTab(int index)
    {
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center());
        QApplication::processEvents();
    }
    // A save refused for figures that are not those of the inputs: no survey is stored anew.
    void expectSaveRefused(int surveysOnFile = 0)
    {
        this->save();
        EXPECT_EQ(this->lastPrompt(), kIncomplete);
        EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), surveysOnFile);
    }
    void calculateAndSave()
    {
        this->calculate();
        this->save();
        EXPECT_EQ(this->lastPrompt(), kSaved);
    }
    QVariant stored(const char* sql) { return this->db.scalar(QString::fromLatin1(sql)); }
    void typeAll(const char* reading)
    {
        for (const char* name : {"txtFwdPort", "txtFwdStbd", "txtMidShipPort", "txtMidshipStbd", "txtAftPort", "txtAftStbd"}) {
            this->type(this->box(name), QString::fromLatin1(reading));
            this->tab();
        }
    }
};
TYPED_TEST_SUITE(SurveyOwnFigures, SurveyKinds);

TYPED_TEST(SurveyOwnFigures, ASurveyFetchedWithOnlyItsHeaderShowsNoDraftOfTheSurveyBefore)
{
    this->storeSurvey(1, QStringLiteral("V1"));
    this->storeDraft(101, 1, SurveyWindow::kFinal, 200401021000LL, 12000);
    this->storeDraft(102, 1, SurveyWindow::kDaily, 200401011200LL, 12100);
    this->db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                                 "VALUES (2, ?, 'V2', ?, 'Header only', 1000, ?)"),
                  {this->shipId, this->portId, TypeParam::kIsLoading});
    this->open();
    this->typeHeader(QStringLiteral("V1"));
    this->press("cmdGetDrafts");
    ASSERT_TRUE(this->form->oFinalDraft().HasRecord());

    this->retype("dcbVoyageID", QStringLiteral("V2"));
    this->tab();
    this->press("cmdGetDrafts");
    auto* f = this->form;
    EXPECT_EQ(f->RecordID(), 2);
    EXPECT_EQ(f->HasParticulars(), 1);
    EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Header only"));
    for (clsDraft* d : {&f->oInitDraft(), &f->oDailyDraft(), &f->oFinalDraft()}) {
        EXPECT_FALSE(d->HasRecord()) << d->DraftType();
        EXPECT_EQ(d->DraftMode(), 0) << d->DraftType();
        EXPECT_FALSE(d->NetDisplacement().has_value()) << d->DraftType();
    }
    EXPECT_EQ(this->box("txtFwdPort")->text(), QString());
    EXPECT_EQ(this->template child<FlexGrid>("fgrdFinalResult")->textMatrix(9, 1), QString());
    EXPECT_EQ(this->template child<QComboBox>("cmbDailyDateTime")->count(), 0);

    // Nothing done now reaches the rows of the survey shown before.
    this->selectTab(SurveyWindow::kFinalTab);
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RDelete"));
    EXPECT_EQ(this->stored("SELECT count(*) FROM DraftDetails WHERE RecordID = 1").toInt(), 3);
}

TYPED_TEST(SurveyOwnFigures, AShipOrPortNamedInNoListIsRefusedAndNothingIsStored)
{
    this->prepare();
    this->retype("dcbPort", QStringLiteral("Nowhere"));
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Please select port name."));
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);

    this->retype("dcbPort", QStringLiteral("Rotterdam"));
    this->tab();
    this->save();
    ASSERT_EQ(this->lastPrompt(), kSaved);

    // The header alone, offered for saving by New.
    this->retype("dcbPort", QStringLiteral("Rotterdamm"));
    this->tab();
    this->msgs.answer(vbYes);
    ASSERT_TRUE(this->frame.command("RNew"));
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Please select port name."));
    EXPECT_EQ(this->stored("SELECT PortID FROM DraftParticulars").toInt(), this->portId);

    // A ship name typed on: its box refuses it before the save looks at it.
    this->retype("dcbPort", QStringLiteral("Rotterdam"));
    this->tab();
    this->retype("dcbShip", QStringLiteral("MV Examplex"));
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->msgs.count(), 1);
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("No Hydrostatic Data exists corresponding to the selected ship.\n\n"
                                                 "Please provide Hydrostatic data for this ship and try again."));
    EXPECT_EQ(this->stored("SELECT ShipID FROM DraftParticulars").toInt(), this->shipId);
}

// The list-correction box recalculates from the means of the last Calculate: after a reading
// changed those belong to other readings.
TYPED_TEST(SurveyOwnFigures, TheListCorrectionBoxNeverMakesFiguresOfOtherReadingsCurrent)
{
    this->prepare();
    this->type(this->box("txtFwdPort"), QStringLiteral("7.3"));
    this->tab();
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click == 0 ? "ticked" : "unticked");
        this->tick("chkInitListCorrection");
        this->expectSaveRefused();
    }
    this->calculateAndSave();
    EXPECT_DOUBLE_EQ(this->stored("SELECT FwdPortDraft FROM DraftDetails").toDouble(), 7.3);
    EXPECT_DOUBLE_EQ(this->stored("SELECT NetDisplacement FROM DraftDetails").toDouble(),
                     this->form->oInitDraft().NetDisplacement()->toDouble());
}

// Ticked or unticked after a reading changed, the box leaves the figures of the last Calculate
// on show: the means it would start from belong to other readings.
TYPED_TEST(SurveyOwnFigures, TheListCorrectionBoxAfterAChangedReadingLeavesTheFiguresOnShow)
{
    // Every figure on show: the read-only boxes and every grid's cells.
    const auto shown = [this] {
        QStringList texts;
        for (QLineEdit* box : this->form->template findChildren<QLineEdit*>())
            if (box->isReadOnly()) texts << box->objectName() + QLatin1Char('=') + box->text();
        for (FlexGrid* grid : this->form->template findChildren<FlexGrid*>())
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c) texts << grid->textMatrix(r, c);
        return texts;
    };
    this->prepare();
    const QStringList calculated = shown();
    this->type(this->box("txtMidShipPort"), QStringLiteral("7.7"));
    this->tab();
    for (const char* state : {"ticked", "unticked"}) {
        SCOPED_TRACE(state);
        this->tick("chkInitListCorrection");
        EXPECT_EQ(shown(), calculated);
    }
}

TYPED_TEST(SurveyOwnFigures, AFailedCalculationLeavesNoFiguresToSaveFromAnotherTab)
{
    this->prepare();
    this->tick("chkInitListCorrection");
    this->save();
    ASSERT_EQ(this->lastPrompt(), kSaved);
    // Beyond the ship's table: the calculation fails and unticks the box.
    this->typeAll("9.5");
    this->press("cmdCalculate");
    ASSERT_EQ(this->template child<FlexGrid>("fgrdFinalResult")->textMatrix(9, 1), QString());

    this->selectTab(SurveyWindow::kDailyTab);
    this->typeDateTime(QStringLiteral("01012030"), QStringLiteral("1000"));
    this->typeReadings();
    this->calculate();
    this->expectSaveRefused(1);
    EXPECT_EQ(this->tabs()->currentIndex(), SurveyWindow::kInitialTab);
    EXPECT_EQ(this->count(QStringLiteral("DraftDetails")), 1);
    EXPECT_DOUBLE_EQ(this->stored("SELECT FwdPortDraft FROM DraftDetails").toDouble(), 7.1);
}

TYPED_TEST(SurveyOwnFigures, AnotherShipPickedAfterCalculateNeedsCalculateBeforeSaving)
{
    const int other = this->db.addWorkedExampleShip(QStringLiteral("MV Other"), this->portId);
    this->prepare();
    // Saved at once, the focus still in the list.
    this->retype("dcbShip", QStringLiteral("MV Other"));
    this->expectSaveRefused();
    this->calculateAndSave();
    EXPECT_EQ(this->stored("SELECT ShipID FROM DraftParticulars").toInt(), other);

    // A stored survey keeps its ship while its figures are the other ship's.
    this->retype("dcbShip", QStringLiteral("MV Example"));
    this->tab();
    this->expectSaveRefused(1);
    EXPECT_EQ(this->tabs()->currentIndex(), SurveyWindow::kInitialTab);
    EXPECT_EQ(this->stored("SELECT ShipID FROM DraftParticulars").toInt(), other);
}

TYPED_TEST(SurveyOwnFigures, TheStoredConstantFollowsTheInitialDraftItCameFrom)
{
    this->prepare();
    this->save();
    this->type(this->box("txtAftStbd"), QStringLiteral("8.1"));
    this->tab();
    this->calculateAndSave();
    const double expected = TypeParam::kConstantFromInitialDraft ? this->form->Constant()->toDouble() : 99999.9999;
    EXPECT_DOUBLE_EQ(this->stored("SELECT Constant FROM DraftParticulars").toDouble(), expected);
}

// Each box's own rule runs before a command acts, with the message leaving the box would give.
TYPED_TEST(SurveyOwnFigures, ASaveChecksTheValueStillInItsBoxAsLeavingItWould)
{
    const struct {
        const char* box;
        const char* typed;
    } cases[] = {{"mbxDate", "31022004"}, {"mbxTime", "2599"}, {"txtFwdPort", "7.6543"},
                 {"txtDensity", "1.02345"}, {"txtDensity", "12"}, {"txtDensity", "0"}, {"txtGridTextbox", "-5"}};
    this->prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        QLineEdit* box = this->box(c.box);
        // What leaving the box shows.
        this->type(box, QString::fromLatin1(c.typed));
        this->msgs.clear();
        this->tab();
        const QStringList left = [&] {
            QStringList p;
            for (const auto& m : this->msgs.messages()) p << m.prompt;
            return p;
        }();
        const QString shown = box->text();
        this->type(box, QString::fromLatin1(c.typed));
        this->msgs.clear();
        this->save();
        if (!left.isEmpty()) {
            EXPECT_EQ(this->msgs.count(), 1);
            EXPECT_EQ(this->msgs.messages().value(0).prompt, left.value(0));
            EXPECT_EQ(QApplication::focusWidget(), box);
        } else {
            // Rounded by its box: a changed reading then needs Calculate.
            EXPECT_EQ(box->text(), shown);
            EXPECT_EQ(this->lastPrompt(), kIncomplete);
        }
        EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
        this->typeReadings();
        this->calculate();
    }
    // A deduction refused by the grid editor names the kind's range.
    this->type(this->box("txtGridTextbox"), QStringLiteral("-5"));
    this->msgs.clear();
    this->save();
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("Invalid value.\n\n") + TypeParam::deductionRange());
}

// Commands that keep, work out or print what is typed stop at a refused value.
TYPED_TEST(SurveyOwnFigures, EveryCommandStopsAtARefusedValueWithTheFocusInItsBox)
{
    this->prepare();
    this->save();
    QLineEdit* time = this->box("mbxTime");
    auto* calculate = this->template child<QPushButton>("cmdCalculate");
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Save", [&] { this->frame.command("RSave"); }},
        {"Print Preview", [&] { this->frame.command("RPrint"); }},
        {"Calculate clicked", [&] { this->press("cmdCalculate"); }},
        {"Alt+C",
         [&] {
             QTest::keyClick(time, Qt::Key_C, Qt::AltModifier);
             // The checks after each command say whether it stopped; the wait only lets the
             // button come up.
             static_cast<void>(QTest::qWaitFor([&] { return !calculate->isDown(); }));
         }},
        {"Fetch", [&] { this->press("cmdGetDrafts"); }},
        {"Daily tab", [&] { this->clickTab(SurveyWindow::kDailyTab); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        this->type(time, QStringLiteral("2599"));
        this->msgs.clear();
        command();
        QApplication::processEvents();
        ASSERT_EQ(this->frame.ChildCount(), 1);
        EXPECT_EQ(this->msgs.count(), 1);
        EXPECT_EQ(this->lastPrompt(), QStringLiteral("Invalid Time"));
        EXPECT_EQ(QApplication::focusWidget(), time);
        EXPECT_EQ(this->tabs()->currentIndex(), SurveyWindow::kInitialTab);
        EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Wheat"));
    }
}

// A refused value stops Fetch and Calculate before they act: the cargo and the reading typed
// before it, neither saved nor calculated, stay on show with the figures of the last Calculate.
TYPED_TEST(SurveyOwnFigures, FetchAndCalculateStoppedByARefusedValueLoseNothingTyped)
{
    this->prepare();
    this->save();
    this->type(this->box("txtCargo"), QStringLiteral("Maize"));
    this->tab();
    this->type(this->box("txtAftStbd"), QStringLiteral("8.1"));
    this->tab();
    auto* figures = this->template child<FlexGrid>("fgrdFinalResult");
    const QString net = figures->textMatrix(9, 1);
    const QString trueMean = this->box("txtTrueMeanDraft")->text();
    const struct {
        const char* box;
        const char* refused;
        const char* before;
    } boxes[] = {{"txtFwdPort", "abc", "7.1"}, {"txtDensity", "12", "1.015"}, {"txtGridTextbox", "-5", ""}};
    for (const char* button : {"cmdGetDrafts", "cmdCalculate"}) {
        for (const auto& b : boxes) {
            SCOPED_TRACE(std::string(button) + " " + b.box);
            QLineEdit* box = this->box(b.box);
            this->type(box, QString::fromLatin1(b.refused));
            this->msgs.clear();
            this->press(button);
            // The box's own message, and nothing of the command.
            EXPECT_EQ(this->msgs.count(), 1);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(this->box("txtCargo")->text(), QStringLiteral("Maize"));
            EXPECT_EQ(this->box("txtAftStbd")->text(), QStringLiteral("8.1"));
            EXPECT_EQ(figures->textMatrix(9, 1), net);
            EXPECT_EQ(this->box("txtTrueMeanDraft")->text(), trueMean);
            this->type(box, QString::fromLatin1(b.before));
            this->tab();
        }
    }
    EXPECT_EQ(this->db.scalar(QStringLiteral("SELECT Cargo FROM DraftParticulars")).toString(), QStringLiteral("Wheat"));
}

// New, Delete and closing may drop what is typed: they ask their own question first and run the
// focused box's rule only when the answer saves; No drops the value with the rest.
TYPED_TEST(SurveyOwnFigures, NewDeleteAndCloseAskFirstAndCheckTheFocusedBoxOnlyForASave)
{
    this->db.exec(QStringLiteral("INSERT INTO Ship (ShipName, LightShip) VALUES ('MV Bare', 100)"));
    const QString closeQuestion = QStringLiteral("Save changes to the draft/s");
    const QString newQuestion = QStringLiteral("Save changes to draft/s");
    const QString deleteQuestion =
        QStringLiteral("Deletion of Initial draft will also delete Final and all Daily drafts.\n\nAre you sure to continue ?");
    const struct {
        const char* box;
        const char* typed;
        QString refusal;
    } cases[] = {
        {"dcbShip", "MV Bare",
         QStringLiteral("No Hydrostatic Data exists corresponding to the selected ship.\n\n"
                        "Please provide Hydrostatic data for this ship and try again.")},
        {"txtFwdPort", "abc", QStringLiteral("Invalid value for Foward Port draft.\n\nPlease enter numeric value.")},
        {"txtGridTextbox", "abc", QStringLiteral("Invalid quantity.\n\nPlease enter numeric value only.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        this->open();
        auto* box = this->template child<QWidget>(c.box);
        const auto typeIt = [&] {
            if (auto* list = qobject_cast<DataCombo*>(box)) {
                list->setFocus(Qt::MouseFocusReason);
                list->setText(QString::fromLatin1(c.typed));
            } else {
                this->type(box, QString::fromLatin1(c.typed));
            }
            this->msgs.clear();
        };
        const auto prompts = [&] {
            QStringList p;
            for (const auto& m : this->msgs.messages()) p << m.prompt;
            return p;
        };
        const auto boxText = [&] {
            if (auto* list = qobject_cast<DataCombo*>(box)) return list->text();
            return qobject_cast<QLineEdit*>(box)->text();
        };

        const struct {
            const char* name;
            std::function<void()> command;
            QString question;
        } saving[] = {{"Close", [&] { this->frame.closeActive(); }, closeQuestion},
                      {"New", [&] { this->frame.command("RNew"); }, newQuestion}};
        for (const auto& command : saving) {
            SCOPED_TRACE(command.name);
            // Cancel keeps everything, the value unchecked.
            typeIt();
            this->msgs.answer(vbCancel);
            command.command();
            EXPECT_EQ(prompts(), QStringList{command.question});
            EXPECT_EQ(boxText(), QString::fromLatin1(c.typed));
            // Yes: the box's rule guards the save, with its message and the focus in the box.
            typeIt();
            this->msgs.answer(vbYes);
            command.command();
            QApplication::processEvents();
            EXPECT_EQ(prompts(), (QStringList{command.question, c.refusal}));
            ASSERT_EQ(this->frame.ChildCount(), 1);
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
        }

        // Delete asks only its own question.
        typeIt();
        this->msgs.answer(vbNo);
        this->frame.command("RDelete");
        EXPECT_EQ(prompts(), QStringList{deleteQuestion});

        // No at New drops the value with the rest, and nothing is checked on the way.
        typeIt();
        this->msgs.answer(vbNo);
        this->frame.command("RNew");
        QApplication::processEvents();
        EXPECT_EQ(prompts(), QStringList{newQuestion});
        EXPECT_EQ(boxText(), QString());
        EXPECT_FALSE(this->form->IsDirty());

        // No at closing closes.
        typeIt();
        this->msgs.answer(vbNo);
        this->frame.closeActive();
        EXPECT_EQ(prompts(), QStringList{closeQuestion});
        EXPECT_EQ(this->frame.ChildCount(), 0);
    }
    EXPECT_EQ(this->count(QStringLiteral("DraftParticulars")), 0);
}

TYPED_TEST(SurveyOwnFigures, EachTabsListCorrectionBoxWorksOnThatTabsDraft)
{
    this->prepare();
    this->save();
    const struct {
        int tab;
        qint16 type;
        const char* box;
    } tabs[] = {{SurveyWindow::kDailyTab, SurveyWindow::kDaily, "chkDailyListCorrection"},
                {SurveyWindow::kFinalTab, SurveyWindow::kFinal, "chkFinalListCorrection"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.box);
        this->selectTab(t.tab);
        this->typeReadings();
        this->calculate();
        this->tick(t.box);
        auto* f = this->form;
        for (qint16 type : {SurveyWindow::kInitial, SurveyWindow::kDaily, SurveyWindow::kFinal})
            EXPECT_EQ(f->draftOfType(type).ListCorrected(), type == t.type) << type;
        EXPECT_FALSE(this->template child<FlexGrid>("fgrdFinalResult")->textMatrix(4, 1).isEmpty());
        EXPECT_NE(this->template child<FlexGrid>("fgrdFinalResult")->textMatrix(4, 1), QStringLiteral("0"));
        this->tick(t.box);
    }
}

TYPED_TEST(SurveyOwnFigures, ADailyDraftOfTheInitialReadingsHasNothingLoadedOrDischargedSinceTheInitialDraft)
{
    this->prepare();
    this->save();
    this->selectTab(SurveyWindow::kDailyTab);
    this->typeDateTime(QStringLiteral("01012030"), QStringLiteral("1000"));
    this->typeReadings();
    this->calculate();
    this->save();
    ASSERT_EQ(this->lastPrompt(), kSaved);
    auto* earlier = this->template child<QComboBox>("cmbDailyDateTime");
    ASSERT_EQ(earlier->itemText(0), QStringLiteral("Initial Draft"));
    earlier->setCurrentIndex(1);
    earlier->setCurrentIndex(0);
    EXPECT_EQ(this->box(TypeParam::kPreviousCargoBox)->text(), QStringLiteral("0"));
}

// Fetch finds only a survey of the window's own kind and of the port typed.
TYPED_TEST(SurveyOwnFigures, FetchNeverOpensTheOtherKindsSurveyNorAnotherPorts)
{
    const int otherPort = this->db.addPort(QStringLiteral("Antwerp"), QStringLiteral("Antwerp"), QStringLiteral("Belgium"));
    this->storeSurvey(1, QStringLiteral("V1"), TypeParam::Other::kIsLoading);
    this->db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                                 "VALUES (2, ?, 'V1', ?, 'Elsewhere', 1000, ?)"),
                  {this->shipId, otherPort, TypeParam::kIsLoading});
    this->storeDraft(200, 2, SurveyWindow::kInitial, 200401011000LL, 12345);
    this->open();
    this->typeHeader(QStringLiteral("V1"));
    this->press("cmdGetDrafts");
    EXPECT_EQ(this->lastPrompt(), QStringLiteral("No draft exists corresponding to provided ShipID, VoyageID, & PortID"));
    EXPECT_EQ(this->form->RecordID(), -1);
    EXPECT_FALSE(this->form->oInitDraft().HasRecord());
}

}  // namespace
}  // namespace hg::test
