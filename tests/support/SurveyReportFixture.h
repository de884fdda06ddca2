#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "../engine/EngineFixture.h"
#include "RecordingReportOutput.h"
#include "Report.h"
#include "ReportSource.h"
#include "SurveyReportFill.h"
#include "SurveyReportKind.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {

// A survey window as printing sees it: the three drafts, the ship, the port list and the texts
// shown, with Calculate and the tab answering as set.
class FakeSurveyWindow : public ReportSource {
public:
    bool Calculate() override { return calculates; }
    QString currentTabCaption() const override { return tab; }
    void UpdateDraftFromForm(qint16 DraftType) override { updated.push_back(DraftType); }
    SurveyReportValues reportValues() override
    {
        return SurveyReportValues{objShip, oInitDraft, oDailyDraft, oFinalDraft, rsPort, voyage, portText, portID, cargo};
    }

    clsShip objShip;
    clsDraft oInitDraft, oDailyDraft, oFinalDraft;
    Recordset rsPort;
    QString voyage = QStringLiteral("V-042");
    QString portText;
    QVariant portID;
    QString cargo = QStringLiteral("Coal in bulk");
    bool calculates = true;
    QString tab = QStringLiteral("Initial");
    std::vector<int> updated;
};

// A stored survey of the worked-example ship at a load port, on a temporary database.
class SurveyReportTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        w = std::make_unique<FakeSurveyWindow>();  // its drafts need the open connection
        loadPort = db.addPort(QStringLiteral("Port Hedland"), QStringLiteral("Hedland"), QStringLiteral("Australia"));
        w->objShip.SetShip(shipId);
        w->rsPort.open(QStringLiteral("SELECT * FROM Port ORDER BY PortID"), gcnDatabase);
        w->portText = QStringLiteral("Port Hedland");
        w->portID = loadPort;
        const struct { clsDraft* d; qint16 type; } drafts[] = {{&w->oInitDraft, 0}, {&w->oDailyDraft, 2}, {&w->oFinalDraft, 1}};
        for (const auto& [d, type] : drafts) {
            d->setDraftType(type);
            d->setShipID(shipId);
        }
        recordId = addSurvey();
    }

    // The worked example as the initial draft, stored and fetched back.
    void storeWorkedExampleInitial()
    {
        clsDraft d;
        d.setDraftType(0);
        setWorkedExample(d);
        d.setHGDate(QStringLiteral("05-03-2004"));
        d.setHGTime(QStringLiteral("08:30"));
        d.setComments(QStringLiteral("Initial survey on arrival"));
        addDeduction(d, 2, QVariant::fromValue(D("500")));
        addDeduction(d, 26, QVariant::fromValue(D("200")));
        store(d, w->oInitDraft);
    }

    // Level at 8 m in the same water, with 350 t of fuel and diesel oil, stored and fetched back.
    void storeFinal()
    {
        clsDraft d;
        d.setDraftType(1);
        d.setShipID(shipId);
        setLevel(d, "8.00");
        d.setSpecificGravity(QStringLiteral("1.015"));
        d.setHGDate(QStringLiteral("07-03-2004"));
        d.setHGTime(QStringLiteral("17:45"));
        d.setComments(QStringLiteral("Completed loading"));
        addDeduction(d, 2, QVariant::fromValue(D("300")));
        addDeduction(d, 3, QVariant::fromValue(D("50")));
        store(d, w->oFinalDraft);
    }

    void store(clsDraft& d, clsDraft& into)
    {
        ASSERT_EQ(d.Calculate(0), 0);
        ASSERT_EQ(d.SaveDraft(recordId), 1);
        ASSERT_EQ(into.GetDraft(recordId), 1);
    }

    // A calculated draft that is not stored, as the window holds one after Calculate.
    void calculate(clsDraft& d, const char* fwd, const char* mid, const char* aft, const char* density = "1.025")
    {
        d.setFwdPort(QString::fromLatin1(fwd));
        d.setFwdStbd(QString::fromLatin1(fwd));
        d.setMidPort(QString::fromLatin1(mid));
        d.setMidStbd(QString::fromLatin1(mid));
        d.setAftPort(QString::fromLatin1(aft));
        d.setAftStbd(QString::fromLatin1(aft));
        d.setSpecificGravity(QString::fromLatin1(density));
        ASSERT_EQ(d.Calculate(0), 0);
        ASSERT_TRUE(d.ToSave());
    }

    std::unique_ptr<Report> build(const SurveyReportKind& kind)
    {
        return SurveyReportFill::build(w->reportValues(), kind);
    }

    static QString caption(const Report& r, const char* label) { return r.caption(1, QString::fromLatin1(label)); }

    std::unique_ptr<FakeSurveyWindow> w;
    RecordingReportOutput output;
    int loadPort = 0;
    int recordId = 0;
};

}  // namespace hg::test
