// Fetching a survey, New, Delete and closing with the offer to save.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "ChangedElsewhere.h"
#include "DataCombo.h"
#include "DbError.h"
#include "MsgBox.h"
#include "OpeningFailures.h"
#include "Settings.h"
#include "StatusCodes.h"
#include "SurveyWindow.h"
#include "WriteTransaction.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

void SurveyWindow::NewDraft()
{
    m_oInitDraft.NewDraft();
    m_oDailyDraft.NewDraft();
    m_oFinalDraft.NewDraft();
    mbxDate->setText(m_oInitDraft.HGDate());
    mbxTime->setText(m_oInitDraft.HGTime());
    m_RecordID = -1;
    m_Constant = Decimal(0);
    m_HasParticulars = 0;
    m_IsDirty = false;
    m_onFile.forgetDailyDrafts();
}

void SurveyWindow::GetDraft(const QString& sql, const QVariantList& params, bool blnDispMsg)
{
    try {
        // Read before the survey on show gives up its row: a refused read leaves it saveable.
        Recordset found;
        found.open(sql, gcnDatabase, params);
        m_onFile.replaceRow(std::move(found));
        if (rsDraftParticulars.recordCount() > 0) {
            rsDraftParticulars.moveFirst();
            showFetchedSurvey();
            return;
        }
        if (!blnDispMsg) return;
        const qint32 ship = dcbShip->boundValue().toInt();
        const qint32 port = dcbPort->boundValue().toInt();
        const QString voyage = dcbVoyageID->text();
        NewDraft();
        ResetForm(false);
        selectTabFilling(kInitialTab);
        // The user goes on entering a new survey for them.
        dcbShip->setBoundValue(QString::number(ship));
        dcbVoyageID->setText(voyage);
        dcbPort->setBoundValue(QString::number(port));
        MsgBox(QStringLiteral("No draft exists corresponding to provided ShipID, VoyageID, & PortID"), vbOKOnly, title());
    } catch (const std::exception& e) {
        ShowFailureNotice(QStringLiteral("frmHullGauge::GetDraft"), vbOKOnly, title(), plainCause(e));
    }
}

void SurveyWindow::showFetchedSurvey()
{
    const Recordset& row = rsDraftParticulars;
    {
        const Filling filling(*this);
        dcbShip->setBoundValue(row.value(QStringLiteral("ShipID")));
    }
    // The ship's handler, also for the ship already on show: the drafts are worked out on the
    // ship as it is on file now.
    if (!pickShip(row.value(QStringLiteral("ShipID")).toInt())) {
        m_onFile.forgetSurveyRow();
        return;
    }
    dcbVoyageID->setText(row.text(QStringLiteral("VoyageID")));
    dcbPort->setBoundValue(row.value(QStringLiteral("PortID")));
    txtCargo->setText(row.text(QStringLiteral("Cargo")));
    setTabsAvailable(true);
    m_RecordID = row.value(QStringLiteral("RecordID")).toInt();

    // Worked out again from this survey's Initial draft, if it has one.
    m_Constant = Decimal(0);
    // A survey may be on file without an Initial draft (its header saved alone, its daily and
    // Final drafts later): its other drafts are fetched all the same.
    const qint32 initial = fetchDraft(m_oInitDraft);
    if (initial != status::kDone && initial != status::kNoStoredDraft) {
        m_onFile.forgetSurveyRow();
        MsgBox(QStringLiteral("An internal error has occured."), vbOKOnly, title());
        return;
    }
    bool whole = true;
    for (clsDraft* later : {&m_oDailyDraft, &m_oFinalDraft}) {
        const qint32 status = fetchDraft(*later);
        whole = status == status::kDone || status == status::kNoStoredDraft;
        if (!whole) break;
    }
    if (!whole || !m_onFile.readDailyDraftsKnown(m_RecordID)) {
        if (resetsDraftsWhenLaterFetchFails()) NewDraft();
        m_onFile.forgetSurveyRow();
        return;
    }
    sendMask(QStringLiteral("111111111"));
    m_IsDirty = false;
    m_HasParticulars = 1;
    LoadDraft(kInitial);
    InitDateTimedatacombo();
}

qint32 SurveyWindow::fetchDraft(clsDraft& draft, const QString& date, const QString& time)
{
    const qint32 status = draft.GetDraft(m_RecordID, date, time);
    // It holds what is on file now: changes dropped at the fetch's question are not offered again.
    if (status == status::kDone) draft.setToSave(false);
    return status;
}

void SurveyWindow::RNew()
{
    const bool typedUnchecked = storeBeforeDiscard();
    // A changed header is offered for saving too: nothing typed is dropped without a question.
    if (typedUnchecked || m_IsDirty || anyDraftMarked()) {
        // With no draft marked, only the header's own check guards the save.
        if (offerSave(QStringLiteral("Save changes to draft/s"), vbExclamation, !anyDraftMarked(), false) ==
            SaveOffer::Stopped)
            return;
    }
    NewDraft();
    ResetForm(false);
    selectTabFilling(kInitialTab);
    dcbShip->setFocus(Qt::OtherFocusReason);
}

bool SurveyWindow::offerSaveBeforeFetch()
{
    if (currentDraftType() == kDaily) {
        // The date and time boxes name the daily draft to fetch: alone they are no change to offer.
        const QString date = mbxDate->text();
        const QString time = mbxTime->text();
        const auto showDateTime = [this](const QString& d, const QString& t) {
            const Filling filling(*this);
            mbxDate->setText(d);
            mbxTime->setText(t);
        };
        showDateTime(m_oDailyDraft.HGDate(), m_oDailyDraft.HGTime());
        storeCurrentTab();
        showDateTime(date, time);
        if (!anyDraftMarked()) return true;
    }
    // Stored with the date and time on show, which a draft offered for saving is saved with.
    storeCurrentTab();
    if (!anyDraftMarked()) return true;
    const Recordset& row = rsDraftParticulars;
    const bool onFile = m_HasParticulars != 0 && m_onFile.hasCurrentRow();
    const QVariant typedShip = dcbShip->boundValue();
    const QString typedShipText = dcbShip->text();
    const QString typedVoyage = dcbVoyageID->text();
    const QString typedPortText = dcbPort->text();
    const auto showHeader = [this](const QVariant& ship, const QString& shipText, const QString& voyage,
                                   const QVariant& port, const QString& portText) {
        {
            const Filling filling(*this);
            if (ship.isValid()) dcbShip->setBoundValue(ship);
            else dcbShip->setText(shipText);
            dcbVoyageID->setText(voyage);
            if (port.isValid()) dcbPort->setBoundValue(port);
            else dcbPort->setText(portText);
        }
        // The drafts are worked out on the ship of the header they are saved with.
        if (ship.isValid() && m_oInitDraft.ShipID() != ship.toInt()) loadShip(ship.toInt());
    };
    const QVariant typedPort = dcbPort->boundValue();
    // The drafts on show are saved under their own survey, not renamed to the one to fetch.
    if (onFile)
        showHeader(row.value(QStringLiteral("ShipID")), QString(), row.text(QStringLiteral("VoyageID")),
                   row.value(QStringLiteral("PortID")), QString());
    const SaveOffer offer = offerSave(QStringLiteral("Save changes to draft/s"), vbExclamation, false, false);
    if (onFile) {
        const bool dirty = m_IsDirty;
        showHeader(typedShip, typedShipText, typedVoyage, typedPort, typedPortText);
        m_IsDirty = dirty;
    }
    return offer != SaveOffer::Stopped;
}

qint32 SurveyWindow::deleteAsRead(clsDraft& draft)
{
    m_saveFailureCause.clear();
    const bool surveyOnFile = holdsSurveyRow();
    // A draft never stored is only reset; but the Initial one takes a survey on file with it.
    if (draft.DraftMode() != 1 && (draft.DraftType() != kInitial || !surveyOnFile)) {
        draft.NewDraft();
        return status::kNoStoredDraft;
    }
    qint32 status = status::kDone;
    try {
        WriteTransaction write(gcnDatabase);
        // Under the write lock: only the survey and drafts this window read are deleted.
        if (!m_onFile.deletableAsRead(m_RecordID, surveyOnFile, draft, {&m_oInitDraft, &m_oDailyDraft, &m_oFinalDraft}))
            status = status::kChangedElsewhere;
        // A survey on file without a stored Initial draft goes too, as the question says.
        else if (draft.DraftType() == kInitial && draft.DraftMode() != 1)
            m_onFile.deleteSurveyWithoutInitialDraft(m_RecordID);
        if (status == status::kDone) {
            status = draft.DeleteStoredRow();
            if (status == status::kDeleteFailed) m_saveFailureCause = draft.lastFailureCause();
        }
        if (status == status::kDone) write.commit();
    } catch (const std::exception& e) {
        m_saveFailureCause = plainCause(e);
        return status::kDeleteFailed;
    }
    // Reset only once the delete is on file: a refused one leaves the draft on show as it was.
    if (status != status::kDone) return status;
    m_onFile.forgetDailyDraft(draft.DraftID());
    draft.NewDraft();
    return status;
}

void SurveyWindow::RDelete()
{
    const int style = vbYesNo + vbExclamation + deleteQuestionDefault();
    const QString draftFailure = QStringLiteral("An internal error has occured while deleting the current draft");
    const QString deleted = QStringLiteral("One record has been deleted successfully.");
    const auto changed = [this] { return changedElsewhereText(ChangedElsewhere::kNothingDeleted); };
    // Only a delete that removed rows says it deleted; a draft never saved is just emptied.
    const QString neverSaved = QStringLiteral("This draft was never saved, so nothing was deleted.");
    switch (currentDraftType()) {
    case kInitial: {
        if (MsgBox(QStringLiteral("Deletion of Initial draft will also delete Final and all Daily drafts.\n\n"
                                  "Are you sure to continue ?"),
                   style, title()) != vbYes)
            return;
        const qint32 status = deleteAsRead(m_oInitDraft);
        if (status == status::kDeleteFailed) {
            MsgBox(failureText(QStringLiteral("An internal error has occured while deleting draft/s")), vbCritical,
                   title() + QStringLiteral("-10000"));
            return;
        }
        if (status == status::kChangedElsewhere) MsgBox(changed(), vbExclamation, title());
        if (status != status::kDone && status != status::kNoStoredDraft) return;
        bool ok = false;
        const qint32 remembered =
            GetSetting(AppName(), settingsSection(), QStringLiteral("RecordID"), QStringLiteral("0")).toInt(&ok);
        if (ok && remembered == m_RecordID) SaveSetting(AppName(), settingsSection(), QStringLiteral("RecordID"), QStringLiteral("0"));
        NewDraft();
        ResetForm(true);
        MsgBox(status == status::kDone ? QStringLiteral("Drafts deleted successfully.")
                                       : QStringLiteral("This survey was never saved, so nothing was deleted."),
               vbInformation, title());
        break;
    }
    case kDaily: {
        if (MsgBox(QStringLiteral("Are you sure to delete the daily draft ?"), style, title()) != vbYes) return;
        const qint32 status = deleteAsRead(m_oDailyDraft);
        if (status == status::kDone || status == status::kNoStoredDraft) {
            // The new daily draft lists the dates again itself.
            NewDailyDraft();
            InitDateTimedatacombo();
            InitTimeDataCombo();
            MsgBox(status == status::kDone ? deleted : neverSaved, vbInformation, title());
        } else if (status == status::kDeleteFailed) {
            MsgBox(failureText(draftFailure), vbCritical, title() + QStringLiteral("-10000"));
        } else if (status == status::kChangedElsewhere) {
            MsgBox(changed(), vbExclamation, title());
        }
        break;
    }
    case kFinal: {
        if (MsgBox(QStringLiteral("Are you sure to delete the final draft ?"), style, title()) != vbYes) return;
        const qint32 status = deleteAsRead(m_oFinalDraft);
        if (status == status::kDone || status == status::kNoStoredDraft) {
            sendMask(QStringLiteral("111111011"));
            LoadDraft(kFinal);
            {
                const Filling filling(*this);
                chkFinalListCorrection->setChecked(false);
            }
            dcbDate->setEnabled(false);
            cmbTime->setEnabled(false);
            cmdNewDailyDraft->hide();
            MsgBox(status == status::kDone ? deleted : neverSaved, vbInformation, title());
        } else if (status == status::kDeleteFailed) {
            MsgBox(failureText(draftFailure), vbCritical, title() + QStringLiteral("10000"));
        } else if (status == status::kChangedElsewhere) {
            MsgBox(changed(), vbExclamation, title());
        }
        break;
    }
    default:
        break;
    }
}

void SurveyWindow::RClose(bool& blnCancel)
{
    blnCancel = false;
    // Stored first in both kinds: readings typed since the last copy are offered for saving too.
    const bool typedUnchecked = storeBeforeDiscard();
    if (!typedUnchecked && !m_IsDirty && !anyDraftMarked()) return;
    blnCancel = offerSave(QStringLiteral("Save changes to the draft/s"), vbQuestion, true, true, closeFailureTitle()) ==
                SaveOffer::Stopped;
}

}  // namespace hg
