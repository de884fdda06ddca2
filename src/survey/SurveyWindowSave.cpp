// Saving a survey: the Save command, the checks of the drafts and the one transaction.
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <optional>

#include "ChangedElsewhere.h"
#include "Connection.h"
#include "DataCombo.h"
#include "DbError.h"
#include "Decimal.h"
#include "FlexGrid.h"
#include "LeaveValidation.h"
#include "MsgBox.h"
#include "Settings.h"
#include "StatusCodes.h"
#include "SurveyWindow.h"
#include "WriteTransaction.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {

const QString kIncompleteData =
    QStringLiteral("Incomplete data...!\n\nPlease enter all the details and press calculate before saving.");
const QString kContactUs = QStringLiteral("\n\nPlease contact us with the error no. on the titlebar of this dialog box.");

}  // namespace

void SurveyWindow::storeCurrentTab()
{
    const qint16 type = currentDraftType();
    if (type >= 0) UpdateDraftFromForm(type);
}

bool SurveyWindow::storeBeforeDiscard()
{
    m_typedUnchecked = false;
    const QScopedValueRollback discarding(m_storingBeforeDiscard, true);
    try {
        storeCurrentTab();
    } catch (const DecimalError&) {
        // Not a number: its box refuses it, but only if the answer saves.
        m_typedUnchecked = true;
    }
    return m_typedUnchecked;
}

bool SurveyWindow::anyDraftMarked() const
{
    return m_oInitDraft.ToSave() || m_oDailyDraft.ToSave() || m_oFinalDraft.ToSave();
}

void SurveyWindow::RSave()
{
    try {
        if (fgrdFinalResult->textMatrix(9, 1).isEmpty()) {
            MsgBox(kIncompleteData, vbExclamation, title());
            return;
        }
        storeCurrentTab();
        if (!ValidAllDrafts()) return;
        const qint32 status = SaveDraft();
        if (status != status::kDone) {
            showSaveStatus(status, true);
            return;
        }
        MsgBox(QStringLiteral("Record/s updated successfully."), vbExclamation, title());
        sendMask(QStringLiteral("111111111"));
        const qint16 type = currentDraftType();
        if (type == kInitial) {
            setTabsAvailable(true);
            RequeryVoyageList();
            InitDateTimedatacombo();
        } else if (type == kDaily) {
            cmdNewDailyDraft->show();
            cmdNewDailyDraft->setEnabled(true);
            InitDateDataCombo();
            InitTimeDataCombo();
            InitDateTimedatacombo();
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("frmHullGauge::RSave"), vbOKOnly, title());
    }
}

bool SurveyWindow::ResultsOutOfDate(clsDraft& draft) const
{
    return draft.NetDisplacement().has_value() && !draft.ResultsMatchInputs();
}

bool SurveyWindow::ValidAllDrafts()
{
    for (clsDraft* draft : {&m_oInitDraft, &m_oDailyDraft, &m_oFinalDraft}) {
        // A changed header may hold another ship, whose figures no draft on show has.
        const bool outOfDate = ResultsOutOfDate(*draft);
        if (!draft->ToSave() && !(m_IsDirty && outOfDate)) continue;
        m_oCurDraft = draft;
        QString message;
        if (!ValidDraft()) message = m_ValidationMsg;
        // Its figures would be stored beside readings they were not worked out from.
        else if (outOfDate) message = kIncompleteData;
        if (message.isEmpty()) continue;
        sstHullGauge->setCurrentIndex(tabOfDraftType(draft->DraftType()));
        MsgBox(message, vbExclamation, title());
        return false;
    }
    return true;
}

bool SurveyWindow::ValidDraft()
{
    const clsDraft& d = *m_oCurDraft;
    const auto missing = [](const OptDecimal& v) { return !v.has_value(); };
    const struct {
        bool fails;
        const char* message;
    } header[] = {
        // A name that is in no list has no id to store.
        {!dcbShip->boundValue().isValid(), "Please select ship name."},
        {dcbVoyageID->text().isEmpty(), "Please enter/select Voyage-ID."},
        {!dcbPort->boundValue().isValid(), "Please select port name."},
        {txtCargo->text().isEmpty(), "Please enter value for cargo."},
    }, readings[] = {
        {missing(d.SpecificGravity()), "Please enter value for density."},
        {missing(d.FwdPort()), "Please enter value for Foward Port Draft."},
        {missing(d.FwdStbd()), "Please enter value for Foward Starboard Draft."},
        {missing(d.MidPort()), "Please enter value for Midship Port Draft."},
        {missing(d.MidStbd()), "Please enter value for Midship Starboard Draft."},
        {missing(d.AftPort()), "Please enter value for Aft Port Draft."},
        {missing(d.AftStbd()), "Please enter value for Aft Starboard Draft."},
        {d.HGDate().isEmpty(), "Please enter date."},
        {d.HGTime().isEmpty(), "Please enter time."},
    };
    const auto fail = [this](const QString& message) {
        m_ValidationMsg = message;
        return false;
    };
    for (const auto& check : header)
        if (check.fails) return fail(QString::fromLatin1(check.message));
    if (const QString kind = checkBeforeReadings(d); !kind.isEmpty()) return fail(kind);
    for (const auto& check : readings)
        if (check.fails) return fail(QString::fromLatin1(check.message));
    if (const QString kind = checkAfterReadings(d); !kind.isEmpty()) return fail(kind);
    return true;
}

SurveyOnFile::Header SurveyWindow::shownHeader() const
{
    return {dcbShip->boundValue(), dcbVoyageID->text(), dcbPort->boundValue(), txtCargo->text()};
}

QString SurveyWindow::changedElsewhereText(const QString& notDone) const
{
    // A fetch that read the survey's row but not all its drafts holds no row to write over: the
    // survey has not changed, it was never read whole here.
    if (m_HasParticulars != 0 && !m_onFile.hasCurrentRow()) {
        QString text = QStringLiteral("This survey was not read whole when it was fetched.");
        if (!notDone.isEmpty()) text += QLatin1Char(' ') + notDone;
        return text + QStringLiteral("\n\nPlease fetch the survey again.");
    }
    bool deleted = false;
    try {
        // Gone, or another survey under its number: this survey is no longer on file.
        deleted = m_onFile.deletedSinceRead(m_RecordID);
    } catch (const DbError&) {
        // Not known to be gone: it has changed.
    }
    return ChangedElsewhere::words(QStringLiteral("this survey"), deleted, notDone,
                                   deleted ? QStringLiteral("It can no longer be saved or deleted; press New to start a new survey.")
                                           : QStringLiteral("Please fetch the survey again."));
}

QString SurveyWindow::duplicateSurveyText() const
{
    const QString sameKind = QStringLiteral("You already have a draft with specified Ship, VoyageID, and Port.");
    try {
        // The survey in the way may be of the other kind, which this window's Fetch never finds.
        const SurveyOnFile::Header header = shownHeader();
        const std::optional<bool> loading = SurveyOnFile::loadingOfSurveyWith(header.shipId, header.voyageId, header.portId);
        if (!loading || *loading == isLoading()) return sameKind;
        const bool otherIsLoading = *loading;
        return QStringLiteral("A %1 survey of the ship \"%2\", voyage \"%3\" and port \"%4\" is on file, and a %5 survey "
                              "cannot have the same ship, voyage and port.\n\nPlease check the Voyage ID.")
            .arg(otherIsLoading ? QStringLiteral("loading") : QStringLiteral("discharging"), dcbShip->text(), dcbVoyageID->text(),
                 dcbPort->text(), otherIsLoading ? QStringLiteral("discharging") : QStringLiteral("loading"));
    } catch (const DbError&) {
        return sameKind;
    }
}

QString SurveyWindow::goneReferenceText()
{
    const auto onFile = [](const char* table, const char* key, const QVariant& id) {
        return gcnDatabase.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(key)),
                                  {id})
                   .toInt() > 0;
    };
    try {
        const QVariant ship = dcbShip->boundValue();
        if (ship.isValid() && !onFile("Ship", "ShipID", ship))
            return QStringLiteral("The ship \"%1\" has been deleted since it was picked here, so no survey of it can be saved.")
                .arg(dcbShip->text());
        const QVariant port = dcbPort->boundValue();
        if (port.isValid() && !onFile("Port", "PortID", port))
            return QStringLiteral("The port \"%1\" has been deleted since it was picked here. Pick another port and save again.")
                .arg(dcbPort->text());
        QStringList items;
        for (clsDraft* draft : {&m_oInitDraft, &m_oDailyDraft, &m_oFinalDraft}) {
            Recordset& list = draft->Deductions();
            if (!draft->ToSave() || !list.isOpen() || list.recordCount() == 0) continue;
            for (list.moveFirst(); !list.eof(); list.moveNext()) {
                const OptDecimal quantity = list.decimal(QStringLiteral("Quantity"));
                const QVariant item = list.value(QStringLiteral("ItemID"));
                if (!quantity || quantity->isZero() || onFile("DeductionMaster", "ItemID", item)) continue;
                const QString name = rsDeductionMaster.find(QStringLiteral("ItemID"), FindOp::Equal, item, FindStart::First)
                                         ? rsDeductionMaster.text(QStringLiteral("ItemName"))
                                         : item.toString();
                if (!items.contains(name)) items << name;
            }
        }
        if (items.isEmpty()) return QString();
        return (items.size() == 1 ? QStringLiteral("The deduction item \"%1\" has been deleted since it was shown here, so "
                                                   "no quantity of it can be stored.")
                                  : QStringLiteral("The deduction items \"%1\" have been deleted since they were shown here, "
                                                   "so no quantity of them can be stored."))
                   .arg(items.join(QStringLiteral("\", \""))) +
               QStringLiteral(" Take the quantity out of the deductions grid, press Calculate and save again.");
    } catch (const DbError&) {
        // Not known to be gone.
        return QString();
    }
}

qint32 SurveyWindow::SaveDraft()
{
    clsDraft* const drafts[] = {&m_oInitDraft, &m_oDailyDraft, &m_oFinalDraft};
    const qint32 recordBefore = m_RecordID;
    bool marked[3] = {};
    bool headerWritten = false;
    // The survey row as this save writes it, read under the write lock; it becomes the row as
    // read only once committed, so a failed save keeps the one read before.
    Recordset rowWritten;
    m_saveFailureCause.clear();
    // The writes under the write lock; anything but done leaves them to be rolled back.
    const auto writeUnderLock = [&]() -> qint32 {
        for (int i = 0; i < 3; ++i) marked[i] = drafts[i]->ToSave();
        // The survey's constant follows the Initial draft it was worked out from.
        const bool constantDiffers = constantFollowsInitialDraft() && m_HasParticulars != 0 &&
                                     m_onFile.storedConstantDiffers(constantToStore(false));
        // A loading constant worked out again (on a corrected ship) is a change of the survey.
        const bool constantChanged = m_oInitDraft.HasRecord() && constantDiffers;
        if (!m_IsDirty && !marked[0] && !marked[1] && !marked[2] && !constantChanged) return status::kNothingToSave;
        // What is written goes to the survey this window read, or nowhere.
        if (m_HasParticulars != 0 && !m_onFile.surveyRowAsRead(m_RecordID)) return status::kChangedElsewhere;
        if (m_IsDirty || constantChanged || (marked[0] && constantDiffers)) {
            headerWritten = true;
            const bool onFile = m_HasParticulars != 0;
            const qint32 newRecordId = onFile ? 0 : GetNewRecordID();
            m_RecordID = m_onFile.writeSurveyHeader(onFile, shownHeader(), constantToStore(!onFile), newRecordId);
        }
        for (clsDraft* draft : drafts) {
            if (draft->ToSave() && !SurveyOnFile::underSurvey(*draft, m_RecordID)) return status::kChangedElsewhere;
            const qint32 status = draft->SaveDraft(m_RecordID);
            if (status == status::kDone) continue;
            // A refused date and time or a changed survey has its own message; any other refusal is told why.
            m_saveFailureCause = draft->lastFailureCause();
            return status;
        }
        if (headerWritten) rowWritten = m_onFile.readSurveyRow(m_RecordID);
        return status::kDone;
    };
    qint32 status = status::kDone;
    try {
        WriteTransaction write(gcnDatabase);
        status = writeUnderLock();
        if (status == status::kDone) write.commit();
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const DbError*>(&e);
        // The general failure is the refused duplicate survey, which has its own message.
        if (error && error->number() == dberr::kGeneralFailure) {
            status = status::kDuplicateSurvey;
        } else {
            m_saveFailureCause = plainCause(e);
            status = status::kSurveyWriteFailed;
        }
    }
    // A relation refused the rows: one of the ship, the port and the items is gone, and the
    // draft says which only once the write is undone.
    if ((status == status::kSurveyWriteFailed || status == status::kSaveFailed) && m_saveFailureCause.isEmpty())
        m_saveFailureCause = goneReferenceText();
    // A failed save leaves the window as it was, so that the same Save can be tried again.
    if (status != status::kDone) {
        m_RecordID = recordBefore;
        return status;
    }
    // Only a committed save turns the drafts and the survey into stored ones.
    if (headerWritten) m_onFile.replaceRow(std::move(rowWritten));
    for (int i = 0; i < 3; ++i) {
        if (!marked[i]) continue;
        drafts[i]->SaveCommitted();
        if (drafts[i]->DraftType() == kDaily) m_onFile.knowDailyDraft(drafts[i]->DraftID());
        if (drafts[i]->DraftMode() == 0) {
            drafts[i]->setDraftMode(1);
            drafts[i]->setHasRecord(true);
        }
        drafts[i]->setToSave(false);
    }
    sendMask(QStringLiteral("111111111"));
    m_HasParticulars = 1;
    m_IsDirty = false;
    SaveSetting(AppName(), settingsSection(), QStringLiteral("RecordID"), QString::number(m_RecordID));
    setTabsAvailable(true);
    return status::kDone;
}

qint32 SurveyWindow::GetNewRecordID() { return SurveyOnFile::GetNewRecordID(largestRecordShown()); }

QString SurveyWindow::failureText(const QString& failure) const
{
    // A known cause says what to do about it.
    return m_saveFailureCause.isEmpty() ? failure + kContactUs : failure + QLatin1Char('\n') + m_saveFailureCause;
}

QString SurveyWindow::updateFailureText() const
{
    return failureText(QStringLiteral("An internal error has occured while updating draft/s"));
}

void SurveyWindow::showSaveStatus(qint32 status, bool explains10064, const QString& internalTitle)
{
    if (status == status::kDuplicateDraft)
        MsgBox(QStringLiteral("You are trying to update two or more drafts with same Date & Time.\n\n"
                              "Please correct it and try again."),
               vbExclamation, title());
    else if (status == status::kNothingToSave)
        MsgBox(QStringLiteral("No changes to save."), vbExclamation, title());
    else if (status == status::kChangedElsewhere)
        MsgBox(changedElsewhereText(ChangedElsewhere::kNothingSaved),
               vbExclamation, title());
    else if (status == status::kDraftTypeOnFile)
        MsgBox(m_saveFailureCause + QLatin1Char(' ') + ChangedElsewhere::kNothingSaved +
                   QStringLiteral("\n\nPlease fetch the survey again to see the draft on file."),
               vbExclamation, title());
    else if (status == status::kDuplicateSurvey && explains10064)
        MsgBox(duplicateSurveyText() + QStringLiteral("\n\nSave aborted."), vbExclamation, title());
    else
        MsgBox(updateFailureText(), vbExclamation,
               internalTitle.isEmpty() ? title() + QString::number(status) : internalTitle);
}

SurveyWindow::SaveOffer SurveyWindow::offerSave(const QString& question, int icon, bool checkParticulars,
                                                bool explains10064, const QString& internalTitle)
{
    const int answer = MsgBox(question, vbYesNoCancel + icon, title());
    if (answer == vbNo) return SaveOffer::Declined;
    if (answer != vbYes) return SaveOffer::Stopped;
    // The value still in the focused box passes its rule before it is kept; a refusal keeps the
    // window, with the box's message and the focus in the box.
    if (!LeaveValidation::acceptFocused(this)) return SaveOffer::Stopped;
    storeCurrentTab();
    // Both checks run, each showing its own message.
    const bool header = !checkParticulars || ValidParticulars();
    const bool drafts = ValidAllDrafts();
    if (!header || !drafts) return SaveOffer::Stopped;
    const qint32 status = SaveDraft();
    if (status == status::kDone) return SaveOffer::Saved;
    showSaveStatus(status, explains10064, internalTitle);
    return SaveOffer::Stopped;
}

}  // namespace hg
