/*
 * Keeps a draft's inputs and its change flag in step. The number and text setters go through
 * setNumber and setText, which raise m_ToSave only when the text differs, and SaveDraft writes
 * nothing while that flag is down. NewDraft returns the object to an unsaved draft; the
 * constructor, DeleteDraft and a GetDraft that finds no row rely on it. It opens the deductions
 * list, so the shared connection must be open before a draft is constructed.
 */
#include "clsDraft.h"

#include <QDate>
#include <QTime>

#include "StatusCodes.h"
#include "mdlGlobalDefinitions.h"

namespace hg {

clsDraft::clsDraft()
{
    // The reset opens the empty deductions list and clears the flags.
    NewDraft();
}

clsDraft::~clsDraft() = default;

namespace {
// The text a value is compared by, in the user's locale as the boxes show it: blank has the
// empty text, and 7.5 and 7.50 differ.
QString comparisonText(const OptDecimal& v) { return v ? v->toString() : QString(); }

QString comparisonText(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    if (v.metaType() == QMetaType::fromType<OptDecimal>()) return comparisonText(v.value<OptDecimal>());
    // Text is compared as typed, not parsed first: "7.50" over a stored 7.5 counts as a change
    // although the number is equal.
    if (v.metaType().id() == QMetaType::QString) return v.toString();
    return NormalizeNumber(v, -1).toString();
}
}  // namespace

void clsDraft::setNumber(OptDecimal& member, const QVariant& value)
{
    // Brings an empty OptDecimal and an invalid or null variant to blank text, so that a blank
    // over a blank member is no change and leaves it unset.
    QVariant v = value;
    if (v.metaType() == QMetaType::fromType<OptDecimal>()) {
        const OptDecimal o = v.value<OptDecimal>();
        v = o ? QVariant::fromValue(*o) : QVariant(QString());
    }
    if (!v.isValid() || v.isNull()) v = QString();
    if (comparisonText(v) == comparisonText(member)) return;
    // Clearing a stored 7.5 therefore stores 0. A non-number throws here, before the member or the
    // flag is touched.
    member = NormalizeNumber(v, -1);  // blank becomes 0
    m_ToSave = true;
}

void clsDraft::setText(QString& member, const QString& value)
{
    if (value == member) return;  // case-sensitive
    member = value;
    m_ToSave = true;
}

void clsDraft::setSpecificGravity(const QVariant& v) { setNumber(m_SpecificGravity, v); }
void clsDraft::setFwdPort(const QVariant& v) { setNumber(m_FwdPort, v); }
void clsDraft::setFwdStbd(const QVariant& v) { setNumber(m_FwdStbd, v); }
void clsDraft::setMidPort(const QVariant& v) { setNumber(m_MidPort, v); }
void clsDraft::setMidStbd(const QVariant& v) { setNumber(m_MidStbd, v); }
void clsDraft::setAftPort(const QVariant& v) { setNumber(m_AftPort, v); }
void clsDraft::setAftStbd(const QVariant& v) { setNumber(m_AftStbd, v); }

void clsDraft::setListCorrected(bool ListCorrStatus)
{
    if (ListCorrStatus == m_ListCorrected) return;
    m_ListCorrected = ListCorrStatus;
    m_ToSave = true;
}

void clsDraft::setComments(const QString& s) { setText(m_Comments, s); }
void clsDraft::setHGDate(const QString& s) { setText(m_HGDate, s); }
void clsDraft::setHGTime(const QString& s) { setText(m_HGTime, s); }

void clsDraft::setShipID(qint32 vNewShipID)
{
    m_ShipID = vNewShipID;
    m_objShip.SetShip(vNewShipID);  // it reports its own failure
}

bool clsDraft::loadShip(qint32 vNewShipID, bool read)
{
    m_ShipID = vNewShipID;
    if (read) return m_objShip.LoadShip(vNewShipID) == status::kDone;
    // Drops the ship loaded before, so that its data is not paired with the new id.
    m_objShip.Clear();
    return false;
}

void clsDraft::clearResults()
{
    for (OptDecimal* v : {&m_FwdMean, &m_MidMean, &m_AftMean, &m_ApparentTrim, &m_FwdCorrection, &m_MidCorrection,
                          &m_AftCorrection, &m_FwdTrueDraft, &m_MidTrueDraft, &m_AftTrueDraft, &m_TrueTrim,
                          &m_TrueMeanDraft, &m_IpFactor, &m_MCTCPlus50IpFactor, &m_MCTCMinus50IpFactor,
                          &m_IpFactorTPCP, &m_IpValueTPCP, &m_ResultantTPCP, &m_IpFactorTPCS, &m_IpValueTPCS,
                          &m_ResultantTPCS})
        v->reset();
    m_HDT = {};
    m_HDTListCorr = {};
    m_IpResult = {};
    m_FinalResult = {};
    // Without recorded inputs no results can pass as current until the next calculation.
    m_calculatedInputs.clear();
    m_calculatedReadings.clear();
}

// The draft type and the ship stay as they were; only the keys, readings, results, texts and flags
// start afresh.
void clsDraft::NewDraft()
{
    m_DraftID = -1;
    m_RecordID = -1;
    for (OptDecimal* v : {&m_SpecificGravity, &m_FwdPort, &m_FwdStbd, &m_MidPort, &m_MidStbd, &m_AftPort, &m_AftStbd})
        v->reset();
    clearResults();
    m_HGDate = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    m_HGTime = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    m_ListCorrected = false;
    m_Comments = QString();
    InitDeductions();
    m_DraftMode = 0;
    m_ToSave = false;
    m_HasRecord = false;
    // An empty list makes StillOnFile refuse a stored draft whose row was never read.
    m_rowOnFile.clear();
}

}  // namespace hg
