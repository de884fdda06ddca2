#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <memory>

#include "Decimal.h"
#include "Recordset.h"
#include "clsHydrostaticData.h"
#include "clsShip.h"

namespace hg {

// One draft reading of a survey: its inputs, change flags and keys, the whole working of its
// calculation, and its row in DraftDetails with its deductible quantities in DeductionTrans.
// Values are decimals or blank (an empty optional). The shared connection must be open.
class clsDraft {
public:
    using HDTArray = std::array<std::array<OptDecimal, 6>, 3>;          // rows lower, upper, difference
    using HDTListCorrArray = std::array<std::array<OptDecimal, 4>, 3>;  // port TMD, TPC, starboard TMD, TPC
    using IpResultArray = std::array<std::array<OptDecimal, 5>, 2>;     // increments, values at TMD
    using FinalResultArray = std::array<OptDecimal, 12>;

    clsDraft();
    ~clsDraft();
    clsDraft(const clsDraft&) = delete;
    clsDraft& operator=(const clsDraft&) = delete;

    // Inputs. The numeric setters take a number or its text and store it only when its text
    // differs from the stored value's (blank stored as 0); a non-number throws DecimalError.
    OptDecimal SpecificGravity() const { return m_SpecificGravity; }
    void setSpecificGravity(const QVariant& vNewSpecificGravity);
    qint16 DraftType() const { return m_DraftType; }
    void setDraftType(qint16 intNewDraftType) { m_DraftType = intNewDraftType; }
    OptDecimal FwdPort() const { return m_FwdPort; }
    void setFwdPort(const QVariant& vNewFwdPort);
    OptDecimal FwdStbd() const { return m_FwdStbd; }
    void setFwdStbd(const QVariant& vNewFwdStbd);
    OptDecimal MidPort() const { return m_MidPort; }
    void setMidPort(const QVariant& vNewMidPort);
    OptDecimal MidStbd() const { return m_MidStbd; }
    void setMidStbd(const QVariant& vNewMidStbd);
    OptDecimal AftPort() const { return m_AftPort; }
    void setAftPort(const QVariant& vNewAftPort);
    OptDecimal AftStbd() const { return m_AftStbd; }
    void setAftStbd(const QVariant& vNewAftStbd);
    bool ListCorrected() const { return m_ListCorrected; }
    void setListCorrected(bool ListCorrStatus);
    OptDecimal NetDisplacement() const { return m_FinalResult[9]; }
    QString Comments() const { return m_Comments; }
    void setComments(const QString& strNewComments);
    QString HGDate() const { return m_HGDate; }
    void setHGDate(const QString& strNewDate);
    QString HGTime() const { return m_HGTime; }
    void setHGTime(const QString& strNewTime);

    // Flags.
    bool ToSave() const { return m_ToSave; }
    void setToSave(bool blnNewSaveStatus) { m_ToSave = blnNewSaveStatus; }
    bool HasRecord() const { return m_HasRecord; }
    void setHasRecord(bool blnNewRecStatus) { m_HasRecord = blnNewRecStatus; }

    // The deductions list itself (DraftID, ItemID, Quantity), edited in memory by the survey window.
    Recordset& Deductions() { return m_rsDeductions; }

    OptDecimal FwdMean() const { return m_FwdMean; }
    OptDecimal MidMean() const { return m_MidMean; }
    OptDecimal AftMean() const { return m_AftMean; }
    OptDecimal TotDeductibles() const { return m_TotDeductibles; }
    void setTotDeductibles(const OptDecimal& vNewTolDeductibles) { m_TotDeductibles = vNewTolDeductibles; }

    // Copies of the result arrays.
    HDTArray HDT() const { return m_HDT; }
    HDTListCorrArray HDTListCorr() const { return m_HDTListCorr; }
    IpResultArray IpResult() const { return m_IpResult; }
    FinalResultArray FinalResult() const { return m_FinalResult; }

    OptDecimal ApparentTrim() const { return m_ApparentTrim; }
    OptDecimal FwdCorrection() const { return m_FwdCorrection; }
    OptDecimal MidCorrection() const { return m_MidCorrection; }
    OptDecimal AftCorrection() const { return m_AftCorrection; }
    OptDecimal FwdTrueDraft() const { return m_FwdTrueDraft; }
    OptDecimal MidTrueDraft() const { return m_MidTrueDraft; }
    OptDecimal AftTrueDraft() const { return m_AftTrueDraft; }
    OptDecimal TrueTrim() const { return m_TrueTrim; }
    OptDecimal TrueMeanDraft() const { return m_TrueMeanDraft; }
    OptDecimal IpFactor() const { return m_IpFactor; }
    OptDecimal MCTCPlus50IpFactor() const { return m_MCTCPlus50IpFactor; }
    OptDecimal MCTCMinus50IpFactor() const { return m_MCTCMinus50IpFactor; }

    // 0 new (SaveDraft inserts), 1 stored (SaveDraft updates, DeleteDraft deletes).
    qint16 DraftMode() const { return m_DraftMode; }
    void setDraftMode(qint16 vNewDraftMode) { m_DraftMode = vNewDraftMode; }
    // Stores the id and loads that ship into the draft's own clsShip.
    void setShipID(qint32 vNewShipID);
    // setShipID without the ship's failure message; false when the ship could not be read.
    // With `read` false the id is kept and the ship is not read (none is loaded).
    bool loadShip(qint32 vNewShipID, bool read = true);
    // Why the last loadShip could not read the ship (empty when not known).
    QString shipFailureCause() const { return m_objShip.lastFailureCause(); }
    qint32 ShipID() const { return m_ShipID; }

    OptDecimal IpFactorTPCP() const { return m_IpFactorTPCP; }
    OptDecimal IpValueTPCP() const { return m_IpValueTPCP; }
    OptDecimal ResultantTPCP() const { return m_ResultantTPCP; }
    OptDecimal IpFactorTPCS() const { return m_IpFactorTPCS; }
    OptDecimal IpValueTPCS() const { return m_IpValueTPCS; }
    OptDecimal ResultantTPCS() const { return m_ResultantTPCS; }

    // Persistence.
    void NewDraft();
    // 1 done or nothing to save; 0x80004005 when the database refused the row; 0x80040E38 when the row
    // on file is no longer the one the draft read (StillOnFile); 10022 when a new Initial or Final
    // draft finds one of its type on file (lastFailureCause says which); 10003 otherwise.
    qint32 SaveDraft(qint32 RecordID);
    // The survey a stored draft was read or saved under, and its row (-1 for a new draft).
    qint32 RecordID() const { return m_RecordID; }
    qint32 DraftID() const { return m_DraftID; }
    // The row the last SaveDraft wrote was committed: it is the one the draft expects on file now.
    void SaveCommitted();
    // The draft's stored row is on file as the draft last read or committed it; a new Initial or
    // Final draft, of which a survey holds one, finds none of its type in survey `RecordID`.
    // Another program may have changed the file since. Throws DbError when it cannot be read.
    bool StillOnFile(qint32 RecordID);
    // 1 done; 10000 when the delete failed (the draft is then not reset).
    qint32 DeleteDraft();
    // DeleteDraft's statement alone: the draft is not reset. 1 done; 10000 failed.
    qint32 DeleteStoredRow();
    // Why the last failed SaveDraft or delete failed, in plain words; empty when it did not, or
    // when there are none (plainCause).
    QString lastFailureCause() const { return m_lastFailureCause; }
    // 1 fetched and calculated; 10001 no such draft (reset); 10002 the fetch failed.
    qint32 GetDraft(qint32 RecordID, const QString& DDate = QString(), const QString& DTime = QString());

    // 0 computed (also the silent stop when the true mean draft is zero); 10057 failed.
    // intStartFrom 1 recomputes only the list correction onwards (FinalResult 4 to 10).
    qint32 Calculate(qint16 intStartFrom = 0);
    // The results were computed from the inputs the draft holds now (readings, density, list
    // correction, deductions, ship); false before a complete calculation.
    bool ResultsMatchInputs();
    // The means and the interpolation were worked out from the readings and the ship the draft
    // holds now, so a calculation from the list correction on gives current results.
    bool MeansMatchReadings() const;

private:
    void setNumber(OptDecimal& member, const QVariant& value);
    void setText(QString& member, const QString& value);
    void clearResults();
    void InitDeductions();
    qint32 GetNewDraftID();
    OptDecimal GetTotDeductibles();
    // justRead: the table this calculation has just read for the same ship, or null to read it.
    qint32 CalculateListCorr(const clsHydrostaticData* justRead);
    qint32 calculateDrafts();     // steps up to the bracketing; kDone to go on
    void writeDraftRow(qint32 RecordID);
    QVariantList rowValues() const;
    void writeDeductions();
    QString calculationInputs();
    QString readingInputs() const;  // the ship and the six readings

    // Inputs.
    OptDecimal m_SpecificGravity;
    qint16 m_DraftType = 0;
    OptDecimal m_FwdPort, m_FwdStbd, m_MidPort, m_MidStbd, m_AftPort, m_AftStbd;
    bool m_ListCorrected = false;
    QString m_Comments, m_HGDate, m_HGTime;
    qint32 m_ShipID = 0;
    OptDecimal m_TotDeductibles;
    Recordset m_rsDeductions;

    // Flags and keys.
    bool m_ToSave = false;
    bool m_HasRecord = false;
    qint16 m_DraftMode = 0;
    qint32 m_DraftID = -1;
    qint32 m_RecordID = -1;

    clsShip m_objShip;
    std::unique_ptr<clsHydrostaticData> m_objHDT;  // of the last calculation
    Recordset m_rsDraft;                           // the last fetch
    // The stored columns of its row as last read or committed, and as the last SaveDraft wrote them.
    QVariantList m_rowOnFile, m_rowWritten;
    QString m_lastFailureCause;

    // Results.
    OptDecimal m_FwdMean, m_MidMean, m_AftMean, m_ApparentTrim;
    OptDecimal m_FwdCorrection, m_MidCorrection, m_AftCorrection;
    OptDecimal m_FwdTrueDraft, m_MidTrueDraft, m_AftTrueDraft, m_TrueTrim, m_TrueMeanDraft;
    OptDecimal m_IpFactor, m_MCTCPlus50IpFactor, m_MCTCMinus50IpFactor;
    OptDecimal m_IpFactorTPCP, m_IpValueTPCP, m_ResultantTPCP;
    OptDecimal m_IpFactorTPCS, m_IpValueTPCS, m_ResultantTPCS;
    HDTArray m_HDT;
    HDTListCorrArray m_HDTListCorr;
    IpResultArray m_IpResult;
    FinalResultArray m_FinalResult;
    QString m_calculatedInputs;    // calculationInputs() of the last complete calculation
    QString m_calculatedReadings;  // readingInputs() of the last calculation of the means
};

}  // namespace hg
