// The daily drafts of a survey: the date, time and earlier-draft lists and a new daily draft.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "DataCombo.h"
#include "MsgBox.h"
#include "SourceFailure.h"
#include "SurveyWindow.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {

// The texts of a stored yyyyMMddHHmm: dd-MM-yyyy and HH:mm.
const QString kStamp = QStringLiteral("CAST(DraftDetails.\"DateTime\" AS TEXT)");
// substr counts from 1, so a stored 202403071530 gives 07, 03 and 2024, read as 07-03-2024, and
// the same stamp gives 15:30 below. kStamp has to stay above both texts, because constants of one
// file are built in the order they are written.
const QString kDateText = QStringLiteral("substr(%1, 7, 2) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 1, 4)").arg(kStamp);
const QString kTimeText = QStringLiteral("substr(%1, 9, 2) || ':' || substr(%1, 11, 2)").arg(kStamp);

}  // namespace

void SurveyWindow::InitDateDataCombo()
{
    try {
        if (rsDailyDate.isOpen()) rsDailyDate.close();
        // Ordered as text, so by day of the month first.
        rsDailyDate.open(QStringLiteral("SELECT DISTINCT %1 AS HGDate FROM DraftDetails WHERE RecordID = ? AND DraftType = 2 "
                                        "ORDER BY HGDate")
                             .arg(kDateText),
                         gcnDatabase, {m_RecordID});
        dcbDate->setRowSource(rsDailyDate, QStringLiteral("HGDate"));
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("frmHullGauge::InitDateDataCombo"));
    }
}

// Reads the times of all the survey's daily drafts, then narrows them to one date by a filter. The
// date must be written dd-MM-yyyy like HGDate, or nothing matches. Errors go up to the callers,
// which report them under their own names.
void SurveyWindow::fillTimeList(const QString& date)
{
    if (rsDailyTime.isOpen()) rsDailyTime.close();
    rsDailyTime.open(QStringLiteral("SELECT DISTINCT %1 AS HGDate, %2 AS HGTime FROM DraftDetails WHERE RecordID = ? "
                                    "AND DraftType = 2 ORDER BY HGDate, HGTime")
                         .arg(kDateText, kTimeText),
                     gcnDatabase, {m_RecordID});
    cmbTime->clear();
    if (rsDailyTime.recordCount() == 0) return;
    // The loop below has no moveFirst of its own and counts on the filter to stand on the first
    // matching row.
    rsDailyTime.setFilter(QStringLiteral("HGDate"), date);
    {
        // Filling would select the first time, one that mbxTime does not hold.
        const QSignalBlocker block(cmbTime);
        for (; !rsDailyTime.eof(); rsDailyTime.moveNext()) cmbTime->addItem(rsDailyTime.text(QStringLiteral("HGTime")));
    }
    rsDailyTime.clearFilter();
    showTimeOfBox();
}

// Selects the time in mbxTime if it is listed. With 08:00 and 14:30 in the list, 14:30 gives index
// 1, while 09:15 gives -1 and leaves nothing selected.
void SurveyWindow::showTimeOfBox()
{
    const QSignalBlocker block(cmbTime);
    cmbTime->setCurrentIndex(cmbTime->findText(mbxTime->text()));
}

// A chosen date goes to mbxDate and brings its own times. mbxTime keeps its text, and fillTimeList
// selects that time if the new date has it.
void SurveyWindow::dcbDate_Change()
{
    const QString date = dcbDate->text();
    if (date.isEmpty()) return;
    try {
        mbxDate->setText(date);
        fillTimeList(date);
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("dcbDate::Change"));
    }
}

// Goes by the date held in the daily draft, not by mbxDate, so a date typed but not yet copied
// into the draft has no effect here.
void SurveyWindow::InitTimeDataCombo()
{
    try {
        fillTimeList(m_oDailyDraft.HGDate());
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("frmHullGauge::InitTimeDataCombo"));
    }
}

void SurveyWindow::showDailyLists()
{
    const bool stored = currentTab() == kDailyTab && m_oDailyDraft.HasRecord();
    {
        // Unblocked, the new text could run dcbDate_Change, which overwrites mbxDate and fills the
        // times as well.
        const QSignalBlocker block(dcbDate);
        dcbDate->setText(stored ? m_oDailyDraft.HGDate() : QString());
    }
    if (stored) {
        InitTimeDataCombo();
        return;
    }
    const QSignalBlocker block(cmbTime);
    cmbTime->clear();
}

// An empty text, as when nothing is selected, must not wipe the time already in mbxTime.
void SurveyWindow::cmbTime_Click()
{
    if (!cmbTime->currentText().isEmpty()) mbxTime->setText(cmbTime->currentText());
}

// Each list entry stands at the same position as its row in rsDraftDateTime, which
// cmbDailyDateTime_Click relies on. The sort names the table's column and so goes by the stored
// stamp; the text of the alias would put 01-02-2024 before 31-01-2024.
void SurveyWindow::InitDateTimedatacombo()
{
    try {
        if (rsDraftDateTime.isOpen()) rsDraftDateTime.close();
        // The Initial draft first, then the daily drafts oldest first.
        rsDraftDateTime.open(QStringLiteral("SELECT %1 || ' ' || %2 AS \"DateTime\", NetDisplacement, DraftType "
                                            "FROM DraftDetails WHERE RecordID = ? AND DraftType IN (0, 2) "
                                            "ORDER BY DraftType, DraftDetails.\"DateTime\"")
                                 .arg(kDateText, kTimeText),
                             gcnDatabase, {m_RecordID});
        if (rsDraftDateTime.recordCount() == 0) {
            // No earlier draft of this survey: none of another one stays listed.
            const QSignalBlocker block(cmbDailyDateTime);
            cmbDailyDateTime->clear();
            return;
        }
        {
            const QSignalBlocker block(cmbDailyDateTime);
            cmbDailyDateTime->clear();
            rsDraftDateTime.moveFirst();
            // A survey without an Initial draft starts at its oldest daily draft, named by its time.
            const bool initialFirst = rsDraftDateTime.value(QStringLiteral("DraftType")).toInt() == kInitial;
            cmbDailyDateTime->addItem(initialFirst ? QStringLiteral("Initial Draft")
                                                   : rsDraftDateTime.text(QStringLiteral("DateTime")));
            for (rsDraftDateTime.moveNext(); !rsDraftDateTime.eof(); rsDraftDateTime.moveNext())
                cmbDailyDateTime->addItem(rsDraftDateTime.text(QStringLiteral("DateTime")));
            cmbDailyDateTime->setCurrentIndex(0);
        }
        // The selection above was made with signals blocked, so the figures have to be brought up
        // by a direct call.
        cmbDailyDateTime_Click();
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("frmHullGauge::InitDateTimedatacombo"));
    }
}

void SurveyWindow::cmbDailyDateTime_Click()
{
    const int index = cmbDailyDateTime->currentIndex();
    if (index < 0 || !rsDraftDateTime.isOpen() || rsDraftDateTime.recordCount() == 0) return;
    try {
        const bool initialSelected = cmbDailyDateTime->currentText() == QLatin1String("Initial Draft");
        rsDraftDateTime.moveFirst();
        // The index counts from the first row, so index 2 is the third row; the Initial draft is
        // the first row itself.
        if (!initialSelected) rsDraftDateTime.move(index);
        if (rsDraftDateTime.eof()) return;
        showCargoSinceEarlierDraft(rsDraftDateTime.decimal(QStringLiteral("NetDisplacement")), initialSelected);
    } catch (const std::exception&) {
        // Only figures for the eye; the list stays as it is.
    }
}

void SurveyWindow::NewDailyDraft()
{
    // The date and time boxes below are read from the draft, so it has to be renewed first.
    m_oDailyDraft.NewDraft();
    sendMask(QStringLiteral("111111011"));
    // The grids are laid out again by ClearTextBoxes below.
    m_oCurDraft = &m_oDailyDraft;
    mbxDate->setText(m_oDailyDraft.HGDate());
    mbxTime->setText(m_oDailyDraft.HGTime());
    {
        // chkListCorrection_Click does nothing while the form is being filled, so unticking here
        // does not set off a calculation.
        const Filling filling(*this);
        chkDailyListCorrection->setChecked(false);
    }
    dcbDate->setEnabled(true);
    cmbTime->setEnabled(true);
    cmdNewDailyDraft->show();
    cmdNewDailyDraft->setEnabled(false);
    ClearTextBoxes();
    lblHogSag->hide();
    txtDeflection->clear();
    InitDateDataCombo();
    showDailyLists();
    if (cmbDailyDateTime->count() > 0) {
        cmbDailyDateTime->setCurrentIndex(0);
        // Setting an index that is already current sends no signal, so the click is called
        // directly.
        cmbDailyDateTime_Click();
    }
    txtDensity->setFocus(Qt::OtherFocusReason);
}

// The form is stored first, so that anyDraftMarked also takes in what was just typed. Declining
// the save still goes on to a new draft; Stopped leaves the present one in place.
void SurveyWindow::cmdNewDailyDraft_Click()
{
    storeCurrentTab();
    if (!anyDraftMarked()) {
        NewDailyDraft();
        return;
    }
    switch (offerSave(QStringLiteral("Save changes to daily draft"), vbExclamation, false, false)) {
    case SaveOffer::Saved:
        // The new daily draft lists the dates again itself.
        InitTimeDataCombo();
        NewDailyDraft();
        break;
    case SaveOffer::Declined:
        NewDailyDraft();
        break;
    case SaveOffer::Stopped:
        break;
    }
}

}  // namespace hg
